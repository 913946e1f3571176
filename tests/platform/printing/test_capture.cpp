// The capture folder keeps a PDF and a JSON record of every captured document.
#include "platform/printing/Capture.h"
#include "platform/printing/Fonts.h"
#include "platform/printing/JobRecorder.h"
#include "platform/printing/Printer.h"
#include "tests/support/capture/CapturedJobs.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform::printing;
namespace doc = platform::document;

namespace {

// Each test gets a capture folder inside its own temporary folder; fonts are loaded first so the
// PDFs render text.
class CaptureFolder : public ::testing::Test {
protected:
    void SetUp() override {
        loadFonts();
        ASSERT_TRUE(tmp.isValid());
        // The capture subfolder does not exist yet; captures must create it, and the cleared case
        // checks that nothing creates it.
        setCaptureDir(tmp.filePath("capture"));
    }
    // Clearing the capture folder keeps later tests from writing into a removed temporary folder.
    void TearDown() override { setCaptureDir({}); }
    QStringList files(const QString& pattern) const {
        // Sorted by name, so indexes stay stable across calls.
        return QDir(tmp.filePath("capture")).entryList({pattern}, QDir::Files, QDir::Name);
    }
    QJsonObject record(const QString& name) const {
        QFile f(QDir(tmp.filePath("capture")).filePath(name));
        // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions
        // returning void.
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QJsonDocument::fromJson(f.readAll()).object();
    }
    QByteArray bytes(const QString& name) const {
        QFile f(QDir(tmp.filePath("capture")).filePath(name));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    QTemporaryDir tmp;
};

doc::RenderedDocument receipt() {
    doc::RenderedDocument d;
    d.title = "crKuitansiPasien";
    d.pageSizeMm = QSizeF(210, 148);
    doc::PlacedItem name;
    name.name = "txtPembayar";
    name.section = "Section2";
    name.text = "Siti Aminah";
    name.rect = QRectF(20, 20, 100, 6);
    doc::PlacedItem amount = name;
    amount.name = "txtTerbilang";
    amount.text = "SERATUS RIBU RUPIAH";
    amount.rect = QRectF(20, 30, 150, 6);
    d.pages.append(doc::RenderedPage{{name, amount}});
    return d;
}

} // namespace

TEST_F(CaptureFolder, WritesAPdfAndARecordOfTheDocument) {
    const QJsonArray rows{QJsonObject{{"nokwitansi", "KW-0001"}, {"total", 100000}}};
    // The arguments are the window, the template, the printer and the data rows, which all
    // reappear in the JSON record.
    captureDocument(receipt(), "frmCRCetakKuitansiPasienV2", "crKuitansiPasien", "Kwitansi", rows);

    const QStringList pdfs = files("*.pdf");
    ASSERT_EQ(pdfs.size(), 1);
    // The file name holds date, time and milliseconds digits, a number, and then the template
    // name.
    static const QRegularExpression pattern(
        QStringLiteral("^\\d{8}-\\d{6}-\\d{3}-\\d+-crKuitansiPasien\\.pdf$"));
    EXPECT_TRUE(pattern.match(pdfs[0]).hasMatch()) << qPrintable(pdfs[0]);
    // The record shares the PDF's name, with only the extension changed.
    const QString json = QString(pdfs[0]).replace(".pdf", ".json");
    ASSERT_EQ(files("*.json"), QStringList{json});

    // Reading the text back from the PDF shows that the item texts were really drawn, not only
    // recorded.
    const QString text = testsupport::pdfText(bytes(pdfs[0]));
    EXPECT_TRUE(text.contains("Siti Aminah")) << qPrintable(text);
    EXPECT_TRUE(text.contains("SERATUS RIBU RUPIAH")) << qPrintable(text);

    const QJsonObject r = record(json);
    EXPECT_EQ(r["window"].toString(), "frmCRCetakKuitansiPasienV2");
    EXPECT_EQ(r["template"].toString(), "crKuitansiPasien");
    EXPECT_EQ(r["printer"].toString(), "Kwitansi");
    EXPECT_FALSE(r["time"].toString().isEmpty());
    EXPECT_EQ(r["rows"].toArray(), rows);
    const QJsonArray objects = r["objects"].toArray();
    ASSERT_EQ(objects.size(), 2);
    EXPECT_EQ(objects[0].toObject()["name"].toString(), "txtPembayar");
    EXPECT_EQ(objects[0].toObject()["text"].toString(), "Siti Aminah");
    // The record numbers pages from 1.
    EXPECT_EQ(objects[1].toObject()["page"].toInt(), 1);
}

TEST_F(CaptureFolder, EachCaptureGetsItsOwnFilesAndNamesStayInsideTheFolder) {
    // A template name with path parts must still end up as a single file name inside the folder.
    captureDocument(receipt(), "w", "../../etc/evil name", "preview", {});
    captureDocument(receipt(), "w", "", "preview", {});
    captureDocument(receipt(), "w", "crSame", "preview", {});
    // The same template twice still yields two separate pairs of files, so all four captures
    // survive.
    captureDocument(receipt(), "w", "crSame", "preview", {});
    const QStringList pdfs = files("*.pdf");
    ASSERT_EQ(pdfs.size(), 4);
    EXPECT_EQ(files("*.json").size(), 4);
    for (const QString& f : pdfs)
        EXPECT_FALSE(f.contains("/")) << qPrintable(f);
    // Each '.', '/' and space becomes '_': "../../etc/evil name" turns into "______etc_evil_name".
    EXPECT_TRUE(pdfs.filter("-______etc_evil_name.pdf").size() == 1) << qPrintable(pdfs.join(" "));
    // An empty template name is written as "document".
    EXPECT_EQ(pdfs.filter("-document.pdf").size(), 1);
    EXPECT_EQ(record(QString(pdfs.filter("evil")[0]).replace(".pdf", ".json"))["printer"].toString(),
              "preview");
}

TEST_F(CaptureFolder, OffByDefaultAndWhenCleared) {
    setCaptureDir({});
    EXPECT_EQ(captureDir(), QString());
    captureDocument(receipt(), "w", "crKuitansiPasien", "Kwitansi", {});
    // With no capture folder set, a capture writes nothing and creates no folder.
    EXPECT_FALSE(QDir(tmp.filePath("capture")).exists());
}

TEST_F(CaptureFolder, PrinterDrawnDocumentsAreCapturedWhenTheyAreSent) {
    JobRecorder recorder({"CetakAntrian", "PDF"}, "PDF");
    // ScopedPrinting routes printer() to the recorder for the rest of this test.
    ScopedPrinting use(recorder);
    printer().selectByDeviceName("CetakAntrian");
    printer().print("Nomor Antrian Anda : ");
    printer().print("       A-007");
    // The capture is made when endDoc sends the job, not while the text is being printed.
    printer().endDoc("CetakAntrian");
    ASSERT_EQ(recorder.jobs().size(), 1);
    const QStringList jsons = files("*.json");
    ASSERT_EQ(jsons.size(), 1);
    const QJsonObject r = record(jsons[0]);
    EXPECT_EQ(r["printer"].toString(), "CetakAntrian");
    // For a document drawn on the printer, the template field takes the printer's name.
    EXPECT_EQ(r["template"].toString(), "CetakAntrian");
    ASSERT_EQ(r["objects"].toArray().size(), 2);
    // Each print call becomes one object, and its leading spaces are kept.
    EXPECT_EQ(r["objects"].toArray()[1].toObject()["text"].toString(), "       A-007");
}
