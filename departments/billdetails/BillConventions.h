#pragma once
// What the bill windows (the itemised bills and bill recaps of one
// registration that the cashier prints) share, so that each window's file
// holds only what is its own.
//
// A bill window is a report_window::ReportForm made with billWindowStyle():
// caption "Halvenor", the printer list preselected with the printer of its
// LoadKey ("RincianBiayaPelayanan" for every bill but the patient bill, whose
// key is "Billing"), the standard print, setup, resize and unload handlers.
//
// Its print method takes (strNoregistrasi, strNoStruk, strNoKwitansi,
// strIdPegawai, view), all by reference, and works in this order:
//
//   beginPrintProcedure();                         // (a) a window of its own per request
//   auto& rpt = newReport("crX");                  // (b) a fresh template instance
//   SqlText = kMainSql;                            // (c) main query; side queries:
//   const SepRow sep = readSep(strNoregistrasi);   //     Rs1
//   BillAmounts amounts;
//   amounts.deposit = readDeposit(strNoregistrasi);//     Rs2
//   readDiscounts(strNoregistrasi, amounts);       //     Rs3
//   addMainCommand(rpt, strNoregistrasi);          // (d) the engine runs SqlText itself
//   bindColumn(rpt, "fldnocm", "nocm"); ...        // (e) fields by column name
//   fillLetterhead(rpt, LetterheadLines::All);     // (f) texts
//   applyTotalTotalTotal(rpt, strNoStruk, amounts);//     where the window has the rule
//   applySep(rpt, sep);
//   setAmountFields(rpt, amounts);
//   fillVersionAndPrintedBy(rpt, strIdPegawai);
//   ShowOrPrint(view, kPrintKeyRincianBiayaPelayanan); // (g) "false" prints, else preview
//
// Failures: a bill's print method has no handler of its own (the patient bill
// apart): the first step that raises common::ComError ends it there, the
// frame records the call as not delivered, and the cashier router answers
// {"Status":"Error",...} instead of its success text.
//
// Template object names every bill template uses for the shared objects are
// the constants below; a template lays them out where it likes. Amounts given
// to fields are numbers (the field's own format writes them with the
// workstation's separators); amounts written by section handlers are texts
// made with amountText / amountWords.
#include "common/sql/PatientAddress.h"
#include "platform/report/Report.h"

#include <QString>
#include <QVariant>

#include <initializer_list>

namespace report_window {
struct WindowStyle;
}

namespace billdetails {

// --- printer job kinds (drive-root Setting.ini, section "Printer") -------------------
inline const QString kKeyRincianBiayaPelayanan = QStringLiteral("RincianBiayaPelayanan");
inline const QString kKeyRincianBiayaRekap = QStringLiteral("RincianBiayaRekap");
inline const QString kKeyRincianObatAlkes = QStringLiteral("RincianObatAlkes");
inline const QString kKeyBilling = QStringLiteral("Billing");

// The style of every bill window: caption "Halvenor", standard handlers,
// printer list preselected with `loadKey`.
report_window::WindowStyle billWindowStyle(const QString& loadKey = kKeyRincianBiayaPelayanan);

// --- fixed values of the hospital schema -------------------------------------------
inline constexpr int kDepositProduct = 402611;  // produk_m id of the deposit
inline constexpr int kMedicalFeeComponent = 35; // komponenharga_m id of the medical fee
// Patient groups (kelompokpasien_m ids) whose bills show the SEP number.
inline constexpr int kSepGroupA = 2;
inline constexpr int kSepGroupB = 4;

// --- shared template object names ---------------------------------------------------
// Letterhead (block "billletterhead" lays out the first three).
inline const QString kTxtHospitalName = QStringLiteral("txtNamaRs");
inline const QString kTxtAddressLine = QStringLiteral("txtAlamatRs");
inline const QString kTxtContactLine = QStringLiteral("txtKontakRs");
inline const QString kTxtPlaceLine = QStringLiteral("txtTempat");
// Version and printed-by texts.
inline const QString kTxtVersion = QStringLiteral("txtVersi");
inline const QString kTxtPrintedBy = QStringLiteral("txtDicetakOleh");
// The SEP number and its two companion texts (its label and colon).
inline const QString kTxtSep = QStringLiteral("txtNoSep");
inline const QString kTxtSepLabel = QStringLiteral("txtLabelSep");
inline const QString kTxtSepColon = QStringLiteral("txtTitikDuaSep");
// Fields that receive computed amounts or constants.
inline const QString kFldDeposit = QStringLiteral("fldDeposit");
inline const QString kFldMedicalFeeDiscount = QStringLiteral("fldDiskonJasaMedis");
inline const QString kFldOtherDiscount = QStringLiteral("fldDiskonLain");
inline const QString kFldConstant1 = QStringLiteral("fldKonstanta1");
inline const QString kFldConstant2 = QStringLiteral("fldKonstanta2");
// Fields bound to the partner total, the amount due and the user column.
inline const QString kFldPartnerTotal = QStringLiteral("fldTotalPRekanan");
inline const QString kFldAmountDue = QStringLiteral("fldTotalHarusDibayar");
inline const QString kFldUser = QStringLiteral("fldUser");

// --- letterhead and fixed texts -----------------------------------------------------
// Hospital name: the full name.
QString hospitalNameText();
// Address, postcode, phone line and fax line joined by ", ".
QString addressLineText();
// E-mail line + ", " + website line.
QString contactLineText();
// City + ", " (written before a date).
QString placeLineText();

enum class LetterheadLines {
    All,         // name, address line, contact line and place line
    NoPlaceLine, // the drugs and consumables bill
};
// Fills kTxtHospitalName, kTxtAddressLine, kTxtContactLine (and kTxtPlaceLine).
void fillLetterhead(platform::report::Report& report, LetterheadLines lines = LetterheadLines::All);

// The program's version comment, the text the main window's version item shows.
QString versionText();
// The operator as the caller names them, upper-cased.
QString printedByText(const QString& strIdPegawai);
// kTxtVersion <- versionText(), kTxtPrintedBy <- printedByText(strIdPegawai).
void fillVersionAndPrintedBy(platform::report::Report& report, const QString& strIdPegawai);

// --- the "TOTALTOTALTOTAL" rule -------------------------------------------------------
inline const QString kTotalTotalTotal = QStringLiteral("TOTALTOTALTOTAL");
// Exactly "TOTALTOTALTOTAL", case-sensitive.
bool isTotalTotalTotal(const QString& strNoStruk);

// --- amounts ---------------------------------------------------------------------------
// Amounts of one registration that the bill gives its fields (0 when absent).
struct BillAmounts {
    double deposit = 0;
    double medicalFeeDiscount = 0; // discounts of price component 35
    double otherDiscount = 0;      // discounts of every other component
};

// Under the rule the deposit becomes 0 and `totalsSection` is hidden; otherwise
// the section is shown and the deposit kept.
void applyTotalTotalTotal(platform::report::Report& report, const QString& strNoStruk, BillAmounts& amounts,
                          const QString& totalsSection = QStringLiteral("Section11"));

// kFldDeposit, kFldMedicalFeeDiscount, kFldOtherDiscount receive the amounts;
// kFldConstant1 and kFldConstant2 receive 0.
void setAmountFields(platform::report::Report& report, const BillAmounts& amounts);

// kFldPartnerTotal, kFldAmountDue and kFldUser bound to the columns
// totalprekanan, totalharusdibayar and `userColumn`, after setAmountFields.
void bindBillTotals(platform::report::Report& report, const BillAmounts& amounts, const QString& userColumn);

// A field value as a number: null, empty or not a number counts as 0, so a
// section handler never stops on a missing value.
double amountOf(const QVariant& value);
// The lines' total (the sum `sumField`) less both discount fields.
double linesLessDiscounts(const platform::report::FormatContext& section,
                          const QString& sumField = QStringLiteral("sumTotal"));
// The bill's total rounded half to even, in "##,##0.00".
QString wholeTotalText(double amount);
// A share or further amount in "##,##0.#0".
QString shareText(double amount);
// "Rp. " + the amount in "##,##0.00" with the workstation's separators.
QString amountText(double amount);
// "# " + the amount in upper-case words ending " RUPIAH" + " #". The words
// helper shows no message: a negative amount gives the two markers alone
// ("#  #"), more than 15 digits "(maksimal 15 digit)" between them.
QString amountWords(double amount);

// --- shared queries (every request value bound, never pasted) -----------------------
// SEP query on Rs1: the first insurance-use row of the registration.
struct SepRow {
    bool shown = false; // a row whose patient group is 2 or 4
    QString sep;        // pa.nosep, "-" when null
};
SepRow readSep(const QString& strNoregistrasi);
// Shows kTxtSep with the number, or hides it and its two companions.
void applySep(platform::report::Report& report, const SepRow& sep);

// Deposit query on Rs2 (reopens a closed connection first): the sum of the
// deposit product's prices, 0 when there are none.
double readDeposit(const QString& strNoregistrasi);
// Discount query on Rs3: discounts per price component of the services that
// are not the deposit; component 35 into medicalFeeDiscount, every other
// component into otherDiscount, a null component into neither.
void readDiscounts(const QString& strNoregistrasi, BillAmounts& amounts);
// The deposit (Rs2), then the discounts (Rs3), of a registration.
BillAmounts readAmounts(const QString& strNoregistrasi);

// The patient's address of a registration, one row at most: a patient with
// two address rows would otherwise double every row it is joined to; a
// patient without one gives ''. Columns
// `noregistrasi` and `alamat`; $1 is the registration number.
inline const QString kPatientAddressSql = QStringLiteral(R"sql(
SELECT pd.noregistrasi, coalesce(alm.alamatlengkap, '') AS alamat
FROM pasiendaftar_t pd
JOIN pasien_m pm ON pm.id = pd.nocmfk
)sql") + common::sql::patientAddressJoin(QStringLiteral("pm.id"), QStringLiteral("alm")) + QStringLiteral(R"sql(
WHERE pd.noregistrasi = $1
)sql");

// --- the main command ---------------------------------------------------------------
// Hands service::db::SqlText (the main query, $1 the registration number) to
// the report with DbConnectionString; the engine opens its own connection.
void addMainCommand(platform::report::Report& report, const QString& strNoregistrasi);

// Binds a field to a column: "{ado.<column>}".
void bindColumn(platform::report::Report& report, const QString& field, const QString& column);
// The same, showing "-" where the row's value is null (room, discharge date, partner).
void bindColumnOrDash(platform::report::Report& report, const QString& field, const QString& column);
// Each column bound to the field of its name with "fld" before it.
void bindColumns(platform::report::Report& report, std::initializer_list<const char*> columns);
// The columns of a bill line as the back end prepared it (temp_billing_t):
// registration, patient, item, amounts, rooms and prescriber, each on the
// field of its name, and the service date a second time on fldtglpelayanan2.
void bindItemLineColumns(platform::report::Report& report);
// fldnamakamar, fldtglpulang and fldnamarekanan, each "-" where null.
void bindStayColumnsOrDash(platform::report::Report& report);

} // namespace billdetails
