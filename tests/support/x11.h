#pragma once
// The X server as the tests see it: who holds the keyboard, what the window
// manager holds about our windows, its requests, and real input. Off X11 (the
// offscreen platform) the first three answer as if the window system always
// agreed with Qt; the rest exist on X11 only.
#include <QList>
#include <QPoint>
#include <QRect>
#include <QStringList>

#include <cstdint>

class QWidget;

namespace x11 {

// True when the program runs on an X server.
bool available();

// True when the X server gives the keyboard to this window or one inside it.
bool holdsInputFocus(QWidget* window);

// Waits for the X server to answer one request: what it sent before is queued here.
void roundTrip();
// Waits until the program has handled every event that the X server sent it
// before now. False when that did not happen within the ceiling.
[[nodiscard]] bool handledAllSent();
// Waits for the window manager to answer one request, so that it has acted
// on everything sent to it before (an activation request, say). False when
// it did not answer within the ceiling.
[[nodiscard]] bool windowManagerRoundTrip();

using Window = uint32_t;
using Atom = uint32_t;
constexpr Window None = 0;

Window root();
Atom atom(const char* name);
// The atoms of an ATOM-list property of a window.
QList<Atom> atomList(QWidget* window, const char* property);
// Sets an ATOM-list property of a window (the root, say); an empty list
// deletes it.
void setAtomList(Window window, const char* property, const QList<Atom>& atoms);
// True when a window manager names itself on the root window.
bool windowManagerRuns();
// True when a client redirects the root window's children, as every window
// manager does, named or not. Without one nobody but the program moves the
// keyboard.
bool windowManagerRedirects();
// True when the window manager's _NET_ACTIVE_WINDOW names this window, or
// when no window manager keeps that property (none runs, or off X11).
bool managerCallsActive(QWidget* window);
// The 32-bit items of a window's property of the given type; none when unset.
QList<quint32> cardinals(QWidget* window, const char* property, Atom type);
// WM_TRANSIENT_FOR, or none.
Window transientFor(QWidget* window);
// The window manager's frame around a window: its top-level ancestor, or none
// while the window is not framed yet.
Window frameOf(QWidget* window);
// A window's place and size on the screen, border included, in device pixels.
QRect outerGeometry(Window window);
// The top-level windows, bottom first.
QList<Window> stacking();

// Asks the window manager to close a window, as its close box does.
void closeThroughWindowManager(QWidget* window);
// Asks the window manager to iconify a window, as its title-bar menu does.
void iconifyThroughWindowManager(QWidget* window);
// Asks the window manager to activate a window, as a taskbar button does.
void activateThroughTaskbar(QWidget* window);
// True while the window manager holds the window iconified (WM_STATE).
bool iconic(QWidget* window);

// Real key presses through the X server, to whichever window holds the keyboard.
bool keys(const QStringList& keys);
// A real left click through the X server at a point of a widget, as the
// pupil's mouse gives it: the window manager sees it first.
bool click(QWidget* widget, QPoint at);
// `count` real clicks there, `gapMs` apart, as a pupil's impatient mouse gives them.
bool clicks(QWidget* widget, QPoint at, int count, int gapMs);

} // namespace x11
