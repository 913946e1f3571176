// The SBK receipt: money paid out against a struk, on the patient receipt's template.
#include "common/words/Terbilang.h"
#include "departments/cashier/DocumentTexts.h"
#include "departments/cashier/frmCetakKuitansiSbk.h"
#include "tests/departments/cashier/test_documents_fixture.h"

namespace cashierdocs {
namespace {

using report_window::defaultInstance;
using report_window::lastOutcome;

class KuitansiSbk : public DocumentTest {
protected:
    // The payer text in std is fixed, yet the cases expect the struk's partner or an empty text as
    // the payer, so this argument does not set txtPembayar.
    void print(QString sbk, QString view = "false", short copies = 1) {
        QString user = "kasir01", std = "ibu ani";
        // beginCall and endRequest bracket the call, so lastOutcome() refers to it.
        report_window::beginCall();
        defaultInstance<frmCetakKuitansiSbk>().CetakUlangJenisKuitansi(sbk, copies, user, std, view);
        endRequest();
    }
};

// The first case has two rows with the same number: their amounts add up to 1,500,000, and the
// other texts come from the first row. The second keeps the fraction 1500.75. The third prints
// with an empty payer and an empty cashier. Objects that only the patient receipt fills stay
// empty.
TEST_F(KuitansiSbk, TextsOfTheReceipt) {
    struct Case {
        const char* what;
        QString sbk;
        Texts texts;
    };
    const std::vector<Case> cases = {
        {"two rows of one number add up; the other texts are the first row's",
         "SBK2403001",
         {{"txtNoRegistrasi", "SBK2403001"},
          {"txtPembayar", "PT ALAT MEDIKA SEJAHTERA"},
          {"txtKeperluan", "BIAYA PEMBELIAN ALAT"},
          {"txtJumlah", "Rp. 1,500,000.00"},
          {"txtTerbilang", "SATU JUTA LIMA RATUS RIBU  RUPIAH"},
          {"txtKasir", "Rina Marlina"},
          {"txtDicetakOleh", "kasir01"},
          {"txtNamaLengkapRs", "Rumah Sakit Umum Daerah Velmara"},
          {"txtNamaRs", "Rsud Velmara"},
          {"txtAlamatRs", "Jl. Merdeka No. 10, 40111, Tlpn. (022) 555-0100, Fax. (022) 555-0101"},
          {"txtTempat", "Velmara, "},
          {"txtTanggal", cashier::todayText()},
          // The patient receipt's own objects stay as the template has them.
          {"txtNoBayar", ""},
          {"txtPembulatan", ""},
          {"txtTotalBulat", ""},
          {"txtIdentitas", ""}}},
        {"a fraction is kept, neither rounded nor lost in the words",
         "SBK2403002",
         {{"txtJumlah", "Rp. 1,500.75"},
          {"txtTerbilang", common::words::RupiahWordsFromText("1500.75", "rupiah")}}},
        {"a struk without partner and a payer without employee still print",
         "SBK2403003",
         {{"txtPembayar", ""}, {"txtKasir", ""}, {"txtKeperluan", "BIAYA SERVIS MESIN"}}},
    };
    // The recorder is cleared per case, so onlyJob() sees this case's job alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        recorder.clear();
        print(c.sbk);
        EXPECT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
        expectTexts(onlyJob().document, c.texts);
    }
    // The words of the fraction case are not the empty text that a blank object would show.
    EXPECT_NE(common::words::RupiahWordsFromText("1500.75", "rupiah"), "");
}

// A request for three copies still gives one job of one copy, titled with the patient receipt's
// report name. "False" is not "false", so the second call previews instead, and a preview still
// counts as delivered.
TEST_F(KuitansiSbk, GoesToTheKwitansiPrinterOnceOrPreviews) {
    print("SBK2403001", "false", 3);
    EXPECT_EQ(onlyJob().printer, "Kasir-Epson");
    EXPECT_EQ(onlyJob().copies, 1);
    EXPECT_EQ(onlyJob().title, "crKuitansiPasien");

    recorder.clear();
    print("SBK2403001", "False");
    EXPECT_TRUE(recorder.jobs().isEmpty());
    ASSERT_EQ(previews<frmCetakKuitansiSbk>().size(), 1);
    EXPECT_EQ(previews<frmCetakKuitansiSbk>()[0]->cboPrinter().currentText(), "Kasir-Epson");
    EXPECT_TRUE(lastOutcome().delivered);
}

TEST_F(KuitansiSbk, AnUnknownNumberIsNotDelivered) {
    // A successful print first leaves data behind, so the unknown number must not reuse it and
    // must report kNoData.
    print("SBK2403001");
    recorder.clear();
    print("SBK9999999");
    EXPECT_TRUE(recorder.jobs().isEmpty());
    EXPECT_FALSE(lastOutcome().delivered);
    EXPECT_EQ(lastOutcome().reason, report_window::kNoData);
}

} // namespace
} // namespace cashierdocs
