#include "forms/msgbox.h"

#include "forms/app.h"
#include "forms/form.h"
#include "forms/runtime.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace forms {

void MsgBox(const QString& prompt, int style, const QString& title)
{
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (style) {
    case vbOKOnly: icon = QMessageBox::NoIcon; break;
    case vbExclamation: icon = QMessageBox::Warning; break;
    case vbInformation: icon = QMessageBox::Information; break;
    default: throw RuntimeError(kInvalidCall);
    }
    QMessageBox box(icon, title.isEmpty() ? App::Title() : title, prompt, QMessageBox::Ok,
                    QApplication::activeWindow());
    runMessageBox(box);
}

void runMessageBox(QMessageBox& box)
{
    const QPointer<QWidget> wasActive = QApplication::activeWindow();
    // Nothing else of the program may take input while the box is up.
    box.setWindowModality(Qt::ApplicationModal);
    // Windows gives a window a sizing frame unless told its size is fixed.
    box.setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    box.exec();
    // The window that was active gets the activation back. Without a window
    // manager, or with one that does not pass it on, the keyboard goes
    // nowhere or goes on without Qt's active window, whose menu keys it needs.
    if (wasActive && wasActive->isVisible() && wasActive->isEnabled()) {
        if (auto* form = qobject_cast<Form*>(wasActive.data()))
            form->SetFocus();
        else
            wasActive->activateWindow();
    }
}

} // namespace forms
