// The tracer slip: the patient and clinic of a registration, and where the
// patient was registered last as an outpatient and as an inpatient. No
// handler of its own: a failure leaves the method for the router.
#include "common/format/Format.h"
#include "departments/registration/RegistrationQueries.h"
#include "departments/registration/frmCetakPendaftaran.h"
#include "service/db/Koneksi.h"

using platform::report::Report;
using service::db::Rs1;
using service::db::Rs3;
using service::db::Rs4;

namespace {

const QString kTracerSql = registration::tracerSql(QStringLiteral("ps.nocm || ' ( ' || pd.statuspasien || ' )'"),
                                                   QStringLiteral("kp"), common::sql::AddressJoin::Left,
                                                   QStringLiteral("LIMIT 1"));

// The last outpatient visit other than the current registration. Both
// times are compared cut to the minute: a stored time with seconds must not
// make the current visit count as the last one. $2 is null when the current
// registration was not found, and then nothing is left out.
const QString kLastOutpatientSql = R"sql(
SELECT ru.namaruangan, pd.tglregistrasi
FROM pasiendaftar_t pd
JOIN pasien_m ps ON pd.nocmfk = ps.id
JOIN ruangan_m ru ON pd.objectruanganlastfk = ru.id
WHERE ps.nocm = $1 AND ru.objectdepartemenfk = 18
  AND ($2::timestamp IS NULL
       OR date_trunc('minute', pd.tglregistrasi) IS DISTINCT FROM date_trunc('minute', $2::timestamp))
ORDER BY pd.tglregistrasi DESC
LIMIT 1
)sql";

const QString kLastInpatientSql = R"sql(
SELECT ru.namaruangan, pd.tglregistrasi
FROM pasiendaftar_t pd
JOIN pasien_m ps ON pd.nocmfk = ps.id
JOIN ruangan_m ru ON pd.objectruanganlastfk = ru.id
WHERE ps.nocm = $1 AND ru.objectdepartemenfk = 16 AND pd.kdprofile = 21
ORDER BY pd.tglregistrasi DESC
LIMIT 1
)sql";

// A registration time as the workstation writes a date and time.
QString timeText(const service::db::Recordset& rs) {
    return rs.Eof() ? QString() : common::format::Format(rs.Fields("tglregistrasi"), "dd/MM/yyyy HH:mm:ss");
}

} // namespace

void frmCetakPendaftaran::cetakTracer(QString& strNorec, QString& nocm, QString& view) {
    Report& report = beginDocument(QStringLiteral("Cr_cetakLabelTracer"), LabelTracer);
    service::db::OpenRs1(kTracerSql, {strNorec});
    const QVariant current = Rs1.Eof() ? QVariant() : Rs1.Fields("tglregistrasi");

    service::db::OpenRs3(kLastOutpatientSql, {nocm, current});
    const QString outpatientRoom = Rs3.Eof() ? QString() : Rs3.Text("namaruangan");
    const QString outpatientTime = timeText(Rs3);
    service::db::OpenRs4(kLastInpatientSql, {nocm});
    const QString inpatientRoom = Rs4.Eof() ? QString() : Rs4.Text("namaruangan");
    const QString inpatientTime = timeText(Rs4);
    if (Rs1.Eof()) return stopCall(report_window::kNoData);

    report.Database().AddADOCommand(service::db::DbConnectionString(), {kTracerSql, {strNorec}});
    for (const char* field : {"noantrian", "noregistrasi", "nocm", "namapasien", "jk", "statuspasien",
                              "tglregistrasi", "namadokter", "ruanganPeriksa", "kp"})
        report.SetUnboundFieldSource(field, QStringLiteral("{ado.%1}").arg(field));
    report.SetUnboundFieldSource("noantrian2", QStringLiteral("{ado.noantrian}"));
    report.SetText("txtRuanganRajal", outpatientRoom);
    report.SetText("txtTglRajal", outpatientTime);
    report.SetText("txtRuanganRanap", inpatientRoom);
    report.SetText("txtTglRanap", inpatientTime);
    finishDocument(report, view, QStringLiteral("Tracer1"));
}
