#include "forms/textbox.h"

#include <QAction>
#include <QKeyEvent>
#include <QMouseEvent>

namespace forms {

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) { applyForeColor(); }

void TextBox::setForeColor(OleColor value)
{
    toQColor(value); // refuse an unknown colour before taking it
    foreColor_ = value;
    applyForeColor();
}

void TextBox::applyForeColor()
{
    const QColor color = toQColor(foreColor_);
    QPalette p = palette();
    // A locked box keeps its own colours: a right answer stays green.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Text, color);
        p.setColor(group, QPalette::Base, p.color(QPalette::Active, QPalette::Base));
    }
    setPalette(p);
}

void TextBox::changeEvent(QEvent* event)
{
    // A system colour follows the desktop when its scheme changes.
    if (event->type() == QEvent::ApplicationPaletteChange && (foreColor_ & kSystemColourBit))
        applyForeColor();
    QLineEdit::changeEvent(event);
}

bool TextBox::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        const auto actions = window()->findChildren<QAction*>();
        for (const QAction* action : actions) {
            if (action->isEnabled() && action->shortcuts().contains(pressed)) {
                event->ignore();
                return true;
            }
        }
    }
    return QLineEdit::event(event);
}

void TextBox::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    QLineEdit::mousePressEvent(event);
}

void TextBox::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        emit Click();
}

} // namespace forms
