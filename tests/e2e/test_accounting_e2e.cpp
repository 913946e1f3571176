// Every journal of the accounting route end to end: a GET to the real binary
// on the demo day of 2 December 2024; each document reaches the
// "LaporanJurnal" queue of the private CUPS server as Qt's PDF, read back
// with pdftotext for its title and an account code or number.
#include "tests/e2e/DemoDatabase.h"
#include "tests/e2e/PrintTable.h"
#include "tests/e2e/ServiceProcess.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/capture/CapturedJobs.h"

#include <gtest/gtest.h>

using e2e::ServiceOptions;
using e2e::ServiceProcess;

namespace {

const char* kJurnal = R"({"Status":"Cetak Jurnal"})";
const char* kQueue = "LaporanJurnal";

// The seven pairs of the period journals: a day, department `c`, no room.
QByteArray period(const char* action, const char* department, const char* end = "2024-12-02%2023:59:59") {
    return QStringLiteral(
               "/printvb/akuntansi?%1=&a=2024-12-02%2000:00:00&b=%2&c=%3&d=&e=Sri%20Wahyuni&f=false")
        .arg(QLatin1String(action), QLatin1String(end), QLatin1String(department))
        .toUtf8();
}

QByteArray posted(const char* action, const char* number, const char* third) {
    return QStringLiteral(
               "/printvb/akuntansi?%1=%2&a=2024-12-02&b=&c=%3&d=POST-20901&e=Sri%20Wahyuni&f=false")
        .arg(QLatin1String(action), QLatin1String(number), QLatin1String(third))
        .toUtf8();
}

class AccountingE2E : public e2e::DemoPrintTest {};

TEST_F(AccountingE2E, EveryJournalReachesItsQueue) {
    // The title and an account each journal must hold.
    const std::vector<e2e::PrintRow> cases = {
        {period("cetak-jurnal", "18"),
         kJurnal,
         kQueue,
         {"Pendapatan R. Jalan Tgl 02 Desember 2024", "41110010102001"}},
        {period("cetak-jurnal", "16"),
         kJurnal,
         kQueue,
         {"Rekapitulasi Pendapatan R. Inap Tgl 02 Desember 2024", "41120010103001"}},
        {period("cetak-jurnal-detail", "18"),
         kJurnal,
         kQueue,
         {"RINCIAN JURNAL PENDAPATAN HARIAN RAWAT JALAN", "2412020901/00209001"}},
        {period("cetak-jurnal-detail", "16"),
         kJurnal,
         kQueue,
         {"RINCIAN JURNAL PENDAPATAN HARIAN RAWAT INAP", "41120040121001"}},
        {period("cetak-jurnal-penjamin", "18"),
         kJurnal,
         kQueue,
         {"Pendapatan R. Jalan Non Tunai Tgl 2024-12-02", "11440000140201", "355,000.00"}},
        {period("cetak-jurnal-balik", "18"),
         kJurnal,
         kQueue,
         {"Pendapatan R. Jalan Non Tunai Tgl 02 Desember 2024", "11470000140201"}},
        {period("cetak-jurnal-balik", "16"),
         R"({"Status":"Cetak Jurnal Inap"})",
         kQueue,
         {"Pendapatan R. Inap Non Tunai Tgl 02 Desember 2024", "21140030140301"}},
        {period("cetak-jurnal-balik-detail", "18"),
         kJurnal,
         kQueue,
         {"RINCIAN JURNAL BALIK RAWAT JALAN", "2412020902"}},
        {period("cetak-jurnal-balik-detail", "16"),
         kJurnal,
         kQueue,
         {"RINCIAN JURNAL BALIK RAWAT INAP", "2,435,000.00"}},
        // the fee booked at 23:59:30 belongs to a period that ends at 23:59
        {period("cetak-jurnal-administrasi", "16", "2024-12-02%2023:59"),
         kJurnal,
         kQueue,
         {"Rekapitulasi Pendapatan R. Inap Tgl 02 Desember 2024", "41120050101001"}},
        {period("cetak-jurnal-administrasi-detail", "16", "2024-12-02%2023:59"),
         kJurnal,
         kQueue,
         {"RINCIAN JURNAL PENDAPATAN HARIAN RAWAT INAP", "41120050101001"}},
        {posted("cetak-jurnal-rev", "2412PN-00001", "Jurnal%20Pendapatan%20Harian"),
         kJurnal,
         kQueue,
         {"Jurnal Pendapatan Harian", "11110010101001"}},
        {posted("cetak-jurnal-detail-rev", "2412PN-00001", ""),
         kJurnal,
         kQueue,
         {"RINCIAN JURNAL PENDAPATAN HARIAN", "OB2412-20901"}},
        {posted("cetak-jurnal-detail-rev", "2412PN-00003", ""),
         kJurnal,
         kQueue,
         {"RINCIAN JURNAL PENDAPATAN NON TUNAI", "PT Sentosa Abadi"}},
        {posted("cetak-jurnal-detail-rev", "2412KS-00001", ""),
         kJurnal,
         kQueue,
         {"RINCIAN JURNAL PENERIMAAN KAS", "KW2412-20901"}},
        {posted("cetak-jurnal-detail-rev", "2412RS-00001", ""),
         kJurnal,
         kQueue,
         {"RINCIAN JURNAL HUTANG DAGANG", "PB2412-20901"}},
    };
    ServiceOptions options;
    options.printers.insert("LaporanPenerimaan", "LaporanPenerimaan");
    ServiceProcess service(e2e::printersOf(cases, options));
    ASSERT_TRUE(service.start()) << service.stderrText().toStdString();
    e2e::printTable(service, cases);
}

TEST_F(AccountingE2E, RepliesThatPrintNothing) {
    ServiceOptions options;
    options.printers.insert(kQueue, kQueue);
    ServiceProcess service(options);
    ASSERT_TRUE(service.start()) << service.stderrText().toStdString();
    // Nothing printed: the service sends no job for any of them.
    const std::vector<e2e::PrintRow> cases = {
        // the administration journals answer nothing for a department that is a number other than 16
        {period("cetak-jurnal-administrasi", "18"), "", ""},
        {"/printvb/akuntansi?cetak-jurnal-detail-rev=2412pn-20901&a=2024-12-02&b=&c=&d=&e=Sri&f=false",
         R"({"Status":"Error","Message":"Data tidak ditemukan"})", ""},
        {"/printvb/akuntansi?Cetak-jurnal=&a=1&b=2&c=18&d=&e=Sri&f=false", R"({"Status":"Error"})", ""},
        {"/printvb/akuntansi?", "", ""},
    };
    e2e::printTable(service, cases);
}

} // namespace
