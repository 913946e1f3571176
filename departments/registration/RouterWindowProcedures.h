#pragma once
// Older procedures of the registration router window that no action calls:
// a plain-text service slip composed on the drawing printer, and three
// patient-card variants with the Code 128-B bar code of the record number.
// Each tells its outcome as a print call does (report_window::CallOutcome).
#include <QString>

namespace registration::router_window {

// One page per service row (one per officer of each line) of the discharged
// registration `noregistrasi`, on the printer of job kind "BuktiPendaftaran".
void cetakBuktiLayananTeks(QString& noregistrasi);

// Patient cards of patient `patientId` (pasien_m.id) on the printer of job
// kind "KartuPasien": the name card, and the number card (the second needs
// an address row no more: one address per patient, none still prints).
void CetakKartuNama(QString& patientId);
void CetakKartuNomorAlamat(QString& patientId);
void CetakKartuNomor(QString& patientId);

} // namespace registration::router_window
