/*
 * Turns a comma-separated list of employee ids into one integer-array parameter for the cashier
 * condition, and reads those employees' names for the report text.
 */
#include "departments/revenue_reports/ClinicReceipts.h"

#include "service/db/Koneksi.h"

#include <QStringList>

namespace revenue_reports {

namespace {
QStringList idList(const QString& idPegawai) {
    QStringList ids;
    // Each piece is trimmed but kept even when empty, so "3, 7" gives {"3", "7"}; the conversion
    // to integers happens in the database's cast.
    for (const QString& id : idPegawai.split(QLatin1Char(','))) ids << id.trimmed();
    return ids;
}
} // namespace

QString cashierListCondition(QueryParams& q, const QString& column, const QString& idPegawai) {
    if (idPegawai.isEmpty()) return {};
    return QStringLiteral(" AND ") + column + QStringLiteral(" = ANY(") + q.bind(idList(idPegawai)) +
           QStringLiteral("::integer[])");
}

QString cashierNamesText(const QString& idPegawai) {
    if (idPegawai.isEmpty()) return {};
    // Opening Rs2 replaces whatever it held; the names come in id order, not in the order of the
    // list.
    service::db::OpenRs2(QStringLiteral("SELECT namalengkap FROM pegawai_m WHERE id = ANY($1::integer[]) ORDER BY id"),
                         {idList(idPegawai)});
    QStringList names;
    for (service::db::Rs2.MoveFirst(); !service::db::Rs2.Eof(); service::db::Rs2.MoveNext())
        names << service::db::Rs2.Text(QStringLiteral("namalengkap"));
    // Ids that match no employee give "", the same as an empty list.
    return names.isEmpty() ? QString() : QStringLiteral(" ") + names.join(QStringLiteral(", "));
}

} // namespace revenue_reports
