#pragma once
#include <QByteArray>
#include <QImage>

// A GIF89a file of one interlaced frame from an 8-bit indexed image whose
// colour table has 16 entries; transparentIndex goes into a Graphic Control
// Extension.
QByteArray encodeGif16(const QImage &indexed, int transparentIndex);
