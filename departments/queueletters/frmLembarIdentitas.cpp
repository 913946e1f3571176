/*
 * Prints the identity sheet of one registration from a single row, read into Rs2 through the
 * shared SqlText. The report is given the same text and number as its data. Nineteen text objects
 * take their column's text straight from Rs2, and the hospital's full name fills its own object
 * apart from the letterhead. Of the call's parameters, only noreg and view are read.
 */
#include "departments/queueletters/frmLembarIdentitas.h"

#include "common/sql/PatientAddress.h"
#include "departments/report_window/Letterhead.h"
#include "service/db/HospitalProfile.h"
#include "service/db/Koneksi.h"

using Shape = report_window::LetterheadShape;

using service::db::Rs2;
using service::db::SqlText;

namespace {

// One row: the first visit, log entry and insurance use by key, and the
// patient's first address, so the same registration always prints the same.
const QString kIdentitySql = QStringLiteral(R"sql(
SELECT pm.nocm, pm.namapasien, pm.tempatlahir, to_char(pm.tgllahir, 'DD-MM-YYYY') AS tgllahir,
       coalesce(sp.statusperkawinan, '-') AS statusperkawinan, coalesce(ag.agama, '-') AS agama,
       coalesce(pk.pekerjaan, '-') AS pekerjaan, coalesce(pdd.pendidikan, '-') AS pendidikan,
       coalesce(gd.golongandarah, '-') AS golongandarah, coalesce(pgu.namalengkap, '-') AS namauser,
       alm.alamatlengkap, alm.namadesakelurahan, alm.kecamatan, alm.kotakabupaten, alm.kodepos,
       pr.namapropinsi, pm.alamatktr, coalesce(pm.nohp, '-') AS notelepon,
       coalesce(pm.noidentitas, '-') AS noidentitas, kb.name AS kebangsaan,
       coalesce(pm.noasuransilain, pm.nobpjs, '-') AS noasuransilain, jk.jeniskelamin,
       pm.penanggungjawab, pm.hubungankeluargapj, pm.pekerjaanpenangggungjawab, pm.ktppenanggungjawab,
       pm.teleponpenanggungjawab, pm.jeniskelaminpenanggungjawab, pm.umurpenanggungjawab,
       pm.alamatrmh AS almtpenanggungjawab, pm.namaayah, pm.namaibu, pm.namasuamiistri, pm.bahasa,
       pm.dokterpengirim, pm.alamatdokterpengirim, ru.namaruangan, dk.namalengkap, kp.kelompokpasien,
       date_part('year', age(pd.tglregistrasi, pm.tgllahir)) || ' Tahun/Year ' ||
       date_part('month', age(pd.tglregistrasi, pm.tgllahir)) || ' Bulan/Month ' ||
       date_part('day', age(pd.tglregistrasi, pm.tgllahir)) || ' Hari/Day' AS umur,
       to_char(pd.tglregistrasi, 'DD-MM-YYYY') AS tglregis, to_char(pd.tglregistrasi, 'HH24:MI') AS jamregis,
       ar.asalrujukan, pm.namaayah || '/' || pm.namaibu AS namaorangtua, hp.hubunganpeserta
FROM pasiendaftar_t pd
JOIN pasien_m pm ON pm.id = pd.nocmfk
JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = pd.norec
LEFT JOIN asalrujukan_m ar ON ar.id = apd.objectasalrujukanfk
LEFT JOIN statusperkawinan_m sp ON sp.id = pm.objectstatusperkawinanfk
LEFT JOIN agama_m ag ON ag.id = pm.objectagamafk
LEFT JOIN pekerjaan_m pk ON pk.id = pm.objectpekerjaanfk
LEFT JOIN pendidikan_m pdd ON pdd.id = pm.objectpendidikanfk
LEFT JOIN golongandarah_m gd ON gd.id = pm.objectgolongandarahfk
LEFT JOIN jeniskelamin_m jk ON jk.id = pm.objectjeniskelaminfk
)sql") + common::sql::patientAddressJoin(QStringLiteral("pm.id"), QStringLiteral("alm")) +
                             QStringLiteral(R"sql(
LEFT JOIN propinsi_m pr ON pr.id = alm.objectpropinsifk
LEFT JOIN kebangsaan_m kb ON kb.id = pm.objectkebangsaanfk
LEFT JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk
LEFT JOIN pegawai_m dk ON dk.id = pd.objectdokterpemeriksafk
LEFT JOIN kelompokpasien_m kp ON kp.id = pd.objectkelompokpasienlastfk
LEFT JOIN logginguser_t lg ON lg.noreff = pd.norec AND lg.jenislog = 'Pendaftaran Pasien'
LEFT JOIN loginuser_s lu ON lu.id = lg.objectloginuserfk
LEFT JOIN pegawai_m pgu ON pgu.id = lu.objectpegawaifk
LEFT JOIN pemakaianasuransi_t pa ON pa.noregistrasifk = pd.norec
LEFT JOIN asuransipasien_m asp ON asp.id = pa.objectasuransipasienfk
LEFT JOIN hubunganpesertaasuransi_m hp ON hp.id = asp.objecthubunganpesertafk
WHERE pd.noregistrasi = $1 AND pd.statusenabled
  AND NOT EXISTS (SELECT 1 FROM batalregistrasi_t br WHERE br.pasiendaftarfk = pd.norec)
ORDER BY pd.norec, apd.norec, lg.norec, pa.norec
LIMIT 1
)sql");

// The sheet's data objects, each the text of its column; a null prints empty.
const std::pair<const char*, const char*> kDataTexts[] = {
    {"txtNoCm", "nocm"},
    {"txtNamaPasien", "namapasien"},
    {"txtAgama", "agama"},
    {"txtAlamat", "alamatlengkap"},
    {"txtAsalRujukan", "asalrujukan"},
    {"txtTglLahir", "tgllahir"},
    {"txtTelepon", "notelepon"},
    {"txtGolonganDarah", "golongandarah"},
    {"txtJenisKelamin", "jeniskelamin"},
    {"txtStatusPerkawinan", "statusperkawinan"},
    {"txtPendidikan", "pendidikan"},
    {"txtPekerjaan", "pekerjaan"},
    {"txtNamaOrangTua", "namaorangtua"},
    {"txtNamaSuamiIstri", "namasuamiistri"},
    {"txtKelompokPasien", "kelompokpasien"},
    {"txtNoAsuransi", "noasuransilain"},
    {"txtHubunganPeserta", "hubunganpeserta"},
    {"txtTglRegistrasi", "tglregis"},
    {"txtJamRegistrasi", "jamregis"},
};

// Reads the named column of Rs2's current row as text; a null prints empty.
QString rs2Text(const char* column) {
    return Rs2.Text(QString::fromLatin1(column));
}

} // namespace

// Preselects the printer of "PasienDaftar"; the setup button acts only once the window has
// printed.
frmLembarIdentitas::frmLembarIdentitas()
    : ReportForm(report_window::DirectPrint::DefaultPrinter,
                 {.loadKey = QStringLiteral("PasienDaftar"),
                  .option = report_window::OptionButton::BehindLoadedFlag}) {}

void frmLembarIdentitas::Cetak(QString& /*nocm*/, QString& noreg, QString& /*caraBayar*/, QString& /*umur*/,
                               QString& /*Petugas*/, QString& view) {
    beginPrintProcedure();
    auto& rpt = newReport(QStringLiteral("crSuratLembarIdentitasMP"));
    // Kept in the shared SqlText, which both the lookup and the report command below read.
    SqlText = kIdentitySql;
    service::db::OpenRs2(SqlText, {noreg});
    if (Rs2.Eof()) return stopCall(report_window::kNoData);
    // The report re-runs the one-row query, so its data matches the texts set from Rs2.
    rpt.Database().AddADOCommand(service::db::DbConnectionString(), {SqlText, {noreg}});

    const auto& profile = service::db::HospitalProfile();
    // The letterhead uses the upper-case external name and the profile address line, with no
    // contact.
    report_window::fillLetterhead(
        rpt, Shape().name(Shape::Name::ExternalUpper).address(Shape::Address::ProfileLine).contact({}));
    rpt.SetText(QStringLiteral("txtNamaLengkapRs"), profile.FullName);
    // Columns coalesced in the query print "-" when missing. The insurance number takes the
    // other-insurance number first, then the BPJS number. namaorangtua is null, and so prints
    // empty, when either parent's name is null, because PostgreSQL's || yields null.
    for (const auto& [object, column] : kDataTexts)
        rpt.SetText(QString::fromLatin1(object), rs2Text(column));
    // A direct print goes to the printer of "CetakLembarIdentitas".
    ShowOrPrint(view, QStringLiteral("CetakLembarIdentitas"));
    restoreMousePointer();
}
