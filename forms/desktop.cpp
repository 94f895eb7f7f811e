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
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>

#include <cerrno>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>
#endif

namespace forms {

#ifdef FORMS_X11
namespace {

// What the command line says to Qt and to its X11 platform.
struct PlatformArguments {
    QByteArray platform;      // -platform
    QString pluginPath;       // -platformpluginpath
    QByteArray display;       // -display
};

PlatformArguments platformArguments(int argc, char* argv[])
{
    PlatformArguments found;
    for (int i = 1; i + 1 < argc; ++i) {
        if (!argv[i] || argv[i][0] != '-')
            continue;
        // Qt takes "--name" for "-name".
        const QByteArray arg = QByteArray(argv[i]).startsWith("--") ? QByteArray(argv[i] + 1) : QByteArray(argv[i]);
        if (arg == "-platform")
            found.platform = argv[++i];
        else if (arg == "-platformpluginpath")
            found.pluginPath = QFile::decodeName(argv[++i]);
        else if (arg == "-display")
            found.display = argv[++i];
        else if (arg == "-platformtheme" || arg == "-qwindowgeometry" || arg == "-qwindowtitle" || arg == "-qwindowicon")
            ++i;
    }
    return found;
}

// The platforms that Qt tries, in its order: the command line's, else
// QT_QPA_PLATFORM, else Wayland first in a Wayland session and X11 (Debian's
// default) after it.
QList<QByteArray> platformsToTry(const PlatformArguments& arguments)
{
    QByteArray names = arguments.platform;
    if (names.isEmpty())
        names = qgetenv("QT_QPA_PLATFORM");
    if (names.isEmpty()) {
        names = "xcb";
        if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland")
            names.prepend("wayland;");
    }
    QList<QByteArray> platforms;
    for (const QByteArray& entry : names.split(';')) {
        // "name:options"
        if (const QByteArray name = entry.split(':').first().toLower(); !name.isEmpty())
            platforms << name;
    }
    return platforms;
}

QString xcbProblem(const PlatformArguments& arguments)
{
    const QByteArray display = arguments.display.isEmpty() ? qgetenv("DISPLAY") : arguments.display;
    if (display.isEmpty())
        return QStringLiteral("DISPLAY is not set");
    xcb_connection_t* c = xcb_connect(display.constData(), nullptr);
    const bool opened = xcb_connection_has_error(c) == 0;
    xcb_disconnect(c);
    if (opened)
        return {};
    return QStringLiteral("the X display \"%1\" cannot be opened").arg(QString::fromLocal8Bit(display));
}

// Whether a server listens on the Unix socket at path.
bool answers(const QByteArray& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return true; // no way to tell: Qt's to find out
    int result;
    do
        result = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    while (result != 0 && errno == EINTR);
    ::close(fd);
    return result == 0;
}

// Whether Qt can find a platform plugin for name where it looks for one.
bool pluginInstalled(const QByteArray& name, const PlatformArguments& arguments)
{
    QStringList folders;
    for (const QString& path : QCoreApplication::libraryPaths())
        folders << path + QStringLiteral("/platforms");
    // Qt adds the program's own folder once it starts.
    folders << QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath() + QStringLiteral("/platforms");
    for (const QString& extra : {arguments.pluginPath, qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH")}) {
        if (!extra.isEmpty())
            folders << extra;
    }
    for (const QString& folder : std::as_const(folders)) {
        for (QDirIterator files(folder, QDir::Files); files.hasNext();) {
            // Read from the file without loading it.
            const QJsonObject meta = QPluginLoader(files.next()).metaData();
            if (meta.value(QLatin1String("IID")).toString()
                != QLatin1String("org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface.5.3"))
                continue;
            const QJsonArray keys = meta.value(QLatin1String("MetaData")).toObject().value(QLatin1String("Keys")).toArray();
            for (const QJsonValue& key : keys) {
                if (key.toString().compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                    return true;
            }
        }
    }
    return false;
}

// Where libwayland connects: $WAYLAND_DISPLAY (wayland-0 when unset) in
// $XDG_RUNTIME_DIR, or the path itself when absolute.
QString waylandProblem(const QByteArray& name, const PlatformArguments& arguments)
{
    // A connection handed down by the compositor: nothing to look at here.
    if (!qEnvironmentVariableIsSet("WAYLAND_SOCKET")) {
        const QByteArray display =
            qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ? qgetenv("WAYLAND_DISPLAY") : QByteArray("wayland-0");
        QByteArray path = display;
        if (!display.startsWith('/')) {
            const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
            if (runtime.isEmpty())
                return QStringLiteral("XDG_RUNTIME_DIR is not set, where the Wayland display \"%1\" would be")
                    .arg(QString::fromLocal8Bit(display));
            path = runtime + '/' + display;
        }
        if (!answers(path))
            return QStringLiteral("no Wayland compositor at \"%1\"").arg(QString::fromLocal8Bit(path));
    }
    if (!pluginInstalled(name, arguments))
        return QStringLiteral("Qt's \"%1\" platform plugin is not installed").arg(QString::fromLatin1(name));
    return {};
}

} // namespace
#endif

QString displayProblem([[maybe_unused]] int argc, [[maybe_unused]] char* argv[])
{
#ifdef FORMS_X11
    // Qt takes the first platform that opens and aborts when none does: say
    // why each one that it would try cannot.
    const PlatformArguments arguments = platformArguments(argc, argv);
    QStringList reasons;
    for (const QByteArray& platform : platformsToTry(arguments)) {
        QString reason;
        if (platform == "xcb")
            reason = xcbProblem(arguments);
        else if (platform.startsWith("wayland"))
            reason = waylandProblem(platform, arguments);
        else
            return {}; // one that Qt opens, or fails to, by itself
        if (reason.isEmpty())
            return {};
        if (!reasons.contains(reason))
            reasons << reason;
    }
    if (reasons.isEmpty())
        return {};
    return QStringLiteral("no display could be opened: ") + reasons.join(QStringLiteral("; "));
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
