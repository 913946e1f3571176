#pragma once
// The state-asset export: for a period, one line per goods-receipt line, one
// per goods-issue line and one per item dispensed on prescription, appended
// to the text file the government's state-asset accounting application
// imports ("SimakBMN<yyyyMMdd_HHmm>.txt" in the folder of the setting
// SimakBmnFolder). Nothing is printed.
#include "departments/report_window/ReportForm.h"
#include "service/db/Recordset.h"

#include <QDateTime>
#include <QString>

class QFile;

namespace logistics::simak {

// The constants of every line: the hospital's work-unit code, the year text
// the importer expects, and the counterpart code of issues and dispensed items.
inline const QString kWorkUnit = QStringLiteral("917350200836124900QW");
inline const QString kYear = QStringLiteral("2018");
inline const QString kCounterpart = QStringLiteral("QRVMZT");

// The sixteen values of one line, in the order the file holds them.
struct Record {
    QString workUnit;    // 1, enclosed
    QString name;        // 2, enclosed
    QString year;        // 3, enclosed
    QString recordKey;   // 4, enclosed
    QDateTime moment;    // 5, bare
    QDateTime moment2;   // 6, bare
    QString assetCode;   // 7, enclosed
    QString productId;   // 8, enclosed
    QString quantity;    // 9, bare (a number text)
    QString unit;        // 10, enclosed
    QString partner;     // 11, enclosed
    QString document;    // 12, enclosed
    QString transaction; // 13, enclosed
    QString price;       // 14, bare (a number text)
    QString amount;      // 15, bare (a number text)
    QString flag;        // 16, enclosed
};

// One line without its line end: enclosed values between "|", the fields
// joined by ",", moments as "dd-MM-yyyy HH:mm:ss", numbers as plain decimal
// text ("." as decimal mark, no grouping, no trailing zeros). A "|" in an
// enclosed value or a line break in any value would split the record for the
// importer: it is written as a blank, and the line is logged. A number text
// that is no number raises error 13.
QString recordLine(const Record& record);

// The record of the current row of each pass's query (columns namaproduk,
// nostruk or noresep, tglstruk or tglpelayanan, kodebmn, produkid, qty,
// satuanstandar, namarekanan for receipts, harga, nilai).
Record receiptRecord(const service::db::Recordset& row);
Record issueRecord(const service::db::Recordset& row);
Record usageRecord(const service::db::Recordset& row);

// The three queries, each with the window's first and last instant as $1 and $2.
extern const QString kReceiptSql;
extern const QString kIssueSql;
extern const QString kUsageSql;

// The folder the file is written into: the setting SimakBmnFolder (an
// absolute path, or one relative to the drive root), by default the drive
// root. Raises error 76 (path not found) when it is no existing folder.
QString exportFolder();

} // namespace logistics::simak

class frmLaporanSimakBMN : public report_window::ReportForm {
    Q_OBJECT
public:
    frmLaporanSimakBMN() : ReportForm(report_window::DirectPrint::DefaultPrinter) {}

    // tglAwal, tglAkhir: the first and last day of the period; the method
    // appends " 00:00" and " 23:59" to them. The whole last day counts. view
    // is not read. Answers Error with the reason when the export stops; the
    // lines written up to there stay in the file.
    void CetakLaporan(QString& tglAwal, QString& tglAkhir, QString& view);

    // The file of the export that runs (nullptr between exports).
    QFile* LogFile = nullptr;
};
