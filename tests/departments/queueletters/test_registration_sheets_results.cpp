// The examination-results sheet against the test database: the laboratory
// services of one visit, the bridging status, the totals and their words,
// the visits that print nothing and the window's buttons.
#include "common/words/Terbilang.h"
#include "departments/queueletters/frmCetakHasilPemeriksaan.h"
#include "tests/departments/queueletters/registration_sheets_fixture.h"

#include <QComboBox>

namespace sheetstest {
namespace {

// The words the sheet writes for the visit's total of 190,000.
const QString kWords190000 = "# " + common::words::RupiahWordsUpper(190000) + " #";

class ResultsSheet : public SheetsTest {
protected:
    void results(QString nores, QString view = "false", QString user = "Rina") {
        call<frmCetakHasilPemeriksaan>(&frmCetakHasilPemeriksaan::cetakHasilPemeriksaan, nores, view, user,
                                       QString("7"));
    }
};

TEST_F(ResultsSheet, ServicesOfTheVisitOnceEachWithTheirWords) {
    results("APD-1C");
    ASSERT_TRUE(outcome().delivered) << outcome().reason.toStdString();
    EXPECT_EQ(onlyJob().printer, "Lab");
    const auto& doc = onlyJob().document;
    // Two addresses: each service once; the line of another profile is not the laboratory's.
    EXPECT_EQ(doc.textsOf("fldNamaProduk"), QStringList({"Hematologi Lengkap", "Gula Darah"}));
    EXPECT_EQ(doc.textsOf("fldJumlah1"), QStringList({"1", "2"}));
    // The test whose order and code reached the laboratory system, and the one that did not.
    EXPECT_EQ(doc.textsOf("fldStatusBridging"), QStringList({"Sudah Dikirim", "-"}));
    // A line without a discount keeps its total.
    EXPECT_EQ(doc.textsOf("fldTotal"), QStringList({"140,000.00", "50,000.00"}));
    expectTexts(doc, {{"txtNamaRs", "Rumah Sakit Umum Daerah Velmara"},
                      {"txtAlamatRs", "Jl. Merdeka No. 10, 40111"},
                      {"txtTeleponRs", "Tlpn. (022) 555-0100, Fax. (022) 555-0101"},
                      {"txtDicetakOleh", "Rina"},
                      {"txtNoRegistrasi", "2311000101"},
                      {"txtNoCm", "00012345"},
                      {"txtNamaPasien", "Budi Santoso"},
                      {"txtNamaPasien2", "Budi Santoso"},
                      {"txtRuangan", "Laboratorium Klinik"},
                      {"txtKelompokPasien", "BPJS"},
                      {"txtTglPelayanan", "20/11/2023 15:00:07"},
                      {"fldNoOrder", "LAB-001"},
                      {"fldAlamat", "Jl. Kenari 5"},
                      {"fldGrandTotal", "190,000.00"},
                      {"txtTerbilang", kWords190000}});
}

TEST_F(ResultsSheet, AZeroTotalAndVisitsWithoutLaboratoryServices) {
    results("APD-2C");
    ASSERT_TRUE(outcome().delivered);
    expectTexts(onlyJob().document,
                {{"txtTerbilang", "# NOL #"}, {"txtKelompokPasien", "Umum"}, {"fldAlamat", "Jl. Mawar 2"}});
    // An unknown visit, a clinic visit and a visit of another profile only: nothing printed.
    for (const QString nores : {"NOPE", "APD-1A", ""}) {
        for (const QString view : {"false", "true"}) {
            results(nores, view);
            EXPECT_FALSE(outcome().delivered) << nores.toStdString();
            EXPECT_EQ(outcome().reason, "Data tidak ditemukan");
        }
    }
    EXPECT_TRUE(recorder.jobs().isEmpty());
    EXPECT_TRUE(previews<frmCetakHasilPemeriksaan>().isEmpty());
}

TEST_F(ResultsSheet, PreviewButtons) {
    for (const QString view : {"False", ""})
        results("APD-1C", view);
    ASSERT_EQ(previews<frmCetakHasilPemeriksaan>().size(), 2);
    frmCetakHasilPemeriksaan* shown = previews<frmCetakHasilPemeriksaan>().first();
    // Nothing preselected: the print button refuses the empty choice.
    EXPECT_EQ(shown->cboPrinter().currentText(), "");
    shown->cmdCetak_Click();
    EXPECT_TRUE(recorder.jobs().isEmpty());
    shown->cboPrinter().setEditText("Lab");
    shown->cmdCetak_Click();
    ASSERT_EQ(recorder.jobs().size(), 1);
    EXPECT_EQ(recorder.jobs().first().document.textOf("txtTerbilang"), kWords190000);
}

} // namespace
} // namespace sheetstest
