#pragma once
// The doctor recap: per doctor, the shares of the batches of a period summed
// by share type.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmLaporanRekapRemunerasi : public report_window::ReportForm {
    Q_OBJECT
public:
    frmLaporanRekapRemunerasi();

    // strDokter a doctor id (filter when not empty), strStatus the executive filter.
    void CetakLaporan(QString& namaPrinted, QString& tglAwal, QString& tglAkhir, QString& strDokter,
                      QString& strStatus, QString& view);
};
