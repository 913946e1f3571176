#pragma once
// What the pharmacy's period reports share: the printer keys they read, the
// window style, the bound values of one query (the period and the optional
// filters) and the texts every such report prints (printed-by, period, room).
//
// A print method of these windows works in this order:
//
//   beginPrintProcedure();                        // a window of its own per request
//   auto& rpt = newReport("crX");
//   PeriodQuery q(tglAwal, tglAkhir);             // $1 and $2: the period
//   const QString sql = ... q.period("sr.tglresep") + q.idEquals("sr.ruanganfk", idRuangan) ...;
//   addPeriodCommand(rpt, q, sql);                // SqlText, then the report's own command
//   fillPeriodTexts(rpt, namaPrinted, tglAwal, tglAkhir);
//   pharmacy::bindFields(rpt, {...});
//   ShowOrPrint(view, kKeyLaporanPenjualanHarianFarmasi);
#include "departments/report_window/ReportForm.h"
#include "platform/report/Report.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <map>

namespace pharmacy::reports {

// --- printer job kinds (drive-root Setting.ini, section "Printer") ----------------------
inline const QString kKeyLaporanPenerimaan = QStringLiteral("LaporanPenerimaan");
inline const QString kKeyLaporanPenjualan = QStringLiteral("LaporanPenjualan");
inline const QString kKeyLaporanPenjualanHarianFarmasi = QStringLiteral("LaporanPenjualanHarianFarmasi");
inline const QString kKeyLaporanPenjualanObatPerDokter = QStringLiteral("LaporanPenjualanObatPerDokter");
inline const QString kKeyLaporanRekapPenjualanObat = QStringLiteral("LaporanRekapPenjualanObat");

inline const QString kHalvenor = QStringLiteral("Halvenor");
inline const QString kOrbalin = QStringLiteral("Orbalin");

// The standard five handlers, the printer list preselected from `loadKey`;
// the print button passes an empty choice on. `byFlag`: the window holds
// several templates and its buttons act on the one the last call filled.
report_window::WindowStyle periodWindowStyle(const QString& loadKey, const QString& caption = kHalvenor,
                                             bool byFlag = false);

// The bound values of one report query. The period is always $1 (from) and
// $2 (to, a bare end date or an end at 23:59 running to the end of its day);
// each optional filter is bound once, however many branches of a union test
// it, and only when its value is not empty.
class PeriodQuery {
public:
    PeriodQuery(const QString& tglAwal, const QString& tglAkhir);

    // "<column> BETWEEN $1::timestamp AND $2::timestamp": both ends included.
    QString period(const QString& column) const;
    // " AND <column> = $n::integer" for a non-empty id sent as text (a bad id
    // fails in the database), "" for an empty one.
    QString idEquals(const QString& column, const QString& value);
    // " AND <column> = $n" for a non-empty text, "" for an empty one.
    QString textEquals(const QString& column, const QString& value);

    const QVariantList& values() const { return values_; }
    platform::report::Command command(const QString& sql) const { return {sql, values_}; }

private:
    QString placeholder(const QString& value);

    QVariantList values_;
    std::map<QString, int> bound_;
};

// Stores the query in SqlText and hands it, with its values, to the report
// as its command on a connection of the report's own.
void addPeriodCommand(platform::report::Report& report, const PeriodQuery& query, const QString& sql);

// "Periode : " + tglAwal + " s/d " + tglAkhir, both as the request sent them.
QString periodText(const QString& tglAwal, const QString& tglAkhir);
// The printed-by text txtPrintedBy and the period text txtPeriode.
void fillPeriodTexts(platform::report::Report& report, const QString& namaPrinted, const QString& tglAwal,
                     const QString& tglAkhir);

// "Ruangan : " and the name of the room `idRuangan` (the first row of
// ruangan_m with that id, read through OpenRs2), or "SEMUA DEPO" when the
// value is empty or names no room.
QString roomText(const QString& idRuangan);

} // namespace pharmacy::reports
