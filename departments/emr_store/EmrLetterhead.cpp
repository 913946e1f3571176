#include "departments/emr_store/EmrLetterhead.h"

#include "platform/report/Report.h"
#include "service/db/HospitalProfile.h"

namespace emr {

void fillLetterhead(platform::report::Report& report) {
    const auto& profile = service::db::HospitalProfile();
    report.SetText(QStringLiteral("txtPemerintahan"), profile.GovernmentName);
    report.SetText(QStringLiteral("txtNamaRs"), profile.FullName);
    report.SetText(QStringLiteral("txtAlamatRs"), profile.Address);
    report.SetText(QStringLiteral("txtTelpFax"), profile.PhoneLine + QStringLiteral(", ") + profile.FaxLine);
    report.SetText(QStringLiteral("txtEmail"), profile.EmailLine);
}

} // namespace emr
