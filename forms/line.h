#pragma once
// A line control: a run of pixels in one colour. Its box is the pen's
// footprint, so a horizontal line two pixels wide is a box two pixels high.
#include "forms/colors.h"

#include <QWidget>

namespace forms {

class Line : public QWidget {
    Q_OBJECT
    Q_PROPERTY(uint borderColor READ borderColor WRITE setBorderColor)
public:
    explicit Line(QWidget* parent = nullptr);

    OleColor borderColor() const { return borderColor_; }
    void setBorderColor(OleColor value);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    OleColor borderColor_ = vbWindowText;
};

} // namespace forms
