#pragma once
// Closes the real message boxes that come up while it lives, once each has
// the keyboard, and records them. A box that does not get the keyboard
// within the ceiling fails the running test, named by its title and text.
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

struct CaughtBox {
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QMessageBox::StandardButton> buttons;
    bool applicationModal = false;
};

class MessageBoxCatcher : public QObject {
    Q_OBJECT
public:
    MessageBoxCatcher();
    ~MessageBoxCatcher() override;

    // Runs while the box is still up, before it is closed; a box that it
    // closes (by real keys, say) is left closed.
    std::function<void(const CaughtBox&)> whileUp;

    QList<CaughtBox> boxes;

    QStringList texts() const;

private:
    void poll();
    QTimer timer_;
};
