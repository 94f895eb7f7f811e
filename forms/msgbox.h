#pragma once
// Modal message box with an OK button only.
#include <QString>

namespace forms {

enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbCritical = 0x10,
    vbQuestion = 0x20,
    vbExclamation = 0x30,
    vbInformation = 0x40,
};

// Shows the prompt and waits until the user closes the box. An empty title
// gives the application's title. Styles other than an icon on an OK button
// are refused with a run-time error.
void MsgBox(const QString& prompt, int style = vbOKOnly, const QString& title = QString());

} // namespace forms
