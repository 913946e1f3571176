/*
 * Prints the monthly patient-safety census for a date range and a room. monthlyQuery builds the
 * SQL and its parameters. The SQL is kept in the shared SqlText and handed to the report with
 * those parameters, and fillCensus then adds the title, the user and the list of bound columns.
 */
#include "departments/care_documents/frmLaporanSensusBulananKeselamatan.h"

#include "departments/care_documents/CareTexts.h"
#include "departments/care_documents/SafetyCensus.h"
#include "service/db/Koneksi.h"

#include <QDate>
#include <QLocale>

namespace {

// Reads only the first ten characters as yyyy-MM-dd, so any trailing time is ignored. Text that
// does not parse gives an empty string, which leaves that end of the title blank around "  s/d  ".
QString dayText(const QString& text) {
    const QDate date = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
    return date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// Both ends "dd/MM/yyyy", joined by "  s/d  ".
QString title(const QString& tglAwal, const QString& tglAkhir) {
    return dayText(tglAwal) + QStringLiteral("  s/d  ") + dayText(tglAkhir);
}

// Passed to fillCensus as the columns to bind; each name must match a column of the census query.
QStringList boundColumns() {
    return {QStringLiteral("namapasien"), QStringLiteral("bulan"),       QStringLiteral("noregistrasi"),
            QStringLiteral("tglinsiden"), QStringLiteral("namaruangan"), QStringLiteral("regrading"),
            QStringLiteral("sentinel"),   QStringLiteral("knc"),         QStringLiteral("kpc"),
            QStringLiteral("ktc"),        QStringLiteral("ktd"),         QStringLiteral("insiden")};
}
} // namespace

frmLaporanSensusBulananKeselamatan::frmLaporanSensusBulananKeselamatan()
    : ReportForm(report_window::DirectPrint::DefaultPrinter, {.loadKey = QStringLiteral("PasienDaftar")}) {}

void frmLaporanSensusBulananKeselamatan::Cetak(QString& tglAwal, QString& tglAkhir, QString& strIdRuangan,
                                               QString& strUser, QString& view) {
    beginPrintProcedure();
    auto& rpt = newReport(QStringLiteral("crLaporanSensusBulananKeselamatan"));
    const care::safety::CensusQuery query = care::safety::monthlyQuery(tglAwal, tglAkhir, strIdRuangan);
    service::db::SqlText = query.sql;
    care::giveCommand(rpt, query.sql, query.params);
    care::safety::fillCensus(rpt, title(tglAwal, tglAkhir), strUser, boundColumns());
    ShowOrPrint(view, QStringLiteral("PasienDaftar"));
}
