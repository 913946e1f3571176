// The itemised bill and its claim and no-claim variants against the test
// database: which lines are listed, the deposit, discounts and SEP texts, the
// totals and words of the section handlers, the "TOTALTOTALTOTAL" rule, and
// where the bill goes.
#include "departments/billdetails/BillConventions.h"
#include "departments/billdetails/frmCRCetakRincianBiaya.h"
#include "departments/billdetails/frmCRCetakRincianBiayaKlaim.h"
#include "departments/billdetails/frmCRCetakRincianBiayaNoKlaim.h"
#include "platform/report/ReportViewer.h"
#include "service/db/Koneksi.h"
#include "tests/departments/billdetails/BillTestSupport.h"

#include <QComboBox>

#include <map>

using billtest::BillTest;
using platform::document::RenderedDocument;

namespace {

using testsupport::department::expectTexts;
using testsupport::department::Texts;

class ItemisedBill : public BillTest {
protected:
    const RenderedDocument& bill(const QString& noreg, const QString& nostruk = {}) {
        recorder.clear();
        call<frmCRCetakRincianBiaya>(&frmCRCetakRincianBiaya::CetakRincianBiaya, noreg, nostruk);
        return printed();
    }
};

TEST_F(ItemisedBill, ListsTheChargedLinesWithTheirAmounts) {
    const RenderedDocument& doc = bill(billtest::kBpjsStay);
    // Administration, stamp duty, the ambulance fare (any case), the undated
    // line and the line without a name are left out; service order.
    EXPECT_EQ(doc.textsOf("fldnamaproduk"),
              QStringList({"Konsultasi Dokter Spesialis", "Obt Amlodipin 10 mg", "Obt Metformin 500 mg",
                           "Laboratorium Darah Lengkap", "Rontgen Thorax"}));
    // A chronic medicine of a BPJS patient is charged for 7/30 of its
    // quantity, with the fraction kept: 30 x 1000 -> 7000, 10 x 600 -> 1400.
    EXPECT_EQ(doc.textsOf("fldtotals"),
              QStringList({"150,000.00", "7,000.00", "1,400.00", "85,000.00", "120,000.00"}));
    EXPECT_EQ(doc.textsOf("fldtotal").size(), 0) << "the back end's own total is not shown";
    expectTexts(doc,
                {
                    {"fldJumlahBiaya", "363,400.00"},
                    // Deposits of both units; discounts of component 35 apart from the others; no
                    // component and the deposit's own discount count in neither.
                    {"fldDeposit", "500,000.00"},
                    {"fldDiskonJasaMedis", "6,000.00"},
                    {"fldDiskonLain", "2,500.00"},
                    // No partner: total and patient share are A (lines less discounts).
                    {"txtTotal", "Rp. 354,900.00"},
                    {"txtBagianPasien", "Rp. 354,900.00"},
                    {"txtBagianRekanan", "Rp. 0.00"},
                    {"txtJumlahLain1", "Rp. 0.00"},
                    {"txtJumlahLain2", "Rp. 0.00"},
                    {"txtJumlahLain3", "Rp. 0.00"},
                    // B is A less the deposit: negative here, so its words are empty.
                    {"txtTotalB1", "Rp. -145,100.00"},
                    {"txtTotalB2", "Rp. -145,100.00"},
                    {"txtTerbilang", "#  #"},
                    {"txtSudahBayar", "Rp. 100,000.00"},
                    {"txtNoSep", "0301R0010224V000123"},
                    {"txtNamaRs", "Rumah Sakit Umum Daerah Velmara"},
                    {"txtAlamatRs", "Jl. Merdeka No. 10, 40111, Tlpn. (022) 555-0100, Fax. (022) 555-0101"},
                    {"txtKontakRs", "Email. info@velmara.example, Website www.velmara.example"},
                    {"txtTempat", "Velmara, "},
                    {"txtDicetakOleh", "KASIR01"},
                    {"fldUser", "kasir.rina"},
                    // An outpatient bill: no room, discharge date or partner.
                    {"fldnamakamar", "-"},
                    {"fldtglpulang", "-"},
                    {"fldnamarekanan", "-"},
                    {"fldtglregistrasi", "01-02-2024 08:00"},
                });
    EXPECT_TRUE(doc.textOf("txtVersi").contains(" build ")) << doc.textOf("txtVersi").toStdString();
}

TEST_F(ItemisedBill, TotalTotalTotalDropsTheDepositAndTheShares) {
    struct Case {
        QString nostruk;
        bool rule;
    };
    for (const Case& c : {Case{"TOTALTOTALTOTAL", true}, Case{"totaltotaltotal", false}, Case{"", false},
                          Case{"TOTALTOTALTOTAL ", false}}) {
        SCOPED_TRACE(c.nostruk.toStdString());
        const RenderedDocument& doc = bill(billtest::kBpjsStay, c.nostruk);
        EXPECT_EQ(doc.textOf("fldDeposit"), c.rule ? "0.00" : "500,000.00");
        EXPECT_EQ(doc.hasItem("txtTotal"), !c.rule) << "Section11";
        EXPECT_EQ(doc.hasItem("txtBagianPasien"), !c.rule);
        // Without the deposit B equals A, and its words are written.
        EXPECT_EQ(doc.textOf("txtTotalB1"), c.rule ? "Rp. 354,900.00" : "Rp. -145,100.00");
        EXPECT_EQ(doc.textOf("txtTerbilang"),
                  c.rule ? "# TIGA RATUS LIMA PULUH EMPAT RIBU SEMBILAN RATUS  RUPIAH #" : "#  #");
    }
}

TEST_F(ItemisedBill, PartnerTotalTakesTheTotalAndTheWords) {
    const RenderedDocument& doc = bill(billtest::kPartner);
    expectTexts(doc, {
                         {"txtTotal", "Rp. 250,000.00"},
                         {"txtBagianRekanan", "Rp. 250,000.00"},
                         {"txtBagianPasien", "Rp. 0.00"},
                         // Kept as the template has it when a partner pays.
                         {"txtJumlahLain3", "-"},
                         {"txtTerbilang", "# DUA RATUS LIMA PULUH RIBU  RUPIAH #"},
                         {"fldnamakamar", "Melati 101"},
                         {"fldnamarekanan", "PT Asuransi Sehat"},
                         {"fldtglpulang", "06-02-2024 10:00"},
                         // Not BPJS: the chronic medicine keeps the back end's total.
                         {"fldtotals", "30,000.00"},
                     });
}

TEST_F(ItemisedBill, SepTextsFollowThePatientGroup) {
    struct Case {
        QString noreg;
        QString sep; // null: the three SEP texts are hidden
    };
    for (const Case& c : {Case{billtest::kBpjsStay, "0301R0010224V000123"}, Case{billtest::kNullSep, "-"},
                          Case{billtest::kPartner, QString()}, Case{billtest::kNoLines, QString()}}) {
        SCOPED_TRACE(c.noreg.toStdString());
        const RenderedDocument& doc = bill(c.noreg);
        EXPECT_EQ(doc.textOf("txtNoSep"), c.sep);
        EXPECT_EQ(doc.hasItem("txtLabelSep"), !c.sep.isNull());
        EXPECT_EQ(doc.hasItem("txtTitikDuaSep"), !c.sep.isNull());
    }
}

TEST_F(ItemisedBill, ARegistrationWithoutLinesStillPrintsItsHeader) {
    const RenderedDocument& doc = bill(billtest::kNoLines);
    EXPECT_FALSE(doc.hasItem("fldnamaproduk"));
    expectTexts(doc, {{"txtNamaRs", "Rumah Sakit Umum Daerah Velmara"},
                      {"fldDeposit", "0.00"},
                      {"fldDiskonJasaMedis", "0.00"},
                      {"fldDiskonLain", "0.00"},
                      {"fldnoregistrasi", ""},
                      {"txtTotal", "Rp. 0.00"},
                      {"txtTerbilang", "#  RUPIAH #"}});
}

class ClaimBills : public ItemisedBill {
protected:
    RenderedDocument claim(bool claimed, const QString& nostruk = {}) {
        recorder.clear();
        if (claimed)
            call<frmCRCetakRincianBiayaKlaim>(&frmCRCetakRincianBiayaKlaim::CetakRincianBiaya,
                                              billtest::kBpjsStay, nostruk);
        else
            call<frmCRCetakRincianBiayaNoKlaim>(&frmCRCetakRincianBiayaNoKlaim::CetakRincianBiaya,
                                                billtest::kBpjsStay, nostruk);
        return printed();
    }
};

TEST_F(ClaimBills, SplitTheLinesByClaimStatus) {
    // Empty or "DIKLAIM" (ambulance fare included) on the claim bill,
    // "TIDAK DIKLAIM" on the other; null and "diklaim" on neither.
    const RenderedDocument claimed = claim(true);
    EXPECT_EQ(
        claimed.textsOf("fldnamaproduk"),
        QStringList({"Konsultasi Dokter Spesialis", "Obt Amlodipin 10 mg", "TARIF AMBULAN Dalam Kota"}));
    const RenderedDocument unclaimed = claim(false);
    EXPECT_EQ(unclaimed.textsOf("fldnamaproduk"), QStringList({"Obt Metformin 500 mg"}));
    EXPECT_EQ(unclaimed.textsOf("fldtotals"), QStringList({"1,400.00"}));

    // Deposit, discounts and SEP cover the whole registration on all three.
    const RenderedDocument& all = bill(billtest::kBpjsStay);
    for (const RenderedDocument* doc : {&claimed, &unclaimed}) {
        for (const char* object :
             {"fldDeposit", "fldDiskonJasaMedis", "fldDiskonLain", "txtNoSep", "txtNamaRs"})
            EXPECT_EQ(doc->textOf(object), all.textOf(object)) << object;
        // The admission date stays unbound on the variants.
        EXPECT_EQ(doc->textOf("fldtglmasukranap"), "");
    }
}

TEST_F(ClaimBills, FollowTheTotalTotalTotalRule) {
    for (bool claimed : {true, false}) {
        const RenderedDocument doc = claim(claimed, "TOTALTOTALTOTAL");
        EXPECT_EQ(doc.textOf("fldDeposit"), "0.00");
        EXPECT_FALSE(doc.hasItem("txtTotal"));
    }
}

TEST_F(ItemisedBill, OnlyFalsePrintsAndEveryPreviewKeepsItsWindow) {
    // "false" prints on the RincianBiayaPelayanan printer and leaves no window.
    call<frmCRCetakRincianBiaya>(&frmCRCetakRincianBiaya::CetakRincianBiaya, billtest::kBpjsStay);
    ASSERT_EQ(recorder.jobs().size(), 1);
    EXPECT_EQ(recorder.jobs()[0].printer, billtest::kBillPrinter);
    EXPECT_EQ(recorder.jobs()[0].title, "crRincianBiayaPelayanan");
    EXPECT_TRUE(previews<frmCRCetakRincianBiaya>().isEmpty());

    recorder.clear();
    for (const QString view : {"False", "", "true"})
        call<frmCRCetakRincianBiaya>(&frmCRCetakRincianBiaya::CetakRincianBiaya, billtest::kPartner, {},
                                     "kasir01", view);
    call<frmCRCetakRincianBiayaKlaim>(&frmCRCetakRincianBiayaKlaim::CetakRincianBiaya, billtest::kBpjsStay,
                                      {}, "kasir01", "FALSE");
    EXPECT_TRUE(recorder.jobs().isEmpty());
    EXPECT_TRUE(report_window::lastOutcome().delivered);
    const auto shown = previews<frmCRCetakRincianBiaya>();
    EXPECT_EQ(shown.size(), 3);
    for (auto* window : shown) {
        EXPECT_EQ(window->cboPrinter().currentText(), billtest::kBillPrinter);
        EXPECT_EQ(window->windowTitle(), "Halvenor");
    }
    EXPECT_EQ(previews<frmCRCetakRincianBiayaKlaim>().size(), 1);
}

TEST_F(ItemisedBill, AFailingStepEndsTheCallWithoutOutput) {
    // The SEP query does not reopen a closed connection: the call fails there.
    service::db::CloseConnection();
    EXPECT_THROW(
        call<frmCRCetakRincianBiaya>(&frmCRCetakRincianBiaya::CetakRincianBiaya, billtest::kBpjsStay),
        std::exception);
    EXPECT_TRUE(recorder.jobs().isEmpty());
    EXPECT_FALSE(report_window::lastOutcome().delivered);
}

} // namespace
