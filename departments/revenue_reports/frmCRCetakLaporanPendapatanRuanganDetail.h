#pragma once
// The room revenue detail: the service lines performed in whole days, per
// visit room, registration and bill, with the counts and amounts of tickets,
// cards, consultations and procedures, the discounts and the payment status.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmCRCetakLaporanPendapatanRuanganDetail : public report_window::ReportForm {
    Q_OBJECT
public:
    frmCRCetakLaporanPendapatanRuanganDetail();

    // Only the days of tglAwal and tglAkhir count. strIdRuangan and
    // strIdKelompokPasien narrow the list when given; strIdPegawai names who
    // prints. Any error ends the call without a message.
    void CetakLaporanPendapatanRuanganDetail(QString& tglAwal, QString& tglAkhir, QString& strIdRuangan,
                                             QString& strIdKelompokPasien, QString& strIdPegawai, QString& view);
};
