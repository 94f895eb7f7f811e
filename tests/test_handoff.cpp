// The Help menu's hand-off on a real X server with a window manager: the quiz
// window gives its input to the instructions or the About window and gets it
// back, focus and all, however that window closes; while it waits it takes
// no keys, clicks or menus; and nothing of the quiz changes on the way.
#include "about/frmabout.h"
#include "forms/desktop.h"
#include "forms/runtime.h"
#include "quiz/form3.h"
#include "quiz/kestrom.h"
#include "support/msgboxcatcher.h"
#include "support/windows.h"
#include "support/windowtest.h"
#include "support/x11.h"

#include <QAction>
#include <QMenuBar>
#include <QPointer>
#include <QtTest>

namespace {
// One answer box as the pupil sees it, and the check's own state.
struct QuizState {
    QStringList texts;
    QList<uint> colors;
    QList<bool> enabled, ticks, crosses;
    int16_t firstTry;
    bool allCorrect;
    bool operator==(const QuizState&) const = default;
};

QuizState snapshot(const Kestrom& k)
{
    QuizState s;
    for (int i = 0; i < int(k.Num.size()); ++i) {
        s.texts << k.Num[i]->text();
        s.colors << k.Num[i]->foreColor();
        s.enabled << k.Num[i]->isEnabledTo(&k); // its own state, not the window's
        s.ticks << k.Tick[i]->isVisibleTo(&k);
        s.crosses << k.Err[i]->isVisibleTo(&k);
    }
    s.firstTry = k.FirstTry;
    s.allCorrect = k.AllCorrect;
    return s;
}

enum class Secondary { Instructions, About };
enum class Opener { Menu, F1 };
// Where the keys go while a secondary window is open.
enum class KeysTo { Secondary, Quiz, QuizMadeActive };

// Roads through the window manager and the X server.
Road xKeys(const QStringList& keys)
{
    return [keys](QWidget*, QAbstractButton*) { return x11::keys(keys); };
}
bool closeBox(QWidget* window, QAbstractButton*)
{
    x11::closeThroughWindowManager(window);
    return true;
}
// A real click on the disabled quiz window; true once the window manager
// has made it the active window, as it does for a click.
bool clickQuiz()
{
    Kestrom& quiz = Kestrom::Default();
    EventCounter activations(QEvent::WindowActivate);
    quiz.installEventFilter(&activations);
    const bool activated = x11::click(quiz.centralWidget(), QPoint(4, 4))
        && QTest::qWaitFor([&] { return activations.count > 0; }, WaitCeiling);
    quiz.removeEventFilter(&activations);
    return activated;
}
// Alt+F4 after a click on the quiz window: the open window has the keyboard
// again by then, so it is the one that goes.
bool clickQuizThenAltF4(QWidget* window, QAbstractButton*)
{
    return clickQuiz() && waitForActive(window) && x11::keys({"alt+F4"});
}

} // namespace

namespace QTest {
template <>
char* toString(const QuizState& s)
{
    QStringList boxes;
    for (int i = 0; i < s.texts.size(); ++i)
        boxes << QStringLiteral("'%1' %2 %3%4%5").arg(s.texts[i]).arg(s.colors[i], 0, 16)
                     .arg(s.enabled[i] ? "on" : "off").arg(s.ticks[i] ? " tick" : "").arg(s.crosses[i] ? " cross" : "");
    return qstrdup(qPrintable(QStringLiteral("[%1] FirstTry %2 AllCorrect %3")
                                  .arg(boxes.join(", ")).arg(s.firstTry).arg(s.allCorrect)));
}
} // namespace QTest

class HandoffTest : public RealWindowTest {
    Q_OBJECT
    // The box that holds the caret when a secondary window opens.
    static constexpr int CaretBox = 4;

    // A quiz part-way through: a failed check has locked the right answers
    // (green, ticked) and emptied the wrong ones; one of these holds a new
    // answer and the caret.
    void playPartWay()
    {
        const QStringList answers = {"2", "3", "7", "1", "", "1", "x", "9", "3", "6"};
        for (int i = 0; i < int(k->Num.size()); ++i)
            QTest::keyClicks(k->Num[i], answers[i]);
        MessageBoxCatcher catcher;
        QTest::mouseClick(k->Command1, Qt::LeftButton);
        QCOMPARE(catcher.boxes.size(), 1);
        QVERIFY(waitForActive(k));
        k->Num[CaretBox]->setFocus();
        QTest::keyClicks(k->Num[CaretBox], "8");
        QCOMPARE(QApplication::focusWidget(), k->Num[CaretBox]);
    }

    // Null when the window did not open.
    QWidget* openSecondary(Secondary window, Opener opener)
    {
        if (opener == Opener::F1)
            QTest::keyClick(k->Num[CaretBox], Qt::Key_F1);
        else if (!trigger(k, window == Secondary::About ? "mnuAbout" : "mnuHelp"))
            return nullptr;
        if (window == Secondary::About)
            return frmAbout::IsLoaded() ? &frmAbout::Default() : nullptr;
        return Form3::IsLoaded() ? static_cast<QWidget*>(&Form3::Default()) : nullptr;
    }
    static QAbstractButton* okOf(Secondary window)
    {
        if (window == Secondary::About)
            return frmAbout::Default().cmdOK;
        return Form3::Default().Command1;
    }

    // One row for each secondary window, for the tests that take each in turn.
    static void eachSecondary()
    {
        QTest::addColumn<Secondary>("window");
        QTest::newRow("instructions") << Secondary::Instructions;
        QTest::newRow("about") << Secondary::About;
    }

private slots:
    void init()
    {
        if (showQuizActive())
            playPartWay();
    }

    // Each window opened each way and closed by each road it has.
    void handBack_data()
    {
        QTest::addColumn<Secondary>("window");
        QTest::addColumn<Opener>("opener");
        QTest::addColumn<Road>("road");
        QTest::addColumn<bool>("needsManager");
        struct Way {
            const char* name;
            Road road;
            bool needsManager;
        };
        const QList<Way> shared = {
            {"OK click", roads::Click, false}, {"Enter", xKeys({"Return"}), false}, {"close()", roads::Close, false},
            {"close box", closeBox, true}, {"Alt+F4", xKeys({"alt+F4"}), true},
            {"Alt+F4 after a click on the quiz window", clickQuizThenAltF4, true}};
        for (const auto& [openerName, opener] : {std::pair{"menu", Opener::Menu}, {"F1", Opener::F1}})
            for (const Way& way : shared)
                QTest::addRow("instructions, %s, %s", openerName, way.name)
                    << Secondary::Instructions << opener << way.road << way.needsManager;
        for (const Way& way : shared)
            QTest::addRow("about, %s", way.name) << Secondary::About << Opener::Menu << way.road << way.needsManager;
        QTest::addRow("about, Esc") << Secondary::About << Opener::Menu << xKeys({"Escape"}) << false;
    }
    void handBack()
    {
        QFETCH(Secondary, window);
        QFETCH(Opener, opener);
        QFETCH(Road, road);
        QFETCH(bool, needsManager);
        if (needsManager && !x11::windowManagerRedirects())
            QSKIP("needs a window manager");
        const QuizState before = snapshot(*k);

        QWidget* w = openSecondary(window, opener);
        QVERIFY(w);
        QPointer<QWidget> guard(w);
        QVERIFY(!k->isEnabled());
        QVERIFY(waitForActive(w));
        QAbstractButton* ok = okOf(window);
        QCOMPARE(QApplication::focusWidget(), ok);

        QVERIFY(road(w, ok));

        QTRY_VERIFY_WITH_TIMEOUT(!Form3::IsLoaded() && !frmAbout::IsLoaded(), WaitCeiling);
        QVERIFY(k->isEnabled());
        QVERIFY(waitForActive(k));
        QTRY_VERIFY_WITH_TIMEOUT(guard.isNull(), WaitCeiling);
        // The caret is back where the pupil left it, and typing reaches it.
        QCOMPARE(QApplication::focusWidget(), k->Num[CaretBox]);
        QCOMPARE(snapshot(*k), before);
        QVERIFY(x11::keys({"BackSpace", "5"}));
        QTRY_COMPARE_WITH_TIMEOUT(k->Num[CaretBox]->text(), QStringLiteral("5"), WaitCeiling);
        QCOMPARE(ends, 0);
    }

    // Esc is no key of the instructions window: it stays, and the quiz waits.
    void escapeKeepsTheInstructions()
    {
        QWidget* w = openSecondary(Secondary::Instructions, Opener::F1);
        QVERIFY(w);
        QVERIFY(waitForActive(w));
        EventCounter escapes(QEvent::KeyRelease, Qt::Key_Escape);
        qApp->installEventFilter(&escapes);
        QVERIFY(x11::keys({"Escape"}));
        QTRY_VERIFY_WITH_TIMEOUT(escapes.count > 0, WaitCeiling);
        QVERIFY(settle());
        qApp->removeEventFilter(&escapes);
        QVERIFY(Form3::IsLoaded());
        QCOMPARE(QApplication::activeWindow(), w);
        QVERIFY(!k->isEnabled());
    }

    // While a secondary window is open the quiz window takes nothing: not its
    // shortcut keys, typing, clicks or menus, whether the keys go to the open
    // window or to the quiz window. A click on the quiz window, which the window
    // manager makes active, sends the keyboard back to the open window.
    void quizTakesNoInput_data()
    {
        QTest::addColumn<Secondary>("window");
        QTest::addColumn<KeysTo>("target");
        for (const auto& [windowName, window] : {std::pair{"instructions", Secondary::Instructions}, {"about", Secondary::About}})
            for (const auto& [targetName, target] : {std::pair{"secondary window", KeysTo::Secondary},
                                                     {"quiz window", KeysTo::Quiz},
                                                     {"quiz window made active", KeysTo::QuizMadeActive}})
                QTest::addRow("%s, keys to the %s", windowName, targetName) << window << target;
    }
    void quizTakesNoInput()
    {
        QFETCH(Secondary, window);
        QFETCH(KeysTo, target);
        if (target == KeysTo::QuizMadeActive && !x11::windowManagerRedirects())
            QSKIP("needs a window manager, which makes a clicked window active");
        const QuizState before = snapshot(*k);
        QWidget* w = openSecondary(window, Opener::Menu);
        QVERIFY(w);
        QVERIFY(waitForActive(w));
        if (target == KeysTo::QuizMadeActive) {
            // The quiz window passes the activation on to the window it waits for.
            QVERIFY(clickQuiz());
            QVERIFY(waitForActive(w));
        }

        MessageBoxCatcher catcher;
        if (target != KeysTo::Secondary) {
            for (Qt::Key key : {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3})
                QTest::keyClick(k, key);
            QTest::keyClick(k, Qt::Key_X, Qt::ControlModifier);
            QTest::keyClick(k->Num[CaretBox], Qt::Key_F2);
            QTest::keyClicks(k->Num[CaretBox], "5");
        }
        // The last real key's arrival shows that the keys before it arrived too.
        EventCounter lastKey(QEvent::KeyRelease, Qt::Key_5);
        qApp->installEventFilter(&lastKey);
        if (target != KeysTo::Quiz)
            QVERIFY(x11::keys({"F1", "F2", "F3", "ctrl+x", "5"}));
        // Clicks: a wrong box (a click would empty it), OK (the check), the menus.
        QTest::mouseClick(k->Num[CaretBox], Qt::LeftButton);
        QTest::mouseClick(k->Command1, Qt::LeftButton);
        QMenuBar* bar = k->menuBar();
        for (QAction* menu : bar->actions())
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu).center());
        if (target != KeysTo::Quiz)
            QTRY_VERIFY_WITH_TIMEOUT(lastKey.count > 0, WaitCeiling);
        QVERIFY(settle());
        qApp->removeEventFilter(&lastKey);

        QVERIFY(!QApplication::activePopupWidget());
        QVERIFY(catcher.boxes.isEmpty());
        QCOMPARE(ends, 0);
        QCOMPARE(snapshot(*k), before);
        QVERIFY(!k->isEnabled());
        // Still just the one secondary window, the same one.
        QCOMPARE(Form3::IsLoaded(), window == Secondary::Instructions);
        QCOMPARE(frmAbout::IsLoaded(), window == Secondary::About);
        QCOMPARE(window == Secondary::About ? static_cast<QWidget*>(&frmAbout::Default()) : &Form3::Default(), w);

        if (target == KeysTo::QuizMadeActive) {
            // The keys go to the open window: its own key closes it.
            QVERIFY(x11::keys({window == Secondary::About ? "Escape" : "Return"}));
            QTRY_VERIFY_WITH_TIMEOUT(!Form3::IsLoaded() && !frmAbout::IsLoaded(), WaitCeiling);
            QVERIFY(k->isEnabled());
            QVERIFY(waitForActive(k));
            QCOMPARE(snapshot(*k), before);
        }
    }

    // The window manager still offers the disabled quiz window its close box;
    // the quiz window refuses it as it refuses all input, so it is not left
    // unloaded behind the secondary window.
    void quizWindowStaysWhileWaiting_data() { eachSecondary(); }
    void quizWindowStaysWhileWaiting()
    {
        QFETCH(Secondary, window);
        if (!x11::windowManagerRedirects())
            QSKIP("needs a window manager, which offers the close box");
        const QuizState before = snapshot(*k);
        QPointer<Kestrom> quiz(k);
        QWidget* w = openSecondary(window, Opener::Menu);
        QVERIFY(w);
        QVERIFY(waitForActive(w));
        // The request reaches the quiz window, which refuses it.
        EventCounter closes(QEvent::Close);
        k->installEventFilter(&closes);
        QVERIFY(closeBox(k, nullptr));
        QTRY_VERIFY_WITH_TIMEOUT(closes.count > 0, WaitCeiling);
        QVERIFY(settle());
        k->removeEventFilter(&closes);
        QVERIFY(Kestrom::IsLoaded());
        QCOMPARE(&Kestrom::Default(), quiz.data());
        QVERIFY(k->isVisible());
        QVERIFY(window == Secondary::About ? frmAbout::IsLoaded() : Form3::IsLoaded());

        // The secondary window still hands the input back to the same window.
        w->activateWindow();
        QVERIFY(waitForActive(w));
        QVERIFY(x11::keys({"Return"}));
        QTRY_VERIFY_WITH_TIMEOUT(!Form3::IsLoaded() && !frmAbout::IsLoaded(), WaitCeiling);
        QVERIFY(waitForActive(k));
        QVERIFY(k->isEnabled());
        QCOMPARE(snapshot(*k), before);
        QCOMPARE(ends, 0);
    }

    // The pupil iconifies the open window from the window manager's title-bar
    // menu. The About window has no taskbar button to bring it back by, and the
    // disabled quiz window takes no input: a click on the quiz window, or on
    // its taskbar button, brings the window back, restored, in front and
    // active, and its keys work.
    void iconifiedWindowComesBack_data() { eachSecondary(); }
    void iconifiedWindowComesBack()
    {
        QFETCH(Secondary, window);
        if (!x11::windowManagerRedirects())
            QSKIP("needs a window manager, which iconifies windows");
        const QuizState before = snapshot(*k);
        QWidget* w = openSecondary(window, Opener::Menu);
        QVERIFY(w);
        QVERIFY(waitForActive(w));
        // Watched as it happens: once the window can come back, it may come
        // back at once, as the quiz window, made active, passes the activation on.
        bool iconified = false;
        const auto watch = connect(w->windowHandle(), &QWindow::windowStateChanged, this,
                                   [&](Qt::WindowState state) { iconified = iconified || state == Qt::WindowMinimized; });
        const auto unwatch = qScopeGuard([&] { disconnect(watch); });
        x11::iconifyThroughWindowManager(w);
        // Some managers iconify no dialog of its own (xfwm4 keeps the About
        // window with its owner): nothing to bring back then.
        QVERIFY(x11::windowManagerRoundTrip());
        QVERIFY(settle());
        if (!iconified)
            QSKIP("the window manager does not iconify this window on its own");

        // Openbox iconifies the owner with its dialog: then the pupil has the
        // quiz window's taskbar button to press.
        if (x11::iconic(k))
            x11::activateThroughTaskbar(k);
        else
            QVERIFY(x11::click(k->centralWidget(), QPoint(4, 4)));
        QVERIFY(waitForActive(w));
        QVERIFY(!x11::iconic(w));
        QVERIFY(!w->isMinimized());
        QVERIFY(!k->isEnabled());
        QVERIFY(x11::keys({"Return"}));
        QTRY_VERIFY_WITH_TIMEOUT(!Form3::IsLoaded() && !frmAbout::IsLoaded(), WaitCeiling);
        QVERIFY(waitForActive(k));
        QCOMPARE(snapshot(*k), before);
    }

    // Impatient clicks on the disabled quiz window each make it active for a
    // moment and pass the activation on; once the open window has gone by its
    // own key, the quiz window is the active one for Qt, the X server and the
    // window manager alike, and its menu keys work, not only typing.
    void menuKeysAfterQuickClicks_data() { eachSecondary(); }
    void menuKeysAfterQuickClicks()
    {
        QFETCH(Secondary, window);
        if (!x11::windowManagerRedirects())
            QSKIP("needs a window manager, which makes a clicked window active");
        QWidget* w = openSecondary(window, Opener::Menu);
        QVERIFY(w);
        QVERIFY(waitForActive(w));
        QVERIFY(x11::clicks(k->centralWidget(), QPoint(4, 4), 20, 50));
        QVERIFY(waitForActive(w));
        QVERIFY(x11::keys({"Return"}));
        QTRY_VERIFY_WITH_TIMEOUT(!Form3::IsLoaded() && !frmAbout::IsLoaded(), WaitCeiling);
        QVERIFY(waitForActive(k));

        // F2 starts a new test: every box empty and enabled again.
        EventCounter arrived(QEvent::KeyRelease, Qt::Key_F2);
        qApp->installEventFilter(&arrived);
        QVERIFY(x11::keys({"F2"}));
        QTRY_VERIFY_WITH_TIMEOUT(arrived.count > 0, WaitCeiling);
        QVERIFY(settle());
        qApp->removeEventFilter(&arrived);
        for (int i = 0; i < int(k->Num.size()); ++i)
            QVERIFY2(k->Num[i]->text().isEmpty() && k->Num[i]->isEnabled(), "F2 did not start a new test");
    }

    // The instructions have a taskbar button of their own; the About window,
    // a dialog, has none.
    void taskbar()
    {
        QWidget* w = openSecondary(Secondary::Instructions, Opener::Menu);
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w, WaitCeiling));
        QTRY_VERIFY_WITH_TIMEOUT(!x11::atomList(w, "_NET_WM_STATE").contains(x11::atom("_NET_WM_STATE_SKIP_TASKBAR")), WaitCeiling);
        QVERIFY(!x11::atomList(w, "_NET_WM_WINDOW_TYPE").contains(x11::atom("_NET_WM_WINDOW_TYPE_DIALOG")));
        Form3::Default().Unload();

        w = openSecondary(Secondary::About, Opener::Menu);
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w, WaitCeiling));
        QTRY_VERIFY_WITH_TIMEOUT(x11::atomList(w, "_NET_WM_STATE").contains(x11::atom("_NET_WM_STATE_SKIP_TASKBAR")), WaitCeiling);
        QVERIFY(x11::atomList(w, "_NET_WM_WINDOW_TYPE").contains(x11::atom("_NET_WM_WINDOW_TYPE_DIALOG")));
        // The quiz window keeps its own button.
        QVERIFY(!x11::atomList(k, "_NET_WM_STATE").contains(x11::atom("_NET_WM_STATE_SKIP_TASKBAR")));
    }
};

QTEST_MAIN(HandoffTest)
#include "test_handoff.moc"
