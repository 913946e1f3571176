// The GIF writer, read back by Qt's GIF decoder.
#include "SpareTestSupport.h"
#include "common/spare/GIF.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QRandomGenerator>
#include <QTemporaryDir>

using common::spare::GIF;

namespace {

// The five per-channel levels of the colour cube. Pictures built only from these levels must come
// back unchanged, while other values are moved to the nearest level.
constexpr int kLevels[5] = {0, 64, 128, 192, 255};

// Reads through Qt's GIF plugin and converts to ARGB32, so every comparison uses one pixel format
// and transparent pixels show as alpha 0.
QImage readBack(const QString& path) {
    QImageReader reader(path, "gif");
    QImage image = reader.read();
    EXPECT_FALSE(image.isNull()) << reader.errorString().toStdString();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// A picture made only of the colour cube's own colours, so it must come back exactly.
QImage cubePicture(int width, int height, quint32 seed) {
    // Seeded generator: the same seed gives the same picture each run, so a failure can be
    // reproduced.
    QRandomGenerator random(seed);
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Runs of one colour as well as noise, so strings grow and the table fills.
            const bool run = (x / 7) % 2 == 0;
            // Columns 0-6, 14-20 and so on are run columns, where red depends only on the row and
            // green is multiplied to 0 by !run. Blue steps through the levels along the diagonal
            // in every column. Green still draws from the generator in run columns, which keeps
            // the random sequence the same whatever the mix of columns.
            const int r = run ? kLevels[y % 5] : kLevels[random.bounded(5)];
            image.setPixel(x, y, qRgb(r, kLevels[random.bounded(5)] * !run, kLevels[(x + y) % 5]));
        }
    return image;
}

// The alpha byte is forced to FF on both sides, so an RGB32 original and an ARGB32 read-back
// compare on colour alone. ASSERT stops at the first pixel that differs and reports its x,y.
void expectSamePixels(const QImage& expected, const QImage& actual) {
    ASSERT_EQ(actual.size(), expected.size());
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            ASSERT_EQ(actual.pixel(x, y) | 0xFF000000, expected.pixel(x, y) | 0xFF000000) << x << "," << y;
}

// Each test gets its own temporary directory, removed with the fixture; path() names a file inside
// it.
class GifTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
};

} // namespace

// The other tests read through Qt's GIF plugin, so a missing plugin shows up here as a failure of
// its own.
TEST_F(GifTest, QtSupportsGif) {
    ASSERT_TRUE(QImageReader::supportedImageFormats().contains("gif"));
}

TEST_F(GifTest, TrueColourPicturesComeBackExactly) {
    // The sizes cover a single column, a single-pixel-high strip, a 2x2 square and wide rows. The
    // seed is width*31+height, e.g. 37*31+23 = 1170.
    const QSize sizes[] = {{37, 23}, {1, 5}, {700, 3}, {2, 2}, {300, 40}};
    GIF writer;
    for (const QSize size : sizes) {
        const QImage picture = cubePicture(size.width(), size.height(), size.width() * 31 + size.height());
        // The same file name is reused, so each save has to replace the previous picture.
        ASSERT_TRUE(writer.SaveGIF(picture, path("cube.gif")));
        expectSamePixels(picture, readBack(path("cube.gif")));
    }
}

TEST_F(GifTest, UniformRowsLongerThanTheStringTable) {
    // One colour over a long row builds strings of growing length; noise over
    // a long row fills the 253 table entries and forces clear codes mid-row.
    QImage picture(5000, 2, QImage::Format_RGB32);
    // Row 0 is one colour over 5000 pixels; row 1 is random cube colours.
    picture.fill(qRgb(64, 128, 192));
    QRandomGenerator random(7);
    for (int x = 0; x < picture.width(); ++x)
        picture.setPixel(
            x, 1, qRgb(kLevels[random.bounded(5)], kLevels[random.bounded(5)], kLevels[random.bounded(5)]));
    GIF writer;
    ASSERT_TRUE(writer.SaveGIF(picture, path("long.gif")));
    expectSamePixels(picture, readBack(path("long.gif")));
}

// Each channel goes to the nearest of 0, 64, 128, 192 and 255. For example 30 goes to 0 (30 < 32),
// 95 to 64 (31 away against 33) and 223 to 192 (31 against 32). 160 is exactly halfway between 128
// and 192 and goes up to 192, and 224 goes to 255 (31 against 32).
TEST_F(GifTest, OtherColoursGoToTheNearestCubeLevel) {
    struct Case {
        QRgb in, out;
    };
    const Case cases[] = {
        {qRgb(30, 100, 200), qRgb(0, 128, 192)},
        {qRgb(250, 10, 70), qRgb(255, 0, 64)},
        {qRgb(160, 161, 224), qRgb(192, 192, 255)},
        {qRgb(31, 95, 223), qRgb(0, 64, 192)},
    };
    QImage picture(std::size(cases), 1, QImage::Format_RGB32);
    for (int i = 0; i < int(std::size(cases)); ++i)
        picture.setPixel(i, 0, cases[i].in);
    GIF writer;
    ASSERT_TRUE(writer.SaveGIF(picture, path("near.gif")));
    const QImage back = readBack(path("near.gif"));
    for (int i = 0; i < int(std::size(cases)); ++i)
        EXPECT_EQ(back.pixel(i, 0) | 0xFF000000, cases[i].out | 0xFF000000) << i;
}

TEST_F(GifTest, IndexedPictureKeepsItsOwnColourTable) {
    // The table's colours are mostly not cube colours, so an exact match shows the writer kept
    // this table instead of mapping pixels to the cube. Pixel y*16+x uses each of the 256 indexes
    // once.
    QImage picture(16, 16, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int i = 0; i < 256; ++i)
        table << qRgb((i * 37) % 256, (i * 91) % 256, 255 - i);
    picture.setColorTable(table);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            picture.setPixel(x, y, y * 16 + x);
    GIF writer;
    ASSERT_TRUE(writer.SaveGIF(picture, path("indexed.gif")));
    expectSamePixels(picture.convertToFormat(QImage::Format_RGB32), readBack(path("indexed.gif")));
}

TEST_F(GifTest, TransparentColour) {
    QImage picture(4, 1, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(255, 0, 0));
    picture.setPixel(1, 0, qRgb(0, 255, 0));
    picture.setPixel(2, 0, qRgb(0, 0, 0));
    picture.setPixel(3, 0, qRgb(255, 0, 0));
    GIF writer;
    // Pixels 0 and 3 are red, the colour asked to be transparent, so both must come back with
    // alpha 0 while green and black stay opaque.
    ASSERT_TRUE(writer.SaveGIF(picture, path("trans.gif"), true, QColor(255, 0, 0)));
    QImage back = readBack(path("trans.gif"));
    EXPECT_EQ(qAlpha(back.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(back.pixel(3, 0)), 0);
    EXPECT_EQ(back.pixel(1, 0), qRgb(0, 255, 0));
    EXPECT_EQ(back.pixel(2, 0), qRgb(0, 0, 0));

    QFile file(path("trans.gif"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // A transparent save is written as GIF89a, while the plain save in
    // FileLayoutWithoutTransparency stays GIF87a. The extension block begins after the 13-byte
    // header and the 768-byte table (256 entries of 3 bytes), and it names index 4.
    EXPECT_TRUE(bytes.startsWith("GIF89a"));
    // Red is entry 4 of the cube (red varies fastest).
    EXPECT_EQ(bytes.mid(13 + 768, 8), QByteArray("\x21\xF9\x04\x09\x00\x00\x04\x00", 8));

    // A colour in no table entry makes entry 0 (black) transparent.
    ASSERT_TRUE(writer.SaveGIF(picture, path("trans0.gif"), true, QColor(1, 2, 3)));
    // The colour matches no entry, so entry 0 is made transparent. The black pixel at x=2 loses
    // its alpha and the red one keeps 255.
    back = readBack(path("trans0.gif"));
    EXPECT_EQ(qAlpha(back.pixel(2, 0)), 0);
    EXPECT_EQ(qAlpha(back.pixel(0, 0)), 255);
}

TEST_F(GifTest, FileLayoutWithoutTransparency) {
    QImage picture(1, 3, QImage::Format_RGB32);
    picture.fill(qRgb(255, 255, 255));
    GIF writer;
    ASSERT_TRUE(writer.SaveGIF(picture, path("one.gif")));
    QFile file(path("one.gif"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Width 1 and height 3 are written as little-endian 16-bit values.
    EXPECT_EQ(bytes.left(13), QByteArray("GIF87a\x01\x00\x03\x00\xF7\x00\x00", 13));
    EXPECT_EQ(bytes.mid(13 + 768, 11), QByteArray("\x2C\x00\x00\x00\x00\x01\x00\x03\x00\x07\x08", 11));
    // Three rows of clear code + pixel code, then the end code: 7 x 9 bits in 8 bytes.
    EXPECT_EQ(bytes.at(13 + 768 + 11), 8);
    // The total is 13 header bytes, 768 table bytes, 11 for the descriptor and code size, 1
    // block-length byte, 8 data bytes, and the 00 terminator plus 3B trailer, which comes to 803.
    // Seven 9-bit codes are 63 bits, which round up to 8 bytes.
    EXPECT_EQ(bytes.size(), 13 + 768 + 11 + 1 + 8 + 2);
    EXPECT_TRUE(bytes.endsWith(QByteArray("\x00\x3B", 2)));
    expectSamePixels(picture, readBack(path("one.gif")));
}

TEST_F(GifTest, ProgressEveryTenthRowAndBusyInstanceRefuses) {
    GIF writer;
    QList<int> percents;
    bool nestedResult = true;
    // The slot runs while the outer save is still in progress, so each nested SaveGIF call meets a
    // busy writer.
    QObject::connect(&writer, &GIF::Progress, [&](int p) {
        percents << p;
        nestedResult = nestedResult && writer.SaveGIF(QImage(2, 2, QImage::Format_RGB32), path("nested.gif"));
    });
    // With 80 rows and a signal every tenth row there are 8 signals; 10/80 = 12.5%.
    ASSERT_TRUE(writer.SaveGIF(cubePicture(3, 80, 1), path("rows.gif")));
    // 12.5, 37.5 and 62.5 go to the even neighbour.
    EXPECT_EQ(percents, (QList<int>{12, 25, 38, 50, 62, 75, 88, 100}));
    // Every nested call returned false and wrote no file, while the outer save still finished.
    EXPECT_FALSE(nestedResult);
    EXPECT_FALSE(QFile::exists(path("nested.gif")));
}

TEST_F(GifTest, FailuresRaiseAndLeaveTheWriterUsable) {
    GIF writer;
    // A null picture raises 481 and a file in a missing directory raises 76.
    EXPECT_EQ(errorOf([&] { writer.SaveGIF(QImage(), path("null.gif")); }).number, 481);
    EXPECT_EQ(errorOf([&] { writer.SaveGIF(cubePicture(2, 2, 1), path("missing/dir.gif")); }).number, 76);
    // An empty old.gif already exists. The save must replace it, and it must succeed after both
    // raised errors, which shows they left the writer idle.
    ASSERT_TRUE(QFile(path("old.gif")).open(QIODevice::WriteOnly));
    EXPECT_TRUE(writer.SaveGIF(cubePicture(2, 2, 1), path("old.gif")));
    expectSamePixels(cubePicture(2, 2, 1), readBack(path("old.gif")));
}
