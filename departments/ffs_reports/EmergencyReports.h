#pragma once
// The emergency fee-for-service detail and recap: registrations of the
// emergency department (24) with its one service product (400), counted by
// registration time inside the out-of-hours windows; each counted service
// earns a flat 30000 whatever its tariff. The recap lets a doctor of a type
// other than 1 count at every hour and signs with three signatories.
#include "departments/ffs_reports/FfsReport.h"

namespace feeforservice {
ReportShape emergencyShape(bool recap);
}

class frmCRLaporanffsIGD : public feeforservice::FfsWindow {
    Q_OBJECT
public:
    frmCRLaporanffsIGD();
    // jmlCetak: not read.
    void CetakLaporan(QString& jmlCetak, QString& tglAwal, QString& tglAkhir, QString& PrinteDBY,
                      QString& idDokter, QString& tglLibur, QString& kdRuangan, QString& kpid);
};

class frmCRRekapffsIGD : public feeforservice::FfsWindow {
    Q_OBJECT
public:
    frmCRRekapffsIGD();
    void CetakLaporan(QString& jmlCetak, QString& tglAwal, QString& tglAkhir, QString& PrinteDBY,
                      QString& idDokter, QString& tglLibur, QString& kdRuangan, QString& kpid);
};
