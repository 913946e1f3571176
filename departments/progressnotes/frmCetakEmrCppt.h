#pragma once
// The outpatient progress-note sheet (EMR form 94): the visit header, the
// date and author of the entry and its five items, each in its section of
// crEmrCpptRajal.
#include "departments/progressnotes/ProgressNoteSheet.h"

class frmCetakEmrCppt : public progressnotes::ProgressNoteSheet {
    Q_OBJECT
public:
    frmCetakEmrCppt() = default;
    void Cetak(QString& nocm, QString& norec_apd, QString& emr, QString& view);
    // Writes one item into the object "txt" & emrdfk of the section namasection.
    void GetSection(platform::report::Report& Report, const QString& namasection, const QString& typedata,
                    const QString& emrdfk, const QString& Value);
};
