/*
 * Prints the speaker and organiser evaluation sheets of one training plan through a single
 * procedure, printSheet. An EvaluationSheet constant drives it by naming the template, the
 * evaluation and score tables, the link column and the score columns. One SQL template serves two
 * queries. With a LEFT join it checks that the plan exists and reads the header texts from its
 * first row. With an inner join it becomes the report's row source, one row per score row. The
 * score list both builds the SELECT columns and binds each fld-plus-score field, so a new score
 * needs a matching table column and template field.
 */
#include "departments/hr/EvaluationSheets.h"

#include "departments/hr/TrainingLetters.h"
#include "departments/hr/TrainingTexts.h"
#include "departments/report_window/Letterhead.h"
#include "service/db/Koneksi.h"

using namespace hr;
using report_window::textOrEmpty;

namespace {

// Fourteen scores. speakerSheet is true, so this sheet shows the suggestions and the speaker's
// name.
const EvaluationSheet kSpeakerSheet = {
    QStringLiteral("crEvaluasiNarasumber"),
    QStringLiteral("evaluasinarasumber_t"),
    QStringLiteral("evaluasinarasumberdetail_t"),
    QStringLiteral("evaluasinarasumberfk"),
    {"penguasaanmateri", "ketepatanwaktu", "sistematikapenyajian", "penggunaanmetodedanalatbantu", "empati",
     "penggunaanbahasa", "pemberianmotivasi", "isimateri", "penyajianmateri", "dapatditerapkanklinik",
     "kesempatantanyajawab", "pencapaiantujuanpembelajaran", "penampilanfasilitator", "kerjasamaantartimpengajar"},
    true,
};

// Seven scores. speakerSheet is false, so this sheet prints the topic and no speaker.
const EvaluationSheet kOrganiserSheet = {
    QStringLiteral("crEvaluasiPenyelenggara"),
    QStringLiteral("evaluasipenyelenggara_t"),
    QStringLiteral("evaluasipenyelenggaradetail_t"),
    QStringLiteral("evaluasipenyelenggarafk"),
    {"efektivitaspenyelenggaraan", "persiapan", "dapatditerapkanklinik", "hubunganpeserta", "hubunganantarpeserta",
     "kebersihan", "kebersihantoilet"},
    false,
};

// One row per score row of every evaluation of the enabled plan; the speaker
// is the plan's, and a plan without one still shows its evaluations. %1 the
// score columns, %2 the evaluation and score joins.
const char* kSheetSql = R"sql(
SELECT sp.norec, ev.norec AS norecevaluasi, to_char(ev.tglevaluasi, 'DD-MM-YYYY') AS tglevaluasi, ev.materi, ev.narasumberfk, ev.saran,
       ev.totalnilai, ns.namalengkap%1
FROM strukplanning_t sp
LEFT JOIN narasumber_m ns ON ns.id = sp.narasumberfk
%2
WHERE sp.statusenabled = true AND sp.noplanning = $1
)sql";

// Each score becomes ", sc.name::integer AS name". For example, empati gives ", sc.empati::integer
// AS empati". The leading comma lets the list follow ns.namalengkap, and an empty list adds no
// columns.
QString scoreColumns(const EvaluationSheet& sheet) {
    QString columns;
    for (const QString& score : sheet.scores) columns += QStringLiteral(", sc.%1::integer AS %1").arg(score);
    return columns;
}

// Both forms wrap the evaluation-to-score join in parentheses, so the plan joins to the pair as
// one unit.
QString evaluationJoin(const EvaluationSheet& sheet, bool keepPlan) {
    const QString join = QStringLiteral("%1 ev JOIN %2 sc ON sc.%3 = ev.norec")
                             .arg(sheet.evaluationTable, sheet.scoreTable, sheet.scoreLink);
    // With keepPlan, a plan that has no evaluation or no score row still gives one row with null
    // evaluation columns. The header read relies on that row to tell a missing plan from a missing
    // evaluation.
    if (keepPlan) return QStringLiteral("LEFT JOIN (%1) ON ev.noplanningfk = sp.norec").arg(join);
    // The inner form drops such a plan, so the report then gets no rows for it.
    return QStringLiteral("JOIN %1 ON ev.noplanningfk = sp.norec").arg(join);
}

} // namespace

// The window loads under the training job key and prints to the default printer.
EvaluationForm::EvaluationForm() : ReportForm(report_window::DirectPrint::DefaultPrinter, [] {
                                       report_window::WindowStyle style;
                                       style.loadKey = kKeyPasienDaftar;
                                       return style;
                                   }()) {}

void EvaluationForm::printSheet(const EvaluationSheet& sheet, const QString& view, const QString& noPlanning) {
    beginPrintProcedure();
    auto& report = newReport(sheet.designer);

    // The plan with its first evaluation, or alone: whether the plan exists
    // and the texts of the first row.
    const QString columns = scoreColumns(sheet);
    // The plan number is bound as $1 and is never spliced into the SQL text.
    service::db::SqlText = QString::fromUtf8(kSheetSql).arg(columns, evaluationJoin(sheet, true));
    service::db::OpenRs2(service::db::SqlText, {noPlanning});
    const service::db::Recordset& rs = service::db::Rs2;
    // No row means that no enabled plan has that number, so stopCall reports kNoData and nothing
    // is printed.
    if (rs.Eof()) {
        stopCall(report_window::kNoData);
        return;
    }
    // A null date, total, text or name prints empty.
    QString dateLine, total, third, fourth;
    // A null norecevaluasi means the LEFT join found no evaluation, so the first row holds the
    // plan alone.
    if (!rs.IsNull(QStringLiteral("norecevaluasi"))) {
        dateLine = dayAndDate(dateFromQuery(rs.Text(QStringLiteral("tglevaluasi"))));
        total = textOrEmpty(rs.Fields(QStringLiteral("totalnilai")));
        // The third text is the suggestion on the speaker sheet and the topic on the organiser
        // sheet.
        third = textOrEmpty(rs.Fields(sheet.speakerSheet ? QStringLiteral("saran") : QStringLiteral("materi")));
        fourth = textOrEmpty(rs.Fields(QStringLiteral("namalengkap")));
    } else if (sheet.speakerSheet) {
        total = QStringLiteral("0");
        third = QStringLiteral("-");
        fourth = QStringLiteral("-");
    }

    // The sheet's rows: the score rows only.
    const QString rowsSql = QString::fromUtf8(kSheetSql).arg(columns, evaluationJoin(sheet, false));
    // The report runs this SQL itself, with the plan number as its only value.
    report.Database().AddADOCommand(service::db::DbConnectionString(),
                                    platform::report::Command{rowsSql, {noPlanning}});

    fillLetterhead(report);
    report.SetText(QStringLiteral("txtTanggal"), dateLine);
    report.SetText(QStringLiteral("txtTotal"), total);
    // fourth is read on both sheets, but only the speaker sheet has a place for it.
    if (sheet.speakerSheet) {
        report.SetText(QStringLiteral("txtSaran"), third);
        report.SetText(QStringLiteral("txtNarasumber"), fourth);
    } else {
        report.SetText(QStringLiteral("txtMateri"), third);
    }
    // Each field name is "fld" plus the score column. For example, fldempati is bound to
    // {ado.empati}.
    for (const QString& score : sheet.scores)
        report.SetUnboundFieldSource(QStringLiteral("fld") + score, QStringLiteral("{ado.%1}").arg(score));

    ShowOrPrint(report, view, kKeyPasienDaftar);
}

void frmEvaluasiNarasumber::Cetak(QString& view, QString& noPlanning) {
    printSheet(kSpeakerSheet, view, noPlanning);
}

void frmEvaluasiPenyelenggara::Cetak(QString& view, QString& noPlanning) {
    printSheet(kOrganiserSheet, view, noPlanning);
}
