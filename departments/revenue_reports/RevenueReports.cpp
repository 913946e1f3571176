/*
 * Shared pieces of the revenue reports. The patient-group and department conditions widen one
 * special request value into a fixed list of ids. Fee-component rows are read into a
 * FeeComponentSummary, and amounts are written into report text fields. Signatories are looked up
 * here too. Queries open into the shared recordsets Rs2, Rs3 and Rs4, so a caller must finish
 * reading one before another call reopens it. The signatory lookups take an opener and the
 * recordset it fills as a pair.
 */
#include "departments/revenue_reports/RevenueReports.h"

#include "common/format/Format.h"
#include "departments/report_window/Letterhead.h"
#include "service/db/Koneksi.h"

namespace revenue_reports {

report_window::WindowStyle revenueWindowStyle(const QString& loadKey) {
    report_window::WindowStyle style;
    // Only loadKey is set; every other field keeps the WindowStyle default.
    style.loadKey = loadKey;
    return style;
}

// --- lists --------------------------------------------------------------------------------------

QString patientGroupCondition(QueryParams& q, const QString& column, const QString& idKelompok, GroupValue rule) {
    if (idKelompok.isEmpty()) return {};
    bool nonBpjs = false;
    // Under NumberOrError a non-numeric value throws Type mismatch before anything is bound.
    if (rule == GroupValue::NumberOrError) {
        nonBpjs = numberOrTypeMismatch(idKelompok) == kNonBpjsValue;
    } else {
        // Under the other rule, a non-numeric value or 0 counts as the non-BPJS choice, so "abc"
        // gives the set {1, 3, 5}.
        bool ok = false;
        const double value = idKelompok.trimmed().toDouble(&ok);
        nonBpjs = !ok || value == 0;
    }
    // The non-BPJS choice becomes one array parameter of {1, 3, 5}; any other value is compared as
    // a single integer id.
    if (nonBpjs) return QStringLiteral(" AND ") + column + QStringLiteral(" = ANY(") + q.ids({1, 3, 5}) + ")";
    return QStringLiteral(" AND ") + column + QStringLiteral(" = ") + q.id(idKelompok);
}

QString departmentCondition(QueryParams& q, const QString& column, const QString& idDepartemen) {
    if (idDepartemen.isEmpty()) return {};
    // The inpatient value widens to {16, 17, 26}; a non-numeric value throws before anything is
    // bound.
    if (numberOrTypeMismatch(idDepartemen) == kInpatientDepartment)
        return QStringLiteral(" AND ") + column + QStringLiteral(" = ANY(") + q.ids({16, 17, 26}) + ")";
    return QStringLiteral(" AND ") + column + QStringLiteral(" = ") + q.id(idDepartemen);
}

// --- the fee-component summary's rows ---------------------------------------------------------

void addComponentRows(FeeComponentSummary& fees, int component, const QString& sql, const QVariantList& values) {
    // Medical rows go through Rs3 and every other component through Rs4. The SQL must return the
    // columns "tglregistrasi" and "total". Rows of an unknown component are read but add nothing.
    const bool medical = component == kMedicalFeeComponent;
    (medical ? service::db::OpenRs3 : service::db::OpenRs4)(sql, values);
    service::db::Recordset& rs = medical ? service::db::Rs3 : service::db::Rs4;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        fees.add(component, rs.Fields(QStringLiteral("tglregistrasi")).toDateTime(), rs.Fields(QStringLiteral("total")));
}

// --- texts ----------------------------------------------------------------------------------------

QString amountText(double amount) {
    // Every amount text of these reports goes through this single pattern.
    return common::format::Format(amount, QStringLiteral("##,##0.00"));
}

namespace {
void fillShare(platform::report::Report& report, const QString& stem, const FeeShare& share) {
    report.SetText(stem, amountText(share.fee));
    report.SetText(stem + QStringLiteral("Pagi"), amountText(share.morningShare));
    // The "Dasar" field repeats the whole fee as the base the tax is taken from.
    report.SetText(stem + QStringLiteral("Dasar"), amountText(share.fee));
    report.SetText(stem + QStringLiteral("Pph"), amountText(share.tax));
    report.SetText(stem + QStringLiteral("Diterima"), amountText(share.received));
}
} // namespace

void fillFeeSummary(platform::report::Report& report, const FeeSummary& fees) {
    fillShare(report, QStringLiteral("txtJasaMedis"), fees.medical);
    fillShare(report, QStringLiteral("txtJasaParamedis"), fees.paramedic);
    // The layout shows the paramedic amount received a second time under this field.
    report.SetText(QStringLiteral("txtJasaParamedisDiterima2"), amountText(fees.paramedic.received));
    report.SetText(QStringLiteral("txtNol"), amountText(0));
}

void fillPaymentTotals(platform::report::Report& report, double cash, double nonCash, double guarantor) {
    report.SetText(QStringLiteral("txtTunai"), amountText(cash));
    report.SetText(QStringLiteral("txtNonTunai"), amountText(nonCash));
    // This field shows 3 % of the non-cash total: 200,000 gives 6,000.
    report.SetText(QStringLiteral("txtNonTunai3"), amountText(nonCashShare(nonCash)));
    report.SetText(QStringLiteral("txtPenjamin"), amountText(guarantor));
}

// This call replaces whatever Rs2 held; it returns true when the query yields at least one row.
bool anyRow(const QString& sql, const QVariantList& values) {
    service::db::OpenRs2(sql, values);
    return !service::db::Rs2.Eof();
}

// --- signatories ------------------------------------------------------------------------------

namespace {
Signatory signatoryOf(const service::db::Recordset& rs) {
    Signatory who;
    // When there is no matching row, both fields stay default-constructed.
    if (rs.Eof()) return who;
    who.name = rs.Text(QStringLiteral("namalengkap"), QStringLiteral("-"));
    // The "NIP. " prefix is written even when the number falls back to "-".
    who.number = QStringLiteral("NIP. ") + rs.Text(QStringLiteral("nippns"), QStringLiteral("-"));
    return who;
}
} // namespace

Signatory signatoryOfPosition(int position, void (*open)(const QString&, const QVariantList&),
                              const service::db::Recordset& rs) {
    // The lowest-id holder of the structural position is chosen. `open` must fill `rs`, or this
    // reads whatever `rs` last held.
    open(QStringLiteral(R"sql(
SELECT pg.namalengkap, pg.nippns, jb.namajabatan
FROM pegawai_m pg
JOIN jabatan_m jb ON jb.id = pg.objectjabatanstrukturalfk
WHERE pg.objectjabatanstrukturalfk = $1::integer
ORDER BY pg.id
LIMIT 1
)sql"),
         {QString::number(position)});
    return signatoryOf(rs);
}

Signatory signatoryOfEmployee(int employee, void (*open)(const QString&, const QVariantList&),
                              const service::db::Recordset& rs) {
    // As with positions, `open` must be the opener that fills `rs`.
    open(QStringLiteral("SELECT pg.namalengkap, pg.nippns FROM pegawai_m pg WHERE pg.id = $1::integer"),
         {QString::number(employee)});
    return signatoryOf(rs);
}

} // namespace revenue_reports
