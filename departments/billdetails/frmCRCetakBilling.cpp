#include "departments/billdetails/frmCRCetakBilling.h"

#include "common/words/Terbilang.h"
#include "departments/billdetails/BillConventions.h"
#include "service/db/Koneksi.h"

#include <exception>

using namespace billdetails;

namespace {

// $1 is the registration. Every service of every visit, deposits and undated
// services included; the lines come by kind of item, then date and item, so
// the template can total each kind.
const char* kMainSql = R"sql(
SELECT pd.noregistrasi, ps.nocm, ps.namapasien || ' ( ' || jk.reportdisplay || ' )' AS namapasienjk,
       ru.namaruangan, kl.namakelas, pg.namalengkap, pd.tglregistrasi, pd.tglpulang, rk.namarekanan,
       pp.tglpelayanan, ru2.namaruangan AS ruangantindakan, pr.namaproduk, jp.jenisproduk,
       pg2.namalengkap AS dokter, pp.jumlah, pp.hargajual, coalesce(pp.hargadiscount, 0) AS diskon,
       pp.jumlah * (pp.hargajual - coalesce(pp.hargadiscount, 0)) AS total, kmr.namakamar
FROM pasiendaftar_t pd
JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = pd.norec
JOIN pelayananpasien_t pp ON pp.noregistrasifk = apd.norec
JOIN produk_m pr ON pr.id = pp.produkfk
JOIN detailjenisproduk_m djp ON djp.id = pr.objectdetailjenisprodukfk
JOIN jenisproduk_m jp ON jp.id = djp.objectjenisprodukfk
JOIN pasien_m ps ON ps.id = pd.nocmfk
JOIN jeniskelamin_m jk ON jk.id = ps.objectjeniskelaminfk
JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk
JOIN ruangan_m ru2 ON ru2.id = apd.objectruanganfk
LEFT JOIN kelas_m kl ON kl.id = pd.objectkelasfk
LEFT JOIN pegawai_m pg ON pg.id = pd.objectpegawaifk
LEFT JOIN pegawai_m pg2 ON pg2.id = apd.objectpegawaifk
LEFT JOIN rekanan_m rk ON rk.id = pd.objectrekananfk
LEFT JOIN kamar_m kmr ON kmr.id = apd.objectkamarfk
WHERE pd.noregistrasi = $1
ORDER BY jp.jenisproduk, pp.tglpelayanan NULLS LAST, pr.namaproduk
)sql";

// The sum of the lines over the same joins; null when there are none.
const char* kTotalSql = R"sql(
SELECT sum(pp.jumlah * (pp.hargajual - coalesce(pp.hargadiscount, 0))) AS total
FROM pasiendaftar_t pd
JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = pd.norec
JOIN pelayananpasien_t pp ON pp.noregistrasifk = apd.norec
JOIN produk_m pr ON pr.id = pp.produkfk
JOIN detailjenisproduk_m djp ON djp.id = pr.objectdetailjenisprodukfk
JOIN jenisproduk_m jp ON jp.id = djp.objectjenisprodukfk
JOIN pasien_m ps ON ps.id = pd.nocmfk
JOIN jeniskelamin_m jk ON jk.id = ps.objectjeniskelaminfk
JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk
JOIN ruangan_m ru2 ON ru2.id = apd.objectruanganfk
LEFT JOIN kelas_m kl ON kl.id = pd.objectkelasfk
LEFT JOIN pegawai_m pg ON pg.id = pd.objectpegawaifk
LEFT JOIN pegawai_m pg2 ON pg2.id = apd.objectpegawaifk
LEFT JOIN rekanan_m rk ON rk.id = pd.objectrekananfk
WHERE pd.noregistrasi = $1
)sql";

} // namespace

frmCRCetakBilling::frmCRCetakBilling() : ReportForm(billWindowStyle(kKeyBilling)) {}

void frmCRCetakBilling::CetakBilling(QString& strNoregistrasi, short& jumlahCetak, QString& view) {
    Q_UNUSED(jumlahCetak);
    try {
        beginPrintProcedure();
        auto& rpt = newReport(QStringLiteral("crBilling"));

        service::db::SqlText = QString::fromUtf8(kMainSql);
        service::db::OpenRs2(QString::fromUtf8(kTotalSql), {strNoregistrasi});

        addMainCommand(rpt, strNoregistrasi);
        for (const char* column : {"noregistrasi", "nocm", "namapasienjk", "namaruangan", "namakelas",
                                   "namalengkap", "tglregistrasi"}) {
            bindColumn(rpt, QStringLiteral("fld") + QLatin1String(column), QLatin1String(column));
        }
        bindColumnOrDash(rpt, QStringLiteral("fldnamakamar"), QStringLiteral("namakamar"));
        bindColumnOrDash(rpt, QStringLiteral("fldtglpulang"), QStringLiteral("tglpulang"));
        bindColumnOrDash(rpt, QStringLiteral("fldnamarekanan"), QStringLiteral("namarekanan"));

        // No service line, no total: nothing to print.
        if (service::db::Rs2.Eof() || service::db::Rs2.IsNull("total"))
            return stopCall(report_window::kNoData);
        rpt.SetText(QStringLiteral("txtTerbilang"),
                    common::words::RupiahWordsUpper(service::db::Rs2.Fields("total").toDouble()));

        for (const char* column : {"jenisproduk", "tglpelayanan", "namaproduk", "dokter", "jumlah",
                                   "hargajual", "diskon", "total"}) {
            bindColumn(rpt, QStringLiteral("fld") + QLatin1String(column), QLatin1String(column));
        }
        bindColumn(rpt, QStringLiteral("fldnamakelas2"), QStringLiteral("namakelas"));

        ShowOrPrint(view, kKeyBilling);
    } catch (const std::exception& error) {
        endSilently(error);
    }
}
