#include "support/x11.h"

#include <QGuiApplication>
#include <QProcess>
#include <QWidget>

#include <cstdlib>

namespace x11 {

xcb_connection_t* connection()
{
    auto* native = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return native ? native->connection() : nullptr;
}

xcb_window_t root() { return xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root; }

xcb_atom_t atom(const char* name)
{
    xcb_connection_t* c = connection();
    auto* reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(qstrlen(name)), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return a;
}

QList<xcb_atom_t> atomList(QWidget* w, const char* property)
{
    xcb_connection_t* c = connection();
    auto cookie = xcb_get_property(c, 0, xcb_window_t(w->winId()), atom(property), XCB_ATOM_ATOM, 0, 64);
    auto* reply = xcb_get_property_reply(c, cookie, nullptr);
    QList<xcb_atom_t> out;
    if (reply && reply->format == 32) {
        const auto* data = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        for (int i = 0; i < xcb_get_property_value_length(reply) / 4; ++i)
            out << data[i];
    }
    std::free(reply);
    return out;
}

xcb_window_t transientFor(QWidget* w)
{
    xcb_connection_t* c = connection();
    auto cookie = xcb_get_property(c, 0, xcb_window_t(w->winId()), XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 0, 1);
    auto* reply = xcb_get_property_reply(c, cookie, nullptr);
    xcb_window_t out = XCB_WINDOW_NONE;
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == 4)
        out = *static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
    std::free(reply);
    return out;
}

xcb_window_t frameOf(QWidget* w)
{
    xcb_connection_t* c = connection();
    const xcb_window_t top = root();
    xcb_window_t window = xcb_window_t(w->winId());
    for (;;) {
        auto* reply = xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr);
        if (!reply)
            return XCB_WINDOW_NONE;
        const xcb_window_t parent = reply->parent;
        std::free(reply);
        if (parent == top)
            return window == xcb_window_t(w->winId()) ? xcb_window_t(XCB_WINDOW_NONE) : window;
        window = parent;
    }
}

QRect outerGeometry(xcb_window_t window)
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

QList<xcb_window_t> stacking()
{
    xcb_connection_t* c = connection();
    auto* reply = xcb_query_tree_reply(c, xcb_query_tree(c, root()), nullptr);
    QList<xcb_window_t> out;
    if (reply) {
        const xcb_window_t* children = xcb_query_tree_children(reply);
        for (int i = 0; i < xcb_query_tree_children_length(reply); ++i)
            out << children[i];
    }
    std::free(reply);
    return out;
}

bool click(QWidget* w, QPoint at)
{
    const QPoint device = w->mapToGlobal(at) * w->devicePixelRatioF();
    return QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(device.x()),
                                                         QString::number(device.y()), QStringLiteral("click"),
                                                         QStringLiteral("1")})
        == 0;
}

} // namespace x11
