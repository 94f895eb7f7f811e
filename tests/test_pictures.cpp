// The pictures the executable carries: their sizes and file formats, the
// mark colours, and the places in the quiz picture that the quiz window's
// controls rely on.
#include "forms/bitmap.h"
#include "forms/picture.h"
#include "quiz/kestrom.h"
#include "quizplaces.h"
#include "support/windows.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QScopeGuard>
#include <QtEndian>
#include <QtTest>

#include <algorithm>
#include <array>
#include <bit>
#include <optional>

namespace {

const QRgb kGround = qRgb(255, 255, 210);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kNavy = qRgb(0, 0, 128);
const QRgb kShadow = qRgb(172, 168, 153);

using quizplaces::kBoxes;
using quizplaces::kBoxSize;
using quizplaces::kCrosses;
using quizplaces::kMarkSize;
using quizplaces::kTicks;

// How a block of the instructions is drawn: the heading in black and grey,
// the sub-heading in navy, each point a navy dot and navy text.
enum class Look { Heading, SubHeading, Point };

// What each answer box asks about: the way its call-out leaves the box
// towards the window, and where the part it points at is drawn.
struct Callout {
    const char* part;
    QPoint direction;
    QRect drawn;
};
const std::array<Callout, 10> kCallouts = {{
    {"folders button", {0, 1}, {276, 84, 24, 24}},
    {"copy button", {0, 1}, {369, 84, 24, 24}},
    {"delete button", {1, 1}, {473, 84, 24, 24}},
    {"undo button", {0, 1}, {499, 84, 24, 24}},
    {"second folder", {-1, 0}, {464, 160, 32, 32}},
    {"second hard disk", {-1, 0}, {464, 258, 32, 32}},
    {"DVD drive", {-1, 0}, {464, 372, 32, 32}},
    {"floppy drive", {1, 0}, {314, 372, 32, 32}},
    {"recycle bin", {1, 0}, {85, 351, 16, 16}},
    {"up button", {0, 1}, {165, 84, 24, 24}},
}};

// The steps a call-out leaving the box in `direction` takes: a slanting one
// also goes straight down or sideways between its diagonal steps.
QList<QPoint> StepsOf(QPoint direction)
{
    QList<QPoint> steps = {direction};
    if (direction == QPoint(1, 1))
        steps << QPoint(0, 1) << QPoint(1, 0);
    return steps;
}

QByteArray ReadResource(const QString& name)
{
    QFile f(QStringLiteral(":/pictures/") + name);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

QImage LoadPicture(const QString& name)
{
    return QImage(QStringLiteral(":/pictures/") + name).convertToFormat(QImage::Format_RGB32);
}

quint16 Word(const QByteArray& bytes, int at) { return qFromLittleEndian<quint16>(bytes.constData() + at); }
quint32 Dword(const QByteArray& bytes, int at) { return qFromLittleEndian<quint32>(bytes.constData() + at); }

// The first pixel in `area` whose colour is not among `allowed`, or none.
std::optional<QPoint> StrayPixel(const QImage& img, const QRect& area, std::initializer_list<QRgb> allowed)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (std::find(allowed.begin(), allowed.end(), img.pixel(x, y)) == allowed.end())
                return QPoint(x, y);
    return std::nullopt;
}

QByteArray Describe(const QImage& img, std::optional<QPoint> p)
{
    if (!p)
        return "none";
    return QStringLiteral("(%1,%2) is #%3").arg(p->x()).arg(p->y())
        .arg(img.pixel(*p) & 0xffffff, 6, 16, QLatin1Char('0')).toLatin1();
}

bool HasColour(const QImage& img, const QRect& area, QRgb colour)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (img.pixel(x, y) == colour)
                return true;
    return false;
}

// Walks a one-pixel line from `start`, trying `steps` in order at each pixel,
// and returns its last black pixel.
QPoint TraceLine(const QImage& img, QPoint start, const QList<QPoint>& steps)
{
    QPoint p = start;
    for (int guard = 0; guard < 2000; ++guard) {
        bool moved = false;
        for (const QPoint& step : steps) {
            const QPoint next = p + step;
            if (img.rect().contains(next) && img.pixel(next) == kBlack) {
                p = next;
                moved = true;
                break;
            }
        }
        if (!moved)
            break;
    }
    return p;
}

} // namespace

class TestPictures : public QObject {
    Q_OBJECT

private slots:
    void bmpFormat_data();
    void bmpFormat();
    void markColours_data();
    void markColours();
    void okPictureGif();
    void applicationIcon();
    void quizPictureGround();
    void quizPictureLegend();
    void calloutUnderBox_data();
    void calloutUnderBox();
    void marksOnGround();
    void windowOverPicture();
    void instructionsLayout();
    void instructionsBlocks_data();
    void instructionsBlocks();
};

void TestPictures::bmpFormat_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("quiz") << "quiz.bmp" << 753 << 544;
    QTest::newRow("instructions") << "instructions.bmp" << 650 << 230;
    QTest::newRow("tick") << "tick.bmp" << 13 << 13;
    QTest::newRow("cross") << "cross.bmp" << 13 << 13;
}

// Uncompressed 24-bit bitmaps, rows padded to four bytes.
void TestPictures::bmpFormat()
{
    QFETCH(QString, name);
    QFETCH(int, width);
    QFETCH(int, height);
    using namespace forms::bmp;
    const QByteArray bmp = ReadResource(name);
    QVERIFY2(bmp.size() >= kHeadersSize, "missing or truncated");
    const auto u32 = [&](int at) { return Dword(bmp, at); };
    const auto u16 = [&](int at) { return Word(bmp, at); };
    QCOMPARE(bmp.left(2), QByteArray("BM"));
    const int rowBytes = (width * 3 + 3) / 4 * 4;
    QCOMPARE(u32(kFileSizeAt), quint32(bmp.size()));
    QCOMPARE(bmp.size(), kHeadersSize + rowBytes * height);
    QCOMPARE(u32(kPixelsAt), quint32(kHeadersSize)); // pixels right after the two headers
    QCOMPARE(u32(kInfoSizeAt), quint32(kInfoHeaderSize));
    QCOMPARE(qint32(u32(kWidthAt)), width);
    QCOMPARE(qint32(u32(kHeightAt)), height);
    QCOMPARE(u16(kPlanesAt), quint16(1));
    QCOMPARE(u16(kBitCountAt), quint16(24));
    QCOMPARE(u32(kCompressionAt), 0u);
    QCOMPARE(LoadPicture(name).size(), QSize(width, height));
}

void TestPictures::markColours_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRgb>("mark");
    QTest::addColumn<int>("markPixels");
    QTest::addColumn<int>("shadowPixels");
    QTest::newRow("tick") << "tick.bmp" << qRgb(0, 128, 0) << 39 << 4;
    QTest::newRow("cross") << "cross.bmp" << qRgb(128, 0, 0) << 56 << 9;
}

void TestPictures::markColours()
{
    QFETCH(QString, name);
    QFETCH(QRgb, mark);
    QFETCH(int, markPixels);
    QFETCH(int, shadowPixels);
    const QImage img = LoadPicture(name);
    QCOMPARE(img.size(), QSize(13, 13));
    QMap<QRgb, int> counts;
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 13; ++x)
            ++counts[img.pixel(x, y)];
    QCOMPARE(counts.value(mark), markPixels);
    QCOMPARE(counts.value(kShadow), shadowPixels);
    QCOMPARE(counts.value(kGround), 169 - markPixels - shadowPixels);
    // The shadow lies to the lower right: below or right of some mark pixel.
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 13; ++x)
            if (img.pixel(x, y) == kShadow)
                QVERIFY2((x > 0 && img.pixel(x - 1, y) == mark) || (y > 0 && img.pixel(x, y - 1) == mark)
                             || (x > 0 && y > 0 && img.pixel(x - 1, y - 1) == mark),
                         qPrintable(QStringLiteral("shadow at %1,%2").arg(x).arg(y)));
}

void TestPictures::okPictureGif()
{
    const QByteArray gif = ReadResource(QStringLiteral("ok.gif"));
    QVERIFY2(gif.size() > 13 + 48, "missing or truncated");
    QCOMPARE(gif.left(6), QByteArray("GIF89a"));
    QCOMPARE(Word(gif, 6), quint16(32));
    QCOMPARE(Word(gif, 8), quint16(32));
    const quint8 screen = quint8(gif.at(10));
    QVERIFY2(screen & 0x80, "no global colour table");
    QCOMPARE(screen & 0x07, 3); // 2^(3+1) = 16 entries

    // Walk the blocks after the colour table: one control extension with
    // transparency, one interlaced image, then the trailer.
    int at = 13 + 16 * 3;
    int images = 0;
    int transparent = -1;
    bool interlaced = false;
    while (at < gif.size() && quint8(gif.at(at)) != 0x3b) {
        const quint8 kind = quint8(gif.at(at));
        if (kind == 0x21) {
            const quint8 label = quint8(gif.at(at + 1));
            if (label == 0xf9) {
                QCOMPARE(int(gif.at(at + 2)), 4);
                QVERIFY2(gif.at(at + 3) & 0x01, "transparency flag not set");
                transparent = quint8(gif.at(at + 6));
            }
            at += 2;
        } else if (kind == 0x2c) {
            ++images;
            QCOMPARE(Word(gif, at + 5), quint16(32));
            QCOMPARE(Word(gif, at + 7), quint16(32));
            const quint8 flags = quint8(gif.at(at + 9));
            QVERIFY2(!(flags & 0x80), "local colour table");
            interlaced = flags & 0x40;
            at += 10 + 1; // descriptor, LZW code size
        } else {
            QFAIL(qPrintable(QStringLiteral("unexpected block 0x%1 at %2").arg(kind, 0, 16).arg(at)));
        }
        while (at < gif.size() && gif.at(at) != 0) // sub-blocks
            at += 1 + quint8(gif.at(at));
        ++at;
    }
    QVERIFY2(at < gif.size(), "no trailer");
    QCOMPARE(images, 1);
    QCOMPARE(transparent, 7);
    QVERIFY(interlaced);

    QImageReader reader(QStringLiteral(":/pictures/ok.gif"));
    QCOMPARE(reader.imageCount(), 1);
    const QImage img = reader.read();
    QCOMPARE(img.size(), QSize(32, 32));
    QVERIFY(img.hasAlphaChannel());
    QCOMPARE(qAlpha(img.pixel(31, 0)), 0);
    QCOMPARE(qAlpha(img.pixel(0, 31)), 0);
    int seen = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            seen += qAlpha(img.pixel(x, y)) == 255;
    QVERIFY2(seen > 300, "the picture is mostly empty");
}

void TestPictures::applicationIcon()
{
    const QByteArray ico = ReadResource(QStringLiteral("tavorix.ico"));
    QVERIFY2(ico.size() >= 22 + 40 + 64, "missing or truncated");
    QCOMPARE(Word(ico, 0), quint16(0));
    QCOMPARE(Word(ico, 2), quint16(1));
    QCOMPARE(Word(ico, 4), quint16(1));
    QCOMPARE(quint8(ico.at(6)), quint8(32));
    QCOMPARE(quint8(ico.at(7)), quint8(32));
    QCOMPARE(quint8(ico.at(8)), quint8(16));
    QCOMPARE(Word(ico, 12), quint16(4));
    const quint32 size = Dword(ico, 14);
    const quint32 offset = Dword(ico, 18);
    QCOMPARE(quint64(offset) + size, quint64(ico.size()));

    const int dib = int(offset);
    QCOMPARE(Dword(ico, dib), quint32(40));
    QCOMPARE(Dword(ico, dib + 4), quint32(32));
    QCOMPARE(Dword(ico, dib + 8), quint32(64)); // colour rows and mask rows
    QCOMPARE(Word(ico, dib + 14), quint16(4));
    QCOMPARE(Dword(ico, dib + 16), quint32(0));
    QCOMPARE(size, quint32(40 + 16 * 4 + 32 * 16 + 32 * 4));

    const QRgb standard[16] = {
        qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
    for (int i = 0; i < 16; ++i) {
        const int e = dib + 40 + 4 * i;
        QCOMPARE(qRgb(quint8(ico.at(e + 2)), quint8(ico.at(e + 1)), quint8(ico.at(e))), standard[i]);
    }

    // The AND mask: some pixels see-through, most of them not.
    const QByteArray mask = ico.mid(dib + 40 + 64 + 32 * 16, 32 * 4);
    int clear = 0;
    for (char byte : mask)
        clear += std::popcount(quint8(byte));
    QVERIFY2(clear > 50 && clear < 700, qPrintable(QStringLiteral("%1 see-through pixels").arg(clear)));

    const QImage img(QStringLiteral(":/pictures/tavorix.ico"));
    QCOMPARE(img.size(), QSize(32, 32));
    QVERIFY(img.hasAlphaChannel());
    QCOMPARE(qAlpha(img.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(img.pixel(31, 31)), 0);
    QCOMPARE(qAlpha(img.pixel(16, 16)), 255);
}

// The window shows its background colour in a 3-pixel strip at the right and
// a 2-pixel strip at the foot; the picture's own edges there are ground, and
// so are its corners and the OK button's place.
void TestPictures::quizPictureGround()
{
    const QImage img = LoadPicture(QStringLiteral("quiz.bmp"));
    QCOMPARE(img.size(), QSize(753, 544));
    for (const QPoint& corner : {QPoint(0, 0), QPoint(752, 0), QPoint(0, 543), QPoint(752, 543)})
        QCOMPARE(img.pixel(corner), kGround);
    auto stray = StrayPixel(img, QRect(QPoint(750, 0), QPoint(752, 543)), {kGround});
    QVERIFY2(!stray, Describe(img, stray));
    stray = StrayPixel(img, QRect(QPoint(0, 542), QPoint(752, 543)), {kGround});
    QVERIFY2(!stray, Describe(img, stray));
    stray = StrayPixel(img, QRect(690, 452, 61, 88), {kGround});
    QVERIFY2(!stray, Describe(img, stray));
    // The drawing of the window stays inside its own area.
    stray = StrayPixel(img, QRect(QPoint(40, 28), QPoint(45, 450)), {kGround, kBlack});
    QVERIFY2(!stray, Describe(img, stray));
    QVERIFY(img.pixel(377, 240) != kGround);
}

void TestPictures::quizPictureLegend()
{
    const QImage img = LoadPicture(QStringLiteral("quiz.bmp"));
    const QRect legend(QPoint(4, 452), QPoint(684, 539));
    for (int x = legend.left(); x <= legend.right(); ++x) {
        QCOMPARE(img.pixel(x, legend.top()), kBlack);
        QCOMPARE(img.pixel(x, legend.bottom()), kBlack);
    }
    for (int y = legend.top(); y <= legend.bottom(); ++y) {
        QCOMPARE(img.pixel(legend.left(), y), kBlack);
        QCOMPARE(img.pixel(legend.right(), y), kBlack);
    }
    // Ground just outside the frame, white just inside, text in both columns.
    QCOMPARE(img.pixel(3, 495), kGround);
    QCOMPARE(img.pixel(685, 495), kGround);
    QCOMPARE(img.pixel(340, 451), kGround);
    for (const QPoint& p : {QPoint(5, 453), QPoint(683, 453), QPoint(5, 538), QPoint(683, 538), QPoint(344, 495)})
        QCOMPARE(img.pixel(p), kWhite);
    for (int row = 0; row < 5; ++row) {
        const int top = 456 + 16 * row;
        QVERIFY2(HasColour(img, QRect(10, top, 330, 16), kBlack), qPrintable(QString::number(row + 1)));
        QVERIFY2(HasColour(img, QRect(350, top, 330, 16), kBlack), qPrintable(QString::number(row + 6)));
    }
}

void TestPictures::calloutUnderBox_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QPoint>("direction"); // from the box towards the window
    QTest::addColumn<QRect>("part");       // where the marked part is drawn
    for (int i = 0; i < int(kCallouts.size()); ++i)
        QTest::addRow("%d %s", i, kCallouts[i].part) << i << kCallouts[i].direction << kCallouts[i].drawn;
}

// The outer end of each call-out lies beneath its answer box, so that the
// box hides it; the line leaves the box towards the window and ends on the
// part that the box asks about.
void TestPictures::calloutUnderBox()
{
    QFETCH(int, box);
    QFETCH(QPoint, direction);
    QFETCH(QRect, part);
    const QImage img = LoadPicture(QStringLiteral("quiz.bmp"));
    const QRect area(kBoxes[box], QSize(kBoxSize, kBoxSize));

    const auto stray = StrayPixel(img, area, {kGround, kBlack});
    QVERIFY2(!stray, Describe(img, stray));
    QVERIFY2(HasColour(img, area, kBlack), "no call-out under the box");
    // Only its own call-out: one column of a straight-down line, one row of
    // a sideways one, at most two pixels a row of a slanting one.
    QSet<int> columns, rows;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        int inRow = 0;
        for (int x = area.left(); x <= area.right(); ++x)
            if (img.pixel(x, y) == kBlack) {
                columns.insert(x);
                rows.insert(y);
                ++inRow;
            }
        if (direction == QPoint(1, 1))
            QVERIFY2(inRow <= 2, qPrintable(QStringLiteral("%1 black pixels in row %2").arg(inRow).arg(y)));
    }
    if (direction == QPoint(0, 1))
        QCOMPARE(columns.size(), 1);
    else if (direction.y() == 0)
        QCOMPARE(rows.size(), 1);

    // Where the line crosses out of the box, one pixel beyond its edge.
    QRect beyond;
    if (direction.y() > 0)
        beyond = QRect(area.left(), area.bottom() + 1, area.width() + 1, 1);
    else if (direction.x() < 0)
        beyond = QRect(area.left() - 1, area.top(), 1, area.height());
    else
        beyond = QRect(area.right() + 1, area.top(), 1, area.height());
    QPoint start(-1, -1);
    for (int y = beyond.top(); y <= beyond.bottom(); ++y)
        for (int x = beyond.left(); x <= beyond.right(); ++x)
            if (img.pixel(x, y) == kBlack)
                start = QPoint(x, y);
    QVERIFY2(start.x() >= 0, "the call-out does not leave the box towards the window");

    const QPoint end = TraceLine(img, start, StepsOf(direction));
    QVERIFY2(part.contains(end), qPrintable(QStringLiteral("ends at %1,%2").arg(end.x()).arg(end.y())));
    // The pixel after the end belongs to the part's drawing.
    const QRgb after = img.pixel(end + direction);
    QVERIFY2(after != kWhite && after != kGround, qPrintable(QStringLiteral("ends on #%1").arg(after & 0xffffff, 6, 16)));
}

// Ticks and crosses appear on plain ground, off every line and drawing.
void TestPictures::marksOnGround()
{
    const QImage img = LoadPicture(QStringLiteral("quiz.bmp"));
    for (int i = 0; i < int(kBoxes.size()); ++i) {
        for (const QPoint& at : {kTicks[i], kCrosses[i]}) {
            const auto stray = StrayPixel(img, QRect(at, QSize(kMarkSize, kMarkSize)), {kGround});
            QVERIFY2(!stray, qPrintable(QStringLiteral("mark %1: ").arg(i) + Describe(img, stray)));
            QVERIFY(!QRect(at, QSize(kMarkSize, kMarkSize)).intersects(QRect(kBoxes[i], QSize(kBoxSize, kBoxSize))));
        }
    }
}

// The quiz window as it opens, over the picture it carries: each answer box
// covers the outer end of its own call-out, and its tick and cross stand
// beside it on plain ground. The places are the window's widgets' own.
void TestPictures::windowOverPicture()
{
    const QImage img = LoadPicture(QStringLiteral("quiz.bmp"));
    // Outer ends of the call-outs: black pixels on the ground with one black
    // neighbour and nothing else around them.
    QList<QPoint> ends;
    for (int y = 1; y < img.height() - 1; ++y)
        for (int x = 1; x < img.width() - 1; ++x) {
            if (img.pixel(x, y) != kBlack)
                continue;
            int black = 0, ground = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const QRgb c = img.pixel(x + dx, y + dy);
                    black += (dx || dy) && c == kBlack;
                    ground += c == kGround;
                }
            if (black == 1 && ground == 7)
                ends << QPoint(x, y);
        }
    QCOMPARE(ends.size(), int(kCallouts.size()));

    Kestrom* k = &Kestrom::Default();
    k->Show();
    const auto cleanup = qScopeGuard([] { UnloadAllWindows(); });
    const auto* picture = k->findChild<forms::Image*>(QStringLiteral("picture"));
    QVERIFY(picture);
    QCOMPARE(picture->picture(), QStringLiteral(":/pictures/quiz.bmp"));
    QCOMPARE(k->Num.size(), kCallouts.size());
    // In picture pixels: the widgets are the picture's siblings.
    const QPoint origin = picture->mapTo(k, QPoint(0, 0));
    auto place = [k, origin](const QWidget* w) { return QRect(w->mapTo(k, QPoint(0, 0)) - origin, w->size()); };
    for (int i = 0; i < int(k->Num.size()); ++i) {
        const QRect box = place(k->Num[i]);
        QList<QPoint> covered;
        for (const QPoint& end : ends)
            if (box.contains(end))
                covered << end;
        QVERIFY2(covered.size() == 1,
                 qPrintable(QStringLiteral("box %1 at %2,%3 covers %4 call-out ends")
                                .arg(i).arg(box.x()).arg(box.y()).arg(covered.size())));
        // Its own: the line from there ends on the part the box asks about.
        const Callout& c = kCallouts[i];
        const QPoint far = TraceLine(img, covered.first(), StepsOf(c.direction));
        QVERIFY2(c.drawn.contains(far), qPrintable(QStringLiteral("box %1's call-out ends at %2,%3, not on the %4")
                                                       .arg(i).arg(far.x()).arg(far.y()).arg(c.part)));

        for (const forms::Image* mark : {k->Tick[i], k->Err[i]}) {
            const QRect at = place(mark);
            const QString what = QStringLiteral("%1 at %2,%3").arg(mark->objectName()).arg(at.x()).arg(at.y());
            QVERIFY2(img.rect().contains(at), qPrintable(what + QStringLiteral(" off the picture")));
            const auto stray = StrayPixel(img, at, {kGround});
            QVERIFY2(!stray, qPrintable(what + QStringLiteral(": ") + Describe(img, stray)));
            // Beside the box: apart from it, by less than a mark's size.
            QVERIFY2(!at.intersects(box), qPrintable(what + QStringLiteral(" over its box")));
            const QRect near = box.adjusted(-kMarkSize, -kMarkSize, kMarkSize, kMarkSize);
            QVERIFY2(at.intersects(near), qPrintable(what + QStringLiteral(" far from its box")));
        }
    }
}

// The window cuts off the 3 right columns and the 10 bottom rows; its OK
// button covers rows 184 to 211 around the middle.
void TestPictures::instructionsLayout()
{
    const QImage img = LoadPicture(QStringLiteral("instructions.bmp"));
    QCOMPARE(img.size(), QSize(650, 230));
    auto stray = StrayPixel(img, QRect(QPoint(647, 0), QPoint(649, 229)), {kWhite});
    QVERIFY2(!stray, Describe(img, stray));
    stray = StrayPixel(img, QRect(QPoint(0, 162), QPoint(649, 229)), {kWhite});
    QVERIFY2(!stray, Describe(img, stray));
    stray = StrayPixel(img, QRect(QPoint(272, 184), QPoint(368, 211)), {kWhite});
    QVERIFY2(!stray, Describe(img, stray));
    for (const auto& [top, bottom] : {std::pair{0, 9}, {44, 52}, {68, 74}, {108, 110}, {144, 146}}) {
        stray = StrayPixel(img, QRect(QPoint(0, top), QPoint(649, bottom)), {kWhite});
        QVERIFY2(!stray, Describe(img, stray));
    }
}

void TestPictures::instructionsBlocks_data()
{
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<Look>("look");
    QTest::newRow("heading") << 10 << 43 << Look::Heading;
    QTest::newRow("sub-heading") << 53 << 67 << Look::SubHeading;
    QTest::newRow("point 1") << 75 << 107 << Look::Point;
    QTest::newRow("point 2") << 111 << 143 << Look::Point;
    QTest::newRow("point 3") << 147 << 161 << Look::Point;
}

void TestPictures::instructionsBlocks()
{
    QFETCH(int, top);
    QFETCH(int, bottom);
    QFETCH(Look, look);
    const QImage img = LoadPicture(QStringLiteral("instructions.bmp"));
    const QRect band(QPoint(0, top), QPoint(649, bottom));

    // Ink starts on the block's first row and ends on one of its last two.
    auto rowHasInk = [&](int y) {
        for (int x = 0; x < 650; ++x)
            if (img.pixel(x, y) != kWhite)
                return true;
        return false;
    };
    QVERIFY(rowHasInk(top));
    QVERIFY(rowHasInk(bottom) || rowHasInk(bottom - 1));

    switch (look) {
    case Look::Heading:
        QVERIFY(HasColour(img, band, kBlack));
        for (int y = top; y <= bottom; ++y)
            for (int x = 0; x < 650; ++x) {
                const QRgb c = img.pixel(x, y);
                QVERIFY2(qRed(c) == qGreen(c) && qGreen(c) == qBlue(c), "heading not in black and grey");
            }
        break;
    case Look::SubHeading:
        QVERIFY(HasColour(img, band, kNavy));
        for (int y = top; y <= bottom; ++y)
            for (int x = 0; x < 650; ++x) {
                const QRgb c = img.pixel(x, y);
                QVERIFY2(qRed(c) == qGreen(c) && qBlue(c) >= qRed(c), "sub-heading not in navy");
            }
        break;
    case Look::Point: {
        // Plain navy pixels; a 7 x 7 dot 26 pixels from the left, the text
        // from 42 pixels on.
        const auto stray = StrayPixel(img, band, {kWhite, kNavy});
        QVERIFY2(!stray, Describe(img, stray));
        QVERIFY(!StrayPixel(img, QRect(QPoint(0, top), QPoint(25, bottom)), {kWhite}));
        QVERIFY(!StrayPixel(img, QRect(QPoint(33, top), QPoint(41, bottom)), {kWhite}));
        int dotTop = -1;
        for (int y = top; y <= bottom && dotTop < 0; ++y)
            if (img.pixel(29, y) == kNavy)
                dotTop = y;
        QVERIFY(dotTop >= 0);
        QVERIFY(!StrayPixel(img, QRect(29, dotTop, 1, 7), {kNavy}));
        QVERIFY(!StrayPixel(img, QRect(26, dotTop + 3, 7, 1), {kNavy}));
        QVERIFY(!StrayPixel(img, QRect(26, dotTop - 1, 7, 1), {kWhite}));
        QVERIFY(!StrayPixel(img, QRect(26, dotTop + 7, 7, 1), {kWhite}));
        QVERIFY(HasColour(img, QRect(QPoint(42, top), QPoint(44, bottom)), kNavy));
        break;
    }
    }
}

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
