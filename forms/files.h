#pragma once
// Finding a file and starting a program.
#include <QString>

#include <functional>
#include <optional>

namespace forms {

// Attribute mask of Dir: ordinary files only. The program asks for no other.
enum FileAttribute : int { vbNormal = 0 };

// Window style of Shell: a normal window with the focus. The program starts
// no other kind.
enum WindowStyle : int { vbNormalFocus = 1 };

// The path with its backslashes turned into the platform's separator.
QString nativePath(const QString& path);

// The name of the ordinary file that path names, or empty when there is none:
// a folder or a hidden file of that name does not count. The path names one
// entry; it takes no wildcards. Another mask raises run-time error 5.
QString Dir(const QString& path, int attributes = vbNormal);

// Starts the program at path, without a shell and without arguments, and
// returns at once with its task id. Raises run-time error 53 when nothing
// can be started from path, 5 for an unknown window style.
double Shell(const QString& path, int windowStyle);

// What Shell uses to start a process: the path as Shell got it, the window
// style; the process id, or nothing when it could not start.
using ProgramStarter = std::function<std::optional<qint64>(const QString& path, int windowStyle)>;
// Tests put a recorder here; an empty starter goes back to startProgram.
void setProgramStarter(ProgramStarter starter);
// Starts a real process.
std::optional<qint64> startProgram(const QString& path, int windowStyle);

} // namespace forms
