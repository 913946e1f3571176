/*
 * Implements the helpers the service-report windows share: the window style, the period conditions
 * built on QueryParams, the numeric reading of request values, the period and author texts, the
 * row check and the field binding. authorName and anyRow both read through the shared recordset
 * Rs2, so each call replaces what the previous one opened.
 */
#include "departments/service_reports/ServiceReports.h"

#include "common/error/ComError.h"
#include "common/format/Format.h"
#include "common/sql/Period.h"
#include "service/db/Koneksi.h"

#include <QLocale>

namespace service_reports {

report_window::WindowStyle serviceWindowStyle(const QString& loadKey) {
    report_window::WindowStyle style;
    // Only the load key is set; every other style member keeps its default.
    style.loadKey = loadKey;
    return style;
}

// --- query parameters ---------------------------------------------------------------------

QString periodAsSent(QueryParams& q, const QString& column, const QString& tglAwal, const QString& tglAkhir) {
    // tglAwal is bound unchanged, so a start that carries a time begins at that time; only the end
    // goes through periodEnd.
    const QString from = q.timestamp(tglAwal);
    const QString to = q.timestamp(common::sql::periodEnd(tglAkhir));
    return column + QStringLiteral(" BETWEEN ") + from + QStringLiteral(" AND ") + to;
}

QString periodOfWholeDays(QueryParams& q, const QString& column, const QString& tglAwal,
                          const QString& tglAkhir) {
    // Both ends are moved, to the start of the first day and the end of the last.
    const QString from = q.timestamp(common::sql::startOfDay(tglAwal));
    const QString to = q.timestamp(common::sql::endOfDay(tglAkhir));
    return column + QStringLiteral(" BETWEEN ") + from + QStringLiteral(" AND ") + to;
}

// --- numbers ------------------------------------------------------------------------------------

std::optional<double> numberOf(const QString& text) {
    bool ok = false;
    // QLocale() is the default locale, so its decimal and group separators apply. The text is
    // trimmed first, so " 016 " reads as 16.
    const double value = QLocale().toDouble(text.trimmed(), &ok);
    if (!ok) return std::nullopt;
    return value;
}

double numberOrTypeMismatch(const QString& text) {
    const std::optional<double> value = numberOf(text);
    // It throws rather than returning a default, so a report whose numeric test fails stops at
    // that test.
    if (!value)
        throw common::ComError(common::kTypeMismatch, QStringLiteral("Type mismatch"),
                               QStringLiteral("service_reports"));
    return *value;
}

// --- texts -----------------------------------------------------------------------------------

QString periodText(const QString& prefix, const QString& tglAwal, const QString& tglAkhir,
                   const QString& pattern) {
    // Both dates use the same pattern, dd-MM-yyyy unless one is given.
    return prefix + common::format::Format(tglAwal, pattern) + QStringLiteral("  s/d  ") +
           common::format::Format(tglAkhir, pattern);
}

QString authorName(const QString& id) {
    // An empty id skips the query entirely.
    if (id.isEmpty()) return QStringLiteral("-");
    service::db::OpenRs2(QStringLiteral("SELECT namalengkap FROM pegawai_m WHERE id = $1::integer"), {id});
    if (service::db::Rs2.Eof()) return QStringLiteral("-");
    if (service::db::Rs2.IsNull(QStringLiteral("namalengkap"))) return QStringLiteral("-");
    return service::db::Rs2.Text(QStringLiteral("namalengkap")).toUpper();
}

bool anyRow(const QString& sql, const QVariantList& values) {
    service::db::OpenRs2(sql, values);
    // Only Eof is tested, and the rows stay open in Rs2 until the next OpenRs2.
    return !service::db::Rs2.Eof();
}

void bindColumns(platform::report::Report& report, std::initializer_list<const char*> columns) {
    for (const char* column : columns) {
        // For "tarif", the field fldtarif gets the formula {ado.tarif}. Names are read as Latin-1
        // and used with their case as given.
        const QString name = QString::fromLatin1(column);
        report.SetUnboundFieldSource(QStringLiteral("fld") + name,
                                     QStringLiteral("{ado.") + name + QStringLiteral("}"));
    }
}

} // namespace service_reports
