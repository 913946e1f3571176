/*
 * Prints the pharmacy queue ticket through the ReportForm print procedure. The queue row is read
 * first into Rs3, both to decide whether there is a ticket and to build its number. The
 * registration query is only handed to the report, which runs it itself and feeds the bound
 * fields. The two queries have separate keys: the prescription number and the registration number.
 */
#include "departments/pharmacy/frmCetakAntrianFarmasi.h"

#include "common/sql/PatientAddress.h"
#include "departments/pharmacy/PharmacyTexts.h"
#include "service/db/Koneksi.h"

using namespace pharmacy;

namespace {

// The registration of the ticket: one row at most.
const QString kRegistrationSql = R"sql(
SELECT pd.noregistrasi, ps.nocm, ps.tgllahir, ps.namapasien, pd.tglregistrasi, jk.reportdisplay AS jk,
       alm.alamatlengkap, alm.mobilephone2, ru.namaruangan AS "ruanganPeriksa", pg.namalengkap AS namadokter,
       kp.kelompokpasien, apd.noantrian, pd.statuspasien, apr.noreservasi, apr.tanggalreservasi
FROM pasiendaftar_t pd
LEFT JOIN pasien_m ps ON ps.id = pd.nocmfk
)sql" + common::sql::patientAddressJoin("ps.id", "alm") +
                                 R"sql(
LEFT JOIN jeniskelamin_m jk ON jk.id = ps.objectjeniskelaminfk
LEFT JOIN pegawai_m pg ON pg.id = pd.objectpegawaifk
LEFT JOIN antrianpasienregistrasi_t apr ON apr.noreservasi = pd.statusschedule
JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk
JOIN kelompokpasien_m kp ON kp.id = pd.objectkelompokpasienlastfk
JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = pd.norec
WHERE pd.noregistrasi = $1
LIMIT 1
)sql";

// There is no LIMIT here: if a number has several queue rows, the ticket uses the first one Rs3
// returns.
const QString kQueueSql = R"sql(
SELECT noantri, jenis, tglresep, noresep FROM antrianapotik_t WHERE noresep = $1
)sql";

// Maps template fields to columns of kRegistrationSql, which the report runs with strNoregis.
const FieldBindings kFields = {
    {"fldTglRegistrasi", "tglregistrasi"},
    {"fldNoRegistrasi", "noregistrasi"},
    {"fldNoCm", "nocm"},
    {"fldNamaPasien", "namapasien"},
    {"fldJk", "jk"},
    {"fldTglLahir", "tgllahir"},
    {"fldAlamat", "alamatlengkap"},
    {"fldTelepon", "mobilephone2"},
    {"fldKelompokPasien", "kelompokpasien"},
    {"fldRuanganPeriksa", "ruanganPeriksa"},
    {"fldDokter", "namadokter"},
    {"fldStatusPasien", "statuspasien"},
};

} // namespace

// This form uses its own window style instead of receiptStyle(): loading from the user store, and
// a proof print button that saves for the user.
frmCetakAntrianFarmasi::frmCetakAntrianFarmasi()
    : ReportForm(report_window::DirectPrint::DefaultPrinter,
                 {.load = report_window::LoadVariant::UserStore,
                  .print = report_window::PrintButton::ProofSavesUser,
                  .option = report_window::OptionButton::BehindLoadedFlag}) {}

void frmCetakAntrianFarmasi::cetakBuktiAntrianFarmasi(QString& strNorec, QString& strNoregis, QString& view) {
    using service::db::Rs3;
    beginPrintProcedure();
    // The host turned every "/" of the request into "\": the number as issued.
    if (!strNorec.isEmpty()) strNorec.replace(u'\\', u'/');
    auto& rpt = newReport(QStringLiteral("Cr_cetakBuktiAntrianFarmasi"));

    // This has to run before the report is built, because stopCall leaves early when there is no
    // queue row and then no registration query is attached.
    service::db::OpenRs3(kQueueSql, {strNorec});
    // A prescription that is not queued has no number to give: no ticket.
    if (Rs3.Eof()) return stopCall(report_window::kNoData);
    rpt.Database().AddADOCommand(service::db::DbConnectionString(), {kRegistrationSql, {strNoregis}});
    fillLetterhead(rpt);
    bindFields(rpt, kFields);
    // Rs3 is still on its first row here. For example, jenis "R" and noantri "7" give "R-7".
    rpt.SetText("txtNoAntrian", Rs3.Text("jenis") + QStringLiteral("-") + Rs3.Text("noantri"));

    ShowOrPrint(view, QStringLiteral("AntrianFarmasi"));
    restoreMousePointer();
}
