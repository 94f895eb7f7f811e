// The program on a real X server under a window manager, as a pupil meets it:
// where its windows land (and what a silent window manager costs them), a
// secondary window staying above the quiz window whatever is clicked, Qt's
// own texts in Bulgarian with no Cut on Ctrl+X, the answer boxes'
// two-character limit counted in whole characters, and the check for a
// display before start letting a working one through.
#include "about/frmabout.h"
#include "forms/desktop.h"
#include "forms/runtime.h"
#include "forms/textbox.h"
#include "quiz/form3.h"
#include "quiz/kestrom.h"
#include "support/windows.h"
#include "support/windowtest.h"
#include "support/x11.h"

#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ctime>
#include <limits>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
// Twice the centre, so that odd and even sizes compare exactly.
int doubledCentre(int start, int length) { return 2 * start + length; }

// The processor time the program has used, all its threads.
qint64 processCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}
} // namespace

class DesktopTest : public QObject {
    Q_OBJECT
    Kestrom* k = nullptr;

    QWidget* open(const QString& window)
    {
        if (window == "quiz")
            return k;
        if (!trigger(k, window == "about" ? "mnuAbout" : "mnuHelp"))
            return nullptr;
        if (window == "about")
            return frmAbout::IsLoaded() ? &frmAbout::Default() : nullptr;
        return Form3::IsLoaded() ? static_cast<QWidget*>(&Form3::Default()) : nullptr;
    }

    static QTestData& windowRow(const char* name) { return QTest::newRow(name) << QString::fromLatin1(name); }

private slots:
    void initTestCase()
    {
        forms::setEndAction([] {});
        forms::setLastFormUnloadedAction([] {});
        forms::setUpDesktop();
    }
    void init()
    {
        k = &Kestrom::Default();
        k->Show();
        QVERIFY(waitForActive(k));
    }
    void cleanup()
    {
        UnloadAllWindows();
        k = nullptr;
    }

    // The whole frame, title bar included, is centred on the screen's free
    // area; a window larger than that area has its frame's top-left corner on
    // the screen. Run on a large screen and on a small, scaled one.
    void placement_data()
    {
        QTest::addColumn<QString>("window");
        windowRow("quiz");
        windowRow("instructions");
        windowRow("about");
    }
    void placement()
    {
        QFETCH(QString, window);
        QWidget* w = open(window);
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w, WaitCeiling));
        const qreal ratio = w->devicePixelRatioF();
        const QRect logical = w->screen()->availableGeometry();
        const QRect area(QPoint(qRound(logical.x() * ratio), qRound(logical.y() * ratio)),
                         QSize(qRound(logical.width() * ratio), qRound(logical.height() * ratio)));
        const int slack = int(std::ceil(ratio)); // one pixel of the window's own
        QTRY_VERIFY_WITH_TIMEOUT(x11::frameOf(w) != x11::None, WaitCeiling);
        const auto placed = [&](QString* why) {
            const QRect frame = x11::outerGeometry(x11::frameOf(w));
            const QRect client = x11::outerGeometry(x11::Window(w->winId()));
            *why = QStringLiteral("frame (%1,%2 %3x%4), client (%5,%6 %7x%8), area (%9,%10 %11x%12)")
                       .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())
                       .arg(client.x()).arg(client.y()).arg(client.width()).arg(client.height())
                       .arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height());
            // A frame that is no larger than the window is no frame at all.
            if (frame.height() <= client.height())
                return false;
            const auto fits = [&](int start, int length, int areaStart, int areaLength) {
                if (length <= areaLength)
                    return std::abs(doubledCentre(start, length) - doubledCentre(areaStart, areaLength)) <= 2 * slack;
                return start >= areaStart && start <= areaStart + slack;
            };
            return fits(frame.x(), frame.width(), area.x(), area.width())
                && fits(frame.y(), frame.height(), area.y(), area.height());
        };
        QString why;
        QTRY_VERIFY2_WITH_TIMEOUT(placed(&why), qPrintable(why), WaitCeiling);
        qInfo("%s: %s", qPrintable(window), qPrintable(why));
    }

    // A window manager that claims to answer frame requests and does not (a
    // broken or stalled one) holds no window's opening up: the quiz window
    // opens within a quarter of a second of its time without the claim, and
    // waits asleep, not spinning. Needs an X server without a window manager,
    // whose root window the test makes claim the request; the test's own
    // connection keeps the server from resetting meanwhile.
    void silentManagerHoldsNoWindowUp()
    {
        if (x11::windowManagerRuns())
            QSKIP("needs an X server without a window manager");
        UnloadAllWindows();
        k = nullptr;
        struct Cost {
            qint64 wallMs = std::numeric_limits<qint64>::max(), cpuMs = std::numeric_limits<qint64>::max();
        };
        // The cheapest of a few openings: a busy machine adds to each at random.
        const auto opening = [] {
            Cost least;
            for (int i = 0; i < 5; ++i) {
                QElapsedTimer wall;
                const qint64 cpu = processCpuMs();
                wall.start();
                Kestrom::Default().Show();
                least.wallMs = std::min(least.wallMs, wall.elapsed());
                least.cpuMs = std::min(least.cpuMs, processCpuMs() - cpu);
                UnloadAllWindows();
            }
            return least;
        };
        const Cost plain = opening();
        x11::setAtomList(x11::root(), "_NET_SUPPORTED", {x11::atom("_NET_REQUEST_FRAME_EXTENTS")});
        const auto unclaim = qScopeGuard([] { x11::setAtomList(x11::root(), "_NET_SUPPORTED", {}); });
        const Cost claimed = opening();
        const QString costs = QStringLiteral("opening without the claim %1 ms (CPU %2 ms), with it %3 ms (CPU %4 ms)")
                                  .arg(plain.wallMs).arg(plain.cpuMs).arg(claimed.wallMs).arg(claimed.cpuMs);
        qInfo("%s", qPrintable(costs));
        QVERIFY2(claimed.wallMs - plain.wallMs < 250, qPrintable(costs));
        QVERIFY2(claimed.cpuMs - plain.cpuMs < 50, qPrintable(costs));
    }

    // A real click on the disabled quiz window does not hide the secondary
    // window: the activation that the click gives the quiz window goes on to
    // it, in front. The About window, which has no taskbar button, is owned
    // by the quiz window, so the window manager keeps it above even before
    // that; the instructions window is not, so that its taskbar button stays
    // its own. Each keeps its taskbar button, or its lack of one.
    void secondaryStaysAbove_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("taskbarButton");
        QTest::newRow("instructions") << "instructions" << true;
        QTest::newRow("about") << "about" << false;
    }
    void secondaryStaysAbove()
    {
        QFETCH(QString, window);
        QFETCH(bool, taskbarButton);
        const bool owned = !taskbarButton;
        QWidget* w = open(window);
        QVERIFY(w);
        QVERIFY(waitForActive(w));
        QCOMPARE(x11::transientFor(w), owned ? x11::Window(k->winId()) : x11::Window(x11::None));
        QTRY_VERIFY_WITH_TIMEOUT(x11::frameOf(w) != x11::None, WaitCeiling);
        QCOMPARE(!x11::atomList(w, "_NET_WM_STATE").contains(x11::atom("_NET_WM_STATE_SKIP_TASKBAR")),
                 taskbarButton);

        // A release reaching the program is the sign that the X server has passed the click on.
        EventCounter counter(QEvent::MouseButtonRelease);
        k->windowHandle()->installEventFilter(&counter);
        // A corner of the quiz picture that the secondary window does not cover.
        QVERIFY(!w->frameGeometry().contains(k->centralWidget()->mapToGlobal(QPoint(4, 4))));
        QVERIFY(x11::click(k->centralWidget(), QPoint(4, 4)));
        // The window manager has acted on the click once it reaches the program.
        QTRY_COMPARE_WITH_TIMEOUT(counter.count, 1, WaitCeiling);
        const auto above = [&] {
            const auto stack = x11::stacking();
            return stack.indexOf(x11::frameOf(w)) > stack.indexOf(x11::frameOf(k));
        };
        if (owned)
            QVERIFY(above());
        QVERIFY(!k->isEnabled());
        QVERIFY(w->isVisible());
        QVERIFY(waitForActive(w));
        QTRY_VERIFY_WITH_TIMEOUT(above(), WaitCeiling);
        QCOMPARE(!x11::atomList(w, "_NET_WM_STATE").contains(x11::atom("_NET_WM_STATE_SKIP_TASKBAR")),
                 taskbarButton);
    }

    // Qt's own texts come in the user's language, and the answer box's menu
    // offers no key that the window's menus own: Ctrl+X ends the program. Qt
    // leaves out a key only while its window is active; a right-click can
    // reach the quiz window before it is.
    void contextMenu_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("quizActive");
        QTest::newRow("Bulgarian") << "bg_BG" << true;
        QTest::newRow("English") << "en_US" << true;
        QTest::newRow("Bulgarian, another window active") << "bg_BG" << false;
        QTest::newRow("English, another window active") << "en_US" << false;
    }
    void contextMenu()
    {
        QFETCH(QString, locale);
        QFETCH(bool, quizActive);
        QWidget other;
        if (!quizActive) {
            other.show();
            QVERIFY(waitForActive(&other));
        }
        QLocale::setDefault(QLocale(locale));
        forms::loadQtTranslations();
        const auto restore = qScopeGuard([] {
            QLocale::setDefault(QLocale::system());
            forms::loadQtTranslations();
        });

        QMenu* menu = openContextMenu(k->Num[3]);
        QVERIFY(menu);
        const auto closeMenu = qScopeGuard([menu] { menu->close(); });

        // Cut, as Qt's translation for the locale names it.
        const QString cut = QCoreApplication::translate("QLineEdit", "Cu&t");
        if (locale == "bg_BG")
            QVERIFY2(cut.contains(QRegularExpression("\\p{Cyrillic}")), qPrintable(cut));
        else
            QCOMPARE(cut, QStringLiteral("Cu&t"));
        QStringList captions;
        for (const QAction* action : menu->actions())
            captions << action->text().section('\t', 0, 0);
        QVERIFY2(captions.contains(cut), qPrintable(captions.join(" | ")));
        const QString ctrlX = QKeySequence(Qt::CTRL | Qt::Key_X).toString(QKeySequence::NativeText);
        int keysShown = 0;
        for (const QAction* action : menu->actions()) {
            QVERIFY2(!action->text().contains(ctrlX) && !action->text().contains("Ctrl+X"), qPrintable(action->text()));
            keysShown += action->text().contains('\t');
        }
        QVERIFY(keysShown > 0); // the other commands still show their keys
    }

    // The limit counts characters as the pupil sees them, and never leaves
    // half of one in the box.
    void wholeCharacters_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("after");
        const QString smile = QStringLiteral("\U0001F600");
        const QString thumb = QStringLiteral("\U0001F44D\U0001F3FD"); // with a skin tone: one character
        const QString flag = QStringLiteral("\U0001F1E7\U0001F1EC");
        const QString accented = QStringLiteral("\u0435\u0301"); // Cyrillic e and a combining acute
        QTest::newRow("digits pasted") << "" << 0 << "paste" << "123" << "12";
        QTest::newRow("digits pasted after one") << "1" << 1 << "paste" << "23" << "12";
        QTest::newRow("third digit typed") << "12" << 2 << "type" << "3" << "12";
        QTest::newRow("digit typed in front of two") << "12" << 0 << "type" << "3" << "12";
        QTest::newRow("emoji pasted after a digit") << "1" << 1 << "paste" << smile << "1" + smile;
        QTest::newRow("emoji pasted before a digit") << "1" << 0 << "paste" << smile << smile + "1";
        QTest::newRow("three emoji pasted") << "" << 0 << "paste" << smile + smile + smile << smile + smile;
        QTest::newRow("emoji with a digit between") << "" << 0 << "paste" << "1" + smile + "2" << "1" + smile;
        QTest::newRow("digit typed after an emoji") << smile << 2 << "type" << "5" << smile + "5";
        QTest::newRow("emoji pasted into a full box") << "12" << 1 << "paste" << smile << "12";
        QTest::newRow("emoji with a modifier") << "1" << 1 << "paste" << thumb + thumb << "1" + thumb;
        QTest::newRow("flag") << "1" << 1 << "paste" << flag + flag << "1" + flag;
        QTest::newRow("letter with its accent") << "1" << 1 << "paste" << accented + accented << "1" + accented;
        QTest::newRow("emoji over a selection") << "12" << -1 << "paste" << smile + smile + smile << smile + smile;
        // Longer than QLineEdit's own limit of 32767 units.
        const QString digits = QStringLiteral("1234567890").repeated(100'000);
        QTest::newRow("a million digits pasted") << "" << 0 << "paste" << digits << "12";
        QTest::newRow("a million digits pasted before one") << "9" << 0 << "paste" << digits << "19";
        QTest::newRow("a million emoji pasted after a digit") << "1" << 1 << "paste" << smile.repeated(500'000)
                                                              << "1" + smile;
        QTest::newRow("a million accented letters over a selection") << "12" << -1 << "paste"
                                                                     << accented.repeated(500'000)
                                                                     << accented + accented;
    }
    void wholeCharacters()
    {
        QFETCH(QString, before);
        QFETCH(int, cursor);
        QFETCH(QString, how);
        QFETCH(QString, input);
        QFETCH(QString, after);
        forms::TextBox* box = k->Num[0];
        box->setFocus();
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), box, WaitCeiling);
        box->setText(before);
        if (cursor < 0)
            box->selectAll();
        else
            box->setCursorPosition(cursor);
        if (how == "paste") {
            QGuiApplication::clipboard()->setText(input);
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClicks(box, input);
        }
        QCOMPARE(box->text(), after);
        QVERIFY(box->text().isValidUtf16());
    }

    // An X display that opens is enough, whatever else is missing; and a
    // platform that is neither X11 nor Wayland is Qt's to open.
    void displayOpens_data()
    {
        // NAME=VALUE sets a variable and NAME alone unsets it; "$DISPLAY" is
        // this test's own X display, "$LISTENING" a socket with a server
        // listening on it, "$STANDIN" a folder with a Wayland plugin.
        QTest::addColumn<QByteArrayList>("environment");
        QTest::addColumn<QByteArrayList>("arguments");
        QTest::newRow("Wayland socket without a server")
            << QByteArrayList{"WAYLAND_DISPLAY=/nonexistent/wayland-9"} << QByteArrayList{};
        QTest::newRow("Wayland session without XDG_RUNTIME_DIR")
            << QByteArrayList{"XDG_SESSION_TYPE=wayland", "XDG_RUNTIME_DIR"} << QByteArrayList{};
        QTest::newRow("Wayland compositor and plugin, no X display")
            << QByteArrayList{"DISPLAY", "WAYLAND_DISPLAY=$LISTENING", "QT_QPA_PLATFORM_PLUGIN_PATH=$STANDIN"}
            << QByteArrayList{};
        QTest::newRow("X display on the command line")
            << QByteArrayList{"DISPLAY=:65000"} << QByteArrayList{"-display", "$DISPLAY"};
        QTest::newRow("offscreen named, no display")
            << QByteArrayList{"QT_QPA_PLATFORM=offscreen", "DISPLAY"} << QByteArrayList{};
        QTest::newRow("offscreen on the command line, no display")
            << QByteArrayList{"DISPLAY"} << QByteArrayList{"-platform", "offscreen"};
    }
    void displayOpens()
    {
        QFETCH(QByteArrayList, environment);
        QFETCH(QByteArrayList, arguments);
        const QByteArray display = qgetenv("DISPLAY");
        QVERIFY(!display.isEmpty());
        const QByteArrayList touched{"DISPLAY",         "WAYLAND_DISPLAY", "WAYLAND_SOCKET",
                                     "XDG_SESSION_TYPE", "XDG_RUNTIME_DIR", "QT_QPA_PLATFORM",
                                     "QT_QPA_PLATFORM_PLUGIN_PATH"};
        QHash<QByteArray, std::optional<QByteArray>> saved;
        for (const QByteArray& name : touched)
            saved[name] = qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
        const auto restore = qScopeGuard([&] {
            for (auto it = saved.cbegin(); it != saved.cend(); ++it)
                it.value() ? qputenv(it.key(), *it.value()) : qunsetenv(it.key());
        });
        for (const QByteArray& name : touched) {
            if (name != "DISPLAY")
                qunsetenv(name);
        }
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QByteArray listening = QFile::encodeName(dir.filePath(QStringLiteral("wayland-1")));
        const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(server >= 0);
        const auto closeServer = qScopeGuard([server] { ::close(server); });
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        QVERIFY(listening.size() < qsizetype(sizeof address.sun_path));
        std::memcpy(address.sun_path, listening.constData(), std::size_t(listening.size()));
        QCOMPARE(::bind(server, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        QCOMPARE(::listen(server, 4), 0);

        for (QByteArray setting : environment) {
            setting.replace("$LISTENING", listening).replace("$STANDIN", TAVORIX_STANDIN_PLATFORMS);
            const qsizetype eq = setting.indexOf('=');
            if (eq < 0)
                qunsetenv(setting);
            else
                qputenv(setting.left(eq), setting.mid(eq + 1));
        }
        QByteArrayList argv{"Tavorix"};
        for (const QByteArray& a : arguments)
            argv << (a == "$DISPLAY" ? display : a);
        std::vector<char*> pointers;
        for (QByteArray& a : argv)
            pointers.push_back(a.data());
        QCOMPARE(forms::displayProblem(int(pointers.size()), pointers.data()), QString());
    }

    // A box at its default limit keeps that many characters, however many
    // UTF-16 units they take: a longer paste is cut after a whole one, and
    // keeps what the box held.
    void defaultLimitCountsCharacters_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("after");
        const QString smile = QStringLiteral("\U0001F600");
        const QString held(30'000, u'x');
        const QString digits(1'000'000, u'7');
        QTest::newRow("emoji into an empty box") << "" << 0 << smile.repeated(500'000) << smile.repeated(32767);
        QTest::newRow("digits in front of what the box holds")
            << held << 0 << digits << QString(32767 - held.size(), u'7') + held;
        QTest::newRow("digits after what the box holds")
            << held << int(held.size()) << digits << held + QString(32767 - held.size(), u'7');
    }
    void defaultLimitCountsCharacters()
    {
        QFETCH(QString, before);
        QFETCH(int, cursor);
        QFETCH(QString, input);
        QFETCH(QString, after);
        forms::TextBox box;
        QCOMPARE(box.maxLength(), 32767);
        box.setText(before);
        box.setCursorPosition(cursor);
        QGuiApplication::clipboard()->setText(input);
        box.paste();
        // Not QCOMPARE: a failure would print both texts whole.
        QCOMPARE(box.text().size(), after.size());
        QVERIFY(box.text() == after);
    }
};

QTEST_MAIN(DesktopTest)
#include "test_desktop.moc"
