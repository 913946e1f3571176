// The receivables router: request to reply and to the call it makes, with
// the windows stood in for.
#include "departments/finance/receivables/frmPiutang.h"
#include "tests/support/department/RouterTable.h"

namespace {

using Case = testsupport::department::RouterCase;
using PiutangRouter = testsupport::department::RouterTest;

// Each case holds a request, the exact reply text expected, and the window calls expected, each
// written as window.method(arguments) with the arguments joined by ", "; an empty call list
// expects no call at all.
TEST_F(PiutangRouter, RequestsAndReplies) {
    // Success replies go by report group, not by action: both tagihan actions share one text, both
    // surat actions another, and the payment listings reuse the company card reply.
    const QString kwitansi = R"({"Status":"Cetak Kwitansi"})";
    const QString tagihan = R"({"Status":"Cetak Laporan Tagihan Penjamin"})";
    const QString surat = R"({"Status":"Cetak Surat Tagihan Penjamin"})";
    const QString kartu = R"({"Status":"Cetak Kartu Piutang Perusahaan"})";
    const QString transaksi = R"({"Status":"Cetak Transaksi Piutang Perusahaan"})";
    // Given when the action is known but a pair it reads is absent or has no "="; no window is
    // called then. An action pair without "=" counts only where its value is read, as in
    // kwitansiPiutang but not in the payment listing.
    const QString missing = R"({"Status":"Error","Message":"Parameter tidak lengkap"})";
    // Given, with no Message, when the first pair's key matches no action exactly: case and spaces
    // count, a leading "&" makes the key empty, and this router has no connection check.
    const QString error = R"({"Status":"Error"})";
    // Pairs split on "&", and a value ends at its next "=", so "a=PST1=x" reads PST1. Each action
    // reads a fixed run of pairs and ignores the rest, as "f=x" in the payment recap, whose call
    // uses pairs 1 to 5. An empty request gives an empty reply and no call.
    const std::vector<Case> cases = {
        {"", "", {}},
        // rows 1-6 and 13 pass the action pair's value first
        {"cetak-kwitansiPiutang=K1&a=PST1&b=Sri&c=false",
         kwitansi,
         {"frmCetakKuitansiPiutangPenjamin.CetakKuitansiPiutangPenjamin(K1, PST1, Sri, false)"}},
        {"cetak-LaporanTagihanPenjamin=&a=PST1&b=Sri&c=true",
         tagihan,
         {"frmCRLaporanTagihanPenjamin.CetakLaporanTagihanPenjamin(, PST1, Sri, true)"}},
        {"cetak-LaporanTagihanPenjaminAll=&a=PST1&b=Sri&c=true",
         tagihan,
         {"frmCRLaporanTagihanPenjamin.CetakLaporanTagihanPenjamin(, PST1, Sri, true)"}},
        {"cetak-LaporanTagihanPenjaminSurat=&a=PST1&b=Sri&c=false",
         surat,
         {"frmCRLaporanTagihanPenjaminSurat.CetakLaporanTagihanPenjaminSurat(, PST1, Sri, false)"}},
        // three values only: a fourth pair is ignored, p2 is the view
        {"cetak-LaporanTagihanSuratPasien=&a=R1&b=false&c=true",
         surat,
         {"frmCRLaporanTagihanSuratPasien.CetakLaporanTagihanPenjaminSurat(, R1, false)"}},
        {"cetak-kwitansiPiutangPasien=&a=R1&b=false&c=true",
         kwitansi,
         {"frmCetakKuitansiPiutangPenjaminPasien.CetakKuitansiPiutangPenjamin(, R1, false)"}},
        {"cetak-KartuPiutangPerusahaan=x&a=21001&b=Sri&c=false",
         kartu,
         {"frmCRKartuPiutangPerusahaan.Cetak(x, 21001, Sri, false)"}},
        // rows 7-12 begin with pair 1
        {"cetak-KartuPiutangPerusahaanDetail=x&a=2024-12-01&b=2024-12-31&c=1&d=P1&e=Sri&f=false",
         kartu,
         {"frmCRKartuPiutangPerusahaan.cetakDetailPeriode(2024-12-01, 2024-12-31, 1, P1, Sri, false)"}},
        {"cetak-RekapKartuPiutangPerusahaan=&a=2024-12-01&b=2024-12-31&c=&d=&e=Sri&f=false",
         kartu,
         {"frmCRKartuPiutangPerusahaan.cetakRekapSaldo(2024-12-01, 2024-12-31, , , Sri, false)"}},
        // row 9: the action pair may hold anything, nothing, or no "=" at all
        {"cetak-DaftarPembayaranPiutangPerusahaan=zz&a=P1&b=Sri&c=false",
         kartu,
         {"frmCRPembayaranPiutangPerusahaan.Cetak(P1, Sri, false)"}},
        {"cetak-DaftarPembayaranPiutangPerusahaan&a=P1&b=Sri&c=false",
         kartu,
         {"frmCRPembayaranPiutangPerusahaan.Cetak(P1, Sri, false)"}},
        {"cetak-DaftarPembayaranPiutangPerusahaanPeriode=&a=2024-12-01&b=2024-12-31&c=1&d=P1&e=Sri&f=false",
         kartu,
         {"frmCRPembayaranPiutangPerusahaan.cetakTgl(2024-12-01, 2024-12-31, 1, P1, Sri, false)"}},
        {"cetak-DaftarRekapPembayaranPiutangPerusahaanPeriode=&a=2024-12-01&b=2024-12-31&c=&d=Sri&e=false&f="
         "x",
         kartu,
         {"frmCRPembayaranPiutangPerusahaan.cetakRekap(2024-12-01, 2024-12-31, , Sri, false)"}},
        {"cetak-transaksipiutangperusahaan=&a=2024-12-01&b=2024-12-31&c=5&d=&e=Sri&f=false",
         transaksi,
         {"frmTransaksiPiutangPerusahaan.cetakTgl(2024-12-01, 2024-12-31, 5, , Sri, false)"}},
        // a value is cut at its second "="
        {"cetak-kwitansiPiutang=&a=PST1=x&b=Sri&c=false",
         kwitansi,
         {"frmCetakKuitansiPiutangPenjamin.CetakKuitansiPiutangPenjamin(, PST1, Sri, false)"}},
        // too few pairs, a pair without "=", no action value where one is needed
        {"cetak-kwitansiPiutang=&a=PST1&b=Sri", missing, {}},
        {"cetak-kwitansiPiutang&a=PST1&b=Sri&c=false", missing, {}},
        {"cetak-KartuPiutangPerusahaanDetail=&a=2024-12-01&b=2024-12-31&c=&d=&e=Sri", missing, {}},
        {"cetak-DaftarPembayaranPiutangPerusahaan&a=P1&b=Sri&c", missing, {}},
        {"cetak-LaporanTagihanSuratPasien=&a=R1", missing, {}},
        // exact keys only
        {"cetak-KwitansiPiutang=&a=PST1&b=Sri&c=false", error, {}},
        {"cetak-kwitansiPiutang =&a=PST1&b=Sri&c=false", error, {}},
        {"cetak-TransaksiPiutangPerusahaan=&a=1&b=2&c=&d=&e=Sri&f=false", error, {}},
        {"cetak-kartupiutangperusahaan=&a=1&b=Sri&c=false", error, {}},
        {"&cetak-kwitansiPiutang=&a=PST1&b=Sri&c=false", error, {}},
        {"cek-konek", error, {}},
    };
    // Runs every case through frmPiutang::Piutang, comparing both the reply and the recorded
    // calls.
    table.expect(frmPiutang::Piutang, cases);
}

} // namespace
