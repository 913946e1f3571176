// Layout on the drawing printer: lines advance by the font's height,
// positions are twips from the printable area, pictures keep their own size.
#include "common/error/ComError.h"
#include "platform/document/DocumentPainter.h"
#include "platform/printing/Fonts.h"
#include "platform/printing/JobRecorder.h"
#include "platform/printing/Printer.h"

#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <gtest/gtest.h>

using namespace platform::printing;
namespace doc = platform::document;

namespace {

// A fixture for layout on a receipt-like page: 80 x 200 mm, with a printable area of 72 x 190 mm
// starting 4 mm from the left and 3 mm from the top. The members are declared in the order they
// depend on each other: `recorder` exists before `use` binds it, and `p` is taken from `printer()`
// only after that binding.
class DrawingPrinterLayout : public ::testing::Test {
protected:
    void SetUp() override {
        loadFonts();
        // A receipt printer: 80 mm roll, 4 mm left and 3 mm top it cannot reach.
        recorder.setPageGeometry(PageGeometry{QSizeF(80, 200), QRectF(4, 3, 72, 190)});
    }
    // Flags any job count other than one, then returns the first recorded job.
    const RecordedJob& onlyJob() {
        EXPECT_EQ(recorder.jobs().size(), 1);
        return recorder.jobs().front();
    }
    JobRecorder recorder{{"CetakAntrian", "PDF"}, "PDF"};
    ScopedPrinting use{recorder};
    Printer& p = printer();
};

// The printer's default font with only the size and bold changed, so the heights measured here
// match what `Printer` uses.
doc::FontSpec font(double size, bool bold = false) {
    doc::FontSpec f = Printer::defaultFont();
    f.pointSize = size;
    f.bold = bold;
    return f;
}

} // namespace

// 1440 twips make an inch, so device units are twips * dpi / 1440. For example, 720 twips at 600
// dpi is 300 units, and 15 twips at 96 dpi is one pixel. Each case is also checked on the way
// back.
TEST(TwipConversion, TwipsMapToDeviceUnitsAtAnyResolution) {
    struct Case {
        double twips, dpi, units;
    } cases[] = {{1440, 1200, 1200}, {1440, 96, 96}, {15, 96, 1},
                 {720, 600, 300},    {0, 1200, 0},   {65, 1440, 65}};
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(twipsToDevice(c.twips, c.dpi), c.units) << c.twips << " at " << c.dpi;
        EXPECT_DOUBLE_EQ(deviceToTwips(c.units, c.dpi), c.twips);
    }
    // 1440 twips is one inch, which is 25.4 mm.
    EXPECT_DOUBLE_EQ(doc::twipsToMm(1440), 25.4);
}

TEST(TwipConversion, LineHeightIsTheFontsLineSpacing) {
    loadFonts();
    // Measured independently on a 600 dpi device.
    QImage device(1, 1, QImage::Format_RGB32);
    // 600 dots per inch is 600 / 0.0254 dots per metre, about 23622. It is truncated to an int as
    // `QImage` requires.
    device.setDotsPerMeterX(int(600 / 0.0254));
    device.setDotsPerMeterY(int(600 / 0.0254));
    double previous = 0;
    for (double size : {6.0, 8.0, 10.0, 14.0, 30.0}) {
        QFont f(QStringLiteral("Tahoma"));
        f.setPointSizeF(size);
        // The line spacing in device pixels at 600 dpi, turned into twips by * 1440 / 600.
        const double expected = QFontMetricsF(f, &device).lineSpacing() * 1440.0 / 600.0;
        const double height = lineHeightTwips(font(size));
        // `lineHeightTwips` must agree with this independent measurement to within 3%.
        EXPECT_NEAR(height, expected, expected * 0.03) << size;
        // About one em (20 twips a point) or a little more, and growing with the size.
        EXPECT_GT(height, size * 20.0 * 0.9) << size;
        EXPECT_LT(height, size * 20.0 * 1.6) << size;
        // Heights must rise strictly from one size to the next.
        EXPECT_GT(height, previous);
        previous = height;
    }
}

TEST_F(DrawingPrinterLayout, EachLineMovesDownByItsFontsHeightAndBackToTheLeft) {
    p.setFontSize(10);
    p.setFontBold(true);
    p.print("Rumah Sakit");
    p.setFontBold(false);
    p.print("Jl. Merdeka 1");
    // `print()` with no text still adds an item, with empty text, and advances by the current
    // font's height (10 pt regular here).
    p.print();
    p.setFontSize(30);
    p.setFontBold(true);
    // 200 twips to the right affects only the next line. After it is printed, X is back at 0.
    p.setCurrentX(200);
    p.print("       A-007");
    // `currentY` is in twips from the top of the printable area: the sum of the four line heights.
    const double afterAll = p.currentY();
    EXPECT_EQ(p.currentX(), 0);
    p.endDoc("antrian");

    const auto& items = onlyJob().document.pages.at(0).items;
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(onlyJob().document.pageTexts(0),
              (QStringList{"Rumah Sakit", "Jl. Merdeka 1", "", "       A-007"}));
    const double h10b = doc::twipsToMm(lineHeightTwips(font(10, true)));
    const double h10 = doc::twipsToMm(lineHeightTwips(font(10)));
    const double h30b = doc::twipsToMm(lineHeightTwips(font(30, true)));
    // Tops are in millimetres on the page: the 3 mm printable top plus the heights already used.
    // The second line, for example, sits at 3 + h10b.
    EXPECT_NEAR(items[0].rect.top(), 3.0, 1e-9);
    EXPECT_NEAR(items[1].rect.top(), 3.0 + h10b, 1e-9);
    EXPECT_NEAR(items[2].rect.top(), 3.0 + h10b + h10, 1e-9);
    EXPECT_NEAR(items[3].rect.top(), 3.0 + h10b + 2 * h10, 1e-9);
    EXPECT_NEAR(doc::twipsToMm(afterAll), h10b + 2 * h10 + h30b, 1e-9);
    EXPECT_GT(h30b, 2.5 * h10);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(items[i].rect.left(), 4.0, 1e-9) << i;
    // Printable left edge plus 200 twips, which is about 3.53 mm.
    EXPECT_NEAR(items[3].rect.left(), 4.0 + doc::twipsToMm(200), 1e-9);
    EXPECT_TRUE(items[0].font.bold);
    EXPECT_FALSE(items[1].font.bold);
    EXPECT_EQ(items[3].font.pointSize, 30);
    EXPECT_EQ(items[3].font.family, "Tahoma");
    // The page size comes from the page geometry set in `SetUp`.
    EXPECT_EQ(onlyJob().document.pageSizeMm, QSizeF(80, 200));
}

TEST_F(DrawingPrinterLayout, PicturesArePlacedInTwipsAtTheirOwnSizeWithoutMovingThePosition) {
    // The patient card's bar code box: 2295 x 525 twips is 153 x 35 pixels.
    QImage bars(153, 35, QImage::Format_RGB32);
    bars.fill(Qt::white);
    QPainter(&bars).fillRect(QRect(20, 1, 10, 34), Qt::black);
    // A smaller card page for this test: 60 x 50 mm, printable area at (4, 3) mm.
    recorder.setPageGeometry(PageGeometry{QSizeF(60, 50), QRectF(4, 3, 52, 44)});
    p.setCurrentY(300);
    // The arguments are x = 65 and y = 1850 twips, measured from the printable area. Painting a
    // picture leaves both `currentX` and `currentY` where they were.
    p.paintPicture(bars, 65, 1850);
    EXPECT_EQ(p.currentY(), 300);
    EXPECT_EQ(p.currentX(), 0);
    p.endDoc("kartu");

    const doc::RenderedDocument& d = onlyJob().document;
    ASSERT_EQ(d.pages.at(0).items.size(), 1);
    const doc::PlacedItem& item = d.pages[0].items[0];
    EXPECT_EQ(item.kind, doc::ItemKind::Picture);
    EXPECT_NEAR(item.rect.left(), 4.0 + doc::twipsToMm(65), 1e-9);
    EXPECT_NEAR(item.rect.top(), 3.0 + doc::twipsToMm(1850), 1e-9);
    EXPECT_NEAR(doc::mmToTwips(item.rect.width()), 2295, 1e-6);
    EXPECT_NEAR(doc::mmToTwips(item.rect.height()), 525, 1e-6);

    // Painted at 720 dpi (two twips a pixel), the black bar of picture columns
    // 20..29 lands 65 + 20 * 15 twips from the printable edge.
    const QImage page = doc::renderPageImage(d, 0, 720);
    // Converts twips to a pixel index at 720 dpi (two twips a pixel), rounded to the nearest
    // pixel.
    auto px = [](double twips) { return int(std::lround(twips / 2)); };
    const double left = doc::mmToTwips(4.0) + 65;
    // Picture row 15 (15 * 15 twips down from the picture's top) lies inside the bar, which covers
    // picture rows 1..34.
    const double row = doc::mmToTwips(3.0) + 1850 + 15 * 15;
    auto dark = [&](double xTwips) { return qGray(page.pixel(px(xTwips), px(row))) < 100; };
    // The test probes 4 twips, two pixels, inside and outside each edge of the bar, which absorbs
    // rounding at the boundary.
    EXPECT_TRUE(dark(left + 20 * 15 + 4));
    EXPECT_TRUE(dark(left + 30 * 15 - 4));
    EXPECT_FALSE(dark(left + 20 * 15 - 4));
    EXPECT_FALSE(dark(left + 30 * 15 + 4));
    // Sixteen picture rows above row 15 is one row above the picture's top, where the page must be
    // blank.
    EXPECT_FALSE(qGray(page.pixel(px(left + 25 * 15), px(row - 16 * 15))) < 100); // above the picture
}

// After `endDoc` the font is back to Tahoma 10 pt, not italic, Y is at 0 and nothing is drawn. The
// job that was sent still carries the Arial font it was drawn with.
TEST_F(DrawingPrinterLayout, EndDocSendsOneJobAndStartsAfresh) {
    p.setFontName("Arial");
    p.setFontSize(6);
    p.setFontItalic(true);
    p.print("card line");
    p.endDoc("kartu");
    EXPECT_EQ(p.fontName(), "Tahoma");
    EXPECT_EQ(p.fontSize(), 10);
    EXPECT_FALSE(p.fontItalic());
    EXPECT_EQ(p.currentY(), 0);
    EXPECT_FALSE(p.hasContent());

    // Nothing drawn: nothing sent.
    p.endDoc("empty");
    EXPECT_EQ(recorder.jobs().size(), 1);
    EXPECT_EQ(recorder.jobs()[0].title, "kartu");
    EXPECT_EQ(recorder.jobs()[0].copies, 1);
    EXPECT_EQ(recorder.jobs()[0].document.pages[0].items[0].font.family, "Arial");
}

TEST_F(DrawingPrinterLayout, ALineThatRunsOffThePageStartsTheNextPage) {
    const double h = lineHeightTwips(p.font());
    // The number of whole lines that fit in the 190 mm printable height, truncated. The loop
    // prints two more than that.
    const int perPage = int(doc::mmToTwips(190) / h);
    for (int i = 0; i < perPage + 2; ++i)
        p.print(QString::number(i));
    p.newPage(); // a break after the last line leaves no blank page behind
    p.endDoc("long");
    const doc::RenderedDocument& d = onlyJob().document;
    ASSERT_EQ(d.pageCount(), 2);
    // The first page holds exactly `perPage` lines. The two extra lines start the second page at
    // the printable top.
    EXPECT_EQ(d.pages[0].items.size(), perPage);
    EXPECT_EQ(d.pages[1].items.size(), 2);
    EXPECT_NEAR(d.pages[1].items[0].rect.top(), 3.0, 1e-9);
    for (const auto& item : d.pages[0].items)
        EXPECT_LE(item.rect.bottom(), 3.0 + 190 + 1e-9);
}

// A null `QImage` is refused with an error. `killDoc` then drops what was drawn, so the `endDoc`
// after it sends nothing.
TEST_F(DrawingPrinterLayout, AMissingPictureIsAnErrorAndKillDocDropsTheDocument) {
    p.print("half a card");
    EXPECT_THROW(p.paintPicture(QImage(), 0, 0), common::ComError);
    p.killDoc();
    p.endDoc("kartu");
    EXPECT_TRUE(recorder.jobs().isEmpty());
}

TEST(Fonts, TahomaResolvesToTheWineFaceWhenInstalled) {
    // The test skips when the Wine Tahoma file is absent, since the family would then resolve to
    // something else.
    if (!QFile::exists(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf")))
        GTEST_SKIP() << "fonts-wine not installed";
    loadFonts();
    // Calling `loadFonts` a second time must leave the lookup working.
    loadFonts();
    QFont f(QStringLiteral("Tahoma"));
    EXPECT_EQ(QFontInfo(f).family(), "Tahoma");
    f.setBold(true);
    EXPECT_EQ(QFontInfo(f).family(), "Tahoma");
    // The bold face still resolves to the Tahoma family and really is bold.
    EXPECT_TRUE(QFontInfo(f).bold());
}
