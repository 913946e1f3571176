/*
 * Builds the doctors' letters from one row each. beginLetter starts the print procedure, opens a
 * fresh template in the letter's slot, loads the row into Rs1 and writes the government letterhead
 * and the hospital's place. Each print method then writes its texts from that Rs1 row.
 * finishLetter previews or prints every letter under the one key "SuratKeterangan". Because Rs1 is
 * shared, beginLetter's query must run before any SetText reads it.
 */
#include "departments/queueletters/frmSuratDokter.h"

#include "common/sql/PatientAddress.h"
#include "common/words/Terbilang.h"
#include "departments/queueletters/LetterTexts.h"
#include "departments/report_window/Letterhead.h"
#include "service/db/HospitalProfile.h"
#include "service/db/Koneksi.h"

using Shape = report_window::LetterheadShape;

using platform::report::Report;
using queueletters::dash;
using service::db::Rs1;

namespace {

// The key finishLetter hands to ShowOrPrint for every letter of this window; a direct print uses
// the printer stored under it.
const QString kPrintKey = QStringLiteral("SuratKeterangan");

// The visit and the patient are inner-joined, so a letter without either gives no row and
// beginLetter stops; the job is left-joined and coalesced to an empty string.
const QString kHealthSql = QStringLiteral(R"sql(
SELECT sk.*, pm.namapasien, alm.alamatlengkap, COALESCE(pk.pekerjaan, '') AS pekerjaan,
       pm.tgllahir, to_char(pm.tgllahir, 'DD-MM-YYYY') AS tglkelahiran, pd.tglregistrasi,
       to_char(sk.tglsurat, 'DD-MM-YYYY HH24:MI') AS tglpemeriksaan
FROM suratketerangan_t sk
JOIN pasiendaftar_t pd ON pd.norec = sk.pasiendaftarfk
JOIN pasien_m pm ON pm.id = pd.nocmfk
)sql") + common::sql::patientAddressJoin(QStringLiteral("pm.id"), QStringLiteral("alm")) +
                           QStringLiteral(R"sql(
LEFT JOIN pekerjaan_m pk ON pk.id = pm.objectpekerjaanfk
WHERE sk.norec = $1
LIMIT 1
)sql");

} // namespace

// Templates are chosen by flag, the print button works in proof mode and the load variant is the
// per-user store.
frmSuratDokter::frmSuratDokter()
    : ReportForm(report_window::DirectPrint::DefaultPrinter, {.load = report_window::LoadVariant::UserStore,
                                                              .print = report_window::PrintButton::Proof,
                                                              .templatesByFlag = true}) {}

// The procedure begins and the template exists before the query runs, so a missing row stops the
// call with nothing filled; every caller must test the result for nullptr before writing texts.
Report* frmSuratDokter::beginLetter(Slot slot, const QString& templateName, const QString& sql,
                                    const QString& strNorec) {
    beginPrintProcedure();
    Report& report = newReport(templateName, slot);
    service::db::OpenRs1(sql, {strNorec});
    if (Rs1.Eof()) {
        stopCall(report_window::kNoData);
        return nullptr;
    }
    // The letterhead goes on only after the row is known to exist.
    report_window::fillLetterhead(report, Shape().government().address(Shape::Address::ProfileLine));
    report.SetText(QStringLiteral("txtTempat"), report_window::hospitalPlace());
    return &report;
}

void frmSuratDokter::finishLetter(Report& report, const QString& view) {
    ShowOrPrint(report, view, kPrintKey);
}

QString frmSuratDokter::birthDateAndAge() {
    // A null date gives an empty string; any other date is formatted as yyyy/MM/dd for AgeText.
    const auto dateText = [](const char* column) {
        const QVariant value = Rs1.Fields(QString::fromLatin1(column));
        return value.isNull() ? QString() : value.toDateTime().toString(QStringLiteral("yyyy/MM/dd"));
    };
    // The age on the day of the visit the letter belongs to.
    const QString age =
        common::words::AgeText(service::db::DbConnection(), dateText("tgllahir"), dateText("tglregistrasi"));
    // The printed date comes from the query's DD-MM-YYYY column, not from the dates handed to
    // AgeText.
    return dash(QStringLiteral("tglkelahiran")) + QStringLiteral(" / ") + QStringLiteral(" (") + age +
           QStringLiteral(")");
}

void frmSuratDokter::CetakSuratDokter(QString& strNorec, QString& /*strIdPegawai*/, QString& view) {
    Report* report = beginLetter(Sks, QStringLiteral("crCetakSks"), kHealthSql, strNorec);
    if (!report) return;
    // The name and the address stand on the certificate as its other values do: "-" when missing.
    report->SetText(QStringLiteral("txtNamaPasien"), dash(QStringLiteral("namapasien")));
    report->SetText(QStringLiteral("txtAlamat"), dash(QStringLiteral("alamatlengkap")));
    // The job goes through Rs1.Text rather than dash, so a patient without a job prints empty: the
    // query has already turned a missing job into an empty string.
    report->SetText(QStringLiteral("txtPekerjaan"), Rs1.Text(QStringLiteral("pekerjaan")));
    report->SetText(QStringLiteral("txtTglLahirUmur"), birthDateAndAge());
    report->SetText(QStringLiteral("txtTglPemeriksaan"), dash(QStringLiteral("tglpemeriksaan")));
    report->SetText(QStringLiteral("txtKesimpulan"), dash(QStringLiteral("kesimpulan")));
    report->SetText(QStringLiteral("txtKeterangan"), dash(QStringLiteral("keterangan")));
    report->SetText(QStringLiteral("txtKeperluan"), dash(QStringLiteral("keperluansurat")));
    report->SetText(QStringLiteral("txtBeratBadan"), dash(QStringLiteral("beratbadan")));
    report->SetText(QStringLiteral("txtTinggiBadan"), dash(QStringLiteral("tinggibadan")));
    // Runs only after every text is set, since the report is shown or printed as it stands.
    finishLetter(*report, view);
}
