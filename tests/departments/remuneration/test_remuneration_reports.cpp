// The remuneration reports against the test database, on shares whose sums
// are worked out by hand:
//
//  share  service  room          doctor        type  amount  note
//  S1     PP-1     20 Melati     1 dr. Sama    7     100
//  S2,S3  PP-1     20 Melati     1             8     40, 10  two paramedic shares of one service
//  S4     PP-2     20 Melati     1             7     100
//  S5     PP-2     20 Melati     1             9     5
//  S6-S10 PP-3     10 Paviliun*  2 dr. Sama    7 200, 10 20, 11 30, 12 15, 13 99
//  S11    PP-4     20 Melati     3 dr. Lain    7     70      visit R3 cancelled
//  S12    -        20 Melati     3             7     1000    at the cut-off 2019-05-31 23:59: out
//  S13    -        20 Melati     3             7     1       a minute after the cut-off
//  S14    -        21 Melati     none          8     7
//  S15    -        20 Melati     1             7     5000    batch of November: out of the period
//  (* executive room)
//
// PP-1 (09:00) and PP-2 (11:00): one product, price 100,000, quantity 2, of
// visit R1 discharged 2024-12-31 15:00. PP-3: visit R2, still in care. PP-4:
// visit R3, discharged 2024-12-10, cancelled.
#include "departments/remuneration/frmLaporanDetailRemunerasi.h"
#include "departments/remuneration/frmLaporanRekapRemunerasi.h"
#include "departments/remuneration/frmLaporanRemunerasi.h"
#include "tests/support/department/DepartmentTestEnvironment.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

using report_window::defaultInstance;
using report_window::lastOutcome;

// Fixture data behind the table in the file header. It is loaded once per suite in SetUpTestSuite.
const char* kFixture = R"sql(
INSERT INTO departemen_m (id, namadepartemen) VALUES (16, 'Rawat Inap'), (18, 'Rawat Jalan');
INSERT INTO ruangan_m (id, namaruangan, objectdepartemenfk, iseksekutif) VALUES
  (10, 'Paviliun', 18, true), (20, 'Melati', 16, false), (21, 'Melati', 18, false);
INSERT INTO pegawai_m (id, namalengkap) VALUES (1, 'dr. Sama'), (2, 'dr. Sama'), (3, 'dr. Lain');
INSERT INTO pasien_m (id, nocm, namapasien) VALUES (1, '0001', 'Ani'), (2, '0002', 'Budi');
INSERT INTO produk_m (id, namaproduk) VALUES (501, 'Visite'), (502, 'EKG');
INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, tglpulang) VALUES
  ('PD-1', 'R1', 1, '2024-12-31 15:00'), ('PD-2', 'R2', 2, NULL), ('PD-3', 'R3', 2, '2024-12-10 10:00');
INSERT INTO batalregistrasi_t (norec, pasiendaftarfk) VALUES ('BR-3', 'PD-3');
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk) VALUES
  ('APD-1', 'PD-1', 20), ('APD-2', 'PD-2', 10), ('APD-3', 'PD-3', 20);
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, tglpelayanan, jumlah, hargasatuan, isparamedis, iscito) VALUES
  ('PP-1', 'APD-1', 501, '2024-12-05 09:00', 2, 100000, true, false),
  ('PP-2', 'APD-1', 501, '2024-12-05 11:00', 2, 100000, true, false),
  ('PP-3', 'APD-2', 502, '2024-12-06 10:00', 1, 50000, false, true),
  ('PP-4', 'APD-3', 502, '2024-12-10 08:00', 1, 50000, false, false);
INSERT INTO strukpagu_t (norec, periodeawal) VALUES ('SPG-12', '2024-12-01'), ('SPG-11', '2024-11-01');
INSERT INTO strukdetailpagu_t (norec, strukpagufk, pelayananpasienfk, produkfk, ruanganfk, dokterid, jenispagufk,
                               jenispagunilai, tglpelayanan) VALUES
  ('S1', 'SPG-12', 'PP-1', 501, 20, 1, 7, 100, '2024-12-05 09:00'),
  ('S2', 'SPG-12', 'PP-1', 501, 20, 1, 8, 40, '2024-12-05 09:00'),
  ('S3', 'SPG-12', 'PP-1', 501, 20, 1, 8, 10, '2024-12-05 09:00'),
  ('S4', 'SPG-12', 'PP-2', 501, 20, 1, 7, 100, '2024-12-05 11:00'),
  ('S5', 'SPG-12', 'PP-2', 501, 20, 1, 9, 5, '2024-12-05 11:00'),
  ('S6', 'SPG-12', 'PP-3', 502, 10, 2, 7, 200, '2024-12-06 10:00'),
  ('S7', 'SPG-12', 'PP-3', 502, 10, 2, 10, 20, '2024-12-06 10:00'),
  ('S8', 'SPG-12', 'PP-3', 502, 10, 2, 11, 30, '2024-12-06 10:00'),
  ('S9', 'SPG-12', 'PP-3', 502, 10, 2, 12, 15, '2024-12-06 10:00'),
  ('S10', 'SPG-12', 'PP-3', 502, 10, 2, 13, 99, '2024-12-06 10:00'),
  ('S11', 'SPG-12', 'PP-4', 502, 20, 3, 7, 70, '2024-12-10 08:00'),
  ('S12', 'SPG-12', NULL, 502, 20, 3, 7, 1000, '2019-05-31 23:59'),
  ('S13', 'SPG-12', NULL, 502, 20, 3, 7, 1, '2019-06-01 00:00'),
  ('S14', 'SPG-12', NULL, 502, 21, NULL, 8, 7, '2024-12-07 10:00'),
  ('S15', 'SPG-11', NULL, 502, 20, 1, 7, 5000, '2024-11-07 10:00');
INSERT INTO strukclosing_t (norec, noclosing, tglclosing, statusenabled) VALUES
  ('SC-1', 'CL/2024/12', '2024-12-20 10:00', true), ('SC-2', 'CL/2024/11', '2024-11-20 10:00', false);
INSERT INTO detailjenispagu_t (id, detailjenispagu) VALUES (1, 'Jasa pelayanan');
INSERT INTO detailpegawaipagu_t (norec, strukclosingfk, norec_sdp, pegawaiid, jenis, jenispaginilaitotal, jpid, djpid) VALUES
  ('L3', 'SC-1', NULL, 1, 'Insentif', 300, 1, 1),
  ('L2', 'SC-1', 'S6', 2, NULL, 200, 1, 1),
  ('L1', 'SC-1', 'S1', 1, NULL, 100, 1, 1),
  ('L4', 'SC-1', 'S11', 3, NULL, 70, 1, 1),
  ('L5', 'SC-2', 'S4', 1, NULL, 100, 1, 1);
)sql";

class Remuneration : public testsupport::department::DepartmentTest {
protected:
    // Runs once, before any test in the suite. The loaded values are kept in a static member so
    // that every test's environment is built from the same data.
    static void SetUpTestSuite() { values = testsupport::department::loadFixture(kFixture); }
    void SetUp() override {
        REQUIRE_DATABASE();
        // The printer keys "Billing" and "LaporanRekapRemun" map to the names the tests compare
        // against. ASSERT_NO_FATAL_FAILURE ends SetUp if building the environment failed fatally.
        ASSERT_NO_FATAL_FAILURE(setUpEnvironment(
            values, {{"Billing", "Billing-Printer"}, {"LaporanRekapRemun", "Rekap-Remun"}}, {.beginCall = true}));
    }
    void TearDown() override { tearDownEnvironment(); }

    // The one document a direct print sent; fails unless exactly one.
    const platform::document::RenderedDocument& printed(const char* printer) {
        // Pending DeferredDelete events are delivered before the outcome and jobs are read, the
        // same step the preview test takes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
        EXPECT_EQ(recorder.jobs().size(), 1);
        // When nothing was printed, a static empty document is returned. The caller still gets a
        // valid reference, and its field checks fail instead of reading an empty list.
        static const platform::document::RenderedDocument none;
        if (recorder.jobs().isEmpty()) return none;
        EXPECT_EQ(recorder.jobs().front().printer, printer);
        return recorder.jobs().front().document;
    }

    // Each row as its columns' texts joined by "|", sorted (the recaps set no order).
    static QStringList rows(const platform::document::RenderedDocument& doc, const QStringList& fields,
                            bool sorted = true) {
        QList<QStringList> columns;
        for (const QString& f : fields) columns << doc.textsOf(f);
        QStringList lines;
        // The row count comes from the first field. A shorter column fills its missing cells with
        // "?", so with texts {a, c} and {b}, the rows are "a|b" and "c|?".
        for (int i = 0; i < columns.front().size(); ++i) {
            QStringList cells;
            for (const QStringList& c : columns) cells << (i < c.size() ? c[i] : QStringLiteral("?"));
            lines << cells.join('|');
        }
        // The closing report passes sorted = false because its line order is itself under test.
        if (sorted) std::sort(lines.begin(), lines.end());
        return lines;
    }

    static testsupport::DbValues values;
};

testsupport::DbValues Remuneration::values;

// Worked sums: doctor 1 gets 200.00 (S1 + S4) as JasaDr and 50.00 (S2 40 + S3 10) as paramedic.
// Doctor 2 gets 200.00 from S6, and doctor 3 gets 71.00 (S11 70 + S13 1). Only the exact
// lower-case "true" selects the executive room. "TRUE" and "x" both give the non-executive rows.
TEST_F(Remuneration, DoctorRecapPerDoctorByShareType) {
    struct Case {
        QString status;
        QString dokter;
        QStringList rows; // name|JasaDr|Paramedis
    };
    const Case cases[] = {
        // two doctors of one name keep their rows; the cut-off minute, other
        // periods and shares without a doctor count for nobody
        {"", "", {"dr. Lain|71.00|0.00", "dr. Sama|200.00|0.00", "dr. Sama|200.00|50.00"}},
        {"true", "", {"dr. Sama|200.00|0.00"}},
        {"TRUE", "", {"dr. Lain|71.00|0.00", "dr. Sama|200.00|50.00"}},
        {"x", "", {"dr. Lain|71.00|0.00", "dr. Sama|200.00|50.00"}},
        {"", "2", {"dr. Sama|200.00|0.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status.toStdString() + "/" + c.dokter.toStdString());
        recorder.clear();
        // Every argument is a named QString because the report method takes them by reference.
        QString nama = "Sri", from = "2024-12-01", to = "2024-12-31", dokter = c.dokter, status = c.status,
                view = "false";
        report_window::beginCall();
        defaultInstance<frmLaporanRekapRemunerasi>().CetakLaporan(nama, from, to, dokter, status, view);
        const auto& doc = printed("Rekap-Remun");
        EXPECT_EQ(rows(doc, {"fldnamalengkap", "fldJasaDr", "fldParamedis"}), c.rows);
        EXPECT_EQ(doc.textOf("txtPeriode"), "Periode : 2024-12-01 s/d 2024-12-31");
        EXPECT_EQ(doc.textOf("txtNamaPrinted"), "Sri");
    }
}

TEST_F(Remuneration, RoomRecapPerRoomInAllSixColumns) {
    struct Case {
        QString status;
        QString ruangan;
        QStringList rows; // room|JasaDr|Paramedis|PostRemun|Direksi|StaffDireksi|Manajemen
    };
    // Worked sums for room 20: JasaDr 271.00 = S1 100 + S4 100 + S11 70 + S13 1. Paramedis 50.00 =
    // S2 + S3. PostRemun 5.00 comes from S5.
    const QString melati20 = "Melati|271.00|50.00|5.00|0.00|0.00|0.00";
    const QString melati21 = "Melati|0.00|7.00|0.00|0.00|0.00|0.00";
    // Worked sums for the room: 200.00 from S6, then 20.00, 30.00 and 15.00 from S7 to S9 (types
    // 10 to 12). S10's 99 (type 13) appears in no column.
    const QString paviliun = "Paviliun|200.00|0.00|0.00|20.00|30.00|15.00";
    const Case cases[] = {
        {"", "", {melati21, melati20, paviliun}},
        {"true", "", {paviliun}},
        {"false", "", {melati21, melati20}},
        {"", "21", {melati21}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status.toStdString() + "/" + c.ruangan.toStdString());
        recorder.clear();
        // dept is left as a default-constructed, null QString.
        QString nama = "Sri", from = "2024-12-01", to = "2024-12-31", dept, ruangan = c.ruangan, status = c.status,
                view = "false";
        report_window::beginCall();
        defaultInstance<frmLaporanDetailRemunerasi>().CetakLaporan(nama, from, to, dept, ruangan, status, view);
        const auto& doc = printed("Billing-Printer");
        EXPECT_EQ(rows(doc, {"fldnamaruangan", "fldJasaDr", "fldParamedis", "fldPostRemun", "fldDireksi",
                             "fldStaffDireksi", "fldManajemen"}),
                  c.rows);
    }
}

TEST_F(Remuneration, DetailListsOfTheDischargedVisits) {
    const QStringList fields = {"fldtglpelayanan", "fldnocm", "fldnoregistrasi", "fldnamaruangan", "fldnamaproduk",
                                "fldisparamedis", "fldiscito", "fldhargasatuan", "fldqty", "fldtotal"};
    struct Case {
        bool doctors;
        QString dokter;
        QString to;
        QStringList rows;
        QString doctorLine;
        QString title;
    };
    // Worked line r1: quantity 4 = 2 + 2 from PP-1 and PP-2, and total 255.00 = S1 100 + S2 40 +
    // S3 10 + S4 100 + S5 5. Line r3 takes 70.00 from S11. Dates in this list read month-day-year.
    const QString r1 = "12-05-2024|0001|R1|Melati|Visite|V||100,000.00|4|255.00";
    const QString r3 = "12-10-2024|0002|R3|Melati|EKG|||50,000.00|1|70.00";
    const Case cases[] = {
        // the two services of one day make one line: both quantities, all shares;
        // R1's discharge at 15:00 on the bare end date is in; R2 (in care) is not
        {true, "", "2024-12-31", {r1, r3}, "", "LAPORAN DETAIL REMUNERASI DOKTER"},
        {true, "", "2024-12-30", {r3}, "", "LAPORAN DETAIL REMUNERASI DOKTER"},
        {true, "2", "2024-12-31", {}, "Dokter : dr. Sama", "LAPORAN DETAIL REMUNERASI DOKTER"},
        {true, "999", "2024-12-31", {}, "Dokter : - ", "LAPORAN DETAIL REMUNERASI DOKTER"},
        // one line per service time, each service's quantity once however many shares
        {false, "", "2024-12-31", {"05/12/2024 09:00:00|0001|R1|Melati|Visite|V||100,000.00|2|50.00"}, "",
         "LAPORAN DETAIL REMUNERASI PARAMEDIS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dokter.toStdString() + "/" + c.to.toStdString());
        recorder.clear();
        QString nama = "Sri", from = "2024-12-01", to = c.to, dept, ruangan, dokter = c.dokter, status,
                view = "false";
        report_window::beginCall();
        auto& window = defaultInstance<frmLaporanDetailRemunerasi>();
        if (c.doctors)
            window.CetakLaporanDetailDokter(nama, from, to, dept, ruangan, dokter, status, view);
        else
            window.CetakLaporanDetailParamedis(nama, from, to, dept, ruangan, status, view);
        const auto& doc = printed("Billing-Printer");
        EXPECT_EQ(rows(doc, fields), c.rows);
        EXPECT_EQ(doc.textOf("txtDokter"), c.doctorLine);
        EXPECT_EQ(doc.textOf("txtJudul"), c.title);
        // The period line repeats the given end date exactly as sent.
        EXPECT_EQ(doc.textOf("txtPeriode"), "Periode : 2024-12-01 s/d " + c.to);
    }
}

TEST_F(Remuneration, ClosingReportLinesOldestServiceFirst) {
    const QStringList fields = {"fldtglpelayanan", "fldnocm", "fldnamapasien", "fldnamaproduk", "fldparamedis",
                                "fldcito", "fldhargasatuan", "fldjenispagunilai"};
    // l1 comes from L1 via S1: the price 200,000.00 is PP-1's 100,000 times its quantity of 2. l2
    // comes from L2 via S6. l3 comes from L3, which has no share: it is dated by the closing, has
    // "-" for the patient and shows its type in the product column.
    const QString l1 = "05-12-2024|0001|Ani|Visite|v|-|200,000.00|100.00";
    const QString l2 = "06-12-2024|0002|Budi|EKG|-|v|50,000.00|200.00";
    const QString l3 = "20-12-2024|-|-|Insentif|-|-|0.00|300.00";
    struct Case {
        QString noclosing;
        QString dokter;
        QString ruangan;
        QStringList rows;
    };
    const Case cases[] = {
        // the cancelled visit's line and the disabled closing are out; the line
        // without a share comes last
        {"", "", "", {l1, l2, l3}},
        {"CL\\2024\\12", "", "", {l1, l2, l3}},
        {"CL/2024/12", "", "", {l1, l2, l3}},
        {"CL\\2024\\11", "", "", {}},
        {"", "1", "", {l1, l3}},
        {"", "", "10", {l2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.noclosing.toStdString() + "/" + c.dokter.toStdString());
        recorder.clear();
        QString ruangan = c.ruangan, dept, noclosing = c.noclosing, dokter = c.dokter, view = "false";
        report_window::beginCall();
        defaultInstance<frmLaporanRemunerasi>().CetakLaporan(ruangan, dept, noclosing, dokter, view);
        EXPECT_EQ(rows(printed("Billing-Printer"), fields, false), c.rows);
        EXPECT_EQ(noclosing, c.noclosing) << "the argument is left as sent";
    }
}

TEST_F(Remuneration, APreviewPrintsNothingAndItsButtonPrintsItsOwnList) {
    // view "true" opens a preview instead of sending a job, yet the outcome still reports
    // delivery.
    QString nama = "Sri", from = "2024-12-01", to = "2024-12-31", dept, ruangan, dokter, status, view = "true";
    report_window::beginCall();
    defaultInstance<frmLaporanDetailRemunerasi>().CetakLaporanDetailDokter(nama, from, to, dept, ruangan, dokter,
                                                                           status, view);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(lastOutcome().delivered);
    EXPECT_TRUE(recorder.jobs().isEmpty());
    const auto shown = previews<frmLaporanDetailRemunerasi>();
    ASSERT_EQ(shown.size(), 1);
    // The preview's print button prints its own doctor list, with the doctor title.
    shown.front()->cmdCetak_Click();
    ASSERT_EQ(recorder.jobs().size(), 1);
    EXPECT_EQ(recorder.jobs().front().document.textOf("txtJudul"), "LAPORAN DETAIL REMUNERASI DOKTER");
}

TEST_F(Remuneration, AFailingQueryAnswersError) {
    QString nama = "Sri", from = "not a date", to = "2024-12-31", dokter, status, view = "false";
    // runPrintCall runs the call and returns its outcome. "not a date" as the start date makes the
    // report fail, with a reason starting "Gagal mencetak" and no job recorded.
    const auto outcome = report_window::runPrintCall([&] {
        defaultInstance<frmLaporanRekapRemunerasi>().CetakLaporan(nama, from, to, dokter, status, view);
    });
    EXPECT_FALSE(outcome.delivered);
    EXPECT_TRUE(outcome.reason.startsWith("Gagal mencetak")) << outcome.reason.toStdString();
    EXPECT_TRUE(recorder.jobs().isEmpty());
}

} // namespace
