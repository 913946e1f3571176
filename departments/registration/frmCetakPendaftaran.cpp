/*
 * The window's constructor and the steps its print methods share: each method opens with
 * beginDocument, sets its fields, and ends with finishDocument.
 */
#include "departments/registration/frmCetakPendaftaran.h"

#include "departments/registration/RegistrationQueries.h"

using platform::report::Report;

// The printer list is preselected from the per-user store, and the print button saves the chosen
// printer back there.
frmCetakPendaftaran::frmCetakPendaftaran()
    : ReportForm(report_window::DirectPrint::DefaultPrinter,
                 {.caption = QStringLiteral("Halvenor"),
                  .load = report_window::LoadVariant::UserStore,
                  .print = report_window::PrintButton::ProofSavesUser,
                  .templatesByFlag = true}) {}

// The default instance is released before the slot's fresh template becomes the current report.
Report& frmCetakPendaftaran::beginDocument(const QString& templateName, Slot slot) {
    beginPrintProcedure();
    return newReport(templateName, slot);
}

// The pointer is restored only when ShowOrPrint returns; if it throws, this step is skipped.
void frmCetakPendaftaran::finishDocument(Report& report, const QString& view, const QString& printKey) {
    ShowOrPrint(report, view, printKey);
    restoreMousePointer();
}

QString frmCetakPendaftaran::officerText(const QString& strIdPegawai) {
    return registration::officerText(strIdPegawai);
}

bool frmCetakPendaftaran::registrationExists(const QString& noregistrasi) {
    return registration::registrationExists(noregistrasi);
}
