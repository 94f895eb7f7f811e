#include "forms/form.h"

#include "forms/runtime.h"
#include "forms/windowsystem.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QScreen>
#include <QStyle>
#include <QWindow>

namespace forms {
namespace {
// The loaded windows, so that a window can find the ones shown for it.
QList<Form*>& loadedForms()
{
    static QList<Form*> forms;
    return forms;
}
} // namespace

Form::Form(QWidget* parent) : QMainWindow(parent)
{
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

void Form::setFixedSingleBorder() { setFixedBorder(Qt::Window); }

void Form::setFixedDialogBorder() { setFixedBorder(Qt::Dialog); }

// A title bar with the window menu and the close box alone. Windows gives
// a window a sizing frame unless told that its size is fixed.
void Form::setFixedBorder(Qt::WindowType kind)
{
    setWindowFlags(kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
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
// Placed before it is shown, with the frame the window system says it will
// have; when it does not say in time, placed as frameless and placed again
// once the window shows with its frame.
void Form::placeOnScreen()
{
    const std::optional<QMargins> frame = windowsystem::frameBeforeShow(this);
    placeWithFrame(frame.value_or(QMargins()));
    frameGuessed_ = !frame;
}

void Form::placeWithFrame(const QMargins& frame)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    QRect outer = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size().grownBy(frame), area);
    if (outer.width() > area.width())
        outer.moveLeft(area.left());
    if (outer.height() > area.height())
        outer.moveTop(area.top());
    placedAt_ = outer.marginsRemoved(frame);
    setGeometry(placedAt_);
}

bool Form::eventFilter(QObject* watched, QEvent* event)
{
    QWindow* handle = windowHandle();
    // A click on a disabled window brings forward the window shown for it,
    // whatever the window manager makes of the click.
    if (watched == handle && event->type() == QEvent::MouseButtonPress && !isEnabled()) {
        if (Form* owned = shownWindowOwned())
            owned->SetFocus();
    }
    if (frameGuessed_ && watched == handle && event->type() == QEvent::Expose && handle->isExposed()) {
        frameGuessed_ = false;
        // Unless the pupil has moved it meanwhile.
        if (geometry() == placedAt_ && !handle->frameMargins().isNull())
            placeWithFrame(handle->frameMargins());
    }
    return QMainWindow::eventFilter(watched, event);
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
        // Only a window kept off the taskbar is owned for the window system:
        // taskbars fold an owned window's button under its owner's, or drop
        // it. A click on the disabled owner still brings the window shown for
        // it forward, as the owner passes its activation on.
        if (owner && (!owner->windowHandle() || showInTaskbar_))
            owner = nullptr;
        if (owner) {
            winId();
            windowHandle()->setTransientParent(owner->windowHandle());
        }
        placeOnScreen();
        if (!showInTaskbar_)
            windowsystem::keepOffTaskbar(this);
        windowHandle()->installEventFilter(this);
        show();
        if (owner)
            windowsystem::nameOwner(this, owner);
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
    // A window the pupil iconified from the window manager's menu comes back
    // first: Qt asks for no activation of a window that is not mapped, and the
    // window may have no taskbar button to be brought back by.
    if (isMinimized())
        showNormal();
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
