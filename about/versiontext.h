#pragma once
// The About window's version line, kept apart from the window so that it
// can be checked without one.
#include <QString>
#include <cstdint>

namespace about {

// "Version " and the three parts in plain decimal joined by points, e.g.
// "Version 2.10.3": no padding, no leading zeros, no group separators.
QString VersionText(int16_t major, int16_t minor, int16_t revision);

} // namespace about
