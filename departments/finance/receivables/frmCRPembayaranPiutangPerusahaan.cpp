/*
 * Prints what guarantor companies paid on posted receivables. There are three entry points: every
 * payment of one posting or of all postings, the payments of a period filtered by company and
 * posting, and a per-day recap of a period. The first two build WHERE conditions whose values are
 * bound through QueryParams, then share printPayments. printPayments opens the query once in Rs1
 * to sum the amount for the words, then hands the same SQL and values to the report. cetakRekap
 * writes its own query into the second report slot, and every procedure catches its errors and
 * shows them in a box.
 */
#include "departments/finance/receivables/frmCRPembayaranPiutangPerusahaan.h"

#include "common/format/Format.h"
#include "common/words/Terbilang.h"
#include "departments/finance/receivables/CompanyReceivables.h"
#include "departments/finance/receivables/ReceivableAmounts.h"
#include "departments/report_window/ReportQuery.h"
#include "service/db/Koneksi.h"

using namespace receivables;
using report_window::QueryParams;
using service::db::Rs1;
using service::db::SqlText;

namespace {

// These indices are passed to newReport to tell the payment listing from the daily recap.
constexpr int kPayments = 0;
constexpr int kRecap = 1;
// The listing and the recap print under this one key, so they share a stored printer choice.
const QString kPrintKey = QStringLiteral("LaporanPembayaranPiutangPerusahaan");

// A payment is a receipt of group 76 on the bill of a posted invoice line.
// A bill may have several posted guarantor bills: its receipt counts once,
// under the first posting (by number) that the conditions keep.
QString paymentsSql(const QString& conditions) {
    // conditions is pasted into the WHERE as text, so every user value in it must arrive through a
    // QueryParams placeholder. DISTINCT ON keeps, per receipt, the row with the lowest posting
    // number. For example, a receipt on a bill posted under P2 and P1 survives once, under P1, so
    // the outer sum counts its amount once. The inner JOIN on the receipt drops posted lines whose
    // bill has no receipt, even though the joins before it are LEFT.
    return QStringLiteral(R"sql(
SELECT tglsbm, noposting, idrekanan, namarekanan, statusenabled, keteranganlainnya,
       sum(totaldibayar) AS totaldibayar
FROM (SELECT DISTINCT ON (sbm.norec) sbm.tglsbm, php.noposting, rkn.id AS idrekanan, rkn.namarekanan,
             php.statusenabled, sbm.keteranganlainnya, sbm.totaldibayar
      FROM postinghutangpiutang_t php
      LEFT JOIN strukpelayananpenjamin_t spp ON spp.norec = php.nostrukfk
      JOIN strukbuktipenerimaan_t sbm ON sbm.nostrukfk = spp.nostrukfk
      LEFT JOIN strukpelayanan_t spy ON spy.norec = spp.nostrukfk
      LEFT JOIN pasiendaftar_t pd ON pd.norec = spy.noregistrasifk
      LEFT JOIN rekanan_m rkn ON rkn.id = pd.objectrekananfk
      LEFT JOIN strukposting_t sp ON sp.noposting = php.noposting
      WHERE )sql") +
           conditions + QStringLiteral(R"sql(
      ORDER BY sbm.norec, php.noposting, php.norec) payments
GROUP BY tglsbm, noposting, idrekanan, namarekanan, statusenabled, keteranganlainnya
ORDER BY tglsbm, noposting
)sql");
}

// The test on sp.statusenabled also drops every posting line with no strukposting row, since a
// NULL from the LEFT JOIN is never true.
QString paymentConditions() {
    return QStringLiteral("sp.statusenabled = true AND sbm.objectkelompoktransaksifk = ") +
           QString::number(kReceivablePayments);
}

// An empty number adds nothing, which widens the query to every posting. Otherwise the number is
// bound, not pasted.
QString optionalPosting(QueryParams& q, const QString& noPosting) {
    return noPosting.isEmpty() ? QString() : QStringLiteral(" AND php.noposting = ") + q.bind(noPosting);
}

} // namespace

frmCRPembayaranPiutangPerusahaan::frmCRPembayaranPiutangPerusahaan()
    : ReportForm(report_window::DirectPrint::InstalledPrinterOnly, companyReportStyle(true)) {}

// The query runs twice: once here in Rs1 for the amount in words, and once by the report itself.
// Both runs get the same SQL and values, so the words match the printed rows.
void frmCRPembayaranPiutangPerusahaan::printPayments(const QString& conditions, const QVariantList& values,
                                                     const QString& period, const QString& namaPrinted,
                                                     const QString& view) {
    auto& rpt = newReport(QStringLiteral("crPembayaranPiutangPerusahaan"), kPayments);
    SqlText = paymentsSql(conditions);
    service::db::OpenRs1(SqlText, values);
    const double paid = wholeSumOf(Rs1, QStringLiteral("totaldibayar"));
    rpt.Database().AddADOCommand(service::db::DbConnectionString(), {SqlText, values});
    rpt.SetText(QStringLiteral("txtNamaPrinted"), namaPrinted);
    // Cetak passes a null QString, which leaves txtPeriode as the report design has it. Only a
    // non-null period replaces the text.
    if (!period.isNull()) rpt.SetText(QStringLiteral("txtPeriode"), period);
    rpt.SetUnboundFieldSource(QStringLiteral("fldNamaRekanan"), QStringLiteral("{ado.namarekanan}"));
    rpt.SetUnboundFieldSource(QStringLiteral("fldNoPosting"), QStringLiteral("{ado.noposting}"));
    rpt.SetUnboundFieldSource(QStringLiteral("fldKeterangan"), QStringLiteral("{ado.keteranganlainnya}"));
    rpt.SetUnboundFieldSource(QStringLiteral("fldTanggal"), QStringLiteral("{ado.tglsbm}"));
    rpt.SetUnboundFieldSource(QStringLiteral("fldTotalDibayar"), QStringLiteral("{ado.totaldibayar}"));
    rpt.SetText(QStringLiteral("txtTerbilang"), amountInWords(paid));
    ShowOrPrint(rpt, view, kPrintKey);
}

void frmCRPembayaranPiutangPerusahaan::Cetak(QString& noPosting, QString& namaPrinted, QString& view) {
    try {
        beginPrintProcedure();
        QueryParams q;
        // With no period condition, the payment conditions alone open the WHERE, so they must come
        // first here.
        const QString conditions = paymentConditions() + optionalPosting(q, noPosting);
        printPayments(conditions, q.values(), QString(), namaPrinted, view);
    } catch (const std::exception& error) {
        showErrorBox(error);
    }
}

void frmCRPembayaranPiutangPerusahaan::cetakTgl(QString& tglAwal, QString& tglAkhir, QString& idPerusahaan,
                                                QString& noCollecting, QString& namaPrinted, QString& view) {
    try {
        beginPrintProcedure();
        QueryParams q;
        // In the period queries the period condition opens the WHERE, and " AND " joins it to the
        // payment conditions. The optional parts each bring their own leading " AND ".
        const QString conditions =
            report_window::periodCondition(q, QStringLiteral("sbm.tglsbm"), tglAwal, tglAkhir) +
            QStringLiteral(" AND ") + paymentConditions() +
            report_window::optionalId(q, QStringLiteral("rkn.id"), idPerusahaan) +
            optionalPosting(q, noCollecting);
        printPayments(conditions, q.values(), report_window::periodText(tglAwal, tglAkhir), namaPrinted,
                      view);
    } catch (const std::exception& error) {
        showErrorBox(error);
    }
}

void frmCRPembayaranPiutangPerusahaan::cetakRekap(QString& tglAwal, QString& tglAkhir, QString& idPerusahaan,
                                                  QString& namaPrinted, QString& view) {
    try {
        beginPrintProcedure();
        // The recap is headed by the month and year of the start date alone. A period from late in
        // one month into the next is titled by the first month.
        const QDate start = startDateOf(tglAwal);
        QueryParams q;
        const QString conditions =
            report_window::periodCondition(q, QStringLiteral("sbm.tglsbm"), tglAwal, tglAkhir) +
            QStringLiteral(" AND ") + paymentConditions() +
            report_window::optionalId(q, QStringLiteral("rkn.id"), idPerusahaan);
        auto& rpt = newReport(QStringLiteral("crRekapPembayaranPiutangPerusahaan"), kRecap);
        // The days print as "dd-MM-yyyy" and are ordered by the date itself,
        // so a period over two months keeps its days in calendar order. A
        // receipt counts once, however many posted guarantor bills its bill has.
        SqlText = QStringLiteral(R"sql(
SELECT tglbayar, adm, sum(totaldibayar) AS totaldibayar
FROM (SELECT DISTINCT ON (sbm.norec) to_char(sbm.tglsbm, 'DD-MM-YYYY') AS tglbayar, sbm.tglsbm::date AS hari,
             0 AS adm, sbm.totaldibayar
      FROM postinghutangpiutang_t php
      JOIN strukpelayananpenjamin_t spp ON spp.norec = php.nostrukfk
      JOIN strukbuktipenerimaan_t sbm ON sbm.nostrukfk = spp.nostrukfk
      JOIN strukpelayanan_t spy ON spy.norec = spp.nostrukfk
      JOIN strukposting_t sp ON sp.noposting = php.noposting
      JOIN pasiendaftar_t pd ON pd.norec = spy.noregistrasifk
      JOIN rekanan_m rkn ON rkn.id = pd.objectrekananfk
      WHERE )sql") +
                  conditions + QStringLiteral(R"sql() payments
GROUP BY tglbayar, adm
ORDER BY min(hari)
)sql");
        // q.command pairs the SQL with the values bound while the conditions were built. Unlike
        // printPayments, nothing is opened in Rs1 here, so the recap prints no amount in words.
        rpt.Database().AddADOCommand(service::db::DbConnectionString(), q.command(SqlText));
        rpt.SetText(QStringLiteral("txtNamaPrinted"), namaPrinted);
        rpt.SetText(QStringLiteral("txtPeriode"), QStringLiteral("Periode ") +
                                                      common::words::MonthName(start) + QStringLiteral(" ") +
                                                      common::format::Format(start, QStringLiteral("yyyy")));
        rpt.SetUnboundFieldSource(QStringLiteral("fldTanggal"), QStringLiteral("{ado.tglbayar}"));
        rpt.SetUnboundFieldSource(QStringLiteral("fldAdm"), QStringLiteral("{ado.adm}"));
        rpt.SetUnboundFieldSource(QStringLiteral("fldTotalDibayar"), QStringLiteral("{ado.totaldibayar}"));
        ShowOrPrint(rpt, view, kPrintKey);
    } catch (const std::exception& error) {
        showErrorBox(error);
    }
}
