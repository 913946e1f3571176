/*
 * Turns values into what a query parameter takes. Both list types become one PostgreSQL array
 * literal text, a local date-time becomes zone-less text, and every other value passes unchanged.
 */
#include "common/sql/BindValue.h"

#include <QDateTime>
#include <QStringList>

namespace common::sql {
namespace {

QString arrayLiteral(const QVariantList& items) {
    QStringList parts;
    for (const QVariant& item : items) {
        if (item.isNull()) {
            parts << QStringLiteral("NULL");
            continue;
        }
        QString text = item.toString();
        // Backslashes are doubled before quotes are escaped, so the backslash added for a quote is
        // not doubled again. For example, a"b becomes "a\"b".
        text.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
        parts << QLatin1Char('"') + text + QLatin1Char('"');
    }
    return QLatin1Char('{') + parts.join(QLatin1Char(',')) + QLatin1Char('}');
}

} // namespace

QVariant bindable(const QVariant& value) {
    // A QStringList is turned into a QVariantList, so both list types share the one literal
    // builder.
    if (value.typeId() == QMetaType::QStringList) return arrayLiteral(QVariant(value.toStringList()).toList());
    if (value.typeId() == QMetaType::QVariantList) return arrayLiteral(value.toList());
    if (value.typeId() == QMetaType::QDateTime && !value.isNull()) {
        const QDateTime dt = value.toDateTime();
        // Other time specs keep ISO text with milliseconds, which carries their offset.
        return dt.timeSpec() == Qt::LocalTime ? dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"))
                                              : dt.toString(Qt::ISODateWithMs);
    }
    return value;
}

} // namespace common::sql
