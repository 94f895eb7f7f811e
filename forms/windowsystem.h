#pragma once
// What a window needs of the window system that Qt leaves to the program.
// One source file per platform (CMake picks it): windowsystem_x11.cpp,
// windowsystem_win.cpp, or windowsystem_none.cpp where there is nothing to do.
#include <QMargins>

#include <optional>

class QWidget;

namespace forms::windowsystem {

// The frame that the window will get, in its own pixels, asked for before it
// is first shown; nothing when the window system does not tell in time.
std::optional<QMargins> frameBeforeShow(QWidget* window);

// Keeps a window that is about to be shown off the taskbar.
void keepOffTaskbar(QWidget* window);

// Names the owner of a window that is now shown, where Qt does not.
void nameOwner(QWidget* window, QWidget* owner);

} // namespace forms::windowsystem
