/*
 * Builds the SQL and bound values of the three patient-safety censuses and binds their report
 * fields. The daily and annual censuses go through pivotQuery, which unions a zero row for every
 * incident type with one counting row per counted report and sums them per type, so each type
 * prints even without incidents. The monthly census lists report and regrading pairs instead.
 * roomCondition appends the room filter after any date values, and fillCensus sets the letterhead,
 * title, user texts and the fld<column> bindings the caller names.
 */
#include "departments/care_documents/SafetyCensus.h"

#include "common/sql/Period.h"
#include "departments/care_documents/CareTexts.h"
#include "departments/report_window/Letterhead.h"
#include "service/db/HospitalProfile.h"

namespace care::safety {

namespace {

// The incident reports a census counts: registration, patient, type and kind
// all exist. A report is counted once whatever number of investigation
// worksheets it has, provided it has one.
const char* kCountedFrom = R"sql(
FROM laporaninsideninternal_t li
JOIN pasiendaftar_t pd ON pd.norec = li.noregistrasifk
JOIN pasien_m pm ON pm.id = pd.nocmfk
JOIN insidenkeselamatan_m ik ON ik.id = li.insidenkeselamatanfk
JOIN jeniskeselamatan_m jk ON jk.id = ik.jeniskesalamatanfk
)sql";

// Only reports with at least one investigation worksheet are counted; EXISTS keeps a report with
// several worksheets to a single row.
const char* kHasWorksheet =
    "EXISTS (SELECT 1 FROM lembarkerjainvestigasi_t lk WHERE lk.laporaninsidenfk = li.norec)";

const char* kLabels = "jk.nourut || '. ' || jk.jeniskeselamatan AS jenis, ik.jeniskesalamatanfk, "
                      "jk.jeniskeselamatan, ik.id AS insidenkeselamatanfk, ik.namakeselamatan";

// " AND pd.objectruanganlastfk = $n" when a room is given; its id is bound.
QString roomCondition(const QString& strIdRuangan, QVariantList& params) {
    // The placeholder number is the list size after appending: with one date value already bound
    // the room becomes $2, with none it is $1.
    if (strIdRuangan.isEmpty()) return {};
    params << strIdRuangan;
    return QStringLiteral(" AND pd.objectruanganlastfk = $%1::integer").arg(params.size());
}

// One pivot census: a listing row of zeros for every type, counting rows per
// report, summed per type. `bucket` is the SQL of the incident's column number
// (its day or month), `period` the condition on tglinsiden.
CensusQuery pivotQuery(const QStringList& columns, const QString& bucket, const QString& period,
                       QVariantList params, const QString& strIdRuangan) {
    // Computed first, so the room id follows the period values already in params.
    const QString room = roomCondition(strIdRuangan, params);
    QStringList zeros, counts, sums;
    for (int i = 0; i < columns.size(); ++i) {
        zeros << QStringLiteral("0 AS %1").arg(columns[i]);
        // Column i counts a report when its bucket equals i + 1: an incident on day 14 scores 1 in
        // column 14, "xiv", and 0 in every other column.
        counts << QStringLiteral(
                      "CASE WHEN %1 = %2 AND ik.namakeselamatan IS NOT NULL THEN 1 ELSE 0 END AS %3")
                      .arg(bucket)
                      .arg(i + 1)
                      .arg(columns[i]);
        // Zero rows and counting rows sum to the count per type; a type with no incident keeps all
        // zeros.
        sums << QStringLiteral("sum(%1)::integer AS %1").arg(columns[i]);
    }
    const QString sql =
        QStringLiteral("SELECT jenis, jeniskesalamatanfk, jeniskeselamatan, insidenkeselamatanfk, "
                       "namakeselamatan, %1, nourut\n"
                       "FROM (\n"
                       "SELECT %2, %3, ik.nourut FROM insidenkeselamatan_m ik\n"
                       "JOIN jeniskeselamatan_m jk ON jk.id = ik.jeniskesalamatanfk\n"
                       "UNION ALL\n"
                       "SELECT %2, %4, ik.nourut %5WHERE %6 AND %7%8\n"
                       ") census\n"
                       "GROUP BY jenis, jeniskesalamatanfk, jeniskeselamatan, insidenkeselamatanfk, "
                       "namakeselamatan, nourut\n"
                       "ORDER BY jenis, nourut, insidenkeselamatanfk")
            .arg(sums.join(QStringLiteral(", ")), QString::fromLatin1(kLabels),
                 zeros.join(QStringLiteral(", ")), counts.join(QStringLiteral(", ")),
                 QString::fromLatin1(kCountedFrom), QString::fromLatin1(kHasWorksheet), period, room);
    return {sql, params};
}

// Both dates must be non-empty. Apart from this check, the daily and annual censuses do not use
// tglAkhir's value.
bool bothGiven(const QString& tglAwal, const QString& tglAkhir) {
    return !tglAwal.isEmpty() && !tglAkhir.isEmpty();
}

} // namespace

QString romanDay(int day) {
    static const char* const tens[] = {"", "x", "xx", "xxx"};
    static const char* const ones[] = {"", "i", "ii", "iii", "iv", "v", "vi", "vii", "viii", "ix"};
    // tens is indexed by day / 10 and ones by day % 10: 14 gives "x" + "iv" = "xiv", and 30 gives
    // "xxx" + "" = "xxx".
    return QString::fromLatin1(tens[day / 10]) + QString::fromLatin1(ones[day % 10]);
}

const QStringList& monthColumns() {
    static const QStringList months = {QStringLiteral("jan"), QStringLiteral("feb"), QStringLiteral("mar"),
                                       QStringLiteral("apr"), QStringLiteral("mei"), QStringLiteral("jun"),
                                       QStringLiteral("jul"), QStringLiteral("ags"), QStringLiteral("sep"),
                                       QStringLiteral("okt"), QStringLiteral("nov"), QStringLiteral("des")};
    // Order matters: column k counts extract(month) = k, so January must come first.
    return months;
}

// With either date empty the period is the literal false, so only the zero rows remain and every
// type prints with all zeros.
CensusQuery dailyQuery(const QString& tglAwal, const QString& tglAkhir, const QString& strIdRuangan) {
    QStringList days;
    for (int day = 1; day <= 31; ++day)
        days << romanDay(day);
    // The month of tglAwal in its own year: February 2019 is not February 2024.
    if (!bothGiven(tglAwal, tglAkhir))
        return pivotQuery(days, QStringLiteral("extract(day FROM li.tglinsiden)"), QStringLiteral("false"),
                          {}, strIdRuangan);
    // The period runs from the first instant of tglAwal's month up to, but not including, the
    // first instant of the next month.
    return pivotQuery(
        days, QStringLiteral("extract(day FROM li.tglinsiden)"),
        QStringLiteral("li.tglinsiden >= date_trunc('month', $1::timestamp) AND li.tglinsiden < "
                       "date_trunc('month', $1::timestamp) + interval '1 month'"),
        {tglAwal}, strIdRuangan);
}

CensusQuery annualQuery(const QString& tglAwal, const QString& tglAkhir, const QString& strIdRuangan) {
    if (!bothGiven(tglAwal, tglAkhir))
        return pivotQuery(monthColumns(), QStringLiteral("extract(month FROM li.tglinsiden)"),
                          QStringLiteral("false"), {}, strIdRuangan);
    // The year of tglAwal, from its first instant up to, but not including, the first instant of
    // the next year.
    return pivotQuery(monthColumns(), QStringLiteral("extract(month FROM li.tglinsiden)"),
                      QStringLiteral("li.tglinsiden >= date_trunc('year', $1::timestamp) AND li.tglinsiden < "
                                     "date_trunc('year', $1::timestamp) + interval '1 year'"),
                      {tglAwal}, strIdRuangan);
}

CensusQuery monthlyQuery(const QString& tglAwal, const QString& tglAkhir, const QString& strIdRuangan) {
    QVariantList params;
    QString period;
    // Without both dates no period condition is added, so reports of every date are listed.
    if (bothGiven(tglAwal, tglAkhir)) {
        // A bare end date includes its whole day.
        params << tglAwal << common::sql::periodEnd(tglAkhir);
        period = QStringLiteral(" AND li.tglinsiden BETWEEN $1::timestamp AND $2::timestamp");
    }
    // Built after the dates, so the room id binds to $3 when both dates are given and to $1
    // otherwise.
    const QString room = roomCondition(strIdRuangan, params);
    // One row per report and distinct regrading: a second worksheet of the same
    // regrading does not count the report twice.
    const QString sql =
        QStringLiteral(
            "SELECT DISTINCT li.norec, pm.namapasien || ' (' || pm.nocm || ')' AS namapasien, "
            "pd.noregistrasi,\n"
            "       ru.namaruangan, li.tglinsiden AS tglinsidenwaktu, to_char(li.tglinsiden, 'DD-MM-YYYY') "
            "AS "
            "tglinsiden,\n"
            "       li.insiden, CASE WHEN jk.id = 1 THEN 1 ELSE 0 END AS sentinel,\n"
            "       CASE WHEN jk.id = 2 THEN 1 ELSE 0 END AS ktd, CASE WHEN jk.id = 3 THEN 1 ELSE 0 END AS "
            "ktc,\n"
            "       CASE WHEN jk.id = 4 THEN 1 ELSE 0 END AS knc, CASE WHEN jk.id = 5 THEN 1 ELSE 0 END AS "
            "kpc,\n"
            "       lk.regrading,\n"
            "       (ARRAY['Januari','Februari','Maret','April','Mei','Juni','Juli','Agustus','September',"
            "'Oktober','November','Desember'])[extract(month FROM li.tglinsiden)::integer]\n"
            "           || ' ' || to_char(li.tglinsiden, 'YYYY') AS bulan\n"
            "%1JOIN lembarkerjainvestigasi_t lk ON lk.laporaninsidenfk = li.norec\n"
            "LEFT JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk\n"
            "WHERE true%2%3\n"
            "ORDER BY tglinsidenwaktu, li.norec, lk.regrading")
            .arg(QString::fromLatin1(kCountedFrom), period, room);
    // The inner join on the worksheet table keeps only reports that have a worksheet. bulan
    // indexes a twelve-name array by the month number, so month 3 gives "Maret" followed by the
    // four-digit year.
    return {sql, params};
}

void fillCensus(platform::report::Report& report, const QString& title, const QString& strUser,
                const QStringList& columns) {
    // Default letterhead shape; txtUser and txtUser2 both receive the same user text.
    report_window::fillLetterhead(report);
    report.SetText("txtPeriode", title);
    report.SetText("txtUser", strUser);
    report.SetText("txtUser2", strUser);
    // Each field is "fld" plus the column name, bound to the ado source of the same column: "xiv"
    // binds fldxiv to {ado.xiv}.
    for (const QString& column : columns)
        report.SetUnboundFieldSource(QStringLiteral("fld") + column, QStringLiteral("{ado.%1}").arg(column));
}

} // namespace care::safety
