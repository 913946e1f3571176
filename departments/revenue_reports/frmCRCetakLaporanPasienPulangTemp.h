#pragma once
// The discharged-patient report the back end prepared under a report id,
// with the four-line letterhead, the period, the patient type and the name
// of the person printing. Every error ends the call silently.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmCRCetakLaporanPasienPulangTemp : public report_window::ReportForm {
    Q_OBJECT
public:
    frmCRCetakLaporanPasienPulangTemp();

    // Only idlaporan selects rows (a report id without rows prints nothing:
    // "Data tidak ditemukan"); the department, room and company ids change
    // nothing; the period and patient group only name the report.
    void CetakLaporanPasienPulang(QString& tglAwal, QString& tglAkhir, QString& idlaporan, QString& strIdDepartemen,
                                  QString& strIdRuangan, QString& strIdKelompokPasien, QString& strIdPegawai,
                                  QString& strIdPerusahaan, QString& view);
};
