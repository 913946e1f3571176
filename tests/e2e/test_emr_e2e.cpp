// Every EMR document end to end: a GET to the real binary, the document filled
// from the demo rows in the test database, printed at once ("false") on the
// printer of its key, and read back as the PDF that reached that queue.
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

// This is the reply every printing row expects; the rows differ only in target, printer and
// expected texts.
const char* const kPrinting = R"({"Status":"Sedang Dicetak!!","by":"vdk@tarnel"})";
// String-literal concatenation joins EMR to each row's query, so every target below starts with
// this route.
#define EMR "/printvb/e-rekammedis?"

// The demo patient 00970001 has an instance DEMO-EMR-<form> of every form.
// The printer key of each window is the queue it must reach; the PDF holds
// the patient and an answer.
const std::vector<e2e::PrintRow> kDocuments = {
    {EMR "cetak-tindakan-anastersi-Umum=1&a=00970001&b=false",
     kPrinting,
     "EMR-TidakanAnastesiUmum",
     {"Ratna Sari Dewi ( P )", "ANESTESI UMUM"}},
    {EMR "cetak-tindakan-fiksasi-mekanik=1&a=00970001&b=false",
     kPrinting,
     "EMR-TidakanAnastesiUmum",
     {"Ratna Sari Dewi ( P )", "FIKSASI"}},
    {EMR "cetak-tindakan-injeksi=1&a=00970001&b=false",
     kPrinting,
     "EMR-TidakanInjeksi",
     {"Ratna Sari Dewi ( P )", "INJEKSI"}},
    {EMR "cetak-tindakan-ECT=1&a=00970001&b=false",
     kPrinting,
     "EMR-TidakanECT",
     {"Ratna Sari Dewi ( P )", "thn"}},
    {EMR "cetak-surat-pernyataan-penolakan=1&a=00970002&b=false",
     kPrinting,
     "EMR-SuratPernyataanPenolakan",
     {"Tn. X (tanpa identitas) No. RM 00970002", "MENOLAK"}},
    {EMR "cetak-pemberian-informasi=1&a=00970001&b=false",
     kPrinting,
     "EMR-PemberianInformasi",
     {"Ratna Sari Dewi", "PEMBERIAN INFORMASI"}},
    {EMR "cetak-barang-milik-pasien=1&a=00970001&b=false",
     kPrinting,
     "EMR-SuratBarangMilikPasien",
     {"Ratna Sari Dewi", "Jam :"}},
    {EMR "cetak-kebutuhan-rencana-pulang=1&a=00970001&b=false",
     kPrinting,
     "EMR-KebutuhanRencanaPulang",
     {"Ratna Sari Dewi ( P )", "RENCANA PULANG"}},
    {EMR "cetak-tindakan-infus=1&a=00970001&b=false",
     kPrinting,
     "EMR-TidakanInfus",
     {"Ratna Sari Dewi ( P )", "INFUS"}},
    {EMR "cetak-tindakan-kateter=1&a=00970001&b=false",
     kPrinting,
     "EMR-TidakanKateter",
     {"Ratna Sari Dewi ( P )", "KATETER"}},
    {EMR "cetak-surat-permintaan-ri=1&a=00970001&b=DEMO-EMR-224&c=false",
     kPrinting,
     "EMR-SuratPernyataanPenolakan",
     {"Ratna Sari Dewi", "05-03-2024 14:30"}},
    {EMR "cetak-emr-asesmen-gd=1&a=00970001&b=DEMO-EMR-146&c=false",
     kPrinting,
     "EMR-SuratPernyataanPenolakan",
     {"Ratna Sari Dewi", "Nyeri dada kiri sejak dua jam"}},
    {EMR "cetak-emr-asesmen-rj=1&a=00970001&b=DEMO-EMR-227&c=false",
     kPrinting,
     "EMR-SuratPernyataanPenolakan",
     {"Ratna Sari Dewi", "Faringitis akut"}},
    {EMR "cetak-emr-asesmen-keperawatan-jiwa-anakremaja-rj=1&a=00970001&b=DEMO-EMR-201&c=false",
     kPrinting,
     "EMR-SuratPernyataanPenolakan",
     {"Ratna Sari Dewi", "05-03-2024"}},
    {EMR "cetak-emr-skrining-pasien=1&a=00970001&b=DEMO-EMR-21028&c=false",
     kPrinting,
     "EMR-SuratPernyataanPenolakan",
     {"Ratna Sari Dewi", "14:30:15"}},
    {EMR "cetak-emr-skrining-pasien-igd=1&a=00970001&b=DEMO-EMR-210072&c=false",
     kPrinting,
     "EMR-SuratPernyataanPenolakan",
     {"Ratna Sari Dewi", "15:10:00"}},
    {EMR "cetak-emr-triase-pengkajian-igd=1&a=00970001&b=DEMO-EMR-21045&c=false",
     kPrinting,
     "EMR-SuratPernyataanPenolakan",
     {"Ratna Sari Dewi", "14:30:15"}},
    {EMR "cetak-emr-asesmen-awal-keperawatan-igd=1&a=00970001&b=DEMO-EMR-149&c=false",
     kPrinting,
     "EMR-SuratPernyataanPenolakan",
     {"Ratna Sari Dewi", "05-03-2024 14:30"}},
    {EMR "cetak-emr-laporan-operasi=1&a=00970001&b=DEMO-EMR-210029&c=2403970001&d=false",
     kPrinting,
     "EMR-SuratPernyataanPenolakan",
     {"Ratna Sari Dewi", "29 Th 7 Bln 15 Hr"}},
    {EMR "cetak-emr-pemulasaraan-jenazah=1&a=00970001&b=DEMO-EMR-21074&c=false",
     kPrinting,
     "EMR-SuratPernyataanPenolakan",
     {"Ruang Bersalin Mawar", "29 Th"}},
    {EMR "cetak-emr-asesmen-awal-medis-igd=1&a=00970001&b=DEMO-EMR-146&c=false",
     kPrinting,
     "EMR-SuratPernyataanPenolakan",
     {"Ratna Sari Dewi", "Nyeri dada kiri sejak dua jam"}},
    {EMR "cetak-emr-asesmen-awal-medis-ranap=1&a=00970001&b=DEMO-EMR-21073&c=false",
     kPrinting,
     "EMR-AssemenAwalMedisRawatInap",
     {"Ratna Sari Dewi", "14:30:15"}},
    {EMR "cetak-emr-catatan-edukasi=1&a=00970001&b=DEMO-EMR-21050&c=false",
     kPrinting,
     "EMR-SuratPernyataanPenolakan",
     {"Ratna Sari Dewi", "05-03-2024"}},
    {EMR "cetak-emr-surat-keterangan-lahir=1&a=00970001&b=&c=DEMO-EMR-210246&d=false",
     kPrinting,
     "EMR-SuratPernyataanPenolakan",
     {"Selasa", "199001012015032001"}},
};

// Demo-data fixture; each test starts its own service.
class EmrE2E : public e2e::DemoPrintTest {};

// Many rows name EMR-SuratPernyataanPenolakan, so in this one run that queue receives jobs from
// many different forms.
TEST_F(EmrE2E, EveryDocumentPrintsOnItsPrinter) {
    // Options derived from the rows configure every printer they name before the service starts.
    ServiceProcess service(e2e::printersOf(kDocuments));
    ASSERT_TRUE(service.start()) << service.stderrText().toStdString();
    // Runs the whole table on this one service with the simplified option set, where the cashier
    // table sets case-insensitivity instead.
    e2e::printTable(service, kDocuments, {.simplified = true});
}

// Rows with an empty printer expect a reply and no job. Each row covers a different way a request
// is turned down.
TEST_F(EmrE2E, KeysThatSelectNothingAndRowsWithoutADocumentAnswerError) {
    ServiceProcess service;
    // The service starts with default options, since none of these rows needs a printer.
    ASSERT_TRUE(service.start()) << service.stderrText().toStdString();
    // Nothing printed: the service sends no job for any of them.
    const std::vector<e2e::PrintRow> cases = {
        {EMR "cek-konek", R"({"Status":"Ok!!"})", ""},
        {EMR "cetak-emr-asesmen-rj=1&a=00970001&b=TIDAK-ADA&c=false",
         R"({"Status":"Error","Message":"Data tidak ditemukan"})", ""},
        // the patient's screening instance handed to the triage sheet
        {EMR "cetak-emr-triase-pengkajian-igd=1&a=00970001&b=DEMO-EMR-21028&c=false",
         R"({"Status":"Error","Message":"Data tidak ditemukan"})", ""},
        {EMR "cetak-emr-hasilrad=1&a=1&b=2&c=3&d=false",
         R"({"Status":"Error","Message":"Dokumen belum tersedia"})", ""},
        {EMR "cetak-emr-cppt-rajal=1&a=00970001&b=x&c=y&d=false",
         R"({"Status":"Error","Message":"Data tidak ditemukan"})", ""},
        {EMR "cetak-tindakan-ect=1&a=00970001&b=false", R"({"Status":"Error"})", ""},
    };
    // Two points are shown here. First, cetak-tindakan-ect differs from the table's
    // cetak-tindakan-ECT only in case and answers a bare Error, so keys match case-sensitively.
    // Second, DEMO-EMR-21028 prints on the screening form but is not found by the triage sheet, so
    // an instance must belong to the form that asks for it.
    e2e::printTable(service, cases);
}

} // namespace
