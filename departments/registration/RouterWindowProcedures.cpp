/*
 * Prints on the one shared drawing printer, with no report template. The text service slip walks
 * Rs1 and ends one document per row. The card procedures go through composeCard: it opens the
 * patient row on Rs1, selects the configured printer, turns the record number into a Code 128
 * image and hands the printer and image to a drawing callback. Those callbacks read Rs1's current
 * row, so they only work inside composeCard. Every path reports through the report_window outcome
 * calls, and the error paths call killDoc so an unfinished document is thrown away.
 */
#include "departments/registration/RouterWindowProcedures.h"

#include "common/sql/PatientAddress.h"
#include "departments/registration/Barcode128.h"
#include "departments/report_window/CallOutcome.h"
#include "platform/printing/Printer.h"
#include "service/db/HospitalProfile.h"
#include "service/db/Koneksi.h"
#include "service/settings/SavetoFile.h"

#include <QDateTime>

#include <functional>
#include <optional>

using service::db::Rs1;

namespace registration::router_window {

namespace {

// The source name attached to every outcome these procedures report.
const QString kWindow = QStringLiteral("frmPendaftaran");

// The inner join on pelayananpasienpetugas_t gives one row per officer of each service line, and
// drops a line with no officer. Only registrations with a discharge date (tglpulang) match. The
// receipt join is left, so nostruk is null for lines without a receipt.
const QString kServiceSql = R"sql(
SELECT pp.norec, pp.tglpelayanan, pr.id AS prid, pr.namaproduk, pp.jumlah, kl.id AS klid, kl.namakelas,
       ru.id AS ruid, ru.namaruangan, pp.produkfk, pp.hargajual, pg.id AS pgid, pg.namalengkap, sp.nostruk,
       jpp.id AS jppid, jpp.jenispetugaspe
FROM pasiendaftar_t pd
JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = pd.norec
JOIN pelayananpasien_t pp ON pp.noregistrasifk = apd.norec
JOIN produk_m pr ON pr.id = pp.produkfk
JOIN kelas_m kl ON kl.id = apd.objectkelasfk
JOIN ruangan_m ru ON ru.id = apd.objectruanganfk
JOIN pelayananpasienpetugas_t ppp ON ppp.pelayananpasien = pp.norec
JOIN jenispetugaspelaksana_m jpp ON jpp.id = ppp.objectjenispetugaspefk
JOIN pegawai_m pg ON pg.id = ppp.objectpegawaifk
LEFT JOIN strukpelayanan_t sp ON sp.norec = pp.strukfk
WHERE pd.tglpulang IS NOT NULL AND pd.noregistrasi = $1
)sql";

// %1 is filled before the address join is appended, so any % in the join text is never
// substituted. namapasien carries the sex display, e.g. "NAME ( L )". The id arrives as text and
// is cast to integer for the comparison.
QString cardSql(bool withAddress) {
    QString sql = QStringLiteral(
        "SELECT ps.namapasien || ' ( ' || jk.reportdisplay || ' ) ' AS namapasien, ps.nocm, ps.tgllahir, "
        "ps.namaayah, coalesce(ps.namakeluarga, '-') AS namakeluarga, ps.namasuamiistri, "
        "ps.objectjeniskelaminfk, ps.objectstatusperkawinanfk%1\n"
        "FROM pasien_m ps\nJOIN jeniskelamin_m jk ON ps.objectjeniskelaminfk = jk.id\n");
    sql = sql.arg(withAddress ? QStringLiteral(", alm.alamatlengkap") : QString());
    // One address per patient; a patient without one keeps the card.
    if (withAddress) sql += common::sql::patientAddressJoin(QStringLiteral("ps.id"), QStringLiteral("alm"));
    return sql + QStringLiteral("\nWHERE ps.id = $1::integer");
}

// Reads the device name from the "Printer" section of the settings file under printKey, and
// selects it on the shared printer. The returned object is the same one
// platform::printing::printer() gives, so callers that ignore the return value still print on the
// selected device.
platform::printing::Printer& printerOf(const QString& printKey) {
    auto& printer = platform::printing::printer();
    printer.selectByDeviceName(
        service::settings::ReadIniDrive(service::settings::kSettingFile, QStringLiteral("Printer"), printKey));
    return printer;
}

// Reads the card row; false (and the outcome set) when there is none.
bool openCard(const QString& patientId, bool withAddress) {
    service::db::SqlText = cardSql(withAddress);
    service::db::OpenRs1(service::db::SqlText, {patientId});
    // Marks the outcome only. The caller learns of the missing row from the return value.
    if (Rs1.Eof()) report_window::markNotDelivered(report_window::kNoData, kWindow);
    return !Rs1.Eof();
}

// The record number as the bar code's number; nullopt when it is none.
std::optional<double> recordNumber() {
    bool ok = false;
    // The text is trimmed before conversion, so " 00123 " becomes 123 and the bar code carries no
    // leading zeros. "12A" fails the conversion and gives nullopt.
    const double number = Rs1.Text("nocm").trimmed().toDouble(&ok);
    if (!ok) return std::nullopt;
    return number;
}

// Composes a card; an error or a record number that is no number throws the
// unfinished card away.
void composeCard(const QString& patientId, bool withAddress,
                 const std::function<void(platform::printing::Printer&, const QImage&)>& draw) {
    auto& printer = platform::printing::printer();
    try {
        if (!openCard(patientId, withAddress)) return;
        printerOf(QStringLiteral("KartuPasien"));
        const std::optional<double> number = recordNumber();
        if (!number) {
            // The document is killed before the outcome is reported, so nothing of this card
            // reaches the printer.
            printer.killDoc();
            return report_window::markNotDelivered(QStringLiteral("Nomor rekam medis bukan angka"), kWindow);
        }
        // An exception thrown by draw skips endDoc and markDelivered, and lands in the catch
        // below.
        draw(printer, DrawBarcode128(*number, kRouterPictureWidth));
        printer.endDoc(QStringLiteral("KartuPasien"));
        report_window::markDelivered();
    } catch (const std::exception& error) {
        printer.killDoc();
        report_window::markFailed(error, kWindow);
    }
}

// Four blank lines push the text down. Then come a bold spacer line and a blank one, the number in
// bold 14, and the name in plain 10. The bar code is painted at fixed coordinates. Neither address
// nor sex fields are read.
void numberCard(platform::printing::Printer& printer, const QImage& barcode) {
    printer.setFontName(QStringLiteral("Tahoma"));
    printer.setFontSize(10);
    for (int i = 0; i < 4; ++i) printer.print();
    printer.setFontBold(true);
    printer.print(QStringLiteral("          "));
    printer.print();
    printer.setFontSize(14);
    printer.print(QStringLiteral("  ") + Rs1.Text("nocm"));
    printer.setFontBold(false);
    printer.setFontSize(10);
    printer.print(QStringLiteral("   ") + Rs1.Text("namapasien"));
    printer.setFontSize(8);
    printer.paintPicture(barcode, -80, 2100);
}

} // namespace

// The whole header is printed again for every row, and each row ends its own document. Three
// service rows therefore make three separate slips.
void cetakBuktiLayananTeks(QString& noregistrasi) {
    auto& printer = platform::printing::printer();
    try {
        service::db::OpenRs1(kServiceSql, {noregistrasi});
        // With no rows, the printer is neither selected nor written to.
        if (Rs1.Eof()) return report_window::markNotDelivered(report_window::kNoData, kWindow);
        printerOf(QStringLiteral("BuktiPendaftaran"));
        const auto& profile = service::db::HospitalProfile();
        // The name over two lines: the words before the last two, then those two.
        QStringList words = profile.FullName.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QString second = words.mid(qMax(0, words.size() - 2)).join(QLatin1Char(' '));
        const QString first = words.mid(0, qMax(0, words.size() - 2)).join(QLatin1Char(' '));
        for (; !Rs1.Eof(); Rs1.MoveNext()) {
            printer.setFontName(QStringLiteral("Tahoma"));
            printer.setFontSize(10);
            printer.setFontBold(false);
            printer.print(QStringLiteral("  ") + first);
            printer.setFontSize(18);
            printer.setFontBold(true);
            printer.print(QStringLiteral("  ") + second);
            printer.setFontSize(10);
            printer.setFontBold(false);
            printer.print(QStringLiteral("  ") + profile.Address);
            printer.print(QStringLiteral("  ") + profile.PhoneLine);
            printer.print(QStringLiteral("  ") + profile.FaxLine);
            printer.print(QString(35, QLatin1Char('_')));
            printer.print();
            // The printed date is the moment of printing, not the service date.
            printer.print(QStringLiteral("Tanggal :") +
                          QDateTime::currentDateTime().toString(QStringLiteral("yyyy MM dd HH:mm")));
            printer.print();
            printer.setFontSize(12);
            QString line;
            const QString when = Rs1.Text("tglpelayanan");
            // Each part is followed by a space, so the line ends with one. The service time is
            // printed twice.
            for (const QString& part : {when, when, Rs1.Text("namaproduk"), Rs1.Text("jumlah"), Rs1.Text("namakelas"),
                                        Rs1.Text("namaruangan"), Rs1.Text("hargajual"), Rs1.Text("namalengkap")})
                line += part + QLatin1Char(' ');
            printer.print(line);
            // The document ends inside the loop, so a later failure kills only the page in
            // progress.
            printer.endDoc(QStringLiteral("BuktiLayananTeks"));
        }
        report_window::markDelivered();
    } catch (const std::exception& error) {
        // Pages already ended stay printed.
        printer.killDoc();
        report_window::markFailed(error, kWindow);
    }
}

// The name is cut to 17 characters after 40 spaces of indent. After the bar code, the number is
// placed at an absolute position rather than on the next line.
void CetakKartuNama(QString& patientId) {
    composeCard(patientId, false, [](platform::printing::Printer& printer, const QImage& barcode) {
        printer.setFontName(QStringLiteral("Tahoma"));
        printer.setFontSize(10);
        for (int i = 0; i < 4; ++i) printer.print();
        printer.setFontBold(true);
        printer.print(QString(40, QLatin1Char(' ')) + Rs1.Text("namapasien").left(17));
        printer.setFontBold(false);
        printer.setFontSize(8);
        printer.paintPicture(barcode, 2500, 2250);
        printer.setFontBold(true);
        printer.setFontSize(17);
        printer.setCurrentX(300);
        printer.setCurrentY(2550);
        printer.print(Rs1.Text("nocm"));
    });
}

void CetakKartuNomorAlamat(QString& patientId) {
    // Uses the same drawing as CetakKartuNomor. The only difference is that the card query also
    // selects the address.
    composeCard(patientId, true, numberCard);
}

void CetakKartuNomor(QString& patientId) {
    // The card query here has no address join.
    composeCard(patientId, false, numberCard);
}

} // namespace registration::router_window
