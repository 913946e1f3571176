/*
 * Opens a progress-note sheet for one visit. It checks that the patient has an EMR instance among
 * the given forms, loads the visit header through headerSql, fills the EMR letterhead and binds
 * six header fields. startSheet returns false after stopCall(kNoData) when either check finds
 * nothing, so a caller stops there.
 */
#include "departments/progressnotes/ProgressNoteSheet.h"

#include "common/sql/PatientAddress.h"
#include "departments/emr_store/EmrLetterhead.h"
#include "departments/emr_store/EmrStore.h"
#include "service/db/Koneksi.h"

namespace progressnotes {

namespace {

const char* kHeaderSql = R"sql(
SELECT pm.nocm, pm.namapasien, to_char(pm.tgllahir, 'DD-MM-YYYY') AS tgllahir,
       CASE WHEN pm.objectjeniskelaminfk = 1 THEN 'L' ELSE 'P' END AS jk,
       to_char(pd.tglregistrasi, 'DD-MM-YYYY HH24:MI:SS') AS tglregistrasi, ru.namaruangan,
       alm.alamatlengkap, alm.kecamatan, alm.kotakabupaten
FROM antrianpasiendiperiksa_t apd
JOIN pasiendaftar_t pd ON pd.norec = apd.noregistrasifk
JOIN pasien_m pm ON pm.id = pd.nocmfk
%1
JOIN ruangan_m ru ON ru.id = apd.objectruanganfk
WHERE apd.norec = $1 AND pm.statusenabled = true AND pm.nocm = $2
)sql";

} // namespace

QString headerSql() {
    // %1 becomes the patient's address join under the alias alm, which supplies the three address
    // columns.
    return QString::fromLatin1(kHeaderSql)
        .arg(common::sql::patientAddressJoin(QStringLiteral("pm.id"), QStringLiteral("alm")));
}

ProgressNoteSheet::ProgressNoteSheet() : EmrWindow(emr::kPenolakanKey) {}

bool ProgressNoteSheet::startSheet(platform::report::Report& report, const QString& nocm,
                                   const QString& norec_apd, const QString& emr,
                                   const std::vector<long long>& formIds) {
    if (!emr::instanceExists(nocm, emr, formIds)) {
        stopCall(report_window::kNoData);
        return false;
    }
    service::db::SqlText = headerSql();
    // The parameters follow the placeholders, norec_apd for $1 and nocm for $2. A disabled
    // patient, or a nocm that does not belong to that visit, yields no rows.
    report.Database().AddADOCommand(service::db::DbConnectionString(),
                                    {service::db::SqlText, {norec_apd, nocm}});
    if (report.Database().rows().size() == 0) {
        stopCall(report_window::kNoData);
        return false;
    }
    emr::fillLetterhead(report);
    for (const char* column : {"nocm", "namapasien", "jk", "tgllahir", "tglregistrasi", "namaruangan"}) {
        const QString name = QString::fromLatin1(column);
        // The first letter is capitalised, e.g. tglregistrasi binds fldTglregistrasi to
        // {Ado.tglregistrasi}; the address columns are not bound here.
        report.SetUnboundFieldSource(QStringLiteral("fld") + name.left(1).toUpper() + name.mid(1),
                                     QStringLiteral("{Ado.") + name + QLatin1Char('}'));
    }
    return true;
}

} // namespace progressnotes
