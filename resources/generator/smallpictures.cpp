// The OK button's picture and the application icon: 32 x 32 pixel art drawn
// only in the 16 colours of the standard palette, without smoothing, so that
// every pixel maps to a palette entry.
#include "art.h"

#include <QPainter>
#include <QPainterPath>

namespace {

enum Colour { Black, Maroon, Green, Olive, Navy, Purple, Teal, Silver,
              Grey, Red, Lime, Yellow, Blue, Fuchsia, Aqua, White };

QColor c(Colour index)
{
    return QColor::fromRgb(windowsPalette16().at(index));
}

QImage blank()
{
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    return img;
}

QPolygon poly(std::initializer_list<QPoint> points)
{
    return QPolygon(QList<QPoint>(points));
}

// A compact disc centred at `centre`: a ring with a hole, `sheen` rainbow
// wedges on its upper left and a hub around the hole.
void drawDisc(QPainter &p, QPoint centre, int radius, Colour body, Colour rim, Colour echo,
              const QList<Colour> &sheen)
{
    const QRect outer(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    const int hole = 2;
    QPainterPath ring;
    ring.setFillRule(Qt::OddEvenFill);
    ring.addEllipse(outer);
    ring.addEllipse(QRect(centre.x() - hole, centre.y() - hole, 2 * hole, 2 * hole));
    p.setPen(c(rim));
    p.setBrush(c(body));
    p.drawPath(ring);

    p.save();
    p.setClipPath(ring);
    p.setPen(Qt::NoPen);
    const int span = 80 / int(sheen.size());
    for (int i = 0; i < sheen.size(); ++i) {
        p.setBrush(c(sheen.at(i)));
        p.drawPie(outer.adjusted(2, 2, -2, -2), (100 + i * span) * 16, span * 16);
    }
    // A light on the opposite side.
    p.setBrush(c(echo));
    p.drawPie(outer.adjusted(3, 3, -3, -3), 285 * 16, 40 * 16);
    p.restore();

    // Hub around the hole.
    p.setBrush(Qt::NoBrush);
    p.setPen(c(Grey));
    p.drawEllipse(QRect(centre.x() - hole - 2, centre.y() - hole - 2, 2 * hole + 4, 2 * hole + 4));
    p.setPen(c(rim));
    p.drawEllipse(outer);
}

} // namespace

QImage drawOkPicture()
{
    QImage img = blank();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);

    drawDisc(p, QPoint(11, 11), 10, White, Grey, Aqua, {Red, Yellow, Lime, Aqua, Blue, Fuchsia});

    // The drive: a box seen from the front left, front face teal, top aqua.
    p.setPen(c(Black));
    p.setBrush(c(Aqua));
    p.drawPolygon(poly({{8, 17}, {12, 13}, {28, 13}, {24, 17}}));
    p.setBrush(c(Teal));
    p.drawPolygon(poly({{24, 17}, {28, 13}, {28, 23}, {24, 27}}));
    p.drawRect(8, 17, 16, 10);
    // The tray slot, its light edge and the busy lamp.
    p.setPen(c(Black));
    p.drawLine(10, 20, 21, 20);
    p.setPen(c(Aqua));
    p.drawLine(10, 21, 21, 21);
    p.setPen(c(Lime));
    p.drawLine(20, 24, 21, 24);
    // The lead leaves the back of the drive for the lower right corner.
    p.setPen(c(Black));
    p.drawLine(28, 20, 29, 21);
    p.drawLine(29, 22, 29, 25);
    p.drawLine(30, 26, 30, 29);
    p.drawLine(31, 30, 31, 31);
    p.setPen(c(Grey));
    p.drawLine(28, 21, 28, 22);
    return img;
}

QImage drawAppIcon()
{
    QImage img = blank();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);

    // Cover: it shows as a teal edge around and under the pages.
    p.setPen(c(Black));
    p.setBrush(c(Teal));
    p.drawPolygon(poly({{1, 8}, {15, 11}, {16, 11}, {30, 8}, {30, 25}, {16, 29}, {15, 29}, {1, 25}}));
    // The two pages.
    p.setBrush(c(White));
    p.drawPolygon(poly({{3, 5}, {8, 5}, {15, 8}, {15, 26}, {8, 23}, {3, 23}}));
    p.drawPolygon(poly({{16, 8}, {23, 5}, {28, 5}, {28, 23}, {23, 23}, {16, 26}}));
    // Lines of text.
    p.setPen(c(Grey));
    for (int k = 0; k < 6; ++k) {
        const int y = 8 + 3 * k;
        p.drawLine(5, y, 8, y);
        p.drawLine(9, y + 1, 13, y + 3);
        p.drawLine(18, y + 3, 22, y + 1);
        p.drawLine(23, y, 26, y);
    }
    // The fold between the pages.
    p.setPen(c(Grey));
    p.drawLine(15, 9, 15, 26);

    // A compact disc in front, at the lower left.
    drawDisc(p, QPoint(9, 22), 8, Silver, Black, White, {Fuchsia, Yellow, Aqua});
    return img;
}
