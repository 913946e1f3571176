#include "departments/registration/frmCetakPendaftaran.h"

#include "service/db/Koneksi.h"

using platform::report::Report;

frmCetakPendaftaran::frmCetakPendaftaran()
    : ReportForm({.caption = QStringLiteral("Halvenor"),
                  .load = report_window::LoadVariant::UserStore,
                  .print = report_window::PrintButton::ProofSavesUser,
                  .templatesByFlag = true}) {}

Report& frmCetakPendaftaran::beginDocument(const QString& templateName, Slot slot) {
    beginPrintProcedure();
    return newReport(templateName, slot);
}

void frmCetakPendaftaran::finishDocument(Report& report, const QString& view, const QString& printKey) {
    ShowOrPrint(report, view, printKey);
    restoreMousePointer();
}

QString frmCetakPendaftaran::officerText(const QString& strIdPegawai) {
    using service::db::Rs2;
    service::db::OpenRs2(QStringLiteral("SELECT namalengkap FROM pegawai_m WHERE id = $1::integer"),
                         {strIdPegawai});
    if (Rs2.Eof() || Rs2.IsNull("namalengkap")) return QStringLiteral("-");
    return Rs2.Text("namalengkap").toUpper();
}

bool frmCetakPendaftaran::registrationExists(const QString& noregistrasi) {
    const service::db::Recordset found = service::db::OpenRecordset(
        QStringLiteral("SELECT 1 FROM pasiendaftar_t WHERE noregistrasi = $1 LIMIT 1"), {noregistrasi});
    return !found.Eof();
}
