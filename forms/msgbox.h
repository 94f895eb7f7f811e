#pragma once
// Modal message box with an OK button only.
#include <QString>

class QMessageBox;

namespace forms {

enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbExclamation = 0x30,
    vbInformation = 0x40,
};

// Shows the prompt and waits until the user closes the box. An empty title
// gives the application's title. Any other style is refused with a run-time
// error: the program shows no other kind of box.
void MsgBox(const QString& prompt, int style = vbOKOnly, const QString& title = QString());

// Shows a box of the program's kind and waits until the user closes it:
// nothing else of the program takes input meanwhile, and its size is fixed.
// The window that was active before is active again afterwards.
void runMessageBox(QMessageBox& box);

} // namespace forms
