/*
 * Checks report output: barcodes read back by zbarimg from 300 dpi page images, and the Code 39
 * and Code 128 encoders called directly. It also checks PDF text extracted by pdftotext, a print
 * job captured by JobRecorder in place of a printer, and the CRViewer1 viewer's zoom, paging and
 * refresh. Tests that need an external tool skip when it is not on the path. Each test builds a
 * Report from a named template, fills its Database, renders and compares results by object name.
 */
#include "platform/document/DocumentPainter.h"
#include "platform/printing/JobRecorder.h"
#include "platform/printing/Printing.h"
#include "platform/report/Barcode.h"
#include "platform/report/Report.h"
#include "platform/report/ReportViewer.h"
#include "tests/platform/report/ReportTestSupport.h"

#include <QLabel>
#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace platform::report;
using platform::document::RenderedDocument;
using reporttest::rowsOf;

namespace {

// What zbarimg reads from a page rendered at 300 dpi, one symbol per line.
QStringList decode(const RenderedDocument& doc, int page, const QString& dir) {
    // Each page gets its own file in dir, keyed by its index.
    const QString png = QStringLiteral("%1/page%2.png").arg(dir).arg(page);
    EXPECT_TRUE(platform::document::renderPageImage(doc, page, 300).save(png));
    // --raw prints only the decoded data and -q drops the summary; empty lines are discarded after
    // splitting.
    return reporttest::run("zbarimg", {"--raw", "-q", png}).split('\n', Qt::SkipEmptyParts);
}

} // namespace

TEST(ReportBarcodes, ZbarReadsCode39AndCode128) {
    if (QStandardPaths::findExecutable("zbarimg").isEmpty()) GTEST_SKIP() << "zbarimg missing";
    QTemporaryDir dir;
    Report report("tplLabel");
    // Each row yields one page of tplLabel. Going by the expected values, barnoreg feeds the Code
    // 39 symbol, with asterisks as delimiters, and nocm feeds the Code 128 symbol.
    report.Database().SetRows(
        rowsOf({"namapasien", "barnoreg", "nocm"}, {{"BUDI", "*2024-0001*", "00123456"},
                                                    {"SITI", "*NO REG.7/$+%*", "Rm-12/x"},
                                                    {"ANI", "*abc123*", "7"}}));
    const RenderedDocument doc = report.render();
    ASSERT_EQ(doc.pageCount(), 3);
    struct Expect {
        QString code39, code128;
    };
    // Decoded Code 39 data loses its asterisks, and abc123 reads back as ABC123. Code 128 keeps
    // lower case, as Rm-12/x shows.
    const QList<Expect> expected = {{"2024-0001", "00123456"}, {"NO REG.7/$+%", "Rm-12/x"}, {"ABC123", "7"}};
    for (int p = 0; p < 3; ++p) {
        const QStringList found = decode(doc, p, dir.path());
        EXPECT_TRUE(found.contains(expected[p].code39))
            << "page " << p + 1 << ": " << found.join(" | ").toStdString();
        EXPECT_TRUE(found.contains(expected[p].code128))
            << "page " << p + 1 << ": " << found.join(" | ").toStdString();
    }
    // The printed barcode text keeps the asterisks even though the symbol decodes without them.
    EXPECT_EQ(doc.textOf("barNoReg"), "*2024-0001*") << "the shown text is the data as given";
}

TEST(ReportBarcodes, EncodersRejectWhatTheSymbologyCannotCarry) {
    // A tilde is outside the Code 39 set, and an asterisk is accepted only as the outer delimiter.
    // Code 128 rejects a non-ASCII character and empty input.
    EXPECT_TRUE(encodeCode39("ab~").isEmpty());
    EXPECT_TRUE(encodeCode39("A*B").isEmpty());
    EXPECT_FALSE(encodeCode39("*A*").isEmpty());
    EXPECT_TRUE(encodeCode128("é").isEmpty());
    EXPECT_TRUE(encodeCode128("").isEmpty());
    // Code set C packs two digits in one symbol: shorter than set B for the same digits.
    EXPECT_LT(encodeCode128("12345678").size(), encodeCode128B("12345678").size());
    // start (11) + data (11 each) + check (11) + stop (13) + two quiet zones of 10
    EXPECT_EQ(encodeCode128B("AB").size(), 11 + 2 * 11 + 11 + 13 + 20);
}

TEST(ReportOutput, PdfCarriesTheTexts) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext missing";
    QTemporaryDir dir;
    Report report("tplKuitansi");
    report.SetText("txtNamaRs", "RSUD VELMARA");
    report.SetText("txtPembayar", "BUDI SANTOSO");
    report.SetText("txtJumlah", "Rp. 251.00");
    const QString pdf = dir.filePath("kuitansi.pdf");
    ASSERT_TRUE(platform::document::writePdf(report.render(), pdf));
    const QString text = reporttest::run("pdftotext", {"-layout", pdf, "-"});
    // Both texts set at run time and fixed template texts such as KUITANSI must survive into the
    // PDF.
    for (const char* part : {"RSUD VELMARA", "KUITANSI", "Telah terima dari", "BUDI SANTOSO", "Rp. 251.00"})
        EXPECT_TRUE(text.contains(part)) << part << "\n" << text.toStdString();
}

TEST(ReportOutput, PrintOutSendsOneJobToTheSelectedPrinter) {
    // The recorder offers two printers, Kasir1 and PDF, with PDF as the default, and
    // ScopedPrinting routes printing to it for this scope.
    platform::printing::JobRecorder recorder({"Kasir1", "PDF"}, "PDF");
    platform::printing::ScopedPrinting scoped(recorder);
    Report report("tplTagihan");
    report.Database().SetRows(rowsOf({"ruangan", "layanan", "jumlah", "total"}, {{"A", "Visite", 1, 10.0}}));
    // Selecting Kasir1 overrides the default PDF printer; the recorded job must name Kasir1.
    report.SelectPrinter("winspool", "Kasir1", "Ne00:");
    EXPECT_EQ(report.printerName(), "Kasir1");
    report.PrintOut(false);
    ASSERT_EQ(recorder.jobs().size(), 1);
    const auto& job = recorder.jobs().front();
    EXPECT_EQ(job.printer, "Kasir1");
    EXPECT_EQ(job.title, "tplTagihan");
    EXPECT_EQ(job.copies, 1);
    EXPECT_EQ(job.document.textOf("fldLayanan"), "Visite");
}

TEST(ReportViewer, ShowsPagesZoomsAndNavigates) {
    Report report("tplTagihan");
    report.Database().SetRows(rowsOf({"ruangan", "layanan", "jumlah", "total"}, {}));
    RowSet many = rowsOf({"ruangan", "layanan", "jumlah", "total"}, {});
    // Eighty detail rows replace the empty set so the details run past one page.
    for (int i = 0; i < 80; ++i)
        many.rows << QVariantList{"A", QStringLiteral("L%1").arg(i), 1, 1.0};
    report.Database().SetRows(many);
    CRViewer1 viewer;
    viewer.resize(800, 600);
    viewer.show();
    viewer.setReportSource(&report);
    viewer.ViewReport();
    // In an 800 pixel wide viewer, a page image wider than 600 pixels shows the fit-to-width zoom.
    viewer.Zoom(1);
    ASSERT_GE(viewer.pageCount(), 2);
    EXPECT_EQ(viewer.currentPage(), 0);
    auto* image = viewer.findChild<QLabel*>("pageImage");
    ASSERT_TRUE(image);
    const int pageWidth = image->width();
    EXPECT_GT(pageWidth, 600) << "zoom 1 fits the page width";
    viewer.Zoom(50);
    EXPECT_LT(image->width(), pageWidth);
    viewer.showPage(1);
    EXPECT_EQ(viewer.currentPage(), 1);
    // A page past the end is clamped to the last page.
    viewer.showPage(99);
    EXPECT_EQ(viewer.currentPage(), viewer.pageCount() - 1);
    // Refresh lays out again: a text set since shows.
    report.SetText("txtJudul", "DIPERBARUI");
    viewer.Refresh();
    EXPECT_EQ(viewer.document().textOf("txtJudul"), "DIPERBARUI");
    // Refresh keeps the viewer on the last page it showed.
    EXPECT_EQ(viewer.currentPage(), viewer.pageCount() - 1);
}
