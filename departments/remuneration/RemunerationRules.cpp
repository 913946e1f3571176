/*
 * Builds the SQL fragments and the window style that the remuneration reports share. Each function
 * returns text that a report window splices into its query template with QString::arg. None of
 * them binds a parameter: the text carries only fixed values or the alias passed in.
 */
#include "departments/remuneration/RemunerationRules.h"

#include <QStringList>

namespace remuneration {

report_window::WindowStyle remunerationWindowStyle(const QString& caption) {
    report_window::WindowStyle style;
    style.caption = caption;
    style.loadKey = kKeyBilling;
    return style;
}

QString shareColumns(const QString& alias) {
    static const std::pair<int, const char*> kColumns[] = {
        {7, "JasaDr"}, {8, "Paramedis"}, {9, "PostRemun"}, {10, "Direksi"}, {11, "StaffDireksi"}, {12, "Manajemen"},
    };
    QStringList columns;
    // Each entry gives one conditional sum, and arg(alias) fills both %1. For alias "sdp" and type
    // 8 the text reads coalesce(sum(CASE WHEN sdp.jenispagufk = 8 THEN sdp.jenispagunilai END), 0)
    // AS "Paramedis".
    for (const auto& [type, name] : kColumns)
        columns << QStringLiteral("coalesce(sum(CASE WHEN %1.jenispagufk = %2 THEN %1.jenispagunilai END), 0) AS \"%3\"")
                       .arg(alias)
                       .arg(type)
                       .arg(QString::fromLatin1(name));
    return columns.join(QStringLiteral(",\n       "));
}

QString cutOffCondition(const QString& alias) {
    return alias + QStringLiteral(".tglpelayanan > '2019-05-31 23:59'::timestamp");
}

QString executiveCondition(const QString& strStatus, const QString& alias) {
    if (strStatus.isEmpty()) return {};
    // The status is compared exactly, so "True" or "1" falls through to the non-executive rooms.
    if (strStatus == QLatin1String("true")) return QStringLiteral(" AND ") + alias + QStringLiteral(".iseksekutif = true");
    return QStringLiteral(" AND ") + alias + QStringLiteral(".iseksekutif = false");
}

QString periodText(const QString& tglAwal, const QString& tglAkhir) {
    return report_window::periodText(tglAwal, tglAkhir);
}

} // namespace remuneration
