/*
 * Prints every enabled outpatient resume of one medical-record number. resumeSql is stored in the
 * shared SqlText and given to the report with nocm as $1. No recordset is opened, so the empty
 * check counts the rows the report itself received. The letterhead is filled only after that check
 * passes. Then each name in kBound is bound to the fld field of the same name.
 */
#include "departments/care_documents/frmCrResumeRawatJalan.h"

#include "common/sql/PatientAddress.h"
#include "departments/care_documents/CareTexts.h"
#include "departments/report_window/Letterhead.h"
#include "service/db/HospitalProfile.h"
#include "service/db/Koneksi.h"

namespace {

// Every enabled outpatient resume of one patient, from every visit. The
// identity field joins the identity and passport numbers, or shows the one
// that is present.
QString resumeSql() {
    // Inner joins to the queue visit, the registration, the patient and the payer group drop any
    // resume that lacks one of them; every other join is a left join. umur is the age at each
    // row's own registration, for example "34 Th 2 Bln 5 Hr ". Every row repeats the patient's
    // identity columns beside its own resume.
    return QStringLiteral(R"sql(
SELECT rm.norec, to_char(rm.tglresume, 'DD-MM-YYYY HH24:MI') AS tglresume, ru.namaruangan,
       rm.diagnosisawal AS diagnosis, rm.icd, rm.jenispemeriksaan, rm.riwayatlalu, pg.namalengkap AS namadokter,
       rm.pegawaifk, pd.noregistrasi, pd.tglregistrasi, pm.nocm, pm.namapasien, pm.namakeluarga,
       to_char(pm.tgllahir, 'DD-MM-YYYY') AS tgllahir,
       date_part('year', age(pd.tglregistrasi, pm.tgllahir)) || ' Th '
           || date_part('month', age(pd.tglregistrasi, pm.tgllahir)) || ' Bln '
           || date_part('day', age(pd.tglregistrasi, pm.tgllahir)) || ' Hr ' AS umur,
       jk.jeniskelamin, alm.alamatlengkap, kk.namakotakabupaten, pm.notelepon, dk.namadesakelurahan,
       kc.namakecamatan, pm.nohp, pm.tempatlahir, ag.agama, kb.name AS kebangsaan, pk.pekerjaan,
       CASE WHEN pm.noidentitas IS NOT NULL AND pm.paspor IS NOT NULL THEN pm.noidentitas || ' / ' || pm.paspor
            ELSE coalesce(pm.noidentitas, pm.paspor) END AS noidentitas,
       sk.statusperkawinan, kp.kelompokpasien
FROM resumemedis_t rm
JOIN antrianpasiendiperiksa_t apd ON apd.norec = rm.noregistrasifk
JOIN pasiendaftar_t pd ON pd.norec = apd.noregistrasifk
JOIN pasien_m pm ON pm.id = pd.nocmfk
JOIN kelompokpasien_m kp ON kp.id = pd.objectkelompokpasienlastfk
LEFT JOIN jeniskelamin_m jk ON jk.id = pm.objectjeniskelaminfk
LEFT JOIN agama_m ag ON ag.id = pm.objectagamafk
LEFT JOIN kebangsaan_m kb ON kb.id = pm.objectkebangsaanfk
LEFT JOIN pekerjaan_m pk ON pk.id = pm.objectpekerjaanfk
LEFT JOIN statusperkawinan_m sk ON sk.id = pm.objectstatusperkawinanfk
%1
LEFT JOIN kotakabupaten_m kk ON kk.id = alm.objectkotakabupatenfk
LEFT JOIN desakelurahan_m dk ON dk.id = alm.objectdesakelurahanfk
LEFT JOIN kecamatan_m kc ON kc.id = alm.objectkecamatanfk
LEFT JOIN ruangan_m ru ON ru.id = apd.objectruanganfk
LEFT JOIN pegawai_m pg ON pg.id = rm.pegawaifk
WHERE rm.statusenabled = true AND rm.keteranganlainnya = 'RawatJalan' AND pm.nocm = $1
)sql")
        .arg(common::sql::patientAddressJoin(QStringLiteral("pm.id"), QStringLiteral("alm")));
}

// These names are spelled as the query gives them, all lower case because its aliases are
// unquoted. Each must match a column or alias of resumeSql, since it names both the field and its
// source.
const char* const kBound[] = {
    "namapasien",
    "namakeluarga",
    "tgllahir",
    "umur",
    "jeniskelamin",
    "nocm",
    "alamatlengkap",
    "notelepon",
    "namadesakelurahan",
    "namakecamatan",
    "namakotakabupaten",
    "nohp",
    "tempatlahir",
    "agama",
    "kebangsaan",
    "pekerjaan",
    "noidentitas",
    "statusperkawinan",
    "kelompokpasien",
    "diagnosis",
    "tglresume",
    "namaruangan",
    "jenispemeriksaan",
    "riwayatlalu",
    "namadokter",
    "norec",
    "icd",
};

} // namespace

frmCrResumeRawatJalan::frmCrResumeRawatJalan()
    : ReportForm(report_window::DirectPrint::DefaultPrinter, {.loadKey = QStringLiteral("PasienDaftar")}) {}

void frmCrResumeRawatJalan::Cetak(QString& nocm, QString& view) {
    beginPrintProcedure();
    auto& rpt = newReport(QStringLiteral("crResumeRawatJalan"));
    service::db::SqlText = resumeSql();
    care::giveCommand(rpt, service::db::SqlText, {nocm});
    // A patient without an enabled outpatient resume prints no empty form.
    if (rpt.Database().rows().size() == 0) return stopCall(report_window::kNoData);

    report_window::fillLetterhead(rpt, report_window::fourLineLetterhead());
    // For example, "icd" binds fldicd to {ado.icd}.
    for (const char* column : kBound)
        rpt.SetUnboundFieldSource(QStringLiteral("fld") + QString::fromLatin1(column),
                                  QStringLiteral("{ado.%1}").arg(QString::fromLatin1(column)));
    ShowOrPrint(view, QStringLiteral("PasienDaftar"));
}
