// The adult and baby wristbands and the single photo label of a
// registration. The copies are the query's rows printed over again; a `qty`
// the desk sent wrong prints nothing rather than a wrong number of bands.
#include "common/sql/PatientAddress.h"
#include "departments/registration/LabelCopies.h"
#include "departments/registration/frmCetakPendaftaran.h"
#include "departments/router/Reasons.h"
#include "service/db/Koneksi.h"

using platform::report::Report;
using registration::QtyCheck;

namespace {

// One address per patient: a second address row must not print a second band.
const QString kWristbandSql = R"sql(
SELECT pd.noregistrasi, pd.tglregistrasi, p.nocm, p.nocm AS "noCm", jk.reportdisplay,
       upper(p.namapasien) || CASE jk.id WHEN 1 THEN '(L)' WHEN 2 THEN '(P)' ELSE '' END AS namapasiens,
       CASE jk.id WHEN 1 THEN 'L' WHEN 2 THEN 'P' ELSE '-' END AS jk,
       upper(alm.alamatlengkap) AS alamat, to_char(p.tgllahir, 'DD-MM-YYYY') AS tgllahirs, p.tgllahir,
       coalesce(pg.namalengkap, '-') AS namadokter, '*' || p.nocm || '*' AS barcode,
       date_part('year', age(pd.tglregistrasi, p.tgllahir)) || ' Thn ' ||
       date_part('month', age(pd.tglregistrasi, p.tgllahir)) || ' Bln ' ||
       date_part('day', age(pd.tglregistrasi, p.tgllahir)) || ' Hr' AS umur
FROM pasiendaftar_t pd
JOIN pasien_m p ON pd.nocmfk = p.id
JOIN jeniskelamin_m jk ON jk.id = p.objectjeniskelaminfk
LEFT JOIN pegawai_m pg ON pg.id = pd.objectpegawaifk
)sql" + common::sql::patientAddressJoin("p.id", "alm") + R"sql(
WHERE pd.noregistrasi = $1
)sql";

// The photo label carries the record number, the name with the sex's report display, and the birth
// date followed by the age counted to the registration date rather than to today, so a reprint
// shows the age of that visit.
const QString kPhotoLabelSql = R"sql(
SELECT pm.nocm, pm.namapasien || ' (' || jk.reportdisplay || ')' AS namapasien,
       to_char(pm.tgllahir, 'DD/MM/YYYY') || ' (' ||
       date_part('year', age(pd.tglregistrasi, pm.tgllahir)) || ' Th ' ||
       date_part('month', age(pd.tglregistrasi, pm.tgllahir)) || ' Bln ' ||
       date_part('day', age(pd.tglregistrasi, pm.tgllahir)) || ' Hr) ' AS umur
FROM pasiendaftar_t pd
JOIN pasien_m pm ON pd.nocmfk = pm.id
JOIN jeniskelamin_m jk ON jk.id = pm.objectjeniskelaminfk
)sql" + common::sql::patientAddressJoin("pm.id", "alm") + R"sql(
LEFT JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk
LEFT JOIN departemen_m dep ON dep.id = ru.objectdepartemenfk
WHERE pd.noregistrasi = $1
)sql";

} // namespace

// Shared by the adult and the baby wristband. The copy count is checked before any query, so a
// refused `qty` stops with kBadCopyCount without touching the database. Rs2 only decides whether
// there is anything to print; the report runs the same query with the same parameter on its own.
void frmCetakPendaftaran::printWristband(QString& strNorec, QString& view, QString& qty, Slot slot,
                                         const QString& printKey) {
    Report& report = beginDocument(QStringLiteral("Cr_cetakLabelFotoGel"), slot);
    // Wristbands read `qty` under the Strict check and the photo label under the Lenient one; an
    // empty result means the count was refused.
    const std::optional<int> copies = registration::labelCopies(qty, QtyCheck::Strict);
    if (!copies) return stopCall(departments::router::kBadCopyCount);
    service::db::OpenRs2(kWristbandSql, {strNorec});
    // No registration row means no band: the call stops with kNoData before the report is given a
    // command.
    if (service::db::Rs2.Eof()) return stopCall(report_window::kNoData);
    report.Database().AddADOCommand(service::db::DbConnectionString(), {kWristbandSql, {strNorec}});
    // Each query row is printed the given number of times, so a single-row registration with 3
    // copies gives three identical bands.
    report.SetRowCopies(*copies);
    // Both slots show the upper-case name with its sex suffix and the birth date already formatted
    // by the query as DD-MM-YYYY.
    report.SetUnboundFieldSource("namapasiens", QStringLiteral("{ado.namapasiens}"));
    report.SetUnboundFieldSource("tgllahirs", QStringLiteral("{ado.tgllahirs}"));
    // Only the adult band binds the record number; the baby branch hides its label, field and
    // barcode instead.
    if (slot == LabelFotoGel) {
        report.SetUnboundFieldSource("nocm", QStringLiteral("{ado.nocm}"));
    } else {
        // The baby is banded on the mother's registration: a record number or
        // its symbol on the band would scan as the mother's record.
        for (const char* object : {"txtLblRm", "nocm", "bcNocm"})
            report.SetObjectVisible(object, false);
    }
    // The adult and baby bands finish under different print keys, so each can have a printer of
    // its own.
    finishDocument(report, view, printKey);
}

void frmCetakPendaftaran::cetakGelangPasien(QString& strNorec, QString& view, QString& qty) {
    // The adult band is printed on the LabelFotoGel slot, the one slot that keeps the record
    // number.
    printWristband(strNorec, view, qty, LabelFotoGel, QStringLiteral("GelangPasien"));
}

void frmCetakPendaftaran::cetakGelangBayi(QString& strNorec, QString& view, QString& qty) {
    // The baby band uses LabelFotoGelBayi, so printWristband hides the record number and barcode.
    printWristband(strNorec, view, qty, LabelFotoGelBayi, QStringLiteral("GelangPasienBayi"));
}

// The photo label follows the same order as the bands (copy count, existence check, report
// command, row copies) but is checked with the Lenient rule and always shows the record number.
void frmCetakPendaftaran::cetakLabelPasien_3(QString& strNorec, QString& view, QString& qty) {
    Report& report = beginDocument(QStringLiteral("Cr_cetakLabelFoto"), LabelFoto);
    const std::optional<int> copies = registration::labelCopies(qty, QtyCheck::Lenient);
    if (!copies) return stopCall(departments::router::kBadCopyCount);
    service::db::OpenRs2(kPhotoLabelSql, {strNorec});
    if (service::db::Rs2.Eof()) return stopCall(report_window::kNoData);
    report.Database().AddADOCommand(service::db::DbConnectionString(), {kPhotoLabelSql, {strNorec}});
    report.SetRowCopies(*copies);
    // Each of the three fields shows the column of the same name.
    for (const char* field : {"nocm", "namapasien", "umur"})
        report.SetUnboundFieldSource(field, QStringLiteral("{ado.%1}").arg(field));
    finishDocument(report, view, QStringLiteral("LabelPasien"));
}
