#include "departments/remuneration/frmRemun.h"

#include "departments/remuneration/frmLaporanDetailRemunerasi.h"
#include "departments/remuneration/frmLaporanRekapRemunerasi.h"
#include "departments/remuneration/frmLaporanRemunerasi.h"
#include "departments/router/Dispatch.h"

using namespace departments::router;

namespace {

// In compare order; the first equal key wins. No connection probe. The value
// of the action pair is the printed-by name of rows 2 to 5; row 1 does not
// read it.
const ActionTable& remunActions() {
    // clang-format off
    static const ActionTable table = {
    /* 1 */ {"cetak-laporan-remunerasi",
             call<&frmLaporanRemunerasi::CetakLaporan>(p(1), p(2), p(3), p(4), p(5)),
             "Cetak Laporan Remunerasi!!", noBy},
    /* 2 */ {"cetak-laporan-detail-remunerasi",
             call<&frmLaporanDetailRemunerasi::CetakLaporan>(p(0), p(1), p(2), p(3), p(4), p(5), p(6)),
             "Cetak Laporan Detail Remunerasi!!", noBy},
    /* 3 */ {"cetak-laporan-rekap-remunerasi",
             call<&frmLaporanRekapRemunerasi::CetakLaporan>(p(0), p(1), p(2), p(3), p(4), p(5)),
             "Cetak Laporan Rekap Remunerasi!!", noBy},
    /* 4 */ {"cetak-laporan-detail-remunerasi-dokter",
             call<&frmLaporanDetailRemunerasi::CetakLaporanDetailDokter>(
                 p(0), p(1), p(2), p(3), p(4), p(5), p(6), p(7)),
             "Cetak Laporan Detail Remunerasi Dokter!!", noBy},
    /* 5 */ {"cetak-laporan-detail-remunerasi-paramedis",
             call<&frmLaporanDetailRemunerasi::CetakLaporanDetailParamedis>(
                 p(0), p(1), p(2), p(3), p(4), p(5), p(6)),
             "Cetak Laporan Detail Remunerasi Paramedis!!", noBy},
    };
    // clang-format on
    return table;
}

} // namespace

QByteArray frmRemun::Remun(const QString& QueryText) {
    return Dispatch(QStringLiteral("frmRemun.Remun"), remunActions(), QueryText);
}
