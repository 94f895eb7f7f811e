/*
 * Queries and drives the X server over Qt's own xcb connection: who holds the keyboard, the window
 * manager's properties about our windows, window-tree walks, client messages imitating a pager or
 * taskbar, and real input through the xdotool program. handledAllSent and windowManagerRoundTrip
 * each send a marker or probe, then poll with QTest::qWaitFor up to WaitCeiling; the event loop
 * keeps running meanwhile, so Qt goes on reading the server's events. Built without the xcb test
 * flag, stubs answer as if the window system agreed with Qt. keys and clicks are built either way.
 */
#include "support/x11.h"

#include "support/windows.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>
#include <QWidget>

#if defined(TAVORIX_TEST_XCB) && QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

namespace x11 {
namespace {
constexpr uint32_t IconicState = 3; // ICCCM's WM_STATE value

xcb_connection_t* connection()
{
    // The interface is null off the xcb platform; the functions that check for a null connection
    // treat that as having no X server.
    auto* native = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return native ? native->connection() : nullptr;
}

// A client message about `window`: to the window manager through the root
// window, or, with no mask, to the window's own creator.
void sendMessage(xcb_window_t window, const char* type, std::initializer_list<uint32_t> data, bool toManager = true)
{
    xcb_connection_t* c = connection();
    xcb_client_message_event_t ev{};
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = window;
    ev.type = atom(type);
    // data32 holds five items, so the list must hold at most five.
    std::copy(data.begin(), data.end(), ev.data.data32);
    if (toManager)
        xcb_send_event(c, 0, root(), XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char*>(&ev));
    else
        xcb_send_event(c, 0, window, 0, reinterpret_cast<const char*>(&ev));
    // xcb buffers requests on the client side; without a flush the message could stay here while
    // the caller waits for its effect.
    xcb_flush(c);
}
} // namespace

bool available() { return connection() != nullptr; }

bool holdsInputFocus(QWidget* window)
{
    xcb_connection_t* c = connection();
    if (!c)
        return true;
    // A null reply, such as on an error, counts as no focus. xcb replies are allocated with malloc
    // and freed by the caller, as they are throughout this file.
    auto* focus = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
    xcb_window_t w = focus ? focus->focus : xcb_window_t(XCB_NONE);
    std::free(focus);
    const auto target = xcb_window_t(window->winId());
    // Walk up from the focus window: the keyboard may sit on a child window.
    while (w != XCB_NONE && w != XCB_INPUT_FOCUS_POINTER_ROOT) {
        if (w == target)
            return true;
        auto* tree = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr);
        // The walk stops when the parent is the root, or when the query fails: the top level was
        // reached without meeting the target.
        const xcb_window_t parent = tree && tree->parent != tree->root ? tree->parent : xcb_window_t(XCB_NONE);
        std::free(tree);
        w = parent;
    }
    return false;
}

void roundTrip()
{
    if (xcb_connection_t* c = connection())
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

namespace {
// Sees, among the events that Qt handles, one marker that the test sent itself.
class MarkerWatch : public QAbstractNativeEventFilter {
public:
    MarkerWatch(xcb_atom_t type, uint32_t serial) : type_(type), serial_(serial) {}
    bool seen = false;
    bool nativeEventFilter(const QByteArray& kind, void* message, qintptr*) override
    {
        if (kind != "xcb_generic_event_t")
            return false;
        const auto* ev = static_cast<const xcb_generic_event_t*>(message);
        // The high bit marks events delivered by SendEvent, which the marker always is, so it is
        // masked off before comparing.
        if ((ev->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            return false;
        const auto* cm = reinterpret_cast<const xcb_client_message_event_t*>(ev);
        if (cm->type != type_)
            return false;
        seen = seen || cm->data.data32[0] == serial_;
        // Markers from earlier calls that arrived late are swallowed as well, but only this call's
        // serial sets `seen`.
        return true; // ours alone: Qt need not hear of it
    }

private:
    xcb_atom_t type_;
    uint32_t serial_;
};
} // namespace

// The X server sends its events in order, and Qt handles them in order, on
// another thread's heels: a marker event sent to ourselves through the server
// comes after everything sent before, so once Qt has handled it, the rest is
// handled too. A round trip alone leaves them queued, not handled.
bool handledAllSent()
{
    xcb_connection_t* c = connection();
    if (!c)
        return true;
    // One input-only 1×1 window is created on the first call and kept for the process. It is never
    // mapped, and with no event mask a message to it still reaches its creator.
    static const xcb_window_t target = [c] {
        const xcb_window_t w = xcb_generate_id(c);
        xcb_create_window(c, 0, w, root(), 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0,
                          nullptr);
        return w;
    }();
    // Each call waits for its own number, for example call 3 for data32[0] == 3, so a late marker
    // from call 2 cannot end call 3's wait.
    static uint32_t serial = 0;
    MarkerWatch watch(atom("_TAVORIX_TEST_MARKER"), ++serial);
    // The filter is installed before sending, so the marker cannot be handled before the watch
    // exists.
    qApp->installNativeEventFilter(&watch);
    sendMessage(target, "_TAVORIX_TEST_MARKER", {serial}, false);
    const bool handled = QTest::qWaitFor([&] { return watch.seen; }, WaitCeiling);
    qApp->removeNativeEventFilter(&watch);
    return handled;
}

Window root() { return xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root; }


// The manager answers a frame extents request on a window of our own by
// setting a property on it, in turn with the other requests sent to it.
bool windowManagerRoundTrip()
{
    xcb_connection_t* c = connection();
    if (!c)
        return true;
    const xcb_window_t probe = xcb_generate_id(c);
    // A fresh unmapped window: EWMH lets a manager answer frame-extents requests before a window
    // is mapped.
    xcb_create_window(c, XCB_COPY_FROM_PARENT, probe, root(), 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    sendMessage(probe, "_NET_REQUEST_FRAME_EXTENTS", {});
    const xcb_atom_t extents = atom("_NET_FRAME_EXTENTS");
    const bool answered = QTest::qWaitFor([&] {
        // The four CARDINALs are the left, right, top and bottom borders. An unset property comes
        // back with format 0, so format 32 means the manager has answered.
        auto* reply = xcb_get_property_reply(c, xcb_get_property(c, 0, probe, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr);
        const bool set = reply && reply->format == 32;
        std::free(reply);
        return set;
    }, WaitCeiling);
    // The probe is destroyed whether or not an answer came, and the flush sends the destroy
    // request now.
    xcb_destroy_window(c, probe);
    xcb_flush(c);
    return answered;
}

Atom atom(const char* name)
{
    xcb_connection_t* c = connection();
    // With only_if_exists set to 0, an unknown name is created as a new atom. A failed reply gives
    // XCB_ATOM_NONE.
    auto* reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(qstrlen(name)), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return a;
}

QList<quint32> cardinals(QWidget* window, const char* property, Atom type)
{
    xcb_connection_t* c = connection();
    // At most 64 items are read, and a longer property is cut there. When the type does not match,
    // X returns no data, so the list comes back empty.
    auto cookie = xcb_get_property(c, 0, xcb_window_t(window->winId()), atom(property), type, 0, 64);
    auto* reply = xcb_get_property_reply(c, cookie, nullptr);
    QList<quint32> out;
    if (reply && reply->format == 32) {
        const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        // The value length is in bytes, so dividing by 4 gives the number of 32-bit items.
        for (int i = 0; i < xcb_get_property_value_length(reply) / 4; ++i)
            out << data[i];
    }
    std::free(reply);
    return out;
}

QList<Atom> atomList(QWidget* window, const char* property)
{
    return cardinals(window, property, XCB_ATOM_ATOM);
}

void setAtomList(Window window, const char* property, const QList<Atom>& atoms)
{
    xcb_connection_t* c = connection();
    if (atoms.isEmpty())
        xcb_delete_property(c, window, atom(property));
    else
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, atom(property), XCB_ATOM_ATOM, 32,
                            uint32_t(atoms.size()), atoms.constData());
    // Property changes send no reply; the round trip makes sure the server has applied the change
    // before the caller goes on.
    roundTrip();
}

bool windowManagerRuns()
{
    xcb_connection_t* c = connection();
    auto cookie = xcb_get_property(c, 0, root(), atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 0, 1);
    auto* reply = xcb_get_property_reply(c, cookie, nullptr);
    // Only the presence of a single window id on the root is checked, not the matching property on
    // that window.
    const bool named = reply && reply->format == 32 && xcb_get_property_value_length(reply) == 4;
    std::free(reply);
    return named;
}

bool windowManagerRedirects()
{
    xcb_connection_t* c = connection();
    if (!c)
        return false;
    auto* attributes = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, root()), nullptr);
    // all_event_masks joins the selections of every client on the root, and X lets only one client
    // select SubstructureRedirect there.
    const bool redirected = attributes && (attributes->all_event_masks & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT);
    std::free(attributes);
    return redirected;
}

bool managerCallsActive(QWidget* window)
{
    xcb_connection_t* c = connection();
    if (!c)
        return true;
    auto cookie = xcb_get_property(c, 0, root(), atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW, 0, 1);
    auto* reply = xcb_get_property_reply(c, cookie, nullptr);
    // Starts true, so an absent or malformed property never blocks a wait; only a value that names
    // another window gives false.
    bool out = true;
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == 4)
        out = *static_cast<const xcb_window_t*>(xcb_get_property_value(reply)) == xcb_window_t(window->winId());
    std::free(reply);
    return out;
}

Window transientFor(QWidget* window)
{
    xcb_connection_t* c = connection();
    auto cookie =
        xcb_get_property(c, 0, xcb_window_t(window->winId()), XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 0, 1);
    auto* reply = xcb_get_property_reply(c, cookie, nullptr);
    xcb_window_t out = XCB_WINDOW_NONE;
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == 4)
        out = *static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
    std::free(reply);
    return out;
}

Window frameOf(QWidget* window)
{
    xcb_connection_t* c = connection();
    const xcb_window_t top = root();
    const auto own = xcb_window_t(window->winId());
    xcb_window_t w = own;
    for (;;) {
        auto* reply = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr);
        if (!reply)
            return None;
        const xcb_window_t parent = reply->parent;
        std::free(reply);
        // The child of the root on the path is the top level; if that is the window itself, no
        // frame has been put around it yet.
        if (parent == top)
            return w == own ? None : w;
        w = parent;
    }
}

QRect outerGeometry(Window window)
{
    xcb_connection_t* c = connection();
    auto* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr);
    if (!g)
        return {};
    auto* t = xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, root(), 0, 0), nullptr);
    QRect out;
    if (t)
        out = QRect(t->dst_x - g->border_width, t->dst_y - g->border_width, g->width + 2 * g->border_width,
                    g->height + 2 * g->border_width);
    std::free(t);
    std::free(g);
    return out;
}

QList<Window> stacking()
{
    xcb_connection_t* c = connection();
    auto* reply = xcb_query_tree_reply(c, xcb_query_tree(c, root()), nullptr);
    QList<Window> out;
    if (reply) {
        const xcb_window_t* children = xcb_query_tree_children(reply);
        // X lists the children in stacking order.
        for (int i = 0; i < xcb_query_tree_children_length(reply); ++i)
            out << children[i];
    }
    std::free(reply);
    return out;
}

void closeThroughWindowManager(QWidget* window)
{
    // From a pager or taskbar (2): the user's own request.
    sendMessage(xcb_window_t(window->winId()), "_NET_CLOSE_WINDOW", {XCB_CURRENT_TIME, 2});
}

void iconifyThroughWindowManager(QWidget* window)
{
    // ICCCM sends WM_CHANGE_STATE to the root with the redirect mask, which is sendMessage's
    // default road.
    sendMessage(xcb_window_t(window->winId()), "WM_CHANGE_STATE", {IconicState});
}

void activateThroughTaskbar(QWidget* window)
{
    // Here the source indication comes first and the timestamp second, the reverse of
    // _NET_CLOSE_WINDOW's order.
    sendMessage(xcb_window_t(window->winId()), "_NET_ACTIVE_WINDOW", {2, XCB_CURRENT_TIME});
}

bool iconic(QWidget* window)
{
    xcb_connection_t* c = connection();
    const xcb_atom_t wmState = atom("WM_STATE");
    auto* reply = xcb_get_property_reply(c, xcb_get_property(c, 0, xcb_window_t(window->winId()), wmState, wmState, 0, 2),
                                         nullptr);
    // WM_STATE is its own property type; the first item is the state, so four bytes are enough to
    // decide.
    const bool out = reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 4
        && *static_cast<const uint32_t*>(xcb_get_property_value(reply)) == IconicState;
    std::free(reply);
    return out;
}

} // namespace x11

#else

namespace x11 {
// Stubs: focus and activeness answer true, and the waits succeed at once, so the checks in
// waitForActive reduce to Qt's own view.
bool available() { return false; }
bool holdsInputFocus(QWidget*) { return true; }
void roundTrip() {}
bool handledAllSent() { return true; }
bool windowManagerRoundTrip() { return true; }
bool windowManagerRedirects() { return true; }
bool managerCallsActive(QWidget*) { return true; }
} // namespace x11

#endif

namespace x11 {
bool keys(const QStringList& keys)
{
    // execute returns the exit code, or a negative value when xdotool cannot start or crashes;
    // only 0 counts as success. --clearmodifiers lifts any held modifiers for the duration of the
    // keys.
    return QProcess::execute(QStringLiteral("xdotool"), QStringList{"key", "--clearmodifiers"} + keys) == 0;
}

bool click(QWidget* widget, QPoint at) { return clicks(widget, at, 1, 0); }

bool clicks(QWidget* widget, QPoint at, int count, int gapMs)
{
    // mapToGlobal gives logical pixels, but xdotool works in device pixels. For example, at a
    // ratio of 2, global (100, 50) becomes (200, 100).
    const QPoint device = widget->mapToGlobal(at) * widget->devicePixelRatioF();
    // The program goes on handling what each click brings while the next come,
    // as it does under a pupil's mouse: a fault between two clicks shows.
    QProcess tool;
    tool.start(QStringLiteral("xdotool"),
               {QStringLiteral("mousemove"), QString::number(device.x()), QString::number(device.y()),
                QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(count),
                QStringLiteral("--delay"), QString::number(gapMs), QStringLiteral("1")});
    // The process is started asynchronously and polled, so the event loop keeps running while the
    // clicks arrive.
    if (!tool.waitForStarted(WaitCeiling))
        return false;
    if (!QTest::qWaitFor([&] { return tool.state() == QProcess::NotRunning; }, WaitCeiling)) {
        // On timeout the process is killed and reaped before reporting failure.
        tool.kill();
        tool.waitForFinished();
        return false;
    }
    // A crash or a non-zero exit code counts as failure.
    return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}
} // namespace x11
