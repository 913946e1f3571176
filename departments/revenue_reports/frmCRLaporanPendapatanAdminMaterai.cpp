/*
 * Builds the administration-fee and stamp-duty listing from the service lines of one product
 * sub-type whose service time falls in the period. Those rows become the report's row source. The
 * letterhead, printed-by name, period and version fill its texts, and the report always opens in
 * preview. The period text is formatted from the same request dates the query filter uses, so an
 * unreadable date stops the call before the preview opens.
 */
#include "departments/revenue_reports/frmCRLaporanPendapatanAdminMaterai.h"

#include "common/error/ComError.h"
#include "common/format/Format.h"
#include "departments/report_window/Letterhead.h"
#include "departments/revenue_reports/RevenueReports.h"
#include "service/db/Koneksi.h"

using namespace revenue_reports;
using service::db::SqlText;

namespace {

// %1 the period on the service time. The room is the registration's last
// room; the visit's room must exist.
const char* kListSql = R"sql(
SELECT pp.norec, pp.tglpelayanan, ps.nocm, pd.noregistrasi, ru.objectdepartemenfk,
       upper(ps.namapasien) AS namapasien, pd.tglregistrasi, pr.namaproduk, pp.hargajual,
       left(pr.id::text, 10) AS "idProduk", pr.objectdetailjenisprodukfk, ru.namaruangan
FROM pasiendaftar_t pd
JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = pd.norec
JOIN pelayananpasien_t pp ON pp.noregistrasifk = apd.norec
JOIN pasien_m ps ON ps.id = pd.nocmfk
JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk
JOIN ruangan_m ru2 ON ru2.id = apd.objectruanganfk
JOIN produk_m pr ON pr.id = pp.produkfk
WHERE pr.objectdetailjenisprodukfk = 1296 AND %1
ORDER BY pp.tglpelayanan, pp.norec
)sql";

// "yyyy MMM dd" of a request date; error 13 when it is not a date.
QString periodDate(const QString& date) {
    // A date that parseRequestDate cannot read gives an invalid QDateTime. Nothing in this file
    // catches the throw, so it ends CetakLaporan at the txtPeriode step, after the row source and
    // letterhead are already set.
    const QDateTime when = common::format::parseRequestDate(date);
    if (!when.isValid())
        throw common::ComError(common::kTypeMismatch, QStringLiteral("Type mismatch"),
                               QStringLiteral("frmCRLaporanPendapatanAdminMaterai"));
    return common::format::Format(when.date(), QStringLiteral("yyyy MMM dd"));
}

} // namespace

frmCRLaporanPendapatanAdminMaterai::frmCRLaporanPendapatanAdminMaterai()
    : ReportForm(report_window::DirectPrint::DefaultPrinter, revenueWindowStyle(kKeyLaporanPenerimaan)) {}

void frmCRLaporanPendapatanAdminMaterai::CetakLaporan(QString& kpid, QString& tglAwal, QString& tglAkhir,
                                                      QString& PrinteDBY, QString& idDokter, QString& tglLibur,
                                                      QString& kdRuangan) {
    Q_UNUSED(kpid);
    Q_UNUSED(idDokter);
    Q_UNUSED(tglLibur);
    Q_UNUSED(kdRuangan);
    beginPrintProcedure();
    auto& rpt = newReport(QStringLiteral("crLaporanPendapatanAdminMaterai"));

    QueryParams q;
    // periodCondition returns the service-time filter that goes into %1 and records its values in
    // q. q.command later joins those values to the statement text.
    SqlText = QString::fromUtf8(kListSql).arg(periodCondition(q, QStringLiteral("pp.tglpelayanan"), tglAwal, tglAkhir));
    rpt.Database().AddADOCommand(service::db::DbConnectionString(), q.command(SqlText));

    rpt.SetText(QStringLiteral("txtDicetakOleh"), PrinteDBY);
    fillLetterhead(rpt);
    rpt.SetText(QStringLiteral("txtPeriode"), QStringLiteral("Periode : ") + periodDate(tglAwal) +
                                                  QStringLiteral(" s/d ") + periodDate(tglAkhir) +
                                                  QStringLiteral("  "));
    rpt.SetText(QStringLiteral("txtVersi"), report_window::versionText());

    bindColumns(rpt, {"tglpelayanan", "noregistrasi", "nocm", "namapasien", "tglregistrasi", "hargajual",
                      "namaruangan", "idProduk", "norec"});
    // The template's second registration-date field reads the same tglregistrasi column through an
    // unbound field.
    rpt.SetUnboundFieldSource(QStringLiteral("fldtglregistrasi2"), QStringLiteral("{ado.tglregistrasi}"));

    // There is no view argument, so this report is always previewed and never goes straight to the
    // printer through ShowOrPrint.
    showPreview(rpt);
}
