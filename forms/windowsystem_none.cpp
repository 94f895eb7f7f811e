// A platform without a window manager to tell anything (offscreen, say).
#include "forms/windowsystem.h"

#include <QWidget>
#include <QWindow>

namespace forms::windowsystem {

std::optional<QMargins> frameBeforeShow(QWidget* window)
{
    window->winId();
    QWindow* handle = window->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

void keepOffTaskbar(QWidget*) {}

void nameOwner(QWidget*, QWidget*) {}

} // namespace forms::windowsystem
