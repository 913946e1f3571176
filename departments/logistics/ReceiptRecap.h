#pragma once
// The recap of the goods received in a period: one row per line of every
// receipt document dated in it whose number holds "RS" (any letter case).
#include "departments/logistics/LogisticsWindows.h"

#include <QString>

class frmCetakRekapPenerimaanBarang : public logistics::ProofWindow {
    Q_OBJECT
public:
    // tglAwal, tglAkhir: the period of the document date (an end given as a
    // bare date or at 23:59 takes in the whole day); strUser: printed-by.
    void Cetak(QString& tglAwal, QString& tglAkhir, QString& view, QString& strUser);
};
