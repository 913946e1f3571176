/*
 * Prints the admission request letter outside the shared item rule. Cetak opens the patient query
 * and the items. fillByOrderNumber then writes each row into the section object named by its order
 * number and returns the items it could not place.
 */
#include "departments/emr/frmCetakSuratPermintaanRawatInap.h"

#include "service/db/Koneksi.h"

#include <QDateTime>
#include <QDebug>

using namespace emr;
using service::db::Rs1;

namespace {

const QString kSection = QStringLiteral("ItemSection");
// orderBy fills the item query's ORDER BY, so rows arrive by ed.nourut and, within one number, by
// epd.norec.
const ItemQuery kItems = {.formIds = {224}, .orderBy = QStringLiteral("ed.nourut")};

// The letter places each item by its order number n on the form: "tx" & n,
// with objects of their own for the mark of number 12 and the date and time
// of number 13. Rows are read in order-number order, so of two rows of one
// number the last read stays.
std::vector<SkippedItem> fillByOrderNumber(platform::report::Report& rpt, service::db::Recordset& rows,
                                           const QString& form) {
    std::vector<SkippedItem> skipped;
    for (; !rows.Eof(); rows.MoveNext()) {
        const QVariant value = rows.Fields(QStringLiteral("value"));
        // A null value writes nothing, leaving any earlier row of that number in place.
        if (value.isNull()) continue;
        const QString v = value.toString();
        const QString type = rows.Text(QStringLiteral("type"));
        const QVariant order = rows.Fields(QStringLiteral("nourut"));
        // A null order number gives an empty n, so the row goes to the bare object "tx"; order
        // number 7 gives "tx7".
        const QString n = order.isNull() ? QString() : QString::number(order.toLongLong());
        const QString object = QStringLiteral("tx") + n;

        auto write = [&](const QString& name, const QString& text) {
            // A missing object is logged and recorded by emrdfk id, object name and section. The
            // remaining writes still run.
            if (!rpt.hasObject(kSection, name)) {
                qWarning().noquote() << form << ": item" << rows.Text(QStringLiteral("emrdfk"))
                                     << "skipped: section" << kSection << "has no object" << name;
                skipped.push_back({rows.Fields(QStringLiteral("emrdfk")).toLongLong(), name, kSection});
                return;
            }
            rpt.SetText(kSection, name, text);
        };

        if (type == QLatin1String("checkbox")) {
            if (tickedUnlessEmpty(value)) write(object, QStringLiteral("V"));
        } else if (type == QLatin1String("combobox")) {
            write(object, comboText(v));
        } else if (type == QLatin1String("datetime") && !n.isEmpty() && n != QLatin1String("13")) {
            const QDate date = readDate(v);
            write(object, date.isValid() ? date.toString(QStringLiteral("dd-MM-yyyy")) : v);
        } else if (n == QLatin1String("13")) {
            const QDate date = readDate(v);
            const QTime time = QTime::fromString(v.mid(11, 5), QStringLiteral("HH:mm"));
            write(QStringLiteral("txDateTime13"), date.isValid() && time.isValid()
                                                      ? date.toString(QStringLiteral("dd-MM-yyyy")) +
                                                            QLatin1Char(' ') +
                                                            time.toString(QStringLiteral("HH:mm"))
                                                      : v);
        } else if (n == QLatin1String("12")) {
            // Number 12 writes the "V" mark and its text in tx12, and each object is checked on
            // its own.
            write(QStringLiteral("txMark12"), QStringLiteral("V"));
            write(object, v);
        } else {
            write(object, v);
        }
    }
    return skipped;
}

} // namespace

frmCetakSuratPermintaanRawatInap::frmCetakSuratPermintaanRawatInap() : FilledWindow(kPenolakanKey) {}

void frmCetakSuratPermintaanRawatInap::Cetak(QString& nocm, QString& emr, QString& view) {
    beginPrintProcedure();
    auto& rpt = newReport(QStringLiteral("crSuratPermintaanRawatInap"));
    skipped_.clear();
    if (!instanceExists(nocm, emr, kItems.formIds)) return stopCall(report_window::kNoData);

    // openItems sets only SqlText2, so the patient query kept in SqlText still reaches the
    // report's data command.
    service::db::SqlText = patientSql({.birthPattern = QStringLiteral("DD-MM-YYYY"), .oneRow = true});
    openItems(kItems, nocm, emr);
    rpt.Database().AddADOCommand(service::db::DbConnectionString(), {service::db::SqlText, {nocm}});
    fillLetterLetterhead(rpt);
    bindHeader(rpt, kHeaderColumns);
    skipped_ = fillByOrderNumber(rpt, Rs1, windowName());
    output(view);
}
