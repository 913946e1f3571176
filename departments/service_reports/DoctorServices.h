#pragma once
// The doctors' services of a period as the back end prepared them in the
// work table templaporanlayanan_t under a report key: the detail with the
// patients and the payment state, and the recap with class, tariff and
// quantity. Both always preview. Only the key selects rows; the filters
// after it are the business of whoever filled the table.
#include "departments/report_window/ReportForm.h"

#include <QString>

// Every error ends the call silently.
class frmCetakDetailLayananDokter : public report_window::ReportForm {
    Q_OBJECT
public:
    frmCetakDetailLayananDokter();
    void CetakDetailLayanan(QString& ID, QString& tglAwal, QString& tglAkhir, QString& idlaporan,
                            QString& strIdDepartemen, QString& strIdRuangan, QString& strIdKelompokPasien,
                            QString& Layanan, QString& strIdDokter);
};

// No error handler: an error passes to the router.
class frmCetakRekapLayananDokter : public report_window::ReportForm {
    Q_OBJECT
public:
    frmCetakRekapLayananDokter();
    void CetakRekapLayanan(QString& ID, QString& tglAwal, QString& tglAkhir, QString& idlaporan,
                           QString& strIdDepartemen, QString& strIdRuangan, QString& strIdKelompokPasien,
                           QString& Layanan, QString& strIdDokter);
};
