#pragma once
// The X server as the tests see it: who holds the keyboard, window-manager
// requests, properties, and real key presses. Off X11 (the offscreen platform)
// the first three answer as if the window system always agreed with Qt; the
// rest exist on X11 only.
#include <QList>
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

uint32_t atom(const char* name);

// The atoms of an ATOM-list property of a window.
QList<uint32_t> atomList(QWidget* window, const char* property);

// Asks the window manager to close a window, as its close box does.
void closeThroughWindowManager(QWidget* window);

// Real key presses through the X server, to whichever window holds the keyboard.
bool keys(const QStringList& keys);

} // namespace x11
