#pragma once
// What the three progress-note sheets share: the visit header (the patient,
// registration and room of one visit-queue row, the report's data source),
// the letterhead and header fields, and the start of a print: an instance key
// or a visit that selects nothing prints nothing.
#include "departments/emr_store/EmrWindow.h"
#include "platform/report/Report.h"

#include <QString>

#include <vector>

namespace progressnotes {

// The header query: $1 the visit-queue row's norec, $2 the patient's nocm.
// One row at most: the patient's first enabled address (a patient without
// one keeps the row, the address empty).
QString headerSql();

class ProgressNoteSheet : public emr::EmrWindow {
    Q_OBJECT
protected:
    ProgressNoteSheet();

    // The header as the report's data source, the letterhead and the six
    // header fields. False (the call stopped with "Data tidak ditemukan") when
    // the instance `emr` is not one of the patient's, is an instance of
    // another form than `formIds`, or the visit has no header row for the
    // patient.
    bool startSheet(platform::report::Report& report, const QString& nocm, const QString& norec_apd,
                    const QString& emr, const std::vector<long long>& formIds);
};

} // namespace progressnotes
