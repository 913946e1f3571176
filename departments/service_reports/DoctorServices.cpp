/*
 * Prints doctors' services from rows the back end already stored in templaporanlayanan_t under a
 * report key. Both windows go through fillDoctorServices, which first checks through anyRow that
 * the key selects a row. It then hands the same query to the report, binds the window's columns
 * and writes the letterhead, period and author. The detail binds twelve columns with patient and
 * payment state, the recap seven with class, tariff and quantity, and only the detail catches
 * errors.
 */
#include "departments/service_reports/DoctorServices.h"

#include "departments/service_reports/ServiceReports.h"
#include "service/db/Koneksi.h"

using namespace service_reports;
using service::db::SqlText;

namespace {

// The key is the only condition, and $1 is cast to integer, so a key that is no number makes the
// cast fail in the database.
const char* kWorkRowsSql = "SELECT * FROM templaporanlayanan_t WHERE idlaplayanan = $1::integer";

// The rows the back end prepared under the key; a key that selects nothing
// shows nothing ("Data tidak ditemukan").
bool fillDoctorServices(platform::report::Report& rpt, const QString& ID, const QString& tglAwal,
                        const QString& tglAkhir, const QString& idlaporan,
                        std::initializer_list<const char*> columns) {
    // SqlText is shared. The check and the report command use this same text, so the query runs
    // once to test for rows and again when the report reads its data.
    SqlText = QString::fromUtf8(kWorkRowsSql);
    if (!anyRow(SqlText, {idlaporan})) return false;
    rpt.Database().AddADOCommand(service::db::DbConnectionString(), {SqlText, {idlaporan}});
    // tglAwal and tglAkhir reach only the period text below; they never filter rows.
    fillLetterhead(rpt, report_window::fourLineLetterhead());
    bindColumns(rpt, columns);
    rpt.SetText(QStringLiteral("txtPeriode"), periodText(QStringLiteral("TANGGAL "), tglAwal, tglAkhir));
    // authorName reopens the shared Rs2, but only after anyRow's answer has already been read.
    rpt.SetText(QStringLiteral("txtDicetakOleh"), authorName(ID));
    return true;
}

} // namespace

frmCetakDetailLayananDokter::frmCetakDetailLayananDokter()
    : ReportForm(report_window::DirectPrint::InstalledPrinterOnly,
                 serviceWindowStyle(kKeyLaporanPasienPulang)) {}

void frmCetakDetailLayananDokter::CetakDetailLayanan(QString& ID, QString& tglAwal, QString& tglAkhir,
                                                     QString& idlaporan, QString& strIdDepartemen,
                                                     QString& strIdRuangan, QString& strIdKelompokPasien,
                                                     QString& Layanan, QString& strIdDokter) {
    // These are kept in the signature for the caller; none of them reach the query.
    Q_UNUSED(strIdDepartemen);
    Q_UNUSED(strIdRuangan);
    Q_UNUSED(strIdKelompokPasien);
    Q_UNUSED(Layanan);
    Q_UNUSED(strIdDokter);
    try {
        beginPrintProcedure();
        auto& rpt = newReport(QStringLiteral("crCetakDetailLayananDokter"));
        if (!fillDoctorServices(rpt, ID, tglAwal, tglAkhir, idlaporan,
                                {"tgllayanan", "nocm", "namapasien", "unit", "namadokter", "kelompokpasien",
                                 "statusinap", "rekanan", "layanan", "tarif", "jumlah", "paid"}))
            return stopCall(report_window::kNoData);
        showPreview(rpt);
    } catch (const std::exception& error) {
        endSilently(error);
    }
}

frmCetakRekapLayananDokter::frmCetakRekapLayananDokter()
    : ReportForm(report_window::DirectPrint::InstalledPrinterOnly,
                 serviceWindowStyle(kKeyLaporanPasienPulang)) {}

void frmCetakRekapLayananDokter::CetakRekapLayanan(QString& ID, QString& tglAwal, QString& tglAkhir,
                                                   QString& idlaporan, QString& strIdDepartemen,
                                                   QString& strIdRuangan, QString& strIdKelompokPasien,
                                                   QString& Layanan, QString& strIdDokter) {
    Q_UNUSED(strIdDepartemen);
    Q_UNUSED(strIdRuangan);
    Q_UNUSED(strIdKelompokPasien);
    Q_UNUSED(Layanan);
    Q_UNUSED(strIdDokter);
    // The recap runs the same steps as the detail without a try block, so an error from the check,
    // the command or the texts leaves this method.
    beginPrintProcedure();
    auto& rpt = newReport(QStringLiteral("crCetakRekapLayananDokter"));
    if (!fillDoctorServices(rpt, ID, tglAwal, tglAkhir, idlaporan,
                            {"tgllayanan", "namadokter", "unit", "kelas", "layanan", "tarif", "jumlah"}))
        return stopCall(report_window::kNoData);
    showPreview(rpt);
}
