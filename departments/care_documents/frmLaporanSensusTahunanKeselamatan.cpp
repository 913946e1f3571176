/*
 * Prints the annual patient-safety census of one room, with the same steps as the daily one. The
 * annual query goes to service::db::SqlText and to the report, and the census is then filled with
 * a year title, the user and the bound columns. The columns are the three identifying ones, then
 * care::safety::monthColumns, then nourut.
 */
#include "departments/care_documents/frmLaporanSensusTahunanKeselamatan.h"

#include "departments/care_documents/CareTexts.h"
#include "departments/care_documents/SafetyCensus.h"
#include "service/db/Koneksi.h"

#include <QDate>
#include <QLocale>

namespace {

// "TAHUN " and the four-digit year of tglAwal.
QString title(const QString& tglAwal) {
    const QDate date = QDate::fromString(tglAwal.left(10), QStringLiteral("yyyy-MM-dd"));
    // The year comes from tglAwal alone; if the first 10 characters of tglAwal are not yyyy-MM-dd,
    // the title is a bare "TAHUN ".
    return QStringLiteral("TAHUN ") + (date.isValid() ? date.toString(QStringLiteral("yyyy")) : QString());
}

QStringList boundColumns() {
    QStringList columns = {QStringLiteral("jenis"), QStringLiteral("namakeselamatan"),
                           QStringLiteral("insidenkeselamatanfk")};
    columns << care::safety::monthColumns() << QStringLiteral("nourut");
    return columns;
}
} // namespace

frmLaporanSensusTahunanKeselamatan::frmLaporanSensusTahunanKeselamatan()
    : ReportForm(report_window::DirectPrint::DefaultPrinter, {.loadKey = QStringLiteral("PasienDaftar")}) {}

void frmLaporanSensusTahunanKeselamatan::Cetak(QString& tglAwal, QString& tglAkhir, QString& strIdRuangan,
                                               QString& strUser, QString& view) {
    beginPrintProcedure();
    auto& rpt = newReport(QStringLiteral("crLaporanSensusTahunanKeselamatan"));
    const care::safety::CensusQuery query = care::safety::annualQuery(tglAwal, tglAkhir, strIdRuangan);
    service::db::SqlText = query.sql;
    care::giveCommand(rpt, query.sql, query.params);
    care::safety::fillCensus(rpt, title(tglAwal), strUser, boundColumns());
    ShowOrPrint(view, QStringLiteral("PasienDaftar"));
}
