/*
 * Implements the result helpers declared in the header; each one only rewrites text and touches
 * neither the database nor a report.
 */
#include "departments/examresults/ResultTexts.h"

namespace examresults {

QStringList keyList(QString list, bool dropLast) {
    if (dropLast && !list.isEmpty()) list.chop(1);
    QStringList keys;
    for (const QString& item : list.split(u',')) {
        QString key = item.trimmed();
        // The size check keeps a lone "'" as a key instead of stripping it to nothing.
        if (key.size() >= 2 && key.startsWith(u'\'') && key.endsWith(u'\'')) key = key.mid(1, key.size() - 2);
        if (!key.isEmpty()) keys << key;
    }
    return keys;
}

QString withLineBreaks(const QString& stored) {
    QString text = stored;
    return text.replace(u'~', QStringLiteral("\r\n"));
}

QString emptyWhenNull(const QString& column) {
    return QStringLiteral("if isnull({ado.%1}) then \"\" else {ado.%1} ").arg(column);
}

} // namespace examresults
