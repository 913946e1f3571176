#include "departments/billdetails/frmCRCetakRincianBiaya_kelasdijamin.h"

#include "common/format/Format.h"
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

// Pattern W: the whole total; pattern V: the shares and further amounts.
const QString kPatternW = QStringLiteral("##,##0.00");
const QString kPatternV = QStringLiteral("##,##0.#0");

} // namespace

frmCRCetakRincianBiaya_kelasdijamin::frmCRCetakRincianBiaya_kelasdijamin() : ReportForm(billWindowStyle()) {}

void frmCRCetakRincianBiaya_kelasdijamin::CetakRincianBiaya(QString& strNoregistrasi, QString& strNoStruk,
                                                            QString& strNoKwitansi, QString& strIdPegawai,
                                                            QString& view) {
    Q_UNUSED(strNoStruk);
    Q_UNUSED(strNoKwitansi);
    beginPrintProcedure();
    auto& rpt = newReport(QStringLiteral("crRincianBiayaPelayanan_kelasdijamin"));

    service::db::SqlText = QString::fromUtf8(kMainSql);
    const SepRow sep = readSep(strNoregistrasi);
    BillAmounts amounts;
    amounts.deposit = readDeposit(strNoregistrasi);
    readDiscounts(strNoregistrasi, amounts);

    addMainCommand(rpt, strNoregistrasi);
    fillLetterhead(rpt, LetterheadLines::All);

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
                               "nama_kelasasal",
                               "hargajual_kelasasal",
                               "total_kelasasal",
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
    applySep(rpt, sep);
    fillVersionAndPrintedBy(rpt, strIdPegawai);

    rpt.OnFormat(QStringLiteral("Section11"), &frmCRCetakRincianBiaya_kelasdijamin::Section11_Format);
    rpt.OnFormat(QStringLiteral("Section14"), &frmCRCetakRincianBiaya_kelasdijamin::Section14_Format);

    ShowOrPrint(view, kKeyRincianBiayaPelayanan);
}

void frmCRCetakRincianBiaya_kelasdijamin::Section11_Format(platform::report::FormatContext& section) {
    using common::format::Format;
    // Total field A: the lines' totals in their own class.
    const double a = amountOf(section.fieldValue(QStringLiteral("sumTotal")));
    section.SetText(QStringLiteral("txtTotal"), Format(common::format::roundHalfEven(a), kPatternW));
    section.SetText(QStringLiteral("txtBagianRekanan"),
                    Format(amountOf(section.fieldValue(kFldPartnerTotal)), kPatternV));
    section.SetText(QStringLiteral("txtJumlahLain1"),
                    Format(amountOf(section.fieldValue(kFldConstant1)), kPatternV));
    const double due = amountOf(section.fieldValue(kFldAmountDue));
    section.SetText(QStringLiteral("txtBagianPasien"), Format(due >= 0 ? due : 0.0, kPatternV));
    section.SetText(QStringLiteral("txtJumlahLain2"),
                    Format(amountOf(section.fieldValue(kFldConstant2)), kPatternV));
}

void frmCRCetakRincianBiaya_kelasdijamin::Section14_Format(platform::report::FormatContext& section) {
    // Total field C: the lines' totals priced at their origin (guaranteed) class.
    section.SetText(QStringLiteral("txtTerbilang"),
                    amountWords(amountOf(section.fieldValue(QStringLiteral("sumTotalKelasAsal")))));
}
