// The eligibility letters (SEP) of insured patients: the older layout
// crCetakSJP headed by a chosen profile, and the newer crCetakSEP with the
// queue number, the accident guarantor and the responsible doctor. Both
// catch their failures and show them in a message box.
#include "common/format/Format.h"
#include "departments/registration/RegistrationQueries.h"
#include "departments/registration/frmCetakPendaftaran.h"
#include "departments/report_window/Letterhead.h"
#include "service/db/HospitalProfile.h"
#include "service/db/Koneksi.h"

using platform::report::Report;
using service::db::Rs1;

namespace {

// The shared FROM and JOIN text that both queries follow with their own WHERE.
const QString kTables = registration::letterTables(false);

// Unlike kSepSql, this query has no nosep filter and no queue join. The diagnosis name falls back
// to '-' in the query itself.
const QString kSjpSql = R"sql(
SELECT pa.nosep, pa.tanggalsep, pa.nokepesertaan, pi.nocm, pd.noregistrasi, pa.norujukan, ap.namapeserta,
       pi.tgllahir, jk.jeniskelamin, rp.namaruangan, rp.kodeexternal AS "namapoliBpjs", pa.ppkrujukan,
       CASE WHEN rp.objectdepartemenfk = 16 THEN 'Rawat Inap' ELSE 'Rawat Jalan' END AS jenisrawat,
       dg.kddiagnosa, coalesce(dg.namadiagnosa, '-') AS namadiagnosa, pi.nocm, ap.jenispeserta,
       ap.kdprovider, ap.nmprovider, kl.namakelas, pa.catatan
)sql" + kTables + R"sql(
WHERE pd.noregistrasi = $1
)sql";

// A row needs a SEP number and a queue entry for the visit. The room is the referral clinic's name
// whenever its code is set, the class shows only for department 16, and guarantor codes '1' to '4'
// get names while any other value gives '-'.
const QString kSepSql = R"sql(
SELECT pa.nosep, pa.tanggalsep, pa.nokepesertaan, pi.nocm, pd.noregistrasi, apdp.noantrian, pa.norujukan,
       ap.namapeserta, ap.tgllahir, jk.jeniskelamin,
       CASE WHEN pa.polirujukankode IS NOT NULL THEN pa.polirujukannama ELSE rp.namaruangan END AS namaruangan,
       rp.kdinternal AS namapolibpjs, pa.ppkrujukan,
       CASE WHEN rp.objectdepartemenfk = 16 THEN 'R. Inap' ELSE 'R. Jalan' END AS jenisrawat,
       coalesce(dg.kddiagnosa, '-') || '-' || coalesce(dg.namadiagnosa, '-') AS namadiagnosa,
       ap.jenispeserta, ap.kdprovider, ap.nmprovider, pa.catatan,
       CASE WHEN rp.objectdepartemenfk = 16 THEN kl.namakelas ELSE '-' END AS namakelas,
       ap.notelpmobile, pa.penjaminlaka,
       CASE pa.penjaminlaka WHEN '1' THEN 'Jasa Raharja PT' WHEN '2' THEN 'BPJS Ketenagakerjaan'
                            WHEN '3' THEN 'TASPEN PT' WHEN '4' THEN 'ASABRI PT' ELSE '-' END AS penjaminlakalantas,
       pa.prolanisprb, pa.namadjpjpmelayanni, rp.objectdepartemenfk
)sql" + kTables + R"sql(
JOIN antrianpasiendiperiksa_t apdp ON apdp.noregistrasifk = pd.norec
WHERE pd.noregistrasi = $1 AND pa.nosep IS NOT NULL
)sql";

// Every text of both layouts goes through this, passing "-" as the fallback to Rs1.Text.
QString orDash(const char* column) {
    return Rs1.Text(QString::fromLatin1(column), QStringLiteral("-"));
}

// A null date prints "-"; any other goes through Format as dd/MM/yyyy.
QString dateOrDash(const char* column) {
    const QVariant value = Rs1.Fields(QString::fromLatin1(column));
    return value.isNull() ? QStringLiteral("-") : common::format::Format(value, QStringLiteral("dd/MM/yyyy"));
}

// The texts both layouts share, from Rs1's first row.
void fillLetterTexts(Report& report) {
    // Reads Rs1's current row, so it must come after the caller's Eof check; the record number
    // fills both txtNoCm and txtNoCm2.
    report.SetText("txtNoSep", orDash("nosep"));
    report.SetText("txtTglSep", dateOrDash("tanggalsep"));
    report.SetText("txtNoKartu", orDash("nokepesertaan"));
    report.SetText("txtNamaPeserta", orDash("namapeserta"));
    report.SetText("txtJenisKelamin", orDash("jeniskelamin"));
    report.SetText("txtTglLahir", dateOrDash("tgllahir"));
    report.SetText("txtFaskes", orDash("nmprovider"));
    report.SetText("txtPeserta", orDash("jenispeserta"));
    report.SetText("txtJenisRawat", orDash("jenisrawat"));
    report.SetText("txtNoCm", orDash("nocm"));
    report.SetText("txtNoCm2", orDash("nocm"));
    report.SetText("txtDiagnosa", orDash("namadiagnosa"));
    report.SetText("txtKelas", orDash("namakelas"));
    report.SetText("txtCatatan", orDash("catatan"));
    report.SetText("txtNoRegistrasi", orDash("noregistrasi"));
}

} // namespace

void frmCetakPendaftaran::cetakSep(QString& strNorec, QString& kdProfile, QString& view) {
    try {
        Report& report = beginDocument(QStringLiteral("crCetakSJP"), CetakSJP);
        QString hospital;
        // Without a profile id the hospital name stays empty; an id with no profile_m row prints
        // "-".
        if (!kdProfile.isEmpty()) {
            using service::db::Rs2;
            service::db::OpenRs2(QStringLiteral("SELECT namalengkap FROM profile_m WHERE id = $1::integer"),
                                 {kdProfile});
            hospital = Rs2.Eof() ? QStringLiteral("-") : Rs2.Text("namalengkap");
        }
        service::db::OpenRs1(kSjpSql, {strNorec});
        if (Rs1.Eof()) return stopCall(report_window::kNoData);
        // The template gets the same query and parameter for its own data, added only after Rs1
        // has shown that a row exists.
        report.Database().AddADOCommand(service::db::DbConnectionString(), {kSjpSql, {strNorec}});
        report.SetText("txtNamaRs", hospital);
        fillLetterTexts(report);
        // The clinic prints as its BPJS code, " / ", then the room name.
        report.SetText("txtPoli",
                       Rs1.Text("namapoliBpjs") + QStringLiteral(" / ") + Rs1.Text("namaruangan"));
        finishDocument(report, view, QStringLiteral("CetakSep"));
    } catch (const std::exception& error) {
        showErrorBox(error);
    }
}

void frmCetakPendaftaran::cetakSepNew(QString& strNorec, QString& view) {
    try {
        Report& report = beginDocument(QStringLiteral("crCetakSEP"), CetakSEP);
        service::db::OpenRs1(kSepSql, {strNorec});
        if (Rs1.Eof()) return stopCall(report_window::kNoData);
        report.Database().AddADOCommand(service::db::DbConnectionString(), {kSepSql, {strNorec}});
        // This layout takes the default name-only letterhead, not a chosen profile.
        report_window::fillLetterhead(report, report_window::nameOnlyLetterhead());
        // Inpatient, emergency and surgery registrations take no queue number.
        const int department = Rs1.Fields("objectdepartemenfk").toInt();
        // Any other department shows the queue label, its dot and its number; 16, 24 and 25 hide
        // all three.
        const bool queued = department != 16 && department != 24 && department != 25;
        for (const char* object : {"lblNoAntrian", "lblTitikNoAntrian", "txtNoAntrian"})
            report.SetObjectVisible(object, queued);
        fillLetterTexts(report);
        // A clinic without a name prints "-" like every other text.
        report.SetText("txtPoli", orDash("namaruangan"));
        // Written even when hidden, so the text object is filled in either case.
        report.SetText("txtNoAntrian", orDash("noantrian"));
        report.SetText("txtTelepon", orDash("notelpmobile"));
        report.SetText("txtPenjaminLaka", orDash("penjaminlakalantas"));
        report.SetText("txtProlanis", orDash("prolanisprb"));
        report.SetText("txtDpjp", orDash("namadjpjpmelayanni"));
        // Both layouts share the key "CetakSep", so a direct print of either goes to the same
        // printer.
        finishDocument(report, view, QStringLiteral("CetakSep"));
    } catch (const std::exception& error) {
        showErrorBox(error);
    }
}
