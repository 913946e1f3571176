/*
 * Implements the pieces the period reports share. A PeriodQuery collects bound values in
 * placeholder order, and its filter methods return SQL fragments numbered to match.
 * addPeriodCommand then hands the finished text and those values to a report.
 */
#include "departments/pharmacy/reports/PeriodReport.h"

#include "common/sql/Period.h"
#include "service/db/Koneksi.h"

namespace pharmacy::reports {

report_window::WindowStyle periodWindowStyle(const QString& loadKey, const QString& caption, bool byFlag) {
    report_window::WindowStyle style;
    style.caption = caption;
    style.loadKey = loadKey;
    style.templatesByFlag = byFlag;
    return style;
}

// --- the bound values -----------------------------------------------------------------------

PeriodQuery::PeriodQuery(const QString& tglAwal, const QString& tglAkhir) {
    // The period takes the first two slots, so the first filter to be bound becomes $3.
    values_ << tglAwal << common::sql::periodEnd(tglAkhir);
}

QString PeriodQuery::period(const QString& column) const {
    return column + QStringLiteral(" BETWEEN $1::timestamp AND $2::timestamp");
}

QString PeriodQuery::placeholder(const QString& value) {
    auto found = bound_.find(value);
    if (found == bound_.end()) {
        values_ << value;
        // The number is the list size after the push, so the first filter makes the list three
        // long and gets $3. A value that is already bound keeps its number, so idPegawai "7" and
        // idRuangan "7" both use $3.
        found = bound_.emplace(value, int(values_.size())).first;
    }
    return QStringLiteral("$") + QString::number(found->second);
}

QString PeriodQuery::idEquals(const QString& column, const QString& value) {
    // An empty value gives no fragment and binds nothing.
    if (value.isEmpty()) return {};
    return QStringLiteral(" AND ") + column + QStringLiteral(" = ") + placeholder(value) +
           QStringLiteral("::integer");
}

QString PeriodQuery::textEquals(const QString& column, const QString& value) {
    if (value.isEmpty()) return {};
    return QStringLiteral(" AND ") + column + QStringLiteral(" = ") + placeholder(value) +
           QStringLiteral("::text");
}

void addPeriodCommand(platform::report::Report& report, const PeriodQuery& query, const QString& sql) {
    service::db::SqlText = sql;
    // The command is built from the values as they stand at this call, so every idEquals or
    // textEquals has to run before it.
    report.Database().AddADOCommand(service::db::DbConnectionString(), query.command(sql));
}

// --- texts ------------------------------------------------------------------------------------

QString periodText(const QString& tglAwal, const QString& tglAkhir) {
    return QStringLiteral("Periode : ") + tglAwal + QStringLiteral(" s/d ") + tglAkhir;
}

void fillPeriodTexts(platform::report::Report& report, const QString& namaPrinted, const QString& tglAwal,
                     const QString& tglAkhir) {
    report.SetText(QStringLiteral("txtPrintedBy"), namaPrinted);
    report.SetText(QStringLiteral("txtPeriode"), periodText(tglAwal, tglAkhir));
}

QString roomText(const QString& idRuangan) {
    QString name;
    if (!idRuangan.isEmpty()) {
        service::db::OpenRs2(
            QStringLiteral("SELECT namaruangan FROM ruangan_m WHERE id = $1::integer LIMIT 1"), {idRuangan});
        // Only the first row is read; with no row, the name stays empty.
        if (!service::db::Rs2.Eof()) name = service::db::Rs2.Text(QStringLiteral("namaruangan"));
    }
    // An empty id, an unknown id and an empty room name all print SEMUA DEPO.
    return QStringLiteral("Ruangan : ") + (name.isEmpty() ? QStringLiteral("SEMUA DEPO") : name);
}

} // namespace pharmacy::reports
