#pragma once
// The detail of the daily revenue journal: one line per service line with
// the patient, the service, its price and quantity, and its account.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmLaporanJurnalDetail : public report_window::ReportForm {
    Q_OBJECT
public:
    frmLaporanJurnalDetail();

    // As frmLaporanJurnalHarian's methods.
    void CetakLaporanJurnal(QString& idKasir, QString& tglAwal, QString& tglAkhir, QString& idDepartemen,
                            QString& idRuangan, QString& namaPrinted, QString& view);
    void CetakLaporanJurnalInap(QString& idKasir, QString& tglAwal, QString& tglAkhir, QString& idDepartemen,
                                QString& idRuangan, QString& namaPrinted, QString& view);

private:
    enum class Care { Outpatient, Inpatient };
    void print(Care care, const QString& tglAwal, const QString& tglAkhir, const QString& idDepartemen,
               const QString& idRuangan, const QString& namaPrinted, const QString& view);
};
