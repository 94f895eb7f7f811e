// The tick and the cross shown beside an answer box after a check.
#include "art.h"

namespace {

// The same colour as the quiz picture's ground.
const QRgb kGround = qRgb(255, 255, 210);
const QRgb kShadow = qRgb(172, 168, 153);

// One character a pixel: '.' ground, 'S' shadow, 'M' the mark's colour.
QImage fromRows(const char *const rows[13], QRgb mark, int markCount, int shadowCount)
{
    // The loop sets all 169 pixels, so the image needs no fill first.
    QImage img(13, 13, QImage::Format_RGB32);
    int marks = 0;
    int shadows = 0;
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 13; ++x) {
            QRgb c = kGround;
            switch (rows[y][x]) {
            case 'M': c = mark; ++marks; break;
            case 'S': c = kShadow; ++shadows; break;
            case '.': break;
            // fail exits, so an unknown character never reaches setPixel.
            default: fail("bad character in a mark's pixel rows");
            }
            img.setPixel(x, y, c);
        }
    // The counts catch a row edited by mistake that gains or loses a pixel; e.g. the tick's rows
    // hold 39 'M' and 4 'S'.
    if (marks != markCount || shadows != shadowCount)
        fail(QStringLiteral("a mark has %1 coloured and %2 shadow pixels").arg(marks).arg(shadows));
    return img;
}

} // namespace

QImage drawTick()
{
    static const char *const rows[13] = {
        ".............",
        "...........M.",
        "..........MM.",
        ".........MMM.",
        "M.......MMM..",
        "MM.....MMM...",
        "MMM...MMM....",
        ".MMM.MMMS....",
        "..MMMMMS.....",
        "...MMMS......",
        "...MMM.......",
        "....MS.......",
        ".............",
    };
    return fromRows(rows, qRgb(0, 128, 0), 39, 4);
}

QImage drawCross()
{
    static const char *const rows[13] = {
        ".............",
        "MMM......MMM.",
        ".MMM....MMMS.",
        "..MMM..MMM...",
        "...MMMMMM....",
        "....MMMM.....",
        "....MMMM.....",
        "...MMMMMM....",
        "..MMM..MMM...",
        ".MMM....MMM..",
        "MMMS.....MMMS",
        ".SSS......SSS",
        ".............",
    };
    // The cross gets more shadow than the tick: nine 'S' pixels along its lower strokes.
    return fromRows(rows, qRgb(128, 0, 0), 56, 9);
}
