/*
 * Prints two documents for one goods order, the goods-order proof and the goods-issue list, from
 * one shared query keyed by the order's norec. Each Cetak hands printProof a template name,
 * kOrderSql, the norec as its only parameter and a fill callback. Each callback writes the
 * letterhead, binds the template's fields to query columns and sets the signatory texts. The proof
 * looks up its four officers through SignatoryLookup, with a separate opener and recordset for
 * each. The issue list prints the officers' names and note just as the caller passes them.
 */
#include "departments/logistics/OrderProofs.h"

#include "departments/report_window/Letterhead.h"
#include "service/db/Koneksi.h"

using namespace logistics;
using platform::report::Report;

namespace logistics {

// A header without lines gives one row with empty line columns. Every line
// shows the header's total unit price and that times its quantity. The second
// keteranganorder is the order's description, its time on the 24-hour clock.
const QString kOrderSql = QStringLiteral(R"sql(
SELECT so.tglorder, so.noorder, jp.name, ru2.namaruangan AS ruangantujuan, so.keteranganorder,
       ru.namaruangan AS ruangan, 'KA. ' || dp.namadepartemen AS kepalabagian, pg.namalengkap,
       concat(jp.name, ' ', ru.namaruangan, ' Tgl ', to_char(so.tglorder, 'DD-MM-YYYY HH24:MI:SS'))
           AS keteranganorder,
       pr.id AS idproduk, pr.kdproduk AS kdsirs, pr.namaproduk, ss.satuanstandar, op.qtyproduk,
       so.totalhargasatuan AS hargasatuan, so.totalhargasatuan * op.qtyproduk AS total
FROM strukorder_t so
LEFT JOIN orderpelayanan_t op ON op.strukorderfk = so.norec
LEFT JOIN produk_m pr ON pr.id = op.objectprodukfk
LEFT JOIN satuanstandar_m ss ON ss.id = pr.objectsatuanstandarfk
LEFT JOIN jenis_permintaan_m jp ON jp.id = so.jenispermintaanfk
LEFT JOIN ruangan_m ru ON ru.id = so.objectruanganfk
LEFT JOIN ruangan_m ru2 ON ru2.id = so.objectruangantujuanfk
LEFT JOIN departemen_m dp ON dp.id = ru.objectdepartemenfk
LEFT JOIN pegawai_m pg ON pg.id = so.objectpegawaiorderfk
WHERE so.norec = $1
)sql");

} // namespace logistics

// Only the goods-order proof picks the per-user store variant; the issue-list class declares no
// constructor of its own.
frmCetakBuktiOrderBarang::frmCetakBuktiOrderBarang() : ProofWindow(report_window::LoadVariant::UserStore) {}

void frmCetakBuktiOrderBarang::Cetak(QString& view, QString& strNoKirim, QString& pegawaiMengetahui,
                                     QString& pegawaiMeminta, QString& jabatanMeminta,
                                     QString& jabatanMengetahui, QString& pegawaiPenyerah,
                                     QString& pegawaiPenerima, QString& JabatanPenyerah,
                                     QString& JabatanPenerima, QString& /*test*/, QString& strUser) {
    using namespace service::db;
    // The fill callback captures Cetak's parameters by reference, so it reads the caller's strings
    // as they are at the moment printProof calls it. The single parameter becomes $1 in kOrderSql.
    printProof(view, {.templateName = QStringLiteral("cr_BuktiOrderBarang"),
                      .sql = kOrderSql,
                      .params = {strNoKirim},
                      .keyMustSelect = true,
                      .fill = [&](Report& rpt) {
                          // Each officer goes through its own recordset pair (4, 3, 6 and 7), and
                          // each lookup gets the caller's employee id as it was passed.
                          const Signatory acknowledging = SignatoryLookup(pegawaiMengetahui, {OpenRs4, Rs4});
                          const Signatory requesting = SignatoryLookup(pegawaiMeminta, {OpenRs3, Rs3});
                          const Signatory handing = SignatoryLookup(pegawaiPenyerah, {OpenRs6, Rs6});
                          const Signatory receiving = SignatoryLookup(pegawaiPenerima, {OpenRs7, Rs7});
                          rpt.SetText("txtPrintedBy", strUser);
                          // The proof's letterhead includes the postcode in the address, writes
                          // the phone to txtTelpRs and passes an empty contact list. The issue
                          // list uses the default letterhead instead.
                          report_window::fillLetterhead(rpt, report_window::LetterheadShape()
                                                                 .address(report_window::LetterheadShape::Address::WithPostcode)
                                                                 .phone(QStringLiteral("txtTelpRs"))
                                                                 .contact({}));
                          // Each key must match a field in the template, and each formula must
                          // name a column of kOrderSql. fldTotal gets the header's total unit
                          // price times the line quantity, so 50000 with a quantity of 3 prints
                          // 150000 on that line.
                          bindFields(rpt, {{"fldTglOrder", "{Ado.tglorder}"},
                                           {"fldNoOrder", "{Ado.noorder}"},
                                           {"fldRuangan", "{Ado.ruangan}"},
                                           {"fldKeteranganOrder", "{Ado.keteranganorder}"},
                                           {"fldRuanganTujuan", "{Ado.ruangantujuan}"},
                                           {"fldIdProduk", "{ado.idproduk}"},
                                           {"fldNamaProduk", "{Ado.namaproduk}"},
                                           {"fldSatuanStandar", "{ado.satuanstandar}"},
                                           {"fldQtyProduk", "{Ado.qtyproduk}"},
                                           {"fldKdSirs", "{Ado.kdsirs}"},
                                           {"fldTotal", "{Ado.total}"}});
                          // Each officer gets three texts: the position as the caller passes it,
                          // and the name and NIP from that officer's lookup.
                          rpt.SetText("txtJabatanMengetahui", jabatanMengetahui);
                          rpt.SetText("txtNamaMengetahui", acknowledging.name);
                          rpt.SetText("txtNipMengetahui", acknowledging.nip);
                          rpt.SetText("txtJabatanMeminta", jabatanMeminta);
                          rpt.SetText("txtNamaMeminta", requesting.name);
                          rpt.SetText("txtNipMeminta", requesting.nip);
                          rpt.SetText("txtJabatanPenyerah", JabatanPenyerah);
                          rpt.SetText("txtNamaPenyerah", handing.name);
                          rpt.SetText("txtNipPenyerah", handing.nip);
                          rpt.SetText("txtJabatanPenerima", JabatanPenerima);
                          rpt.SetText("txtNamaPenerima", receiving.name);
                          rpt.SetText("txtNipPenerima", receiving.nip);
                      }});
}

void frmCetakDaftarPengeluaranBarang::Cetak(QString& strNoKirim, QString& pegawaiMegetahui,
                                            QString& pegawaiMeminta, QString& keterangan, QString& view,
                                            QString& strUser) {
    printProof(view, {.templateName = QStringLiteral("cr_DaftarPengeluaranBarang"),
                      .sql = kOrderSql,
                      .params = {strNoKirim},
                      .keyMustSelect = true,
                      .fill = [&](Report& rpt) {
                          // The issue list uses the default letterhead with no shape, unlike the
                          // proof.
                          report_window::fillLetterhead(rpt);
                          rpt.SetText("txtPrintedBy", strUser);
                          // ruangantujuan and tglorder are each bound to two template fields.
                          // fldHargaSatuan shows the header's totalhargasatuan, so every line of
                          // one order shows the same unit price.
                          bindFields(rpt, {{"fldRuanganTujuan", "{Ado.ruangantujuan}"},
                                           {"fldRuanganTujuan2", "{Ado.ruangantujuan}"},
                                           {"fldTglOrder", "{Ado.tglorder}"},
                                           {"fldTglOrder2", "{Ado.tglorder}"},
                                           {"fldSatuanStandar", "{Ado.satuanstandar}"},
                                           {"fldIdProduk", "{Ado.idproduk}"},
                                           {"fldNamaProduk", "{Ado.namaproduk}"},
                                           {"fldNoOrder", "{Ado.noorder}"},
                                           {"fldQtyProduk", "{Ado.qtyproduk}"},
                                           {"fldHargaSatuan", "{Ado.hargasatuan}"}});
                          // These are printed exactly as passed, with no employee lookup, so the
                          // caller must pass ready-to-print names.
                          rpt.SetText("txtNamaMengetahui", pegawaiMegetahui);
                          rpt.SetText("txtNamaMeminta", pegawaiMeminta);
                          rpt.SetText("txtKeterangan", keterangan);
                      }});
}
