#include "departments/emr/frmCetakEmrPemulasaranJenazah.h"

#include "common/sql/PatientAddress.h"
#include "service/db/Koneksi.h"

using namespace emr;
using service::db::Rs1;

namespace {

const ItemQuery kItems = {.formIds = {21074}, .extraColumns = {QStringLiteral("ep.noregistrasifk")}};

// The age in whole years at the registration, and the last room, of the
// registration the instance belongs to ($2, trimmed). The address joins the
// parts that are present, so a missing district or city still prints the rest.
const char* kPatientSql = R"sql(
SELECT pm.nocm, pm.namapasien, to_char(pm.tgllahir, 'DD - MM - YYYY') AS tgllahir,
       CASE WHEN pm.objectjeniskelaminfk = 1 THEN 'L' ELSE 'P' END AS jk,
       EXTRACT(YEAR FROM age(pd.tglregistrasi, pm.tgllahir))::int || ' Th ' AS umur,
       NULLIF(concat_ws(', ', NULLIF(alm.alamatlengkap, ''), NULLIF(alm.kecamatan, ''),
                        NULLIF(alm.kotakabupaten, '')), '') AS alamatlengkap,
       ru.namaruangan, pd.tglregistrasi, pd.tglpulang, pm.nobpjs
FROM pasien_m pm
%1
LEFT JOIN pasiendaftar_t pd ON pd.noregistrasi = btrim($2)
LEFT JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk
WHERE pm.statusenabled = true AND pm.nocm = $1
)sql";

const QStringList kFields = {QStringLiteral("nocm"),        QStringLiteral("namapasien"),
                             QStringLiteral("nobpjs"),      QStringLiteral("jk"),
                             QStringLiteral("tgllahir"),    QStringLiteral("alamatlengkap"),
                             QStringLiteral("namaruangan"), QStringLiteral("umur")};

} // namespace

frmCetakEmrPemulasaranJenazah::frmCetakEmrPemulasaranJenazah() : FilledWindow(kPenolakanKey) {}

void frmCetakEmrPemulasaranJenazah::Cetak(QString& nocm, QString& emr, QString& view) {
    beginPrintProcedure();
    auto& rpt = newReport(QStringLiteral("crEmrPemulasaranJenazah"));
    skipped_.clear();
    if (!instanceExists(nocm, emr, kItems.formIds)) return stopCall(report_window::kNoData);

    // The items first: the header needs the instance's registration. An
    // instance without one (a null key) is an empty key.
    openItems(kItems, nocm, emr);
    const QString registration = Rs1.Eof() ? QString() : Rs1.Text(QStringLiteral("noregistrasifk"));

    service::db::SqlText =
        QString::fromLatin1(kPatientSql)
            .arg(common::sql::patientAddressJoin(QStringLiteral("pm.id"), QStringLiteral("alm")));
    rpt.Database().AddADOCommand(service::db::DbConnectionString(),
                                 {service::db::SqlText, {nocm, registration}});
    fillLetterhead(rpt);
    bindHeader(rpt, kFields);
    skipped_ = fillItems(rpt, Rs1, FillRule{}, windowName());
    output(view);
}
