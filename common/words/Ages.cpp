/*
 * Builds age texts from PostgreSQL's age() function and replaces its English unit words with the
 * abbreviations given. Dates are read with format::parseRequestDate, and a text that does not
 * parse raises a type mismatch. AgeYears does not use the database; it subtracts calendar years.
 */
#include "common/error/ComError.h"
#include "common/format/Format.h"
#include "common/words/Terbilang.h"

#include <QSqlError>
#include <QSqlQuery>

namespace common::words {
namespace {

const QString kSource = QStringLiteral("mdTerbilang");

struct AgeUnits {
    const char* year;
    const char* month;
    const char* day;
};

QDate dateOf(const QString& text) {
    const QDateTime parsed = format::parseRequestDate(text);
    if (!parsed.isValid()) throw ComError(kTypeMismatch, QStringLiteral("Type mismatch"), kSource);
    return parsed.date();
}

QString age(QSqlDatabase connection, const QString& birthDate, const QString& referenceDate, AgeUnits units) {
    // Only an empty birth text skips the query. A blank but non-empty one still goes to parsing.
    if (birthDate.isEmpty()) return {};
    const QDate birth = dateOf(birthDate);
    // With a blank reference date, the one-argument age() counts to the database's current date.
    const bool toToday = referenceDate.trimmed().isEmpty();
    const QDate reference = toToday ? QDate() : dateOf(referenceDate);
    // The connection is checked after parsing, so a bad date reports a type mismatch first.
    if (!connection.isOpen())
        throw ComError(3704, QStringLiteral("Operation is not allowed when the object is closed."), kSource);

    QSqlQuery query(connection);
    query.setForwardOnly(true);
    // Both dates at midnight, so the age has no time of day; without a reference date it counts to
    // the database's current date.
    const bool prepared =
        toToday ? query.prepare(QStringLiteral("SELECT age(CAST(? AS timestamp))::text AS umur"))
                : query.prepare(
                      QStringLiteral("SELECT age(CAST(? AS timestamp), CAST(? AS timestamp))::text AS umur"));
    if (prepared) {
        // Positional binds follow the ? order. age(a, b) is a minus b, so the reference date is
        // bound before the birth date.
        if (!toToday) query.addBindValue(reference.toString(Qt::ISODate));
        query.addBindValue(birth.toString(Qt::ISODate));
    }
    if (!prepared || !query.exec() || !query.next())
        throw ComError(-2147467259, query.lastError().text(), kSource);

    QString text = query.value(0).toString();
    const QString year = QString::fromLatin1(units.year);
    const QString month = QString::fromLatin1(units.month);
    const QString day = QString::fromLatin1(units.day);
    // Plural words are replaced first; otherwise "years" would turn into the unit word followed by
    // "s". For example, "45 years 3 mons 2 days" becomes "45 thn 3 bln 2 hari".
    text.replace(QStringLiteral("years"), year).replace(QStringLiteral("year"), year);
    text.replace(QStringLiteral("mons"), month).replace(QStringLiteral("mon"), month);
    text.replace(QStringLiteral("days"), day).replace(QStringLiteral("day"), day);
    return text;
}

} // namespace

QString AgeText(QSqlDatabase connection, const QString& BirthDate, const QString& ReferenceDate) {
    return age(connection, BirthDate, ReferenceDate, {"thn", "bln", "hari"});
}

QString AgeTextShort(QSqlDatabase connection, const QString& BirthDate, const QString& ReferenceDate) {
    return age(connection, BirthDate, ReferenceDate, {"Thn", "Bln", "Hr"});
}

QString AgeYears(const QDate& FromDate, const QDate& ToDate) {
    // Only years are subtracted, so 2000-12-31 to 2001-01-01 gives "1 thn".
    return QString::number(ToDate.year() - FromDate.year()) + QStringLiteral(" thn");
}

} // namespace common::words
