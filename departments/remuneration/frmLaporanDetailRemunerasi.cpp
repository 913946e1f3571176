/*
 * Fills the remuneration room recap and the doctor and paramedic detail lists. Each print call
 * starts a print procedure and binds the values of its period and filter fragments into one
 * QueryParams. It fills a SQL template by position and hands the command to a new report of the
 * chosen template slot. It then sets the letterhead and text fields, binds the columns, and shows
 * or prints under the "Billing" printer key. The doctor and paramedic lists share printList and
 * one detail template. They differ in the date of a line, a doctor filter and heading line, a
 * share-type filter, and an extra grouping on quantity.
 */
#include "departments/remuneration/frmLaporanDetailRemunerasi.h"

#include "departments/remuneration/RemunerationRules.h"
#include "service/db/Koneksi.h"

#include <QDebug>

using namespace remuneration;

namespace {

// %1 the share columns, %2 the period on the batch, %3 the cut-off, %4 the
// filters. One row per room (two rooms of one name keep their own rows);
// shares without a doctor count.
const char* kRoomRecapSql = R"sql(
SELECT ru.namaruangan,
       %1
FROM strukdetailpagu_t sdp
JOIN ruangan_m ru ON ru.id = sdp.ruanganfk
JOIN strukpagu_t spg ON spg.norec = sdp.strukpagufk
WHERE %2 AND %3%4
GROUP BY ru.id, ru.namaruangan
)sql";

// The shares of each service first summed per service, so that a line's
// quantity adds each service's quantity once however many shares it has.
// %1 the date of a line (the doctor list groups services of one day, the
// paramedic list of one service time), %2 the period on the discharge, %3 the
// cut-off, %4 the filters, %5 the grouping of the line beyond the date.
const char* kDetailSql = R"sql(
SELECT s.tglpelayanan, s.nocm, s.noregistrasi, s.namapasien, s.namaruangan, s.namaproduk, s.isparamedis, s.iscito,
       s.hargasatuan, sum(s.jumlah) AS qty, sum(s.total) AS total
FROM (
    SELECT pp.norec, %1 AS tglpelayanan, ps.nocm, pd.noregistrasi, ps.namapasien, ru.id AS ruanganid,
           ru.namaruangan, pr.namaproduk,
           CASE WHEN pp.isparamedis = true THEN 'V' ELSE '' END AS isparamedis,
           CASE WHEN pp.iscito = true THEN 'V' ELSE '' END AS iscito,
           pp.hargasatuan, pp.jumlah, sum(sdp.jenispagunilai) AS total
    FROM strukdetailpagu_t sdp
    JOIN pelayananpasien_t pp ON pp.norec = sdp.pelayananpasienfk
    JOIN antrianpasiendiperiksa_t apd ON apd.norec = pp.noregistrasifk
    JOIN pasiendaftar_t pd ON pd.norec = apd.noregistrasifk
    JOIN produk_m pr ON pr.id = sdp.produkfk
    JOIN pasien_m ps ON ps.id = pd.nocmfk
    JOIN ruangan_m ru ON ru.id = sdp.ruanganfk
    WHERE %2 AND %3%4
    GROUP BY pp.norec, ps.nocm, pd.noregistrasi, ps.namapasien, ru.id, ru.namaruangan, pr.namaproduk
) s
GROUP BY s.tglpelayanan, s.nocm, s.noregistrasi, s.namapasien, s.ruanganid, s.namaruangan, s.namaproduk,
         s.isparamedis, s.iscito, s.hargasatuan%5
)sql";

// Adds the room and department filters on the share's room, binding their values into the same q
// as the period condition.
QString shareFilters(QueryParams& q, const QString& strruangan, const QString& strDept) {
    return report_window::optionalId(q, QStringLiteral("ru.id"), strruangan) +
           report_window::optionalId(q, QStringLiteral("ru.objectdepartemenfk"), strDept);
}

// "Dokter : <name>", "Dokter : - " for an id no employee has, "" without an
// id or when the lookup fails.
QString doctorLine(const QString& strDokter) {
    // With no doctor chosen the heading line stays empty and no lookup is run.
    if (strDokter.isEmpty()) return {};
    try {
        // The id is sent as a bound value and cast in SQL, not written into the statement.
        service::db::OpenRs1(QStringLiteral("SELECT namalengkap FROM pegawai_m WHERE id = $1::integer"), {strDokter});
        // A reference to the shared recordset that OpenRs1 has just filled.
        const service::db::Recordset& rs = service::db::Rs1;
        // No row means no employee has this id, so a dash stands where the name would be.
        if (rs.Eof()) return QStringLiteral("Dokter : - ");
        return QStringLiteral("Dokter : ") + rs.Text(QStringLiteral("namalengkap"));
    } catch (const std::exception& error) {
        // A failed lookup is logged and yields an empty line, so the list itself still goes on to
        // print.
        qWarning().noquote() << "frmLaporanDetailRemunerasi: doctor lookup failed:" << error.what();
        return {};
    }
}

} // namespace

// The shared remuneration style, with its own caption and templatesByFlag set. It is built in a
// lambda called at once, so it can be passed as one expression in the base-class initializer.
frmLaporanDetailRemunerasi::frmLaporanDetailRemunerasi() : ReportForm(report_window::DirectPrint::DefaultPrinter, [] {
                                                               auto style = remunerationWindowStyle(
                                                                   QStringLiteral("Orbalin"));
                                                               style.templatesByFlag = true;
                                                               return style;
                                                           }()) {}

void frmLaporanDetailRemunerasi::CetakLaporan(QString& namaPrinted, QString& tglAwal, QString& tglAkhir,
                                              QString& strDept, QString& strruangan, QString& strStatus,
                                              QString& view) {
    // Each print call begins with this step, before any parameter is bound or any report is made.
    beginPrintProcedure();
    QueryParams q;
    // The recap chooses batches by spg.periodeawal. The detail lists choose services by the
    // discharge date pd.tglpulang instead.
    const QString period = report_window::periodCondition(q, QStringLiteral("spg.periodeawal"), tglAwal, tglAkhir);
    // The filters land right after the cut-off in the template (%3%4), with no separator of their
    // own.
    const QString filters = shareFilters(q, strruangan, strDept) + executiveCondition(strStatus);

    auto& report = newReport(QStringLiteral("crLaporanDetailRemunerasi"), kRoomRecap);
    // The multi-argument arg fills %1 to %4 in one pass, so a "%" inside a fragment is not
    // replaced again. The text goes through the shared SqlText and then through q.command.
    service::db::SqlText = QString::fromUtf8(kRoomRecapSql).arg(shareColumns(), period, cutOffCondition(), filters);
    report.Database().AddADOCommand(service::db::DbConnectionString(), q.command(service::db::SqlText));
    report_window::fillLetterhead(report);
    report.SetText(QStringLiteral("txtNamaPrinted"), namaPrinted);
    report.SetText(QStringLiteral("txtPeriode"), periodText(tglAwal, tglAkhir));
    // These names are the recap query's aliases: the room name, then the six share columns in
    // shareColumns' order.
    report_window::bindColumns(report, {"namaruangan", "JasaDr", "Paramedis", "PostRemun", "Direksi",
                                          "StaffDireksi", "Manajemen"});
    ShowOrPrint(report, view, kKeyBilling);
}

void frmLaporanDetailRemunerasi::CetakLaporanDetailDokter(QString& namaPrinted, QString& tglAwal, QString& tglAkhir,
                                                          QString& strDept, QString& strruangan, QString& strDokter,
                                                          QString& strStatus, QString& view) {
    // Runs printList with doctors set: lines by day, a doctor filter when strDokter is not empty,
    // and the doctor heading line.
    printList(true, namaPrinted, tglAwal, tglAkhir, strDept, strruangan, strDokter, strStatus, view);
}

void frmLaporanDetailRemunerasi::CetakLaporanDetailParamedis(QString& namaPrinted, QString& tglAwal,
                                                             QString& tglAkhir, QString& strDept, QString& strruangan,
                                                             QString& strStatus, QString& view) {
    // An empty doctor id goes in, and printList reads it only for the doctor list.
    printList(false, namaPrinted, tglAwal, tglAkhir, strDept, strruangan, {}, strStatus, view);
}

void frmLaporanDetailRemunerasi::printList(bool doctors, const QString& namaPrinted, const QString& tglAwal,
                                           const QString& tglAkhir, const QString& strDept,
                                           const QString& strruangan, const QString& strDokter,
                                           const QString& strStatus, const QString& view) {
    beginPrintProcedure();
    // The doctor lookup runs on its own recordset before the query is built, and binds nothing
    // into q.
    const QString line = doctors ? doctorLine(strDokter) : QString();

    QueryParams q;
    // Services count toward the period in which their patient was discharged, not the one in which
    // they were given.
    const QString period = report_window::periodCondition(q, QStringLiteral("pd.tglpulang"), tglAwal, tglAkhir);
    QString filters = shareFilters(q, strruangan, strDept);
    // Filters on the doctor recorded on each share, only in the doctor list.
    if (doctors) filters += report_window::optionalId(q, QStringLiteral("sdp.dokterid"), strDokter);
    filters += executiveCondition(strStatus);
    // The paramedic list keeps only shares of type 8, so the inner per-service sum holds only
    // paramedic shares. The condition is fixed text with no bound value.
    if (!doctors) filters += QStringLiteral(" AND sdp.jenispagufk = 8");

    auto& report = newReport(QStringLiteral("crLaporanDetailRemunerasiDokter"), kDetailList);
    // %1 is the date of a line. For doctors it is the day as 'MM-DD-YYYY' text; for paramedics it
    // is the full timestamp. %5 adds ", s.jumlah" for doctors, so like services of one day with
    // different quantities stay on separate lines. For example, two like services on one day, each
    // of quantity 1 but at different times, give one doctor line with qty 2 and two paramedic
    // lines with qty 1 each.
    service::db::SqlText =
        QString::fromUtf8(kDetailSql)
            .arg(doctors ? QStringLiteral("to_char(pp.tglpelayanan, 'MM-DD-YYYY')") : QStringLiteral("pp.tglpelayanan"),
                 period, cutOffCondition(), filters, doctors ? QStringLiteral(", s.jumlah") : QString());
    report.Database().AddADOCommand(service::db::DbConnectionString(), q.command(service::db::SqlText));
    report_window::fillLetterhead(report);
    // Both lists use the same template, crLaporanDetailRemunerasiDokter, in slot kDetailList; only
    // the title differs.
    report.SetText(QStringLiteral("txtJudul"), doctors ? QStringLiteral("LAPORAN DETAIL REMUNERASI DOKTER")
                                                       : QStringLiteral("LAPORAN DETAIL REMUNERASI PARAMEDIS"));
    report.SetText(QStringLiteral("txtNamaPrinted"), namaPrinted);
    report.SetText(QStringLiteral("txtPeriode"), periodText(tglAwal, tglAkhir));
    // The paramedic list leaves txtDokter as the template has it.
    if (doctors) report.SetText(QStringLiteral("txtDokter"), line);
    report_window::bindColumns(report, {"tglpelayanan", "nocm", "noregistrasi", "namapasien", "namaruangan",
                                          "namaproduk", "iscito", "isparamedis", "hargasatuan", "total", "qty"});
    ShowOrPrint(report, view, kKeyBilling);
}
