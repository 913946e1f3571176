/*
 * Builds a PDF file directly from a rendered document: each page becomes one compressed content
 * stream drawn in millimetres, TrueType faces are embedded whole as Identity-encoded CID fonts
 * with a ToUnicode map of the glyphs used, and pictures become Flate image objects with an
 * optional soft mask. Writer drives the work, painting items into page content while collecting
 * the faces and images they touch, then writing those resources once after all pages. PdfFile
 * numbers objects, records their byte offsets and closes the file with the cross-reference table.
 * Face data and compressed images are cached across documents behind mutexes, and documentPdf
 * falls back to Qt's QPdfWriter whenever this writer returns nothing.
 */
#include "platform/document/PdfWriter.h"

#include "platform/document/DocumentPainter.h"
#include "platform/document/TextMetrics.h"

#include <QBuffer>
#include <QDateTime>
#include <QGlyphRun>
#include <QHash>
#include <QMap>
#include <QMutex>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRawFont>
#include <QTextLayout>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace platform::document {
namespace {

// Points per millimetre, used to turn the page size into the whole-point MediaBox.
constexpr double kPtPerMm = 72.0 / kMmPerInch;
// The thinnest line Qt draws on a printer page: half a pixel at the printer's 1200 dpi.
constexpr double kThinnestLineMm = 0.5 * kMmPerInch / 1200.0;
// The slant of an upright face drawn as italic, as Qt's engine slants it.
constexpr double kSyntheticSlant = 0.2;

// Numbers as PDF wants them: fixed point with at most four decimals, no
// exponent, no trailing zeros. Every coordinate of a page goes through here,
// so it writes the digits itself instead of going through printf.
void appendNumber(QByteArray& out, double v) {
    // Works in ten-thousandths: -1.23456 rounds to -12346 units, printed as whole part 1 and
    // fraction 2346, giving -1.2346; 2.5 becomes 25000 units, whole 2 and fraction 5000, and its
    // trailing zeros drop to give 2.5.
    double scaled = std::round(v * 10000.0);
    // Not-a-number, infinities and values of magnitude 9e11 or more print as 0; the bound keeps
    // the units exactly representable in the double and within long long.
    if (!std::isfinite(scaled) || std::abs(scaled) >= 9e15) scaled = 0; // never a page coordinate
    long long units = static_cast<long long>(scaled);
    // Anything that rounds to zero, tiny negatives included, prints as a bare 0 with no sign.
    if (units == 0) {
        out += '0';
        return;
    }
    if (units < 0) {
        out += '-';
        units = -units;
    }
    char digits[24];
    int n = 0;
    long long whole = units / 10000;
    int fraction = int(units % 10000);
    // The digits of the whole part come out least significant first and are reversed into the
    // output below; a whole part of 0 still gives one digit, as in 0.5.
    do {
        digits[n++] = char('0' + whole % 10);
        whole /= 10;
    } while (whole > 0);
    while (n > 0)
        out += digits[--n];
    if (fraction == 0) return;
    // Strips trailing zeros from the four-digit fraction while counting the places left; the
    // fraction is nonzero here, so the loop ends. For 0.05 the fraction 500 becomes 5 with 2
    // places, and the loop below fills the leading place with 0 to write .05.
    int places = 4;
    while (fraction % 10 == 0) {
        fraction /= 10;
        --places;
    }
    out += '.';
    char decimals[4];
    for (int i = places - 1; i >= 0; --i) {
        decimals[i] = char('0' + fraction % 10);
        fraction /= 10;
    }
    out.append(decimals, places);
}

// Appends content-stream tokens: each number is followed by a space and each operator string ends
// the line, so << 1.0 << 2.0 << "m" yields "1 2 m" and a newline.
class Numbers {
public:
    explicit Numbers(QByteArray& out) : out_(out) {}
    Numbers& operator<<(double v) {
        appendNumber(out_, v);
        out_ += ' ';
        return *this;
    }
    Numbers& operator<<(const char* op) {
        out_ += op;
        out_ += '\n';
        return *this;
    }

private:
    QByteArray& out_;
};

// A zlib stream of `raw`. Page contents are compressed at every document: the
// stream's state is made once per thread and reset, not set up and torn down
// each time (its buffers are a quarter of a megabyte).
QByteArray zlibBytes(const QByteArray& raw, int level = 6) {
    struct Deflater {
        z_stream stream{};
        int level = -2;
        bool ready = false;
        ~Deflater() {
            if (ready) deflateEnd(&stream);
        }
    };
    thread_local Deflater deflater;
    // A stream made for another compression level is ended and made again at the new level; fonts
    // ask for level 9 and everything else uses 6.
    if (deflater.ready && deflater.level != level) {
        deflateEnd(&deflater.stream);
        deflater.ready = false;
    }
    if (!deflater.ready) {
        deflater.stream = z_stream{};
        // When set-up fails, ready stays false so the next call tries again; an empty result
        // stands for failure here and at the other early returns.
        if (deflateInit(&deflater.stream, level) != Z_OK) return {};
        deflater.ready = true;
        deflater.level = level;
    } else if (deflateReset(&deflater.stream) != Z_OK) {
        return {};
    }
    z_stream& z = deflater.stream;
    QByteArray out;
    // deflateBound gives a size that a single Z_FINISH call is sure to fit, so one deflate call
    // compresses all of raw.
    out.resize(qsizetype(deflateBound(&z, uLong(raw.size()))));
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(raw.constData()));
    z.avail_in = uInt(raw.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    if (deflate(&z, Z_FINISH) != Z_STREAM_END) return {};
    // Shrinks to the bytes actually produced; total_out starts from zero after each init or reset.
    out.resize(qsizetype(z.total_out));
    return out;
}

// Four upper-case hex digits, zero-padded, so 65 gives 0041.
QByteArray hex16(quint32 v) {
    return QByteArray::number(v, 16).rightJustified(4, '0').toUpper();
}

// Writes UTF-16 code units as hex, with a surrogate pair staying as its two units.
QByteArray utf16Hex(const QString& text) {
    QByteArray out;
    for (const QChar c : text)
        out += hex16(c.unicode());
    return out;
}

// A PDF text string in UTF-16BE hex led by the byte-order mark, so the title may hold any
// character.
QByteArray textString(const QString& text) {
    return "<FEFF" + utf16Hex(text) + ">";
}

// Big-endian reads from a font table; a read past the end gives 0 instead of failing, which keeps
// the parsers below running on truncated tables.
quint16 be16(const QByteArray& t, int at) {
    return at + 2 <= t.size() ? qFromBigEndian<quint16>(t.constData() + at) : 0;
}
qint16 be16s(const QByteArray& t, int at) {
    return qint16(be16(t, at));
}

// ---------------------------------------------------------------- font faces

// One font face, ready to embed: the whole TrueType program rebuilt from its
// tables and compressed, its glyph widths, its descriptor values. Made once
// per face and process.
struct Face {
    // False when the face lacks the TrueType tables prepareFace needs; drawLayout then fails the
    // document and it goes to Qt's engine.
    bool embeddable = false;
    QByteArray baseFont;   // PostScript-style name
    QByteArray program;    // compressed sfnt
    int programLength = 0; // uncompressed
    double unitsPerEm = 1000;
    std::vector<int> widths; // per glyph id, in thousandths of the em
    // The font bounding box from the head table, in thousandths of the em like the other metrics.
    int bbox[4] = {0, 0, 0, 0};
    int ascent = 0, descent = 0, capHeight = 0;
    bool bold = false, italic = false;
    QRawFont raw;
    QHash<char32_t, quint32> glyphOf; // characters seen so far and their glyphs
};

// The tables copied into the embedded program; any table the face lacks is left out. Tags are four
// bytes, so cvt keeps its trailing space.
const char* const kTables[] = {"OS/2", "cmap", "cvt ", "fpgm", "gasp", "glyf", "head",
                               "hhea", "hmtx", "loca", "maxp", "name", "post", "prep"};

// The sum of big-endian 32-bit words, wrapping on overflow; callers pad the data to a multiple of
// four so no byte is skipped.
quint32 tableChecksum(const QByteArray& padded) {
    quint32 sum = 0;
    for (int i = 0; i + 4 <= padded.size(); i += 4)
        sum += qFromBigEndian<quint32>(padded.constData() + i);
    return sum;
}

// The sfnt file of the face, from the tables a TrueType rasteriser needs.
QByteArray sfntOf(const QRawFont& raw) {
    QList<QPair<QByteArray, QByteArray>> tables;
    for (const char* tag : kTables) {
        const QByteArray data = raw.fontTable(tag);
        if (!data.isEmpty()) tables.append({QByteArray(tag, 4), data});
    }
    // The table directory is sorted by tag, as the sfnt format requires.
    std::sort(tables.begin(), tables.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const int n = int(tables.size());
    // searchRange, entrySelector and rangeShift come from the largest power of two not above the
    // table count: with 14 tables, power is 8 and log2 is 3, so 128, 3 and 96 are written.
    int power = 1, log2 = 0;
    while (power * 2 <= n) {
        power *= 2;
        ++log2;
    }
    QByteArray out;
    auto put32 = [&](quint32 v) {
        char b[4];
        qToBigEndian(v, b);
        out.append(b, 4);
    };
    auto put16 = [&](quint16 v) {
        char b[2];
        qToBigEndian(v, b);
        out.append(b, 2);
    };
    put32(0x00010000);
    put16(quint16(n));
    put16(quint16(power * 16));
    put16(quint16(log2));
    put16(quint16(n * 16 - power * 16));
    // Table data starts right after the 12-byte header and the 16-byte directory entries; each
    // table is padded to four bytes, while its recorded length stays the unpadded one.
    quint32 offset = quint32(12 + 16 * n);
    QByteArray body;
    for (const auto& [tag, data] : tables) {
        QByteArray padded = data;
        while (padded.size() % 4)
            padded.append('\0');
        out += tag;
        put32(tableChecksum(padded));
        put32(offset);
        put32(quint32(data.size()));
        offset += quint32(padded.size());
        body += padded;
    }
    return out + body;
}

// The face's PostScript name (entry 6 of its name table), else one made from its family.
QByteArray postScriptName(const QRawFont& raw, bool bold, bool italic) {
    // Reads the name table's record count and string-storage offset, then walks the 12-byte
    // records looking for name id 6; a record or string that runs past the table end is skipped.
    const QByteArray table = raw.fontTable("name");
    const int count = be16(table, 2);
    const int strings = be16(table, 4);
    for (int i = 0; i < count; ++i) {
        const int record = 6 + 12 * i;
        if (record + 12 > table.size()) break;
        const quint16 platform = be16(table, record), nameId = be16(table, record + 6);
        const int length = be16(table, record + 8), offset = strings + be16(table, record + 10);
        if (nameId != 6 || offset + length > table.size()) continue;
        QByteArray name;
        // Platforms 0 and 3 store UTF-16 big-endian text, kept here as the low seven bits of each
        // unit; platform 1 strings are taken byte for byte.
        if (platform == 3 || platform == 0) {
            for (int at = offset; at + 1 < offset + length; at += 2)
                name += char(be16(table, at) & 0x7f);
        } else if (platform == 1) {
            name = table.mid(offset, length);
        }
        // Only printable ASCII without PDF delimiters survives, since the name is written after a
        // slash as a PDF name; a name with nothing left falls through to the next record.
        QByteArray clean;
        for (const char c : name)
            if (c > 32 && c < 127 && !QByteArrayView("()<>[]{}/%#").contains(c)) clean += c;
        if (!clean.isEmpty()) return clean;
    }
    // Fallback: the family name filtered the same way, or Font, with a style suffix from the head
    // table's style bits.
    QByteArray name;
    for (const QChar c : raw.familyName())
        if (c.unicode() > 32 && c.unicode() < 127 && !QByteArrayView("()<>[]{}/%#").contains(char(c.unicode())))
            name += char(c.unicode());
    if (name.isEmpty()) name = "Font";
    if (bold && italic)
        name += "-BoldItalic";
    else if (bold)
        name += "-Bold";
    else if (italic)
        name += "-Italic";
    return name;
}

std::unique_ptr<Face> prepareFace(const QRawFont& raw) {
    auto face = std::make_unique<Face>();
    const QByteArray head = raw.fontTable("head");
    const QByteArray hhea = raw.fontTable("hhea");
    const QByteArray hmtx = raw.fontTable("hmtx");
    const QByteArray maxp = raw.fontTable("maxp");
    // Each required table must be long enough for the fixed offsets read below; otherwise the face
    // comes back with embeddable false.
    if (head.size() < 54 || hhea.size() < 36 || maxp.size() < 6 || hmtx.isEmpty() ||
        raw.fontTable("glyf").isEmpty() || raw.fontTable("loca").isEmpty())
        return face; // no TrueType outlines: Qt's engine writes such documents
    // unitsPerEm is floored at 16 so the scale stays finite; metrics become thousandths of the em,
    // so with 2048 units an advance of 1139 becomes 556.
    face->unitsPerEm = qMax<quint16>(16, be16(head, 18));
    const double scale = 1000.0 / face->unitsPerEm;
    face->bbox[0] = int(std::lround(be16s(head, 36) * scale));
    face->bbox[1] = int(std::lround(be16s(head, 38) * scale));
    face->bbox[2] = int(std::lround(be16s(head, 40) * scale));
    face->bbox[3] = int(std::lround(be16s(head, 42) * scale));
    // Bold and italic come from the head table's style bits, not from the requested font;
    // drawLayout compares the two to decide on a synthetic slant or emboldening.
    const quint16 macStyle = be16(head, 44);
    face->bold = macStyle & 1;
    face->italic = macStyle & 2;
    face->ascent = int(std::lround(be16s(hhea, 4) * scale));
    face->descent = int(std::lround(be16s(hhea, 6) * scale));
    const QByteArray os2 = raw.fontTable("OS/2");
    // Takes the cap height from the OS/2 table when that table is long enough, otherwise uses the
    // ascent.
    face->capHeight = os2.size() >= 90 ? int(std::lround(be16s(os2, 88) * scale)) : face->ascent;
    // The first metrics-count glyphs have their own advance in 4-byte hmtx entries; each later
    // glyph, and any glyph past a short hmtx, repeats the last advance read.
    const int glyphs = be16(maxp, 4);
    const int metrics = qMax<int>(1, be16(hhea, 34));
    face->widths.resize(size_t(glyphs));
    int last = 0;
    for (int g = 0; g < glyphs; ++g) {
        if (g < metrics && 4 * g + 2 <= hmtx.size()) last = be16(hmtx, 4 * g);
        face->widths[size_t(g)] = int(std::lround(last * scale));
    }
    // The program is compressed at level 9 once per face, since faceOf keeps the face for the
    // process; programLength keeps the uncompressed size for /Length1.
    const QByteArray sfnt = sfntOf(raw);
    face->programLength = int(sfnt.size());
    face->program = zlibBytes(sfnt, 9);
    face->baseFont = postScriptName(raw, face->bold, face->italic);
    face->raw = raw;
    face->embeddable = true;
    return face;
}

// Faces by the identity of their font file, for the life of the process.
Face& faceOf(const QRawFont& raw) {
    static QHash<QByteArray, std::shared_ptr<Face>> faces;
    static QMutex lock;
    // The key joins the raw head table with the family and style names, so the same face loaded
    // twice shares one entry.
    const QByteArray key = raw.fontTable("head") + raw.familyName().toUtf8() + raw.styleName().toUtf8();
    QMutexLocker guard(&lock);
    auto it = faces.find(key);
    // Faces are held by pointer, so the returned reference stays valid when the hash grows; a face
    // that cannot be embedded is cached too, so its check is not repeated.
    if (it == faces.end()) it = faces.insert(key, std::shared_ptr<Face>(prepareFace(raw).release()));
    return **it;
}

// ---------------------------------------------------------------- pictures

struct PreparedImage {
    int width = 0, height = 0;
    // When every pixel is gray, pixels hold one byte per pixel instead of three.
    bool gray = false;
    QByteArray pixels; // compressed
    QByteArray alpha;  // compressed, empty when opaque
};

std::shared_ptr<const PreparedImage> prepareImage(const QImage& source) {
    // Letterhead logos come back in every document: keep the last few compressed.
    static QList<QPair<size_t, std::shared_ptr<const PreparedImage>>> recent;
    static QMutex lock;
    // The key hashes the pixel bytes, seeded with the size and format; a cached entry must also
    // match width and height before it is reused.
    const size_t key = qHashBits(source.constBits(), size_t(source.sizeInBytes()),
                                 size_t(source.width()) * 31 + size_t(source.height()) * 7 + size_t(source.format()));
    {
        // The lock is held only for the lookup, and compression below runs unlocked, so two
        // threads may prepare the same image and both insert it.
        QMutexLocker guard(&lock);
        for (const auto& [k, image] : recent)
            if (k == key && image->width == source.width() && image->height == source.height()) return image;
    }
    auto image = std::make_shared<PreparedImage>();
    image->width = source.width();
    image->height = source.height();
    image->gray = source.allGray();
    const QImage rgb = source.convertToFormat(image->gray ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
    QByteArray pixels;
    // Rows are copied at their exact byte width, dropping QImage's scan-line padding, so the
    // stream holds width × height × components bytes.
    const int rowBytes = image->width * (image->gray ? 1 : 3);
    pixels.reserve(rowBytes * image->height);
    for (int y = 0; y < image->height; ++y)
        pixels.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), rowBytes);
    image->pixels = zlibBytes(pixels);
    // The alpha plane is kept only when some pixel is not fully opaque; the per-pixel check stops
    // at the first such pixel, while every row is still copied.
    if (source.hasAlphaChannel()) {
        const QImage a = source.convertToFormat(QImage::Format_Alpha8);
        QByteArray alpha;
        bool opaque = true;
        for (int y = 0; y < image->height; ++y) {
            const auto* line = reinterpret_cast<const char*>(a.constScanLine(y));
            alpha.append(line, image->width);
            for (int x = 0; x < image->width && opaque; ++x)
                opaque = uchar(line[x]) == 255;
        }
        if (!opaque) image->alpha = zlibBytes(alpha);
    }
    QMutexLocker guard(&lock);
    // The newest entry goes first and the list is capped at eight, so the oldest entries drop off.
    recent.prepend({key, image});
    while (recent.size() > 8)
        recent.removeLast();
    return image;
}

// ---------------------------------------------------------------- the file

class PdfFile {
public:
    // Object numbers are handed out from 1 in order of reservation; the offset stays -1 until the
    // object is written, so an id can be referred to before its object exists.
    int reserve() {
        offsets_.push_back(-1);
        return int(offsets_.size());
    }
    // Records where the object starts, for the cross-reference table; id must come from reserve.
    void object(int id, const QByteArray& body) {
        offsets_[size_t(id - 1)] = out_.size();
        out_ += QByteArray::number(id) + " 0 obj\n" + body + "\nendobj\n";
    }
    // /Length is the size of data as passed in, so compressed data is measured after compression.
    void stream(int id, const QByteArray& dict, const QByteArray& data) {
        offsets_[size_t(id - 1)] = out_.size();
        out_ += QByteArray::number(id) + " 0 obj\n<<" + dict + " /Length " + QByteArray::number(data.size()) +
                ">>\nstream\n";
        out_ += data;
        out_ += "\nendstream\nendobj\n";
    }
    // The cross-reference table lists object 0 as the head of the free list, then each reserved id
    // in order with a ten-digit offset; an id that was never written is listed at offset 0.
    QByteArray finish(int catalog, int info) {
        const qsizetype xref = out_.size();
        out_ += "xref\n0 " + QByteArray::number(qsizetype(offsets_.size()) + 1) + "\n0000000000 65535 f \n";
        for (const qsizetype at : offsets_)
            out_ += QByteArray::number(qMax<qsizetype>(at, 0)).rightJustified(10, '0') + " 00000 n \n";
        out_ += "trailer\n<< /Size " + QByteArray::number(qsizetype(offsets_.size()) + 1) + " /Root " +
                ref(catalog) + " /Info " + ref(info) + " >>\nstartxref\n" + QByteArray::number(xref) +
                "\n%%EOF\n";
        // Moves the buffer out, so a PdfFile can be finished only once.
        return std::move(out_);
    }
    static QByteArray ref(int id) { return QByteArray::number(id) + " 0 R"; }
    QByteArray out_ = QByteArray("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");

private:
    std::vector<qsizetype> offsets_;
};

// A face as one document uses it: its resource name and the glyph ids shown, each with the text it
// maps back to, which stays empty until it is known.
struct UsedFace {
    Face* face = nullptr;
    QByteArray resource; // /F1 ...
    QMap<quint32, QString> glyphs; // glyph id -> the text it stands for
};

class Writer {
public:
    // Holds the document by reference, so the document must outlive write().
    explicit Writer(const RenderedDocument& doc) : doc_(doc) {}

    QByteArray write() {
        // The catalog, page tree, info and shared resource dictionary are reserved first so every
        // page can refer to them; their bodies are written after all pages, once the faces and
        // images used are known.
        const int catalog = file_.reserve();
        const int pagesId = file_.reserve();
        const int info = file_.reserve();
        const int resources = file_.reserve();
        // A document with no pages still gets one empty page, and an empty page size falls back to
        // 210 × 297 mm.
        const int pageCount = qMax(1, doc_.pageCount());
        const QSizeF size = doc_.pageSizeMm.isEmpty() ? QSizeF(210, 297) : doc_.pageSizeMm;
        // Whole points, as printers and Qt's engine have always been given the page.
        const double widthPt = std::round(size.width() * kPtPerMm);
        const double heightPt = std::round(size.height() * kPtPerMm);
        QList<int> pageIds;
        for (int p = 0; p < pageCount; ++p) {
            // The matrix below maps millimetres to points with y flipped: a 210 × 297 mm page is
            // 595 × 842 pt, so x scales by 595/210 and y by -842/297, with the origin moved up by
            // 842.
            QByteArray content;
            // Millimetres from the top-left corner, y downwards, the document spread over the page.
            Numbers(content) << widthPt / size.width() << 0.0 << 0.0 << -heightPt / size.height() << 0.0 << heightPt
                             << "cm";
            // Projecting square caps and bevel joins apply to every line; underlines switch to
            // butt caps only for themselves.
            content += "2 J 2 j\n";
            // One failed item, such as a face without TrueType outlines, aborts the whole file
            // with an empty result, which sends documentPdf to Qt's engine.
            if (p < doc_.pageCount())
                for (const PlacedItem& item : doc_.pages[p].items)
                    if (!paint(content, item)) return {};
            // The content stream's id is reserved and written before the page object that names
            // it.
            const int contents = file_.reserve();
            file_.stream(contents, " /Filter /FlateDecode", zlibBytes(content));
            const int page = file_.reserve();
            QByteArray box;
            Numbers(box) << 0.0 << 0.0 << widthPt << heightPt;
            // Drops the trailing space that Numbers leaves after the last number.
            box.chop(1);
            file_.object(page, "<< /Type /Page /Parent " + PdfFile::ref(pagesId) + " /MediaBox [" + box +
                                   "] /Resources " + PdfFile::ref(resources) + " /Contents " +
                                   PdfFile::ref(contents) + " >>");
            pageIds << page;
        }
        QByteArray kids;
        for (const int id : pageIds)
            kids += PdfFile::ref(id) + ' ';
        file_.object(pagesId, "<< /Type /Pages /Kids [" + kids.trimmed() + "] /Count " +
                                  QByteArray::number(pageIds.size()) + " >>");
        file_.object(catalog, "<< /Type /Catalog /Pages " + PdfFile::ref(pagesId) + " >>");
        QByteArray fonts, images;
        // Fonts and images are written after all pages because only now are the glyph sets and the
        // image list complete; their resource names follow order of first use.
        for (UsedFace& used : faces_)
            fonts += used.resource + ' ' + PdfFile::ref(writeFace(used)) + ' ';
        for (int i = 0; i < images_.size(); ++i)
            images += "/Im" + QByteArray::number(i + 1) + ' ' + PdfFile::ref(writeImage(*images_[i])) + ' ';
        // All pages share this one resource dictionary.
        file_.object(resources, "<< /ProcSet [/PDF /Text /ImageB /ImageC] /Font << " + fonts + ">> /XObject << " +
                                    images + ">> >>");
        // The creation date uses local time with no zone offset.
        const QDateTime now = QDateTime::currentDateTime();
        file_.object(info, "<< /Title " + textString(doc_.title) + " /Creator " +
                               textString(QStringLiteral("printvb")) + " /Producer " +
                               textString(QStringLiteral("printvb")) + " /CreationDate (D:" +
                               now.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + ") >>");
        return file_.finish(catalog, info);
    }

private:
    // Writes the colour as three components from 0 to 1 followed by op, RG for stroking and rg for
    // filling.
    static void color(QByteArray& out, const QColor& c, const char* op) {
        Numbers(out) << c.redF() << c.greenF() << c.blueF() << op;
    }

    bool paint(QByteArray& out, const PlacedItem& item) {
        switch (item.kind) {
        case ItemKind::Text: {
            // Lays the text out exactly as paintPage does, so the PDF and the screen break lines
            // alike.
            const auto layout = layoutText(item.text, item.font, item.rect.width(), item.wrap, item.align);
            const double top = textTopMm(*layout, item.rect.height(), item.align);
            return drawLayout(out, *layout, item, item.rect.topLeft() + QPointF(0, top));
        }
        // The pen width is clamped to the thinnest line; coordinates are page millimetres because
        // of the page matrix.
        case ItemKind::Line:
            color(out, item.color, "RG");
            Numbers(out) << qMax(kThinnestLineMm, item.penWidth) << "w";
            Numbers(out) << item.line.x1() << item.line.y1() << "m";
            Numbers(out) << item.line.x2() << item.line.y2() << "l";
            out += "S\n";
            return true;
        case ItemKind::Box:
            color(out, item.color, "RG");
            if (item.filled) color(out, item.color, "rg");
            Numbers(out) << qMax(kThinnestLineMm, item.penWidth) << "w";
            Numbers(out) << item.rect.x() << item.rect.y() << item.rect.width() << item.rect.height() << "re";
            // B fills and strokes the rectangle in the same colour; S only strokes it.
            out += item.filled ? "B\n" : "S\n";
            return true;
        case ItemKind::Picture: {
            if (item.image.isNull()) return true;
            const QRectF& r = item.rect;
            Numbers(out) << "q";
            // An image occupies the unit square; the page matrix already flips y, so this matrix
            // flips it back to keep the picture upright, with its top edge at r.y().
            Numbers(out) << r.width() << 0.0 << 0.0 << -r.height() << r.x() << r.y() + r.height() << "cm";
            // Equal images share one XObject through imageIndex.
            out += "/Im" + QByteArray::number(imageIndex(item.image)) + " Do\nQ\n";
            return true;
        }
        case ItemKind::Barcode: {
            if (item.modules.isEmpty()) return true;
            QRectF bars = item.rect;
            if (item.showBarcodeText) bars.setHeight(item.rect.height() * 0.75);
            // Adjacent dark modules merge into one rectangle: modules 1,1,0,1 give one bar at 0 of
            // width 2w and one at 3w of width w, all filled by the single f below.
            const double w = bars.width() / item.modules.size();
            color(out, item.color, "rg");
            for (int i = 0; i < item.modules.size();) {
                if (!item.modules[i]) {
                    ++i;
                    continue;
                }
                int j = i;
                while (j < item.modules.size() && item.modules[j])
                    ++j;
                Numbers(out) << bars.left() + i * w << bars.top() << (j - i) * w << bars.height() << "re";
                i = j;
            }
            out += "f\n";
            if (item.showBarcodeText) {
                // The human-readable text goes centred and unwrapped into the lower quarter below
                // the bars.
                const auto layout = layoutText(item.text, item.font, item.rect.width(), false, Qt::AlignHCenter);
                return drawLayout(out, *layout, item, QPointF(item.rect.left(), bars.bottom()));
            }
            return true;
        }
        }
        return true;
    }

    // The glyphs of a laid-out text, placed as the layout placed them, with
    // `origin` (mm) the top-left of the layout.
    bool drawLayout(QByteArray& out, const QTextLayout& layout, const PlacedItem& item, const QPointF& origin) {
        const QList<QGlyphRun> runs = layout.glyphRuns();
        if (runs.isEmpty()) return true;
        color(out, item.color, "rg");
        // Layout positions are in text units, and unit turns them into millimetres.
        const double unit = 1.0 / kTextUnitsPerMm;
        for (const QGlyphRun& run : runs) {
            const QRawFont raw = run.rawFont();
            const QList<quint32> glyphs = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            if (glyphs.isEmpty()) continue;
            Face& face = faceOf(raw);
            // A face that cannot be embedded fails the whole document instead of dropping its
            // text.
            if (!face.embeddable) return false;
            UsedFace& used = use(face);
            noteCharacters(used, layout.text(), raw);
            // The font is set at size 1 with Tf and scaled by Tm, so size is in millimetres like
            // the page; the negative y term undoes the page's flip so the glyphs stand upright.
            const double size = raw.pixelSize() * unit; // mm
            // A slant or emboldening is synthesised only when the face itself lacks the requested
            // style.
            const bool slant = item.font.italic && !face.italic;
            const bool embolden = item.font.bold && !face.bold;
            out += "BT\n" + used.resource + " 1 Tf\n";
            // Render mode 2 fills and strokes the glyphs, and the stroke of size/30 mm thickens
            // them; mode 0 is restored after the run.
            if (embolden) Numbers(out) << size / 30.0 << "w" << "2 Tr";
            auto startAt = [&](int i) {
                Numbers(out) << size << 0.0 << (slant ? kSyntheticSlant * size : 0.0) << -size
                             << origin.x() + positions[i].x() * unit << origin.y() + positions[i].y() * unit
                             << "Tm";
            };
            startAt(0);
            QByteArray shown = "[<";
            for (int i = 0; i < glyphs.size(); ++i) {
                const quint32 g = glyphs[i];
                if (i > 0) {
                    // A change of baseline, as on the next line of a wrapped run, closes the TJ
                    // array and restarts with a fresh Tm at that glyph.
                    if (std::abs(positions[i].y() - positions[i - 1].y()) > 1e-6) {
                        out += shown + ">] TJ\n";
                        shown = "[<";
                        startAt(i);
                    } else {
                        const quint32 prev = glyphs[i - 1];
                        // TJ moves on by the glyph's own width: the difference to where the layout put the
                        // next glyph (kerning, justification) goes in between.
                        const double width = prev < face.widths.size() ? face.widths[prev] : 0;
                        // TJ numbers are thousandths of the font size and move the next glyph
                        // left: with size 4 mm, a previous width of 556 and a layout step of 2.2
                        // mm, wanted is 550, so 6 is written to pull the glyph back.
                        const double wanted = (positions[i].x() - positions[i - 1].x()) * unit / size * 1000.0;
                        const double adjust = width - wanted;
                        // Differences of 0.05 thousandths or less are left out to keep the stream
                        // short.
                        if (std::abs(adjust) > 0.05) {
                            shown += "> ";
                            appendNumber(shown, adjust);
                            shown += " <";
                        }
                    }
                }
                // With Identity-H encoding, the two-byte code is the glyph id itself; each glyph
                // shown is recorded so its width goes into /W, even if no text is known for it.
                shown += hex16(g);
                if (!used.glyphs.contains(g)) used.glyphs.insert(g, QString());
            }
            out += shown + ">] TJ\n";
            if (embolden) out += "0 Tr\n";
            out += "ET\n";
        }
        // Underlines are drawn after all runs, one for each laid-out line.
        if (item.font.underline) underline(out, layout, item, origin);
        return true;
    }

    void underline(QByteArray& out, const QTextLayout& layout, const PlacedItem& item, const QPointF& origin) {
        const QFontMetricsF metrics(layout.font());
        const double unit = 1.0 / kTextUnitsPerMm;
        color(out, item.color, "RG");
        // The line width and position come from the layout font's metrics in text units; lines
        // with no text width get no underline.
        Numbers(out) << qMax(kThinnestLineMm, metrics.lineWidth() * unit) << "w";
        // Butt caps keep the underline from running past the text, and the square caps are
        // restored at the end.
        out += "0 J\n";
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            const QRectF text = line.naturalTextRect();
            if (text.width() <= 0) continue;
            // The underline sits on the line's baseline (its top plus the ascent), moved by the
            // font's underline position.
            const double y = origin.y() + (line.y() + line.ascent() + metrics.underlinePos()) * unit;
            Numbers(out) << origin.x() + text.left() * unit << y << "m";
            Numbers(out) << origin.x() + text.right() * unit << y << "l";
            out += "S\n";
        }
        out += "2 J\n";
    }

    // Faces are matched by address, which stays fixed because faceOf keeps each Face for the
    // process; a new face gets the next /F number in order of first use.
    UsedFace& use(Face& face) {
        for (UsedFace& u : faces_)
            if (u.face == &face) return u;
        faces_.append(UsedFace{&face, "/F" + QByteArray::number(faces_.size() + 1), {}});
        return faces_.last();
    }

    // Which characters the glyphs stand for, so that text read back from the
    // PDF is the document's text.
    static void noteCharacters(UsedFace& used, const QString& text, const QRawFont& raw) {
        Face& face = *used.face;
        // Walks the whole layout text, joining surrogate pairs, and looks each character up in the
        // face's process-wide glyphOf cache; line separators are skipped.
        for (int i = 0; i < text.size(); ++i) {
            char32_t c = text[i].unicode();
            QString piece(text[i]);
            if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                c = QChar::surrogateToUcs4(text[i], text[i + 1]);
                piece += text[i + 1];
                ++i;
            }
            if (c == QChar::LineSeparator) continue;
            auto it = face.glyphOf.find(c);
            if (it == face.glyphOf.end()) {
                const QList<quint32> g = raw.glyphIndexesForString(piece);
                // A character that maps to no glyph or to several glyphs is stored as 0 and gets
                // no ToUnicode entry.
                it = face.glyphOf.insert(c, g.size() == 1 ? g[0] : 0);
            }
            if (*it != 0) {
                auto known = used.glyphs.find(*it);
                // The first text recorded for a glyph wins; an empty placeholder left by
                // drawLayout is filled in.
                if (known == used.glyphs.end() || known->isEmpty()) used.glyphs.insert(*it, piece);
            }
        }
    }

    // Writes five objects per face: the Type0 font that pages refer to, its CIDFontType2
    // descendant, the descriptor, the embedded program and the ToUnicode map.
    int writeFace(const UsedFace& used) {
        const Face& face = *used.face;
        const int type0 = file_.reserve();
        const int cid = file_.reserve();
        const int descriptor = file_.reserve();
        const int program = file_.reserve();
        const int toUnicode = file_.reserve();
        QByteArray widths;
        // /W lists each used glyph as its own entry, such as 36 [722]; any glyph not listed takes
        // the default width of 1000.
        for (auto it = used.glyphs.begin(); it != used.glyphs.end(); ++it) {
            const int w = it.key() < face.widths.size() ? face.widths[it.key()] : 0;
            widths += QByteArray::number(it.key()) + " [" + QByteArray::number(w) + "] ";
        }
        file_.object(type0, "<< /Type /Font /Subtype /Type0 /BaseFont /" + face.baseFont +
                                " /Encoding /Identity-H /DescendantFonts [" + PdfFile::ref(cid) +
                                "] /ToUnicode " + PdfFile::ref(toUnicode) + " >>");
        file_.object(cid, "<< /Type /Font /Subtype /CIDFontType2 /BaseFont /" + face.baseFont +
                              " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>"
                              " /FontDescriptor " +
                              PdfFile::ref(descriptor) + " /CIDToGIDMap /Identity /DW 1000 /W [" +
                              widths.trimmed() + "] >>");
        // Flags 32 marks a nonsymbolic font, and 64 is added for an italic one.
        file_.object(descriptor,
                     "<< /Type /FontDescriptor /FontName /" + face.baseFont + " /Flags " +
                         QByteArray::number(32 | (face.italic ? 64 : 0)) + " /FontBBox [" +
                         QByteArray::number(face.bbox[0]) + ' ' + QByteArray::number(face.bbox[1]) + ' ' +
                         QByteArray::number(face.bbox[2]) + ' ' + QByteArray::number(face.bbox[3]) +
                         "] /ItalicAngle " + (face.italic ? QByteArray("-12") : QByteArray("0")) + " /Ascent " +
                         QByteArray::number(face.ascent) + " /Descent " + QByteArray::number(face.descent) +
                         " /CapHeight " + QByteArray::number(face.capHeight) + " /StemV " +
                         (face.bold ? QByteArray("120") : QByteArray("80")) + " /FontFile2 " +
                         PdfFile::ref(program) + " >>");
        // /Length1 carries the uncompressed size of the program, which a reader needs after
        // inflating it.
        file_.stream(program, " /Filter /FlateDecode /Length1 " + QByteArray::number(face.programLength),
                     face.program);
        file_.stream(toUnicode, "", toUnicodeMap(used));
        return type0;
    }

    static QByteArray toUnicodeMap(const UsedFace& used) {
        QByteArray out = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                         "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                         "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                         "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
        QList<QPair<quint32, QString>> pairs;
        for (auto it = used.glyphs.begin(); it != used.glyphs.end(); ++it)
            if (!it.value().isEmpty()) pairs.append({it.key(), it.value()});
        // bfchar blocks hold at most 100 entries each, so 250 mapped glyphs come out as blocks of
        // 100, 100 and 50; glyphs with no known text are left out.
        for (int at = 0; at < pairs.size(); at += 100) {
            const int n = qMin<int>(100, int(pairs.size()) - at);
            out += QByteArray::number(n) + " beginbfchar\n";
            for (int i = at; i < at + n; ++i)
                out += '<' + hex16(pairs[i].first) + "> <" + utf16Hex(pairs[i].second) + ">\n";
            out += "endbfchar\n";
        }
        out += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend";
        return out;
    }

    // prepareImage returns the same shared object for an image it still has cached, so pointer
    // equality finds repeats; indexes start at 1 to match the /Im names.
    int imageIndex(const QImage& image) {
        const std::shared_ptr<const PreparedImage> prepared = prepareImage(image);
        for (int i = 0; i < images_.size(); ++i)
            if (images_[i] == prepared) return i + 1;
        images_.append(prepared);
        return int(images_.size());
    }

    int writeImage(const PreparedImage& image) {
        const int id = file_.reserve();
        QByteArray dict = " /Type /XObject /Subtype /Image /Width " + QByteArray::number(image.width) +
                          " /Height " + QByteArray::number(image.height) + " /ColorSpace " +
                          (image.gray ? "/DeviceGray" : "/DeviceRGB") +
                          " /BitsPerComponent 8 /Interpolate true /Filter /FlateDecode";
        // The soft mask is a separate gray image stream built from the alpha plane and named in
        // the image's /SMask.
        if (!image.alpha.isEmpty()) {
            const int mask = file_.reserve();
            file_.stream(mask,
                         " /Type /XObject /Subtype /Image /Width " + QByteArray::number(image.width) + " /Height " +
                             QByteArray::number(image.height) +
                             " /ColorSpace /DeviceGray /BitsPerComponent 8 /Filter /FlateDecode",
                         image.alpha);
            dict += " /SMask " + PdfFile::ref(mask);
        }
        file_.stream(id, dict, image.pixels);
        return id;
    }

    const RenderedDocument& doc_;
    PdfFile file_;
    QList<UsedFace> faces_;
    QList<std::shared_ptr<const PreparedImage>> images_;
};

} // namespace

// Gives the content streams' number formatting as a standalone value.
QByteArray pdfNumber(double v) {
    QByteArray out;
    appendNumber(out, v);
    return out;
}

// Read once per process: setting PRINTVB_PDF_ENGINE to qt, in any letter case, turns this writer
// off, and any other value or none keeps it on.
bool ownPdfWriterEnabled() {
    static const bool enabled = qEnvironmentVariable("PRINTVB_PDF_ENGINE").compare(QLatin1String("qt"),
                                                                                  Qt::CaseInsensitive) != 0;
    return enabled;
}

QByteArray ownDocumentPdf(const RenderedDocument& doc) {
    return Writer(doc).write();
}

// The fallback path: paints every page through paintPage into a QPdfWriter at 300 dpi, with a page
// of the document's size and no margins.
QByteArray qtDocumentPdf(const RenderedDocument& doc) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer lives in its own scope, so it is destroyed before bytes is returned.
        QPdfWriter writer(&buffer);
        writer.setTitle(doc.title);
        writer.setCreator(QStringLiteral("printvb"));
        writer.setResolution(300);
        const QSizeF size = doc.pageSizeMm.isEmpty() ? QSizeF(210, 297) : doc.pageSizeMm;
        writer.setPageLayout(QPageLayout(QPageSize(size, QPageSize::Millimeter), QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
        QPainter painter;
        if (!painter.begin(&writer)) return {};
        const int pageCount = qMax(1, doc.pageCount());
        for (int p = 0; p < pageCount; ++p) {
            // The first page exists once painting begins, so newPage is called only between pages.
            if (p > 0) writer.newPage();
            paintPage(painter, doc, p, QRectF(0, 0, writer.width(), writer.height()));
        }
        if (!painter.end()) return {};
    }
    return bytes;
}

// This writer is tried first unless it is turned off; an empty result from it, such as for a face
// it cannot embed, falls through to Qt's engine.
QByteArray documentPdf(const RenderedDocument& doc) {
    if (ownPdfWriterEnabled()) {
        QByteArray pdf = ownDocumentPdf(doc);
        if (!pdf.isEmpty()) return pdf;
    }
    return qtDocumentPdf(doc);
}

} // namespace platform::document
