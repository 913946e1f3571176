#pragma once
// The inpatient fee-for-service detail and recap (departments 16 and 26),
// counted by service time. A type-1 doctor earns it only for three product
// types on weekends and holidays; other doctors for every service at every
// hour. PrinteDBY2 is "<printed by>~<unit>": unit 1 signs with the head of the
// perinatal high-risk installation, any other number with the head of the
// inpatient installation.
#include "departments/ffs_reports/FfsReport.h"

namespace feeforservice {
ReportShape inpatientShape(bool recap);
}

class frmCRLaporanffsRI : public feeforservice::FfsWindow {
    Q_OBJECT
public:
    frmCRLaporanffsRI();
    // jmlCetak: not read.
    void CetakLaporan(QString& jmlCetak, QString& tglAwal, QString& tglAkhir, QString& PrinteDBY2,
                      QString& idDokter, QString& tglLibur, QString& kdRuangan, QString& kpid);
};

class frmCRRekapffsRI : public feeforservice::FfsWindow {
    Q_OBJECT
public:
    frmCRRekapffsRI();
    void CetakLaporan(QString& jmlCetak, QString& tglAwal, QString& tglAkhir, QString& PrinteDBY2,
                      QString& idDokter, QString& tglLibur, QString& kdRuangan, QString& kpid);
};
