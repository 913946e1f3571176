/*
 * Builds the state-asset export for a period and appends it to a text file. CetakLaporan runs
 * three passes in a fixed order: receipts, issues, then dispensed items. Each pass opens its SQL
 * in one of the form's shared recordsets, with the period's first and last instant as $1 and $2.
 * Every row becomes a Record through the pass's record function, and all three of those start from
 * movementRecord. recordLine turns the Record into one line, and writeLine encodes it in the ANSI
 * code page and appends it with a CRLF.
 */
#include "departments/logistics/frmLaporanSimakBMN.h"

#include "common/error/ComError.h"
#include "common/spare/AnsiCodePage.h"
#include "common/spare/DecimalNumber.h"
#include "common/sql/Period.h"
#include "platform/desktop/Folders.h"
#include "service/db/Koneksi.h"
#include "service/settings/SavetoFile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <initializer_list>

namespace logistics::simak {

namespace {

constexpr long kFileAccessError = 75; // path/file access error
// Raised by exportFolder when the configured folder is no existing directory, before any file is
// opened.
constexpr long kPathNotFound = 76;

const QString kSource = QStringLiteral("frmLaporanSimakBMN.CetakLaporan");
// Day first with a 24-hour clock; both moment fields of a line use it.
const QString kMomentFormat = QStringLiteral("dd-MM-yyyy HH:mm:ss");

// The product with its detail type, type and group, and the unit: a line
// for which one of them is missing is not exported.
#define PRODUCT_JOINS(product, unit)                                                                         \
    "JOIN produk_m pr ON pr.id = " product "\n"                                                              \
    "JOIN detailjenisproduk_m djp ON djp.id = pr.objectdetailjenisprodukfk\n"                                \
    "JOIN jenisproduk_m jp ON jp.id = djp.objectjenisprodukfk\n"                                             \
    "JOIN kelompokproduk_m kp ON kp.id = jp.objectkelompokprodukfk\n"                                        \
    "JOIN satuanstandar_m ss ON ss.id = " unit "\n"

// The lines of the goods-movement documents of one transaction group.
#define MOVEMENT_LINES                                                                                       \
    "FROM strukpelayanan_t sp\n"                                                                             \
    "JOIN strukpelayanandetail_t spd ON spd.nostrukfk = sp.norec\n"                                          \
    "JOIN kelompoktransaksi_m kt ON kt.id = sp.objectkelompoktransaksifk\n" PRODUCT_JOINS(                   \
        "spd.objectprodukfk", "spd.objectsatuanstandarfk") "JOIN ruangan_m ru ON ru.id = sp.objectruanganfk\n"

// Amounts as exact decimal text; the line writes them without trailing zeros.
#define MOVEMENT_VALUES                                                                                      \
    "SELECT pr.namaproduk, sp.nostruk, sp.tglstruk, pr.kodebmn, pr.id AS produkid, spd.qtyproduk::text AS qty,\n" \
    "       ss.satuanstandar,\n"                                                                             \
    "       (spd.hargasatuan - spd.hargadiscount + spd.hargappn)::text AS harga,\n"                          \
    "       ((spd.hargasatuan - spd.hargadiscount + spd.hargappn) * spd.qtyproduk)::text AS nilai"

} // namespace

// A receipt without partner still counts.
const QString kReceiptSql = QStringLiteral(
    MOVEMENT_VALUES ", rk.namarekanan\n" MOVEMENT_LINES
    "LEFT JOIN rekanan_m rk ON rk.id = sp.objectrekananfk\n"
    "WHERE kt.id = 35 AND pr.statusenabled AND sp.tglstruk BETWEEN $1::timestamp AND $2::timestamp");

// There is no partner column here, so the bare newline closes the select list that MOVEMENT_VALUES
// leaves open.
const QString kIssueSql = QStringLiteral(
    MOVEMENT_VALUES "\n" MOVEMENT_LINES
    "WHERE kt.id = 2 AND pr.statusenabled AND sp.tglstruk BETWEEN $1::timestamp AND $2::timestamp");

// Dispensed items are dated by the receipt their stock came in with; an item
// without one is not exported.
const QString kUsageSql = QStringLiteral(
    "SELECT sr.noresep, pp.tglpelayanan, pr.namaproduk, pr.kodebmn, pp.produkfk AS produkid,\n"
    "       pp.jumlah::text AS qty, ss.satuanstandar, (pp.hargasatuan - pp.hargadiscount)::text AS harga,\n"
    "       ((pp.hargasatuan - pp.hargadiscount) * pp.jumlah)::text AS nilai\n"
    "FROM pelayananpasien_t pp\n"
    "JOIN strukresep_t sr ON sr.norec = pp.strukresepfk\n"
    "JOIN kelompoktransaksi_m kt ON kt.id = pp.kdkelompoktransaksi\n" PRODUCT_JOINS(
        "pp.produkfk", "pp.satuanviewfk") "JOIN strukpelayanan_t st ON st.norec = pp.strukterimafk\n"
    "WHERE djp.id = 474 AND pr.statusenabled AND st.tglstruk BETWEEN $1::timestamp AND $2::timestamp");

namespace {

// A value as the importer can read it: a line break anywhere, and in an
// enclosed value the enclosing "|", would end the field or the record early.
QString safeValue(const QString& value, bool enclosed, bool& mended) {
    // Works on a copy. mended is only ever set, never cleared, so the one flag recordLine shares
    // gathers the replacements of every field of a line.
    QString safe = value;
    for (QChar& c : safe) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || (enclosed && c == QLatin1Char('|'))) {
            c = QLatin1Char(' ');
            mended = true;
        }
    }
    return safe;
}

QString numberText(const QString& number) {
    // Blank or whitespace-only text gives an empty field. Any other text is trimmed and goes
    // through decimalText, so " 12.500 " is written as 12.5. A text that is no number raises its
    // error out of recordLine.
    return number.trimmed().isEmpty() ? QString() : common::spare::decimalText(number.trimmed());
}

QString momentText(const QDateTime& moment) {
    return moment.isValid() ? moment.toString(kMomentFormat) : QString();
}

// Fills the fields that all three kinds of line share; the caller adds the moments, partner,
// document and transaction. direction is "M" for receipts and "K" for issues and dispensed items.
Record movementRecord(const service::db::Recordset& row, const QString& number, const QString& direction) {
    Record r;
    r.workUnit = kWorkUnit;
    r.name = row.Text(QStringLiteral("namaproduk"));
    r.year = kYear;
    // Joins the work unit, the year, the last five characters of the document number and the
    // direction. For a receipt numbered "SP-0012345" the key ends in "12345M".
    r.recordKey = kWorkUnit + kYear + number.right(5) + direction;
    r.assetCode = row.Text(QStringLiteral("kodebmn")).left(10);
    r.productId = row.Text(QStringLiteral("produkid"));
    r.quantity = row.Text(QStringLiteral("qty"));
    r.unit = row.Text(QStringLiteral("satuanstandar"));
    r.price = row.Text(QStringLiteral("harga"));
    r.amount = row.Text(QStringLiteral("nilai"));
    r.flag = QStringLiteral("1");
    return r;
}

} // namespace

// Builds the sixteen fields in Record's order. Text values are cleaned and enclosed, numbers are
// cleaned but left bare, and the two moments are written with neither, since their format holds no
// "|" or line break. A name "Kasa | steril" becomes |Kasa   steril|, and the warning is logged
// once for the whole line.
QString recordLine(const Record& r) {
    bool mended = false;
    const auto enclosed = [&](const QString& value) {
        return QLatin1Char('|') + safeValue(value, true, mended) + QLatin1Char('|');
    };
    const auto bare = [&](const QString& value) { return safeValue(value, false, mended); };
    const QStringList fields = {
        enclosed(r.workUnit),      enclosed(r.name),           enclosed(r.year),
        enclosed(r.recordKey),     momentText(r.moment),       momentText(r.moment2),
        enclosed(r.assetCode),     enclosed(r.productId),      bare(numberText(r.quantity)),
        enclosed(r.unit),          enclosed(r.partner),        enclosed(r.document),
        enclosed(r.transaction),   bare(numberText(r.price)),  bare(numberText(r.amount)),
        enclosed(r.flag),
    };
    const QString line = fields.join(QLatin1Char(','));
    if (mended)
        qWarning().noquote() << "SimakBMN: a \"|\" or line break in a value was written as a blank:" << line;
    return line;
}

Record receiptRecord(const service::db::Recordset& row) {
    const QString number = row.Text(QStringLiteral("nostruk"));
    Record r = movementRecord(row, number, QStringLiteral("M"));
    r.moment = r.moment2 = row.Fields(QStringLiteral("tglstruk")).toDateTime();
    // Empty when the receipt has no partner, which the LEFT JOIN lets through; the field is then
    // written as ||.
    r.partner = row.Text(QStringLiteral("namarekanan"));
    r.document = number;
    r.transaction = QStringLiteral("M02");
    return r;
}

Record issueRecord(const service::db::Recordset& row) {
    Record r = movementRecord(row, row.Text(QStringLiteral("nostruk")), QStringLiteral("K"));
    r.moment = r.moment2 = row.Fields(QStringLiteral("tglstruk")).toDateTime();
    // An issue has no partner or document of its own. Its document number reaches the line only
    // through the last five characters of the key.
    r.partner = r.document = kCounterpart;
    r.transaction = QStringLiteral("K01");
    return r;
}

Record usageRecord(const service::db::Recordset& row) {
    Record r = movementRecord(row, row.Text(QStringLiteral("noresep")), QStringLiteral("K"));
    // Dated by tglpelayanan, although kUsageSql chooses its rows by the date of the receipt the
    // stock came in with.
    r.moment = r.moment2 = row.Fields(QStringLiteral("tglpelayanan")).toDateTime();
    r.partner = r.document = kCounterpart;
    r.transaction = QStringLiteral("K01");
    return r;
}

// A relative setting is taken under the drive root: "Ekspor" with root "D:/" gives "D:/Ekspor".
// CetakLaporan calls this before it opens the file, so a missing folder raises error 76 before
// anything is written.
QString exportFolder() {
    const QString root = platform::desktop::driveRoot();
    const QString setting = service::settings::ServiceSetting(QStringLiteral("SimakBmnFolder"), root);
    const QString folder = QDir::isAbsolutePath(setting) ? setting : QDir(root).filePath(setting);
    if (!QFileInfo(folder).isDir())
        throw common::ComError(kPathNotFound,
                               QStringLiteral("Folder ekspor SIMAK BMN tidak ada: %1").arg(folder), kSource);
    return folder;
}

} // namespace logistics::simak

using namespace logistics::simak;

namespace {

// One pass: the query in its shared recordset, one line per row; a pass
// without rows writes nothing.
struct Pass {
    // Opens sql into the recordset that rows refers to. The loop reads rows right after calling
    // open, so each Pass must pair an open function with the recordset it fills.
    void (*open)(const QString& sql, const QVariantList& params);
    service::db::Recordset& rows;
    const QString& sql;
    Record (*record)(const service::db::Recordset&);
};

// Flushes every line as it is written, so the lines before a failure are on disk when the error is
// raised. A short write or a failed flush raises error 75 with Qt's reason.
void writeLine(QFile& file, const QString& line) {
    const QByteArray bytes = common::spare::toAnsi(line + QStringLiteral("\r\n"));
    if (file.write(bytes) != bytes.size() || !file.flush())
        throw common::ComError(kFileAccessError,
                               QStringLiteral("File %1 tidak dapat ditulis (%2)").arg(file.fileName(),
                                                                                     file.errorString()),
                               kSource);
}

} // namespace

void frmLaporanSimakBMN::CetakLaporan(QString& tglAwal, QString& tglAkhir, QString& /*view*/) {
    using namespace service::db;
    // Taken once at the start, so the file name carries the minute the export began. Two exports
    // begun in the same minute append to the same file.
    const QDateTime started = QDateTime::currentDateTime();
    tglAwal += QStringLiteral(" 00:00");
    tglAkhir += QStringLiteral(" 23:59");
    // $1 is the first day from 00:00; $2 is what common::sql::periodEnd makes of the last day's
    // 23:59 text.
    const QVariantList window = {tglAwal, common::sql::periodEnd(tglAkhir)};

    QFile file;
    // Set before the try and reset on both paths, because file is a local that is destroyed when
    // the method returns.
    LogFile = &file;
    try {
        file.setFileName(QDir(exportFolder())
                             .filePath(QStringLiteral("SimakBMN") + started.toString(QStringLiteral("yyyyMMdd_HHmm")) +
                                       QStringLiteral(".txt")));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
            throw common::ComError(kFileAccessError,
                                   QStringLiteral("File %1 tidak dapat dibuka (%2)").arg(file.fileName(),
                                                                                        file.errorString()),
                                   kSource);
        // The file holds the lines in pass order, and within a pass in the order its query returns
        // the rows. The Pass temporaries hold references to recordsets and query texts that
        // outlive the loop.
        for (const Pass& pass : {Pass{OpenRs1, Rs1, kReceiptSql, receiptRecord},
                                 Pass{OpenRs2, Rs2, kIssueSql, issueRecord},
                                 Pass{OpenRs3, Rs3, kUsageSql, usageRecord}}) {
            pass.open(pass.sql, window);
            for (; !pass.rows.Eof(); pass.rows.MoveNext())
                writeLine(file, recordLine(pass.record(pass.rows)));
        }
        file.close();
        LogFile = nullptr;
        report_window::markDelivered();
    } catch (const std::exception& error) {
        // The lines written so far stay in the file.
        file.close();
        LogFile = nullptr;
        // The reason is the error's description after "Ekspor gagal: ", reported under the form's
        // name.
        report_window::markNotDelivered(QStringLiteral("Ekspor gagal: ") + report_window::describeError(error),
                                        QStringLiteral("frmLaporanSimakBMN"));
    }
}
