// X11: the window manager's hints that Qt does not set, through xcb.
#include "forms/windowsystem.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cmath>
#include <cstdlib>

namespace forms::windowsystem {
namespace {

xcb_connection_t* connection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The atoms the layer uses, interned once, all requests sent before the
// first answer is read.
struct Atoms {
    xcb_atom_t supported, requestFrame, frameExtents, state, skipTaskbar;
};

const Atoms& atoms(xcb_connection_t* c)
{
    static const Atoms interned = [c] {
        const char* names[] = {"_NET_SUPPORTED", "_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS",
                               "_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR"};
        xcb_intern_atom_cookie_t cookies[std::size(names)];
        for (std::size_t i = 0; i < std::size(names); ++i)
            cookies[i] = xcb_intern_atom(c, 0, uint16_t(qstrlen(names[i])), names[i]);
        xcb_atom_t got[std::size(names)];
        for (std::size_t i = 0; i < std::size(names); ++i) {
            xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookies[i], nullptr);
            got[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
            std::free(reply);
        }
        return Atoms{got[0], got[1], got[2], got[3], got[4]};
    }();
    return interned;
}

xcb_window_t rootOf(xcb_connection_t* c) { return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root; }

// Whether the window manager names an atom in _NET_SUPPORTED.
bool managerSupports(xcb_connection_t* c, xcb_atom_t wanted)
{
    auto* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, rootOf(c), atoms(c).supported, XCB_ATOM_ATOM, 0, 4096), nullptr);
    bool found = false;
    if (reply && reply->format == 32) {
        const auto* list = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        for (int i = 0; i < xcb_get_property_value_length(reply) / 4 && !found; ++i)
            found = list[i] == wanted;
    }
    std::free(reply);
    return found;
}

// _NET_FRAME_EXTENTS of the window as left, top, right, bottom, if set.
std::optional<QMargins> frameExtents(xcb_connection_t* c, xcb_window_t id)
{
    auto* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, id, atoms(c).frameExtents, XCB_ATOM_CARDINAL, 0, 4), nullptr);
    std::optional<QMargins> extents;
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == 16) {
        const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        extents = QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3])); // stored left, right, top, bottom
    }
    std::free(reply);
    return extents;
}

// A window manager answers a frame request at once; one that claims the
// request and does not answer would hold up every window's opening. Past this
// wait the window is placed as if frameless, and placed again once it shows.
constexpr int FrameWaitMs = 100;
constexpr int FramePollMs = 4;

} // namespace

// An X11 window has no frame until the window manager maps it, so ask the
// manager what it will be (_NET_REQUEST_FRAME_EXTENTS).
std::optional<QMargins> frameBeforeShow(QWidget* window)
{
    const auto id = xcb_window_t(window->winId());
    xcb_connection_t* c = connection();
    if (!c) // another platform of the same build, offscreen say
        return window->windowHandle()->frameMargins();
    const Atoms& a = atoms(c);
    if (a.requestFrame == XCB_ATOM_NONE || !managerSupports(c, a.requestFrame))
        return std::nullopt;
    xcb_client_message_event_t ev{};
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = id;
    ev.type = a.requestFrame;
    xcb_send_event(c, 0, rootOf(c), XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&ev));
    xcb_flush(c);
    // The answer is a property change; Qt's own event queue is not ours to
    // read, so look at the property, sleeping between looks.
    const QDeadlineTimer deadline(FrameWaitMs);
    for (;;) {
        if (const auto native = frameExtents(c, id)) {
            // Rounded up, so that a frame placed on the screen's edge stays on it.
            const qreal ratio = window->windowHandle() ? window->windowHandle()->devicePixelRatio() : 1.0;
            const auto up = [ratio](int v) { return int(std::ceil(v / ratio - 0.01)); };
            return QMargins(up(native->left()), up(native->top()), up(native->right()), up(native->bottom()));
        }
        if (deadline.hasExpired())
            return std::nullopt;
        QThread::msleep(ulong(qMin<qint64>(FramePollMs, qMax<qint64>(1, deadline.remainingTime()))));
    }
}

// X11 has no taskbar flag of its own: the window manager reads the window's
// state before it maps the window.
void keepOffTaskbar(QWidget* window)
{
    xcb_connection_t* c = connection();
    if (!c)
        return;
    const Atoms& a = atoms(c);
    if (a.state == XCB_ATOM_NONE || a.skipTaskbar == XCB_ATOM_NONE)
        return;
    xcb_change_property(c, XCB_PROP_MODE_APPEND, xcb_window_t(window->winId()), a.state, XCB_ATOM_ATOM, 32, 1,
                        &a.skipTaskbar);
    xcb_flush(c);
}

// Qt names an owner to X11 only for dialogs and tool windows, and takes the
// name away from any other window as it maps it; so name it once it is shown.
// The window manager restacks the window when the name arrives.
void nameOwner(QWidget* window, QWidget* owner)
{
    xcb_connection_t* c = connection();
    if (!c)
        return;
    const auto ownerId = xcb_window_t(owner->winId());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()), XCB_ATOM_WM_TRANSIENT_FOR,
                        XCB_ATOM_WINDOW, 32, 1, &ownerId);
    xcb_flush(c);
}

} // namespace forms::windowsystem
