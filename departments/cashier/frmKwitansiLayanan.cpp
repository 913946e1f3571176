/*
 * Prints the receipt for one payment. `readLines` fills the report with the lines prepared for
 * that payment, mapped through `kColumns`. A second query opens the payment's own summary on
 * `Rs2`, and only its first row is read. The cashier, payment date, payment number, tendered
 * amount and change come from that row. The paid sum is rounded by `roundReceiptTotal`, which
 * gives both the rounding added and the rounded total. Section handlers are installed last, just
 * before `ShowOrPrint`, with the `RupiahFromRoundedText` words mode.
 */
#include "departments/cashier/frmKwitansiLayanan.h"

#include "common/format/Format.h"
#include "departments/cashier/ReceiptRounding.h"
#include "departments/cashier/ServiceReceipt.h"
#include "service/db/Koneksi.h"

using common::format::Format;
using service::db::OpenRs2;
using service::db::Rs2;

namespace {

// The lines come ready-made from `temp_kwitansilayanan_t`. Its `nosbmfk` is matched against the
// payment norec, which is bound as `$1`.
const char* kLinesSql = R"sql(
SELECT * FROM temp_kwitansilayanan_t WHERE nosbmfk = $1
)sql";

// Tendered and change fall back to 0 when NULL, and `totaldibayar` is summed over the grouped
// columns. A payment with no linked login or employee still yields a row, because of the LEFT
// JOINs; its cashier name is then NULL and `Text()` falls back to "-".
const char* kPaymentSql = R"sql(
SELECT to_char(sbm.tglsbm, 'DD-MM-YYYY') AS tglsbm, sum(sbm.totaldibayar) AS totaldibayar,
       coalesce(sbm.totalkembalian, 0) AS totalkembalian, coalesce(sbm.totaluang, 0) AS totaluang,
       pg2.namalengkap AS namakasir, sbm.nosbm
FROM strukbuktipenerimaan_t sbm
LEFT JOIN loginuser_s lu ON lu.id = sbm.objectpegawaipenerimafk
LEFT JOIN pegawai_m pg2 ON pg2.id = lu.objectpegawaifk
WHERE sbm.norec = $1
GROUP BY sbm.tglsbm, pg2.namalengkap, sbm.nosbm, sbm.totalkembalian, sbm.totaluang
)sql";

// The order of entries is fixed: each position is one receipt field as `FieldColumns` defines it.
// The same column can fill several positions, as "jumlah" and "namadokter?" do here.
const cashier::service_receipt::FieldColumns kColumns = {
    "noregistrasi",
    "nocm?",
    "namapasien",
    "jk?",
    "detailjenisproduk",
    "ruanganperiksa",
    "kelompokpasien",
    "namapenjamin",
    "asalrujukan",
    "ruangakhir",
    "jumlah",
    "namakamar?",
    "",
    "namadokter?",
    "namadokter?",
    "",
    "tglregistrasi",
    "tglpelayanan",
    "namaproduk",
    "hargasatuan",
    "diskon",
    "jumlah",
    "total",
    "alamatlengkap",
    "dpjp",
};

// Used for the tendered amount and the change.
const QString kAmountPattern = QStringLiteral("#,##0.#0");
// Used for the rounding and the rounded total, each printed with a "Rp. " prefix.
const QString kTotalPattern = QStringLiteral("##,##0.00");

} // namespace

frmKwitansiLayanan::frmKwitansiLayanan()
    : ReportForm(report_window::DirectPrint::DefaultPrinter,
                 {.caption = QStringLiteral("Orbalin"), .loadKey = QStringLiteral("LaporanPasienPulang")}) {}

void frmKwitansiLayanan::Cetak(QString& strNorec, QString& strKeterangan, QString& strIdPegawai,
                               QString& strKembalian, QString& view) {
    Q_UNUSED(strKeterangan);
    Q_UNUSED(strKembalian);
    namespace receipt = cashier::service_receipt;
    // The print procedure is begun before the report is created; `restoreMousePointer` at the end
    // closes it.
    beginPrintProcedure();
    auto& rpt = newReport(QStringLiteral("Cr_cetakkwitansiayanan"));

    receipt::readLines(rpt, kLinesSql, strNorec, kColumns);
    OpenRs2(kPaymentSql, {strNorec});

    const QString birthDate = receipt::birthDateText();

    // Without a payment row the receipt still prints, with dashes and zeros.
    QString cashierName = QStringLiteral("-"), paidOn = QStringLiteral("-"),
            paymentNumber = QStringLiteral("-");
    // The change defaults to the text "0" and the tendered amount to the number 0; both only reach
    // the report through `Format`.
    QVariant change = QStringLiteral("0"), tendered = 0;
    qint64 paid = 0;
    if (!Rs2.Eof()) {
        cashierName = Rs2.Text("namakasir", QStringLiteral("-"));
        paidOn = Rs2.Text("tglsbm", QStringLiteral("-"));
        paymentNumber = Rs2.Text("nosbm", QStringLiteral("-"));
        change = Rs2.Fields("totalkembalian");
        tendered = Rs2.Fields("totaluang");
        // `totaldibayar` is rounded half to even before the cast, so the cast does not simply drop
        // a fraction. For example, 12345.5 becomes 12346 and 12344.5 becomes 12344.
        paid = qint64(common::format::roundHalfEven(Rs2.Fields("totaldibayar").toDouble()));
    }

    rpt.SetText("txtOperator", strIdPegawai.toUpper());
    rpt.SetText("txtTglBayar", paidOn);
    rpt.SetText("txtTglLahir", birthDate);
    rpt.SetText("txtUangDiterima", Format(tendered, kAmountPattern));
    rpt.SetText("txtKembalian", Format(change, kAmountPattern));

    // `rounded.rounding` is the amount added and `rounded.total` is the payable sum. With no
    // payment row, `paid` is 0 and both are computed from 0.
    const auto rounded = cashier::roundReceiptTotal(paid);
    rpt.SetText("txtPembulatan", QStringLiteral("Rp. ") + Format(double(rounded.rounding), kTotalPattern));
    rpt.SetText("txtTotalBayar", QStringLiteral("Rp. ") + Format(double(rounded.total), kTotalPattern));
    rpt.SetText("txtKasir", cashierName);
    rpt.SetText("txtNoBayar", paymentNumber);
    // The receivable receipts pass `Words::Upper` here. This receipt uses the
    // rupiah-from-rounded-text mode instead.
    receipt::installSectionHandlers(rpt, receipt::Words::RupiahFromRoundedText);

    // "KwitansiLayananRajal" is passed to `ShowOrPrint` together with `view`.
    ShowOrPrint(view, QStringLiteral("KwitansiLayananRajal"));
    restoreMousePointer();
}
