/*
 * Prints the drug or consumable sales report of a period, in detail or as a recap. The product
 * kind is fixed when the window is built. Each print picks the template and slot, builds the
 * staff, room and patient-group filters with PeriodQuery, and pastes them with the kind filter
 * into the query. The query then goes to the report together with the period. The period texts,
 * the room text and the field bindings fill the template before it is shown or printed under the
 * key of its layout.
 */
#include "departments/pharmacy/reports/DrugSalesWindow.h"

#include "departments/pharmacy/PharmacyTexts.h"
#include "departments/pharmacy/reports/PeriodReport.h"

namespace pharmacy::reports {

namespace {

// Prescription lines (%1: prescriber, room, patient group) and "OB" sale
// lines with their responsible staff member (%2: staff member, room), both
// of the window's product kinds (%3); the detail lists them as they come.
const char* kDetailSql = R"sql(
SELECT sr.norec, to_char(sr.tglresep, 'DD-MM-YYYY') AS tglresep, sr.noresep, upper(ps.namapasien) AS namapasien,
       ps.nocm, ru.namaruangan AS ruangan, pr.namaproduk, pp.jumlah, pp.hargajual, pg.namalengkap,
       coalesce(pp.hargadiscount, 0) AS diskon, coalesce(pp.jasa, 0) AS jasa, 0 AS ppn
FROM strukresep_t sr
JOIN pelayananpasien_t pp ON pp.strukresepfk = sr.norec
JOIN ruangan_m ru ON ru.id = sr.ruanganfk
JOIN produk_m pr ON pr.id = pp.produkfk
JOIN antrianpasiendiperiksa_t apd ON apd.norec = pp.noregistrasifk
JOIN pasiendaftar_t pd ON pd.norec = apd.noregistrasifk
JOIN pasien_m ps ON ps.id = pd.nocmfk
LEFT JOIN pegawai_m pg ON pg.id = sr.penulisresepfk
WHERE sr.tglresep BETWEEN $1::timestamp AND $2::timestamp%1 AND %3
UNION ALL
SELECT sp.norec, to_char(sp.tglstruk, 'DD-MM-YYYY'), sp.nostruk, upper(sp.namapasien_klien), '-', ru.namaruangan,
       pr.namaproduk, spd.qtyproduk, spd.hargasatuan, pg.namalengkap, coalesce(spd.hargadiscount, 0),
       coalesce(spd.hargatambahan, 0), 0
FROM strukpelayanan_t sp
JOIN strukpelayanandetail_t spd ON spd.nostrukfk = sp.norec
JOIN produk_m pr ON pr.id = spd.objectprodukfk
JOIN pegawai_m pg ON pg.id = sp.objectpegawaipenanggungjawabfk
JOIN ruangan_m ru ON ru.id = sp.objectruanganfk
WHERE sp.tglstruk BETWEEN $1::timestamp AND $2::timestamp AND left(sp.nostruk, 2) = 'OB'%2 AND %3
)sql";

// The same lines summed per product, unit price, discount and fee, whatever
// the room or the kind of sale.
const char* kRecapSql = R"sql(
SELECT x.namaproduk, sum(x.jumlah) AS jumlah, x.hargajual, x.diskon, x.jasa, 0 AS ppn
FROM (SELECT pr.namaproduk, pp.jumlah, pp.hargajual, coalesce(pp.hargadiscount, 0) AS diskon,
             coalesce(pp.jasa, 0) AS jasa
      FROM strukresep_t sr
      JOIN pelayananpasien_t pp ON pp.strukresepfk = sr.norec
      JOIN ruangan_m ru ON ru.id = sr.ruanganfk
      JOIN produk_m pr ON pr.id = pp.produkfk
      JOIN antrianpasiendiperiksa_t apd ON apd.norec = pp.noregistrasifk
      JOIN pasiendaftar_t pd ON pd.norec = apd.noregistrasifk
      JOIN pasien_m ps ON ps.id = pd.nocmfk
      LEFT JOIN pegawai_m pg ON pg.id = sr.penulisresepfk
      WHERE sr.tglresep BETWEEN $1::timestamp AND $2::timestamp%1 AND %3
      UNION ALL
      SELECT pr.namaproduk, spd.qtyproduk, spd.hargasatuan, coalesce(spd.hargadiscount, 0),
             coalesce(spd.hargatambahan, 0)
      FROM strukpelayanan_t sp
      JOIN strukpelayanandetail_t spd ON spd.nostrukfk = sp.norec
      JOIN produk_m pr ON pr.id = spd.objectprodukfk
      JOIN pegawai_m pg ON pg.id = sp.objectpegawaipenanggungjawabfk
      JOIN ruangan_m ru ON ru.id = sp.objectruanganfk
      WHERE sp.tglstruk BETWEEN $1::timestamp AND $2::timestamp AND left(sp.nostruk, 2) = 'OB'%2 AND %3) x
GROUP BY x.namaproduk, x.hargajual, x.diskon, x.jasa
)sql";

// A product without a detail kind is no consumable: the drugs list it.
const QString kDrugs = QStringLiteral("coalesce(pr.objectdetailjenisprodukfk, 0) NOT IN (1518, 1519)");
// A null detail kind fails this test but passes kDrugs, so each product falls under exactly one of
// the two filters.
const QString kConsumables = QStringLiteral("pr.objectdetailjenisprodukfk IN (1518, 1519)");

// These are the names of the detail query's first SELECT; the sale branch of the UNION ALL has no
// aliases and takes these names by position.
const FieldBindings kDetailFields = {
    {"fldtglresep", "tglresep"},
    {"fldnoresep", "noresep"},
    {"fldnocm", "nocm"},
    {"fldnamapasien", "namapasien"},
    {"fldnamalengkap", "namalengkap"},
    {"fldnamaproduk", "namaproduk"},
    {"fldjumlah", "jumlah"},
    {"fldhargajual", "hargajual"},
    {"fldjasa", "jasa"},
    {"fldppn", "ppn"},
    {"flddiskon", "diskon"},
};
// A recap row is one group of product, unit price, discount and fee, with its quantities summed.
// Two lines of one product at one price with no discount or fee, of 2 and 3, give one row of 5. A
// third line at another price gets a row of its own.
const FieldBindings kRecapFields = {
    {"fldnamaproduk", "namaproduk"},
    {"fldjumlah", "jumlah"},
    {"fldhargajual", "hargajual"},
    {"fldjasa", "jasa"},
    {"fldppn", "ppn"},
    {"flddiskon", "diskon"},
};

} // namespace

// kinds_ is read only by print, to choose between the drug filter and the consumable filter.
DrugSalesWindow::DrugSalesWindow(ProductKinds kinds, const QString& caption)
    : ReportForm(report_window::DirectPrint::DefaultPrinter,
                 periodWindowStyle(kKeyLaporanPenjualan, caption, true)),
      kinds_(kinds) {}

// recap chooses between the two templates, slots, queries, binding lists and print keys; both
// layouts use every other argument the same way.
void DrugSalesWindow::print(bool recap, const QString& namaPrinted, const QString& tglAwal,
                            const QString& tglAkhir, const QString& idRuangan,
                            const QString& idKelompokPasien, const QString& idPegawai, const QString& view) {
    beginPrintProcedure();
    // The detail and recap layouts get different slots from newReport.
    const int slot = recap ? kRecapSlot : kDetailSlot;
    auto& rpt = newReport(
        recap ? QStringLiteral("crPenjualanObatRekap") : QStringLiteral("crPenjualanObatDetail"), slot);

    PeriodQuery q(tglAwal, tglAkhir);
    // A prescription line is filtered by its prescriber, its prescription's room and its
    // registration's last patient group.
    const QString prescriptions =
        q.idEquals(QStringLiteral("sr.penulisresepfk"), idPegawai) +
        q.idEquals(QStringLiteral("sr.ruanganfk"), idRuangan) +
        q.idEquals(QStringLiteral("pd.objectkelompokpasienlastfk"), idKelompokPasien);
    // The sale branch joins no registration, so only staff and room can filter a sale line; the
    // patient-group filter never applies to sales.
    const QString sales = q.idEquals(QStringLiteral("sp.objectpegawaipenanggungjawabfk"), idPegawai) +
                          q.idEquals(QStringLiteral("sp.objectruanganfk"), idRuangan);
    const QString room = roomText(idRuangan);
    // One multi-argument arg fills %1, %2 and %3 together, and the kind filter is added to both
    // branches after each branch's own filters.
    const QString sql = QString::fromUtf8(recap ? kRecapSql : kDetailSql)
                            .arg(prescriptions, sales, kinds_ == ProductKinds::Drugs ? kDrugs : kConsumables);
    // The report gets the finished text together with the period held by q.
    addPeriodCommand(rpt, q, sql);

    // Takes the printed-by name and both dates of the period; the room text computed above goes
    // into txtRuangan next.
    fillPeriodTexts(rpt, namaPrinted, tglAwal, tglAkhir);
    rpt.SetText(QStringLiteral("txtRuangan"), room);
    bindFields(rpt, recap ? kRecapFields : kDetailFields);

    // The detail layout prints under the per-doctor key and the recap under the recap key.
    ShowOrPrint(rpt, view, recap ? kKeyLaporanRekapPenjualanObat : kKeyLaporanPenjualanObatPerDokter);
}

} // namespace pharmacy::reports
