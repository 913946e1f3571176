/*
 * Writes a QImage as a single-frame GIF. toIndexed reduces the picture to one 8-bit index per
 * pixel plus a 256-entry colour table. SaveGIF writes the header, the global table, an optional
 * graphic control extension and the image descriptor. encodeRow then turns each row into LZW
 * codes, and CodeWriter packs them into data sub-blocks. Codes stay 9 bits wide because each row
 * starts with a clear code and the table is cleared again before it grows too large. busy_ keeps
 * one instance from starting a second save while the first is processing events.
 */
#include "common/spare/GIF.h"

#include "common/error/ComError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <cmath>

namespace common::spare {

namespace {

constexpr long kOverflow = 6;
constexpr long kFileAccess = 75;
constexpr long kPathNotFound = 76;
constexpr long kInvalidPicture = 481;
const QString kSource = QStringLiteral("GIF");

constexpr int kClearCode = 256;
constexpr int kEndCode = 257;
constexpr int kFirstCode = 258;
constexpr int kTableLimit = 253; // codes 258..510 keep every code 9 bits wide
constexpr int kCodeBits = 9;

// nearestLevel maps 0–31 to level 0, 32–95 to 1, 96–159 to 2, 160–223 to 3 and 224–255 to 4. A
// channel value of 100 gives (100+32)/64 = 2, which is level 128.
constexpr int kLevels[5] = {0, 64, 128, 192, 255};

int nearestLevel(int value) {
    return std::min((value + 32) / 64, 4);
}

// The picture as one colour index per pixel, with its 256-entry table.
struct IndexedPicture {
    QImage pixels; // Format_Indexed8
    QList<QRgb> table;
};

IndexedPicture toIndexed(const QImage& pic) {
    IndexedPicture out;
    if (pic.format() == QImage::Format_Indexed8) {
        out.pixels = pic;
        out.table = pic.colorTable();
    } else {
        // Blue varies slowest, red fastest; the other 131 entries stay black.
        for (int b : kLevels)
            for (int g : kLevels)
                for (int r : kLevels)
                    out.table.append(qRgb(r, g, b));
        const QImage rgb = pic.convertToFormat(QImage::Format_RGB32);
        out.pixels = QImage(rgb.size(), QImage::Format_Indexed8);
        for (int y = 0; y < rgb.height(); ++y) {
            const auto* source = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
            uchar* target = out.pixels.scanLine(y);
            // The index blue×25 + green×5 + red matches the order in which the table is built.
            // Pure red (255,0,0) gives index 4.
            for (int x = 0; x < rgb.width(); ++x)
                target[x] =
                    static_cast<uchar>(nearestLevel(qBlue(source[x])) * 25 +
                                       nearestLevel(qGreen(source[x])) * 5 + nearestLevel(qRed(source[x])));
        }
    }
    // The header always declares 256 colours, so a shorter table taken from an indexed picture is
    // also padded with black up to 256 entries.
    out.table.resize(256, qRgb(0, 0, 0));
    return out;
}

// Codes packed least significant bit first into sub-blocks of up to 255 bytes.
class CodeWriter {
public:
    // block_[0] holds the length byte of the sub-block being filled and block_[1..] its data.
    // bits_ holds the code bits not yet written, and bitCount_ counts them.
    explicit CodeWriter(QFile& file) : file_(file) {}

    void put(int code) {
        // After each put fewer than 8 bits remain pending, so a 9-bit code shifted by at most 7
        // always fits in 32 bits.
        bits_ |= static_cast<quint32>(code) << bitCount_;
        bitCount_ += kCodeBits;
        while (bitCount_ >= 8) {
            byte(static_cast<char>(bits_ & 0xFF));
            bits_ >>= 8;
            bitCount_ -= 8;
        }
    }

    void finish() {
        // A last partial byte is written with its unused high bits set to zero.
        if (bitCount_ > 0) byte(static_cast<char>(bits_ & 0xFF));
        bits_ = 0;
        bitCount_ = 0;
        // An empty sub-block would end the image data early.
        if (static_cast<uchar>(block_[0]) > 0) flush();
    }

private:
    void byte(char value) {
        block_[1 + static_cast<uchar>(block_[0])] = value;
        block_[0] = static_cast<char>(static_cast<uchar>(block_[0]) + 1);
        // A sub-block is flushed at 255 data bytes, the most its length byte can state.
        if (static_cast<uchar>(block_[0]) == 255) flush();
    }
    void flush() {
        file_.write(block_, 1 + static_cast<uchar>(block_[0]));
        block_[0] = 0;
    }

    QFile& file_;
    char block_[256] = {};
    quint32 bits_ = 0;
    int bitCount_ = 0;
};

void writeWord(QFile& file, int value) {
    const char bytes[2] = {static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF)};
    file.write(bytes, 2);
}

void writeBytes(QFile& file, std::initializer_list<int> bytes) {
    for (int b : bytes)
        file.putChar(static_cast<char>(b));
}

void encodeRow(CodeWriter& out, const uchar* row, int width) {
    // A key joins the prefix code, shifted left by 8, with the next pixel index, so a single
    // integer identifies each string.
    QHash<int, int> table; // (prefix code << 8 | pixel) -> code
    table.reserve(kTableLimit);
    int next = kFirstCode;
    // Each row starts with a clear code and an empty table, so rows are encoded independently. A
    // row is assumed to have at least one pixel, since row[0] is read.
    out.put(kClearCode);
    int current = row[0];
    for (int x = 1; x < width; ++x) {
        const int pixel = row[x];
        const int key = (current << 8) | pixel;
        const auto found = table.constFind(key);
        if (found != table.constEnd()) {
            current = *found;
            continue;
        }
        out.put(current);
        // When the table is full, a clear code is sent instead of a new entry, and both sides
        // restart assigning codes at 258.
        if (table.size() == kTableLimit) {
            out.put(kClearCode);
            table.clear();
            next = kFirstCode;
        } else {
            table.insert(key, next++);
        }
        current = pixel;
    }
    out.put(current);
}

} // namespace

bool GIF::SaveGIF(const QImage& pic, const QString& sFileName, bool UseTrans, const QColor& TransColor) {
    // busy_ blocks re-entry through the processEvents call in the row loop. ClearBusy resets it on
    // every exit, including a throw.
    if (busy_) return false;
    busy_ = true;
    struct ClearBusy {
        bool& busy;
        ~ClearBusy() { busy = false; }
    } clearBusy{busy_};

    if (pic.isNull()) throw ComError(kInvalidPicture, QStringLiteral("Invalid picture"), kSource);
    // Width and height are written as 16-bit little-endian words.
    if (pic.width() > 0xFFFF || pic.height() > 0xFFFF)
        throw ComError(kOverflow, QStringLiteral("Overflow"), kSource);
    const IndexedPicture picture = toIndexed(pic);
    const int width = picture.pixels.width();
    const int height = picture.pixels.height();

    // The transparent index is the first table entry whose RGB matches TransColor, ignoring alpha;
    // if none matches, index 0 is used. It is written only when UseTrans is set.
    int transparent = 0;
    for (int i = 0; i < 256; ++i) {
        if ((picture.table[i] & 0xFFFFFF) == (TransColor.rgb() & 0xFFFFFF)) {
            transparent = i;
            break;
        }
    }

    QFile file(sFileName);
    // An existing file is removed first, and a failure to remove it raises 75. The folder is
    // checked after that, so a missing folder raises 76.
    if (file.exists() && !file.remove())
        throw ComError(kFileAccess, QStringLiteral("Path/File access error"), kSource);
    if (!QFileInfo(sFileName).absoluteDir().exists())
        throw ComError(kPathNotFound, QStringLiteral("Path not found"), kSource);
    if (!file.open(QIODevice::WriteOnly))
        throw ComError(kFileAccess, QStringLiteral("Path/File access error"), kSource);

    // The graphic control extension needs the 89a header; without transparency the 87a header is
    // written.
    file.write(UseTrans ? "GIF89a" : "GIF87a", 6);
    writeWord(file, width);
    writeWord(file, height);
    // In the logical screen packed byte 0xF7, the global table flag is set and size field 7 means
    // 2^(7+1) = 256 entries. Background index 0 and aspect 0 follow.
    writeBytes(file, {0xF7, 0x00, 0x00});
    for (QRgb entry : picture.table)
        writeBytes(file, {qRed(entry), qGreen(entry), qBlue(entry)});
    // Graphic control extension: block size 4, packed byte 0x09 (disposal method 2 with the
    // transparency flag), delay 0, the transparent index, and the block terminator.
    if (UseTrans) writeBytes(file, {0x21, 0xF9, 0x04, 0x09, 0x00, 0x00, transparent, 0x00});
    writeBytes(file, {0x2C});
    writeWord(file, 0);
    writeWord(file, 0);
    writeWord(file, width);
    writeWord(file, height);
    // The final 0x08 is the LZW minimum code size, which makes 256 the clear code and 257 the end
    // code and starts codes at 9 bits.
    writeBytes(file, {0x07, 0x08});

    CodeWriter codes(file);
    for (int y = 0; y < height; ++y) {
        encodeRow(codes, picture.pixels.constScanLine(y), width);
        const int rowsDone = y + 1;
        if (rowsDone % 10 == 0) {
            // The percentage is rounded: after 30 of 45 rows, 66.67 becomes 67. Trailing rows that
            // do not complete a group of ten emit no signal.
            emit Progress(static_cast<int>(std::nearbyint(rowsDone * 100.0 / height)));
            QCoreApplication::processEvents();
        }
    }
    codes.put(kEndCode);
    codes.finish();
    // The 0x00 is the empty sub-block that ends the image data; 0x3B is the GIF trailer.
    writeBytes(file, {0x00, 0x3B});
    // A file that did not reach the disk whole is not reported as written.
    const bool written = file.flush() && file.error() == QFileDevice::NoError;
    file.close();
    // close can also report a write error, so the error state is checked again after it.
    if (!written || file.error() != QFileDevice::NoError)
        throw ComError(kFileAccess, QStringLiteral("Path/File access error"), kSource);
    return true;
}

} // namespace common::spare
