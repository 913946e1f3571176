/*
 * Builds what the registration registers share. SqlParams collects bound values in order and
 * returns the "$n" placeholder for each, so a query's text and its value list grow together as
 * filters are added. The period helpers turn request dates into bound whole-day bounds and the
 * printed period line. printedByName and patientTypeHeader read their page-header texts through
 * Rs2.
 */
#include "departments/queueletters/RegistrationSheets.h"

#include "common/format/Format.h"
#include "common/sql/Period.h"
#include "departments/report_window/Letterhead.h"
#include "service/db/Koneksi.h"

using service::db::OpenRs2;
using service::db::Rs2;

namespace queueletters {

// The placeholder is the count after appending: the first value bound is $1, the second $2. A
// value bound whose placeholder is never written still shifts every later number.
QString SqlParams::bind(const QVariant& value) {
    values_ << value;
    return QStringLiteral("$%1").arg(values_.size());
}

QString SqlParams::id(const QString& text) {
    return bind(text) + QStringLiteral("::integer");
}

QString SqlParams::timestamp(const QString& text) {
    return bind(text) + QStringLiteral("::timestamp");
}

// Only a given value is bound, so an empty filter uses up no $n and the next bound value keeps the
// following number.
QString optionalId(SqlParams& q, const QString& column, const QString& value) {
    if (value.isEmpty()) return {};
    return QStringLiteral(" AND %1 = %2").arg(column, q.id(value));
}

QDateTime requestMoment(const QString& text) {
    return common::format::parseRequestDate(text);
}

// The from bound is bound before the to bound, so it takes the lower placeholder. A from at 14:30
// still starts at 00:00:00 of its day, because only the date part reaches startOfDay and endOfDay.
QString wholeDaysBetween(SqlParams& q, const QString& column, const QDateTime& from, const QDateTime& to) {
    const QString day = QStringLiteral("yyyy-MM-dd");
    return QStringLiteral("%1 BETWEEN %2 AND %3")
        .arg(column, q.timestamp(common::sql::startOfDay(from.toString(day))),
             q.timestamp(common::sql::endOfDay(to.toString(day))));
}

QString wholeDaysLine(const QDate& from, const QDate& to) {
    return from.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" 00:00:00  s/d  ") +
           to.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" 23:59:59");
}

QString printedByName(const QString& strIdPegawai) {
    // No id names nobody, as an id that matches no row; an id that is no
    // number is compared as text and names nobody either.
    if (strIdPegawai.isEmpty()) return QStringLiteral("-");
    // Comparing id::text with the bound text means an id that is not a number simply matches no
    // row, instead of failing on an integer cast.
    OpenRs2(QStringLiteral("SELECT namalengkap FROM pegawai_m WHERE id::text = $1"), {strIdPegawai});
    if (Rs2.Eof() || Rs2.IsNull(QStringLiteral("namalengkap"))) return QStringLiteral("-");
    return Rs2.Text(QStringLiteral("namalengkap")).toUpper();
}

QString patientTypeHeader(const QString& strIdKelompokPasien) {
    if (strIdKelompokPasien.isEmpty()) return QStringLiteral("SEMUA TIPE PASIEN");
    OpenRs2(QStringLiteral("SELECT kelompokpasien FROM kelompokpasien_m WHERE id = $1::integer"),
            {strIdKelompokPasien});
    // A group id that names no group is no type at all.
    if (Rs2.Eof()) return QStringLiteral("TIPE PASIEN -");
    // A group row that exists but has a null name prints "TIPE PASIEN SEMUA". This is distinct
    // from the missing-row "-" case above.
    if (Rs2.IsNull(QStringLiteral("kelompokpasien"))) return QStringLiteral("TIPE PASIEN SEMUA");
    return QStringLiteral("TIPE PASIEN ") + Rs2.Text(QStringLiteral("kelompokpasien")).toUpper();
}

void fillRegisterLetterhead(platform::report::Report& report) {
    report_window::fillLetterhead(report, report_window::fourLineLetterhead());
}

} // namespace queueletters
