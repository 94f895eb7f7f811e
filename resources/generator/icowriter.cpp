/*
 * Builds a whole .ico file in memory, in little-endian byte order: the 6-byte directory, one
 * 16-byte directory entry, a 40-byte bitmap info header and the 16-entry colour table, then the
 * 4-bit colour rows and the 1-bit AND mask rows, both bottom up. The two helpers write 16- and
 * 32-bit integers low byte first.
 */
#include "icowriter.h"

namespace {

void put16(QByteArray &out, int v)
{
    out.append(char(v & 0xff));
    out.append(char((v >> 8) & 0xff));
}

void put32(QByteArray &out, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        out.append(char((v >> (8 * i)) & 0xff));
}

} // namespace

QByteArray encodeIco4(const QImage &indexed, const std::function<bool(int x, int y)> &transparent)
{
    Q_ASSERT(indexed.format() == QImage::Format_Indexed8);
    Q_ASSERT(indexed.colorCount() == 16);
    const int w = indexed.width();
    const int h = indexed.height();
    // Rows are padded to a multiple of 4 bytes; e.g. w = 32 gives (128 + 31) / 32 * 4 = 16 colour
    // bytes and (32 + 31) / 32 * 4 = 4 mask bytes a row.
    const int xorStride = ((w * 4 + 31) / 32) * 4;
    const int andStride = ((w + 31) / 32) * 4;
    // Counts everything after the directory entry: the header, 16 four-byte colours and both pixel
    // planes.
    const int imageSize = 40 + 16 * 4 + (xorStride + andStride) * h;

    QByteArray out;
    put16(out, 0);
    put16(out, 1); // icon
    put16(out, 1); // one image
    // The entry holds width and height in one byte each; char() keeps only the low 8 bits.
    out.append(char(w));
    out.append(char(h));
    out.append(char(16)); // colours
    out.append(char(0));
    put16(out, 1);        // planes
    put16(out, 4);        // bits per pixel
    put32(out, imageSize);
    // Offset of the image data: the 6-byte directory plus the single 16-byte entry.
    put32(out, 6 + 16);

    put32(out, 40);
    put32(out, w);
    put32(out, h * 2); // the colour rows and the mask rows
    put16(out, 1);
    put16(out, 4);
    put32(out, 0);     // uncompressed
    put32(out, (xorStride + andStride) * h);
    put32(out, 0);
    put32(out, 0);
    put32(out, 16);
    put32(out, 0);
    // Entries are stored blue, green, red and a zero byte, not in the RGB order the GIF writer
    // uses.
    for (QRgb c : indexed.colorTable()) {
        out.append(char(qBlue(c)));
        out.append(char(qGreen(c)));
        out.append(char(qRed(c)));
        out.append(char(0));
    }

    // Rows go bottom up; a see-through pixel is colour 0 under a set mask bit.
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(xorStride, '\0');
        for (int x = 0; x < w; ++x) {
            // A see-through pixel is written as index 0 whatever its colour, to go with its set
            // mask bit.
            const int index = transparent(x, y) ? 0 : indexed.pixelIndex(x, y);
            // Two pixels a byte, even x in the high nibble; e.g. x = 3 with index 9 ORs 9 into the
            // low nibble of byte 1.
            row[x / 2] = char(row[x / 2] | (x % 2 ? index : index << 4));
        }
        out.append(row);
    }
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(andStride, '\0');
        for (int x = 0; x < w; ++x)
            if (transparent(x, y))
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        out.append(row);
    }
    return out;
}
