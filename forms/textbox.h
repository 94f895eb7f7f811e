#pragma once
// A text box: a Click event, a text colour that holds while the box is
// disabled, a length limit in whole characters, and the window's menu
// shortcut keys taking precedence over the box's own editing keys (Ctrl+X is
// the window's, not Cut).
#include "forms/colors.h"

#include <QLineEdit>

namespace forms {

class TextBox : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(uint foreColor READ foreColor WRITE setForeColor)
    // In characters as the pupil sees them, not in UTF-16 units: an emoji or
    // a letter with its accent is one, and none is ever cut in half.
    Q_PROPERTY(int maxLength READ maxLength WRITE setMaxLength)
public:
    explicit TextBox(QWidget* parent = nullptr);

    OleColor foreColor() const { return foreColor_; }
    void setForeColor(OleColor value);

    int maxLength() const { return maxChars_; }
    void setMaxLength(int characters);

signals:
    void Click();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    class Limit;
    void applyForeColor();
    bool windowOwns(const QKeySequence& keys) const;

    OleColor foreColor_ = vbWindowText;
    bool pressed_ = false;
    int maxChars_ = 32767;
    // The text before the change being validated.
    QString accepted_;
};

} // namespace forms
