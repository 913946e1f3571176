// The patient payment receipt against the test database: the seven kinds,
// their texts and amounts, the rounding rule, and where the receipt goes.
#include "departments/cashier/ReceiptRounding.h"
#include "departments/cashier/frmCRCetakKuitansiPasienV2.h"
#include "platform/report/ReportViewer.h"
#include "service/settings/SavetoFile.h"
#include "tests/support/department/DepartmentTestEnvironment.h"

#include <QComboBox>

#include <map>

using platform::printing::JobRecorder;
using report_window::defaultInstance;
using report_window::lastOutcome;

namespace {

// Rows are chosen to drive the cases below. Registration 2401000001 has two payments, 1000.5 and
// 2000.5, against one struk. 'DEPOSIT0000001' is a 14-character receipt number. 'KD24000001'
// carries a negative amount. The 'DP24000002' deposit has no patient and no receiving employee.
// 'CT24000002' has an amount of 0. The 'PD-RI' stay has a discharge date and no patient group.
const char* kFixture = R"sql(
INSERT INTO pegawai_m (id, namalengkap) VALUES (1, 'Siti Aminah'), (2, 'Agus Salim');
INSERT INTO loginuser_s (id, namauser, objectpegawaifk) VALUES (1, 'siti', 1), (2, 'agus', 2);
INSERT INTO pasien_m (id, nocm, namapasien, tgllahir) VALUES
  (1, '00012345', 'Budi Santoso', '1980-05-17'),
  (2, '00067890', 'Ani Lestari', '1992-11-03');
INSERT INTO alamat_m (id, nocmfk, alamatlengkap) VALUES
  (1, 1, 'Jl. Kenanga 1'), (2, 1, 'Jl. Kenanga 2 (kantor)');
INSERT INTO departemen_m (id, namadepartemen) VALUES (16, 'Rawat Inap'), (18, 'Rawat Jalan');
INSERT INTO ruangan_m (id, namaruangan, objectdepartemenfk) VALUES
  (1, 'Poli Penyakit Dalam', 18), (2, 'Melati', 16);
INSERT INTO kelompokpasien_m (id, kelompokpasien) VALUES (1, 'Umum/Pribadi');

-- An outpatient visit paid in two halves, an inpatient stay, and a visit paid by instalments.
INSERT INTO pasiendaftar_t (norec, noregistrasi, tglregistrasi, tglpulang, nocmfk, objectruanganlastfk,
                            objectkelompokpasienlastfk, nosbmlastfk) VALUES
  ('PD-RJ', '2401000001', '2024-01-05 08:15', NULL, 1, 1, 1, 'SBM-A2'),
  ('PD-RI', '2401000002', '2024-01-05 21:40', '2024-01-09 10:00', 2, 2, NULL, NULL),
  ('PD-CT', '2401000003', '2024-01-15 08:00', NULL, 1, 1, 1, NULL);
INSERT INTO strukpelayanan_t (norec, nostruk, noregistrasifk, nocmfk, objectruanganfk, namapasien_klien,
                              totalharusdibayar, tglfaktur) VALUES
  ('SPNOREC000000000001', 'SP2401000001', 'PD-RJ', 1, 1, NULL, 3001, NULL),
  ('SPNOREC000000000002', 'SP2401000002', 'PD-RI', 2, 2, NULL, 12345, NULL),
  ('SP-OB', 'OB2402000009', NULL, NULL, NULL, 'pembeli apotek', 12345, '2024-02-01'),
  ('SP-NL', 'NL2402000010', NULL, NULL, 1, 'cv sinar', 12300, '2024-02-02'),
  ('SP-DEP', 'DS2400000001', NULL, 1, NULL, NULL, 0, NULL),
  ('SP-DEPX', 'DS2400000002', NULL, NULL, NULL, NULL, 0, NULL),
  ('SP-CT', 'SP2401000003', 'PD-CT', 1, 1, NULL, 5, NULL);
INSERT INTO strukbuktipenerimaan_t (norec, nosbm, nostrukfk, tglsbm, totaldibayar, keteranganlainnya,
                                    objectpegawaipenerimafk) VALUES
  ('SBM-A1', 'SBM2401000001', 'SPNOREC000000000001', '2024-01-05 09:00', 1000.5, NULL, 1),
  ('SBM-A2', 'SBM2401000002', 'SPNOREC000000000001', '2024-01-05 09:30', 2000.5, NULL, 1),
  ('SBM-RI', 'SBM2401000003', 'SPNOREC000000000002', '2024-01-09 11:00', 12345, NULL, 2),
  ('SBM-OB', 'SBM24020000001', 'SP-OB', '2024-02-01 14:05', 12345, NULL, 2),
  ('SBM-NL', 'SBM24020000002', 'SP-NL', '2024-02-02 10:00', 12300, NULL, 2),
  ('SBM-D14', 'DEPOSIT0000001', 'SP-NL', '2024-02-03 10:00', 12300, NULL, 2),
  ('SBM-DEP', 'DP24000001', 'SP-DEP', '2024-03-01 08:00', 500000, 'Pembayaran Deposit', 1),
  ('SBM-KD', 'KD24000001', 'SP-DEP', '2024-03-08 08:00', -250000, 'Pembayaran Deposit', 1),
  ('SBM-DEPX', 'DP24000002', 'SP-DEPX', '2024-03-02 08:00', 100000, 'Pembayaran Deposit', NULL),
  ('SBM-CT', 'CT24000001', 'SP-CT', '2024-01-20 08:00', 5, NULL, 1),
  ('SBM-CT0', 'CT24000002', 'SP-CT', '2024-01-21 08:00', 0, NULL, 1);
)sql";

// The fixture runs each test against a database filled from kFixture. The Kwitansi load key is
// mapped to the printer that direct prints and previews are expected to use.
class KuitansiPasien : public testsupport::department::DepartmentTest {
protected:
    // The fixture SQL is loaded once for the whole suite into the static values. Each SetUp then
    // builds its environment from those values.
    static void SetUpTestSuite() { values = testsupport::department::loadFixture(kFixture); }

    void SetUp() override {
        // ASSERT_NO_FATAL_FAILURE stops SetUp when building the environment fails fatally, so the
        // test body does not run against a half-built environment.
        REQUIRE_DATABASE();
        ASSERT_NO_FATAL_FAILURE(setUpEnvironment(values, {{"Kwitansi", "Kasir-Epson"}}));
    }

    // tearDownEnvironment undoes the environment that SetUp built.
    void TearDown() override { tearDownEnvironment(); }

    // One call as the cashier router makes it.
    void print(QString& id, QString& std, QString view = "false", QString user = "kasir01",
               short copies = 1) {
        // id and std are taken by non-const reference, and the lambda captures by reference,
        // because CetakUlangJenisKuitansi may rewrite them. The tests read them back: the kind
        // prefix is removed from id, and a total receipt empties std.
        report_window::runPrintCall([&] {
            defaultInstance<frmCRCetakKuitansiPasienV2>().CetakUlangJenisKuitansi(id, copies, user, std,
                                                                                  view);
        });
        // Windows scheduled for deletion are destroyed here, so later scans of the top-level
        // widgets see only windows that are still alive.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static testsupport::DbValues values;
};

// The static member needs this one definition outside the class.
testsupport::DbValues KuitansiPasien::values;

using testsupport::department::Texts;

// The cases are named by kind, and the id's form selects the kind. A is a plain registration
// number. B is a payment number, including 14 characters starting with DEPOSIT. C starts with
// DEPOSIT, D with KEMBALIDEPOSIT, E with KWITANSITOTAL and F with CICILANTAGIHAN. G is a
// registration number followed by a struk norec. Only the objects listed in a case are compared.
TEST_F(KuitansiPasien, KindsTextsAndAmounts) {
    struct Case {
        const char* what;
        QString id, std, user;
        Texts texts;
        // The value id holds after the call. For example, "DEPOSITDEPOSITDP24000001" becomes
        // "DP24000001", "KWITANSITOTAL2401000001" becomes "2401000001", and kinds A, B and G leave
        // the id unchanged.
        QString idAfter; // the id as the call leaves it
    };
    // The double space before RUPIAH is part of the expected words text.
    const QString words3000 = "TIGA RIBU  RUPIAH";
    // Worked amounts: in A, each half payment rounds to its even neighbour, 1000.5 to 1000 and
    // 2000.5 to 2000, giving 3000 with no rounding. In B, 12345 is raised to 12400 by 55. In E,
    // the caller's 251 is raised to 300 by 49. In F, 5 becomes 100 by 95. In D, the stored -250000
    // is shown as 250,000 with no rounding. In E and G, the std argument is not the payer.
    const std::vector<Case> cases = {
        {"A: two halves go to the even neighbour",
         "2401000001",
         "",
         "kasir01",
         {{"txtNoRegistrasi", "2401000001"},
          {"txtNoBayar", "SBM2401000001"},
          {"txtPembayar", "BUDI SANTOSO"},
          {"txtNamaPasien", "BUDI SANTOSO"},
          {"txtKeperluan", "BIAYA LAYANAN POLI PENYAKIT DALAM "},
          {"txtJumlah", "Rp. 3,000.00"},
          {"txtTerbilang", words3000},
          {"txtPembulatan", "Rp. 0.00"},
          {"txtTotalBulat", "Rp. 3,000.00"},
          {"txtRuangan", "POLI PENYAKIT DALAM"},
          {"txtNoCmTglLahir", "00012345/ 17-05-1980"},
          {"txtNoCm", "00012345"},
          {"txtNoCm2", "00012345"},
          {"txtTanggal", "05-01-2024"},
          {"txtKasir", "Siti Aminah"},
          {"txtJenisBayar", ""},
          {"txtIdentitas", "NAMA/MR/NO.REG  : BUDI SANTOSO/ 00012345/ 2401000001"},
          {"txtDicetakOleh", "kasir01"},
          {"txtNamaLengkapRs", "Rumah Sakit Umum Daerah Velmara"},
          {"txtNamaRs", "RSUD VELMARA"},
          {"txtAlamatRs", "Jl. Merdeka No. 10, 40111, Tlpn. (022) 555-0100, Fax. (022) 555-0101"},
          {"txtTempat", "Velmara, "}},
         "2401000001"},
        {"A: a payer given is printed in upper case",
         "2401000001",
         "ibu ani",
         "kasir01",
         {{"txtPembayar", "IBU ANI"}, {"txtNamaPasien", "BUDI SANTOSO"}},
         "2401000001"},
        {"B: a struk beginning with OB is a drug sale",
         "SBM24020000001",
         "",
         "kasir01",
         {{"txtNoRegistrasi", "OB2402000009"},
          {"txtPembayar", "PEMBELI APOTEK"},
          {"txtKeperluan", "BIAYA LAYANAN TINDAKAN NON LAYANAN  OBAT BEBAS"},
          {"txtJumlah", "Rp. 12,345.00"},
          {"txtPembulatan", "Rp. 55.00"},
          {"txtTotalBulat", "Rp. 12,400.00"},
          {"txtNoCm", "-"},
          {"txtNoCmTglLahir", "-/ 01-02-2024"},
          {"txtTanggal", "01-02-2024"},
          {"txtKasir", "Agus Salim"},
          {"txtJenisBayar", "Cara Bayar : Umum/Pribadi"},
          {"txtRuangan", "TINDAKAN NON LAYANAN"}},
         "SBM24020000001"},
        {"B: any other struk is a non-service sale",
         "SBM24020000002",
         "",
         "kasir01",
         {{"txtKeperluan", "BIAYA LAYANAN TINDAKAN NON LAYANAN  NON LAYANAN"},
          {"txtPembulatan", "Rp. 0.00"},
          {"txtTotalBulat", "Rp. 12,300.00"}},
         "SBM24020000002"},
        {"B: 14 characters beginning with DEPOSIT are still kind B",
         "DEPOSIT0000001",
         "",
         "kasir01",
         {{"txtNoBayar", "DEPOSIT0000001"},
          {"txtNoRegistrasi", "NL2402000010"},
          {"txtJenisBayar", "Cara Bayar : Umum/Pribadi"}},
         "DEPOSIT0000001"},
        {"C: every DEPOSIT is removed from the id",
         "DEPOSITDEPOSITDP24000001",
         "",
         "kasir01",
         {{"txtNoRegistrasi", "DS2400000001"},
          {"txtNoBayar", "DP24000001"},
          {"txtKeperluan", "PEMBAYARAN DEPOSIT"},
          {"txtJumlah", "Rp. 500,000.00"},
          {"txtTerbilang", "LIMA RATUS RIBU  RUPIAH"},
          {"txtJenisBayar", "Jenis Bayar : Pembayaran Deposit"},
          {"txtKasir", "Siti Aminah"},
          {"txtPembayar", "BUDI SANTOSO"}},
         "DP24000001"},
        {"C: no patient and no cashier still prints",
         "DEPOSITDP24000002",
         "",
         "kasir01",
         {{"txtPembayar", ""},
          {"txtNamaPasien", ""},
          {"txtNoCm", ""},
          {"txtKasir", ""},
          {"txtIdentitas", "NAMA/MR/NO.REG  : / / DS2400000002"},
          {"txtJumlah", "Rp. 100,000.00"}},
         "DP24000002"},
        {"D: a deposit return shows the amount paid back",
         "KEMBALIDEPOSITKD24000001",
         "ibu ani",
         "kasir01",
         {{"txtNoRegistrasi", "KD24000001"},
          {"txtKeperluan", "PENGEMBALIAN DEPOSIT"},
          {"txtJumlah", "Rp. 250,000.00"},
          {"txtTerbilang", "DUA RATUS LIMA PULUH RIBU  RUPIAH"},
          {"txtPembulatan", "Rp. 0.00"},
          {"txtTotalBulat", "Rp. 250,000.00"},
          {"txtPembayar", "RSUD VELMARA"},
          {"txtKasir", "Budi Santoso"},
          {"txtJenisBayar", "Jenis Bayar : Pengembalian Deposit"}},
         "KD24000001"},
        {"E: the total the caller gives",
         "KWITANSITOTAL2401000001",
         "251",
         "siti",
         {{"txtNoRegistrasi", "2401000001"},
          {"txtJumlah", "Rp. 251.00"},
          {"txtTerbilang", "DUA RATUS LIMA PULUH SATU  RUPIAH"},
          {"txtPembulatan", "Rp. 49.00"},
          {"txtTotalBulat", "Rp. 300.00"},
          {"txtPembayar", "BUDI SANTOSO"},
          {"txtKasir", "Siti Aminah"},
          {"txtTanggal", ""},
          {"txtNoBayar", "SBM2401000002"},
          {"txtKeperluan", "POLI PENYAKIT DALAM"}},
         "2401000001"},
        {"E: an unknown login and no last payment",
         "KWITANSITOTAL2401000002",
         "12345",
         "tidakada",
         {{"txtKasir", "-"},
          {"txtNoBayar", ""},
          {"txtPembulatan", "Rp. 55.00"},
          {"txtTotalBulat", "Rp. 12,400.00"}},
         "2401000002"},
        {"F: an instalment of 5 is rounded to 100",
         "CICILANTAGIHANCT24000001",
         "",
         "kasir01",
         {{"txtNoRegistrasi", "2401000003"},
          {"txtKeperluan", "BIAYA LAYANAN POLI PENYAKIT DALAM -"},
          {"txtJumlah", "Rp. 5.00"},
          {"txtPembulatan", "Rp. 95.00"},
          {"txtTotalBulat", "Rp. 100.00"},
          {"txtJenisBayar", "Cara Bayar : Cicilan Tagihan"},
          {"txtTerbilang", "LIMA  RUPIAH"}},
         "CT24000001"},
        {"F: a total of 0 has no rounding",
         "CICILANTAGIHANCT24000002",
         "",
         "kasir01",
         {{"txtJumlah", "Rp. 0.00"}, {"txtPembulatan", "Rp. 0.00"}, {"txtTotalBulat", "Rp. 0.00"}},
         "CT24000002"},
        {"G: one outpatient bill",
         "2401000001SPNOREC000000000001",
         "",
         "kasir01",
         {{"txtKeperluan", "BIAYA LAYANAN POLI PENYAKIT DALAM RAWAT JALAN 05-01-2024"},
          {"txtJenisBayar", "Cara Bayar : Umum/Pribadi"},
          {"txtJumlah", "Rp. 3,000.00"}},
         "2401000001SPNOREC000000000001"},
        {"G: one inpatient bill names the stay",
         "2401000002SPNOREC000000000002",
         "",
         "kasir01",
         {{"txtKeperluan", "BIAYA LAYANAN MELATI RAWAT INAP05-01-2024S/D09-01-2024"},
          {"txtJenisBayar", ""},
          {"txtKasir", "Agus Salim"},
          {"txtPembayar", "ANI LESTARI"}},
         "2401000002SPNOREC000000000002"},
    };
    // Each case starts with an empty recorder and fresh copies of id and std, because print may
    // overwrite both.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        recorder.clear();
        QString id = c.id, std = c.std;
        print(id, std, "false", c.user);
        // The id is checked after the call to pin down how the kind prefix is removed.
        EXPECT_EQ(id, c.idAfter);
        EXPECT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
        // A failure here aborts the whole test, skipping the remaining cases, before jobs()[0]
        // would be read from an empty list.
        ASSERT_EQ(recorder.jobs().size(), 1);
        const auto& doc = recorder.jobs()[0].document;
        // Objects not named in the case's map are not checked, so short cases test only the texts
        // they list.
        for (const auto& [object, text] : c.texts) {
            EXPECT_EQ(doc.textOf(object), text) << object.toStdString();
        }
    }
}

// A total receipt takes its amount from std and leaves std empty after printing. Text that is not
// a number fails in the database, so the outcome reason starts with the failure prefix and nothing
// prints.
TEST_F(KuitansiPasien, TotalReceiptEmptiesTheAmountItWasGiven) {
    QString id = "KWITANSITOTAL2401000001", std = "251";
    print(id, std);
    EXPECT_EQ(std, "");
    ASSERT_EQ(recorder.jobs().size(), 1);

    // An amount that is not a number fails in the database: nothing prints.
    recorder.clear();
    // Fresh variables are needed here because the first call left std empty.
    QString again = "KWITANSITOTAL2401000001", notANumber = "dua ratus";
    print(again, notANumber);
    EXPECT_TRUE(recorder.jobs().isEmpty());
    EXPECT_FALSE(lastOutcome().delivered);
    EXPECT_TRUE(lastOutcome().reason.startsWith("Gagal mencetak: ")) << lastOutcome().reason.toStdString();
}

// The payer on a deposit return comes from the NamaRsPengembalianDeposit service setting. Without
// that setting, the case list expects the same text as txtNamaRs, and the caller's std is ignored.
TEST_F(KuitansiPasien, DepositReturnPayerIsASetting) {
    service::settings::WriteServiceSetting("NamaRsPengembalianDeposit", "RS VELMARA MEDIKA");
    QString id = "KEMBALIDEPOSITKD24000001", std;
    print(id, std);
    ASSERT_EQ(recorder.jobs().size(), 1);
    EXPECT_EQ(recorder.jobs()[0].document.textOf("txtPembayar"), "RS VELMARA MEDIKA");
}

// A successful receipt is printed first so that its rows are left in the shared recordset. The
// unknown, empty, non-numeric and 11-digit ids must then still give no job and a non-empty reason
// instead of reprinting those rows.
TEST_F(KuitansiPasien, NothingToPrintIsNotDelivered) {
    // A receipt printed first leaves its rows in the shared recordset.
    QString earlier = "2401000001", std;
    print(earlier, std);
    ASSERT_EQ(recorder.jobs().size(), 1);
    recorder.clear();

    for (const QString& unknown :
         {QString("2409999999"), QString(""), QString("ABC"), QString("24010000011")}) {
        SCOPED_TRACE(unknown.toStdString());
        QString id = unknown;
        print(id, std);
        EXPECT_TRUE(recorder.jobs().isEmpty());
        EXPECT_FALSE(lastOutcome().delivered);
        EXPECT_FALSE(lastOutcome().reason.isEmpty());
    }
    // The exact reason text is pinned for the unknown-registration case only.
    QString missing = "2409999999";
    print(missing, std);
    EXPECT_EQ(lastOutcome().reason, "Data tidak ditemukan");
    // After the deferred deletions run, no receipt window of this class may remain: neither from
    // the direct print nor from the failed calls.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        EXPECT_FALSE(dynamic_cast<frmCRCetakKuitansiPasienV2*>(widget)) << "a window stayed behind";
    }
}

// Three copies are requested, yet one job of one copy goes out, landscape and on a single page.
TEST_F(KuitansiPasien, DirectPrintGoesToTheKwitansiPrinterAsOneCopy) {
    QString id = "2401000001", std;
    print(id, std, "false", "kasir01", 3);
    ASSERT_EQ(recorder.jobs().size(), 1);
    EXPECT_EQ(recorder.jobs()[0].printer, "Kasir-Epson");
    EXPECT_EQ(recorder.jobs()[0].copies, 1);
    EXPECT_EQ(recorder.jobs()[0].document.pageCount(), 1);
    EXPECT_EQ(recorder.jobs()[0].title, "crKuitansiPasien");
    EXPECT_TRUE(recorder.jobs()[0].document.landscape);
}

// "true" and the empty string both differ from "false", so both calls preview. Their windows stay
// visible and maximized with the Kwitansi printer preselected. The texts are sorted because the
// order of top-level widgets is not fixed, and the trailing space in kind A's text is expected.
TEST_F(KuitansiPasien, PreviewsStayOpenOneWindowEach) {
    QString first = "2401000001", second = "KEMBALIDEPOSITKD24000001", std;
    print(first, std, "true");
    print(second, std, "");
    EXPECT_TRUE(recorder.jobs().isEmpty());
    QStringList shown;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* window = dynamic_cast<frmCRCetakKuitansiPasienV2*>(widget);
        // Other widgets and hidden windows are skipped, so only open previews are counted.
        if (!window || !window->isVisible()) continue;
        EXPECT_TRUE(window->isMaximized());
        EXPECT_EQ(window->cboPrinter().currentText(), "Kasir-Epson");
        shown << window->CRViewer1().document().textOf("txtKeperluan");
    }
    shown.sort();
    EXPECT_EQ(shown, QStringList({"BIAYA LAYANAN POLI PENYAKIT DALAM ", "PENGEMBALIAN DEPOSIT"}));
}

// roundReceiptTotal raises a total to the next multiple of 100, and the rounding is the amount
// added. For example, 12310 gives 90 and 12400, and 99 gives 1 and 100. Multiples of 100 and 0 are
// unchanged, and so is -250, with a rounding of 0.
TEST(ReceiptRounding, RaisesToTheNextHundred) {
    struct Case {
        qint64 total, rounding, rounded;
    };
    const Case cases[] = {{12345, 55, 12400}, {12350, 50, 12400}, {12310, 90, 12400},
                          {12300, 0, 12300},  {5, 95, 100},       {0, 0, 0},
                          {99, 1, 100},       {100, 0, 100},      {-250, 0, -250}};
    for (const Case& c : cases) {
        const auto result = cashier::roundReceiptTotal(c.total);
        EXPECT_EQ(result.rounding, c.rounding) << c.total;
        EXPECT_EQ(result.total, c.rounded) << c.total;
    }
}

} // namespace
