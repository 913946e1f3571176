#include "departments/cashier/DocumentTexts.h"

#include "common/format/Format.h"
#include "service/db/HospitalProfile.h"

#include <QCoreApplication>
#include <QDate>

namespace cashier {

QString textOrDash(const service::db::Recordset& rs, const QString& column) {
    return rs.Text(column, QStringLiteral("-"));
}

QString todayText() {
    return common::format::Format(QDate::currentDate(), QStringLiteral("dd MMM yyyy"));
}

} // namespace cashier
