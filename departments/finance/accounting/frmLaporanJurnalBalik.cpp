/*
 * Prints the reversal journal, one line per date, account, description and moment. print unions
 * receivable rows per bill with discount rows per service line taken through the reversal mapping.
 * For the inpatient call it also adds rows of product 402611. kJournalSql then wraps that union,
 * keeps the period and the department set, and sums the amounts. Both public methods only choose
 * the Care value, and the SQL reaches the report through the shared SqlText.
 */
#include "departments/finance/accounting/frmLaporanJurnalBalik.h"

#include "common/sql/Period.h"
#include "departments/finance/accounting/Journals.h"
#include "service/db/Koneksi.h"

using namespace accounting;
using service::db::SqlText;

namespace {

// The receivable rows: each bill once, its guarantor share booked by the
// registration's last patient group.
const char* kReceivables = R"sql(
    SELECT dp.id AS depart, sp.tglstruk AS tglregistrasi, to_char(sp.tglstruk, 'YYYY-MM-DD') AS tgl,
           sp.totalprekanan AS total,
           CASE WHEN kp.id IN (2, 4) THEN 'Piutang BPJS'
                WHEN kp.id IN (3, 5) THEN 'Piutang Perusahaan'
                WHEN kp.id IN (1, 6) THEN 'Piutang Pasien Perjanjian' END AS keterangan,
           CASE WHEN kp.id IN (2, 4) THEN '11450000140201'
                WHEN kp.id IN (3, 5) THEN '11440000140201'
                ELSE '11470000140201' END AS kdPerkiraan
    FROM pasiendaftar_t pd
    JOIN strukpelayanan_t sp ON sp.noregistrasifk = pd.norec
    LEFT JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk
    LEFT JOIN departemen_m dp ON dp.id = ru.objectdepartemenfk
    LEFT JOIN kelompokpasien_m kp ON kp.id = pd.objectkelompokpasienlastfk
    WHERE sp.totalprekanan IS NOT NULL AND sp.statusenabled IS NULL
)sql";

// The discount rows: once per reversal mapping row of the last room. %1 the mapping join.
const char* kDiscounts = R"sql(
    SELECT dp.id AS depart, pp.tglpelayanan AS tglregistrasi, to_char(pp.tglpelayanan, 'YYYY-MM-DD') AS tgl,
           coalesce(pp.hargadiscount * pp.jumlah, 0) AS total,
           mm.namaperkiraan AS keterangan, mm.kdperkiraan AS kdPerkiraan
    FROM pasiendaftar_t pd
    JOIN antrianpasiendiperiksa_t adp ON adp.noregistrasifk = pd.norec
    LEFT JOIN pelayananpasien_t pp ON pp.noregistrasifk = adp.norec
    LEFT JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk
    LEFT JOIN departemen_m dp ON dp.id = ru.objectdepartemenfk
    %1
    WHERE pp.hargadiscount IS NOT NULL AND pp.hargadiscount > 0
)sql";

// The deposit rows of the inpatient journal.
const char* kDeposits = R"sql(
    SELECT dp.id AS depart, pp.tglpelayanan AS tglregistrasi, to_char(pp.tglpelayanan, 'YYYY-MM-DD') AS tgl,
           pp.hargajual AS total, '%1' AS keterangan, '%2' AS kdPerkiraan
    FROM pasiendaftar_t pd
    JOIN antrianpasiendiperiksa_t adp ON adp.noregistrasifk = pd.norec
    LEFT JOIN pelayananpasien_t pp ON pp.noregistrasifk = adp.norec
    LEFT JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk
    LEFT JOIN departemen_m dp ON dp.id = ru.objectdepartemenfk
    WHERE pp.produkfk = 402611 AND pp.hargajual IS NOT NULL AND pp.hargajual > 0
)sql";

// %1 the rows, %2..%3 the period, %4 the department set ("= 16" or "<> 16":
// rows whose last room has no department drop out of both).
const char* kJournalSql = R"sql(
SELECT tgl, kdPerkiraan, keterangan, tglregistrasi, sum(total) AS total
FROM (
%1
) x
WHERE tglregistrasi BETWEEN %2 AND %3 AND depart %4
GROUP BY tgl, kdPerkiraan, keterangan, tglregistrasi
ORDER BY tgl, keterangan
)sql";

} // namespace

frmLaporanJurnalBalik::frmLaporanJurnalBalik()
    : ReportForm(report_window::DirectPrint::InstalledPrinterOnly, journalWindowStyle()) {}

void frmLaporanJurnalBalik::CetakLaporanJurnalBalik(QString& idKasir, QString& tglAwal, QString& tglAkhir,
                                                    QString& idDepartemen, QString& idRuangan,
                                                    QString& namaPrinted, QString& view) {
    Q_UNUSED(idKasir);
    Q_UNUSED(idRuangan);
    print(Care::Outpatient, tglAwal, tglAkhir, idDepartemen, namaPrinted, view);
}

void frmLaporanJurnalBalik::CetakLaporanJurnalBalikInap(QString& idKasir, QString& tglAwal, QString& tglAkhir,
                                                        QString& idDepartemen, QString& idRuangan,
                                                        QString& namaPrinted, QString& view) {
    Q_UNUSED(idKasir);
    Q_UNUSED(idRuangan);
    print(Care::Inpatient, tglAwal, tglAkhir, idDepartemen, namaPrinted, view);
}

void frmLaporanJurnalBalik::print(Care care, const QString& tglAwal, const QString& tglAkhir,
                                  const QString& idDepartemen, const QString& namaPrinted,
                                  const QString& view) {
    // It runs outside the try, so an exception it throws never reaches the error box below.
    beginPrintProcedure();
    try {
        const bool inpatient = care == Care::Inpatient;
        // Receivables come first, so their aliases name the union's columns, and every later
        // member must keep the same order. The raw strings begin and end with a newline, which
        // puts each UNION ALL on its own line. In kReceivables a patient group outside ids 1 to 6,
        // or no group at all, gets a null keterangan but still the third account code, because
        // only the account CASE has an ELSE.
        QString rows =
            QString::fromUtf8(kReceivables) + QStringLiteral("    UNION ALL") +
            QString::fromUtf8(kDiscounts)
                .arg(mappingJoin(MappingKind::Reversal, {QString(), QStringLiteral("ru.id"), false}));
        // Only the inpatient journal adds the product 402611 rows. Their description and account
        // code are pasted inside the quotes of kDeposits as literal text; they are not bound as
        // parameters.
        if (inpatient)
            rows += QStringLiteral("    UNION ALL") +
                    QString::fromUtf8(kDeposits).arg(kDepositDescription, kDepositAccountCode);
        QueryParams q;
        // Whole days: what was booked in the last minute of the last day belongs to it.
        const QString from = q.timestamp(common::sql::startOfDay(tglAwal));
        const QString to = q.timestamp(common::sql::endOfDay(tglAkhir));
        // The multi-argument arg fills %1 to %4 in a single pass, so a percent sign inside the
        // pasted rows is not read as a marker. The outer GROUP BY keeps tglregistrasi, the full
        // timestamp. Two receivables on one account and day, booked at different times, therefore
        // give two lines with the same tgl.
        const QString sql =
            QString::fromUtf8(kJournalSql)
                .arg(rows, from, to, inpatient ? QStringLiteral("= 16") : QStringLiteral("<> 16"));

        auto& rpt = newReport(QStringLiteral("crLaporanJurnalBalik2"));
        SqlText = sql;
        // q.command pairs the text with the values q collected in timestamp, so from and to must
        // be built with this same q before this call.
        rpt.Database().AddADOCommand(service::db::DbConnectionString(), q.command(SqlText));
        report_window::fillLetterhead(rpt);
        // The title follows idDepartemen, not the method called: only exactly "16" gives the
        // inpatient wording. It shows the start date alone, even when the period spans several
        // days.
        fillJournalTexts(rpt, namaPrinted, tglAwal,
                         (idDepartemen == QLatin1String("16")
                              ? QStringLiteral("Pendapatan R. Inap Non Tunai Tgl ")
                              : QStringLiteral("Pendapatan R. Jalan Non Tunai Tgl ")) +
                             dateText(tglAwal, "dd MMMM yyyy"));
        // These names must match the outer aliases. tglregistrasi is selected for grouping but is
        // not bound.
        report_window::bindColumns(rpt, {"kdPerkiraan", "keterangan", "tgl", "total"});
        ShowOrPrint(rpt, view, kKeyLaporanJurnal);
    } catch (const std::exception& error) {
        // Only std::exception is caught; any other exception leaves the method.
        showErrorBox(error);
    }
}
