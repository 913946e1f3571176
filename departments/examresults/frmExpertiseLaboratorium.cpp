/*
 * Fills the crHasillabHaji report for chosen service lines of one visit. Cetak converts the age
 * text with ageNumber, parses the line keys and opens resultSql into Rs1. It then registers the
 * same SQL and parameters as the report's ADO command, so Rs1's first row feeds the header texts
 * while the report draws its detail rows from its own run of the query. Detail fields are bound to
 * ado columns, and the period line comes from momentText and duration. beginPrintProcedure is
 * called first; ShowOrPrint and restoreMousePointer close a call that found rows.
 */
#include "departments/examresults/frmExpertiseLaboratorium.h"

#include "common/error/ComError.h"
#include "common/sql/PatientAddress.h"
#include "common/words/Terbilang.h"
#include "departments/examresults/ResultTexts.h"
#include "departments/report_window/Letterhead.h"
#include "service/db/HospitalProfile.h"
#include "service/db/Koneksi.h"

#include <QLocale>

#include <cmath>

using Shape = report_window::LetterheadShape;

using namespace examresults;

namespace {

const QString kLoadKey = QStringLiteral("PasienDaftar");
// The same printer as the radiology findings.
const QString kPrintKey = QStringLiteral("ExpertiseRadiologi");

// One row per examined item of the chosen lines that has a normal value for
// the sex and an age group holding the age; its result, when entered. A
// result that reads as a number inside the normal range, ends included, is
// marked "* "; a word is printed as entered.
QString resultSql() {
    // Parameters: $1 is the visit norec matched on pp.noregistrasifk, $2 the sex id, $3 the age
    // number and $4 the line norecs as a text array; %1 is the patient address join under alias
    // alm. The pattern test runs before the numeric cast, so a word never reaches the cast. With a
    // range of 4 to 6, "5.2" gives "* 5.2", "7" stays "7" and "positif" stays as entered. A null
    // bound makes BETWEEN not true, so the result prints unmarked. Several hasillaboratorium_t
    // rows for one item each give a row.
    return QStringLiteral(R"sql(
SELECT ps.nocm, pd.noregistrasi, so.noorder, ps.namapasien, alm.alamatlengkap, kp.kelompokpasien, rk.namarekanan,
       pd.tglregistrasi, to_char(pd.tglregistrasi, 'DD-MM-YYYY') AS tglregiss, pd.tglregistrasi AS tglawal,
       CASE WHEN pgo.namalengkap IS NULL OR pgo.namalengkap = '' THEN pgp.namalengkap ELSE pgo.namalengkap END
           AS namalengkap,
       pgd.namalengkap AS dokterperiksa, ps.tgllahir, to_char(ps.tgllahir, 'DD-MM-YYYY') AS tgllahirs,
       pp.noregistrasifk AS norec_apd, djp.detailjenisproduk, pp.produkfk, pr.namaproduk, mhl.detailpemeriksaan,
       COALESCE(mhl.memohasil, '') AS memohasil, mhl.nourutdetail, mhl.satuanstandarfk, ss.satuanstandar,
       nn.nilaitext, nn.nilaimin, nn.nilaimax,
       CASE WHEN hl.hasil IS NULL THEN ''
            WHEN hl.hasil !~ '^\s*[-+]?([0-9]+([.][0-9]*)?|[.][0-9]+)\s*$' THEN hl.hasil
            WHEN trim(hl.hasil)::numeric BETWEEN nn.nilaimin AND nn.nilaimax THEN '* ' || hl.hasil
            ELSE hl.hasil END AS hasil,
       mhl.id AS map_id, hl.norec AS norec_hasil, jk.jeniskelamin, to_char(apd.tglmasuk, 'DD-MM-YYYY') AS tglverif,
       hl.tglhasil AS tglakhir
FROM pelayananpasien_t pp
JOIN antrianpasiendiperiksa_t apd ON apd.norec = pp.noregistrasifk
JOIN pasiendaftar_t pd ON pd.norec = apd.noregistrasifk
JOIN pasien_m ps ON ps.id = pd.nocmfk
JOIN produk_m pr ON pr.id = pp.produkfk
JOIN detailjenisproduk_m djp ON djp.id = pr.objectdetailjenisprodukfk
JOIN maphasillab_m mhl ON mhl.produkfk = pr.id
JOIN maphasillabdetail_m mhd ON mhd.maphasilfk = mhl.id AND mhd.jeniskelaminfk = $2::integer
     AND mhd.kelompokumurfk IN (SELECT ku.id FROM kelompokumur_m ku WHERE ku.umurmin <= $3 AND ku.umurmax >= $3)
JOIN nilainormal_m nn ON nn.id = mhd.nilainormalfk
LEFT JOIN strukorder_t so ON so.norec = apd.objectstrukorderfk
LEFT JOIN jeniskelamin_m jk ON jk.id = ps.objectjeniskelaminfk
%1
LEFT JOIN kelompokpasien_m kp ON kp.id = pd.objectkelompokpasienlastfk
LEFT JOIN rekanan_m rk ON rk.id = pd.objectrekananfk
LEFT JOIN pegawai_m pgo ON pgo.id = so.objectpegawaiorderfk
LEFT JOIN pegawai_m pgd ON pgd.id = apd.objectpegawaifk
LEFT JOIN pegawai_m pgp ON pgp.id = so.objectpetugasfk
LEFT JOIN satuanstandar_m ss ON ss.id = mhl.satuanstandarfk
LEFT JOIN hasillaboratorium_t hl ON hl.produkfk = pr.id AND hl.noregistrasifk = pp.noregistrasifk
     AND hl.detailpemeriksaan = mhl.detailpemeriksaan
WHERE pp.noregistrasifk = $1 AND pp.norec = ANY($4::text[])
ORDER BY mhl.nourutjenispemeriksaan, mhl.nourutdetail, mhl.id, hl.norec
)sql")
        .arg(common::sql::patientAddressJoin(QStringLiteral("ps.id"), QStringLiteral("alm")));
}

// Text object -> column of the first row.
const std::pair<const char*, const char*> kRowTexts[] = {
    {"txtNoCm", "nocm"},
    {"txtNoRegistrasi", "noregistrasi"},
    {"txtNamaPasien", "namapasien"},
    {"txtAlamat", "alamatlengkap"},
    {"txtJenisKelamin", "jeniskelamin"},
    {"txtNoOrder", "noorder"},
};

// Field object -> column.
const std::pair<const char*, const char*> kFields[] = {
    {"fldTglVerif", "tglverif"},
    {"fldMemoHasil", "memohasil"},
    {"fldHasil", "hasil"},
    {"fldNilaiNormal", "nilaitext"},
    {"fldDetailPemeriksaan", "detailpemeriksaan"},
    {"fldSatuan", "satuanstandar"},
    {"fldDetailJenisProduk", "detailjenisproduk"},
    {"fldNamaProduk", "namaproduk"},
};

// A moment as the period line writes it: the date, and the time on the
// 24-hour clock unless it is exactly midnight.
QString momentText(const QDateTime& moment) {
    // A moment at exactly 00:00:00, such as a registration stored without a time, prints as the
    // date alone.
    if (moment.time() == QTime(0, 0)) return moment.toString(QStringLiteral("dd/MM/yyyy"));
    return moment.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

QString dateText(const QVariant& value) {
    // Null gives an empty string; otherwise the date only, as yyyy-MM-dd, for AgeTextShort.
    return value.isNull() ? QString() : value.toDateTime().toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace

frmExpertiseLaboratorium::frmExpertiseLaboratorium()
    : ReportForm(report_window::DirectPrint::DefaultPrinter, {.loadKey = kLoadKey}) {}

short frmExpertiseLaboratorium::ageNumber(const QString& umur) {
    if (umur.isEmpty()) return 0;
    bool ok = false;
    // The C locale reads a dot as the decimal point whatever the workstation's locale is;
    // surrounding blanks are trimmed first.
    const double number = QLocale::c().toDouble(umur.trimmed(), &ok);
    if (!ok)
        throw common::ComError(common::kTypeMismatch, QStringLiteral("Type mismatch"),
                               "frmExpertiseLaboratorium");
    // So "12.5" gives 12 and "13.5" gives 14.
    const double rounded = std::nearbyint(number); // the default rounding: a half to even
    // The negated test also throws for a NaN, which fails both comparisons.
    if (!(rounded >= -32768 && rounded <= 32767))
        throw common::ComError(6, QStringLiteral("Overflow"), "frmExpertiseLaboratorium");
    return short(rounded);
}

QString frmExpertiseLaboratorium::duration(const QDateTime& start, const QDateTime& end) {
    // Example: 90061 seconds split into 1 day and 3661 seconds, printing "01 01:01:01"; -90061
    // prints "-01 01:01:01" because the sign is taken off before dividing.
    qint64 seconds = start.secsTo(end);
    const QString sign = seconds < 0 ? QStringLiteral("-") : QString();
    seconds = std::llabs(seconds);
    const qint64 days = seconds / 86400;
    const qint64 rest = seconds % 86400;
    return sign + QStringLiteral("%1 %2:%3:%4")
                      .arg(days, 2, 10, QLatin1Char('0'))
                      .arg(rest / 3600, 2, 10, QLatin1Char('0'))
                      .arg(rest % 3600 / 60, 2, 10, QLatin1Char('0'))
                      .arg(rest % 60, 2, 10, QLatin1Char('0'));
}

void frmExpertiseLaboratorium::Cetak(QString& strNorec, QString& jeniskelamin, QString& umur,
                                     QString& /*User*/, QString& view, QString& norecpp) {
    using service::db::HospitalProfile;
    using service::db::Rs1;
    beginPrintProcedure();
    // ageNumber can throw here, before any report exists; its number becomes $3, compared against
    // each age group's umurmin and umurmax.
    const short age = ageNumber(umur);
    auto& rpt = newReport(QStringLiteral("crHasillabHaji"));
    // dropLast is false, so "'a','b'" becomes a and b, both matched through ANY($4).
    const QStringList keys = keyList(norecpp, false);
    // The order must match $1 to $4 in resultSql.
    const QVariantList values = {strNorec, jeniskelamin, int(age), keys};
    service::db::SqlText = resultSql();
    service::db::OpenRs1(service::db::SqlText, values);
    // The report runs the same SQL with the same values for its detail rows; Rs1 serves only the
    // header.
    rpt.Database().AddADOCommand(service::db::DbConnectionString(), {service::db::SqlText, values});
    // The inner joins drop an item without a normal value for the sex and age group, so lines made
    // only of such items also stop here with kNoData.
    if (Rs1.Eof()) return stopCall(report_window::kNoData);

    // The age on the day of registration, so a reprint shows the same age.
    const QString ageText =
        Rs1.IsNull(QStringLiteral("tgllahir")) || Rs1.IsNull(QStringLiteral("tglregistrasi"))
            ? QString()
            : common::words::AgeTextShort(service::db::DbConnection(), dateText(Rs1.Fields("tgllahir")),
                                          dateText(Rs1.Fields("tglregistrasi")));

    rpt.SetText(QStringLiteral("txtAlamatRs"), HospitalProfile().AddressLine + QStringLiteral(" , ") +
                                                   HospitalProfile().City + QStringLiteral(","));
    report_window::fillLetterhead(rpt,
                                  Shape()
                                      .address(Shape::Address::AsStored, {})
                                      .contact(QStringLiteral("txtKontakRs"), Shape::Contact::WebsiteFirst));
    // All header texts come from the first row; Rs1 is never advanced.
    for (const auto& [object, column] : kRowTexts)
        rpt.SetText(QString::fromLatin1(object), Rs1.Text(QString::fromLatin1(column)));
    rpt.SetText(QStringLiteral("txtUmur"), ageText);
    rpt.SetText(QStringLiteral("txtTglRegistrasi"), Rs1.Text(QStringLiteral("tglregiss")));
    rpt.SetText(QStringLiteral("txtTglLahir"), Rs1.Text(QStringLiteral("tgllahirs")));
    rpt.SetText(QStringLiteral("txtPemesan"), Rs1.Text(QStringLiteral("namalengkap")));
    rpt.SetText(QStringLiteral("txtKelompokPasien"), Rs1.Text(QStringLiteral("kelompokpasien")));
    // A patient with a partner shows the patient group a second time.
    const bool withPartner =
        !Rs1.IsNull(QStringLiteral("namarekanan")) && !Rs1.IsNull(QStringLiteral("kelompokpasien"));
    // Both the partner and the patient group must be non-null, otherwise the text is cleared.
    rpt.SetText(QStringLiteral("txtKelompokPasienRekanan"),
                withPartner ? Rs1.Text(QStringLiteral("kelompokpasien")) : QString());
    rpt.SetText(QStringLiteral("txtDokterPeriksa"), Rs1.Text(QStringLiteral("dokterperiksa")));

    // Without a result time the period runs to now.
    QString period;
    // A null registration time leaves the period line empty. The end is tglakhir of the first row
    // in the query's order, not the latest result time among the items.
    if (!Rs1.IsNull(QStringLiteral("tglawal"))) {
        const QDateTime start = Rs1.Fields(QStringLiteral("tglawal")).toDateTime();
        const QDateTime end = Rs1.IsNull(QStringLiteral("tglakhir"))
                                  ? QDateTime::currentDateTime()
                                  : Rs1.Fields(QStringLiteral("tglakhir")).toDateTime();
        // With a start at midnight and an end 90061 seconds later, the line shows the start date
        // alone, the end with its time, and "01 01:01:01".
        period = QStringLiteral("Tanggal Mulai  : ") + momentText(start) + QStringLiteral(" - ") +
                 QStringLiteral("Tanggal Selesai  : ") + momentText(end) + QStringLiteral(" - ") +
                 QStringLiteral(" Durasi :  ") + duration(start, end);
    }
    rpt.SetText(QStringLiteral("txtPeriode"), period);
    // Each field becomes the formula "{ado.column}", so it shows that column of every detail row.
    for (const auto& [field, column] : kFields)
        rpt.SetUnboundFieldSource(QString::fromLatin1(field), QStringLiteral("{ado.%1}").arg(column));

    // kPrintKey picks the printer used when the call prints rather than shows.
    ShowOrPrint(view, kPrintKey);
    restoreMousePointer();
}
