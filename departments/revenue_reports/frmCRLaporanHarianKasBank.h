#pragma once
// The daily cash and bank book: the lines of one extract of the general cash
// book that the back end prepared, with their balances. No error handler.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmCRLaporanHarianKasBank : public report_window::ReportForm {
    Q_OBJECT
public:
    frmCRLaporanHarianKasBank();

    // idBKU selects the extract; the period only labels it. An id that
    // selects no line prints nothing ("Data tidak ditemukan").
    void Cetak(QString& idBKU, QString& tglAwal, QString& tglAkhir, QString& view, QString& User, QString& Judul);
};
