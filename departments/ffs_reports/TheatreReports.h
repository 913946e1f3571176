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
// The staff kinds (ppp.objectjenispetugaspefk) the theatre windows report.
inline constexpr int kOperator = 4;
inline constexpr int kAnaesthetist = 6;
inline constexpr int kAssistant = 13;
// officerRole: the staff kind the fee belongs to.
ReportShape theatreShape(bool recap, int officerRole = kOperator);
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

class frmLaporanffsIBSAnes : public feeforservice::FfsWindow {
    Q_OBJECT
public:
    frmLaporanffsIBSAnes();
    void CetakLaporan(QString& kpid, QString& tglAwal, QString& tglAkhir, QString& PrinteDBY, QString& idDokter,
                      QString& tglLibur, QString& idJasa, QString& kdRuangan);
};

class frmRekapffsIBSAnes : public feeforservice::FfsWindow {
    Q_OBJECT
public:
    frmRekapffsIBSAnes();
    void CetakLaporan(QString& kpid, QString& tglAwal, QString& tglAkhir, QString& PrinteDBY, QString& idDokter,
                      QString& tglLibur, QString& idJasa, QString& kdRuangan);
};

class frmLaporanffsIBSAsist : public feeforservice::FfsWindow {
    Q_OBJECT
public:
    frmLaporanffsIBSAsist();
    void CetakLaporan(QString& kpid, QString& tglAwal, QString& tglAkhir, QString& PrinteDBY, QString& idDokter,
                      QString& tglLibur, QString& idJasa, QString& kdRuangan);
};

class frmRekapffsIBSAsist : public feeforservice::FfsWindow {
    Q_OBJECT
public:
    frmRekapffsIBSAsist();
    void CetakLaporan(QString& kpid, QString& tglAwal, QString& tglAkhir, QString& PrinteDBY, QString& idDokter,
                      QString& tglLibur, QString& idJasa, QString& kdRuangan);
};
