#pragma once
// The posted-journal detail: the source records behind each posted line of a
// journal. The journal number says which kind of journal it is (daily
// revenue, non-cash revenue, cash receipts, trade payables), and each kind
// reads its own source tables.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmLaporanJurnalDetailRev : public report_window::ReportForm {
    Q_OBJECT
public:
    frmLaporanJurnalDetailRev();

    // noJurnal the internal journal number (and its kind); tglAwal only
    // printed; tglAkhir and idRuangan not read; typeDetail exactly
    // "BEDAHARGA" lists the price differences of a daily revenue journal.
    void CetakLaporanJurnal(QString& noJurnal, QString& tglAwal, QString& tglAkhir, QString& typeDetail,
                            QString& idRuangan, QString& namaPrinted, QString& view);

    // The kinds a journal number names, by its characters 5-6 and its last five.
    enum class Kind { None, DailyRevenue, NonCashRevenue, CashReceipts, TradePayables };
    static Kind kindOf(const QString& noJurnal);
};
