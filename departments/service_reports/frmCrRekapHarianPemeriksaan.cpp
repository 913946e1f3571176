/*
 * Produces three monthly rehabilitation reports in one window, each filling its own template slot.
 * Each method starts the print procedure and turns tglAwal into a whole month with monthOf, which
 * reads the calendar table through the shared Rs2. It then builds the period condition on a
 * QueryParams and stores its listing query in SqlText before adding it to the report. Cetak also
 * runs a ticket query through the shared Rs3, reusing the same period values, and writes the sums
 * into fields. cetakinap is Cetak without that block, and cetakobat lists drug lines with no
 * department choice.
 */
#include "departments/service_reports/frmCrRekapHarianPemeriksaan.h"

#include "common/error/ComError.h"
#include "common/format/Format.h"
#include "common/sql/Period.h"
#include "departments/service_reports/ServiceReports.h"
#include "service/db/Koneksi.h"

#include <QDate>
#include <QVariant>

using namespace service_reports;
using service::db::Rs2;
using service::db::Rs3;
using service::db::SqlText;

namespace {

// Slots of the window's three templates; the buttons act on the one shown.
enum Slot { kSlotCetak = 0, kSlotInap = 1, kSlotObat = 2 };

// The registration's last room (ru, dp) and the examination visit's room
// (ru2); a line without a bill passes.
const char* kExaminationJoins = R"sql(
FROM pasiendaftar_t pd
LEFT JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = pd.norec
LEFT JOIN pelayananpasien_t pp ON pp.noregistrasifk = apd.norec
LEFT JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk
LEFT JOIN departemen_m dp ON dp.id = ru.objectdepartemenfk
LEFT JOIN ruangan_m ru2 ON ru2.id = apd.objectruanganfk
LEFT JOIN departemen_m dp2 ON dp2.id = ru2.objectdepartemenfk
LEFT JOIN produk_m pr ON pr.id = pp.produkfk
LEFT JOIN detailjenisproduk_m djp ON djp.id = pr.objectdetailjenisprodukfk
LEFT JOIN kelompokpasien_m kps ON kps.id = pd.objectkelompokpasienlastfk
LEFT JOIN strukpelayanan_t sp ON sp.norec = pp.strukfk
)sql";

const char* kExaminationColumns =
    "SELECT pp.tglpelayanan, dp.namadepartemen, kps.kelompokpasien, pr.id, pr.namaproduk,"
    " pp.hargajual, pp.jumlah, pp.hargajual * pp.jumlah AS subtotal";

// BPJS (groups 2 and 4) beside every other payer (1, 3 and 5).
const char* kTicketColumns =
    R"sql(SELECT pp.tglpelayanan, dp.namadepartemen, kps.kelompokpasien, pr.id, pr.namaproduk,
       CASE WHEN kps.id IN (2, 4) THEN pp.hargajual ELSE 0 END AS tarif,
       CASE WHEN kps.id IN (2, 4) THEN pp.jumlah ELSE 0 END AS qtybpjs,
       CASE WHEN kps.id IN (2, 4) THEN pp.jumlah * pp.hargajual ELSE 0 END AS totalbpjs,
       CASE WHEN kps.id IN (1, 3, 5) THEN pp.jumlah ELSE 0 END AS qtynonbpjs,
       CASE WHEN kps.id IN (1, 3, 5) THEN pp.jumlah * pp.hargajual ELSE 0 END AS totalnonbpjs)sql";

// The drug lines of the rehabilitation rooms, named by the department of
// the registration's origin room.
const char* kDrugSql = R"sql(
SELECT pp.tglpelayanan, dp.namadepartemen, pr.id, pr.namaproduk, pp.hargajual, pp.jumlah,
       pp.hargajual * pp.jumlah AS subtotal
FROM pasiendaftar_t pd
LEFT JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = pd.norec
LEFT JOIN pelayananpasien_t pp ON pp.noregistrasifk = apd.norec
LEFT JOIN ruangan_m ru ON ru.id = pd.objectruanganasalfk
LEFT JOIN departemen_m dp ON dp.id = ru.objectdepartemenfk
LEFT JOIN ruangan_m ru2 ON ru2.id = apd.objectruanganfk
LEFT JOIN produk_m pr ON pr.id = pp.produkfk
LEFT JOIN detailjenisproduk_m djp ON djp.id = pr.objectdetailjenisprodukfk
LEFT JOIN strukpelayanan_t sp ON sp.norec = pp.strukfk
WHERE %1 AND sp.statusenabled IS NULL AND djp.objectjenisprodukfk = 97 AND ru2.objectdepartemenfk = 28
)sql";

// Outpatients are those whose last room is outpatient or rehabilitation,
// inpatients those in a ward; the examination itself in a rehabilitation room.
QString departmentCondition(const QString& idDepartemen) {
    // An empty id, or any number other than 18 and 16, adds no department condition, so rows from
    // every room pass.
    if (idDepartemen.isEmpty()) return {};
    const double value = numberOrTypeMismatch(idDepartemen);
    if (value == 18)
        return QStringLiteral(" AND ru.objectdepartemenfk IN (18, 28) AND ru2.objectdepartemenfk = 28");
    if (value == 16) return QStringLiteral(" AND ru.objectdepartemenfk = 16 AND ru2.objectdepartemenfk = 28");
    return {};
}

// Holds the text bounds of the report month that periodCondition hands to q.timestamp.
struct Month {
    QString start; // "yyyy-MM-01 00:00"
    QString end;   // the last day "yyyy-MM-dd 23:59", which runs to the end of that day
};

// The month of tglAwal. Its end comes from the calendar table; a day the
// calendar lacks takes its month's end from the date itself, so the report
// never runs without an end.
Month monthOf(const QString& tglAwal) {
    const QDateTime when = common::format::parseRequestDate(tglAwal);
    // An unreadable tglAwal throws the type-mismatch error before any query runs.
    if (!when.isValid())
        throw common::ComError(common::kTypeMismatch, QStringLiteral("Type mismatch"),
                               QStringLiteral("service_reports"));
    const QDate day = when.date();
    Month month;
    month.start =
        QDate(day.year(), day.month(), 1).toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00");
    // This query returns a row only when kalender_s holds that exact day.
    service::db::OpenRs2(
        QStringLiteral("SELECT to_char(date_trunc('month', tanggal) + interval '1 month' - interval '1 day',"
                       " 'YYYY-MM-DD') || ' 23:59' AS end_of_month"
                       " FROM kalender_s WHERE tanggal = $1::date"),
        {day.toString(QStringLiteral("yyyy-MM-dd"))});
    if (!Rs2.Eof() && !Rs2.IsNull(QStringLiteral("end_of_month"))) {
        month.end = Rs2.Text(QStringLiteral("end_of_month"));
    } else {
        // For a day in a 30-day month, the fallback gives day 30 at 23:59, the same end the
        // calendar expression produces.
        month.end = QDate(day.year(), day.month(), day.daysInMonth()).toString(QStringLiteral("yyyy-MM-dd")) +
                    QStringLiteral(" 23:59");
    }
    return month;
}

// Both bounds go in as values on q, so every query built from the same q shares them.
QString periodCondition(QueryParams& q, const Month& month) {
    return QStringLiteral("pp.tglpelayanan BETWEEN ") + q.timestamp(month.start) + QStringLiteral(" AND ") +
           q.timestamp(common::sql::periodEnd(month.end));
}

void fillTexts(platform::report::Report& rpt, const QString& tglAwal, const QString& NamaKasir) {
    fillLetterhead(rpt);
    rpt.SetText(QStringLiteral("txtDicetakOleh"), NamaKasir);
    // The month name comes from tglAwal alone, so any day of the month prints the same heading.
    rpt.SetText(QStringLiteral("txtBulan"),
                QStringLiteral("Bulan ") + common::format::Format(tglAwal, QStringLiteral("MMMM")));
}

// Only 18 and 16 set txtJudul. An empty id or any other number leaves the template's title.
void setCareArea(platform::report::Report& rpt, const QString& idDepartemen) {
    if (idDepartemen.isEmpty()) return;
    const double value = numberOrTypeMismatch(idDepartemen);
    if (value == 18)
        rpt.SetText(QStringLiteral("txtJudul"), QStringLiteral("Rawat Jalan"));
    else if (value == 16)
        rpt.SetText(QStringLiteral("txtJudul"), QStringLiteral("Rawat Inap"));
}

// The default text form of a number, as the ticket block's fields show it.
QString numberText(double value) {
    return common::format::plainNumber(value);
}

struct TicketSums {
    QVariant tarif; // of the first row; none when there is no row
    // These are summed over every row, with a null cell counting as 0.
    double qtyBpjs = 0, totalBpjs = 0, qtyNonBpjs = 0, totalNonBpjs = 0;
};

TicketSums ticketSums(const QString& sql, const QVariantList& values) {
    service::db::OpenRs3(sql, values);
    TicketSums sums;
    // With no rows, tarif stays invalid, which Cetak prints as an empty rate, while every sum
    // stays 0.
    if (Rs3.Eof()) return sums;
    sums.tarif = Rs3.Fields(QStringLiteral("tarif"));
    const auto amount = [](const char* column) {
        const QVariant value = Rs3.Fields(QString::fromLatin1(column));
        return value.isNull() ? 0.0 : value.toDouble();
    };
    // The loop walks RecordCount rows and advances with MoveNext after each one. Rows with qtybpjs
    // 1 and 2 and qtynonbpjs 0 and 3 give qtyBpjs 3 and qtyNonBpjs 3.
    for (qsizetype row = 0, count = Rs3.RecordCount(); row < count; ++row, Rs3.MoveNext()) {
        sums.qtyBpjs += amount("qtybpjs");
        sums.totalBpjs += amount("totalbpjs");
        sums.qtyNonBpjs += amount("qtynonbpjs");
        sums.totalNonBpjs += amount("totalnonbpjs");
    }
    return sums;
}

report_window::WindowStyle rehabilitationStyle() {
    report_window::WindowStyle style = serviceWindowStyle(kKeyLaporanPenerimaan);
    // This starts from the common service style and changes only templatesByFlag.
    style.templatesByFlag = true;
    return style;
}

} // namespace

frmCrRekapHarianPemeriksaan::frmCrRekapHarianPemeriksaan()
    : ReportForm(report_window::DirectPrint::InstalledPrinterOnly, rehabilitationStyle()) {}

void frmCrRekapHarianPemeriksaan::Cetak(QString& idKasir, QString& tglAwal, QString& idDepartemen,
                                        QString& NamaKasir, QString& view) {
    Q_UNUSED(idKasir);
    beginPrintProcedure();
    // The department and month are resolved before newReport, so an unreadable date throws before
    // any template is created.
    const QString department = departmentCondition(idDepartemen);
    const Month month = monthOf(tglAwal);
    auto& rpt = newReport(QStringLiteral("crRekapPemeriksaanRehabMedik"), kSlotCetak);
    QueryParams q;
    const QString period = periodCondition(q, month);
    // The listing leaves out product 395, which only the ticket query counts.
    SqlText =
        QString::fromUtf8(kExaminationColumns) + QString::fromUtf8(kExaminationJoins) +
        QStringLiteral("WHERE ") + period +
        QStringLiteral(" AND sp.statusenabled IS NULL AND pr.objectdepartemenfk = 28 AND pr.id <> 395") +
        department;
    // This uses the same joins, period and department text as the listing. It keeps only product
    // 395 and does not require product department 28.
    const QString ticketSql = QString::fromUtf8(kTicketColumns) + QString::fromUtf8(kExaminationJoins) +
                              QStringLiteral("WHERE ") + period +
                              QStringLiteral(" AND sp.statusenabled IS NULL AND pr.id = 395") + department;
    // The ticket query runs now, before the listing command is added. It can reuse q.values()
    // because the department condition is literal text, so the period bounds are the only values
    // on q.
    const TicketSums tickets = ticketSums(ticketSql, q.values());
    rpt.Database().AddADOCommand(service::db::DbConnectionString(), q.command(SqlText));
    fillTexts(rpt, tglAwal, NamaKasir);
    setCareArea(rpt, idDepartemen);
    bindColumns(rpt, {"namaproduk", "kelompokpasien", "jumlah", "hargajual", "subtotal"});
    // One rate, taken from the first ticket row, fills both the BPJS and the non-BPJS rate fields.
    const QString tarif =
        tickets.tarif.isValid() && !tickets.tarif.isNull() ? numberText(tickets.tarif.toDouble()) : QString();
    rpt.SetFieldValue(QStringLiteral("fldQtyBpjs"), numberText(tickets.qtyBpjs));
    rpt.SetFieldValue(QStringLiteral("fldTarifBpjs"), tarif);
    rpt.SetFieldValue(QStringLiteral("fldTotalBpjs"), numberText(tickets.totalBpjs));
    rpt.SetFieldValue(QStringLiteral("fldQtyNonBpjs"), numberText(tickets.qtyNonBpjs));
    rpt.SetFieldValue(QStringLiteral("fldTarifNonBpjs"), tarif);
    rpt.SetFieldValue(QStringLiteral("fldTotalNonBpjs"), numberText(tickets.totalNonBpjs));
    ShowOrPrint(rpt, view, kKeyLaporanPenerimaan);
}

void frmCrRekapHarianPemeriksaan::cetakinap(QString& idKasir, QString& tglAwal, QString& idDepartemen,
                                            QString& NamaKasir, QString& view) {
    Q_UNUSED(idKasir);
    beginPrintProcedure();
    const QString department = departmentCondition(idDepartemen);
    const Month month = monthOf(tglAwal);
    // This is the same query as Cetak's listing, filled into its own slot and without ticket
    // fields.
    auto& rpt = newReport(QStringLiteral("crRekapPemeriksaanRehabMedikInap"), kSlotInap);
    QueryParams q;
    SqlText =
        QString::fromUtf8(kExaminationColumns) + QString::fromUtf8(kExaminationJoins) +
        QStringLiteral("WHERE ") + periodCondition(q, month) +
        QStringLiteral(" AND sp.statusenabled IS NULL AND pr.objectdepartemenfk = 28 AND pr.id <> 395") +
        department;
    rpt.Database().AddADOCommand(service::db::DbConnectionString(), q.command(SqlText));
    fillTexts(rpt, tglAwal, NamaKasir);
    setCareArea(rpt, idDepartemen);
    bindColumns(rpt, {"namaproduk", "kelompokpasien", "jumlah", "hargajual", "subtotal"});
    ShowOrPrint(rpt, view, kKeyLaporanPenerimaan);
}

void frmCrRekapHarianPemeriksaan::cetakobat(QString& idKasir, QString& tglAwal, QString& NamaKasir,
                                            QString& view) {
    Q_UNUSED(idKasir);
    beginPrintProcedure();
    const Month month = monthOf(tglAwal);
    // There is no department argument: kDrugSql fixes the visit room's department itself, and
    // setCareArea is not called.
    auto& rpt = newReport(QStringLiteral("crRekapPendapatanObatRehabMedik"), kSlotObat);
    QueryParams q;
    // %1 takes only the period; the drug type, bill and room conditions are already fixed in
    // kDrugSql.
    SqlText = QString::fromUtf8(kDrugSql).arg(periodCondition(q, month));
    rpt.Database().AddADOCommand(service::db::DbConnectionString(), q.command(SqlText));
    fillTexts(rpt, tglAwal, NamaKasir);
    bindColumns(rpt, {"namaproduk", "jumlah", "hargajual", "subtotal"});
    ShowOrPrint(rpt, view, kKeyLaporanPenerimaan);
}
