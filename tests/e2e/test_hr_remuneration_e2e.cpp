// The training documents and the remuneration reports end to end: a GET to
// the real binary on the demo rows; each direct print reaches its queue of
// the private CUPS server as Qt's PDF, and a preview sends no job.
#include "tests/e2e/DemoDatabase.h"
#include "tests/e2e/PrintTable.h"
#include "tests/e2e/ServiceProcess.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/capture/CapturedJobs.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using e2e::ServiceOptions;
using e2e::ServiceProcess;

namespace {

// The status that all six sdm actions answer with, whether printed or previewed. It carries a by
// field as well.
const char* kSdm = R"({"Status":"Sedang Dicetak!!","by":"jo@tarnel"})";

// Each row gives a target, the JSON expected after the BOM, a queue name and strings from the
// document. Every target ends in a false flag, which asks for direct printing; the preview test
// below shows that a true flag sends no job.
const std::vector<e2e::PrintRow> kPrints = {
    {"/printvb/sdm?cetak-undangan-pelatihan=false&noplanning=PL-19001",
     kSdm,
     "PasienDaftar",
     {"Undangan Pelatihan", "Perawat Pelaksana, Ketua Tim", "14 Desember 2026"}},
    {"/printvb/sdm?cetak-surat-tugas=false&noplanning=PL-19001",
     kSdm,
     "PasienDaftar",
     {"SURAT TUGAS", "PELATIHAN BANTUAN HIDUP DASAR", "s.d. 16 Desember 2026"}},
    {"/printvb/sdm?cetak-permohonan-narasumber=false&noplanning=PL-19001",
     kSdm,
     "PasienDaftar",
     {"Prof. Dr. Suryadi Hartono", "Kepala Bagian Diklat"}},
    {"/printvb/sdm?cetak-permohonan-mc=false&noplanning=PL-19001",
     kSdm,
     "PasienDaftar",
     {"Senin, 14 Desember 2026", "Praktik dan Penutupan"}},
    {"/printvb/sdm?cetak-evaluasi-narasumber=false&noplanning=PL-19001",
     kSdm,
     "PasienDaftar",
     {"EVALUASI NARASUMBER", "Rabu, 16 Desember 2026", "Waktu praktik ditambah"}},
    {"/printvb/sdm?cetak-evaluasi-penyelenggara=false&noplanning=PL-19001",
     kSdm,
     "PasienDaftar",
     {"EVALUASI PENYELENGGARA", "Bantuan Hidup Dasar"}},
    {"/printvb/remun?cetak-laporan-remunerasi=&a=&b=&c=RM/2024/12&d=&e=false",
     R"({"Status":"Cetak Laporan Remunerasi!!"})",
     "Billing",
     {"LAPORAN REMUNERASI", "Insentif Kinerja", "490,000.00"}},
    {"/printvb/remun?cetak-laporan-rekap-remunerasi=admin&a=2024-12-01&b=2024-12-31&c=&d=&e=false",
     R"({"Status":"Cetak Laporan Rekap Remunerasi!!"})",
     "LaporanRekapRemun",
     {"REKAP REMUNERASI DOKTER", "Periode : 2024-12-01 s/d 2024-12-31", "440,000.00"}},
    {"/printvb/remun?cetak-laporan-detail-remunerasi=admin&a=2024-12-01&b=2024-12-31&c=&d=&e=&f=false",
     R"({"Status":"Cetak Laporan Detail Remunerasi!!"})",
     "Billing",
     {"Paviliun Eksekutif", "340,000.00"}},
    {"/printvb/"
     "remun?cetak-laporan-detail-remunerasi-dokter=admin&a=2024-12-01&b=2024-12-31&c=&d=&e=19012&f=&g=false",
     R"({"Status":"Cetak Laporan Detail Remunerasi Dokter!!"})",
     "Billing",
     {"LAPORAN DETAIL REMUNERASI DOKTER", "Dokter : dr. Hadi Pratama", "301,000.00"}},
    {"/printvb/"
     "remun?cetak-laporan-detail-remunerasi-paramedis=admin&a=2024-12-01&b=2024-12-31&c=&d=&e=&f=false",
     R"({"Status":"Cetak Laporan Detail Remunerasi Paramedis!!"})",
     "Billing",
     {"LAPORAN DETAIL REMUNERASI PARAMEDIS", "50,000.00"}},
};

class HrRemunerationE2E : public e2e::DemoPrintTest {};

TEST_F(HrRemunerationE2E, EveryDocumentReachesItsQueue) {
    // The service is built from the rows themselves, so it knows the queues they name.
    ServiceProcess service(e2e::printersOf(kPrints));
    ASSERT_TRUE(service.start()) << service.stderrText().toStdString();
    e2e::printTable(service, kPrints);
}

TEST_F(HrRemunerationE2E, APreviewSendsNoJobAndAnUnknownPlanAnswersError) {
    ServiceOptions options;
    // Only the PasienDaftar queue is configured, the one used by the sdm documents.
    options.printers.insert("PasienDaftar", "PasienDaftar");
    ServiceProcess service(options);
    ASSERT_TRUE(service.start()) << service.stderrText().toStdString();
    // The preview (=true) answers with the same kSdm status as a direct print.
    EXPECT_EQ(service.get("/printvb/sdm?cetak-surat-tugas=true&noplanning=PL-19001").body,
              QByteArray("\xEF\xBB\xBF") + kSdm);
    // PL-99999 and PL-19002 are both expected to find no data, and each answers Error with "Data
    // tidak ditemukan".
    EXPECT_EQ(service.get("/printvb/sdm?cetak-evaluasi-narasumber=false&noplanning=PL-99999").body,
              QByteArray("\xEF\xBB\xBF") + R"({"Status":"Error","Message":"Data tidak ditemukan"})");
    EXPECT_EQ(service.get("/printvb/sdm?cetak-undangan-pelatihan=false&noplanning=PL-19002").body,
              QByteArray("\xEF\xBB\xBF") + R"({"Status":"Error","Message":"Data tidak ditemukan"})");
    // No job reached any queue: not from the preview and not from either of the two error answers.
    EXPECT_EQ(service.printedTo(), QStringList());
}

} // namespace
