/*
 * Builds and shows the print preview of a stored dental chart. Tampilkan either swaps a new
 * picture into the preview already open for the same visit, patient and chart, or loads
 * crOdontoGram anew. A fresh load fills it with header texts, database-bound fields and the
 * picture, and records in shown_ what the preview was loaded for. Form_Unload deletes the picture
 * file named in the last Tampilkan call.
 */
#include "departments/dental/frmCetakOdontoGram.h"

#include "departments/dental/ChartStore.h"
#include "departments/report_window/Letterhead.h"
#include "platform/report/ReportViewer.h"
#include "service/db/Koneksi.h"

#include <QApplication>
#include <QDate>
#include <QFile>

namespace dental {

// Months outside 1..12 give an empty string; this includes 0, which QDate::month returns for an
// invalid date. Month 11 gives "XI".
QString romanMonth(int month) {
    static const char* const kRoman[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};
    if (month < 1 || month > 12) return {};
    return QString::fromLatin1(kRoman[month - 1]);
}

// In March the middle part is "III"; the year always has four digits.
QString documentNumber(const QString& nocm, const QDate& today) {
    return QStringLiteral("Nomor: %1/RSUD/%2/%3").arg(nocm, romanMonth(today.month()), today.toString(QStringLiteral("yyyy")));
}

namespace {
report_window::WindowStyle previewStyle() {
    report_window::WindowStyle style;
    style.caption = QStringLiteral("Halvenor");
    return style;
}
} // namespace

frmCetakOdontoGram::frmCetakOdontoGram()
    : ReportForm(report_window::DirectPrint::DefaultPrinter, previewStyle()) {}

frmCetakOdontoGram& frmCetakOdontoGram::instance() {
    return report_window::defaultInstance<frmCetakOdontoGram>();
}

void frmCetakOdontoGram::Tampilkan(const PreviewTexts& texts, const QString& picturePath) {
    beginPrintProcedure(false);
    // The path is kept even when the file cannot be read, so closing the preview still removes
    // whatever is at it.
    picturePath_ = picturePath;
    QFile file(picturePath);
    // A file that cannot be opened gives an empty picture rather than an error.
    const QByteArray picture = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    const bool sameChart = shown_.visitKey == texts.visitKey && shown_.nocm == texts.nocm &&
                           shown_.chartKey == texts.chartKey;
    // The open preview is reused only while it is visible and all three keys match. The first call
    // cannot match unless the texts carry empty keys, because shown_ starts empty.
    if (platform::report::Report* open = reportAt(0); open && isVisible() && sameChart) {
        // The preview stays as it was loaded; its picture is the new file.
        open->SetPicture(QStringLiteral("picOdonto"), picture);
        CRViewer1().Refresh();
        raise();
        activateWindow();
        return;
    }
    // Another visit, patient or chart: the texts of the open preview would
    // belong to someone else than the new picture, so it is loaded again.
    shown_ = {};
    // shown_ was emptied just above, so if anything below throws, the next call reloads instead of
    // trusting a half-built preview. The catch restores this cursor and rethrows, so the override
    // ends on both paths.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        if (!service::db::ConnectionIsOpen()) service::db::OpenConnection();
        auto& report = newReport(QStringLiteral("crOdontoGram"));
        report_window::fillLetterhead(report);
        // The report's rows come from previewQuery with chartKey as its one parameter. The unbound
        // fields set below read those rows' columns as {ado.<column>}.
        report.Database().AddADOCommand(service::db::DbConnectionString(), {previewQuery(), {texts.chartKey}});
        report.SetText(QStringLiteral("txtTglDaftar"), texts.tglDaftar);
        report.SetText(QStringLiteral("txtUmur"), texts.thn + QStringLiteral(" thn"));
        report.SetText(QStringLiteral("txtKelas"), texts.kelas);
        report.SetText(QStringLiteral("txtJenisPasien"), texts.jenisPasien);
        report.SetText(QStringLiteral("txtTempatTanggal"), report_window::hospitalPlace().trimmed());
        report.SetText(QStringLiteral("txtNomor"), documentNumber(texts.nocm, QDate::currentDate()));
        const struct {
            const char* field;
            const char* column;
        } fields[] = {{"fldPekerjaan", "Pekerjaan"},       {"fldAlamat", "Alamat"},
                      {"fldNoPendaftaran", "NoPendaftaran"}, {"fldTglPeriksa", "TglPeriksa"},
                      {"fldNamaPasien", "NamaPasien"},     {"fldJenisKelamin", "JenisKelamin"},
                      {"fldNamaDokter", "NamaDokter"},     {"fldNamaRuangan", "NamaRuangan"},
                      {"fldNamaSubInstalasi", "NamaSubInstalasi"}, {"fldKeterangan", "Keterangan"}};
        for (const auto& f : fields)
            report.SetUnboundFieldSource(QString::fromLatin1(f.field),
                                         QStringLiteral("{ado.%1}").arg(QLatin1String(f.column)));
        report.SetPicture(QStringLiteral("picOdonto"), picture);
        showPreview(report);
        // shown_ is set only after showPreview returns, so it describes a preview that was
        // actually shown.
        shown_ = texts;
        raise();
        activateWindow();
    } catch (...) {
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
}

void frmCetakOdontoGram::Form_Unload() {
    // The picture is the chart of this preview only; a file that cannot be
    // removed stays, and the window closes anyway.
    if (!picturePath_.isEmpty()) QFile::remove(picturePath_);
    ReportForm::Form_Unload();
}

} // namespace dental
