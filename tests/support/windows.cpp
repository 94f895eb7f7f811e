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
    if (QTest::qWaitFor([window] {
            return window->isVisible() && QApplication::activeWindow() == window && window->isActiveWindow()
                && x11::holdsInputFocus(window);
        }, WaitCeiling))
        return true;
    qWarning() << "not active:" << window << "visible" << window->isVisible() << "Qt's active window"
               << QApplication::activeWindow() << "X focus on it" << x11::holdsInputFocus(window);
    return false;
}

bool settle()
{
    x11::roundTrip();
    // A call queued now runs after everything posted before it; twice, for
    // what the first round posts in turn.
    for (int pass = 0; pass < 2; ++pass) {
        auto reached = std::make_shared<bool>(false);
        QMetaObject::invokeMethod(qApp, [reached] { *reached = true; }, Qt::QueuedConnection);
        if (!QTest::qWaitFor([&] { return *reached; }, WaitCeiling))
            return false;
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
