/*
 * Prints four letters for one training plan through a shared procedure. Each Cetak passes
 * printLetter a template name, a query keyed by the plan number, and a fill function. printLetter
 * runs the query on Rs1 and stops when no row comes back. Otherwise it reads the cycle dates from
 * the first row, gives the same SQL to the report as its row source, and fills the letterhead and
 * place. The fill function then sets the texts and binds the per-row fields before the letter is
 * shown or printed. The participant-title fragment and the room-head-and-speaker fragment are
 * spliced in at %1 once, when the static strings are built.
 */
#include "departments/hr/TrainingLetters.h"

#include "departments/hr/TrainingTexts.h"
#include "departments/report_window/Letterhead.h"
#include "service/db/HospitalProfile.h"
#include "service/db/Koneksi.h"

using namespace hr;
using platform::report::Report;
using service::db::Recordset;

namespace {

// The participants of a plan, one row each: a participant with several job
// mappings gets his titles joined by ", " (in the order of the mappings), and
// the first mapping's position id.
const char* kParticipantTitles = R"sql(
LEFT JOIN LATERAL (
    SELECT (array_agg(m.objectjabatanfk ORDER BY m.id))[1] AS objectjabatanfk,
           string_agg(jb.namajabatan, ', ' ORDER BY m.id) AS namajabatan
    FROM mappegawaijabatantounitkerja_m m
    LEFT JOIN jabatan_m jb ON jb.id = m.objectjabatanfk
    WHERE m.objectpegawaifk = pg.id) jab ON true)sql";

// Gives one row per participant detail of the plan. The inner join on strukplanningdetail_t means
// a plan without participants gives no row, so its invitation prints nothing.
const QString kInvitationSql = QStringLiteral(R"sql(
SELECT sp.tglpengajuan, sp.namaplanning, sp.deskripsiplanning AS penyelenggara, sp.tempat, sp.keteranganlainnya,
       to_char(sp.tglsiklusawal, 'DD-MM-YYYY') AS tglsiklusawal, to_char(sp.tglsiklusakhir, 'DD-MM-YYYY') AS tglsiklusakhir,
       spd.pegawaifk, pg.nippns, pg.namalengkap, jab.objectjabatanfk, jab.namajabatan, spd.asalprodukfk, ap.asalproduk
FROM strukplanning_t sp
JOIN strukplanningdetail_t spd ON spd.noplanningfk = sp.norec
LEFT JOIN pegawai_m pg ON pg.id = spd.pegawaifk%1
LEFT JOIN asalproduk_m ap ON ap.id = spd.asalprodukfk
WHERE sp.statusenabled = true AND sp.noplanning = $1
)sql").arg(QString::fromUtf8(kParticipantTitles));

// Adds the participant's last education and the upper-cased plan name. Like the invitation, it
// needs at least one participant row to print.
const QString kDutySql = QStringLiteral(R"sql(
SELECT sp.tglpengajuan, upper(sp.namaplanning) AS namaplanning, sp.deskripsiplanning AS penyelenggara, sp.tempat,
       sp.keteranganlainnya, to_char(sp.tglsiklusawal, 'DD-MM-YYYY') AS tglsiklusawal,
       to_char(sp.tglsiklusakhir, 'DD-MM-YYYY') AS tglsiklusakhir,
       spd.pegawaifk, pg.nippns, pg.namalengkap, jab.objectjabatanfk, jab.namajabatan, spd.asalprodukfk, ap.asalproduk,
       pe.pendidikan
FROM strukplanning_t sp
JOIN strukplanningdetail_t spd ON spd.noplanningfk = sp.norec
LEFT JOIN pegawai_m pg ON pg.id = spd.pegawaifk%1
LEFT JOIN asalproduk_m ap ON ap.id = spd.asalprodukfk
LEFT JOIN pendidikan_m pe ON pe.id = pg.objectpendidikanterakhirfk
WHERE sp.statusenabled = true AND sp.noplanning = $1
)sql").arg(QString::fromUtf8(kParticipantTitles));

// The plan's room head signs for the speaker and the MC requests: one head
// per plan, with the title of his first job mapping.
const char* kPlanHeadAndSpeaker = R"sql(
LEFT JOIN ruangan_m ru ON ru.id = sp.objectruanganfk
LEFT JOIN pegawai_m kp ON kp.id = ru.objectpegawaikepalafk
LEFT JOIN LATERAL (
    SELECT jb.namajabatan
    FROM mappegawaijabatantounitkerja_m m
    LEFT JOIN jabatan_m jb ON jb.id = m.objectjabatanfk
    WHERE m.objectpegawaifk = kp.id
    ORDER BY m.id
    LIMIT 1) kj ON true
LEFT JOIN narasumber_m ns ON ns.id = sp.narasumberfk)sql";

// Gives one row per plan with no detail join, so the speaker request prints even when the plan has
// no participants.
const QString kSpeakerSql = QStringLiteral(R"sql(
SELECT sp.tglpengajuan, upper(sp.namaplanning) AS namaplanning, sp.deskripsiplanning AS penyelenggara, sp.tempat,
       sp.keteranganlainnya, to_char(sp.tglsiklusawal, 'DD-MM-YYYY') AS tglsiklusawal,
       to_char(sp.tglsiklusakhir, 'DD-MM-YYYY') AS tglsiklusakhir, sp.objectruanganfk, ru.objectpegawaikepalafk,
       kp.namalengkap AS kepalainstalasi, kj.namajabatan AS jabataninstalasi, kp.nippns AS nipkpi,
       ns.id AS narasumberfk, ns.namalengkap AS narasumber
FROM strukplanning_t sp%1
WHERE sp.statusenabled = true AND sp.noplanning = $1
)sql").arg(QString::fromUtf8(kPlanHeadAndSpeaker));

// One row per agenda item; identical rows once.
const QString kDocumentationSql = QStringLiteral(R"sql(
SELECT DISTINCT sp.tglpengajuan, upper(sp.namaplanning) AS namaplanning, sp.deskripsiplanning AS penyelenggara,
       sp.tempat, sp.keteranganlainnya, to_char(sp.tglsiklusawal, 'DD-MM-YYYY') AS tglsiklusawal,
       to_char(sp.tglsiklusakhir, 'DD-MM-YYYY') AS tglsiklusakhir,
       kp.namalengkap AS kepalainstalasi, kj.namajabatan AS jabataninstalasi, kp.nippns AS nipkpi,
       ns.id AS narasumberfk, ns.namalengkap AS narasumber,
       sa.norec, sad.tglpelatihan, sad.sesikegiatan, sad.keterangan, sad.jpl
FROM strukplanning_t sp
LEFT JOIN strukagenda_t sa ON sa.noplanningfk = sp.norec
LEFT JOIN strukagendadetail_t sad ON sad.strukagendafk = sa.norec%1
WHERE sp.statusenabled = true AND sp.noplanning = $1
)sql").arg(QString::fromUtf8(kPlanHeadAndSpeaker));

// Binds a template field to a column of the report's ADO command, so the value is read per row and
// not taken from the first row.
void bind(Report& report, const QString& field, const QString& column) {
    report.SetUnboundFieldSource(field, QStringLiteral("{ado.%1}").arg(column));
}

// The cleared placeholders of a letter (two blanks each).
void clear(Report& report, std::initializer_list<const char*> objects) {
    // Each named object gets two blank characters in place of its design text.
    for (const char* object : objects) report.SetText(QString::fromLatin1(object), QStringLiteral("  "));
}

// textOrEmpty turns a null plan name into empty text before it is upper-cased.
QString upperPlanName(const Recordset& rs) {
    return report_window::textOrEmpty(rs.Fields(QStringLiteral("namaplanning"))).toUpper();
}

} // namespace

// Calls the shared letterhead filler with the government shape, which adds the government's name
// above the hospital's.
void hr::fillLetterhead(Report& report) {
    report_window::fillLetterhead(report, report_window::LetterheadShape().government());
}

// The window loads under the training job key and prints to the default printer.
TrainingLetter::TrainingLetter() : ReportForm(report_window::DirectPrint::DefaultPrinter, [] {
                                       report_window::WindowStyle style;
                                       style.loadKey = kKeyPasienDaftar;
                                       return style;
                                   }()) {}

void TrainingLetter::printLetter(const QString& view, const QString& noPlanning, const QString& designer,
                                 const QString& sql, const Fill& fill) {
    beginPrintProcedure();
    LetterDates dates;
    // Today's date is read once per print, and every letter-date text comes from it.
    dates.today = QDate::currentDate();
    auto& report = newReport(designer);

    // SqlText is shared state. It holds this query both for OpenRs1 and for the report command
    // below.
    service::db::SqlText = sql;
    service::db::OpenRs1(service::db::SqlText, {noPlanning});
    const Recordset& rs = service::db::Rs1;
    // No row means the plan number names no enabled plan, or the query's inner join found no
    // participant. kNoData stops the call before any text is set.
    if (rs.Eof()) {
        stopCall(report_window::kNoData);
        return;
    }
    // The dates come back as DD-MM-YYYY text and are parsed here. A plan without a date leaves
    // that date invalid.
    dates.start = dateFromQuery(rs.Text(QStringLiteral("tglsiklusawal")));
    dates.end = dateFromQuery(rs.Text(QStringLiteral("tglsiklusakhir")));

    // The report reruns the same query with the same plan number, so each of its rows is one
    // participant, one plan or one agenda item, depending on the query.
    report.Database().AddADOCommand(service::db::DbConnectionString(),
                                    platform::report::Command{service::db::SqlText, {noPlanning}});
    fillLetterhead(report);
    // The place before the letter date, where the letter shows one.
    if (report.hasObject(QStringLiteral("txtKota"))) report.SetText(QStringLiteral("txtKota"), report_window::hospitalPlace());
    // fill sees only the first row of Rs1. Anything that must change from row to row goes through
    // bind instead.
    fill(report, dates, rs);
    ShowOrPrint(report, view, kKeyPasienDaftar);
}

void frmUndanganPesertaPelatihan::Cetak(QString& view, QString& noPlanning) {
    printLetter(view, noPlanning, QStringLiteral("crSuratUndanganPelatihan"), kInvitationSql,
                [](Report& report, const LetterDates& dates, const Recordset&) {
                    // One formatted date serves both letter-date boxes.
                    const QString letterDate = dateInWords(dates.today);
                    report.SetText(QStringLiteral("txtTglSurat1"), letterDate);
                    report.SetText(QStringLiteral("txtTglSurat2"), letterDate);
                    // The weekday prints only for a valid start date, followed by a comma.
                    // Otherwise the box is left empty.
                    report.SetText(QStringLiteral("txtHari"),
                                   dates.start.isValid() ? dayName(dates.start) + QLatin1Char(',') : QString());
                    report.SetText(QStringLiteral("txtTanggal"), dateInWords(dates.start));
                    // The start date is bound to three fields, so each copy comes from the
                    // report's rows and not from the first-row text.
                    bind(report, QStringLiteral("fldtglsiklusawal1"), QStringLiteral("tglsiklusawal"));
                    bind(report, QStringLiteral("fldtglsiklusawal2"), QStringLiteral("tglsiklusawal"));
                    bind(report, QStringLiteral("fldtglsiklusawal3"), QStringLiteral("tglsiklusawal"));
                    bind(report, QStringLiteral("fldtglsiklusakhir"), QStringLiteral("tglsiklusakhir"));
                    bind(report, QStringLiteral("fldtempat"), QStringLiteral("tempat"));
                    bind(report, QStringLiteral("fldnamaplanning"), QStringLiteral("namaplanning"));
                    bind(report, QStringLiteral("fldpegawaifk"), QStringLiteral("pegawaifk"));
                    bind(report, QStringLiteral("fldnamalengkap"), QStringLiteral("namalengkap"));
                    bind(report, QStringLiteral("fldnamajabatan"), QStringLiteral("namajabatan"));
                    clear(report, {"txtKosong1", "txtKosong2"});
                });
}

void frmSuratTugas::Cetak(QString& view, QString& noPlanning) {
    printLetter(view, noPlanning, QStringLiteral("crSuratTugas"), kDutySql,
                [](Report& report, const LetterDates& dates, const Recordset& rs) {
                    // One period text, built from the parsed start and end dates, fills both
                    // period boxes.
                    const QString period = periodText(dates.start, dates.end);
                    report.SetText(QStringLiteral("txtTglSurat"), dateInWords(dates.today));
                    bind(report, QStringLiteral("fldnamaplanning"), QStringLiteral("namaplanning"));
                    report.SetText(QStringLiteral("txtPeriode1"), period);
                    report.SetText(QStringLiteral("txtPeriode2"), period);
                    bind(report, QStringLiteral("fldtglsiklusakhir"), QStringLiteral("tglsiklusakhir"));
                    bind(report, QStringLiteral("fldtempat"), QStringLiteral("tempat"));
                    // txtNamaPlanning takes the first row's name, upper-cased. fldnamaplanning
                    // shows each row's own name, which the query has already upper-cased.
                    report.SetText(QStringLiteral("txtNamaPlanning"), upperPlanName(rs));
                    bind(report, QStringLiteral("fldpegawaifk"), QStringLiteral("pegawaifk"));
                    bind(report, QStringLiteral("fldnamalengkap"), QStringLiteral("namalengkap"));
                    bind(report, QStringLiteral("fldpendidikan"), QStringLiteral("pendidikan"));
                    clear(report, {"txtKosong1", "txtKosong2"});
                });
}

void frmSuratPermohonanNarasumber::Cetak(QString& view, QString& noPlanning) {
    printLetter(view, noPlanning, QStringLiteral("crSuratPermohonanNarasumber"), kSpeakerSql,
                [](Report& report, const LetterDates& dates, const Recordset& rs) {
                    // One period text fills both period boxes, and the letter date is today's date
                    // in words.
                    const QString period = periodText(dates.start, dates.end);
                    report.SetText(QStringLiteral("txtTglSurat"), dateInWords(dates.today));
                    report.SetText(QStringLiteral("txtPeriode1"), period);
                    report.SetText(QStringLiteral("txtPeriode2"), period);
                    bind(report, QStringLiteral("fldnamaplanning"), QStringLiteral("namaplanning"));
                    // The last day is printed in words from the end date, and stays empty in
                    // meaning if the plan has no end date.
                    report.SetText(QStringLiteral("txtHariTerakhir"), dateInWords(dates.end));
                    bind(report, QStringLiteral("fldtempat"), QStringLiteral("tempat"));
                    bind(report, QStringLiteral("fldketeranganlainnya"), QStringLiteral("keteranganlainnya"));
                    report.SetText(QStringLiteral("txtNamaPlanning"), upperPlanName(rs));
                    // The speaker's id and name are bound from the report rows. Since this query
                    // gives one row per plan, they print once.
                    bind(report, QStringLiteral("fldnarasumberfk"), QStringLiteral("narasumberfk"));
                    bind(report, QStringLiteral("fldnarasumber"), QStringLiteral("narasumber"));
                    clear(report, {"txtKosong1", "txtKosong2"});
                });
}

void frmSurafrmSuratPermohonanDokumentasitPermohonanNarasumber::Cetak(QString& view, QString& noPlanning) {
    printLetter(view, noPlanning, QStringLiteral("crSuratPermohonanDokumentasi"), kDocumentationSql,
                [](Report& report, const LetterDates& dates, const Recordset&) {
                    // The weekday and date come from the plan's start date, not from the agenda
                    // dates.
                    report.SetText(QStringLiteral("txtHariTanggal"), dayAndDate(dates.start));
                    bind(report, QStringLiteral("fldtglsiklusawal"), QStringLiteral("tglsiklusawal"));
                    report.SetText(QStringLiteral("txtPeriode"), periodText(dates.start, dates.end));
                    bind(report, QStringLiteral("fldnamaplanning"), QStringLiteral("namaplanning"));
                    bind(report, QStringLiteral("fldtempat"), QStringLiteral("tempat"));
                    bind(report, QStringLiteral("fldtglPelatihan"), QStringLiteral("tglPelatihan"));
                    // These fields are filled per row of the DISTINCT query, one row for each
                    // agenda item.
                    bind(report, QStringLiteral("fldnorec"), QStringLiteral("norec"));
                    bind(report, QStringLiteral("fldsesikegiatan"), QStringLiteral("sesikegiatan"));
                    // This template has one placeholder to clear, unlike the other three letters,
                    // which have two.
                    clear(report, {"txtKosong"});
                });
}
