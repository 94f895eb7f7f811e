// Draws the program's pictures and writes them into one folder:
//   make-pictures OUT_DIR [TANGO_DIR [FONT_DIR]]
#include "art.h"
#include "gifwriter.h"
#include "icowriter.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

namespace {

// Reads `bytes` back through Qt's own image plugin and checks that every seen
// pixel came through: the encoders are ours, so check them on every run.
void checkDecodes(const QByteArray &bytes, const char *format, const QImage &argb)
{
    // Converting the decoded image to ARGB32 lets both formats be compared pixel by pixel with the
    // drawing; a failed decode gives a null image, whose size differs from any non-empty drawing.
    const QImage back = QImage::fromData(bytes, format).convertToFormat(QImage::Format_ARGB32);
    if (back.size() != argb.size())
        fail(QStringLiteral("the %1 file does not read back").arg(format));
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb want = argb.pixel(x, y);
            const QRgb got = back.pixel(x, y);
            // Pixels transparent in the drawing only need to read back transparent; every other
            // pixel must match exactly, alpha included.
            if (qAlpha(want) == 0 ? qAlpha(got) != 0 : got != want)
                fail(QStringLiteral("the %1 file reads back wrong at %2,%3").arg(format).arg(x).arg(y));
        }
}

void writeFile(const QDir &dir, const QString &name, const QByteArray &bytes)
{
    QFile f(dir.filePath(name));
    // A short write fails as well as a failed open.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        fail(QStringLiteral("cannot write %1").arg(f.fileName()));
}

void writeBmp(const QDir &dir, const QString &name, const QImage &img)
{
    // 24-bit bitmap: the program shows it without any decompressing.
    if (!img.convertToFormat(QImage::Format_RGB888).save(dir.filePath(name), "BMP"))
        fail(QStringLiteral("cannot write %1").arg(dir.filePath(name)));
}

} // namespace

int main(int argc, char *argv[])
{
    // A QGuiApplication must exist before fonts are registered and text is painted.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        QTextStream(stderr) << "usage: make-pictures OUT_DIR [TANGO_DIR [FONT_DIR]]" << Qt::endl;
        // Status 2 for bad usage, apart from the 1 that fail uses.
        return 2;
    }
    const QDir out(args.at(1));
    const Art art = loadArt(args.value(2, "/usr/share/icons/Tango"),
                            args.value(3, "/usr/share/fonts/truetype/liberation2"));

    writeBmp(out, "quiz.bmp", drawQuizPicture(art));
    writeBmp(out, "instructions.bmp", drawInstructionsPicture(art));
    writeBmp(out, "tick.bmp", drawTick());
    writeBmp(out, "cross.bmp", drawCross());

    const QList<QRgb> palette = windowsPalette16();
    // Index 7 is the light grey of windowsPalette16; toIndexed stops the program if any visible
    // pixel of the OK picture uses it.
    const int okTransparent = 7;
    const QImage ok = drawOkPicture();
    const QByteArray gif = encodeGif16(toIndexed(ok, palette, okTransparent), okTransparent);
    // The check comes before the write, so a bad encoding never reaches the output folder.
    checkDecodes(gif, "GIF", ok);
    writeFile(out, "ok.gif", gif);

    const QImage icon = drawAppIcon();
    // -1: the icon keeps no palette index for transparency; its see-through pixels reach the file
    // through the AND mask built from this lambda.
    const QByteArray ico = encodeIco4(toIndexed(icon, palette, -1), [&icon](int x, int y) {
        return qAlpha(icon.pixel(x, y)) == 0;
    });
    checkDecodes(ico, "ICO", icon);
    writeFile(out, "tavorix.ico", ico);
    return 0;
}
