#include "forms/app.h"

#include "appinfo.h"
#include "forms/picture.h"

namespace forms::App {

QString Title() { return QStringLiteral(TAVORIX_TITLE); }
int16_t Major() { return TAVORIX_VERSION_MAJOR; }
int16_t Minor() { return TAVORIX_VERSION_MINOR; }
// The file version's third field is what the About window calls the revision.
int16_t Revision() { return TAVORIX_VERSION_PATCH; }

namespace {
const QString IconPath = QStringLiteral(":/pictures/tavorix.ico");
}
QIcon icon() { return loadWindowIcon(IconPath); }
QPixmap iconPicture() { return LoadPicture(IconPath); }

} // namespace forms::App
