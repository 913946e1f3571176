/*
 * Prints the two proofs of a goods receipt from one receipt key. Each Cetak hands printProof a
 * template, a query bound to the key and a fill callback that sets the sheet's texts, hides or
 * binds objects and registers section format handlers. The short proof reuses the layout of a
 * prescription receipt, so its query renames receipt columns to that layout's names and its fill
 * hides what a receipt cannot fill. The full proof adds three signatories looked up from employee
 * ids and an amount in words worked out each time Section1 formats.
 */
#include "departments/logistics/ReceiptProofs.h"

#include "common/format/Format.h"
#include "common/words/Terbilang.h"
#include "departments/report_window/Letterhead.h"
#include "service/db/Koneksi.h"

using namespace logistics;
using platform::report::Report;
using service::db::Rs1;

namespace {

// The receipt's values under the column names of a prescription receipt, so
// the sheet shares that layout; the database's first row only.
const QString kDetailSql = QStringLiteral(R"sql(
SELECT sp.nostruk AS noresep, '-' AS noregistrasi, sp.nostruk_intern AS nocm, sp.tglfaktur AS tglregistrasi,
       sp.namapasien_klien AS namapasienjk, pg.namalengkap, sp.noteleponfaks, sp.namatempattujuan,
       ru.namaruangan, ru.namaruangan AS ruanganpasien, sp.namarekanan AS penjamin, '' AS umur,
       sp.tglfaktur AS tgllahir,
       (spd.hargasatuan - spd.hargadiscount) * spd.qtyproduk + spd.hargatambahan AS totalharga,
       (spd.hargasatuan - spd.hargadiscount) * spd.qtyproduk + spd.hargatambahan AS totalbiaya,
       pr.namaproduk AS namaprodukstandar, spd.qtyproduk AS qtyhrg, spd.qtyproduk AS jumlah,
       coalesce(spd.hargadiscount * spd.qtyproduk, 0) AS totaldiscound, spd.resepke AS rke, jk.jeniskemasan
FROM strukpelayanan_t sp
JOIN strukpelayanandetail_t spd ON spd.nostrukfk = sp.norec
LEFT JOIN produk_m pr ON pr.id = spd.objectprodukfk
LEFT JOIN jeniskemasan_m jk ON jk.id = spd.objectjeniskemasanfk
LEFT JOIN ruangan_m ru ON ru.id = sp.objectruanganfk
LEFT JOIN pegawai_m pg ON pg.id = sp.objectpegawaipenanggungjawabfk
WHERE sp.norec = $1
LIMIT 1
)sql");

// The objects of the prescription layout a goods receipt has no value for.
const char* const kSuppressed[] = {"txtLblNoRegistrasi", "txtLblUmur", "txtLblTglLahir",
                                   "txtLblDokter",       "txtLblRke",  "txtLblKemasan"};

// One row per line of the receipt; a receipt without lines gives one row
// with empty line columns. The line's own key is among the grouped columns,
// so two lines equal in every shown value both print and both count in the
// amount. A receipt realised in several stages shows its latest realisation
// date: joining the realisation rows themselves would list every line once
// per stage and count it as often in the amount in words.
const QString kProofSql = QStringLiteral(R"sql(
SELECT sp.nostruk, sp.nofaktur, to_char(sp.tglstruk, 'DD-MM-YYYY') AS tglstruk, sp.tglspk,
       to_char(sp.tglfaktur, 'DD-MM-YYYY') AS tglfaktur, to_char(sp.tglkontrak, 'DD-MM-YYYY') AS tglkontrak,
       to_char(sr.tglrealisasi, 'DD-MM-YYYY') AS tglrealisasi,
       coalesce(ap.asalproduk, '-') AS asalproduk, coalesce(rk.namarekanan, '-') AS rekanan,
       coalesce(sp.nokontrak, '-') AS nokontrak, coalesce(sp.nosppb, '-') AS nosppb,
       CASE WHEN ru.namaruangan IS NULL THEN '-' ELSE concat(ru.kdruangan, ' - ', ru.namaruangan) END AS gudang,
       sp.keteranganambil, pr.id AS idproduk, pr.namaproduk, ss.satuanstandar,
       coalesce(upper(spd.nobatch), '-') AS nobatch, spd.tglkadaluarsa,
       spd.qtyproduk, spd.hargasatuan, spd.persenppn, spd.persendiscount,
       (spd.qtyproduk * spd.hargasatuan)::float8 AS subtotal,
       (spd.persendiscount * spd.hargasatuan / 100 * spd.qtyproduk)::float8 AS diskon,
       (spd.persenppn * (spd.qtyproduk * spd.hargasatuan - spd.persendiscount * spd.hargasatuan / 100 * spd.qtyproduk)
        / 100)::float8 AS ppn,
       (spd.qtyproduk * spd.hargasatuan - spd.persendiscount * spd.hargasatuan / 100 * spd.qtyproduk
        + spd.persenppn * (spd.qtyproduk * spd.hargasatuan - spd.persendiscount * spd.hargasatuan / 100 * spd.qtyproduk)
          / 100)::float8 AS total
FROM strukpelayanan_t sp
LEFT JOIN strukpelayanandetail_t spd ON spd.nostrukfk = sp.norec
LEFT JOIN produk_m pr ON pr.id = spd.objectprodukfk
LEFT JOIN asalproduk_m ap ON ap.id = spd.objectasalprodukfk
LEFT JOIN satuanstandar_m ss ON ss.id = spd.objectsatuanstandarfk
LEFT JOIN ruangan_m ru ON ru.id = sp.objectruanganfk
LEFT JOIN rekanan_m rk ON rk.id = sp.objectrekananfk
LEFT JOIN (SELECT rr.penerimaanfk, max(sr.tglrealisasi) AS tglrealisasi
           FROM riwayatrealisasi_t rr
           JOIN strukrealisasi_t sr ON sr.norec = rr.objectstrukrealisasifk
           GROUP BY rr.penerimaanfk) sr ON sr.penerimaanfk = sp.norec
WHERE sp.norec = $1
GROUP BY spd.norec, sp.nostruk, sp.nofaktur, sp.tglstruk, sp.tglspk, sp.tglfaktur, sp.tglkontrak, sr.tglrealisasi,
         ap.asalproduk, rk.namarekanan, rk.kdrekanan, sp.nokontrak, sp.nosppb, ru.kdruangan, ru.namaruangan,
         sp.keteranganambil, pr.id, pr.namaproduk, ss.satuanstandar, spd.nobatch, spd.tglkadaluarsa,
         spd.qtyproduk, spd.hargasatuan, spd.persenppn, spd.persendiscount
)sql");

// Maps each report field of the full proof to a column of kProofSql. On the single row of a
// receipt without lines these line columns are empty.
const FieldSources kProofFields = {
    {"fldTglRealisasi", "{Ado.tglrealisasi}"},
    {"fldNoFaktur", "{Ado.nofaktur}"},
    {"fldNoStruk", "{Ado.nostruk}"},
    {"fldRekanan", "{Ado.rekanan}"},
    {"fldGudang", "{Ado.gudang}"},
    {"fldAsalProduk", "{Ado.asalproduk}"},
    {"fldNoSppb", "{Ado.nosppb}"},
    {"fldNoKontrak", "{Ado.nokontrak}"},
    {"fldTglFaktur", "{Ado.tglfaktur}"},
    {"fldTglRealisasi2", "{Ado.tglrealisasi}"},
    {"fldTglKontrak", "{Ado.tglkontrak}"},
    {"fldKeteranganAmbil", "{Ado.keteranganambil}"},
    {"fldIdProduk", "{ado.idproduk}"},
    {"fldNamaProduk", "{Ado.namaproduk}"},
    {"fldSatuanStandar", "{ado.satuanstandar}"},
    {"fldHargaSatuan", "{Ado.hargasatuan}"},
    {"fldQtyProduk", "{Ado.qtyproduk}"},
    {"fldPersenDiscount", "{Ado.persendiscount}"},
    {"fldPersenPpn", "{Ado.persenppn}"},
    {"fldTotal", "{Ado.total}"},
    {"fldSubtotal", "{Ado.subtotal}"},
    {"fldDiskon", "{Ado.diskon}"},
    {"fldPpn", "{Ado.ppn}"},
    {"fldNoBatch", "{Ado.nobatch}"},
    {"fldTglKadaluarsa", "{Ado.tglkadaluarsa}"},
};

} // namespace

void frmCetakBuktiPenerimaanBarang::Cetak(QString& strNores, QString& view, QString& strUser) {
    // kDetailSql joins the lines with an inner JOIN and keeps one row with LIMIT 1, so a receipt
    // without lines yields no row. Its line total is (unit price − discount) × quantity + extra
    // charge: price 10000, discount 500, quantity 3 and extra 2000 give 9500 × 3 + 2000 = 30500,
    // and totaldiscound is 500 × 3 = 1500.
    printProof(view, {.templateName = QStringLiteral("cr_RincianPenerimaanBarang"),
                      .sql = kDetailSql,
                      .params = {strNores},
                      .failure = Failure::Silent,
                      .keyMustSelect = true,
                      .fill = [&](Report& rpt) {
                          // These three texts are read from Rs1 with "-" passed as the fallback
                          // instead of being bound as fields. ruanganpasien and namaruangan are
                          // the same column in kDetailSql, so both show the receipt's room.
                          rpt.SetText("txtRuanganPasien", Rs1.Text("ruanganpasien", "-"));
                          rpt.SetText("txtNamaRuangan", Rs1.Text("namaruangan", "-"));
                          rpt.SetText("txtPenjamin", Rs1.Text("penjamin", "-"));
                          rpt.SetText("txtPrintedBy", strUser);
                          // The prescription layout has labels that kDetailSql fills only with
                          // placeholders or unrelated values ('-' for registration, '' for age,
                          // the invoice date for birth date), so those objects are hidden.
                          for (const char* object : kSuppressed)
                              rpt.SetObjectVisible(QString::fromLatin1(object), false);
                          // fldTotalHarga and fldTotalHarga2 both take totalharga, and
                          // fldNamaProduk takes the product name under its namaprodukstandar
                          // alias. totalbiaya carries the same value as totalharga.
                          bindFields(rpt, {{"fldNoResep", "{Ado.noresep}"},
                                           {"fldTotalHarga", "{Ado.totalharga}"},
                                           {"fldNamaProduk", "{Ado.namaprodukstandar}"},
                                           {"fldQtyHrg", "{Ado.qtyhrg}"},
                                           {"fldJumlah", "{Ado.jumlah}"},
                                           {"fldTotalHarga2", "{Ado.totalharga}"},
                                           {"fldTotalDiscound", "{Ado.totaldiscound}"},
                                           {"fldTotalBiaya", "{Ado.totalbiaya}"}});
                          // The version text is set in Section9's format handler, so it is written
                          // each time that section formats rather than once with the other texts.
                          rpt.OnFormat("Section9", [](platform::report::FormatContext& section) {
                              section.SetText("txtVersi", report_window::versionText());
                          });
                      }});
}

QString frmCetakBuktiPenerimaanBarang2::amountInWords(const QVariant& amount) {
    const QString text = amount.isNull() ? QString() : common::format::plainNumber(amount.toDouble());
    return QStringLiteral("# ") + common::words::RupiahWordsFromText(text, QStringLiteral("rupiah")) +
           QStringLiteral(" #");
}

void frmCetakBuktiPenerimaanBarang2::Cetak(QString& view, QString& strNores, QString& Penerima,
                                           QString& Penyerah, QString& pegawaiMengetahui, QString& jabatan1,
                                           QString& jabatan2, QString& jabatanMengetahui, QString& /*test*/,
                                           QString& strUser) {
    using namespace service::db;
    // No failure mode is given, so printProof's default applies. kProofSql prices each line:
    // quantity 10 at 2000 with 5% discount and 10% VAT gives subtotal 20000, diskon 5 × 2000 / 100
    // × 10 = 1000, ppn 10 × (20000 − 1000) / 100 = 1900 and total 20000 − 1000 + 1900 = 20900.
    printProof(view, {.templateName = QStringLiteral("cr_BuktiPenerimaanBarang"),
                      .sql = kProofSql,
                      .params = {strNores},
                      .keyMustSelect = true,
                      .fill = [&](Report& rpt) {
                          // Each lookup gets its own open function and recordset: Rs2 for the
                          // receiver, Rs4 for the acknowledging officer and Rs3 for the one
                          // handing over. Their names and NIPs are held in Signatory values before
                          // any text is set.
                          const Signatory receiver = SignatoryLookup(Penerima, {OpenRs2, Rs2});
                          const Signatory acknowledging = SignatoryLookup(pegawaiMengetahui, {OpenRs4, Rs4});
                          const Signatory handing = SignatoryLookup(Penyerah, {OpenRs3, Rs3});

                          rpt.SetText("txtPrintedBy", strUser);
                          // This letterhead uses report_window's default shape, with no
                          // LetterheadShape argument.
                          report_window::fillLetterhead(rpt);
                          // kProofFields binds the realisation date twice, to fldTglRealisasi and
                          // fldTglRealisasi2.
                          bindFields(rpt, kProofFields);
                          rpt.SetText("txtJabatan1", jabatan1);
                          rpt.SetText("txtJabatan2", jabatan2);
                          rpt.SetText("txtJabatanMengetahui", jabatanMengetahui);
                          rpt.SetText("txtNamaMengetahui", acknowledging.name);
                          rpt.SetText("txtNamaPenerima", receiver.name);
                          rpt.SetText("txtNamaPenyerah", handing.name);
                          rpt.SetText("txtNipMengetahui", acknowledging.nip);
                          rpt.SetText("txtNipPenerima", receiver.nip);
                          rpt.SetText("txtNipPenyerah", handing.nip);
                          // The words come from the value the report holds in fldJumlahBayar when
                          // Section1 formats. kProofFields does not bind that field, so the words
                          // follow that report field and not any query column directly.
                          rpt.OnFormat("Section1", [](platform::report::FormatContext& section) {
                              section.SetText("txtTerbilang",
                                              amountInWords(section.fieldValue("fldJumlahBayar")));
                          });
                      }});
}
