#pragma once
// The fixture of the tests that open the program's windows: the desktop set
// up as the program does it, ending the program counted instead of done,
// each test starting with the quiz window shown and ending with every window
// gone.
#include "forms/desktop.h"

#include <QObject>
#include <Qt>

#include <functional>

class Kestrom;
class QAbstractButton;
class QWidget;

// Triggers the window's menu command `name`: false, with a warning, when it
// has no such command (renamed, say), so that the test fails instead of crashing.
[[nodiscard]] bool trigger(QWidget* window, const char* name);

// A way of closing a secondary window, given it and its OK button; false when
// the way could not be taken.
using Road = std::function<bool(QWidget* window, QAbstractButton* ok)>;

class WindowTest : public QObject {
    Q_OBJECT
protected:
    Kestrom* k = nullptr;
    int ends = 0;        // End() calls
    int lastUnloads = 0; // the last window unloaded

    // The fixture's steps, for a test whose own initTestCase(), init() or
    // cleanup() adds to them.
    void countEnding();
    void showQuiz();
    void closeAll();
    // Closes the open secondary window by `road` and checks the hand-back:
    // the window unloaded and gone, the quiz window enabled again once, the
    // program not ended.
    void closeAndCheckHandBack(QWidget* window, QAbstractButton* ok, const Road& road);

private slots:
    void initTestCase()
    {
        countEnding();
        forms::setUpDesktop();
    }
    void init() { showQuiz(); }
    void cleanup() { closeAll(); }
};

// The fixture on a real X server, under a window manager or none: each test
// starts with the quiz window active, for Qt and the window system alike.
class RealWindowTest : public WindowTest {
    Q_OBJECT
protected:
    // False, the test failed, when the quiz window did not become active.
    [[nodiscard]] bool showQuizActive();

private slots:
    void initTestCase();
    void init();
};

// The roads that Qt's own events take.
namespace roads {
bool Click(QWidget* window, QAbstractButton* ok);        // a mouse click on OK
bool Close(QWidget* window, QAbstractButton* ok);        // close(), the close box's road
Road Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}); // a key on OK
} // namespace roads
