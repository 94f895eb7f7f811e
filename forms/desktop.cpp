#include "forms/desktop.h"

#include "forms/app.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QtGui/qtguiglobal.h>

#include <cstring>

#if defined(TAVORIX_HAVE_XCB) && QT_CONFIG(xcb)
#define FORMS_X11 1
#include <xcb/xcb.h>
#endif

namespace forms {

QString displayProblem([[maybe_unused]] int argc, [[maybe_unused]] char* argv[])
{
#ifdef FORMS_X11
    // A platform named on the command line or for a Wayland session is Qt's
    // own choice to make.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strncmp(argv[i], "-platform=", 10) == 0)
            return {};
    }
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const bool wayland = qgetenv("XDG_SESSION_TYPE") == "wayland" && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (platform.isEmpty() ? wayland : !platform.startsWith("xcb"))
        return {};
    const QByteArray display = qgetenv("DISPLAY");
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    const bool opened = xcb_connection_has_error(c) == 0;
    xcb_disconnect(c);
    if (opened)
        return {};
    if (display.isEmpty())
        return QStringLiteral("no display could be opened: DISPLAY is not set");
    return QStringLiteral("no display could be opened at \"%1\"").arg(QString::fromLocal8Bit(display));
#else
    return {};
#endif
}

void loadQtTranslations()
{
    static QTranslator* loaded = nullptr;
    if (loaded) {
        QCoreApplication::removeTranslator(loaded);
        delete loaded;
        loaded = nullptr;
    }
    // Qt's own folder, else the copy that a static build carries inside.
    for (const QString& folder : {QLibraryInfo::path(QLibraryInfo::TranslationsPath), QStringLiteral(":/translations")}) {
        auto* translator = new QTranslator;
        if (translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(translator);
            loaded = translator;
            return;
        }
        delete translator;
    }
}

void setUpDesktop()
{
    loadQtTranslations();
    // The windows name the fonts of the platform they were designed on.
    // Windows has them, MS Sans Serif as its outline successor (or Tahoma,
    // which its dialogs use), and its own dialog and menu fonts for everything
    // else; Liberation Sans, metric-compatible with Arial, serves only where
    // they are missing (Wine). Elsewhere take the face that the program
    // installs, not whatever fallback the machine happens to have:
    // fontconfig's generic sans-serif (with only the program's own fonts
    // installed, a monospaced face), so it is the default font too.
    const QString liberation = QStringLiteral("Liberation Sans");
#ifdef Q_OS_WIN
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Tahoma"), liberation});
    QFont::insertSubstitution(QStringLiteral("Arial"), liberation);
#else
    for (const char* name : {"Arial", "MS Sans Serif", "Microsoft Sans Serif"})
        QFont::insertSubstitution(QString::fromLatin1(name), liberation);
    QFont font = QApplication::font();
    font.setFamilies({liberation});
    QApplication::setFont(font);
#endif
    // Every window of the program carries the application icon.
    QApplication::setWindowIcon(App::icon());
}

} // namespace forms
