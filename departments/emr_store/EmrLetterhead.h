#pragma once
// The five-line letterhead of the EMR sheets: government, hospital, address,
// phone and fax, e-mail (txtPemerintahan, txtNamaRs, txtAlamatRs, txtTelpFax,
// txtEmail). The EMR windows and the progress-note sheets fill it alike.
namespace platform::report {
class Report;
}

namespace emr {

void fillLetterhead(platform::report::Report& report);

} // namespace emr
