#include "support/msgboxcatcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>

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
        if (!box || !box->isVisible() || box->property("caught").toBool())
            continue;
        box->setProperty("caught", true);
        CaughtBox caught;
        caught.text = box->text();
        caught.title = box->windowTitle();
        caught.icon = box->icon();
        for (QAbstractButton* b : box->buttons())
            caught.buttons << box->standardButton(b);
        caught.applicationModal = box->windowModality() == Qt::ApplicationModal;
        boxes << caught;
        if (whileUp)
            whileUp(caught);
        QPointer<QMessageBox> guard(box);
        if (guard) {
            if (QAbstractButton* ok = guard->button(QMessageBox::Ok))
                ok->click();
            else
                guard->reject();
        }
    }
}
