// The patient card composed on the drawing printer, and the Code 128-B drawer.
#include "departments/registration/Barcode128.h"
#include "departments/registration/frmKartuPasien.h"
#include "platform/printing/Printer.h"
#include "service/settings/SavetoFile.h"
#include "tests/departments/registration/registration_fixture.h"

#include <QDir>
#include <QPainter>

namespace registrationdocs {
namespace {

// Each test gets a reset drawing printer and a plain 340×214 background picture at the path the
// card loads from.
class KartuPasien : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        if (IsSkipped()) return;
        // Resetting the shared printer makes hasContent reflect only this test's card.
        platform::printing::printer().reset();
        QDir(dir.path()).mkpath("other");
        QImage background(340, 214, QImage::Format_RGB32);
        background.fill(QColor("#dcecf8"));
        // Written as a JPG at the name the card expects, spaces included. A failed save aborts
        // SetUp.
        ASSERT_TRUE(background.save(dir.filePath("other/KIB CETAK.jpg"), "JPG"));
    }
    void TearDown() override {
        // Reset again, so no card left on the printer reaches the next test.
        platform::printing::printer().reset();
        DocumentTest::TearDown();
    }

    void card(const QString& id) {
        QString value = id;
        // Opens a call before every card, so outcome() describes just this card. The recorder is
        // not cleared here.
        report_window::beginCall();
        frmKartuPasien::CetakKartu(value);
    }
};

// The card's text lines in printing order (the empty lines included).
QStringList lines(const platform::document::RenderedDocument& doc) {
    // Only page 0 is read, since the card is a single page.
    return doc.pageTexts(0);
}

TEST_F(KartuPasien, CardOfAPatient) {
    card("1");
    ASSERT_TRUE(outcome().delivered) << outcome().reason.toStdString();
    const auto& job = onlyJob();
    EXPECT_EQ(job.printer, "Kartu");
    const QStringList texts = lines(job.document);
    // The first address by id; the record number as stored, leading zeros and all.
    for (const QString expected : {"       KARTU IDENTITAS BEROBAT (KIB)", "       00012345",
                                   "    Budi Santoso ( L ) ", "     17 Mei 1980", "     Jl. Kenari 5"})
        EXPECT_TRUE(texts.contains(expected)) << expected.toStdString() << " in " << texts.join("|").toStdString();
    // The text checks above run even without zbarimg. Only the bar code check is skipped.
    if (QStandardPaths::findExecutable("zbarimg").isEmpty()) GTEST_SKIP() << "zbarimg missing";
    // The bar code carries the number: 12345.
    EXPECT_EQ(decodeBarcodes(job.document, dir.path()), QStringList{"12345"});
}

TEST_F(KartuPasien, BlankLinesForWhatIsMissing) {
    struct Case {
        QString id;
        QStringList present;
    };
    const Case cases[] = {
        {"2", {"    Siti Aminah ( P ) ", "     "}}, // no birth date, no address row
        {"4", {"    "}},                            // no name: a name line of four spaces
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id.toStdString());
        // Cleared by hand because card() opens a call but leaves the recorder alone, and onlyJob
        // needs exactly one job.
        recorder.clear();
        card(c.id);
        ASSERT_TRUE(outcome().delivered) << outcome().reason.toStdString();
        const QStringList texts = lines(onlyJob().document);
        for (const QString& expected : c.present) EXPECT_TRUE(texts.contains(expected)) << expected.toStdString();
    }
}

TEST_F(KartuPasien, NothingPrintsForAnUnfinishedCard) {
    struct Case {
        QString id;
        QString reason; // the start of the reason
    };
    const Case cases[] = {
        {"3", "Nomor rekam medis bukan angka"}, // record number "A-77"
        {"99", "Data tidak ditemukan"},
        {"abc", "Gagal mencetak"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id.toStdString());
        card(c.id);
        EXPECT_FALSE(outcome().delivered);
        EXPECT_TRUE(outcome().reason.startsWith(c.reason)) << outcome().reason.toStdString();
        // A refused card must also leave nothing on the drawing printer.
        EXPECT_FALSE(platform::printing::printer().hasContent()) << "the unfinished card is thrown away";
    }
    // Without the background picture.
    QFile::remove(dir.filePath("other/KIB CETAK.jpg"));
    card("1");
    EXPECT_FALSE(outcome().delivered);
    EXPECT_TRUE(recorder.jobs().isEmpty());
}

TEST_F(KartuPasien, AnUnknownPrinterKeepsThePrinterInUse) {
    // The setting names a printer that does not exist, so the job goes to the printer already in
    // use, here "PDF".
    service::settings::WriteIniDrive("Setting.ini", "Printer", "KartuPasien", "Nope");
    card("1");
    ASSERT_TRUE(outcome().delivered);
    EXPECT_EQ(onlyJob().printer, "PDF");
}

// The drawer: the symbol of the Part's example, drawn from column 20.
TEST(Barcode128, ModulesAndPlacement) {
    struct Case {
        double value;
        QString text;
        int modules;
    };
    // The module counts follow Code 128. The start symbol takes 11 modules, each character 11, the
    // check symbol 11 and the stop 13. For "12345" that is 11 + 5×11 + 11 + 13 = 90, for "0" it is
    // 46, and for "-7" it is 57.
    const Case cases[] = {{12345, "12345", 90}, {0, "0", 46}, {-7, "-7", 57}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(registration::barcodeNumberText(c.value), c.text);
        const QByteArray modules = registration::barcode128Modules(c.value);
        ASSERT_EQ(modules.size(), c.modules);
        // start B "211214" and the stop "2331112"
        EXPECT_EQ(modules.left(11), QByteArray::fromRawData("\1\1\0\1\0\0\1\0\0\0\0", 11));
        EXPECT_EQ(modules.right(13), QByteArray::fromRawData("\1\1\0\0\0\1\1\1\0\1\0\1\1", 13));
        for (const int width : {registration::kCardPictureWidth, registration::kRouterPictureWidth}) {
            const QImage picture = registration::DrawBarcode128(c.value, width);
            // The picture is a fifteenth of the requested width and 35 rows tall.
            EXPECT_EQ(picture.width(), width / 15);
            EXPECT_EQ(picture.height(), 35);
            for (int x = 0; x < picture.width(); ++x) {
                // A column is a bar only inside the 20-column offset plus the module run and where
                // that module is 1. Row 0 stays white throughout, and rows 1 and 34 carry the
                // bars.
                const bool bar = x >= 20 && x < 20 + modules.size() && modules.at(x - 20) == 1;
                EXPECT_EQ(picture.pixelColor(x, 0), QColor(Qt::white)) << x;
                EXPECT_EQ(picture.pixelColor(x, 1) == QColor(Qt::black), bar) << x;
                EXPECT_EQ(picture.pixelColor(x, 34) == QColor(Qt::black), bar) << x;
            }
        }
    }
}

} // namespace
} // namespace registrationdocs
