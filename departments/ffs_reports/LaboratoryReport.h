#pragma once
// The laboratory (department 3) fee detail: every price component of a
// counted service, with the medical fee (component 35) of the line and its
// full tariff, priced by hargasatuan. PrinteDBY2 is "<printed by>~<pathologist>":
// 1 signs with the clinical pathologist, any other number with the
// anatomical pathologist. The recap lists the medical-fee lines alone, with
// their quantities, per doctor and product.
#include "departments/ffs_reports/FfsReport.h"

namespace feeforservice {
ReportShape laboratoryShape(bool recap = false);
}

class frmCRLaporanffsPenunjang : public feeforservice::FfsWindow {
    Q_OBJECT
public:
    frmCRLaporanffsPenunjang();
    void CetakLaporan(QString& kpid, QString& tglAwal, QString& tglAkhir, QString& PrinteDBY2, QString& idDokter,
                      QString& tglLibur, QString& kdRuangan);
};

class frmCRRekapffsPenunjang : public feeforservice::FfsWindow {
    Q_OBJECT
public:
    frmCRRekapffsPenunjang();
    void CetakLaporan(QString& kpid, QString& tglAwal, QString& tglAkhir, QString& PrinteDBY2, QString& idDokter,
                      QString& tglLibur, QString& kdRuangan);
};
