#include "forms/form.h"

#include "forms/runtime.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QScreen>
#include <QStyle>

#include <cstdlib>

#if defined(TAVORIX_HAVE_XCB) && QT_CONFIG(xcb)
#define FORMS_X11 1
#include <xcb/xcb.h>
#endif

namespace forms {
namespace {
int loadedForms = 0;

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

// X11 has no taskbar flag of its own: the window manager reads the window's
// state before it maps the window. Elsewhere nothing to do.
void keepOffTaskbar([[maybe_unused]] QWidget* window)
{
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
        --loadedForms;
}

int Form::loadedCount() { return loadedForms; }

void Form::load()
{
    loaded_ = true;
    ++loadedForms;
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

void Form::Show()
{
    if (!shown_) {
        shown_ = true;
        ensurePolished();
        adjustSize();
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (screen)
            setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));
        if (!showInTaskbar_)
            keepOffTaskbar(this);
        show();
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
    --loadedForms;
    forgetDefaultInstance();
    deleteLater();
    if (loadedForms == 0)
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

void Form::changeEvent(QEvent* event)
{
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
