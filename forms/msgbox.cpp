#include "forms/msgbox.h"

#include "forms/app.h"
#include "forms/runtime.h"

#include <QApplication>
#include <QMessageBox>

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
    box.setWindowModality(Qt::ApplicationModal);
    // Windows gives a window a sizing frame unless told its size is fixed.
    box.setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    box.exec();
}

} // namespace forms
