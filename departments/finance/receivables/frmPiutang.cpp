/*
 * Maps each receivables action name to one report method and the positional values it receives,
 * then hands the query text and that table to the shared router. The table is built once, on first
 * use, as a function-local static, and every Piutang call reads the same table. Choosing the row
 * and filling each p(n) from the query is Dispatch's work. Rows 2 and 13 have different keys but
 * call the same method with the same four values, so by this table they print alike. Rows 4 and 5
 * pass three values, and rows 7, 8, 10 and 12 pass six.
 */
#include "departments/finance/receivables/frmPiutang.h"

#include "departments/finance/receivables/frmCRKartuPiutangPerusahaan.h"
#include "departments/finance/receivables/frmCRLaporanTagihanPenjamin.h"
#include "departments/finance/receivables/frmCRLaporanTagihanPenjaminSurat.h"
#include "departments/finance/receivables/frmCRLaporanTagihanSuratPasien.h"
#include "departments/finance/receivables/frmCRPembayaranPiutangPerusahaan.h"
#include "departments/finance/receivables/frmCetakKuitansiPiutangPenjamin.h"
#include "departments/finance/receivables/frmCetakKuitansiPiutangPenjaminPasien.h"
#include "departments/finance/receivables/frmTransaksiPiutangPerusahaan.h"
#include "departments/router/Dispatch.h"

using namespace departments::router;

namespace {

// In compare order; the first equal key wins. Rows 1 to 6 and 13 pass the
// action pair's own value first; rows 7 to 12 begin with pair 1.
const ActionTable& piutangActions() {
    // clang-format off
    static const ActionTable table = {
    /* 1 */ {"cetak-kwitansiPiutang",
             call<&frmCetakKuitansiPiutangPenjamin::CetakKuitansiPiutangPenjamin>(p(0), p(1), p(2), p(3)),
             "Cetak Kwitansi", noBy},
    /* 2 */ {"cetak-LaporanTagihanPenjamin",
             call<&frmCRLaporanTagihanPenjamin::CetakLaporanTagihanPenjamin>(p(0), p(1), p(2), p(3)),
             "Cetak Laporan Tagihan Penjamin", noBy},
    /* 3 */ {"cetak-LaporanTagihanPenjaminSurat",
             call<&frmCRLaporanTagihanPenjaminSurat::CetakLaporanTagihanPenjaminSurat>(p(0), p(1), p(2), p(3)),
             "Cetak Surat Tagihan Penjamin", noBy},
    /* 4 */ {"cetak-LaporanTagihanSuratPasien",
             call<&frmCRLaporanTagihanSuratPasien::CetakLaporanTagihanPenjaminSurat>(p(0), p(1), p(2)),
             "Cetak Surat Tagihan Penjamin", noBy},
    /* 5 */ {"cetak-kwitansiPiutangPasien",
             call<&frmCetakKuitansiPiutangPenjaminPasien::CetakKuitansiPiutangPenjamin>(p(0), p(1), p(2)),
             "Cetak Kwitansi", noBy},
    /* 6 */ {"cetak-KartuPiutangPerusahaan",
             call<&frmCRKartuPiutangPerusahaan::Cetak>(p(0), p(1), p(2), p(3)),
             "Cetak Kartu Piutang Perusahaan", noBy},
    /* 7 */ {"cetak-KartuPiutangPerusahaanDetail",
             call<&frmCRKartuPiutangPerusahaan::cetakDetailPeriode>(p(1), p(2), p(3), p(4), p(5), p(6)),
             "Cetak Kartu Piutang Perusahaan", noBy},
    /* 8 */ {"cetak-RekapKartuPiutangPerusahaan",
             call<&frmCRKartuPiutangPerusahaan::cetakRekapSaldo>(p(1), p(2), p(3), p(4), p(5), p(6)),
             "Cetak Kartu Piutang Perusahaan", noBy},
    /* 9 */ {"cetak-DaftarPembayaranPiutangPerusahaan",
             call<&frmCRPembayaranPiutangPerusahaan::Cetak>(p(1), p(2), p(3)),
             "Cetak Kartu Piutang Perusahaan", noBy},
    /* 10 */ {"cetak-DaftarPembayaranPiutangPerusahaanPeriode",
             call<&frmCRPembayaranPiutangPerusahaan::cetakTgl>(p(1), p(2), p(3), p(4), p(5), p(6)),
             "Cetak Kartu Piutang Perusahaan", noBy},
    /* 11 */ {"cetak-DaftarRekapPembayaranPiutangPerusahaanPeriode",
             call<&frmCRPembayaranPiutangPerusahaan::cetakRekap>(p(1), p(2), p(3), p(4), p(5)),
             "Cetak Kartu Piutang Perusahaan", noBy},
    /* 12 */ {"cetak-transaksipiutangperusahaan",
             call<&frmTransaksiPiutangPerusahaan::cetakTgl>(p(1), p(2), p(3), p(4), p(5), p(6)),
             "Cetak Transaksi Piutang Perusahaan", noBy},
    /* 13 */ {"cetak-LaporanTagihanPenjaminAll",
             call<&frmCRLaporanTagihanPenjamin::CetakLaporanTagihanPenjamin>(p(0), p(1), p(2), p(3)),
             "Cetak Laporan Tagihan Penjamin", noBy},
    };
    // clang-format on
    return table;
}

} // namespace

// Keeps no state of its own. The reply is whatever Dispatch builds from the action table and this
// one query text, including the answer to an error that a report method lets escape.
QByteArray frmPiutang::Piutang(const QString& QueryText) {
    // The string "frmPiutang.Piutang" is passed as this router's own name, in class.method form.
    // The query text goes through unchanged, and the returned bytes are the whole reply body.
    return Dispatch(QStringLiteral("frmPiutang.Piutang"), piutangActions(), QueryText);
}
