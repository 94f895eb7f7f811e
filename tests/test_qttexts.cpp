// Qt's own texts in the language of the user the program runs for, as the
// desktop is set up at start: the answer box's context menu, in Bulgarian
// for a Bulgarian user and in English otherwise, offers no Ctrl+X, which ends
// the program. The user's language comes from the system (LANG, or the
// locale that Wine takes from it); TAVORIX_EXPECTED_LANGUAGE names the
// language the test expects, "bg" or "en".
#include "forms/desktop.h"
#include "quiz/kestrom.h"
#include "support/windows.h"
#include "support/windowtest.h"

#include <QApplication>
#include <QMenu>
#include <QRegularExpression>
#include <QtTest>

class QtTextsTest : public WindowTest {
    Q_OBJECT

private slots:
    void answerBoxMenu()
    {
        const QString expected = qEnvironmentVariable("TAVORIX_EXPECTED_LANGUAGE");
        QVERIFY2(expected == "bg" || expected == "en", "TAVORIX_EXPECTED_LANGUAGE is bg or en");
        QVERIFY(QTest::qWaitForWindowExposed(k, WaitCeiling));
        QVERIFY(waitForActive(k));

        QMenu* menu = openContextMenu(k->Num[3]);
        QVERIFY(menu);
        const auto closeMenu = qScopeGuard([menu] { menu->close(); });

        QStringList captions, keys;
        for (const QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            captions << action->text().section('\t', 0, 0);
            keys << action->text().section('\t', 1);
        }
        const QString seen = captions.join(" | ");
        if (expected == "en") {
            QCOMPARE(captions, (QStringList{"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"}));
        } else {
            QCOMPARE(captions.size(), 7);
            static const QRegularExpression cyrillic(QStringLiteral("^[^A-Za-z]*\\p{Cyrillic}[^A-Za-z]*$"));
            for (const QString& caption : captions)
                QVERIFY2(cyrillic.match(caption).hasMatch(), qPrintable(seen));
        }
        // No entry offers the key that the window's menu owns; the others keep theirs.
        const QString ctrlX = QKeySequence(Qt::CTRL | Qt::Key_X).toString(QKeySequence::NativeText);
        for (const QString& key : keys)
            QVERIFY2(!key.contains(ctrlX) && !key.contains("Ctrl+X"), qPrintable(keys.join(" | ")));
        QVERIFY2(!keys.filter(QRegularExpression(".+")).isEmpty(), qPrintable(keys.join(" | ")));
    }
};

QTEST_MAIN(QtTextsTest)
#include "test_qttexts.moc"
