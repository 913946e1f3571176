// The registration desk's admission and identity sheets, general consent,
// examination results, censuses and register end to end: a GET to the real
// binary, the document filled from the demo data, printed at once on the
// printer of its job kind and read back from that queue of the private CUPS
// server.
#include "tests/e2e/DemoDatabase.h"
#include "tests/e2e/PrintTable.h"
#include "tests/e2e/ServiceProcess.h"
#include "tests/support/capture/CapturedJobs.h"

#include <gtest/gtest.h>

using e2e::ServiceOptions;
using e2e::ServiceProcess;

namespace {

const QByteArray kBom("\xEF\xBB\xBF");
const char* kVdk = R"({"Status":"Sedang Dicetak!!","by":"vdk@tarnel"})";
const char* kJo = R"({"Status":"Sedang Dicetak!!","by":"jo@tarnel"})";

// The demo data (db/demo/201_registration_sheets.sql) holds one case per document.
// Each row: texts the printed PDF must hold
const std::vector<e2e::PrintRow> kDocuments = {
    {"/printvb/Pendaftaran?cetak-lembar-ranap=1&a=SR020201&b=BPJS&c=40&d=Sri&e=2412200201&f=false",
     kVdk,
     "LembarRawatInap",
     {"SURAT PERNYATAAN RAWAT INAP", "IDENTITAS PASIEN RAWAT INAP", "DATA MASUK RAWAT INAP",
      "PERSETUJUAN RAWAT INAP", "Hendra Wijaya", "Sri Wahyuni", "Gawat Darurat", "Anggrek 3 , Kelas I",
      "13:15:00"}},
    {"/printvb/Pendaftaran?cetak-lembar-identitas=1&a=SR020201&b=2412200201&c=&d=&e=&f=false",
     kVdk,
     "CetakLembarIdentitas",
     {"LEMBAR IDENTITAS PASIEN", "Hendra Wijaya", "Wijaya/Kartini", "0001234567890", "09:40",
      "Dewi Anggraini"}},
    {"/printvb/Pendaftaran?cetak-persetujuan-umum=1&a=2412200201&b=false",
     kJo,
     "SuratKeteranganMeninggal",
     {"PERSETUJUAN UMUM", "Hendra Wijaya", "SR020201", "Jl. Cempaka 12", "Dewi Anggraini"}},
    {"/printvb/Pendaftaran?cetak-hasil-pemeriksaan=1&a=DEMO-SR-APD-1C&b=false&c=Dewi",
     kVdk,
     "cetakHasilPemeriksaan",
     {"HASIL PEMERIKSAAN LABORATORIUM", "Darah Lengkap", "Gula Darah Puasa", "Sudah Dikirim",
      "SERATUS EMPAT PULUH RIBU", "LAB-20201"}},
    {"/printvb/Pendaftaran?cetak-sensus=1&a=2024-12-20%2000:00&b=2024-12-20%2023:59&c=&d=&e=&f=20202&g=false",
     kVdk,
     "Sensus",
     {"SENSUS PASIEN", "SEMUA TIPE PASIEN", "DEWI ANGGRAINI", "Hendra Wijaya", "Observasi febris"}},
    {"/printvb/Pendaftaran?cetak-sensusbpjs=1&a=2024-12-20&b=2024-12-20&c=&d=&e=1&f=20202&g=false",
     kVdk,
     "SensusBPJS",
     {"SENSUS PASIEN BPJS", "TIPE PASIEN UMUM/PRIBADI", "20/12/2024 00:00:00 s/d 20/12/2024 23:59:59",
      "Lina Marlina"}},
    {"/printvb/Pendaftaran?cetak-pasiendaftar=1&a=2024-12-20&b=2024-12-20&c=1001&d=&e=&f=20202&g=false",
     kVdk,
     "PasienDaftar",
     {"LAPORAN PASIEN DAFTAR", "Hendra Wijaya", "BPJS Kesehatan", "Anggrek", "Jl. Cempaka 12"}},
};

class RegistrationSheetsE2E : public e2e::DemoPrintTest {};

TEST_F(RegistrationSheetsE2E, EveryDocumentPrintsOnItsPrinter) {
    ServiceProcess service(e2e::printersOf(kDocuments));
    ASSERT_TRUE(service.start()) << service.stderrText().toStdString();
    e2e::printTable(service, kDocuments, {.caseSensitivity = Qt::CaseInsensitive, .simplified = true});
}

TEST_F(RegistrationSheetsE2E, WhatPrintsNothingAnswersError) {
    ServiceOptions options;
    ServiceProcess service(options);
    ASSERT_TRUE(service.start()) << service.stderrText().toStdString();
    const QByteArray noData = R"({"Status":"Error","Message":"Data tidak ditemukan"})";
    // Nothing printed: the service sends no job for any of them.
    const std::vector<e2e::PrintRow> cases = {
        // the cancelled registration
        {"/printvb/Pendaftaran?cetak-lembar-identitas=1&a=SR020202&b=2412200202&c=&d=&e=&f=false", noData, ""},
        // an outpatient registration has no inpatient admission
        {"/printvb/Pendaftaran?cetak-lembar-ranap=1&a=SR020202&b=&c=&d=&e=2412200203&f=false", noData, ""},
        {"/printvb/Pendaftaran?cetak-persetujuan-umum=1&a=NOPE&b=false", noData, ""},
        {"/printvb/Pendaftaran?cetak-hasil-pemeriksaan=1&a=DEMO-SR-APD-1A&b=false&c=Dewi", noData, ""},
        {"/printvb/Pendaftaran?cetak-sensus=1&a=&b=2024-12-20&c=&d=&e=&f=&g=false",
         R"({"Status":"Error","Message":"Tanggal tidak valid"})", ""},
    };
    e2e::printTable(service, cases);
}

} // namespace
