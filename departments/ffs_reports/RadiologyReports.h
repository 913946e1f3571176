#pragma once
// The radiology (room 35) fee-for-service detail and recap: the detail lists
// every price component of a counted service of the doctor in charge, priced
// by hargasatuan, with the medical fee (component 35) of the line; the recap
// only the medical-fee lines, so a service's quantity counts once. personKa
// chooses the patients by the department of the registration's last room:
// 1 the outpatient side (18, 27, 28, 24), 2 the inpatient side (16, 25); it is
// read as a number ("02" is 2). Any other value refuses the request: the
// report has no query for it.
#include "departments/ffs_reports/FfsReport.h"

namespace feeforservice {
ReportShape radiologyShape(bool recap);
// The departments of the origin rule; refuses a personKa that names none.
QList<int> originDepartments(const QString& personKa);
} // namespace feeforservice

class frmCRLaporanffsPenunjangRad : public feeforservice::FfsWindow {
    Q_OBJECT
public:
    frmCRLaporanffsPenunjangRad();
    void CetakLaporan(QString& kpid, QString& tglAwal, QString& tglAkhir, QString& PrinteDBY, QString& idDokter,
                      QString& tglLibur, QString& kdRuangan, QString& personKa);

protected:
    void prepare(feeforservice::Request& request) override;
};

class frmCRRekapffsPenunjangRad : public feeforservice::FfsWindow {
    Q_OBJECT
public:
    frmCRRekapffsPenunjangRad();
    void CetakLaporan(QString& kpid, QString& tglAwal, QString& tglAkhir, QString& PrinteDBY, QString& idDokter,
                      QString& tglLibur, QString& kdRuangan, QString& personKa);

protected:
    void prepare(feeforservice::Request& request) override;
};
