/*
 * Prints the daily revenue journal: each service line of a day with the ledger account its revenue
 * is booked to, for outpatients or for inpatients. Both public entry points hand over to print,
 * which fills the shared SQL template, binds the period and filter values through one QueryParams,
 * and gives the finished command to the report with letterhead, titles and bound columns. The two
 * runs differ only in the choices made inside print: account code, description, amount formula,
 * patient join, title and ordering.
 */
#include "departments/finance/accounting/frmLaporanJurnalHarian.h"

#include "departments/finance/accounting/Journals.h"
#include "service/db/Koneksi.h"

using namespace accounting;
using service::db::SqlText;

namespace {

// %1 account code, %2 account name, %3 description, %4 amount, %5 the patient
// join (outpatient only), %6 the mapping join, %7 period, %8 filters, %9 order.
const char* kJournalSql = R"sql(
SELECT ru.namaruangan, pd.noregistrasi,
       %1 AS kdperkiraan,
       %2 AS namaperkiraan,
       '%3' AS keterangan,
       %4 AS total,
       tp.produkfk
FROM pasiendaftar_t pd
LEFT JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = pd.norec
LEFT JOIN pelayananpasien_t tp ON tp.noregistrasifk = apd.norec
LEFT JOIN produk_m pro ON pro.id = tp.produkfk
LEFT JOIN detailjenisproduk_m djp ON djp.id = pro.objectdetailjenisprodukfk
LEFT JOIN jenisproduk_m jp ON jp.id = djp.objectjenisprodukfk
LEFT JOIN ruangan_m ru ON ru.id = apd.objectruanganfk
LEFT JOIN ruangan_m rl ON rl.id = pd.objectruanganlastfk
%5
%6
WHERE %7
  AND tp.produkfk NOT IN (402611, 10011571, 10011572)%8
%9
)sql";

} // namespace

// Direct printing is limited to installed printers, and the window takes the style the journal
// reports share.
frmLaporanJurnalHarian::frmLaporanJurnalHarian()
    : ReportForm(report_window::DirectPrint::InstalledPrinterOnly, journalWindowStyle()) {}

// Outpatient entry point; the cashier id is ignored and the rest goes to print unchanged.
void frmLaporanJurnalHarian::CetakLaporanJurnal(QString& idKasir, QString& tglAwal, QString& tglAkhir,
                                                QString& idDepartemen, QString& idRuangan,
                                                QString& namaPrinted, QString& view) {
    Q_UNUSED(idKasir);
    print(Care::Outpatient, tglAwal, tglAkhir, idDepartemen, idRuangan, namaPrinted, view);
}

// Inpatient entry point with the same arguments as the outpatient one.
void frmLaporanJurnalHarian::CetakLaporanJurnalInap(QString& idKasir, QString& tglAwal, QString& tglAkhir,
                                                    QString& idDepartemen, QString& idRuangan,
                                                    QString& namaPrinted, QString& view) {
    Q_UNUSED(idKasir);
    print(Care::Inpatient, tglAwal, tglAkhir, idDepartemen, idRuangan, namaPrinted, view);
}

void frmLaporanJurnalHarian::print(Care care, const QString& tglAwal, const QString& tglAkhir,
                                   const QString& idDepartemen, const QString& idRuangan,
                                   const QString& namaPrinted, const QString& view) {
    beginPrintProcedure();
    try {
        // Every choice below between the outpatient and inpatient forms of the query and title
        // keys on this flag.
        const bool outpatient = care == Care::Outpatient;
        QueryParams q;
        // periodCondition and revenueLineFilters both add their values to q, and q.command later
        // pairs those values with the finished text, so both must be built on this same q.
        const QString period =
            report_window::periodCondition(q, QStringLiteral("tp.tglpelayanan"), tglAwal, tglAkhir);
        const QString filters = revenueLineFilters(q, outpatient, idDepartemen, idRuangan);

        auto& rpt = newReport(QStringLiteral("crLaporanJurnalHarian"));
        // The amount is the net price times the quantity, e.g. price 50,000, discount 5,000 and
        // quantity 2 give 90,000. For outpatients a null hargajual counts as 0, while for
        // inpatients it makes the line's total null.
        const QString amount =
            outpatient
                ? QStringLiteral("(coalesce(tp.hargajual, 0) - coalesce(tp.hargadiscount, 0)) * tp.jumlah")
                : QStringLiteral("(tp.hargajual - coalesce(tp.hargadiscount, 0)) * tp.jumlah");
        // The %6 text from mappingJoin has to bring in the alias mm that %1 and %2 read. Only
        // outpatients get the inner join to pasien_m, which drops lines whose registration has no
        // patient row, and only they are ordered by product name; inpatient rows come in whatever
        // order the database returns.
        SqlText =
            QString::fromUtf8(kJournalSql)
                .arg(pharmacyHeadOr(QStringLiteral("jp.id"),
                                    outpatient ? kPharmacyHeadOutpatientCode : kPharmacyHeadCode,
                                    QStringLiteral("mm.kdperkiraan")),
                     pharmacyHeadOr(QStringLiteral("jp.id"), kPharmacyHeadAccountName,
                                    QStringLiteral("mm.namaperkiraan")),
                     outpatient ? QStringLiteral("Pendapatan R.Jalan") : QStringLiteral("Pendapatan R.Inap"),
                     amount, outpatient ? QStringLiteral("JOIN pasien_m ps ON ps.id = pd.nocmfk") : QString(),
                     mappingJoin(MappingKind::Revenue,
                                 {QStringLiteral("jp.id"), QStringLiteral("apd.objectruanganfk"), true}),
                     period, filters,
                     outpatient ? QStringLiteral("ORDER BY pro.namaproduk") : QString());
        rpt.Database().AddADOCommand(service::db::DbConnectionString(), q.command(SqlText));
        report_window::fillLetterhead(rpt);
        // The title is the description followed by tglAwal as "dd MMMM yyyy"; tglAkhir is not
        // printed even when the period spans several days.
        fillJournalTexts(rpt, namaPrinted, tglAwal,
                         (outpatient ? QStringLiteral("Pendapatan R. Jalan Tgl ")
                                     : QStringLiteral("Rekapitulasi Pendapatan R. Inap Tgl ")) +
                             dateText(tglAwal, "dd MMMM yyyy"));
        report_window::bindColumns(
            rpt, {"namaruangan", "noregistrasi", "kdperkiraan", "namaperkiraan", "keterangan", "total"});
        // dailyJournalSection11 runs each time Section11 is formatted.
        rpt.OnFormat(QStringLiteral("Section11"), &dailyJournalSection11);
        ShowOrPrint(rpt, view, kKeyLaporanJurnal);
    } catch (const std::exception& error) {
        // Any std::exception from building, querying or showing the report ends the run in an
        // error box instead of leaving the procedure.
        showErrorBox(error);
    }
}
