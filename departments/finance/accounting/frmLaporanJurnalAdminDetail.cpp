/*
 * Prints the per-line detail of the administration-fee journal. CetakLaporanJurnalInap follows the
 * same steps as the summary journal, with three differences: one more marker for the room column,
 * a join to the patient table and the detail template. It also sets its texts one by one rather
 * than through fillJournalTexts, and it registers no section handler.
 */
#include "departments/finance/accounting/frmLaporanJurnalAdminDetail.h"

#include "departments/finance/accounting/Journals.h"
#include "service/db/Koneksi.h"

using namespace accounting;
using service::db::SqlText;

namespace {

// %1 account code, %2 account name, %3 room, %4 the mapping join, %5 period, %6 filters.
const char* kAdminDetailSql = R"sql(
SELECT pd.tglregistrasi,
       pd.noregistrasi || '/' || ps.nocm AS regcm,
       ps.namapasien,
       %3 AS namaruangan,
       tp.produkfk AS kode,
       pro.namaproduk AS layanan,
       tp.hargajual,
       tp.jumlah,
       %1 AS kdperkiraan,
       %2 AS namaperkiraan,
       (tp.hargajual - coalesce(tp.hargadiscount, 0)) * tp.jumlah AS total,
       'Pendapatan R.Inap' AS keterangan
FROM pasiendaftar_t pd
LEFT JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = pd.norec
LEFT JOIN pelayananpasien_t tp ON tp.noregistrasifk = apd.norec
LEFT JOIN produk_m pro ON pro.id = tp.produkfk
LEFT JOIN detailjenisproduk_m djp ON djp.id = pro.objectdetailjenisprodukfk
LEFT JOIN jenisproduk_m jp ON jp.id = djp.objectjenisprodukfk
LEFT JOIN ruangan_m ru ON ru.id = apd.objectruanganfk
LEFT JOIN ruangan_m rl ON rl.id = pd.objectruanganlastfk
JOIN pasien_m ps ON ps.id = pd.nocmfk
%4
WHERE %5
  AND pro.id IN (10011571, 10011572) AND tp.produkfk <> 402611%6
)sql";

} // namespace

frmLaporanJurnalAdminDetail::frmLaporanJurnalAdminDetail()
    : ReportForm(report_window::DirectPrint::InstalledPrinterOnly, journalWindowStyle()) {}

void frmLaporanJurnalAdminDetail::CetakLaporanJurnalInap(QString& idKasir, QString& tglAwal,
                                                         QString& tglAkhir, QString& idDepartemen,
                                                         QString& idRuangan, QString& namaPrinted,
                                                         QString& view) {
    Q_UNUSED(idKasir);
    beginPrintProcedure();
    try {
        QueryParams q;
        // Built first, so the period's values are bound ahead of the room filter's, in the order
        // of %5 and %6.
        const QString period =
            report_window::periodCondition(q, QStringLiteral("tp.tglpelayanan"), tglAwal, tglAkhir);
        // Unlike the summary journal, this uses inpatientDepartment. Any non-empty idDepartemen,
        // say "18", yields " AND rl.objectdepartemenfk = 16" and binds nothing, so only the room
        // filter can add a parameter.
        const QString filters = inpatientDepartment(QStringLiteral("rl.objectdepartemenfk"), idDepartemen) +
                                sameId(q, QStringLiteral("apd.objectruanganfk"), idRuangan);
        // The room column prints "Farmasi" for product type 97 and the visit room (ru) otherwise,
        // while the mapping still follows the registration's last room. The inner join to pasien_m
        // drops any line whose registration has no patient row.
        SqlText =
            QString::fromUtf8(kAdminDetailSql)
                .arg(pharmacyHeadOr(QStringLiteral("jp.id"), kPharmacyHeadCode,
                                    QStringLiteral("mm.kdperkiraan")),
                     pharmacyHeadOr(QStringLiteral("jp.id"), kPharmacyHeadAccountName,
                                    QStringLiteral("mm.namaperkiraan")),
                     pharmacyHeadOr(QStringLiteral("jp.id"), QStringLiteral("Farmasi"),
                                    QStringLiteral("ru.namaruangan")),
                     mappingJoin(MappingKind::Revenue,
                                 {QStringLiteral("pro.id"), QStringLiteral("pd.objectruanganlastfk"), false}),
                     period, filters);
        auto& rpt = newReport(QStringLiteral("crLaporanJurnalDetail"));
        rpt.Database().AddADOCommand(service::db::DbConnectionString(), q.command(SqlText));
        report_window::fillLetterhead(rpt);
        // No txtBulan is set here, and the date prints as "dd-MM-yyyy" rather than the daily
        // journal's "dd/MM/yyyy".
        rpt.SetText(QStringLiteral("txtJudul"),
                    QStringLiteral("RINCIAN JURNAL PENDAPATAN HARIAN RAWAT INAP"));
        rpt.SetText(QStringLiteral("txtNamaPrinted"), namaPrinted);
        rpt.SetText(QStringLiteral("txtTanggal"), dateText(tglAwal, "dd-MM-yyyy"));
        // regcm joins the registration number and the record number with '/', so registration R001
        // of record 123 shows "R001/123".
        report_window::bindColumns(rpt, {"regcm", "namapasien", "namaruangan", "kode", "layanan",
                                           "hargajual", "jumlah", "kdperkiraan", "namaperkiraan", "total"});
        // Printed under the same journal key as the summary, with no Section11 handler registered
        // for this template.
        ShowOrPrint(rpt, view, kKeyLaporanJurnal);
    } catch (const std::exception& error) {
        showErrorBox(error);
    }
}
