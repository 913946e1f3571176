#pragma once
// The guarantor journal: per day of registration the non-cash revenue of the
// bills split by payer group, beside the discounts of the same registrations.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmLaporanJurnalPenjamin : public report_window::ReportForm {
    Q_OBJECT
public:
    frmLaporanJurnalPenjamin();

    // idKasir is not read; the period runs over whole days from tglAwal to
    // tglAkhir; idDepartemen filters and chooses the labels, idRuangan
    // filters the revenue.
    void CetakLaporanJurnal(QString& idKasir, QString& tglAwal, QString& tglAkhir, QString& idDepartemen,
                            QString& idRuangan, QString& namaPrinted, QString& view);
};
