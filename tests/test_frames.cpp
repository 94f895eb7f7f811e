// Every window of the program and its message boxes keep the size they were
// made with: no sizing frame, no maximise and no minimise button, as the
// window system itself records it (Win32's window style on Windows, the
// window manager's hints on X11).
#include "about/frmabout.h"
#include "forms/msgbox.h"
#include "forms/runtime.h"
#include "quiz/form3.h"
#include "quiz/kestrom.h"
#include "support/msgboxcatcher.h"
#include "support/windows.h"
#include "support/windowtest.h"
#include "support/x11.h"

#include <QApplication>
#include <QtTest>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// What the window system lets the user do to a window's size, or why it
// could not be read.
struct Sizing {
    bool resize = true, maximise = true, minimise = true;
    QString why;
};

#ifdef Q_OS_WIN
Sizing sizingOf(QWidget* window)
{
    const auto style = GetWindowLongPtrW(reinterpret_cast<HWND>(window->winId()), GWL_STYLE);
    Sizing s;
    s.resize = style & WS_THICKFRAME;
    s.maximise = style & WS_MAXIMIZEBOX;
    s.minimise = style & WS_MINIMIZEBOX;
    s.why = QStringLiteral("window style 0x%1").arg(quint64(style), 8, 16, QLatin1Char('0'));
    return s;
}
#else
// ICCCM's WM_NORMAL_HINTS (a size the user cannot change has its minimum
// equal to its maximum) and the Motif hints that window managers read for
// the functions they offer.
Sizing sizingOf(QWidget* window)
{
    enum { PMinSize = 16, PMaxSize = 32, MinW = 5, MinH, MaxW, MaxH };
    enum { HintFunctions = 1, FuncAll = 1, FuncResize = 2, FuncMinimise = 8, FuncMaximise = 16 };
    Sizing s;
    const QList<quint32> size = x11::cardinals(window, "WM_NORMAL_HINTS", x11::atom("WM_SIZE_HINTS"));
    if (size.size() > MaxH && (size[0] & PMinSize) && (size[0] & PMaxSize))
        s.resize = size[MinW] != size[MaxW] || size[MinH] != size[MaxH];
    const QList<quint32> motif = x11::cardinals(window, "_MOTIF_WM_HINTS", x11::atom("_MOTIF_WM_HINTS"));
    if (motif.size() >= 2 && (motif[0] & HintFunctions)) {
        // With FuncAll set, the bits name what is taken away instead.
        const auto offers = [&](quint32 f) { return bool(motif[1] & FuncAll) != bool(motif[1] & f); };
        s.resize = s.resize && offers(FuncResize);
        s.maximise = offers(FuncMaximise);
        s.minimise = offers(FuncMinimise);
    }
    QStringList a, b;
    for (quint32 v : size)
        a << QString::number(v);
    for (quint32 v : motif)
        b << QString::number(v);
    s.why = QStringLiteral("WM_NORMAL_HINTS {%1}, _MOTIF_WM_HINTS {%2}").arg(a.join(' '), b.join(' '));
    return s;
}
#endif

} // namespace

class FramesTest : public WindowTest {
    Q_OBJECT

    void checkFixed(QWidget* window)
    {
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window, WaitCeiling));
        const Sizing s = sizingOf(window);
        QVERIFY2(!s.resize, qPrintable(s.why));
        QVERIFY2(!s.maximise, qPrintable(s.why));
        QVERIFY2(!s.minimise, qPrintable(s.why));
    }

private slots:
    void windows_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("quiz") << "quiz";
        QTest::newRow("instructions") << "instructions";
        QTest::newRow("about") << "about";
    }
    void windows()
    {
        QFETCH(QString, window);
        QWidget* w = k;
        if (window == "instructions") {
            QVERIFY(trigger(k, "mnuHelp"));
            w = Form3::IsLoaded() ? &Form3::Default() : nullptr;
        } else if (window == "about") {
            QVERIFY(trigger(k, "mnuAbout"));
            w = frmAbout::IsLoaded() ? &frmAbout::Default() : nullptr;
        }
        checkFixed(w);
    }

    // The check's messages and the error box are the same message box.
    void messageBox()
    {
        QVERIFY(QTest::qWaitForWindowExposed(k, WaitCeiling));
        MessageBoxCatcher catcher;
        bool checked = false;
        catcher.whileUp = [&](const CaughtBox&) {
            checked = true;
            checkFixed(QApplication::activeModalWidget());
        };
        forms::handle([] { forms::MsgBox(QStringLiteral("Резултат"), forms::vbInformation, {}); });
        QVERIFY(checked);
    }
};

QTEST_MAIN(FramesTest)
#include "test_frames.moc"
