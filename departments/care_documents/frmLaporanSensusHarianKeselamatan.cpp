/*
 * Prints the daily patient-safety census of one room. Cetak builds the daily query from the date
 * range and the room, keeps its SQL in service::db::SqlText, and hands the SQL and its parameters
 * to the report. It then fills the census with a month title, the user and the bound columns. The
 * columns are jenis, namakeselamatan and insidenkeselamatanfk, then one column for each day from 1
 * to 31 named by care::safety::romanDay, then nourut.
 */
#include "departments/care_documents/frmLaporanSensusHarianKeselamatan.h"

#include "departments/care_documents/CareTexts.h"
#include "departments/care_documents/SafetyCensus.h"
#include "service/db/Koneksi.h"

#include <QDate>
#include <QLocale>

namespace {

// The date part of a request date ("yyyy-MM-dd", a time after it ignored).
QDate dateOf(const QString& text) {
    // Only the first 10 characters are parsed, so a date followed by a time still reads; any other
    // text gives an invalid QDate.
    return QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
}

// "BULAN" and the month name of tglAwal as the workstation spells it.
QString title(const QString& tglAwal) {
    const QDate date = dateOf(tglAwal);
    // The month comes from tglAwal alone, so a range that spans two months is titled by its first
    // month; an invalid date leaves a bare "BULAN ".
    return QStringLiteral("BULAN ") + (date.isValid() ? QLocale().monthName(date.month()) : QString());
}

QStringList boundColumns() {
    QStringList columns = {QStringLiteral("jenis"), QStringLiteral("namakeselamatan"),
                           QStringLiteral("insidenkeselamatanfk")};
    // There are always 31 day columns, whatever the length of the month.
    for (int day = 1; day <= 31; ++day)
        columns << care::safety::romanDay(day);
    columns << QStringLiteral("nourut");
    return columns;
}
} // namespace

frmLaporanSensusHarianKeselamatan::frmLaporanSensusHarianKeselamatan()
    : ReportForm(report_window::DirectPrint::DefaultPrinter, {.loadKey = QStringLiteral("PasienDaftar")}) {}

void frmLaporanSensusHarianKeselamatan::Cetak(QString& tglAwal, QString& tglAkhir, QString& strIdRuangan,
                                              QString& strUser, QString& view) {
    beginPrintProcedure();
    auto& rpt = newReport(QStringLiteral("crLaporanSensusHarianKeselamatan"));
    const care::safety::CensusQuery query = care::safety::dailyQuery(tglAwal, tglAkhir, strIdRuangan);
    service::db::SqlText = query.sql;
    care::giveCommand(rpt, query.sql, query.params);
    care::safety::fillCensus(rpt, title(tglAwal), strUser, boundColumns());
    ShowOrPrint(view, QStringLiteral("PasienDaftar"));
}
