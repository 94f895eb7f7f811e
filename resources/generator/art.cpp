/*
 * Gives the drawing code its shared helpers. loadArt registers the two font files, checks that
 * each covers the letters the pictures use, and returns an Art that then hands out theme icons and
 * configured fonts. toIndexed maps a finished ARGB drawing onto a fixed 16-colour palette so the
 * GIF and ICO writers can store it. Every failure goes through fail, which prints to stderr and
 * exits with status 1, so a caller never gets a partial result back.
 */
#include "art.h"

#include <QFontDatabase>
#include <QRawFont>
#include <QTextStream>

void fail(const QString &why)
{
    QTextStream(stderr) << "make-pictures: " << why << Qt::endl;
    // Exits at once with status 1; the header declares it [[noreturn]], so callers need no return
    // path after a call.
    std::exit(1);
}

QImage Art::icon(int size, const QString &name) const
{
    // One folder per size, e.g. size 16 and name "places/folder" give
    // tangoDir/16x16/places/folder.png.
    const QString path = QStringLiteral("%1/%2x%2/%3.png").arg(tangoDir).arg(size).arg(name);
    QImage img(path);
    // A file of the wrong width counts as missing, so every caller gets an icon exactly `size`
    // pixels across.
    if (img.isNull() || img.width() != size)
        fail(QStringLiteral("cannot read the icon %1 (package tango-icon-theme)").arg(path));
    // ARGB32 so callers can read each pixel's alpha and paint over the icon.
    return img.convertToFormat(QImage::Format_ARGB32);
}

QFont Art::font(int pixelSize, bool bold, bool smooth) const
{
    QFont f(fontFamily);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    // smooth = false asks for no antialiasing, so glyph edges come out in the pen colour only.
    f.setStyleStrategy(smooth ? QFont::PreferAntialias : QFont::NoAntialias);
    return f;
}

Art loadArt(const QString &tangoDir, const QString &fontDir)
{
    Art art;
    art.tangoDir = tangoDir;
    const QStringList files = {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf"};
    for (const QString &file : files) {
        const QString path = fontDir + '/' + file;
        const int id = QFontDatabase::addApplicationFont(path);
        if (id < 0)
            fail(QStringLiteral("cannot load the font %1 (package fonts-liberation2)").arg(path));
        // fontFamily keeps the family of the last file loaded; value(0) yields an empty name if
        // the database lists no family for the id.
        art.fontFamily = QFontDatabase::applicationFontFamilies(id).value(0);
        // Every Bulgarian letter must come from this font, not from a fallback.
        const QRawFont raw(path, 12);
        const QString letters = QStringLiteral(
            "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЬЮЯабвгдежзийклмнопрстуфхцчшщъьюя½");
        for (QChar c : letters)
            if (!raw.supportsCharacter(c))
                fail(QStringLiteral("%1 has no glyph for %2").arg(path, QString(c)));
    }
    return art;
}

QList<QRgb> windowsPalette16()
{
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

QImage toIndexed(const QImage &argb, const QList<QRgb> &palette, int transparentIndex)
{
    QImage out(argb.size(), QImage::Format_Indexed8);
    out.setColorTable(palette);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb c = argb.pixel(x, y);
            // Alpha-0 pixels take transparentIndex, or index 0 when it is -1, as for the icon,
            // whose AND mask carries the transparency instead.
            int index = transparentIndex < 0 ? 0 : transparentIndex;
            if (qAlpha(c) != 0) {
                // Alpha is forced to 255 before the lookup because the palette entries built with
                // qRgb are opaque.
                index = int(palette.indexOf(c | 0xff000000));
                // Half-transparent pixels, colours missing from the palette and visible pixels
                // that would share the transparent index all stop the program.
                if (qAlpha(c) != 255 || index < 0 || index == transparentIndex)
                    fail(QStringLiteral("colour %1 at %2,%3 is not in the palette")
                             .arg(c, 8, 16, QLatin1Char('0')).arg(x).arg(y));
            }
            out.setPixel(x, y, uint(index));
        }
    return out;
}
