/*
 * Prints the blank forms from one table of BlankForm rows. Each window's Cetak passes its own row
 * to printBlank. printBlank builds the identity query the row names and stops with no data when
 * the patient number finds no row. It then makes that query the report's data source and fills the
 * letterhead and, as the row asks, the city, header, sex-in-name, age, refusal and date objects
 * before the output step. The windows differ only in their row and in the keys they give
 * BlankFormWindow.
 */
#include "departments/emr/BlankForms.h"

#include "common/format/Format.h"
#include "common/sql/PatientAddress.h"
#include "common/words/Terbilang.h"
#include "departments/emr/EmrForms.h"
#include "departments/report_window/CallOutcome.h"
#include "departments/report_window/Letterhead.h"
#include "service/db/HospitalProfile.h"
#include "service/db/Koneksi.h"

#include <QDateTime>

#include <optional>

using service::db::Rs1;

namespace emr {

// The identity query of a member.
enum class Identity {
    Base,           // nocm, namapasien, tgllahir "DD-MM-YYYY", jk
    WithSexInName,  // and namapasienjk: "<name> ( L )"
    BaseOneRow,     // the base query, one row
    RefusalAddress, // the spaced birth date and the address columns, one row
};

// The date and time objects of a member.
enum class Dated {
    None,
    Line,  // txtTanggalJam: today "dd MMMM yyyy", the separator, the time "HH:mm"
    Split, // txtTanggal: today "dd MMMM yyyy"; txtJam: " Jam : " and the time
};

// One row of the member table. printBlank reads every field, but dateSeparator only when dated is
// Line or Split.
struct BlankForm {
    const char* designer;
    Identity identity;
    std::optional<QString> citySuffix; // txtKota: the city and this; none: no city object
    bool age;                          // txtUmur: the age to today
    bool sexInNameField;               // fldNamapasienjk bound
    Dated dated;
    QString dateSeparator;
};

namespace {

// %1 takes the extra select column of WithSexInName or nothing, and %2 takes the one-row ordering
// of BaseOneRow or nothing. $1 is bound to the patient number when the query is opened.
const char* kIdentitySql = R"sql(
SELECT pm.nocm, pm.namapasien, to_char(pm.tgllahir, 'DD-MM-YYYY') AS tgllahir,
       CASE WHEN pm.objectjeniskelaminfk = 1 THEN 'L' ELSE 'P' END AS jk%1
FROM pasien_m pm
WHERE pm.statusenabled = true AND pm.nocm = $1%2
)sql";

// Starts with a comma and a newline because it is spliced in directly after the jk column of
// kIdentitySql.
const char* kSexInName =
    ",\n       pm.namapasien || ' ( ' || CASE WHEN pm.objectjeniskelaminfk = 1 THEN 'L' ELSE 'P' END || ' )'"
    " AS namapasienjk";

// One address row per patient, left joined: a patient without one (an
// unidentified emergency patient) still gets the statement.
const char* kRefusalSql = R"sql(
SELECT pm.nocm, pm.namapasien, to_char(pm.tgllahir, 'DD - MM - YYYY') AS tgllahir,
       CASE WHEN pm.objectjeniskelaminfk = 1 THEN 'L' ELSE 'P' END AS jk,
       alm.alamatlengkap, alm.kecamatan, alm.kotakabupaten
FROM pasien_m pm
%1
WHERE pm.statusenabled = true AND pm.nocm = $1
ORDER BY pm.id LIMIT 1
)sql";

// Base and WithSexInName add no LIMIT, so they return every enabled patient row with that number.
// Only BaseOneRow and RefusalAddress keep just the first row by pm.id. The final return is reached
// only for a value outside the enum.
QString identitySql(Identity identity) {
    const QString oneRow = QStringLiteral("\nORDER BY pm.id LIMIT 1");
    switch (identity) {
    case Identity::Base:
        return QString::fromLatin1(kIdentitySql).arg(QString(), QString());
    case Identity::WithSexInName:
        return QString::fromLatin1(kIdentitySql).arg(QString::fromLatin1(kSexInName), QString());
    case Identity::BaseOneRow:
        return QString::fromLatin1(kIdentitySql).arg(QString(), oneRow);
    case Identity::RefusalAddress:
        // The address join is built on pm.id with the alias alm, which is the alias the selected
        // address columns use.
        return QString::fromLatin1(kRefusalSql)
            .arg(common::sql::patientAddressJoin(QStringLiteral("pm.id"), QStringLiteral("alm")));
    }
    return {};
}

QString todayLong() {
    return common::format::Format(QDate::currentDate(), QStringLiteral("dd MMMM yyyy"));
}

// The time has no seconds: at 14:05:59 it gives 14:05.
QString nowTime() {
    return QTime::currentTime().toString(QStringLiteral("HH:mm"));
}

// The age on today's date of the birth date of the identity row
// ("dd-MM-yyyy", blanks around the dashes or not).
QString ageToday(const QString& birth) {
    // Blanks are removed first, so the refusal query's spaced output such as "07 - 03 - 1980"
    // parses the same as "07-03-1980".
    QString date = birth;
    date.remove(QLatin1Char(' '));
    // An empty or unparsable birth text gives an invalid date, which is passed on as an empty
    // string.
    const QDate born = QDate::fromString(date, QStringLiteral("dd-MM-yyyy"));
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd"));
    // AgeText gets both dates as yyyy/MM/dd, together with the database connection.
    return common::words::AgeText(service::db::DbConnection(),
                                  born.isValid() ? born.toString(QStringLiteral("yyyy/MM/dd")) : QString(),
                                  today);
}

// The member table, in the router's compare order.
const BlankForm kAnastesiUmum = {
    "crERMTindakanAnastersiUmum", Identity::WithSexInName, QStringLiteral(","), true, true, Dated::None, {}};
// Fields in order: designer, identity, city suffix, age, sex-in-name field, date kind and
// separator. This row therefore prints the city followed by ", " and one date line of today's
// date, " Jam ", and a time such as 14:05.
const BlankForm kFiksasi = {
    "crERMTindakanFiksasi", Identity::WithSexInName, QStringLiteral(", "), false, false, Dated::Line,
    QStringLiteral(" Jam ")};
const BlankForm kInjeksi = {
    "crERMTindakanInjeksi", Identity::WithSexInName, QStringLiteral(", "), false, false, Dated::Line,
    QStringLiteral(" Jam ")};
// Like the anaesthesia row, it prints the age and binds fldNamapasienjk, and it adds the date line
// that the anaesthesia row leaves out.
const BlankForm kEct = {"crERMTindakanECT", Identity::WithSexInName, QStringLiteral(", "), true, true,
                        Dated::Line,        QStringLiteral(" Jam ")};
// The only RefusalAddress row. Its age is computed but printed inside txtLahirLine, and its date
// line puts " Jam : " before the time.
const BlankForm kPenolakan = {
    "crSuratPernyataanPenolakan", Identity::RefusalAddress, QStringLiteral(", "), true, false, Dated::Line,
    QStringLiteral(" Jam : ")};
// With no city suffix, printBlank leaves txtKota untouched. With Dated::None the empty separator
// is never read.
const BlankForm kPemberianInformasi = {
    "crSuratPemberianInformasi", Identity::Base, std::nullopt, false, false, Dated::None, {}};
// Split writes the date and the time into two objects. The separator goes in front of the time, so
// txtJam reads " Jam : 14:05".
const BlankForm kBarangMilikPasien = {
    "crSuratBarangMilikPasien", Identity::BaseOneRow, std::nullopt, false, false, Dated::Split,
    QStringLiteral(" Jam : ")};
// This row and the next two print only the letterhead and the base header. Their query still
// selects namapasienjk, but because sexInNameField is false, fldNamapasienjk is not bound.
const BlankForm kRencanaPulang = {
    "crSuratKebutuhanRencanaPulang", Identity::WithSexInName, std::nullopt, false, false, Dated::None, {}};
const BlankForm kInfus = {
    "crERMTindakanInfus", Identity::WithSexInName, std::nullopt, false, false, Dated::None, {}};
const BlankForm kKateter = {
    "crERMTindakanKateter", Identity::WithSexInName, std::nullopt, false, false, Dated::None, {}};

} // namespace

void BlankFormWindow::printBlank(const BlankForm& form, const QString& nocm, const QString& view) {
    beginPrintProcedure();
    auto& rpt = newReport(QString::fromLatin1(form.designer));
    // SqlText is set once and used twice: to test the patient number now and as the report's ADO
    // command below, so the check and the report read the same query.
    service::db::SqlText = identitySql(form.identity);
    // Rs1 stays on its first row after this, and both the age and the refusal lines below read
    // from it.
    service::db::OpenRs1(service::db::SqlText, {nocm});
    // A patient number that names no patient prints no form.
    if (Rs1.Eof()) return stopCall(report_window::kNoData);
    // Forms that print no age keep an empty string, and AgeText is not called for them.
    const QString age = form.age ? ageToday(Rs1.Text(QStringLiteral("tgllahir"))) : QString();

    rpt.Database().AddADOCommand(service::db::DbConnectionString(), {service::db::SqlText, {nocm}});
    const auto& profile = service::db::HospitalProfile();
    report_window::fillLetterhead(rpt, report_window::LetterheadShape()
                                              .government()
                                              .address(report_window::LetterheadShape::Address::WithPostcode)
                                              .phone(QStringLiteral("txtTelpFax"))
                                              .contact(QStringLiteral("txtEmail")));
    // Rows without a city suffix leave txtKota as the template has it. The city comes from the
    // hospital profile.
    if (form.citySuffix) rpt.SetText(QStringLiteral("txtKota"), profile.City + *form.citySuffix);

    // Binds fldNocm, fldNamapasien, fldJk and fldTgllahir to the matching {Ado.column} of the
    // identity query.
    bindHeader(rpt, kHeaderColumns);
    // Only rows with a WithSexInName query set this flag, so the bound column always exists in the
    // query.
    if (form.sexInNameField) bindHeader(rpt, {QStringLiteral("namapasienjk")});
    // The refusal statement prints its age in the birth line, the others in an object of its own.
    if (form.age && form.identity != Identity::RefusalAddress) rpt.SetText(QStringLiteral("txtUmur"), age);

    if (form.identity == Identity::RefusalAddress) {
        rpt.SetText(QStringLiteral("txtPetugas"), QStringLiteral("Petugas ") + profile.ExternalName);
        // For example: the patient name, then " No. RM ", then the number.
        rpt.SetText(QStringLiteral("txtNamaLine"), Rs1.Text(QStringLiteral("namapasien")) +
                                                       QStringLiteral(" No. RM ") +
                                                       Rs1.Text(QStringLiteral("nocm")));
        // The spaced birth date, then "   /  ", then the age text computed above.
        rpt.SetText(QStringLiteral("txtLahirLine"),
                    Rs1.Text(QStringLiteral("tgllahir")) + QStringLiteral("   /  ") + age);
        // Joins the full address, the district and the city with the literal separators "  ,Kec. "
        // and "  , ".
        rpt.SetText(QStringLiteral("txtAlamatLine"),
                    Rs1.Text(QStringLiteral("alamatlengkap")) + QStringLiteral("  ,Kec. ") +
                        Rs1.Text(QStringLiteral("kecamatan")) + QStringLiteral("  , ") +
                        Rs1.Text(QStringLiteral("kotakabupaten")));
    }

    switch (form.dated) {
    case Dated::None:
        break;
    case Dated::Line:
        rpt.SetText(QStringLiteral("txtTanggalJam"), todayLong() + form.dateSeparator + nowTime());
        break;
    case Dated::Split:
        rpt.SetText(QStringLiteral("txtTanggal"), todayLong());
        rpt.SetText(QStringLiteral("txtJam"), form.dateSeparator + nowTime());
        break;
    }
    output(view);
}

} // namespace emr

using emr::BlankFormWindow;

frmCetakTindakanAnastesiUmum::frmCetakTindakanAnastesiUmum()
    : BlankFormWindow(QStringLiteral("EMR-TidakanAnastesiUmum")) {}
void frmCetakTindakanAnastesiUmum::Cetak(QString& nocm, QString& view) {
    printBlank(emr::kAnastesiUmum, nocm, view);
}

// Preselects the printer of the fixation form, prints on that of the anaesthesia form.
frmCetakTindakanFiksasi::frmCetakTindakanFiksasi()
    : BlankFormWindow(QStringLiteral("EMR-TidakanFiksasi"), QStringLiteral("EMR-TidakanAnastesiUmum")) {}
void frmCetakTindakanFiksasi::Cetak(QString& nocm, QString& view) {
    printBlank(emr::kFiksasi, nocm, view);
}

frmCetakTindakanInjeksi::frmCetakTindakanInjeksi() : BlankFormWindow(QStringLiteral("EMR-TidakanInjeksi")) {}
void frmCetakTindakanInjeksi::Cetak(QString& nocm, QString& view) {
    printBlank(emr::kInjeksi, nocm, view);
}

frmCetakTindakanECT::frmCetakTindakanECT() : BlankFormWindow(QStringLiteral("EMR-TidakanECT")) {}
void frmCetakTindakanECT::Cetak(QString& nocm, QString& view) {
    printBlank(emr::kEct, nocm, view);
}

// Uses the shared kPenolakanKey, which the emergency assessment windows also pass to FilledWindow.
frmCetakSuratPernyataanPenolakan::frmCetakSuratPernyataanPenolakan() : BlankFormWindow(emr::kPenolakanKey) {}
void frmCetakSuratPernyataanPenolakan::Cetak(QString& nocm, QString& view) {
    printBlank(emr::kPenolakan, nocm, view);
}

frmCetakPemberianInformasi::frmCetakPemberianInformasi()
    : BlankFormWindow(QStringLiteral("EMR-PemberianInformasi")) {}
void frmCetakPemberianInformasi::Cetak(QString& nocm, QString& view) {
    printBlank(emr::kPemberianInformasi, nocm, view);
}

frmCetakSuratBarangMilikPasien::frmCetakSuratBarangMilikPasien()
    : BlankFormWindow(QStringLiteral("EMR-SuratBarangMilikPasien")) {}
void frmCetakSuratBarangMilikPasien::Cetak(QString& nocm, QString& view) {
    printBlank(emr::kBarangMilikPasien, nocm, view);
}

frmCetakKebutuhanRencanaPulang::frmCetakKebutuhanRencanaPulang()
    : BlankFormWindow(QStringLiteral("EMR-KebutuhanRencanaPulang")) {}
void frmCetakKebutuhanRencanaPulang::Cetak(QString& nocm, QString& view) {
    printBlank(emr::kRencanaPulang, nocm, view);
}

frmCetakTindakanInfus::frmCetakTindakanInfus() : BlankFormWindow(QStringLiteral("EMR-TidakanInfus")) {}
void frmCetakTindakanInfus::Cetak(QString& nocm, QString& view) {
    printBlank(emr::kInfus, nocm, view);
}

frmCetakTindakanKateter::frmCetakTindakanKateter() : BlankFormWindow(QStringLiteral("EMR-TidakanKateter")) {}
void frmCetakTindakanKateter::Cetak(QString& nocm, QString& view) {
    printBlank(emr::kKateter, nocm, view);
}
