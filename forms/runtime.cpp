/*
 * Holds the replaceable actions for ending the program and for the last window closing. It runs
 * event handlers so that an uncaught error becomes an error box followed by End.
 */
#include "forms/runtime.h"

#include "forms/app.h"
#include "forms/msgbox.h"

#include <QCoreApplication>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>

namespace forms {
namespace {

Action& endAction()
{
    static Action action = [] {
        std::fflush(nullptr);
        // _Exit skips atexit handlers and static destructors, so the stdio buffers are flushed by
        // hand first.
        std::_Exit(0);
    };
    return action;
}

Action& lastUnloadedAction()
{
    static Action action = [] { QCoreApplication::exit(0); };
    return action;
}

void showErrorBox(const QString& text)
{
    QMessageBox box(QMessageBox::Critical, App::Title(), text, QMessageBox::Ok);
    runMessageBox(box);
}

} // namespace

void handle(const std::function<void()>& handler) noexcept
{
    try {
        handler();
    } catch (const RuntimeError& e) {
        showErrorBox(QStringLiteral("Run-time error '%1':\n\n%2")
                         .arg(e.number())
                         .arg(QString::fromStdString(e.what())));
        End();
    } catch (const std::exception& e) {
        showErrorBox(QStringLiteral("Run-time error:\n\n%1").arg(QString::fromLocal8Bit(e.what())));
        End();
    }
}

void End() { endAction()(); }

void setEndAction(Action action) { endAction() = std::move(action); }
void setLastFormUnloadedAction(Action action) { lastUnloadedAction() = std::move(action); }
void lastFormUnloaded() { lastUnloadedAction()(); }

} // namespace forms
