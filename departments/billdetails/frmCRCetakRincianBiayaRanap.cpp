/*
 * Prints the inpatient bill of a registration: services summed per product and room, one
 * "Pemakaian Obat & Alkes" line per room prefix for what was prescribed, and the guarantors'
 * receivables in a subreport when there are any. CetakRincianBiayaRanap sets the main query, reads
 * the SEP row and amounts, and binds the report's columns and totals. It then runs the receivables
 * query on Rs2 to decide whether the subreport shows and gets its own command. Section14_Format
 * fills the totals section from the section's fields each time the engine formats it.
 */
#include "departments/billdetails/frmCRCetakRincianBiayaRanap.h"

#include "departments/billdetails/BillConventions.h"
#include "service/db/Koneksi.h"

using namespace billdetails;
using platform::report::FormatContext;

namespace {

// $1 is the registration. Services are summed per product and room over the
// whole stay; what a prescriber wrote (drugs and consumables) is summed into
// one line per room, the room cut to its first 10 characters as the back end
// names a ward's dispensing points. Lines are numbered services first, then
// the drug lines, each by room and item, so the numbering is the same on every
// print of the same bill.
const char* kMainSql = R"sql(
WITH src AS (
    SELECT tb.*, CAST(USER AS text) AS namauser
    FROM temp_billing_t tb
    WHERE tb.noregistrasi = $1
      AND tb.tglpelayanan IS NOT NULL
      AND tb.namaproduk NOT IN ('Biaya Administrasi', 'Biaya Materai')
),
lines AS (
    SELECT 1 AS part, '-'::text AS norec_pp, tglstruk, nobilling, nokwitansi, noregistrasi, nocm, namapasienjk,
           unit, objectdepartemenfk, dokterpj, tglregistrasi, tglpulang, namarekanan, ruangantindakan,
           namakelaspd, namaproduk, '-'::text AS penulisresep, '-'::text AS jenisproduk, sum(jumlah) AS jumlah,
           sum(total) AS total, namakamar, tipepasien, totalharusdibayar, totalprekanan, totalppenjamin,
           totalbiayatambahan, namauser
    FROM src
    WHERE penulisresep IS NULL
    GROUP BY tglstruk, nobilling, nokwitansi, noregistrasi, nocm, namapasienjk, unit, objectdepartemenfk,
             dokterpj, tglregistrasi, tglpulang, namarekanan, ruangantindakan, namakelaspd, namakamar,
             tipepasien, totalharusdibayar, totalprekanan, totalppenjamin, totalbiayatambahan, namauser,
             namaproduk
    UNION ALL
    SELECT 2, '-', tglstruk, nobilling, nokwitansi, noregistrasi, nocm, namapasienjk, unit, objectdepartemenfk,
           dokterpj, tglregistrasi, tglpulang, namarekanan, left(ruangantindakan, 10), namakelaspd,
           'Pemakaian Obat & Alkes', '-', '-', 0, sum(total), namakamar, tipepasien, totalharusdibayar,
           totalprekanan, totalppenjamin, totalbiayatambahan, namauser
    FROM src
    WHERE penulisresep IS NOT NULL
    GROUP BY tglstruk, nobilling, nokwitansi, noregistrasi, nocm, namapasienjk, unit, objectdepartemenfk,
             dokterpj, tglregistrasi, tglpulang, namarekanan, left(ruangantindakan, 10), namakelaspd, namakamar,
             tipepasien, totalharusdibayar, totalprekanan, totalppenjamin, totalbiayatambahan, namauser
),
numbered AS (
    SELECT lines.*, row_number() OVER (ORDER BY norec_pp, part, ruangantindakan, namaproduk) AS nomor
    FROM lines
)
SELECT norec_pp, tglstruk, nobilling, nokwitansi, noregistrasi, nocm, namapasienjk, unit, objectdepartemenfk,
       dokterpj, tglregistrasi, tglpulang, namarekanan, ruangantindakan, namakelaspd, namaproduk, penulisresep,
       jenisproduk, jumlah, total, namakamar, tipepasien, totalharusdibayar, totalprekanan, totalppenjamin,
       totalbiayatambahan, namauser, nomor
FROM numbered
ORDER BY nomor
)sql";

// The guarantors' shares of the registration's bills in force (a cancelled
// bill carries a status).
const char* kReceivablesSql = R"sql(
SELECT 'Piutang'::text AS jenis, sp.nostruk, rk.namarekanan, sp.tglstruk, sppd.totalppenjamin
FROM pasiendaftar_t pd
JOIN strukpelayanan_t sp ON sp.noregistrasifk = pd.norec AND sp.statusenabled IS NULL
JOIN strukpelayananpenjamindetail_t sppd ON sppd.nostrukfk = sp.norec
JOIN rekanan_m rk ON rk.id = sppd.kdrekananpenjamin
WHERE pd.noregistrasi = $1
ORDER BY sp.tglstruk, sp.nostruk, rk.namarekanan
)sql";

// The one name used both to switch the receivables subreport's visibility and to look it up.
const QString kSubreport = QStringLiteral("Subreport1");

} // namespace

frmCRCetakRincianBiayaRanap::frmCRCetakRincianBiayaRanap()
    : ReportForm(report_window::DirectPrint::InstalledPrinterOnly, billWindowStyle()) {}

void frmCRCetakRincianBiayaRanap::CetakRincianBiayaRanap(QString& strNoregistrasi, QString& strNoStruk,
                                                         QString& strNoKwitansi, QString& strIdPegawai,
                                                         QString& view) {
    // The receipt number is not read; strNoStruk reaches only applyTotalTotalTotal.
    Q_UNUSED(strNoKwitansi);
    beginPrintProcedure();
    auto& rpt = newReport(QStringLiteral("crRincianBiayaRanap"));

    service::db::SqlText = QString::fromUtf8(kMainSql);
    const SepRow sep = readSep(strNoregistrasi);
    BillAmounts amounts = readAmounts(strNoregistrasi);

    addMainCommand(rpt, strNoregistrasi);
    fillLetterhead(rpt, LetterheadLines::All);

    // nomor is the query's row_number: services (part 1) come before drug lines (part 2), each
    // ordered by room and item. norec_pp is '-' in both parts, so it does not split the order.
    bindColumns(rpt, {"noregistrasi", "nocm", "namapasienjk", "unit", "namakelaspd", "dokterpj",
                      "tglregistrasi", "tipepasien", "nomor", "namaproduk", "jumlah", "total",
                      "ruangantindakan", "nobilling", "objectdepartemenfk", "norec_pp", "penulisresep"});
    // On a drug line jumlah is the constant 0, so both quantity fields show 0 there. Drug lines
    // are grouped by the first ten characters of the room, so two rooms whose names agree that far
    // share one line.
    bindColumn(rpt, QStringLiteral("fldjumlah2"), QStringLiteral("jumlah"));
    bindStayColumnsOrDash(rpt);

    applyTotalTotalTotal(rpt, strNoStruk, amounts);
    applySep(rpt, sep);

    bindBillTotals(rpt, amounts, QStringLiteral("namauser"));
    fillVersionAndPrintedBy(rpt, strIdPegawai);

    // Read after the deposit, which shares Rs2.
    service::db::OpenRs2(QString::fromUtf8(kReceivablesSql), {strNoregistrasi});
    // Rs2 only tells whether any receivable exists. The subreport is given the same SQL and
    // registration as its own command and runs it itself.
    if (service::db::Rs2.RecordCount() > 0) {
        rpt.SetObjectVisible(kSubreport, true);
        auto& receivables = rpt.Subreport(kSubreport);
        receivables.Database().AddADOCommand(service::db::DbConnectionString(),
                                             {QString::fromUtf8(kReceivablesSql), {strNoregistrasi}});
        bindColumn(receivables, QStringLiteral("fldPiutangJenis"), QStringLiteral("jenis"));
        bindColumn(receivables, QStringLiteral("fldPiutangNoStruk"), QStringLiteral("nostruk"));
        bindColumn(receivables, QStringLiteral("fldPiutangRekanan"), QStringLiteral("namarekanan"));
        bindColumn(receivables, QStringLiteral("fldPiutangTanggal"), QStringLiteral("tglstruk"));
        bindColumn(receivables, QStringLiteral("fldPiutangTotal"), QStringLiteral("totalppenjamin"));
    } else {
        // Hidden rather than left empty when the registration has no bill in force that carries a
        // guarantor share.
        rpt.SetObjectVisible(kSubreport, false);
    }

    rpt.OnFormat(QStringLiteral("Section14"), &frmCRCetakRincianBiayaRanap::Section14_Format);

    ShowOrPrint(view, kKeyRincianBiayaRekap);
}

void frmCRCetakRincianBiayaRanap::Section14_Format(FormatContext& section) {
    // Total field A, the bill's total: the charged lines less both discounts.
    const double a = linesLessDiscounts(section);
    const double p = amountOf(section.fieldValue(kFldPartnerTotal));
    section.SetText(QStringLiteral("txtTotal"), wholeTotalText(a));
    section.SetText(QStringLiteral("txtBagianRekanan"), shareText(p));
    section.SetText(QStringLiteral("txtJumlahLain1"), shareText(amountOf(section.fieldValue(kFldConstant1))));
    section.SetText(QStringLiteral("txtBagianPasien"),
                    shareText(amountOf(section.fieldValue(kFldAmountDue))));
    section.SetText(QStringLiteral("txtJumlahLain2"), shareText(amountOf(section.fieldValue(kFldConstant2))));
    // The words prefer the partner's share. With p 1,200,000 and a 1,500,000 they spell 1,200,000;
    // with p 0 they spell a. The other figures are printed from the section's fields as they
    // stand.
    section.SetText(QStringLiteral("txtTerbilang"), amountWords(p != 0 ? p : a));
}
