/*
 * Prints one inpatient medical resume of a patient, with a row per medicine line. Cetak opens the
 * resume query on Rs1 to test for data and to read three choice columns, then hands the same query
 * to the report. It binds the plain columns, ticks one box per choice from the Tick tables, and
 * stamps the current date and time. Finally it shows or prints under the same key the constructor
 * loads.
 */
#include "departments/care_documents/frmCetakEmrResumeMedis.h"

#include "departments/care_documents/CareTexts.h"
#include "departments/report_window/Letterhead.h"
#include "service/db/HospitalProfile.h"
#include "service/db/Koneksi.h"

#include <QDateTime>

using Shape = report_window::LetterheadShape;

using service::db::Rs1;

namespace {

// One inpatient resume with a row per medicine line (one row without any).
// Sex, room, class and the doctor in charge are joined optionally: a stay that
// lacks one still prints its resume, that field empty.
const char* kResumeSql = R"sql(
SELECT pm.namapasien, to_char(pm.tgllahir, 'DD-MM-YYYY') AS tgllahir,
       to_char(pd.tglregistrasi, 'DD-MM-YYYY') AS tglregistrasi, to_char(pd.tglpulang, 'DD-MM-YYYY') AS tglpulang,
       jk.jeniskelamin, ru.namaruangan, pg.namalengkap, kl.namakelas,
       rm.tindakanprosedur, rm.diagnosisawal, rm.kddiagnosisawal, rm.diagnosismasuk, rm.kddiagnosismasuk,
       rm.diagnosistambahan, rm.kddiagnosistambahan, rm.kddiagnosistambahan2, rm.kddiagnosistambahan3,
       rm.kddiagnosistambahan4, rm.alasandirawat, rm.ringkasanriwayatpenyakit, rm.pemeriksaanfisik, rm.terapi,
       rm.hasilkonsultasi, rm.kondisiwaktukeluar, rm.instruksianjuran, rm.pengobatandilanjutkan, rm.tglkontrolpoli,
       rm.rumahsakittujuan,
       d1.kddiagnosa AS kddiagnosa1, d1.namadiagnosa AS namadiagnosa1,
       d2.kddiagnosa AS kddiagnosa2, d2.namadiagnosa AS namadiagnosa2,
       d3.kddiagnosa AS kddiagnosa3, d3.namadiagnosa AS namadiagnosa3,
       d4.kddiagnosa AS kddiagnosa4, d4.namadiagnosa AS namadiagnosa4,
       d5.kddiagnosa AS kddiagnosa5, d5.namadiagnosa AS namadiagnosa5,
       d6.kddiagnosa AS kddiagnosa6, d6.namadiagnosa AS namadiagnosa6,
       rd.namaobat, rd.jumlah, rd.dosis, rd.frekuensi, rd.carapemberian
FROM resumemedis_t rm
LEFT JOIN resumemedisdetail_t rd ON rd.resumefk = rm.norec
JOIN antrianpasiendiperiksa_t apd ON apd.norec = rm.noregistrasifk
JOIN pasiendaftar_t pd ON pd.norec = apd.noregistrasifk
JOIN pasien_m pm ON pm.id = pd.nocmfk
LEFT JOIN jeniskelamin_m jk ON jk.id = pm.objectjeniskelaminfk
LEFT JOIN ruangan_m ru ON ru.id = apd.objectruanganfk
LEFT JOIN kelas_m kl ON kl.id = apd.objectkelasfk
LEFT JOIN pegawai_m pg ON pg.id = pd.objectpegawaifk
LEFT JOIN diagnosa_m d1 ON d1.id = rm.kddiagnosismasuk
LEFT JOIN diagnosa_m d2 ON d2.id = rm.kddiagnosisawal
LEFT JOIN diagnosa_m d3 ON d3.id = rm.kddiagnosistambahan
LEFT JOIN diagnosa_m d4 ON d4.id = rm.kddiagnosistambahan2
LEFT JOIN diagnosa_m d5 ON d5.id = rm.kddiagnosistambahan3
LEFT JOIN diagnosa_m d6 ON d6.id = rm.kddiagnosistambahan4
WHERE rm.statusenabled = true AND rm.keteranganlainnya = 'RawatInap' AND pm.nocm = $1 AND rm.norec = $2
ORDER BY rd.norec
)sql";

// Each name is bound as field fld<name> to {Ado.<name>}. The three choice columns are not listed
// here, since Cetak ticks boxes for them instead.
const char* const kBound[] = {
    "namapasien",       "jeniskelamin",
    "tgllahir",         "namaruangan",
    "namakelas",        "tglregistrasi",
    "tglpulang",        "namalengkap",
    "namadiagnosa1",    "kddiagnosa1",
    "namadiagnosa2",    "kddiagnosa2",
    "namadiagnosa3",    "kddiagnosa3",
    "namadiagnosa4",    "kddiagnosa4",
    "namadiagnosa5",    "kddiagnosa5",
    "namadiagnosa6",    "kddiagnosa6",
    "alasandirawat",    "ringkasanriwayatpenyakit",
    "terapi",           "hasilkonsultasi",
    "tindakanprosedur", "tglkontrolpoli",
    "rumahsakittujuan", "namaobat",
    "jumlah",           "dosis",
    "frekuensi",        "carapemberian",
};

// A stored value and the name of the Section8 text object that receives "V" when the column equals
// that value.
struct Tick {
    const char* value; // compared exactly, letter case included
    const char* box;
};
// The form's own spellings ("Loboratorium", "Rotgen") are what the web form stores.
const Tick kExamination[] = {
    {"Loboratorium", "txtlab"}, {"Rotgen", "txtrontgen"}, {"CT Scan/MRI/USG", "txtctscan"}};
const Tick kCondition[] = {{"Sembuh", "txtsembuh"},
                           {"Belum Sembuh", "txtbsembuh"},
                           {"Pulang atas Permintaan Sendiri", "txtpulang"},
                           {"Membaik", "txtmembaik"},
                           {"Meninggal", "txtmeninggal"},
                           {"Pindah RS Lain", "txtpindah"}};
const Tick kContinued[] = {{"Poliklinik", "txtpoli"},
                           {"RS Lain", "txtrs"},
                           {"Puskesmas", "txtpuskesmas"},
                           {"Dokter Luar", "txtdokterluar"}};

// The box of the first equal value; nullptr when none is equal (a null equals nothing).
template <std::size_t N> const char* tickedBox(const char* column, const Tick (&ticks)[N]) {
    if (Rs1.IsNull(column)) return nullptr;
    const QString value = Rs1.Text(column);
    // The values within a table are distinct, so at most one box matches; "sembuh" in lower case
    // matches none.
    for (const Tick& tick : ticks)
        if (value == QString::fromUtf8(tick.value)) return tick.box;
    return nullptr;
}

} // namespace

// The load key is the same one Cetak passes to ShowOrPrint.
frmCetakEmrResumeMedis::frmCetakEmrResumeMedis()
    : ReportForm(report_window::DirectPrint::DefaultPrinter,
                 {.loadKey = QStringLiteral("EMR-SuratPernyataanPenolakan")}) {}

// nocm and norec bind $1 and $2; noregapd is not read.
void frmCetakEmrResumeMedis::Cetak(QString& nocm, QString& norec, QString& noregapd, QString& view) {
    Q_UNUSED(noregapd);
    beginPrintProcedure();
    auto& rpt = newReport(QStringLiteral("crEmrResumeMedis"));
    service::db::SqlText = QString::fromUtf8(kResumeSql);
    // The choice columns are read from Rs1's first row. They come from resumemedis_t, so every
    // medicine row of the same resume repeats them.
    service::db::OpenRs1(service::db::SqlText, {nocm, norec});
    // No enabled inpatient resume of that key for that patient: nothing to print.
    if (Rs1.Eof()) return stopCall(report_window::kNoData);
    // The report runs the same query with the same values itself, so its rows match what Rs1
    // found.
    care::giveCommand(rpt, service::db::SqlText, {nocm, norec});

    // Phone and email go to named text objects; the contact is given an empty value.
    report_window::fillLetterhead(rpt, Shape()
                                           .government()
                                           .address(Shape::Address::AsStored)
                                           .phone(QStringLiteral("txtTeleponRs"))
                                           .contact({})
                                           .email(QStringLiteral("txtEmailRs")));

    for (const char* column : kBound)
        rpt.SetUnboundFieldSource(QStringLiteral("fld") + QString::fromLatin1(column),
                                  QStringLiteral("{Ado.%1}").arg(QString::fromLatin1(column)));

    const QString section = QStringLiteral("Section8");
    // An unmatched or null examination or condition value leaves every box of its group empty,
    // unlike the continued-treatment group below.
    if (const char* box = tickedBox("pemeriksaanfisik", kExamination)) rpt.SetText(section, box, "V");
    if (const char* box = tickedBox("kondisiwaktukeluar", kCondition)) rpt.SetText(section, box, "V");
    // Any other value, null included, ticks txtlain and prints the stored text. For example,
    // "Klinik Swasta" ticks that box and shows the text, while "Poliklinik" ticks txtpoli only.
    if (const char* box = tickedBox("pengobatandilanjutkan", kContinued)) {
        rpt.SetText(section, box, "V");
    } else {
        rpt.SetText(section, "txtlain", "V");
        rpt.SetUnboundFieldSource(QStringLiteral("fldpengobatandilanjutkan"),
                                  QStringLiteral("{Ado.pengobatandilanjutkan}"));
    }

    // One reading of the clock, so the printed date and time cannot straddle midnight between two
    // separate calls.
    const QDateTime now = QDateTime::currentDateTime();
    rpt.SetText("Section11", "txttanggalsekarang", now.toString(QStringLiteral("dd-MM-yyyy")));
    rpt.SetText("Section11", "txtjamsekarang", now.toString(QStringLiteral("HH:mm:ss")));

    ShowOrPrint(view, QStringLiteral("EMR-SuratPernyataanPenolakan"));
}
