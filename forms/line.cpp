#include "forms/line.h"

#include <QPainter>

namespace forms {

Line::Line(QWidget* parent) : QWidget(parent)
{
    // A line takes no input: clicks fall through to the window.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void Line::setBorderColor(OleColor value)
{
    toQColor(value); // refuse an unknown colour before taking it
    borderColor_ = value;
    update();
}

void Line::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), toQColor(borderColor_));
}

} // namespace forms
