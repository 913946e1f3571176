/*
 * Implements the pieces every bill window shares: the letterhead and version texts, the
 * TOTALTOTALTOTAL rule, the amount fields and their text and word forms, three side queries, and
 * the binding of report fields to columns of the main command. The side queries fill a SepRow and
 * a BillAmounts, and the apply and set functions then write those into the Report. The code shares
 * state through the global recordsets Rs1, Rs2 and Rs3 and through service::db::SqlText.
 * addMainCommand reads SqlText when it is called, so the caller must set it first.
 */
#include "departments/billdetails/BillConventions.h"

#include "common/format/Format.h"
#include "common/words/Terbilang.h"
#include "departments/report_window/Letterhead.h"
#include "departments/report_window/ReportForm.h"
#include "service/db/HospitalProfile.h"
#include "service/db/Koneksi.h"

#include <QDate>

namespace billdetails {

using platform::report::Report;
using service::db::HospitalProfile;

namespace {

// coalesce turns a null nosep into "-". readSep reads only the first row, and the row's patient
// group decides whether the number is shown.
const char* kSepSql = R"sql(
SELECT coalesce(pa.nosep, '-') AS sep, pd.objectkelompokpasienlastfk AS "KelompokPasien"
FROM pemakaianasuransi_t pa
JOIN pasiendaftar_t pd ON pd.norec = pa.noregistrasifk
WHERE pd.noregistrasi = $1
)sql";

// sum over no matching lines is null, and amountOf turns that into 0. The literal 402611 here and
// in kDiscountSql must stay equal to kDepositProduct.
const char* kDepositSql = R"sql(
SELECT sum(pp.hargajual) AS "totalDeposit"
FROM pasiendaftar_t pd
JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = pd.norec
JOIN pelayananpasien_t pp ON pp.noregistrasifk = apd.norec
WHERE pd.noregistrasi = $1 AND pp.produkfk = 402611
)sql";

// A service without a product is not a deposit: its discounts count.
const char* kDiscountSql = R"sql(
SELECT sum(ppd.hargadiscount) AS hargadiscount, ppd.komponenhargafk
FROM pasiendaftar_t pd
JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = pd.norec
JOIN pelayananpasien_t pp ON pp.noregistrasifk = apd.norec
JOIN pelayananpasiendetail_t ppd ON ppd.pelayananpasien = pp.norec
WHERE pd.noregistrasi = $1 AND pp.produkfk IS DISTINCT FROM 402611
GROUP BY ppd.komponenhargafk
)sql";

} // namespace

// Only the caption and the load key are set; every other member keeps the default WindowStyle
// gives it.
report_window::WindowStyle billWindowStyle(const QString& loadKey) {
    report_window::WindowStyle style;
    style.caption = QStringLiteral("Halvenor");
    style.loadKey = loadKey;
    return style;
}

// --- letterhead ----------------------------------------------------------------------

QString hospitalNameText() {
    return HospitalProfile().FullName;
}

QString addressLineText() {
    return report_window::hospitalAddressLine();
}

QString contactLineText() {
    return report_window::hospitalContactLine();
}

QString placeLineText() {
    return report_window::hospitalPlace();
}

// The shared fill writes the name, address and contact texts. kTxtPlaceLine is written only with
// All, so under NoPlaceLine it keeps whatever the template holds.
void fillLetterhead(Report& report, LetterheadLines lines) {
    report_window::fillLetterhead(report);
    if (lines == LetterheadLines::All) report.SetText(kTxtPlaceLine, placeLineText());
}

QString versionText() {
    return report_window::versionText();
}

// The only change is upper-casing; an empty id stays empty.
QString printedByText(const QString& strIdPegawai) {
    return strIdPegawai.toUpper();
}

void fillVersionAndPrintedBy(Report& report, const QString& strIdPegawai) {
    report.SetText(kTxtVersion, versionText());
    report.SetText(kTxtPrintedBy, printedByText(strIdPegawai));
}

// --- TOTALTOTALTOTAL -----------------------------------------------------------------

bool isTotalTotalTotal(const QString& strNoStruk) {
    return strNoStruk == kTotalTotalTotal;
}

// `amounts` is changed through the reference, so this must run before setAmountFields for the zero
// deposit to reach kFldDeposit. The section is also shown explicitly when the rule does not apply.
void applyTotalTotalTotal(Report& report, const QString& strNoStruk, BillAmounts& amounts,
                          const QString& totalsSection) {
    const bool rule = isTotalTotalTotal(strNoStruk);
    if (rule) amounts.deposit = 0;
    report.SetSectionVisible(totalsSection, !rule);
}

// --- amounts -------------------------------------------------------------------------

void setAmountFields(Report& report, const BillAmounts& amounts) {
    report.SetFieldValue(kFldDeposit, amounts.deposit);
    report.SetFieldValue(kFldMedicalFeeDiscount, amounts.medicalFeeDiscount);
    report.SetFieldValue(kFldOtherDiscount, amounts.otherDiscount);
    report.SetFieldValue(kFldConstant1, 0.0);
    report.SetFieldValue(kFldConstant2, 0.0);
}

void bindBillTotals(Report& report, const BillAmounts& amounts, const QString& userColumn) {
    setAmountFields(report, amounts);
    bindColumn(report, kFldPartnerTotal, QStringLiteral("totalprekanan"));
    bindColumn(report, kFldAmountDue, QStringLiteral("totalharusdibayar"));
    bindColumn(report, kFldUser, userColumn);
}

// An invalid value, a null value and a value that does not convert all give 0. For example, a null
// sum from the deposit query becomes 0 rather than stopping the handler.
double amountOf(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return 0;
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok ? number : 0;
}

// Example: a sumTotal of 1,000,000 less a medical-fee discount of 50,000 and other discounts of
// 25,000 gives 925,000. A missing field counts as 0.
double linesLessDiscounts(const platform::report::FormatContext& section, const QString& sumField) {
    return amountOf(section.fieldValue(sumField)) - amountOf(section.fieldValue(kFldMedicalFeeDiscount)) -
           amountOf(section.fieldValue(kFldOtherDiscount));
}

// Rounding happens before Format receives the value, so Format never rounds a half on its own.
QString wholeTotalText(double amount) {
    return common::format::Format(common::format::roundHalfEven(amount), QStringLiteral("##,##0.00"));
}

QString shareText(double amount) {
    return common::format::Format(amount, QStringLiteral("##,##0.#0"));
}

QString amountText(double amount) {
    return QStringLiteral("Rp. ") + common::format::Format(amount, QStringLiteral("##,##0.00"));
}

// plainNumber is needed because RupiahWordsFromText strips every "," as grouping; a comma written
// as the decimal point would merge the decimals into the whole part. The "rupiah" mode brings the
// decimals to two digits.
QString amountWords(double amount) {
    return QStringLiteral("# ") +
           common::words::RupiahWordsFromText(common::format::plainNumber(amount), QStringLiteral("rupiah")) +
           QStringLiteral(" #");
}

// --- shared queries ------------------------------------------------------------------

SepRow readSep(const QString& strNoregistrasi) {
    using service::db::Rs1;
    // The registration number is bound as $1. Rs1 keeps this result afterwards, so callers can
    // still read its RecordCount.
    service::db::OpenRs1(QString::fromUtf8(kSepSql), {strNoregistrasi});
    SepRow row;
    // No insurance-use row: shown stays false and sep stays empty.
    if (Rs1.Eof()) return row;
    const QVariant group = Rs1.Fields("KelompokPasien");
    // A null patient group also leaves the row not shown.
    if (group.isNull()) return row;
    const int id = group.toInt();
    row.shown = id == kSepGroupA || id == kSepGroupB;
    // Text falls back to "-" as well, on top of the coalesce in the query.
    row.sep = Rs1.Text("sep", QStringLiteral("-"));
    return row;
}

// When the number is shown, only kTxtSep is written and the label and colon keep their template
// state; otherwise all three are hidden.
void applySep(Report& report, const SepRow& sep) {
    if (sep.shown) {
        report.SetText(kTxtSep, sep.sep);
        return;
    }
    report.SetObjectVisible(kTxtSep, false);
    report.SetObjectVisible(kTxtSepLabel, false);
    report.SetObjectVisible(kTxtSepColon, false);
}

double readDeposit(const QString& strNoregistrasi) {
    using service::db::Rs2;
    service::db::OpenRs2(QString::fromUtf8(kDepositSql), {strNoregistrasi});
    // No row gives 0. A row holding a null sum also gives 0, through amountOf.
    if (Rs2.Eof()) return 0;
    return amountOf(Rs2.Fields(0));
}

// The amounts are added to what `amounts` already holds, so calling this twice on the same struct
// counts the discounts twice. Example: rows (35, 10000), (12, 2000) and (13, 500) give
// medicalFeeDiscount 10000 and otherDiscount 2500.
void readDiscounts(const QString& strNoregistrasi, BillAmounts& amounts) {
    using service::db::Rs3;
    service::db::OpenRs3(QString::fromUtf8(kDiscountSql), {strNoregistrasi});
    for (Rs3.MoveFirst(); !Rs3.Eof(); Rs3.MoveNext()) {
        const QVariant component = Rs3.Fields("komponenhargafk");
        // A row with a null component is skipped, so its discount lands in neither total.
        if (component.isNull()) continue;
        const double discount = amountOf(Rs3.Fields("hargadiscount"));
        if (component.toInt() == kMedicalFeeComponent)
            amounts.medicalFeeDiscount += discount;
        else
            amounts.otherDiscount += discount;
    }
}

// A fresh struct starts at zero, so the += in readDiscounts totals only this registration.
BillAmounts readAmounts(const QString& strNoregistrasi) {
    BillAmounts amounts;
    amounts.deposit = readDeposit(strNoregistrasi);
    readDiscounts(strNoregistrasi, amounts);
    return amounts;
}

// --- main command --------------------------------------------------------------------

void addMainCommand(Report& report, const QString& strNoregistrasi) {
    // SqlText is taken as it stands now; the engine then runs it on its own connection with the
    // registration number as $1.
    report.Database().AddADOCommand(service::db::DbConnectionString(),
                                    {service::db::SqlText, {strNoregistrasi}});
}

void bindColumn(Report& report, const QString& field, const QString& column) {
    // Example: column "nocm" becomes the formula "{ado.nocm}".
    report.SetUnboundFieldSource(field, QStringLiteral("{ado.%1}").arg(column));
}

void bindColumnOrDash(Report& report, const QString& field, const QString& column) {
    // The column appears twice in the formula, so both placeholders take the same argument.
    report.SetUnboundFieldSource(field,
                                 QStringLiteral("if isnull({ado.%1}) then \"-\" else {ado.%1}").arg(column));
}

// Example: "nocm" binds field "fldnocm". The prefix is lower-case "fld" and the column name is
// kept exactly as given.
void bindColumns(Report& report, std::initializer_list<const char*> columns) {
    for (const char* column : columns)
        bindColumn(report, QStringLiteral("fld") + QLatin1String(column), QLatin1String(column));
}

void bindItemLineColumns(Report& report) {
    bindColumns(report,
                {"noregistrasi", "nocm",          "namapasienjk",    "unit",        "namakelaspd",
                 "dokterpj",     "tglregistrasi", "tipepasien",      "jenisproduk", "tglpelayanan",
                 "namaproduk",   "namakelas",     "dokter",          "jumlah",      "hargajual",
                 "diskon",       "total",         "ruangantindakan", "nobilling",   "objectdepartemenfk",
                 "norec_pp",     "penulisresep"});
    // The service date is bound a second time so the template can show it in two places.
    bindColumn(report, QStringLiteral("fldtglpelayanan2"), QStringLiteral("tglpelayanan"));
}

void bindStayColumnsOrDash(Report& report) {
    bindColumnOrDash(report, QStringLiteral("fldnamakamar"), QStringLiteral("namakamar"));
    bindColumnOrDash(report, QStringLiteral("fldtglpulang"), QStringLiteral("tglpulang"));
    bindColumnOrDash(report, QStringLiteral("fldnamarekanan"), QStringLiteral("namarekanan"));
}

} // namespace billdetails
