// The quiz window played through its real widgets: typing, OK, Enter, F2, F3,
// clicks, and the real message boxes.
#include "forms/runtime.h"
#include "quiz/kestrom.h"
#include "support/msgboxcatcher.h"
#include "support/windows.h"
#include "support/windowtest.h"

#include <QAction>
#include <QMenuBar>
#include <QScreen>
#include <QtTest>

namespace {
// The right answer for each box, by box index, as it would be typed. Typing all of Key makes every
// box right, and newTestKeepsFocus finds the same ten numbers in k->Answers.
const QStringList Key = {"2", "10", "7", "4", "5", "1", "8", "9", "3", "6"};
// Expected only when every box is right on the first check after start or after a new test; the
// window then unloads.
const QString Congratulations = QStringLiteral("Поздравления!!! Справихте се отлично!");
// Expected when every box is right on a check that follows a failed one, as in
// correctionsThenSuccess and repeatedFailures.
const QString Corrected = QStringLiteral("След направенитее корекции отговорите ви са верни.");
// Expected whenever at least one box is wrong; the window then stays loaded and its wrong boxes
// are emptied.
const QString TryAgain = QStringLiteral("Отговорите с червено кръстче са грешни. Опитайте отново.");
const QString ResultTitle = QStringLiteral("Резултат");
// Raw foreColor() values: Green for a locked right answer, DarkRed for a wrong one while the
// message is up, and Black for a box emptied by a failed check or by a new test.
constexpr uint Green = 0x8000, DarkRed = 0x80, Black = 0;

// What one box showed: its text, colour, enabled state and marks.
struct BoxState {
    QString text;
    uint color;
    // tick and cross are the visibility of the box's Tick and Err marks, which state() reads
    // together with the box.
    bool enabled, tick, cross;
    // The defaulted equality lets QCOMPARE take whole states and whole lists of them, as
    // nothingChangesWhileTheMessageIsUp does.
    bool operator==(const BoxState&) const = default;
};

// Gives failure messages a readable line, with the colour in hexadecimal so it reads like the
// constants, e.g. Green prints as 8000.
QString describe(const BoxState& s)
{
    return QStringLiteral("text '%1' colour %2 %3 tick %4 cross %5")
        .arg(s.text).arg(s.color, 0, 16).arg(s.enabled ? "enabled" : "disabled").arg(s.tick).arg(s.cross);
}
} // namespace

namespace QTest {
// Lets QCOMPARE print both BoxStates on a mismatch; QTest frees the returned buffer with delete[],
// hence the qstrdup copy.
template <>
char* toString(const BoxState& s)
{
    return qstrdup(qPrintable(describe(s)));
}
} // namespace QTest

// One way of doing something to the quiz window; false when it could not be done.
using Way = std::function<bool(Kestrom*)>;

// Presses a key on `widget` of the quiz window, given the focus first or not.
Way keyOn(std::function<QWidget*(Kestrom*)> widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {},
          bool focusFirst = true)
{
    // Captures by copy so the Way outlives keyOn; the widget is looked up only when the Way runs,
    // from the window passed in at that time.
    return [=](Kestrom* k) {
        QWidget* w = widget(k);
        // With focusFirst false the key event still goes straight to the widget, but focus stays
        // where the test left it, as for the F2 and Ctrl+X rows on box 0.
        if (focusFirst)
            w->setFocus();
        QTest::keyClick(w, key, modifiers);
        return true;
    };
}
Way command(const char* name)
{
    // Passes trigger's result straight through, so QVERIFY(way(k)) fails when the named command
    // could not be run.
    return [name](Kestrom* k) { return trigger(k, name); };
}
// Pickers for keyOn rows; each reads from the window given at run time, not from one fixed when
// the data rows are built.
QWidget* box0(Kestrom* k) { return k->Num[0]; }
QWidget* box6(Kestrom* k) { return k->Num[6]; }
QWidget* okButton(Kestrom* k) { return k->Command1; }

class QuizTest : public WindowTest {
    Q_OBJECT
public:

    // Snapshot of box i; isVisible() on the marks is true only while the window itself is shown.
    BoxState state(int i) const
    {
        return {k->Num[i]->text(), k->Num[i]->foreColor(), k->Num[i]->isEnabled(),
                k->Tick[i]->isVisible(), k->Err[i]->isVisible()};
    }
    // Types like the keyboard does, Cyrillic letters included.
    static void typeInto(QWidget* w, const QString& text)
    {
        // ASCII characters go through keyClick(char); any other character is sent as a key event
        // with Key_unknown that carries it as text, so the line edit still inserts it, e.g. "д" in
        // firstCheck.
        for (QChar c : text) {
            if (c.unicode() < 128)
                QTest::keyClick(w, char(c.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
    // Adds answers[i] to whatever box i already holds; answers needs one entry per box, and an
    // empty entry types nothing.
    void type(const QStringList& answers)
    {
        for (int i = 0; i < int(k->Num.size()); ++i)
            typeInto(k->Num[i], answers[i]);
    }
    // Runs a check by clicking OK; returns the boxes shown once the quiz
    // window is active again (or gone).
    QList<CaughtBox> check(std::function<void(const CaughtBox&)> whileUp = {})
    {
        // Installed before the click so the result message it raises is caught; whileUp runs while
        // that message is still up.
        MessageBoxCatcher catcher;
        catcher.whileUp = std::move(whileUp);
        QTest::mouseClick(k->Command1, Qt::LeftButton);
        // The box has gone; the next key needs the quiz window to have the keyboard back.
        if (Kestrom::IsLoaded() && !waitForActive(k))
            QTest::qFail("the quiz window did not become active after the message", __FILE__, __LINE__);
        return catcher.boxes;
    }

private slots:
    // QTest runs init before each test function, so every test starts from a freshly shown, active
    // window.
    void init();

    void startState();
    void menus();
    void firstCheck_data();
    void firstCheck();
    void correctionsThenSuccess();
    void repeatedFailures();
    void rightAnswerStaysGreenWhileLocked();
    void eachWayRunsTheCheckOnce_data();
    void eachWayRunsTheCheckOnce();
    void nothingChangesWhileTheMessageIsUp();
    void newTest_data();
    void newTest();
    void newTestKeepsFocus();
    void clickEmptiesBox_data();
    void clickEmptiesBox();
    void clickOnLockedBoxDoesNothing();
    void twoCharacterLimit();
    void tabOrderSkipsLockedBoxes();
    void exitEndsAtOnce_data();
    void exitEndsAtOnce();
    void closeBoxEndsWithoutCheck();
};

void QuizTest::init()
{
    showQuiz();
    QVERIFY(waitForActive(k));
}

void QuizTest::startState()
{
    QCOMPARE(k->windowTitle(), QStringLiteral("Tavorix"));
    // The client area has a fixed size, and equal minimum and maximum sizes keep the window from
    // being resized.
    QCOMPARE(k->centralWidget()->size(), QSize(756, 546));
    QCOMPARE(k->minimumSize(), k->maximumSize());
    const auto flags = k->windowFlags();
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    // The whole window, title bar included, is centred.
    const QRect screen = k->screen()->availableGeometry();
    // Frame decorations can arrive after the window is shown; centring is judged only once the
    // frame is taller than the client area, or else the client area alone would be measured.
    QTRY_VERIFY_WITH_TIMEOUT(k->frameGeometry().height() > k->geometry().height(), WaitCeiling);
    // The one-pixel tolerance allows for halving an odd difference between the window and screen
    // sizes.
    QVERIFY(qAbs(k->frameGeometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(k->frameGeometry().center().y() - screen.center().y()) <= 1);

    QCOMPARE(QApplication::focusWidget(), k->Num[0]);
    // FirstTry starts at -1, a failed check sets it to 0, and newTest sees a new test return it to
    // -1.
    QCOMPARE(k->FirstTry, int16_t(-1));
    for (int i = 0; i < int(k->Num.size()); ++i) {
        // Boxes 0 and 1 start with a different colour value from boxes 2 to 9; after a new test
        // all of them are Black.
        const uint startColor = i < 2 ? 0x80000007u : 0x80000008u;
        QCOMPARE(state(i), (BoxState{"", startColor, true, false, false}));
        QCOMPARE(k->Num[i]->maxLength(), 2);
        QCOMPARE(k->Num[i]->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(k->Num[i]->size(), QSize(27, 27));
        QVERIFY(k->Num[i]->font().bold());
    }
    // The answer boxes sit at the ends of the call-outs.
    QCOMPARE(k->Num[0]->pos(), QPoint(277, 1));
    QCOMPARE(k->Num[7]->pos(), QPoint(10, 387));
    QCOMPARE(k->Command1->geometry(), QRect(690, 452, 61, 88));
}

void QuizTest::menus()
{
    const auto menus = k->menuBar()->actions();
    QCOMPARE(menus.size(), 2);
    QCOMPARE(menus[0]->text(), QStringLiteral("Тест"));
    QCOMPARE(menus[1]->text(), QStringLiteral("Помощ"));

    auto listing = [](QAction* menu) {
        QStringList out;
        // Each entry reads "text|shortcut", a separator reads "-", and an entry without a shortcut
        // ends at "|", as the last Help entry does.
        for (QAction* a : menu->menu()->actions())
            out << (a->isSeparator() ? QStringLiteral("-") : a->text() + "|" + a->shortcut().toString());
        return out;
    };
    QCOMPARE(listing(menus[0]), (QStringList{"Нов тест|F2", "Проверка|F3", "-", "Изход|Ctrl+X"}));
    QCOMPARE(listing(menus[1]), (QStringList{"Указания за работа|F1", "-", "за Tavorix|"}));
}

void QuizTest::firstCheck_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("right"); // one character per box: 1 right, 0 wrong

    QTest::newRow("all right") << Key << "1111111111";
    // An empty box counts as wrong rather than being skipped.
    QTest::newRow("all empty") << QStringList(10, QString()) << "0000000000";
    // Every box gets a number from 1 to 10 that is not its own.
    QTest::newRow("all wrong") << QStringList{"1", "2", "3", "5", "6", "7", "9", "10", "4", "8"} << "0000000000";
    QTest::newRow("nine right, one wrong")
        << QStringList{"2", "10", "7", "4", "5", "2", "8", "9", "3", "6"} << "1111101111";
    // "02" is right for key 2, so answers are compared as numbers, not as text.
    QTest::newRow("leading zero is right") << QStringList{"02", "10", "7", "4", "5", "1", "8", "9", "3", "6"}
                                           << "1111111111";
    // "1" in the box whose key is 10 is wrong; a prefix of the answer is not enough.
    QTest::newRow("one is not ten") << QStringList{"2", "1", "7", "4", "5", "1", "8", "9", "3", "6"} << "1011111111";
    QTest::newRow("outside the key") << QStringList{"0", "11", "-1", "4", "5", "1", "8", "9", "3", "6"}
                                     << "0001111111";
    // Text that is not a number is judged wrong without any error: "a", "д", "-" and "." give the
    // zeros at boxes 0, 2, 4 and 7, and the rest match Key, which gives 0101011011.
    QTest::newRow("letters and signs") << QStringList{"a", "10", "д", "4", "-", "1", "8", ".", "3", "6"}
                                       << "0101011011";
}

// One check from a fresh window: the marks while the message is up, the
// message itself, and what is left after it closes.
void QuizTest::firstCheck()
{
    QFETCH(QStringList, answers);
    QFETCH(QString, right);
    const bool allRight = !right.contains('0');
    type(answers);

    QList<BoxState> during;
    // Wrong boxes are cleared once the message closes, so the marks and colours of the check are
    // read inside whileUp.
    const auto boxes = check([&](const CaughtBox&) {
        for (int i = 0; i < int(k->Num.size()); ++i)
            during << state(i);
    });

    // One check shows exactly one application-modal message with the result title and only an OK
    // button.
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, ResultTitle);
    QCOMPARE(boxes[0].buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
    QVERIFY(boxes[0].applicationModal);
    for (int i = 0; i < int(k->Num.size()); ++i) {
        // While the message is up, a right box is locked: green, disabled and ticked. A wrong box
        // keeps its text, turns dark red, stays enabled and shows its cross.
        const BoxState expected = right[i] == '1' ? BoxState{answers[i], Green, false, true, false}
                                                  : BoxState{answers[i], DarkRed, true, false, true};
        QCOMPARE(during[i], expected);
    }

    // All right on the first check: the information message, then exactly one unload.
    if (allRight) {
        QCOMPARE(boxes[0].text, Congratulations);
        QCOMPARE(boxes[0].icon, QMessageBox::Information);
        QVERIFY(!Kestrom::IsLoaded());
        QCOMPARE(lastUnloads, 1);
        return;
    }
    QCOMPARE(boxes[0].text, TryAgain);
    QCOMPARE(boxes[0].icon, QMessageBox::Warning);
    QVERIFY(Kestrom::IsLoaded());
    QCOMPARE(lastUnloads, 0);
    QCOMPARE(k->FirstTry, int16_t(0));
    // After the message closes, wrong boxes are empty, black and unmarked, and right boxes stay
    // locked in green with their tick.
    for (int i = 0; i < int(k->Num.size()); ++i) {
        const BoxState expected = right[i] == '1' ? BoxState{answers[i], Green, false, true, false}
                                                  : BoxState{"", Black, true, false, false};
        QCOMPARE(state(i), expected);
    }
}

void QuizTest::correctionsThenSuccess()
{
    QStringList answers = Key;
    answers[4] = "6";
    type(answers);
    QCOMPARE(check().value(0).text, TryAgain);

    // The failed check emptied box 4 and left it enabled, so typing the right answer completes the
    // set; the second check then gives Corrected, not Congratulations.
    QTest::keyClicks(k->Num[4], "5");
    const auto boxes = check();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text, Corrected);
    QCOMPARE(boxes[0].icon, QMessageBox::Information);
    QVERIFY(!Kestrom::IsLoaded());
    QCOMPARE(lastUnloads, 1);
}

void QuizTest::repeatedFailures()
{
    for (int round = 0; round < 3; ++round) {
        // Only box 9 holds anything, 9 where Key has 6, so every box fails in each round and box 9
        // is emptied again for the next round.
        QTest::keyClicks(k->Num[9], "9");
        QCOMPARE(check().value(0).text, TryAgain);
    }
    // The earlier right answers were judged again and stay as they were.
    type(Key);
    QCOMPARE(check().value(0).text, Corrected);
}

// A locked box is painted in its own green, not in the greyed disabled colours.
void QuizTest::rightAnswerStaysGreenWhileLocked()
{
    QStringList answers(10, QString());
    answers[1] = "10";
    type(answers);
    check();
    QVERIFY(!k->Num[1]->isEnabled());
    // The rendered box must show at least ten pixels of exactly (0,128,0); the failure message
    // gives the count found.
    const QImage image = k->Num[1]->grab().toImage();
    int green = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            green += image.pixelColor(x, y) == QColor(0, 128, 0);
    QVERIFY2(green >= 10, qPrintable(QString::number(green)));
}

void QuizTest::eachWayRunsTheCheckOnce_data()
{
    QTest::addColumn<Way>("way");
    QTest::newRow("click OK") << Way([](Kestrom* k) {
        QTest::mouseClick(k->Command1, Qt::LeftButton);
        return true;
    });
    // Enter and keypad Enter in a box, Enter and Space on OK, F3 and the menu command are each
    // expected to run the check.
    QTest::newRow("Enter in a box") << keyOn(box6, Qt::Key_Return);
    QTest::newRow("keypad Enter in a box") << keyOn(box6, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::newRow("Enter on OK") << keyOn(okButton, Qt::Key_Return);
    QTest::newRow("Space on OK") << keyOn(okButton, Qt::Key_Space);
    QTest::newRow("F3") << keyOn(box0, Qt::Key_F3);
    QTest::newRow("menu command") << command("mnuCheck");
}

void QuizTest::eachWayRunsTheCheckOnce()
{
    QFETCH(Way, way);
    // Box 3 gets its right answer, so a locked and ticked box 3 shows that the check ran.
    QTest::keyClicks(k->Num[3], "4");
    MessageBoxCatcher catcher;
    QVERIFY(way(k));
    // The count is awaited, not read at once, so a message raised later by the action is still
    // caught.
    QTRY_COMPARE_WITH_TIMEOUT(catcher.boxes.size(), 1, WaitCeiling);
    QVERIFY(waitForActive(k));
    QVERIFY(settle()); // a second check would have been on its way by now
    // Only box 3 is filled, so the one check fails; a single TryAgain shows it ran once.
    QCOMPARE(catcher.texts(), QStringList{TryAgain});
    QCOMPARE(state(3), (BoxState{"4", Green, false, true, false}));
}

// The message is modal: input to the quiz window goes nowhere while it is up.
void QuizTest::nothingChangesWhileTheMessageIsUp()
{
    QTest::keyClicks(k->Num[2], "7");
    QTest::keyClicks(k->Num[5], "3");
    QList<BoxState> before, after;
    check([&](const CaughtBox&) {
        for (int i = 0; i < int(k->Num.size()); ++i)
            before << state(i);
        // Input goes to the window's QWindow, as a user's would: F2 for a new test, F3 for a
        // check, a click in the middle of box 5, a digit, and Ctrl+X for exit.
        QWindow* w = k->windowHandle();
        QTest::keyClick(w, Qt::Key_F2);
        QTest::keyClick(w, Qt::Key_F3);
        QTest::mouseClick(w, Qt::LeftButton, {}, k->Num[5]->mapTo(k, QPoint(13, 13)));
        QTest::keyClick(w, Qt::Key_9);
        QTest::keyClick(w, Qt::Key_X, Qt::ControlModifier);
        // Lets those events be handled before the second snapshot.
        QCoreApplication::processEvents();
        for (int i = 0; i < int(k->Num.size()); ++i)
            after << state(i);
    });
    // The modal message holds them all back: no box changed and no end was called.
    QCOMPARE(after, before);
    QCOMPARE(ends, 0);
    QCOMPARE(state(2), (BoxState{"7", Green, false, true, false}));
    QCOMPARE(state(5), (BoxState{"", Black, true, false, false}));
}

void QuizTest::newTest_data()
{
    QTest::addColumn<Way>("way");
    QTest::newRow("F2") << keyOn(box0, Qt::Key_F2, {}, false);
    QTest::newRow("menu command") << command("mnuNew");
}

// New test after a failed check: every box empty, enabled, black, unmarked,
// and the next success counts as a first try again.
void QuizTest::newTest()
{
    QFETCH(Way, way);
    QStringList answers = Key;
    // Box 0 is wrong, 3 where Key has 2, so the check fails and empties it, ready for the "9".
    answers[0] = "3";
    type(answers);
    check();
    QTest::keyClicks(k->Num[0], "9"); // typed after the check

    // The new test must clear box 0's "9" as well as unlock the boxes the check locked.
    QVERIFY(way(k));

    for (int i = 0; i < int(k->Num.size()); ++i)
        QCOMPARE(state(i), (BoxState{"", Black, true, false, false}));
    QCOMPARE(k->FirstTry, int16_t(-1));

    type(Key);
    // FirstTry is back at -1, so all right now gives Congratulations, not Corrected.
    QCOMPARE(check().value(0).text, Congratulations);
}

void QuizTest::newTestKeepsFocus()
{
    // Right after start: only the colours change, to plain black.
    k->Num[4]->setFocus();
    QTest::keyClicks(k->Num[4], "5");
    QTest::keyClick(k->Num[4], Qt::Key_F2);
    // F2 sent while box 4 has the focus and holds "5": the box is emptied but keeps the focus.
    QCOMPARE(QApplication::focusWidget(), k->Num[4]);
    for (int i = 0; i < int(k->Num.size()); ++i)
        QCOMPARE(state(i), (BoxState{"", Black, true, false, false}));
    // A new test leaves the right answers as they were.
    QCOMPARE(k->Answers, (std::array<int16_t, 10>{2, 10, 7, 4, 5, 1, 8, 9, 3, 6}));
}

void QuizTest::clickEmptiesBox_data()
{
    QTest::addColumn<bool>("focused");
    QTest::newRow("box without the focus") << false;
    QTest::newRow("box with the focus") << true;
}

void QuizTest::clickEmptiesBox()
{
    QFETCH(bool, focused);
    // Box 8 is filled too; its unchanged "3" shows that the click empties only the box clicked.
    QTest::keyClicks(k->Num[7], "42");
    QTest::keyClicks(k->Num[8], "3");
    if (focused)
        k->Num[7]->setFocus();
    // A click meant to put the caret between the two digits empties the box.
    QTest::mouseClick(k->Num[7], Qt::LeftButton, {}, QPoint(13, 13));
    QCOMPARE(k->Num[7]->text(), QString());
    QCOMPARE(k->Num[8]->text(), QStringLiteral("3"));
    // The emptied box takes the start colour value of boxes 2 to 9, not Black.
    QCOMPARE(k->Num[7]->foreColor(), uint(0x80000008));
    QTest::keyClicks(k->Num[7], "9");
    QCOMPARE(k->Num[7]->text(), QStringLiteral("9"));
}

void QuizTest::clickOnLockedBoxDoesNothing()
{
    // "2" is box 0's right answer, so the check locks the box; a click in its middle then changes
    // nothing.
    QTest::keyClicks(k->Num[0], "2");
    check();
    QTest::mouseClick(k->Num[0], Qt::LeftButton, {}, QPoint(13, 13));
    QCOMPARE(state(0), (BoxState{"2", Green, false, true, false}));
}

void QuizTest::twoCharacterLimit()
{
    QTest::keyClicks(k->Num[2], "123");
    QCOMPARE(k->Num[2]->text(), QStringLiteral("12"));
}

void QuizTest::tabOrderSkipsLockedBoxes()
{
    k->Num[0]->setFocus();
    QList<QWidget*> visited;
    // Twelve Tabs from box 0 pass boxes 1 to 9 and OK, then wrap to boxes 0 and 1.
    for (int n = 0; n < 12; ++n) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget();
    }
    QList<QWidget*> expected;
    for (int i = 1; i < int(k->Num.size()); ++i)
        expected << k->Num[i];
    expected << k->Command1 << k->Num[0] << k->Num[1];
    QCOMPARE(visited, expected);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), k->Num[0]);

    // Lock Num(1) and Num(2) with right answers: Tab passes over them.
    QTest::keyClicks(k->Num[1], "10");
    QTest::keyClicks(k->Num[2], "7");
    // Box 0 was empty, so the check empties it and leaves it enabled, while boxes 1 and 2 are
    // locked; Tab from box 0 then skips them.
    check();
    k->Num[0]->setFocus();
    QTest::keyClick(k->Num[0], Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), k->Num[3]);
}

void QuizTest::exitEndsAtOnce_data()
{
    QTest::addColumn<Way>("way");
    QTest::newRow("Ctrl+X in a box") << keyOn(box0, Qt::Key_X, Qt::ControlModifier, false);
    QTest::newRow("menu command") << command("mnuExit");
}

// Exit neither checks nor asks; Ctrl+X is not Cut in an answer box.
void QuizTest::exitEndsAtOnce()
{
    QFETCH(Way, way);
    // With "12" selected, a Cut would empty the box, so "12" remaining shows that Ctrl+X did not
    // cut.
    QTest::keyClicks(k->Num[0], "12");
    k->Num[0]->selectAll();
    MessageBoxCatcher catcher;
    QVERIFY(way(k));
    // Exit calls end once and does not unload, unlike the close box and a successful check, which
    // unload.
    QCOMPARE(ends, 1);
    QCOMPARE(lastUnloads, 0);
    // Waits long enough for a late message to appear before asserting that none came.
    QVERIFY(settle());
    QVERIFY(catcher.boxes.isEmpty());
    QCOMPARE(k->Num[0]->text(), QStringLiteral("12"));
}

void QuizTest::closeBoxEndsWithoutCheck()
{
    // All answers are right, so a check would have shown a message; closing shows none.
    type(Key);
    MessageBoxCatcher catcher;
    QVERIFY(k->close());
    QVERIFY(settle());
    QVERIFY(catcher.boxes.isEmpty());
    QVERIFY(!Kestrom::IsLoaded());
    // Closing unloads once and never calls end.
    QCOMPARE(lastUnloads, 1);
    QCOMPARE(ends, 0);
}

QTEST_MAIN(QuizTest)
#include "test_quiz.moc"
