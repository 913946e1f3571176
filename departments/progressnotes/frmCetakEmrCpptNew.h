#pragma once
// The new-style outpatient progress-note sheet (EMR form 210222): the visit
// header and six sections of eight items on crEmrCpptRajalNew. Writing an
// item makes sure the signature folder exists.
#include "departments/progressnotes/ProgressNoteSheet.h"

class frmCetakEmrCpptNew : public progressnotes::ProgressNoteSheet {
    Q_OBJECT
public:
    frmCetakEmrCpptNew() = default;
    void Cetak(QString& nocm, QString& norec_apd, QString& emr, QString& view);
    // Makes sure the signature folder exists, then writes one item into the
    // object "txt" & emrdfk of the section namasection.
    void GetSection(platform::report::Report& Report, const QString& namasection, const QString& typedata,
                    const QString& emrdfk, const QString& Value);
    // Status 0 creates the signature folder when it is missing, -1 removes it
    // when it exists and is empty; any other status does nothing. A folder
    // that cannot be created raises common::ComError.
    void HapusBuatFolder(short& Status);
    // The signature folder: the [Service] key SignTempFolder, by default
    // "sign_temp" at the drive root; a relative setting is taken from the drive root.
    static QString signTempFolder();
};
