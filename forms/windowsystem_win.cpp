// Windows: the taskbar's rules, through Qt's own window handles.
#include "forms/windowsystem.h"

#include "forms/applicationwide.h"

#include <QWidget>
#include <QWindow>

namespace forms::windowsystem {
namespace {

// Windows gives a taskbar button to every unowned top-level window. An owned
// one has none and keeps the look of an ordinary window (a tool window would
// get the small title bar). The owner is hidden, like the forms run time's own
// application window, so a window can stay off the taskbar over any window or
// none. It lives as long as the application: owned windows keep its handle.
QWindow* hiddenOwner()
{
    auto& owner = applicationWide<QWindow>();
    if (!owner.handle())
        owner.create();
    return &owner;
}

} // namespace

// Qt knows a Windows frame from the window's style before it is shown.
std::optional<QMargins> frameBeforeShow(QWidget* window)
{
    window->winId();
    QWindow* handle = window->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

void keepOffTaskbar(QWidget* window)
{
    window->winId();
    QWindow* handle = window->windowHandle();
    if (handle && !handle->transientParent())
        handle->setTransientParent(hiddenOwner());
}

// Qt passes a transient parent on as the window's owner.
void nameOwner(QWidget*, QWidget*) {}

} // namespace forms::windowsystem
