// The per-action service slips: the room slip of one registration's actions
// (optionally of one room and one product), the same slip of a list of
// action keys, the service-fee slip and the surgery slip with its eight fee
// totals. All four print on the per-action slips' printer.
#include "common/error/ComError.h"
#include "common/sql/PatientAddress.h"
#include "common/words/Terbilang.h"
#include "departments/registration/frmCetakPendaftaran.h"
#include "departments/report_window/Letterhead.h"
#include "service/db/Koneksi.h"

#include <QDate>

using platform::report::FormatContext;
using platform::report::Report;
using service::db::Rs1;

namespace {

// The print key that every slip here hands to finishDocument, so changing it changes it for all
// four at once.
const QString kPrintKey = QStringLiteral("BuktiLayananRuanganPerTindakan");

// The doctor of an action: its role-4 staff member, the lowest norec when
// several are recorded, so a reprint names the same one.
const QString kActionDoctor = QStringLiteral(R"sql(
(SELECT pg.namalengkap FROM pelayananpasienpetugas_t ppp JOIN pegawai_m pg ON pg.id = ppp.objectpegawaifk
 WHERE ppp.pelayananpasien = tp.norec AND ppp.objectjenispetugaspefk = 4 ORDER BY ppp.norec LIMIT 1))sql");

// %1: the optional room and product filters ($2, $3).
const QString kPerRegistrationSql = R"sql(
SELECT pd.noregistrasi, ps.nocm, ps.tgllahir, ps.namapasien, pd.tglregistrasi, jk.reportdisplay AS jk,
       ru2.namaruangan AS ruanganperiksa, ru2.namaruangan AS ruangakhir, pp.namalengkap AS namadokter,
       kp.kelompokpasien, tp.produkfk, pro.namaproduk, tp.jumlah,
       coalesce(tp.hargasatuan, tp.hargajual) AS hargasatuan, coalesce(tp.hargadiscount, 0) * tp.jumlah AS diskon,
       tp.hargasatuan * tp.jumlah AS total, ks.namakelas, ar.asalrujukan,
       coalesce(rek.namarekanan, '-') AS namapenjamin, kmr.namakamar
FROM pasiendaftar_t pd
JOIN pasien_m ps ON pd.nocmfk = ps.id
JOIN jeniskelamin_m jk ON ps.objectjeniskelaminfk = jk.id
JOIN kelompokpasien_m kp ON pd.objectkelompokpasienlastfk = kp.id
JOIN antrianpasiendiperiksa_t apdp ON apdp.noregistrasifk = pd.norec
JOIN ruangan_m ru2 ON ru2.id = apdp.objectruanganfk
LEFT JOIN pegawai_m pp ON pp.id = pd.objectpegawaifk
LEFT JOIN pelayananpasien_t tp ON tp.noregistrasifk = apdp.norec
LEFT JOIN produk_m pro ON tp.produkfk = pro.id
LEFT JOIN kelas_m ks ON apdp.objectkelasfk = ks.id
LEFT JOIN asalrujukan_m ar ON apdp.objectasalrujukanfk = ar.id
LEFT JOIN kamar_m kmr ON apdp.objectkamarfk = kmr.id
LEFT JOIN rekanan_m rek ON rek.id = pd.objectrekananfk
WHERE pd.noregistrasi = $1 AND pro.id <> 402611 %1
ORDER BY tp.tglpelayanan
)sql";

// One address per patient: a second address row must not list every action twice.
const QString kByListSql = R"sql(
SELECT pd.noregistrasi, ps.nocm, to_char(ps.tgllahir, 'DD-Mon-YYYY') AS tgllahir,
       to_char(ps.tgllahir, 'DD-MM-YYYY') AS "tglKelahiran", ps.namapasien, apdp.tglregistrasi,
       jk.reportdisplay AS jk, ru2.namaruangan AS ruanganperiksa, ru.namaruangan AS ruangakhir,
       )sql" + kActionDoctor + R"sql( AS namadokter,
       kp.kelompokpasien, tp.produkfk, pro.namaproduk, tp.jumlah,
       coalesce(tp.hargasatuan, tp.hargajual) AS hargasatuan, coalesce(tp.hargadiscount, 0) AS diskon,
       tp.hargasatuan * tp.jumlah AS total, ks.namakelas, ar.asalrujukan,
       coalesce(rek.namarekanan, '-') AS namapenjamin, rek.namarekanan, kmr.namakamar, tp.tglpelayanan,
       coalesce(ps.notelepon, '-') AS notelepon, pg1.namalengkap AS dktrdpjp, kpd.namakelas AS namakelas_pd,
       alm.alamatlengkap
FROM pelayananpasien_t tp
JOIN antrianpasiendiperiksa_t apdp ON apdp.norec = tp.noregistrasifk
JOIN pasiendaftar_t pd ON pd.norec = apdp.noregistrasifk
JOIN pasien_m ps ON pd.nocmfk = ps.id
JOIN jeniskelamin_m jk ON ps.objectjeniskelaminfk = jk.id
JOIN kelompokpasien_m kp ON pd.objectkelompokpasienlastfk = kp.id
JOIN ruangan_m ru2 ON ru2.id = apdp.objectruanganfk
JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk
LEFT JOIN produk_m pro ON tp.produkfk = pro.id
LEFT JOIN kelas_m ks ON apdp.objectkelasfk = ks.id
LEFT JOIN kelas_m kpd ON pd.objectkelasfk = kpd.id
LEFT JOIN asalrujukan_m ar ON apdp.objectasalrujukanfk = ar.id
LEFT JOIN rekanan_m rek ON rek.id = pd.objectrekananfk
LEFT JOIN kamar_m kmr ON apdp.objectkamarfk = kmr.id
LEFT JOIN pegawai_m pg1 ON pg1.id = pd.objectpegawaifk
)sql" + common::sql::patientAddressJoin("ps.id", "alm") + R"sql(
WHERE tp.norec = ANY($1::text[]) AND pro.id <> 402611
ORDER BY tp.tglpelayanan
)sql";

// The service-fee price of an action: its component-94 row, the lowest norec
// when several are stored.
const QString kFeeSql = R"sql(
SELECT pd.noregistrasi, ps.nocm, ps.namapasien, kp.kelompokpasien, tp.produkfk, pro.namaproduk, tp.jumlah,
       ks.namakelas, ar.asalrujukan, tp.tglpelayanan, alm.alamatlengkap, ps.tgllahir,
       to_char(ps.tgllahir, 'DD-MM-YYYY') AS "tglKelahiran", apdp.tglregistrasi, jk.reportdisplay AS jk,
       ru2.namaruangan AS ruanganperiksa, ru2.namaruangan AS ruangakhir,
       )sql" + kActionDoctor + R"sql( AS namadokter,
       (SELECT coalesce(ppd.hargajual, 0) FROM pelayananpasiendetail_t ppd
        WHERE ppd.pelayananpasien = tp.norec AND ppd.komponenhargafk = 94 ORDER BY ppd.norec LIMIT 1) AS hargasatuan,
       (SELECT coalesce(ppd.hargadiscount, 0) FROM pelayananpasiendetail_t ppd
        WHERE ppd.pelayananpasien = tp.norec AND ppd.komponenhargafk = 94 ORDER BY ppd.norec LIMIT 1) AS diskon,
       coalesce(rek.namarekanan, '-') AS namapenjamin, coalesce(kmr.namakamar, '-') AS namakamar,
       coalesce(pg.namalengkap, '') AS dpjp
FROM pelayananpasien_t tp
JOIN antrianpasiendiperiksa_t apdp ON apdp.norec = tp.noregistrasifk
JOIN pasiendaftar_t pd ON pd.norec = apdp.noregistrasifk
JOIN pasien_m ps ON pd.nocmfk = ps.id
JOIN jeniskelamin_m jk ON ps.objectjeniskelaminfk = jk.id
JOIN kelompokpasien_m kp ON pd.objectkelompokpasienlastfk = kp.id
JOIN ruangan_m ru2 ON ru2.id = apdp.objectruanganfk
LEFT JOIN produk_m pro ON tp.produkfk = pro.id
LEFT JOIN pegawai_m pg ON pg.id = apdp.objectpegawaifk
LEFT JOIN kelas_m ks ON apdp.objectkelasfk = ks.id
LEFT JOIN asalrujukan_m ar ON apdp.objectasalrujukanfk = ar.id
LEFT JOIN kamar_m kmr ON apdp.objectkamarfk = kmr.id
LEFT JOIN rekanan_m rek ON rek.id = pd.objectrekananfk
)sql" + common::sql::patientAddressJoin("ps.id", "alm") + R"sql(
WHERE tp.norec = ANY($1::text[]) AND pro.id <> 402611
ORDER BY tp.tglpelayanan
)sql";

// In an inpatient room (department 16) the action's doctor is its role-4
// staff member; elsewhere the visit's doctor.
const QString kSurgerySql = R"sql(
SELECT pd.noregistrasi, ps.nocm, ps.namapasien, kp.kelompokpasien, tp.produkfk, pro.namaproduk, tp.jumlah,
       ks.namakelas, ar.asalrujukan, kmr.namakamar, tp.tglpelayanan, ps.tgllahir, apdp.tglregistrasi,
       jk.reportdisplay AS jk, ru2.namaruangan AS ruanganperiksa, ru2.namaruangan AS ruangakhir,
       CASE WHEN ru2.objectdepartemenfk = 16 THEN )sql" + kActionDoctor + R"sql( ELSE pg.namalengkap END AS namadokter,
       coalesce(tp.hargasatuan, tp.hargajual) AS hargasatuan, coalesce(tp.hargadiscount, 0) AS diskon,
       tp.hargasatuan * tp.jumlah AS total, coalesce(rek.namarekanan, '-') AS namapenjamin
FROM pelayananpasien_t tp
JOIN antrianpasiendiperiksa_t apdp ON apdp.norec = tp.noregistrasifk
JOIN pasiendaftar_t pd ON pd.norec = apdp.noregistrasifk
JOIN pasien_m ps ON pd.nocmfk = ps.id
JOIN jeniskelamin_m jk ON ps.objectjeniskelaminfk = jk.id
JOIN kelompokpasien_m kp ON pd.objectkelompokpasienlastfk = kp.id
JOIN ruangan_m ru2 ON ru2.id = apdp.objectruanganfk
LEFT JOIN produk_m pro ON tp.produkfk = pro.id
LEFT JOIN pegawai_m pg ON pg.id = apdp.objectpegawaifk
LEFT JOIN kelas_m ks ON apdp.objectkelasfk = ks.id
LEFT JOIN asalrujukan_m ar ON apdp.objectasalrujukanfk = ar.id
LEFT JOIN kamar_m kmr ON apdp.objectkamarfk = kmr.id
LEFT JOIN rekanan_m rek ON rek.id = pd.objectrekananfk
WHERE tp.norec = ANY($1::text[]) AND pro.id <> 402611
ORDER BY tp.tglpelayanan
)sql";

// The eight fee components of an operation, in the order of the template's fee fields.
struct FeeComponent {
    // The price component id, matched against komponenhargafk in the detail rows.
    int component;
    // Used both as the SQL column alias and as the report field name, so the two must stay equal.
    const char* field;
};
// Each id appears once. Adding an entry adds one sum to the query and one field value to the slip.
constexpr FeeComponent kSurgeryFees[] = {
    {38, "jasasarana"}, {35, "jasamedis"}, {25, "jasaparamedis"}, {30, "jasaumum"},
    {21, "anestesidr"}, {22, "jasaspesialis"}, {26, "jasaperawatanastesi"}, {27, "jasaperawatinstr"},
};

// Builds one sum per component: {38, "jasasarana"} becomes sum(CASE WHEN ppd.komponenhargafk = 38
// THEN ppd.hargajual * ppd.jumlah END) AS jasasarana. The CASE has no ELSE, so rows of other
// components give null and the sum skips them; a component with no rows sums to null. Without
// GROUP BY, the query returns one row covering all the given action keys together, with product
// 402611 left out.
QString surgeryFeesSql() {
    QStringList sums;
    for (const FeeComponent& fee : kSurgeryFees)
        sums << QStringLiteral("sum(CASE WHEN ppd.komponenhargafk = %1 THEN ppd.hargajual * ppd.jumlah END) AS %2")
                    .arg(fee.component)
                    .arg(QLatin1String(fee.field));
    return QStringLiteral("SELECT ") + sums.join(QStringLiteral(",\n       ")) + QStringLiteral(R"sql(
FROM pelayananpasiendetail_t ppd
JOIN pelayananpasien_t tp ON tp.norec = ppd.pelayananpasien
JOIN antrianpasiendiperiksa_t apdp ON apdp.norec = tp.noregistrasifk
JOIN pasiendaftar_t pd ON pd.norec = apdp.noregistrasifk
WHERE tp.norec = ANY($1::text[]) AND tp.produkfk <> 402611
)sql");
}

// A null value gives the empty string; otherwise the date comes out in yyyy/MM/dd, the same
// pattern today() uses, so both age arguments share one format.
QString ymd(const QVariant& date) {
    return date.isNull() ? QString() : date.toDate().toString(QStringLiteral("yyyy/MM/dd"));
}

// The local date of the machine running the program.
QString today() { return QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")); }

// The first row's age on today's date, "-" without a row.
QString ageToday() {
    // Reads the current row of the shared Rs1, so it must be called after the slip's query is
    // opened and before Rs1 is reopened.
    if (Rs1.Eof()) return QStringLiteral("-");
    // The age runs to today, so a reprint made later shows an older age than it would on the visit
    // day.
    return common::words::AgeText(service::db::DbConnection(), ymd(Rs1.Fields("tgllahir")), today());
}

// A copy of the same helper in PatientSheets.cpp; each copy lives in its own anonymous namespace.
void bindColumns(Report& report, const QStringList& fields) {
    for (const QString& field : fields)
        report.SetUnboundFieldSource(field, QStringLiteral("{ado.%1}").arg(field));
}

// A null column prints ' - ' with a space on each side. The template field and the column may
// differ, as with fldKelas when it is bound to namakelas_pd.
void bindDash(Report& report, const QString& field, const QString& column) {
    report.SetUnboundFieldSource(field, QStringLiteral("if isnull({ado.%1}) then \" - \" else {ado.%1}").arg(column));
}

// A null column prints the number 0, for numeric fields such as fees and counts.
void bindZero(Report& report, const QString& field, const QString& column) {
    report.SetUnboundFieldSource(field, QStringLiteral("if isnull({ado.%1}) then 0 else {ado.%1}").arg(column));
}

// The default letterhead. Only the list slip and the service-fee slip call it; the room and
// surgery slips do not.
void writeLetterhead(Report& report) {
    report_window::fillLetterhead(report);
}

// The program's version under the per-action and surgery slips.
void installVersionText(Report& report) {
    // The text is set from the callback each time Section7 is formatted, not once when the slip is
    // built.
    report.OnFormat(QStringLiteral("Section7"),
                    [](FormatContext& ctx) { ctx.SetText("txtVersi", report_window::versionText()); });
}

// The fields every slip of the family binds the same way.
const QStringList kHeaderColumns = {"tglregistrasi", "noregistrasi",  "nocm",       "namapasien",
                                    "jk",            "ruanganperiksa", "kelompokpasien", "asalrujukan",
                                    "ruangakhir",    "namapenjamin",   "namaproduk"};

} // namespace

// The split list travels as one QVariant, so the whole list binds to $1 and the queries match it
// with ANY($1::text[]). For example, 'A|B' becomes one parameter holding 'A' and 'B'. An empty
// string splits into one empty key and matches no action.
QVariantList frmCetakPendaftaran::actionKeys(const QString& strNorec) {
    // Every piece is a key, empty ones too: "A||B" asks for three keys, of which "" names nothing.
    return {QVariant(strNorec.split(QLatin1Char('|')))};
}

// Starts the document, runs the query into Rs1 and attaches the same command to the report. The
// command is attached before any row check, so callers test Rs1.Eof themselves afterwards.
Report& frmCetakPendaftaran::openActionSlip(const QString& templateName, Slot slot, const QString& sql,
                                            const QVariantList& values) {
    Report& report = beginDocument(templateName, slot);
    service::db::OpenRs1(sql, values);
    report.Database().AddADOCommand(service::db::DbConnectionString(), {sql, values});
    return report;
}

// Room and product are optional filters, and an empty string leaves its filter out. Errors are
// caught and shown in an error box.
void frmCetakPendaftaran::cetakBuktiLayananRuanganPerTindakan(QString& strNorec, QString& strIdPegawai,
                                                               QString& strIdRuangan, QString& strIdTindakan,
                                                               QString& view) {
    try {
        QString filters;
        QVariantList values{strNorec};
        if (!strIdRuangan.isEmpty()) {
            values << strIdRuangan;
            // Placeholders are numbered by the list's size after each append, so the product is $2
            // when there is no room and $3 when there is. With both given, the filter reads ' AND
            // ru2.id = $2::integer AND tp.produkfk = $3::integer'. The values are bound, never
            // written into the SQL.
            filters += QStringLiteral(" AND ru2.id = $%1::integer").arg(values.size());
        }
        if (!strIdTindakan.isEmpty()) {
            values << strIdTindakan;
            filters += QStringLiteral(" AND tp.produkfk = $%1::integer").arg(values.size());
        }
        Report& report = openActionSlip(QStringLiteral("Cr_cetakbuktilayananruanganpertindakan"),
                                        BuktiLayananRuanganPerTindakan, kPerRegistrationSql.arg(filters), values);
        // The test on pro.id in the WHERE clause drops visits with no action, so an empty result
        // does not prove that the registration is missing. The call stops only when
        // registrationExists also fails; otherwise an empty slip prints.
        if (Rs1.Eof() && !registrationExists(strNorec)) return stopCall(report_window::kNoData);
        // On an empty Rs1 this prints '-'.
        report.SetText("txtUmur", ageToday());
        bindColumns(report, kHeaderColumns + QStringList{"jumlah", "namadokter", "hargasatuan", "diskon"});
        // A second field fed from the same quantity column.
        report.SetUnboundFieldSource("jumlah2", QStringLiteral("{ado.jumlah}"));
        bindDash(report, "fldKamar", "namakamar");
        // The class of the visit, taken from apdp.
        bindDash(report, "fldKelas", "namakelas");
        installVersionText(report);
        report.SetText("txtPetugas", officerText(strIdPegawai));
        finishDocument(report, view, kPrintKey);
    } catch (const std::exception& error) {
        showErrorBox(error);
    }
}

// strIdRuangan is ignored, and the actions come only from the '|'-separated keys in strNorec.
// There is no try block, so exceptions reach the caller.
void frmCetakPendaftaran::cetakBuktiLayananRuanganPerTindakanByNorec(QString& strNorec, QString& strIdPegawai,
                                                                      QString& strIdRuangan, QString& view) {
    Q_UNUSED(strIdRuangan);
    Report& report = openActionSlip(QStringLiteral("Cr_cetakbuktilayananruanganpertindakan"),
                                    BuktiLayananRuanganPerTindakan, kByListSql, actionKeys(strNorec));
    if (Rs1.Eof()) return stopCall(report_window::kNoData);
    // txtUmur gets the birth date as the query formats it (day, short month name and year), not an
    // age.
    report.SetText("txtUmur", Rs1.Text("tgllahir"));
    writeLetterhead(report);
    bindColumns(report, kHeaderColumns + QStringList{"jumlah", "namadokter", "hargasatuan", "diskon", "notelepon",
                                                     "namarekanan", "dktrdpjp", "alamatlengkap", "tglpelayanan"});
    report.SetUnboundFieldSource("jumlah2", QStringLiteral("{ado.jumlah}"));
    bindDash(report, "fldKamar", "namakamar");
    // The registration's class (pd.objectkelasfk) rather than the visit's.
    bindDash(report, "fldKelas", "namakelas_pd");
    installVersionText(report);
    report.SetText("txtPetugas", officerText(strIdPegawai));
    finishDocument(report, view, kPrintKey);
}

// Prints the service-fee share of each action: the price and discount are the component-94 detail
// values, not the action's own price. strIdRuangan is ignored and there is no try block.
void frmCetakPendaftaran::cetakBuktiLayananJasa(QString& strNorec, QString& strIdPegawai, QString& strIdRuangan,
                                                QString& view) {
    Q_UNUSED(strIdRuangan);
    Report& report = openActionSlip(QStringLiteral("Cr_cetakbuktilayananruanganpertindakanJasa"),
                                    BuktiLayananRuanganPerTindakanJasa, kFeeSql, actionKeys(strNorec));
    if (Rs1.Eof()) return stopCall(report_window::kNoData);
    // The age on the day of the visit, as the slip describes that visit.
    report.SetText("txtUmur", Rs1.Text("tglKelahiran", QStringLiteral("-")) + QStringLiteral(" (") +
                                  common::words::AgeTextShort(service::db::DbConnection(),
                                                              ymd(Rs1.Fields("tgllahir")),
                                                              ymd(Rs1.Fields("tglregistrasi"))) +
                                  QStringLiteral(") "));
    writeLetterhead(report);
    bindColumns(report, kHeaderColumns + QStringList{"jumlah", "tglpelayanan", "alamatlengkap", "dpjp"});
    bindDash(report, "fldKamar", "namakamar");
    bindDash(report, "fldKelas", "namakelas");
    bindDash(report, "fldDokter", "namadokter");
    // An action with no component-94 row has a null price and discount, which print as 0.
    bindZero(report, "fldJasa", "hargasatuan");
    bindZero(report, "fldDiskon", "diskon");
    // Here the second quantity field has the null-to-0 guard, unlike on the room slips.
    bindZero(report, "jumlah2", "jumlah");
    report.SetText("txtPetugas", officerText(strIdPegawai));
    finishDocument(report, view, kPrintKey);
}

// The keys are kept so that the same list drives both the action query and the fee totals. Errors
// are caught and shown.
void frmCetakPendaftaran::cetakBuktiLayananRuanganBedah(QString& strNorec, QString& strIdPegawai,
                                                        QString& strIdRuangan, QString& view) {
    Q_UNUSED(strIdRuangan);
    try {
        const QVariantList keys = actionKeys(strNorec);
        Report& report = openActionSlip(QStringLiteral("Cr_cetakbuktilayananruanganbedah"), BuktiLayananRuanganBedah,
                                        kSurgerySql, keys);
        if (Rs1.Eof()) return stopCall(report_window::kNoData);
        // The age up to today, from Rs1's first row.
        report.SetText("txtUmur", ageToday());
        bindColumns(report, kHeaderColumns + QStringList{"jumlah", "namadokter", "tglpelayanan", "hargasatuan",
                                                         "diskon"});
        report.SetUnboundFieldSource("jumlah2", QStringLiteral("{ado.jumlah}"));
        bindDash(report, "fldKamar", "namakamar");
        bindDash(report, "fldKelas", "namakelas");
        // One row of eight sums over all of the slip's actions together, so the totals do not vary
        // per action line.
        service::db::OpenRs3(surgeryFeesSql(), keys);
        for (const FeeComponent& fee : kSurgeryFees) {
            // An empty Rs3 gives a null QVariant, which the next line turns into 0.0, just like a
            // null sum.
            const QVariant sum = service::db::Rs3.Eof() ? QVariant() : service::db::Rs3.Fields(fee.field);
            // A number, so the field's format writes it; no detail rows is 0.
            report.SetFieldValue(QLatin1String(fee.field), sum.isNull() ? QVariant(0.0) : QVariant(sum.toDouble()));
        }
        installVersionText(report);
        report.SetText("txtPetugas", officerText(strIdPegawai));
        finishDocument(report, view, kPrintKey);
    } catch (const std::exception& error) {
        showErrorBox(error);
    }
}
