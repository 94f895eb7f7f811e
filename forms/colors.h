#pragma once
// Colour values: 24-bit with red in the low byte, green in the middle byte and
// blue in the high byte. A value with the top bit set names a system colour.
#include <QColor>
#include <cstdint>

namespace forms {

using OleColor = uint32_t;

// Set in a value that names a system colour rather than red, green and blue.
constexpr OleColor kSystemColourBit = 0x80000000u;

constexpr OleColor vbBlack = 0x000000;
constexpr OleColor vbMenuText = 0x80000007;
constexpr OleColor vbWindowText = 0x80000008;

// Throws RuntimeError 380 for a system colour that the program does not know.
QColor toQColor(OleColor value);

} // namespace forms
