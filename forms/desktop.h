#pragma once
// What the program takes from the desktop it runs on: a display to open, Qt's
// own texts in the user's language, and a proportional face for everything
// that Qt draws in its default font (menus, message boxes, buttons).
#include <QString>

namespace forms {

// Before QApplication exists: why no display can be opened, or an empty text
// when one can. It looks at the platforms that Qt would try, X11 and Wayland,
// in Qt's order; any other platform is left to Qt. Qt aborts the process when
// no platform opens; this lets the program say so in one line instead.
QString displayProblem(int argc, char* argv[]);

// Once QApplication exists: Qt's translations for the user's locale, the
// fonts (the designs' faces and the default one) and every window's icon.
// May raise a run-time error (a picture that cannot be read).
void setUpDesktop();
// Loads Qt's own translations for QLocale(), replacing any loaded before.
void loadQtTranslations();

} // namespace forms
