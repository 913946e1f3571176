/*
 * Implements the shared service-report fixture. setUpWith loads the master rows and then a test's
 * own rows. It passes only the values of the second load to setUpEnvironment, together with the
 * job-key-to-printer map and options that open a connection and begin a call. After a report call,
 * printed flushes deferred deletions and checks both the call's outcome and the recorder's single
 * job. closePreviews and expectNothingPrinted reset or check the same shared state. rows turns a
 * rendered document's field columns into sorted, pipe-joined lines, so comparisons do not depend
 * on the order of rows.
 */
#include "tests/departments/service_reports/service_fixture.h"

#include "departments/report_window/CallOutcome.h"
#include "departments/report_window/ReportForm.h"

#include <QApplication>

#include <QCoreApplication>

#include <algorithm>

namespace service_reports_test {

// Masters that the month fixtures refer to by id. For example, product 411 has detail kind 481,
// which belongs to kind 102 in product group 1. Patient group 6, employee 4 and patient 3 have
// NULL names, sex or birth date, so reports meet rows with missing values.
const char* kMasters = R"sql(
INSERT INTO departemen_m (id, namadepartemen) VALUES (3, 'Laboratorium'), (16, 'Rawat Inap'), (17, 'ICU'),
  (18, 'Rawat Jalan'), (24, 'IGD'), (25, 'Bedah Sentral'), (26, 'Perinatologi'), (28, 'Rehabilitasi Medik');
INSERT INTO ruangan_m (id, namaruangan, objectdepartemenfk) VALUES (1, 'Anggrek', 16), (2, 'Poli Dalam', 18),
  (3, 'Lab Klinik', 3), (4, 'Fisioterapi', 28), (5, 'ICU', 17), (6, 'IGD', 24), (7, 'Kamar Operasi', 25);
INSERT INTO kelas_m (id, namakelas) VALUES (1, 'Kelas I'), (2, 'Kelas II');
INSERT INTO kamar_m (id, namakamar) VALUES (1, 'Anggrek 1');
INSERT INTO rekanan_m (id, namarekanan) VALUES (1, 'BPJS Kesehatan');
INSERT INTO kelompokpasien_m (id, kelompokpasien) VALUES (1, 'Umum'), (2, 'BPJS'), (3, 'Asuransi'),
  (4, 'BPJS Non PBI'), (5, 'Perusahaan'), (6, NULL);
INSERT INTO jeniskelamin_m (id, jeniskelamin, reportdisplay) VALUES (1, 'Laki-laki', 'L'), (2, 'Perempuan', 'P');
INSERT INTO kelompokproduk_m (id, kelompokproduk) VALUES (1, 'Tindakan'), (3, 'Laboratorium'), (9, 'Rehabilitasi'),
  (24, 'Farmasi'), (25, 'Pendaftaran'), (26, 'Konsultasi'), (34, 'Sewa Alat'), (99, 'Lain');
INSERT INTO jenisproduk_m (id, jenisproduk, objectkelompokprodukfk) VALUES (97, 'Obat', 24), (99, 'Akomodasi', 25),
  (25, 'Sewa Kamar', 25), (13, 'Karcis', 25), (101, 'Visite', 26), (100, 'Konsultasi', 26), (102, 'Tindakan', 1),
  (15, 'Rehabilitasi', 9), (27666, 'Sewa Alat', 34), (50, 'Lain-lain', 99);
INSERT INTO detailjenisproduk_m (id, detailjenisproduk, objectjenisprodukfk) VALUES (97, 'Obat', 97),
  (99, 'Akomodasi', 99), (25, 'Sewa Kamar', 25), (13, 'Karcis', 13), (101, 'Visite', 101), (100, 'Konsultasi', 100),
  (102, 'Tindakan', 102), (15, 'Rehabilitasi', 15), (27666, 'Sewa Alat', 27666), (50, 'Lain', 50),
  (481, 'Jasa Dokter Rawat Inap', 102);
INSERT INTO produk_m (id, namaproduk, objectdetailjenisprodukfk, objectdepartemenfk) VALUES
  (401, 'Kamar Kelas I', 99, 16), (402, 'Visite Dokter', 101, 16), (403, 'Konsultasi Spesialis', 100, 18),
  (404, 'EKG', 102, 18), (405, 'Hematologi', 102, 3), (406, 'Fisioterapi', 15, 28), (407, 'Gel Analgesik', 97, NULL),
  (408, 'Ventilator', 27666, 17), (409, 'Lain-lain', 50, 18), (410, 'Kamar Kelas II', 25, 16),
  (411, 'Jasa Visite Rawat Inap', 481, 16), (412, 'Kamar VIP', 25, 16), (413, 'Obat Lab', 97, 3),
  (395, 'Karcis', 13, 18), (10013116, 'Embos Kartu', 13, 18), (402611, 'Deposit', 13, 16),
  (10011571, 'Administrasi', 102, 18);
INSERT INTO pegawai_m (id, namalengkap, objectksmfk) VALUES (1, 'dr. Andi', 7), (2, 'dr. Budi', 8),
  (3, 'Ns. Citra', NULL), (4, NULL, NULL), (320272, 'dr. Tamu', NULL);
INSERT INTO pasien_m (id, nocm, namapasien, tgllahir, objectjeniskelaminfk) VALUES
  (1, '0001', 'Ani', '1990-01-01', 2), (2, '0002', 'Budi', '1980-06-15', 1), (3, '0003', 'Cici', NULL, NULL);
)sql";

void ServiceReportTest::setUpWith(const char* fixture) {
    // The masters go in before the month's rows, which use their ids. The values returned by this
    // load are discarded.
    testsupport::department::loadFixture(kMasters);
    const testsupport::DbValues values = testsupport::department::loadFixture(fixture);
    // Each pair maps a job key to the printer name set for it. For example, the key spelt
    // "LaporanPedapatan" gets the printer "Pendapatan", which the reservation report prints to.
    ASSERT_NO_FATAL_FAILURE(
        setUpEnvironment(values,
                         {{"RegisterPelayanan", "Register"},
                          {"LaporanPedapatan", "Pendapatan"},
                          {"LaporanPendapatanPoli", "Poli"},
                          {"LaporanPenerimaan", "Penerimaan"}},
                         {.openConnection = true, .applicationVersion = {}, .beginCall = true}));
}

platform::document::RenderedDocument ServiceReportTest::printed(const char* printer) {
    // Pending deleteLater deletions are processed first, so the outcome and recorder are read
    // after the call's deferred deletions have run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The outcome's reason is streamed into the failure message, so an undelivered call shows why.
    EXPECT_TRUE(report_window::lastOutcome().delivered) << report_window::lastOutcome().reason.toStdString();
    EXPECT_EQ(recorder.jobs().size(), 1);
    // With no job, an empty document is returned so front() is never called on an empty list; the
    // count check above has already failed.
    if (recorder.jobs().isEmpty()) return {};
    // A job sent to another printer is still returned; only this expectation fails.
    EXPECT_EQ(recorder.jobs().front().printer, printer);
    return recorder.jobs().front().document;
}

void ServiceReportTest::closePreviews() {
    // Only visible ReportForm windows are closed; other top-level widgets and hidden forms are
    // left alone.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (dynamic_cast<report_window::ReportForm*>(widget) && widget->isVisible()) widget->close();
    // Deletions scheduled by the closes are processed here, so a later previews<Window>() no
    // longer finds them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void ServiceReportTest::expectNothingPrinted() {
    // Both must hold: the outcome is not delivered and the recorder holds no job at all.
    EXPECT_FALSE(report_window::lastOutcome().delivered);
    EXPECT_TRUE(recorder.jobs().isEmpty());
}

// Builds one column per field with textsOf. The first field's column sets the row count: a shorter
// column pads with "?" and extra entries in a longer column are dropped. For example, a=[x,y] and
// b=[1] give "x|1" and "y|?". `fields` must not be empty, since columns.front() is read.
QStringList rows(const platform::document::RenderedDocument& doc, const QStringList& fields) {
    QList<QStringList> columns;
    for (const QString& f : fields)
        columns << doc.textsOf(f);
    QStringList lines;
    for (int i = 0; i < columns.front().size(); ++i) {
        QStringList cells;
        for (const QStringList& c : columns)
            cells << (i < c.size() ? c[i] : QStringLiteral("?"));
        lines << cells.join('|');
    }
    // QString ordering is used, so callers must sort their expected lists the same way.
    std::sort(lines.begin(), lines.end());
    return lines;
}

} // namespace service_reports_test
