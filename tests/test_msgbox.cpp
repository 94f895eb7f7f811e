// The check's message on a real X server, under each window manager or none:
// however the pupil closes it, the quiz window is the active window again for
// Qt, the X server and the window manager, so typing and the menu keys reach it.
#include "quiz/form3.h"
#include "quiz/kestrom.h"
#include "support/msgboxcatcher.h"
#include "support/windows.h"
#include "support/windowtest.h"
#include "support/x11.h"

#include <QMessageBox>
#include <QPointer>
#include <QtTest>

namespace {
const QString ResultTitle = QStringLiteral("Резултат");

// A way of closing the message box as the pupil does, through the X server.
using BoxRoad = std::function<bool(QMessageBox* box)>;
BoxRoad keys(const QStringList& keys)
{
    return [keys](QMessageBox*) { return x11::keys(keys); };
}
bool clickOk(QMessageBox* box)
{
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    return ok && x11::click(ok, ok->rect().center());
}

// Real keys through the X server; returns once the last one has reached the
// program and all it set off has been handled. Whether a shortcut ran is then
// decided: it either did by now or never will.
bool press(const QStringList& keys, Qt::Key last)
{
    EventCounter arrived(QEvent::KeyRelease, last);
    qApp->installEventFilter(&arrived);
    const bool sent = x11::keys(keys) && QTest::qWaitFor([&] { return arrived.count > 0; }, WaitCeiling);
    qApp->removeEventFilter(&arrived);
    return sent && settle();
}
} // namespace

class MessageBoxTest : public RealWindowTest {
    Q_OBJECT
private slots:
    // The result message closed each way, then the quiz window's keys one by
    // one: New test (F2), the check (F3), the instructions (F1), Exit (Ctrl+X).
    void menuKeysAfterTheMessage_data()
    {
        QTest::addColumn<BoxRoad>("road");
        QTest::addColumn<bool>("needsManager");
        QTest::newRow("Enter") << keys({"Return"}) << false;
        QTest::newRow("keypad Enter") << keys({"KP_Enter"}) << false;
        QTest::newRow("Space") << keys({"space"}) << false;
        QTest::newRow("Esc") << keys({"Escape"}) << false;
        QTest::newRow("click on OK") << BoxRoad(clickOk) << false;
        QTest::newRow("Alt+F4") << keys({"alt+F4"}) << true;
    }
    void menuKeysAfterTheMessage()
    {
        QFETCH(BoxRoad, road);
        QFETCH(bool, needsManager);
        if (needsManager && !x11::windowManagerRedirects())
            QSKIP("needs a window manager");

        // One right answer typed, then the check by its key.
        MessageBoxCatcher catcher;
        bool closedByRoad = false;
        catcher.whileUp = [&](const CaughtBox&) {
            QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            closedByRoad = box && road(box)
                && QTest::qWaitFor([&] { return !box || !box->isVisible(); }, WaitCeiling);
        };
        // The message blocks the quiz window before F3's release reaches it.
        QVERIFY(x11::keys({"2", "F3"}));
        QTRY_COMPARE_WITH_TIMEOUT(catcher.boxes.size(), 1, WaitCeiling);
        QCOMPARE(catcher.boxes[0].title, ResultTitle);
        QVERIFY(closedByRoad);
        // The check has gone on past its message: the right answer is locked.
        QTRY_VERIFY_WITH_TIMEOUT(!k->Num[0]->isEnabled(), WaitCeiling);
        QVERIFY(waitForActive(k));

        QVERIFY(press({"F2"}, Qt::Key_F2));
        QVERIFY2(k->Num[0]->isEnabled() && k->Num[0]->text().isEmpty(), "F2 did not start a new test");

        QVERIFY(x11::keys({"F3"}));
        QTRY_COMPARE_WITH_TIMEOUT(catcher.boxes.size(), 2, WaitCeiling);
        QVERIFY(waitForActive(k));

        QVERIFY(press({"F1"}, Qt::Key_F1));
        QVERIFY2(Form3::IsLoaded(), "F1 did not open the instructions");
        QVERIFY(waitForActive(&Form3::Default()));
        // Its release may go to the window as it goes: wait for the window.
        QVERIFY(x11::keys({"Return"}));
        QTRY_VERIFY_WITH_TIMEOUT(!Form3::IsLoaded(), WaitCeiling);
        QVERIFY(waitForActive(k));

        QVERIFY(press({"ctrl+x"}, Qt::Key_X));
        QCOMPARE(ends, 1);
    }
};

QTEST_MAIN(MessageBoxTest)
#include "test_msgbox.moc"
