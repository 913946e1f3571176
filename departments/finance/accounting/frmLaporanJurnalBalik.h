#pragma once
// The reversal journal: the non-cash revenue of a period as journal lines,
// the guarantors' receivables on the bills, the discounts on the services
// and, for the inpatient wards, the patients' deposits.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmLaporanJurnalBalik : public report_window::ReportForm {
    Q_OBJECT
public:
    frmLaporanJurnalBalik();

    // idKasir and idRuangan are not read; the period runs over whole days;
    // idDepartemen exactly "16" gives the inpatient title.
    void CetakLaporanJurnalBalik(QString& idKasir, QString& tglAwal, QString& tglAkhir, QString& idDepartemen,
                                 QString& idRuangan, QString& namaPrinted, QString& view);
    void CetakLaporanJurnalBalikInap(QString& idKasir, QString& tglAwal, QString& tglAkhir,
                                     QString& idDepartemen, QString& idRuangan, QString& namaPrinted,
                                     QString& view);

private:
    enum class Care { Outpatient, Inpatient };
    void print(Care care, const QString& tglAwal, const QString& tglAkhir, const QString& idDepartemen,
               const QString& namaPrinted, const QString& view);
};
