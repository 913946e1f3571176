// The service register (January 2024) and the online reservations
// (February 2024), each on rows worked out by hand:
//
//  register  R102-1 (Ani, BPJS, Anggrek, class I, dr. Andi): Kamar Kelas I at
//            100 on 1 Jan 00:00 (x1) and on 31 Jan 23:59:30 (x2, discount
//            10) fold into one row; at 150 another row; a visit on 1 Feb is
//            out. Its clinic visit without class or doctor: a consultation.
//            R102-2 (Cici, no sex): left out.
//  reservations RSV1 confirmed, RSV2 refused (false), RSV3 not answered of a
//            person without a patient record (29 Feb 23:59:30), "-" and no
//            number never listed, RSV6 on 1 Mar out.
#include "common/stream/Stm.h"
#include "departments/report_window/DefaultInstance.h"
#include "departments/service_reports/frmCRCetakBukuRegisterPelayanan.h"
#include "departments/service_reports/frmLaporanPelayanan.h"
#include "departments/service_reports/frmLaporanReservasiOnline.h"
#include "service/settings/SavetoFile.h"
#include "tests/departments/service_reports/service_fixture.h"

#include <QCoreApplication>

namespace {

using report_window::defaultInstance;
using service_reports_test::rows;

// LP1-P1 and LP1-P2, with the same product and a price of 100, fold into one row. The quantity is
// 1 + 2 = 3 and the total is 100 + 2 × (100 − 10) = 280. LP1-P3 at 150 stays a separate row. Of
// the reservations, the rows numbered "-" or NULL and RSV6 must not be listed.
const char* kRegister = R"sql(
INSERT INTO pasiendaftar_t (norec, noregistrasi, tglregistrasi, nocmfk, objectruanganlastfk, objectkelompokpasienlastfk,
                            objectpegawaifk, objectrekananfk) VALUES
  ('LP1-PD1', 'R102-1', '2024-01-01 07:00', 1, 1, 2, 1, 1),
  ('LP1-PD2', 'R102-2', '2024-01-02 07:00', 3, 2, 1, NULL, NULL);
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk, objectkelasfk, objectpegawaifk,
                                      objectkamarfk) VALUES
  ('LP1-A1', 'LP1-PD1', 1, 1, 1, 1), ('LP1-A2', 'LP1-PD1', 2, NULL, NULL, NULL), ('LP1-A3', 'LP1-PD2', 2, NULL, NULL, NULL);
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, tglpelayanan, jumlah, hargajual, hargadiscount) VALUES
  ('LP1-P1', 'LP1-A1', 401, '2024-01-01 00:00', 1, 100, NULL),
  ('LP1-P2', 'LP1-A1', 401, '2024-01-31 23:59:30', 2, 100, 10),
  ('LP1-P3', 'LP1-A1', 401, '2024-01-10 10:00', 1, 150, NULL),
  ('LP1-P4', 'LP1-A1', 402, '2024-02-01 00:00', 1, 80, NULL),
  ('LP1-P5', 'LP1-A2', 403, '2024-01-15 10:00', 1, 50, NULL),
  ('LP1-P6', 'LP1-A3', 403, '2024-01-15 10:00', 1, 50, NULL);
INSERT INTO antrianpasienregistrasi_t (norec, noreservasi, tanggalreservasi, nocmfk, namapasien, objectruanganfk,
                                       isconfirm) VALUES
  ('LP2-R1', 'RSV1', '2024-02-01 08:00', 1, 'Ani R', 2, true),
  ('LP2-R2', 'RSV2', '2024-02-10 09:00', 2, 'Budi R', 2, false),
  ('LP2-R3', 'RSV3', '2024-02-29 23:59:30', NULL, 'Dodi', 4, NULL),
  ('LP2-R4', '-', '2024-02-05 08:00', 1, NULL, 2, NULL),
  ('LP2-R5', NULL, '2024-02-05 08:00', 1, NULL, 2, true),
  ('LP2-R6', 'RSV6', '2024-03-01 00:00', 2, NULL, 2, true);
)sql";

class RegisterAndReservations : public service_reports_test::ServiceReportTest {
protected:
    void SetUp() override {
        REQUIRE_DATABASE();
        // setUpWith runs only after REQUIRE_DATABASE, as the fixture requires.
        ASSERT_NO_FATAL_FAILURE(setUpWith(kRegister));
    }
};

TEST_F(RegisterAndReservations, RegisterOfWholeDaysWithItsFilters) {
    // The patient name carries the sex display of jeniskelamin 2 in brackets.
    const QString kamar100 = "R102-1|Ani ( P )|Anggrek|Kamar Kelas I|3|100.00|280.00";
    const QString kamar150 = "R102-1|Ani ( P )|Anggrek|Kamar Kelas I|1|150.00|150.00";
    const QString konsul = "R102-1|Ani ( P )|Poli Dalam|Konsultasi Spesialis|1|50.00|50.00";
    struct Case {
        QString ruangan, departemen, kelompok, dokter;
        QStringList rows;
    };
    // Room 2 keeps only the consultation, and department 16 keeps only the Anggrek rows. Patient
    // group 1 yields nothing, since R102-1's last group is 2 and R102-2 is left out. Group 2 with
    // doctor 1 drops the consultation, whose queue row has no employee.
    const Case cases[] = {
        {"", "", "", "", {kamar100, kamar150, konsul}}, {"2", "", "", "", {konsul}},
        {"", "16", "", "", {kamar100, kamar150}},       {"", "", "1", "", {}},
        {"", "", "2", "1", {kamar100, kamar150}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.ruangan + "/" + c.departemen + "/" + c.kelompok + "/" + c.dokter).toStdString());
        recorder.clear();
        // a start with a time of day still starts at 00:00 of its day
        QString from = "2024-01-01 10:00", to = "2024-01-31", ruangan = c.ruangan, dept = c.departemen,
                kelompok = c.kelompok, dokter = c.dokter, pegawai = "1", view = "false";
        report_window::beginCall();
        defaultInstance<frmCRCetakBukuRegisterPelayanan>().CetakBukuRegisterPelayanan(
            from, to, ruangan, dept, kelompok, dokter, pegawai, view);
        const auto doc = printed("Register");
        QStringList expected = c.rows;
        // rows() returns sorted lines, while the cases are written in reading order, so the
        // expected list is sorted the same way.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(rows(doc, {"fldnoregistrasi", "fldnamapasienjk", "fldruanganTindakan", "fldnamaproduk",
                             "fldjumlah", "fldhargajual", "fldtotal"}),
                  expected);
        testsupport::department::expectTexts(doc,
                                             {{"txtPeriode", "01/01/2024 00:00:00  s/d  31/01/2024 23:59:59"},
                                              {"txtDicetakOleh", "DR. ANDI"}});
    }
}

TEST_F(RegisterAndReservations, RegisterAuthorAndPreview) {
    // Employee 999 does not exist, so the printed-by text is "-". View "False" leads to a preview
    // with no print job.
    QString from = "2024-01-01", to = "2024-01-31", none, pegawai = "999", view = "False";
    report_window::beginCall();
    defaultInstance<frmCRCetakBukuRegisterPelayanan>().CetakBukuRegisterPelayanan(from, to, none, none, none,
                                                                                  none, pegawai, view);
    EXPECT_TRUE(recorder.jobs().isEmpty());
    const auto doc = shown<frmCRCetakBukuRegisterPelayanan>();
    EXPECT_EQ(doc.textOf("txtDicetakOleh"), "-");
    // a visit without class shows an empty class
    EXPECT_TRUE(doc.textsOf("fldnamakelas").contains(""));
}

TEST_F(RegisterAndReservations, ReservationsByStatusWithTheirCounts) {
    struct Case {
        QString statusId;
        QStringList rows; // noreservasi|name|status
        QString confirmed, unconfirmed;
    };
    // Names come from the patient record where there is one, so the list shows "Ani" rather than
    // the reservation's "Ani R". RSV3, which has no patient record, shows its own name.
    const QString r1 = "RSV1|Ani|Confirm", r2 = "RSV2|Budi|Reservasi", r3 = "RSV3|Dodi|Reservasi";
    // Status "" and "3" both list every reservation. "1" lists only the confirmed one. In each
    // case, the two counts are the numbers of listed rows with each status.
    const Case cases[] = {
        {"", {r1, r2, r3}, "1", "2"},
        {"3", {r1, r2, r3}, "1", "2"},
        {"1", {r1}, "1", "0"},
        // every reservation not confirmed, the refused one included
        {"2", {r2, r3}, "0", "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.statusId.toStdString());
        recorder.clear();
        // The end date "2024-02-29" still includes RSV3 at 23:59:30, while RSV6 on 1 March falls
        // outside.
        QString from = "2024-02-01", to = "2024-02-29", status = c.statusId, nama = "Sri", view = "false";
        report_window::beginCall();
        defaultInstance<frmLaporanReservasiOnline>().CetakLaporanPendapatan(from, to, status, nama, view);
        const auto doc = printed("Pendapatan");
        EXPECT_EQ(rows(doc, {"fldnoreservasi", "fldnamapasien", "fldstatus"}), c.rows);
        testsupport::department::expectTexts(doc, {{"fldJumlahConfirm", c.confirmed},
                                                   {"fldJumlahReservasi", c.unconfirmed},
                                                   {"txtPeriode", "Periode : 01-02-2024  s/d  29-02-2024"},
                                                   {"txtDicetakOleh", "Sri"}});
    }
}

TEST_F(RegisterAndReservations, ReservationsOfLettersOrAnEmptyPeriod) {
    QString from = "2024-02-01", to = "2024-02-29", status = "abc", nama = "Sri", view = "false";
    report_window::beginCall();
    // A status made of letters throws before any job is sent, and the call is not delivered.
    EXPECT_ANY_THROW(
        defaultInstance<frmLaporanReservasiOnline>().CetakLaporanPendapatan(from, to, status, nama, view));
    expectNothingPrinted();

    from = "2023-02-01", to = "2023-02-28", status = "";
    report_window::beginCall();
    // A period without reservations still prints a document with both counts at "0". This differs
    // from the doctors' recap, which reports kNoData.
    defaultInstance<frmLaporanReservasiOnline>().CetakLaporanPendapatan(from, to, status, nama, view);
    const auto doc = printed("Pendapatan");
    EXPECT_TRUE(doc.textsOf("fldnoreservasi").isEmpty());
    testsupport::department::expectTexts(doc, {{"fldJumlahConfirm", "0"}, {"fldJumlahReservasi", "0"}});
}

// Both reports print only on the printer set for their job kind: with none
// set, or one that is not installed, the router answers Error with the reason
// and nothing is printed, the default printer included.
TEST_F(RegisterAndReservations, ADirectPrintNeedsThePrinterOfItsJobKind) {
    common::stream::Stm stm;
    // A local Stm serves as the shared stream during the routed calls. It is unset at the end,
    // before it is destroyed.
    common::stream::setSharedStream(&stm);
    // Each entry gives the report's job key, the query passed to laporanPelayanan with parameters
    // a to h, the success reply and the printer name for its key.
    const struct {
        const char* name;
        QString key, query, reply, printer;
    } reports[] = {
        {"register", "RegisterPelayanan",
         "cetak-BukuRegisterPelayanan&a=2024-01-01&b=2024-01-31&c=&d=&e=&f=&g=1&h=false",
         R"({"Status":"Cetak Buku Register Pelayanan!!"})", "Register"},
        {"reservations", "LaporanPedapatan", "cetak-LaporanReservasiOnline&a=2024-02-01&b=2024-02-29&c=&d=Sri&e=false",
         R"({"Status":"Cetak Laporan Reservasi Online"})", "Pendapatan"},
    };
    for (const auto& r : reports) {
        SCOPED_TRACE(r.name);
        // The three printer settings are tried in order. Empty gives the "not set" error, an
        // unknown printer gives the "not installed" error, and the report's own printer gives the
        // success reply with one job sent to it.
        const struct {
            QString setting, reply;
            QStringList printers; // of the jobs sent
        } cases[] = {
            {"", R"({"Status":"Error","Message":"Gagal mencetak: Printer untuk )" + r.key + R"( belum diatur"})", {}},
            {"Printer-Lantai-3",
             R"({"Status":"Error","Message":"Gagal mencetak: Printer Printer-Lantai-3 untuk )" + r.key +
                 R"( tidak terpasang"})",
             {}},
            {r.printer, r.reply, {r.printer}},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.setting.toStdString());
            // The printer for the job key is written to Setting.ini under the "Printer" section
            // before each call.
            service::settings::WriteIniDrive("Setting.ini", "Printer", r.key, c.setting);
            recorder.clear();
            // The reply is compared byte for byte, including the three fixed bytes before the JSON
            // text.
            EXPECT_EQ(frmLaporanPelayanan::laporanPelayanan(r.query), QByteArray("\xEF\xBB\xBF") + c.reply.toUtf8());
            // Deferred deletions are processed first, so windows deleted later by the call are
            // gone before the jobs and previews are checked.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QStringList printers;
            for (const auto& job : recorder.jobs())
                printers << job.printer;
            EXPECT_EQ(printers, c.printers);
            // A routed direct print leaves no register preview open, whether it succeeded or
            // failed.
            EXPECT_TRUE(previews<frmCRCetakBukuRegisterPelayanan>().isEmpty());
        }
    }
    common::stream::setSharedStream(nullptr);
}

} // namespace
