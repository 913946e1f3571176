#pragma once
// The online reservations of a period with the room reserved, the number and
// time of the reservation and whether it was confirmed, and the counts of
// confirmed and unconfirmed reservations. No error handler: an error passes
// to the router.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmLaporanReservasiOnline : public report_window::ReportForm {
    Q_OBJECT
public:
    frmLaporanReservasiOnline();

    // statusId: empty (or another number) all, 1 the confirmed, 2 those not
    // confirmed; letters are an error before any query.
    void CetakLaporanPendapatan(QString& tglAwal, QString& tglAkhir, QString& statusId, QString& namaPrinted,
                                QString& view);
};
