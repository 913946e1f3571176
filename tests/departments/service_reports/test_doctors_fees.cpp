// The doctors' service reports from the work table (report keys 1 and 2) and
// the inpatient medical-fee recap (July 2024):
//
//  fees  R109-1 (Ani, Anggrek): the doctors' service at 31 Jul 23:59:30 with
//        a medical (35: 100 less 10), a paramedic (25: 50) and another (99)
//        component, officers dr. Andi and dr. Budi of kind 4 and Ns. Citra of
//        kind 5; a line without components. R109-2 in Poli Dalam: out.
#include "departments/report_window/CallOutcome.h"
#include "departments/report_window/DefaultInstance.h"
#include "departments/service_reports/DoctorServices.h"
#include "departments/service_reports/frmLaporanJasaMedisRI.h"
#include "tests/departments/service_reports/service_fixture.h"

namespace {

using report_window::defaultInstance;
using service_reports_test::rows;

// In the September work-table rows, key 1 owns two rows and key 2 owns one. In the July rows, only
// LP7-P1 has price components. LP7-P2 has an officer but no components, and LP7-P3 belongs to
// R109-2.
const char* kDoctorsFees = R"sql(
INSERT INTO templaporanlayanan_t (norec, idlaplayanan, tgllayanan, nocm, namapasien, unit, namadokter, kelompokpasien,
                                  statusinap, rekanan, layanan, tarif, jumlah, paid, kelas) VALUES
  ('LP8-T1', 1, '2024-09-02 10:00', '0001', 'Ani', 'Poli Dalam', 'dr. Andi', 'Umum', 'RJ', '-', 'Konsultasi', 100, 1,
   'Lunas', NULL),
  ('LP8-T2', 1, '2024-09-03 10:00', '0002', 'Budi', 'Anggrek', 'dr. Andi', 'BPJS', 'RI', 'BPJS Kesehatan', 'Visite', 80,
   2, 'Belum', 'Kelas I'),
  ('LP8-T3', 2, '2024-09-04 10:00', '0002', 'Budi', 'Anggrek', 'dr. Budi', 'BPJS', 'RI', 'BPJS Kesehatan', 'Visite', 80,
   1, 'Belum', 'Kelas II');
INSERT INTO pasiendaftar_t (norec, noregistrasi, tglregistrasi, nocmfk) VALUES
  ('LP7-PD1', 'R109-1', '2024-07-01 08:00', 1), ('LP7-PD2', 'R109-2', '2024-07-01 08:00', 2);
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk) VALUES
  ('LP7-A1', 'LP7-PD1', 1), ('LP7-A2', 'LP7-PD2', 2);
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, tglpelayanan, jumlah, hargajual) VALUES
  ('LP7-P1', 'LP7-A1', 411, '2024-07-31 23:59:30', 1, 150), ('LP7-P2', 'LP7-A1', 411, '2024-07-10 10:00', 1, 150),
  ('LP7-P3', 'LP7-A2', 411, '2024-07-10 10:00', 1, 150);
INSERT INTO pelayananpasiendetail_t (norec, pelayananpasien, produkfk, komponenhargafk, hargajual, hargadiscount, jumlah,
                                     tglpelayanan) VALUES
  ('LP7-D1', 'LP7-P1', 411, 35, 100, 10, 1, '2024-07-31 23:59:30'),
  ('LP7-D2', 'LP7-P1', 411, 25, 50, NULL, 1, '2024-07-31 23:59:30'),
  ('LP7-D3', 'LP7-P1', 411, 99, 5, NULL, 1, '2024-07-31 23:59:30'),
  ('LP7-D4', 'LP7-P3', 411, 35, 100, NULL, 1, '2024-07-10 10:00');
INSERT INTO pelayananpasienpetugas_t (norec, pelayananpasien, objectpegawaifk, objectjenispetugaspefk) VALUES
  ('LP7-O1', 'LP7-P1', 1, 4), ('LP7-O2', 'LP7-P1', 2, 4), ('LP7-O3', 'LP7-P1', 3, 5), ('LP7-O4', 'LP7-P2', 1, 4),
  ('LP7-O5', 'LP7-P3', 1, 4);
)sql";

class DoctorsAndFees : public service_reports_test::ServiceReportTest {
protected:
    void SetUp() override {
        REQUIRE_DATABASE();
        // setUpWith runs only after REQUIRE_DATABASE, as the fixture requires.
        ASSERT_NO_FATAL_FAILURE(setUpWith(kDoctorsFees));
    }
};

// The detail report of key 1 yields its two rows both when all five filters are empty and when all
// are "16". The key-2 row never appears. The tariff is shown with two decimals and the quantity as
// an integer.
TEST_F(DoctorsAndFees, DetailShowsTheKeysRowsWhateverTheFilters) {
    const QStringList fields = {"fldnocm",    "fldnamapasien", "fldunit",   "fldrekanan",
                                "fldlayanan", "fldtarif",      "fldjumlah", "fldpaid"};
    const QStringList expected = {"0001|Ani|Poli Dalam|-|Konsultasi|100.00|1|Lunas",
                                  "0002|Budi|Anggrek|BPJS Kesehatan|Visite|80.00|2|Belum"};
    for (const QString filter : {"", "16"}) {
        SCOPED_TRACE(filter.toStdString());
        // shown() takes the last preview of the class, so each case closes the previous case's
        // preview first.
        closePreviews();
        // Id "1" is employee 1, whose name appears upper-cased as the printed-by text.
        QString id = "1", from = "2024-09-01", to = "2024-09-30", key = "1", f = filter;
        report_window::beginCall();
        // The same filter value goes to all five filter parameters.
        defaultInstance<frmCetakDetailLayananDokter>().CetakDetailLayanan(id, from, to, key, f, f, f, f, f);
        EXPECT_TRUE(report_window::lastOutcome().delivered);
        const auto doc = shown<frmCetakDetailLayananDokter>();
        EXPECT_EQ(rows(doc, fields), expected);
        testsupport::department::expectTexts(doc,
                                             {{"txtPeriode", "TANGGAL 01-09-2024  s/d  30-09-2024"},
                                              {"txtDicetakOleh", "DR. ANDI"},
                                              {"txtAlamatRs", "Jl. Merdeka No. 10, 40111"},
                                              {"txtTeleponRs", "Tlpn. (022) 555-0100, Fax. (022) 555-0101"}});
    }
}

// Key 2 yields only its one row. Id 999 matches no employee, so the printed-by text is "-".
TEST_F(DoctorsAndFees, RecapOfAKeyAndAKeyWithoutRows) {
    QString id = "999", from = "2024-09-01", to = "2024-09-30", key = "2", none;
    report_window::beginCall();
    defaultInstance<frmCetakRekapLayananDokter>().CetakRekapLayanan(id, from, to, key, none, none, none, none,
                                                                    none);
    const auto doc = shown<frmCetakRekapLayananDokter>();
    EXPECT_EQ(rows(doc, {"fldnamadokter", "fldkelas", "fldlayanan", "fldjumlah"}),
              QStringList{"dr. Budi|Kelas II|Visite|1"});
    EXPECT_EQ(doc.textOf("txtDicetakOleh"), "-");

    // The first preview is closed here so that the empty-previews check below tests only the key-3
    // call.
    closePreviews();
    key = "3";
    report_window::beginCall();
    defaultInstance<frmCetakRekapLayananDokter>().CetakRekapLayanan(id, from, to, key, none, none, none, none,
                                                                    none);
    // A key with no rows reports kNoData instead of opening an empty preview.
    EXPECT_EQ(report_window::lastOutcome().reason, report_window::kNoData);
    EXPECT_TRUE(previews<frmCetakRekapLayananDokter>().isEmpty());
}

// Each of the two kind-4 officers of LP7-P1 gets one row per component. Component 35 gives 100 −
// 10 = 90 under medis, 25 gives 50 under paramedis, and 99 gives a row of zeros. The kind-5
// officer is absent. LP7-P2, which has no components, and R109-2 add no rows. Dokter "2" keeps
// only employee 2's rows.
TEST_F(DoctorsAndFees, MedicalFeesPerComponentAndOfficer) {
    struct Case {
        QString dokter;
        QStringList rows; // officer|medis|paramedis|umum
    };
    const QStringList andi = {"dr. Andi|0.00|0.00|0.00", "dr. Andi|0.00|50.00|0.00",
                              "dr. Andi|90.00|0.00|0.00"};
    const QStringList budi = {"dr. Budi|0.00|0.00|0.00", "dr. Budi|0.00|50.00|0.00",
                              "dr. Budi|90.00|0.00|0.00"};
    const Case cases[] = {{"", andi + budi}, {"2", budi}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dokter.toStdString());
        // The recorder is cleared per case, because printed() requires exactly one job.
        recorder.clear();
        // the bare end date runs to the end of its day
        QString from = "2024-07-01", to = "2024-07-31", by = "Sri", dokter = c.dokter, view = "false";
        report_window::beginCall();
        // With view "false" the report prints directly, to the printer of the "LaporanPenerimaan"
        // key.
        defaultInstance<frmLaporanJasaMedisRI>().CetakLaporan(from, to, by, dokter, view);
        const auto doc = printed("Penerimaan");
        EXPECT_EQ(rows(doc, {"fldnamalengkap", "fldjasamedis", "fldjasaparamedis", "fldjasaumum"}), c.rows);
        const QStringList registrations = doc.textsOf("fldnoregistrasi");
        // The comparison is done as a set because every officer row repeats its registration; only
        // R109-1 may appear.
        EXPECT_EQ(QSet<QString>(registrations.begin(), registrations.end()), QSet<QString>{"R109-1"});
        testsupport::department::expectTexts(
            doc, {{"txtPeriode", "Periode : 2024 Jul 01 s/d 2024 Jul 31  "}, {"txtDicetakOleh", "Sri"}});
    }
}

} // namespace
