/*
 * Serves the pharmacy counter's print requests and prints dispensing labels. farmasiApotik passes
 * the query text with counterActions to Dispatch, where the first entry whose action name matches
 * handles the request. Each entry ties one action name to one print method, with its arguments
 * taken from the request's pairs. cetakEtiket reads a prescription's items, selects the label
 * printer from the settings file, turns each row into ZPL lines through etiketLines, and sends
 * every copy as a job of its own. It then marks the request as delivered or not delivered.
 */
#include "departments/pharmacy/frmFarmasiApotik.h"

#include "departments/pharmacy/frmCetakBuktiLayananFarmasi.h"
#include "departments/pharmacy/frmCetakBuktiLayananFarmasiAll.h"
#include "departments/pharmacy/frmCetakFarmasiApotik.h"
#include "departments/pharmacy/frmCetakFarmasiRetur.h"
#include "departments/report_window/CallOutcome.h"
#include "departments/router/Dispatch.h"
#include "platform/printing/Printer.h"
#include "platform/printing/Zpl.h"
#include "service/db/Koneksi.h"
#include "service/settings/SavetoFile.h"

using namespace departments::router;

namespace {

// In compare order; the first equal key wins. The receipts of pattern R take
// the action pair's own value as their last (unread) argument, so they need
// a "=" in pair 0; the label's copy count is read from pair 2.
const ActionTable& counterActions() {
    // clang-format off
    static const ActionTable table = {
    /* 1 */ connectionProbe(),
    /* 2 */ {"cetak-strukresep",
             call<&frmCetakBuktiLayananFarmasi::cetakStrukResep>(p(1), p(2), p(3), p(0)),
             "Sedang Dicetak!!", "vdk@tarnel"},
    /* 3 */ {"cetak-strukresep_old",
             call<&frmCetakFarmasiApotik::cetakStrukResep>(p(1), p(2), p(3)),
             "Sedang Dicetak!!", "vdk@tarnel"},
    /* 4 */ {"cetak-struk-retur",
             call<&frmCetakFarmasiRetur::cetakStrukRetur>(p(1), p(2), p(3)),
             "Sedang Dicetak!!", "@tarnel"},
    /* 5 */ {"cetak-label-etiket",
             call<&frmFarmasiApotik::cetakEtiket>(p(1), n(2)),
             "Sedang Dicetak!!", "@tarnel"},
    /* 6 */ {"cetak-strukresep-ok",
             call<&frmCetakBuktiLayananFarmasi::cetakStrukResepOK>(p(1), p(2), p(3), p(0)),
             "Sedang Dicetak!!", "vdk@tarnel"},
    /* 7 */ {"cetak-strukresep-all",
             call<&frmCetakBuktiLayananFarmasiAll::cetakStrukResepAll>(p(1), p(2), p(3), p(0)),
             "Sedang Dicetak!!", "vdk@tarnel"},
    };
    // clang-format on
    return table;
}

// The items of one prescription, in the order they were recorded (norec).
const QString kEtiketSql = R"sql(
SELECT sr.noresep, upper(to_char(sr.tglresep, 'DD-MON-YYYY')) AS tglresep, pp.aturanpakai,
       pp.keteranganpakai2, upper(pr.namaproduk) AS namaproduk, upper(ps.namapasien) AS namapasien,
       upper(to_char(ps.tgllahir, 'DD-MON-YYYY')) AS tgllahir, pr.keterangan
FROM strukresep_t sr
JOIN pelayananpasien_t pp ON pp.strukresepfk = sr.norec
JOIN produk_m pr ON pr.id = pp.produkfk
JOIN antrianpasiendiperiksa_t apd ON apd.norec = pp.noregistrasifk
JOIN pasiendaftar_t pd ON pd.norec = apd.noregistrasifk
JOIN pasien_m ps ON ps.id = pd.nocmfk
WHERE sr.norec = $1
ORDER BY pp.norec
)sql";

// Passed with each of the two not-delivered outcomes of cetakEtiket.
const QString kEtiketWindow = QStringLiteral("frmFarmasiApotik");

// A data field: "^FH\^FD", the escaped text, and nothing added around it.
QString field(const QString& text) {
    return QString::fromLatin1(platform::printing::kZplHexField) + QStringLiteral("^FD") +
           platform::printing::zplEscape(text);
}

} // namespace

QByteArray frmFarmasiApotik::farmasiApotik(const QString& QueryText) {
    // The action table is a function-local static, built on the first request and reused for every
    // later one.
    return Dispatch(QStringLiteral("frmFarmasiApotik.farmasiApotik"), counterActions(), QueryText);
}

// The label has a fixed layout: ^XA and ^XZ open and close it, and each ^FO sets a field's origin
// in dots. ^CFA changes the font height for the fields after it, and ^FB wraps a field in a
// centred block of up to three lines. Data goes in only through field; where two columns share a
// line they are joined by "/", so a patient's name and birth date print as name/date.
QStringList frmFarmasiApotik::etiketLines(const EtiketRow& row) {
    const QString slash = QStringLiteral("/");
    return {
        QStringLiteral("^XA"),
        QStringLiteral("^FO20,20^IME:QRVM.GRF^FS"),
        QStringLiteral("^FO5,80^GB550,1,1^FS"),
        QStringLiteral("^CFA,20"),
        QStringLiteral("^FO10,90") +
            field(QStringLiteral("No Resep :") + row.noresep + QStringLiteral(" Tgl Resep :") +
                  row.tglresep) +
            QStringLiteral("^FS"),
        QStringLiteral("^CFA,21"),
        QStringLiteral("^FO70,120^FB400,3,0,C,0") + field(row.namapasien + slash + row.tgllahir) +
            QStringLiteral("^FS"),
        QStringLiteral("^CFA,23"),
        QStringLiteral("^FO70,160^FB400,3,0,C,0") + field(row.aturanpakai + slash + row.keteranganpakai2) +
            QStringLiteral("^FS"),
        QStringLiteral("^CFA,20"),
        QStringLiteral("^FO10,230^FB250,3,0,C,0") + field(row.namaproduk) + QStringLiteral("^FS"),
        QStringLiteral("^CFA,21"),
        QStringLiteral("^FO290,230^FB250,3,0,C,0") + field(row.keterangan) + QStringLiteral("^FS"),
        QStringLiteral("^XZ"),
    };
}

void frmFarmasiApotik::cetakEtiket(QString& strNorec, short& copies) {
    using service::db::Rs1;
    service::db::OpenRs1(kEtiketSql, {strNorec});
    // The printer name is read from the Printer section, entry CetakLabelEtiket, of the settings
    // file.
    const QString printerName = service::settings::ReadIniDrive(
        service::settings::kSettingFile, QStringLiteral("Printer"), QStringLiteral("CetakLabelEtiket"));
    // The printer is selected before the checks below, so even a request that prints nothing
    // leaves this selection in place.
    platform::printing::Printer& labelPrinter = platform::printing::printer();
    labelPrinter.selectByDeviceName(printerName);

    if (Rs1.Eof()) {
        report_window::markNotDelivered(report_window::kNoData, kEtiketWindow);
        return;
    }
    // This is checked after the row check, so a prescription without items reports kNoData even
    // when the copy count is also bad.
    if (copies <= 0) {
        report_window::markNotDelivered(kBadCopyCount, kEtiketWindow);
        return;
    }
    // Every copy of every item is a job of its own, so a failure leaves the
    // labels before it printed and sends no half label.
    for (; !Rs1.Eof(); Rs1.MoveNext()) {
        const EtiketRow row{Rs1.Text("noresep"),          Rs1.Text("tglresep"),   Rs1.Text("aturanpakai"),
                            Rs1.Text("keteranganpakai2"), Rs1.Text("namaproduk"), Rs1.Text("namapasien"),
                            Rs1.Text("tgllahir"),         Rs1.Text("keterangan")};
        // The label is built once per item and sent unchanged for each copy.
        const QByteArray label = platform::printing::zplLines(etiketLines(row));
        // For example, three items with copies 2 give six jobs, each titled "Etiket " followed by
        // the prescription number.
        for (int copy = 1; copy <= copies; ++copy)
            labelPrinter.sendRaw(label, QStringLiteral("Etiket ") + row.noresep);
    }
    // Reached only after the loop has sent every copy of every item.
    report_window::markDelivered();
}
