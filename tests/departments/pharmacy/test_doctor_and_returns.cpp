// The drug sales per doctor and the return recap.
#include "departments/pharmacy/reports/frmCRLaporanRekapRetur.h"
#include "departments/pharmacy/reports/frmCRPenjualanObatPerDokter.h"
#include "tests/departments/pharmacy/ReportsFixture.h"

#include <QDate>

namespace pharmacyreports {
namespace {

// Prescriptions: SR-1 Ani (born 31 December of last year, no address), SR-2
// Budi (one address), SR-3 Cici (two addresses), SR-4 Dedi (no birth date);
// SR-5 of Eko without a gender row, SR-6 without lines and SR-7 without a
// prescriber are never listed.
// Returns: RT-1 of SR-1 with a plain line and one with discount and fee,
// RT-2 disabled, RT-3 of a sale (no prescription) with a line without price,
// RT-4 whose only line has no unit, RT-5 after the period.
const char* kFixture = R"sql(
INSERT INTO pegawai_m (id, namalengkap) VALUES (1, 'dr. Satu'), (2, 'dr. Dua'), (3, 'Apt. Tiga');
INSERT INTO departemen_m (id, namadepartemen) VALUES (18, 'Rawat Jalan');
INSERT INTO ruangan_m (id, namaruangan, objectdepartemenfk) VALUES
  (10, 'Depo A', NULL), (11, 'Depo B', NULL), (12, 'Poli Dalam', 18);
INSERT INTO kelompokpasien_m (id, kelompokpasien) VALUES (1, 'Umum/Pribadi'), (2, 'BPJS');
INSERT INTO jeniskelamin_m (id, jeniskelamin, reportdisplay) VALUES (1, 'Laki-laki', 'L'), (2, 'Perempuan', 'P');
INSERT INTO satuanstandar_m (id, satuanstandar) VALUES (1, 'Tablet');
INSERT INTO jeniskemasan_m (id, jeniskemasan) VALUES (2, 'Non Racikan');
INSERT INTO produk_m (id, namaproduk) VALUES (1, 'Paracetamol'), (2, 'Amoxicillin');
INSERT INTO pasien_m (id, nocm, namapasien, tgllahir, objectjeniskelaminfk, namaibu) VALUES
  (1, '0001', 'Ani', make_date(extract(year FROM current_date)::integer - 1, 12, 31), 2, 'Ibu Ani'),
  (2, '0002', 'Budi', '1980-06-01', 1, 'Ibu Budi'), (3, '0003', 'Cici', '1985-06-01', 2, NULL),
  (4, '0004', 'Dedi', NULL, 1, NULL), (5, '0005', 'Eko', '1970-01-01', NULL, NULL);
INSERT INTO alamat_m (id, nocmfk, alamatlengkap) VALUES (1, 2, 'Jl. Budi'), (2, 3, 'Jl. Cici A'), (3, 3, 'Jl. Cici B');
INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, objectkelompokpasienlastfk, objectruanganlastfk) VALUES
  ('PD-1', 'REG-1', 1, 1, 12), ('PD-2', 'REG-2', 2, 2, 12), ('PD-3', 'REG-3', 3, 1, 12), ('PD-4', 'REG-4', 4, 1, 12),
  ('PD-5', 'REG-5', 5, 1, 12);
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk) VALUES
  ('APD-1', 'PD-1', 12), ('APD-2', 'PD-2', 12), ('APD-3', 'PD-3', 12), ('APD-4', 'PD-4', 12), ('APD-5', 'PD-5', 12);
INSERT INTO strukresep_t (norec, noresep, tglresep, ruanganfk, penulisresepfk, pasienfk) VALUES
  ('SR-1', 'R-1', '2024-12-01 00:00', 10, 1, 'APD-1'), ('SR-2', 'R-2', '2024-12-02 10:00', 11, 2, 'APD-2'),
  ('SR-3', 'R-3', '2024-12-03 10:00', 11, 1, 'APD-3'), ('SR-4', 'R-4', '2024-12-31 23:59:30', 10, 2, 'APD-4'),
  ('SR-5', 'R-5', '2024-12-05 10:00', 10, 1, 'APD-5'), ('SR-6', 'R-6', '2024-12-06 10:00', 10, 1, 'APD-1'),
  ('SR-7', 'R-7', '2024-12-07 10:00', 10, NULL, 'APD-1');
INSERT INTO pelayananpasien_t (norec, noregistrasifk, strukresepfk, produkfk, jumlah, hargajual, hargadiscount) VALUES
  ('PP-1', 'APD-1', 'SR-1', 1, 10, 1000, 50), ('PP-2', 'APD-2', 'SR-2', 2, 5, 2000, NULL),
  ('PP-3', 'APD-3', 'SR-3', 1, 2, 1000, NULL), ('PP-4', 'APD-4', 'SR-4', 2, 1, 2000, NULL),
  ('PP-5', 'APD-5', 'SR-5', 1, 1, 1000, NULL), ('PP-7', 'APD-1', 'SR-7', 1, 1, 1000, NULL);
INSERT INTO strukretur_t (norec, statusenabled, noretur, tglretur, strukresepfk, objectpegawaifk, objectruanganfk,
                          keteranganlainnya) VALUES
  ('RT-3', true, 'RET-3', '2024-12-03 09:00', NULL, 3, 10, NULL),
  ('RT-1', true, 'RET-1', '2024-12-01 00:00', 'SR-1', 3, 10, 'Alergi'),
  ('RT-2', false, 'RET-2', '2024-12-02 09:00', 'SR-2', 3, 10, NULL),
  ('RT-4', true, 'RET-4', '2024-12-31 23:59:30', 'SR-2', 3, 10, NULL),
  ('RT-5', true, 'RET-5', '2025-01-01 00:00', 'SR-2', 3, 10, NULL);
INSERT INTO pelayananpasienretur_t (norec, strukreturfk, produkfk, jeniskemasanfk, satuanviewfk, rke, jumlah,
                                    hargasatuan, hargajual, hargadiscount, jasa) VALUES
  ('PPR-1A', 'RT-1', 1, 2, 1, '1', 2, 1000, 1000, NULL, NULL), ('PPR-1B', 'RT-1', 2, 2, 1, '2', 3, 2000, 2000, 100, 500),
  ('PPR-2', 'RT-2', 2, 2, 1, '1', 1, 2000, 2000, NULL, NULL), ('PPR-3', 'RT-3', 1, 2, 1, '1', 4, NULL, NULL, NULL, NULL),
  ('PPR-4', 'RT-4', 1, 2, NULL, '1', 1, 1000, 1000, NULL, NULL), ('PPR-5', 'RT-5', 1, 2, 1, '1', 1, 1000, 1000, NULL, NULL);
)sql";

// Each test reloads kFixture through setUpReports in SetUp, and the ASSERT stops the test if that
// setup fails.
class DoctorAndReturns : public ReportTest {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(setUpReports(kFixture)); }

    // An empty ruangan, kelompok or pegawai leaves that filter off. The lambda captures the
    // filters by reference, which holds because preview calls it before returning.
    frmCRPenjualanObatPerDokter* perDoctor(QString ruangan, QString kelompok, QString pegawai) {
        return preview<frmCRPenjualanObatPerDokter>([&](frmCRPenjualanObatPerDokter& w) {
            QString nama = "apt.rina", from = kFrom, to = kTo, view = "true";
            w.CetakPenjualanObatPerDokter(nama, from, to, ruangan, kelompok, pegawai, view);
        });
    }
    // The view here is uppercase "TRUE" and still previews. The tests expect the same rows
    // whatever is passed as a.
    frmCRLaporanRekapRetur* returns(QString a) {
        return preview<frmCRLaporanRekapRetur>([&](frmCRLaporanRekapRetur& w) {
            QString from = kFrom, to = kTo, nama = "apt.rina", view = "TRUE";
            w.Cetak(a, from, to, nama, view);
        });
    }
};

TEST_F(DoctorAndReturns, PerDoctorFiltersAndTheAgeOfTheFirstRow) {
    struct Case {
        const char* name;
        QString ruangan, kelompok, pegawai;
        QSet<QString> prescriptions;
        QString age;
    };
    // Traced through the fixture: room 10 holds SR-1 and SR-4, and prescriber 1 wrote SR-1, SR-3
    // and SR-5. SR-5 never shows, as its patient lacks a gender row. SR-1 sits exactly on kFrom,
    // and SR-4 is thirty seconds into kTo's last minute, yet both are listed. The group-2 age is
    // the plain year difference from 1980, whether or not the June birthday has passed.
    const Case cases[] = {
        {"all empty", "", "", "", {"R-1", "R-2", "R-3", "R-4"}, ""},
        {"prescriber", "", "", "1", {"R-1", "R-3"}, ""},
        {"room", "10", "", "", {"R-1", "R-4"}, ""},
        {"patient group", "", "2", "", {"R-2"}, QString::number(QDate::currentDate().year() - 1980) + " thn"},
        // Born on 31 December of last year: one calendar year.
        {"only Ani", "10", "", "1", {"R-1"}, "1 thn"},
        // A birth date never recorded prints "-" and the report still comes.
        {"only Dedi", "10", "1", "2", {"R-4"}, "-"},
        {"no row", "99", "", "", {}, "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* window = perDoctor(c.ruangan, c.kelompok, c.pegawai);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(report_window::lastOutcome().delivered);
        EXPECT_EQ(distinct(window, "noresep"), c.prescriptions);
        // Each listed prescription has one line, so equal sizes prove that no join repeats a row.
        // A patient with two addresses would otherwise double one.
        EXPECT_EQ(column(window, "noresep").size(), c.prescriptions.size()); // each line once
        const auto doc = window->reportAt(0)->render();
        // The age is read only where the case names one. In the first three cases the first row
        // depends on order, so no age is checked there.
        if (!c.age.isEmpty()) {
            EXPECT_EQ(doc.textOf("txtUmur"), c.age);
        }
        // The period text joins kFrom and kTo exactly as they were passed, with no reformatting.
        expectTexts(doc,
                    {{"txtPeriode", "Periode : " + kFrom + " s/d " + kTo}, {"txtPrintedBy", "apt.rina"}});
    }
}

TEST_F(DoctorAndReturns, PerDoctorAddressesAndColumns) {
    auto* window = perDoctor("", "", "");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(columns(window),
              (QStringList{"namalengkap", "namaruangan", "tglresep", "noresep", "idproduk", "namaproduk",
                           "jumlah", "hargajual", "subtotal", "kodefarmatologi", "namapasien", "tgllahir",
                           "kelompokpasien", "namaibu", "alamatlengkap", "diskontotal"}));
    const auto& rows = window->reportAt(0)->Database().rows();
    QMap<QString, QString> address;
    for (int i = 0; i < rows.size(); ++i) {
        const QVariant v = rows.value(i, "alamatlengkap");
        address[rows.value(i, "namapasien").toString()] = v.isNull() ? "<null>" : v.toString();
        if (rows.value(i, "noresep") == "R-1") {
            // PP-1 has quantity 10 and hargadiscount 50, and 10 × 50 = 500, so diskontotal is the
            // discount times the quantity.
            EXPECT_DOUBLE_EQ(rows.value(i, "diskontotal").toDouble(), 500);
            EXPECT_EQ(rows.value(i, "namalengkap").toString(), "dr. Satu");
            // The room shown is the registration's room 12, not depot 10 where the prescription
            // was written.
            EXPECT_EQ(rows.value(i, "namaruangan").toString(), "Poli Dalam");
        }
    }
    // The map keeps one entry per patient name. Patients 1 and 4 have no address row and read
    // "<null>". The patient with two addresses shows only "Jl. Cici A".
    EXPECT_EQ(address,
              (QMap<QString, QString>{
                  {"Ani", "<null>"}, {"Budi", "Jl. Budi"}, {"Cici", "Jl. Cici A"}, {"Dedi", "<null>"}}));
}

// A direct print goes to the printer of the LaporanPenjualanObatPerDokter job kind, PerDokter-A4,
// though the window's loadKey is LaporanPenjualan.
TEST_F(DoctorAndReturns, PerDoctorPrintsOnItsOwnPrinter) {
    QString nama = "apt.rina", from = kFrom, to = kTo, ruangan, kelompok, pegawai, view = "false";
    report_window::beginCall();
    report_window::defaultInstance<frmCRPenjualanObatPerDokter>().CetakPenjualanObatPerDokter(
        nama, from, to, ruangan, kelompok, pegawai, view);
    // Flushing deferred deletions ends the request, as preview does, before the jobs are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(recorder.jobs().size(), 1);
    EXPECT_EQ(recorder.jobs().front().printer, "PerDokter-A4");
    frmCRPenjualanObatPerDokter window;
    EXPECT_EQ(window.style().loadKey, "LaporanPenjualan");
    EXPECT_EQ(window.style().caption, "Halvenor");
}

TEST_F(DoctorAndReturns, ReturnRecapLinesTotalsAndLetterhead) {
    // Three unlike values of a give the same lines. RET-2 is disabled and RET-5 falls after the
    // period, so neither is listed. RET-4's only line has no unit. RET-1 lists before RET-3
    // although RT-3 was inserted first.
    for (const char* a : {"", "apa saja", "2024-01-01"}) {
        SCOPED_TRACE(a);
        auto* window = returns(a);
        ASSERT_NE(window, nullptr);
        // Enabled returns of the period with product, packaging and unit, by number.
        EXPECT_EQ(column(window, "noretur"), (QStringList{"RET-1", "RET-1", "RET-3"}));
        // A plain line has its amount; a line without price has none.
        EXPECT_EQ(column(window, "total"), (QStringList{"2000", "6200", "<null>"}));
        // The return of a sale: no registration, patient, group or room.
        EXPECT_EQ(column(window, "nocm"), (QStringList{"0001", "0001", "<null>"}));
        EXPECT_EQ(column(window, "ruangan"), (QStringList{"Poli Dalam", "Poli Dalam", "<null>"}));
        EXPECT_EQ(column(window, "kelompokpasien"), (QStringList{"Umum/Pribadi", "Umum/Pribadi", "<null>"}));
        // Unlike the receipts' letterhead, the address text here also carries the phone and fax.
        const auto doc = window->reportAt(0)->render();
        expectTexts(doc,
                    {{"txtNamaRs", "Rumah Sakit Umum Daerah Velmara"},
                     {"txtAlamatRs", "Jl. Merdeka No. 10, 40111, Tlpn. (022) 555-0100, Fax. (022) 555-0101"},
                     {"txtKontakRs", "Email. info@velmara.example, Website www.velmara.example"},
                     {"txtPeriode", "Periode : " + kFrom + " s/d " + kTo},
                     {"txtPrintedBy", "apt.rina"}});
    }
    // The window loads under LaporanPenerimaan but prints on the LaporanPenjualanHarianFarmasi
    // printer, as the next test shows.
    frmCRLaporanRekapRetur window;
    EXPECT_EQ(window.style().loadKey, "LaporanPenerimaan");
}

TEST_F(DoctorAndReturns, ReturnRecapPrintsOnTheDailySalesPrinter) {
    QString a, from = kFrom, to = kTo, nama = "apt.rina", view = "false";
    report_window::beginCall();
    report_window::defaultInstance<frmCRLaporanRekapRetur>().Cetak(a, from, to, nama, view);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(recorder.jobs().size(), 1);
    EXPECT_EQ(recorder.jobs().front().printer, "Harian-A4");
    // The printed document holds RET-1, so a direct print carries the same rows as a preview.
    EXPECT_TRUE(recorder.jobs().front().document.allText().contains("RET-1"));
}

} // namespace
} // namespace pharmacyreports
