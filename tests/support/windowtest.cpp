/*
 * Gives the window tests their shared fixture steps and the roads that close a secondary window.
 * countEnding routes the program's end and last-unload actions into counters on the fixture,
 * showQuiz resets those counters and shows the quiz window, and closeAll unloads every window and
 * fails if any top-level widget is still visible. closeAndCheckHandBack runs a road between
 * installing and removing an enable counter on the quiz window. RealWindowTest adds to these steps
 * a check for X and a wait until the quiz window is active.
 */
#include "support/windowtest.h"

#include "forms/form.h"
#include "forms/runtime.h"
#include "quiz/kestrom.h"
#include "support/windows.h"
#include "support/x11.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QtTest>

bool trigger(QWidget* window, const char* name)
{
    // findChild searches every descendant by objectName, so a command in a submenu is found too.
    auto* action = window->findChild<QAction*>(QLatin1String(name));
    if (!action) {
        qWarning("%s has no command %s", window->metaObject()->className(), name);
        return false;
    }
    action->trigger();
    return true;
}

void WindowTest::countEnding()
{
    // Both lambdas capture this, so the counts land on this fixture object for as long as the
    // actions stay set.
    forms::setEndAction([this] { ++ends; });
    forms::setLastFormUnloadedAction([this] { ++lastUnloads; });
}

void WindowTest::showQuiz()
{
    // Resetting here lets the `ends` check in closeAndCheckHandBack see only this test's calls.
    ends = lastUnloads = 0;
    k = &Kestrom::Default();
    k->Show();
}

void WindowTest::closeAll()
{
    UnloadAllWindows();
    k = nullptr;
    QStringList left;
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            left << QString::fromLatin1(w->metaObject()->className()) + ' ' + w->objectName() + " '" + w->windowTitle() + '\'';
    QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("left open: ") + left.join(QStringLiteral(", "))));
}

void WindowTest::closeAndCheckHandBack(QWidget* window, QAbstractButton* ok, const Road& road)
{
    QVERIFY(QTest::qWaitForWindowExposed(window, WaitCeiling));
    // The quiz window must be disabled beforehand, so the single EnabledChange counted afterwards
    // is a real re-enable.
    QVERIFY(!k->isEnabled());
    QPointer<QWidget> left(window);
    EventCounter enables(QEvent::EnabledChange);
    k->installEventFilter(&enables);

    QVERIFY(road(window, ok));
    k->removeEventFilter(&enables);

    QCOMPARE(forms::Form::loadedCount(), 1); // the quiz window alone
    QVERIFY(k->isEnabled());
    QCOMPARE(enables.count, 1); // a second enable of an enabled window changes nothing
    // Runs the pending deleteLater calls now, so the QPointer is already null if the unload
    // deleted the window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(left.isNull());
    QCOMPARE(ends, 0);
}

void RealWindowTest::initTestCase()
{
    QVERIFY2(x11::available(), "needs the xcb platform");
    countEnding();
    forms::setUpDesktop();
}

bool RealWindowTest::showQuizActive()
{
    showQuiz();
    // QVERIFY returns from the function it appears in, so it is wrapped in a lambda; the failure
    // is recorded and the result is read back here as a bool.
    [this] { QVERIFY(waitForActive(k)); }();
    return !QTest::currentTestFailed();
}

void RealWindowTest::init() { (void)showQuizActive(); }

namespace roads {

bool Click(QWidget*, QAbstractButton* ok)
{
    QTest::mouseClick(ok, Qt::LeftButton);
    return true;
}

// close() returns false when the window ignores the close event, so the road then reports it was
// not taken.
bool Close(QWidget* window, QAbstractButton*) { return window->close(); }

Road Key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // Key and modifiers are captured by value, so the road stays usable after Key returns, as the
    // _data rows need.
    return [key, modifiers](QWidget*, QAbstractButton* ok) {
        QTest::keyClick(ok, key, modifiers);
        return true;
    };
}

} // namespace roads
