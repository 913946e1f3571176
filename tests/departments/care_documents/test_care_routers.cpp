// The mortuary, medical-record and patient-safety routers, request to reply:
// every row's status, tag and call, the values by position, key case, the
// reserved keys, a missing value, an unknown action and an empty query.
#include "departments/care_documents/frmJenazah.h"
#include "departments/care_documents/frmPmkp.h"
#include "departments/care_documents/frmRekamMedis.h"
#include "tests/support/department/RouterTable.h"

namespace {

using Case = testsupport::department::RouterCase;
using testsupport::department::Router;

// Each Case below holds a query string, the exact reply text expected, and the list of form calls
// the router should record, in that order.
class CareRouters : public testsupport::department::RouterTest {
protected:
    // Forwards to the shared table, which runs every case through the router in turn.
    void expectCases(const Router& router, const std::vector<Case>& cases) { table.expect(router, cases); }
};

// The reply every route gives when a required parameter is missing or has no "=".
const QString kMissing = R"({"Status":"Error","Message":"Parameter tidak lengkap"})";

// Worked cases: "c=view=false=1" passes "view" as c, and "cek-konek=1&a=2" still answers Ok, so
// extra parameters are ignored. Leaving out d or giving a bare "c" yields kMissing. Keys must
// match exactly, since "Cek-konek" and a key with a trailing space get the empty reply, as the
// empty query does.
TEST_F(CareRouters, Jenazah) {
    // The reply the death-certificate and hand-over routes share; the body-care request route
    // names a different sender.
    const QString jo = R"({"Status":"Sedang Dicetak!!","by":"jo@tarnel"})";
    // The value of the action key itself (9, x, 1) never reaches the call; only a to d are passed,
    // by position.
    expectCases(frmJenazah::Fungsi,
                {
                    {"cek-konek", R"({"Status":"Ok!!"})", {}},
                    {"cek-konek=1&a=2", R"({"Status":"Ok!!"})", {}},
                    {"cetak-surat-keterangan-meninggal=9&a=2412018001&b=18001&c=petugas&d=false",
                     jo,
                     {"frmCetakSuratKetKematian.Cetak(2412018001, 18001, petugas, false)"}},
                    {"cetak-surat-serah-terima-jenazah=x&a=A&b=B&c=false",
                     jo,
                     {"frmCetakSuratSerahTerimaJenazah.Cetak(A, B, false)"}},
                    {"cetak-surat-permohonan-tindakan-pada-jenazah=1&a=SP-1&b=7&c=view=false=1",
                     R"({"Status":"Sedang Dicetak!!","by":"qv8"})",
                     {"frmPermohonanPelayananJenazah.Cetak(SP-1, 7, view)"}},
                    // a value ends at the second "="; a pair without "=" has none
                    {"cetak-surat-serah-terima-jenazah=1&a=A&b=B&c=false=1",
                     jo,
                     {"frmCetakSuratSerahTerimaJenazah.Cetak(A, B, false)"}},
                    {"cetak-surat-keterangan-meninggal=1&a=2412018001&b=18001&c=petugas", kMissing, {}},
                    {"cetak-surat-permohonan-tindakan-pada-jenazah=1&a=SP-1&b=7&c", kMissing, {}},
                    // this route answers an unknown action with nothing at all
                    {"Cek-konek", "", {}},
                    {"cetak-surat-keterangan-meninggal =1&a=1&b=2&c=3&d=false", "", {}},
                    {"", "", {}},
                });
}

// This router answers an unknown or wrongly cased key with {"Status":"Error"}, where the mortuary
// route gives an empty reply. "c=" passes an empty string to the call, while a bare "c" counts as
// missing.
TEST_F(CareRouters, RekamMedis) {
    const QString vdk = R"({"Status":"Sedang Dicetak!!","by":"vdk@tarnel"})";
    // The reply every reserved statistics key gets, with or without parameters, and no form call
    // is recorded for it.
    const QString reserved = R"({"Status":"Sedang Dicetak!!","by":"2+2=5"})";
    // The resume routes differ from the others: here the action key's own value (000123, 00018001)
    // is passed as the first argument.
    std::vector<Case> cases = {
        {"cek-konek&a=1", R"({"Status":"Ok!!"})", {}},
        {"cetak-resume-rj=000123&b=false", vdk, {"frmCrResumeRawatJalan.Cetak(000123, false)"}},
        {"cetak-resume-rj=000123", kMissing, {}},
        {"cetak-resume-ri=00018001&b=DEMO-RM-RI-1&c=&d=false",
         vdk,
         {"frmCetakEmrResumeMedis.Cetak(00018001, DEMO-RM-RI-1, , false)"}},
        {"cetak-resume-ri=00018001&b=DEMO-RM-RI-1&c", kMissing, {}},
        {"cetak-lap-sensus-harian=1&a=x&b=y&c=false",
         R"({"Status":"Cetak Laporan Sensus Harian"})",
         {"frmCetakLapSensusHarian.Cetak(x, y, false)"}},
        {"cetak-lap-sensus-harian=1&a=x&b=y", kMissing, {}},
        {"Cetak-resume-rj=000123&b=false", R"({"Status":"Error"})", {}},
        {"cetak-resume-rj =000123&b=false", R"({"Status":"Error"})", {}},
        {"", "", {}},
    };
    // Each of these 15 keys adds two cases: the bare key and the key with a full parameter set.
    for (const char* key :
         {"cetak-data-dasar-rumah-sakit", "cetak-data-fasilitas-tempat-tidur", "cetak-ketenagaan",
          "cetak-data-kegiatan-pelayanan-rs-cara-bayar", "cetak-data-kegiatan-pelayanan-rs-kegiatan-rujukan",
          "cetak-data-kegiatan-pelayanan-rs-kegiatan-pelayanan-rawat-darurat",
          "cetak-data-kegiatan-pelayanan-rs-kegiatan-radiologi",
          "cetak-data-kegiatan-pelayanan-rs-kegiatan-kesehatan-jiwa",
          "cetak-data-kegiatan-pelayanan-rs-kegiatan-pelayanan-khusus",
          "cetak-data-kegiatan-pelayanan-rs-pelayanan-rehabilitasi-medik",
          "cetak-data-kegiatan-pelayanan-rs-pemeriksaan-laboratorium",
          "cetak-data-kegiatan-pelayanan-rs-kegiatan-kesehatan-gigi-mulut",
          "cetak-data-kegiatan-pelayanan-rs-kegiatan-pembedahan",
          "cetak-data-kegiatan-pelayanan-rs-pengadaan-obat-penulisan-pelayanan-resep",
          "cetak-data-kegiatan-pelayanan-rs-kegiatan-keluarga-berencana"}) {
        cases.push_back({QString(key), reserved, {}});
        cases.push_back({QString(key) + "=1&a=2024-01-01&b=2024-01-31&c=false", reserved, {}});
    }
    // There are 10 fixed cases plus 15 keys times 2, which gives 40. A key added to or dropped
    // from the list without updating the count fails here before any routing runs.
    ASSERT_EQ(cases.size(), 10u + 30u);
    expectCases(frmRekamMedis::Fungsi, cases);
}

// Key case matters, and it differs per report: "Harian" is matched only with a capital H,
// "bulanan" only in lower case. The incident report takes only a and b and ignores the extra c.
TEST_F(CareRouters, Pmkp) {
    const QString jo = R"({"Status":"Cetak Laporan Pmkp","by":"jo@tarnel"})";
    // The first value, 9, is dropped. a to e reach the call in order, giving the five arguments
    // seen in each expected call.
    const QString five = "=9&a=2024-02-10&b=2024-02-29&c=1001&d=Sri&e=false";
    // The "Harian" case without e answers kMissing even though c is present but empty.
    expectCases(
        frmPmkp::pmkp,
        {
            {"cek-konek", R"({"Status":"Ok!!"})", {}},
            {"cetak-lap-sensus-keselamatan-bulanan" + five,
             jo,
             {"frmLaporanSensusBulananKeselamatan.Cetak(2024-02-10, 2024-02-29, 1001, Sri, false)"}},
            {"cetak-lap-sensus-keselamatan-tahunan" + five,
             jo,
             {"frmLaporanSensusTahunanKeselamatan.Cetak(2024-02-10, 2024-02-29, 1001, Sri, false)"}},
            {"cetak-lap-sensus-keselamatan-Harian" + five,
             jo,
             {"frmLaporanSensusHarianKeselamatan.Cetak(2024-02-10, 2024-02-29, 1001, Sri, false)"}},
            {"cetak-lap-sensus-keselamatan-Harian=9&a=2024-02-10&b=2024-02-29&c=&d=Sri", kMissing, {}},
            {"cetak-lap-insiden-keomite-mutu=1&a=LI-1&b=false&c=extra",
             R"({"Status":"Cetak Laporan Pmkp","by":"vdk@tarnel"})",
             {"frmLaporanInsedenKeKomiteMutu.Cetak(LI-1, false)"}},
            {"cetak-lap-sensus-keselamatan-harian" + five, R"({"Status":"Error"})", {}},
            {"cetak-lap-sensus-keselamatan-Bulanan" + five, R"({"Status":"Error"})", {}},
            {"", "", {}},
        });
}

} // namespace
