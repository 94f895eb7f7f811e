/*
 * Looks up a single file by its path and starts programs detached, turning backslashes into the
 * platform's separator first. Shell hands the start to a replaceable starter, kept in one
 * function-local static, and falls back to startProgram when that starter is empty.
 */
#include "forms/files.h"

#include "forms/runtime.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace forms {
namespace {

// A function-local static, so the starter exists before its first use, whatever order static
// initialisation runs in.
ProgramStarter& starter()
{
    static ProgramStarter current;
    return current;
}

} // namespace

QString nativePath(const QString& path)
{
    // On Windows the separator is already a backslash, so the path comes back unchanged.
    if (QDir::separator() == QLatin1Char('\\'))
        return path;
    QString native = path;
    native.replace(QLatin1Char('\\'), QDir::separator());
    return native;
}

QString Dir(const QString& path, int attributes)
{
    if (attributes != vbNormal)
        throw RuntimeError(kInvalidCall);
    if (path.isEmpty())
        return QString();
    const QFileInfo info(nativePath(path));
    if (!info.exists())
        return QString();
    if (info.isDir() || info.isHidden())
        return QString();
    return info.fileName();
}

double Shell(const QString& path, int windowStyle)
{
    if (windowStyle != vbNormalFocus)
        throw RuntimeError(kInvalidCall);
    const std::optional<qint64> pid = starter() ? starter()(path, windowStyle) : startProgram(path, windowStyle);
    if (!pid)
        throw RuntimeError(kFileNotFound);
    return double(*pid);
}

void setProgramStarter(ProgramStarter starter_) { starter() = std::move(starter_); }

std::optional<qint64> startProgram(const QString& path, int windowStyle)
{
    // An empty path starts nothing, and Shell turns that into error 53.
    if (path.isEmpty())
        return std::nullopt;
    // The path is the program itself: no shell, no splitting at blanks.
    QProcess process;
    process.setProgram(nativePath(path));
    Q_UNUSED(windowStyle); // always a normal window with the focus
#ifdef Q_OS_WIN
    process.setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments* args) {
        args->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
        args->startupInfo->wShowWindow = SW_SHOWNORMAL;
    });
#endif
    // startDetached writes the child's id here; the child goes on running after this QProcess is
    // destroyed.
    qint64 pid = 0;
    if (!process.startDetached(&pid))
        return std::nullopt;
    return pid;
}

} // namespace forms
