#include "support/msgboxcatcher.h"

#include "support/windows.h"
#include "support/x11.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QPointer>
#include <QTest>

MessageBoxCatcher::MessageBoxCatcher()
{
    timer_.setInterval(10);
    connect(&timer_, &QTimer::timeout, this, &MessageBoxCatcher::poll);
    timer_.start();
}

MessageBoxCatcher::~MessageBoxCatcher() = default;

QStringList MessageBoxCatcher::texts() const
{
    QStringList out;
    for (const auto& b : boxes)
        out << b.text;
    return out;
}

void MessageBoxCatcher::poll()
{
    const auto widgets = QApplication::topLevelWidgets();
    for (QWidget* w : widgets) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box || !box->isVisible() || box->property("closing").toBool())
            continue;
        if (!box->property("caught").toBool()) {
            box->setProperty("caught", true);
            box->setProperty("caughtAt", QDateTime::currentMSecsSinceEpoch());
        }
        // A pupil answers a box that has the keyboard. Closed before the window
        // manager has made it active, the box would leave the focus in flux.
        const bool hasKeyboard = box->isActiveWindow() && x11::holdsInputFocus(box);
        const bool tooLate = QDateTime::currentMSecsSinceEpoch() - box->property("caughtAt").toLongLong() > WaitCeiling;
        if (!hasKeyboard && !tooLate)
            continue;
        box->setProperty("closing", true);
        CaughtBox caught;
        caught.text = box->text();
        caught.title = box->windowTitle();
        caught.icon = box->icon();
        for (QAbstractButton* b : box->buttons())
            caught.buttons << box->standardButton(b);
        caught.applicationModal = box->windowModality() == Qt::ApplicationModal;
        boxes << caught;
        // A box the pupil could not answer from the keyboard is a fault of the
        // program, not of a slow machine.
        if (!hasKeyboard)
            QTest::qFail(qPrintable(QStringLiteral("the message box '%1' (\"%2\") never got the keyboard; "
                                                   "Qt's active window: %3")
                                        .arg(caught.title, caught.text,
                                             QApplication::activeWindow()
                                                 ? QApplication::activeWindow()->windowTitle()
                                                 : QStringLiteral("none"))),
                         __FILE__, __LINE__);
        // Taken first: the code under test may close the box itself, and so
        // may whileUp.
        QPointer<QMessageBox> guard(box);
        if (whileUp)
            whileUp(caught);
        if (guard && guard->isVisible()) {
            if (QAbstractButton* ok = guard->button(QMessageBox::Ok))
                ok->click();
            else
                guard->reject();
        }
    }
}
