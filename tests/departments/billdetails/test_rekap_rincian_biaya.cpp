// The bill recap by cost component against the test database: the parts of
// each line's price, the grouping over dates, rooms and departments, the
// patient's address, and the totals block rounded up to a multiple of 100.
#include "departments/billdetails/frmCRCetakRekapRincianBiaya.h"
#include "tests/departments/billdetails/test_recap_fixture.h"

namespace recaptest {
namespace {

using platform::document::RenderedDocument;

class ComponentRecap : public RecapTest {
protected:
    RenderedDocument recap(const QString& noreg, const QString& user = QStringLiteral("kasir01")) {
        return print<frmCRCetakRekapRincianBiaya>(&frmCRCetakRekapRincianBiaya::Cetak, noreg,
                                                  QStringLiteral("TOTALTOTALTOTAL"), user);
    }
};

TEST_F(ComponentRecap, OneLinePerItemPriceRoomAndDepartment) {
    const RenderedDocument& doc = recap(kComponents);
    EXPECT_EQ(recorder.jobs().front().printer, kRekapPrinter);
    // By department; a drug line counts under the pharmacy wherever it was
    // given; a room that is not in use, or a line with no room of an enabled
    // department, leaves the department empty (last).
    EXPECT_EQ(doc.textsOf("fldnamadepartemen"),
              QStringList({"Instalasi Farmasi", "Instalasi Laboratorium", "Instalasi Rawat Inap",
                           "Instalasi Rawat Jalan", ""}));
    // The doctor under the item; "-" or no doctor gives the name alone.
    EXPECT_EQ(doc.textsOf("fldnamaproduk"),
              QStringList({"Paracetamol 500 mg  ", "Pemeriksaan Darah Lengkap  ",
                           "Visite Dokter Spesialis  \ndr. Bambang Setiadi, Sp.PD",
                           "Visite Dokter Spesialis  \ndr. Bambang Setiadi, Sp.PD", "Rontgen Thorax  ",
                           "Konsultasi Gizi  "}));
    // Only rooms of inpatient care are named, with the class; the laboratory
    // name two enabled rooms share is counted once.
    EXPECT_EQ(doc.textsOf("fldruangantindakan"),
              QStringList({"Melati Kelas II", "", "Melati Kelas II", "Melati Kelas II", "", ""}));
    // Three dates at 150000 make one line; 175000 is a line of its own.
    EXPECT_EQ(doc.textsOf("fldhargajual"),
              QStringList({"500", "90,000", "150,000", "175,000", "60,000", "40,000"}));
    EXPECT_EQ(doc.textsOf("fldjumlah"), QStringList({"10", "1", "3", "1", "1", "1"}));
    EXPECT_EQ(doc.textsOf("fldtotal"),
              QStringList({"5,000", "90,000", "445,000", "175,000", "60,000", "40,000"}));
    // Two component-92 rows add up; 92/93/94 of 10000/20000/30000 land apart.
    EXPECT_EQ(doc.textsOf("fldbhp"), QStringList({"0", "0", "30,000", "0", "10,000", "0"}));
    EXPECT_EQ(doc.textsOf("fldsarana"), QStringList({"0", "0", "0", "0", "20,000", "0"}));
    EXPECT_EQ(doc.textsOf("fldjp"), QStringList({"0", "0", "300,000", "0", "30,000", "0"}));
    expectTexts(doc,
                {
                    {"txtNamaRs", "Rsud Velmara"},
                    {"txtAlamatRs", "Jl. Merdeka No. 10, 40111, Tlpn. (022) 555-0100, Fax. (022) 555-0101"},
                    {"txtTempat", "Velmara"},
                    {"txtAlamatPasien", "Jl. Kenanga No. 3, Lembah Hijau"},
                    {"txtNoSep", "0301R0010324V000456"},
                    {"fldnamakamar", "-"},
                    {"fldDeposit", "Rp. 750,000.00"},
                    {"txtTotal", "Rp. 815,000.00"},
                    {"txtPembulatan", "Rp. 0.00"},
                    {"txtTotalBulat", "Rp. 815,000.00"},
                    {"txtTerbilang", "# DELAPAN RATUS LIMA BELAS RIBU  RUPIAH #"},
                });
}

TEST_F(ComponentRecap, TheOperatorIsPrintedAsGiven) {
    const RenderedDocument& doc = recap(kComponents, QStringLiteral("kasir rina"));
    EXPECT_EQ(doc.textOf("txtDicetakOleh"), "kasir rina");
    EXPECT_EQ(doc.textOf("txtDicetakOleh2"), "kasir rina");
}

TEST_F(ComponentRecap, TotalsRoundUpToAHundredAndWordsStayWithTheTotal) {
    struct Case {
        QString noreg, total, rounding, rounded, words;
    };
    for (const Case& c : {
             Case{kTotal567, "Rp. 567.00", "Rp. 33.00", "Rp. 600.00",
                  "# LIMA RATUS ENAM PULUH TUJUH  RUPIAH #"},
             // A negative total gets no words (and no message on the workstation).
             Case{kTotalMinus250, "Rp. -250.00", "Rp. 50.00", "Rp. -200.00", "#  #"},
         }) {
        SCOPED_TRACE(c.noreg.toStdString());
        const RenderedDocument& doc = recap(c.noreg);
        expectTexts(doc, {{"txtTotal", c.total},
                          {"txtPembulatan", c.rounding},
                          {"txtTotalBulat", c.rounded},
                          {"txtTerbilang", c.words}});
        // No registration row: no SEP and the address keeps the template's text.
        EXPECT_FALSE(doc.hasItem("txtNoSep"));
        EXPECT_FALSE(doc.hasItem("txtLabelSep"));
        EXPECT_EQ(doc.textOf("txtAlamatPasien"), "");
    }
}

TEST(RoundingToHundred, RaisesToTheNextMultipleOfAHundred) {
    struct Case {
        double total, rounding;
    };
    for (const Case& c : {Case{567, 33}, Case{500, 0}, Case{5, 95}, Case{0, 0}, Case{-250, 50},
                          Case{-267, 67}, Case{99999999999901, 99}}) {
        EXPECT_EQ(frmCRCetakRekapRincianBiaya::roundingToHundred(c.total), c.rounding) << c.total;
    }
}

} // namespace
} // namespace recaptest
