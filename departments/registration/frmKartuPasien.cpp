/*
 * Prints the patient card by drawing straight onto the printer: the background picture first, then
 * text lines under fixed font settings, then a bar code of the record number, ended as one job
 * named KartuPasien. A missing background or patient row returns through markNotDelivered before
 * anything is drawn. A non-numeric record number is only found after the text is drawn, so that
 * job is dropped with killDoc; a thrown error does the same and calls markFailed. The patient row
 * is read through the shared Rs1, and SqlText keeps the card query after the call.
 */
#include "departments/registration/frmKartuPasien.h"

#include "common/sql/PatientAddress.h"
#include "common/words/Terbilang.h"
#include "departments/registration/Barcode128.h"
#include "departments/report_window/CallOutcome.h"
#include "platform/desktop/Folders.h"
#include "platform/printing/Printer.h"
#include "service/db/Koneksi.h"
#include "service/settings/SavetoFile.h"

#include <QDate>

using service::db::Rs1;

namespace {

const QString kWindow = QStringLiteral("frmKartuPasien");

// One address per patient (the first enabled one); a patient without one
// gets a blank address line.
const QString kCardSql = R"sql(
SELECT ps.namapasien || ' ( ' || jk.reportdisplay || ' ) ' AS namapasien, ps.nocm, ps.tgllahir,
       alm.alamatlengkap
FROM pasien_m ps
JOIN jeniskelamin_m jk ON jk.id = ps.objectjeniskelaminfk
)sql" + common::sql::patientAddressJoin("ps.id", "alm") + R"sql(
WHERE ps.id = $1::integer
)sql";

} // namespace

// The width is always the card's fixed picture width; only the encoded value changes.
QImage frmKartuPasien::DrawBarcode128(double value) {
    return registration::DrawBarcode128(value, registration::kCardPictureWidth);
}

void frmKartuPasien::CetakKartu(QString& strNocm) {
    platform::printing::Printer& printer = platform::printing::printer();
    try {
        const QImage background(platform::desktop::appDir() + QStringLiteral("/other/KIB CETAK.jpg"));
        if (background.isNull())
            return report_window::markNotDelivered(QStringLiteral("Latar kartu tidak ditemukan"), kWindow);

        // SqlText is shared state, so it still holds the card query after this call returns.
        service::db::SqlText = kCardSql;
        service::db::OpenRs1(service::db::SqlText, {strNocm});
        if (Rs1.Eof()) return report_window::markNotDelivered(report_window::kNoData, kWindow);

        // The printer comes from the setting file's Printer section, under key KartuPasien.
        const QString printerName = service::settings::ReadIniDrive(service::settings::kSettingFile,
                                                                    QStringLiteral("Printer"), QStringLiteral("KartuPasien"));
        printer.selectByDeviceName(printerName);

        QString birthDate;
        // A null birth date leaves that line blank.
        if (!Rs1.IsNull("tgllahir")) {
            const QDate born = Rs1.Fields("tgllahir").toDate();
            // A birth date of 1990-03-05 prints as 05, the month name, then 1990.
            birthDate = born.toString(QStringLiteral("dd")) + QLatin1Char(' ') + common::words::MonthName(born) +
                        QLatin1Char(' ') + born.toString(QStringLiteral("yyyy"));
        }
        const QString address = Rs1.Text("alamatlengkap");
        const QString nocm = Rs1.Text("nocm");

        // The background is painted first so the text is printed over it; the empty print() calls
        // space out the lines.
        printer.paintPicture(background, 0, 0);
        printer.setFontName(QStringLiteral("Tahoma"));
        printer.setFontSize(6);
        printer.print();
        printer.print();
        printer.print(QStringLiteral("       KARTU IDENTITAS BEROBAT (KIB)"));
        printer.print();
        printer.setFontBold(true);
        printer.print(QStringLiteral("       ") + nocm);
        printer.setFontSize(8);
        printer.print();
        printer.print(QStringLiteral("    ") + Rs1.Text("namapasien"));
        printer.setFontSize(6);
        printer.setFontBold(false);
        printer.setFontItalic(true);
        printer.print();
        printer.print(QStringLiteral("     ") + birthDate);
        printer.print();
        printer.print(QStringLiteral("     ") + address);
        printer.print();

        // The bar code carries the record number as a number: 00012345 gives 12345.
        bool isNumber = false;
        // Trimming first keeps surrounding spaces from failing the check; a value such as 12A
        // fails it.
        const double number = nocm.trimmed().toDouble(&isNumber);
        if (!isNumber) {
            printer.killDoc();
            return report_window::markNotDelivered(QStringLiteral("Nomor rekam medis bukan angka: ") + nocm, kWindow);
        }
        // The picture is placed at 65, 1850 in the printer's units.
        printer.paintPicture(DrawBarcode128(number), 65, 1850);
        // Only here does the finished job go to the printer.
        printer.endDoc(QStringLiteral("KartuPasien"));
        report_window::markDelivered();
    } catch (const std::exception& error) {
        // Nothing of an unfinished card reaches the printer.
        printer.killDoc();
        report_window::markFailed(error, kWindow);
    }
}
