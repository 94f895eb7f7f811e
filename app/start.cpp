#include "app/start.h"

#include "forms/app.h"
#include "forms/desktop.h"
#include "forms/runtime.h"
#include "quiz/kestrom.h"

#include <QApplication>

void StartUp()
{
    QApplication::setApplicationName(forms::App::Title());
    QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                            .arg(forms::App::Major())
                                            .arg(forms::App::Minor())
                                            .arg(forms::App::Revision()));
    // The program ends when no window of it is loaded, not when one is hidden.
    QApplication::setQuitOnLastWindowClosed(false);

    forms::handle([] {
        forms::setUpDesktop();
        Kestrom::Default().Show();
    });
}
