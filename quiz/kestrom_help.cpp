#include "quiz/kestrom.h"

#include "about/frmabout.h"
#include "quiz/form3.h"

// The Help menu: opens a secondary window and hands it the input. The quiz
// window stays disabled until that window gives the input back as it goes,
// so only one of them can be open at a time.
void Kestrom::mnuHelp_Click()
{
    Form3::Default().Show(this);
    Kestrom::Default().setEnabled(false);
}

void Kestrom::mnuAbout_Click()
{
    frmAbout::Default().Show(this);
    Kestrom::Default().setEnabled(false);
}
