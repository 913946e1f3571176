/*
 * Prints the administration-fee journal on the daily journal template. CetakLaporanJurnalInap
 * first builds the period and filter conditions into one QueryParams. It then fills the SQL's five
 * markers with the account expressions, the mapping join and those conditions, and attaches the
 * bound command to a new report. Finally it sets the texts, column bindings and the Section11
 * total handler before showing or printing; any exception ends in the error box.
 */
#include "departments/finance/accounting/frmLaporanJurnaAdmin.h"

#include "departments/finance/accounting/Journals.h"
#include "service/db/Koneksi.h"

using namespace accounting;
using service::db::SqlText;

namespace {

// %1 account code, %2 account name, %3 the mapping join, %4 period, %5 filters.
// The room shown is the registration's last room, whichever room booked the line.
const char* kAdminJournalSql = R"sql(
SELECT pd.noregistrasi, rl.namaruangan, tp.produkfk,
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
%3
WHERE %4
  AND pro.id IN (10011571, 10011572) AND tp.produkfk <> 402611%5
)sql";

} // namespace

frmLaporanJurnaAdmin::frmLaporanJurnaAdmin()
    : ReportForm(report_window::DirectPrint::InstalledPrinterOnly, journalWindowStyle()) {}

void frmLaporanJurnaAdmin::CetakLaporanJurnalInap(QString& idKasir, QString& tglAwal, QString& tglAkhir,
                                                  QString& idDepartemen, QString& idRuangan,
                                                  QString& namaPrinted, QString& view) {
    Q_UNUSED(idKasir);
    beginPrintProcedure();
    try {
        QueryParams q;
        // The period is built before the filters, so its bound values precede theirs in q,
        // matching the SQL where %4 comes before %5.
        const QString period =
            report_window::periodCondition(q, QStringLiteral("tp.tglpelayanan"), tglAwal, tglAkhir);
        // Here the last room's department is compared with idDepartemen itself, so "16" binds 16.
        // Each filter is an empty string when its value is empty.
        const QString filters = sameId(q, QStringLiteral("rl.objectdepartemenfk"), idDepartemen) +
                                sameId(q, QStringLiteral("apd.objectruanganfk"), idRuangan);
        // The join matches the product id and the registration's last room, without the room-999
        // rows. Because it is an inner join, a line whose product and last room have no revenue
        // row is not listed. For the total, price 50000 with no discount and quantity 2 gives
        // 100000.
        SqlText =
            QString::fromUtf8(kAdminJournalSql)
                .arg(pharmacyHeadOr(QStringLiteral("jp.id"), kPharmacyHeadCode,
                                    QStringLiteral("mm.kdperkiraan")),
                     pharmacyHeadOr(QStringLiteral("jp.id"), kPharmacyHeadAccountName,
                                    QStringLiteral("mm.namaperkiraan")),
                     mappingJoin(MappingKind::Revenue,
                                 {QStringLiteral("pro.id"), QStringLiteral("pd.objectruanganlastfk"), false}),
                     period, filters);
        // The report is created before the command is attached; the query runs on the service's
        // connection string.
        auto& rpt = newReport(QStringLiteral("crLaporanJurnalHarian"));
        rpt.Database().AddADOCommand(service::db::DbConnectionString(), q.command(SqlText));
        report_window::fillLetterhead(rpt);
        fillJournalTexts(rpt, namaPrinted, tglAwal,
                         QStringLiteral("Rekapitulasi Pendapatan R. Inap Tgl ") +
                             dateText(tglAwal, "dd MMMM yyyy"));
        report_window::bindColumns(
            rpt, {"noregistrasi", "namaruangan", "kdperkiraan", "namaperkiraan", "total", "keterangan"});
        rpt.OnFormat(QStringLiteral("Section11"), &dailyJournalSection11);
        // The print job uses the journal key, not the LaporanPenerimaan key the window's list
        // preselects.
        ShowOrPrint(rpt, view, kKeyLaporanJurnal);
    } catch (const std::exception& error) {
        showErrorBox(error);
    }
}
