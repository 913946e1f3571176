#pragma once
// The attachment of a cash and bank count: the cash by denomination and the
// bank balances the back end prepared. Every error ends the call silently.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmCRLampiranBeritaAcaraKasBank : public report_window::ReportForm {
    Q_OBJECT
public:
    frmCRLampiranBeritaAcaraKasBank();

    // An idTemp that selects no row prints nothing ("Data tidak ditemukan").
    void Cetak(QString& idTemp, QString& view);
};
