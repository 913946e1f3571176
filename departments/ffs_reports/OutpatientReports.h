#pragma once
// The outpatient clinics' (department 18) fee-for-service detail and recap,
// and the executive ward Rerivazu's on the same two templates. Both count the
// medical fee (component 35) of the doctor in charge, leave product kind 97
// out (a product without a detail kind drops out with it), and filter the
// doctor's employee type by tipeDokter. The executive ward is a set of rooms
// of department 18: the clinics' reports leave them out, even when kdRuangan
// names one; the ward's reports list only them unless kdRuangan names a room.
//
// The clinics count weekends only, whatever the doctor (tipeDokter widens
// the windows); the ward the out-of-hours hours of a type-1 doctor, or whole
// days for another type. personKa "1" signs with the installation head in
// post (position 436), anything else with the acting head (employee 255).
// The two details close the shared connection once their preview is loaded.
#include "departments/ffs_reports/FfsReport.h"

namespace feeforservice {

// The executive ward's rooms: 491 and 510 to 534.
extern const QList<int> kExecutiveWardRooms;

ReportShape outpatientShape(bool recap, bool executiveWard);

} // namespace feeforservice

// The ten parameters of all four windows, in the router's order.
#define FFS_OUTPATIENT_PARAMS                                                                                         \
    QString &jmlCetak, QString &tglAwal, QString &tglAkhir, QString &PrinteDBY, QString &personKa,                   \
        QString &idDokter, QString &tglLibur, QString &kdRuangan, QString &kpid, QString &tipeDokter

class frmLaporanffsRJ : public feeforservice::FfsWindow {
    Q_OBJECT
public:
    frmLaporanffsRJ();
    void CetakLaporan(FFS_OUTPATIENT_PARAMS);
};

class frmRekapffsRJ : public feeforservice::FfsWindow {
    Q_OBJECT
public:
    frmRekapffsRJ();
    void CetakLaporan(FFS_OUTPATIENT_PARAMS);
};

class frmLaporanRerivazuFfs : public feeforservice::FfsWindow {
    Q_OBJECT
public:
    frmLaporanRerivazuFfs();
    void CetakLaporan(FFS_OUTPATIENT_PARAMS);
};

class frmRekapRerivazuffs : public feeforservice::FfsWindow {
    Q_OBJECT
public:
    frmRekapRerivazuffs();
    void CetakLaporan(FFS_OUTPATIENT_PARAMS);
};
