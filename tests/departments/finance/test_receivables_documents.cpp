// The receivables documents against the test database, on postings whose
// sums are worked out by hand:
//
//  guarantor bill  bill  registration        company  share       paid     posting
//  SPP-1           SP-1  R1 2024-03-01 (g5)  1        400,000.00  250,000  pst-1   three service lines
//  SPP-2           SP-2  R2 2024-03-05 (g3)  2        200,000.50  50,000   pst-1   the latest registration
//  SPP-3           SP-3  R3 2024-03-03 (g5)  1        1,000,000   0        pst-1   not verified
//  SPP-4           SP-4  R4 2024-04-02 (g5)  1        50,000      60,000   P2      its room has no name
//  SPP-5           SP-5  R5 2024-05-02 (g3)  2        70,000      0        P3      posting cancelled
//
// Postings: pst-1 2024-03-10, P2 2024-04-05, P3 2024-05-02 (disabled), P4
// 2024-06-01 without bills.
// R1 has a second, newer bill SP-1B (2024-03-02, guarantor part 250,000) of
// no guarantor bill. Receipts of group 76: 150,000 on SP-1 2024-03-20,
// 100,000 on SP-1 2024-04-01, 50,000 on SP-2 2024-03-02; a receipt of
// group 1 of 999 on SP-1 2024-03-15.
//
// July, company 3 (PT Tiga):
//  SPP-7   SP-7  R7  300,000 paid 0       pst-7 (2024-07-10)  two equal consultations of 150,000
//  SPP-8A  SP-8  R8   60,000 paid 50,000  pst-8 (2024-07-11)  two guarantor bills of one bill,
//  SPP-8B  SP-8  R8   40,000 paid 30,000  pst-8               both posted
// SP-8 has two receipts of group 76 alike in date and description
// ("Bayar 8", 2024-07-15): 50,000 and 30,000.
#include "departments/finance/receivables/frmCRKartuPiutangPerusahaan.h"
#include "departments/finance/receivables/frmCRLaporanTagihanPenjamin.h"
#include "departments/finance/receivables/frmCRLaporanTagihanPenjaminSurat.h"
#include "departments/finance/receivables/frmCRLaporanTagihanSuratPasien.h"
#include "departments/finance/receivables/frmCRPembayaranPiutangPerusahaan.h"
#include "departments/finance/receivables/frmCetakKuitansiPiutangPenjamin.h"
#include "departments/finance/receivables/frmCetakKuitansiPiutangPenjaminPasien.h"
#include "departments/finance/receivables/frmTransaksiPiutangPerusahaan.h"
#include "tests/support/department/DepartmentTestEnvironment.h"
#include "tests/support/department/PrintDate.h"

#include <QCoreApplication>

#include <functional>

namespace {

using report_window::defaultInstance;
using report_window::lastOutcome;
using testsupport::department::expectTexts;

// The SQL rows behind the table above. SP-1's guarantor part is 100,000 while SPP-1 carries
// 400,000, and SP-2 has 210,000 to pay against SPP-2's 200,000.50. Because the figures differ,
// each expected figure shows which of the two a document reads. PP-3 has quantity 2, price 100,000
// and a 5,000 discount.
const char* kFixture = R"sql(
INSERT INTO kelompokpasien_m (id, kelompokpasien) VALUES (3, 'Asuransi'), (5, 'Perusahaan');
INSERT INTO ruangan_m (id, namaruangan) VALUES (10, 'Poli Dalam'), (11, NULL);
INSERT INTO rekanan_m (id, namarekanan, alamatlengkap) VALUES (1, 'PT Satu', 'Jl. Satu'), (2, 'PT Dua', NULL),
  (3, 'PT Tiga', NULL);
INSERT INTO pegawai_m (id, namalengkap) VALUES (1, 'Ani Poster');
INSERT INTO loginuser_s (id, namauser, objectpegawaifk) VALUES (1, 'ani', 1);
INSERT INTO pasien_m (id, nocm, namapasien) VALUES (1, '0001', 'Budi'), (2, '0002', 'Citra'), (3, '0003', 'Dedi'),
  (4, '0004', 'Eka');
INSERT INTO kelompokproduk_m (id, kelompokproduk) VALUES (26, 'Konsultasi'), (1, 'Tindakan');
INSERT INTO jenisproduk_m (id, jenisproduk, objectkelompokprodukfk) VALUES (601, 'Konsul', 26), (602, 'Tindakan', 1);
INSERT INTO detailjenisproduk_m (id, detailjenisproduk, objectjenisprodukfk) VALUES (601, 'Konsul', 601), (602, 'Tindakan', 602);
INSERT INTO produk_m (id, namaproduk, objectdetailjenisprodukfk) VALUES
  (395, 'Karcis', NULL), (601, 'Konsultasi', 601), (602, 'EKG', 602);
INSERT INTO pasiendaftar_t (norec, noregistrasi, tglregistrasi, nocmfk, objectkelompokpasienlastfk, objectrekananfk) VALUES
  ('PD-1', 'R1', '2024-03-01 08:00', 1, 5, 1), ('PD-2', 'R2', '2024-03-05 08:00', 2, 3, 2),
  ('PD-3', 'R3', '2024-03-03 08:00', 3, 5, 1), ('PD-4', 'R4', '2024-04-02 08:00', 1, 5, 1),
  ('PD-5', 'R5', '2024-05-02 08:00', 2, 3, 2), ('PD-7', 'R7', '2024-07-01 08:00', 4, 5, 3),
  ('PD-8', 'R8', '2024-07-02 08:00', 4, 5, 3);
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk) VALUES
  ('AP-1', 'PD-1', 10), ('AP-2', 'PD-2', 10), ('AP-3', 'PD-3', 10), ('AP-4', 'PD-4', 11), ('AP-5', 'PD-5', 10),
  ('AP-7', 'PD-7', 10), ('AP-8', 'PD-8', 10);
INSERT INTO strukpelayanan_t (norec, noregistrasifk, objectruanganfk, tglstruk, totalharusdibayar, totalprekanan) VALUES
  ('SP-1', 'PD-1', 10, '2024-03-01 12:00', 400000, 100000), ('SP-1B', 'PD-1', 10, '2024-03-02 12:00', 250000, 250000),
  ('SP-2', 'PD-2', 10, '2024-03-05 12:00', 210000, 200000.50), ('SP-3', 'PD-3', 10, '2024-03-03 12:00', 1000000, 1000000),
  ('SP-4', 'PD-4', 11, '2024-04-02 12:00', 50000, 50000), ('SP-5', 'PD-5', 10, '2024-05-02 12:00', 70000, 70000),
  ('SP-7', 'PD-7', 10, '2024-07-01 12:00', 300000, 300000), ('SP-8', 'PD-8', 10, '2024-07-02 12:00', 100000, 100000);
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, jumlah, hargajual, hargadiscount, strukfk) VALUES
  ('PP-1', 'AP-1', 395, 1, 50000, NULL, 'SP-1'), ('PP-2', 'AP-1', 601, 1, 150000, 0, 'SP-1'),
  ('PP-3', 'AP-1', 602, 2, 100000, 5000, 'SP-1'), ('PP-1B', 'AP-1', 601, 1, 250000, 0, 'SP-1B'),
  ('PP-4', 'AP-2', 602, 1, 200000.50, 0, 'SP-2'), ('PP-5', 'AP-3', 602, 1, 1000000, 0, 'SP-3'),
  ('PP-6', 'AP-4', 601, 1, 50000, 0, 'SP-4'), ('PP-7', 'AP-5', 601, 1, 70000, 0, 'SP-5'),
  ('PP-7A', 'AP-7', 601, 1, 150000, 0, 'SP-7'), ('PP-7B', 'AP-7', 601, 1, 150000, 0, 'SP-7'),
  ('PP-8', 'AP-8', 602, 1, 100000, 0, 'SP-8');
INSERT INTO strukpelayananpenjamin_t (norec, nostrukfk, totalppenjamin, totalharusdibayar, totalsudahdibayar, totalbiaya, noverifikasi) VALUES
  ('SPP-1', 'SP-1', 400000, 400000, 250000, 400000, 'V1'), ('SPP-2', 'SP-2', 200000.50, 200000.50, 50000, 210000, 'V2'),
  ('SPP-3', 'SP-3', 1000000, 1000000, 0, 1000000, NULL), ('SPP-4', 'SP-4', 50000, 50000, 60000, 50000, 'V4'),
  ('SPP-5', 'SP-5', 70000, 70000, 0, 70000, 'V5'), ('SPP-7', 'SP-7', 300000, 300000, 0, 300000, 'V7'),
  ('SPP-8A', 'SP-8', 60000, 60000, 50000, 60000, 'V8A'), ('SPP-8B', 'SP-8', 40000, 40000, 30000, 40000, 'V8B');
INSERT INTO strukposting_t (norec, noposting, tglposting, keteranganlainnya, statusenabled, kdhistorylogins) VALUES
  ('STP-1', 'pst-1', '2024-03-10 10:00', 'Posting Maret', true, 1),
  ('STP-2', 'P2', '2024-04-05 10:00', 'Posting April', true, 1),
  ('STP-3', 'P3', '2024-05-02 10:00', 'Posting Mei', false, 1),
  ('STP-4', 'P4', '2024-06-01 10:00', 'Posting tanpa tagihan', true, 1),
  ('STP-7', 'pst-7', '2024-07-10 10:00', 'Posting Juli', true, 1),
  ('STP-8', 'pst-8', '2024-07-11 10:00', 'Posting Juli II', true, 1);
INSERT INTO postinghutangpiutang_t (norec, noposting, nostrukfk) VALUES
  ('PHP-1', 'pst-1', 'SPP-1'), ('PHP-2', 'pst-1', 'SPP-2'), ('PHP-3', 'pst-1', 'SPP-3'),
  ('PHP-4', 'P2', 'SPP-4'), ('PHP-5', 'P3', 'SPP-5'), ('PHP-7', 'pst-7', 'SPP-7'), ('PHP-8A', 'pst-8', 'SPP-8A'),
  ('PHP-8B', 'pst-8', 'SPP-8B');
INSERT INTO strukbuktipenerimaan_t (norec, nostrukfk, tglsbm, totaldibayar, keteranganlainnya, objectkelompoktransaksifk) VALUES
  ('SBM-1', 'SP-1', '2024-03-20 10:00', 150000, 'Bayar 1', 76), ('SBM-2', 'SP-1', '2024-04-01 10:00', 100000, 'Bayar 2', 76),
  ('SBM-3', 'SP-2', '2024-03-02 10:00', 50000, 'Bayar 3', 76), ('SBM-4', 'SP-1', '2024-03-15 10:00', 999, 'Iur', 1),
  ('SBM-8A', 'SP-8', '2024-07-15 10:00', 50000, 'Bayar 8', 76), ('SBM-8B', 'SP-8', '2024-07-15 10:00', 30000, 'Bayar 8', 76);
)sql";

// Shared fixture for every test here. The fixture rows are loaded once per suite into values. Each
// test then gets an environment with named printers. The helpers read the one recorded print job
// as named texts or as joined rows.
class Receivables : public testsupport::department::DepartmentTest {
protected:
    // Runs once, before the first test of the suite. loadFixture's result stays in the static
    // values, and every SetUp passes it on to setUpEnvironment.
    static void SetUpTestSuite() { values = testsupport::department::loadFixture(kFixture); }
    void SetUp() override {
        REQUIRE_DATABASE();
        // Each pair maps a report setting name to a printer name, and printed() later checks a job
        // against that name. For example, the posting receipt must reach "Kw-Printer" and the
        // balance recap "Saldo-Printer". ASSERT_NO_FATAL_FAILURE ends SetUp when the environment
        // fails, so no test body runs on it.
        ASSERT_NO_FATAL_FAILURE(setUpEnvironment(values,
                                                 {{"Kwitansi", "Kw-Printer"},
                                                  {"LaporanTagihanPenjamin", "Tagihan-Printer"},
                                                  {"LaporanKartuPiutangPerusahaan", "Kartu-Printer"},
                                                  {"LaporanRekapSaldoPiutangPerusahaan", "Saldo-Printer"},
                                                  {"LaporanPembayaranPiutangPerusahaan", "Bayar-Printer"},
                                                  {"LaporanPenerimaan", "Penerimaan-Printer"}},
                                                 {.openConnection = true, .applicationVersion = {}, .beginCall = true}));
        // Takes the shared test profile and replaces only its address line. The registration
        // letter's txtAlamatRs can then be compared with kAddressLine text for text.
        service::db::ProfileRecord profile = testsupport::department::velmaraProfile();
        profile.AddressLine = kAddressLine;
        service::db::SetHospitalProfile(profile);
    }
    // The registration letter's letterhead prints the profile's one address line.
    static inline const QString kAddressLine =
        QStringLiteral("Jl. Merdeka No. 10 Kode Pos : 40111 Tlpn. (022) 555-0100 Fax. (022) 555-0101");
    // Expected txtKontakRs of the registration letter. SetUp leaves this part of the profile as
    // velmaraProfile returns it.
    static inline const QString kContactLine =
        QStringLiteral("Email. info@velmara.example, Website www.velmara.example");
    void TearDown() override { tearDownEnvironment(); }

    // The one document a direct print sent; fails unless exactly one.
    const platform::document::RenderedDocument& printed(const char* printer) {
        // Runs pending deleteLater deletions before the outcome and the job list are read. Report
        // windows the call queued for deletion are then gone. The tests that expect no job flush
        // the same way before their checks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
        EXPECT_EQ(recorder.jobs().size(), 1);
        // The static empty document lets the function return a reference even when nothing was
        // printed. The size check above has already recorded that failure. Text checks on the
        // empty document then fail on missing fields instead of indexing an empty list.
        static const platform::document::RenderedDocument none;
        if (recorder.jobs().isEmpty()) return none;
        EXPECT_EQ(recorder.jobs().front().printer, printer);
        return recorder.jobs().front().document;
    }

    // Each row as its fields' texts joined by "|", in print order.
    static QStringList rows(const platform::document::RenderedDocument& doc, const QStringList& fields) {
        // One list of texts per field, each list in print order; they are zipped row by row below.
        QList<QStringList> columns;
        for (const QString& f : fields)
            columns << doc.textsOf(f);
        QStringList lines;
        // The first field decides how many rows there are. With fields whose texts are {"1","2"}
        // and {"x"}, the lines are "1|x" and "2|?". A short column shows as "?", so a count
        // mismatch fails the comparison. Extra texts in a later column are dropped. fields must
        // not be empty, since front() is read.
        for (int i = 0; i < columns.front().size(); ++i) {
            QStringList cells;
            for (const QStringList& c : columns)
                cells << (i < c.size() ? c[i] : QStringLiteral("?"));
            lines << cells.join('|');
        }
        return lines;
    }

    // Every document call in these tests goes through here, so report_window::beginCall comes
    // before each call. SetUp starts only the first one, through its beginCall option.
    static void fresh(const std::function<void()>& call) {
        report_window::beginCall();
        call();
    }

    // Rows returned by loadFixture, shared by all tests of the suite and filled once in
    // SetUpTestSuite.
    static testsupport::DbValues values;
};

testsupport::DbValues Receivables::values;

// The total 600,000.50 is SPP-1's 400,000 plus SPP-2's 200,000.50. Adding 3,000 of stamp duty
// gives 603,000.50, yet the amount and its words expect 603,000.00, so the fraction is dropped
// there. The posting number, the company and the words come out upper-cased ("pst-1" prints as
// "PST-1").
TEST_F(Receivables, PostingReceiptCountsEachVerifiedBillOnce) {
    QString kasir = "K9", posting = "pst-1", nama = "Sri", view = "false";
    fresh([&] {
        defaultInstance<frmCetakKuitansiPiutangPenjamin>().CetakKuitansiPiutangPenjamin(kasir, posting, nama,
                                                                                        view);
    });
    // SP-1's three lines count its bill once; the unverified SPP-3 is left out.
    expectTexts(printed("Kw-Printer"), {{"txtNoPosting", "PST-1"},
                                        {"txtNamaRekanan", "PT DUA"},
                                        {"fldTotal", "600,000.50"},
                                        {"fldMaterai", "3,000.00"},
                                        {"txtJumlah", "603,000.00"},
                                        {"txtTerbilang", "# ENAM RATUS TIGA RIBU  RUPIAH #"},
                                        {"txtNamaPrinted", "Sri"},
                                        {"txtTempat", "Velmara, "},
                                        {"txtNamaRs", "Rumah Sakit Umum Daerah Velmara"}});
}

// The letter and the listing for the same posting must reach the same 600,000.50 total and the
// same 603,000.00 with stamp duty. The listing adds per-line and per-bill detail.
TEST_F(Receivables, PostingLetterAndListingShareTheBillsOfThePosting) {
    QString kasir, posting = "pst-1", nama = "Sri", view = "false";
    fresh([&] {
        defaultInstance<frmCRLaporanTagihanPenjaminSurat>().CetakLaporanTagihanPenjaminSurat(kasir, posting,
                                                                                             nama, view);
    });
    expectTexts(printed("Tagihan-Printer"), {{"txtNamaRekanan", "PT DUA"},
                                             {"fldTotal", "600,000.50"},
                                             {"fldMaterai", "3,000.00"},
                                             {"txtGrandTotal", "603,000.00"},
                                             {"txtTerbilang", "# ENAM RATUS TIGA RIBU  RUPIAH #"}});

    // The letter's job is cleared, because printed() expects exactly one job, the listing's.
    recorder.clear();
    fresh([&] {
        defaultInstance<frmCRLaporanTagihanPenjamin>().CetakLaporanTagihanPenjamin(kasir, posting, nama,
                                                                                   view);
    });
    // R1's three service lines each fill one of the three amount columns. The 200,000.00 line is 2
    // × 100,000, so PP-3's 5,000 discount is not taken off in the row.
    const auto& doc = printed("Tagihan-Printer");
    // One line per service line; each bill closes with what the guarantor owes of it.
    EXPECT_EQ(rows(doc, {"fldnoregistrasi", "fldnamaruangan", "fldkarcis", "fldkonsul", "fldtindakan"}),
              (QStringList{"R1|Poli Dalam|50,000.00|0.00|0.00", "R1|Poli Dalam|0.00|150,000.00|0.00",
                           "R1|Poli Dalam|0.00|0.00|200,000.00", "R2|Poli Dalam|0.00|0.00|200,000.50"}));
    // fldbb has one text per bill. R1's 100,000.00 is SP-1's own guarantor part, not SPP-1's
    // 400,000. R2's 200,000.50 equals both SP-2's and SPP-2's.
    EXPECT_EQ(doc.textsOf("fldbb"), (QStringList{"100,000.00", "200,000.50"}));
    expectTexts(doc, {{"fldTotal", "600,000.50"},
                      {"fldMaterai", "3,000.00"},
                      {"fldGrandTotal", "603,000.00"},
                      {"txtTerbilang", "# ENAM RATUS TIGA RIBU  RUPIAH #"},
                      {"txtNamaPrinted", "Sri"}});
}

// P4 has no bills at all. The listing still delivers a document, with no rows, zero sums and "#
// NOL #" as the words. The posting receipt and the posting letter for P4 deliver nothing instead,
// as AKeyThatSelectsNothingPrintsNothing expects.
TEST_F(Receivables, ListingOfAPostingWithoutVerifiedBillsIsEmpty) {
    QString kasir, posting = "P4", nama = "Sri", view = "false";
    fresh([&] {
        defaultInstance<frmCRLaporanTagihanPenjamin>().CetakLaporanTagihanPenjamin(kasir, posting, nama,
                                                                                   view);
    });
    const auto& doc = printed("Tagihan-Printer");
    // No registration text at all, so rows() of this document would also be empty.
    EXPECT_TRUE(doc.textsOf("fldnoregistrasi").isEmpty());
    expectTexts(doc, {{"fldTotal", "0.00"},
                      {"fldMaterai", "0.00"},
                      {"fldGrandTotal", "0.00"},
                      {"txtTerbilang", "# NOL #"}});
}

// R1 has SP-1 and the later SP-1B. The receipt's 250,000.00 is SP-1B's guarantor part, not SPP-1's
// 400,000 and not SP-1's 100,000. The purpose line is built from the upper-cased room name, and
// the patient line joins name, medical record number and registration with "/ ".
TEST_F(Receivables, PatientReceiptAndLetterReadTheNewestBill) {
    QString kasir, noreg = "R1", view = "false";
    fresh([&] {
        defaultInstance<frmCetakKuitansiPiutangPenjaminPasien>().CetakKuitansiPiutangPenjamin(kasir, noreg,
                                                                                              view);
    });
    // Amount and words stay at 250,000.00: the patient receipt adds nothing to fldTotal here.
    expectTexts(printed("Kw-Printer"), {{"txtKeperluan", "BIAYA PERAWATAN POLI DALAM"},
                                        {"txtPasien", "BUDI/ 0001/ R1"},
                                        {"txtNamaRekanan", "PT SATU"},
                                        {"fldTotal", "250,000.00"},
                                        {"txtJumlah", "250,000.00"},
                                        {"txtTerbilang", "# DUA RATUS LIMA PULUH RIBU  RUPIAH #"}});

    // No stamp duty on the registration letter, at 250,000 too.
    recorder.clear();
    // The registration letter reads the same newest bill. Its letterhead fields are compared with
    // the profile set in SetUp.
    fresh([&] {
        defaultInstance<frmCRLaporanTagihanSuratPasien>().CetakLaporanTagihanPenjaminSurat(kasir, noreg,
                                                                                           view);
    });
    expectTexts(printed("Tagihan-Printer"), {{"txtNoCm", "0001"},
                                             {"txtNamaPasien", "BUDI"},
                                             {"txtNoRegistrasi", "R1"},
                                             {"txtNamaRekanan", "PT SATU"},
                                             {"fldTotal", "250,000.00"},
                                             {"txtTotalBulat", "250,000.00"},
                                             {"txtTerbilang", "# DUA RATUS LIMA PULUH RIBU  RUPIAH #"},
                                             {"txtNamaRs", "Rumah Sakit Umum Daerah Velmara"},
                                             {"txtAlamatRs", kAddressLine},
                                             {"txtKontakRs", kContactLine}});

    recorder.clear();
    // R4's only room, 11, has a NULL name, so the purpose line ends in "-" instead of a room.
    noreg = "R4";
    fresh([&] {
        defaultInstance<frmCetakKuitansiPiutangPenjaminPasien>().CetakKuitansiPiutangPenjamin(kasir, noreg,
                                                                                              view);
    });
    expectTexts(printed("Kw-Printer"), {{"txtKeperluan", "BIAYA PERAWATAN -"}});
}

// Each of the five documents must carry its own template title and the long print date checked by
// the support helper. The table below pairs each title with its printer and its call.
TEST_F(Receivables, ReceiptsAndLettersAreDatedWithTheMonthsName) {
    QString kasir = "K9", posting = "pst-1", noreg = "R1", nama = "Sri", view = "false";
    const struct {
        const char* title;
        const char* printer;
        std::function<void()> call;
    } documents[] = {
        {"crKuitansiPiutangPenjamin", "Kw-Printer",
         [&] {
             defaultInstance<frmCetakKuitansiPiutangPenjamin>().CetakKuitansiPiutangPenjamin(kasir, posting,
                                                                                             nama, view);
         }},
        {"crLaporanTagihanPenjaminSurat", "Tagihan-Printer",
         [&] {
             defaultInstance<frmCRLaporanTagihanPenjaminSurat>().CetakLaporanTagihanPenjaminSurat(
                 kasir, posting, nama, view);
         }},
        {"crLaporanTagihanPenjamin", "Tagihan-Printer",
         [&] {
             defaultInstance<frmCRLaporanTagihanPenjamin>().CetakLaporanTagihanPenjamin(kasir, posting, nama,
                                                                                        view);
         }},
        {"crKuitansiPiutangPenjaminPasien", "Kw-Printer",
         [&] {
             defaultInstance<frmCetakKuitansiPiutangPenjaminPasien>().CetakKuitansiPiutangPenjamin(
                 kasir, noreg, view);
         }},
        {"crLaporanTagihanSuratPasien", "Tagihan-Printer",
         [&] {
             defaultInstance<frmCRLaporanTagihanSuratPasien>().CetakLaporanTagihanPenjaminSurat(kasir, noreg,
                                                                                                view);
         }},
    };
    // recorder.clear() before each call keeps printed() at one job per document. SCOPED_TRACE
    // names the document in any failure.
    for (const auto& d : documents) {
        SCOPED_TRACE(d.title);
        recorder.clear();
        fresh(d.call);
        const auto& doc = printed(d.printer);
        EXPECT_EQ(doc.title, d.title);
        testsupport::department::expectLongPrintDate(doc);
    }
}

// Each case must end undelivered, with exactly this reason text and no job. "NOPE" and "R9" match
// nothing in the fixture. P4 is a real posting with no bills, which the receipt and the letter
// treat as not found. The listing prints P4 empty instead.
TEST_F(Receivables, AKeyThatSelectsNothingPrintsNothing) {
    struct Case {
        const char* what;
        std::function<void(QString&)> call;
        QString key;
    };
    QString kasir, nama = "Sri", view = "false";
    const Case cases[] = {
        {"posting receipt",
         [&](QString& k) {
             defaultInstance<frmCetakKuitansiPiutangPenjamin>().CetakKuitansiPiutangPenjamin(kasir, k, nama,
                                                                                             view);
         },
         "NOPE"},
        // a posting without verified bills
        {"posting receipt",
         [&](QString& k) {
             defaultInstance<frmCetakKuitansiPiutangPenjamin>().CetakKuitansiPiutangPenjamin(kasir, k, nama,
                                                                                             view);
         },
         "P4"},
        {"posting letter",
         [&](QString& k) {
             defaultInstance<frmCRLaporanTagihanPenjaminSurat>().CetakLaporanTagihanPenjaminSurat(kasir, k,
                                                                                                  nama, view);
         },
         "P4"},
        {"posting letter",
         [&](QString& k) {
             defaultInstance<frmCRLaporanTagihanPenjaminSurat>().CetakLaporanTagihanPenjaminSurat(kasir, k,
                                                                                                  nama, view);
         },
         "NOPE"},
        {"listing",
         [&](QString& k) {
             defaultInstance<frmCRLaporanTagihanPenjamin>().CetakLaporanTagihanPenjamin(kasir, k, nama, view);
         },
         "NOPE"},
        {"patient receipt",
         [&](QString& k) {
             defaultInstance<frmCetakKuitansiPiutangPenjaminPasien>().CetakKuitansiPiutangPenjamin(kasir, k,
                                                                                                   view);
         },
         "R9"},
        {"registration letter",
         [&](QString& k) {
             defaultInstance<frmCRLaporanTagihanSuratPasien>().CetakLaporanTagihanPenjaminSurat(kasir, k,
                                                                                                view);
         },
         "R9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        recorder.clear();
        // call takes a QString& and cases is const, so the key is copied into a local that the
        // call may take by reference.
        QString key = c.key;
        fresh([&] { c.call(key); });
        // Flushes deferred deletions as printed() does, before the outcome and the job list are
        // read.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(lastOutcome().delivered);
        EXPECT_EQ(lastOutcome().reason, "Data tidak ditemukan");
        EXPECT_TRUE(recorder.jobs().isEmpty());
    }
}

// In the expected order, "P2" and "P3" come before "pst-1". Within one posting, a line without a
// receipt comes first with an empty date, then receipts follow by date: 15-03, 20-03, 01-04.
// SP-1's 999 receipt of group 1 still shows the same 150,000 balance as the others, which is
// 400,000 less the 250,000 paid.
TEST_F(Receivables, CardOverEveryCompanyOrOne) {
    const QStringList fields = {"fldNoPosting", "fldTanggal", "fldIdRekanan", "fldSaldo"};
    struct Case {
        QString company;
        QStringList rows;
        QString words;
    };
    // Every receipt of a bill, of any group, is a line; a bill without one a
    // line of its own. The words count each posted invoice line once, however
    // many receipts its bill has: what the balance recap prints.
    const Case cases[] = {
        // posted bills of every status, verified or not: 1,140,000 + 150,000.50
        // + 70,000 + 320,000, to the even 1,680,000
        {"",
         {"P2||KPS - 1|-10,000.00", "P3||KPS - 2|70,000.00", "pst-1||KPS - 1|1,000,000.00",
          "pst-1|02-03-2024|KPS - 2|150,000.50", "pst-1|15-03-2024|KPS - 1|150,000.00",
          "pst-1|20-03-2024|KPS - 1|150,000.00", "pst-1|01-04-2024|KPS - 1|150,000.00",
          "pst-7||KPS - 3|300,000.00", "pst-8|15-07-2024|KPS - 3|20,000.00"},
         "# SATU JUTA ENAM RATUS DELAPAN PULUH RIBU  RUPIAH #"},
        // SPP-1 150,000 (on three receipts) + SPP-3 1,000,000 + SPP-4 -10,000
        {"1",
         {"P2||KPS - 1|-10,000.00", "pst-1||KPS - 1|1,000,000.00", "pst-1|15-03-2024|KPS - 1|150,000.00",
          "pst-1|20-03-2024|KPS - 1|150,000.00", "pst-1|01-04-2024|KPS - 1|150,000.00"},
         "# SATU JUTA SERATUS EMPAT PULUH RIBU  RUPIAH #"},
        // Two receipts alike make one line, in which SPP-8A and SPP-8B count once:
        // 100,000 - 80,000.
        {"3", {"pst-7||KPS - 3|300,000.00", "pst-8|15-07-2024|KPS - 3|20,000.00"},
         "# TIGA RATUS DUA PULUH RIBU  RUPIAH #"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.company.toStdString());
        recorder.clear();
        // An empty company gives the card of every company; "1" and "3" give the card of one
        // company each.
        QString id = "ignored", company = c.company, nama = "Sri", view = "false";
        fresh([&] { defaultInstance<frmCRKartuPiutangPerusahaan>().Cetak(id, company, nama, view); });
        const auto& doc = printed("Kartu-Printer");
        // Compared as whole joined rows, so both the order and the number of lines count.
        EXPECT_EQ(rows(doc, fields), c.rows);
        EXPECT_EQ(doc.textOf("txtTerbilang"), c.words);
    }
}

// pst-7's bill has two lines of 150,000 each, which come out as one 300,000.00 row. The per-bill
// figure and the total are 300,000.00 as well. Stamp duty is 3,000 at this amount, making
// 303,000.00.
TEST_F(Receivables, ListingSumsEqualLinesOfABill) {
    QString kasir, posting = "pst-7", nama = "Sri", view = "false";
    fresh([&] {
        defaultInstance<frmCRLaporanTagihanPenjamin>().CetakLaporanTagihanPenjamin(kasir, posting, nama,
                                                                                   view);
    });
    const auto& doc = printed("Tagihan-Printer");
    // The two equal consultations make one row of both.
    EXPECT_EQ(rows(doc, {"fldnoregistrasi", "fldkarcis", "fldkonsul", "fldtindakan"}),
              QStringList{"R7|0.00|300,000.00|0.00"});
    expectTexts(doc, {{"fldTotalKonsul", "300,000.00"},
                      {"fldTotalTindakan", "0.00"},
                      {"fldaa", "300,000.00"},
                      {"fldbb", "300,000.00"},
                      {"fldTotal", "300,000.00"},
                      {"fldMaterai", "3,000.00"},
                      {"fldGrandTotal", "303,000.00"},
                      {"txtTerbilang", "# TIGA RATUS TIGA RIBU  RUPIAH #"}});

    // A bill of two guarantor bills lists its line once; the total is what both owe.
    recorder.clear();
    // pst-8 holds SPP-8A (60,000) and SPP-8B (40,000) of the one bill SP-8. The listing shows
    // SP-8's single 100,000 line once, not once per guarantor bill. Stamp duty is 0.00 here at
    // 100,000, but 3,000 at pst-7's 300,000.
    posting = "pst-8";
    fresh([&] {
        defaultInstance<frmCRLaporanTagihanPenjamin>().CetakLaporanTagihanPenjamin(kasir, posting, nama,
                                                                                   view);
    });
    const auto& twoShares = printed("Tagihan-Printer");
    EXPECT_EQ(rows(twoShares, {"fldnoregistrasi", "fldkonsul", "fldtindakan"}),
              QStringList{"R8|0.00|100,000.00"});
    // One per-bill figure for SP-8, which is what both guarantor bills owe together: 60,000 +
    // 40,000.
    EXPECT_EQ(twoShares.textsOf("fldbb"), QStringList{"100,000.00"});
    expectTexts(twoShares, {{"fldTotalTindakan", "100,000.00"},
                            {"fldTotal", "100,000.00"},
                            {"fldMaterai", "0.00"},
                            {"fldGrandTotal", "100,000.00"},
                            {"txtTerbilang", "# SERATUS RIBU  RUPIAH #"}});
}

// A bill with two posted guarantor bills and two receipts: every report
// counts each receipt and each invoice line once, and they agree.
TEST_F(Receivables, ABillOfTwoGuarantorBillsAndTwoReceiptsCountsOnce) {
    // Empty company and posting take every company and every posting in July.
    QString from = "2024-07-01", to = "2024-07-31", company, posting, nama = "Sri", view = "false";
    fresh([&] {
        defaultInstance<frmCRKartuPiutangPerusahaan>().cetakDetailPeriode(from, to, company, posting, nama,
                                                                          view);
    });
    // The period detail goes to "Tagihan-Printer", not to the card's "Kartu-Printer". Both pst-8
    // rows, the merged receipt "Bayar 8" and the posting row, show 100,000 owed, 80,000 paid and
    // 20,000 left. The words count the posting rows only: 300,000 + 20,000 = 320,000.
    const auto& detail = printed("Tagihan-Printer");
    EXPECT_EQ(rows(detail, {"fldNoPosting", "fldKeterangan", "fldTotalPenjamin", "fldTotalDibayar", "fldSaldo"}),
              (QStringList{"pst-7|Posting Juli|300,000.00|0.00|300,000.00",
                           "pst-8|Bayar 8|100,000.00|80,000.00|20,000.00",
                           "pst-8|Posting Juli II|100,000.00|80,000.00|20,000.00"}));
    EXPECT_EQ(detail.textOf("txtTerbilang"), "# TIGA RATUS DUA PULUH RIBU  RUPIAH #");

    recorder.clear();
    fresh([&] {
        defaultInstance<frmCRKartuPiutangPerusahaan>().cetakRekapSaldo(from, to, company, posting, nama,
                                                                       view);
    });
    // One recap row for company 3: pst-7's 300,000 plus pst-8's 20,000.
    const auto& recap = printed("Saldo-Printer");
    EXPECT_EQ(rows(recap, {"fldIdRekanan", "fldSaldo"}), QStringList{"KPS - 3|320,000.00"});
    EXPECT_EQ(recap.textOf("txtTerbilang"), "# TIGA RATUS DUA PULUH RIBU  RUPIAH #");

    const QStringList fields = {"fldTanggal", "fldNoPosting", "fldNamaRekanan", "fldKeterangan",
                                "fldTotalDibayar"};
    // The two "Bayar 8" receipts of 50,000 and 30,000 make a single 80,000.00 row in each payment
    // report below.
    const QStringList paid{"15-07-2024|pst-8|PT Tiga|Bayar 8|80,000.00"};
    recorder.clear();
    posting = "pst-8";
    // Payments of the one posting pst-8.
    fresh([&] { defaultInstance<frmCRPembayaranPiutangPerusahaan>().Cetak(posting, nama, view); });
    const auto& ofPosting = printed("Bayar-Printer");
    EXPECT_EQ(rows(ofPosting, fields), paid);
    EXPECT_EQ(ofPosting.textOf("txtTerbilang"), "# DELAPAN PULUH RIBU  RUPIAH #");

    recorder.clear();
    // Empty company and the empty value in the collecting argument take July's payments of every
    // company.
    QString collecting;
    fresh([&] {
        defaultInstance<frmCRPembayaranPiutangPerusahaan>().cetakTgl(from, to, company, collecting, nama,
                                                                     view);
    });
    const auto& ofPeriod = printed("Bayar-Printer");
    EXPECT_EQ(rows(ofPeriod, fields), paid);
    EXPECT_EQ(ofPeriod.textOf("txtTerbilang"), "# DELAPAN PULUH RIBU  RUPIAH #");

    recorder.clear();
    fresh([&] {
        defaultInstance<frmCRPembayaranPiutangPerusahaan>().cetakRekap(from, to, company, nama, view);
    });
    // The per-day recap has one day, 15-07-2024, carrying both receipts, so its total equals that
    // row.
    const auto& perDay = printed("Bayar-Printer");
    EXPECT_EQ(rows(perDay, {"fldTanggal", "fldTotalDibayar"}), QStringList{"15-07-2024|80,000.00"});
    EXPECT_EQ(perDay.textOf("fldTotal"), "80,000.00");
}

// The receipt rows carry the posting's date, 10-03-2024, and not the receipt dates. Bayar 1 and
// Bayar 2 both show SP-1's 150,000 balance. "Posting Maret" for company 1 is 150,000 + 1,000,000
// from SPP-3. SP-1's group-1 receipt "Iur" gets no row here, unlike on the card.
TEST_F(Receivables, DetailCountsEachPostedLineOnceInWords) {
    QString from = "2024-03-01", to = "2024-04-30", company, posting, nama = "Sri", view = "false";
    fresh([&] {
        defaultInstance<frmCRKartuPiutangPerusahaan>().cetakDetailPeriode(from, to, company, posting, nama,
                                                                          view);
    });
    const auto& doc = printed("Tagihan-Printer");
    // The payment rows (receipt descriptions) stand beside the posting rows;
    // the disabled posting P3 is out.
    EXPECT_EQ(
        rows(doc, {"fldTanggal", "fldNoPosting", "fldKeterangan", "fldIdRekanan", "fldSaldo"}),
        (QStringList{"10-03-2024|pst-1|Bayar 1|1|150,000.00", "10-03-2024|pst-1|Bayar 2|1|150,000.00",
                     "10-03-2024|pst-1|Bayar 3|2|150,000.50", "10-03-2024|pst-1|Posting Maret|1|1,150,000.00",
                     "10-03-2024|pst-1|Posting Maret|2|150,000.50",
                     "05-04-2024|P2|Posting April|1|-10,000.00"}));
    // The posting rows alone: 1,150,000 + 150,000.50 - 10,000 = 1,290,000.50,
    // to the even 1,290,000.
    EXPECT_EQ(doc.textOf("txtTerbilang"), "# SATU JUTA DUA RATUS SEMBILAN PULUH RIBU  RUPIAH #");

    recorder.clear();
    // With company 2 only, the rows left are SP-2's receipt and its posting row.
    company = "2";
    fresh([&] {
        defaultInstance<frmCRKartuPiutangPerusahaan>().cetakDetailPeriode(from, to, company, posting, nama,
                                                                          view);
    });
    EXPECT_EQ(printed("Tagihan-Printer").textsOf("fldKeterangan"), (QStringList{"Bayar 3", "Posting Maret"}));

    // The detail's own company label, which its template leaves to itself.
    view = "true";
    fresh([&] {
        defaultInstance<frmCRKartuPiutangPerusahaan>().cetakDetailPeriode(from, to, company, posting, nama,
                                                                          view);
    });
    // With view "true" the call shows a preview instead of printing, so the rows are read from the
    // preview window's first report. The label joins id and name as "KPS-2 PT Dua", without the
    // spaces of the printed "KPS - 2".
    const auto shown = previews<frmCRKartuPiutangPerusahaan>();
    ASSERT_EQ(shown.size(), 1);
    const platform::report::RowSet& data = shown.front()->reportAt(0)->Database().rows();
    ASSERT_EQ(data.size(), 2);
    EXPECT_EQ(data.value(0, "kps").toString(), "KPS-2 PT Dua");
    EXPECT_EQ(data.value(0, "adm").toInt(), 0);
}

// Company 1 is 150,000 + 1,000,000 - 10,000 = 1,140,000. Company 2 is 150,000.50 plus P3's 70,000,
// which makes 220,000.50. Together that is 1,360,000.50, and the words give 1,360,000.
TEST_F(Receivables, BalanceRecapPerCompanyAndMonth) {
    QString from = "2024-03-01", to = "2024-05-31", company, posting, nama = "Sri", view = "false";
    fresh([&] {
        defaultInstance<frmCRKartuPiutangPerusahaan>().cetakRekapSaldo(from, to, company, posting, nama,
                                                                       view);
    });
    const auto& doc = printed("Saldo-Printer");
    // No status condition: the disabled P3 counts for company 2.
    EXPECT_EQ(rows(doc, {"fldIdRekanan", "fldNamaRekanan", "fldSaldo"}),
              (QStringList{"KPS - 1|PT Satu|1,140,000.00", "KPS - 2|PT Dua|220,000.50"}));
    // The period runs from March to May, but only the month of the start date, Maret, is printed.
    expectTexts(doc, {{"txtPeriode", "Periode : Maret"},
                      {"txtTerbilang", "# SATU JUTA TIGA RATUS ENAM PULUH RIBU  RUPIAH #"}});

    recorder.clear();
    // P2 alone gives -10,000.00. Its words are empty between the hashes, so a negative sum gets no
    // words.
    posting = "P2";
    fresh([&] {
        defaultInstance<frmCRKartuPiutangPerusahaan>().cetakRekapSaldo(from, to, company, posting, nama,
                                                                       view);
    });
    expectTexts(printed("Saldo-Printer"), {{"fldSaldo", "-10,000.00"}, {"txtTerbilang", "#  #"}});

    recorder.clear();
    // A start date that is not a date ends undelivered with no job; the reason is not checked.
    from = "kemarin";
    fresh([&] {
        defaultInstance<frmCRKartuPiutangPerusahaan>().cetakRekapSaldo(from, to, company, posting, nama,
                                                                       view);
    });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(lastOutcome().delivered);
    EXPECT_TRUE(recorder.jobs().isEmpty());
}

TEST_F(Receivables, APreviewPrintsTheReportItShows) {
    // The recap fills the second template of the card window; the preview's
    // print button sends that one, on the printer the list was loaded with.
    QString from = "2024-03-01", to = "2024-05-31", company, posting, nama = "Sri", view = "true";
    fresh([&] {
        defaultInstance<frmCRKartuPiutangPerusahaan>().cetakRekapSaldo(from, to, company, posting, nama,
                                                                       view);
    });
    // A preview counts as delivered although no job is sent. The job appears only when the
    // preview's print button is clicked.
    EXPECT_TRUE(lastOutcome().delivered);
    EXPECT_TRUE(recorder.jobs().isEmpty());
    const auto shown = previews<frmCRKartuPiutangPerusahaan>();
    ASSERT_EQ(shown.size(), 1);
    // The job goes to "Penerimaan-Printer", not to "Saldo-Printer", which a direct recap print
    // uses.
    shown.front()->cmdCetak_Click();
    ASSERT_EQ(recorder.jobs().size(), 1);
    EXPECT_EQ(recorder.jobs().front().printer, "Penerimaan-Printer");
    EXPECT_EQ(recorder.jobs().front().document.textOf("txtPeriode"), "Periode : Maret");

    // The payment recap in the payments window, likewise.
    recorder.clear();
    // A period from 2024-03-01 to 2024-04-30; the payment recap's period line names only the start
    // month and year.
    QString days = "2024-04-30";
    fresh([&] {
        defaultInstance<frmCRPembayaranPiutangPerusahaan>().cetakRekap(from, days, company, nama, view);
    });
    const auto payments = previews<frmCRPembayaranPiutangPerusahaan>();
    ASSERT_EQ(payments.size(), 1);
    payments.front()->cmdCetak_Click();
    ASSERT_EQ(recorder.jobs().size(), 1);
    EXPECT_EQ(recorder.jobs().front().document.textOf("txtPeriode"), "Periode Maret 2024");
}

// Only receipts of group 76 appear, so SP-1's 999 receipt of group 1 is absent. p3 (02-03) comes
// first: rows go by date, not by bill. The sum is 50,000 + 150,000 + 100,000 = 300,000. A print by
// posting leaves the period line empty.
TEST_F(Receivables, PaymentsOfAPostingAndOfAPeriod) {
    const QStringList fields = {"fldTanggal", "fldNoPosting", "fldNamaRekanan", "fldKeterangan",
                                "fldTotalDibayar"};
    const QString p3 = "02-03-2024|pst-1|PT Dua|Bayar 3|50,000.00";
    const QString p1 = "20-03-2024|pst-1|PT Satu|Bayar 1|150,000.00";
    const QString p2 = "01-04-2024|pst-1|PT Satu|Bayar 2|100,000.00";
    QString posting = "pst-1", nama = "Sri", view = "false";
    fresh([&] { defaultInstance<frmCRPembayaranPiutangPerusahaan>().Cetak(posting, nama, view); });
    const auto& doc = printed("Bayar-Printer");
    EXPECT_EQ(rows(doc, fields), (QStringList{p3, p1, p2}));
    expectTexts(doc, {{"txtTerbilang", "# TIGA RATUS RIBU  RUPIAH #"}, {"txtPeriode", ""}});

    recorder.clear();
    // In March alone, p2 of 01-04 drops out, leaving 50,000 + 150,000 = 200,000.
    QString from = "2024-03-01", to = "2024-03-31", company, collecting;
    fresh([&] {
        defaultInstance<frmCRPembayaranPiutangPerusahaan>().cetakTgl(from, to, company, collecting, nama,
                                                                     view);
    });
    const auto& period = printed("Bayar-Printer");
    EXPECT_EQ(rows(period, fields), (QStringList{p3, p1}));
    expectTexts(period, {{"txtPeriode", "Periode : 2024-03-01 s/d 2024-03-31"},
                         {"txtTerbilang", "# DUA RATUS RIBU  RUPIAH #"}});

    recorder.clear();
    // Company 2 keeps only SP-2's receipt.
    company = "2";
    fresh([&] {
        defaultInstance<frmCRPembayaranPiutangPerusahaan>().cetakTgl(from, to, company, collecting, nama,
                                                                     view);
    });
    EXPECT_EQ(rows(printed("Bayar-Printer"), fields), (QStringList{p3}));
}

// The days are in date order. As text, "01-04-2024" would sort before "02-03-2024", and the
// expected order puts it last. The total is 50,000 + 150,000 + 100,000.
TEST_F(Receivables, PaymentRecapKeepsTheDaysInDateOrder) {
    QString from = "2024-03-01", to = "2024-04-30", company, nama = "Sri", view = "false";
    fresh([&] {
        defaultInstance<frmCRPembayaranPiutangPerusahaan>().cetakRekap(from, to, company, nama, view);
    });
    const auto& doc = printed("Bayar-Printer");
    EXPECT_EQ(rows(doc, {"fldTanggal", "fldTotalDibayar"}),
              (QStringList{"02-03-2024|50,000.00", "20-03-2024|150,000.00", "01-04-2024|100,000.00"}));
    expectTexts(doc, {{"txtPeriode", "Periode Maret 2024"}, {"fldTotal", "300,000.00"}});

    recorder.clear();
    // Company 1 drops SP-2's 02-03 receipt, which belongs to company 2.
    company = "1";
    fresh([&] {
        defaultInstance<frmCRPembayaranPiutangPerusahaan>().cetakRekap(from, to, company, nama, view);
    });
    EXPECT_EQ(printed("Bayar-Printer").textsOf("fldTanggal"), (QStringList{"20-03-2024", "01-04-2024"}));
}

// One row per posted registration. The balance is the guarantor share less what has been paid, for
// example R1 400,000 - 250,000 = 150,000. The first case sums to 150,000 + 150,000.50 + 1,000,000
// - 10,000 = 1,290,000.50, and its words give 1,290,000. Group "3" keeps R2 alone. Company "1" up
// to March 31 leaves out April's R4.
TEST_F(Receivables, TransactionsOfValidPostings) {
    const QStringList fields = {"fldNoPosting", "fldNoRegistrasi", "fldKelompokPasien", "fldSaldo"};
    struct Case {
        QString group;
        QString company;
        QString to;
        QStringList rows;
        QString words;
    };
    const Case cases[] = {
        // P3 is cancelled; SPP-3 is posted, verified or not
        {"",
         "",
         "2024-05-31",
         {"pst-1|R1|Perusahaan|150,000.00", "pst-1|R2|Asuransi|150,000.50",
          "pst-1|R3|Perusahaan|1,000,000.00", "P2|R4|Perusahaan|-10,000.00"},
         "# SATU JUTA DUA RATUS SEMBILAN PULUH RIBU  RUPIAH #"},
        {"3", "", "2024-05-31", {"pst-1|R2|Asuransi|150,000.50"}, "# SERATUS LIMA PULUH RIBU  RUPIAH #"},
        {"",
         "1",
         "2024-03-31",
         {"pst-1|R1|Perusahaan|150,000.00", "pst-1|R3|Perusahaan|1,000,000.00"},
         "# SATU JUTA SERATUS LIMA PULUH RIBU  RUPIAH #"},
        {"", "", "2024-03-01", {}, "# NOL #"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.group + "/" + c.company + "/" + c.to).toStdString());
        recorder.clear();
        // Only the case ending 2024-03-01 starts from 2024-02-01; every other case starts from
        // 2024-03-01. txtPeriode is then expected to join this start date with the case's end
        // date.
        QString from = c.to == "2024-03-01" ? "2024-02-01" : "2024-03-01", to = c.to, group = c.group,
                company = c.company, nama = "Sri", view = "false";
        fresh([&] {
            defaultInstance<frmTransaksiPiutangPerusahaan>().cetakTgl(from, to, group, company, nama, view);
        });
        const auto& doc = printed("Bayar-Printer");
        EXPECT_EQ(rows(doc, fields), c.rows);
        expectTexts(doc, {{"txtTerbilang", c.words}, {"txtPeriode", "Periode : " + from + " s/d " + c.to}});
    }

    recorder.clear();
    // April with company 1 selects R4 alone, at -10,000.
    QString from = "2024-04-01", to = "2024-04-30", group, company = "1", nama = "Sri", view = "false";
    fresh([&] {
        defaultInstance<frmTransaksiPiutangPerusahaan>().cetakTgl(from, to, group, company, nama, view);
    });
    // A negative sum prints empty words between the hashes, as the balance recap does for P2.
    EXPECT_EQ(printed("Bayar-Printer").textOf("txtTerbilang"), "#  #");
}

} // namespace
