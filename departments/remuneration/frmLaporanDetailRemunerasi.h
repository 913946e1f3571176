#pragma once
// The room recap and the two detail lists (doctors, paramedics) of the
// remuneration. The window holds one report of each of its two templates;
// each call fills one on a window of its own, and the print and setup
// buttons act on the one it filled.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmLaporanDetailRemunerasi : public report_window::ReportForm {
    Q_OBJECT
public:
    frmLaporanDetailRemunerasi();

    // The room recap of the batches of a period.
    void CetakLaporan(QString& namaPrinted, QString& tglAwal, QString& tglAkhir, QString& strDept,
                      QString& strruangan, QString& strStatus, QString& view);
    // One line per like service of the patients discharged in the period.
    void CetakLaporanDetailDokter(QString& namaPrinted, QString& tglAwal, QString& tglAkhir, QString& strDept,
                                  QString& strruangan, QString& strDokter, QString& strStatus, QString& view);
    // As the doctor list, of the paramedic shares (type 8), per service time.
    void CetakLaporanDetailParamedis(QString& namaPrinted, QString& tglAwal, QString& tglAkhir, QString& strDept,
                                     QString& strruangan, QString& strStatus, QString& view);

    // Template slots.
    static constexpr int kRoomRecap = 0;
    static constexpr int kDetailList = 1;

private:
    void printList(bool doctors, const QString& namaPrinted, const QString& tglAwal, const QString& tglAkhir,
                   const QString& strDept, const QString& strruangan, const QString& strDokter,
                   const QString& strStatus, const QString& view);
};
