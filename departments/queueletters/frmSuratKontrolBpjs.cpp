/*
 * Prints the BPJS control letter. Cetak starts the procedure, opens the crSuratKontrolBpjs
 * template and loads the letter row into Rs1. It then writes the external name-only letterhead,
 * copies each kValues column into its text object, and previews or prints under
 * "SuratKontrolBpjs".
 */
#include "departments/queueletters/frmSuratKontrolBpjs.h"

#include "common/sql/PatientAddress.h"
#include "departments/queueletters/LetterTexts.h"
#include "departments/report_window/Letterhead.h"
#include "service/db/Koneksi.h"

using queueletters::plain;
using service::db::Rs1;

namespace {

// The address is the patient's first; one without an address keeps the letter.
const QString kLetterSql = QStringLiteral(R"sql(
SELECT sk.nosurat, sk.norec, pm.nocm, pd.noregistrasi, pm.namapasien,
       to_char(pm.tgllahir, 'DD-MM-YYYY') AS tgllahir, jk.jeniskelamin, alm.alamatlengkap,
       sk.idkeluhan, sk.keluhan, sk.keluhanlainnya, sk.hasilpemeriksaan, pg.namalengkap,
       'NIP. ' || COALESCE(pg.nippns, '') AS nip, COALESCE(pk.pekerjaan, '') AS pekerjaan
FROM suratketerangan_t sk
JOIN pasiendaftar_t pd ON pd.norec = sk.pasiendaftarfk
JOIN pasien_m pm ON pm.id = pd.nocmfk
)sql") + common::sql::patientAddressJoin(QStringLiteral("pm.id"), QStringLiteral("alm")) +
                           QStringLiteral(R"sql(
JOIN pegawai_m pg ON pg.id = sk.dokterfk
JOIN jeniskelamin_m jk ON jk.id = pm.objectjeniskelaminfk
LEFT JOIN pekerjaan_m pk ON pk.id = pm.objectpekerjaanfk
WHERE sk.norec = $1
)sql");

// Text object and column of the letter's values; a null prints empty.
const std::pair<const char*, const char*> kValues[] = {
    {"txtNoSurat", "nosurat"},
    {"txtNoCm", "nocm"},
    {"txtNoRegistrasi", "noregistrasi"},
    {"txtNamaPasien", "namapasien"},
    {"txtTglLahir", "tgllahir"},
    {"txtJenisKelamin", "jeniskelamin"},
    {"txtAlamat", "alamatlengkap"},
    {"txtPekerjaan", "pekerjaan"},
    {"txtKeluhan", "keluhan"},
    {"txtKeluhanLainnya", "keluhanlainnya"},
    {"txtHasilPemeriksaan", "hasilpemeriksaan"},
    {"txtDokter", "namalengkap"},
    {"txtNip", "nip"},
};

} // namespace

// The option button is placed behind the loaded flag, the print button works in proof mode and the
// load variant is the per-user store.
frmSuratKontrolBpjs::frmSuratKontrolBpjs()
    : ReportForm(report_window::DirectPrint::DefaultPrinter,
                 {.load = report_window::LoadVariant::UserStore,
                  .print = report_window::PrintButton::Proof,
                  .option = report_window::OptionButton::BehindLoadedFlag}) {}

void frmSuratKontrolBpjs::Cetak(QString& strNorec, QString& /*strIdPegawai*/, QString& view) {
    beginPrintProcedure();
    auto& rpt = newReport(QStringLiteral("crSuratKontrolBpjs"));
    service::db::OpenRs1(kLetterSql, {strNorec});
    // The doctor and sex joins are inner, so a letter missing either gives no row and the call
    // stops before any text is written.
    if (Rs1.Eof()) return stopCall(report_window::kNoData);
    report_window::fillLetterhead(
        rpt, report_window::nameOnlyLetterhead(report_window::LetterheadShape::Name::External));
    // Each of the 13 pairs writes one text object from the column of Rs1's current row.
    for (const auto& [object, column] : kValues)
        rpt.SetText(QString::fromLatin1(object), plain(QString::fromLatin1(column)));
    // The report filled here is the one newReport made, shown or printed by the view rule under
    // this key.
    ShowOrPrint(view, QStringLiteral("SuratKontrolBpjs"));
}
