// The accounting router: request to reply and to the call it makes, with the
// windows stood in for.
#include "departments/finance/accounting/frmAkuntansi.h"
#include "tests/support/department/RouterTable.h"

namespace {

using Case = testsupport::department::RouterCase;
using AccountingRouter = testsupport::department::RouterTest;

TEST_F(AccountingRouter, RequestsAndReplies) {
    const QString jurnal = R"({"Status":"Cetak Jurnal"})";
    const QString inap = R"({"Status":"Cetak Jurnal Inap"})";
    const QString missing = R"({"Status":"Error","Message":"Parameter tidak lengkap"})";
    const QString error = R"({"Status":"Error"})";
    // Seven pairs with p3 as given.
    auto q = [](const QString& action, const QString& p3) {
        return action + "=K1&a=2024-12-02 00:00:00&b=2024-12-02 23:59:59&c=" + p3 + "&d=&e=Sri&f=false";
    };
    auto args = [](const QString& p3) {
        return "(K1, 2024-12-02 00:00:00, 2024-12-02 23:59:59, " + p3 + ", , Sri, false)";
    };
    const std::vector<Case> cases = {
        {"", "", {}},
        // row 1: 16 inpatient; any other number, letters or empty outpatient
        {q("cetak-jurnal", "16"), jurnal, {"frmLaporanJurnalHarian.CetakLaporanJurnalInap" + args("16")}},
        {q("cetak-jurnal", "18"), jurnal, {"frmLaporanJurnalHarian.CetakLaporanJurnal" + args("18")}},
        {q("cetak-jurnal", "abc"), jurnal, {"frmLaporanJurnalHarian.CetakLaporanJurnal" + args("abc")}},
        {q("cetak-jurnal", ""), jurnal, {"frmLaporanJurnalHarian.CetakLaporanJurnal" + args("")}},
        {q("cetak-jurnal", "016"), jurnal, {"frmLaporanJurnalHarian.CetakLaporanJurnalInap" + args("016")}},
        {q("cetak-jurnal-detail", "16"),
         jurnal,
         {"frmLaporanJurnalDetail.CetakLaporanJurnalInap" + args("16")}},
        {q("cetak-jurnal-detail", "x"), jurnal, {"frmLaporanJurnalDetail.CetakLaporanJurnal" + args("x")}},
        {q("cetak-jurnal-penjamin", "16"),
         jurnal,
         {"frmLaporanJurnalPenjamin.CetakLaporanJurnal" + args("16")}},
        // row 4 answers its own status for the inpatient branch only
        {q("cetak-jurnal-balik", "16"),
         inap,
         {"frmLaporanJurnalBalik.CetakLaporanJurnalBalikInap" + args("16")}},
        {q("cetak-jurnal-balik", "18"),
         jurnal,
         {"frmLaporanJurnalBalik.CetakLaporanJurnalBalik" + args("18")}},
        {q("cetak-jurnal-balik", "ab"),
         jurnal,
         {"frmLaporanJurnalBalik.CetakLaporanJurnalBalik" + args("ab")}},
        {q("cetak-jurnal-balik-detail", "16"),
         jurnal,
         {"frmLaporanJurnalBalikDetail.CetakLaporanJurnalBalikDetailInap" + args("16")}},
        {q("cetak-jurnal-balik-detail", "24"),
         jurnal,
         {"frmLaporanJurnalBalikDetail.CetakLaporanJurnalBalikDetail" + args("24")}},
        // rows 6 and 7: 16 or no number the inpatient method, any other number nothing at all
        {q("cetak-jurnal-administrasi", "16"),
         jurnal,
         {"frmLaporanJurnaAdmin.CetakLaporanJurnalInap" + args("16")}},
        {q("cetak-jurnal-administrasi", "x"),
         jurnal,
         {"frmLaporanJurnaAdmin.CetakLaporanJurnalInap" + args("x")}},
        {q("cetak-jurnal-administrasi", ""),
         jurnal,
         {"frmLaporanJurnaAdmin.CetakLaporanJurnalInap" + args("")}},
        {q("cetak-jurnal-administrasi", "18"), "", {}},
        {q("cetak-jurnal-administrasi-detail", "16"),
         jurnal,
         {"frmLaporanJurnalAdminDetail.CetakLaporanJurnalInap" + args("16")}},
        {q("cetak-jurnal-administrasi-detail", "x"),
         jurnal,
         {"frmLaporanJurnalAdminDetail.CetakLaporanJurnalInap" + args("x")}},
        {q("cetak-jurnal-administrasi-detail", "18"), "", {}},
        // rows 8 and 9 pass p3 and p4 as description / detail type and posting number / room
        {"cetak-jurnal-rev=2412PN00001&a=2024-12-02&b=&c=Jurnal Pendapatan&d=POST-1&e=Sri&f=true",
         jurnal,
         {"frmLaporanJurnalRev.CetakLaporanJurnal(2412PN00001, 2024-12-02, , Jurnal Pendapatan, POST-1, Sri, "
          "true)"}},
        {"cetak-jurnal-detail-rev=2412PN00001&a=2024-12-02&b=&c=BEDAHARGA&d=&e=Sri&f=false",
         jurnal,
         {"frmLaporanJurnalDetailRev.CetakLaporanJurnal(2412PN00001, 2024-12-02, , BEDAHARGA, , Sri, "
          "false)"}},
        // six pairs: nothing printed; the administration rows still answer nothing for another number
        {"cetak-jurnal=K1&a=1&b=2&c=18&d=&e=Sri", missing, {}},
        {"cetak-jurnal-balik=K1&a=1&b=2&c=16&d=&e=Sri", missing, {}},
        {"cetak-jurnal-administrasi=K1&a=1&b=2&c=18&d=&e=Sri", "", {}},
        {"cetak-jurnal-administrasi=K1&a=1&b=2", missing, {}},
        // the action pair without "=" cannot pass p0; a value is cut at its second "="; pairs after 6 ignored
        {"cetak-jurnal&a=1&b=2&c=18&d=&e=Sri&f=false", missing, {}},
        {"cetak-jurnal=K1=x&zz=1=9&&c=18&&e=Sri&f=false&g=extra", missing, {}},
        {"cetak-jurnal=K1=x&zz=1=9&=2&c=18&=&e=Sri&f=false&g=extra",
         jurnal,
         {"frmLaporanJurnalHarian.CetakLaporanJurnal(K1, 1, 2, 18, , Sri, false)"}},
        // exact keys only
        {q("Cetak-jurnal", "18"), error, {}},
        {q("cetak-jurnal ", "18"), error, {}},
        {"&" + q("cetak-jurnal", "18"), error, {}},
        {"cek-konek", error, {}},
    };
    table.expect(frmAkuntansi::akuntansi, cases);
}

} // namespace
