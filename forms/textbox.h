#pragma once
// A text box: a Click event, a text colour that holds while the box is
// disabled, and the window's menu shortcut keys taking precedence over the
// box's own editing keys (Ctrl+X is the window's, not Cut).
#include "forms/colors.h"

#include <QLineEdit>

namespace forms {

class TextBox : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(uint foreColor READ foreColor WRITE setForeColor)
public:
    explicit TextBox(QWidget* parent = nullptr);

    OleColor foreColor() const { return foreColor_; }
    void setForeColor(OleColor value);

signals:
    void Click();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyForeColor();

    OleColor foreColor_ = vbWindowText;
    bool pressed_ = false;
};

} // namespace forms
