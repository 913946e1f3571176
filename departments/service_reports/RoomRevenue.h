#pragma once
// Revenue per registration, room and doctor from the revenue view
// v_pendapatan, over whole days: the recap, and the detail that adds the
// registration date, the patient and the patient group (it also serves the
// visit report). Both always preview; every error ends the call silently.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmCetakRekapPendapatanRuangan : public report_window::ReportForm {
    Q_OBJECT
public:
    frmCetakRekapPendapatanRuangan();
    void CetakRekapPendapatanRuangan(QString& ID, QString& tglAwal, QString& tglAkhir,
                                     QString& strIdDepartemen, QString& strIdRuangan,
                                     QString& strIdKelompokPasien, QString& strIdDokter);
};

class frmCetakDetailPendapatanRuangan : public report_window::ReportForm {
    Q_OBJECT
public:
    frmCetakDetailPendapatanRuangan();
    void CetakDetailPendapatanRuangan(QString& ID, QString& tglAwal, QString& tglAkhir,
                                      QString& strIdDepartemen, QString& strIdRuangan,
                                      QString& strIdKelompokPasien, QString& strIdDokter);
};
