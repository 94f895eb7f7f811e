#include "forms/form.h"

#include "forms/app.h"
#include "forms/runtime.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QScreen>
#include <QStyle>
#include <QWindow>

#include <cmath>
#include <cstdlib>

#if defined(TAVORIX_HAVE_XCB) && QT_CONFIG(xcb)
#define FORMS_X11 1
#include <xcb/xcb.h>
#endif

#ifdef Q_OS_WIN
#include <QWindow>
#endif

namespace forms {
namespace {
// The loaded windows, so that a window can find the ones shown for it.
QList<Form*>& loadedForms()
{
    static QList<Form*> forms;
    return forms;
}

#ifdef FORMS_X11
xcb_atom_t internAtom(xcb_connection_t* c, const char* name)
{
    const auto cookie = xcb_intern_atom(c, 0, uint16_t(qstrlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}
#endif

#ifdef FORMS_X11
// Whether the window manager names an atom in _NET_SUPPORTED.
bool managerSupports(xcb_connection_t* c, xcb_window_t root, xcb_atom_t wanted)
{
    const xcb_atom_t supported = internAtom(c, "_NET_SUPPORTED");
    auto* reply = xcb_get_property_reply(c, xcb_get_property(c, 0, root, supported, XCB_ATOM_ATOM, 0, 4096), nullptr);
    bool found = false;
    if (reply && reply->format == 32) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        for (int i = 0; i < xcb_get_property_value_length(reply) / 4 && !found; ++i)
            found = atoms[i] == wanted;
    }
    std::free(reply);
    return found;
}
#endif

// The frame that the window will get, before it is shown, in the window's
// own pixels. An X11 window has no frame until the window manager maps it,
// so ask the manager what it will be (_NET_REQUEST_FRAME_EXTENTS).
QMargins frameBeforeShow(QWidget* window)
{
    window->winId();
    QWindow* handle = window->windowHandle();
#ifdef FORMS_X11
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 && x11->connection()) {
        xcb_connection_t* c = x11->connection();
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        const xcb_atom_t request = internAtom(c, "_NET_REQUEST_FRAME_EXTENTS");
        const xcb_atom_t extents = internAtom(c, "_NET_FRAME_EXTENTS");
        if (request == XCB_ATOM_NONE || !managerSupports(c, root, request))
            return {};
        const auto id = xcb_window_t(window->winId());
        xcb_client_message_event_t ev{};
        ev.response_type = XCB_CLIENT_MESSAGE;
        ev.format = 32;
        ev.window = id;
        ev.type = request;
        xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char*>(&ev));
        xcb_flush(c);
        // The manager answers by setting the property; a busy one may take a
        // while, one that never answers leaves the frame unknown.
        const QDeadlineTimer deadline(2000);
        do {
            auto* reply = xcb_get_property_reply(c, xcb_get_property(c, 0, id, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr);
            const bool got = reply && reply->format == 32 && xcb_get_property_value_length(reply) == 16;
            QMargins native;
            if (got) {
                const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(reply));
                native = QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3])); // left, right, top, bottom
            }
            std::free(reply);
            if (got) {
                // Rounded up, so that a frame placed on the screen's edge stays on it.
                const qreal ratio = handle ? handle->devicePixelRatio() : 1.0;
                const auto up = [ratio](int v) { return int(std::ceil(v / ratio - 0.01)); };
                return QMargins(up(native.left()), up(native.top()), up(native.right()), up(native.bottom()));
            }
        } while (!deadline.hasExpired());
        return {};
    }
#endif
    return handle ? handle->frameMargins() : QMargins();
}

// Qt names an owner to X11 only for dialogs and tool windows, and takes the
// name away from any other window as it maps it; so name it once it is shown.
// The window manager restacks the window when the name arrives.
void nameOwnerToX11([[maybe_unused]] QWidget* window, [[maybe_unused]] QWidget* owner)
{
#ifdef FORMS_X11
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    const auto ownerId = xcb_window_t(owner->winId());
    xcb_change_property(x11->connection(), XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()),
                        XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &ownerId);
    xcb_flush(x11->connection());
#endif
}

#ifdef Q_OS_WIN
// Windows gives a taskbar button to every unowned top-level window. An owned
// one has none and keeps the look of an ordinary window (a tool window would
// get the small title bar). The owner is hidden, like the forms run time's own
// application window, so the About window can open over any window or none.
QWindow* hiddenOwner()
{
    static QWindow* owner = [] {
        auto* w = new QWindow; // lives as long as the program: owned windows keep its handle
        w->create();
        return w;
    }();
    return owner;
}
#endif

// X11 has no taskbar flag of its own: the window manager reads the window's
// state before it maps the window. Windows leaves owned windows off its
// taskbar. Elsewhere nothing to do.
void keepOffTaskbar([[maybe_unused]] QWidget* window)
{
#ifdef Q_OS_WIN
    window->winId();
    QWindow* handle = window->windowHandle();
    if (handle && !handle->transientParent())
        handle->setTransientParent(hiddenOwner());
#endif
#ifdef FORMS_X11
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t* c = x11->connection();
    const xcb_atom_t state = internAtom(c, "_NET_WM_STATE");
    const xcb_atom_t skip = internAtom(c, "_NET_WM_STATE_SKIP_TASKBAR");
    if (state == XCB_ATOM_NONE || skip == XCB_ATOM_NONE)
        return;
    const auto id = xcb_window_t(window->winId());
    xcb_change_property(c, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32, 1, &skip);
    xcb_flush(c);
#endif
}
} // namespace

Form::Form(QWidget* parent) : QMainWindow(parent)
{
    // The windows name the fonts of the platform they were designed on; use
    // the metric-compatible face that the program installs, wherever it runs,
    // not whatever fallback the machine happens to have.
    static const bool fontsMapped = [] {
        for (const char* name : {"Arial", "MS Sans Serif", "Microsoft Sans Serif"})
            QFont::insertSubstitution(QString::fromLatin1(name), QStringLiteral("Liberation Sans"));
        return true;
    }();
    Q_UNUSED(fontsMapped);
    // Every window of the program carries the application icon.
    setWindowIcon(App::icon());
    // Disabling a window takes the focus from its controls; remember where it
    // was, so that enabling the window again puts it back.
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) {
        connect(app, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (now && now != this && now->window() == this && isEnabled())
                lastFocus_ = now;
        });
    }
}

Form::~Form()
{
    if (loaded_)
        loadedForms().removeOne(this);
}

int Form::loadedCount() { return int(loadedForms().size()); }

void Form::load()
{
    loaded_ = true;
    loadedForms().append(this);
    Form_Load();
}

void Form::setFixedSingleBorder()
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void Form::setFixedDialogBorder()
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void Form::setFontPointSize(QWidget* widget, qreal points)
{
    QFont font = widget->font();
    font.setPointSizeF(points);
    widget->setFont(font);
}

void Form::setClientSize(int width, int height)
{
    centralWidget()->setFixedSize(width, height);
}

// The whole window, title bar and frame included, is centred on the screen's
// free area. One larger than that area has its frame's top-left corner on the
// screen, so that its title bar and menus can be reached.
void Form::placeOnScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QMargins frame = frameBeforeShow(this);
    const QRect area = screen->availableGeometry();
    QRect outer = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size().grownBy(frame), area);
    if (outer.width() > area.width())
        outer.moveLeft(area.left());
    if (outer.height() > area.height())
        outer.moveTop(area.top());
    setGeometry(outer.marginsRemoved(frame));
}

void Form::Show(Form* owner)
{
    if (owner)
        owner_ = owner;
    if (!shown_) {
        shown_ = true;
        ensurePolished();
        adjustSize();
        // Not a parent widget: disabling the owner would disable this too.
        if (owner && !owner->windowHandle())
            owner = nullptr;
#ifdef Q_OS_WIN
        // Windows gives an owned window no taskbar button; and a click on a
        // disabled window does not bring that window forward there, so a
        // window that keeps its button needs no owner to stay in front.
        if (showInTaskbar_)
            owner = nullptr;
#endif
        if (owner) {
            winId();
            windowHandle()->setTransientParent(owner->windowHandle());
        }
        placeOnScreen();
        if (!showInTaskbar_)
            keepOffTaskbar(this);
        show();
        if (owner)
            nameOwnerToX11(this, owner);
        // The first control of the tab order takes the focus.
        if (!focusWidget() || !focusWidget()->isEnabled()) {
            for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
                if (w->window() == this && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(this)) {
                    w->setFocus(Qt::TabFocusReason);
                    break;
                }
            }
        }
    } else {
        show();
    }
    raise();
    activateWindow();
}

void Form::SetFocus()
{
    raise();
    activateWindow();
}

void Form::handBackToOwner()
{
    if (!owner_)
        return;
    owner_->setEnabled(true);
    owner_->SetFocus();
}

void Form::Unload()
{
    if (!loaded_)
        return;
    int16_t cancel = 0;
    Form_Unload(cancel);
    if (cancel)
        return;
    finishUnload();
    hide();
}

void Form::finishUnload()
{
    loaded_ = false;
    loadedForms().removeOne(this);
    forgetDefaultInstance();
    deleteLater();
    if (loadedForms().isEmpty())
        lastFormUnloaded();
}

void Form::closeEvent(QCloseEvent* event)
{
    if (!loaded_) {
        event->accept();
        return;
    }
    // A disabled window takes no input, its close box and Alt+F4 included;
    // some window managers still offer them.
    if (event->spontaneous() && !isEnabled()) {
        event->ignore();
        return;
    }
    // The close box and Alt+F4 unload the window.
    bool cancelled = false;
    handle([&] {
        int16_t cancel = 0;
        Form_Unload(cancel);
        cancelled = cancel != 0;
    });
    if (cancelled) {
        event->ignore();
        return;
    }
    event->accept();
    finishUnload();
}

Form* Form::shownWindowOwned() const
{
    for (Form* form : loadedForms())
        if (form->owner_ == this && form->isVisible())
            return form;
    return nullptr;
}

// A window manager may make a disabled window the active one when it is
// clicked, and the keyboard goes with it, though the window takes no keys.
// Pass the activation on to the window shown for it, which waits for them.
// Queued, so that the manager's own focus change has run its course first.
void Form::passActivationOn()
{
    if (isEnabled() || !isActiveWindow())
        return;
    QMetaObject::invokeMethod(this, [this] {
        Form* owned = shownWindowOwned();
        if (owned && !isEnabled() && isActiveWindow())
            owned->SetFocus();
    }, Qt::QueuedConnection);
}

void Form::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange)
        passActivationOn();
    if (event->type() == QEvent::EnabledChange && isEnabled() && lastFocus_ && !focusWidget()
        && lastFocus_->window() == this && lastFocus_->isEnabled() && lastFocus_->isVisibleTo(this))
        lastFocus_->setFocus(Qt::OtherFocusReason);
    QMainWindow::changeEvent(event);
}

void Form::keyPressEvent(QKeyEvent* event)
{
    const auto mods = event->modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            // A focused button takes Enter itself, else the default button does.
            auto* focused = qobject_cast<QAbstractButton*>(focusWidget());
            QAbstractButton* target = focused ? focused : defaultButton_;
            if (target && target->isEnabled() && target->isVisible()) {
                target->click();
                return;
            }
            break;
        }
        case Qt::Key_Escape:
            if (cancelButton_ && cancelButton_->isEnabled() && cancelButton_->isVisible()) {
                cancelButton_->click();
                return;
            }
            break;
        default:
            break;
        }
    }
    QMainWindow::keyPressEvent(event);
}

} // namespace forms
