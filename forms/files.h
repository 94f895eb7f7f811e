#pragma once
// Finding a file and starting a program.
#include <QString>

#include <functional>
#include <optional>

namespace forms {

// Attribute mask of Dir: bits add kinds of entries to the ordinary files.
enum FileAttribute : int {
    vbNormal = 0,
    vbHidden = 2,
    vbDirectory = 16,
};

// Window style of Shell.
enum WindowStyle : int {
    vbHide = 0,
    vbNormalFocus = 1,
    vbMinimizedFocus = 2,
    vbMaximizedFocus = 3,
    vbNormalNoFocus = 4,
    vbMinimizedNoFocus = 6,
};

// The path with its backslashes turned into the platform's separator.
QString NativePath(const QString& path);

// The name of the file that path names, or empty when there is none. With
// mask vbNormal only ordinary files count: a folder of that name needs
// vbDirectory, a hidden file vbHidden. The path names one entry; it takes
// no wildcards.
QString Dir(const QString& path, int attributes = vbNormal);

// Starts the program at path, without a shell and without arguments, and
// returns at once with its task id. Raises run-time error 53 when nothing
// can be started from path, 5 for an unknown window style.
double Shell(const QString& path, int windowStyle = vbMinimizedFocus);

// What Shell uses to start a process: the path as Shell got it, the window
// style; the process id, or nothing when it could not start.
using ProgramStarter = std::function<std::optional<qint64>(const QString& path, int windowStyle)>;
// Tests put a recorder here; an empty starter goes back to StartProgram.
void setProgramStarter(ProgramStarter starter);
// Starts a real process.
std::optional<qint64> StartProgram(const QString& path, int windowStyle);

} // namespace forms
