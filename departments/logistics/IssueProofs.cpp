/*
 * Prints the two proofs of one goods issue on the cr_BuktiPengeluaranBarang template through
 * ProofWindow::printProof. Both first confirm with kIssueExistsSql that the strukkirim_t norec
 * exists. Each then hands the report its own query, built from the shared join macros, binds the
 * common fields and writes the letterhead and printed-by name. Cetak adds batch, stock and expiry
 * fields and looks up three signatories through the separate shared recordsets Rs2, Rs4 and Rs3.
 * CetakPaket adds price fields and writes placeholder signatories.
 */
#include "departments/logistics/IssueProofs.h"

#include "departments/report_window/Letterhead.h"
#include "service/db/Koneksi.h"

using namespace logistics;
using platform::report::Report;

namespace {

// With keyMustSelect and keySql both set, printProof stops with kNoData when this gives no row,
// before the main query runs. An existing issue whose lines are all filtered out of the main query
// therefore still goes on to print, with no lines.
const QString kIssueExistsSql = QStringLiteral("SELECT 1 FROM strukkirim_t WHERE norec = $1");

// The joins both proofs share: the issue's lines, order, products, rooms
// with their departments, sender and receiver.
#define ISSUE_JOINS                                                                                          \
    "LEFT JOIN kirimproduk_t kp ON kp.nokirimfk = sk.norec\n"                                                \
    "LEFT JOIN strukpelayanan_t sp ON sp.norec = kp.nostrukterimafk\n"                                       \
    "LEFT JOIN strukorder_t so ON so.norec = sk.noorderfk\n"                                                 \
    "LEFT JOIN produk_m pr ON pr.id = kp.objectprodukfk\n"

// Pasted as adjacent string literals; each join ends in a newline so the next piece starts on its
// own line. Every join here hangs off sk or pr only, which is why kIssueSql can put its stock join
// between the two macros.
#define ISSUE_MASTERS                                                                                        \
    "LEFT JOIN satuanstandar_m ss ON ss.id = pr.objectsatuanstandarfk\n"                                     \
    "LEFT JOIN jenis_permintaan_m jp ON jp.id = sk.jenispermintaanfk\n"                                      \
    "LEFT JOIN ruangan_m ru ON ru.id = sk.objectruanganasalfk\n"                                             \
    "LEFT JOIN departemen_m dp ON dp.id = ru.objectdepartemenfk\n"                                           \
    "LEFT JOIN ruangan_m ru2 ON ru2.id = sk.objectruangantujuanfk\n"                                         \
    "LEFT JOIN departemen_m dp2 ON dp2.id = ru2.objectdepartemenfk\n"                                        \
    "LEFT JOIN pegawai_m pg ON pg.id = sk.objectpegawaipengirimfk\n"                                         \
    "LEFT JOIN pegawai_m pg2 ON pg2.id = sk.objectpegawaipenerimafk\n"

// One row per issue line, batch (compared in capitals) and expiry date of
// the stock rows of the line's receipt and product in the sending room,
// with their quantity summed; stock rows below zero count for nothing, and a
// line without a stock row is not printed. The line's own key is grouped
// too, so two lines of the same product and receipt both print.
const QString kIssueSql = QStringLiteral(
    "SELECT sk.tglkirim, so.tglorder, sk.nokirim, so.noorder, jp.name, ru.namaruangan,\n"
    "       concat(ru.kdruangan, ' - ', ru.namaruangan) AS ruangankirim, ru2.namaruangan,\n"
    "       concat(ru2.kdruangan, ' - ', ru2.namaruangan) AS ruangantujuan, pg.namalengkap,\n"
    "       pr.id AS idproduk, pr.kdproduk AS kdsirs, pr.namaproduk, ss.satuanstandar, kp.qtyproduk, "
    "kp.qtyorder,\n"
    "       sk.keteranganlainnyakirim, 'Ka. ' || dp.namadepartemen AS pnjpengirim, spd.tglkadaluarsa,\n"
    "       pg.namalengkap AS pegawaipengirim, 'NIP. ' || pg.nippns AS nippengirim,\n"
    "       'Ka. ' || dp2.namadepartemen AS pnjpenerima, pg2.namalengkap AS pegawaipenerima,\n"
    "       'NIP. ' || pg2.nippns AS nippenerima, sp.tglfaktur, upper(spd.nobatch) AS nobatch,\n"
    "       sum(spd.qtyproduk) AS sisastok\n"
    "FROM strukkirim_t sk\n" ISSUE_JOINS
    "LEFT JOIN stokprodukdetail_t spd ON spd.nostrukterimafk = kp.nostrukterimafk\n"
    "     AND spd.objectprodukfk = kp.objectprodukfk AND spd.objectruanganfk = "
    "sk.objectruanganasalfk\n" ISSUE_MASTERS
    "WHERE sk.norec = $1 AND kp.qtyproduk <> 0 AND spd.qtyproduk >= 0\n"
    "GROUP BY kp.norec, sk.tglkirim, so.tglorder, sk.nokirim, so.noorder, jp.name, ru.kdruangan, "
    "ru.namaruangan,\n"
    "         ru2.kdruangan, ru2.namaruangan, pg.namalengkap, pr.id, pr.kdproduk, pr.namaproduk,\n"
    "         ss.satuanstandar, kp.qtyproduk, kp.qtyorder, sk.keteranganlainnyakirim, dp.namadepartemen,\n"
    "         spd.tglkadaluarsa, pg.nippns, dp2.namadepartemen, pg2.namalengkap, pg2.nippns, sp.tglfaktur,\n"
    "         upper(spd.nobatch)\n"
    "ORDER BY pr.namaproduk");

// One row per issue line whose quantity is not zero, with no stock join and so no grouping. total
// is the unit price times the issued quantity: a price of 2500 and a quantity of 4 give 10000.
const QString kPackageSql = QStringLiteral(
    "SELECT sk.tglkirim, so.tglorder, sk.nokirim, so.noorder, jp.name, ru.namaruangan,\n"
    "       concat(ru.kdruangan, ' - ', ru.namaruangan) AS ruangankirim, ru2.namaruangan,\n"
    "       concat(ru2.kdruangan, ' - ', ru2.namaruangan) AS ruangantujuan, pg.namalengkap,\n"
    "       pr.id AS idproduk, pr.kdproduk AS kdsirs, pr.namaproduk, ss.satuanstandar, kp.qtyproduk, "
    "kp.qtyorder,\n"
    "       kp.hargasatuan, kp.hargasatuan * kp.qtyproduk AS total, sk.keteranganlainnyakirim,\n"
    "       'Ka. ' || dp.namadepartemen AS pnjpengirim, pg.namalengkap AS pegawaipengirim,\n"
    "       'NIP. ' || pg.nippns AS nippengirim, 'Ka. ' || dp2.namadepartemen AS pnjpenerima,\n"
    "       pg2.namalengkap AS pegawaipenerima, 'NIP. ' || pg2.nippns AS nippenerima, sp.tglfaktur\n"
    "FROM strukkirim_t sk\n" ISSUE_JOINS ISSUE_MASTERS "WHERE sk.norec = $1 AND kp.qtyproduk <> 0\n"
    "ORDER BY pr.namaproduk");

// The fields both proofs bind.
const FieldSources kCommonFields = {
    {"fldTglKirim", "{Ado.tglkirim}"},
    {"fldTglOrder", "{Ado.tglorder}"},
    {"fldTglFaktur", "{Ado.tglfaktur}"},
    {"fldTglFaktur2", "{Ado.tglfaktur}"},
    {"fldNoKirim", "{Ado.nokirim}"},
    {"fldNoOrder", "{Ado.noorder}"},
    {"fldRuanganKirim", "{Ado.ruangankirim}"},
    {"fldKeterangan", "{Ado.keteranganlainnyakirim}"},
    {"fldRuanganTujuan", "{Ado.ruangantujuan}"},
    {"fldIdProduk", "{ado.idproduk}"},
    {"fldNamaProduk", "{Ado.namaproduk}"},
    {"fldSatuanStandar", "{ado.satuanstandar}"},
    {"fldQtyOrder", "{Ado.qtyorder}"},
    {"fldQtyProduk", "{Ado.qtyproduk}"},
    {"fldKdSirs", "{Ado.kdsirs}"},
};

// Writes the letterhead with an address that includes the postcode, the phone text on txtTelpRs
// and an empty contact setting, then the printed-by name.
void fillLetterhead(Report& rpt, const QString& strUser) {
    using Shape = report_window::LetterheadShape;
    report_window::fillLetterhead(
        rpt, Shape().address(Shape::Address::WithPostcode).phone(QStringLiteral("txtTelpRs")).contact({}));
    rpt.SetText("txtPrintedBy", strUser);
}

} // namespace

void frmCetakBuktiPengeluaranBarang::Cetak(QString& view, QString& strNoKirim, QString& pegawaiPenyerah,
                                           QString& pegawaiMengetahui, QString& pegawaiPenerima,
                                           QString& JabatanPenyerah, QString& jabatanMengetahui,
                                           QString& JabatanPenerima, QString& /*test*/, QString& strUser) {
    using namespace service::db;
    // failure is left at NoHandler, so an error in any step leaves this method for the caller.
    // keyMustSelect with keySql sends the existence check ahead of the main query.
    printProof(view, {.templateName = QStringLiteral("cr_BuktiPengeluaranBarang"),
                      .sql = kIssueSql,
                      .params = {strNoKirim},
                      .keyMustSelect = true,
                      .keySql = kIssueExistsSql,
                      .fill = [&](Report& rpt) {
                          // These lookups run inside fill, after the main query has opened Rs1.
                          // Each signatory uses a different shared recordset, so no lookup
                          // overwrites another's rows or Rs1. An empty id keeps "-" and "NIP. -"
                          // and runs no query.
                          const Signatory handing = SignatoryLookup(pegawaiPenyerah, {OpenRs2, Rs2});
                          const Signatory acknowledging = SignatoryLookup(pegawaiMengetahui, {OpenRs4, Rs4});
                          const Signatory receiving = SignatoryLookup(pegawaiPenerima, {OpenRs3, Rs3});
                          fillLetterhead(rpt, strUser);
                          bindFields(rpt, kCommonFields);
                          // Only kIssueSql selects nobatch, sisastok and tglkadaluarsa, so these
                          // bindings belong to this proof alone.
                          bindFields(rpt, {{"fldNoBatch", "{ado.nobatch}"},
                                           {"fldSisaStok", "{ado.sisastok}"},
                                           {"fldTglKadaluarsa", "{Ado.tglkadaluarsa}"}});
                          // The positions are printed as the caller passes them. The jabatan that
                          // the signatory query reads is not used.
                          rpt.SetText("txtJabatanPenyerah", JabatanPenyerah);
                          rpt.SetText("txtJabatanMengetahui", jabatanMengetahui);
                          rpt.SetText("txtJabatanPenerima", JabatanPenerima);
                          // Names and NIPs come from the three lookups, in the same order as the
                          // positions above.
                          rpt.SetText("txtNamaPenyerah", handing.name);
                          rpt.SetText("txtNamaMengetahui", acknowledging.name);
                          rpt.SetText("txtNamaPenerima", receiving.name);
                          rpt.SetText("txtNipPenyerah", handing.nip);
                          rpt.SetText("txtNipMengetahui", acknowledging.nip);
                          rpt.SetText("txtNipPenerima", receiving.nip);
                      }});
}

// The parameter order differs from Cetak: the issue norec comes first, then view. No signatory ids
// are taken.
void frmCetakBuktiPengeluaranBarang::CetakPaket(QString& strNoKirim, QString& view, QString& strUser) {
    printProof(view,
               {.templateName = QStringLiteral("cr_BuktiPengeluaranBarang"),
                .sql = kPackageSql,
                .params = {strNoKirim},
                .keyMustSelect = true,
                .keySql = kIssueExistsSql,
                .fill = [&](Report& rpt) {
                    fillLetterhead(rpt, strUser);
                    bindFields(rpt, kCommonFields);
                    // hargasatuan and total exist only in kPackageSql.
                    bindFields(rpt, {{"fldHargaSatuan", "{Ado.hargasatuan}"}, {"fldTotal", "{Ado.total}"}});
                    // A default Signatory holds "-" and "NIP. -". The loop builds the same object
                    // names Cetak writes, for example "txtNama" + "Penyerah" gives
                    // txtNamaPenyerah. The txtJabatan texts are not written here.
                    const Signatory placeholder;
                    for (const char* officer : {"Penyerah", "Mengetahui", "Penerima"}) {
                        rpt.SetText(QStringLiteral("txtNama") + officer, placeholder.name);
                        rpt.SetText(QStringLiteral("txtNip") + officer, placeholder.nip);
                    }
                }});
}
