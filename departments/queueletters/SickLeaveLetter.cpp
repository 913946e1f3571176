// The sick-leave letter: the days of rest, from the first to the last, with
// the name and staff number of the letter's doctor; the template writes the
// days in words as it lays out the section that shows them.
#include "common/sql/PatientAddress.h"
#include "common/words/Terbilang.h"
#include "departments/queueletters/LetterTexts.h"
#include "departments/queueletters/frmSuratDokter.h"
#include "service/db/Koneksi.h"

using platform::report::Report;
using queueletters::plain;
using service::db::Rs1;

namespace {

// The patient, the doctor and the sex are inner joins: a letter without them
// is no letter. The address is the patient's first and a patient without one
// keeps the letter with an empty address.
const QString kSickLeaveSql = QStringLiteral(R"sql(
SELECT sk.nosurat, pm.namapasien, pm.tempatlahir, jk.jeniskelamin, alm.alamatlengkap, sk.lamaistrahat,
       pg.namalengkap, to_char(pm.tgllahir, 'DD-MM-YYYY') AS tgllahir,
       to_char(sk.tglawal, 'DD-MM-YYYY') AS tglawal, to_char(sk.tglakhir, 'DD-MM-YYYY') AS tglakhir,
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

} // namespace

void frmSuratDokter::CetakSuratKeteranganSakit(QString& strNorec, QString& /*strIdPegawai*/, QString& view) {
    Report* report =
        beginLetter(SuratIjinSakit, QStringLiteral("crCetakSuratIjinSakit"), kSickLeaveSql, strNorec);
    if (!report) return;

    // Sex names are kept in any letter case ("Perempuan"): the mark follows the name.
    const QString sex = plain(QStringLiteral("jeniskelamin"));
    const bool male = sex.compare(QLatin1String("LAKI-LAKI"), Qt::CaseInsensitive) == 0;
    const bool female = !male && sex.compare(QLatin1String("PEREMPUAN"), Qt::CaseInsensitive) == 0;

    report->SetText(QStringLiteral("txtNamaPasien"), plain(QStringLiteral("namapasien")));
    report->SetText(QStringLiteral("txtAlamat"), plain(QStringLiteral("alamatlengkap")));
    report->SetText(QStringLiteral("txtDokter"), plain(QStringLiteral("namalengkap")));
    report->SetText(QStringLiteral("txtPekerjaan"), plain(QStringLiteral("pekerjaan")));
    report->SetText(QStringLiteral("txtNip"), plain(QStringLiteral("nip")));
    report->SetText(QStringLiteral("txtTglLahir"), plain(QStringLiteral("tgllahir")));
    report->SetText(QStringLiteral("txtLaki"), male ? QStringLiteral("V") : QString());
    report->SetText(QStringLiteral("txtPerempuan"), female ? QStringLiteral("V") : QString());
    report->SetText(QStringLiteral("txtLamaIstirahat"), plain(QStringLiteral("lamaistrahat")));
    report->SetText(QStringLiteral("txtTglAwal"), plain(QStringLiteral("tglawal")));
    report->SetText(QStringLiteral("txtTglAkhir"), plain(QStringLiteral("tglakhir")));
    report->SetText(QStringLiteral("txtNoSurat"), plain(QStringLiteral("nosurat")).mid(2, 3));
    report->SetText(QStringLiteral("txtTempatLahir"), plain(QStringLiteral("tempatlahir")));

    // The days in words, from the days the section shows as it is laid out.
    report->OnFormat(QStringLiteral("Section10"), [report](platform::report::FormatContext& ctx) {
        const QString days = report->text(QStringLiteral("txtLamaIstirahat"));
        ctx.SetText(QStringLiteral("txtTerbilang"), QStringLiteral("( ") +
                                                        common::words::NumberWordsFromText(days, QString()) +
                                                        QStringLiteral(" ) Hari"));
    });
    finishLetter(*report, view);
}
