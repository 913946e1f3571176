/*
 * Serves the logistics route. Logistik hands the query text and the action table to Dispatch, and
 * each row names the window method to call and the request pairs it receives. The table is a
 * function-local static, built on the first request and then reused. The one action of its own,
 * uploadFileSo, shows a small router window and lets the user pick a text file. It decodes the
 * bytes with fileText, splits the text into items with fileItems and shows each item in a message
 * box before replying.
 */
#include "departments/logistics/frmLogistik.h"

#include "common/spare/AnsiCodePage.h"
#include "departments/logistics/IssueProofs.h"
#include "departments/logistics/IssueRecaps.h"
#include "departments/logistics/OrderProofs.h"
#include "departments/logistics/ProcurementLetters.h"
#include "departments/logistics/ReceiptProofs.h"
#include "departments/logistics/ReceiptRecap.h"
#include "departments/logistics/StockReports.h"
#include "departments/pharmacy/frmCetakFarmasiRetur.h"
#include "departments/pharmacy/frmFarmasiApotik.h"
#include "departments/report_window/CallOutcome.h"
#include "departments/report_window/PrinterRow.h"
#include "departments/router/Dispatch.h"
#include "platform/desktop/FileDialog.h"
#include "platform/desktop/MessageBox.h"

#include <QCoreApplication>
#include <QFile>
#include <QWidget>

#include <memory>

using namespace departments::router;

namespace {

// In compare order; the first equal key wins. In rows 3 to 5 the value of
// the action pair itself is the view argument. Row 5 reads pairs 0 to 11.
// Rows 23 and 24 print the same list. Rows 11, 12, 15, 16 and 18 print the
// procurement letters of an order.
const ActionTable& logisticsActions() {
    // clang-format off
    static const ActionTable table = {
    /*  1 */ connectionProbe(),
    /*  2 */ {"cetak-rincian-penerimaan",
              call<&frmCetakBuktiPenerimaanBarang::Cetak>(p(1), p(2), p(3)),
              "Sedang Dicetak!!", "vdk@tarnel"},
    /*  3 */ {"cetak-bukti-penerimaan",
              call<&frmCetakBuktiPenerimaanBarang2::Cetak>(p(0), p(1), p(2), p(3), p(4), p(5), p(6), p(7), p(8), p(9)),
              "Sedang Dicetak!!", "vdk@tarnel"},
    /*  4 */ {"cetak-bukti-pengeluaran",
              call<&frmCetakBuktiPengeluaranBarang::Cetak>(p(0), p(1), p(2), p(3), p(4), p(5), p(6), p(7), p(8), p(9)),
              "Sedang Dicetak!!", "vdk@tarnel"},
    /*  5 */ {"cetak-bukti-order-rev",
              call<&frmCetakBuktiOrderBarang::Cetak>(p(0), p(1), p(2), p(3), p(4), p(5), p(6), p(7), p(8), p(9),
                                                     p(10), p(11)),
              "Sedang Dicetak!!", "vdk@tarnel"},
    /*  6 */ {"cetak-rekap-pengeluaran",
              call<&frmCetakRekapPengeluaranBarang::Cetak>(p(1), p(2), p(3), p(4)),
              "Sedang Dicetak!!", "vdk@tarnel"},
    /*  7 */ {"cetak-rekap-penerimaan",
              call<&frmCetakRekapPenerimaanBarang::Cetak>(p(1), p(2), p(3), p(4)),
              "Sedang Dicetak!!", "vdk@tarnel"},
    /*  8 */ {"cetak-struk-retur",
              call<&frmCetakFarmasiRetur::cetakStrukRetur>(p(1), p(2), p(3)),
              "Sedang Dicetak!!", "@tarnel"},
    /*  9 */ {"cetak-label-etiket",
              call<&frmFarmasiApotik::cetakEtiket>(p(1), n(2)),
              "Sedang Dicetak!!", "@tarnel"},
    /* 10 */ {"cetak-stokopname",
              call<&frmCetakStokOpname::Cetak>(p(1), p(2), p(3), p(4), p(5)),
              "Sedang Dicetak!!", "vdk@tarnel"},
    /* 11 */ {"cetak-SPPB",
              call<&frmCetakSPPB::Cetak>(p(1), p(2)),
              "Sedang Dicetak!!", "vdk@tarnel"},
    /* 12 */ {"cetak-usulanpermintaanbarang",
              call<&frmCetakUsulanPermintaanBarang::Cetak>(p(1), p(2)),
              "Sedang Dicetak!!", "vdk@tarnel"},
    /* 13 */ {"cetak-rekap-amprahan",
              call<&frmCetakRekapAmprah::Cetak>(p(1), p(2), p(3), p(4)),
              "Sedang Dicetak!!", "vdk@tarnel"},
    /* 14 */ {"upload-file-so",
              call<&frmLogistik::uploadFileSo>(),
              "Sedang Dicetak!!", "vdk@tarnel"},
    /* 15 */ {"cetak-usulanpelaksanaankegiatan",
              call<&frmCetakUsulanPelaksanaanKegiatan::Cetak>(p(1), p(2)),
              "Sedang Dicetak!!", "vdk@tarnel"},
    /* 16 */ {"cetak-hps",
              call<&frmCetakHargaPerkiraanSendiri::Cetak>(p(1), p(2)),
              "Sedang Dicetak!!", "vdk@tarnel"},
    /* 17 */ {"cetak-riwayatpersediaan",
              call<&frmCetakRiwayatPenerimaandanPengeluaran::Cetak>(p(1), p(2), p(3), p(4), p(5)),
              "Sedang Dicetak!!", "vdk@tarnel"},
    /* 18 */ {"cetak-spk",
              call<&frmCetakSPK::Cetak>(p(1), p(2)),
              "Sedang Dicetak!!", "vdk@tarnel"},
    /* 19 */ {"cetak-rekappersediaan",
              call<&frmCetakLaporanPersediaan::Cetak>(p(1), p(2), p(3), p(4), p(5)),
              "Sedang Dicetak!!", "vdk@tarnel"},
    /* 20 */ {"cetak-stokruangan",
              call<&frmCetakStokRuangan::Cetak>(p(1), p(2), p(3)),
              "Sedang Dicetak!!", "vdk@tarnel"},
    /* 21 */ {"cetak-stokopname2",
              call<&frmCetakStokOpnameRev::Cetak>(p(1), p(2), p(3), p(4), p(5)),
              "Sedang Dicetak!!", "vdk@tarnel"},
    /* 22 */ {"cetak-bukti-pengeluaran-paket",
              call<&frmCetakBuktiPengeluaranBarang::CetakPaket>(p(1), p(2), p(3)),
              "Sedang Dicetak!!", "vdk@tarnel"},
    /* 23 */ {"cetak-daftar-pengeluaran-barang",
              call<&frmCetakDaftarPengeluaranBarang::Cetak>(p(1), p(2), p(3), p(4), p(5), p(6)),
              "Sedang Dicetak!!", "vdk@tarnel"},
    /* 24 */ {"cetak-bukti-order",
              call<&frmCetakDaftarPengeluaranBarang::Cetak>(p(1), p(2), p(3), p(4), p(5), p(6)),
              "Sedang Dicetak!!", "vdk@tarnel"},
    };
    // clang-format on
    return table;
}

// Serves as the window's object name, and as the window named in the replies when the file cannot
// be read.
const QString kRouterWindow = QStringLiteral("frmLogistik");

// The router window, shown while a file is being read: caption "Logistik",
// a fixed border without minimise and maximise buttons, 5040 x 960 twips.
std::unique_ptr<QWidget> routerWindow() {
    // Keeping only the title and close hints drops the minimise and maximise buttons. The
    // unique_ptr destroys the window when uploadFileSo returns, on every path.
    auto window =
        std::make_unique<QWidget>(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                               Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    window->setObjectName(kRouterWindow);
    window->setWindowTitle(QStringLiteral("Logistik"));
    // The twips are converted against this window itself.
    window->setFixedSize(report_window::twipsToPixels(5040, *window),
                         report_window::twipsToPixels(960, *window));
    return window;
}

} // namespace

QByteArray frmLogistik::Logistik(const QString& QueryText) {
    return Dispatch(QStringLiteral("frmLogistik.Logistik"), logisticsActions(), QueryText);
}

// The line  a, "b,c" x, d  gives the items a, b,c and d. The quoted item keeps its comma and ends
// at its closing quote, and the x after it is dropped up to the next comma. A trailing comma gives
// a final empty item, and so does an empty field between two commas; a blank line gives none.
QStringList frmLogistik::fileItems(const QString& text) {
    QStringList items;
    // CRLF line ends become LF before the split; a lone CR stays in the text.
    const QStringList lines =
        QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        qsizetype at = 0;
        const qsizetype end = line.size();
        // A line that holds nothing but blanks has no item.
        if (line.trimmed().isEmpty()) continue;
        // Runs while at <= end so that after a comma ending the line the loop runs once more and
        // adds the empty last item.
        while (at <= end) {
            // Skips only spaces and tabs. An unquoted item is then trimmed at both ends, while a
            // quoted one keeps its inner blanks.
            while (at < end && (line[at] == QLatin1Char(' ') || line[at] == QLatin1Char('\t')))
                ++at;
            QString item;
            if (at < end && line[at] == QLatin1Char('"')) {
                const qsizetype close = line.indexOf(QLatin1Char('"'), at + 1);
                // Without a closing quote the item runs to the end of the line, and the line ends
                // there.
                item = line.mid(at + 1, close < 0 ? -1 : close - at - 1);
                at = close < 0 ? end : close + 1;
                // What follows a closing quote up to the comma belongs to no item.
                const qsizetype comma = line.indexOf(QLatin1Char(','), at);
                at = comma < 0 ? end : comma;
            } else {
                const qsizetype comma = line.indexOf(QLatin1Char(','), at);
                item = line.mid(at, comma < 0 ? -1 : comma - at).trimmed();
                at = comma < 0 ? end : comma;
            }
            items << item;
            // The line is done when no comma was found or a quoted item ran to the end.
            if (at >= end) break;
            ++at; // past the comma
        }
    }
    return items;
}

QString frmLogistik::fileText(const QByteArray& bytes) {
    // A text file of the workstation is written in its ANSI code page; only
    // a file that says so with its byte-order mark is read as UTF-8.
    static const QByteArray utf8Bom("\xEF\xBB\xBF", 3);
    // The mark is cut off before decoding, so it never appears as the first character of the first
    // item.
    if (bytes.startsWith(utf8Bom)) return QString::fromUtf8(bytes.mid(utf8Bom.size()));
    return common::spare::fromAnsi(bytes);
}

void frmLogistik::uploadFileSo() {
    // The window is shown before the dialog and stays up through the message boxes until the
    // method returns.
    const std::unique_ptr<QWidget> window = routerWindow();
    window->show();
    const QString path = platform::desktop::openFileDialog(QStringLiteral("Select File"), {},
                                                           QStringLiteral("Apps (*.txt);;All files (*.*)"),
                                                           QStringLiteral("txt"));
    // A cancelled dialog ends the action; there is nothing to read.
    if (path.isEmpty()) return report_window::markDelivered();

    QFile file(path);
    // In text mode Qt also turns CRLF into LF while reading.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return report_window::markNotDelivered(
            QStringLiteral("File tidak dapat dibaca: %1 (%2)").arg(path, file.errorString()), kRouterWindow);
    const QByteArray bytes = file.readAll();
    // readAll reports no failure of its own, so the device's error is checked after it. Both
    // failures reply with the path and Qt's reason under the router window's name.
    if (file.error() != QFileDevice::NoError)
        return report_window::markNotDelivered(
            QStringLiteral("File tidak dapat dibaca: %1 (%2)").arg(path, file.errorString()), kRouterWindow);
    // Closed before the items are shown, so the file is not held open while message boxes wait.
    file.close();

    // Shows one box per item, in file order. An empty file, or one holding only blank lines, shows
    // none and still replies as delivered.
    for (const QString& item : fileItems(fileText(bytes)))
        platform::desktop::messageBox(item, QCoreApplication::applicationName(),
                                      platform::desktop::Buttons::Ok, platform::desktop::Icon::None);
    report_window::markDelivered();
}
