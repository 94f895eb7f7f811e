#pragma once
// Reading what the X server and the window manager hold about our windows.
#include <QList>
#include <QRect>

#include <xcb/xcb.h>

class QWidget;

namespace x11 {

xcb_connection_t* connection();
xcb_window_t root();
xcb_atom_t atom(const char* name);
// The atoms of an ATOM-list property of a window.
QList<xcb_atom_t> atomList(QWidget* w, const char* property);
// WM_TRANSIENT_FOR, or none.
xcb_window_t transientFor(QWidget* w);
// The window manager's frame around a window: its top-level ancestor, or none
// while the window is not framed yet.
xcb_window_t frameOf(QWidget* w);
// A window's place and size on the screen, border included, in device pixels.
QRect outerGeometry(xcb_window_t window);
// The top-level windows, bottom first.
QList<xcb_window_t> stacking();
// A real left click through the X server at a point of a widget, as the
// pupil's mouse gives it: the window manager sees it first.
bool click(QWidget* w, QPoint at);

} // namespace x11
