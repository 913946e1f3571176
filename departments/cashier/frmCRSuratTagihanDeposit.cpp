/*
 * Prints the deposit demand letter of one registration. The caller's total and deposit strings are
 * parsed first and the remainder is computed from them, so bad numbers stop the call before any
 * query runs. The patient, room and dates are then read on the shared Rs3 record set, and the same
 * SQL text, held in SqlText, is also handed to the report's database as its command with the same
 * parameter. Exceptions are passed to endSilently.
 */
#include "departments/cashier/frmCRSuratTagihanDeposit.h"

#include "common/format/Format.h"
#include "departments/cashier/DocumentTexts.h"
#include "departments/report_window/Letterhead.h"
#include "service/db/HospitalProfile.h"
#include "service/db/Koneksi.h"

#include <QLocale>

using common::format::Format;
using service::db::OpenRs3;
using service::db::Rs3;
using service::db::SqlText;

namespace {

const char* kLetterSql = R"sql(
SELECT current_date AS dates, to_char(pd.tglregistrasi, 'YYYY/MM/DD') AS tglregistrasi, ps.nocm, ps.namapasien,
       ru.namaruangan
FROM pasiendaftar_t pd
JOIN pasien_m ps ON ps.id = pd.nocmfk
JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk
WHERE pd.noregistrasi = $1
)sql";

// Grouped thousands and always two decimals; the separators come from what Format applies.
const QString kPattern = QStringLiteral("##,##0.00");

// A null column prints as a dash, and any other value is upper-cased, so the name and room read in
// capitals.
QString upperOrDash(const char* column) {
    return Rs3.IsNull(column) ? QStringLiteral("-") : Rs3.Text(column).toUpper();
}

} // namespace

frmCRSuratTagihanDeposit::frmCRSuratTagihanDeposit()
    : ReportForm(report_window::DirectPrint::DefaultPrinter,
                 {.loadKey = QStringLiteral("LaporanPasienPulang")}) {}

void frmCRSuratTagihanDeposit::Cetak(QString& Noregistrasi, QString& total, QString& deposit, QString& view) {
    try {
        beginPrintProcedure();
        auto& rpt = newReport(QStringLiteral("cr_SuratTagihanDeposit"));
        // SqlText is shared; it is set here so that Rs3 and the report command below run exactly
        // the same text.
        SqlText = QString::fromUtf8(kLetterSql);

        // A default QLocale follows the workstation's locale, so which decimal and group
        // separators parse depends on it; trimmed() lets surrounding spaces through.
        const QLocale locale;
        bool totalOk = false, depositOk = false;
        const double asked = locale.toDouble(total.trimmed(), &totalOk);
        const double paid = locale.toDouble(deposit.trimmed(), &depositOk);
        if (!totalOk || !depositOk) return stopCall(QStringLiteral("Total atau deposit bukan angka"));
        // The remainder never goes below zero: a total of 1,000,000 with a deposit of 1,200,000
        // prints 0.00, not a negative sum.
        const double remaining = qMax(0.0, asked - paid);

        OpenRs3(SqlText, {Noregistrasi});
        QString name = QStringLiteral("-"), number = QStringLiteral("-"), room = QStringLiteral("-");
        QString today, registered;
        // With no row the letter still prints, with dashes for name, number and room and empty
        // date texts.
        if (!Rs3.Eof()) {
            today = Format(Rs3.Fields("dates"), QStringLiteral("dddd dd MMMM yyyy"));
            registered = Format(Rs3.Fields("tglregistrasi"), QStringLiteral("dddd, dd MMMM yyyy"));
            name = upperOrDash("namapasien");
            number = upperOrDash("nocm");
            room = upperOrDash("namaruangan");
        }
        // The report gets its own command over the same connection string, SQL and registration
        // number.
        rpt.Database().AddADOCommand(service::db::DbConnectionString(), {SqlText, {Noregistrasi}});

        report_window::fillLetterhead(rpt);
        rpt.SetText("txtTempatTanggal", service::db::HospitalProfile().City + QStringLiteral(", ") + today);
        rpt.SetText("txtTglRegistrasi", registered);
        rpt.SetText("txtNoCm", number);
        rpt.SetText("txtNamaPasien", name);
        rpt.SetText("txtNamaPasien2", name);
        rpt.SetText("txtRuangan", room);
        rpt.SetText("txtTotal", Format(asked, kPattern));
        rpt.SetText("txtDeposit", Format(paid, kPattern));
        rpt.SetText("txtSisa", Format(remaining, kPattern));

        ShowOrPrint(view, QStringLiteral("LaporanPasienPulang"));
    } catch (const std::exception& error) {
        endSilently(error);
    }
}
