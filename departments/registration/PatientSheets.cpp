// The patient sheets of the registration desk: the outpatient summary list,
// the emergency triage header, the inpatient admission sheet of a visit, the
// consent sheet and the BPJS blank form. Each prints one sheet, from the
// first row of its query, and prints the empty text where a value is missing.
#include "common/format/Format.h"
#include "common/sql/PatientAddress.h"
#include "departments/registration/RegistrationQueries.h"
#include "departments/registration/frmCetakPendaftaran.h"
#include "departments/report_window/Letterhead.h"
#include "service/db/HospitalProfile.h"
#include "service/db/Koneksi.h"

#include <QDate>

using common::sql::patientAddressJoin;
using platform::report::Report;
using report_window::textOrEmpty;
using service::db::Rs1;

namespace {

// The column list and the tail ORDER BY ps.id LIMIT 1 are handed to summarySql; with that tail,
// when several patients match, only the one with the lowest id prints. Family name and the four
// address parts come back as '-' when missing, so only the other columns can reach the template as
// null.
const QString kSummarySql = registration::summarySql(QStringLiteral(R"sql(ps.nocm, ps.namapasien, ps.namaayah,
       coalesce(ps.namakeluarga, '-') AS namakeluarga, ps.tempatlahir, ps.tgllahir, jk.jeniskelamin, ps.noidentitas,
       ag.agama, pk.pekerjaan, kb.name AS kebangsaan, coalesce(al.alamatlengkap, '-') AS alamatlengkap,
       coalesce(al.kotakabupaten, '-') AS kotakabupaten, coalesce(al.kecamatan, '-') AS kecamatan,
       coalesce(al.namadesakelurahan, '-') AS namadesakelurahan, ps.notelepon AS mobilephone1, sp.statusperkawinan)sql"),
                                                     QStringLiteral("ORDER BY ps.id\nLIMIT 1"));

// The time on the 24-hour clock: 14:30 is 14:30, not 02:30.
const QString kTriageSql = R"sql(
SELECT pd.noregistrasi, ps.tgllahir, ps.namapasien, ps.nocm, to_char(pd.tglregistrasi, 'yyyy/MM/dd') AS tglregistrasi,
       to_char(pd.tglregistrasi, 'HH24:MI') AS jamregistrasi, ps.tgllahir AS tgllahir2, jk.jeniskelamin,
       alm.alamatlengkap, ps.nohp
FROM pasiendaftar_t pd
JOIN pasien_m ps ON pd.nocmfk = ps.id
)sql" + patientAddressJoin("ps.id", "alm") + R"sql(
LEFT JOIN jeniskelamin_m jk ON jk.id = ps.objectjeniskelaminfk
WHERE pd.noregistrasi = $1
ORDER BY pd.norec
LIMIT 1
)sql";

// The visit's first diagnosis by key prints; a second one adds no second sheet.
const QString kAdmissionSql = R"sql(
SELECT pd.noregistrasi, ps.nocm, upper(ps.namapasien) AS namapasien,
       coalesce(upper(ps.namakeluarga), '-') AS namakeluarga, coalesce(upper(ag.agama), '') AS agama,
       to_char(ps.tgllahir, 'DD-MM-YYYY') AS tgllahir, upper(jk.jeniskelamin) AS jeniskelamin,
       coalesce(upper(pdd.pendidikan), '') AS pendidikan, coalesce(upper(sp.statusperkawinan), '') AS statusperkawinan,
       coalesce(upper(pk.pekerjaan), '') AS pekerjaan, coalesce(upper(ps.penanggungjawab), '') AS penanggungjawab,
       coalesce(ps.teleponpenanggungjawab, '') AS teleponpenanggungjawab,
       coalesce(upper(ps.alamatrmh), '') AS alamatrmh, coalesce(upper(ps.hubungankeluargapj), '') AS hubungankeluargapj,
       to_char(pd.tglregistrasi, 'DD-MM-YYYY') AS tglregistrasi, to_char(pd.tglregistrasi, 'HH24:MI:SS') AS jamregistrasi,
       upper(kp.kelompokpasien) AS kelompokpasien, coalesce(pg.namalengkap, '-') AS dpjp, upper(kl.namakelas) AS kelas,
       upper(ru.namaruangan) AS ruangan, ar.asalrujukan,
       CASE WHEN dg.namadiagnosa IS NULL THEN '' ELSE dg.kddiagnosa || ',' || dg.namadiagnosa END AS namadiagnosa,
       to_char(apd.tglmasuk, 'DD-MM-YYYY') AS tglmasuk, to_char(apd.tglmasuk, 'HH24:MI:SS') AS jammasuk,
       upper(alm.alamatlengkap) AS alamatlengkap, upper(ru.namaruangan) || ' - ' || upper(kl.namakelas) AS bangsal,
       coalesce(dg.kddiagnosa, '') AS kddiagnosa,
       CASE WHEN ra.objectdepartemenfk IN (18, 34, 45, 30, 26) THEN 'Rawat Jalan'
            WHEN ra.objectdepartemenfk = 24 THEN 'Gawat Darurat' ELSE '-' END AS asalruangan,
       ru.namaruangan || ' kamar : ' || coalesce(km.namakamar, '') || ' Bed : ' || coalesce(tt.nomorbed, 0) AS kamar,
       coalesce(ps.noasuransilain, ps.nobpjs, '-') AS noasuransilain, ra.namaruangan AS ruanganasal
FROM pasiendaftar_t pd
JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = pd.norec
JOIN pasien_m ps ON ps.id = pd.nocmfk
LEFT JOIN jeniskelamin_m jk ON jk.id = ps.objectjeniskelaminfk
LEFT JOIN agama_m ag ON ag.id = ps.objectagamafk
LEFT JOIN pendidikan_m pdd ON pdd.id = ps.objectpendidikanfk
LEFT JOIN statusperkawinan_m sp ON sp.id = ps.objectstatusperkawinanfk
LEFT JOIN pekerjaan_m pk ON pk.id = ps.objectpekerjaanfk
)sql" + patientAddressJoin("ps.id", "alm") + R"sql(
LEFT JOIN kelompokpasien_m kp ON kp.id = pd.objectkelompokpasienlastfk
LEFT JOIN kelas_m kl ON kl.id = pd.objectkelasfk
LEFT JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk
LEFT JOIN ruangan_m ra ON ra.id = apd.objectruanganasalfk
LEFT JOIN asalrujukan_m ar ON ar.id = apd.objectasalrujukanfk
LEFT JOIN pegawai_m pg ON pg.id = apd.objectpegawaifk
LEFT JOIN kamar_m km ON km.id = apd.objectkamarfk
LEFT JOIN tempattidur_m tt ON tt.id = apd.nobed
LEFT JOIN detaildiagnosapasien_t ddp ON ddp.noregistrasifk = apd.norec
LEFT JOIN diagnosa_m dg ON dg.id = ddp.objectdiagnosafk
WHERE apd.norec = $1
ORDER BY ddp.norec
LIMIT 1
)sql";

// The first inpatient (16) or intensive-care (35) visit of the registration.
const QString kConsentSql = registration::consentSql();

// Department 16 counts as inpatient here. It shows its class and leaves the days and the discharge
// status blank, while every other room prints '-', '1 Hari' and 'Sembuh'. The age is the whole
// years between birth and registration, so a patient one day short of a 24th birthday prints '23
// Thn '. Every join written here is a left join, so the registration row alone is enough for a
// result.
const QString kBpjsSql = R"sql(
SELECT ps.namapasien, coalesce(alm.alamatlengkap, '-') AS alamatlengkap,
       to_char(pd.tglregistrasi, 'DD-MM-YYYY') AS tglregistrasi, to_char(pd.tglpulang, 'DD-MM-YYYY') AS tglpulang,
       ps.nocm, rk.namarekanan, pd.noregistrasi, to_char(ps.tgllahir, 'DD-MM-YYYY') AS tgllahir, jk.jeniskelamin,
       ru.namaruangan, ru.kdinternal AS namapolibpjs,
       CASE WHEN ru.objectdepartemenfk = 16 THEN 'R. Inap' ELSE 'R. Jalan' END AS jenisrawat,
       CASE WHEN ru.objectdepartemenfk = 16 THEN kl.namakelas ELSE '-' END AS namakelas,
       date_part('year', age(pd.tglregistrasi, ps.tgllahir)) || ' Thn ' AS umur,
       CASE WHEN ru.objectdepartemenfk = 16 THEN ' ' ELSE '1 Hari' END AS harirawat,
       CASE WHEN ru.objectdepartemenfk = 16 THEN ' ' ELSE 'Sembuh' END AS statuspulang,
       coalesce(pg.namalengkap, '') AS dokter, kp.kelompokpasien
FROM pasiendaftar_t pd
LEFT JOIN pasien_m ps ON ps.id = pd.nocmfk
LEFT JOIN jeniskelamin_m jk ON jk.id = ps.objectjeniskelaminfk
LEFT JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk
LEFT JOIN kelas_m kl ON kl.id = pd.objectkelasfk
)sql" + patientAddressJoin("ps.id", "alm") + R"sql(
LEFT JOIN pegawai_m pg ON pg.id = pd.objectpegawaifk
LEFT JOIN rekanan_m rk ON rk.id = pd.objectrekananfk
LEFT JOIN kelompokpasien_m kp ON kp.id = pd.objectkelompokpasienlastfk
WHERE pd.noregistrasi = $1
ORDER BY pd.norec
LIMIT 1
)sql";

// Only type-1 diagnoses count: the first by norec, written as code, a dash and name. The detail
// row is an inner join, so a registration without one returns no row, and the form then leaves
// txtDiagnosa as the template has it.
const QString kBpjsDiagnosisSql = R"sql(
SELECT dg.kddiagnosa || '-' || dg.namadiagnosa AS diagnosa
FROM pasiendaftar_t pd
JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = pd.norec
JOIN detaildiagnosapasien_t ddp ON ddp.noregistrasifk = apd.norec
LEFT JOIN diagnosa_m dg ON dg.id = ddp.objectdiagnosafk
WHERE pd.noregistrasi = $1 AND ddp.objectjenisdiagnosafk = 1
ORDER BY ddp.norec
LIMIT 1
)sql";

// A line without a quantity adds nothing, not even its fee.
const QString kBpjsTotalSql = R"sql(
SELECT sum((coalesce(pp.hargajual, 0) - coalesce(pp.hargadiscount, 0)) * pp.jumlah + coalesce(pp.jasa, 0)) AS total
FROM pasiendaftar_t pd
JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = pd.norec
JOIN pelayananpasien_t pp ON pp.noregistrasifk = apd.norec
WHERE pd.noregistrasi = $1 AND pp.produkfk <> 402611
)sql";

// A null value gives the empty string. Anything else goes through toDate, so a value that does not
// read as a date also gives the empty string, since an invalid QDate formats to nothing.
QString dateText(const QVariant& value, const QString& pattern) {
    return value.isNull() ? QString() : value.toDate().toString(pattern);
}

// Each template field gets the formula of the query column with the same name, so a field can only
// be renamed together with its column.
void bindColumns(Report& report, const QStringList& fields) {
    for (const QString& field : fields)
        report.SetUnboundFieldSource(field, QStringLiteral("{ado.%1}").arg(field));
}

} // namespace

// The query runs twice with the same parameter. It runs once into Rs1 here, to test for a row and
// read the birth date, and once as the report's own command, from which the template reads its
// bound fields. Any std::exception from these steps is caught and shown in an error box instead of
// reaching the caller.
void frmCetakPendaftaran::cetakSummaryList(QString& strNorec, QString& view) {
    try {
        Report& report = beginDocument(QStringLiteral("Cr_cetakSummaryList"), SummaryList);
        service::db::OpenRs1(kSummarySql, {strNorec});
        // Checked before the command is attached, so an empty result ends the call without a data
        // source ever being added to the report.
        if (Rs1.Eof()) return stopCall(report_window::kNoData);
        report.Database().AddADOCommand(service::db::DbConnectionString(), {kSummarySql, {strNorec}});
        // The birth date goes in as ready text in the yyyy/MM/dd pattern and is not among the
        // bound columns; a null date leaves the box empty.
        report.SetText("txtTglLahir", dateText(Rs1.Fields("tgllahir"), QStringLiteral("yyyy/MM/dd")));
        bindColumns(report, {"namapasien", "jeniskelamin", "nocm", "alamatlengkap", "agama", "pekerjaan",
                             "statusperkawinan"});
        finishDocument(report, view, QStringLiteral("SummaryList"));
    } catch (const std::exception& error) {
        showErrorBox(error);
    }
}

// Built like the summary list but with no try block, so an exception from the query or the
// template passes to the caller.
void frmCetakPendaftaran::cetakTriage(QString& strNorec, QString& view) {
    Report& report = beginDocument(QStringLiteral("Cr_cetakHeaderTriage"), HeaderTriage);
    service::db::OpenRs1(kTriageSql, {strNorec});
    if (Rs1.Eof()) return stopCall(report_window::kNoData);
    report.Database().AddADOCommand(service::db::DbConnectionString(), {kTriageSql, {strNorec}});
    // Two spaces separate year, month and day in this text. tgllahir is also bound on the next
    // line, so the template has both the raw column and this formatted text.
    report.SetText("txtTglLahir", dateText(Rs1.Fields("tgllahir"), QStringLiteral("yyyy  MM  dd")));
    bindColumns(report, {"namapasien", "tgllahir", "jeniskelamin", "nocm", "alamatlengkap", "jamregistrasi",
                         "tglregistrasi", "nohp"});
    finishDocument(report, view, QStringLiteral("CetakTriaseIGD"));
}

// The parameter is the visit's norec (apd.norec), not the registration's, and the umur argument is
// ignored. There is no try block, so exceptions reach the caller.
void frmCetakPendaftaran::cetakLembarMasukByNorec_APD(QString& strNorec, QString& umur, QString& view) {
    Q_UNUSED(umur);
    Report& report = beginDocument(QStringLiteral("Cr_cetakRMKcb"), RMKcb);
    service::db::OpenRs1(kAdmissionSql, {strNorec});
    if (Rs1.Eof()) return stopCall(report_window::kNoData);
    report.Database().AddADOCommand(service::db::DbConnectionString(), {kAdmissionSql, {strNorec}});
    // A null column prints a single space through the report formula. The guard matters for
    // namapasien, nocm, jeniskelamin, kelompokpasien and alamatlengkap, because the query already
    // coalesces the other three to ''.
    for (const char* field : {"namapasien", "nocm", "jeniskelamin", "kelompokpasien", "pekerjaan", "pendidikan",
                              "alamatlengkap", "statusperkawinan"})
        report.SetUnboundFieldSource(field, QStringLiteral("if isnull({ado.%1}) then \" \" else {ado.%1} ").arg(field));
    report.SetUnboundFieldSource("agama", QStringLiteral("{ado.agama}"));
    // Each pair is a template text object and its query column. tglmasuk and jammasuk each fill
    // two objects, so both copies on the sheet carry the same value.
    const struct {
        const char* object;
        const char* column;
    } texts[] = {{"txtTglLahir", "tgllahir"},     {"txtNoAsuransi", "noasuransilain"},
                 {"txtRuanganAsal", "ruanganasal"}, {"txtRuangan", "ruangan"},
                 {"txtAsalRujukan", "asalrujukan"}, {"txtKelas", "kelas"},
                 {"txtTglMasuk", "tglmasuk"},     {"txtTglMasuk2", "tglmasuk"},
                 {"txtJamMasuk", "jammasuk"},     {"txtJamMasuk2", "jammasuk"},
                 {"txtDiagnosa", "namadiagnosa"}};
    // These are read once from Rs1's first row and set as fixed text, unlike the bound fields,
    // which the report takes from its own command.
    for (const auto& text : texts) report.SetText(text.object, textOrEmpty(Rs1.Fields(text.column)));
    finishDocument(report, view, QStringLiteral("CetakRMK"));
}

// Splits the record number into eight boxes. A number of up to eight characters puts one character
// in each box; a longer one puts two in each box. Boxes past the end stay empty and characters
// after the sixteenth are dropped. So '12345' gives 1, 2, 3, 4, 5 and three empty boxes, and
// '1234567890' gives 12, 34, 56, 78, 90 and three empty boxes.
QStringList frmCetakPendaftaran::recordNumberBoxes(const QString& nocm) {
    QStringList boxes;
    for (int n = 0; n < 8; ++n)
        boxes << (nocm.size() <= 8 ? nocm.mid(n, 1) : nocm.mid(2 * n, 2));
    return boxes;
}

// Same order as the summary list: run into Rs1, stop when there is no row, attach the command,
// then hand the report and the yyyy/MM/dd pattern to writeConsentTexts. Exceptions are caught and
// shown.
void frmCetakPendaftaran::cetakPersetujuan(QString& strNorec, QString& view) {
    try {
        Report& report = beginDocument(QStringLiteral("Cr_cetakLembarGC"), LembarGC);
        service::db::OpenRs1(kConsentSql, {strNorec});
        if (Rs1.Eof()) return stopCall(report_window::kNoData);
        report.Database().AddADOCommand(service::db::DbConnectionString(), {kConsentSql, {strNorec}});
        registration::writeConsentTexts(report, QStringLiteral("yyyy/MM/dd"));
        finishDocument(report, view, QStringLiteral("CetakGeneral"));
    } catch (const std::exception& error) {
        showErrorBox(error);
    }
}

// Three result sets open before the no-data check: Rs3 holds the diagnosis, Rs5 the total and Rs2
// the header row, and only an empty Rs2 stops the form. Rs3 is reopened later for the operator, so
// the diagnosis must be read from it before that point. There is no try block, so exceptions reach
// the caller.
void frmCetakPendaftaran::cetakBlangkoBpjs(QString& strNorec, QString& Petugas, QString& view) {
    using service::db::Rs2;
    using service::db::Rs3;
    using service::db::Rs5;
    Report& report = beginDocument(QStringLiteral("crCetakBlangkoBpjs"), BlangkoBpjs);
    service::db::OpenRs3(kBpjsDiagnosisSql, {strNorec});
    service::db::OpenRs5(kBpjsTotalSql, {strNorec});
    service::db::OpenRs2(kBpjsSql, {strNorec});
    if (Rs2.Eof()) return stopCall(report_window::kNoData);
    report.Database().AddADOCommand(service::db::DbConnectionString(), {kBpjsSql, {strNorec}});
    const auto& profile = service::db::HospitalProfile();
    // The name-only letterhead, followed by the hospital code and class from the hospital profile.
    report_window::fillLetterhead(report, report_window::nameOnlyLetterhead());
    report.SetText("txtKodeRs", profile.HospitalCode);
    report.SetText("txtKelasRs", profile.HospitalClass);
    const struct {
        const char* object;
        const char* column;
    } texts[] = {{"txtNoRM", "nocm"},           {"txtPenjamin", "namarekanan"},   {"txtNamaPasien", "namapasien"},
                 {"txtTglLahir", "tgllahir"},   {"txtUmur", "umur"},              {"txtJenisKelamin", "jeniskelamin"},
                 {"txtAlamat", "alamatlengkap"}, {"txtJenisRawat", "jenisrawat"}, {"txtTglMasuk", "tglregistrasi"},
                 {"txtTglKeluar", "tglpulang"}, {"txtHariRawat", "harirawat"},    {"txtStatusPulang", "statuspulang"},
                 {"txtDokter", "dokter"}};
    // All thirteen texts come from Rs2, whose dates the query has already formatted as DD-MM-YYYY,
    // so they print as they arrive.
    for (const auto& text : texts) report.SetText(text.object, textOrEmpty(Rs2.Fields(text.column)));
    // With no type-1 diagnosis the text is not set at all.
    if (!Rs3.Eof()) report.SetText("txtDiagnosa", textOrEmpty(Rs3.Fields("diagnosa")));
    // The total query is an aggregate without GROUP BY, so it returns one row even when there are
    // no lines. The sum is then null and the box is written empty.
    if (!Rs5.Eof()) {
        const QVariant total = Rs5.Fields("total");
        // Written with its decimals: a total of 1000.50 is not 1001 rupiah.
        report.SetText("txtTotal",
                       total.isNull() ? QString() : common::format::plainNumber(total.toDouble()));
    }
    // The form is signed by the operator who prints it: name and civil-servant number.
    service::db::OpenRs3(QStringLiteral("SELECT namalengkap, nippns FROM pegawai_m WHERE id::text = $1"),
                         {Petugas});
    // Petugas is compared with the staff id as text. With no matching staff row, or a null name or
    // number, the box prints '-'.
    report.SetText("txtPetugas", Rs3.Eof() ? QStringLiteral("-") : textOrEmpty(Rs3.Fields("namalengkap"), "-"));
    report.SetText("txtNipPetugas", Rs3.Eof() ? QStringLiteral("-") : textOrEmpty(Rs3.Fields("nippns"), "-"));
    finishDocument(report, view, QStringLiteral("BlangkoBpjs"));
}
