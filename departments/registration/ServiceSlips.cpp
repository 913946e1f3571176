// The service slips of a registration: the general slip, the dental slip and
// the room slip (also the frame of the support-unit order slip), with the
// patient's age and the officer who prints them. Each catches its failures
// and shows them in a message box.
#include "common/error/ComError.h"
#include "common/sql/PatientAddress.h"
#include "common/words/Terbilang.h"
#include "departments/registration/RegistrationQueries.h"
#include "departments/registration/frmCetakPendaftaran.h"
#include "departments/report_window/Letterhead.h"
#include "service/db/Koneksi.h"

#include <QDate>

using platform::report::Report;
using service::db::Rs1;

namespace {

// The service lines of the slip; the deposit is no service.
QString serviceSql(const QString& filter, const QString& doctorColumn) {
    // pro comes through a left join, so a visit without service lines has pro.id null there. The
    // comparison is then not true and the row drops out. A registration with no lines therefore
    // returns no rows, which is why cetakBuktiLayanan asks registrationExists before giving up.
    return registration::serviceSlipSql(filter + QStringLiteral(" AND pro.id <> 402611"), doctorColumn, {});
}

// One row per registration. One address per patient; a patient without one
// still gets the slip.
const QString kDentalSql = R"sql(
SELECT pm.namapasien, pm.nocm, pm.tgllahir, jk.jeniskelamin, am.alamatlengkap,
       coalesce(rk.namarekanan, kp.kelompokpasien) AS penjamin
FROM pasiendaftar_t pd
JOIN pasien_m pm ON pm.id = pd.nocmfk
)sql" + common::sql::patientAddressJoin("pm.id", "am") + R"sql(
JOIN jeniskelamin_m jk ON jk.id = pm.objectjeniskelaminfk
LEFT JOIN kelompokpasien_m kp ON kp.id = pd.objectkelompokpasienlastfk
LEFT JOIN rekanan_m rk ON rk.id = pd.objectrekananfk
WHERE pd.noregistrasi = $1
)sql";

// %1: the unit filter. Prescription lines are left out. One address per
// patient: a second address row must not double every line and price.
const QString kRoomSql = R"sql(
SELECT pd.noregistrasi, ps.nocm, ps.tgllahir, to_char(ps.tgllahir, 'DD-MM-YYYY') AS "tglKelahiran",
       ps.namapasien, to_char(apdp.tglregistrasi, 'DD-MM-YYYY') AS "tglRegis", apdp.tglregistrasi,
       jk.reportdisplay AS jk, ru2.namaruangan AS ruanganperiksa, ru.namaruangan AS ruangakhir,
       (SELECT pg.namalengkap
        FROM pelayananpasienpetugas_t ppp
        JOIN pegawai_m pg ON ppp.objectpegawaifk = pg.id
        WHERE ppp.pelayananpasien = tp.norec AND ppp.objectjenispetugaspefk = 4
        LIMIT 1) AS namadokter,
       kp.kelompokpasien, tp.produkfk, pro.namaproduk, tp.jumlah,
       coalesce(tp.hargasatuan, tp.hargajual) AS hargasatuan,
       coalesce(tp.hargadiscount, 0) * tp.jumlah AS diskon, tp.hargasatuan * tp.jumlah AS total,
       ks.namakelas, ar.asalrujukan, coalesce(rek.namarekanan, '-') AS namapenjamin, kmr.namakamar,
       pg1.namalengkap AS dktrdpjp, alm.alamatlengkap
FROM pasiendaftar_t pd
JOIN pasien_m ps ON pd.nocmfk = ps.id
LEFT JOIN jeniskelamin_m jk ON ps.objectjeniskelaminfk = jk.id
JOIN ruangan_m ru ON pd.objectruanganasalfk = ru.id
LEFT JOIN kelompokpasien_m kp ON pd.objectkelompokpasienlastfk = kp.id
LEFT JOIN antrianpasiendiperiksa_t apdp ON apdp.noregistrasifk = pd.norec
LEFT JOIN pelayananpasien_t tp ON tp.noregistrasifk = apdp.norec
LEFT JOIN produk_m pro ON tp.produkfk = pro.id
LEFT JOIN kelas_m ks ON apdp.objectkelasfk = ks.id
LEFT JOIN asalrujukan_m ar ON apdp.objectasalrujukanfk = ar.id
LEFT JOIN rekanan_m rek ON rek.id = pd.objectrekananfk
LEFT JOIN kamar_m kmr ON apdp.objectkamarfk = kmr.id
JOIN ruangan_m ru2 ON ru2.id = apdp.objectruanganfk
LEFT JOIN pegawai_m pg1 ON pg1.id = pd.objectpegawaifk
)sql" + common::sql::patientAddressJoin("ps.id", "alm") + R"sql(
WHERE pd.noregistrasi = $1 %1 AND pro.id <> 402611 AND tp.strukresepfk IS NULL
ORDER BY tp.tglpelayanan
)sql";

// A prefix of strIdRuangan: it marks the rest of the value as one visit's norec rather than a room
// id.
const QString kRadiologyOrder = QStringLiteral("ORDERRADIOLOGI");

// Turns a date into the yyyy/MM/dd form, e.g. 5 March 1990 becomes "1990/03/05". That matches the
// reference dates these slips pass to AgeText. A null date gives an empty text.
QString ymd(const QVariant& date) {
    return date.isNull() ? QString() : date.toDate().toString(QStringLiteral("yyyy/MM/dd"));
}

// The age on `reference` of Rs1's first row's birth date ("-" without a row).
QString ageText(const QString& reference) {
    // Rs1 can be empty here: cetakBuktiLayanan goes on for an existing registration that has no
    // service lines.
    if (Rs1.Eof()) return QStringLiteral("-");
    return common::words::AgeText(service::db::DbConnection(), ymd(Rs1.Fields("tgllahir")), reference);
}

void bindColumns(Report& report, const QStringList& fields) {
    for (const QString& field : fields)
        report.SetUnboundFieldSource(field, QStringLiteral("{ado.%1}").arg(field));
}

void bindOrDash(Report& report, const QString& field, const QString& column) {
    // For fldKamar and namakamar, this builds: if isnull({ado.namakamar}) then " - " else
    // {ado.namakamar}. The dash carries a space on each side.
    report.SetUnboundFieldSource(field, QStringLiteral("if isnull({ado.%1}) then \" - \" else {ado.%1}").arg(column));
}

} // namespace

// Rs1 opens the same query that the report later runs through its own ADO command. Rs1 is used
// only to decide there is data and to read the birth date for the age. The doctor is the visit's
// employee (apdp).
void frmCetakPendaftaran::cetakBuktiLayanan(QString& strNorec, QString& strIdPegawai, QString& view) {
    try {
        Report& report = beginDocument(QStringLiteral("Cr_cetakbuktilayanan"), BuktiLayanan);
        const QString sql = serviceSql(QStringLiteral("pd.noregistrasi = $1"), QStringLiteral("apdp.objectpegawaifk"));
        service::db::OpenRs1(sql, {strNorec});
        // A registration without service lines still prints its slip; a number that names none prints nothing.
        if (Rs1.Eof() && !registrationExists(strNorec)) return stopCall(report_window::kNoData);
        report.Database().AddADOCommand(service::db::DbConnectionString(), {sql, {strNorec}});
        // The age is counted up to today's date, not up to the registration date.
        report.SetText("txtUmur", ageText(QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd"))));
        bindColumns(report, {"tglregistrasi", "noregistrasi", "nocm", "namapasien", "jk", "kelompokpasien",
                             "asalrujukan", "namakelas", "namapenjamin", "namadokter", "namaproduk", "hargasatuan",
                             "ruanganperiksa"});
        // ruanganperiksa2 shows the same column a second time in another spot of the template.
        report.SetUnboundFieldSource("ruanganperiksa2", QStringLiteral("{ado.ruanganperiksa}"));
        bindOrDash(report, "fldKamar", "namakamar");
        report.SetText("txtPetugas", officerText(strIdPegawai));
        finishDocument(report, view, QStringLiteral("BuktiLayanan"));
    } catch (const std::exception& error) {
        // Failures are shown to the user here and not rethrown, so the caller sees a normal
        // return.
        showErrorBox(error);
    }
}

// strNorec holds service-line norecs joined by "|", e.g. "a|b" becomes the text array {a,b} bound
// to $1. The doctor is read from the registration's employee instead of the visit's.
void frmCetakPendaftaran::cetakBuktiLayananNorec_apd(QString& strNorec, QString& strIdPegawai, QString& strruangan,
                                                     QString& view) {
    Q_UNUSED(strruangan);
    try {
        Report& report = beginDocument(QStringLiteral("Cr_cetakbuktilayanan"), BuktiLayanan);
        // The split of an empty string gives one empty key, so an empty list is rejected here by a
        // throw that the catch below shows.
        if (strNorec.isEmpty())
            throw common::ComError(common::kInvalidCall, QStringLiteral("daftar pelayanan kosong"),
                                   QStringLiteral("frmCetakPendaftaran"));
        const QStringList keys = strNorec.split(QLatin1Char('|'));
        const QString sql =
            serviceSql(QStringLiteral("tp.norec = ANY($1::text[])"), QStringLiteral("pd.objectpegawaifk"));
        service::db::OpenRs1(sql, {keys});
        // There is no registrationExists fallback here: when no given line matches, nothing
        // prints.
        if (Rs1.Eof()) return stopCall(report_window::kNoData);
        report.Database().AddADOCommand(service::db::DbConnectionString(), {sql, {keys}});
        report.SetText("txtUmur", ageText(QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd"))));
        bindColumns(report, {"tglregistrasi", "noregistrasi", "nocm", "namapasien", "jk", "kelompokpasien",
                             "asalrujukan", "namakelas", "namapenjamin", "namadokter", "namaproduk", "hargasatuan",
                             "ruanganperiksa"});
        report.SetUnboundFieldSource("ruanganperiksa2", QStringLiteral("{ado.ruanganperiksa}"));
        bindOrDash(report, "fldKamar", "namakamar");
        report.SetText("txtPetugas", officerText(strIdPegawai));
        finishDocument(report, view, QStringLiteral("BuktiLayanan"));
    } catch (const std::exception& error) {
        showErrorBox(error);
    }
}

void frmCetakPendaftaran::cetakBuktiDental(QString& strNorec, QString& strIdPegawai, QString& nocm, QString& view) {
    Q_UNUSED(nocm);
    try {
        // nocm is ignored: the row is found by the registration number alone.
        Report& report = beginDocument(QStringLiteral("Cr_cetakbuktidental"), BuktiDental);
        service::db::OpenRs1(kDentalSql, {strNorec});
        if (Rs1.Eof()) return stopCall(report_window::kNoData);
        report.Database().AddADOCommand(service::db::DbConnectionString(), {kDentalSql, {strNorec}});
        report.SetText("txtUmur", ageText(QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd"))));
        bindColumns(report, {"nocm", "namapasien", "jeniskelamin", "penjamin", "alamatlengkap"});
        report.SetText("txtPetugas", officerText(strIdPegawai));
        finishDocument(report, view, QStringLiteral("BuktiDental"));
    } catch (const std::exception& error) {
        showErrorBox(error);
    }
}

// strIdRuangan picks the filter. "ORDERRADIOLOGI" plus a norec selects that one visit through $2.
// Any other non-empty value is a room id cast to integer. An empty value adds no filter and binds
// only $1.
void frmCetakPendaftaran::cetakBuktiLayananRuangan(QString& strNorec, QString& strIdPegawai, QString& strIdRuangan,
                                                   QString& view) {
    try {
        Report& report = beginDocument(QStringLiteral("Cr_cetakbuktilayananruangan"), BuktiLayananRuangan);
        QString unitFilter;
        QVariantList values{strNorec};
        if (strIdRuangan.left(kRadiologyOrder.size()) == kRadiologyOrder) {
            // The slip of one visit, for a radiology order.
            strIdRuangan.remove(kRadiologyOrder);
            unitFilter = QStringLiteral("AND apdp.norec = $2");
            values << strIdRuangan;
        } else if (!strIdRuangan.isEmpty()) {
            unitFilter = QStringLiteral("AND ru2.id = $2::integer");
            values << strIdRuangan;
        }
        // arg replaces only %1. An empty unitFilter leaves just extra spaces in the WHERE clause.
        const QString sql = kRoomSql.arg(unitFilter);
        service::db::OpenRs1(sql, values);
        // kRoomSql's own product and prescription conditions also drop visits without lines, so an
        // empty result can still be a real registration.
        if (Rs1.Eof() && !registrationExists(strNorec)) return stopCall(report_window::kNoData);
        report.Database().AddADOCommand(service::db::DbConnectionString(), {sql, values});

        QString age = QStringLiteral("-");
        if (!Rs1.Eof()) {
            // This slip's age runs to the first row's registration date, not to today. It is
            // written after the birth date in DD-MM-YYYY form, e.g. "05-03-1990 (...)". A row
            // without a birth date shows "-".
            age = Rs1.Text("tglKelahiran", QStringLiteral("-")).toUpper() + QStringLiteral(" (") +
                  common::words::AgeText(service::db::DbConnection(), ymd(Rs1.Fields("tgllahir")),
                                         ymd(Rs1.Fields("tglregistrasi"))) +
                  QLatin1Char(')');
        }
        report.SetText("txtUmur", age);
        // This is the only service slip here that fills the letterhead, using the default shape.
        report_window::fillLetterhead(report);
        bindColumns(report, {"tglregistrasi", "noregistrasi", "nocm", "namapasien", "jk", "ruanganperiksa",
                             "kelompokpasien", "asalrujukan", "ruangakhir", "namapenjamin", "namaproduk",
                             "hargasatuan", "diskon", "dktrdpjp", "alamatlengkap", "jumlah"});
        // jumlah is bound three times, under its own name and as jumlah2 and jumlah3, for three
        // spots in the template.
        report.SetUnboundFieldSource("jumlah2", QStringLiteral("{ado.jumlah}"));
        report.SetUnboundFieldSource("jumlah3", QStringLiteral("{ado.jumlah}"));
        bindOrDash(report, "fldKamar", "namakamar");
        bindOrDash(report, "fldKelas", "namakelas");
        // namadokter comes from the query's subquery, which picks one officer of the given officer
        // type for the line. A line with none shows " - ".
        bindOrDash(report, "fldDokter", "namadokter");
        report.SetText("txtPetugas", officerText(strIdPegawai));
        finishDocument(report, view, QStringLiteral("BuktiLayananRuangan"));
    } catch (const std::exception& error) {
        showErrorBox(error);
    }
}
