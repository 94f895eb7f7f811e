#pragma once
// Helpers for tests that open the program's windows.
#include <QEvent>
#include <QObject>

class QMenu;
class QWidget;

// The longest any test waits for the window system. A busy machine makes it
// slow, never wrong, so the ceiling is generous; a wait that holds ends early.
constexpr int WaitCeiling = 30000;

// Counts the events of one type (and, for key events, of one key) that reach
// the objects it filters; a window's EnabledChange counts real changes only.
class EventCounter : public QObject {
public:
    explicit EventCounter(QEvent::Type type, int key = 0) : type_(type), key_(key) {}
    int count = 0;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QEvent::Type type_;
    int key_;
};

// Unloads every window still loaded, the secondary ones first since they hand
// the input back to the quiz window as they go, and lets them be deleted.
void UnloadAllWindows();

// Waits until the window is the active one and holds the keyboard: for Qt and,
// on X11, for the X server and the window manager too, so that the next key,
// sent by the test or by a real keyboard, reaches it and its shortcuts work.
// False when that did not happen within the ceiling; with no window manager,
// false at once when it is not so once everything sent has been handled.
[[nodiscard]] bool waitForActive(QWidget* window);

// Returns once everything already sent to the program has been handled: all
// that the X server sent, then the posted events, and again for what those
// set off in turn. The sign that nothing more is on its way.
[[nodiscard]] bool settle();

// Opens a widget's context menu as a right-click does and waits until it is
// up: the menu, or null when none came within the ceiling.
[[nodiscard]] QMenu* openContextMenu(QWidget* widget);
