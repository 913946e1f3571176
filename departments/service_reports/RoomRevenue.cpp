/*
 * Prints revenue per registration, room and doctor from the view v_pendapatan, as a recap or a
 * detail. Both windows call fillRoomRevenue, which builds the filter with bound values and fills
 * the two placeholders of kRoomRevenueSql. It then attaches the query, binds the fields and writes
 * the period and author texts. The detail differs only by one extra column and four extra fields.
 * Neither window checks for rows first.
 */
#include "departments/service_reports/RoomRevenue.h"

#include "departments/service_reports/ServiceReports.h"
#include "service/db/Koneksi.h"

using namespace service_reports;
using service::db::SqlText;

namespace {

// The revenue lines that stand, summed per registration, room, doctor and
// flags. Lines without an employee fail the test against the three
// employees left out, and drop out with them. %1 the detail's column, %2 the
// inner conditions.
const char* kRoomRevenueSql = R"sql(
SELECT x.tglregistrasi, x.nocm, x.noregistrasi, x.namapasien, x.objectruanganfk, x.namaruangan, x.namalengkap,%1
       sum(x.karcis) AS karcis, sum(x.volkarcis) AS volkarcis, sum(x.embos) AS embos, sum(x.volembos) AS volembos,
       sum(x.konsul) AS konsul, sum(x.volkonsul) AS volkonsul, sum(x.tindakan) AS tindakan,
       sum(x.voltindakan) AS voltindakan, sum(x.diskon) AS diskon,
       x.kelompokpasien, x.nonpj, x.pj, x.verif
FROM (
    SELECT v.tglregistrasi, v.noregistrasi, v.nocm, upper(v.namapasien) AS namapasien, v.objectruanganfk,
           v.namaruangan, v.objectdepartemenfk, v.pegawaifk, v.namalengkap, v.objectkelompokpasienlastfk,
           v.kelompokpasien, v.karcis, v.volkarcis, v.embos, v.volembos, v.konsul, v.volkonsul, v.tindakan,
           v.voltindakan, v.diskon, v.nonpj, v.pj, v.verif, v.statusenabled, v.kpid, v.prid
    FROM v_pendapatan v
    WHERE %2
    ORDER BY v.noregistrasi ASC
) x
GROUP BY x.tglregistrasi, x.noregistrasi, x.nocm, x.namapasien, x.objectruanganfk, x.namaruangan, x.namalengkap,
         x.kelompokpasien, x.nonpj, x.pj, x.verif
)sql";

void fillRoomRevenue(platform::report::Report& rpt, bool detail, const QString& ID, const QString& tglAwal,
                     const QString& tglAkhir, const QString& strIdDepartemen, const QString& strIdRuangan,
                     const QString& strIdKelompokPasien, const QString& strIdDokter) {
    QueryParams q;
    // Whole days run from the start of tglAwal to the end of tglAkhir, so times sent with the
    // dates do not narrow the range. Lines with a norecbatal and kind 97 are left out. The
    // department, room, patient group and doctor filters each bind their value through q.
    const QString where = periodOfWholeDays(q, QStringLiteral("v.tglregistrasi"), tglAwal, tglAkhir) +
                          QStringLiteral(" AND v.objectjenisprodukfk <> 97 AND v.norecbatal IS NULL"
                                         " AND v.pegawaifk NOT IN (320272, 13119, 13096)") +
                          optionalId(q, QStringLiteral("v.objectdepartemenfk"), strIdDepartemen) +
                          optionalId(q, QStringLiteral("v.objectruanganfk"), strIdRuangan) +
                          optionalId(q, QStringLiteral("v.objectkelompokpasienlastfk"), strIdKelompokPasien) +
                          optionalId(q, QStringLiteral("v.pegawaifk"), strIdDokter);
    // This column is built only from the grouped columns nocm and noregistrasi, so it may stand
    // outside GROUP BY. For example, 000123 and RJ0001 give "000123  /  RJ0001". The trailing
    // comma joins it to the sums that follow.
    const QString pasien =
        detail ? QStringLiteral("\n       x.nocm || '  /  ' || x.noregistrasi AS pasien,") : QString();
    // arg with two strings replaces %1 and %2 in one pass, so the filter text is not scanned again
    // for markers. The recap's empty %1 leaves the column list as it is.
    SqlText = QString::fromUtf8(kRoomRevenueSql).arg(pasien, where);
    // No anyRow check runs before this, so a period without lines still previews an empty report.
    rpt.Database().AddADOCommand(service::db::DbConnectionString(), q.command(SqlText));
    // These are the fields both windows show: the doctor, the room, the four summed amounts with
    // their volumes, and the discount.
    bindColumns(rpt, {"namalengkap", "namaruangan", "karcis", "embos", "konsul", "tindakan", "diskon",
                      "volkarcis", "volembos", "volkonsul", "voltindakan"});
    // Only the detail binds these four, because only its query has the pasien column.
    if (detail) bindColumns(rpt, {"tglregistrasi", "pasien", "namapasien", "kelompokpasien"});
    rpt.SetText(QStringLiteral("txtPeriode"), periodText(QStringLiteral("TANGGAL "), tglAwal, tglAkhir));
    rpt.SetText(QStringLiteral("txtDicetakOleh"), authorName(ID));
}

} // namespace

frmCetakRekapPendapatanRuangan::frmCetakRekapPendapatanRuangan()
    : ReportForm(report_window::DirectPrint::InstalledPrinterOnly,
                 serviceWindowStyle(kKeyLaporanPasienPulang)) {}

void frmCetakRekapPendapatanRuangan::CetakRekapPendapatanRuangan(QString& ID, QString& tglAwal,
                                                                 QString& tglAkhir, QString& strIdDepartemen,
                                                                 QString& strIdRuangan,
                                                                 QString& strIdKelompokPasien,
                                                                 QString& strIdDokter) {
    try {
        beginPrintProcedure();
        auto& rpt = newReport(QStringLiteral("crCetakRekapPendapatanRuangan"));
        // false selects the recap: no pasien column and no patient fields.
        fillRoomRevenue(rpt, false, ID, tglAwal, tglAkhir, strIdDepartemen, strIdRuangan, strIdKelompokPasien,
                        strIdDokter);
        // Always a preview. No view argument reaches these windows, so they cannot print directly.
        showPreview(rpt);
    } catch (const std::exception& error) {
        endSilently(error);
    }
}

frmCetakDetailPendapatanRuangan::frmCetakDetailPendapatanRuangan()
    : ReportForm(report_window::DirectPrint::InstalledPrinterOnly,
                 serviceWindowStyle(kKeyLaporanPasienPulang)) {}

void frmCetakDetailPendapatanRuangan::CetakDetailPendapatanRuangan(
    QString& ID, QString& tglAwal, QString& tglAkhir, QString& strIdDepartemen, QString& strIdRuangan,
    QString& strIdKelompokPasien, QString& strIdDokter) {
    try {
        beginPrintProcedure();
        auto& rpt = newReport(QStringLiteral("crCetakDetailPendapatanRuangan"));
        // true adds the pasien column and the four patient fields.
        fillRoomRevenue(rpt, true, ID, tglAwal, tglAkhir, strIdDepartemen, strIdRuangan, strIdKelompokPasien,
                        strIdDokter);
        showPreview(rpt);
    } catch (const std::exception& error) {
        endSilently(error);
    }
}
