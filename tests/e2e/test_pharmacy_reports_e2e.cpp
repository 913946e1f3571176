// The pharmacy's period reports end to end: one GET per report action to the
// real binary, the report filled from the demo December (db/demo/
// 071_pharmacy_reports.sql), printed at once ("false") on the printer of its
// job kind and read back from that queue of the private CUPS server.
#include "tests/e2e/DemoDatabase.h"
#include "tests/e2e/PrintTable.h"
#include "tests/e2e/ServiceProcess.h"
#include "tests/support/capture/CapturedJobs.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using e2e::ServiceOptions;
using e2e::ServiceProcess;

namespace {

struct ReportCase {
    QString target; // request target
    const char* status;
    const char* queue; // job kind of the report = queue it must reach
    QStringList texts; // texts the printed PDF must hold besides the period
};

const QByteArray kBom("\xEF\xBB\xBF");
const QString kPeriod = QStringLiteral("Periode : 2024-12-01 00:00 s/d 2024-12-31 23:59");
// Printed by, the period (sent with a blank as %20), no room, group or staff member.
const QString kA = QStringLiteral("=apt.rina&a=2024-12-01%2000:00&b=2024-12-31%2023:59&c=&d=&e=");

const std::vector<ReportCase> kReports = {
    {"/printvb/farmasi?cetak-RekapPenjualanHarian" + kA + "&f=false",
     "Cetak Rekap Penjualan Harian Farmasi",
     "LaporanPenjualanHarianFarmasi",
     {"R/2412/20301", "SRI RAHAYU"}},
    {"/printvb/farmasi?cetak-RekapPenjualanHarianBebas" + kA + "&f=false",
     "Cetak Rekap Penjualan Harian Farmasi",
     "LaporanPenjualanHarianFarmasi",
     {"LAPORAN PENJUALAN OBAT BEBAS", "OB2412020301"}},
    // The prescription at 23:59:30 of the last day is in the period.
    {"/printvb/farmasi?cetak-RekapPenjualanFarmasi" + kA + "&f=false",
     "Cetak Rekap Penjualan Harian Farmasi",
     "LaporanPenjualanHarianFarmasi",
     {"R/2412/20304", "OB2412020305"}},
    {"/printvb/farmasi?cetak-PenjualanObatPerDokter" + kA + "&f=false",
     "Cetak Penjualan Obat Per Dokter",
     "LaporanPenjualanObatPerDokter",
     {"Paracetamol 500 mg", "dr. Wulan Sari"}},
    {"/printvb/farmasi?cetak-DetailPengeluaranObat" + kA + "&f=false",
     "Cetak Penjualan Obat Per Dokter",
     "LaporanPenjualanObatPerDokter",
     {"Sirup OBH 100 ml", "Puyer"}},
    {"/printvb/farmasi?cetak-DetailPengeluaranObatBebas" + kA + "&f=Karyawan&g=false",
     "Cetak Detail Penjualan Obat Non Layanan",
     "LaporanPenjualanHarianFarmasi",
     {"LAPORAN PENJUALAN OBAT KARYAWAN", "Spuit 3 ml"}},
    {"/printvb/farmasi?cetak-RekapPenjualanKaryawan" + kA + "&f=Poli%20Karyawan&g=false",
     "Cetak Penjualan Obat Non Layanan Karyawan",
     "LaporanPenjualanHarianFarmasi",
     {"LAPORAN PENJUALAN OBAT POLI KARYAWAN", "OB2412020304"}},
    {"/printvb/farmasi?cetak-RekapReturObat=x&a=2024-12-01%2000:00&b=2024-12-31%2023:59&c=apt.rina&d=false",
     "Cetak Detail Penjualan Obat Non Layanan",
     "LaporanPenjualanHarianFarmasi",
     {"RET/2412/20301", "Amoxicillin 500 mg"}},
    {"/printvb/farmasi?cetak-DetailPenjualanObat" + kA + "&f=false",
     "Cetak Detail Penjualan Obat",
     "LaporanPenjualanObatPerDokter",
     {"Sirup OBH 100 ml", "SEMUA DEPO"}},
    {"/printvb/farmasi?cetak-RekapPenjualanObat" + kA + "&f=false",
     "Cetak Rekap Penjualan Obat",
     "LaporanRekapPenjualanObat",
     {"Paracetamol 500 mg", "LAPORAN REKAP PENJUALAN OBAT"}},
    {"/printvb/farmasi?cetak-DetailPenjualanObat-Bhp" + kA + "&f=false",
     "Cetak Detail Penjualan Obat",
     "LaporanPenjualanObatPerDokter",
     {"Spuit 3 ml", "LAPORAN DETAIL PENJUALAN OBAT"}},
    {"/printvb/farmasi?cetak-RekapPenjualanObat-Bhp" + kA + "&f=false",
     "Cetak Rekap Penjualan Obat",
     "LaporanRekapPenjualanObat",
     {"Kasa Steril 16 x 16"}},
    {"/printvb/farmasi?cetak-KwitansiApotik" + kA + "&f=false",
     "Cetak Detail Penjualan Obat",
     "LaporanPenjualanObatPerDokter",
     {"R/2412/20301", "62,000.00"}},
};

class PharmacyReportsE2E : public e2e::DemoPrintTest {};

// Every report prints the period besides its own texts.
std::vector<e2e::PrintRow> reportRows() {
    std::vector<e2e::PrintRow> rows;
    for (const ReportCase& c : kReports)
        rows.emplace_back(c.target.toUtf8(), QByteArray(R"({"Status":")") + c.status + "\"}", c.queue,
                          QStringList{kPeriod} + c.texts);
    return rows;
}

TEST_F(PharmacyReportsE2E, EveryReportPrintsOnItsPrinter) {
    const std::vector<e2e::PrintRow> rows = reportRows();
    ServiceProcess service(e2e::printersOf(rows));
    ASSERT_TRUE(service.start()) << service.stderrText().toStdString();
    e2e::printTable(service, rows, {.caseSensitivity = Qt::CaseInsensitive});
}

TEST_F(PharmacyReportsE2E, TheDrugSalesDetailTotalsTheDiscountOfEveryUnit) {
    const std::vector<e2e::PrintRow> detail = {
        {("/printvb/farmasi?cetak-DetailPenjualanObat" + kA + "&f=false").toUtf8(),
         R"({"Status":"Cetak Detail Penjualan Obat"})",
         "LaporanPenjualanObatPerDokter",
         {"LAPORAN DETAIL PENJUALAN OBAT", "Sirup OBH 100 ml"}}};
    ServiceProcess service(e2e::printersOf(detail));
    ASSERT_TRUE(service.start()) << service.stderrText().toStdString();
    const QByteArray job = e2e::printTable(service, detail).front().value(0);
    ASSERT_FALSE(job.isEmpty()) << "the drug sales detail did not reach its queue";
    const QString text = testsupport::pdfText(job);
    // 20 units at 100 off and 2 at 500 off: 3,000 of discount; the fees of 500, 3,000 and 500 once each.
    static const QRegularExpression total(
        QStringLiteral(R"(TOTAL\s+11\s+baris\s+126\s+4,000\.00\s+3,000\.00)"));
    EXPECT_TRUE(total.match(text).hasMatch()) << text.toStdString();
}

} // namespace
