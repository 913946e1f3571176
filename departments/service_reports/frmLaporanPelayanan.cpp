/*
 * Routes a service-report request to the report form that answers it. laporanPelayanan hands the
 * query text, its own entry-point name and the action table to Dispatch. Dispatch compares the
 * request's action with each row's key. Each row binds numbered request parameters, written p(n),
 * to the arguments of one report form method, and gives a title text and noBy. Row 11 chooses its
 * method from parameter 2, and row 12 has none() as its call. The table is a function-local
 * static, so it is built once on first use and then shared by every request.
 */
#include "departments/service_reports/frmLaporanPelayanan.h"

#include "departments/router/Dispatch.h"
#include "departments/service_reports/ClinicRevenue.h"
#include "departments/service_reports/DoctorServices.h"
#include "departments/service_reports/RevenueRecaps.h"
#include "departments/service_reports/RoomRevenue.h"
#include "departments/service_reports/VolumeReports.h"
#include "departments/service_reports/frmCRCetakBukuRegisterPelayanan.h"
#include "departments/service_reports/frmCrRekapHarianPemeriksaan.h"
#include "departments/service_reports/frmCrRekapHarianPemeriksaanLaborat.h"
#include "departments/service_reports/frmLaporanJasaMedisRI.h"
#include "departments/service_reports/frmLaporanReservasiOnline.h"

using namespace departments::router;

namespace {

// In compare order; the first equal key wins. No connection probe, no "by".
// Rows 1-3, 9, 10, 12 and 15 do not read the value of the action pair.
const ActionTable& laporanPelayananActions() {
    // These title texts are function statics pointing at literals, so they live as long as the
    // table that holds them. Rows that share a title use the same pointer: kVolume serves rows 4,
    // 14 and 16.
    static const char* kVolume = "Cetak Laporan Volume Kegiatan dan Pendapatan";
    // Used by row 5, the per-class revenue detail, and by row 6, the inpatient revenue recap.
    static const char* kPerKelas = "Cetak Laporan Volume Kegiatan dan Pendapatan Per Kelas";
    // Used by row 7, the detail of doctors' services, and by row 8, their recap.
    static const char* kRekapLayanan = "Cetak Laporan Rekap Layanan";
    // Shared by rows 10, 11 and 12: the laboratory recap, the examination recap and the radiology
    // entry.
    static const char* kRekapPemeriksaan = "Cetak Laporan Rekap Pemeriksaan";
    // Shared by rows 17, 18 and 19; rows 18 and 19 also make the same call.
    static const char* kRuangan = "Cetak Laporan Rekap Pendapatan Ruangan";
    // clang-format off
    static const ActionTable table = {
    /* 1 */ {"cetak-BukuRegisterPelayanan",
             call<&frmCRCetakBukuRegisterPelayanan::CetakBukuRegisterPelayanan>(
                 p(1), p(2), p(3), p(4), p(5), p(6), p(7), p(8)),
             "Cetak Buku Register Pelayanan!!", noBy},
    /* 2 */ {"cetak-LaporanPendapatanPoli",
             call<&frmCRCetakLaporanPendapatanPoli::CetakLaporanPendapatanPoli>(
                 p(1), p(2), p(3), p(4), p(5), p(6), p(7), p(8)),
             "Cetak Laporan Pendapatan Poli", noBy},
    /* 3 */ {"cetak-RekapLaporanPendapatanPoli",
             call<&frmCRCetakRekapLaporanPendapatanPoli::CetakLaporanPendapatanPoli>(
                 p(1), p(2), p(3), p(4), p(5), p(6), p(7), p(8)),
             "Cetak Rekap Laporan Pendapatan Poli", noBy},
    /* 4 */ {"cetak-LaporanPendapatanInap",
             call<&frmLaporanPendapatanInap::CetakLaporanPendapatan>(
                 p(0), p(1), p(2), p(3), p(4), p(5), p(6), p(7)),
             kVolume, noBy},
    /* 5 */ {"cetak-LaporanPendapatan-perkelas",
             call<&frmCrRincianPendapatanHarianPerKelas::CetakLaporanPendapatan>(
                 p(0), p(1), p(2), p(3), p(4), p(5), p(6), p(7), p(8)),
             kPerKelas, noBy},
    /* 6 */ {"cetak-LaporanRekapPendapataninap",
             call<&frmCrRekapPendapatanInap::CetakLaporanPendapatan>(p(0), p(1), p(2), p(3), p(4), p(5), p(6)),
             kPerKelas, noBy},
    /* 7 */ {"cetak-detaillayanan",
             call<&frmCetakDetailLayananDokter::CetakDetailLayanan>(
                 p(0), p(1), p(2), p(3), p(4), p(5), p(6), p(7), p(8)),
             kRekapLayanan, noBy},
    /* 8 */ {"cetak-rekaplayanan",
             call<&frmCetakRekapLayananDokter::CetakRekapLayanan>(
                 p(0), p(1), p(2), p(3), p(4), p(5), p(6), p(7), p(8)),
             kRekapLayanan, noBy},
    /* 9 */ {"cetak-rekapJasaMedisRI",
             call<&frmLaporanJasaMedisRI::CetakLaporan>(p(1), p(2), p(3), p(4), p(5)),
             "Cetak Laporan Jasa Medis", noBy},
    /* 10 */ {"cetak-rekapLaboratorium",
             call<&frmCrRekapHarianPemeriksaanLaborat::Cetak>(p(1), p(2), p(3), p(4), p(5), p(6), p(7)),
             kRekapPemeriksaan, noBy},
    // Outpatients (18) get the recap with the ticket block, inpatients (16)
    // the one without; a value that is no number takes the outpatients' road,
    // any other number answers nothing.
    /* 11 */ {"cetak-rekapPemeriksaan",
             byListedNumber(2,
                 {{18, {call<&frmCrRekapHarianPemeriksaan::Cetak>(p(0), p(1), p(2), p(3), p(4))}},
                  {16, {call<&frmCrRekapHarianPemeriksaan::cetakinap>(p(0), p(1), p(2), p(3), p(4))}}},
                 {call<&frmCrRekapHarianPemeriksaan::Cetak>(p(0), p(1), p(2), p(3), p(4))}),
             kRekapPemeriksaan, noBy},
    /* 12 */ {"cetak-rekapRadiologi", none(), kRekapPemeriksaan, noBy},
    /* 13 */ {"cetak-rekapPendapatanObat",
             call<&frmCrRekapHarianPemeriksaan::cetakobat>(p(0), p(1), p(2), p(3)),
             "Cetak Pendapatan Obat", noBy},
    /* 14 */ {"cetak-LaporanPendapatanksm",
             call<&frmLaporanPendapatanInapKsm::CetakLaporanPendapatan>(
                 p(0), p(1), p(2), p(3), p(4), p(5), p(6), p(7), p(8)),
             kVolume, noBy},
    /* 15 */ {"cetak-LaporanReservasiOnline",
             call<&frmLaporanReservasiOnline::CetakLaporanPendapatan>(p(1), p(2), p(3), p(4), p(5)),
             "Cetak Laporan Reservasi Online", noBy},
    /* 16 */ {"cetak-LaporanPendapatanInapPerKelas",
             call<&frmLaporanPendapatanInapPerKelas::CetakLaporanPendapatan>(
                 p(0), p(1), p(2), p(3), p(4), p(5), p(6), p(7), p(8)),
             kVolume, noBy},
    /* 17 */ {"cetak-pendapatanruangan",
             call<&frmCetakRekapPendapatanRuangan::CetakRekapPendapatanRuangan>(
                 p(0), p(1), p(2), p(3), p(4), p(5), p(6)),
             kRuangan, noBy},
    /* 18 */ {"cetak-detailpendapatanruangan",
             call<&frmCetakDetailPendapatanRuangan::CetakDetailPendapatanRuangan>(
                 p(0), p(1), p(2), p(3), p(4), p(5), p(6)),
             kRuangan, noBy},
    // The visit report is the room revenue detail.
    /* 19 */ {"cetak-laporan-kunjungan",
             call<&frmCetakDetailPendapatanRuangan::CetakDetailPendapatanRuangan>(
                 p(0), p(1), p(2), p(3), p(4), p(5), p(6)),
             kRuangan, noBy},
    };
    // clang-format on
    return table;
}

} // namespace

// The reply body comes back from Dispatch unchanged.
QByteArray frmLaporanPelayanan::laporanPelayanan(const QString& QueryText) {
    // The first argument names this entry point to Dispatch as the class and method it serves.
    return Dispatch(QStringLiteral("frmLaporanPelayanan.laporanPelayanan"), laporanPelayananActions(),
                    QueryText);
}
