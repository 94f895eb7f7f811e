// Starts either the real program or a bare window of the same size and ends
// the process as soon as the window's picture area has been painted.
//   startup_probe tavorix | bare
#include "app/start.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QString name) : name_(std::move(name)) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->objectName() == name_) {
            // Let this paint finish, then stop without any teardown.
            QMetaObject::invokeMethod(qApp, [] {
                std::fflush(nullptr);
                std::_Exit(0);
            }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QString name_;
};
} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const bool bare = argc > 1 && std::strcmp(argv[1], "bare") == 0;
    FirstPaint watch(bare ? QStringLiteral("client") : QStringLiteral("picture"));
    app.installEventFilter(&watch);
    if (bare) {
        auto* w = new QMainWindow;
        w->menuBar()->addMenu(QStringLiteral("Тест"));
        auto* client = new QWidget(w);
        client->setObjectName(QStringLiteral("client"));
        client->setFixedSize(756, 546);
        w->setCentralWidget(client);
        w->show();
    } else {
        StartUp();
    }
    return app.exec();
}
