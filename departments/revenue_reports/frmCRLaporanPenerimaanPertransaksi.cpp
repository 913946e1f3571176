/*
 * Lists the receipts dated in the period, one row per receipt and payment-method row, labelling
 * each by kind of transaction and showing its cash and non-cash parts. The statement is one
 * template filled with the period, the doctor, room and cashier filters, and four shared pieces.
 * Those pieces split a receipt into its payment rows and keep the bill amounts on a single row.
 * The printed-by name and the period go through fillTransactionTexts.
 */
#include "departments/revenue_reports/frmCRLaporanPenerimaanPertransaksi.h"

#include "departments/revenue_reports/PaymentParts.h"
#include "departments/revenue_reports/ReceiptTransactions.h"
#include "service/db/Koneksi.h"

using namespace revenue_reports;
using service::db::SqlText;

namespace {

// %1 the period, %2 the filters, %3 the cash columns, %4 the payment part,
// %5 the first row of a bill, %6 the payment-method rows. The registration is
// looked at before the bill number. A row carries its own payment part and a
// bill's own amounts stand on its first row, so the totals count each once.
const char* kListSql = R"sql(
SELECT CASE WHEN pd.noregistrasi IS NOT NULL THEN 'Pelayanan Umum'
            WHEN sp.nostruk LIKE 'NL%' THEN 'Laundry'
            WHEN substr(sp.nostruk, 1, 2) = 'OB' THEN 'Farmasi' END AS jenistransaksi,
       %3,
       coalesce(pd.noregistrasi, sp.nostruk) AS noregistrasi, sbm.tglsbm, ps.nocm,
       coalesce(ps.namapasien, sp.namapasien_klien) AS namapasien,
       coalesce(kp.kelompokpasien, 'Non Layanan') AS kelompokpasien, ru.namaruangan, pg.namalengkap,
       pg2.namalengkap AS kasir, %4 AS totaldibayar,
       CASE WHEN %5 THEN coalesce(sp.totalprekanan, 0) END AS "hutangPenjamin",
       CASE WHEN %5 THEN sp.totalharusdibayar END AS totalharusdibayar, lu.namauser AS "namaLogin"
FROM strukbuktipenerimaan_t sbm
%6
LEFT JOIN carabayar_m cb ON cb.id = sbmc.objectcarabayarfk
JOIN strukpelayanan_t sp ON sp.norec = sbm.nostrukfk
LEFT JOIN loginuser_s lu ON lu.id = sbm.objectpegawaipenerimafk
LEFT JOIN pegawai_m pg2 ON pg2.id = lu.objectpegawaifk
LEFT JOIN pasiendaftar_t pd ON pd.norec = sp.noregistrasifk
LEFT JOIN pasien_m ps ON ps.id = sp.nocmfk
LEFT JOIN pegawai_m pg ON pg.id = pd.objectpegawaifk
LEFT JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk
LEFT JOIN kelompokpasien_m kp ON kp.id = pd.objectkelompokpasienlastfk
WHERE %1%2
ORDER BY pd.noregistrasi NULLS LAST, sbm.tglsbm, sbm.norec, cb.id, sbmc.norec
)sql";

} // namespace

frmCRLaporanPenerimaanPertransaksi::frmCRLaporanPenerimaanPertransaksi()
    : ReportForm(report_window::DirectPrint::DefaultPrinter, revenueWindowStyle(kKeyLaporanPenerimaan)) {}

void frmCRLaporanPenerimaanPertransaksi::CetakLaporanPenerimaanPertransaksi(QString& idKasir, QString& tglAwal,
                                                                            QString& tglAkhir, QString& idRuangan,
                                                                            QString& idDokter, QString& view,
                                                                            QString& strIdPegawai) {
    beginPrintProcedure();
    QueryParams q;
    // The period is on the receipt date sbm.tglsbm, so a bill is listed by when it was paid, not
    // when it was billed.
    const QString period = periodCondition(q, QStringLiteral("sbm.tglsbm"), tglAwal, tglAkhir);
    // transactionFilters takes the doctor, room and cashier ids in that order and returns the text
    // for %2, which follows the period directly in the WHERE.
    const QString filters = transactionFilters(q, idDokter, idRuangan, idKasir);
    auto& rpt = newReport(QStringLiteral("crPenerimaanPertransaksi"));
    // The multi-argument arg fills every placeholder in one pass, so %5, which appears twice, is
    // set in both places. The literal 'NL%' stays as written because a % not followed by a digit
    // is not a placeholder.
    SqlText = QString::fromUtf8(kListSql).arg(period, filters, kCashColumns, kPaymentPart, kFirstRowOfBill,
                                              kPaymentRowsJoin);
    rpt.Database().AddADOCommand(service::db::DbConnectionString(), q.command(SqlText));
    fillTransactionTexts(rpt, strIdPegawai, tglAwal, tglAkhir);
    // jenistransaksi is NULL for a bill that has no registration and whose number starts with
    // neither NL nor OB.
    bindColumns(rpt, {"kasir", "tglsbm", "namaruangan", "jenistransaksi", "nocm", "noregistrasi", "namapasien",
                      "kelompokpasien", "totaldibayar", "hutangPenjamin", "totalharusdibayar", "tunai",
                      "nontunai"});
    ShowOrPrint(view, kKeyLaporanPenerimaan);
}
