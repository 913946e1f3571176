#include "departments/emr/frmCetakEmrKeteranganKelahiran.h"

#include "common/sql/PatientAddress.h"
#include "departments/report_window/Letterhead.h"
#include "service/db/HospitalProfile.h"
#include "service/db/Koneksi.h"

using namespace emr;
using service::db::Rs1;
using service::db::Rs2;

namespace {

const ItemQuery kItems = {.formIds = {210246}, .extraColumns = {QStringLiteral("ep.noregistrasifk")}};

// The patient with the registration the instance belongs to ($2, trimmed):
// its last room, the class of the visit to that room, the examining doctor and
// the age in whole years at registration. The template binds the columns by
// name. The address joins the parts that are present.
const char* kPatientSql = R"sql(
SELECT pm.nocm, pm.namapasien, to_char(pm.tgllahir, 'DD - MM - YYYY') AS tgllahir,
       CASE WHEN pm.objectjeniskelaminfk = 1 THEN 'L' ELSE 'P' END AS jk,
       sk.suku, ag.agama,
       EXTRACT(YEAR FROM age(pd.tglregistrasi, pm.tgllahir))::int || ' Th ' AS umur,
       NULLIF(concat_ws(', ', NULLIF(alm.alamatlengkap, ''), NULLIF(alm.kecamatan, ''),
                        NULLIF(alm.kotakabupaten, '')), '') AS alamatlengkap,
       ru.namaruangan, pd.tglregistrasi, pd.tglpulang, pm.nobpjs, kl.namakelas,
       pg.nip, pg.namalengkap AS dokterperiksa
FROM pasien_m pm
%1
LEFT JOIN pasiendaftar_t pd ON pd.noregistrasi = btrim($2)
LEFT JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk
LEFT JOIN suku_m sk ON sk.id = pm.objectsukufk
LEFT JOIN agama_m ag ON ag.id = pm.objectagamafk
LEFT JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = pd.norec
                                     AND apd.objectruanganfk = pd.objectruanganlastfk
LEFT JOIN kelas_m kl ON kl.id = apd.objectkelasfk
LEFT JOIN pegawai_m pg ON pg.id = pd.objectdokterpemeriksafk
WHERE pm.statusenabled = true AND pm.nocm = $1
)sql";

// The employee of the first "~" field; an id that is no number finds none.
const char* kNipSql = R"sql(
SELECT nip FROM pegawai_m WHERE id::text = $1
)sql";

// The NIP of the staff member chosen in item 115224: "-" when the employee
// has none, nothing when there is no such employee.
std::optional<QString> nipOf(const QString& value) {
    service::db::OpenRs2(QString::fromLatin1(kNipSql), {value.section(QLatin1Char('~'), 0, 0).trimmed()});
    if (Rs2.Eof()) return std::nullopt;
    return Rs2.Text(QStringLiteral("nip"), QStringLiteral("-"));
}

const FillRule kRule = {
    .sections = {.second = QStringLiteral("SecondItemSection")},
    .departures =
        {
            {.ids = {115224},
             .type = QStringLiteral("combobox"),
             .writes = {{As::Standard}, {As::Computed, QStringLiteral("nip{id}"), In::Chosen, nipOf}}},
            // The birth date and time spelt out; nothing into txt115214.
            {.ids = {115214},
             .type = QStringLiteral("datetime"),
             .writes = {{As::TimeMinutes, QStringLiteral("txt{id}jam")},
                        {As::DayName, QStringLiteral("txt{id}hari")},
                        {As::Day, QStringLiteral("txt{id}tanggal")},
                        {As::Month, QStringLiteral("txt{id}bulan")},
                        {As::Year, QStringLiteral("txt{id}tahun")}}},
            {.ids = Ids::any(), .type = QStringLiteral("date"), .writes = {{As::LongDate}}},
            {.ids = {115211},
             .type = kOtherType,
             .writes = {{As::Stored, QStringLiteral("txt{id}"), In::Second}}},
        },
};

} // namespace

frmCetakEmrKeteranganKelahiran::frmCetakEmrKeteranganKelahiran() : FilledWindow(kPenolakanKey) {}

void frmCetakEmrKeteranganKelahiran::Cetak(QString& nocm, QString& norecapd, QString& emr, QString& view) {
    Q_UNUSED(norecapd);
    beginPrintProcedure();
    auto& rpt = newReport(QStringLiteral("crEmrKeteranganKelahiran"));
    skipped_.clear();
    if (!instanceExists(nocm, emr, kItems.formIds)) return stopCall(report_window::kNoData);

    openItems(kItems, nocm, emr);
    const QString registration = Rs1.Eof() ? QString() : Rs1.Text(QStringLiteral("noregistrasifk"));
    service::db::SqlText =
        QString::fromLatin1(kPatientSql)
            .arg(common::sql::patientAddressJoin(QStringLiteral("pm.id"), QStringLiteral("alm")));
    rpt.Database().AddADOCommand(service::db::DbConnectionString(),
                                 {service::db::SqlText, {nocm, registration}});

    report_window::fillLetterhead(rpt, report_window::LetterheadShape()
                                           .government()
                                           .address(report_window::LetterheadShape::Address::AsStored)
                                           .contact({}));
    skipped_ = fillItems(rpt, Rs1, kRule, windowName());
    output(view);
}
