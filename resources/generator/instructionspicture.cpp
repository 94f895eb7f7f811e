// The instructions picture: five blocks of text on white. Each block's ink
// is placed on fixed pixel rows, so the layout does not depend on font
// metrics beyond the letters themselves.
#include "art.h"

#include <QPainter>

namespace {

const int kWidth = 650;
const int kHeight = 230;
const int kBulletLeft = 26;
const int kTextLeft = 42;
const int kRightEdge = kWidth - 3 - 8; // the last 3 columns are cut off by the window
const QColor kNavy(0, 0, 128);

struct Block
{
    int top, bottom;     // first and last row of the block's ink
    QStringList lines;   // wrapped already, or one paragraph to wrap
    QColor colour;
    QList<int> lefts;    // x of each line
    bool bullet;
};

// The first and last rows of `text` that carry ink, relative to its baseline.
QPair<int, int> inkRows(const QFont &font, const QString &text)
{
    QImage probe(kWidth * 2, 80, QImage::Format_RGB32);
    probe.fill(Qt::white);
    QPainter p(&probe);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(0, 50, text);
    p.end();
    int first = -1, last = -1;
    for (int y = 0; y < probe.height(); ++y)
        for (int x = 0; x < probe.width(); ++x)
            if (probe.pixel(x, y) != qRgb(255, 255, 255)) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
    if (first < 0)
        fail("a line of the instructions draws no ink");
    return {first - 50, last - 50}; // relative to the baseline
}

QStringList wrap(const QFont &font, const QString &paragraph, int width)
{
    const QFontMetrics fm(font);
    QStringList lines;
    QString line;
    for (const QString &word : paragraph.split(' ')) {
        const QString candidate = line.isEmpty() ? word : line + ' ' + word;
        if (!line.isEmpty() && fm.horizontalAdvance(candidate) > width) {
            lines << line;
            line = word;
        } else {
            line = candidate;
        }
    }
    lines << line;
    return lines;
}

void drawBullet(QImage &img, int top)
{
    static const char *const dot[7] = {"..###..", ".#####.", "#######", "#######",
                                      "#######", ".#####.", "..###.."};
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 7; ++x)
            if (dot[y][x] == '#')
                img.setPixelColor(kBulletLeft + x, top + y, kNavy);
}

} // namespace

QImage drawInstructionsPicture(const Art &art)
{
    QImage img(kWidth, kHeight, QImage::Format_RGB32);
    img.fill(Qt::white);

    const QFont heading = art.font(16, true, true);
    const QFont subHeading = art.font(15, true, true);
    const QFont point = art.font(15, false, false);
    const int pointWidth = kRightEdge - kTextLeft;

    const QList<Block> blocks = {
        {10, 43,
         {QStringLiteral("За всеки от означените елементи на прозореца"),
          QStringLiteral("напишете в текстовото поле номера на верния отговор.")},
         Qt::black, {60, kBulletLeft}, false},
        {53, 67, {QStringLiteral("Указания за работа:")}, kNavy, {kBulletLeft}, false},
        {75, 107,
         wrap(point,
              QStringLiteral("Щракнете с левия бутон на мишката в текстовото поле на съответния "
                             "елемент и въведете номера на отговора, който смятате за верен."),
              pointWidth),
         kNavy, {kTextLeft, kTextLeft}, true},
        {111, 143,
         wrap(point,
              QStringLiteral("Можете да промените отговора, като щракнете отново в текстовото "
                             "поле и въведете друг номер."),
              pointWidth),
         kNavy, {kTextLeft, kTextLeft}, true},
        {147, 161, {QStringLiteral("Когато сте готови с отговорите, натиснете бутона OK.")},
         kNavy, {kTextLeft}, true},
    };

    QList<int> bulletTops;
    QPainter p(&img);
    for (const Block &b : blocks) {
        QFont font = b.bullet ? point : (b.colour == kNavy ? subHeading : heading);
        if (!b.bullet && b.lines.size() == 1) {
            // As large as fits the block's rows.
            for (int size = heading.pixelSize(); size > 8; --size) {
                font.setPixelSize(size);
                const QPair<int, int> ink = inkRows(font, b.lines.first());
                if (ink.second - ink.first + 1 <= b.bottom - b.top + 1)
                    break;
            }
        }
        const int expectedLines = (b.bottom - b.top) > 20 ? 2 : 1;
        if (b.lines.size() != expectedLines)
            fail(QStringLiteral("\"%1\" takes %2 lines").arg(b.lines.join(' ')).arg(b.lines.size()));
        // First line: ink starts on the block's first row; last line: ink
        // ends on its last row.
        QList<int> baselines;
        const QPair<int, int> first = inkRows(font, b.lines.first());
        baselines << b.top - first.first;
        if (b.lines.size() == 2) {
            const QPair<int, int> last = inkRows(font, b.lines.last());
            baselines << b.bottom - last.second;
        } else if (baselines.first() + first.second > b.bottom) {
            fail(QStringLiteral("\"%1\" is too tall for its rows").arg(b.lines.first()));
        }
        p.setFont(font);
        p.setPen(b.colour);
        for (int i = 0; i < b.lines.size(); ++i) {
            if (b.lefts.at(i) + QFontMetrics(font).horizontalAdvance(b.lines.at(i)) > kRightEdge)
                fail(QStringLiteral("\"%1\" is too wide").arg(b.lines.at(i)));
            p.drawText(b.lefts.at(i), baselines.at(i), b.lines.at(i));
        }
        if (b.bullet) {
            // Centred on the lower-case letters of the first line.
            const int xHeight = QFontMetrics(font).xHeight();
            bulletTops << baselines.first() - (xHeight + 7) / 2;
        }
    }
    p.end();
    for (int top : bulletTops)
        drawBullet(img, top);
    return img;
}
