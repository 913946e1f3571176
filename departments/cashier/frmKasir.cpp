/*
 * Routes the cashier's print requests to report windows. A static table pairs each action key with
 * the call to make, a window caption, and a fourth value that is either noBy or "@tarnel". Each
 * call takes its arguments by position from the request through p(i). frmKasir::Kasir hands the
 * table and the request text to Dispatch, which compares the keys in table order. Keys are
 * compared for equality, so cetak-kwitansiv2 and cetak-kwitansiv2-kembali-deposit do not collide;
 * the second prints two V2 receipts, built from request parts 1 and 5.
 */
#include "departments/cashier/frmKasir.h"

#include "departments/billdetails/frmCRCetakBilling.h"
#include "departments/billdetails/frmCRCetakRekapBiaya.h"
#include "departments/billdetails/frmCRCetakRekapBilling.h"
#include "departments/billdetails/frmCRCetakRekapRincianBiaya.h"
#include "departments/billdetails/frmCRCetakRincianBiaya.h"
#include "departments/billdetails/frmCRCetakRincianBiayaBPJS.h"
#include "departments/billdetails/frmCRCetakRincianBiayaKlaim.h"
#include "departments/billdetails/frmCRCetakRincianBiayaNoKlaim.h"
#include "departments/billdetails/frmCRCetakRincianBiayaObat.h"
#include "departments/billdetails/frmCRCetakRincianBiayaRanap.h"
#include "departments/billdetails/frmCRCetakRincianBiaya_kelasdijamin.h"
#include "departments/cashier/frmCRCetakKuitansiPasienV2.h"
#include "departments/cashier/frmCRKIP.h"
#include "departments/cashier/frmCRSuratTagihanDeposit.h"
#include "departments/cashier/frmCetakKuitansiSbk.h"
#include "departments/cashier/frmIurBayar.h"
#include "departments/cashier/frmKwitansiLayanan.h"
#include "departments/cashier/frmKwitansiLayananNonLayanan.h"
#include "departments/cashier/frmKwitansiLayananPiutang.h"
#include "departments/cashier/frmSuratPerintahBayar.h"
#include "departments/revenue_reports/frmCRCetakLaporanPendapatanRuanganDetail.h"
#include "departments/revenue_reports/frmCRLaporanPendapatan.h"
#include "departments/revenue_reports/frmCRLaporanPendapatanAdminMaterai.h"
#include "departments/revenue_reports/frmCRLaporanPendapatanRemun.h"
#include "departments/revenue_reports/frmCRLaporanPenerimaan.h"
#include "departments/revenue_reports/frmCRLaporanPenerimaanRemun.h"
#include "departments/revenue_reports/frmLaporanPendapatanPerDokter.h"
#include "departments/revenue_reports/frmRekapPendapatan.h"
#include "departments/revenue_reports/frmRekapPendapatanKeuangan.h"
#include "departments/revenue_reports/frmRekapPenerimaan.h"
#include "departments/ffs_reports/EmergencyReports.h"
#include "departments/ffs_reports/InpatientReports.h"
#include "departments/ffs_reports/LaboratoryReport.h"
#include "departments/ffs_reports/OutpatientReports.h"
#include "departments/ffs_reports/RadiologyReports.h"
#include "departments/ffs_reports/TheatreReports.h"
#include "departments/router/Dispatch.h"

using namespace departments::router;

namespace {

// In compare order; the first equal key wins. Rows 14 to 17 open the
// connection again when it is closed. A window not in this build is a
// pending(...) call; building it turns that line into call<&frmX::Method>(...).
const ActionTable& kasirActions() {
    // clang-format off
    static const ActionTable table = {
    /*  1 */ {"cetak-billing",
              call<&frmCRCetakBilling::CetakBilling>(p(1), n(), p(2)),
              "Cetak Billing!!", noBy},
    /*  2 */ {"cetak-kwitansiv2",
              call<&frmCRCetakKuitansiPasienV2::CetakUlangJenisKuitansi>(p(1), n(), p(2), p(3), p(4)),
              "Cetak Kwitansi", noBy},
    /*  3 */ {"cetak-kwitansiv2-kembali-deposit",
              calls({
                  part("kwitansi 1", p(1),
                       call<&frmCRCetakKuitansiPasienV2::CetakUlangJenisKuitansi>(p(1), n(), p(2), p(3), p(4))),
                  part("kwitansi 2", p(5),
                       call<&frmCRCetakKuitansiPasienV2::CetakUlangJenisKuitansi>(p(5), n(), p(2), p(3), p(4))),
              }),
              "Cetak Kwitansi", noBy},
    /*  4 */ {"cetak-kip", none(), "Cetak Kwitansi", noBy},
    /*  5 */ {"cetak-kip-pasien",
              call<&frmCRKIP::CetakKIP>(p(1), n(), p(2), p(3)),
              "Cetak Kartu Pulang Pasien", noBy},
    /*  6 */ {"cetak-LaporanPasienPulang",
              pending("frmCRCetakLaporanPasienPulangTemp.CetakLaporanPasienPulang",
                      p(1), p(2), p(3), p(4), p(5), p(6), p(7), p(8), p(0)),
              "Cetak Laporan Pasien Pulang", noBy},
    /*  7 */ {"cetak-RincianBiaya",
              call<&frmCRCetakRincianBiaya::CetakRincianBiaya>(p(1), p(2), p(3), p(4), p(5)),
              "Cetak Rincian Biaya", noBy},
    /*  8 */ {"cetak-RincianBiaya-kelas-dijamin",
              call<&frmCRCetakRincianBiaya_kelasdijamin::CetakRincianBiaya>(p(1), p(2), p(3), p(4), p(5)),
              "Cetak Rincian Biaya", noBy},
    /*  9 */ {"cetak-LaporanPendapatanRuanganDetail",
              call<&frmCRCetakLaporanPendapatanRuanganDetail::CetakLaporanPendapatanRuanganDetail>(
                  p(1), p(2), p(3), p(4), p(5), p(6)),
              "Cetak Laporan Pendapatan Ruangan Detail", noBy},
    /* 10 */ {"cetak-laporan-penerimaan",
              call<&frmCRLaporanPenerimaan::CetakLaporanPenerimaan>(p(0), p(1), p(2), p(3), p(4), p(5), p(6)),
              "Cetak Laporan Penerimaan Kasir", "@tarnel"},
    /* 11 */ {"cetak-laporan-penerimaan-ffs", none(), "Cetak Laporan Penerimaan Kasir", "@tarnel"},
    /* 12 */ {"cetak-laporan-penerimaan-remun",
              call<&frmCRLaporanPenerimaanRemun::CetakLaporanPenerimaan>(p(0), p(1), p(2), p(3), p(4), p(5), p(6)),
              "Cetak Laporan Penerimaan Kasir", "@tarnel"},
    /* 13 */ {"cetak-rekap-penerimaan",
              call<&frmRekapPenerimaan::CetakRekapPenerimaan>(p(0), p(1), p(2), p(3), p(4), p(5), p(6)),
              "Cetak Rekap Penerimaan Kasir", "@tarnel"},
    /* 14 */ {"cetak-laporan-pendapatan",
              withConnection(call<&frmCRLaporanPendapatan::CetakLaporanPendapatan>(
                  p(0), p(1), p(2), p(3), p(4), p(5), p(6), p(7), p(8))),
              "Cetak Laporan Penerimaan Kasir", "@tarnel"},
    /* 15 */ {"cetak-laporan-pendapatan-perdokter",
              withConnection(call<&frmLaporanPendapatanPerDokter::CetakLaporanPendapatanPerDokter>(
                  p(0), p(1), p(2), p(3), p(4), p(5), p(6), p(7))),
              "Cetak Laporan Penerimaan Kasir", "@tarnel"},
    /* 16 */ {"cetak-laporan-pendapatan-ffs",
              withConnection(none()),
              "Cetak Laporan Penerimaan Kasir", "@tarnel"},
    /* 17 */ {"cetak-laporan-pendapatan-remun",
              withConnection(call<&frmCRLaporanPendapatanRemun::CetakLaporanPendapatan>(
                  p(0), p(1), p(2), p(3), p(4), p(5), p(6))),
              "Cetak Laporan Penerimaan Kasir", "@tarnel"},
    /* 18 */ {"cetak-rekap-pendapatan",
              call<&frmRekapPendapatan::CetakRekapPendapatan>(p(0), p(1), p(2), p(3), p(4), p(5), p(6), p(7), p(8)),
              "Cetak Rekap Penerimaan Kasir", "@tarnel"},
    /* 19 */ {"cetak-rekap-pendapatan-keuangan",
              call<&frmRekapPendapatanKeuangan::CetakRekapPendapatanKeuangan>(
                  p(0), p(1), p(2), p(3), p(4), p(5), p(6)),
              "Cetak Rekap Pendapatan", "@tarnel"},
    /* 20 */ {"cetak-laporan-penerimaan-kasir",
              pending("frmCRLaporanPenerimaanKasir.CetakLaporanPenerimaanKasir",
                      p(0), p(1), p(2), p(3), p(4), p(5), p(6), p(7)),
              "Cetak Laporan Penerimaan Kasir", "@tarnel"},
    /* 21 */ {"cetak-laporan-penerimaan-kasir-perusahaan",
              pending("frmLaporanPenerimaanKasirPerusahaan.CetakLaporanPenerimaanKasirPerusahaan",
                      p(0), p(1), p(2), p(5), p(4), p(3), p(6)),
              "Cetak Laporan Penerimaan Kasir Perusahaan", "@tarnel"},
    /* 22 */ {"cetak-laporan-ffs-gawatdarurat",
              call<&frmCRLaporanffsIGD::CetakLaporan>(p(0), p(1), p(2), p(3), p(4), p(5), p(6), p(7)),
              "Cetak Laporan", "@tarnel"},
    /* 23 */ {"cetak-rekap-ffs-gawatdarurat",
              call<&frmCRRekapffsIGD::CetakLaporan>(p(0), p(1), p(2), p(3), p(4), p(5), p(6), p(7)),
              "Cetak Laporan", "@tarnel"},
    /* 24 */ {"cetak-laporan-ffs-ranap",
              call<&frmCRLaporanffsRI::CetakLaporan>(p(0), p(1), p(2), p(3), p(4), p(5), p(6), p(7)),
              "Cetak Laporan", "@tarnel"},
    /* 25 */ {"cetak-rekap-ffs-ranap",
              call<&frmCRRekapffsRI::CetakLaporan>(p(0), p(1), p(2), p(3), p(4), p(5), p(6), p(7)),
              "Cetak Laporan", "@tarnel"},
    /* 26 */ {"cetak-laporan-ffs-bedah",
              byNumberIn(6, {call<&frmCRLaporanffsIBS::CetakLaporan>(
                                     p(0), p(1), p(2), p(3), p(4), p(5), p(6), p(7)),
                             call<&frmLaporanffsIBSAnes::CetakLaporan>(
                                     p(0), p(1), p(2), p(3), p(4), p(5), p(6), p(7)),
                             call<&frmLaporanffsIBSAsist::CetakLaporan>(
                                     p(0), p(1), p(2), p(3), p(4), p(5), p(6), p(7))}),
              "Cetak Laporan", "@tarnel"},
    /* 27 */ {"cetak-rekap-ffs-bedah",
              byNumberIn(6, {call<&frmCRRekapffsIBS::CetakLaporan>(
                                     p(0), p(1), p(2), p(3), p(4), p(5), p(6), p(7)),
                             call<&frmRekapffsIBSAnes::CetakLaporan>(
                                     p(0), p(1), p(2), p(3), p(4), p(5), p(6), p(7)),
                             call<&frmRekapffsIBSAsist::CetakLaporan>(
                                     p(0), p(1), p(2), p(3), p(4), p(5), p(6), p(7))}),
              "Cetak Laporan", "@tarnel"},
    /* 28 */ {"cetak-laporan-pendapatan-adminmaterai",
              call<&frmCRLaporanPendapatanAdminMaterai::CetakLaporan>(p(0), p(1), p(2), p(3), p(4), p(5), p(6)),
              "Cetak Laporan", "@tarnel"},
    /* 29 */ {"cetak-laporan-ffs-penunjangRad",
              call<&frmCRLaporanffsPenunjangRad::CetakLaporan>(
                      p(0), p(1), p(2), p(3), p(4), p(5), p(6), p(7)),
              "Cetak Laporan", "@tarnel"},
    /* 30 */ {"cetak-rekap-ffs-penunjangRad",
              call<&frmCRRekapffsPenunjangRad::CetakLaporan>(
                      p(0), p(1), p(2), p(3), p(4), p(5), p(6), p(7)),
              "Cetak Laporan", "@tarnel"},
    /* 31 */ {"cetak-laporan-ffs-penunjang",
              call<&frmCRLaporanffsPenunjang::CetakLaporan>(p(0), p(1), p(2), p(3), p(4), p(5), p(6)),
              "Cetak Laporan", "@tarnel"},
    /* 32 */ {"cetak-rekap-ffs-penunjang",
              call<&frmCRRekapffsPenunjang::CetakLaporan>(p(0), p(1), p(2), p(3), p(4), p(5), p(6)),
              "Cetak Laporan", "@tarnel"},
    /* 33 */ {"cetak-RekapBiaya",
              call<&frmCRCetakRekapBiaya::CetakRincianBiaya>(p(1), p(2), p(3), p(4), p(5)),
              "Cetak Rincian Biaya", noBy},
    /* 34 */ {"cetak-RekapBiayaPelayanan",
              call<&frmCRCetakRekapBilling::CetakRincianBiaya>(p(1), p(2), p(3), p(4), p(5)),
              "Cetak Rincian Biaya", noBy},
    /* 35 */ {"xxx",
              call<&frmCRCetakRincianBiayaBPJS::CetakRincianBiaya>(p(1), p(2), p(3), p(4), p(5)),
              "Cetak Rincian Biaya", noBy},
    /* 36 */ {"cetak-suratTagihanDeposit",
              call<&frmCRSuratTagihanDeposit::Cetak>(p(1), p(2), p(3), p(4)),
              "Cetak Laporan", "@tarnel"},
    /* 37 */ {"cetak-setoranKasir", none(), "Cetak Laporan", "@tarnel"},
    /* 38 */ {"cetak-laporan-penerimaan-pertransaksi",
              pending("frmCRLaporanPenerimaanPertransaksi.CetakLaporanPenerimaanPertransaksi",
                      p(0), p(1), p(2), p(3), p(4), p(5), p(6)),
              "Cetak Laporan Penerimaan Kasir", "@tarnel"},
    /* 39 */ {"cetak-laporan-harian-kasbank",
              pending("frmCRLaporanHarianKasBank.Cetak", p(0), p(1), p(2), p(3), p(4), p(5)),
              "Cetak Laporan Harian Kas Bank", "@tarnel"},
    /* 40 */ {"cetak-lapporan-detailkasir-pertransaksi",
              pending("frmPenerimaanPertransaksiDetail.Cetak", p(0), p(1), p(2), p(3), p(4), p(5), p(6)),
              "Cetak Laporan Penerimaan Kasir Detail", "@tarnel"},
    /* 41 */ {"cetak-lap-pasien-dalam-perawatan",
              pending("frmCrPasienDalamPerawatan.Cetak",
                      p(0), p(1), p(2), p(3), p(4), p(5), p(6), p(7), p(8)),
              "Cetak Laporan Pasien Dalam Perawatan", "@tarnel"},
    /* 42 */ {"cetak-laporan-ffs-jalan",
              call<&frmLaporanffsRJ::CetakLaporan>(
                      p(0), p(1), p(2), p(3), p(4), p(5), p(6), p(7), p(8), p(9)),
              "Cetak Laporan", "@tarnel"},
    /* 43 */ {"cetak-rekap-ffs-jalan",
              call<&frmRekapffsRJ::CetakLaporan>(
                      p(0), p(1), p(2), p(3), p(4), p(5), p(6), p(7), p(8), p(9)),
              "Cetak Laporan", "@tarnel"},
    /* 44 */ {"cetak-penerimaan-deposit-pasienpulang",
              pending("frmCrPenerimaanDeposit.Cetak",
                      p(0), p(1), p(2), p(3), p(4), p(5), p(6), p(7), p(8)),
              "Cetak Laporan Penerimaan Deposit", "@tarnel"},
    /* 45 */ {"cetak-kwitansi-sbk",
              call<&frmCetakKuitansiSbk::CetakUlangJenisKuitansi>(p(1), n(), p(2), p(3), p(4)),
              "Cetak Kwitansi", noBy},
    /* 46 */ {"cetak-laporan-ffs-rerivazu",
              call<&frmLaporanRerivazuFfs::CetakLaporan>(
                      p(0), p(1), p(2), p(3), p(4), p(5), p(6), p(7), p(8), p(9)),
              "Cetak Laporan", "@tarnel"},
    /* 47 */ {"cetak-rekap-ffs-rerivazu",
              call<&frmRekapRerivazuffs::CetakLaporan>(
                      p(0), p(1), p(2), p(3), p(4), p(5), p(6), p(7), p(8), p(9)),
              "Cetak Laporan", "@tarnel"},
    /* 48 */ {"cetak-berita-acara-kasbank",
              pending("frmCRBeritaAcaraKasBank.Cetak", p(0), p(1), p(2), p(3), p(4)),
              "Cetak Laporan Harian Kas Bank", "@tarnel"},
    /* 49 */ {"cetak-lampiran-berita-acara-kasbank",
              pending("frmCRLampiranBeritaAcaraKasBank.Cetak", p(0), p(1)),
              "Cetak Lampiran Berita Acara", "@tarnel"},
    /* 50 */ {"cetak-kwitansi-layanan",
              call<&frmKwitansiLayanan::Cetak>(p(1), p(2), p(3), p(4), p(5)),
              "Cetak Kwitansi Layanan", "@tarnel"},
    /* 51 */ {"cetak-kwitansi-layanan-piutang",
              call<&frmKwitansiLayananPiutang::Cetak>(p(1), p(2), p(3), p(4), p(5)),
              "Cetak Kwitansi Layanan Piutang", "@tarnel"},
    /* 52 */ {"cetak-kwitansi-layanan-nonlayanan",
              call<&frmKwitansiLayananNonLayanan::Cetak>(p(1), p(2), p(3), p(4), p(5)),
              "Cetak Kwitansi Layanan Piutang", "@tarnel"},
    /* 53 */ {"cetak-RincianBiayaRanap",
              call<&frmCRCetakRincianBiayaRanap::CetakRincianBiayaRanap>(p(1), p(2), p(3), p(4), p(5)),
              "Cetak Rincian Biaya", noBy},
    /* 54 */ {"cetak-RincianBiayaObatAlkes",
              call<&frmCRCetakRincianBiayaObat::CetakRincianBiayaObat>(p(1), p(2), p(3), p(4), p(5)),
              "Cetak Rincian Biaya", noBy},
    /* 55 */ {"cetak-laporan-penerimaan-kasir-lama",
              pending("frmCRLaporanPenerimaanKasirLama.CetakLaporanPenerimaanKasirLama",
                      p(0), p(1), p(2), p(3), p(4), p(5), p(6), p(7)),
              "Cetak Laporan Penerimaan Kasir", "@tarnel"},
    /* 56 */ {"cetak-laporan-penerimaan-kasir-apd",
              pending("frmCRLaporanPenerimaanKasirApd.Cetak",
                      p(0), p(1), p(2), p(3), p(4), p(5), p(6), p(7)),
              "Cetak Laporan Penerimaan Kasir", "@tarnel"},
    /* 57 */ {"cetak-RekapRincianBiaya",
              call<&frmCRCetakRekapRincianBiaya::Cetak>(p(1), p(2), p(3), p(4), p(5)),
              "Cetak Rincian Biaya", noBy},
    /* 58 */ {"cetak-laporan-penerimaan-pendaftarankonsul",
              pending("frmLaporanPenerimaanPendaftaranKonsul.Cetak", p(0), p(1), p(2), p(3), p(4), p(5)),
              "Cetak Laporan Penerimaan Kasir", "@tarnel"},
    /* 59 */ {"cetak-laporan-penerimaan-tindakanpoli",
              pending("frmLaporanPenerimaanTindakanPoli.Cetak", p(0), p(1), p(2), p(3), p(4), p(5)),
              "Cetak Laporan Penerimaan Kasir", "@tarnel"},
    /* 60 */ {"cetak-surat-perintah-bayar",
              call<&frmSuratPerintahBayar::Cetak>(p(1), p(2), p(3), p(4)),
              "Cetak Surat Perintah Bayar", "@tarnel"},
    /* 61 */ {"cetak-bukti-iurbayar",
              call<&frmIurBayar::Cetak>(p(1), p(2), p(3)),
              "Cetak Surat Perintah Bayar", "@tarnel"},
    /* 62 */ {"cetak-RincianBiayaNoKlaim",
              call<&frmCRCetakRincianBiayaNoKlaim::CetakRincianBiaya>(p(1), p(2), p(3), p(4), p(5)),
              "Cetak Rincian Biaya", noBy},
    /* 63 */ {"cetak-RincianBiayaKlaim",
              call<&frmCRCetakRincianBiayaKlaim::CetakRincianBiaya>(p(1), p(2), p(3), p(4), p(5)),
              "Cetak Rincian Biaya", noBy},
    };
    // clang-format on
    return table;
}

} // namespace

// Entry point for one request text. The table in kasirActions is a function-local static, so it is
// built on the first call only, and C++ makes that construction happen once even if calls race.
QByteArray frmKasir::Kasir(const QString& QueryText) {
    // The fixed label frmKasir.Kasir goes to Dispatch with the table and the request, and
    // Dispatch's QByteArray is returned unchanged.
    return Dispatch(QStringLiteral("frmKasir.Kasir"), kasirActions(), QueryText);
}
