// The router window's older procedures: the plain-text service slip and the
// three card variants.
#include "departments/registration/Barcode128.h"
#include "departments/registration/RouterWindowProcedures.h"
#include "platform/printing/Printer.h"
#include "tests/departments/registration/registration_fixture.h"

namespace registrationdocs {
namespace {

namespace rw = registration::router_window;

// Fixture for the router window tests. It resets the shared platform printer before and after each
// test, so content drawn by one test can never be seen by the next one.
class RouterWindow : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        // The reset happens only after the base SetUp has run, and only when that SetUp did not
        // mark the test as skipped.
        if (!IsSkipped()) platform::printing::printer().reset();
    }
    void TearDown() override {
        platform::printing::printer().reset();
        DocumentTest::TearDown();
    }
};

// Each discharged service row becomes its own job on the "Slip" printer. Every page must carry the
// two header lines, a rule of 35 underscores and a "Tanggal :" line.
TEST_F(RouterWindow, TextSlipOnePagePerServiceRow) {
    struct Case {
        QString noreg;
        int pages;
    };
    // Not discharged: nothing; discharged: one page per officer of each line (1 + 2).
    const Case cases[] = {{"2501000101", 0}, {"2412000060", 3}, {"2599999999", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.noreg.toStdString());
        // The recorder is cleared and beginCall starts a fresh outcome for each case. Without
        // this, job counts and delivery flags would carry over from the previous registration.
        recorder.clear();
        QString noreg = c.noreg;
        report_window::beginCall();
        rw::cetakBuktiLayananTeks(noreg);
        // Delivery is reported only when at least one page was printed. A registration with no
        // pages and an unknown registration both come back not delivered.
        EXPECT_EQ(outcome().delivered, c.pages > 0);
        ASSERT_EQ(recorder.jobs().size(), c.pages);
        QStringList items;
        for (const auto& job : recorder.jobs()) {
            EXPECT_EQ(job.printer, "Slip");
            const QStringList texts = job.document.pageTexts(0);
            EXPECT_TRUE(texts.contains("  Daerah Velmara")) << texts.join("|").toStdString();
            EXPECT_TRUE(texts.contains("  Tlpn. (022) 555-0100"));
            EXPECT_TRUE(texts.contains(QString(35, '_')));
            EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const QString& t) { return t.startsWith("Tanggal :"); }));
            // Each page's texts are scanned for the two product words. After sorting, the
            // three-page case must yield exactly one "Konsultasi" and two "Rontgen" entries.
            for (const QString& t : texts)
                if (t.contains("Konsultasi")) items << "Konsultasi";
                else if (t.contains("Rontgen")) items << "Rontgen";
        }
        items.sort();
        if (c.pages == 3) EXPECT_EQ(items, QStringList({"Konsultasi", "Rontgen", "Rontgen"}));
    }
}

TEST_F(RouterWindow, CardVariants) {
    using Procedure = void (*)(QString&);
    struct Case {
        const char* what;
        Procedure procedure;
        QString id;
        bool delivered;
        QString line; // a text line the card holds
    };
    const Case cases[] = {
        {"name card", rw::CetakKartuNama, "1", true, QString(40, ' ') + "Budi Santoso ( L "},
        {"number card", rw::CetakKartuNomor, "1", true, "  00012345"},
        {"number card with address", rw::CetakKartuNomorAlamat, "2", true, "   Siti Aminah ( P ) "},
        {"unknown patient", rw::CetakKartuNomor, "99", false, {}},
        {"record number no number", rw::CetakKartuNama, "3", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        recorder.clear();
        // The case table is const, but each procedure takes a non-const QString&, so the id is
        // copied into a local variable first.
        QString id = c.id;
        report_window::beginCall();
        c.procedure(id);
        EXPECT_EQ(outcome().delivered, c.delivered) << outcome().reason.toStdString();
        // A refused card must leave the printer's buffer empty as well as the recorder, so nothing
        // half-drawn is printed by a later job.
        if (!c.delivered) {
            EXPECT_TRUE(recorder.jobs().isEmpty());
            EXPECT_FALSE(platform::printing::printer().hasContent());
            continue;
        }
        EXPECT_EQ(onlyJob().printer, "Kartu");
        EXPECT_TRUE(onlyJob().document.pageTexts(0).contains(c.line))
            << onlyJob().document.pageTexts(0).join("|").toStdString();
    }
    // A record number with leading zeros: the bar code of the number without them.
    recorder.clear();
    // This print runs without beginCall because only the rendered document is checked here, not
    // the outcome.
    QString id = "1";
    rw::CetakKartuNomor(id);
    // The skip comes after the print, so the card is still produced on machines without zbarimg.
    // Only the decoding needs the tool.
    if (QStandardPaths::findExecutable("zbarimg").isEmpty()) GTEST_SKIP() << "zbarimg missing";
    // The card for id "1" shows "  00012345" as text (see the number-card case), yet the decoded
    // bar code must read "12345".
    EXPECT_EQ(decodeBarcodes(onlyJob().document, dir.path()), QStringList{"12345"});
}

} // namespace
} // namespace registrationdocs
