/*
 * Checks the display before QApplication exists; on a problem, prints it after the title and exits
 * with 1, otherwise starts up and runs the loop.
 */
#include "app/start.h"
#include "forms/app.h"
#include "forms/desktop.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (const QString problem = forms::displayProblem(argc, argv); !problem.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(forms::App::Title()), qPrintable(problem));
        return 1;
    }
    QApplication app(argc, argv);
    StartUp();
    return app.exec();
}
