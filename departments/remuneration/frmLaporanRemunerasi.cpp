/*
 * Fills the closing report from the pay-closing lines. Room, department, closing number and
 * employee filters are built into one QueryParams and appended to the template's fixed WHERE. The
 * report is then shown or printed under the "Billing" printer key. Every join past the closing is
 * a left join, so a line with no share, service or visit still prints, with dashes and the closing
 * date in place of the missing fields.
 */
#include "departments/remuneration/frmLaporanRemunerasi.h"

#include "departments/remuneration/RemunerationRules.h"
#include "service/db/Koneksi.h"

using namespace remuneration;

namespace {

// %1 the filters. A line without a share, service or visit stays; a line of a
// cancelled visit is left out.
const char* kClosingSql = R"sql(
SELECT to_char(coalesce(pp.tglpelayanan, sc.tglclosing), 'DD-MM-YYYY') AS tglpelayanan,
       coalesce(ps.nocm, '-') AS nocm, coalesce(pd.noregistrasi, '-') AS noregistrasi,
       coalesce(ps.namapasien, '-') AS namapasien, sdp.produkfk, pp.jumlah,
       coalesce(pr.namaproduk, dpp.jenis) AS namaproduk,
       CASE WHEN pp.isparamedis = true THEN 'v' ELSE '-' END AS paramedis,
       CASE WHEN pp.iscito = true THEN 'v' ELSE '-' END AS cito,
       coalesce(pp.hargasatuan * pp.jumlah, 0) AS hargasatuan,
       apd.objectruanganfk, ru.namaruangan, ru.objectdepartemenfk, dp.namadepartemen,
       dpp.jenispaginilaitotal AS jenispagunilai, sdp.dokterid, pg.namalengkap AS dokter,
       br.pasiendaftarfk AS norec_batal, dpp.jpid, dpp.djpid, pp.norec AS norec_pp, djp.detailjenispagu
FROM detailpegawaipagu_t dpp
JOIN strukclosing_t sc ON sc.norec = dpp.strukclosingfk
LEFT JOIN strukdetailpagu_t sdp ON sdp.norec = dpp.norec_sdp
LEFT JOIN pelayananpasien_t pp ON pp.norec = sdp.pelayananpasienfk
LEFT JOIN antrianpasiendiperiksa_t apd ON apd.norec = pp.noregistrasifk
LEFT JOIN pasiendaftar_t pd ON pd.norec = apd.noregistrasifk
LEFT JOIN produk_m pr ON pr.id = sdp.produkfk
LEFT JOIN pasien_m ps ON ps.id = pd.nocmfk
LEFT JOIN pegawai_m pg ON pg.id = sdp.dokterid
LEFT JOIN ruangan_m ru ON ru.id = apd.objectruanganfk
LEFT JOIN departemen_m dp ON dp.id = ru.objectdepartemenfk
LEFT JOIN batalregistrasi_t br ON br.pasiendaftarfk = pd.norec
LEFT JOIN detailjenispagu_t djp ON djp.id = dpp.djpid
WHERE sc.statusenabled = true AND br.pasiendaftarfk IS NULL%1
ORDER BY pp.tglpelayanan NULLS LAST
)sql";

} // namespace

frmLaporanRemunerasi::frmLaporanRemunerasi()
    : ReportForm(report_window::DirectPrint::DefaultPrinter, remunerationWindowStyle()) {}

void frmLaporanRemunerasi::CetakLaporan(QString& strruangan, QString& strDept, QString& strNoclosing,
                                        QString& strDokter, QString& view) {
    beginPrintProcedure();
    QueryParams q;
    // The room filter is on the visit's room, apd.objectruanganfk, not the share's room. When it
    // is set, lines without a visit have a NULL room and drop out, and the department filter on ru
    // does the same.
    QString filters = report_window::optionalId(q, QStringLiteral("apd.objectruanganfk"), strruangan) +
                      report_window::optionalId(q, QStringLiteral("ru.objectdepartemenfk"), strDept);
    if (!strNoclosing.isEmpty()) {
        // Works on a copy, so the caller's text is left as sent.
        QString noclosing = strNoclosing;
        // For example, "RM\001" is sent to the query as "RM/001".
        noclosing.replace(QLatin1Char('\\'), QLatin1Char('/'));
        // The closing number is bound as a value and only its placeholder enters the SQL text.
        filters += QStringLiteral(" AND sc.noclosing = ") + q.bind(noclosing);
    }
    // Filters on the employee paid by the closing line, dpp.pegawaiid, not on the share's doctor.
    filters += report_window::optionalId(q, QStringLiteral("dpp.pegawaiid"), strDokter);

    auto& report = newReport(QStringLiteral("crLaporanRemunerasi"));
    // The one argument puts the filters right after "br.pasiendaftarfk IS NULL" in the WHERE
    // clause.
    service::db::SqlText = QString::fromUtf8(kClosingSql).arg(filters);
    report.Database().AddADOCommand(service::db::DbConnectionString(), q.command(service::db::SqlText));
    report_window::fillLetterhead(report);
    report_window::bindColumns(report, {"namaruangan", "tglpelayanan", "nocm", "noregistrasi", "namapasien",
                                          "namaproduk", "jumlah", "paramedis", "cito", "hargasatuan",
                                          "jenispagunilai"});
    ShowOrPrint(report, view, kKeyBilling);
}
