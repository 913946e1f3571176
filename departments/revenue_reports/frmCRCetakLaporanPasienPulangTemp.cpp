/*
 * Prints the discharged-patient list stored under idlaporan, newest SEP number first, with three
 * texts built from the request. The period dates are reformatted. The patient group and the
 * printing employee are looked up by id through Rs2. Each lookup reopens Rs2, and they run only
 * after anyRow, which reads through Rs2 too, has given its answer.
 */
#include "departments/revenue_reports/frmCRCetakLaporanPasienPulangTemp.h"

#include "common/format/Format.h"
#include "departments/report_window/Letterhead.h"
#include "departments/revenue_reports/RevenueReports.h"
#include "service/db/Koneksi.h"

#include <QDateTime>

using namespace revenue_reports;
using service::db::OpenRs2;
using service::db::Rs2;
using service::db::SqlText;

namespace {

const char* kRowsSql = "SELECT * FROM templaporanpasienpulang_t WHERE idlappulang = $1::integer ORDER BY nosep DESC";

// Tries the text as ISO first, then as "yyyy-MM-dd HH:mm:ss", then without seconds, and last as a
// bare day at 00:00, keeping the first valid reading; every reading prints as "dd/MM/yyyy HH:mm",
// so a bare day shows 00:00.
QString periodDate(const QString& text) {
    QDateTime when = QDateTime::fromString(text, Qt::ISODate);
    if (!when.isValid()) when = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!when.isValid()) when = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm"));
    if (!when.isValid()) when = QDateTime(QDate::fromString(text, QStringLiteral("yyyy-MM-dd")), QTime(0, 0));
    return common::format::Format(when, QStringLiteral("dd/MM/yyyy HH:mm"));
}

// An empty id gives every type without a query. An id with no row or an empty name gives "TIPE
// PASIEN SEMUA". Any other name follows "TIPE PASIEN " in capitals.
QString patientTypeText(const QString& idKelompok) {
    if (idKelompok.isEmpty()) return QStringLiteral("SEMUA TIPE PASIEN");
    OpenRs2(QStringLiteral("SELECT kelompokpasien FROM kelompokpasien_m WHERE id = $1::integer"), {idKelompok});
    const QString name = Rs2.Eof() ? QString() : Rs2.Text(QStringLiteral("kelompokpasien"));
    return QStringLiteral("TIPE PASIEN ") + (name.isEmpty() ? QStringLiteral("SEMUA") : name.toUpper());
}

// No id, no matching employee or a null name each print "-"; any other name prints in capitals.
QString printedByText(const QString& idPegawai) {
    if (idPegawai.isEmpty()) return QStringLiteral("-");
    OpenRs2(QStringLiteral("SELECT namalengkap FROM pegawai_m WHERE id = $1::integer"), {idPegawai});
    if (Rs2.Eof()) return QStringLiteral("-");
    const QString name = Rs2.Text(QStringLiteral("namalengkap"));
    return name.isNull() ? QStringLiteral("-") : name.toUpper();
}

} // namespace

frmCRCetakLaporanPasienPulangTemp::frmCRCetakLaporanPasienPulangTemp()
    : ReportForm(report_window::DirectPrint::DefaultPrinter, revenueWindowStyle(kKeyLaporanPasienPulang)) {}

void frmCRCetakLaporanPasienPulangTemp::CetakLaporanPasienPulang(QString& tglAwal, QString& tglAkhir,
                                                                 QString& idlaporan, QString& strIdDepartemen,
                                                                 QString& strIdRuangan,
                                                                 QString& strIdKelompokPasien,
                                                                 QString& strIdPegawai, QString& strIdPerusahaan,
                                                                 QString& view) {
    Q_UNUSED(strIdDepartemen);
    Q_UNUSED(strIdRuangan);
    Q_UNUSED(strIdPerusahaan);
    try {
        beginPrintProcedure();
        auto& rpt = newReport(QStringLiteral("crLaporanPasienPulang2"));
        SqlText = QString::fromUtf8(kRowsSql);
        if (!anyRow(SqlText, {idlaporan})) return stopCall(report_window::kNoData);
        rpt.Database().AddADOCommand(service::db::DbConnectionString(), {SqlText, {idlaporan}});
        // The four-line letterhead, where the other windows in this folder call fillLetterhead
        // with the report alone.
        report_window::fillLetterhead(rpt, report_window::fourLineLetterhead());
        bindColumns(rpt, {"tglregistrasi", "tglpulang", "nosep", "nodaftar", "namapasien", "namaruangan",
                          "kelompokpasien", "namakelas", "nobilling", "totalresep", "jumlahbiaya", "jumlahdeposit",
                          "diskon", "totalppenjamin", "totalharusbayar", "pendapatanlainlain", "namarekanan",
                          "inap"});
        // Two blanks stand on each side of "s/d", between the two reformatted dates.
        rpt.SetText(QStringLiteral("txtPeriode"), periodDate(tglAwal) + QStringLiteral("  s/d  ") + periodDate(tglAkhir));
        rpt.SetText(QStringLiteral("txtTipePasien"), patientTypeText(strIdKelompokPasien));
        rpt.SetText(QStringLiteral("txtDicetakOleh"), printedByText(strIdPegawai));
        ShowOrPrint(view, kKeyLaporanPasienPulang);
    } catch (const std::exception& error) {
        endSilently(error);
    }
}
