/*
 * Shared fills for the cashier's documents. readOnRs5 opens a query on Rs5 and registers the same
 * SQL and value as the report's command. fillPatientBlock then reads the current row of Rs5, so
 * Rs5 must be opened first. The letterhead helper adds the city on its own, and todayText formats
 * the workstation's current date.
 */
#include "departments/cashier/DocumentTexts.h"

#include "common/format/Format.h"
#include "departments/report_window/Letterhead.h"
#include "service/db/HospitalProfile.h"
#include "service/db/Koneksi.h"

#include <QCoreApplication>
#include <QDate>

namespace cashier {

QString textOrDash(const service::db::Recordset& rs, const QString& column) {
    return rs.Text(column, QStringLiteral("-"));
}

void readOnRs5(platform::report::Report& report, const QString& sql, const QString& value) {
    service::db::OpenRs5(sql, {value});
    report.Database().AddADOCommand(service::db::DbConnectionString(), {sql, {value}});
}

void fillLetterheadWithCity(platform::report::Report& report) {
    report_window::fillLetterhead(report, report_window::LetterheadShape().contact({}));
    report.SetText("txtKota", service::db::HospitalProfile().City);
}

// Reads Rs5 where it stands, without moving it or checking Eof; the operator text is the caller's
// strIdPegawai, written unchanged.
void fillPatientBlock(platform::report::Report& report, const QString& strIdPegawai) {
    using service::db::Rs5;
    report.SetText("txtNoCm", textOrDash(Rs5, "nocm"));
    report.SetText("txtNamaPasien", textOrDash(Rs5, "namapasien"));
    report.SetText("txtTglLahir", textOrDash(Rs5, "tgllahir"));
    report.SetText("txtTglRegistrasi", textOrDash(Rs5, "tglregistrasi"));
    report.SetText("txtDepartemen", textOrDash(Rs5, "namadepartemen"));
    report.SetText("txtRuangan", textOrDash(Rs5, "ruangrawat"));
    report.SetText("txtKelas", textOrDash(Rs5, "namakelas"));
    report.SetText("txtOperator", strIdPegawai);
    report.SetText("txtOperator2", strIdPegawai);
}

QString todayText() {
    return common::format::Format(QDate::currentDate(), QStringLiteral("dd MMM yyyy"));
}

} // namespace cashier
