/*
 * Prints the guarantor journal: for each registration day, the bill totals split by the
 * registration's last patient group, beside the discounts on the service lines of the same
 * registrations. One query unions two parts, bills and discounts, each with zeros in the other's
 * columns, and the outer GROUP BY folds them into one row per day. The period, department and room
 * conditions are bound once in a QueryParams. The period and department texts appear in both
 * parts, the room text only in the bill part.
 */
#include "departments/finance/accounting/frmLaporanJurnalPenjamin.h"

#include "common/sql/Period.h"
#include "departments/finance/accounting/Journals.h"
#include "service/db/Koneksi.h"

using namespace accounting;
using service::db::SqlText;

namespace {

// %1 the period on pd.tglregistrasi, %2 the department condition, %3 the
// room condition of the revenue. Each bill counts once: the guarantor parts
// and the visits of its registration are not joined to it (a registration
// only needs a visit to be counted).
const char* kGuarantorSql = R"sql(
SELECT tgl, sum(umum) AS umum, sum(perusahaan) AS perusahaan, sum(bpjs) AS bpjs, sum(diskon) AS diskon,
       sum(total) AS total
FROM (
    SELECT to_char(pd.tglregistrasi, 'YYYY-MM-DD') AS tgl,
           coalesce(sum(CASE WHEN pd.objectkelompokpasienlastfk = 1 THEN sp.totalprekanan END), 0) AS umum,
           coalesce(sum(CASE WHEN pd.objectkelompokpasienlastfk IN (3, 5) THEN sp.totalprekanan END), 0) AS perusahaan,
           coalesce(sum(CASE WHEN pd.objectkelompokpasienlastfk IN (2, 4) THEN sp.totalprekanan END), 0) AS bpjs,
           0 AS diskon,
           coalesce(sum(sp.totalprekanan), 0) AS total
    FROM pasiendaftar_t pd
    LEFT JOIN strukpelayanan_t sp ON sp.noregistrasifk = pd.norec
    LEFT JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk
    LEFT JOIN kelompokpasien_m kp ON kp.id = pd.objectkelompokpasienlastfk
    LEFT JOIN rekanan_m rk ON rk.id = pd.objectrekananfk
    LEFT JOIN jenisrekanan_m jr ON jr.id = rk.objectjenisrekananfk
    WHERE EXISTS (SELECT 1 FROM antrianpasiendiperiksa_t apd WHERE apd.noregistrasifk = pd.norec)
      AND %1 AND sp.statusenabled IS NULL%2%3
    GROUP BY to_char(pd.tglregistrasi, 'YYYY-MM-DD')
    UNION ALL
    SELECT to_char(pd.tglregistrasi, 'YYYY-MM-DD') AS tgl, 0, 0, 0,
           coalesce(sum(pp.hargadiscount * pp.jumlah), 0) AS diskon, 0
    FROM pasiendaftar_t pd
    JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = pd.norec
    LEFT JOIN pelayananpasien_t pp ON pp.noregistrasifk = apd.norec
    LEFT JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk
    WHERE %1%2
    GROUP BY to_char(pd.tglregistrasi, 'YYYY-MM-DD')
) x
GROUP BY tgl
)sql";

} // namespace

// Same window setup as the other journal reports: installed printers only, journal window style.
frmLaporanJurnalPenjamin::frmLaporanJurnalPenjamin()
    : ReportForm(report_window::DirectPrint::InstalledPrinterOnly, journalWindowStyle()) {}

// idKasir is ignored; the four texts and the label all derive from tglAwal and idDepartemen.
void frmLaporanJurnalPenjamin::CetakLaporanJurnal(QString& idKasir, QString& tglAwal, QString& tglAkhir,
                                                  QString& idDepartemen, QString& idRuangan,
                                                  QString& namaPrinted, QString& view) {
    Q_UNUSED(idKasir);
    beginPrintProcedure();
    try {
        QueryParams q;
        // Covers whole days, from the start of tglAwal's day to the end of tglAkhir's day, so a
        // registration late on the last day still counts.
        const QString period = QStringLiteral("pd.tglregistrasi BETWEEN ") +
                               q.timestamp(common::sql::startOfDay(tglAwal)) + QStringLiteral(" AND ") +
                               q.timestamp(common::sql::endOfDay(tglAkhir));
        const QString department =
            outpatientDepartment(q, QStringLiteral("ru.objectdepartemenfk"), idDepartemen);
        // Compares the registration's last room; it fills %3 and so narrows only the bill part.
        const QString room = sameId(q, QStringLiteral("pd.objectruanganlastfk"), idRuangan);
        // An empty department is every department, labelled as the outpatient journal.
        const bool inpatient = !idDepartemen.isEmpty() &&
                               report_window::numberOrTypeMismatch(idDepartemen) == kInpatientDepartment;

        auto& rpt = newReport(QStringLiteral("crLaporanJurnalPenjamin2"));
        // Because the room condition reaches only the bill part, the discounts still cover every
        // room the department condition lets through.
        SqlText = QString::fromUtf8(kGuarantorSql).arg(period, department, room);
        rpt.Database().AddADOCommand(service::db::DbConnectionString(), q.command(SqlText));
        report_window::fillLetterhead(rpt);
        rpt.SetText(QStringLiteral("txtNamaPrinted"), namaPrinted);
        rpt.SetText(QStringLiteral("txtTanggal"), dateText(tglAwal, "dd/MM/yyyy"));
        rpt.SetText(QStringLiteral("txtBulan"), dateText(tglAwal, "MM-yyyy"));
        const QString label =
            inpatient ? QStringLiteral("Pendapatan R.Inap") : QStringLiteral("Pendapatan R.Jalan");
        // The same label goes into the five fields txtLabel1 to txtLabel5.
        for (int k = 1; k <= 5; ++k)
            rpt.SetText(QStringLiteral("txtLabel%1").arg(k), label);
        report_window::bindColumns(rpt, {"tgl", "perusahaan", "bpjs", "diskon", "total"});
        // The discount stands on both sides of the day's entry.
        rpt.SetUnboundFieldSource(QStringLiteral("flddiskonKredit"), QStringLiteral("{ado.diskon}"));
        // The title is rebuilt each time Section1 is formatted, from that row's fldtgl, the day as
        // 'YYYY-MM-DD' text from the query, so each day's section carries its own date.
        rpt.OnFormat(QStringLiteral("Section1"), [](platform::report::FormatContext& section) {
            section.SetText(QStringLiteral("txtJudul"),
                            QStringLiteral("Pendapatan R. Jalan Non Tunai Tgl ") +
                                section.fieldValue(QStringLiteral("fldtgl")).toString());
        });
        // The report is shown or printed under the key shared with the other journal reports.
        ShowOrPrint(rpt, view, kKeyLaporanJurnal);
    } catch (const std::exception& error) {
        // A failed query or a bad department value ends in an error box.
        showErrorBox(error);
    }
}
