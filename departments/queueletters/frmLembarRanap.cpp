/*
 * Prints the inpatient admission statement and its three subreports for one patient and one
 * registration. Three lookups feed it. Rs4 counts the patient's inpatient registrations. Rs2 holds
 * the patient row, and its query also becomes the data of every page. Rs3 holds the registration's
 * first inpatient or theatre visit. A Texts value carries the call's own texts. fillPage uses each
 * page's Page bit to choose which text objects and fld fields it fills, so one pair of tables
 * describes all four pages. Nothing prints unless both Rs2 and Rs3 have a row.
 */
#include "departments/queueletters/frmLembarRanap.h"

#include "common/sql/PatientAddress.h"
#include "departments/report_window/Letterhead.h"
#include "service/db/HospitalProfile.h"
#include "service/db/Koneksi.h"

#include <functional>

using platform::report::Report;
using service::db::Rs2;
using service::db::Rs3;
using service::db::Rs4;
using service::db::SqlText;
using service::db::SqlText2;

namespace {

// The patient's first address; the same patient always prints the same row.
const QString kPatientSql = QStringLiteral(R"sql(
SELECT pm.nocm, pm.namapasien, pm.tempatlahir, to_char(pm.tgllahir, 'DD-MM-YYYY') AS tgllahir,
       coalesce(sp.statusperkawinan, '-') AS statusperkawinan, coalesce(ag.agama, '-') AS agama,
       coalesce(pk.pekerjaan, '-') AS pekerjaan, coalesce(pdd.pendidikan, '-') AS pendidikan,
       coalesce(gd.golongandarah, '-') AS golongandarah, alm.alamatlengkap, alm.namadesakelurahan, alm.kecamatan,
       alm.kotakabupaten, alm.kodepos, pr.namapropinsi, pm.alamatktr, coalesce(pm.nohp, '-') AS notelepon,
       coalesce(pm.noidentitas, '-') AS noidentitas, coalesce(pm.noasuransilain, '-') AS noasuransilain,
       coalesce(pm.nobpjs, '-') AS nobpjs, jk.jeniskelamin, pm.penanggungjawab, pm.hubungankeluargapj,
       pm.pekerjaanpenangggungjawab, pm.ktppenanggungjawab, pm.alamatrmh, pm.teleponpenanggungjawab,
       pm.jeniskelaminpenanggungjawab, pm.umurpenanggungjawab, pm.namaayah, pm.namaibu, pm.namasuamiistri,
       pm.bahasa, pm.dokterpengirim, pm.alamatdokterpengirim
FROM pasien_m pm
LEFT JOIN statusperkawinan_m sp ON sp.id = pm.objectstatusperkawinanfk
LEFT JOIN agama_m ag ON ag.id = pm.objectagamafk
LEFT JOIN pekerjaan_m pk ON pk.id = pm.objectpekerjaanfk
LEFT JOIN pendidikan_m pdd ON pdd.id = pm.objectpendidikanfk
LEFT JOIN golongandarah_m gd ON gd.id = pm.objectgolongandarahfk
LEFT JOIN jeniskelamin_m jk ON jk.id = pm.objectjeniskelaminfk
)sql") + common::sql::patientAddressJoin(QStringLiteral("pm.id"), QStringLiteral("alm")) +
                            QStringLiteral(R"sql(
LEFT JOIN propinsi_m pr ON pr.id = alm.objectpropinsifk
WHERE pm.nocm = $1
ORDER BY pm.id
LIMIT 1
)sql");

// The registration's first visit to an inpatient (16) or theatre (25) room.
// The time on the 24-hour clock.
const QString kAdmissionSql = QStringLiteral(R"sql(
SELECT ru.namaruangan, coalesce(kl.namakelas, ' - ') AS namakelas,
       coalesce(km.namakamar, ru.namaruangan) || ' , ' || coalesce(kl.namakelas, ' - ') AS namakamar,
       coalesce(pg.namalengkap, ' - ') AS dpjp,
       CASE WHEN ra.objectdepartemenfk IN (18, 34, 45, 30, 26) THEN 'Rawat Jalan'
            WHEN ra.objectdepartemenfk = 24 THEN 'Gawat Darurat' ELSE '-' END AS asalruangan,
       to_char(apd.tglmasuk, 'DD-MM-YYYY') AS tglmasuk, to_char(apd.tglmasuk, 'HH24:MI:SS') AS jamasuk
FROM pasiendaftar_t pd
JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = pd.norec
JOIN ruangan_m ru ON ru.id = apd.objectruanganfk
LEFT JOIN kelas_m kl ON kl.id = pd.objectkelasfk
LEFT JOIN kamar_m km ON km.id = apd.objectkamarfk
LEFT JOIN pegawai_m pg ON pg.id = pd.objectpegawaifk
LEFT JOIN ruangan_m ra ON ra.id = pd.objectruanganasalfk
WHERE pd.noregistrasi = $1 AND ru.objectdepartemenfk IN (16, 25)
ORDER BY apd.tglmasuk NULLS LAST, apd.norec
LIMIT 1
)sql");

// Every registration of the patient that was not cancelled, 1 when its last
// room lies in an inpatient department (16, 25 or 26).
const QString kAdmissionCountSql = QStringLiteral(R"sql(
SELECT CASE WHEN ru.objectdepartemenfk IN (16, 25, 26) THEN 1 ELSE 0 END AS statusinap
FROM pasiendaftar_t pd
JOIN pasien_m pm ON pm.id = pd.nocmfk AND pm.statusenabled = 't'
JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk
WHERE pm.nocm = $1
  AND NOT EXISTS (SELECT 1 FROM batalregistrasi_t br WHERE br.pasiendaftarfk = pd.norec)
)sql");

// The pages of the document: the statement (the main report) and its three subreports.
enum Page { Main = 1, First = 2, Second = 4, Third = 8, Every = 15 };
// Parallel to kSubreportPages: index i pairs a subreport's object name with its page bit.
const char* const kSubreports[] = {"Subreport1", "Subreport2", "Subreport3"};
constexpr int kSubreportPages[] = {First, Second, Third};

// The texts of one call.
struct Texts {
    // Values taken from the call or from the lookups. Defaults are set when Cetak builds the
    // value.
    QString payment, age, officer, responsible, admissions;
};

// Text object, the pages it stands on, and its value.
struct TextObject {
    const char* name;
    // A bitmask of Page values; the object is set only on pages whose bit is included.
    int pages;
    // Evaluated while each page is filled, so values read from Rs3 come from the row current at
    // that time.
    std::function<QString(const Texts&)> value;
};

// Reads Rs3's current row, so it is meaningful only after the admission query has found a row.
QString admission(const char* column) {
    return report_window::textOrEmpty(Rs3.Fields(QString::fromLatin1(column)));
}

// Built once, on the first call, and shared by every later print.
const std::vector<TextObject>& textObjects() {
    using service::db::HospitalProfile;
    static const std::vector<TextObject> objects = {
        {"txtTempat", Every, [](const Texts&) { return HospitalProfile().City + QStringLiteral(", "); }},
        {"txtCaptionPetugas", Main,
         [](const Texts&) { return QStringLiteral("Petugas, ") + HospitalProfile().ExternalName; }},
        {"txtCaraBayar", Main | Second, [](const Texts& t) { return t.payment; }},
        {"txtPetugas", Every, [](const Texts& t) { return t.officer; }},
        {"txtPenanggungJawab", Every, [](const Texts& t) { return t.responsible; }},
        {"txtUmur", First, [](const Texts& t) { return t.age; }},
        {"txtKelas", Main | First, [](const Texts&) { return admission("namakelas"); }},
        {"txtRuanganKelas", Main,
         [](const Texts&) {
             // A room with no class reads, for example, "Ruang A  - ", because the query replaces
             // a missing class with " - ".
             return admission("namaruangan") + QStringLiteral(" ") + admission("namakelas");
         }},
        {"txtRuangan", First | Second, [](const Texts&) { return admission("namaruangan"); }},
        {"txtJumlahMasuk", First | Second, [](const Texts& t) { return t.admissions; }},
        {"txtTglMasuk", Second, [](const Texts&) { return admission("tglmasuk"); }},
        {"txtJamMasuk", Second, [](const Texts&) { return admission("jamasuk"); }},
        {"txtDpjp", Second, [](const Texts&) { return admission("dpjp"); }},
        {"txtKamar", Second, [](const Texts&) { return admission("namakamar"); }},
        {"txtAsalRuangan", Second, [](const Texts&) { return admission("asalruangan"); }},
    };
    return objects;
}

// Column of the patient query and the pages whose field "fld<column>" shows it.
const std::pair<const char*, int> kFieldBindings[] = {
    {"nocm", Every},
    {"namapasien", Main | First | Second},
    {"tgllahir", Main | First | Second},
    {"jeniskelamin", Main | First | Second},
    {"alamatlengkap", Main | First | Second},
    {"namadesakelurahan", Main | First | Second},
    {"kecamatan", Main | First | Second},
    {"kotakabupaten", Main | First | Second},
    {"penanggungjawab", Main | First | Second},
    {"alamatrmh", Main | First | Second},
    {"tempatlahir", First | Second},
    {"agama", First | Second},
    {"pendidikan", First | Second},
    {"notelepon", First | Second},
    {"namapropinsi", First | Second},
    {"teleponpenanggungjawab", First | Second},
    {"hubungankeluargapj", First | Second},
    {"statusperkawinan", First},
    {"pekerjaan", First},
    {"noidentitas", First},
    {"dokterpengirim", Second},
};

// Worked case: txtCaraBayar has pages Main | Second = 5. On the First page (bit 2), 5 & 2 is 0, so
// the object is skipped; on the Second page (bit 4), 5 & 4 is 4, so the object is set.
void fillPage(Report& page, int pageBit, const Texts& texts) {
    using Shape = report_window::LetterheadShape;
    report_window::fillLetterhead(
        page, Shape()
                  .government()
                  .address(Shape::Address::WithPostcode)
                  .phone(QStringLiteral("txtTeleponRs"), QStringLiteral(" "))
                  .contact(QStringLiteral("txtKontakRs"), Shape::Contact::EmailFirst, QStringLiteral(" ")));
    for (const TextObject& object : textObjects())
        if (object.pages & pageBit) page.SetText(QString::fromLatin1(object.name), object.value(texts));
    for (const auto& [column, pages] : kFieldBindings) {
        if (!(pages & pageBit)) continue;
        const QString name = QString::fromLatin1(column);
        // For example, the column "nocm" binds the field "fldnocm" to "{ado.nocm}".
        page.SetUnboundFieldSource(QStringLiteral("fld") + name, QStringLiteral("{ado.%1}").arg(name));
    }
}

// Only an empty text falls back; a text of spaces is kept as it is.
QString orDefault(const QString& text, const QString& fallback) {
    return text.isEmpty() ? fallback : text;
}

} // namespace

frmLembarRanap::frmLembarRanap()
    : ReportForm(report_window::DirectPrint::DefaultPrinter,
                 {.loadKey = QStringLiteral("PasienDaftar"),
                  .option = report_window::OptionButton::BehindLoadedFlag}) {}

void frmLembarRanap::Cetak(QString& nocm, QString& caraBayar, QString& umur, QString& Petugas,
                           QString& strNoregis, QString& view) {
    beginPrintProcedure();
    auto& rpt = newReport(QStringLiteral("crSubSuratPernyataanRanap"));
    // The members follow the struct's order: payment, age, officer, then placeholders for the
    // responsible person and the admission count, both replaced below.
    Texts texts{orDefault(caraBayar, QStringLiteral("-")), orDefault(umur, QStringLiteral("0")),
                orDefault(Petugas, QStringLiteral("-")), QStringLiteral("-"), QStringLiteral("0")};

    // Runs before the no-data check. Worked case: three registrations whose last rooms lie in
    // departments 16, 18 and 26 give 1 + 0 + 1 = 2.
    service::db::OpenRs4(kAdmissionCountSql, {nocm});
    int admissions = 0;
    for (; !Rs4.Eof(); Rs4.MoveNext())
        admissions += Rs4.Fields(QStringLiteral("statusinap")).toInt();
    texts.admissions = QString::number(admissions);

    // The patient query goes through the shared SqlText, which the report command below reuses.
    SqlText = kPatientSql;
    service::db::OpenRs2(SqlText, {nocm});
    SqlText2 = kAdmissionSql;
    service::db::OpenRs3(SqlText2, {strNoregis});
    // A patient with no row, or a registration with no inpatient or theatre visit, stops the call.
    if (Rs2.Eof() || Rs3.Eof()) return stopCall(report_window::kNoData);
    // The responsible person falls back to "-".
    texts.responsible = Rs2.Text(QStringLiteral("penanggungjawab"), QStringLiteral("-"));

    // One command value serves the main report and all three subreports, so every page reads the
    // same patient row.
    const platform::report::Command command{SqlText, {nocm}};
    rpt.Database().AddADOCommand(service::db::DbConnectionString(), command);
    fillPage(rpt, Main, texts);
    // Each subreport is made visible, given the same data, and filled with its own page bit.
    for (int i = 0; i < 3; ++i) {
        const QString name = QString::fromLatin1(kSubreports[i]);
        rpt.SetObjectVisible(name, true);
        Report& page = rpt.Subreport(name);
        page.Database().AddADOCommand(service::db::DbConnectionString(), command);
        fillPage(page, kSubreportPages[i], texts);
    }
    // A direct print goes to the printer of "LembarRawatInap".
    ShowOrPrint(view, QStringLiteral("LembarRawatInap"));
    restoreMousePointer();
}
