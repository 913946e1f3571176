/*
 * Prints a registration's guaranteed-class bill: every dated line of the billing table except
 * administration and stamp fees, in date and item order. Each line carries its origin class's
 * name, price and total beside its own. After binding the columns, totals, SEP and operator, it
 * registers Section11_Format for the shares and Section14_Format for the total in words.
 */
#include "departments/billdetails/frmCRCetakRincianBiaya_kelasdijamin.h"

#include "departments/billdetails/BillConventions.h"
#include "platform/report/Report.h"
#include "service/db/Koneksi.h"

using namespace billdetails;

namespace {

// $1 is the registration. Ambulance fares stay on this bill.
const char* kMainSql = R"sql(
SELECT tb.*
FROM temp_billing_t tb
WHERE tb.noregistrasi = $1
  AND tb.tglpelayanan IS NOT NULL
  AND tb.namaproduk NOT IN ('Biaya Administrasi', 'Biaya Materai')
ORDER BY tb.tglpelayanan, tb.namaproduk
)sql";

} // namespace

frmCRCetakRincianBiaya_kelasdijamin::frmCRCetakRincianBiaya_kelasdijamin()
    : ReportForm(report_window::DirectPrint::InstalledPrinterOnly, billWindowStyle()) {}

void frmCRCetakRincianBiaya_kelasdijamin::CetakRincianBiaya(QString& strNoregistrasi, QString& strNoStruk,
                                                            QString& strNoKwitansi, QString& strIdPegawai,
                                                            QString& view) {
    // Neither the receipt number nor applyTotalTotalTotal is used on this bill.
    Q_UNUSED(strNoStruk);
    Q_UNUSED(strNoKwitansi);
    beginPrintProcedure();
    auto& rpt = newReport(QStringLiteral("crRincianBiayaPelayanan_kelasdijamin"));

    service::db::SqlText = QString::fromUtf8(kMainSql);
    const SepRow sep = readSep(strNoregistrasi);
    BillAmounts amounts = readAmounts(strNoregistrasi);

    addMainCommand(rpt, strNoregistrasi);
    fillLetterhead(rpt, LetterheadLines::All);

    // bindItemLineColumns covers the ordinary line fields; the three *_kelasasal columns are the
    // origin-class figures printed beside them.
    bindItemLineColumns(rpt);
    bindColumns(rpt, {"nama_kelasasal", "hargajual_kelasasal", "total_kelasasal"});
    bindStayColumnsOrDash(rpt);
    // The user column comes from tb.*, since this query selects no namauser.
    bindBillTotals(rpt, amounts, QStringLiteral("user"));
    applySep(rpt, sep);
    fillVersionAndPrintedBy(rpt, strIdPegawai);

    rpt.OnFormat(QStringLiteral("Section11"), &frmCRCetakRincianBiaya_kelasdijamin::Section11_Format);
    rpt.OnFormat(QStringLiteral("Section14"), &frmCRCetakRincianBiaya_kelasdijamin::Section14_Format);

    ShowOrPrint(view, kKeyRincianBiayaPelayanan);
}

void frmCRCetakRincianBiaya_kelasdijamin::Section11_Format(platform::report::FormatContext& section) {
    // Total field A: the lines' totals in their own class.
    const double a = amountOf(section.fieldValue(QStringLiteral("sumTotal")));
    section.SetText(QStringLiteral("txtTotal"), wholeTotalText(a));
    section.SetText(QStringLiteral("txtBagianRekanan"),
                    shareText(amountOf(section.fieldValue(kFldPartnerTotal))));
    section.SetText(QStringLiteral("txtJumlahLain1"), shareText(amountOf(section.fieldValue(kFldConstant1))));
    const double due = amountOf(section.fieldValue(kFldAmountDue));
    // A negative amount due prints as 0: due −50000 shows 0, while due 250000 shows 250000.
    section.SetText(QStringLiteral("txtBagianPasien"), shareText(due >= 0 ? due : 0.0));
    section.SetText(QStringLiteral("txtJumlahLain2"), shareText(amountOf(section.fieldValue(kFldConstant2))));
}

// Spells the origin-class total, not the sumTotal that Section11 prints as txtTotal.
void frmCRCetakRincianBiaya_kelasdijamin::Section14_Format(platform::report::FormatContext& section) {
    // Total field C: the lines' totals priced at their origin (guaranteed) class.
    section.SetText(QStringLiteral("txtTerbilang"),
                    amountWords(amountOf(section.fieldValue(QStringLiteral("sumTotalKelasAsal")))));
}
