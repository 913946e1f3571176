/*
 * Prints five letters about one order, each keyed by the order's norec. Each Cetak gives
 * printProof a template name, one query and the norec as $1, then fills the report in a callback.
 * Most queries are assembled from shared SQL fragment macros: ORDER_COLUMNS and LINE_COLUMNS
 * supply select-list pieces, while ORDER_LINES and ORDER_ROOMS supply joins. The callbacks read
 * signatory values from the first row of Rs1, or from Rs2 for the activity proposal. They then
 * write the letterhead, bind template fields to query columns and set the signatory texts. Two
 * letters also register an amount-in-words formatter for Section11.
 */
#include "departments/logistics/ProcurementLetters.h"

#include "departments/logistics/ReceiptProofs.h"
#include "departments/report_window/Letterhead.h"
#include "service/db/Koneksi.h"

using namespace logistics;
using platform::report::Report;
using service::db::Rs1;

namespace {

// Placeholder text used wherever a name, NIP, contract number or position has no value.
const QString kDash = QStringLiteral("-");

// The order, its lines with product and unit; every letter starts so.
#define ORDER_LINES                                                                                          \
    "FROM strukorder_t so\n"                                                                                 \
    "LEFT JOIN orderpelayanan_t op ON op.strukorderfk = so.norec\n"                                          \
    "LEFT JOIN produk_m pr ON pr.id = op.objectprodukfk\n"                                                   \
    "LEFT JOIN satuanstandar_m ss ON ss.id = op.objectsatuanstandarfk\n"

// The columns of the order and its rooms the two proposals and the price
// estimate share; tglkebutuhan here is the order's validation date.
#define ORDER_COLUMNS                                                                                        \
    "SELECT so.norec, so.tglorder, so.noorder, pg.namalengkap AS penanggungjawab, "                         \
    "so.tglvalidasi AS tglkebutuhan,\n"                                                                      \
    "       so.alamattempattujuan, so.keteranganlainnya, so.tglvalidasi, so.noorderintern, "                 \
    "so.keterangankeperluan,\n"                                                                              \
    "       so.keteranganorder, ru.namaruangan AS ruangan, ru.id AS ruid, ru2.namaruangan AS ruangantujuan,\n" \
    "       ru2.id AS ruidtujuan, so.totalhargasatuan, so.status AS \"Status\",\n"

// ORDER_COLUMNS reads pg, ru and ru2, so any query that uses it must also include these joins.
// Both column macros end in a comma, so in each query the select list must continue after them and
// the last column before ORDER_LINES must not end in one.
#define ORDER_ROOMS                                                                                          \
    "LEFT JOIN pegawai_m pg ON pg.id = so.objectpegawaiorderfk\n"                                           \
    "LEFT JOIN ruangan_m ru ON ru.id = so.objectruanganfk\n"                                                 \
    "LEFT JOIN ruangan_m ru2 ON ru2.id = so.objectruangantujuanfk\n"

// The line columns of the same three letters; the second tglkebutuhan is the
// line's last day of service.
#define LINE_COLUMNS                                                                                         \
    "       pr.kdproduk, pr.namaproduk, ss.satuanstandar, op.qtyproduk, op.hargasatuan, op.hargadiscount,\n"  \
    "       coalesce(op.hargappn, 0) AS hargappn, (op.qtyproduk * op.hargasatuan)::float8 AS total,\n"       \
    "       op.tglpelayananakhir AS tglkebutuhan, op.deskripsiprodukquo AS spesifikasi, pr.id AS prid,\n"

// ORDER_LINES is placed right after the select list; as in all these queries, the unit is joined
// through the line's own unit reference, not the product's. The CASE branches give 0 instead of
// dividing by a zero discount or tax amount. With hargasatuan 10000, qty 2, hargadiscount 4000 and
// hargappn 2000, persendisc is 20000 / 4000 = 5 and total is 20000 - 6000 = 14000.
const QString kSpkSql = QStringLiteral(
    "SELECT so.keteranganlainnya, so.noorderhps, so.tglvalidasi, so.nourutlogin, so.keterangankeperluan,\n"
    "       so.noorder, so.noorderintern, so.tglorder, so.keteranganorder, so.nokontrakspk, so.noorderrfq,\n"
    "       so.namarekanansales, so.alamat, so.alamattempattujuan, so.totalbiayakirim, so.tglkontrak,\n"
    "       concat(so.keteranganorder, so.noorderrfq) AS judul,\n"
    "       pr.namaproduk, ss.satuanstandar, op.hargasatuan, op.qtyproduk, op.hargadiscount, op.hargappn,\n"
    "       op.deskripsiprodukquo,\n"
    "       (CASE WHEN op.hargadiscount <> 0 THEN op.hargasatuan * op.qtyproduk / op.hargadiscount ELSE 0 END)\n"
    "           ::float8 AS persendisc,\n"
    "       (CASE WHEN op.hargappn <> 0 THEN op.hargasatuan * op.qtyproduk / op.hargappn ELSE 0 END)::float8\n"
    "           AS persenppn,\n"
    "       (op.hargasatuan * op.qtyproduk - (op.hargadiscount + op.hargappn))::float8 AS total,\n"
    "       pg.namalengkap, spk.namalengkap AS pegawaispk, coalesce(pg.nippns, '-') AS nippns,\n"
    "       coalesce(spk.nippns, '-') AS nippns_spk, rk.namarekanan, rk.alamatlengkap, mp.objectjabatanppkfk,\n"
    "       coalesce(jp.namajabatan, '-') AS jabatanppk, coalesce(jb.namajabatan, '-') AS namajabatan\n" ORDER_LINES
    "LEFT JOIN pegawai_m pg ON pg.id = so.objectpegawaiorderfk\n"
    "LEFT JOIN pegawai_m spk ON spk.id = so.objectpegawaispkfk\n"
    "LEFT JOIN mapjabatanppktopegawai_m mp ON mp.objectpegawaifk = spk.id\n"
    "LEFT JOIN jabatanppk_m jp ON jp.id = mp.objectjabatanppkfk\n"
    "LEFT JOIN jabatan_m jb ON jb.id = spk.objectjabatanstrukturalfk\n"
    "LEFT JOIN rekanan_m rk ON rk.id = so.objectrekananfk\n"
    "WHERE so.norec = $1");

// Order columns come first, then the columns for the estimate number, date and estimating officer,
// then the line columns, then the verification and officer columns. This order is required because
// only ORDER_COLUMNS starts with SELECT. The officer whose name and NIP are signed comes from the
// hps join on objectpegawaihpsfk.
const QString kHpsSql = QStringLiteral(
    ORDER_COLUMNS "       so.noorderhps, so.tglhps, so.objectpegawaihpsfk,\n" LINE_COLUMNS
    "       sv.noverifikasi AS noconfirm, sv.tglverifikasi AS tglconfirm, sv.objectpegawaipjawabfk AS pegawaiupkid,\n"
    "       hps.namalengkap AS pegawaihps, hps.nippns\n" ORDER_LINES ORDER_ROOMS
    "LEFT JOIN strukverifikasi_t sv ON sv.norec = so.objectsrukverifikasifk\n"
    "LEFT JOIN pegawai_m hps ON hps.id = so.objectpegawaihpsfk\n"
    "WHERE so.norec = $1");

// Here nippns is the orderer's number, while nippetugas and namajabatan belong to the officer
// joined as pt. A null supplier phone prints as "-".
const QString kRequestSql = QStringLiteral(
    ORDER_COLUMNS "       pg.nippns, so.objectpetugasfk,\n" LINE_COLUMNS
    "       pt.namalengkap, pt.nippns AS nippetugas, jb.namajabatan,\n"
    "       rk.namarekanan, rk.alamatlengkap AS alamatrekanan, coalesce(rk.telepon, '-') AS teleponrekanan\n"
    ORDER_LINES ORDER_ROOMS
    "LEFT JOIN pegawai_m pt ON pt.id = so.objectpetugasfk\n"
    "LEFT JOIN jabatan_m jb ON jb.id = pt.objectjabatanstrukturalfk\n"
    "LEFT JOIN rekanan_m rk ON rk.id = so.objectrekananfk\n"
    "WHERE so.norec = $1");

// totalkonfirmasi uses the confirmed quantity instead of the ordered one, so 4 confirmed at 2500
// gives 10000 even if 6 were ordered. The verifying officer comes from the verification record,
// not from the order.
const QString kActivitySql = QStringLiteral(
    ORDER_COLUMNS
    "       op.hargasatuan, op.hargadiscount, pr.kdproduk, pr.namaproduk, ss.satuanstandar, op.qtyproduk,\n"
    "       op.qtyprodukkonfirmasi, coalesce(op.hargappn, 0) AS hargappn, coalesce(op.hargappn, 0) AS hargappn,\n"
    "       (op.qtyproduk * op.hargasatuan)::float8 AS total,\n"
    "       (op.qtyprodukkonfirmasi * op.hargasatuan)::float8 AS totalkonfirmasi,\n"
    "       op.tglpelayananakhir AS tglkebutuhan, op.deskripsiprodukquo AS spesifikasi, pr.id AS prid,\n"
    "       sv.noverifikasi AS noconfirm, sv.tglverifikasi AS tglconfirm, sv.objectpegawaipjawabfk AS pegawaiupkid,\n"
    "       upk.namalengkap AS pegawaiupk, upk.nippns\n" ORDER_LINES ORDER_ROOMS
    "LEFT JOIN strukverifikasi_t sv ON sv.norec = so.objectsrukverifikasifk\n"
    "LEFT JOIN pegawai_m upk ON upk.id = sv.objectpegawaipjawabfk\n"
    "WHERE so.norec = $1");

// The one employee who signs every activity proposal, while he holds one of
// the two functional positions of that office.
const QString kActivitySignatorySql = QStringLiteral(R"sql(
SELECT pg.id, pg.namalengkap, pg.nippns, jb.namajabatan
FROM pegawai_m pg
LEFT JOIN jabatan_m jb ON jb.id = pg.objectjabatanfungsionalfk
WHERE pg.id = 41 AND pg.objectjabatanfungsionalfk IN (733, 140)
)sql");

// Unlike kSpkSql, the discount and tax amounts here are multiplied by the unit price and divided
// by 100. With hargasatuan 10000, hargadiscount 100, hargappn 10 and qty 2: persendisc is 10000,
// persenppn is 1000, and total is (10000 - 10 + 1000) * 2 = 21980.
const QString kSppbSql = QStringLiteral(
    "SELECT so.keteranganlainnya, so.tglvalidasi, so.nourutlogin, so.keterangankeperluan, so.noorder,\n"
    "       so.noorderintern, so.tglorder, so.keteranganorder, so.nokontrakspk, so.noorderrfq,\n"
    "       so.namarekanansales, so.alamat, so.alamattempattujuan,\n"
    "       concat(so.keteranganorder, ' ', so.noorderrfq) AS judul,\n"
    "       pr.namaproduk, ss.satuanstandar, op.hargasatuan, op.qtyproduk, op.hargadiscount, op.hargappn,\n"
    "       (CASE WHEN op.hargadiscount <> 0 THEN op.hargasatuan * op.hargadiscount / 100 ELSE 0 END)::float8\n"
    "           AS persendisc,\n"
    "       (CASE WHEN op.hargappn <> 0 THEN op.hargasatuan * op.hargappn / 100 ELSE 0 END)::float8 AS persenppn,\n"
    "       ((op.hargasatuan - op.hargadiscount * op.hargappn / 100 + op.hargasatuan * op.hargappn / 100)\n"
    "        * op.qtyproduk)::float8 AS total,\n"
    "       pg.namalengkap, coalesce(pg.nippns, '-') AS nippns, coalesce(jp.namajabatan, '-') AS namajabatan\n"
    ORDER_LINES
    "LEFT JOIN pegawai_m pg ON pg.id = so.objectpegawaiorderfk\n"
    "LEFT JOIN mapjabatanppktopegawai_m mp ON mp.objectpegawaifk = pg.id\n"
    "LEFT JOIN jabatanppk_m jp ON jp.id = mp.objectjabatanppkfk\n"
    "WHERE so.norec = $1");

// The four letterhead lines: name, address with postcode, phone and fax,
// e-mail and website, and the city before the date.
void fillLetterhead(Report& rpt) {
    // The call is qualified because an unqualified fillLetterhead(rpt) inside this
    // anonymous-namespace function would resolve to the function itself.
    report_window::fillLetterhead(rpt);
    rpt.SetText("txtTempat", report_window::hospitalPlace());
}

// The amount in words of Section11, from the letter's total.
void writeAmountInWords(Report& rpt) {
    // The callback is handed to the report for Section11. It reads fldJumlahTerbilang from the
    // section being formatted, so the template must hold the total in that field.
    rpt.OnFormat("Section11", [](platform::report::FormatContext& section) {
        section.SetText("txtTerbilang",
                        frmCetakBuktiPenerimaanBarang2::amountInWords(section.fieldValue("fldJumlahTerbilang")));
    });
}

// A text of the first row, `ifNull` when the query gave no row or the value is null.
QString firstRowText(const char* column, const QString& ifNull) {
    // Eof is checked first so that no column is read when the query returned no rows. For example,
    // a missing nokontrakspk prints as the given fallback, "-".
    return Rs1.Eof() ? ifNull : Rs1.Text(QString::fromLatin1(column), ifNull);
}

} // namespace

void frmCetakSPK::Cetak(QString& strNorec, QString& view) {
    // The signatory values are read from Rs1 inside the callback, so they come from whichever row
    // Rs1 holds at that point.
    printProof(view, {.templateName = QStringLiteral("crSuratPerintahKerja"),
                      .sql = kSpkSql,
                      .params = {strNorec},
                      .keyMustSelect = true,
                      .fill = [&](Report& rpt) {
                          const QString name = firstRowText("pegawaispk", kDash);
                          // A missing number still prints the label, as "NIP : -".
                          const QString nip = QStringLiteral("NIP : ") + firstRowText("nippns_spk", kDash);
                          const QString contract = firstRowText("nokontrakspk", kDash);
                          const QString position = firstRowText("namajabatan", kDash);
                          fillLetterhead(rpt);
                          // txtNamaRsKoma is the full hospital name followed by ", ".
                          rpt.SetText("txtNamaRsKoma", report_window::hospitalFullName() + QStringLiteral(", "));
                          rpt.SetText("txtNoKontrak", contract);
                          // fldNamaRekanan and fldAlamatRekanan read the supplier's name and full
                          // address from the rekanan join.
                          bindFields(rpt, {{"fldNoOrderIntern", "{Ado.noorderintern}"},
                                           {"fldTglOrder", "{Ado.tglorder}"},
                                           {"fldTglOrder2", "{Ado.tglorder}"},
                                           {"fldNamaRekanan", "{Ado.namarekanan}"},
                                           {"fldAlamatRekanan", "{Ado.alamatlengkap}"},
                                           {"fldKeteranganOrder", "{Ado.keteranganorder}"},
                                           {"fldNamaProduk", "{ado.namaproduk}"},
                                           {"fldDeskripsi", "{ado.deskripsiprodukquo}"},
                                           {"fldQtyProduk", "{Ado.qtyproduk}"},
                                           {"fldSatuanStandar", "{Ado.satuanstandar}"},
                                           {"fldHargaSatuan", "{Ado.hargasatuan}"},
                                           {"fldBiayaKirim", "{Ado.totalbiayakirim}"},
                                           {"fldKeteranganLainnya", "{Ado.keteranganlainnya}"},
                                           {"fldNoOrderHps", "{Ado.noorderhps}"},
                                           {"fldHargaPpn", "{Ado.hargappn}"},
                                           {"fldTglKontrak", "{Ado.tglkontrak}"}});
                          rpt.SetText("txtNamaPejabat", name);
                          rpt.SetText("txtNipPejabat", nip);
                          rpt.SetText("txtJabatanPejabat", position);
                          // Registered last, after the fields, so it can read fldJumlahTerbilang
                          // when Section11 is formatted.
                          writeAmountInWords(rpt);
                      }});
}

void frmCetakHargaPerkiraanSendiri::Cetak(QString& strNorec, QString& view) {
    // This letter writes no letterhead and no amount in words. Only the estimating officer's name
    // and NIP are signed, each with "-" as the fallback.
    printProof(view, {.templateName = QStringLiteral("crHargaPerkiraanSendiri"),
                      .sql = kHpsSql,
                      .params = {strNorec},
                      .keyMustSelect = true,
                      .fill = [&](Report& rpt) {
                          const QString name = firstRowText("pegawaihps", kDash);
                          const QString nip = firstRowText("nippns", kDash);
                          // fldIdProduk reads prid, the product id from LINE_COLUMNS, rather than
                          // the product code.
                          bindFields(rpt, {{"fldNoOrderIntern", "{Ado.noorderintern}"},
                                           {"fldKeteranganOrder", "{Ado.keteranganorder}"},
                                           {"fldIdProduk", "{Ado.prid}"},
                                           {"fldNamaProduk", "{ado.namaproduk}"},
                                           {"fldSpesifikasi", "{ado.spesifikasi}"},
                                           {"fldQtyProduk", "{Ado.qtyproduk}"},
                                           {"fldSatuanStandar", "{Ado.satuanstandar}"},
                                           {"fldHargaSatuan", "{Ado.hargasatuan}"},
                                           {"fldHargaPpn", "{Ado.hargappn}"},
                                           {"fldTotal", "{Ado.total}"},
                                           {"fldNoOrderHps", "{Ado.noorderhps}"},
                                           {"fldTglHps", "{Ado.tglhps}"}});
                          rpt.SetText("txtNamaPejabat", name);
                          rpt.SetText("txtNipPejabat", nip);
                      }});
}

void frmCetakUsulanPermintaanBarang::Cetak(QString& strNorec, QString& view) {
    printProof(view, {.templateName = QStringLiteral("crUsulanPermintaanBarangJasa"),
                      .sql = kRequestSql,
                      .params = {strNorec},
                      .keyMustSelect = true,
                      .fill = [&](Report& rpt) {
                          // Neither number nor position recorded: the placeholder
                          // line and no position; one of them alone prints what
                          // there is.
                          const bool unknown =
                              Rs1.Eof() || (Rs1.IsNull("namajabatan") && Rs1.IsNull("nippetugas"));
                          // For example, a position with a null number prints "NIP : -" plus the
                          // position; a number with a null position prints the number and whatever
                          // Rs1.Text returns for the null position.
                          const QString nip =
                              QStringLiteral("NIP : ") + (unknown ? kDash : Rs1.Text("nippetugas", kDash));
                          const QString position = unknown ? QString() : Rs1.Text("namajabatan");
                          fillLetterhead(rpt);
                          bindFields(rpt, {{"fldNoOrderIntern", "{Ado.noorderintern}"},
                                           {"fldKeteranganOrder", "{Ado.keteranganorder}"},
                                           {"fldKeteranganLainnya", "{Ado.keteranganlainnya}"},
                                           {"fldRuangan", "{Ado.ruangan}"},
                                           {"fldPenanggungJawab", "{Ado.penanggungjawab}"},
                                           {"fldRuanganTujuan", "{Ado.ruangantujuan}"},
                                           {"fldTglOrder", "{Ado.tglorder}"},
                                           {"fldTglKebutuhan", "{Ado.tglkebutuhan}"},
                                           {"fldTglKebutuhan2", "{Ado.tglkebutuhan}"},
                                           {"fldIdProduk", "{Ado.prid}"},
                                           {"fldNamaProduk", "{ado.namaproduk}"},
                                           {"fldSpesifikasi", "{ado.spesifikasi}"},
                                           {"fldQtyProduk", "{Ado.qtyproduk}"},
                                           {"fldSatuanStandar", "{Ado.satuanstandar}"},
                                           {"fldHargaSatuan", "{Ado.hargasatuan}"},
                                           {"fldHargaPpn", "{Ado.hargappn}"}});
                          rpt.SetText("txtNipPetugas", nip);
                          rpt.SetText("txtJabatanPetugas", position);
                          // The supplier's fields are bound after the officer texts. alamatrekanan
                          // and teleponrekanan are aliases that exist only in kRequestSql.
                          bindFields(rpt, {{"fldNamaRekanan", "{Ado.namarekanan}"},
                                           {"fldAlamatRekanan", "{Ado.alamatrekanan}"},
                                           {"fldTeleponRekanan", "{Ado.teleponrekanan}"}});
                      }});
}

void frmCetakUsulanPelaksanaanKegiatan::Cetak(QString& strNorec, QString& view) {
    using namespace service::db;
    printProof(view, {.templateName = QStringLiteral("crUsulanPelaksanaanKegiatan"),
                      .sql = kActivitySql,
                      .params = {strNorec},
                      .keyMustSelect = true,
                      .fill = [&](Report& rpt) {
                          // The signatory query takes no parameter and runs on Rs2, each time the
                          // callback runs. If it returns no row, the name and NIP print as "-".
                          OpenRs2(kActivitySignatorySql);
                          const QString name = Rs2.Eof() ? kDash : Rs2.Text("namalengkap", kDash);
                          const QString nip = Rs2.Eof() ? kDash : Rs2.Text("nippns", kDash);
                          fillLetterhead(rpt);
                          bindFields(rpt, {{"fldNoOrderIntern", "{Ado.noorderintern}"},
                                           {"fldKeteranganOrder", "{Ado.keteranganorder}"},
                                           {"fldRuanganTujuan", "{Ado.ruangantujuan}"},
                                           {"fldRuangan", "{Ado.ruangan}"},
                                           {"fldTglOrder", "{Ado.tglorder}"},
                                           {"fldTglKebutuhan", "{Ado.tglkebutuhan}"},
                                           {"fldTglKebutuhan2", "{Ado.tglkebutuhan}"},
                                           {"fldIdProduk", "{Ado.prid}"},
                                           {"fldNamaProduk", "{ado.namaproduk}"},
                                           {"fldSpesifikasi", "{ado.spesifikasi}"},
                                           {"fldQtyProduk", "{Ado.qtyproduk}"},
                                           {"fldQtyKonfirmasi", "{Ado.qtyprodukkonfirmasi}"},
                                           {"fldSatuanStandar", "{Ado.satuanstandar}"},
                                           {"fldHargaSatuan", "{Ado.hargasatuan}"},
                                           {"fldHargaPpn", "{Ado.hargappn}"},
                                           {"fldTotalKonfirmasi", "{Ado.totalkonfirmasi}"},
                                           {"fldNoConfirm", "{Ado.noconfirm}"},
                                           {"fldTglConfirm", "{Ado.tglconfirm}"}});
                          rpt.SetText("txtNamaPejabat", name);
                          rpt.SetText("txtNipPejabat", nip);
                          // The same signatory name is printed in two places, but his NIP only
                          // once.
                          rpt.SetText("txtNamaPejabat2", name);
                      }});
}

void frmCetakSPPB::Cetak(QString& strNorec, QString& view) {
    printProof(view, {.templateName = QStringLiteral("crLaporanSuratPermintaanPengirimanBarang"),
                      .sql = kSppbSql,
                      .params = {strNorec},
                      .keyMustSelect = true,
                      .fill = [&](Report& rpt) {
                          // name, nip and position belong to the orderer and the orderer's
                          // position, with "-" for each missing value.
                          const QString name = firstRowText("namalengkap", kDash);
                          const QString nip = firstRowText("nippns", kDash);
                          const QString position = firstRowText("namajabatan", kDash);
                          // The login's number is printed only when there is one.
                          const QString login = firstRowText("nourutlogin", QString());
                          // A null number falls back to the empty string, and a stored "0" is also
                          // blanked, so only a nonzero number such as "7" is printed.
                          const QString loginText = login == QStringLiteral("0") ? QString() : login;
                          fillLetterhead(rpt);
                          // The hospital's short name goes into two template fields, unlike the
                          // full name used in the work order.
                          rpt.SetText("txtNamaRsExternal", report_window::hospitalName());
                          rpt.SetText("txtNamaRsExternal2", report_window::hospitalName());
                          // fldPersenDisc and fldPersenPpn carry the amounts derived in kSppbSql,
                          // and fldTotal carries the per-line total including tax.
                          bindFields(rpt, {{"fldNoOrder", "{Ado.noorder}"},
                                           {"fldKeperluan", "{Ado.keterangankeperluan}"},
                                           {"fldKeteranganLainnya", "{Ado.keteranganlainnya}"},
                                           {"fldNoOrderIntern", "{Ado.noorderintern}"},
                                           {"fldTglValidasi", "{Ado.tglvalidasi}"},
                                           {"fldNoKontrak", "{Ado.nokontrakspk}"},
                                           {"fldNoOrderRfq", "{Ado.noorderrfq}"},
                                           {"fldNamaSales", "{Ado.namarekanansales}"},
                                           {"fldAlamat", "{Ado.alamat}"},
                                           {"fldAlamatTujuan", "{ado.alamattempattujuan}"},
                                           {"fldKeteranganOrder", "{Ado.keteranganorder}"},
                                           {"fldNamaProduk", "{ado.namaproduk}"},
                                           {"fldQtyProduk", "{Ado.qtyproduk}"},
                                           {"fldSatuanStandar", "{Ado.satuanstandar}"},
                                           {"fldHargaSatuan", "{Ado.hargasatuan}"},
                                           {"fldPersenDisc", "{Ado.persenDisc}"},
                                           {"fldPersenPpn", "{Ado.persenPpn}"},
                                           {"fldTotal", "{Ado.total}"},
                                           {"fldTglOrder", "{Ado.tglorder}"}});
                          rpt.SetText("txtNoUrutLogin", loginText);
                          rpt.SetText("txtNamaPemesan", name);
                          rpt.SetText("txtNipPemesan", nip);
                          rpt.SetText("txtJabatanPemesan", position);
                          // The amount in words is registered after all fields are bound, as in
                          // the work order.
                          writeAmountInWords(rpt);
                      }});
}
