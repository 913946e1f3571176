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
    QTemporaryDir dir;
    std::unique_ptr<Report> report;
    explicit XmlTemplate(const QString& body, const QString& attributes = "page=\"A6\" margins=\"5\"") {
        const QString path = dir.filePath("tplT.xml");
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(QStringLiteral("<template name=\"tplT\" %1>%2</template>").arg(attributes, body).toUtf8());
        f.close();
        report = Report::fromFile(path);
    }
};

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
    XmlTemplate t(R"(<section name="S" kind="details" height="30">
        <picture name="picFoto" x="0" y="0" w="20" h="20" source="{ado.foto}"/>
        <picture name="picLogo" x="30" y="0" w="40" h="10" keepAspect="false"/>
      </section>)");
    t.report->Database().SetRows(rowsOf({"foto"}, {{pngBytes(Qt::red)}, {QVariant()}}));
    t.report->SetPicture("picLogo", pngBytes(Qt::blue));
    const RenderedDocument doc = t.report->render();
    const auto* foto = doc.find("picFoto");
    ASSERT_TRUE(foto);
    EXPECT_EQ(foto->kind, ItemKind::Picture);
    EXPECT_EQ(foto->image.pixelColor(5, 5), QColor(Qt::red));
    EXPECT_NEAR(foto->rect.width(), 20, 0.01);
    EXPECT_NEAR(foto->rect.height(), 10, 0.01) << "kept aspect 2:1";
    EXPECT_EQ(doc.textsOf("picFoto").size(), 1) << "a null column shows no picture";
    EXPECT_EQ(doc.find("picLogo")->rect.size(), QSizeF(40, 10));
    EXPECT_EQ(doc.find("picLogo")->image.pixelColor(1, 1), QColor(Qt::blue));
    const QString message = reporttest::errorOf([&] { t.report->SetPicture("picLogo", "not an image"); });
    EXPECT_TRUE(message.contains("picLogo")) << message.toStdString();
}

TEST(ReportObjects, PageBreaksAroundSections) {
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
    reporttest::UsLocale us;
    XmlTemplate t(R"(<sum name="TotalA" field="fldHarga"/>
      <section name="S1" kind="details" height="5">
        <field name="fldHarga" x="0" y="0" w="30" h="5" format="#,##0"/></section>
      <section name="S2" kind="reportFooter" height="20">
        <field name="fldTotal" x="0" y="0" w="30" h="5" source="{@TotalA}" format="#,##0"/>
        <subreport name="Subreport1" template="tplLabel" x="0" y="6" w="90" h="5"/>
        <special name="fldTanggal" what="printDate" format="dd-MM-yyyy" x="0" y="12" w="30" h="5"/></section>)");
    t.report->Database().SetRows(rowsOf({"harga", "hargabpjs"}, {{1000.0, 7.0}, {2500.0, 8.0}}));
    t.report->SetUnboundFieldSource("fldHarga", "{ado.harga}");
    t.report->Subreport("Subreport1")
        .Database()
        .SetRows(rowsOf({"namapasien", "barnoreg", "nocm"}, {{"SUB", "", ""}}));
    RenderedDocument doc = t.report->render();
    EXPECT_EQ(doc.textOf("fldTotal"), "3,500") << "the sum follows the field's run-time binding";
    EXPECT_EQ(doc.textOf("fldNama"), "SUB");
    EXPECT_EQ(doc.textOf("fldTanggal"), QDate::currentDate().toString("dd-MM-yyyy"));
    t.report->SetUnboundFieldSource("fldHarga", "{ado.hargabpjs}");
    doc = t.report->render();
    EXPECT_EQ(doc.textOf("fldTotal"), "15");
}

TEST(ReportObjects, BarcodeDataFromSetTextAndUnencodableData) {
    XmlTemplate t(R"(<section name="S" kind="details" height="20">
        <barcode name="barA" symbology="code39" x="0" y="0" w="60" h="8"/>
        <barcode name="barB" symbology="code39" x="0" y="10" w="60" h="8" text="*ok*"/></section>)");
    t.report->SetText("barA", "*R-1*");
    t.report->SetText("barB", "bad~data");
    const RenderedDocument doc = t.report->render();
    ASSERT_TRUE(doc.find("barA"));
    EXPECT_EQ(doc.find("barA")->kind, ItemKind::Barcode);
    EXPECT_FALSE(doc.find("barA")->modules.isEmpty());
    EXPECT_FALSE(doc.hasItem("barB")) << "data Code 39 cannot carry leaves the barcode blank";
}

TEST(ReportObjects, PrinterSetupShowsNoDialogWithoutAScreen) {
    Report report("tplLabel");
    EXPECT_FALSE(report.PrinterSetup(nullptr));
    EXPECT_EQ(report.pageLayout().fullRect(QPageLayout::Millimeter).size(), QSizeF(100, 50));
}
