#pragma once
// What the registration desk's admission sheets and registers share: the
// bound values of a query built from optional filters, the period read from
// the request, the printed-by and patient-type texts the registers head
// their pages with, and the register letterhead.
#include "platform/report/Report.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVariantList>

namespace queueletters {

// A register whose period is not a date prints nothing and answers so.
inline const QString kBadDate = QStringLiteral("Tanggal tidak valid");

// The values of one query in order; each call gives the "$n" to write.
class SqlParams {
public:
    QString bind(const QVariant& value);
    // "$n::integer": an id sent as text, cast in the database (a bad id fails there).
    QString id(const QString& text);
    // "$n::timestamp".
    QString timestamp(const QString& text);
    const QVariantList& values() const { return values_; }
    platform::report::Command command(const QString& sql) const { return {sql, values_}; }

private:
    QVariantList values_;
};

// " AND <column> = $n::integer" when `value` is not empty, else "": an empty
// filter selects everything.
QString optionalId(SqlParams& q, const QString& column, const QString& value);

// The moment a request's date text names; invalid when it is no date.
QDateTime requestMoment(const QString& text);

// "<column> BETWEEN <from's day at 00:00:00> AND <to's day at its end>", both
// bound: whole days, whatever time the request's dates carry.
QString wholeDaysBetween(SqlParams& q, const QString& column, const QDateTime& from, const QDateTime& to);

// "dd/MM/yyyy 00:00:00  s/d  dd/MM/yyyy 23:59:59": the whole days of a period.
QString wholeDaysLine(const QDate& from, const QDate& to);

// The name of employee `strIdPegawai` in upper case (read through Rs2); "-"
// when the id is empty, names no employee or the name is null.
QString printedByName(const QString& strIdPegawai);

// "SEMUA TIPE PASIEN" without a group id; otherwise "TIPE PASIEN " and the
// group's name in upper case (read through Rs2), "SEMUA" for a group without
// a name, "-" for an id that names no group.
QString patientTypeHeader(const QString& strIdKelompokPasien);

// The four-line letterhead of the registers: txtNamaRs (full name),
// txtAlamatRs (address, postcode), txtTeleponRs (phone, fax) and txtKontakRs
// (e-mail, website).
void fillRegisterLetterhead(platform::report::Report& report);

} // namespace queueletters
