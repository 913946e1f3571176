#pragma once
// The detail of the reversal journal: per registration, room and moment the
// guarantor amounts of the bills split by payer kind, the discounts and (for
// the inpatient wards) the deposits. The window holds one template per care
// area; its buttons act on the one its print method filled.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmLaporanJurnalBalikDetail : public report_window::ReportForm {
    Q_OBJECT
public:
    frmLaporanJurnalBalikDetail();

    // idKasir and idDepartemen are not read; the period runs over whole days;
    // idRuangan, when not empty, keeps the bills of registrations whose last
    // room it is.
    void CetakLaporanJurnalBalikDetail(QString& idKasir, QString& tglAwal, QString& tglAkhir,
                                       QString& idDepartemen, QString& idRuangan, QString& namaPrinted,
                                       QString& view);
    void CetakLaporanJurnalBalikDetailInap(QString& idKasir, QString& tglAwal, QString& tglAkhir,
                                           QString& idDepartemen, QString& idRuangan, QString& namaPrinted,
                                           QString& view);

    // The template slots: crLaporanJurnalBalikDetail, crLaporanJurnalBalikDetailInap.
    enum Slot { Outpatient = 0, Inpatient = 1 };

private:
    void print(Slot care, const QString& tglAwal, const QString& tglAkhir, const QString& idRuangan,
               const QString& namaPrinted, const QString& view);
};
