/*
 * Prints recap drug labels for the lines of a prescription taken at one dosing time. dosingTime
 * looks up the caller's text in kDosingTimes, and an unknown time refuses the call before anything
 * runs. rekapJob turns the entry's flag and texts into a RecapQuery and a LabelJob. The prepare
 * step shows the entry's band and a usage line joined per label. A flag picks between the
 * whole-prescription run and the checklist run.
 */
#include "departments/labels/frmCetakLabelFarmasiRekap.h"

#include "departments/labels/LabelColumns.h"
#include "departments/labels/RecapLabels.h"
#include "service/db/HospitalProfile.h"

#include <array>

using namespace labels;

namespace {

// The reason a call answers when its dosing time is none of the five.
const QString kBadDosingTime = QStringLiteral("Waktu minum tidak valid");

struct DosingTime {
    const char* value; // compared exactly, letter case included
    const char* flag;  // the line's flag; none for "-"
    const char* band;  // the band text the label shows
    const char* waktu; // the query's own text of the time
};
// The afternoon's band reads 17:00 - 18:00 while its `waktu` column reads
// 15:00 - 17:00: both are the hospital's texts.
constexpr std::array<DosingTime, 5> kDosingTimes = {{
    {"Pagi", "ispagi", "Pagi : 07:00 - 07:30", "Pagi : 07:00 - 07:30"},
    {"Siang", "issiang", "Siang : 13:00 - 13:30", "Siang : 13:00 - 13:30"},
    {"Sore", "issore", "Sore : 17:00 - 18:00", "Sore : 15:00 - 17:00"},
    {"Malam", "ismalam", "Malam : 19:00 - 20:00", "Malam : 19:00 - 20:00"},
    {"-", "", "- -", "-"},
}};

// A linear scan with exact comparison: "pagi" or " Pagi" yields nullptr.
const DosingTime* dosingTime(const QString& waktuMinum) {
    for (const DosingTime& time : kDosingTimes)
        if (waktuMinum == QLatin1String(time.value)) return &time;
    return nullptr;
}

// The prescription date feeds two fields.
const Fields kFields = {
    {"fldUmur", "umur"},           {"fldTglResep", "tglresep"},     {"fldTglResep2", "tglresep"},
    {"fldNoResep", "noresep"},     {"fldNamaPasien", "namapasien"}, {"fldTglLahir", "tgllahir"},
    {"fldNamaProduk", "namaproduk"}, {"fldJumlah", "jumlah"},       {"fldNoCm", "nocm"},
    {"fldNoTelepon", "notelepon"}, {"fldAlamat", "alamat"},         {"fldSatuanResep", "satuanresep"},
    {"fldAturanPakai", "aturanpakai"}, {"fldKeterangan", "keteranganpakai"},
    {"fldKadaluarsa", "tglkadaluarsa"},
};

// The whole prescription leaves the fee out, while the checklist requires units; products is
// pasted as a filter or left empty.
LabelJob rekapJob(const DosingTime& time, const QString& norec, bool checklist, const QString& products) {
    RecapQuery query{.feeLeftOut = !checklist,
                     .unitsRequired = checklist,
                     .dosingFlag = QString::fromLatin1(time.flag),
                     .waktuminum = QString::fromLatin1(time.value),
                     .waktu = QString::fromLatin1(time.waktu),
                     .products = products};
    return {.templateName = QStringLiteral("Cr_cetakLabelRekap"),
            .sql = recapSql(query),
            .values = {norec},
            .fields = kFields,
            .output = checklist ? Output::ViewRule : Output::AlwaysPrints,
            .printKey = checklist ? QStringLiteral("RekapLabelFarmasiBiru") : QStringLiteral("RekapLabelFarmasi"),
            .prepare = [band = QString::fromLatin1(time.band)](platform::report::Report& rpt) {
                rpt.SetText(QStringLiteral("txtHeader"), pharmacyHeader());
                rpt.SetText(QStringLiteral("txtAlamatRs"), service::db::HospitalProfile().Address);
                rpt.SetText(QStringLiteral("txtWaktu"), band);
                // txtPemakaian joins rule, one blank, prescription unit, two blanks and
                // instruction: "3x1", "Tablet", "after meals" give "3x1 Tablet  after meals".
                joinFieldsPerLabel(rpt, QStringLiteral("txtPemakaian"), QStringLiteral("fldAturanPakai"),
                                   QStringLiteral(" "), QStringLiteral("fldSatuanResep"), QStringLiteral("  "),
                                   QStringLiteral("fldKeterangan"));
            }};
}

} // namespace

frmCetakLabelFarmasiRekap::frmCetakLabelFarmasiRekap() : LabelWindow(labelStyle()) {}

// For "Sore" the query takes issore and "Sore : 15:00 - 17:00", while the label's band reads "Sore
// : 17:00 - 18:00". An unknown time ends the call before any query, and an empty norec then
// answers with the no-document key instead. The last parameter is not read.
void frmCetakLabelFarmasiRekap::CetakLabelFarmasi(QString& norec, QString& waktuMinum, QString&) {
    const DosingTime* time = dosingTime(waktuMinum);
    if (!time) return refuse(norec.isEmpty() ? kNoDocumentKey : kBadDosingTime);
    printLabels(norec, {}, rekapJob(*time, norec, false, {}));
}

void frmCetakLabelFarmasiRekap::CetakLabelFarmasiRekapCeklis(QString& norec, QString& ProdukFk, QString& waktuMinum,
                                                             QString& view, QString&) {
    const DosingTime* time = dosingTime(waktuMinum);
    // The time is checked before printChecklist, so a bad time reads no product list.
    if (!time) return refuse(norec.isEmpty() ? kNoDocumentKey : kBadDosingTime);
    printChecklist(norec, ProdukFk, view, [&](const ProductList& products) {
        return rekapJob(*time, norec, true,
                        products.restricts ? QStringLiteral("AND pp.produkfk = ANY($2::integer[])") : QString());
    });
}
