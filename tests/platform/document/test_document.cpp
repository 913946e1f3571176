/*
 * Builds a two-page RenderedDocument and checks lookups by item name and page, rasterising a page,
 * writing one PDF page per document page, and pdfNumber's fixed-point formatting.
 */
#include "platform/document/DocumentPainter.h"
#include "platform/document/PdfWriter.h"
#include "platform/document/RenderedDocument.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform::document;

namespace {
// The three items share one rect; c is a copy of a, so the second page also holds an item named
// txtNama.
RenderedDocument twoPages() {
    RenderedDocument doc;
    doc.title = "sample";
    doc.pageSizeMm = {100, 50};
    PlacedItem a;
    a.name = "txtNama";
    a.text = "BUDI";
    a.rect = {10, 10, 50, 6};
    PlacedItem b = a;
    b.name = "txtAlamat";
    b.text = "Jl. Kenanga";
    PlacedItem c = a;
    c.text = "HALAMAN 2";
    doc.pages = {RenderedPage{{a, b}}, RenderedPage{{c}}};
    return doc;
}
} // namespace

TEST(RenderedDocument, FindsTextsByNameAndPage) {
    const RenderedDocument doc = twoPages();
    EXPECT_EQ(doc.pageCount(), 2);
    EXPECT_EQ(doc.textOf("txtNama"), "BUDI");
    // The page index counts from 0, so 1 is the second page.
    EXPECT_EQ(doc.textOf("txtNama", 1), "HALAMAN 2");
    // A missing name gives a null QString, not just an empty one.
    EXPECT_TRUE(doc.textOf("missing").isNull());
    EXPECT_EQ(doc.textsOf("txtNama"), QStringList({"BUDI", "HALAMAN 2"}));
    EXPECT_EQ(doc.pageTexts(0), QStringList({"BUDI", "Jl. Kenanga"}));
}

TEST(DocumentPainter, PaintsInkWhereTextIs) {
    const RenderedDocument doc = twoPages();
    const QImage img = renderPageImage(doc, 0, 100);
    // 100 mm at 100 dpi is 100 / 25.4 * 100 ≈ 393.7, which truncates to 393 pixels.
    ASSERT_EQ(img.width(), int(100 / 25.4 * 100));
    auto inkIn = [&](QRect r) {
        int ink = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                ink += qGray(img.pixel(x, y)) < 128;
        return ink;
    };
    // About 3.937 pixels per millimetre, so the text rect starting at 10 mm starts at pixel 39.
    const double px = 100 / 25.4;
    EXPECT_GT(inkIn(QRect(int(10 * px), int(10 * px), int(50 * px), int(6 * px))), 10);
    // The band from 30 to 40 mm down holds no item and must stay free of ink.
    EXPECT_EQ(inkIn(QRect(int(10 * px), int(30 * px), int(50 * px), int(10 * px))), 0);
}

TEST(DocumentPainter, WritesOnePdfPagePerPage) {
    QTemporaryDir dir;
    const QString path = dir.filePath("doc.pdf");
    ASSERT_TRUE(writePdf(twoPages(), path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    // The pattern needs a newline or space after "Page", so "/Type /Pages" is not counted.
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page "), 2) << "pages in the PDF";
}

TEST(PdfWriter, WritesNumbersInFixedPointWithFourDecimalsAtMost) {
    const struct {
        double value;
        const char* written;
    } cases[] = {
        {0, "0"},          {-0.0, "0"},          {0.00004, "0"},     {-0.00004, "0"},
        {0.00016, "0.0002"}, {1.5, "1.5"},       {-0.25, "-0.25"},   {100, "100"},
        {12.34567, "12.3457"}, {595.2756, "595.2756"}, {0.1 + 0.2, "0.3"}, {-1234567.0001, "-1234567.0001"},
        {9.99996, "10"},   {-9.99996, "-10"},
    };
    // Values round to four decimals and drop trailing zeros; 9.99996 rounds to "10", and -0.0 or
    // -0.00004 come out as "0", with no minus sign.
    for (const auto& c : cases)
        EXPECT_EQ(platform::document::pdfNumber(c.value), QByteArray(c.written)) << c.value;
}
