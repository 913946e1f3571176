#pragma once
// The inpatient progress-note sheet (EMR forms 443 to 448): the visit header
// and six pages of 24 entries on crEmrCpptRanapFix, each item written into
// the entry section the section table names for its id.
#include "departments/progressnotes/ProgressNoteSheet.h"
#include "departments/progressnotes/table/SectionTable.h"

class frmCetakEmrCpptRanap : public progressnotes::ProgressNoteSheet {
    Q_OBJECT
public:
    frmCetakEmrCpptRanap() = default;
    void Cetak(QString& nocm, QString& norec_apd, QString& emr, QString& view);
    // Writes one item into the object "txt" & emrdfk of the section namasection.
    void GetSection(platform::report::Report& Report, const QString& namasection, const QString& typedata,
                    const QString& emrdfk, const QString& Value);
    // The section names of pages 1 to 6, slots 0 to 23.
    void InitSectioncppt1(progressnotes::PageTable& scppt1);
    void InitSectioncppt2(progressnotes::PageTable& scppt2);
    void InitSectioncppt3(progressnotes::PageTable& scppt3);
    void InitSectioncppt4(progressnotes::PageTable& scppt4);
    void InitSectioncppt5(progressnotes::PageTable& scppt5);
    void InitSectioncppt6(progressnotes::PageTable& scppt6);
};
