// Stands in for Qt's Wayland platform plugin where the program looks for
// one: it carries such a plugin's metadata, and is never loaded.
#include <QObject>
#include <QtPlugin>

class StandInWaylandPlugin : public QObject {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface.5.3" FILE
                      "standin_wayland_plugin.json")
};

#include "standin_wayland_plugin.moc"
