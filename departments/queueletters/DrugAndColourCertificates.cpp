// The drug-free certificate (six drug tests) and the colour-blindness
// certificate (the colour-vision result) of an examination.
#include "common/sql/PatientAddress.h"
#include "departments/queueletters/LetterTexts.h"
#include "departments/queueletters/frmSuratDokter.h"
#include "service/db/Koneksi.h"

using platform::report::Report;
using queueletters::dash;
using queueletters::plain;
using service::db::Rs1;

namespace {

// The shared tail of both queries: the certificate by its norec, through the registration to the
// patient, plus the address join under the alias alm. The LEFT JOINs for sex and occupation keep
// the row when either is missing. `extra` goes in just before WHERE, and LIMIT 1 keeps one row.
QString joinsOf(const QString& extra) {
    return QStringLiteral(R"sql(
FROM suratketerangan_t sk
JOIN pasiendaftar_t pd ON pd.norec = sk.pasiendaftarfk
JOIN pasien_m pm ON pm.id = pd.nocmfk
)sql") + common::sql::patientAddressJoin(QStringLiteral("pm.id"), QStringLiteral("alm")) +
           QStringLiteral(R"sql(
LEFT JOIN jeniskelamin_m jk ON jk.id = pm.objectjeniskelaminfk
LEFT JOIN pekerjaan_m pk ON pk.id = pm.objectpekerjaanfk
)sql") + extra +
           QStringLiteral(R"sql(
WHERE sk.norec = $1
LIMIT 1
)sql");
}

// true positive, false negative, null not tested.
QString drugTest(const char* column, const char* alias) {
    // %1 stands twice and takes the column; %2 takes the alias. drugTest("iscocaine", "cocaine")
    // gives "CASE WHEN sk.iscocaine THEN 'Positif' WHEN NOT sk.iscocaine THEN 'Negatif' ELSE
    // 'tidak diperiksa' END AS cocaine". A null column fails both WHEN tests and falls to ELSE.
    return QStringLiteral("CASE WHEN sk.%1 THEN 'Positif' WHEN NOT sk.%1 THEN 'Negatif' ELSE 'tidak "
                          "diperiksa' END AS %2")
        .arg(QLatin1String(column), QLatin1String(alias));
}

// The six test columns are joined by a comma and a newline, then keterangan and kesimpulan follow,
// then the tail with no extra join.
const QString kDrugFreeSql =
    QStringLiteral(R"sql(
SELECT pm.namapasien, alm.alamatlengkap, jk.jeniskelamin, to_char(pm.tgllahir, 'DD-MM-YYYY') AS tgllahir,
       to_char(sk.tglsurat, 'HH24:MI') AS jamperiksa,
)sql") +
    QStringList{drugTest("ismorphine", "morphine"),   drugTest("isamphetamine", "amphetamine"),
                drugTest("ismariyuana", "mariyuana"), drugTest("ismetamphetemaine", "metamphetemaine"),
                drugTest("iscocaine", "cocaine"),     drugTest("isbenzodizepin", "benzodizepin")}
        .join(QStringLiteral(",\n       ")) +
    QStringLiteral(",\n       sk.keterangan, sk.kesimpulan") + joinsOf({});

// The occupation is coalesced to '', so it is never null. The colour result comes through a LEFT
// JOIN and is null when the certificate names none.
const QString kColourSql = QStringLiteral(R"sql(
SELECT pm.namapasien, alm.alamatlengkap, COALESCE(pk.pekerjaan, '') AS pekerjaan, pm.tgllahir,
       to_char(pm.tgllahir, 'DD-MM-YYYY') AS tglkelahiran, pd.tglregistrasi, bw.butawarna, sk.keperluansurat
)sql") + joinsOf(QStringLiteral("LEFT JOIN butawarna_m bw ON bw.id = sk.butawarnafk"));

} // namespace

// The employee id is not used; the query reads only the certificate norec.
void frmSuratDokter::CetakSkbn(QString& strNorec, QString& /*strIdPegawai*/, QString& view) {
    Report* report = beginLetter(Skbn, QStringLiteral("crCetakSkbn"), kDrugFreeSql, strNorec);
    if (!report) return;
    report->SetText(QStringLiteral("txtNamaPasien"), dash(QStringLiteral("namapasien")));
    report->SetText(QStringLiteral("txtAlamat"), dash(QStringLiteral("alamatlengkap")));
    report->SetText(QStringLiteral("txtJenisKelamin"), dash(QStringLiteral("jeniskelamin")));
    report->SetText(QStringLiteral("txtTglLahir"), dash(QStringLiteral("tgllahir")));
    report->SetText(QStringLiteral("txtJamPeriksa"), dash(QStringLiteral("jamperiksa")));
    // The test columns use plain: the CASE above always yields one of its three texts.
    report->SetText(QStringLiteral("txtMorphine"), plain(QStringLiteral("morphine")));
    report->SetText(QStringLiteral("txtAmphetamine"), plain(QStringLiteral("amphetamine")));
    report->SetText(QStringLiteral("txtMariyuana"), plain(QStringLiteral("mariyuana")));
    report->SetText(QStringLiteral("txtMetamphetamine"), plain(QStringLiteral("metamphetemaine")));
    report->SetText(QStringLiteral("txtCocaine"), plain(QStringLiteral("cocaine")));
    report->SetText(QStringLiteral("txtBenzodiazepin"), plain(QStringLiteral("benzodizepin")));
    report->SetText(QStringLiteral("txtKeterangan"), dash(QStringLiteral("keterangan")));
    // When kesimpulan is null, "Negatif" is printed.
    report->SetText(QStringLiteral("txtKesimpulan"),
                    Rs1.Text(QStringLiteral("kesimpulan"), QStringLiteral("Negatif")));
    finishLetter(*report, view);
}

void frmSuratDokter::CetakSkbw(QString& strNorec, QString& /*strIdPegawai*/, QString& view) {
    // A null report from beginLetter ends the call without printing.
    Report* report = beginLetter(Skbw, QStringLiteral("crCetakSkbw"), kColourSql, strNorec);
    if (!report) return;
    // As on the health certificate, a missing name or address shows "-".
    report->SetText(QStringLiteral("txtNamaPasien"), dash(QStringLiteral("namapasien")));
    report->SetText(QStringLiteral("txtAlamat"), dash(QStringLiteral("alamatlengkap")));
    // plain is enough here, since the query already turned a null occupation into "".
    report->SetText(QStringLiteral("txtPekerjaan"), plain(QStringLiteral("pekerjaan")));
    report->SetText(QStringLiteral("txtTglLahirUmur"), birthDateAndAge());
    report->SetText(QStringLiteral("txtButaWarna"), dash(QStringLiteral("butawarna")));
    report->SetText(QStringLiteral("txtKeperluan"), dash(QStringLiteral("keperluansurat")));
    // Called only once every object has been set.
    finishLetter(*report, view);
}
