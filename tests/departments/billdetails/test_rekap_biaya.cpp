// The service cost recap (no letterhead) and the billing recap (with it)
// against the test database: every dated line listed, the amounts, the SEP
// rules of each, and the total in words.
#include "departments/billdetails/frmCRCetakRekapBiaya.h"
#include "departments/billdetails/frmCRCetakRekapBilling.h"
#include "tests/departments/billdetails/test_recap_fixture.h"

namespace recaptest {
namespace {

using platform::document::RenderedDocument;

class Recaps : public RecapTest {
protected:
    RenderedDocument serviceRecap(const QString& noreg, const QString& nostruk = {}) {
        return print<frmCRCetakRekapBiaya>(&frmCRCetakRekapBiaya::CetakRincianBiaya, noreg, nostruk);
    }
    RenderedDocument billingRecap(const QString& noreg, const QString& nostruk = {}) {
        return print<frmCRCetakRekapBilling>(&frmCRCetakRekapBilling::CetakRincianBiaya, noreg, nostruk);
    }
};

// What both recaps print of the same registration.
const Texts kCommon = {
    {"fldnamapasienjk", "Agus Salim ( L )"},
    {"flddokterpj", "dr. Rina Kusuma"},
    {"fldnamakamar", "-"},
    {"fldtglpulang", "-"},
    {"fldnamarekanan", "-"},
    {"fldJumlahBiaya", "385,000.00"},
    {"fldDeposit", "200,000.00"},
    // Component 35 apart from the others; a null component and the deposit's
    // own discount count in neither.
    {"fldDiskonJasaMedis", "10,000.00"},
    {"fldDiskonLain", "4,000.00"},
    {"fldTotalHarusDibayar", "386,000.00"},
    {"fldKonstanta1", "0.00"},
    {"fldUser", "kasir.dewi"},
    {"txtDicetakOleh", "KASIR01"},
    {"txtTerbilang", "# TIGA RATUS TUJUH PULUH SATU RIBU  RUPIAH #"},
};

TEST_F(Recaps, BothListEveryDatedLine) {
    const QStringList lines{"Konsultasi Dokter Spesialis", "Biaya Administrasi", "Biaya Materai",
                            "TARIF AMBULAN Luar Kota"};
    // The rule of total-only prints does not apply to either.
    for (const bool billing : {false, true}) {
        SCOPED_TRACE(billing ? "billing" : "service");
        const RenderedDocument doc = billing ? billingRecap(kRecapNoSepRow, "TOTALTOTALTOTAL")
                                             : serviceRecap(kRecapNoSepRow, "TOTALTOTALTOTAL");
        EXPECT_EQ(recorder.jobs().front().printer, billtest::kBillPrinter);
        EXPECT_EQ(doc.textsOf("fldnamaproduk"), lines);
        EXPECT_EQ(doc.textsOf("fldtotal"),
                  QStringList({"100,000.00", "25,000.00", "10,000.00", "250,000.00"}));
        expectTexts(doc, kCommon);
    }
}

TEST_F(Recaps, OnlyTheBillingRecapCarriesTheLetterhead) {
    const RenderedDocument& billing = billingRecap(kRecapNoSepRow);
    expectTexts(billing,
                {{"txtNamaRs", "Rumah Sakit Umum Daerah Velmara"},
                 {"txtAlamatRs", "Jl. Merdeka No. 10, 40111, Tlpn. (022) 555-0100, Fax. (022) 555-0101"},
                 {"txtKontakRs", "Email. info@velmara.example, Website www.velmara.example"},
                 {"txtTempat", "Velmara, "}});
    const RenderedDocument& service = serviceRecap(kRecapNoSepRow);
    for (const char* object : {"txtNamaRs", "txtAlamatRs", "txtKontakRs", "txtTempat"})
        EXPECT_FALSE(service.hasItem(object)) << object;
}

TEST_F(Recaps, SepTexts) {
    struct Case {
        QString noreg;
        bool billing;
        QString sep; // empty: the three texts are hidden
    };
    for (const Case& c : {
             // Without an insurance-use row the service recap keeps its template's texts.
             Case{kRecapNoSepRow, false, "-"},
             Case{kRecapNoSepRow, true, ""},
             Case{kRecapGroupOne, false, ""},
             Case{kRecapGroupOne, true, ""},
             Case{kRecapNullSep, false, "-"},
             Case{kRecapNullSep, true, "-"},
         }) {
        SCOPED_TRACE((c.noreg + (c.billing ? " billing" : " service")).toStdString());
        const RenderedDocument& doc = c.billing ? billingRecap(c.noreg) : serviceRecap(c.noreg);
        const bool shown = !c.sep.isEmpty();
        for (const char* object : {"txtNoSep", "txtLabelSep", "txtTitikDuaSep"})
            EXPECT_EQ(doc.hasItem(object), shown) << object;
        if (shown) {
            EXPECT_EQ(doc.textOf("txtNoSep"), c.sep);
        }
    }
}

TEST_F(Recaps, WordsKeepTheDecimals) {
    for (const RenderedDocument& doc : {serviceRecap(kRecapFraction), billingRecap(kRecapFraction)})
        EXPECT_EQ(doc.textOf("txtTerbilang"), "# DUA RIBU LIMA RATUS  KOMA LIMA  RUPIAH #");
}

TEST_F(Recaps, ARegistrationWithoutLinesStillGetsItsAmounts) {
    const RenderedDocument& doc = billingRecap(billtest::kNoLines);
    EXPECT_TRUE(doc.textsOf("fldnamaproduk").isEmpty());
    expectTexts(doc, {{"fldDeposit", "0.00"},
                      {"fldDiskonJasaMedis", "0.00"},
                      {"txtNamaRs", "Rumah Sakit Umum Daerah Velmara"}});
}

} // namespace
} // namespace recaptest
