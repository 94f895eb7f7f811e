#pragma once
// Pictures carried in the executable, and the image control that shows one.
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QWidget>

namespace forms {

// Decodes a picture once; later calls for the same path share that pixmap,
// as long as the application lives.
// An uncompressed 24-bit bitmap is read straight from the resource data.
// A missing or unreadable picture raises run-time error 481.
QPixmap LoadPicture(const QString& path);
// The same picture as a window icon, made once and shared by every window.
QIcon loadWindowIcon(const QString& path);

// Shows its picture at the picture's own size from its top-left corner, the
// same whether or not its window is enabled.
class Image : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString picture READ picture WRITE setPicture)
public:
    explicit Image(QWidget* parent = nullptr);

    QString picture() const { return path_; }
    void setPicture(const QString& path);
    QPixmap pixmap() const { return pixmap_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString path_;
    QPixmap pixmap_;
};

} // namespace forms
