// The quiz picture: a file-manager window showing the computer's drives, ten
// call-out lines from the answer boxes to parts of it, and the legend.
//
// To move a call-out, change its row in kCallouts; to change a legend line,
// change kLegend. The boxes' places are in quizplaces.h, shared with the
// picture test; they must stay in step with quiz/kestrom.ui.
#include "art.h"
#include "quizplaces.h"

#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

// The picture's background; every pixel nothing is drawn on keeps it.
const QRgb kGround = qRgb(255, 255, 210);
// The picture is 753 by 544; the drawn window covers x 46 to 707 and y 33 to 448, with the legend
// box below it.
const QRect kPicture(0, 0, 753, 544);
const QRect kWindow(QPoint(46, 33), QPoint(707, 448));
const QRect kLegendBox(QPoint(4, 452), QPoint(684, 539));

using quizplaces::kBoxes;
using quizplaces::kBoxSize;

// A call-out runs from `outer`, under answer box `box`, towards `aim` and
// stops at the first drawn pixel of the part.
struct Callout
{
    // Index into kBoxes; `outer` must lie inside that box's square.
    int box;
    QPoint outer;
    // Key under which Scene::put registered the part's image.
    const char *part;
    // The line runs no further than this point; reaching it without touching the part stops the
    // program.
    QPoint aim;
};

// Row order does not matter, since each row names its box; the lines are drawn after everything
// else, so they lie on top.
const Callout kCallouts[] = {
    {0, {288, 14}, "toolbar.folders", {288, 95}},
    {1, {380, 14}, "toolbar.copy", {380, 95}},
    {2, {418, 16}, "toolbar.delete", {484, 94}},
    {3, {508, 15}, "toolbar.undo", {508, 95}},
    {4, {723, 172}, "pane.folder2", {470, 172}},
    {5, {723, 282}, "pane.disk2", {470, 282}},
    {6, {723, 394}, "pane.dvd", {470, 394}},
    {7, {23, 394}, "pane.floppy", {330, 394}},
    {8, {23, 358}, "tree.trash", {93, 358}},
    {9, {177, 14}, "toolbar.up", {177, 95}},
};

// Legend lines by number; box i's call-out must point at the part that the
// line of the quiz window's answer for box i describes.
const char *const kLegend[10] = {
    "Икона на твърд диск",
    "Бутон за показване на дървото с папките",
    "Икона на кошчето",
    "Бутон за отмяна на последното действие",
    "Икона на папка",
    "Бутон за преминаване с едно ниво нагоре",
    "Изтриване на избраната икона",
    "Икона на CD/DVD устройство",
    "Икона на флопидисково устройство",
    "Бутон за копиране",
};

const QColor kChrome(236, 233, 216);     // menu, tool and status bars
const QColor kChromeDark(172, 168, 153); // their shadow lines
const QColor kPaneFrame(127, 157, 185);
const QColor kFrameBlue(0, 84, 227);
const QColor kSelection(49, 106, 197);
const QColor kText(0, 0, 0);
const QColor kGreyText(128, 128, 128);

// An image as drawn and where, kept so a call-out can test its opaque pixels.
struct Part
{
    QImage image;
    QPoint at;
};

class Scene
{
public:
    // The painter stays active on img from here until drawQuizPicture calls p.end(); every drawing
    // helper shares it through s.p, and shape antialiasing stays off except where a helper turns
    // it on.
    explicit Scene(const Art &art) : art(art), img(kPicture.size(), QImage::Format_ARGB32)
    {
        img.fill(kGround);
        p.begin(&img);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, true);
    }

    // An empty key draws without registering, for icons no call-out aims at; a repeated key
    // replaces the earlier entry.
    void put(const QString &key, const QImage &image, QPoint at)
    {
        p.drawImage(at, image);
        if (!key.isEmpty())
            parts.insert(key, {image, at});
    }

    int text(int x, int baseline, const QString &s, const QFont &font, const QColor &colour = kText)
    {
        p.setFont(font);
        p.setPen(colour);
        p.drawText(x, baseline, s);
        // Returns the x just past the text, so callers can place items one after another.
        return x + QFontMetrics(font).horizontalAdvance(s);
    }

    const Art &art;
    QImage img;
    QPainter p;
    QHash<QString, Part> parts;
};

// Pales an icon towards grey and halves its alpha, for buttons shown disabled; e.g. a pixel whose
// qGray is 90 becomes 180, 180, 172.
QImage greyed(const QImage &icon)
{
    QImage out = icon;
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            const QRgb c = out.pixel(x, y);
            const int g = 150 + qGray(c) / 3;
            out.setPixel(x, y, qRgba(g, g, g - 8, qAlpha(c) / 2));
        }
    return out;
}

// The delete button's picture: a red X.
QImage redCross()
{
    // The same path is stroked twice, a 6-pixel dark stroke and a 4-pixel bright one on top,
    // leaving a one-pixel dark rim on each side.
    QImage img(24, 24, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath x;
    x.moveTo(5, 5);
    x.lineTo(19, 19);
    x.moveTo(19, 5);
    x.lineTo(5, 19);
    p.strokePath(x, QPen(QColor(120, 0, 0), 6, Qt::SolidLine, Qt::RoundCap));
    p.strokePath(x, QPen(QColor(225, 20, 20), 4, Qt::SolidLine, Qt::RoundCap));
    return img;
}

// The views button's picture: four small tiles.
QImage viewsIcon()
{
    QImage img(24, 24, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    for (int i = 0; i < 4; ++i) {
        // Tiles start at 3 and 13 on each axis and are 8 pixels square, so together they fill 3 to
        // 20.
        const QRect r(3 + (i % 2) * 10, 3 + (i / 2) * 10, 8, 8);
        p.fillRect(r, QColor(90, 140, 215));
        p.setPen(QColor(30, 70, 150));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        // A one-pixel light line, 5 pixels wide, just inside the tile's top border.
        p.fillRect(r.adjusted(1, 1, -2, -6), QColor(200, 220, 250));
    }
    return img;
}

// A DVD drive: the optical drive with "DVD" on its top and a disc in front,
// so that it does not pass for a hard disk.
QImage dvdDrive(const Art &art)
{
    // Painted onto the icon in place: the label on the drive's upper part, then a 22-pixel disc
    // icon scaled into the lower-right 18 by 18.
    QImage img = art.icon(32, "devices/drive-optical");
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(art.font(9, true));
    p.setPen(QColor(20, 40, 140));
    p.drawText(QRect(5, 7, 22, 10), Qt::AlignCenter, QStringLiteral("DVD"));
    p.drawImage(QRect(14, 12, 18, 18), art.icon(22, "devices/media-optical"));
    return img;
}

void dropArrow(QPainter &p, int x, int y)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    // A small downward triangle 6 wide at x, y; the brush is reset afterwards so later drawRect
    // calls stay hollow.
    p.drawPolygon(QPolygon({QPoint(x, y), QPoint(x + 5, y), QPoint(x + 2, y + 3)}));
    p.setBrush(Qt::NoBrush);
}

void titleBar(Scene &s)
{
    QPainter &p = s.p;
    p.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath frame;
    // Only its top corners stay visible: from row 58 down the frame is refilled as a plain
    // rectangle.
    frame.addRoundedRect(QRectF(kWindow.left(), kWindow.top(), kWindow.width(), 40), 7, 7);
    QLinearGradient blue(0, kWindow.top(), 0, kWindow.top() + 25);
    blue.setColorAt(0, QColor(61, 149, 255));
    blue.setColorAt(0.15, QColor(0, 96, 240));
    blue.setColorAt(0.7, QColor(0, 84, 227));
    blue.setColorAt(1, QColor(0, 68, 200));
    p.fillPath(frame, blue);
    // Antialiasing off again so the square fill has hard edges.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(QPoint(kWindow.left(), 58), kWindow.bottomRight()), kFrameBlue);

    s.put({}, s.art.icon(16, "devices/computer"), {54, 37});
    s.text(77, 50, QStringLiteral("Моят компютър"), s.art.font(13, true), Qt::white);

    // Minimise, maximise, close.
    p.setRenderHint(QPainter::Antialiasing, true);
    const int top = 36;
    for (int i = 0; i < 3; ++i) {
        // Buttons 20 wide at a pitch of 23 from x 634, i.e. at 634, 657 and 680; the last one is
        // drawn red.
        const QRectF r(634 + 23 * i, top, 20, 20);
        p.setPen(QPen(Qt::white, 1));
        p.setBrush(i == 2 ? QColor(220, 70, 30) : QColor(40, 110, 240));
        p.drawRoundedRect(r, 3, 3);
        p.setPen(QPen(Qt::white, 2));
        if (i == 0)
            p.drawLine(QPointF(r.left() + 5, r.bottom() - 6), QPointF(r.left() + 11, r.bottom() - 6));
        else if (i == 1)
            p.drawRect(r.adjusted(5, 5, -5, -5));
        else {
            p.drawLine(r.topLeft() + QPointF(6, 6), r.bottomRight() - QPointF(6, 6));
            p.drawLine(r.topRight() + QPointF(-6, 6), r.bottomLeft() + QPointF(6, -6));
        }
    }
    // Leaves antialiasing off, as the helpers drawn after this expect.
    p.setRenderHint(QPainter::Antialiasing, false);
}

void menuBar(Scene &s)
{
    s.p.fillRect(QRect(50, 58, 654, 19), kChrome);
    const QFont f = s.art.font(12);
    int x = 57;
    // Each item starts 14 pixels after the previous item's advance.
    for (const char *item : {"Файл", "Редактиране", "Изглед", "Предпочитани", "Инструменти", "Помощ"})
        x = s.text(x, 72, QString::fromUtf8(item), f) + 14;
    s.p.setPen(kChromeDark);
    // A dark line with a white one under it forms the bar's lower edge.
    s.p.drawLine(50, 76, 703, 76);
    s.p.setPen(Qt::white);
    s.p.drawLine(50, 77, 703, 77);
}

void toolBar(Scene &s)
{
    QPainter &p = s.p;
    p.fillRect(QRect(50, 78, 654, 36), kChrome);
    const QFont f = s.art.font(12);
    const int iconTop = 84;
    const int labelBase = 100;
    auto separator = [&](int x) {
        p.setPen(kChromeDark);
        p.drawLine(x, 82, x, 109);
        p.setPen(Qt::white);
        p.drawLine(x + 1, 82, x + 1, 109);
    };
    // The x just past the last icon, label or arrow placed.
    int right = 0;
    // Places are fixed where a call-out meets a button; check the labels fit.
    auto place = [&](const QString &key, const QImage &icon, int x) {
        // Needs a gap of at least 2 pixels; e.g. the forward button ends at 128 + 24 = 152, its
        // arrow brings right to 160, and up at 165 passes because 165 >= 162.
        if (x < right + 2)
            fail(QStringLiteral("toolbar: %1 at %2 overlaps its left neighbour, which ends at %3")
                     .arg(key).arg(x).arg(right));
        s.put(key, icon, {x, iconTop});
        right = x + icon.width();
    };
    // A label starts 3 pixels right of whatever came before, on baseline 100.
    auto label = [&](const QString &text) { right = s.text(right + 3, labelBase, text, f); };
    // The arrow is drawn 3 pixels right of `right` and counts as 8 pixels wide.
    auto arrow = [&]() { dropArrow(p, right + 3, 95); right += 8; };

    place("toolbar.back", s.art.icon(24, "actions/go-previous"), 52);
    label(QStringLiteral("Назад"));
    arrow();
    place("toolbar.forward", s.art.icon(24, "actions/go-next"), 128);
    arrow();
    place("toolbar.up", s.art.icon(24, "actions/go-up"), 165);
    separator(193);
    place("toolbar.search", s.art.icon(24, "actions/system-search"), 197);
    label(QStringLiteral("Търсене"));
    place("toolbar.folders", s.art.icon(24, "status/folder-open"), 276);
    label(QStringLiteral("Папки"));
    separator(338);
    place("toolbar.cut", s.art.icon(24, "actions/edit-cut"), 343);
    place("toolbar.copy", s.art.icon(24, "actions/edit-copy"), 369);
    place("toolbar.paste", s.art.icon(24, "actions/edit-paste"), 395);
    // Move-to and properties are shown disabled.
    place("toolbar.moveto", greyed(s.art.icon(24, "actions/go-jump")), 421);
    place("toolbar.properties", greyed(s.art.icon(24, "actions/document-properties")), 447);
    // The delete icon is drawn here rather than taken from the theme.
    place("toolbar.delete", redCross(), 473);
    place("toolbar.undo", s.art.icon(24, "actions/edit-undo"), 499);
    separator(528);
    place("toolbar.views", viewsIcon(), 533);
    arrow();
    p.setPen(kChromeDark);
    p.drawLine(50, 113, 703, 113);
}

void addressBar(Scene &s)
{
    QPainter &p = s.p;
    p.fillRect(QRect(50, 114, 654, 24), kChrome);
    const QFont f = s.art.font(12);
    s.text(57, 130, QStringLiteral("Адрес"), f, kGreyText);
    const QRect combo(QPoint(98, 117), QPoint(636, 134));
    p.fillRect(combo, Qt::white);
    p.setPen(kPaneFrame);
    p.drawRect(combo);
    s.put({}, s.art.icon(16, "devices/computer"), {101, 118});
    s.text(121, 130, QStringLiteral("Моят компютър"), f);
    const QRect button(QPoint(620, 118), QPoint(635, 133));
    p.fillRect(button, QColor(190, 210, 250));
    dropArrow(p, 625, 124);
    s.put({}, s.art.icon(16, "actions/go-next"), {643, 118});
    s.text(662, 130, QStringLiteral("Отиди"), f);
    p.setPen(kChromeDark);
    p.drawLine(50, 137, 703, 137);
}

struct TreeItem
{
    int level;
    char expander; // '+', '-' or ' '
    const char *icon;
    const char *label;
    // Key to register the icon under, or null where no call-out needs it.
    const char *key;
};

void folderTree(Scene &s)
{
    QPainter &p = s.p;
    // Header of the pane.
    p.fillRect(QRect(QPoint(50, 138), QPoint(255, 158)), kChrome);
    s.text(56, 153, QStringLiteral("Папки"), s.art.font(12));
    p.setPen(QPen(QColor(60, 60, 60), 1));
    // A small cross at the right end of the pane's header.
    p.drawLine(241, 144, 249, 152);
    p.drawLine(249, 144, 241, 152);
    // The tree's white area, down to the status bar at row 426.
    p.fillRect(QRect(QPoint(50, 159), QPoint(255, 425)), Qt::white);

    static const TreeItem items[] = {
        {0, '-', "places/user-desktop", "Работен плот", nullptr},
        {1, '+', "places/folder", "Моите документи", nullptr},
        {1, '-', "devices/computer", "Моят компютър", nullptr},
        {2, ' ', "devices/media-floppy", "Флопи 3½ (A:)", nullptr},
        {2, '+', "devices/drive-harddisk", "Локален диск (C:)", nullptr},
        {2, '+', "devices/drive-harddisk", "Локален диск (D:)", nullptr},
        {2, ' ', "devices/drive-optical", "DVD-RAM устройство (E:)", nullptr},
        {2, ' ', "categories/preferences-system", "Контролен панел", nullptr},
        {2, '+', "places/folder", "Споделени документи", nullptr},
        {2, '+', "places/folder", "Документи на Иван", nullptr},
        {1, '+', "places/network-workgroup", "Моите мрежови места", nullptr},
        {1, ' ', "places/user-trash", "Кошче", "tree.trash"},
    };
    const QFont f = s.art.font(11);
    for (int i = 0; i < int(std::size(items)); ++i) {
        const TreeItem &item = items[i];
        // Rows are 17 pixels apart from y 164, and each level indents 19 pixels; e.g. the trash,
        // item 11 at level 1, has its top at 351 and its icon at x 85, which box 8's call-out at y
        // 358 reaches.
        const int top = 164 + 17 * i;
        const int cx = 58 + 19 * item.level; // centre of the expander
        if (item.expander != ' ') {
            const QRect box(cx - 4, top + 4, 8, 8);
            p.fillRect(box, Qt::white);
            p.setPen(QColor(120, 140, 170));
            p.drawRect(box);
            p.setPen(Qt::black);
            p.drawLine(cx - 2, top + 8, cx + 2, top + 8);
            // '-' gets only the horizontal stroke; '+' adds the vertical one.
            if (item.expander == '+')
                p.drawLine(cx, top + 6, cx, top + 10);
        }
        const QString label = QString::fromUtf8(item.label);
        const int iconX = cx + 8;
        s.put(item.key ? QString::fromLatin1(item.key) : QString(), s.art.icon(16, item.icon), {iconX, top});
        const int textX = iconX + 20;
        // The third item is drawn selected: white text on a band 2 pixels wider than the text on
        // each side.
        if (i == 2) {
            // The band's width is the label's advance in the tree font.
            const int w = QFontMetrics(f).horizontalAdvance(label);
            p.fillRect(QRect(textX - 2, top, w + 4, 16), kSelection);
            s.text(textX, top + 12, label, f, Qt::white);
        } else {
            s.text(textX, top + 12, label, f);
        }
    }
    // Splitter between the panes.
    p.fillRect(QRect(QPoint(256, 138), QPoint(259, 425)), kChrome);
}

void contentPane(Scene &s)
{
    QPainter &p = s.p;
    // The content pane's white area, from the splitter to the window's right edge.
    p.fillRect(QRect(QPoint(260, 138), QPoint(703, 425)), Qt::white);
    const QFont header = s.art.font(11, true);
    const QFont f = s.art.font(11);
    // The x centres of the two icon columns.
    const int columns[2] = {330, 480};

    auto group = [&](int baseline, const QString &title) {
        s.text(268, baseline, title, header, QColor(0, 0, 0));
        // A rule under each group title, fading from blue at x 268 to white at 640.
        QLinearGradient line(268, 0, 640, 0);
        line.setColorAt(0, QColor(112, 146, 229));
        line.setColorAt(1, Qt::white);
        p.fillRect(QRect(268, baseline + 4, 372, 1), line);
    };
    auto item = [&](int column, int top, const QString &key, const QImage &icon, const QString &label) {
        const int cx = columns[column];
        // The icon's left edge sits 16 left of the column centre, which centres a 32-pixel icon.
        s.put(key, icon, {cx - 16, top});
        p.setFont(f);
        p.setPen(kText);
        // The label wraps within a 140-pixel box that starts 34 pixels below the icon's top.
        p.drawText(QRect(cx - 70, top + 34, 140, 30), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, label);
    };

    group(152, QStringLiteral("Файлове, съхранени на този компютър"));
    item(0, 160, "pane.folder1", s.art.icon(32, "places/folder"), QStringLiteral("Споделени документи"));
    item(1, 160, "pane.folder2", s.art.icon(32, "places/folder"), QStringLiteral("Документи на Иван"));

    group(243, QStringLiteral("Твърди дискове"));
    item(0, 258, "pane.disk1", s.art.icon(32, "devices/drive-harddisk"), QStringLiteral("Локален диск (C:)"));
    item(1, 258, "pane.disk2", s.art.icon(32, "devices/drive-harddisk"), QStringLiteral("Локален диск (D:)"));

    group(345, QStringLiteral("Устройства със сменяеми носители"));
    item(0, 372, "pane.floppy", s.art.icon(32, "devices/media-floppy"), QStringLiteral("Флопи 3½ (A:)"));
    // The composite from dvdDrive is the registered image, so the call-out can stop on its label
    // or disc as well as on the drive.
    item(1, 372, "pane.dvd", dvdDrive(s.art), QStringLiteral("DVD-RAM устройство (E:)"));
}

void statusBar(Scene &s)
{
    QPainter &p = s.p;
    p.fillRect(QRect(QPoint(50, 426), QPoint(703, 444)), kChrome);
    p.setPen(kChromeDark);
    p.drawLine(50, 426, 703, 426);
    // Divider between the two sections of the status bar.
    p.drawLine(540, 429, 540, 442);
    const QFont f = s.art.font(11);
    s.text(57, 440, QStringLiteral("6 обекта"), f);
    s.put({}, s.art.icon(16, "devices/computer"), {548, 427});
    s.text(568, 440, QStringLiteral("Моят компютър"), f);
}

void legend(Scene &s)
{
    QPainter &p = s.p;
    p.fillRect(kLegendBox, Qt::white);
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    // adjusted(0, 0, -1, -1) keeps the outline inside kLegendBox.
    p.drawRect(kLegendBox.adjusted(0, 0, -1, -1));
    const QFont number = s.art.font(13, true);
    const QFont text = s.art.font(13);
    const QFontMetrics nm(number);
    for (int i = 0; i < 10; ++i) {
        const int column = i / 5;
        const int baseline = 468 + 16 * (i % 5);
        const QString n = QString::number(i + 1) + '.';
        // Numbers are right-aligned to x 36 or 376, and their text starts 6 pixels after.
        const int numberRight = 36 + 340 * column;
        s.text(numberRight - nm.horizontalAdvance(n), baseline, n, number);
        const int end = s.text(numberRight + 6, baseline, QString::fromUtf8(kLegend[i]), text);
        if (end > (column ? kLegendBox.right() - 6 : 370))
            fail(QStringLiteral("legend line %1 is too long").arg(i + 1));
    }
}

bool opaque(const Part &part, QPoint pt)
{
    const QPoint local = pt - part.at;
    // Alpha above 100 counts as drawn, so faint antialiased edges do not end a line.
    return part.image.rect().contains(local) && qAlpha(part.image.pixel(local)) > 100;
}

// Bresenham from `from` towards `to`, ending on the first pixel of `part`.
void drawCallout(QImage &img, const Callout &c, const Part &part)
{
    // Integer Bresenham with the error term err = dx + dy and dy kept negative; each round steps
    // in x, in y or in both.
    QPoint p = c.outer;
    const int dx = std::abs(c.aim.x() - p.x()), sx = p.x() < c.aim.x() ? 1 : -1;
    const int dy = -std::abs(c.aim.y() - p.y()), sy = p.y() < c.aim.y() ? 1 : -1;
    int err = dx + dy;
    while (true) {
        // The test comes before each step, so the line ends on the part's first opaque pixel and
        // never runs into it.
        if (opaque(part, p)) {
            img.setPixel(p, qRgb(0, 0, 0));
            return;
        }
        img.setPixel(p, qRgb(0, 0, 0));
        // Reaching aim without a hit means the part does not lie on the line.
        if (p == c.aim)
            fail(QStringLiteral("the call-out of box %1 misses %2").arg(c.box).arg(c.part));
        const int e2 = 2 * err;
        if (e2 >= dy) { err += dy; p.rx() += sx; }
        if (e2 <= dx) { err += dx; p.ry() += sy; }
    }
}

} // namespace

QImage drawQuizPicture(const Art &art)
{
    // titleBar must run first: it fills the window area below row 58 with the frame blue, and the
    // bars and panes drawn later cover all of it but the border.
    Scene s(art);
    titleBar(s);
    menuBar(s);
    toolBar(s);
    addressBar(s);
    folderTree(s);
    contentPane(s);
    statusBar(s);
    legend(s);
    // Ends the painter before the call-outs set pixels in s.img directly, so they land on top of
    // everything painted.
    s.p.end();

    for (const Callout &c : kCallouts) {
        // Box squares come from quizplaces; the line must start inside its box.
        const QRect box(kBoxes[c.box], QSize(kBoxSize, kBoxSize));
        if (!box.contains(c.outer))
            fail(QStringLiteral("the call-out of box %1 does not start under it").arg(c.box));
        // An unknown key stops the program, which catches a renamed part in either table.
        const auto part = s.parts.constFind(QString::fromLatin1(c.part));
        if (part == s.parts.constEnd())
            fail(QStringLiteral("no part %1").arg(c.part));
        drawCallout(s.img, c, *part);
    }
    // The image was filled with the opaque ground first, so dropping alpha changes no pixel.
    return s.img.convertToFormat(QImage::Format_RGB32);
}
