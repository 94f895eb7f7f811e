#pragma once
#include <QFont>
#include <QImage>
#include <QList>
#include <QString>

// Where the drawings take their artwork from, and the drawings themselves.
struct Art
{
    QString tangoDir;   // the Tango icon theme, e.g. /usr/share/icons/Tango
    QString fontFamily; // Liberation Sans, loaded from its files

    // A Tango icon, e.g. icon(16, "places/folder"); stops the program if missing.
    QImage icon(int size, const QString &name) const;
    QFont font(int pixelSize, bool bold = false, bool smooth = true) const;
};

// Loads Liberation Sans and checks that it covers every letter the pictures use.
Art loadArt(const QString &tangoDir, const QString &fontDir);
[[noreturn]] void fail(const QString &why);

// The 16 colours of the standard Windows palette, in their usual order.
QList<QRgb> windowsPalette16();
// `argb` drawn only in colours of `palette`; pixels with alpha 0 take
// `transparentIndex`, which no seen pixel may use. Stops the program on a
// colour outside the palette.
QImage toIndexed(const QImage &argb, const QList<QRgb> &palette, int transparentIndex);

QImage drawQuizPicture(const Art &art);
QImage drawInstructionsPicture(const Art &art);
QImage drawTick();
QImage drawCross();
QImage drawOkPicture();  // ARGB, palette colours only, alpha 0 is the ground
QImage drawAppIcon();    // the same
