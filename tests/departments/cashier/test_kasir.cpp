// The cashier router against the test database: every action's reply and the
// call it makes, the failure replies, copy counts, the two-call row, the
// choice by number, and the shared connection around each request.
#include "departments/cashier/frmCRCetakKuitansiPasienV2.h"
#include "departments/cashier/frmKasir.h"
#include "departments/router/PrintCall.h"
#include "service/db/Koneksi.h"
#include "service/settings/SavetoFile.h"
#include "tests/support/department/RouterTable.h"

#include <QLocale>

#include <functional>
#include <map>
#include <stdexcept>

using departments::router::PrintCall;

namespace {

// The smallest set of rows the real windows need. Registration 2401000001 is an outpatient visit
// whose payment SBM-A1 pays bill SP-RJ. Registration 2401000002 is an inpatient with a NULL
// discharge time, and 2401000003 has one; the discharge-card test depends on this difference.
// Patient Budi Santoso is the name the receipts print in upper case.
const char* kFixture = R"sql(
INSERT INTO pegawai_m (id, namalengkap) VALUES (1, 'Siti Aminah');
INSERT INTO loginuser_s (id, namauser, objectpegawaifk) VALUES (1, 'siti', 1);
INSERT INTO pasien_m (id, nocm, namapasien, tgllahir) VALUES (1, '00012345', 'Budi Santoso', '1980-05-17');
INSERT INTO departemen_m (id, namadepartemen) VALUES (18, 'Rawat Jalan');
INSERT INTO ruangan_m (id, namaruangan, objectdepartemenfk) VALUES (1, 'Poli Penyakit Dalam', 18);
INSERT INTO kelompokpasien_m (id, kelompokpasien) VALUES (1, 'Umum/Pribadi');
INSERT INTO pasiendaftar_t (norec, noregistrasi, tglregistrasi, tglpulang, nocmfk, objectruanganlastfk,
                            objectkelompokpasienlastfk, nosbmlastfk) VALUES
  ('PD-RJ', '2401000001', '2024-01-05 08:15', NULL, 1, 1, 1, 'SBM-A1');
-- an inpatient still in care, with everything a discharge card names
INSERT INTO pasiendaftar_t (norec, noregistrasi, tglregistrasi, tglpulang, nocmfk, objectruanganlastfk,
                            objectkelompokpasienlastfk, objectpegawaifk) VALUES
  ('PD-RI', '2401000002', '2024-01-06 10:00', NULL, 1, 1, 1, 1),
  ('PD-RI-PULANG', '2401000003', '2024-01-06 10:00', '2024-01-09 12:00', 1, 1, 1, 1);
INSERT INTO strukpelayanan_t (norec, nostruk, noregistrasifk, nocmfk, objectruanganfk, namapasien_klien,
                              totalharusdibayar, tglfaktur) VALUES
  ('SP-RJ', 'SP2401000001', 'PD-RJ', 1, 1, NULL, 3000, NULL);
INSERT INTO strukbuktipenerimaan_t (norec, nosbm, nostrukfk, tglsbm, totaldibayar, keteranganlainnya,
                                    objectpegawaipenerimafk) VALUES
  ('SBM-A1', 'SBM2401000001', 'SP-RJ', '2024-01-05 09:00', 3000, NULL, 1);
)sql";

using testsupport::department::replyBody;
using Case = testsupport::department::RouterCase;

// The windows stood in for: each call recorded with what the request looked
// like at that moment, and done as the test scripted for its method,
// delivering by default.
class Kasir : public testsupport::department::RouterTest {
protected:
    // Every test starts from this fixture. Only the receipt kind has a printer, so a bill kind has
    // none until a test writes one.
    testsupport::DbValues database() const override { return testsupport::department::loadFixture(kFixture); }
    testsupport::department::Printers printers() const override { return {{"Kwitansi", "Kasir-Epson"}}; }

    // Installs an observer on the router table that runs at every call. It records, in call order,
    // whether the database connection was open and whether the shared SQL text and recordset were
    // empty at that moment.
    void SetUp() override {
        RouterTestOn::SetUp();
        table.observe = [this](PrintCall&) {
            connectionOpen.push_back(service::db::ConnectionIsOpen());
            // The state counts as empty only when SqlText has no text and Rs1 is not open.
            sharedStateEmpty.push_back(service::db::SqlText.isEmpty() && !service::db::Rs1.IsOpen());
        };
    }

    // Sends one query to the cashier router and returns the raw reply bytes. An empty byte array
    // means no reply at all.
    QByteArray kasir(const QString& query) { return table.request(frmKasir::Kasir, query); }

    // One entry per call the router made, appended by the observer; tests clear these vectors
    // before the request they want to inspect.
    std::vector<bool> connectionOpen;
    std::vector<bool> sharedStateEmpty;
};

// Used both as the script key for the receipt double and as the prefix of its expected call
// strings.
const QString kReceipt = "frmCRCetakKuitansiPasienV2.CetakUlangJenisKuitansi";

} // namespace

// Every action with p0 = "7" and p1..p9 = "a1".."a9": its reply texts and the
// call it makes with which values, in the table's order.
TEST_F(Kasir, EveryActionAnswersAndCalls) {
    // One routing-table entry: the action key, the reply status, the "by" field when the reply has
    // one (nullptr when it does not), and the expected calls. An empty call list means the action
    // answers without printing.
    struct Row {
        const char* key;
        const char* status;
        const char* by;
        QStringList calls;
    };
    // Each query carries ten extra values a1..a10, but a10 appears in no expected call. Some rows
    // pass values out of order, such as a5, a4, a3 for the company cashier report. The key "xxx"
    // routes to the BPJS bill details.
    const std::vector<Row> rows = {
        {"cetak-billing", "Cetak Billing!!", nullptr, {"frmCRCetakBilling.CetakBilling(a1, 7, a2)"}},
        {"cetak-kwitansiv2",
         "Cetak Kwitansi",
         nullptr,
         {"frmCRCetakKuitansiPasienV2.CetakUlangJenisKuitansi(a1, 7, a2, a3, a4)"}},
        {"cetak-kwitansiv2-kembali-deposit",
         "Cetak Kwitansi",
         nullptr,
         {"frmCRCetakKuitansiPasienV2.CetakUlangJenisKuitansi(a1, 7, a2, a3, a4)",
          "frmCRCetakKuitansiPasienV2.CetakUlangJenisKuitansi(a5, 7, a2, a3, a4)"}},
        {"cetak-kip", "Cetak Kwitansi", nullptr, {}},
        {"cetak-kip-pasien", "Cetak Kartu Pulang Pasien", nullptr, {"frmCRKIP.CetakKIP(a1, 7, a2, a3)"}},
        {"cetak-LaporanPasienPulang",
         "Cetak Laporan Pasien Pulang",
         nullptr,
         {"frmCRCetakLaporanPasienPulangTemp.CetakLaporanPasienPulang(a1, a2, a3, a4, a5, a6, a7, a8, 7)"}},
        {"cetak-RincianBiaya",
         "Cetak Rincian Biaya",
         nullptr,
         {"frmCRCetakRincianBiaya.CetakRincianBiaya(a1, a2, a3, a4, a5)"}},
        {"cetak-RincianBiaya-kelas-dijamin",
         "Cetak Rincian Biaya",
         nullptr,
         {"frmCRCetakRincianBiaya_kelasdijamin.CetakRincianBiaya(a1, a2, a3, a4, a5)"}},
        {"cetak-LaporanPendapatanRuanganDetail",
         "Cetak Laporan Pendapatan Ruangan Detail",
         nullptr,
         {"frmCRCetakLaporanPendapatanRuanganDetail.CetakLaporanPendapatanRuanganDetail(a1, a2, a3, a4, a5, "
          "a6)"}},
        {"cetak-laporan-penerimaan",
         "Cetak Laporan Penerimaan Kasir",
         "@tarnel",
         {"frmCRLaporanPenerimaan.CetakLaporanPenerimaan(7, a1, a2, a3, a4, a5, a6)"}},
        {"cetak-laporan-penerimaan-ffs", "Cetak Laporan Penerimaan Kasir", "@tarnel", {}},
        {"cetak-laporan-penerimaan-remun",
         "Cetak Laporan Penerimaan Kasir",
         "@tarnel",
         {"frmCRLaporanPenerimaanRemun.CetakLaporanPenerimaan(7, a1, a2, a3, a4, a5, a6)"}},
        {"cetak-rekap-penerimaan",
         "Cetak Rekap Penerimaan Kasir",
         "@tarnel",
         {"frmRekapPenerimaan.CetakRekapPenerimaan(7, a1, a2, a3, a4, a5, a6)"}},
        {"cetak-laporan-pendapatan",
         "Cetak Laporan Penerimaan Kasir",
         "@tarnel",
         {"frmCRLaporanPendapatan.CetakLaporanPendapatan(7, a1, a2, a3, a4, a5, a6, a7, a8)"}},
        {"cetak-laporan-pendapatan-perdokter",
         "Cetak Laporan Penerimaan Kasir",
         "@tarnel",
         {"frmLaporanPendapatanPerDokter.CetakLaporanPendapatanPerDokter(7, a1, a2, a3, a4, a5, a6, a7)"}},
        {"cetak-laporan-pendapatan-ffs", "Cetak Laporan Penerimaan Kasir", "@tarnel", {}},
        {"cetak-laporan-pendapatan-remun",
         "Cetak Laporan Penerimaan Kasir",
         "@tarnel",
         {"frmCRLaporanPendapatanRemun.CetakLaporanPendapatan(7, a1, a2, a3, a4, a5, a6)"}},
        {"cetak-rekap-pendapatan",
         "Cetak Rekap Penerimaan Kasir",
         "@tarnel",
         {"frmRekapPendapatan.CetakRekapPendapatan(7, a1, a2, a3, a4, a5, a6, a7, a8)"}},
        {"cetak-rekap-pendapatan-keuangan",
         "Cetak Rekap Pendapatan",
         "@tarnel",
         {"frmRekapPendapatanKeuangan.CetakRekapPendapatanKeuangan(7, a1, a2, a3, a4, a5, a6)"}},
        {"cetak-laporan-penerimaan-kasir",
         "Cetak Laporan Penerimaan Kasir",
         "@tarnel",
         {"frmCRLaporanPenerimaanKasir.CetakLaporanPenerimaanKasir(7, a1, a2, a3, a4, a5, a6, a7)"}},
        {"cetak-laporan-penerimaan-kasir-perusahaan",
         "Cetak Laporan Penerimaan Kasir Perusahaan",
         "@tarnel",
         {"frmLaporanPenerimaanKasirPerusahaan.CetakLaporanPenerimaanKasirPerusahaan(7, a1, a2, a5, a4, a3, "
          "a6)"}},
        {"cetak-laporan-ffs-gawatdarurat",
         "Cetak Laporan",
         "@tarnel",
         {"frmCRLaporanffsIGD.CetakLaporan(7, a1, a2, a3, a4, a5, a6, a7)"}},
        {"cetak-rekap-ffs-gawatdarurat",
         "Cetak Laporan",
         "@tarnel",
         {"frmCRRekapffsIGD.CetakLaporan(7, a1, a2, a3, a4, a5, a6, a7)"}},
        {"cetak-laporan-ffs-ranap",
         "Cetak Laporan",
         "@tarnel",
         {"frmCRLaporanffsRI.CetakLaporan(7, a1, a2, a3, a4, a5, a6, a7)"}},
        {"cetak-rekap-ffs-ranap",
         "Cetak Laporan",
         "@tarnel",
         {"frmCRRekapffsRI.CetakLaporan(7, a1, a2, a3, a4, a5, a6, a7)"}},
        {"cetak-laporan-ffs-bedah",
         "Cetak Laporan",
         "@tarnel",
         {"frmCRLaporanffsIBS.CetakLaporan(7, a1, a2, a3, a4, a5, a6, a7)"}},
        {"cetak-rekap-ffs-bedah",
         "Cetak Laporan",
         "@tarnel",
         {"frmCRRekapffsIBS.CetakLaporan(7, a1, a2, a3, a4, a5, a6, a7)"}},
        {"cetak-laporan-pendapatan-adminmaterai",
         "Cetak Laporan",
         "@tarnel",
         {"frmCRLaporanPendapatanAdminMaterai.CetakLaporan(7, a1, a2, a3, a4, a5, a6)"}},
        {"cetak-laporan-ffs-penunjangRad",
         "Cetak Laporan",
         "@tarnel",
         {"frmCRLaporanffsPenunjangRad.CetakLaporan(7, a1, a2, a3, a4, a5, a6, a7)"}},
        {"cetak-rekap-ffs-penunjangRad",
         "Cetak Laporan",
         "@tarnel",
         {"frmCRRekapffsPenunjangRad.CetakLaporan(7, a1, a2, a3, a4, a5, a6, a7)"}},
        {"cetak-laporan-ffs-penunjang",
         "Cetak Laporan",
         "@tarnel",
         {"frmCRLaporanffsPenunjang.CetakLaporan(7, a1, a2, a3, a4, a5, a6)"}},
        {"cetak-rekap-ffs-penunjang",
         "Cetak Laporan",
         "@tarnel",
         {"frmCRRekapffsPenunjang.CetakLaporan(7, a1, a2, a3, a4, a5, a6)"}},
        {"cetak-RekapBiaya",
         "Cetak Rincian Biaya",
         nullptr,
         {"frmCRCetakRekapBiaya.CetakRincianBiaya(a1, a2, a3, a4, a5)"}},
        {"cetak-RekapBiayaPelayanan",
         "Cetak Rincian Biaya",
         nullptr,
         {"frmCRCetakRekapBilling.CetakRincianBiaya(a1, a2, a3, a4, a5)"}},
        {"xxx",
         "Cetak Rincian Biaya",
         nullptr,
         {"frmCRCetakRincianBiayaBPJS.CetakRincianBiaya(a1, a2, a3, a4, a5)"}},
        {"cetak-suratTagihanDeposit",
         "Cetak Laporan",
         "@tarnel",
         {"frmCRSuratTagihanDeposit.Cetak(a1, a2, a3, a4)"}},
        {"cetak-setoranKasir", "Cetak Laporan", "@tarnel", {}},
        {"cetak-laporan-penerimaan-pertransaksi",
         "Cetak Laporan Penerimaan Kasir",
         "@tarnel",
         {"frmCRLaporanPenerimaanPertransaksi.CetakLaporanPenerimaanPertransaksi(7, a1, a2, a3, a4, a5, "
          "a6)"}},
        {"cetak-laporan-harian-kasbank",
         "Cetak Laporan Harian Kas Bank",
         "@tarnel",
         {"frmCRLaporanHarianKasBank.Cetak(7, a1, a2, a3, a4, a5)"}},
        {"cetak-lapporan-detailkasir-pertransaksi",
         "Cetak Laporan Penerimaan Kasir Detail",
         "@tarnel",
         {"frmPenerimaanPertransaksiDetail.Cetak(7, a1, a2, a3, a4, a5, a6)"}},
        {"cetak-lap-pasien-dalam-perawatan",
         "Cetak Laporan Pasien Dalam Perawatan",
         "@tarnel",
         {"frmCrPasienDalamPerawatan.Cetak(7, a1, a2, a3, a4, a5, a6, a7, a8)"}},
        {"cetak-laporan-ffs-jalan",
         "Cetak Laporan",
         "@tarnel",
         {"frmLaporanffsRJ.CetakLaporan(7, a1, a2, a3, a4, a5, a6, a7, a8, a9)"}},
        {"cetak-rekap-ffs-jalan",
         "Cetak Laporan",
         "@tarnel",
         {"frmRekapffsRJ.CetakLaporan(7, a1, a2, a3, a4, a5, a6, a7, a8, a9)"}},
        {"cetak-penerimaan-deposit-pasienpulang",
         "Cetak Laporan Penerimaan Deposit",
         "@tarnel",
         {"frmCrPenerimaanDeposit.Cetak(7, a1, a2, a3, a4, a5, a6, a7, a8)"}},
        {"cetak-kwitansi-sbk",
         "Cetak Kwitansi",
         nullptr,
         {"frmCetakKuitansiSbk.CetakUlangJenisKuitansi(a1, 7, a2, a3, a4)"}},
        {"cetak-laporan-ffs-rerivazu",
         "Cetak Laporan",
         "@tarnel",
         {"frmLaporanRerivazuFfs.CetakLaporan(7, a1, a2, a3, a4, a5, a6, a7, a8, a9)"}},
        {"cetak-rekap-ffs-rerivazu",
         "Cetak Laporan",
         "@tarnel",
         {"frmRekapRerivazuffs.CetakLaporan(7, a1, a2, a3, a4, a5, a6, a7, a8, a9)"}},
        {"cetak-berita-acara-kasbank",
         "Cetak Laporan Harian Kas Bank",
         "@tarnel",
         {"frmCRBeritaAcaraKasBank.Cetak(7, a1, a2, a3, a4)"}},
        {"cetak-lampiran-berita-acara-kasbank",
         "Cetak Lampiran Berita Acara",
         "@tarnel",
         {"frmCRLampiranBeritaAcaraKasBank.Cetak(7, a1)"}},
        {"cetak-kwitansi-layanan",
         "Cetak Kwitansi Layanan",
         "@tarnel",
         {"frmKwitansiLayanan.Cetak(a1, a2, a3, a4, a5)"}},
        {"cetak-kwitansi-layanan-piutang",
         "Cetak Kwitansi Layanan Piutang",
         "@tarnel",
         {"frmKwitansiLayananPiutang.Cetak(a1, a2, a3, a4, a5)"}},
        {"cetak-kwitansi-layanan-nonlayanan",
         "Cetak Kwitansi Layanan Piutang",
         "@tarnel",
         {"frmKwitansiLayananNonLayanan.Cetak(a1, a2, a3, a4, a5)"}},
        {"cetak-RincianBiayaRanap",
         "Cetak Rincian Biaya",
         nullptr,
         {"frmCRCetakRincianBiayaRanap.CetakRincianBiayaRanap(a1, a2, a3, a4, a5)"}},
        {"cetak-RincianBiayaObatAlkes",
         "Cetak Rincian Biaya",
         nullptr,
         {"frmCRCetakRincianBiayaObat.CetakRincianBiayaObat(a1, a2, a3, a4, a5)"}},
        {"cetak-laporan-penerimaan-kasir-lama",
         "Cetak Laporan Penerimaan Kasir",
         "@tarnel",
         {"frmCRLaporanPenerimaanKasirLama.CetakLaporanPenerimaanKasirLama(7, a1, a2, a3, a4, a5, a6, a7)"}},
        {"cetak-laporan-penerimaan-kasir-apd",
         "Cetak Laporan Penerimaan Kasir",
         "@tarnel",
         {"frmCRLaporanPenerimaanKasirApd.Cetak(7, a1, a2, a3, a4, a5, a6, a7)"}},
        {"cetak-RekapRincianBiaya",
         "Cetak Rincian Biaya",
         nullptr,
         {"frmCRCetakRekapRincianBiaya.Cetak(a1, a2, a3, a4, a5)"}},
        {"cetak-laporan-penerimaan-pendaftarankonsul",
         "Cetak Laporan Penerimaan Kasir",
         "@tarnel",
         {"frmLaporanPenerimaanPendaftaranKonsul.Cetak(7, a1, a2, a3, a4, a5)"}},
        {"cetak-laporan-penerimaan-tindakanpoli",
         "Cetak Laporan Penerimaan Kasir",
         "@tarnel",
         {"frmLaporanPenerimaanTindakanPoli.Cetak(7, a1, a2, a3, a4, a5)"}},
        {"cetak-surat-perintah-bayar",
         "Cetak Surat Perintah Bayar",
         "@tarnel",
         {"frmSuratPerintahBayar.Cetak(a1, a2, a3, a4)"}},
        {"cetak-bukti-iurbayar", "Cetak Surat Perintah Bayar", "@tarnel", {"frmIurBayar.Cetak(a1, a2, a3)"}},
        {"cetak-RincianBiayaNoKlaim",
         "Cetak Rincian Biaya",
         nullptr,
         {"frmCRCetakRincianBiayaNoKlaim.CetakRincianBiaya(a1, a2, a3, a4, a5)"}},
        {"cetak-RincianBiayaKlaim",
         "Cetak Rincian Biaya",
         nullptr,
         {"frmCRCetakRincianBiayaKlaim.CetakRincianBiaya(a1, a2, a3, a4, a5)"}},
    };
    // The table size is pinned, so a row added, dropped or duplicated without updating this list
    // fails here.
    ASSERT_EQ(rows.size(), 63u);
    std::vector<Case> cases;
    for (const Row& row : rows) {
        // Builds the expected reply, for example {"Status":"Cetak Laporan","by":"@tarnel"} for a
        // report row. Rows without a "by" value get only the Status field.
        QString json = QString(R"({"Status":"%1")").arg(row.status);
        if (row.by) json += QString(R"(,"by":"%1")").arg(row.by);
        json += "}";
        // The action key carries the copy value 7, and the pair keys a..j are arbitrary because
        // the router reads values by position; a later case shows that reordering the keys changes
        // nothing.
        cases.push_back(
            {QString(row.key) + "=7&a=a1&b=a2&c=a3&d=a4&e=a5&f=a6&g=a7&h=a8&i=a9&j=a10", json, row.calls});
    }
    // Checks every row's reply and its recorded calls against the expected ones.
    table.expect(frmKasir::Kasir, cases);
    // Every call seen by the observer must have run while the connection was open.
    for (bool open : connectionOpen)
        EXPECT_TRUE(open) << "each call runs on the open connection";
}

// Failure replies, copy-count parsing, value splitting, the two-call deposit row and the choice of
// window by the sixth value, all checked against scripted doubles.
TEST_F(Kasir, RequestsAndReplies) {
    // The receipt double does what the total receipt does to its payer text.
    table.script[kReceipt] = [](PrintCall& call) {
        if (call.text(0).startsWith("KWITANSITOTAL")) std::get<QString*>(call.arguments[3])->clear();
        report_window::markDelivered();
    };
    // A window that reports no data turns into the reply message "Data tidak ditemukan".
    table.script["frmCRCetakRincianBiaya.CetakRincianBiaya"] = [](PrintCall&) {
        report_window::markNotDelivered(report_window::kNoData);
    };
    // A thrown ComError becomes "Gagal mencetak: " followed by its description, as the rekap case
    // expects.
    table.script["frmCRCetakRekapBiaya.CetakRincianBiaya"] = [](PrintCall&) {
        throw common::ComError(-2147467259, "relation does not exist", "Koneksi");
    };
    const QString ok = R"({"Status":"Cetak Kwitansi"})";
    const QString lapor = R"({"Status":"Cetak Laporan","by":"@tarnel"})";
    const QString missing = R"({"Status":"Error","Message":"Parameter tidak lengkap"})";
    // Supplies values p1..p5 (two dates, a user and two empty values) and opens p6 as "jasa=", so
    // each case appends the number that chooses the window, followed by ru as p7.
    const QString ffs = "&t1=2024-01-01&t2=2024-01-31&by=kasir&dr=&libur=&jasa=";
    // Malformed queries each get their own reply. Pairs without "=" or a key without a value give
    // "Parameter tidak lengkap". A capitalised key, an unknown key or a leading empty pair give a
    // bare Error. The detailkasir key spelt "laporan" differs from the table's "lapporan" and is
    // therefore unknown. The copy counts show: a leading space is accepted, halves round to even
    // (2.5 gives 2, 3.5 gives 4), non-numbers give 0, and 40000 is rejected.
    const std::vector<Case> cases = {
        {"", "", {}},
        {"cetak-billing=1&noreg=0000123456&view=false",
         R"({"Status":"Cetak Billing!!"})",
         {"frmCRCetakBilling.CetakBilling(0000123456, 1, false)"}},
        {"cetak-billing=1&0000123456&true", missing, {}},
        {"cetak-billing&noreg=0000123456&view=false", missing, {}},
        {"Cetak-billing=1&noreg=0000123456&view=false", R"({"Status":"Error"})", {}},
        {"tidak-ada", R"({"Status":"Error"})", {}},
        {"&cetak-billing=1", R"({"Status":"Error"})", {}},
        {"=1&x=2", R"({"Status":"Error"})", {}},
        {"cetak-laporan-detailkasir-pertransaksi=1&a&b&c&d&e&f", R"({"Status":"Error"})", {}},
        // copy counts
        {"cetak-kwitansiv2=1&r=2401000001&u=siti&s=&v=false",
         ok,
         {kReceipt + "(2401000001, 1, siti, , false)"}},
        {"cetak-kwitansiv2= 2.5&r=2401000001&u=siti&s=&v=false",
         ok,
         {kReceipt + "(2401000001, 2, siti, , false)"}},
        {"cetak-kwitansiv2=3.5&r=2401000001&u=siti&s=&v=false",
         ok,
         {kReceipt + "(2401000001, 4, siti, , false)"}},
        {"cetak-kwitansiv2=x&r=2401000001&u=siti&s=&v=false",
         ok,
         {kReceipt + "(2401000001, 0, siti, , false)"}},
        {"cetak-kwitansiv2=40000&r=2401000001&u=siti&s=&v=false",
         R"({"Status":"Error","Message":"Jumlah cetak tidak valid"})",
         {}},
        // a value ends at its second "="
        {"cetak-kwitansiv2=1=9&r=2401000001=x&u=siti&s=ibu=ani&v=false",
         ok,
         {kReceipt + "(2401000001, 1, siti, ibu, false)"}},
        // two calls: the second gets what the first left
        {"cetak-kwitansiv2-kembali-deposit=1&r=KWITANSITOTAL2401000001&u=siti&s=3100&v=false&r2=KD24000001",
         ok,
         {kReceipt + "(KWITANSITOTAL2401000001, 1, siti, 3100, false)",
          kReceipt + "(KD24000001, 1, siti, , false)"}},
        {"cetak-kwitansiv2-kembali-deposit=1&r=DEPOSITDP24000001&u=siti&s=ibu ani&v=false&r2=KD24000001",
         ok,
         {kReceipt + "(DEPOSITDP24000001, 1, siti, ibu ani, false)",
          kReceipt + "(KD24000001, 1, siti, ibu ani, false)"}},
        // no second receipt asked for: the first alone is the whole request
        {"cetak-kwitansiv2-kembali-deposit=1&r=DEPOSITDP24000001&u=siti&s=&v=false",
         ok,
         {kReceipt + "(DEPOSITDP24000001, 1, siti, , false)"}},
        {"cetak-kwitansiv2-kembali-deposit=1&r=DEPOSITDP24000001&u=siti&s=&v=false&r2=",
         ok,
         {kReceipt + "(DEPOSITDP24000001, 1, siti, , false)"}},
        // the values that do not follow p1 on
        {"cetak-LaporanPasienPulang=false&a=t1&b=t2&c=lap&d=dep&e=ru&f=kp&g=peg&h=per",
         R"({"Status":"Cetak Laporan Pasien Pulang"})",
         {"frmCRCetakLaporanPasienPulangTemp.CetakLaporanPasienPulang(t1, t2, lap, dep, ru, kp, peg, per, "
          "false)"}},
        {"cetak-LaporanPendapatanRuanganDetail=x&a=t1&b=t2&c=ru&d=kp&e=peg&f=true",
         R"({"Status":"Cetak Laporan Pendapatan Ruangan Detail"})",
         {"frmCRCetakLaporanPendapatanRuanganDetail.CetakLaporanPendapatanRuanganDetail(t1, t2, ru, kp, peg, "
          "true)"}},
        {"cetak-laporan-penerimaan-kasir-perusahaan=ksr&a=t1&b=t2&c=three&d=four&e=five&f=false",
         R"({"Status":"Cetak Laporan Penerimaan Kasir Perusahaan","by":"@tarnel"})",
         {"frmLaporanPenerimaanKasirPerusahaan.CetakLaporanPenerimaanKasirPerusahaan(ksr, t1, t2, five, "
          "four, three, "
          "false)"}},
        {"cetak-laporan-penerimaan-kasir=ksr&a=t1&b=t2&c=three&d=four&e=five&f=six&g=false",
         R"({"Status":"Cetak Laporan Penerimaan Kasir","by":"@tarnel"})",
         {"frmCRLaporanPenerimaanKasir.CetakLaporanPenerimaanKasir(ksr, t1, t2, three, four, five, six, "
          "false)"}},
        // keys of pairs 1..9 change nothing
        {"cetak-RincianBiaya=x&e=1&d=2&c=3&b=4&a=5",
         R"({"Status":"Error","Message":"Data tidak ditemukan"})",
         {"frmCRCetakRincianBiaya.CetakRincianBiaya(1, 2, 3, 4, 5)"}},
        // a call that raises answers its error
        {"cetak-RekapBiaya&a=1&b=2&c=3&d=4&e=5",
         R"({"Status":"Error","Message":"Gagal mencetak: relation does not exist"})",
         {"frmCRCetakRekapBiaya.CetakRincianBiaya(1, 2, 3, 4, 5)"}},
        // the choice by p6
        {"cetak-laporan-ffs-bedah=153" + ffs + "1&ru=5",
         lapor,
         {"frmCRLaporanffsIBS.CetakLaporan(153, 2024-01-01, 2024-01-31, kasir, , , 1, 5)"}},
        {"cetak-laporan-ffs-bedah=153" + ffs + "2&ru=5",
         lapor,
         {"frmLaporanffsIBSAnes.CetakLaporan(153, 2024-01-01, 2024-01-31, kasir, , , 2, 5)"}},
        {"cetak-rekap-ffs-bedah=153" + ffs + "3&ru=5",
         lapor,
         {"frmRekapffsIBSAsist.CetakLaporan(153, 2024-01-01, 2024-01-31, kasir, , , 3, 5)"}},
        {"cetak-rekap-ffs-bedah=153" + ffs + "2&ru=5",
         lapor,
         {"frmRekapffsIBSAnes.CetakLaporan(153, 2024-01-01, 2024-01-31, kasir, , , 2, 5)"}},
        {"cetak-laporan-ffs-bedah=153" + ffs + "4&ru=5", "", {}},
        {"cetak-laporan-ffs-bedah=153" + ffs + "1.5&ru=5", "", {}},
        {"cetak-laporan-ffs-bedah=153" + ffs + "operator&ru=5",
         lapor,
         {"frmCRLaporanffsIBS.CetakLaporan(153, 2024-01-01, 2024-01-31, kasir, , , operator, 5)"}},
        {"cetak-laporan-ffs-bedah=153&t1=2024-01-01&t2=2024-01-31&by=kasir&dr=&libur=", missing, {}},
        // rows that print nothing by design
        {"cetak-kip=1&a=1&b=2&c=3&d=4", ok, {}},
        {"cetak-setoranKasir", lapor, {}},
    };
    // The last three cases are rows that print nothing and still answer with their status.
    table.expect(frmKasir::Kasir, cases);
}

// Under the Indonesian locale a comma is the decimal mark. "2,0" is read as the whole number 2 and
// picks the anaesthesia window, while the call still receives the raw text "2,0". "2,5" is not a
// whole number, so the request gets no reply and makes no call.
TEST_F(Kasir, ChoiceByNumberFollowsTheLocale) {
    QLocale::setDefault(QLocale(QLocale::Indonesian, QLocale::Indonesia));
    const QString query = "cetak-laporan-ffs-bedah=153&t1=&t2=&by=&dr=&libur=&jasa=%1&ru=5";
    EXPECT_EQ(kasir(query.arg("2,0")), replyBody(R"({"Status":"Cetak Laporan","by":"@tarnel"})"));
    EXPECT_EQ(table.calls, QStringList{"frmLaporanffsIBSAnes.CetakLaporan(153, , , , , , 2,0, 5)"});
    EXPECT_EQ(kasir(query.arg("2,5")), QByteArray());
    EXPECT_TRUE(table.calls.isEmpty());
}

// Checks how the router handles the shared database connection and the global SQL state around a
// request.
TEST_F(Kasir, ConnectionAndSharedStateAroundEachRequest) {
    service::db::OpenConnection();
    ASSERT_TRUE(service::db::ConnectionIsOpen());
    // The empty query makes no call, yet it still closes the connection that was opened just
    // before.
    EXPECT_EQ(kasir(""), QByteArray()) << "an empty query closes an open connection";

    // Closed before: opened for the call, closed after; nothing an earlier
    // request left in the shared recordsets or SQL texts reaches the call.
    service::db::OpenConnection();
    // Leaves stale state behind on purpose: an open Rs1 and a non-empty SqlText, then a closed
    // connection.
    service::db::OpenRs1("SELECT 1 AS stale");
    service::db::SqlText = "SELECT stale";
    service::db::CloseConnection();
    // Both vectors are cleared so that only the coming request's single call is measured.
    connectionOpen.clear();
    sharedStateEmpty.clear();
    EXPECT_EQ(kasir("cetak-laporan-pendapatan=1&a=1&b=2&c=3&d=4&e=5&f=6&g=7&h=8"),
              replyBody(R"({"Status":"Cetak Laporan Penerimaan Kasir","by":"@tarnel"})"));
    // Exactly one call ran; the connection was open for it, and the stale recordset and text had
    // been reset before it started.
    EXPECT_EQ(connectionOpen, std::vector<bool>{true});
    EXPECT_EQ(sharedStateEmpty, std::vector<bool>{true});
}

// Rows 2 and 3 through the real receipt window and the test database.
// The two printer rules of a direct print: a bill goes only to the printer
// set for its kind; a cashier's receipt falls back to the default printer.
TEST_F(Kasir, ABillNeedsItsPrinterAReceiptFallsBackToTheDefault) {
    // Calls now reach the real windows and the fixture database instead of the scripted doubles.
    table.realWindows();
    // Each case writes one printer setting to the drive's Setting.ini and lists the printers of
    // the jobs sent. A bill with no printer setting, or with one that is not installed, fails with
    // a message naming the kind. A receipt in the same two situations still prints, to the printer
    // the recorder names "PDF".
    const struct {
        QString key, setting, query, reply;
        QStringList printers; // of the jobs sent
    } cases[] = {
        {"RincianBiayaPelayanan",
         "",
         "cetak-RincianBiaya=1&a=2401000001&b=&c=&d=kasir01&e=false",
         R"({"Status":"Error","Message":"Gagal mencetak: Printer untuk RincianBiayaPelayanan belum diatur"})",
         {}},
        {"RincianBiayaPelayanan",
         "Printer-Lantai-3",
         "cetak-RincianBiaya=1&a=2401000001&b=&c=&d=kasir01&e=false",
         R"({"Status":"Error","Message":"Gagal mencetak: Printer Printer-Lantai-3 untuk RincianBiayaPelayanan )"
         R"(tidak terpasang"})",
         {}},
        {"RincianBiayaPelayanan",
         "Kasir-Epson",
         "cetak-RincianBiaya=1&a=2401000001&b=&c=&d=kasir01&e=false",
         R"({"Status":"Cetak Rincian Biaya"})",
         {"Kasir-Epson"}},
        {"Kwitansi",
         "",
         "cetak-kwitansiv2=1&r=2401000001&u=siti&s=&v=false",
         R"({"Status":"Cetak Kwitansi"})",
         {"PDF"}},
        {"Kwitansi",
         "Printer-Lantai-3",
         "cetak-kwitansiv2=1&r=2401000001&u=siti&s=&v=false",
         R"({"Status":"Cetak Kwitansi"})",
         {"PDF"}},
    };
    // The Kwitansi setting written here replaces the fixture's Kasir-Epson for the rest of this
    // loop.
    for (const auto& c : cases) {
        SCOPED_TRACE((c.key + "=" + c.setting).toStdString());
        service::settings::WriteIniDrive("Setting.ini", "Printer", c.key, c.setting);
        // The recorder is cleared so that each case sees only its own jobs.
        recorder.clear();
        EXPECT_EQ(kasir(c.query), replyBody(c.reply));
        QStringList printers;
        for (const auto& job : recorder.jobs())
            printers << job.printer;
        EXPECT_EQ(printers, c.printers);
    }
}

// Registration 2401000002 has no discharge time, so its card is refused and nothing is sent.
// Registration 2401000003 was discharged, so its card prints exactly one job.
TEST_F(Kasir, TheDischargeCardOnlyForADischargedPatient) {
    table.realWindows();
    recorder.clear();
    EXPECT_EQ(kasir("cetak-kip-pasien=1&a=2401000002&b=siti&c=false"),
              replyBody(R"({"Status":"Error","Message":"Pasien belum pulang"})"));
    EXPECT_TRUE(recorder.jobs().isEmpty());
    EXPECT_EQ(kasir("cetak-kip-pasien=1&a=2401000003&b=siti&c=false"),
              replyBody(R"({"Status":"Cetak Kartu Pulang Pasien"})"));
    EXPECT_EQ(recorder.jobs().size(), 1);
}

// Receipts printed by the real window, checked through the payer text of each job. Without s the
// payer is the patient's name in upper case; with s it is that text in upper case. "12345" is not
// a number format the window recognises, while 2409999999 has the right format but no data.
TEST_F(Kasir, ReceiptsThroughTheRealWindow) {
    table.realWindows();
    struct Case {
        QString query;
        QString reply;
        QStringList payers; // txtPembayar of each printed receipt, in order
    };
    // In the partial failures the reply says which receipt printed and which failed, and the payer
    // list confirms the one job that was actually sent.
    const std::vector<Case> cases = {
        {"cetak-kwitansiv2=1&r=2401000001&u=siti&s=&v=false",
         R"({"Status":"Cetak Kwitansi"})",
         {"BUDI SANTOSO"}},
        {"cetak-kwitansiv2=1&r=2401000001&u=siti&s=ibu ani&v=false",
         R"({"Status":"Cetak Kwitansi"})",
         {"IBU ANI"}},
        {"cetak-kwitansiv2=1&r=12345&u=siti&s=&v=false",
         R"({"Status":"Error","Message":"Nomor kuitansi tidak dikenali"})",
         {}},
        {"cetak-kwitansiv2=1&r=2409999999&u=siti&s=&v=false",
         R"({"Status":"Error","Message":"Data tidak ditemukan"})",
         {}},
        // The total receipt prints the amount and empties the payer text, so
        // the second receipt names the patient.
        {"cetak-kwitansiv2-kembali-deposit=1&r=KWITANSITOTAL2401000001&u=siti&s=3100&v=false&r2=2401000001",
         R"({"Status":"Cetak Kwitansi"})",
         {"BUDI SANTOSO", "BUDI SANTOSO"}},
        {"cetak-kwitansiv2-kembali-deposit=1&r=2401000001&u=siti&s=ibu ani&v=false&r2=2401000001",
         R"({"Status":"Cetak Kwitansi"})",
         {"IBU ANI", "IBU ANI"}},
        // The second receipt not asked for, or not found: a retry must know
        // the first one already printed.
        {"cetak-kwitansiv2-kembali-deposit=1&r=2401000001&u=siti&s=&v=false",
         R"({"Status":"Cetak Kwitansi"})",
         {"BUDI SANTOSO"}},
        {"cetak-kwitansiv2-kembali-deposit=1&r=2401000001&u=siti&s=&v=false&r2=2409999999",
         R"({"Status":"Error","Message":"Kwitansi 1 dicetak; kwitansi 2: Data tidak ditemukan"})",
         {"BUDI SANTOSO"}},
        {"cetak-kwitansiv2-kembali-deposit=1&r=2409999999&u=siti&s=&v=false&r2=2401000001",
         R"({"Status":"Error","Message":"Kwitansi 1: Data tidak ditemukan; kwitansi 2 dicetak"})",
         {"BUDI SANTOSO"}},
    };
    // The recorder is cleared before each query so the payer list belongs to that query alone.
    for (const Case& c : cases) {
        recorder.clear();
        EXPECT_EQ(kasir(c.query), replyBody(c.reply)) << c.query.toStdString();
        QStringList payers;
        for (const auto& job : recorder.jobs()) {
            // Every receipt goes to Kasir-Epson, the Kwitansi printer from printers(), because
            // this test writes no setting of its own.
            EXPECT_EQ(job.printer, "Kasir-Epson");
            payers << job.document.textOf("txtPembayar");
        }
        EXPECT_EQ(payers, c.payers) << c.query.toStdString();
    }
}
