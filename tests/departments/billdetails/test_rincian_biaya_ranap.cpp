// The inpatient bill against the test database: how lines are summed per
// product and room, the drug lines per dispensing point, the numbering, the
// guarantor receivables subreport, the deposit section, the totals and words.
#include "departments/billdetails/frmCRCetakRincianBiayaRanap.h"
#include "tests/departments/billdetails/test_recap_fixture.h"

namespace recaptest {
namespace {

using platform::document::RenderedDocument;

// Every print here goes through RecapTest::print, so the recorder holds only that bill's job.
class InpatientBill : public RecapTest {
protected:
    // An empty nostruk is not the total-only marker, so the deposit section prints unless a test
    // passes "TOTALTOTALTOTAL".
    RenderedDocument bill(const QString& noreg, const QString& nostruk = {}) {
        return print<frmCRCetakRincianBiayaRanap>(&frmCRCetakRincianBiayaRanap::CetakRincianBiayaRanap, noreg,
                                                  nostruk);
    }
};

TEST_F(InpatientBill, SumsServicesPerRoomAndDrugsPerDispensingPoint) {
    const RenderedDocument& doc = bill(kStay);
    EXPECT_EQ(recorder.jobs().front().printer, kRekapPrinter);
    // Services first, by room and item; the drugs of two points that share
    // their first 10 characters make one line. Administration, stamp duty and
    // the undated line are left out, the ambulance fare stays.
    EXPECT_EQ(doc.textsOf("fldnamaproduk"),
              QStringList({"Visite Dokter Spesialis", "Tarif Ambulan Dalam Kota", "Visite Dokter Spesialis",
                           "Pemakaian Obat & Alkes", "Pemakaian Obat & Alkes"}));
    // The drug lines name the dispensing point cut to 10 characters: "Apotek Mel" and "Depo Farma"
    // each have exactly 10, and two points matching in those 10 make one line.
    EXPECT_EQ(doc.textsOf("fldruangantindakan"),
              QStringList({"Mawar", "Melati", "Melati", "Apotek Mel", "Depo Farma"}));
    // Drug lines carry a quantity of 0; only the service lines count their dates, here 1, 1 and 3.
    EXPECT_EQ(doc.textsOf("fldjumlah"), QStringList({"1", "1", "3", "0", "0"}));
    // These add up to fldJumlahBiaya: 175000 + 250000 + 450000 + 7500 + 45000 = 927500; less the
    // discounts 20000 and 5000 this gives txtTotal 902500.
    EXPECT_EQ(doc.textsOf("fldtotal"),
              QStringList({"175,000.00", "250,000.00", "450,000.00", "7,500.00", "45,000.00"}));
    // One numbering runs through service and drug lines alike.
    EXPECT_EQ(doc.textsOf("fldnomor"), QStringList({"1", "2", "3", "4", "5"}));
    expectTexts(doc, {
                         {"txtNamaRs", "Rumah Sakit Umum Daerah Velmara"},
                         {"txtKontakRs", "Email. info@velmara.example, Website www.velmara.example"},
                         {"txtTempat", "Velmara, "},
                         {"fldnamapasienjk", "Siti Aminah ( P )"},
                         {"fldnamakamar", "Melati 201"},
                         {"fldtglpulang", "05-03-2024 11:00"},
                         {"txtNoSep", "0301R0010324V000123"},
                         {"txtDicetakOleh", "KASIR01"},
                         {"fldJumlahBiaya", "927,500.00"},
                         {"fldDiskonJasaMedis", "20,000.00"},
                         {"fldDiskonLain", "5,000.00"},
                         {"fldDeposit", "1,500,000.00"},
                         // No partner total: total field A (lines less discounts) in words.
                         {"txtTotal", "902,500.00"},
                         {"txtBagianRekanan", "0.00"},
                         {"txtBagianPasien", "0.00"},
                         {"txtJumlahLain1", "0.00"},
                         {"txtJumlahLain2", "0.00"},
                         {"txtTerbilang", "# SEMBILAN RATUS DUA RIBU LIMA RATUS  RUPIAH #"},
                         {"fldUser", values.user}, // the login the query ran under
                     });
}

// fldPiutangJumlah is the sum of the listed totals: 1000000 + 250000 = 1250000.
TEST_F(InpatientBill, ShowsTheReceivablesOfBillsInForceOnly) {
    const RenderedDocument& doc = bill(kStay);
    EXPECT_EQ(doc.textsOf("fldPiutangRekanan"),
              QStringList({"BPJS Kesehatan Cabang Lembah Hijau", "Jasa Raharja"}));
    EXPECT_EQ(doc.textsOf("fldPiutangJenis"), QStringList({"Piutang", "Piutang"}));
    EXPECT_EQ(doc.textsOf("fldPiutangNoStruk"), QStringList({"S2403100001", "S2403100001"}));
    EXPECT_EQ(doc.textsOf("fldPiutangTotal"), QStringList({"1,000,000.00", "250,000.00"}));
    EXPECT_EQ(doc.textOf("fldPiutangJumlah"), "1,250,000.00");
}

// The partner share is taken from the total and the patient pays the rest: 280000 − 250000 =
// 30000. The words follow the partner share, not the total.
TEST_F(InpatientBill, APartnerTotalIsSharedAndWrittenInWords) {
    const RenderedDocument& doc = bill(kPartnerStay);
    EXPECT_FALSE(doc.hasItem("fldPiutangJenis")) << "no receivables: the subreport is hidden";
    EXPECT_FALSE(doc.hasItem("fldPiutangJumlah"));
    EXPECT_EQ(doc.textsOf("fldnamaproduk"), QStringList({"Kamar Kelas II"}));
    expectTexts(doc, {
                         {"txtTotal", "280,000.00"},
                         {"txtBagianRekanan", "250,000.00"},
                         {"txtBagianPasien", "30,000.00"},
                         {"txtTerbilang", "# DUA RATUS LIMA PULUH RIBU  RUPIAH #"},
                         // An outpatient-like header: no room, discharge date or partner.
                         {"fldnamakamar", "-"},
                         {"fldtglpulang", "-"},
                         {"fldnamarekanan", "-"},
                     });
    EXPECT_FALSE(doc.hasItem("txtNoSep")) << "patient group 4 without an insurance-use row";
}

// Only the exact uppercase marker hides the deposit; the lowercase form and an ordinary receipt
// number keep it.
TEST_F(InpatientBill, TotalOnlyPrintHidesTheDepositSection) {
    struct Case {
        QString nostruk;
        bool depositShown;
    };
    for (const Case& c : {Case{"TOTALTOTALTOTAL", false}, Case{"totaltotaltotal", true}, Case{"S-1", true}}) {
        SCOPED_TRACE(c.nostruk.toStdString());
        const RenderedDocument& doc = bill(kStay, c.nostruk);
        EXPECT_EQ(doc.hasItem("fldDeposit"), c.depositShown);
        if (c.depositShown) {
            EXPECT_EQ(doc.textOf("fldDeposit"), "1,500,000.00");
        }
        EXPECT_EQ(doc.textOf("txtTotal"), "902,500.00") << "the totals do not depend on the rule";
    }
}

// Half to even: 2.5 rounds down to 2.00 and 3.5 rounds up to 4.00.
TEST_F(InpatientBill, TheTotalIsRoundedHalfToEven) {
    for (const auto& [noreg, total] : std::map<QString, QString>{{kHalfTwo, "2.00"}, {kHalfThree, "4.00"}}) {
        SCOPED_TRACE(noreg.toStdString());
        const RenderedDocument& doc = bill(noreg);
        EXPECT_EQ(doc.textOf("txtTotal"), total);
        // These registrations have no registration row, so no SEP is printed.
        EXPECT_FALSE(doc.hasItem("txtNoSep")) << "no registration, no SEP";
    }
    // The words take the amount unrounded.
    EXPECT_EQ(bill(kHalfTwo).textOf("txtTerbilang"), "# DUA  KOMA LIMA  RUPIAH #");
}

} // namespace
} // namespace recaptest
