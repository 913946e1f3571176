// The two pharmacy routers: every row's reply and the call it hands the
// windows, the failure replies, the copy count of the labels, and what the
// rows of documents not in this build answer.
#include "departments/pharmacy/FormFarmasi.h"
#include "departments/pharmacy/frmFarmasiApotik.h"
#include "tests/departments/pharmacy/PharmacyFixture.h"
#include "tests/support/department/RouterTable.h"

namespace pharmacytest {
namespace {

using testsupport::department::replyBody;
using Case = testsupport::department::RouterCase;

// Builds the JSON reply the routers send. reply("Ok!!") gives {"Status":"Ok!!"}, and a non-null by
// adds a second member such as "by":"@tarnel". The values are inserted unescaped, so they must
// contain no quote.
QString reply(const char* status, const char* by = nullptr) {
    QString json = QString(R"({"Status":"%1")").arg(status);
    if (by) json += QString(R"(,"by":"%1")").arg(by);
    return json + "}";
}

// These are the four failure bodies: a bare Error for an unknown or malformed key, then messages
// for missing values, an unusable copy count, and a document whose window is not in the build.
const QString kError = R"({"Status":"Error"})";
const QString kMissing = R"({"Status":"Error","Message":"Parameter tidak lengkap"})";
const QString kBadCount = R"({"Status":"Error","Message":"Jumlah cetak tidak valid"})";
const QString kNotAvailable = R"({"Status":"Error","Message":"Dokumen belum tersedia"})";

// Runs router cases on the pharmacy fixture. The table sends requests into a route and compares
// the reply with the window calls it records.
class Routers : public testsupport::department::RouterTestOn<PharmacyTest, kPrinters, false> {
protected:
    // Stands in for the windows: records each call and delivers.
    void recordCalls() { table.standIn(); }
    QByteArray farmasi(const QString& query) { return table.request(FormFarmasi::Farmasi, query); }
};

struct Row {
    const char* key;
    const char* status;
    const char* by;
    const char* call; // the call with p0 = "v0" and p1..p7 = "a1".."a7"
};

// Rows 13 and 14 offer their values to a window the system does not have
// (and never will): without the test's stand-in they answer so.
const Row kPharmacyRows[] = {
    {"cetak-RekapPenjualanHarian", "Cetak Rekap Penjualan Harian Farmasi", nullptr,
     "frmCRPenjualanHarianFarmasi.CetakPenjualanHarianFarmasi(v0, a1, a2, a3, a4, a5, a6)"},
    {"cetak-RekapPenjualanHarianBebas", "Cetak Rekap Penjualan Harian Farmasi", nullptr,
     "frmCRPenjualanHarianFarmasi.CetakPenjualanHarianFarmasiBebas(v0, a1, a2, a3, a4, a5, a6)"},
    {"cetak-RekapPenjualanFarmasi", "Cetak Rekap Penjualan Harian Farmasi", nullptr,
     "frmCRPenjualanFarmasi.CetakPenjualanFarmasi(v0, a1, a2, a3, a4, a5, a6)"},
    {"cetak-PenjualanObatPerDokter", "Cetak Penjualan Obat Per Dokter", nullptr,
     "frmCRPenjualanObatPerDokter.CetakPenjualanObatPerDokter(v0, a1, a2, a3, a4, a5, a6)"},
    {"cetak-LabelFarmasi", "Cetak Label Farmasi", nullptr, "frmCetakLabelFarmasi.CetakLabelFarmasi(v0, a1)"},
    {"cetak-LabelFarmasiAdmin", "Cetak Label Farmasi", nullptr,
     "frmCetakLabelFarmasiAdmin.CetakLabelFarmasi(v0, a1)"},
    {"cetak-LabelFarmasiKemo", "Cetak Label Farmasi", nullptr,
     "frmCetakLabelFarmasiKemo.CetakLabelFarmasi(v0, a1)"},
    {"cetak-LabelFarmasiTPN", "Cetak Label Farmasi", nullptr,
     "frmCetakLabelFarmasiTPN.CetakLabelFarmasi(v0, a1)"},
    {"cetak-DetailPengeluaranObat", "Cetak Penjualan Obat Per Dokter", nullptr,
     "frmCRDetailPengeluaranObat.Cetak(v0, a1, a2, a3, a4, a5, a6)"},
    {"cetak-DetailPengeluaranObatBebas", "Cetak Detail Penjualan Obat Non Layanan", nullptr,
     "frmCRPenjualanObatBebas.Cetak(v0, a1, a2, a3, a4, a5, a6, a7)"},
    {"cetak-RekapPenjualanKaryawan", "Cetak Penjualan Obat Non Layanan Karyawan", nullptr,
     "frmCRPenjualanKaryawanFarmasi.Cetak(v0, a1, a2, a3, a4, a5, a6, a7)"},
    {"cetak-RekapReturObat", "Cetak Detail Penjualan Obat Non Layanan", nullptr,
     "frmCRLaporanRekapRetur.Cetak(v0, a1, a2, a3, a4)"},
    {"cetak-detailPemakaianVaksin", "Cetak Detail Penjualan Obat Non Layanan", nullptr,
     "PemakaianVaksin.CetakDetail(v0, a1, a2, a3, a4)"},
    {"cetak-RekapPemakaianVaksin", "Cetak Detail Penjualan Obat Non Layanan", nullptr,
     "PemakaianVaksin.cetakRekap(v0, a1, a2, a3, a4)"},
    {"cetak-LabelFarmasiOB", "Cetak Label Farmasi", nullptr,
     "frmCetakLabelFarmasiOB.CetakLabelFarmasiOB(v0, a1)"},
    {"cetak-LabelFarmasiCeklis", "Cetak Label Farmasi", nullptr,
     "frmCetakLabelFarmasi.CetakLabelFarmasiCeklis(v0, a1, a2, a3)"},
    {"cetak-LabelIdentitasPasien", "Cetak Label Farmasi", nullptr,
     "frmCetakLabelIdentitasPasien.CetakLabel(v0, a1, a2)"},
    {"cetak-DetailPenjualanObat", "Cetak Detail Penjualan Obat", nullptr,
     "frmPenjualanObatDetail.Cetak(v0, a1, a2, a3, a4, a5, a6)"},
    {"cetak-RekapPenjualanObat", "Cetak Rekap Penjualan Obat", nullptr,
     "frmPenjualanObatDetail.cetakRekap(v0, a1, a2, a3, a4, a5, a6)"},
    {"cetak-DetailPenjualanObat-Bhp", "Cetak Detail Penjualan Obat", nullptr,
     "frmPenjualanObatBhp.Cetak(v0, a1, a2, a3, a4, a5, a6)"},
    {"cetak-RekapPenjualanObat-Bhp", "Cetak Rekap Penjualan Obat", nullptr,
     "frmPenjualanObatBhp.cetakRekap(v0, a1, a2, a3, a4, a5, a6)"},
    {"cetak-LabelFarmasiKecil", "Cetak Label Farmasi", nullptr,
     "frmCetakLabelFarmasiKecil.CetakLabelFarmasi(v0, a1)"},
    {"cetak-LabelFarmasiRekap", "Cetak Label Farmasi", nullptr,
     "frmCetakLabelFarmasiRekap.CetakLabelFarmasi(v0, a1, a2)"},
    {"cetak-buktiantrianfarmasi", "Sedang Dicetak!!", "jo@tarnel",
     "frmCetakAntrianFarmasi.cetakBuktiAntrianFarmasi(v0, a1, a2)"},
    {"cetak-LabelFarmasiKecil-ceklis", "Cetak Label Farmasi", nullptr,
     "frmCetakLabelFarmasiKecil.CetakLabelKecilCeklis(v0, a1, a2, a3)"},
    {"cetak-LabelFarmasiRekap-ceklis", "Cetak Label Farmasi", nullptr,
     "frmCetakLabelFarmasiRekap.CetakLabelFarmasiRekapCeklis(v0, a1, a2, a3, a4)"},
    {"cetak-LabelFarmasiOBKecil", "Cetak Label Farmasi", nullptr,
     "frmCetakLabelFarmasiOB.CetakLabelFarmasiOBKecil(v0, a1)"},
    {"cetak-KwitansiApotik", "Cetak Detail Penjualan Obat", nullptr,
     "frmKwitansiApotik.Cetak(v0, a1, a2, a3, a4, a5, a6)"},
    {"cetak-formulir-delegasi-pemberi-obat", "Delegasi Pemberian Obat", "vdk@tarnel",
     "frmCetakFormasiDelegasiPemberianObat.Cetak(a1, a2)"},
    {"cetak-labelrekap-rajal", "Cetak Label Farmasi", nullptr,
     "frmCetakLabelFarmasiRajal.CetakLabelFarmasiRekapRajal(v0, a1)"},
    {"cetak-LabelFarmasiBiru-ceklis", "Cetak Label Farmasi", nullptr,
     "frmCetakLabelFarmasiBiru.CetakLabelFarmasiBiruCeklis(v0, a1, a2, a3)"},
    {"cetak-LabelIdentitasPasienOB", "Cetak Label Farmasi", nullptr,
     "frmCetakLabelIdentitasPasienOB.CetakLabel(v0, a1, a2)"},
};

// Appended to a key, this makes pair 0 read key=v0, followed by nine pairs holding a1..a9. Each
// method reads only as many values as its call shows, so a8 and a9 check that surplus pairs are
// ignored. The keys a..i are arbitrary, because only positions count.
const QString kAllPairs = "=v0&a=a1&b=a2&c=a3&d=a4&e=a5&f=a6&g=a7&h=a8&i=a9";

TEST_F(Routers, EveryPharmacyRowAnswersAndCalls) {
    // Pins the table at 32 rows, so a row dropped from this list cannot quietly shrink the
    // coverage.
    ASSERT_EQ(std::size(kPharmacyRows), 32u);
    recordCalls();
    std::vector<Case> cases;
    // Each row becomes one case: the key plus kAllPairs as the query, the reply built from status
    // and by, and exactly one recorded call.
    for (const Row& row : kPharmacyRows)
        cases.push_back({row.key + kAllPairs, reply(row.status, row.by), {row.call}});
    table.expect(FormFarmasi::Farmasi, cases);
}

TEST_F(Routers, PharmacyRowsOfLaterDocumentsAnswerThatTheyAreNotThereYet) {
    // Without the test's stand-in, the rows whose window is not built answer
    // so, once their values are complete; the built rows are not among them.
    int pending = 0;
    // The skipped prefixes are the windows that exist, which leaves the two PemakaianVaksin rows.
    // Each of those must answer kNotAvailable, and counting them makes the test fail if a row
    // starts or stops being skipped.
    for (const Row& row : kPharmacyRows) {
        if (QString(row.call).startsWith("frmCetakAntrianFarmasi") ||
            QString(row.call).startsWith("frmCetakFormasiDelegasiPemberianObat") ||
            QString(row.call).startsWith("frmCetakLabel") ||
            QString(row.call).startsWith("frmCRPenjualan") || QString(row.call).startsWith("frmCRLaporanRekapRetur.") ||
            QString(row.call).startsWith("frmCRDetailPengeluaranObat.") ||
            QString(row.call).startsWith("frmPenjualanObat") || QString(row.call).startsWith("frmKwitansiApotik."))
            continue;
        EXPECT_EQ(farmasi(row.key + kAllPairs), replyBody(kNotAvailable)) << row.key;
        ++pending;
    }
    EXPECT_EQ(pending, 2);
}

TEST_F(Routers, PharmacyRequestsAndReplies) {
    recordCalls();
    const QString label = reply("Cetak Label Farmasi");
    const QString harian = reply("Cetak Rekap Penjualan Harian Farmasi");
    // An empty query gets an empty reply and no call, unlike an unknown key, which gets kError. An
    // empty but present value such as v= is passed on as an empty argument, while an absent pair
    // answers kMissing. Backslashes in a value reach the call unchanged.
    const std::vector<Case> cases = {
        {"", "", {}},
        // This route has no connection probe; letter case and blanks count.
        {"cek-konek=1", kError, {}},
        {"cetak-labelfarmasi=1&v=true", kError, {}},
        {"cetak-LabelFarmasi =1&v=true", kError, {}},
        {"=1&v=true", kError, {}},
        // A pair 0 without "=" holds no value for pattern L.
        {"cetak-LabelFarmasi&v=true", kMissing, {}},
        {"cetak-LabelFarmasi=N1&v=", label, {"frmCetakLabelFarmasi.CetakLabelFarmasi(N1, )"}},
        // Six pairs: the seventh (view) is missing; with it the report is called.
        {"cetak-RekapPenjualanHarian=rina&t1=2024-05-01&t2=2024-05-31&r=31&k=&p=", kMissing, {}},
        {"cetak-RekapPenjualanHarian=rina&t1=2024-05-01&t2=2024-05-31&r=31&k=&p=&v=false",
         harian,
         {"frmCRPenjualanHarianFarmasi.CetakPenjualanHarianFarmasi(rina, 2024-05-01, 2024-05-31, 31, , , "
          "false)"}},
        // A value is cut at a second "="; the keys of later pairs do not matter.
        {"cetak-LabelFarmasi=N1=x&anything=true=1",
         label,
         {"frmCetakLabelFarmasi.CetakLabelFarmasi(N1, true)"}},
        // A ninth pair never reaches a method: pattern B reads up to p7.
        {"cetak-RekapPenjualanKaryawan=u&a=1&b=2&c=3&d=4&e=5&f=6&g&h=9", kMissing, {}},
        // The delegation form does not pass p0, which may be empty or absent.
        {"cetak-formulir-delegasi-pemberi-obat=&noreg=2405000030&view=true",
         reply("Delegasi Pemberian Obat", "vdk@tarnel"),
         {"frmCetakFormasiDelegasiPemberianObat.Cetak(2405000030, true)"}},
        {"cetak-formulir-delegasi-pemberi-obat&noreg=2405000030&view=true",
         reply("Delegasi Pemberian Obat", "vdk@tarnel"),
         {"frmCetakFormasiDelegasiPemberianObat.Cetak(2405000030, true)"}},
        {"cetak-buktiantrianfarmasi=R\\2405\\0030&noreg=2405000030&view=false",
         reply("Sedang Dicetak!!", "jo@tarnel"),
         {"frmCetakAntrianFarmasi.cetakBuktiAntrianFarmasi(R\\2405\\0030, 2405000030, false)"}},
        {"cetak-buktiantrianfarmasi=R1&noreg=2405000030", kMissing, {}},
    };
    // expect sends each query to the pharmacy route and compares both the reply and the recorded
    // calls.
    table.expect(FormFarmasi::Farmasi, cases);
}

TEST_F(Routers, CounterRequestsAndReplies) {
    recordCalls();
    // These are the two success bodies of this route; the second one's by has nothing before the
    // @.
    const QString vdk = reply("Sedang Dicetak!!", "vdk@tarnel");
    const QString tarnel = reply("Sedang Dicetak!!", "@tarnel");
    const QString receipt = "frmCetakBuktiLayananFarmasi.cetakStrukResep";
    // A label call carries p1 and a copy count read from p2. " 2.5" gives 2 and "3.5" gives 4, so
    // halves go to the even neighbour and a leading blank is ignored. "x" gives 0 and is still
    // passed on. 40000, beyond what a short holds, is answered with kBadCount and no call. A p2
    // without "=" answers kMissing.
    const QString etiket = "frmFarmasiApotik.cetakEtiket";
    // The probe answers even with extra pairs, but only in lower case. The receipt calls put pair
    // 0 last, as in (a1, a2, a3, 7), while strukresep_old and struk-retur drop it. Values are cut
    // at a second "=", and a surplus pair d is ignored.
    const std::vector<Case> cases = {
        {"", "", {}},
        {"cek-konek", reply("Ok!!"), {}},
        {"cek-konek=1&x=2", reply("Ok!!"), {}},
        {"Cek-Konek", kError, {}},
        {"tidak-ada=1", kError, {}},
        // Every row with p0 = "7" and p1..p3 = "a1".."a3" (the label's copy count from p2 = "2").
        {"cetak-strukresep=7&a=a1&b=a2&c=a3", vdk, {receipt + "(a1, a2, a3, 7)"}},
        {"cetak-strukresep_old=7&a=a1&b=a2&c=a3", vdk, {"frmCetakFarmasiApotik.cetakStrukResep(a1, a2, a3)"}},
        {"cetak-struk-retur=7&a=a1&b=a2&c=a3", tarnel, {"frmCetakFarmasiRetur.cetakStrukRetur(a1, a2, a3)"}},
        {"cetak-label-etiket=7&a=a1&b=2&c=a3", tarnel, {etiket + "(a1, 2)"}},
        {"cetak-strukresep-ok=7&a=a1&b=a2&c=a3",
         vdk,
         {"frmCetakBuktiLayananFarmasi.cetakStrukResepOK(a1, a2, a3, 7)"}},
        {"cetak-strukresep-all=7&a=a1&b=a2&c=a3",
         vdk,
         {"frmCetakBuktiLayananFarmasiAll.cetakStrukResepAll(a1, a2, a3, 7)"}},
        // Pattern R needs a value in pair 0 (the counter); S and T do not.
        {"cetak-strukresep&a=SR-30&b=false&c=rina", kMissing, {}},
        {"cetak-strukresep=&a=SR-30&b=false&c=rina", vdk, {receipt + "(SR-30, false, rina, )"}},
        {"cetak-strukresep_old&a=SR-30&b=false&c=rina",
         vdk,
         {"frmCetakFarmasiApotik.cetakStrukResep(SR-30, false, rina)"}},
        {"cetak-strukresep=1&a=SR-30&b=false", kMissing, {}},
        {"cetak-strukresep=1&a=SR-30=x&b=false&c=rina=y&d=SR-99", vdk, {receipt + "(SR-30, false, rina, 1)"}},
        // Copy counts of the label, read from p2.
        {"cetak-label-etiket&a=SR-33&b=2", tarnel, {etiket + "(SR-33, 2)"}},
        {"cetak-label-etiket&a=SR-33&b= 2.5", tarnel, {etiket + "(SR-33, 2)"}},
        {"cetak-label-etiket&a=SR-33&b=3.5", tarnel, {etiket + "(SR-33, 4)"}},
        {"cetak-label-etiket&a=SR-33&b=x", tarnel, {etiket + "(SR-33, 0)"}},
        {"cetak-label-etiket&a=SR-33&b=40000", kBadCount, {}},
        {"cetak-label-etiket&a=SR-33", kMissing, {}},
        {"cetak-label-etiket&a=SR-33&b", kMissing, {}},
    };
    // The same checks run on the counter route, which frmFarmasiApotik::farmasiApotik handles
    // instead of FormFarmasi::Farmasi.
    table.expect(frmFarmasiApotik::farmasiApotik, cases);
}

} // namespace
} // namespace pharmacytest
