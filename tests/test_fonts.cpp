// Every text that Qt draws in its default font comes out in a proportional
// sans face on a machine that has only the fonts of the build's package list:
// the test runs on a fontconfig limited to those fonts.
#include "app/start.h"
#include "about/frmabout.h"
#include "forms/msgbox.h"
#include "forms/runtime.h"
#include "quiz/kestrom.h"
#include "support/msgboxcatcher.h"
#include "support/windows.h"
#include "support/windowtest.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

// One data row per place; fontsOf gathers a label and font for each widget there, and proportional
// checks each one. It reads k, which initTestCase sets, so initTestCase must have run first.
class FontsTest : public QObject {
    Q_OBJECT
    Kestrom* k = nullptr;

    // The font of each widget that the row shows, by what the pupil sees.
    QList<QPair<QString, QFont>> fontsOf(const QString& place)
    {
        // If the place matches no branch, or its branch finds nothing, the list stays empty and
        // proportional's emptiness check fails the row.
        QList<QPair<QString, QFont>> out;
        if (place == "menus") {
            out << qMakePair(QStringLiteral("menu bar"), k->menuBar()->font());
            // Each top-level action of the menu bar is taken to carry a menu, and its font is
            // labelled by the action's text.
            for (QAction* top : k->menuBar()->actions())
                out << qMakePair(top->text(), top->menu()->font());
        } else if (place == "message box") {
            MessageBoxCatcher catcher;
            // The callback reads the box while it is modal and on screen. If the active modal
            // widget is not a QMessageBox, the callback adds nothing.
            catcher.whileUp = [&](const CaughtBox&) {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box)
                    return;
                // Labels with empty text are skipped because they draw no text.
                for (QLabel* label : box->findChildren<QLabel*>())
                    if (!label->text().isEmpty())
                        out << qMakePair(label->text(), label->font());
                for (QAbstractButton* button : box->buttons())
                    out << qMakePair(button->text(), button->font());
            };
            // Shows a real exclamation box. The catcher runs its callback while the box is up, and
            // that callback fills out.
            forms::MsgBox(QStringLiteral("Отговорите с червено кръстче са грешни."), forms::vbExclamation);
        } else if (place == "context menu") {
            // A right click is posted to the first Num box rather than sent. The menu then opens
            // from the event loop that qWaitFor spins.
            QWidget* box = k->Num[0];
            QCoreApplication::postEvent(box, new QContextMenuEvent(QContextMenuEvent::Mouse, QPoint(5, 5),
                                                                   box->mapToGlobal(QPoint(5, 5))));
            // If no menu pops up within WaitCeiling, out stays empty and the row fails.
            if (QTest::qWaitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }, WaitCeiling)) {
                QMenu* menu = static_cast<QMenu*>(QApplication::activePopupWidget());
                out << qMakePair(QStringLiteral("context menu"), menu->font());
                // The popup is closed so that it does not linger into the next row.
                menu->close();
            }
        } else if (place == "About window") {
            // When trigger finds no such command, qFail records the failure and the early return
            // keeps frmAbout::Default from loading a window.
            if (!trigger(k, "mnuAbout")) {
                QTest::qFail("the quiz window has no About command", __FILE__, __LINE__);
                return out;
            }
            frmAbout& about = frmAbout::Default();
            out << qMakePair(about.cmdOK->text(), about.cmdOK->font())
                << qMakePair(about.lblTitle->text(), about.lblTitle->font());
            // Unloads the About window so that it does not stay up into later rows.
            about.Unload();
        }
        return out;
    }

private slots:
    // The end action and the last-form-unloaded action become no-ops, so closing windows cannot
    // end the test program. StartUp must then leave the quiz window loaded and active.
    void initTestCase()
    {
        forms::setEndAction([] {});
        forms::setLastFormUnloadedAction([] {});
        StartUp();
        QVERIFY(Kestrom::IsLoaded());
        k = &Kestrom::Default();
        QVERIFY(waitForActive(k));
    }
    void cleanupTestCase() { UnloadAllWindows(); }

    void proportional_data()
    {
        QTest::addColumn<QString>("place");
        for (const char* place : {"menus", "message box", "context menu", "About window"})
            QTest::newRow(place) << QString::fromLatin1(place);
    }
    void proportional()
    {
        QFETCH(QString, place);
        const auto fonts = fontsOf(place);
        QVERIFY(!fonts.isEmpty());
        for (const auto& [what, font] : fonts) {
            // QFontInfo reports the face that fontconfig actually matched, not the one the font
            // asked for. The failure message names the widget text, the matched family and a
            // monospaced mark.
            const QFontInfo drawn(font);
            QVERIFY2(!drawn.fixedPitch() && drawn.family() == "Liberation Sans",
                     qPrintable(QStringLiteral("%1: %2%3").arg(what, drawn.family(),
                                                                drawn.fixedPitch() ? " (monospaced)" : "")));
        }
    }
};

QTEST_MAIN(FontsTest)
#include "test_fonts.moc"
