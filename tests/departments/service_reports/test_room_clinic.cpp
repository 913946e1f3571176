// The room revenue recap and detail (May 2024, from the revenue view) and the
// clinic revenue report and recap (June 2024), on lines worked out by hand:
//
//  May   R106-1 (Ani, general, 2 May 08:00): in Poli Dalam with dr. Andi a
//        ticket 25, a consultation 50 and an EKG 80 (discount 10); the same
//        room with dr. Tamu (one of the three left out) and with no doctor.
//        R106-2 (Budi, BPJS, 31 May 20:00): Anggrek, dr. Budi, an EKG 80.
//        R106-3: cancelled.
//  June  R107-1 (Ani, general, Poli Dalam, dr. Andi, "Baru"): ticket 25 and
//        consultation 100 (discount 10) on a paid bill with two guarantor
//        rows, EKG 50 x2 on an unpaid bill. R107-2 (Budi, BPJS, Lab Klinik, no
//        doctor): Hematologi 60 without a bill. R107-3 in Anggrek (16),
//        R107-4 in the theatre (25): an EKG each.
#include "departments/report_window/CallOutcome.h"
#include "departments/report_window/DefaultInstance.h"
#include "departments/service_reports/ClinicRevenue.h"
#include "departments/service_reports/RoomRevenue.h"
#include "tests/departments/service_reports/service_fixture.h"

namespace {

using report_window::defaultInstance;
using service_reports_test::rows;

const char* kRoomClinic = R"sql(
INSERT INTO pasiendaftar_t (norec, noregistrasi, tglregistrasi, nocmfk, objectruanganlastfk, objectkelompokpasienlastfk)
VALUES ('LP5-PD1', 'R106-1', '2024-05-02 08:00', 1, 2, 1), ('LP5-PD2', 'R106-2', '2024-05-31 20:00', 2, 1, 2),
       ('LP5-PD3', 'R106-3', '2024-05-03 08:00', 2, 2, 1),
       ('LP6-PD1', 'R107-1', '2024-06-03 08:00', 1, 2, 1), ('LP6-PD2', 'R107-2', '2024-06-04 08:00', 2, 3, 2),
       ('LP6-PD3', 'R107-3', '2024-06-05 08:00', 2, 1, 2), ('LP6-PD4', 'R107-4', '2024-06-06 08:00', 2, 7, 2);
INSERT INTO batalregistrasi_t (norec, pasiendaftarfk) VALUES ('LP5-BR3', 'LP5-PD3');
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk, objectpegawaifk, statuskunjungan) VALUES
  ('LP5-A1', 'LP5-PD1', 2, 1, NULL), ('LP5-A1T', 'LP5-PD1', 2, 320272, NULL), ('LP5-A1N', 'LP5-PD1', 2, NULL, NULL),
  ('LP5-A2', 'LP5-PD2', 1, 2, NULL), ('LP5-A3', 'LP5-PD3', 2, 1, NULL),
  ('LP6-A1', 'LP6-PD1', 2, 1, 'Baru'), ('LP6-A2', 'LP6-PD2', 3, NULL, 'Lama'), ('LP6-A3', 'LP6-PD3', 1, 2, 'Lama'),
  ('LP6-A4', 'LP6-PD4', 7, 2, 'Lama');
INSERT INTO strukpelayanan_t (norec, nostruk, nosbmlastfk) VALUES ('LP6-SP1', 'S61', 'LP6-SBM1'), ('LP6-SP2', 'S62', NULL);
INSERT INTO strukpelayananpenjamin_t (norec, nostrukfk, totalppenjamin) VALUES ('LP6-PJ1', 'LP6-SP1', 50),
  ('LP6-PJ2', 'LP6-SP1', 75);
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, tglpelayanan, jumlah, hargajual, hargadiscount, strukfk) VALUES
  ('LP5-P1', 'LP5-A1', 395, '2024-05-02 08:10', 1, 25, NULL, NULL),
  ('LP5-P2', 'LP5-A1', 403, '2024-05-02 08:30', 1, 50, NULL, NULL),
  ('LP5-P3', 'LP5-A1', 404, '2024-05-02 09:00', 1, 80, 10, NULL),
  ('LP5-P4', 'LP5-A1T', 404, '2024-05-02 09:00', 1, 80, NULL, NULL),
  ('LP5-P5', 'LP5-A1N', 404, '2024-05-02 09:00', 1, 80, NULL, NULL),
  ('LP5-P6', 'LP5-A2', 404, '2024-05-31 21:00', 1, 80, NULL, NULL),
  ('LP5-P7', 'LP5-A3', 404, '2024-05-03 09:00', 1, 80, NULL, NULL),
  ('LP6-P1', 'LP6-A1', 395, '2024-06-03 08:10', 1, 25, NULL, 'LP6-SP1'),
  ('LP6-P2', 'LP6-A1', 403, '2024-06-03 08:30', 1, 100, 10, 'LP6-SP1'),
  ('LP6-P3', 'LP6-A1', 404, '2024-06-03 09:00', 2, 50, NULL, 'LP6-SP2'),
  ('LP6-P4', 'LP6-A2', 405, '2024-06-04 09:00', 1, 60, NULL, NULL),
  ('LP6-P5', 'LP6-A3', 404, '2024-06-05 09:00', 1, 80, NULL, NULL),
  ('LP6-P6', 'LP6-A4', 404, '2024-06-06 09:00', 1, 80, NULL, NULL);
)sql";

class RoomAndClinic : public service_reports_test::ServiceReportTest {
protected:
    void SetUp() override {
        REQUIRE_DATABASE();
        ASSERT_NO_FATAL_FAILURE(setUpWith(kRoomClinic));
    }
};

TEST_F(RoomAndClinic, RoomRevenueRecapLeavesOutTheThreeEmployees) {
    struct Case {
        QString dokter;
        QStringList rows; // doctor|room|karcis|konsul|tindakan|diskon
    };
    const QString andi = "dr. Andi|Poli Dalam|25.00|50.00|80.00|10.00";
    const QString budi = "dr. Budi|Anggrek|0.00|0.00|80.00|0.00";
    const Case cases[] = {{"", {andi, budi}}, {"2", {budi}}, {"320272", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dokter.toStdString());
        closePreviews();
        // a start with a time of day still starts at 00:00; the last day is whole
        QString id = "2", from = "2024-05-02 10:00", to = "2024-05-31", none, dokter = c.dokter;
        report_window::beginCall();
        defaultInstance<frmCetakRekapPendapatanRuangan>().CetakRekapPendapatanRuangan(id, from, to, none,
                                                                                      none, none, dokter);
        EXPECT_TRUE(report_window::lastOutcome().delivered);
        EXPECT_TRUE(recorder.jobs().isEmpty());
        const auto doc = shown<frmCetakRekapPendapatanRuangan>();
        EXPECT_EQ(rows(doc, {"fldnamalengkap", "fldnamaruangan", "fldkarcis", "fldkonsul", "fldtindakan",
                             "flddiskon"}),
                  c.rows);
        testsupport::department::expectTexts(
            doc, {{"txtPeriode", "TANGGAL 02-05-2024  s/d  31-05-2024"}, {"txtDicetakOleh", "DR. BUDI"}});
    }
}

TEST_F(RoomAndClinic, RoomRevenueDetailJoinsRecordAndRegistration) {
    QString id = "999", from = "2024-05-01", to = "2024-05-31", dept = "18", none;
    report_window::beginCall();
    defaultInstance<frmCetakDetailPendapatanRuangan>().CetakDetailPendapatanRuangan(id, from, to, dept, none,
                                                                                    none, none);
    const auto doc = shown<frmCetakDetailPendapatanRuangan>();
    EXPECT_EQ(rows(doc, {"fldpasien", "fldnamapasien", "fldkelompokpasien", "fldvolkarcis", "fldvolkonsul"}),
              QStringList{"0001  /  R106-1|ANI|Umum|1|1"});
    EXPECT_EQ(doc.textOf("txtDicetakOleh"), "-");
}

const QStringList kClinicFields = {"fldnoregistrasi", "fldnamaruangan", "fldjmlkarcis", "fldkarcis",
                                   "fldkonsul",       "fldjmltindakan", "fldtindakan",  "flddiskon"};
// Each line once, however many guarantor rows its bill has.
const QString kPaid = "R107-1|Poli Dalam|1|25.00|100.00|0|0.00|10.00";
const QString kUnpaid = "R107-1|Poli Dalam|0|0.00|0.00|2|100.00|0.00";
const QString kLab = "R107-2|Lab Klinik|0|0.00|0.00|1|60.00|0.00";
const QString kWard = "R107-3|Anggrek|0|0.00|0.00|1|80.00|0.00";
const QString kTheatre = "R107-4|Kamar Operasi|0|0.00|0.00|1|80.00|0.00";

TEST_F(RoomAndClinic, ClinicReportAndRecapByDepartment) {
    struct Case {
        bool recap;
        QString departemen;
        QStringList rows;
    };
    const Case cases[] = {
        {false, "", {kPaid, kUnpaid, kLab, kWard, kTheatre}},
        {false, "18", {kPaid, kUnpaid, kLab}},
        {true, "18", {kPaid, kUnpaid, kLab, kTheatre}},
        {false, "16", {kWard}},
        {true, "16", {kWard}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.recap ? "recap " : "report ") + c.departemen.toStdString());
        recorder.clear();
        QString from = "2024-06-01 00:00", to = "2024-06-30 23:59", dept = c.departemen, none, pegawai = "1",
                view = "false";
        report_window::beginCall();
        if (c.recap) {
            defaultInstance<frmCRCetakRekapLaporanPendapatanPoli>().CetakLaporanPendapatanPoli(
                from, to, dept, none, none, none, pegawai, view);
        } else {
            defaultInstance<frmCRCetakLaporanPendapatanPoli>().CetakLaporanPendapatanPoli(
                from, to, dept, none, none, none, pegawai, view);
        }
        const auto doc = printed("Poli");
        // the recap shows no registration: compare the rest of each row
        QStringList expected;
        for (const QString& row : c.rows)
            expected << (c.recap ? row.section('|', 1) : row);
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(rows(doc, c.recap ? kClinicFields.mid(1) : kClinicFields), expected);
        testsupport::department::expectTexts(doc, {{"txtPeriode", "01-06-2024 00:00  s/d  30-06-2024 23:59"},
                                                   {"txtDicetakOleh", "DR. ANDI"},
                                                   {"txtTipePasien", "SEMUA TIPE PASIEN"}});
    }
}

TEST_F(RoomAndClinic, ClinicReportRowsLetterheadAndPatientType) {
    QString from = "2024-06-01 00:00", to = "2024-06-30 23:59", dept = "18", none, pegawai = "999",
            view = "false";
    report_window::beginCall();
    defaultInstance<frmCRCetakLaporanPendapatanPoli>().CetakLaporanPendapatanPoli(from, to, dept, none, none,
                                                                                  none, pegawai, view);
    const auto doc = printed("Poli");
    // two bills of one visit: one row each with its own payment state; a visit without doctor shows " - "
    EXPECT_EQ(rows(doc, {"fldnoregistrasi", "fldnamadokter", "fldstatuskunjungan"}),
              (QStringList{"R107-1|dr. Andi|Baru", "R107-1|dr. Andi|Baru", "R107-2| - |Lama"}));
    testsupport::department::expectTexts(
        doc, {{"txtNamaRs", "Rumah Sakit Umum Daerah Velmara"},
              {"txtAlamatRs", "Jl. Merdeka No. 10, 40111"},
              {"txtTeleponRs", "Tlpn. (022) 555-0100, Fax. (022) 555-0101"},
              {"txtKontakRs", "Email. info@velmara.example, Website www.velmara.example"},
              {"txtDicetakOleh", "-"}});

    // the payment state reaches the template as a column of its own: the paid
    // bill's row "Sudah", the unpaid bill's and the line without a bill "Belum"
    view = "true";
    report_window::beginCall();
    defaultInstance<frmCRCetakLaporanPendapatanPoli>().CetakLaporanPendapatanPoli(from, to, dept, none, none, none,
                                                                                  pegawai, view);
    const auto windows = previews<frmCRCetakLaporanPendapatanPoli>();
    ASSERT_EQ(windows.size(), 1);
    const platform::report::RowSet& shownRows = windows.front()->reportAt(0)->Database().rows();
    QStringList states;
    for (int row = 0; row < shownRows.size(); ++row)
        states << shownRows.value(row, "noregistrasi").toString() + "|" + shownRows.value(row, "karcis").toString() +
                      "|" + shownRows.value(row, "statusbayar").toString();
    std::sort(states.begin(), states.end());
    EXPECT_EQ(states, (QStringList{"R107-1|0|Belum", "R107-1|25|Sudah", "R107-2|0|Belum"}));
    view = "false";

    struct TypeCase {
        QString kelompok;
        QString text;
        bool delivered;
    };
    const TypeCase types[] = {
        {"2", "TIPE PASIEN BPJS", true}, {"6", "TIPE PASIEN SEMUA", true}, {"99", "", false}};
    for (const TypeCase& t : types) {
        SCOPED_TRACE(t.kelompok.toStdString());
        recorder.clear();
        QString kelompok = t.kelompok, all;
        report_window::beginCall();
        defaultInstance<frmCRCetakRekapLaporanPendapatanPoli>().CetakLaporanPendapatanPoli(
            from, to, all, none, kelompok, none, pegawai, view);
        if (t.delivered) {
            EXPECT_EQ(printed("Poli").textOf("txtTipePasien"), t.text);
        } else {
            expectNothingPrinted();
        }
    }
}

} // namespace
