// The volume-of-activity listings (March 2024) and the revenue recaps (April
// 2024), on lines worked out by hand:
//
//  March  R104-1 (BPJS, last room Anggrek, visit Anggrek class I, dr. Andi of
//         staff group 7): Kamar Kelas I (kind 99), Kamar VIP (kind 25),
//         Visite (101), EKG (102), Ventilator (27666), Lain-lain (group 99),
//         Kamar Kelas II without a price, the deposit and a drug (never).
//         R104-2 (general, last room Poli Dalam, no class, dr. Budi of group
//         8): Konsultasi (kind 100), Karcis (395, kind 13) and an EKG on a
//         cancelled bill.
//  April  R105-1 (Anggrek, class I, bed Anggrek 1): Kamar Kelas I 100 x2,
//         Konsultasi 50, Fisioterapi 70 (kind 15), EKG 80 without quantity,
//         Administrasi 30 (kind 102). R105-2 (Poli Dalam, no class): Visite 40.
#include "departments/report_window/DefaultInstance.h"
#include "departments/service_reports/RevenueRecaps.h"
#include "departments/service_reports/VolumeReports.h"
#include "tests/departments/service_reports/service_fixture.h"

namespace {

using report_window::defaultInstance;
using service_reports_test::rows;

// Seed rows for this file. LP3-P7 is stored with quantity 2 and no price, yet it is listed as
// 0.00|0. LP4-P4 has no quantity and is listed with an empty volume. LP3-SP1 is stored with
// statusenabled false.
const char* kVolume = R"sql(
INSERT INTO pasiendaftar_t (norec, noregistrasi, tglregistrasi, nocmfk, objectruanganlastfk, objectkelompokpasienlastfk)
VALUES ('LP3-PD1', 'R104-1', '2024-03-01 07:00', 1, 1, 2), ('LP3-PD2', 'R104-2', '2024-03-02 07:00', 2, 2, 1),
       ('LP4-PD1', 'R105-1', '2024-04-01 07:00', 1, 1, 2), ('LP4-PD2', 'R105-2', '2024-04-02 07:00', 2, 2, 1);
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk, objectkelasfk, objectpegawaifk,
                                      objectkamarfk) VALUES
  ('LP3-A1', 'LP3-PD1', 1, 1, 1, NULL), ('LP3-A2', 'LP3-PD2', 2, NULL, 2, NULL),
  ('LP4-A1', 'LP4-PD1', 1, 1, 1, 1), ('LP4-A2', 'LP4-PD2', 2, NULL, 2, NULL);
INSERT INTO strukpelayanan_t (norec, nostruk, statusenabled) VALUES ('LP3-SP1', 'S1', false);
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, tglpelayanan, jumlah, hargajual, hargadiscount, strukfk) VALUES
  ('LP3-P1', 'LP3-A1', 401, '2024-03-05 10:00', 2, 100, NULL, NULL),
  ('LP3-P2', 'LP3-A1', 412, '2024-03-05 10:00', 1, 500, NULL, NULL),
  ('LP3-P3', 'LP3-A1', 402, '2024-03-05 10:00', 1, 40, NULL, NULL),
  ('LP3-P4', 'LP3-A1', 404, '2024-03-05 10:00', 1, 80, NULL, NULL),
  ('LP3-P5', 'LP3-A1', 408, '2024-03-05 10:00', 1, 300, NULL, NULL),
  ('LP3-P6', 'LP3-A1', 409, '2024-03-05 10:00', 1, 5, NULL, NULL),
  ('LP3-P7', 'LP3-A1', 410, '2024-03-05 10:00', 2, NULL, NULL, NULL),
  ('LP3-P8', 'LP3-A1', 402611, '2024-03-05 10:00', 1, 1000, NULL, NULL),
  ('LP3-P9', 'LP3-A1', 407, '2024-03-05 10:00', 1, 9, NULL, NULL),
  ('LP3-P10', 'LP3-A2', 403, '2024-03-06 10:00', 1, 50, NULL, NULL),
  ('LP3-P11', 'LP3-A2', 395, '2024-03-06 10:00', 1, 25, NULL, NULL),
  ('LP3-P12', 'LP3-A2', 404, '2024-03-06 10:00', 1, 80, NULL, 'LP3-SP1'),
  ('LP4-P1', 'LP4-A1', 401, '2024-04-05 10:00', 2, 100, NULL, NULL),
  ('LP4-P2', 'LP4-A1', 403, '2024-04-05 10:00', 1, 50, 5, NULL),
  ('LP4-P3', 'LP4-A1', 406, '2024-04-05 10:00', 1, 70, NULL, NULL),
  ('LP4-P4', 'LP4-A1', 404, '2024-04-05 10:00', NULL, 80, NULL, NULL),
  ('LP4-P5', 'LP4-A1', 10011571, '2024-04-05 10:00', 1, 30, NULL, NULL),
  ('LP4-P6', 'LP4-A2', 402, '2024-04-06 10:00', 1, 40, NULL, NULL);
)sql";

// Every test in this file starts from a database seeded with kVolume.
class VolumeAndRecaps : public service_reports_test::ServiceReportTest {
protected:
    void SetUp() override {
        REQUIRE_DATABASE();
        // ASSERT_NO_FATAL_FAILURE returns from SetUp when seeding fails fatally, so gtest skips
        // the test body instead of running it on partial data.
        ASSERT_NO_FATAL_FAILURE(setUpWith(kVolume));
    }
};

// product|category|price|quantity
const QStringList kInap = {"EKG|Tindakan|80.00|1",
                           "Kamar Kelas I|Akomodasi|100.00|2",
                           "Kamar Kelas II|Akomodasi|0.00|0",
                           "Kamar VIP|Akomodasi|500.00|1",
                           "Lain-lain||5.00|1",
                           "Ventilator|Sewa Alat|300.00|1",
                           "Visite Dokter|Visit|40.00|1"};
// These are R104-2's three lines: its EKG is listed even though its bill is disabled, and the
// Karcis has an empty category here while the staff-group listing shows it as Akomodasi.
const QStringList kJalan = {"EKG|Tindakan|80.00|1", "Karcis||25.00|1", "Konsultasi Spesialis|Visit|50.00|1"};
// Columns read from each printed row and joined with "|", in the order used by kInap and kJalan.
const QStringList kVolumeFields = {"fldnamaproduk", "fldjenisproduk", "fldhargajual", "fldjumlah"};

TEST_F(VolumeAndRecaps, VolumeListingByDepartment) {
    struct Case {
        QString departemen;
        QStringList rows;
        QString title;
    };
    const QString base = "LAPORAN VOLUME KEGIATAN DAN PENDAPATAN";
    // "016" and " 16" select the same rows and title as 16. 24 lists the outpatient lines under
    // the plain title. 25 lists nothing, and its title is still the plain one.
    const Case cases[] = {
        {"", kInap + kJalan, base},
        {"016", kInap, base + " RAWAT INAP"},
        {" 16", kInap, base + " RAWAT INAP"},
        {"18", kJalan, base + " RAWAT JALAN"},
        // another number: outside the wards and the theatre, the title as designed
        {"24", kJalan, base},
        {"25", {}, base},
    };
    // recorder.clear() at the top of each case means printed() reads only the document printed in
    // that case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.departemen.toStdString());
        recorder.clear();
        // With view "false" the report goes to print, which printed() reads back; the clinic test
        // shows that "true" opens a preview window instead.
        QString kasir = "1", from = "2024-03-01", to = "2024-03-31", dept = c.departemen, none, nama = "Sri",
                view = "false";
        report_window::beginCall();
        defaultInstance<frmLaporanPendapatanInap>().CetakLaporanPendapatan(kasir, from, to, dept, none, none,
                                                                           nama, view);
        const auto doc = printed("Pendapatan");
        QStringList expected = c.rows;
        // Sorting turns kInap + kJalan, which holds two EKG rows, into one ordered list; the check
        // passes only if the rows read back come in that same order.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(rows(doc, kVolumeFields), expected);
        testsupport::department::expectTexts(
            doc, {{"txtJudul", c.title},
                  {"txtPeriode", "Periode : 01-03-2024  s/d  31-03-2024"},
                  {"txtDicetakOleh", "Sri"},
                  {"txtNamaRs", "Rumah Sakit Umum Daerah Velmara"},
                  {"txtKontakRs", "Email. info@velmara.example, Website www.velmara.example"}});
    }
}

// Room 2 is R104-2's visit room, so the room filter alone narrows the listing to kJalan even
// though no department is given.
TEST_F(VolumeAndRecaps, VolumeListingRoomGroupClassAndBadDepartment) {
    QString kasir = "1", from = "2024-03-01", to = "2024-03-31", dept, ruangan = "2", kelompok, nama = "Sri",
            view = "false";
    report_window::beginCall();
    defaultInstance<frmLaporanPendapatanInap>().CetakLaporanPendapatan(kasir, from, to, dept, ruangan,
                                                                       kelompok, nama, view);
    // kJalan is already in sorted order, so no sorting is needed before comparing.
    EXPECT_EQ(rows(printed("Pendapatan"), kVolumeFields), kJalan);

    // per class: the visit without a class drops out
    recorder.clear();
    // An empty class places no class filter: only R104-2's visit, which has no class, drops out,
    // leaving the seven kInap lines. Only the row count is checked.
    QString kelas;
    report_window::beginCall();
    QString noRoom;
    defaultInstance<frmLaporanPendapatanInapPerKelas>().CetakLaporanPendapatan(kasir, from, to, dept, noRoom,
                                                                               kelompok, kelas, nama, view);
    auto doc = printed("Pendapatan");
    EXPECT_EQ(rows(doc, {"fldnamaproduk", "fldnamakelas"}).size(), kInap.size());
    EXPECT_EQ(doc.textOf("txtJudul"), "LAPORAN VOLUME KEGIATAN DAN PENDAPATAN PER KELAS");

    recorder.clear();
    // No visit has class 2 (R104-1 is class 1 and R104-2 has none), so no product rows print; the
    // title still carries both the RAWAT INAP and the PER KELAS suffix.
    kelas = "2";
    QString inap = "16";
    report_window::beginCall();
    defaultInstance<frmLaporanPendapatanInapPerKelas>().CetakLaporanPendapatan(kasir, from, to, inap, noRoom,
                                                                               kelompok, kelas, nama, view);
    doc = printed("Pendapatan");
    EXPECT_TRUE(doc.textsOf("fldnamaproduk").isEmpty());
    EXPECT_EQ(doc.textOf("txtJudul"), "LAPORAN VOLUME KEGIATAN DAN PENDAPATAN RAWAT INAP PER KELAS");

    // a department that is no number ends in the message box: nothing printed
    recorder.clear();
    QString letters = "inap";
    report_window::beginCall();
    defaultInstance<frmLaporanPendapatanInap>().CetakLaporanPendapatan(kasir, from, to, letters, noRoom,
                                                                       kelompok, nama, view);
    // The call for letters must leave the recorder empty.
    expectNothingPrinted();
}

TEST_F(VolumeAndRecaps, StaffGroupListingRules) {
    struct Case {
        // A ksm of "8" keeps only dr. Budi's R104-2 (Karcis and Konsultasi). With "7" and
        // department 24, R104-1's lines come back, including the Deposit shown with a thousands
        // separator as 1,000.00.
        QString departemen, ksm;
        QStringList rows;
    };
    // billable lines only; the product rules by department (group 1 is not
    // among the staff groups' procedures); a priced kind-25 line is
    // accommodation only where the department asks for no kind
    const Case cases[] = {
        {"",
         "",
         {"Kamar Kelas I|Akomodasi|100.00|2", "Kamar VIP|Akomodasi|500.00|1", "Karcis|Akomodasi|25.00|1",
          "Konsultasi Spesialis|Visit|50.00|1", "Ventilator|Sewa Alat|300.00|1",
          "Visite Dokter|Visit|40.00|1"}},
        {"16",
         "",
         {"Kamar Kelas I|Akomodasi|100.00|2", "Kamar VIP||500.00|1", "Ventilator|Sewa Alat|300.00|1",
          "Visite Dokter|Visit|40.00|1"}},
        {"18", "", {"Karcis|Akomodasi|25.00|1", "Konsultasi Spesialis|Visit|50.00|1"}},
        {"", "8", {"Karcis|Akomodasi|25.00|1", "Konsultasi Spesialis|Visit|50.00|1"}},
        // another number: no department and no product rule
        {"24",
         "7",
         {"Deposit|Akomodasi|1,000.00|1", "EKG||80.00|1", "Kamar Kelas I|Akomodasi|100.00|2",
          "Kamar VIP|Akomodasi|500.00|1", "Lain-lain||5.00|1", "Ventilator|Sewa Alat|300.00|1",
          "Visite Dokter|Visit|40.00|1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.departemen + "/" + c.ksm).toStdString());
        recorder.clear();
        QString kasir = "1", from = "2024-03-01", to = "2024-03-31", dept = c.departemen, none, ksm = c.ksm,
                nama = "Sri", view = "false";
        report_window::beginCall();
        defaultInstance<frmLaporanPendapatanInapKsm>().CetakLaporanPendapatan(kasir, from, to, dept, none,
                                                                              none, ksm, nama, view);
        // Compared without sorting: each expected list is written in sorted order.
        EXPECT_EQ(rows(printed("Pendapatan"), kVolumeFields), c.rows);
    }
}

// The recap gives one row per room and kind with a single column filled. Kamar Kelas I 100 x2
// gives Akomodasi 100.00, volume 2 (the price, not 200). Konsultasi 50 with discount 5 gives
// 50.00, volume 1 and 5.00. Administrasi 30 lands under Tindakan, volume 1.
TEST_F(VolumeAndRecaps, RecapColumnsByKind) {
    const QStringList fields = {"fldnamaruangan", "fldAkomodasi",   "fldVolAkomodasi",
                                "fldVisit",       "fldKonsultasi",  "fldVolKonsultasi",
                                "fldTindakan",    "fldVolTindakan", "fldhargadiscount"};
    struct Case {
        QString departemen;
        QStringList rows;
        QString title;
    };
    // the physiotherapy (kind 15) is left out; the line without quantity keeps its price
    const QStringList anggrek = {
        "Anggrek|0.00|0|0.00|0.00|0|80.00||0.00", "Anggrek|0.00|0|0.00|0.00|0|30.00|1|0.00",
        "Anggrek|0.00|0|0.00|50.00|1|0.00|0|5.00", "Anggrek|100.00|2|0.00|0.00|0|0.00|0|0.00"};
    // Poli Dalam's Visite 40 lands in the Visit column, which has no volume column beside it.
    const QString poli = "Poli Dalam|0.00|0|40.00|0.00|0|0.00|0|0.00";
    // With 24 the recap has no rows but the RAWAT JALAN title, unlike the volume listing, where 24
    // keeps the plain title.
    const Case cases[] = {
        {"", anggrek + QStringList{poli}, "REKAPITULASI PENDAPATAN"},
        {"16", anggrek, "REKAPITULASI PENDAPATAN RAWAT INAP"},
        {"18", {poli}, "REKAPITULASI PENDAPATAN RAWAT JALAN"},
        {"24", {}, "REKAPITULASI PENDAPATAN RAWAT JALAN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.departemen.toStdString());
        recorder.clear();
        QString kasir = "1", from = "2024-04-01", to = "2024-04-30", dept = c.departemen, none, nama = "Sri",
                view = "false";
        report_window::beginCall();
        defaultInstance<frmCrRekapPendapatanInap>().CetakLaporanPendapatan(kasir, from, to, dept, none, nama,
                                                                           view);
        const auto doc = printed("Pendapatan");
        QStringList expected = c.rows;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(rows(doc, fields), expected);
        EXPECT_EQ(doc.textOf("txtJudul"), c.title);
    }
}

// noreg takes registrations separated by "|": "R105-1|R105-2" matches the same rows as an empty
// filter. "R105-1|" with department 18 matches none, because R105-1 is an Anggrek visit.
TEST_F(VolumeAndRecaps, DailyDetailByRegistrationsAndClass) {
    struct Case {
        QString noreg, departemen, kelas;
        QStringList rows; // noreg|patient|tindakan|volume
        QString title;
    };
    // R105-1 has five lines but four rows here; the Fisioterapi 70 that the recap leaves out shows
    // as Tindakan 70.00, volume 1. The EKG with no quantity keeps 80.00 and shows an empty volume.
    const QStringList r1 = {"R105-1|Ani|70.00|1", "R105-1|Ani|80.00|", "R105-1|Ani|0.00|0",
                            "R105-1|Ani|0.00|0"};
    const QString r2 = "R105-2|Budi|0.00|0";
    const QString base = "RINCIAN PENDAPATAN HARIAN PER KELAS";
    // Class "1" keeps only R105-1, both alone and with department 16, since R105-2's visit has no
    // class.
    const Case cases[] = {
        {"", "", "", r1 + QStringList{r2}, base},
        {"R105-1|R105-2", "", "", r1 + QStringList{r2}, base},
        {"R105-2", "", "", {r2}, base},
        {"R105-1|", "18", "", {}, base + " RAWAT JALAN"},
        {"", "16", "1", r1, base + " RAWAT INAP"},
        {"", "", "1", r1, base},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.noreg + "/" + c.departemen + "/" + c.kelas).toStdString());
        recorder.clear();
        QString kasir = "1", from = "2024-04-01", to = "2024-04-30", noreg = c.noreg, dept = c.departemen,
                none, kelas = c.kelas, nama = "Sri", view = "false";
        report_window::beginCall();
        defaultInstance<frmCrRincianPendapatanHarianPerKelas>().CetakLaporanPendapatan(
            kasir, from, to, noreg, dept, none, kelas, nama, view);
        const auto doc = printed("Pendapatan");
        QStringList expected = c.rows;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(rows(doc, {"fldnoregistrasi", "fldnamapasien", "fldTindakan", "fldVolTindakan"}), expected);
        EXPECT_EQ(doc.textOf("txtJudul"), c.title);
    }
    // another department number keeps the template's title; letters fail after the texts
    recorder.clear();
    QString kasir = "1", from = "2024-04-01", to = "2024-04-30", noreg, dept = "x", none, nama = "Sri",
            view = "false";
    report_window::beginCall();
    // Both the room and the class are passed empty, so only the letters in the department decide
    // the outcome.
    defaultInstance<frmCrRincianPendapatanHarianPerKelas>().CetakLaporanPendapatan(
        kasir, from, to, noreg, dept, none, none, nama, view);
    // The department "x" fails after the texts are set, and still nothing reaches the recorder.
    expectNothingPrinted();
}

} // namespace
