#pragma once
// The remuneration revenue report: one row per medical-fee row of the
// registrations made in a period inside the remuneration window, billed or
// not, with marks telling which.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmCRLaporanPendapatanRemun : public report_window::ReportForm {
    Q_OBJECT
public:
    frmCRLaporanPendapatanRemun();

    // idKasir is accepted and not used. No error handler.
    void CetakLaporanPendapatan(QString& idKasir, QString& tglAwal, QString& tglAkhir, QString& idRuangan,
                                QString& idDokter, QString& namaPrinted, QString& view);
};
