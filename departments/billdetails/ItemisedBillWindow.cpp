/*
 * Prints the itemised bill of one registration for the three windows that pass a Lines value at
 * construction. printItemisedBill puts the window's claim-status condition into the shared query
 * and reads the SEP row and the bill amounts. It then binds the template fields and registers
 * three static section handlers before showing or printing. The handlers take only the section
 * context, so each time the engine formats a section they recompute totals A and B from that
 * section's sums and bound fields. The only member state is lines_, fixed when the window is
 * built.
 */
#include "departments/billdetails/ItemisedBillWindow.h"

#include "departments/billdetails/BillConventions.h"
#include "platform/report/Report.h"
#include "service/db/Koneksi.h"

namespace billdetails {

using platform::report::FormatContext;

namespace {

// $1 is the registration. The last condition (/*lines*/) is fixed text chosen
// by the window, never a request value. A chronic medicine of a BPJS patient
// is charged for 7/30 of its quantity: the quantity is a whole count, so the
// division is done in numeric arithmetic (an integer division would drop the
// fraction: 10 tablets would be charged as 2 instead of 2 1/3).
const char* kMainSql = R"sql(
SELECT tb.*,
       CASE WHEN tb.totalharusdibayar IS NULL OR tb.totaldibayar IS NULL THEN tb.totalharusdibayar
            WHEN tb.totalharusdibayar = tb.totaldibayar THEN 0
            ELSE tb.totalharusdibayar + tb.totaldibayar
       END::double precision AS bayarkeun,
       coalesce(tb.totalharusdibayar, 0)::double precision AS bayar,
       coalesce(tb.totaldibayar, 0)::double precision AS sudahbayar,
       CASE WHEN pp.iskronis AND tb.tipepasien = 'BPJS'
            THEN tb.jumlah::numeric * 7 / 30 * tb.hargajual
            ELSE tb.total
       END AS totals
FROM temp_billing_t tb
JOIN pelayananpasien_t pp ON pp.norec = tb.norec_pp
WHERE tb.noregistrasi = $1
  AND tb.tglpelayanan IS NOT NULL
  AND tb.namaproduk NOT IN ('Biaya Administrasi', 'Biaya Materai')
  AND /*lines*/
ORDER BY tb.tglpelayanan, tb.namaproduk
)sql";

QString linesCondition(ItemisedBillWindow::Lines lines) {
    switch (lines) {
    case ItemisedBillWindow::Lines::Claimed:
        return QStringLiteral("tb.statusklaim IN ('', 'DIKLAIM')");
    case ItemisedBillWindow::Lines::Unclaimed:
        return QStringLiteral("tb.statusklaim = 'TIDAK DIKLAIM'");
    case ItemisedBillWindow::Lines::All:
        break;
    }
    return QStringLiteral("tb.namaproduk NOT ILIKE '%tarif ambulan%'");
}

// The template's totals: A is the sum of the charged line amounts less both
// discounts (the bill's total, and the patient's share when no partner
// pays); B is A less the deposit (what is left to pay).
double totalFieldA(const FormatContext& section) {
    return linesLessDiscounts(section, QStringLiteral("sumTotals"));
}

// B subtracts the bound deposit field from A. For example, A of 1,000,000 with a deposit of
// 250,000 gives 750,000, and a deposit larger than A gives a negative B.
double totalFieldB(const FormatContext& section) {
    return totalFieldA(section) - amountOf(section.fieldValue(kFldDeposit));
}

// The partner's total comes from the field bound to column totalprekanan. Section11 and Section12
// treat exactly 0 as no partner paying.
double partnerTotal(const FormatContext& section) {
    return amountOf(section.fieldValue(kFldPartnerTotal));
}

} // namespace

// lines_ decides both the query condition and whether the admission date is bound. The window
// style is the default billWindowStyle().
ItemisedBillWindow::ItemisedBillWindow(Lines lines)
    : ReportForm(report_window::DirectPrint::InstalledPrinterOnly, billWindowStyle()), lines_(lines) {}

void ItemisedBillWindow::printItemisedBill(QString& strNoregistrasi, QString& strNoStruk,
                                           QString& strNoKwitansi, QString& strIdPegawai, QString& view) {
    Q_UNUSED(strNoKwitansi);
    beginPrintProcedure();
    auto& rpt = newReport(QStringLiteral("crRincianBiayaPelayanan"));

    // The placeholder is replaced as text before the query is stored in SqlText. QString::replace
    // replaces every occurrence and kMainSql holds one, so exactly one condition follows AND. Only
    // fixed text from linesCondition goes in; the registration stays the $1 parameter.
    service::db::SqlText =
        QString::fromUtf8(kMainSql).replace(QStringLiteral("/*lines*/"), linesCondition(lines_));
    const SepRow sep = readSep(strNoregistrasi);
    BillAmounts amounts = readAmounts(strNoregistrasi);

    addMainCommand(rpt, strNoregistrasi);
    fillLetterhead(rpt, LetterheadLines::All);

    bindColumns(
        rpt,
        {"noregistrasi",    "nocm",       "namapasienjk",       "unit",         "namakelaspd", "dokterpj",
         "tglregistrasi",   "tipepasien", "jenisprodukmaster",  "tglpelayanan", "namaproduk",  "namakelas",
         "dokter",          "jumlah",     "hargajual",          "diskon",       "total",       "sudahbayar",
         "ruangantindakan", "nobilling",  "objectdepartemenfk", "norec_pp",     "penulisresep"});
    bindColumn(rpt, QStringLiteral("fldtglpelayanan2"), QStringLiteral("tglpelayanan"));
    // Only the All window binds the admission-date field; the claimed and unclaimed bills leave
    // fldtglmasukranap unbound.
    if (lines_ == Lines::All)
        bindColumn(rpt, QStringLiteral("fldtglmasukranap"), QStringLiteral("tglmasukranap"));
    bindStayColumnsOrDash(rpt);

    applyTotalTotalTotal(rpt, strNoStruk, amounts);
    applySep(rpt, sep);

    setAmountFields(rpt, amounts);
    bindColumn(rpt, kFldPartnerTotal, QStringLiteral("totalprekanan"));
    bindColumn(rpt, kFldUser, QStringLiteral("user"));
    fillVersionAndPrintedBy(rpt, strIdPegawai);

    // The handlers are static and receive only the section, so every amount they print comes from
    // fields bound above (deposit, partner total) or from the template's sums.
    rpt.OnFormat(QStringLiteral("Section9"), &ItemisedBillWindow::Section9_Format);
    rpt.OnFormat(QStringLiteral("Section11"), &ItemisedBillWindow::Section11_Format);
    rpt.OnFormat(QStringLiteral("Section12"), &ItemisedBillWindow::Section12_Format);

    ShowOrPrint(view, kKeyRincianBiayaPelayanan);
}

// Both txtTotalB texts show the same B, and txtSudahBayar shows the amount of the fldsudahbayar
// field.
void ItemisedBillWindow::Section9_Format(FormatContext& section) {
    const QString b = amountText(totalFieldB(section));
    section.SetText(QStringLiteral("txtTotalB1"), b);
    section.SetText(QStringLiteral("txtTotalB2"), b);
    section.SetText(QStringLiteral("txtSudahBayar"),
                    amountText(amountOf(section.fieldValue(QStringLiteral("fldsudahbayar")))));
}

void ItemisedBillWindow::Section11_Format(FormatContext& section) {
    // txtJumlahLain1 and txtJumlahLain2 are zero on both branches, so they are set before the
    // choice.
    const QString zero = amountText(0);
    section.SetText(QStringLiteral("txtJumlahLain1"), zero);
    section.SetText(QStringLiteral("txtJumlahLain2"), zero);
    const double p = partnerTotal(section);
    // An exact zero picks the patient-pays layout: total and patient's share both show A, and the
    // partner's share shows 0. Any nonzero partner total, negative included, moves the whole
    // amount to the partner. For example, p of 2,500,000 shows 2,500,000 as total and as partner
    // share, and 0 as patient share.
    if (p == 0) {
        const QString a = amountText(totalFieldA(section));
        section.SetText(QStringLiteral("txtTotal"), a);
        section.SetText(QStringLiteral("txtBagianPasien"), a);
        section.SetText(QStringLiteral("txtBagianRekanan"), zero);
        section.SetText(QStringLiteral("txtJumlahLain3"), zero);
    } else {
        section.SetText(QStringLiteral("txtTotal"), amountText(p));
        section.SetText(QStringLiteral("txtBagianRekanan"), amountText(p));
        section.SetText(QStringLiteral("txtBagianPasien"), zero);
    }
}

void ItemisedBillWindow::Section12_Format(FormatContext& section) {
    const double p = partnerTotal(section);
    // The words follow the same choice as Section11: a nonzero partner total is spelled out,
    // otherwise B. With no partner, A of 500,000 and a deposit of 200,000, the words give 300,000.
    section.SetText(QStringLiteral("txtTerbilang"), amountWords(p != 0 ? p : totalFieldB(section)));
}

} // namespace billdetails
