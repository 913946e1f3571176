/*
 * Reads a visit's header and a patient's latest dental chart through the shared recordset Rs1.
 * Saves a chart by staging a header insert and one insert per touched tooth on a WriteTransaction,
 * then running them together. Reads and writes both map flags to columns with flagName, and the
 * write takes its column order from toothRowColumns so that names and values line up. saveChart
 * draws its keys from NextCode before the transaction runs, and reports a SaveOutcome whose key
 * and row count are cleared when the commit fails.
 */
#include "departments/dental/ChartStore.h"

#include "common/sql/PatientAddress.h"
#include "common/words/Terbilang.h"
#include "service/db/Koneksi.h"
#include "service/db/WriteTransaction.h"

#include <QRegularExpression>

namespace dental {
namespace {

using service::db::OpenRs1;
using service::db::OpenRs2;
using service::db::Rs1;
using service::db::Rs2;
using service::db::SqlText;

// The visit with its registration, patient and sex, and where they exist
// its patient group, class and room.
const char* const kVisitFrom = R"sql(
FROM antrianpasiendiperiksa_t apd
JOIN pasiendaftar_t pd ON pd.norec = apd.noregistrasifk
JOIN pasien_m pm ON pm.id = pd.nocmfk
JOIN jeniskelamin_m jk ON jk.id = pm.objectjeniskelaminfk
LEFT JOIN kelompokpasien_m kp ON kp.id = pd.objectkelompokpasienlastfk
LEFT JOIN kelas_m kls ON kls.id = apd.objectkelasfk
)sql";

// The latest chart of the patient whose nocm is $1; keys are ten digits, so
// the greatest text is the newest.
const char* const kLatestChart = R"sql(
(SELECT max(co.norec) FROM catatanodonto_t co JOIN pasien_m pm ON pm.id = co.nocmfk WHERE pm.nocm = $1)
)sql";

// Gives an empty text for a null column, so optional joins that found nothing, such as class or
// patient group, show as blank.
QString text(const service::db::Recordset& rs, const char* column) {
    return rs.IsNull(QLatin1String(column)) ? QString() : rs.Fields(QLatin1String(column)).toString();
}

} // namespace

// Stores the number of each number-unit pair in the slot of its unit, and a repeated unit keeps
// the last number. Example: "12 thn 4 hari" gives {"12", "0", "4"}, and a non-empty text with no
// such pair gives three "0".
std::array<QString, 3> splitAge(const QString& ageText) {
    if (ageText.trimmed().isEmpty()) return {};
    std::array<QString, 3> parts{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
    static const QRegularExpression unit(QStringLiteral("(\\d+)\\s*(thn|bln|hari)"));
    for (auto it = unit.globalMatch(ageText); it.hasNext();) {
        const auto m = it.next();
        const QString u = m.captured(2);
        parts[u == QLatin1String("thn") ? 0 : u == QLatin1String("bln") ? 1 : 2] = m.captured(1);
    }
    return parts;
}

std::optional<VisitHeader> readVisitHeader(const QString& visitKey) {
    OpenRs1(QStringLiteral("SELECT pd.tglregistrasi, pd.noregistrasi, pm.tgllahir, pm.nocm, pm.namapasien, "
                           "kp.kelompokpasien, kls.namakelas, jk.jeniskelamin") +
                QLatin1String(kVisitFrom) + QStringLiteral("WHERE apd.norec = $1"),
            {visitKey});
    if (Rs1.Eof()) return std::nullopt;
    VisitHeader h;
    h.noregistrasi = text(Rs1, "noregistrasi");
    h.nocm = text(Rs1, "nocm");
    h.namapasien = text(Rs1, "namapasien");
    h.kelompokpasien = text(Rs1, "kelompokpasien");
    h.namakelas = text(Rs1, "namakelas");
    h.jeniskelamin = text(Rs1, "jeniskelamin");
    const QVariant registered = Rs1.Fields("tglregistrasi");
    const QVariant born = Rs1.Fields("tgllahir");
    // Formats the registration time here so the header text does not depend on how the driver
    // renders timestamps; a null date leaves the field empty.
    if (!registered.isNull()) h.tglregistrasi = registered.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // Without a birth date the three age fields stay empty; without a registration date the age is
    // asked for with an empty end date.
    if (!born.isNull()) {
        // The age on the day of the registration the chart belongs to.
        const QString age = common::words::AgeText(
            service::db::DbConnection(), born.toDate().toString(QStringLiteral("yyyy-MM-dd")),
            registered.isNull() ? QString() : registered.toDate().toString(QStringLiteral("yyyy-MM-dd")));
        const auto parts = splitAge(age);
        h.thn = parts[0];
        h.bln = parts[1];
        h.hari = parts[2];
    }
    return h;
}

// The sentinels -1 and -2 mark the key and tooth-number columns among the flags. saveChart builds
// both the column names and the values from this one list, so the two stay aligned. With the three
// leading columns the statement has 39 columns, $1 to $39.
const QList<int>& toothRowColumns() {
    static const QList<int> columns = {
        BelumErupsi, ErupsiSebagian, AnomaliBentuk, Calculus,
        KariesDepan, KariesKiri, KariesKanan, KariesAtas, KariesBawah,
        NonVital,
        TambalanLogamDepan, TambalanLogamKiri, TambalanLogamKanan, TambalanLogamAtas, TambalanLogamBawah,
        TambalanNonLogamDepan, TambalanNonLogamKiri, TambalanNonLogamKanan, TambalanNonLogamAtas,
        TambalanNonLogamBawah,
        MahkotaLogamDepan, MahkotaLogamKiri, MahkotaLogamKanan, MahkotaLogamAtas, MahkotaLogamBawah,
        MahkotaNonLogamDepan, MahkotaNonLogamKiri, MahkotaNonLogamKanan, MahkotaNonLogamAtas,
        MahkotaNonLogamBawah,
        SisaAkar,
        -1, -2,
        GigiHilang, Jembatan, GigiTiruanLepas,
    };
    return columns;
}

// Both queries pick the chart through kLatestChart, so the tooth rows and the note belong to the
// same header row. A patient with no chart gets no tooth rows and an empty second query, which
// gives nullopt.
std::optional<StoredChart> readLatestChart(const QString& nocm) {
    SqlText = QStringLiteral("SELECT co.tglperiksa, dco.* FROM detailcatatanodonto_t dco "
                             "JOIN catatanodonto_t co ON co.norec = dco.catatanodontofk WHERE co.norec = ") +
              QLatin1String(kLatestChart) + QStringLiteral("ORDER BY dco.nodiagramodonto, dco.norec");
    OpenRs1(SqlText, {nocm});
    StoredChart chart;
    for (Rs1.MoveFirst(); !Rs1.Eof(); Rs1.MoveNext()) {
        StoredTooth t;
        t.tooth = Rs1.Fields("nodiagramodonto").toInt();
        // Each flag is read from its column by name; only the text "Y" counts as set, so null or
        // any other text reads as unset.
        for (int flag = 0; flag < FlagCount; ++flag)
            t.flags[flag] = Rs1.Fields(flagName(flag)).toString() == QLatin1String("Y");
        chart.teeth << t;
    }
    SqlText = latestNoteQuery();
    OpenRs1(SqlText, {nocm});
    if (Rs1.Eof()) return std::nullopt;
    chart.norec = Rs1.Fields("norec").toString();
    chart.note = Rs1.Fields("keterangan");
    return chart;
}

QString latestNoteQuery() {
    return QStringLiteral("SELECT norec, keterangan FROM catatanodonto_t WHERE norec = ") +
           QLatin1String(kLatestChart);
}

QString previewQuery() {
    return QStringLiteral(R"sql(SELECT pk.pekerjaan AS "Pekerjaan", alm.alamatlengkap AS "Alamat",
  pd.noregistrasi AS "NoPendaftaran", co.tglperiksa AS "TglPeriksa", pm.namapasien AS "NamaPasien",
  jk.jeniskelamin AS "JenisKelamin", dok.namalengkap AS "NamaDokter", ru.namaruangan AS "NamaRuangan",
  dp.namadepartemen AS "NamaSubInstalasi", co.keterangan AS "Keterangan"
FROM catatanodonto_t co
JOIN pasien_m pm ON pm.id = co.nocmfk
LEFT JOIN antrianpasiendiperiksa_t apd ON apd.norec = co.noregistrasifk
LEFT JOIN pasiendaftar_t pd ON pd.norec = apd.noregistrasifk
LEFT JOIN pekerjaan_m pk ON pk.id = pm.objectpekerjaanfk
)sql") + common::sql::patientAddressJoin(QStringLiteral("pm.id"), QStringLiteral("alm")) +
           QStringLiteral(R"sql(
LEFT JOIN jeniskelamin_m jk ON jk.id = pm.objectjeniskelaminfk
LEFT JOIN pegawai_m dok ON dok.id = co.objectdokterfk
LEFT JOIN ruangan_m ru ON ru.id = co.objectruanganfk
LEFT JOIN departemen_m dp ON dp.id = ru.objectdepartemenfk
WHERE co.norec = $1)sql");
}

// Pads on the left and never cuts: "4711" becomes "0000004711", while a code longer than ten
// characters stays as it is.
QString tenDigits(const QString& code) {
    return code.rightJustified(10, QLatin1Char('0'));
}

SaveOutcome saveChart(const ChartHeader& header, const OdontogramModel& model, const QString& connectionText) {
    SaveOutcome out;
    // The visit lookup runs before the note check, so an empty note is reported as NoNote even
    // when the visit is also missing.
    OpenRs2(QStringLiteral("SELECT pm.id AS nocmfk, ru.id AS ruanganid") + QLatin1String(kVisitFrom) +
                QStringLiteral("LEFT JOIN ruangan_m ru ON ru.id = apd.objectruanganfk WHERE apd.norec = $1"),
            {header.visitKey});
    if (header.note.isEmpty()) {
        out.kind = SaveOutcome::Kind::NoNote;
        return out;
    }
    if (Rs2.Eof()) {
        out.kind = SaveOutcome::Kind::NoVisit;
        return out;
    }
    const QVariant patientId = Rs2.Fields("nocmfk");
    const QVariant roomId = Rs2.Fields("ruanganid");

    using service::db::WriteTransaction;
    WriteTransaction write(connectionText);
    // The chart's statements may run long on a busy server.
    write.add(QStringLiteral("SELECT set_config('statement_timeout', '300000', true)"), {}, WriteTransaction::kAnyRows);
    out.chartKey = tenDigits(service::db::NextCode(QStringLiteral("catatanodonto_t"), QStringLiteral("norec"), QStringLiteral("")));
    // The note is cut to its first 200 characters, and the examination date is passed as text and
    // cast to date by the statement.
    write.add(QStringLiteral("INSERT INTO catatanodonto_t (norec, kdprofile, statusenabled, noregistrasifk, nocmfk, "
                             "objectruanganfk, kodeexternal, keterangan, objectpegawaifk, objectdokterfk, tglperiksa) "
                             "VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11::date)"),
              {out.chartKey, 0, QStringLiteral("t"), header.visitKey, patientId,
               roomId.isNull() ? QVariant() : roomId, QStringLiteral(""), header.note.left(200), header.userId,
               header.doctorId, header.examined.toString(QStringLiteral("yyyy-MM-dd"))},
              1);

    QStringList names = {QStringLiteral("norec"), QStringLiteral("kdprofile"), QStringLiteral("statusenabled")};
    for (int column : toothRowColumns())
        names << (column == -1 ? QStringLiteral("catatanodontofk")
                  : column == -2 ? QStringLiteral("nodiagramodonto")
                                 : flagName(column));
    QStringList marks;
    for (int i = 1; i <= names.size(); ++i) marks << QStringLiteral("$%1").arg(i);
    const QString toothSql = QStringLiteral("INSERT INTO detailcatatanodonto_t (%1) VALUES (%2)")
                                 .arg(names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    // Walks tooth numbers 11 to 85 as record indexes. Indexes that are no tooth are never touched,
    // because every handler that marks a tooth returns early on them, so only charted teeth become
    // rows.
    for (int n = 11; n <= 85; ++n) {
        const ToothRecord& r = model.record(n);
        if (!r.Touched) continue;
        QVariantList values = {
            tenDigits(service::db::NextCode(QStringLiteral("detailcatatanodonto_t"), QStringLiteral("norec"), QStringLiteral(""))),
            0, QStringLiteral("t")};
        for (int column : toothRowColumns())
            values << (column == -1 ? QVariant(out.chartKey) : column == -2 ? QVariant(n) : QVariant(r.text(column)));
        write.add(toothSql, values, 1);
        ++out.toothRows;
    }
    const service::db::WriteResult result = write.run();
    if (result.committed) {
        out.kind = SaveOutcome::Kind::Saved;
        return out;
    }
    out.reason = result.reason;
    // A failure whose text starts with one of the two connection messages becomes NoConnection,
    // and any other becomes Failed; the database's text is kept in reason either way.
    out.kind = (result.reason.startsWith(QLatin1String("cannot connect")) ||
                result.reason.startsWith(QLatin1String("no database connection")))
                   ? SaveOutcome::Kind::NoConnection
                   : SaveOutcome::Kind::Failed;
    // A failed save reports no key and no rows, so the window cannot show a chart that was not
    // stored.
    out.chartKey.clear();
    out.toothRows = 0;
    return out;
}

} // namespace dental
