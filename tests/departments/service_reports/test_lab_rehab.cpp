// The laboratory examination recap (August 2024) and the rehabilitation
// recaps (February 2024, a leap month whose calendar lacks the 20th):
//
//  August    R110-1 (BPJS, last room Anggrek): Hematologi 60 x2 with a
//            facility fee 40 x2 and a medical fee 20 x2. R110-2 (general, last
//            room Poli Dalam): Hematologi 60 on a bill whose status is unset,
//            no fee rows. R110-3: on a cancelled bill. A drug of the lab: never.
//  October   R110-4 (BPJS, last room Anggrek): two equal Hematologi lines of
//            50,000, each with a medical fee of 10,000.
//  February  R111-1 (BPJS, last room Poli Dalam): physiotherapy 70 on 1 Feb
//            00:00, a ticket 25 and a ticket without quantity. R111-2 (general,
//            last room Anggrek): physiotherapy 70 x2 on 29 Feb 23:59:30, a
//            ticket 30, the gel 45. R111-3 (insurer, Poli Dalam): the gel in
//            the clinic (not a rehabilitation room). A physiotherapy of 1 March.
#include "departments/report_window/CallOutcome.h"
#include "departments/report_window/DefaultInstance.h"
#include "departments/service_reports/frmCrRekapHarianPemeriksaan.h"
#include "departments/service_reports/frmCrRekapHarianPemeriksaanLaborat.h"
#include "tests/departments/service_reports/service_fixture.h"

#include <QComboBox>

namespace {

using report_window::defaultInstance;
using service_reports_test::rows;

const char* kLabRehab = R"sql(
INSERT INTO pasiendaftar_t (norec, noregistrasi, tglregistrasi, nocmfk, objectruanganlastfk, objectkelompokpasienlastfk,
                            objectruanganasalfk) VALUES
  ('LP10-PD1', 'R110-1', '2024-08-01 08:00', 1, 1, 2, NULL), ('LP10-PD2', 'R110-2', '2024-08-02 08:00', 2, 2, 1, NULL),
  ('LP10-PD3', 'R110-3', '2024-08-03 08:00', 2, 2, 1, NULL), ('LP10-PD4', 'R110-4', '2024-10-01 08:00', 1, 1, 2, NULL),
  ('LP11-PD1', 'R111-1', '2024-02-01 00:00', 1, 2, 2, 2), ('LP11-PD2', 'R111-2', '2024-02-05 08:00', 2, 1, 1, 1),
  ('LP11-PD3', 'R111-3', '2024-02-06 08:00', 3, 2, 3, 2);
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk) VALUES
  ('LP10-A1', 'LP10-PD1', 3), ('LP10-A2', 'LP10-PD2', 3), ('LP10-A3', 'LP10-PD3', 3), ('LP10-A4', 'LP10-PD4', 3),
  ('LP11-A1', 'LP11-PD1', 4), ('LP11-A2', 'LP11-PD2', 4), ('LP11-A3', 'LP11-PD3', 2);
INSERT INTO strukpelayanan_t (norec, nostruk, statusenabled) VALUES ('LP10-SP2', 'S102', NULL),
  ('LP10-SP3', 'S103', false);
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, tglpelayanan, jumlah, hargajual, hargadiscount, strukfk) VALUES
  ('LP10-P1', 'LP10-A1', 405, '2024-08-05 10:00:00', 2, 60, NULL, NULL),
  ('LP10-P2', 'LP10-A2', 405, '2024-08-06 10:00:00', 1, 60, 5, 'LP10-SP2'),
  ('LP10-P3', 'LP10-A3', 405, '2024-08-07 10:00:00', 1, 60, NULL, 'LP10-SP3'),
  ('LP10-P4', 'LP10-A1', 413, '2024-08-05 10:00:00', 1, 10, NULL, NULL),
  ('LP10-P5', 'LP10-A4', 405, '2024-10-02 10:00:00', 1, 50000, NULL, NULL),
  ('LP10-P6', 'LP10-A4', 405, '2024-10-02 10:00:00', 1, 50000, NULL, NULL),
  ('LP11-P1', 'LP11-A1', 406, '2024-02-01 00:00', 1, 70, NULL, NULL),
  ('LP11-P2', 'LP11-A1', 395, '2024-02-01 00:10', 1, 25, NULL, NULL),
  ('LP11-P3', 'LP11-A1', 395, '2024-02-01 00:20', NULL, 25, NULL, NULL),
  ('LP11-P4', 'LP11-A2', 406, '2024-02-29 23:59:30', 2, 70, NULL, NULL),
  ('LP11-P5', 'LP11-A2', 395, '2024-02-05 08:10', 1, 30, NULL, NULL),
  ('LP11-P6', 'LP11-A2', 407, '2024-02-05 09:00', 1, 45, NULL, NULL),
  ('LP11-P7', 'LP11-A3', 407, '2024-02-06 09:00', 1, 45, NULL, NULL),
  ('LP11-P8', 'LP11-A1', 406, '2024-03-01 00:00', 1, 70, NULL, NULL);
INSERT INTO pelayananpasiendetail_t (norec, pelayananpasien, produkfk, komponenhargafk, hargajual, jumlah) VALUES
  ('LP10-D1', 'LP10-P1', 405, 38, 40, 2), ('LP10-D2', 'LP10-P1', 405, 35, 20, 2),
  ('LP10-D3', 'LP10-P5', 405, 35, 10000, 1), ('LP10-D4', 'LP10-P6', 405, 35, 10000, 1);
INSERT INTO kalender_s (id, tanggal)
SELECT d, DATE '2024-02-01' + d - 1 FROM generate_series(1, 29) AS d WHERE d <> 20;
)sql";

class LabAndRehab : public service_reports_test::ServiceReportTest {
protected:
    void SetUp() override {
        REQUIRE_DATABASE();
        ASSERT_NO_FATAL_FAILURE(setUpWith(kLabRehab));
    }
};

TEST_F(LabAndRehab, LaboratoryRecapByCareArea) {
    struct Case {
        QString departemen;
        QStringList rows; // noreg|department|qty|subtotal|diskon|sarana|medis|paramedis
        QString title;
    };
    const QString inap = "R110-1|Rawat Inap|2|120.00|0.00|80.00|40.00|";
    const QString jalan = "R110-2|Rawat Jalan|1|60.00|5.00|||";
    const Case cases[] = {
        {"", {inap, jalan}, "SEMUA INSTALASI"},
        {"18", {jalan}, "RAWAT JALAN"},
        {"16", {inap}, "RAWAT INAP"},
        {"24", {inap, jalan}, "INSTALASI LABORATORIUM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.departemen.toStdString());
        recorder.clear();
        QString from = "2024-08-01 00:00:00", to = "2024-08-31 23:59:59", dept = c.departemen, none,
                nama = "Sri", view = "false";
        report_window::beginCall();
        defaultInstance<frmCrRekapHarianPemeriksaanLaborat>().Cetak(from, to, dept, none, none, nama, view);
        const auto doc = printed("Penerimaan");
        EXPECT_EQ(rows(doc, {"fldnoregistrasi", "fldnamadepartemen", "fldjumlah", "fldsubtotal", "flddiskon",
                             "fldjasasarana", "fldjasamedis", "fldjasaparamedis"}),
                  c.rows);
        testsupport::department::expectTexts(
            doc, {{"txtJudul", c.title},
                  {"txtPeriode", "Periode : 2024-08-01 00:00:00 s/d 2024-08-31 23:59:59 ' "},
                  {"txtDicetakOleh", "Sri"}});
    }
    // a department that is no number passes its error on, before anything prints
    recorder.clear();
    QString from = "2024-08-01", to = "2024-08-31", dept = "lab", none, nama = "Sri", view = "false";
    report_window::beginCall();
    EXPECT_ANY_THROW(
        defaultInstance<frmCrRekapHarianPemeriksaanLaborat>().Cetak(from, to, dept, none, none, nama, view));
    EXPECT_TRUE(recorder.jobs().isEmpty());
}

TEST_F(LabAndRehab, LaboratoryRecapSumsEqualLinesIntoOneRow) {
    QString from = "2024-10-01 00:00:00", to = "2024-10-31 23:59:59", all, none, nama = "Sri", view = "false";
    report_window::beginCall();
    defaultInstance<frmCrRekapHarianPemeriksaanLaborat>().Cetak(from, to, all, none, none, nama, view);
    const auto doc = printed("Penerimaan");
    // Both lines in one row: their quantities, subtotals and fees together.
    EXPECT_EQ(rows(doc, {"fldnoregistrasi", "fldjumlah", "fldhargajual", "fldsubtotal", "flddiskon",
                         "fldjasasarana", "fldjasamedis"}),
              QStringList{"R110-4|2|50,000.00|100,000.00|0.00||20,000.00"});
    testsupport::department::expectTexts(doc, {{"fldTJumlah", "2"},
                                               {"fldTSubtotal", "100,000.00"},
                                               {"fldTDiskon", "0.00"},
                                               {"fldTJasaSarana", "0.00"},
                                               {"fldTJasaMedis", "20,000.00"}});
}

const QStringList kTicketFields = {"fldQtyBpjs",    "fldTarifBpjs",    "fldTotalBpjs",
                                   "fldQtyNonBpjs", "fldTarifNonBpjs", "fldTotalNonBpjs"};

QString ticketBlock(const platform::document::RenderedDocument& doc) {
    QStringList texts;
    for (const QString& f : kTicketFields)
        texts << doc.textOf(f);
    return texts.join('|');
}

TEST_F(LabAndRehab, RehabilitationRecapsOfTheMonth) {
    struct Case {
        bool inpatient;
        QString tglAwal, departemen;
        QStringList rows; // product|group|qty|subtotal
        QString tickets;
        QString title;
    };
    const QString jalan = "Fisioterapi|BPJS|1|70.00";
    const QString inap = "Fisioterapi|Umum|2|140.00";
    const Case cases[] = {
        // any day of the month, whether the calendar holds it or not; a ticket
        // without quantity counts 0
        {false, "2024-02-10", "18", {jalan}, "1|25|25|0|25|0", "Rawat Jalan"},
        {false, "2024-02-20", "18", {jalan}, "1|25|25|0|25|0", "Rawat Jalan"},
        {true, "2024-02-29", "16", {inap}, "", "Rawat Inap"},
        {true, "2024-02-10", "", {jalan, inap}, "", "Rawat Jalan dan Rawat Inap"},
        // no ticket rows: zeros and empty tariffs
        {false, "2024-01-15", "18", {}, "0||0|0||0", "Rawat Jalan"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tglAwal.toStdString() + "/" + c.departemen.toStdString());
        recorder.clear();
        QString kasir = "1", tgl = c.tglAwal, dept = c.departemen, nama = "Sri", view = "false";
        report_window::beginCall();
        if (c.inpatient) {
            defaultInstance<frmCrRekapHarianPemeriksaan>().cetakinap(kasir, tgl, dept, nama, view);
        } else {
            defaultInstance<frmCrRekapHarianPemeriksaan>().Cetak(kasir, tgl, dept, nama, view);
        }
        const auto doc = printed("Penerimaan");
        EXPECT_EQ(rows(doc, {"fldnamaproduk", "fldkelompokpasien", "fldjumlah", "fldsubtotal"}), c.rows);
        if (!c.inpatient) {
            EXPECT_EQ(ticketBlock(doc), c.tickets);
        }
        testsupport::department::expectTexts(
            doc, {{"txtJudul", c.title},
                  {"txtBulan", c.tglAwal.startsWith("2024-02") ? "Bulan Februari" : "Bulan Januari"},
                  {"txtDicetakOleh", "Sri"}});
    }
}

TEST_F(LabAndRehab, RehabilitationTicketsOfOtherPayersAndTheDrugs) {
    // every ticket of the month: the BPJS and the general patient's
    QString kasir = "1", tgl = "2024-02-10", all, nama = "Sri", view = "false";
    report_window::beginCall();
    defaultInstance<frmCrRekapHarianPemeriksaan>().Cetak(kasir, tgl, all, nama, view);
    const QStringList block = ticketBlock(printed("Penerimaan")).split('|');
    EXPECT_EQ(block[0], "1");
    EXPECT_EQ(block[2], "25");
    EXPECT_EQ(block[3], "1");
    EXPECT_EQ(block[5], "30");

    // the drugs of the rehabilitation rooms only, named by the origin department
    recorder.clear();
    report_window::beginCall();
    defaultInstance<frmCrRekapHarianPemeriksaan>().cetakobat(kasir, tgl, nama, view);
    const auto doc = printed("Penerimaan");
    EXPECT_EQ(rows(doc, {"fldnamaproduk", "fldjumlah", "fldsubtotal"}), QStringList{"Gel Analgesik|1|45.00"});
    EXPECT_EQ(doc.textOf("txtBulan"), "Bulan Februari");

    // letters in the department stop before any query
    recorder.clear();
    QString letters = "rj";
    report_window::beginCall();
    EXPECT_ANY_THROW(defaultInstance<frmCrRekapHarianPemeriksaan>().Cetak(kasir, tgl, letters, nama, view));
    EXPECT_TRUE(recorder.jobs().isEmpty());
}

TEST_F(LabAndRehab, RehabilitationPreviewButtonsActOnTheShownReport) {
    QString kasir = "1", tgl = "2024-02-10", inap = "16", nama = "Sri", view = "true";
    report_window::beginCall();
    defaultInstance<frmCrRekapHarianPemeriksaan>().cetakinap(kasir, tgl, inap, nama, view);
    const auto windows = previews<frmCrRekapHarianPemeriksaan>();
    ASSERT_EQ(windows.size(), 1);
    EXPECT_EQ(windows.front()->reportAt(0), nullptr);
    windows.front()->cboPrinter().setCurrentText("Penerimaan");
    windows.front()->cmdCetak_Click();
    ASSERT_EQ(recorder.jobs().size(), 1);
    EXPECT_EQ(recorder.jobs().front().document.textsOf("fldnamaproduk"), QStringList{"Fisioterapi"});
}

} // namespace
