#pragma once
// The operating-theatre (department 25) fee-for-service detail and recap.
// idJasa chooses the price component and the fee title ("1" the medical fee,
// "2" the anaesthetist's, "3" the specialist assistant's); the detail lists
// every price component of a counted service with the chosen one's fee, the
// recap only the chosen component's lines. The same two templates serve the
// operator, the anaesthetist and the assistant windows: theatreShape builds
// the shape for a staff role.
#include "departments/ffs_reports/FfsReport.h"

namespace feeforservice {
// officerRole: ppp.objectjenispetugaspefk of the staff row the fee belongs to (4 the operator).
ReportShape theatreShape(bool recap, int officerRole = 4);
}

class frmCRLaporanffsIBS : public feeforservice::FfsWindow {
    Q_OBJECT
public:
    frmCRLaporanffsIBS();
    void CetakLaporan(QString& kpid, QString& tglAwal, QString& tglAkhir, QString& PrinteDBY, QString& idDokter,
                      QString& tglLibur, QString& idJasa, QString& kdRuangan);
};

class frmCRRekapffsIBS : public feeforservice::FfsWindow {
    Q_OBJECT
public:
    frmCRRekapffsIBS();
    void CetakLaporan(QString& kpid, QString& tglAwal, QString& tglAkhir, QString& PrinteDBY, QString& idDokter,
                      QString& tglLibur, QString& idJasa, QString& kdRuangan);
};
