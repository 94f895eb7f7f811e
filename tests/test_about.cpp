// The About window: its version line, its design as drawn, the texts it shows
// at every opening, its buttons and the ways it closes.
#include "about/frmabout.h"
#include "about/versiontext.h"
#include "forms/runtime.h"
#include "quiz/kestrom.h"
#include "support/msgboxcatcher.h"
#include "support/windows.h"
#include "support/windowtest.h"

#include <QAction>
#include <QPointer>
#include <QtTest>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {
const QString Description = QStringLiteral(
    "Предназначението  на  приложението е за развлечение  и проверка на знанията ви  за работа с работната "
    "среда на прозореца My Computer.");
const QString Wish = QStringLiteral("Желаем Ви приятна и ползотворна работа!");

// What the window showed when it became visible.
struct Seen {
    QString caption, title, version;
};

class ShowWatcher : public QObject {
public:
    QList<Seen> seen;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* about = qobject_cast<frmAbout*>(watched))
                seen << Seen{about->windowTitle(), about->lblTitle->text(), about->lblVersion->text()};
        }
        return false;
    }
};

} // namespace

class AboutTest : public WindowTest {
    Q_OBJECT

    // Opens the window as the Help menu does; null when it did not open.
    frmAbout* open()
    {
        return trigger(k, "mnuAbout") && frmAbout::IsLoaded() ? &frmAbout::Default() : nullptr;
    }

private slots:

    void versionText_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("revision");
        QTest::addColumn<QString>("text");
        QTest::newRow("1.0.0") << 1 << 0 << 0 << "Version 1.0.0";
        QTest::newRow("2.10.3") << 2 << 10 << 3 << "Version 2.10.3";
        QTest::newRow("no group separator") << 1 << 1234 << 0 << "Version 1.1234.0";
        QTest::newRow("largest parts") << 32767 << 32767 << 32767 << "Version 32767.32767.32767";
    }
    void versionText()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, revision);
        QFETCH(QString, text);
        // A locale that groups digits and has its own digits must not leak in.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
        const QString got = about::VersionText(int16_t(major), int16_t(minor), int16_t(revision));
        QLocale::setDefault(before);
        QCOMPARE(got, text);
    }

    // The design captions never reach the screen, at the first opening or a later one.
    void loadAtEveryOpening()
    {
        ShowWatcher watcher;
        qApp->installEventFilter(&watcher);

        frmAbout* opened = open();
        QVERIFY(opened);
        frmAbout& first = *opened;
        QPointer<frmAbout> firstWindow(&first);
        QVERIFY(QTest::qWaitForWindowExposed(&first, WaitCeiling));
        // A stale text would survive into the second opening only if the window
        // were kept and not loaded anew.
        first.lblVersion->setText(QStringLiteral("stale"));
        first.setWindowTitle(QStringLiteral("stale"));
        QTest::mouseClick(first.cmdOK, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(firstWindow.isNull());

        opened = open();
        QVERIFY(opened);
        frmAbout& second = *opened;
        QVERIFY(QTest::qWaitForWindowExposed(&second, WaitCeiling));
        qApp->removeEventFilter(&watcher);

        QCOMPARE(watcher.seen.size(), 2);
        for (const Seen& s : watcher.seen) {
            QCOMPARE(s.caption, QStringLiteral("About Tavorix"));
            QCOMPARE(s.title, QStringLiteral("Tavorix"));
            QCOMPARE(s.version, QStringLiteral("Version 1.0.0"));
        }
    }

    void texts()
    {
        frmAbout* opened = open();
        QVERIFY(opened);
        frmAbout& about = *opened;
        QCOMPARE(about.lblDescription->text(), Description);
        QCOMPARE(about.lblDisclaimer->text(), Wish);
        QCOMPARE(about.cmdOK->text(), QStringLiteral("OK"));
        QCOMPARE(about.cmdSysInfo->text(), QStringLiteral("&System Info..."));
        // Rich text would fold the double blanks of the description.
        for (QLabel* label : {about.lblDescription, about.lblDisclaimer, about.lblTitle, about.lblVersion})
            QCOMPARE(label->textFormat(), Qt::PlainText);
        for (QLabel* label : {about.lblDescription, about.lblDisclaimer}) {
            QCOMPARE(label->font().family(), QStringLiteral("Arial"));
            QCOMPARE(label->font().pointSizeF(), 8.25);
            QVERIFY(label->wordWrap());
        }
    }

    // Every text fits its box: nothing is cut off at the foot.
    void textsFitTheirBoxes()
    {
        frmAbout* opened = open();
        QVERIFY(opened);
        frmAbout& about = *opened;
        QVERIFY(QTest::qWaitForWindowExposed(&about, WaitCeiling));
        for (QLabel* label : {about.lblDescription, about.lblDisclaimer, about.lblTitle, about.lblVersion}) {
            const int needed = label->heightForWidth(label->width());
            QVERIFY2(needed <= label->height(),
                     qPrintable(QStringLiteral("%1 needs %2 px, has %3").arg(label->objectName()).arg(needed).arg(label->height())));
        }
    }

    void window()
    {
        frmAbout* opened = open();
        QVERIFY(opened);
        frmAbout& about = *opened;
        QVERIFY(QTest::qWaitForWindowExposed(&about, WaitCeiling));
        const auto flags = about.windowFlags();
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!about.showInTaskbar());
        QCOMPARE(about.centralWidget()->size(), QSize(382, 237));
        QCOMPARE(about.minimumSize(), about.maximumSize());
        QVERIFY(!about.windowIcon().isNull());
        // No owner: disabling the quiz window must not disable this one.
        QVERIFY(!about.parentWidget());
        QVERIFY(about.isEnabled());
        QVERIFY(!k->isEnabled());
        const QRect screen = about.screen()->availableGeometry();
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(about.frameGeometry().center().x() - screen.center().x()) <= 1, WaitCeiling);
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(about.frameGeometry().center().y() - screen.center().y()) <= 1, WaitCeiling);
    }

#ifdef Q_OS_WIN
    // Windows gives a taskbar button to every unowned top-level window and to
    // any window that asks with WS_EX_APPWINDOW; an owned window without it
    // has none. A tool window would have none either, but the wrong, small
    // title bar. Checked at each opening, since each loads a new window.
    void noTaskbarButton()
    {
        for (int opening = 1; opening <= 2; ++opening) {
            frmAbout* about = open();
            QVERIFY(about);
            QVERIFY(QTest::qWaitForWindowExposed(about, WaitCeiling));
            const auto hwnd = reinterpret_cast<HWND>(about->winId());
            QVERIFY(GetWindow(hwnd, GW_OWNER));
            const LONG_PTR ex = GetWindowLongPtrW(hwnd, GWL_EXSTYLE);
            QVERIFY(!(ex & WS_EX_APPWINDOW));
            QVERIFY(!(ex & WS_EX_TOOLWINDOW));
            // Disabling the quiz window leaves its owned windows working.
            QVERIFY(IsWindowEnabled(hwnd));
            about->cmdOK->click();
            QTRY_VERIFY(!frmAbout::IsLoaded());
        }
        // The quiz window keeps its own button.
        const auto quiz = reinterpret_cast<HWND>(k->winId());
        QVERIFY(!GetWindow(quiz, GW_OWNER));
        QVERIFY(!(GetWindowLongPtrW(quiz, GWL_EXSTYLE) & WS_EX_TOOLWINDOW));
    }
#endif

    // Places in twips from the design, at 15 twips a pixel.
    void places_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("twips");
        QTest::newRow("picIcon") << "picIcon" << QRect(240, 240, 540, 540);
        QTest::newRow("cmdOK") << "cmdOK" << QRect(4245, 2625, 1260, 345);
        QTest::newRow("cmdSysInfo") << "cmdSysInfo" << QRect(4260, 3075, 1245, 345);
        QTest::newRow("lblDescription") << "lblDescription" << QRect(1050, 1125, 4485, 1170);
        QTest::newRow("lblTitle") << "lblTitle" << QRect(1050, 240, 3885, 480);
        QTest::newRow("lblVersion") << "lblVersion" << QRect(1050, 780, 3885, 225);
        QTest::newRow("lblDisclaimer") << "lblDisclaimer" << QRect(255, 2625, 3870, 825);
    }
    void places()
    {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        frmAbout* opened = open();
        QVERIFY(opened);
        frmAbout& about = *opened;
        auto* w = about.findChild<QWidget*>(name);
        QVERIFY(w);
        QCOMPARE(w->geometry(), QRect(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15));
    }

    // The etched rule as drawn: one grey row from (90, 2445) and two white rows
    // from (105, 2460), both to 5654 twips, over the window's own background.
    void etchedRule()
    {
        frmAbout* opened = open();
        QVERIFY(opened);
        frmAbout& about = *opened;
        QVERIFY(QTest::qWaitForWindowExposed(&about, WaitCeiling));
        QCOMPARE(about.Line1[0]->borderColor(), forms::OleColor(0xFFFFFF));
        QCOMPARE(about.Line1[1]->borderColor(), forms::OleColor(0x808080));
        const QImage image = about.centralWidget()->grab().toImage();
        const QColor grey(128, 128, 128), white(255, 255, 255);
        const QColor ground = about.centralWidget()->palette().color(QPalette::Window);
        QVERIFY(ground != grey && ground != white);
        auto at = [&](int x, int y) { return QColor(image.pixel(x, y)); };
        // 5654 twips end at pixel 377, which is no longer drawn.
        QCOMPARE(at(6, 163), grey);
        QCOMPARE(at(376, 163), grey);
        QCOMPARE(at(5, 163), ground);
        QCOMPARE(at(377, 163), ground);
        for (int y : {164, 165}) {
            QCOMPARE(at(7, y), white);
            QCOMPARE(at(376, y), white);
            QCOMPARE(at(6, y), ground);
            QCOMPARE(at(377, y), ground);
        }
        QCOMPARE(at(100, 162), ground);
        QCOMPARE(at(100, 166), ground);
    }

    void iconIsTheApplicationIcon()
    {
        frmAbout* opened = open();
        QVERIFY(opened);
        frmAbout& about = *opened;
        const QPixmap shown = about.picIcon->pixmap();
        QCOMPARE(shown.size(), QSize(32, 32));
        const QImage expected = QPixmap(QStringLiteral(":/pictures/tavorix.ico")).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(shown.toImage().convertToFormat(QImage::Format_ARGB32), expected);
        QCOMPARE(about.picIcon->focusPolicy(), Qt::NoFocus);
    }

    // System Info stays greyed: no click, no access key, no Tab reaches it,
    // so the command never runs and no message comes up.
    void sysInfoStaysDisabled()
    {
        frmAbout* opened = open();
        QVERIFY(opened);
        frmAbout& about = *opened;
        QVERIFY(QTest::qWaitForWindowExposed(&about, WaitCeiling));
        MessageBoxCatcher catcher;
        QVERIFY(!about.cmdSysInfo->isEnabled());
        QTest::mouseClick(about.cmdSysInfo, Qt::LeftButton);
        QTest::keyClick(&about, Qt::Key_S, Qt::AltModifier);
        QCOMPARE(about.focusWidget(), about.cmdOK);
        QTest::keyClick(about.cmdOK, Qt::Key_Tab);
        QCOMPARE(about.focusWidget(), about.cmdOK);
        QVERIFY(settle());
        QVERIFY(catcher.boxes.isEmpty());
        QVERIFY(!about.cmdSysInfo->isEnabled());
        QVERIFY(frmAbout::IsLoaded());
    }

    // OK, Enter and Esc press OK; close() is the close box's road. Each one
    // unloads the window and enables the quiz window; only OK itself hands
    // the input back a second time.
    void closes_data()
    {
        QTest::addColumn<Road>("road");
        QTest::newRow("OK click") << Road(roads::Click);
        QTest::newRow("Enter") << roads::Key(Qt::Key_Return);
        QTest::newRow("keypad Enter") << roads::Key(Qt::Key_Enter, Qt::KeypadModifier);
        QTest::newRow("Esc") << roads::Key(Qt::Key_Escape);
        QTest::newRow("close box") << Road(roads::Close);
    }
    void closes()
    {
        QFETCH(Road, road);
        frmAbout* about = open();
        QVERIFY(about);
        closeAndCheckHandBack(about, about->cmdOK, road);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!frmAbout::IsLoaded());
    }
};

QTEST_MAIN(AboutTest)
#include "test_about.moc"
