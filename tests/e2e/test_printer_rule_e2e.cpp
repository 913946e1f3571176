// Where a direct print goes when its job kind names no usable printer, end to
// end through the real binary and the private CUPS server: a cashier's receipt
// comes out on the default printer ("PDF"); a bill, the service register and a
// journal print nothing and answer Error with the reason.
#include "tests/e2e/DemoDatabase.h"
#include "tests/e2e/PrintTable.h"
#include "tests/e2e/ServiceProcess.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/capture/CapturedJobs.h"

#include <gtest/gtest.h>

using e2e::ServiceOptions;
using e2e::ServiceProcess;

namespace {

struct Document {
    const char* target;
    const char* key;     // the job kind of its direct print
    bool defaultPrinter; // an unusable printer sends it to the default printer
    const char* reply;   // the reply when it printed
    const char* text;    // a text the printed PDF holds
};

const Document kDocuments[] = {
    {"/printvb/kasir?cetak-kwitansiv2=1&a=2412000101&b=sri.kasir&c=&d=false", "Kwitansi", true,
     R"({"Status":"Cetak Kwitansi"})", "SITI RAHMAWATI"},
    {"/printvb/kasir?cetak-RincianBiaya=1&a=2403000101&b=&c=&d=kasir01&e=false", "RincianBiayaPelayanan",
     false, R"({"Status":"Cetak Rincian Biaya"})", "KASIR01"},
    {"/printvb/"
     "laporanPelayanan?cetak-BukuRegisterPelayanan&a=2024-12-01&b=2024-12-31&c=&d=&e=&f=&g=9102&h=false",
     "RegisterPelayanan", false, R"({"Status":"Cetak Buku Register Pelayanan!!"})", "SRI WAHYUNI"},
    {"/printvb/"
     "akuntansi?cetak-jurnal-balik=&a=2024-12-02%2000:00:00&b=2024-12-02%2023:59:59&c=18&d=&e=Sri%20Wahyuni&"
     "f=false",
     "LaporanJurnal", false, R"({"Status":"Cetak Jurnal"})", "11470000140201"},
};

enum class Setting { Missing, NotInstalled, Installed };

class PrinterRuleE2E : public e2e::DemoPrintTest {};

TEST_F(PrinterRuleE2E, EachDocumentFollowsItsPrinterRule) {
    const Setting settings[] = {Setting::Missing, Setting::NotInstalled, Setting::Installed};
    for (const Setting setting : settings) {
        SCOPED_TRACE(int(setting));
        ServiceOptions options;
        for (const Document& d : kDocuments) {
            if (setting == Setting::NotInstalled) options.printers.insert(d.key, "Printer-Lantai-3");
            if (setting == Setting::Installed) options.printers.insert(d.key, d.key);
        }
        ServiceProcess service(options);
        ASSERT_TRUE(service.start()) << service.stderrText().toStdString();
        std::vector<e2e::PrintRow> rows;
        qsizetype sent = 0; // documents the service prints
        for (const Document& d : kDocuments) {
            const bool prints = setting == Setting::Installed || d.defaultPrinter;
            const QString queue = setting == Setting::Installed ? d.key : QStringLiteral("PDF");
            QByteArray reply = d.reply;
            if (!prints) {
                const QString reason = setting == Setting::Missing
                                           ? QStringLiteral("Printer untuk %1 belum diatur").arg(d.key)
                                           : QStringLiteral("Printer Printer-Lantai-3 untuk %1 tidak terpasang")
                                                 .arg(d.key);
                reply = R"({"Status":"Error","Message":"Gagal mencetak: )" + reason.toUtf8() + R"("})";
            }
            if (prints) ++sent;
            // A document that failed sends no job: the service's own record of what it sent stays.
            rows.emplace_back(d.target, reply, prints ? queue : QString(),
                              QStringList{QString::fromUtf8(d.text)});
        }
        e2e::printTable(service, rows, {.caseSensitivity = Qt::CaseInsensitive});
        EXPECT_EQ(service.printedTo().size(), sent);
    }
}

} // namespace
