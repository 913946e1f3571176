#include "departments/billdetails/frmCRCetakRincianBiayaBPJS.h"

#include "departments/billdetails/BillConventions.h"
#include "platform/report/Report.h"
#include "service/db/Koneksi.h"

using namespace billdetails;

namespace {

// $1 is the registration; every dated line is listed.
const char* kMainSql = R"sql(
SELECT tb.*
FROM temp_billing_t tb
WHERE tb.noregistrasi = $1 AND tb.tglpelayanan IS NOT NULL
ORDER BY tb.tglpelayanan, tb.namaproduk
)sql";

} // namespace

frmCRCetakRincianBiayaBPJS::frmCRCetakRincianBiayaBPJS() : ReportForm(billWindowStyle()) {}

void frmCRCetakRincianBiayaBPJS::CetakRincianBiaya(QString& strNoregistrasi, QString& strNoStruk,
                                                   QString& strNoKwitansi, QString& strIdPegawai,
                                                   QString& view) {
    Q_UNUSED(strNoStruk);
    Q_UNUSED(strNoKwitansi);
    beginPrintProcedure();
    auto& rpt = newReport(QStringLiteral("crRincianBiayaPelayananBPJS"));

    service::db::SqlText = QString::fromUtf8(kMainSql);
    BillAmounts amounts;
    amounts.deposit = readDeposit(strNoregistrasi);
    readDiscounts(strNoregistrasi, amounts);

    addMainCommand(rpt, strNoregistrasi);
    for (const char* column : {"noregistrasi",
                               "nocm",
                               "namapasienjk",
                               "unit",
                               "namakelaspd",
                               "dokterpj",
                               "tglregistrasi",
                               "tipepasien",
                               "jenisproduk",
                               "namaproduk",
                               "namakelas",
                               "dokter",
                               "jumlah",
                               "hargajual",
                               "diskon",
                               "total",
                               "ruangantindakan",
                               "nobilling",
                               "objectdepartemenfk",
                               "norec_pp",
                               "penulisresep",
                               "tglpelayanan"}) {
        bindColumn(rpt, QStringLiteral("fld") + QLatin1String(column), QLatin1String(column));
    }
    bindColumn(rpt, QStringLiteral("fldtglpelayanan2"), QStringLiteral("tglpelayanan"));
    bindColumnOrDash(rpt, QStringLiteral("fldnamakamar"), QStringLiteral("namakamar"));
    bindColumnOrDash(rpt, QStringLiteral("fldtglpulang"), QStringLiteral("tglpulang"));
    bindColumnOrDash(rpt, QStringLiteral("fldnamarekanan"), QStringLiteral("namarekanan"));
    setAmountFields(rpt, amounts);
    bindColumn(rpt, kFldPartnerTotal, QStringLiteral("totalprekanan"));
    bindColumn(rpt, kFldAmountDue, QStringLiteral("totalharusdibayar"));
    bindColumn(rpt, kFldUser, QStringLiteral("user"));
    fillVersionAndPrintedBy(rpt, strIdPegawai);

    rpt.OnFormat(QStringLiteral("Section12"), &frmCRCetakRincianBiayaBPJS::Section12_Format);

    ShowOrPrint(view, kKeyRincianBiayaPelayanan);
}

void frmCRCetakRincianBiayaBPJS::Section12_Format(platform::report::FormatContext& section) {
    // Total field A: the sum of the line totals (the deposit and the
    // discounts stand apart on this bill).
    const double a = amountOf(section.fieldValue(QStringLiteral("sumTotal")));
    section.SetText(QStringLiteral("txtTerbilang"), amountWords(a));
}
