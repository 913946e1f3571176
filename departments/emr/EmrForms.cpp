/*
 * Implements the helpers the filled EMR windows share: the patient identity query, the
 * letterheads, header binding and the printForm procedure. printForm clears skipped_ and checks
 * that the instance exists. It then makes the identity query the report's data source and fills
 * the letterhead, header and items before running the window's own writes and the output step.
 * fillFrom adds the items each fill leaves out to skipped_.
 */
#include "departments/emr/EmrForms.h"

#include "common/sql/PatientAddress.h"
#include "departments/report_window/CallOutcome.h"
#include "departments/report_window/Letterhead.h"
#include "service/db/HospitalProfile.h"
#include "service/db/Koneksi.h"

namespace emr {

using service::db::HospitalProfile;

namespace {

// %1 is the to_char birth pattern, %2 the address join on pm.id with the alias alm, and %3 the
// optional one-row ordering.
const char* kPatientSql = R"sql(
SELECT pm.nocm, pm.namapasien, to_char(pm.tgllahir, '%1') AS tgllahir,
       CASE WHEN pm.objectjeniskelaminfk = 1 THEN 'L' ELSE 'P' END AS jk,
       alm.alamatlengkap, alm.kecamatan, alm.kotakabupaten
FROM pasien_m pm
%2
WHERE pm.statusenabled = true AND pm.nocm = $1%3
)sql";

} // namespace

QString patientSql(const PatientQuery& query) {
    return QString::fromLatin1(kPatientSql)
        .arg(query.birthPattern,
             common::sql::patientAddressJoin(QStringLiteral("pm.id"), QStringLiteral("alm")),
             query.oneRow ? QStringLiteral("\nORDER BY pm.id LIMIT 1") : QString());
}

void fillLetterLetterhead(platform::report::Report& report, const QString& citySuffix) {
    const auto& profile = HospitalProfile();
    report_window::fillLetterhead(report, report_window::LetterheadShape()
                                              .government()
                                              .address(report_window::LetterheadShape::Address::WithPostcode)
                                              .phone(QStringLiteral("txtTelpFax"))
                                              .contact(QStringLiteral("txtEmail")));
    report.SetText(QStringLiteral("txtKota"), profile.City + citySuffix);
}

void bindHeader(platform::report::Report& report, const QStringList& columns, const QString& suffix) {
    for (const QString& column : columns) {
        // Only the first letter is raised. The column "namapasien" with suffix "2" gives
        // fldNamapasien2, bound to {Ado.namapasien}.
        const QString field = QStringLiteral("fld") + column.left(1).toUpper() + column.mid(1) + suffix;
        report.SetUnboundFieldSource(field, QStringLiteral("{Ado.") + column + QLatin1Char('}'));
    }
}

void FilledWindow::printForm(const FilledForm& form, const QString& nocm, const QString& emr,
                             const QString& view,
                             const std::function<void(platform::report::Report&)>& more) {
    beginPrintProcedure();
    auto& rpt = newReport(form.templateName);
    skipped_.clear();
    // The instance check runs before any query, letterhead or item fill, so a missing instance
    // outputs nothing and leaves skipped_ empty.
    if (!instanceExists(nocm, emr, form.items.formIds)) return stopCall(report_window::kNoData);

    service::db::SqlText = patientSql(form.patient);
    rpt.Database().AddADOCommand(service::db::DbConnectionString(), {service::db::SqlText, {nocm}});
    if (form.letterhead == Letterhead::Five) fillLetterhead(rpt);
    bindHeader(rpt, form.header);
    fillFrom(rpt, form.items, form.rule, nocm, emr);
    if (more) more(rpt);
    output(view);
}

void FilledWindow::fillFrom(platform::report::Report& report, const ItemQuery& items, const FillRule& rule,
                            const QString& nocm, const QString& emr) {
    openItems(items, nocm, emr);
    const auto skipped = fillItems(report, service::db::Rs1, rule, windowName());
    // Items are appended rather than replaced, so a window that calls fillFrom more than once in
    // one print keeps every skipped item until printForm clears them.
    skipped_.insert(skipped_.end(), skipped.begin(), skipped.end());
}

} // namespace emr
