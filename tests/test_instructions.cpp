// The instructions window: its design as drawn, its OK button, the keys it
// takes and refuses, and its closing.
#include "forms/runtime.h"
#include "quiz/form3.h"
#include "quiz/kestrom.h"
#include "support/windows.h"
#include "support/windowtest.h"

#include <QAction>
#include <QPointer>
#include <QtTest>

class InstructionsTest : public WindowTest {
    Q_OBJECT

    // Opens the window as the Help menu does; null when it did not open.
    Form3* open()
    {
        return trigger(k, "mnuHelp") && Form3::IsLoaded() ? &Form3::Default() : nullptr;
    }

private slots:

    void window()
    {
        Form3* f = open();
        QVERIFY(f);
        QVERIFY(QTest::qWaitForWindowExposed(f, WaitCeiling));
        QCOMPARE(f->windowTitle(), QStringLiteral("Tavorix [Указания]"));
        const auto flags = f->windowFlags();
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Window);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(f->showInTaskbar());
        QVERIFY(!f->parentWidget());
        QCOMPARE(f->centralWidget()->size(), QSize(647, 220));
        QCOMPARE(f->minimumSize(), f->maximumSize());
        QVERIFY(!f->windowIcon().isNull());
        QVERIFY(f->isEnabled());
        QVERIFY(!k->isEnabled());
    }

    // The picture fills the client area from its top-left corner; only the OK
    // button covers part of it.
    void pictureFillsTheClientArea()
    {
        Form3* f = open();
        QVERIFY(f);
        QVERIFY(QTest::qWaitForWindowExposed(f, WaitCeiling));
        const QImage shown = f->centralWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage picture = QImage(QStringLiteral(":/pictures/instructions.bmp")).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(picture.size(), QSize(650, 230));
        QCOMPARE(shown.size(), QSize(647, 220));
        const QRect button = f->Command1->geometry();
        int differ = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (!button.contains(x, y) && shown.pixel(x, y) != picture.pixel(x, y))
                    ++differ;
        QCOMPARE(differ, 0);
    }

    void okButton()
    {
        Form3* f = open();
        QVERIFY(f);
        QVERIFY(QTest::qWaitForWindowExposed(f, WaitCeiling));
        QPushButton* ok = f->Command1;
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        // left 4080, top 2760, width 1455, height 405 twips
        QCOMPARE(ok->geometry(), QRect(4080 / 15, 2760 / 15, 1455 / 15, 405 / 15));
        QCOMPARE(ok->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(ok->font().pointSizeF(), 8.25);
        QVERIFY(!ok->font().bold());
        QVERIFY(!ok->isDefault());
        QVERIFY(!ok->autoDefault());
        QCOMPARE(f->focusWidget(), ok);
    }

    // No cancel button and no key handler: Esc leaves the window open and the
    // quiz window disabled, wherever it is pressed.
    void escapeDoesNothing()
    {
        Form3* f = open();
        QVERIFY(f);
        QVERIFY(QTest::qWaitForWindowExposed(f, WaitCeiling));
        QTest::keyClick(f->Command1, Qt::Key_Escape);
        QTest::keyClick(f, Qt::Key_Escape);
        QVERIFY(settle());
        QVERIFY(Form3::IsLoaded());
        QVERIFY(f->isVisible());
        QVERIFY(!k->isEnabled());
    }

    // Enter presses OK only while OK has the focus: it is not a default button.
    void enterNeedsTheFocusOnOk()
    {
        Form3* f = open();
        QVERIFY(f);
        QVERIFY(QTest::qWaitForWindowExposed(f, WaitCeiling));
        f->Command1->clearFocus();
        QTest::keyClick(f, Qt::Key_Return);
        QVERIFY(Form3::IsLoaded());
        QVERIFY(!k->isEnabled());
    }

    void closes_data()
    {
        QTest::addColumn<Road>("road");
        QTest::newRow("OK click") << Road(roads::Click);
        QTest::newRow("Enter on OK") << roads::Key(Qt::Key_Return);
        QTest::newRow("keypad Enter on OK") << roads::Key(Qt::Key_Enter, Qt::KeypadModifier);
        QTest::newRow("Space on OK") << roads::Key(Qt::Key_Space);
        QTest::newRow("close box") << Road(roads::Close);
    }
    void closes()
    {
        QFETCH(Road, road);
        Form3* f = open();
        QVERIFY(f);
        closeAndCheckHandBack(f, f->Command1, road);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!Form3::IsLoaded());
    }

    // Every opening loads the window anew, centred wherever it was left.
    void reopensCentred()
    {
        Form3* f = open();
        QVERIFY(f);
        QVERIFY(QTest::qWaitForWindowExposed(f, WaitCeiling));
        QPointer<Form3> first(f);
        f->move(5, 5);
        QTest::mouseClick(f->Command1, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());

        f = open();
        QVERIFY(f);
        QVERIFY(QTest::qWaitForWindowExposed(f, WaitCeiling));
        const QRect screen = f->screen()->availableGeometry();
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(f->frameGeometry().center().x() - screen.center().x()) <= 1, WaitCeiling);
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(f->frameGeometry().center().y() - screen.center().y()) <= 1, WaitCeiling);
        QCOMPARE(f->focusWidget(), f->Command1);
    }
};

QTEST_MAIN(InstructionsTest)
#include "test_instructions.moc"
