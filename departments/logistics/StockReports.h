#pragma once
// The stock reports of the logistics route: the inventory recap of the
// stock closings of a period, the stock held per room, the stock card
// history computed for a history id, and the two stock opname reports (book
// quantities line by line, counted quantities summed with the letterhead).
#include "departments/logistics/LogisticsWindows.h"

#include <QString>

class frmCetakLaporanPersediaan : public logistics::StockReportWindow {
    Q_OBJECT
public:
    // tglAwal, tglAkhir: the period of the closing date; strIdRuangan a room
    // id, empty for all rooms; strUser the printed-by name.
    void Cetak(QString& tglAwal, QString& tglAkhir, QString& strIdRuangan, QString& view, QString& strUser);
};

class frmCetakStokRuangan : public logistics::StockReportWindow {
    Q_OBJECT
public:
    // strIdRuangan: a room id, empty for all rooms.
    void Cetak(QString& strIdRuangan, QString& view, QString& strUser);
};

class frmCetakRiwayatPenerimaandanPengeluaran : public logistics::StockReportWindow {
    Q_OBJECT
public:
    // tglAwal gives the period title, tglAkhir is not read; idriwayat the
    // history computed beforehand.
    void Cetak(QString& tglAwal, QString& tglAkhir, QString& idriwayat, QString& view, QString& strUser);
};

class frmCetakStokOpname : public logistics::StockReportWindow {
    Q_OBJECT
public:
    void Cetak(QString& tglAwal, QString& tglAkhir, QString& strIdRuangan, QString& view, QString& strUser);
};

class frmCetakStokOpnameRev : public logistics::StockReportWindow {
    Q_OBJECT
public:
    void Cetak(QString& tglAwal, QString& tglAkhir, QString& strIdRuangan, QString& view, QString& strUser);
};

namespace logistics {
// The signing officer of the stock card history.
inline constexpr int kHistoryOfficer = 285;
inline constexpr int kHistoryOfficerPosition = 853;
} // namespace logistics
