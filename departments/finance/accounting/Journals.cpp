/*
 * Builds the SQL fragments and report texts that the journal windows share. mappingJoin,
 * pharmacyHeadOr and the department and room helpers return text that each window splices into its
 * query. The helpers that take QueryParams also bind their values into it as they go.
 * fillJournalTexts and dailyJournalSection11 fill the printed report once its query is attached.
 */
#include "departments/finance/accounting/Journals.h"

#include "common/format/Format.h"

namespace accounting {

report_window::WindowStyle journalWindowStyle(bool byFlag) {
    // Only the load key and the by-flag choice are set; every other style field keeps
    // WindowStyle's default.
    report_window::WindowStyle style;
    style.loadKey = kKeyLaporanPenerimaan;
    style.templatesByFlag = byFlag;
    return style;
}

QString mappingJoin(MappingKind kind, const MappingMatch& match, const QString& alias) {
    const QString jenis =
        kind == MappingKind::Revenue ? QStringLiteral("Pendapatan") : QStringLiteral("JurnalBalik");
    // Revenue with jpid pro.id, room pd.objectruanganlastfk and alias mm gives "JOIN
    // mapjurnalmanual mm ON mm.jenis = 'Pendapatan' AND mm.jpid = pro.id AND mm.objectruanganfk =
    // pd.objectruanganlastfk".
    QString on = alias + QStringLiteral(".jenis = '") + jenis + QStringLiteral("'");
    if (!match.jpid.isEmpty())
        on += QStringLiteral(" AND ") + alias + QStringLiteral(".jpid = ") + match.jpid;
    QString room = alias + QStringLiteral(".objectruanganfk = ") + match.room;
    // The room test is parenthesized before it is joined with AND, so the OR with room 999 stays
    // inside the room condition instead of loosening the whole join.
    if (match.orEveryRoom)
        room = QStringLiteral("(") + room + QStringLiteral(" OR ") + alias +
               QStringLiteral(".objectruanganfk = ") + QString::number(kEveryRoom) + QStringLiteral(")");
    return QStringLiteral("JOIN mapjurnalmanual ") + alias + QStringLiteral(" ON ") + on +
           QStringLiteral(" AND ") + room;
}

QString pharmacyHeadOr(const QString& productType, const QString& fixed, const QString& mapped) {
    // Each arg fills the lowest remaining marker: productType fills %1, the constant 97 fills %2,
    // then fixed and mapped fill %3 and %4 in one call. Only fixed is placed inside quotes;
    // productType and mapped go in as SQL.
    return QStringLiteral("CASE WHEN %1 = %2 THEN '%3' ELSE %4 END")
        .arg(productType)
        .arg(kPharmacyHeadProductType)
        .arg(fixed, mapped);
}

QString outpatientDepartment(QueryParams& q, const QString& column, const QString& idDepartemen) {
    if (idDepartemen.isEmpty()) return {};
    // "18" gives " AND rl.objectdepartemenfk <> 16" and binds nothing. "20" binds the trimmed text
    // and casts it, giving " AND rl.objectdepartemenfk = <placeholder>::numeric".
    if (report_window::numberOrTypeMismatch(idDepartemen) == kOutpatientDepartment)
        return QStringLiteral(" AND ") + column + QStringLiteral(" <> ") +
               QString::number(kInpatientDepartment);
    return QStringLiteral(" AND ") + column + QStringLiteral(" = ") + q.bind(idDepartemen.trimmed()) +
           QStringLiteral("::numeric");
}

QString inpatientDepartment(const QString& column, const QString& idDepartemen) {
    if (idDepartemen.isEmpty()) return {};
    return QStringLiteral(" AND ") + column + QStringLiteral(" = ") + QString::number(kInpatientDepartment);
}

QString sameId(QueryParams& q, const QString& column, const QString& value) {
    return report_window::optionalId(q, column, value);
}

QString revenueLineFilters(QueryParams& q, bool outpatient, const QString& idDepartemen,
                           const QString& idRuangan) {
    const QString column = QStringLiteral("rl.objectdepartemenfk");
    const QString department = outpatient ? outpatientDepartment(q, column, idDepartemen)
                                          : inpatientDepartment(column, idDepartemen);
    // The department condition comes first and the room second, so their bound values enter q in
    // that order.
    return department + sameId(q, QStringLiteral("apd.objectruanganfk"), idRuangan);
}

QString dateText(const QString& tglAwal, const char* pattern) {
    return common::format::Format(tglAwal, QString::fromLatin1(pattern));
}

void fillJournalTexts(platform::report::Report& report, const QString& namaPrinted, const QString& tglAwal,
                      const QString& title) {
    report.SetText(QStringLiteral("txtNamaPrinted"), namaPrinted);
    // All the date texts derive from tglAwal alone; no end date reaches these texts.
    report.SetText(QStringLiteral("txtTanggal"), dateText(tglAwal, "dd/MM/yyyy"));
    report.SetText(QStringLiteral("txtBulan"), dateText(tglAwal, "MM-yyyy"));
    report.SetText(QStringLiteral("txtJudul"), title);
}

void dailyJournalSection11(platform::report::FormatContext& section) {
    // The total is formatted once and the same text goes into all three boxes, so the debit and
    // credit totals print equal.
    const QString total = common::format::Format(section.fieldValue(QStringLiteral("fldTotalJurnal")),
                                                 QStringLiteral("##,##0.00"));
    section.SetText(QStringLiteral("txtDebetLawan"), total);
    section.SetText(QStringLiteral("txtTotalDebet"), total);
    section.SetText(QStringLiteral("txtTotalKredit"), total);
}

} // namespace accounting
