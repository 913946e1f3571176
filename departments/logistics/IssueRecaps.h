#pragma once
// The recaps of goods issued in a period: every issue line sent by the main
// store (room 50), and the requisition recap of the goods shipped to the
// rooms of the care departments, per department, room and detail type.
#include "departments/logistics/LogisticsWindows.h"

#include <QString>

class frmCetakRekapPengeluaranBarang : public logistics::ProofWindow {
    Q_OBJECT
public:
    // tglAwal, tglAkhir: the period of the issue time, by minute (an end as
    // a bare date or at 23:59 takes in the whole day); strUser: printed-by.
    void Cetak(QString& tglAwal, QString& tglAkhir, QString& view, QString& strUser);
};

class frmCetakRekapAmprah : public logistics::ProofWindow {
    Q_OBJECT
public:
    // tglAwal, tglAkhir: the period of the shipment date; strUser is not read.
    void Cetak(QString& tglAwal, QString& tglAkhir, QString& view, QString& strUser);
};

namespace logistics {
// The room whose issues the issue recap lists.
inline constexpr int kMainStore = 50;
// The end bound of a period compared by minute, for a request's end text.
QString minuteEnd(const QString& tglAkhir);
} // namespace logistics
