#pragma once
#include <QByteArray>
#include <QImage>
#include <functional>

// A .ico file holding one 4-bit-per-pixel image with the colour table of
// `indexed` (16 entries) and an AND mask: pixels where `transparent` is true
// are see-through.
QByteArray encodeIco4(const QImage &indexed, const std::function<bool(int x, int y)> &transparent);
