/*
 * Turns picture paths into pixmaps and icons, decoding each path once and keeping the result in
 * application-wide hashes. decode reads an uncompressed 24-bit bitmap straight from the resource
 * bytes, and otherwise lets QPixmap load the path. LoadPicture raises error 481 when both fail; a
 * failure is not cached, so the next call tries again. Image holds one pixmap from LoadPicture and
 * paints it.
 */
#include "forms/picture.h"

#include "forms/applicationwide.h"
#include "forms/bitmap.h"
#include "forms/runtime.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QResource>
#include <QtEndian>

namespace forms {
namespace {

// A bottom-up, uncompressed 24-bit bitmap wrapped without a decoder pass.
QImage fromBitmap(const uchar* data, qint64 size)
{
    using namespace bmp;
    if (size < kHeadersSize || data[0] != 'B' || data[1] != 'M')
        return {};
    const auto u32 = [&](int at) { return qFromLittleEndian<quint32>(data + at); };
    const auto u16 = [&](int at) { return qFromLittleEndian<quint16>(data + at); };
    const quint32 offset = u32(kPixelsAt);
    const qint32 width = qint32(u32(kWidthAt)), height = qint32(u32(kHeightAt));
    if (u32(kInfoSizeAt) < kInfoHeaderSize || u16(kPlanesAt) != 1 || u16(kBitCountAt) != 24
        || u32(kCompressionAt) != 0 || width <= 0 || height <= 0)
        return {};
    // Each row is padded to a multiple of four bytes: a width of 5 gives 15 bytes, rounded up to
    // 16.
    const qint64 stride = (qint64(width) * 3 + 3) / 4 * 4;
    // Checked in 64-bit unsigned arithmetic, so the offset and the whole pixel area must lie
    // inside the data before QImage reads it.
    if (offset > quint64(size) || quint64(size) - offset < quint64(stride) * quint64(height))
        return {};
    const QImage rows(data + offset, width, height, stride, QImage::Format_BGR888);
    return rows.mirrored(false, true); // deep copy, top row first
}

QPixmap decode(const QString& path)
{
    const QResource resource(path);
    // A compressed resource's data is not raw bitmap bytes, so it goes straight to QPixmap.
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression) {
        const QImage image = fromBitmap(resource.data(), resource.size());
        if (!image.isNull())
            return QPixmap::fromImage(image);
    }
    return QPixmap(path);
}

// Pictures and icons already made, kept while the application lives.
struct Made {
    QHash<QString, QPixmap> pictures;
    QHash<QString, QIcon> icons;
};

} // namespace

QPixmap LoadPicture(const QString& path)
{
    QHash<QString, QPixmap>& loaded = applicationWide<Made>().pictures;
    auto it = loaded.constFind(path);
    if (it != loaded.constEnd())
        return *it;
    QPixmap pixmap = decode(path);
    if (pixmap.isNull())
        throw RuntimeError(kInvalidPicture);
    loaded.insert(path, pixmap);
    return pixmap;
}

QIcon loadWindowIcon(const QString& path)
{
    QHash<QString, QIcon>& icons = applicationWide<Made>().icons;
    auto it = icons.constFind(path);
    if (it != icons.constEnd())
        return *it;
    const QIcon icon(LoadPicture(path));
    icons.insert(path, icon);
    return icon;
}

Image::Image(QWidget* parent) : QWidget(parent) {}

void Image::setPicture(const QString& path)
{
    // LoadPicture throws before either member is assigned, so a failing path leaves the previous
    // picture and path in place.
    pixmap_ = path.isEmpty() ? QPixmap() : LoadPicture(path);
    path_ = path;
    update();
}

void Image::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, pixmap_);
}

} // namespace forms
