// The mortuary, medical-record and patient-safety documents end to end: a GET
// to the real binary on the demo rows; each direct print reaches its queue of
// the private CUPS server as Qt's PDF; a preview is laid out and sends nothing.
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

// These are expected reply bodies; printTable prefixes the byte-order mark, so they hold only the
// JSON after it.
const char* kJo = R"({"Status":"Sedang Dicetak!!","by":"jo@tarnel"})";
const char* kPmkp = R"({"Status":"Cetak Laporan Pmkp","by":"jo@tarnel"})";

// Each queue name is also the job kind that printersOf maps to itself. Texts are matched in
// pdftotext output case-sensitively and in any order, which is the default JobMatch.
const std::vector<e2e::PrintRow> kPrints = {
    {"/printvb/jenazah?cetak-surat-keterangan-meninggal=1&a=2412018001&b=18001&c=petugas&d=false",
     kJo,
     "SuratKeteranganMeninggal",
     {"SURAT KETERANGAN KEMATIAN", "Gagal jantung kongestif", "14:30:05", "Kamis"}},
    {"/printvb/jenazah?cetak-surat-serah-terima-jenazah=1&a=2412018001&b=petugas&c=false",
     kJo,
     "SuratSerahTerimaJenazah",
     {"SURAT SERAH TERIMA JENAZAH", "Andi Wijaya / 3275010101800003", "NIP : "}},
    {"/printvb/jenazah?cetak-surat-permohonan-tindakan-pada-jenazah=1&a=DEMO-RM-SP-1&b=18001&c=false",
     R"({"Status":"Sedang Dicetak!!","by":"qv8"})",
     "SuratPermohonanPelayananJenazah",
     {"SPJ/2024/12/001", "Tn Andi Wijaya"}},
    {"/printvb/rekammedis?cetak-resume-rj=00018002&b=false",
     R"({"Status":"Sedang Dicetak!!","by":"vdk@tarnel"})",
     "PasienDaftar",
     {"RESUME MEDIS RAWAT JALAN", "20-11-2024 14:40", "3275014309720002 / C1234567"}},
    {"/printvb/rekammedis?cetak-resume-ri=00018001&b=DEMO-RM-RI-1&c=&d=false",
     R"({"Status":"Sedang Dicetak!!","by":"vdk@tarnel"})",
     "EMR-SuratPernyataanPenolakan",
     {"RESUME MEDIS PASIEN RAWAT INAP", "Furosemid 40 mg", "Captopril 25 mg", "Congestive heart failure"}},
    {"/printvb/rekammedis?cetak-lap-sensus-harian=1&a=2024-12-01&b=2024-12-31&c=false",
     R"({"Status":"Cetak Laporan Sensus Harian"})",
     "EMR-SuratPernyataanPenolakan",
     {"SENSUS HARIAN PASIEN RAWAT INAP", "TERISI WANITA", "KAPASITAS"}},
    {"/printvb/"
     "pmkp?cetak-lap-sensus-keselamatan-Harian=1&a=2024-12-01&b=2024-12-31&c=&d=Sri%20Wahyuni&e=false",
     kPmkp,
     "PasienDaftar",
     {"SENSUS HARIAN INSIDEN", "Pasien jatuh", "Sri Wahyuni"}},
    {"/printvb/"
     "pmkp?cetak-lap-sensus-keselamatan-bulanan=1&a=2024-12-01&b=2024-12-31&c=&d=Sri%20Wahyuni&e=false",
     kPmkp,
     "PasienDaftar",
     {"SENSUS BULANAN INSIDEN", "Siti Rahayu (00018002)", "Desember 2024"}},
    {"/printvb/"
     "pmkp?cetak-lap-sensus-keselamatan-tahunan=1&a=2024-01-01&b=2024-12-31&c=&d=Sri%20Wahyuni&e=false",
     kPmkp,
     "PasienDaftar",
     {"SENSUS TAHUNAN INSIDEN", "TAHUN 2024", "Salah pemberian obat"}},
    {"/printvb/pmkp?cetak-lap-insiden-keomite-mutu=1&a=DEMO-RM-LI-1&b=false",
     R"({"Status":"Cetak Laporan Pmkp","by":"vdk@tarnel"})",
     "PasienDaftar",
     {"LAPORAN INSIDEN KE KOMITE MUTU", "Pasien jatuh dari tempat tidur", "14:30:05"}},
};

// The suite inherits the demo-data loading and the skip when the database or the capture folder is
// absent.
class CareDocumentsE2E : public e2e::DemoPrintTest {};

TEST_F(CareDocumentsE2E, EveryDocumentPrintsOnItsQueue) {
    // Only the queues used by kPrints are configured.
    ServiceProcess service(e2e::printersOf(kPrints));
    ASSERT_TRUE(service.start()) << service.stderrText().toStdString();
    // Rows run in order against one service; a failed ASSERT returns only from that row's
    // checkRow, so the next row still runs.
    e2e::printTable(service, kPrints);
}

TEST_F(CareDocumentsE2E, PreviewsSendNoJobAndUnknownKeysAnswerError) {
    // With default options the printers map is empty, and writeIni skips empty sections, so no
    // Printer section is written.
    ServiceProcess service;
    ASSERT_TRUE(service.start()) << service.stderrText().toStdString();
    // The preview row has an empty queue, so printTable checks that printedTo is unchanged and
    // that a new "-crSuratKeteranganMeninggal.json" capture holds the text.
    e2e::printTable(
        service, {e2e::PrintRow::preview("/printvb/jenazah?cetak-surat-keterangan-meninggal=1&a=2412018001&"
                                         "b=18001&c=petugas&d=False",
                                         kJo, "crSuratKeteranganMeninggal", {"Hartono Wijaya"})});
    // A registration that does not exist prints nothing and says so.
    EXPECT_EQ(service.get("/printvb/jenazah?cetak-surat-keterangan-meninggal=1&a=0&b=1&c=x&d=false").body,
              QByteArray("\xEF\xBB\xBF") + R"({"Status":"Error","Message":"Data tidak ditemukan"})");
    // The mortuary route answers an unknown action with an empty body.
    EXPECT_TRUE(service.get("/printvb/jenazah?Cek-konek").body.isEmpty());
    // This key differs from the table's only in the letter case of "harian" and carries no other
    // parameters; the expected body is the Error status after the byte-order mark, not an empty
    // body.
    EXPECT_EQ(service.get("/printvb/pmkp?cetak-lap-sensus-keselamatan-harian=1").body,
              QByteArray("\xEF\xBB\xBF") + R"({"Status":"Error"})");
}

} // namespace
