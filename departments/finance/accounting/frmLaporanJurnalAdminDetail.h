#pragma once
// The detail of the administration-fee journal: per service line the
// patient, the service, price, quantity, account and amount. It prints on the
// daily revenue journal detail's template.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmLaporanJurnalAdminDetail : public report_window::ReportForm {
    Q_OBJECT
public:
    frmLaporanJurnalAdminDetail();

    // As frmLaporanJurnaAdmin's method, but a non-empty idDepartemen keeps
    // the registrations whose last room is in the inpatient wards, whatever
    // its value.
    void CetakLaporanJurnalInap(QString& idKasir, QString& tglAwal, QString& tglAkhir, QString& idDepartemen,
                                QString& idRuangan, QString& namaPrinted, QString& view);
};
