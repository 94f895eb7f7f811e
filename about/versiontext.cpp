#include "about/versiontext.h"

namespace about {

QString VersionText(int16_t major, int16_t minor, int16_t revision)
{
    // QString::number, not a locale: digits only, whatever the user's settings.
    return QStringLiteral("Version ") + QString::number(major) + u'.' + QString::number(minor) + u'.'
        + QString::number(revision);
}

} // namespace about
