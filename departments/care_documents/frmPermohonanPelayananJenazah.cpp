/*
 * Prints a family's request letter for body-care services of a deceased patient, found by the
 * letter's norec. Cetak runs letterSql on Rs1, hands the same SQL and parameter to the report, and
 * fills the letterhead with the hospital's address and city. It stops with the no-data message
 * when no letter row is found. From the row it marks the covid choice and one yes or no box for
 * each service in kServices, then copies the texts of the fills table before the report is shown
 * or printed.
 */
#include "departments/care_documents/frmPermohonanPelayananJenazah.h"

#include "common/sql/PatientAddress.h"
#include "departments/care_documents/CareTexts.h"
#include "departments/report_window/Letterhead.h"
#include "service/db/HospitalProfile.h"
#include "service/db/Koneksi.h"

using Shape = report_window::LetterheadShape;

using care::textOrDash;
using service::db::Rs1;

namespace {

// One request letter. The person responsible is written "Tn "/"Ny " by the
// sex recorded for them, and as the bare name when none is recorded. The age
// beside the birth date is counted to the registration date.
QString letterSql() {
    // The %1 slot takes the patient-address join under the alias alm, which alamatlengkap reads.
    // The birth date carries the age at registration: a patient 40 years, 2 months and 3 days old
    // reads "DD-MM-YYYY (40Thn 2 Bln 3 Hr)". The five officers are LEFT JOINs, so an officer left
    // empty still leaves the letter's row.
    return QStringLiteral(R"sql(
SELECT CASE WHEN sp.objectjeniskelaminfk = 1 THEN 'Tn ' || sp.penanggungjawab
            WHEN sp.objectjeniskelaminfk = 2 THEN 'Ny ' || sp.penanggungjawab
            ELSE sp.penanggungjawab END AS penanggungjawab,
       hk.hubungankeluarga, sp.alamat,
       p1.namalengkap AS petugassatu, p2.namalengkap AS namapetugasdua, p3.namalengkap AS namapetugastiga,
       p4.namalengkap AS namapetugasempat, p5.namalengkap AS namapetugaslima,
       pm.namapasien, pm.nocm, pm.nobpjs, jk.jeniskelamin AS jkpasien,
       to_char(pm.tgllahir, 'DD-MM-YYYY') || ' ('
           || date_part('year', age(pd.tglregistrasi::date, pm.tgllahir::date)) || 'Thn '
           || date_part('month', age(pd.tglregistrasi::date, pm.tgllahir::date)) || ' Bln '
           || date_part('day', age(pd.tglregistrasi::date, pm.tgllahir::date)) || ' Hr)' AS tgllahir,
       alm.alamatlengkap, ru.namaruangan,
       to_char(pd.tglregistrasi, 'DD-MM-YYYY') AS tglregistrasi, to_char(pd.tglpulang, 'DD-MM-YYYY') AS tglpulang,
       sp.nosurat, sp.covid, sp.noncovid, sp.pemulasaraanjenazah, sp.pengkafanan, sp.plastisisasi,
       sp.kantongjenazah, sp.petijenazah, sp.disinfektanjenazah, sp.pelayanankerohanian, sp.transportasiambulan,
       sp.disinfektanambulan
FROM suratpermohonanjenazah_t sp
JOIN pasiendaftar_t pd ON pd.norec = sp.pasiendaftarfk
JOIN pasien_m pm ON pm.id = pd.nocmfk
LEFT JOIN jeniskelamin_m jk ON jk.id = pm.objectjeniskelaminfk
%1
LEFT JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk
LEFT JOIN hubungankeluarga_m hk ON hk.id = sp.objecthubungankeluargafk
LEFT JOIN pegawai_m p1 ON p1.id = sp.petugassatu
LEFT JOIN pegawai_m p2 ON p2.id = sp.petugasdua
LEFT JOIN pegawai_m p3 ON p3.id = sp.petugastiga
LEFT JOIN pegawai_m p4 ON p4.id = sp.petugasempat
LEFT JOIN pegawai_m p5 ON p5.id = sp.petugaslima
WHERE sp.norec = $1
)sql")
        .arg(common::sql::patientAddressJoin(QStringLiteral("pm.id"), QStringLiteral("alm")));
}

// A flag counts as not chosen only when it is false; null is chosen, as true.
bool chosen(const char* flag) {
    // Example: a letter saved with covid null and noncovid false marks txtCovid and leaves
    // txtNonCovid unmarked.
    const QVariant value = Rs1.Fields(flag);
    return value.isNull() || value.toBool();
}

// Pairs a letter column with the report objects of its yes box and its no box.
struct YesNo {
    const char* flag;
    const char* yes;
    const char* no;
};
// In the order the letter reads them.
const YesNo kServices[] = {
    {"pemulasaraanjenazah", "txtPemulasaraanYa", "txtPemulasaraanTidak"},
    {"pengkafanan", "txtPengkafananYa", "txtPengkafananTidak"},
    {"plastisisasi", "txtPlastisisasiYa", "txtPlastisisasiTidak"},
    {"kantongjenazah", "txtKantongJenazahYa", "txtKantongJenazahTidak"},
    {"petijenazah", "txtPetiJenazahYa", "txtPetiJenazahTidak"},
    {"disinfektanjenazah", "txtDisinfektanJenazahYa", "txtDisinfektanJenazahTidak"},
    {"pelayanankerohanian", "txtKerohanianYa", "txtKerohanianTidak"},
    {"transportasiambulan", "txtAmbulanYa", "txtAmbulanTidak"},
    {"disinfektanambulan", "txtDisinfektanAmbulanYa", "txtDisinfektanAmbulanTidak"},
};

} // namespace

frmPermohonanPelayananJenazah::frmPermohonanPelayananJenazah()
    : ReportForm(report_window::DirectPrint::DefaultPrinter,
                 {.loadKey = QStringLiteral("LaporanPasienPulang")}) {}

void frmPermohonanPelayananJenazah::Cetak(QString& strNoregistrasi, QString& strIdPegawai, QString& view) {
    Q_UNUSED(strIdPegawai);
    beginPrintProcedure();
    auto& rpt = newReport(QStringLiteral("crSuratPermohonanPelayananJenazah"));
    const QString sql = letterSql();
    // The norec is $1 both for Rs1, which supplies the texts, and for the report's own command.
    service::db::OpenRs1(sql, {strNoregistrasi});
    care::giveCommand(rpt, sql, {strNoregistrasi});

    const auto& profile = service::db::HospitalProfile();
    // The letterhead and the hospital texts come from the hospital profile, not from Rs1, so they
    // are written before the found check.
    report_window::fillLetterhead(rpt, Shape().government().address(Shape::Address::ProfileLine).contact({}));
    rpt.SetText("txtAlamatLengkapRs", profile.Address);
    rpt.SetText("txtKota", profile.City + QStringLiteral(", "));

    // A letter that is not found prints no blank form.
    if (Rs1.Eof()) return stopCall(report_window::kNoData);

    rpt.SetText("txtCovid", care::mark(chosen("covid")));
    rpt.SetText("txtNonCovid", care::mark(chosen("noncovid")));
    // Each service marks exactly one of its two boxes, so a null flag prints as a yes.
    for (const YesNo& service : kServices) {
        const bool yes = chosen(service.flag);
        rpt.SetText(service.yes, care::mark(yes));
        rpt.SetText(service.no, care::mark(!yes));
    }

    // Each object takes the text of its column on Rs1's one row. The person responsible and each
    // of the five officers appear in two objects. petugassatu keeps its column name, while the
    // other officers use the namapetugas... aliases that the SQL gives them.
    const struct {
        const char* object;
        const char* column;
    } fills[] = {
        {"txtPenanggungJawab", "penanggungjawab"},
        {"txtPenanggungJawab2", "penanggungjawab"},
        {"txtHubunganKeluarga", "hubungankeluarga"},
        {"txtAlamatPenanggungJawab", "alamat"},
        {"txtPetugasSatu", "petugassatu"},
        {"txtPetugasDua", "namapetugasdua"},
        {"txtPetugasTiga", "namapetugastiga"},
        {"txtPetugasEmpat", "namapetugasempat"},
        {"txtPetugasLima", "namapetugaslima"},
        {"txtNamaPasien", "namapasien"},
        {"txtNoBpjs", "nobpjs"},
        {"txtNoRm", "nocm"},
        {"txtTglLahir", "tgllahir"},
        {"txtJenisKelamin", "jkpasien"},
        {"txtAlamat", "alamatlengkap"},
        {"txtRuangan", "namaruangan"},
        {"txtTglRegistrasi", "tglregistrasi"},
        {"txtTglPulang", "tglpulang"},
        {"txtNoSurat", "nosurat"},
        {"txtPetugasSatu2", "petugassatu"},
        {"txtPetugasDua2", "namapetugasdua"},
        {"txtPetugasTiga2", "namapetugastiga"},
        {"txtPetugasEmpat2", "namapetugasempat"},
        {"txtPetugasLima2", "namapetugaslima"},
    };
    for (const auto& fill : fills)
        rpt.SetText(fill.object, textOrDash(Rs1, fill.column));

    ShowOrPrint(view, QStringLiteral("SuratPermohonanPelayananJenazah"));
    restoreMousePointer();
}
