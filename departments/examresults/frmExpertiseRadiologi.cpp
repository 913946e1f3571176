/*
 * Prints one radiology findings letter for a list of service lines. Cetak turns strNorec into a
 * key list, runs findingsSql into the shared recordset Rs1 and stops with no-data when no line has
 * a written result. The first row decides whether the visit was a referral. A referral hides the
 * diagnosis section and picks the radiology doctor instead of the examining one. The same query is
 * attached to the report so patient fields read from it. A loop over Rs1 builds a single findings
 * text, one paragraph per row, which is set on txtHasil together with the doctor and the printing
 * user.
 */
#include "departments/examresults/frmExpertiseRadiologi.h"

#include "common/sql/PatientAddress.h"
#include "departments/examresults/ResultTexts.h"
#include "departments/report_window/Letterhead.h"
#include "service/db/HospitalProfile.h"
#include "service/db/Koneksi.h"

using Shape = report_window::LetterheadShape;

using namespace examresults;

namespace {

const QString kLoadKey = QStringLiteral("PasienDaftar");
const QString kPrintKey = QStringLiteral("ExpertiseRadiologi");
// The Windows line break, used for every break in the findings text.
const QString kCrLf = QStringLiteral("\r\n");

// One row per service line and written result. The visit's diagnoses are
// joined into one text and the line's first staff member and the patient's
// first address are taken, so a second diagnosis, staff member or address
// never repeats an examination's findings in the letter.
QString findingsSql() {
    // %1 becomes the patient address join under the alias alm, which supplies alamatlengkap. Only
    // rows whose result text is neither null nor empty pass the filter. The ORDER BY fixes the
    // paragraph order: service time, then key, then result time.
    return QStringLiteral(R"sql(
SELECT pr.id, ps.nocm, ps.namapasien, jk.jeniskelamin, to_char(pp.tglpelayanan, 'DD-MM-YYYY') AS tglverifikasi,
       pp.produkfk, pr.namaproduk, pp.jumlah, pp.hargasatuan, pp.hargadiscount, sp.nostruk, pd.noregistrasi,
       ru.namaruangan, dp.namadepartemen, ps.id AS psid, apd.norec AS norec_apd, sp.norec AS norec_sp,
       pp.norec AS norec_pp, ru.objectdepartemenfk, so.noorder, ris.order_key AS idbridging,
       apd.objectruanganfk, pp.iscito, pp.jasa,
       CASE WHEN ris.order_key IS NOT NULL THEN 'Sudah Dikirim' ELSE '-' END AS statusbridging,
       hr.norec AS hr_norec, pg.namalengkap AS dokterperujuk,
       to_char(hr.tanggal, 'DD-MM-YYYY HH24:MI') AS tglexpertise, ru1.namaruangan AS poli,
       to_char(ps.tgllahir, 'DD-MM-YYYY') AS tgllahir, to_char(pd.tglregistrasi, 'DD-MM-YYYY') AS tglmasuk,
       to_char(pd.tglpulang, 'DD-MM-YYYY') AS tglkeluar, COALESCE(pg2.namalengkap, '') AS dokterrd,
       kp.kelompokpasien, COALESCE(ddp.namadiagnosa, ' ') AS namadiagnosa, pg3.namalengkap AS dokterminta,
       hr.keterangan, COALESCE(alm.alamatlengkap, '') AS alamatlengkap, pg1.namalengkap AS dokterexp,
       to_char(pp.tglpelayanan, 'DD-MM-YYYY HH24:MI:SS') AS tglpelayanan
FROM pelayananpasien_t pp
LEFT JOIN LATERAL (SELECT ppp.objectpegawaifk FROM pelayananpasienpetugas_t ppp
                   WHERE ppp.pelayananpasien = pp.norec ORDER BY ppp.norec LIMIT 1) ppp ON true
LEFT JOIN antrianpasiendiperiksa_t apd ON apd.norec = pp.noregistrasifk
LEFT JOIN pasiendaftar_t pd ON pd.norec = apd.noregistrasifk
LEFT JOIN pasien_m ps ON ps.id = pd.nocmfk
LEFT JOIN jeniskelamin_m jk ON jk.id = ps.objectjeniskelaminfk
LEFT JOIN produk_m pr ON pr.id = pp.produkfk
LEFT JOIN ruangan_m ru ON ru.id = apd.objectruanganfk
LEFT JOIN departemen_m dp ON dp.id = ru.objectdepartemenfk
LEFT JOIN strukpelayanan_t sp ON sp.norec = pp.strukfk
LEFT JOIN LATERAL (SELECT string_agg(di.namadiagnosa, ', ' ORDER BY d.norec) AS namadiagnosa
                   FROM detaildiagnosapasien_t d JOIN diagnosa_m di ON di.id = d.objectdiagnosafk
                   WHERE d.noregistrasifk = apd.norec) ddp ON true
LEFT JOIN strukorder_t so ON so.norec = pp.strukorderfk
LEFT JOIN LATERAL (SELECT r.order_key FROM ris_order r
                   WHERE r.order_no = so.noorder AND r.order_code = pp.produkfk::text
                   ORDER BY r.order_key LIMIT 1) ris ON true
LEFT JOIN hasilradiologi_t hr ON hr.pelayananpasienfk = pp.norec AND hr.statusenabled = true
LEFT JOIN pegawai_m pg ON pg.id = so.objectpegawaiorderfk
LEFT JOIN pegawai_m pg1 ON pg1.id = ppp.objectpegawaifk
LEFT JOIN pegawai_m pg3 ON pg3.id = pd.objectpegawaifk
LEFT JOIN pegawai_m pg2 ON pg2.id = hr.pegawaifk
%1
LEFT JOIN ruangan_m ru1 ON ru1.id = so.objectruanganfk
LEFT JOIN kelompokpasien_m kp ON kp.id = pd.objectkelompokpasienlastfk
WHERE pp.kdprofile = 21 AND hr.keterangan <> '' AND pp.norec = ANY($1::text[])
ORDER BY pp.tglpelayanan, pp.norec, hr.tanggal, hr.norec
)sql")
        .arg(common::sql::patientAddressJoin(QStringLiteral("ps.id"), QStringLiteral("alm")));
}

// Unbound field -> column, in the order they are bound; the diagnosis only
// in the radiology room's layout.
const std::pair<const char*, const char*> kFields[] = {
    {"fldNoCm", "nocm"},
    {"fldNamaPasien", "namapasien"},
    {"fldAlamat", "alamatlengkap"},
    {"fldKelompokPasien", "kelompokpasien"},
    {"fldDokterMinta", "dokterminta"},
    {"fldTglLahir", "tgllahir"},
    {"fldJenisKelamin", "jeniskelamin"},
    {"fldTglExpertise", "tglexpertise"},
    {"fldTglVerifikasi", "tglverifikasi"},
};

} // namespace

frmExpertiseRadiologi::frmExpertiseRadiologi()
    : ReportForm(report_window::DirectPrint::DefaultPrinter, {.loadKey = kLoadKey}) {}

void frmExpertiseRadiologi::Cetak(QString& strNorec, QString& User, QString& view) {
    using service::db::HospitalProfile;
    using service::db::Rs1;
    beginPrintProcedure();
    auto& rpt = newReport(QStringLiteral("Cr_cetakExpertiseRadiologi"));
    // The keys are bound as one array parameter and matched with ANY($1::text[]), so one
    // placeholder serves any number of keys.
    const QStringList keys = keyList(strNorec, true);
    service::db::SqlText = findingsSql();
    service::db::OpenRs1(service::db::SqlText, {keys});
    // Without a written result the letter would go out with no findings.
    if (Rs1.Eof()) return stopCall(report_window::kNoData);

    // A unit of visit other than the radiology room's own is a referral.
    const QVariant unit = Rs1.Fields(QStringLiteral("namaruangan"));
    // Only the first row is consulted. A unit named exactly "RADIOLOGI", or a null unit, is not a
    // referral; any other name, such as "POLI ANAK", is.
    const bool referral = !unit.isNull() && unit.toString() != QLatin1String("RADIOLOGI");

    // The report's command reuses the same SQL and key list, so the {ado.*} fields bound below
    // read the same rows Rs1 walks.
    rpt.Database().AddADOCommand(service::db::DbConnectionString(), {service::db::SqlText, {keys}});
    // The government line is printed, and the contact goes to txtKontakRs with the website first.
    report_window::fillLetterhead(rpt,
                                  Shape()
                                      .government()
                                      .address(Shape::Address::ProfileLine)
                                      .contact(QStringLiteral("txtKontakRs"), Shape::Contact::WebsiteFirst));
    rpt.SetText(QStringLiteral("txtTempat"), HospitalProfile().City + QStringLiteral(","));
    for (const auto& [field, column] : kFields)
        rpt.SetUnboundFieldSource(QString::fromLatin1(field), QStringLiteral("{ado.%1}").arg(column));
    // For a referral the whole diagnosis section is hidden; otherwise fldDiagnosa shows the
    // visit's diagnoses joined by ", ".
    if (referral) {
        rpt.SetSectionVisible(QStringLiteral("SectionDiagnosa"), false);
    } else {
        rpt.SetUnboundFieldSource(QStringLiteral("fldDiagnosa"), QStringLiteral("{ado.namadiagnosa}"));
    }

    QString findings;
    QString doctor;
    // row counts from 1 alongside Rs1.MoveNext, so the first row can open the letter and the third
    // can add its spacing.
    for (int row = 1; !Rs1.Eof(); ++row, Rs1.MoveNext()) {
        rpt.SetObjectVisible(QStringLiteral("txtHasil"), true);
        const QVariant referrer = Rs1.Fields(QStringLiteral("dokterperujuk"));
        const QString addressee =
            referrer.isNull() ? QString() : QStringLiteral("Kepada Yth. ") + referrer.toString();
        const QVariant product = Rs1.Fields(QStringLiteral("namaproduk"));
        // With no product name the sentence begins directly with " pada pasien ...".
        QString sentence = product.isNull()
                               ? QString()
                               : QStringLiteral("Telah dilakukan pemeriksaan ") + product.toString();
        // For a referral the sentence breaks after "di atas"; otherwise it stays on one line.
        sentence += referral
                        ? QStringLiteral(" pada pasien tersebut di atas ") + kCrLf +
                              QStringLiteral("dengan hasil sebagai berikut : ")
                        : QStringLiteral(" pada pasien tersebut di atas dengan hasil sebagai berikut : ");
        const QString result = withLineBreaks(Rs1.Text(QStringLiteral("keterangan")));
        // This is overwritten on each row, so the last row's doctor signs: the radiology doctor
        // for a referral, the examining staff member otherwise.
        doctor = Rs1.Text(referral ? QStringLiteral("dokterrd") : QStringLiteral("dokterexp"));
        if (row == 1) {
            // Only the first paragraph carries the addressee. With two rows for products A and B,
            // the text runs: addressee, sentence A, result A, an empty line, sentence B, result B.
            findings = addressee + kCrLf + sentence + kCrLf + result;
        } else {
            findings += kCrLf + kCrLf + sentence + kCrLf + result;
        }
        // Six more line breaks after the third entry, and after no other.
        if (row == 3) findings += kCrLf.repeated(6);
    }
    rpt.SetText(QStringLiteral("txtDokter"), doctor);
    rpt.SetText(QStringLiteral("txtHasil"), findings);
    // User is printed exactly as passed.
    rpt.SetText(QStringLiteral("txtUser"), User);

    ShowOrPrint(view, kPrintKey);
    restoreMousePointer();
}
