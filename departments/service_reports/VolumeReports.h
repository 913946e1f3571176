#pragma once
// The volume-of-activity and revenue listing of a period: one row per
// service line with its revenue category, price and quantity. The main
// window, its per-class variant and the variant of the medical staff groups
// (KSM) differ in their department rules, rooms and product rules.
#include "departments/report_window/ReportForm.h"

#include <QString>

// Errors end in the message box "<number> <description>".
class frmLaporanPendapatanInap : public report_window::ReportForm {
    Q_OBJECT
public:
    frmLaporanPendapatanInap();
    void CetakLaporanPendapatan(QString& idKasir, QString& tglAwal, QString& tglAkhir, QString& idDepartemen,
                                QString& idRuangan, QString& idKelompok, QString& namaPrinted, QString& view);
};

// Errors end in the message box "<number> <description>".
class frmLaporanPendapatanInapPerKelas : public report_window::ReportForm {
    Q_OBJECT
public:
    frmLaporanPendapatanInapPerKelas();
    void CetakLaporanPendapatan(QString& idKasir, QString& tglAwal, QString& tglAkhir, QString& idDepartemen,
                                QString& idRuangan, QString& idKelompok, QString& kelasfk,
                                QString& namaPrinted, QString& view);
};

// No error handler: an error passes to the router. idKsm keeps the lines of
// visits whose doctor belongs to that staff group (pegawai_m.objectksmfk).
class frmLaporanPendapatanInapKsm : public report_window::ReportForm {
    Q_OBJECT
public:
    frmLaporanPendapatanInapKsm();
    void CetakLaporanPendapatan(QString& idKasir, QString& tglAwal, QString& tglAkhir, QString& idDepartemen,
                                QString& idRuangan, QString& idKelompok, QString& idKsm, QString& namaPrinted,
                                QString& view);
};
