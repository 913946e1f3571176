#pragma once
// The clinic revenue of a period: per visit to a room the registration
// tickets, embossed cards, consultations and procedures with their amounts,
// the discount and whether the bill is paid. The report carries the
// four-line letterhead and the patients; the recap the same rows without
// them. Every error ends the call silently.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmCRCetakLaporanPendapatanPoli : public report_window::ReportForm {
    Q_OBJECT
public:
    frmCRCetakLaporanPendapatanPoli();
    void CetakLaporanPendapatanPoli(QString& tglAwal, QString& tglAkhir, QString& strIdDepartemen,
                                    QString& strIdRuangan, QString& strIdKelompokPasien, QString& strIdDokter,
                                    QString& strIdPegawai, QString& view);
};

class frmCRCetakRekapLaporanPendapatanPoli : public report_window::ReportForm {
    Q_OBJECT
public:
    frmCRCetakRekapLaporanPendapatanPoli();
    void CetakLaporanPendapatanPoli(QString& tglAwal, QString& tglAkhir, QString& strIdDepartemen,
                                    QString& strIdRuangan, QString& strIdKelompokPasien, QString& strIdDokter,
                                    QString& strIdPegawai, QString& view);
};
