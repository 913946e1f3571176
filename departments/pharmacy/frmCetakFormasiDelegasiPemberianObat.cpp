/*
 * Prints the delegation form for a registration number. The query text is stored in the shared
 * SqlText and opened in Rs1 only to see whether the registration has any drug line. The same text
 * and number then go to the report as its ADO command, which lists every line. The letterhead is
 * filled in its government shape and every detail field is bound before the form is shown or
 * printed.
 */
#include "departments/pharmacy/frmCetakFormasiDelegasiPemberianObat.h"

#include "departments/pharmacy/PharmacyTexts.h"
#include "departments/report_window/Letterhead.h"
#include "service/db/HospitalProfile.h"
#include "service/db/Koneksi.h"

using namespace pharmacy;

namespace {

// The constructor reads this as the load key and Cetak as the print key, so both use one name.
const QString kPrintKey = QStringLiteral("FRM-DelegasiPemberianObat");

// One row per drug line of every drug form of the registration; the time of
// giving on the 24-hour clock, so an afternoon dose is not read as a night one.
const QString kFormSql = R"sql(
SELECT ps.nocm, ps.namapasien, jk.jeniskelamin, to_char(ps.tgllahir, 'DD-MM-YYYY') AS tgllahir,
       dpjp.namalengkap AS dpjp, fod.produkfk, pr.namaproduk, fod.dosis, rf.name AS rute,
       to_char(fod.tglpelayanan, 'DD-MM-YYYY') AS tgl, to_char(fod.tglpelayanan, 'HH24:MI:SS') AS jam,
       farm.namalengkap AS pegawaifarmasi, prw.namalengkap AS perawat, fo.alergi,
       CASE WHEN fod.ispagi = 1 THEN 'P' ELSE '' END AS pagi,
       CASE WHEN fod.issiang = 1 THEN 'S' ELSE '' END AS siang,
       CASE WHEN fod.issore = 1 THEN 'SR' ELSE '' END AS sore,
       CASE WHEN fod.ismalam = 1 THEN 'M' ELSE '' END AS malam
FROM formulirobat_t fo
JOIN formulirobatdetail_t fod ON fod.formulirobatfk = fo.norec
JOIN pasiendaftar_t pd ON pd.norec = fo.norec_pd
JOIN produk_m pr ON pr.id = fod.produkfk
JOIN pasien_m ps ON ps.id = pd.nocmfk
LEFT JOIN pegawai_m farm ON farm.id = fod.pegawaifarmasifk
LEFT JOIN pegawai_m prw ON prw.id = fod.perawatfk
LEFT JOIN pegawai_m dpjp ON dpjp.id = pd.objectpegawaifk
LEFT JOIN jeniskelamin_m jk ON jk.id = ps.objectjeniskelaminfk
LEFT JOIN routefarmasi rf ON rf.id = fod.routefk
WHERE pd.noregistrasi = $1
ORDER BY fod.tglpelayanan, fo.norec, fod.norec
)sql";

// Each line shows its time-of-day flags as letters. With ispagi and ismalam set to 1, it shows "P"
// and "M" and leaves the other two empty. Any flag value other than 1 counts as unset.
const FieldBindings kFields = {
    {"fldNoCm", "nocm"},
    {"fldNamaPasien", "namapasien"},
    {"fldJenisKelamin", "jeniskelamin"},
    {"fldTglLahir", "tgllahir"},
    {"fldDpjp", "dpjp"},
    {"fldTgl", "tgl"},
    {"fldNamaProduk", "namaproduk"},
    {"fldRute", "rute"},
    {"fldDosis", "dosis"},
    {"fldPegawaiFarmasi", "pegawaifarmasi"},
    {"fldPerawat", "perawat"},
    {"fldJam", "jam"},
    {"fldAlergi", "alergi"},
    {"fldPagi", "pagi"},
    {"fldSiang", "siang"},
    {"fldSore", "sore"},
    {"fldMalam", "malam"},
};

} // namespace

frmCetakFormasiDelegasiPemberianObat::frmCetakFormasiDelegasiPemberianObat()
    : ReportForm(report_window::DirectPrint::DefaultPrinter, {.loadKey = kPrintKey}) {}

void frmCetakFormasiDelegasiPemberianObat::Cetak(QString& Noregistrasi, QString& view) {
    beginPrintProcedure();
    auto& rpt = newReport(QStringLiteral("crFormulirPendelegasianPemberianObat"));
    // The check below and the report's command both read the text back from SqlText, so they run
    // the same query.
    service::db::SqlText = kFormSql;

    service::db::OpenRs1(service::db::SqlText, {Noregistrasi});
    // A registration without drug forms has nothing to delegate: no form.
    if (service::db::Rs1.Eof()) return stopCall(report_window::kNoData);
    rpt.Database().AddADOCommand(service::db::DbConnectionString(), {service::db::SqlText, {Noregistrasi}});

    using Shape = report_window::LetterheadShape;
    // The letterhead takes the government layout, the address with its postcode, and the phone
    // number in txtTelpRs.
    report_window::fillLetterhead(
        rpt, Shape().government().address(Shape::Address::WithPostcode).phone(QStringLiteral("txtTelpRs")));
    bindFields(rpt, kFields);

    ShowOrPrint(view, kPrintKey);
}
