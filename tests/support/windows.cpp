#include "support/windows.h"

#include "about/frmabout.h"
#include "quiz/form3.h"
#include "quiz/kestrom.h"

#include <QCoreApplication>

void UnloadAllWindows()
{
    if (Form3::IsLoaded())
        Form3::Default().Unload();
    if (frmAbout::IsLoaded())
        frmAbout::Default().Unload();
    if (Kestrom::IsLoaded())
        Kestrom::Default().Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
