/*
 * Routes the pharmacy's print requests. Farmasi hands the query text and the action table to
 * Dispatch. Each row pairs an action key with either a call to a built window's method or a
 * pending entry naming a window that is not built. It also gives the request pairs handed on, a
 * status text and a by text, which is noBy on every row except 24 and 29. Most argument lists come
 * from the pattern macros, so rows sharing a pattern take the same leading pairs in the same
 * order. Rows 24 and 29 list their pairs by hand, and row 29 alone leaves out pair 0.
 */
#include "departments/pharmacy/FormFarmasi.h"

#include "departments/labels/frmCetakLabelFarmasi.h"
#include "departments/labels/frmCetakLabelFarmasiAdmin.h"
#include "departments/labels/frmCetakLabelFarmasiBiru.h"
#include "departments/labels/frmCetakLabelFarmasiKecil.h"
#include "departments/labels/frmCetakLabelFarmasiKemo.h"
#include "departments/labels/frmCetakLabelFarmasiOB.h"
#include "departments/labels/frmCetakLabelFarmasiRajal.h"
#include "departments/labels/frmCetakLabelFarmasiRekap.h"
#include "departments/labels/frmCetakLabelFarmasiTPN.h"
#include "departments/labels/frmCetakLabelIdentitasPasien.h"
#include "departments/labels/frmCetakLabelIdentitasPasienOB.h"
#include "departments/pharmacy/frmCetakAntrianFarmasi.h"
#include "departments/pharmacy/frmCetakFormasiDelegasiPemberianObat.h"
#include "departments/router/Dispatch.h"

using namespace departments::router;

namespace {

// The argument patterns, by the pairs they hand on in the method's order.
#define PATTERN_A p(0), p(1), p(2), p(3), p(4), p(5), p(6)
// Takes eight pairs, 0 to 7, one more than PATTERN_A. Only the pending rows 10 and 11 use it.
#define PATTERN_B p(0), p(1), p(2), p(3), p(4), p(5), p(6), p(7)
// Takes five pairs, 0 to 4. Only the pending rows 12 to 14 use it; it expands exactly as PATTERN_H
// does.
#define PATTERN_C p(0), p(1), p(2), p(3), p(4)
// Takes pairs 0 and 1, for the label methods of rows 5 to 8, 15, 22, 27 and 30.
#define PATTERN_L p(0), p(1)
// Takes pairs 0 to 3, for the ceklis methods of rows 16, 25 and 31.
#define PATTERN_E p(0), p(1), p(2), p(3)
// Takes pairs 0 to 2, for the CetakLabel methods of rows 17 and 32. PATTERN_G and row 24's
// hand-written list expand the same way.
#define PATTERN_F p(0), p(1), p(2)
// Used only by row 23, with the same three pairs as PATTERN_F.
#define PATTERN_G p(0), p(1), p(2)
// Used only by row 26. It has the same five pairs as PATTERN_C, but here they go to a built
// window.
#define PATTERN_H p(0), p(1), p(2), p(3), p(4)

// In compare order; the first equal key wins. The "Status" texts are the
// action's, not the document's (rows 2, 3, 9, 12 to 14 and 28 carry other
// reports' titles). Rows 13 and 14 have no window: they answer that the
// document does not exist, for good. A window not in this build is a
// pending(...) call; building it turns that line into call<&frmX::Method>(...).
const ActionTable& pharmacyActions() {
    // clang-format off
    static const ActionTable table = {
    /*  1 */ {"cetak-RekapPenjualanHarian",
              pending("frmCRPenjualanHarianFarmasi.CetakPenjualanHarianFarmasi", PATTERN_A),
              "Cetak Rekap Penjualan Harian Farmasi", noBy},
    /*  2 */ {"cetak-RekapPenjualanHarianBebas",
              pending("frmCRPenjualanHarianFarmasi.CetakPenjualanHarianFarmasiBebas", PATTERN_A),
              "Cetak Rekap Penjualan Harian Farmasi", noBy},
    /*  3 */ {"cetak-RekapPenjualanFarmasi",
              pending("frmCRPenjualanFarmasi.CetakPenjualanFarmasi", PATTERN_A),
              "Cetak Rekap Penjualan Harian Farmasi", noBy},
    /*  4 */ {"cetak-PenjualanObatPerDokter",
              pending("frmCRPenjualanObatPerDokter.CetakPenjualanObatPerDokter", PATTERN_A),
              "Cetak Penjualan Obat Per Dokter", noBy},
    /*  5 */ {"cetak-LabelFarmasi",
              call<&frmCetakLabelFarmasi::CetakLabelFarmasi>(PATTERN_L),
              "Cetak Label Farmasi", noBy},
    /*  6 */ {"cetak-LabelFarmasiAdmin",
              call<&frmCetakLabelFarmasiAdmin::CetakLabelFarmasi>(PATTERN_L),
              "Cetak Label Farmasi", noBy},
    /*  7 */ {"cetak-LabelFarmasiKemo",
              call<&frmCetakLabelFarmasiKemo::CetakLabelFarmasi>(PATTERN_L),
              "Cetak Label Farmasi", noBy},
    /*  8 */ {"cetak-LabelFarmasiTPN",
              call<&frmCetakLabelFarmasiTPN::CetakLabelFarmasi>(PATTERN_L),
              "Cetak Label Farmasi", noBy},
    /*  9 */ {"cetak-DetailPengeluaranObat",
              pending("frmCRDetailPengeluaranObat.Cetak", PATTERN_A),
              "Cetak Penjualan Obat Per Dokter", noBy},
    /* 10 */ {"cetak-DetailPengeluaranObatBebas",
              pending("frmCRPenjualanObatBebas.Cetak", PATTERN_B),
              "Cetak Detail Penjualan Obat Non Layanan", noBy},
    /* 11 */ {"cetak-RekapPenjualanKaryawan",
              pending("frmCRPenjualanKaryawanFarmasi.Cetak", PATTERN_B),
              "Cetak Penjualan Obat Non Layanan Karyawan", noBy},
    /* 12 */ {"cetak-RekapReturObat",
              pending("frmCRLaporanRekapRetur.Cetak", PATTERN_C),
              "Cetak Detail Penjualan Obat Non Layanan", noBy},
    /* 13 */ {"cetak-detailPemakaianVaksin",
              pending("PemakaianVaksin.CetakDetail", PATTERN_C),
              "Cetak Detail Penjualan Obat Non Layanan", noBy},
    /* 14 */ {"cetak-RekapPemakaianVaksin",
              pending("PemakaianVaksin.cetakRekap", PATTERN_C),
              "Cetak Detail Penjualan Obat Non Layanan", noBy},
    /* 15 */ {"cetak-LabelFarmasiOB",
              call<&frmCetakLabelFarmasiOB::CetakLabelFarmasiOB>(PATTERN_L),
              "Cetak Label Farmasi", noBy},
    /* 16 */ {"cetak-LabelFarmasiCeklis",
              call<&frmCetakLabelFarmasi::CetakLabelFarmasiCeklis>(PATTERN_E),
              "Cetak Label Farmasi", noBy},
    /* 17 */ {"cetak-LabelIdentitasPasien",
              call<&frmCetakLabelIdentitasPasien::CetakLabel>(PATTERN_F),
              "Cetak Label Farmasi", noBy},
    /* 18 */ {"cetak-DetailPenjualanObat",
              pending("frmPenjualanObatDetail.Cetak", PATTERN_A),
              "Cetak Detail Penjualan Obat", noBy},
    /* 19 */ {"cetak-RekapPenjualanObat",
              pending("frmPenjualanObatDetail.cetakRekap", PATTERN_A),
              "Cetak Rekap Penjualan Obat", noBy},
    /* 20 */ {"cetak-DetailPenjualanObat-Bhp",
              pending("frmPenjualanObatBhp.Cetak", PATTERN_A),
              "Cetak Detail Penjualan Obat", noBy},
    /* 21 */ {"cetak-RekapPenjualanObat-Bhp",
              pending("frmPenjualanObatBhp.cetakRekap", PATTERN_A),
              "Cetak Rekap Penjualan Obat", noBy},
    /* 22 */ {"cetak-LabelFarmasiKecil",
              call<&frmCetakLabelFarmasiKecil::CetakLabelFarmasi>(PATTERN_L),
              "Cetak Label Farmasi", noBy},
    /* 23 */ {"cetak-LabelFarmasiRekap",
              call<&frmCetakLabelFarmasiRekap::CetakLabelFarmasi>(PATTERN_G),
              "Cetak Label Farmasi", noBy},
    /* 24 */ {"cetak-buktiantrianfarmasi",
              call<&frmCetakAntrianFarmasi::cetakBuktiAntrianFarmasi>(p(0), p(1), p(2)),
              "Sedang Dicetak!!", "jo@tarnel"},
    /* 25 */ {"cetak-LabelFarmasiKecil-ceklis",
              call<&frmCetakLabelFarmasiKecil::CetakLabelKecilCeklis>(PATTERN_E),
              "Cetak Label Farmasi", noBy},
    /* 26 */ {"cetak-LabelFarmasiRekap-ceklis",
              call<&frmCetakLabelFarmasiRekap::CetakLabelFarmasiRekapCeklis>(PATTERN_H),
              "Cetak Label Farmasi", noBy},
    /* 27 */ {"cetak-LabelFarmasiOBKecil",
              call<&frmCetakLabelFarmasiOB::CetakLabelFarmasiOBKecil>(PATTERN_L),
              "Cetak Label Farmasi", noBy},
    /* 28 */ {"cetak-KwitansiApotik",
              pending("frmKwitansiApotik.Cetak", PATTERN_A),
              "Cetak Detail Penjualan Obat", noBy},
    /* 29 */ {"cetak-formulir-delegasi-pemberi-obat",
              call<&frmCetakFormasiDelegasiPemberianObat::Cetak>(p(1), p(2)),
              "Delegasi Pemberian Obat", "vdk@tarnel"},
    /* 30 */ {"cetak-labelrekap-rajal",
              call<&frmCetakLabelFarmasiRajal::CetakLabelFarmasiRekapRajal>(PATTERN_L),
              "Cetak Label Farmasi", noBy},
    /* 31 */ {"cetak-LabelFarmasiBiru-ceklis",
              call<&frmCetakLabelFarmasiBiru::CetakLabelFarmasiBiruCeklis>(PATTERN_E),
              "Cetak Label Farmasi", noBy},
    /* 32 */ {"cetak-LabelIdentitasPasienOB",
              call<&frmCetakLabelIdentitasPasienOB::CetakLabel>(PATTERN_F),
              "Cetak Label Farmasi", noBy},
    };
    // clang-format on
    return table;
}

} // namespace

// The table is a function-local static, built on the first request and shared by every later one.
// Choosing the first row whose key equals the request's action, and forming the reply for both
// built and pending rows, is Dispatch's work.
QByteArray FormFarmasi::Farmasi(const QString& QueryText) {
    // Farmasi takes no other input; every pair a row reads comes from QueryText.
    return Dispatch(QStringLiteral("FormFarmasi.Farmasi"), pharmacyActions(), QueryText);
}
