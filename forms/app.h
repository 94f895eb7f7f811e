#pragma once
// The application's title and version, from the project's one definition.
#include <QIcon>
#include <QString>
#include <cstdint>

namespace forms::App {

QString Title();
int16_t Major();
int16_t Minor();
int16_t Revision();
// The application icon, decoded once and shared by every window.
QIcon icon();
QPixmap iconPicture();

} // namespace forms::App
