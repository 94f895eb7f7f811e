#include "gifwriter.h"

#include <QHash>
#include <QList>

namespace {

void putWord(QByteArray &out, int v)
{
    out.append(char(v & 0xff));
    out.append(char((v >> 8) & 0xff));
}

// Variable-width LZW as GIF uses it, codes packed least significant bit first.
class LzwPacker
{
public:
    explicit LzwPacker(int minCodeSize) : minCodeSize_(minCodeSize) {}

    QByteArray pack(const QList<int> &pixels)
    {
        const int clear = 1 << minCodeSize_;
        const int end = clear + 1;
        resetTable();
        putCode(clear);
        int prefix = -1;
        for (int p : pixels) {
            if (prefix < 0) {
                prefix = p;
                continue;
            }
            const qint64 key = (qint64(prefix) << 8) | p;
            auto it = table_.constFind(key);
            if (it != table_.constEnd()) {
                prefix = *it;
                continue;
            }
            putCode(prefix);
            if (nextCode_ < 4096) {
                table_.insert(key, nextCode_++);
                // The decoder widens its codes one step later than we add
                // an entry, so widen when the new entry no longer fits.
                if (nextCode_ > (1 << codeSize_) && codeSize_ < 12)
                    ++codeSize_;
            } else {
                putCode(clear);
                resetTable();
            }
            prefix = p;
        }
        if (prefix >= 0)
            putCode(prefix);
        putCode(end);
        if (bitCount_ > 0)
            bytes_.append(char(bitBuffer_ & 0xff));
        return bytes_;
    }

private:
    void resetTable()
    {
        table_.clear();
        codeSize_ = minCodeSize_ + 1;
        nextCode_ = (1 << minCodeSize_) + 2;
    }

    void putCode(int code)
    {
        bitBuffer_ |= quint32(code) << bitCount_;
        bitCount_ += codeSize_;
        while (bitCount_ >= 8) {
            bytes_.append(char(bitBuffer_ & 0xff));
            bitBuffer_ >>= 8;
            bitCount_ -= 8;
        }
    }

    int minCodeSize_;
    int codeSize_ = 0;
    int nextCode_ = 0;
    QHash<qint64, int> table_;
    quint32 bitBuffer_ = 0;
    int bitCount_ = 0;
    QByteArray bytes_;
};

} // namespace

QByteArray encodeGif16(const QImage &indexed, int transparentIndex)
{
    Q_ASSERT(indexed.format() == QImage::Format_Indexed8);
    Q_ASSERT(indexed.colorCount() == 16);
    const int w = indexed.width();
    const int h = indexed.height();

    QByteArray out("GIF89a");
    putWord(out, w);
    putWord(out, h);
    out.append(char(0x80 | (3 << 4) | 3)); // global table, 4 bits of colour, 2^(3+1) entries
    out.append(char(0));                   // background colour index
    out.append(char(0));                   // no aspect ratio
    for (QRgb c : indexed.colorTable()) {
        out.append(char(qRed(c)));
        out.append(char(qGreen(c)));
        out.append(char(qBlue(c)));
    }

    // Graphic Control Extension: no disposal, no delay, transparent index.
    out.append("\x21\xf9\x04", 3);
    out.append(char(0x01));
    putWord(out, 0);
    out.append(char(transparentIndex));
    out.append(char(0));

    out.append(char(0x2c));
    putWord(out, 0);
    putWord(out, 0);
    putWord(out, w);
    putWord(out, h);
    out.append(char(0x40)); // interlaced, no local table

    // Interlaced row order: every 8th row from 0, every 8th from 4,
    // every 4th from 2, every 2nd from 1.
    QList<int> pixels;
    pixels.reserve(w * h);
    const int starts[4] = {0, 4, 2, 1};
    const int steps[4] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (int y = starts[pass]; y < h; y += steps[pass])
            for (int x = 0; x < w; ++x)
                pixels.append(indexed.pixelIndex(x, y));

    const int minCodeSize = 4;
    out.append(char(minCodeSize));
    const QByteArray data = LzwPacker(minCodeSize).pack(pixels);
    for (qsizetype i = 0; i < data.size(); i += 255) {
        const QByteArray block = data.mid(i, 255);
        out.append(char(block.size()));
        out.append(block);
    }
    out.append(char(0)); // end of image data
    out.append(char(0x3b));
    return out;
}
