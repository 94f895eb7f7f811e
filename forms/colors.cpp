/*
 * Turns a colour value into a QColor, taking the two known system colours from Qt's palette and
 * any other value as three colour bytes.
 */
#include "forms/colors.h"

#include "forms/runtime.h"

#include <QApplication>
#include <QMenu>
#include <QPalette>

namespace forms {

QColor toQColor(OleColor value)
{
    if (value & kSystemColourBit) {
        switch (value) {
        case vbMenuText: return QApplication::palette("QMenu").color(QPalette::Active, QPalette::WindowText);
        case vbWindowText: return QApplication::palette("QLineEdit").color(QPalette::Active, QPalette::Text);
        default: throw RuntimeError(kInvalidPropertyValue);
        }
    }
    if (value > 0xFFFFFFu)
        throw RuntimeError(kInvalidPropertyValue);
    // For example, 0x0080FF gives red 255, green 128 and blue 0.
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

} // namespace forms
