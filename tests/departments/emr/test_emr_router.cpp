// The EMR router: every row's call and reply through the print seam, the
// radiology row and the progress-note rows, and how the query text is read.
#include "departments/emr/frmRekamMedisElektronik.h"
#include "tests/support/department/RouterTable.h"

namespace {

using testsupport::department::replyBody;
using Case = testsupport::department::RouterCase;

// Reply expected from a row that called its window; the tests compare it through replyBody with
// the router's answer.
const QString kPrinting = R"({"Status":"Sedang Dicetak!!","by":"vdk@tarnel"})";
// Reply of the radiology row, which calls no window.
const QString kNotAvailable = R"({"Status":"Error","Message":"Dokumen belum tersedia"})";
// Reply when the query carries fewer arguments than the row's window takes.
const QString kMissing = R"({"Status":"Error","Message":"Parameter tidak lengkap"})";

// Wraps the router table so that each test gives only queries, replies and expected calls.
class EmrRouter : public testsupport::department::RouterTest {
protected:
    // Sends one query to frmRekamMedisElektronik::Fungsi and returns the raw reply bytes.
    QByteArray fungsi(const QString& query) { return table.request(frmRekamMedisElektronik::Fungsi, query); }
    void expectCases(const std::vector<Case>& cases) { table.expect(frmRekamMedisElektronik::Fungsi, cases); }
};

// Every row receives the same four arguments a1 to a4. The expected call string therefore shows
// how many of them each window takes, e.g. the Injeksi row's window uses a1 and a2 and ignores c
// and d.
TEST_F(EmrRouter, EveryRowCallsItsWindowAndAnswers) {
    struct Row {
        const char* key;
        const char* call; // none: no window is called
        QString reply;
    };
    const std::vector<Row> rows = {
        {"cek-konek", nullptr, R"({"Status":"Ok!!"})"},
        {"cetak-tindakan-anastersi-Umum", "frmCetakTindakanAnastesiUmum.Cetak(a1, a2)", kPrinting},
        {"cetak-tindakan-fiksasi-mekanik", "frmCetakTindakanFiksasi.Cetak(a1, a2)", kPrinting},
        {"cetak-tindakan-injeksi", "frmCetakTindakanInjeksi.Cetak(a1, a2)", kPrinting},
        {"cetak-tindakan-ECT", "frmCetakTindakanECT.Cetak(a1, a2)", kPrinting},
        {"cetak-surat-pernyataan-penolakan", "frmCetakSuratPernyataanPenolakan.Cetak(a1, a2)", kPrinting},
        {"cetak-pemberian-informasi", "frmCetakPemberianInformasi.Cetak(a1, a2)", kPrinting},
        {"cetak-barang-milik-pasien", "frmCetakSuratBarangMilikPasien.Cetak(a1, a2)", kPrinting},
        {"cetak-kebutuhan-rencana-pulang", "frmCetakKebutuhanRencanaPulang.Cetak(a1, a2)", kPrinting},
        {"cetak-tindakan-infus", "frmCetakTindakanInfus.Cetak(a1, a2)", kPrinting},
        {"cetak-tindakan-kateter", "frmCetakTindakanKateter.Cetak(a1, a2)", kPrinting},
        {"cetak-surat-permintaan-ri", "frmCetakSuratPermintaanRawatInap.Cetak(a1, a2, a3)", kPrinting},
        {"cetak-emr-asesmen-gd", "frmCetakEmrAsesmenMedisGadar.Cetak(a1, a2, a3)", kPrinting},
        {"cetak-emr-asesmen-rj", "frmCetakEmrAsesmenMedisRaJal.Cetak(a1, a2, a3)", kPrinting},
        {"cetak-emr-asesmen-keperawatan-jiwa-anakremaja-rj",
         "frmCetakEmrAsesmenKeperawatanJiwaARRaJal.Cetak(a1, a2, a3)", kPrinting},
        {"cetak-emr-hasilrad", nullptr, kNotAvailable},
        {"cetak-emr-skrining-pasien", "frmCetakEmrSkriningPasien.Cetak(a1, a2, a3)", kPrinting},
        {"cetak-emr-skrining-pasien-igd", "frmCetakEmrSkriningPasienIGD.Cetak(a1, a2, a3)", kPrinting},
        {"cetak-emr-triase-pengkajian-igd", "frmCetakEmrTriasePengkajianIGD.Cetak(a1, a2, a3)", kPrinting},
        {"cetak-emr-asesmen-awal-keperawatan-igd", "frmCetakEmrAsesmenAwalKeperawatanIGD.Cetak(a1, a2, a3)",
         kPrinting},
        {"cetak-emr-laporan-operasi", "frmCetakLaporanOperasi.Cetak(a1, a2, a3, a4)", kPrinting},
        {"cetak-emr-pemulasaraan-jenazah", "frmCetakEmrPemulasaranJenazah.Cetak(a1, a2, a3)", kPrinting},
        {"cetak-emr-cppt-ranap", "frmCetakEmrCpptRanap.Cetak(a1, a2, a3, a4)", kPrinting},
        {"cetak-emr-cppt-rajal", "frmCetakEmrCppt.Cetak(a1, a2, a3, a4)", kPrinting},
        {"cetak-emr-asesmen-awal-medis-igd", "frmCetakEmrAsesmenAwalMedisIGD.Cetak(a1, a2, a3)", kPrinting},
        {"cetak-emr-asesmen-awal-medis-ranap", "frmCetakEmrAsesmenAwalMedisRanap.Cetak(a1, a2, a3)",
         kPrinting},
        {"cetak-emr-catatan-edukasi", "frmCetakEmrCatatanEdukasi.Cetak(a1, a2, a3)", kPrinting},
        {"cetak-emr-surat-keterangan-lahir", "frmCetakEmrKeteranganKelahiran.Cetak(a1, a2, a3, a4)",
         kPrinting},
        {"cetak-emr-cppt-rajal-new", "frmCetakEmrCpptNew.Cetak(a1, a2, a3, a4)", kPrinting},
    };
    // A row with no call expects an empty call list, so the table also checks that no window was
    // called.
    std::vector<Case> cases;
    for (const Row& row : rows)
        cases.push_back({QString::fromLatin1(row.key) + "=x&a=a1&b=a2&c=a3&d=a4", row.reply,
                         row.call ? QStringList{QString::fromLatin1(row.call)} : QStringList{}});
    expectCases(cases);
}

// Arguments are read by position, not by name. Empty names in "=00950001&=E-1&=false" still fill
// the three slots, and empty values are accepted. A missing third argument, a bare "b" without
// "=", or an empty pair "&&" each answer Parameter tidak lengkap.
TEST_F(EmrRouter, TheQueryText) {
    const QString rj = "frmCetakEmrAsesmenMedisRaJal.Cetak";
    // Key lookup is case-sensitive: "cetak-tindakan-ect" misses the ECT row and answers a bare
    // Error, as does a query that starts with "&". A second "=" cuts the value at it, so
    // "00950001=hilang" reaches the window as 00950001. Arguments beyond those a window takes are
    // dropped, and an empty query gives an empty reply.
    expectCases({
        {"cek-konek", R"({"Status":"Ok!!"})", {}},
        {"cek-konek=1&a=00950001&b=false", R"({"Status":"Ok!!"})", {}},
        {"cetak-emr-asesmen-rj=9&=00950001&=E-1&=false", kPrinting, {rj + "(00950001, E-1, false)"}},
        {"cetak-emr-asesmen-rj=9&a=00950001&b=E-1", kMissing, {}},
        {"cetak-emr-asesmen-rj=9&a=00950001&b&c=false", kMissing, {}},
        {"cetak-emr-asesmen-rj=9&a=00950001&&c=false", kMissing, {}},
        {"cetak-emr-asesmen-rj=9&a=&b=&c=", kPrinting, {rj + "(, , )"}},
        {"cetak-tindakan-ect=1&a=00950001&b=false", R"({"Status":"Error"})", {}},
        {"cetak-tindakan-injeksi=1&a=00950001=hilang&b=false",
         kPrinting,
         {"frmCetakTindakanInjeksi.Cetak(00950001, false)"}},
        {"cetak-tindakan-injeksi=1&a=1&b=false&c=x&d=y&e=z&f=w",
         kPrinting,
         {"frmCetakTindakanInjeksi.Cetak(1, false)"}},
        {"&cetak-tindakan-injeksi=1&a=1&b=false", R"({"Status":"Error"})", {}},
        {"cetak-emr-hasilrad", kNotAvailable, {}},
        {"", "", {}},
    });
}

// realWindows replaces the recorded calls with the real progress-note sheets. With all four
// arguments, each sheet finds no data for this query and answers so. With the view argument left
// out, the missing-parameter reply comes back instead.
TEST_F(EmrRouter, ProgressNoteRowsReachTheirSheets) {
    // The real sheets: keys that select nothing answer so, and nothing prints.
    table.realWindows();
    const QString noData = R"({"Status":"Error","Message":"Data tidak ditemukan"})";
    for (const char* key : {"cetak-emr-cppt-ranap", "cetak-emr-cppt-rajal", "cetak-emr-cppt-rajal-new"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(fungsi(QString::fromLatin1(key) + "=1&a=00950001&b=APD&c=E&d=false"), replyBody(noData));
        EXPECT_EQ(fungsi(QString::fromLatin1(key) + "=1&a=00950001&b=APD&c=E"), replyBody(kMissing));
    }
    // Neither the no-data replies nor the missing-parameter replies may leave a print job.
    EXPECT_TRUE(recorder.jobs().isEmpty());
}

} // namespace
