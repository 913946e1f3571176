/*
 * Routes the accounting print actions to the journal windows. Each row of a static action table
 * names an action, the window method to call and a caption. journal() builds a call that hands the
 * request's first seven values to that method in order. Several rows pick the method by the
 * department value in p3. akuntansi passes the query text and the table to Dispatch and returns
 * its reply.
 */
#include "departments/finance/accounting/frmAkuntansi.h"

#include "departments/finance/accounting/frmLaporanJurnaAdmin.h"
#include "departments/finance/accounting/frmLaporanJurnalAdminDetail.h"
#include "departments/finance/accounting/frmLaporanJurnalBalik.h"
#include "departments/finance/accounting/frmLaporanJurnalBalikDetail.h"
#include "departments/finance/accounting/frmLaporanJurnalDetail.h"
#include "departments/finance/accounting/frmLaporanJurnalDetailRev.h"
#include "departments/finance/accounting/frmLaporanJurnalHarian.h"
#include "departments/finance/accounting/frmLaporanJurnalPenjamin.h"
#include "departments/finance/accounting/frmLaporanJurnalRev.h"
#include "departments/router/Dispatch.h"

using namespace departments::router;

namespace {

// Every call passes p0 to p6, the action pair's own value first. p3 is the
// department of rows 1 to 7: 16 the inpatient wards. A p3 that is no number
// takes the branch its test guards: the outpatient method in rows 1, 2, 4
// and 5, the inpatient one in rows 6 and 7; those two answer nothing for any
// other number.
template <auto Method> RowCall journal() {
    // The seven positions match the print methods' seven QString parameters. For the
    // administration journals these are idKasir, tglAwal, tglAkhir, idDepartemen, idRuangan,
    // namaPrinted and view.
    return call<Method>(p(0), p(1), p(2), p(3), p(4), p(5), p(6));
}

// Built once, on first use, as a function-local static. Rows 3, 8 and 9 always call their single
// method; the others branch on p3. With p3 = "16", every branching row calls its Inap method. With
// "18", rows 1, 2, 4 and 5 call the outpatient method, while rows 6 and 7 answer nothing, because
// their one fallback covers only a p3 that is no number. Row 4's inpatient entry also carries its
// own caption.
const ActionTable& accountingActions() {
    // The index of the request value that the branching rows test.
    constexpr int department = 3;
    // The only number listed in any row of the table.
    constexpr double inpatient = 16;
    // clang-format off
    static const ActionTable table = {
    /* 1 */ {"cetak-jurnal",
             byListedNumber(department, {{inpatient, {journal<&frmLaporanJurnalHarian::CetakLaporanJurnalInap>()}}},
                            {journal<&frmLaporanJurnalHarian::CetakLaporanJurnal>()},
                            {journal<&frmLaporanJurnalHarian::CetakLaporanJurnal>()}),
             "Cetak Jurnal", noBy},
    /* 2 */ {"cetak-jurnal-detail",
             byListedNumber(department, {{inpatient, {journal<&frmLaporanJurnalDetail::CetakLaporanJurnalInap>()}}},
                            {journal<&frmLaporanJurnalDetail::CetakLaporanJurnal>()},
                            {journal<&frmLaporanJurnalDetail::CetakLaporanJurnal>()}),
             "Cetak Jurnal", noBy},
    /* 3 */ {"cetak-jurnal-penjamin", journal<&frmLaporanJurnalPenjamin::CetakLaporanJurnal>(), "Cetak Jurnal", noBy},
    /* 4 */ {"cetak-jurnal-balik",
             byListedNumber(department,
                            {{inpatient, {journal<&frmLaporanJurnalBalik::CetakLaporanJurnalBalikInap>(),
                                          "Cetak Jurnal Inap"}}},
                            {journal<&frmLaporanJurnalBalik::CetakLaporanJurnalBalik>()},
                            {journal<&frmLaporanJurnalBalik::CetakLaporanJurnalBalik>()}),
             "Cetak Jurnal", noBy},
    /* 5 */ {"cetak-jurnal-balik-detail",
             byListedNumber(department,
                            {{inpatient, {journal<&frmLaporanJurnalBalikDetail::CetakLaporanJurnalBalikDetailInap>()}}},
                            {journal<&frmLaporanJurnalBalikDetail::CetakLaporanJurnalBalikDetail>()},
                            {journal<&frmLaporanJurnalBalikDetail::CetakLaporanJurnalBalikDetail>()}),
             "Cetak Jurnal", noBy},
    /* 6 */ {"cetak-jurnal-administrasi",
             byListedNumber(department, {{inpatient, {journal<&frmLaporanJurnaAdmin::CetakLaporanJurnalInap>()}}},
                            {journal<&frmLaporanJurnaAdmin::CetakLaporanJurnalInap>()}),
             "Cetak Jurnal", noBy},
    /* 7 */ {"cetak-jurnal-administrasi-detail",
             byListedNumber(department,
                            {{inpatient, {journal<&frmLaporanJurnalAdminDetail::CetakLaporanJurnalInap>()}}},
                            {journal<&frmLaporanJurnalAdminDetail::CetakLaporanJurnalInap>()}),
             "Cetak Jurnal", noBy},
    /* 8 */ {"cetak-jurnal-rev", journal<&frmLaporanJurnalRev::CetakLaporanJurnal>(), "Cetak Jurnal", noBy},
    /* 9 */ {"cetak-jurnal-detail-rev", journal<&frmLaporanJurnalDetailRev::CetakLaporanJurnal>(), "Cetak Jurnal",
             noBy},
    };
    // clang-format on
    return table;
}

} // namespace

QByteArray frmAkuntansi::akuntansi(const QString& QueryText) {
    // The name string goes to Dispatch alongside the table; the reply body is whatever Dispatch
    // builds for the matched row.
    return Dispatch(QStringLiteral("frmAkuntansi.akuntansi"), accountingActions(), QueryText);
}
