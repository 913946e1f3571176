/*
 * Prints the reversal journal per registration, room and moment. In kDetailSql's inner union, a
 * bill member splits each bill's guarantor total into umum, perusahaan and bpjs by the
 * registration's last patient group, and a discount member adds the service-line discounts. For
 * inpatient, the rows of kDepositRows and a uangmuka column are added. The outer query sums every
 * amount column per date, moment, registration, patient, room and department. The public methods
 * forward to print with a Slot, which also picks the template.
 */
#include "departments/finance/accounting/frmLaporanJurnalBalikDetail.h"

#include "common/sql/Period.h"
#include "departments/finance/accounting/Journals.h"
#include "service/db/Koneksi.h"

using namespace accounting;
using service::db::SqlText;

namespace {

// %1 the deposit column ("" outpatient, ", <expr> AS uangmuka" inpatient),
// %2 the department column, %3 from, %4 to, %5 the department condition,
// %6 the room condition of the bills, %7 the deposit rows (inpatient only),
// %8 the deposit sum of the outer query. Each bill counts once: the guarantor
// parts of a bill are not joined to it.
const char* kDetailSql = R"sql(
SELECT tgl, tglregistrasi, noregistrasi, nocm, namapasien, idruangan, namaruangan, iddepartemen,
       sum(umum) AS umum, sum(perusahaan) AS perusahaan, sum(bpjs) AS bpjs, sum(diskon) AS diskon%8,
       sum(total) AS total
FROM (
    SELECT to_char(sp.tglstruk, 'YYYY-MM-DD') AS tgl, sp.tglstruk AS tglregistrasi, pd.noregistrasi, ps.nocm,
           ps.namapasien, ru.id AS idruangan, ru.namaruangan, %2 AS iddepartemen,
           sum(CASE WHEN kp.id IN (1, 6) THEN sp.totalprekanan ELSE 0 END) AS umum,
           sum(CASE WHEN kp.id IN (3, 5) THEN sp.totalprekanan ELSE 0 END) AS perusahaan,
           sum(CASE WHEN kp.id IN (2, 4) THEN sp.totalprekanan ELSE 0 END) AS bpjs,
           0 AS diskon%1,
           sum(sp.totalprekanan) AS total
    FROM pasiendaftar_t pd
    LEFT JOIN strukpelayanan_t sp ON sp.noregistrasifk = pd.norec
    LEFT JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk
    LEFT JOIN departemen_m dp ON dp.id = ru.objectdepartemenfk
    LEFT JOIN kelompokpasien_m kp ON kp.id = pd.objectkelompokpasienlastfk
    LEFT JOIN pasien_m ps ON ps.id = pd.nocmfk
    WHERE sp.tglstruk BETWEEN %3 AND %4 AND sp.statusenabled IS NULL AND sp.totalprekanan <> 0
      AND ru.objectdepartemenfk %5%6
    GROUP BY sp.tglstruk, pd.noregistrasi, ps.nocm, ps.namapasien, ru.id, ru.namaruangan, dp.id
    UNION ALL
    SELECT to_char(pp.tglpelayanan, 'YYYY-MM-DD'), pp.tglpelayanan, pd.noregistrasi, ps.nocm, ps.namapasien,
           ru.id, ru.namaruangan, %2,
           0, 0, 0, sum(coalesce(pp.hargadiscount * pp.jumlah, 0))%9, 0
    FROM pasiendaftar_t pd
    JOIN antrianpasiendiperiksa_t adp ON adp.noregistrasifk = pd.norec
    LEFT JOIN pelayananpasien_t pp ON pp.noregistrasifk = adp.norec
    LEFT JOIN pasien_m ps ON ps.id = pd.nocmfk
    LEFT JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk
    LEFT JOIN departemen_m dp ON dp.id = ru.objectdepartemenfk
    WHERE pp.tglpelayanan BETWEEN %3 AND %4 AND pp.hargadiscount <> 0 AND ru.objectdepartemenfk %5
    GROUP BY pp.tglpelayanan, pd.noregistrasi, ps.nocm, ps.namapasien, ru.id, ru.namaruangan, dp.id%7
) x
GROUP BY tgl, tglregistrasi, noregistrasi, nocm, namapasien, idruangan, namaruangan, iddepartemen
ORDER BY tglregistrasi, noregistrasi
)sql";

// The deposits of the inpatient detail: %1 the department column, %2 from,
// %3 to, %4 the department condition.
const char* kDepositRows = R"sql(
    UNION ALL
    SELECT to_char(pp.tglpelayanan, 'YYYY-MM-DD'), pp.tglpelayanan, pd.noregistrasi, ps.nocm, ps.namapasien,
           ru.id, ru.namaruangan, %1,
           0, 0, 0, 0, sum(coalesce(pp.hargajual, 0)), 0
    FROM pasiendaftar_t pd
    JOIN antrianpasiendiperiksa_t adp ON adp.noregistrasifk = pd.norec
    LEFT JOIN pelayananpasien_t pp ON pp.noregistrasifk = adp.norec
    LEFT JOIN pasien_m ps ON ps.id = pd.nocmfk
    LEFT JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk
    LEFT JOIN departemen_m dp ON dp.id = ru.objectdepartemenfk
    WHERE pp.tglpelayanan BETWEEN %2 AND %3 AND pp.hargajual <> 0 AND pp.produkfk = 402611
      AND ru.objectdepartemenfk %4
    GROUP BY pp.tglpelayanan, pd.noregistrasi, ps.nocm, ps.namapasien, ru.id, ru.namaruangan, dp.id)sql";

} // namespace

frmLaporanJurnalBalikDetail::frmLaporanJurnalBalikDetail()
    : ReportForm(report_window::DirectPrint::InstalledPrinterOnly, journalWindowStyle(true)) {}

void frmLaporanJurnalBalikDetail::CetakLaporanJurnalBalikDetail(QString& idKasir, QString& tglAwal,
                                                                QString& tglAkhir, QString& idDepartemen,
                                                                QString& idRuangan, QString& namaPrinted,
                                                                QString& view) {
    Q_UNUSED(idKasir);
    Q_UNUSED(idDepartemen);
    // idRuangan goes on as the room filter. The department set comes only from the method called,
    // never from idDepartemen.
    print(Outpatient, tglAwal, tglAkhir, idRuangan, namaPrinted, view);
}

void frmLaporanJurnalBalikDetail::CetakLaporanJurnalBalikDetailInap(QString& idKasir, QString& tglAwal,
                                                                    QString& tglAkhir, QString& idDepartemen,
                                                                    QString& idRuangan, QString& namaPrinted,
                                                                    QString& view) {
    Q_UNUSED(idKasir);
    Q_UNUSED(idDepartemen);
    print(Inpatient, tglAwal, tglAkhir, idRuangan, namaPrinted, view);
}

void frmLaporanJurnalBalikDetail::print(Slot care, const QString& tglAwal, const QString& tglAkhir,
                                        const QString& idRuangan, const QString& namaPrinted,
                                        const QString& view) {
    beginPrintProcedure();
    try {
        const bool inpatient = care == Inpatient;
        QueryParams q;
        const QString from = q.timestamp(common::sql::startOfDay(tglAwal));
        const QString to = q.timestamp(common::sql::endOfDay(tglAkhir));
        // The room condition fills %6 only, inside the bill member, so discounts and deposits are
        // not limited by room.
        const QString room = sameId(q, QStringLiteral("pd.objectruanganlastfk"), idRuangan);
        // Inpatient rows report 16 as their department when dp.id is 16 or null, and 18 otherwise.
        // Outpatient rows report dp.id unchanged.
        const QString department =
            inpatient ? QStringLiteral("CASE WHEN dp.id <> 16 THEN 18 ELSE 16 END") : QStringLiteral("dp.id");
        // This set is applied to ru.objectdepartemenfk in every member, so a registration whose
        // last room has no department falls in neither set.
        const QString set = inpatient ? QStringLiteral("= 16") : QStringLiteral("<> 16");
        // Outpatient gets an empty string, so %7 vanishes. kDepositRows starts with its own UNION
        // ALL.
        const QString deposits =
            inpatient ? QString::fromUtf8(kDepositRows).arg(department, from, to, set) : QString();
        // Nine values fill %1 to %9 in one pass. For inpatient they give every member a 13th
        // column, uangmuka: 0 in the bill member (%1), 0 in the discount member (%9) and the
        // product 402611 sum in the deposit rows, with %8 summing it outside. For outpatient all
        // three are empty and every member has 13 columns. A registration with no bill in the
        // period gives no bill row, because the WHERE reads sp columns.
        SqlText =
            QString::fromUtf8(kDetailSql)
                .arg(inpatient ? QStringLiteral(", 0 AS uangmuka") : QString(), department, from, to, set,
                     room, deposits, inpatient ? QStringLiteral(", sum(uangmuka) AS uangmuka") : QString(),
                     inpatient ? QStringLiteral(", 0") : QString());

        // care also chooses the template slot: Outpatient (0) gets crLaporanJurnalBalikDetail and
        // Inpatient (1) gets the Inap template.
        auto& rpt = newReport(inpatient ? QStringLiteral("crLaporanJurnalBalikDetailInap")
                                        : QStringLiteral("crLaporanJurnalBalikDetail"),
                              care);
        rpt.Database().AddADOCommand(service::db::DbConnectionString(), q.command(SqlText));
        report_window::fillLetterhead(rpt);
        rpt.SetText(QStringLiteral("txtNamaPrinted"), namaPrinted);
        rpt.SetText(QStringLiteral("txtTanggal"), dateText(tglAwal, "dd/MM/yyyy"));
        // idruangan and iddepartemen are selected for grouping but are not bound.
        report_window::bindColumns(rpt, {"tgl", "tglregistrasi", "noregistrasi", "nocm", "namapasien",
                                           "namaruangan", "umum", "perusahaan", "bpjs", "diskon", "total"});
        // Only the inpatient SQL has uangmuka, so only the inpatient report binds it.
        if (inpatient) report_window::bindColumns(rpt, {"uangmuka"});
        ShowOrPrint(rpt, view, kKeyLaporanJurnal);
    } catch (const std::exception& error) {
        showErrorBox(error);
    }
}
