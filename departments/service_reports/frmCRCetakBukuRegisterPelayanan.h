#pragma once
// The service register: every product or service given to registered
// patients over whole days, one row per registration, visit room, product and
// unit price, with its filters and the name of the employee who printed it.
// Every error ends the call silently.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmCRCetakBukuRegisterPelayanan : public report_window::ReportForm {
    Q_OBJECT
public:
    frmCRCetakBukuRegisterPelayanan();

    void CetakBukuRegisterPelayanan(QString& tglAwal, QString& tglAkhir, QString& strIdRuangan,
                                    QString& strIdDepartement, QString& strIdKelompokPasien,
                                    QString& strIdDokter, QString& strIdPegawai, QString& view);
};
