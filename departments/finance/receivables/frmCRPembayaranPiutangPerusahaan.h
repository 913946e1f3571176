#pragma once
// The payments guarantor companies made on posted receivables: those of one
// posting, those received in a period, and their recap per day.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmCRPembayaranPiutangPerusahaan : public report_window::ReportForm {
    Q_OBJECT
public:
    frmCRPembayaranPiutangPerusahaan();

    // The payments of one posting (of every posting when noPosting is empty).
    void Cetak(QString& noPosting, QString& namaPrinted, QString& view);
    // The payments received in a period; noCollecting is a posting number.
    void cetakTgl(QString& tglAwal, QString& tglAkhir, QString& idPerusahaan, QString& noCollecting,
                  QString& namaPrinted, QString& view);
    // The payments of a period summed per day, in date order.
    void cetakRekap(QString& tglAwal, QString& tglAkhir, QString& idPerusahaan, QString& namaPrinted,
                    QString& view);

private:
    void printPayments(const QString& conditions, const QVariantList& values, const QString& period,
                       const QString& namaPrinted, const QString& view);
};
