#include "support/windows.h"

#include "about/frmabout.h"
#include "quiz/form3.h"
#include "quiz/kestrom.h"
#include "support/x11.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QScopeGuard>
#include <QtTest>

#include <memory>

bool EventCounter::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == type_) {
        const bool isKey = type_ == QEvent::KeyPress || type_ == QEvent::KeyRelease;
        if (!key_ || (isKey && static_cast<QKeyEvent*>(event)->key() == key_))
            ++count;
    }
    return false;
}

void UnloadAllWindows()
{
    if (Form3::IsLoaded())
        Form3::Default().Unload();
    if (frmAbout::IsLoaded())
        frmAbout::Default().Unload();
    if (Kestrom::IsLoaded())
        Kestrom::Default().Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool waitForActive(QWidget* window)
{
    const auto active = [window] {
        return window->isVisible() && QApplication::activeWindow() == window && window->isActiveWindow()
            && x11::holdsInputFocus(window) && x11::managerCallsActive(window);
    };
    // With no window manager only the program moves the keyboard: once all it
    // sent has been handled, the focus is where it stays, and a fault shows now.
    const bool decidedNow = x11::available() && !x11::windowManagerRedirects();
    if (decidedNow ? settle() && active() : QTest::qWaitFor([&] {
            // Still so once the window manager has acted on all it was sent
            // and the program on what came of that: not a passing moment.
            return active() && x11::windowManagerRoundTrip() && settle() && active();
        }, WaitCeiling))
        return true;
    qWarning() << "not active:" << window << "visible" << window->isVisible() << "Qt's active window"
               << QApplication::activeWindow() << "X focus on it" << x11::holdsInputFocus(window)
               << "the window manager's active window" << x11::managerCallsActive(window);
    return false;
}

bool settle()
{
    // Twice: what the program does with the first round's events (a focus
    // request, say) has its own answers handled by the second.
    for (int round = 0; round < 2; ++round) {
        if (!x11::handledAllSent())
            return false;
        // A call queued now runs after everything posted before it; twice,
        // for what the first pass posts in turn.
        for (int pass = 0; pass < 2; ++pass) {
            auto reached = std::make_shared<bool>(false);
            QMetaObject::invokeMethod(qApp, [reached] { *reached = true; }, Qt::QueuedConnection);
            if (!QTest::qWaitFor([&] { return *reached; }, WaitCeiling))
                return false;
        }
    }
    return true;
}

QMenu* openContextMenu(QWidget* widget)
{
    const QPoint at(5, 5);
    const auto menu = [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); };
    // The widget opens its menu while it handles the event. A focus change
    // that a busy window manager makes late closes a menu at once; then no
    // menu is up once the event is handled, and the right-click is repeated.
    EventCounter handled(QEvent::ContextMenu);
    widget->installEventFilter(&handled);
    const auto stopCounting = qScopeGuard([&] { widget->removeEventFilter(&handled); });
    int posted = 0;
    const bool up = QTest::qWaitFor([&] {
        if (menu())
            return true;
        if (handled.count == posted) {
            QCoreApplication::postEvent(widget, new QContextMenuEvent(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at)));
            ++posted;
        }
        return false;
    }, WaitCeiling);
    return up ? menu() : nullptr;
}
