#pragma once
// The daily revenue journal: which ledger account each service line of a day
// is booked to, for the outpatient departments or the inpatient wards.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmLaporanJurnalHarian : public report_window::ReportForm {
    Q_OBJECT
public:
    frmLaporanJurnalHarian();

    // idKasir is not read; tglAwal..tglAkhir bound the service date;
    // idDepartemen and idRuangan filter when not empty.
    void CetakLaporanJurnal(QString& idKasir, QString& tglAwal, QString& tglAkhir, QString& idDepartemen,
                            QString& idRuangan, QString& namaPrinted, QString& view);
    void CetakLaporanJurnalInap(QString& idKasir, QString& tglAwal, QString& tglAkhir, QString& idDepartemen,
                                QString& idRuangan, QString& namaPrinted, QString& view);

private:
    enum class Care { Outpatient, Inpatient };
    void print(Care care, const QString& tglAwal, const QString& tglAkhir, const QString& idDepartemen,
               const QString& idRuangan, const QString& namaPrinted, const QString& view);
};
