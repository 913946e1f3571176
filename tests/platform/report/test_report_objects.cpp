/*
 * Exercises report objects from start to finish. Each test builds a template, feeds rows through
 * Database().SetRows and changes named objects at run time: pictures, texts, unbound field sources
 * and subreport rows. It then calls render() and checks the RenderedDocument by item name. The
 * cases cover pictures, page breaks around sections, running sums, subreports, barcodes, printer
 * setup and locale-aware print dates. Run-time settings take effect on the next render(), so a
 * changed binding shows after rendering again. The print clock is static on ReportLayout, so the
 * date test sets it back to empty once its cases are done.
 */
#include "platform/report/Layout.h"
#include "platform/report/Report.h"
#include "tests/platform/report/ReportTestSupport.h"

#include <QBuffer>
#include <QDate>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

using namespace platform::report;
using platform::document::ItemKind;
using platform::document::RenderedDocument;
using reporttest::rowsOf;

namespace {

// A template written by the test, loaded as render-template loads files.
struct XmlTemplate {
    // Members are destroyed in reverse order, so report goes before dir deletes the template file
    // it was loaded from.
    QTemporaryDir dir;
    std::unique_ptr<Report> report;
    // The attributes default to an A6 page with margins of 5 and are spliced into the root
    // element; body becomes its children.
    explicit XmlTemplate(const QString& body, const QString& attributes = "page=\"A6\" margins=\"5\"") {
        // The file name matches the name tplT written into the root element.
        const QString path = dir.filePath("tplT.xml");
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(QStringLiteral("<template name=\"tplT\" %1>%2</template>").arg(attributes, body).toUtf8());
        f.close();
        report = Report::fromFile(path);
    }
};

// Encodes a solid 40 by 20 image as PNG bytes, a 2:1 shape that the aspect checks on picFoto
// depend on.
QByteArray pngBytes(QColor color) {
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

TEST(ReportObjects, PicturesFromColumnBytesOrSetAtRunTime) {
    // picFoto takes its bytes from the foto column. picLogo has no source, gets its bytes from
    // SetPicture and turns off keepAspect.
    XmlTemplate t(R"(<section name="S" kind="details" height="30">
        <picture name="picFoto" x="0" y="0" w="20" h="20" source="{ado.foto}"/>
        <picture name="picLogo" x="30" y="0" w="40" h="10" keepAspect="false"/>
      </section>)");
    // Two detail rows: the first holds a red PNG, the second a null value.
    t.report->Database().SetRows(rowsOf({"foto"}, {{pngBytes(Qt::red)}, {QVariant()}}));
    t.report->SetPicture("picLogo", pngBytes(Qt::blue));
    const RenderedDocument doc = t.report->render();
    const auto* foto = doc.find("picFoto");
    ASSERT_TRUE(foto);
    EXPECT_EQ(foto->kind, ItemKind::Picture);
    EXPECT_EQ(foto->image.pixelColor(5, 5), QColor(Qt::red));
    // A 40 by 20 image fitted into a 20 by 20 box with its aspect kept scales by 20/40 = 0.5,
    // giving 20 by 10.
    EXPECT_NEAR(foto->rect.width(), 20, 0.01);
    EXPECT_NEAR(foto->rect.height(), 10, 0.01) << "kept aspect 2:1";
    // The null second row yields no picture, so only the first row's picFoto item is found.
    EXPECT_EQ(doc.textsOf("picFoto").size(), 1) << "a null column shows no picture";
    // With keepAspect off, the 40 by 20 image is stretched to fill the whole 40 by 10 box.
    EXPECT_EQ(doc.find("picLogo")->rect.size(), QSizeF(40, 10));
    EXPECT_EQ(doc.find("picLogo")->image.pixelColor(1, 1), QColor(Qt::blue));
    // Bytes that are not an image make SetPicture report an error, which errorOf captures as a
    // message that should name the object.
    const QString message = reporttest::errorOf([&] { t.report->SetPicture("picLogo", "not an image"); });
    EXPECT_TRUE(message.contains("picLogo")) << message.toStdString();
}

TEST(ReportObjects, PageBreaksAroundSections) {
    // The header breaks after itself and the footer breaks before itself, so the two detail rows
    // should share a middle page.
    XmlTemplate t(R"(<section name="S1" kind="reportHeader" height="10" newPageAfter="true">
        <text name="txtSampul" x="0" y="0" w="50" h="5" text="SAMPUL"/></section>
      <section name="S2" kind="details" height="10">
        <field name="fldNama" x="0" y="0" w="50" h="5" source="{ado.nama}"/></section>
      <section name="S3" kind="reportFooter" height="10" newPageBefore="true">
        <text name="txtAkhir" x="0" y="0" w="50" h="5" text="AKHIR"/></section>)");
    t.report->Database().SetRows(rowsOf({"nama"}, {{"A"}, {"B"}}));
    const RenderedDocument doc = t.report->render();
    ASSERT_EQ(doc.pageCount(), 3);
    EXPECT_EQ(doc.pageTexts(0), QStringList({"SAMPUL"}));
    EXPECT_EQ(doc.pageTexts(1), QStringList({"A", "B"}));
    EXPECT_EQ(doc.pageTexts(2), QStringList({"AKHIR"}));
}

TEST(ReportObjects, SumOfAFieldAndSubreportFromAnotherTemplate) {
    // The US locale makes #,##0 print a comma as thousands separator.
    reporttest::UsLocale us;
    // TotalA sums fldHarga, which has no source in the template, so the sum depends on the binding
    // set later at run time.
    XmlTemplate t(R"(<sum name="TotalA" field="fldHarga"/>
      <section name="S1" kind="details" height="5">
        <field name="fldHarga" x="0" y="0" w="30" h="5" format="#,##0"/></section>
      <section name="S2" kind="reportFooter" height="20">
        <field name="fldTotal" x="0" y="0" w="30" h="5" source="{@TotalA}" format="#,##0"/>
        <subreport name="Subreport1" template="tplLabel" x="0" y="6" w="90" h="5"/>
        <special name="fldTanggal" what="printDate" format="dd-MM-yyyy" x="0" y="12" w="30" h="5"/></section>)");
    t.report->Database().SetRows(rowsOf({"harga", "hargabpjs"}, {{1000.0, 7.0}, {2500.0, 8.0}}));
    // Binding fldHarga to harga makes the sum 1000 + 2500 = 3500.
    t.report->SetUnboundFieldSource("fldHarga", "{ado.harga}");
    // Subreport1 renders the tplLabel template with its own database, filled separately from the
    // main report's rows.
    t.report->Subreport("Subreport1")
        .Database()
        .SetRows(rowsOf({"namapasien", "barnoreg", "nocm"}, {{"SUB", "", ""}}));
    RenderedDocument doc = t.report->render();
    EXPECT_EQ(doc.textOf("fldTotal"), "3,500") << "the sum follows the field's run-time binding";
    // fldNama belongs to the tplLabel template, so finding it shows the subreport's output was
    // merged into the main document.
    EXPECT_EQ(doc.textOf("fldNama"), "SUB");
    EXPECT_EQ(doc.textOf("fldTanggal"), QDate::currentDate().toString("dd-MM-yyyy"));
    // Rebinding to hargabpjs and rendering again sums 7 + 8 = 15, so the total is recomputed on
    // each render.
    t.report->SetUnboundFieldSource("fldHarga", "{ado.hargabpjs}");
    doc = t.report->render();
    EXPECT_EQ(doc.textOf("fldTotal"), "15");
}

TEST(ReportObjects, BarcodeDataFromSetTextAndUnencodableData) {
    // barA has no text in the template and gets it from SetText. barB's template text is replaced
    // by data containing a tilde.
    XmlTemplate t(R"(<section name="S" kind="details" height="20">
        <barcode name="barA" symbology="code39" x="0" y="0" w="60" h="8"/>
        <barcode name="barB" symbology="code39" x="0" y="10" w="60" h="8" text="*ok*"/></section>)");
    t.report->SetText("barA", "*R-1*");
    t.report->SetText("barB", "bad~data");
    const RenderedDocument doc = t.report->render();
    ASSERT_TRUE(doc.find("barA"));
    EXPECT_EQ(doc.find("barA")->kind, ItemKind::Barcode);
    // modules holds the encoded bar pattern; a non-empty list means the data was encodable.
    EXPECT_FALSE(doc.find("barA")->modules.isEmpty());
    EXPECT_FALSE(doc.hasItem("barB")) << "data Code 39 cannot carry leaves the barcode blank";
}

TEST(ReportObjects, PrinterSetupShowsNoDialogWithoutAScreen) {
    // tplLabel is loaded by name rather than from a written file.
    Report report("tplLabel");
    // With no parent and no screen, PrinterSetup returns false and leaves the template's 100 by 50
    // mm page unchanged.
    EXPECT_FALSE(report.PrinterSetup(nullptr));
    EXPECT_EQ(report.pageLayout().fullRect(QPageLayout::Millimeter).size(), QSizeF(100, 50));
}

TEST(ReportObjects, PrintDatesAreWrittenLikeFieldDates) {
    // Swaps the default QLocale to Indonesian for this test only and restores the previous one in
    // the destructor, so later tests keep their locale.
    struct IndonesianLocale {
        IndonesianLocale() : before(QLocale()) {
            QLocale::setDefault(QLocale(QLocale::Indonesian, QLocale::Indonesia));
        }
        ~IndonesianLocale() { QLocale::setDefault(before); }
        QLocale before;
    } indonesian;
    // The objects cover print dates with explicit formats, spBaku and spBakuWaktu without one, and
    // a date column using the same format as spTanggal.
    XmlTemplate t(R"(<section name="S" kind="reportFooter" height="40">
        <special name="spTanggal" what="printDate" format="dd MMMM yyyy" x="0" y="0" w="60" h="5"/>
        <special name="spHari" what="printDate" format="dddd, d MMM yy" x="0" y="5" w="60" h="5"/>
        <special name="spWaktu" what="printDateTime" format="dd MMMM yyyy HH:mm" x="0" y="10" w="60" h="5"/>
        <special name="spJam" what="printTime" x="0" y="15" w="60" h="5"/>
        <special name="spBaku" what="printDate" x="0" y="20" w="60" h="5"/>
        <special name="spBakuWaktu" what="printDateTime" x="0" y="25" w="60" h="5"/>
        <field name="fldTanggal" source="{ado.tgl}" format="dd MMMM yyyy" x="0" y="30" w="60" h="5"/>
      </section>)");
    struct Case {
        QDateTime moment;
        const char *longDate, *dayDate, *dateTime, *time, *plain, *plainDateTime;
    };
    // The moments include a single-digit day and hour (2 March at 08:05) and midnight, exercising
    // zero padding with dd and HH against no padding with d.
    const Case cases[] = {
        {{{2023, 11, 15}, {14, 35}},
         "15 November 2023",
         "Rabu, 15 Nov 23",
         "15 November 2023 14:35",
         "14:35",
         "15/11/2023",
         "15/11/2023 14:35"},
        {{{2024, 3, 2}, {8, 5}},
         "02 Maret 2024",
         "Sabtu, 2 Mar 24",
         "02 Maret 2024 08:05",
         "08:05",
         "02/03/2024",
         "02/03/2024 08:05"},
        {{{2024, 8, 17}, {23, 59}},
         "17 Agustus 2024",
         "Sabtu, 17 Agu 24",
         "17 Agustus 2024 23:59",
         "23:59",
         "17/08/2024",
         "17/08/2024 23:59"},
        {{{2025, 12, 25}, {0, 0}},
         "25 Desember 2025",
         "Kamis, 25 Des 25",
         "25 Desember 2025 00:00",
         "00:00",
         "25/12/2025",
         "25/12/2025 00:00"},
    };
    for (const Case& c : cases) {
        t.report->Database().SetRows(rowsOf({"tgl"}, {{c.moment.date()}}));
        // The clock captures c by reference and is replaced before each render, so each report
        // prints its case's fixed moment instead of the current time.
        ReportLayout::setPrintClock([&] { return c.moment; });
        const RenderedDocument doc = t.report->render();
        EXPECT_EQ(doc.textOf("spTanggal"), c.longDate);
        EXPECT_EQ(doc.textOf("spTanggal"), doc.textOf("fldTanggal"))
            << "a print date reads like a date column";
        EXPECT_EQ(doc.textOf("spHari"), c.dayDate);
        EXPECT_EQ(doc.textOf("spWaktu"), c.dateTime);
        EXPECT_EQ(doc.textOf("spJam"), c.time);
        // Without a format, the expected values show dates written as dd/MM/yyyy and times as
        // HH:mm in this locale.
        EXPECT_EQ(doc.textOf("spBaku"), c.plain);
        EXPECT_EQ(doc.textOf("spBakuWaktu"), c.plainDateTime);
    }
    // Without a clock of its own, the workstation's.
    ReportLayout::setPrintClock({});
    // The expected text is built from today's date, a zero-padded day and the Indonesian month
    // names, so the check holds whatever day it runs.
    const QDate today = QDate::currentDate();
    const QString month = QStringList{"Januari", "Februari", "Maret",     "April",   "Mei",      "Juni",
                                      "Juli",    "Agustus",  "September", "Oktober", "November", "Desember"}
                              .at(today.month() - 1);
    EXPECT_EQ(t.report->render().textOf("spTanggal"),
              QStringLiteral("%1 %2 %3").arg(today.day(), 2, 10, QChar('0')).arg(month).arg(today.year()));
}
