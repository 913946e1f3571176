#pragma once
// Queries and small helpers that both registration print windows use: the
// current window (frmCetakPendaftaran) and the older one (frmCRLabelFarmasi)
// print the same templates from queries that differ only in a join kind, a
// column or a filter, so each query is written once here with those points
// as parameters.
#include "common/sql/PatientAddress.h"
#include "platform/report/Report.h"

#include <QString>

namespace registration {

// The registration slip of a registration, one row per visit, with the
// columns noregistrasi, nocm, tgllahir, namapasien, tglregistrasi, jk,
// alamatlengkap, mobilephone2, ruanganPeriksa, namadokter, kelompokpasien,
// noantrian, then `moreColumns` (a text starting with ", " or empty).
QString slipSql(common::sql::AddressJoin address, const QString& moreColumns);

// The tracer slip's query: `nocmColumn` is the record number's expression
// (aliased nocm), `groupName` the name of the patient-group column, `tail`
// what follows the filter on the registration number (e.g. "LIMIT 1").
QString tracerSql(const QString& nocmColumn, const QString& groupName, common::sql::AddressJoin address,
                  const QString& tail);

// The tables of the eligibility letters, from the insurance use (pa) to the
// insurance record (ap), registration (pd), patient (pi), sex (jk), room (rp),
// diagnosis (dg) and guaranteed class (kl). `strict` makes the first five
// joins inner: a letter whose record, registration, patient, sex or room is
// missing selects nothing.
QString letterTables(bool strict);

// The service slip of a registration's visits, one row per service line and
// one with empty line columns for a visit without lines. `where` is the whole
// filter ($1 onwards), `doctorColumn` the employee id the doctor is read
// from, `columnsAfterPrice` columns put after hargasatuan (", ..." or empty).
QString serviceSlipSql(const QString& where, const QString& doctorColumn, const QString& columnsAfterPrice);

// The patient summary: `columns` over pasien_m ps, sex jk, one address al,
// religion ag, occupation pk, nationality kb and marital status sp, then
// `tail` after the filter on the record number ($1).
QString summarySql(const QString& columns, const QString& tail);

// The consent sheet's query: the first inpatient (16) or intensive-care (35)
// visit of registration $1.
QString consentSql();
// The consent sheet's texts from Rs1's current row: the eight record-number
// boxes, names, room, class, the sex mark and the birth date in
// `birthDatePattern`.
void writeConsentTexts(platform::report::Report& report, const QString& birthDatePattern);

// The service slips' officer text: the upper-cased name of employee
// strIdPegawai (read on Rs2), "-" when there is none or it has no name; an
// empty or non-numeric id names nobody.
QString officerText(const QString& strIdPegawai);
// Whether a registration with this number exists.
bool registrationExists(const QString& noregistrasi);

// Cr_cetakBuktiPendaftaran's Section9 (the reservation) stands only on a
// slip whose tanggalreservasi field holds a date.
void installReservationRule(platform::report::Report& report);

// Binds each field to the column of its own name.
void bindToColumns(platform::report::Report& report, const QStringList& fields);

} // namespace registration
