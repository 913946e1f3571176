// The pharmacy return receipt: one address per patient, returns of a sale
// and without lines, and the dashes of missing values.
#include "departments/pharmacy/frmCetakFarmasiRetur.h"
#include "tests/departments/pharmacy/PharmacyFixture.h"

namespace pharmacytest {
namespace {

using report_window::lastOutcome;

using ReturnReceipt = PharmacyTest;

// Prints one return by its record key through the form's default instance as a fixed user, then
// flushes the deferred deletions.
void print(QString norec, QString view = "false") {
    QString user = "apt.rina";
    report_window::beginCall();
    report_window::defaultInstance<frmCetakFarmasiRetur>().cetakStrukRetur(norec, view, user);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A prescription return prints on the receipt printer with the patient, staff and room texts
// filled and the birth date written day/month/year.
TEST_F(ReturnReceipt, AReturnOfAPrescription) {
    print("RT-30");
    ASSERT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
    const auto& job = onlyJob();
    EXPECT_EQ(job.printer, "Resep-Epson");
    EXPECT_EQ(job.title, "cr_RincianRetur");
    expectTexts(job.document,
                {{"txtNamaRs", "Rumah Sakit Umum Daerah Velmara"},
                 {"txtAlamatRs", "Jl. Merdeka No. 10, 40111, Tlpn. (022) 555-0100, Fax. (022) 555-0101"},
                 {"txtKontakRs", "Email. info@velmara.example, Website www.velmara.example"},
                 {"txtNoRegistrasi", "2405000030"},
                 {"txtNoCm", "00030001"},
                 {"txtTelepon", "022-3030"},
                 {"txtAlamat", "Jl. Mawar 1"},
                 {"txtNamaPasien", "Sri Wahyuni"},
                 {"txtNamaPasien2", "Sri Wahyuni"},
                 {"txtPetugas", "Apt. Rina Kusuma"},
                 {"txtRuanganPasien", "Poli Penyakit Dalam"},
                 {"txtNamaRuangan", "Apotek Rawat Jalan"},
                 {"txtPenjamin", "Umum/Pribadi"},
                 {"txtTglLahir", "15/03/2000"},
                 {"txtDokter", "dr. Bima Santoso, Sp.PD"},
                 {"txtPrintedBy", "apt.rina"},
                 {"fldNoRetur", "RET/2405/0001"},
                 {"fldNoResep", "R/2405/0030"},
                 {"fldTotalJumlah", "6"}});
    // Only the returned products are listed; fldTotalJumlah above is their summed quantity, 6.
    EXPECT_EQ(job.document.textsOf("fldNamaProduk"),
              QStringList({"Paracetamol 500 mg", "Amoxicillin 500 mg"}));
    EXPECT_EQ(job.document.textsOf("fldHargaSatuan"), QStringList({"1,000.00", "2,000.00"}));
}

// Recipes sort numerically, so 2 comes before 10, and the recipe R1 without a plain number comes
// last; the unit prices follow the same rows.
TEST_F(ReturnReceipt, RecipesComeInNumberOrderAndARecipeWithoutANumberLast) {
    print("RT-33");
    ASSERT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
    const auto& doc = onlyJob().document;
    EXPECT_EQ(doc.textsOf("fldRke"), QStringList({"2", "10", "R1"}));
    EXPECT_EQ(doc.textsOf("fldHargaSatuan"), QStringList({"2,000.00", "1,000.00", "1,500.00"}));
    // The summed quantity of the three lines.
    EXPECT_EQ(doc.textOf("fldTotalJumlah"), "3");
}

// Patient details join to one address per patient, so a second address neither doubles the lines
// nor replaces the first; missing values print as "-".
TEST_F(ReturnReceipt, EveryPatientPrintsOnceWithHisFirstAddressOrADash) {
    struct Case {
        const char* what;
        QString norec;
        Texts texts;
        QStringList products;
    };
    const std::vector<Case> cases = {
        {"two addresses: each line once, the first address",
         "RT-31",
         {{"txtAlamat", "Jl. Kenanga 2"},
          {"txtNamaPasien", "Agus Salim"},
          {"txtPenjamin", "BPJS"},
          {"txtTelepon", "-"}},
         {"Metformin 500 mg"}},
        {"a sale's return: no patient, no address, the line still prints",
         "RT-OB",
         {{"txtAlamat", "-"},
          {"txtNamaPasien", "-"},
          {"txtNoRegistrasi", "-"},
          {"txtNoCm", "-"},
          {"txtTglLahir", "-"},
          {"txtDokter", "-"},
          {"txtPenjamin", "-"},
          {"fldNoResep", ""}},
         {"Paracetamol 500 mg"}},
        {"a return without lines and without address: the header, one empty line",
         "RT-32",
         {{"txtAlamat", "-"},
          {"txtNamaPasien", "Rudi Hartono"},
          {"txtPetugas", "-"},
          {"txtNamaRuangan", "-"},
          {"txtDokter", "-"},
          {"fldNoRetur", "RET/2405/0004"}},
         {""}},
    };
    // The recorder is cleared per case so onlyJob() sees only this return's job.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        recorder.clear();
        print(c.norec);
        ASSERT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
        expectTexts(onlyJob().document, c.texts);
        // A return without lines still prints a single empty product line under its header.
        EXPECT_EQ(onlyJob().document.textsOf("fldNamaProduk"), c.products);
    }
}

// An unknown return key gives the no-data outcome and no job.
TEST_F(ReturnReceipt, AnUnknownReturnPrintsNothing) {
    print("RT-99");
    EXPECT_FALSE(lastOutcome().delivered);
    EXPECT_EQ(lastOutcome().reason, report_window::kNoData);
    EXPECT_TRUE(recorder.jobs().isEmpty());
}

TEST_F(ReturnReceipt, OnlyFalsePrintsAtOnce) {
    // Letter case matters: "FALSE", "False", the empty string and "true" all open a preview,
    // delivered but without a print job.
    for (const QString view : {"FALSE", "False", "", "true"}) {
        SCOPED_TRACE(view.toStdString());
        print("RT-30", view);
        EXPECT_TRUE(lastOutcome().delivered);
        EXPECT_TRUE(recorder.jobs().isEmpty());
    }
    // Each of the four calls leaves a preview window of its own open.
    EXPECT_EQ(previews<frmCetakFarmasiRetur>().size(), 4);
}

} // namespace
} // namespace pharmacytest
