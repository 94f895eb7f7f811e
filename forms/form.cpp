#include "forms/form.h"

#include "forms/runtime.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QScreen>
#include <QStyle>

namespace forms {
namespace {
int loadedForms = 0;
}

Form::Form(QWidget* parent) : QMainWindow(parent) {}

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
    // The close box and Alt+F4 unload the window.
    bool cancelled = false;
    Handle([&] {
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
