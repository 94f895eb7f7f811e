#include "forms/textbox.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTextBoundaryFinder>
#include <QValidator>

#include <limits>

namespace forms {

// Lets a change through when the text stays within the limit; otherwise keeps
// the text around the change and as many whole characters of what was typed
// or pasted as fit, so that "1" and a pasted "23" give "12". One pass over the
// new text however long it is: a paste of a whole book is cut at once.
class TextBox::Limit : public QValidator {
public:
    explicit Limit(TextBox* box) : QValidator(box), box_(box) {}

    State validate(QString& input, int& pos) const override
    {
        const int limit = box_->maxChars_;
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, input);
        if (fits(finder, limit))
            return Acceptable;
        const QString& old = box_->accepted_;
        qsizetype head = 0;
        while (head < old.size() && head < input.size() && old[head] == input[head])
            ++head;
        qsizetype tail = 0;
        while (tail < old.size() - head && tail < input.size() - head
               && old[old.size() - 1 - tail] == input[input.size() - 1 - tail])
            ++tail;
        // The new part, widened to whole characters of the new text.
        finder.setPosition(head);
        if (!finder.isAtBoundary())
            head = finder.toPreviousBoundary();
        qsizetype end = input.size() - tail;
        finder.setPosition(end);
        if (!finder.isAtBoundary())
            end = finder.toNextBoundary();
        const QString after = input.mid(end);

        // The text kept has at least as many characters as come before the
        // cut, and as many as before it and after the change together less
        // two (across the cut two can join, and through a joiner a third). So
        // only the cuts within the first few characters can do.
        QTextBoundaryFinder afterFinder(QTextBoundaryFinder::Grapheme, after);
        const qsizetype joined = qsizetype(limit) + 2;
        const qsizetype most = qMin<qsizetype>(limit, joined - characters(afterFinder, joined));
        QList<qsizetype> cuts;
        finder.toStart();
        qsizetype before = 0;
        for (qsizetype at = 0; at != -1 && at <= end && before <= most; at = finder.toNextBoundary(), ++before) {
            if (at >= head)
                cuts.append(at);
        }
        // The last that fits: characters can join across the cut.
        for (auto cut = cuts.crbegin(); cut != cuts.crend(); ++cut) {
            const QString kept = input.left(*cut) + after;
            QTextBoundaryFinder keptFinder(QTextBoundaryFinder::Grapheme, kept);
            if (fits(keptFinder, limit)) {
                input = kept;
                pos = int(*cut);
                return Acceptable;
            }
        }
        return Invalid;
    }

private:
    // The number of characters in the finder's text, counting no further
    // than one past most.
    static qsizetype characters(QTextBoundaryFinder& finder, qsizetype most)
    {
        finder.toStart();
        qsizetype count = 0;
        while (count <= most && finder.toNextBoundary() != -1)
            ++count;
        return count;
    }
    static bool fits(QTextBoundaryFinder& finder, int limit) { return characters(finder, limit) <= limit; }

    TextBox* box_;
};

TextBox::TextBox(QWidget* parent) : QLineEdit(parent)
{
    // The limit is ours, in whole characters. QLineEdit's own, in UTF-16
    // units, would cut a long paste in the middle of one (and copies what it
    // keeps once for every unit it keeps).
    QLineEdit::setMaxLength(std::numeric_limits<int>::max());
    applyForeColor();
    setValidator(new Limit(this));
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) { accepted_ = text; });
}

void TextBox::setMaxLength(int characters)
{
    maxChars_ = characters;
    // Trimming an existing text keeps its first characters.
    accepted_.clear();
    setText(text());
    accepted_ = text();
}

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

bool TextBox::windowOwns(const QKeySequence& keys) const
{
    const auto actions = window()->findChildren<QAction*>();
    for (const QAction* action : actions) {
        if (action->isEnabled() && action->shortcuts().contains(keys))
            return true;
    }
    return false;
}

bool TextBox::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (windowOwns(QKeySequence(key->keyCombination()))) {
            event->ignore();
            return true;
        }
    }
    return QLineEdit::event(event);
}

// The standard menu names each command's key after a tab; a key that the
// window's menus own does something else here, so it is not offered.
void TextBox::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    const auto actions = menu->actions();
    for (QAction* action : actions) {
        const QString text = action->text();
        const qsizetype tab = text.indexOf(u'\t');
        if (tab >= 0 && windowOwns(QKeySequence(text.mid(tab + 1), QKeySequence::NativeText)))
            action->setText(text.left(tab));
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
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
