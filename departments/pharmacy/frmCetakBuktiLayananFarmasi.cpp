/*
 * Prints a dispensing-counter receipt on cr_RincianBiayaResep_4 from one of three queries: a
 * prescription's lines, an over-the-counter sale's lines, or a prescription's chronic-medicine
 * lines. The queries give the same column names, so one template and two close sets of field
 * bindings serve all three. Each print method opens its query into Rs1 to stop early when there
 * are no rows and to fill the header texts from the first row. It then hands the same query and
 * key to the report, which runs it again for the detail lines. The words for the template's
 * sumTotal go under the total through the Section9 handler.
 */
#include "departments/pharmacy/frmCetakBuktiLayananFarmasi.h"

#include "common/sql/PatientAddress.h"
#include "departments/pharmacy/PharmacyTexts.h"
#include "service/db/Koneksi.h"

using namespace pharmacy;

namespace {

// Both print methods use this one template, and their queries give it the same column names.
const QString kTemplate = QStringLiteral("cr_RincianBiayaResep_4");
const QString kPrintKey = QStringLiteral("CetakResep");

// The age from the birth date to the registration date, both as dates.
const QString kAgeColumn = R"sql(
       '(' || extract(year FROM age(pd.tglregistrasi::date, ps.tgllahir::date))::int || ' Thn '
           || extract(month FROM age(pd.tglregistrasi::date, ps.tgllahir::date))::int || ' Bln '
           || extract(day FROM age(pd.tglregistrasi::date, ps.tgllahir::date))::int || ' Hr)' AS umur,)sql";

// The dispensed lines of one prescription. A quantity of 0 counts one unit
// for the unit price, the price and the discount, and leaves the line its
// service charge.
const QString kPrescriptionSql = R"sql(
SELECT pd.noregistrasi, ps.nocm,)sql" +
                                 kAgeColumn + R"sql(
       ps.namapasien || ' ( ' || jk.reportdisplay || ' )' AS namapasienjk, ps.namapasien,
       upper(pgw1.namalengkap) AS dokterdpjp,
       CASE WHEN rek.id IS NOT NULL THEN rek.namarekanan ELSE kpp.kelompokpasien END AS kelompokpasien,
       kpp.kelompokpasien || ' ( ' || rek.namarekanan || ' ) ' AS penjamin,
       ps.nohp AS noteleponfaks, al.alamatlengkap AS alamat, to_char(ps.tgllahir, 'DD-MM-YYYY') AS tgllahir,
       pd.tglregistrasi, ru.namaruangan AS ruanganpasien, '-' AS alergi, sr.noresep, ru2.namaruangan,
       pp.tglpelayanan AS tgl, CAST(pp.rke AS integer) AS rke, pr.id AS kdproduk,
       pr.namaproduk || ' / ' || sstd.satuanstandar AS namaprodukstandar, pp.jumlah, pp.jumlah AS qtyhrg,
       coalesce(pp.jasa, 0) AS jasa,
       pp.hargasatuan + coalesce(pp.jasa, 0) / CASE WHEN pp.jumlah = 0 THEN 1 ELSE pp.jumlah END AS hargasatuan,
       CASE WHEN pp.jumlah = 0 THEN pp.jasa
            ELSE pp.jumlah * (pp.hargasatuan - coalesce(pp.hargadiscount, 0)) + coalesce(pp.jasa, 0)
       END AS totalharga,
       jnskem.jeniskemasan, pgw.namalengkap,
       coalesce(pp.hargadiscount * CASE WHEN pp.jumlah = 0 THEN 1 ELSE pp.jumlah END, 0) AS totaldiscound,
       coalesce(pp.hargadiscount, 0) AS diskon,
       pp.hargasatuan * CASE WHEN pp.jumlah = 0 THEN 1 ELSE pp.jumlah END AS total,
       CASE WHEN sr.isklaim THEN 'DIKLAIM' ELSE 'TIDAK DIKLAIM' END AS statklaim,
       CASE WHEN sr.daribillgantung THEN 'BILL GANTUNG' ELSE '' END AS daribillgantung,
       CASE WHEN pp.jumlah = 0 THEN 0 ELSE pp.jumlah * (pp.hargajual - coalesce(pp.hargadiscount, 0)) END
           + coalesce(pp.jasa, 0) AS totalbiaya,
       pp.qtydetailresep, to_char(sr.tglresep, 'DD-MM-YYYY') AS tglresept,
       CASE WHEN kpp.kelompokpasien = 'BPJS' AND sr.isobatkronis THEN 'INACBG' ELSE '' END AS status
FROM pelayananpasien_t pp
JOIN antrianpasiendiperiksa_t apdp ON apdp.norec = pp.noregistrasifk
JOIN pasiendaftar_t pd ON pd.norec = apdp.noregistrasifk
JOIN pasien_m ps ON ps.id = pd.nocmfk
JOIN produk_m pr ON pr.id = pp.produkfk
JOIN ruangan_m ru ON ru.id = apdp.objectruanganfk
JOIN strukresep_t sr ON sr.norec = pp.strukresepfk
JOIN ruangan_m ru2 ON ru2.id = sr.ruanganfk
JOIN jeniskemasan_m jnskem ON jnskem.id = pp.jeniskemasanfk
JOIN pegawai_m pgw ON pgw.id = sr.penulisresepfk
JOIN satuanstandar_m sstd ON sstd.id = pp.satuanviewfk
JOIN jeniskelamin_m jk ON jk.id = ps.objectjeniskelaminfk
JOIN kelompokpasien_m kpp ON kpp.id = pd.objectkelompokpasienlastfk
)sql" + common::sql::patientAddressJoin("ps.id", "al") +
                                 R"sql(
LEFT JOIN pegawai_m pgw1 ON pgw1.id = pd.objectpegawaifk
LEFT JOIN rekanan_m rek ON rek.id = pd.objectrekananfk
WHERE sr.norec = $1 AND pr.id <> 10013803
ORDER BY CAST(pp.rke AS integer)
)sql";

// The lines of an over-the-counter sale. A missing discount or extra charge
// counts 0; a quantity of 0 shares the extra charge as one unit would.
const QString kSaleSql = R"sql(
SELECT sp.nostruk AS noresep, '-' AS noregistrasi, sp.nostruk_intern AS nocm, sp.tglfaktur AS tglregistrasi,
       sp.tglstruk AS tgl, sp.namapasien_klien AS namapasienjk, sp.namapasien_klien AS namapasien,
       'Umum/Pribadi' AS kelompokpasien, pg.namalengkap AS dokterdpjp, '-' AS alergi, sp.noteleponfaks,
       sp.namatempattujuan AS alamat, ru.namaruangan, ru.namaruangan AS ruanganpasien, '-' AS kamar, '-' AS bed,
       sp.namarekanan AS penjamin, '' AS umur, to_char(sp.tglfaktur, 'DD-MM-YYYY') AS tgllahir,
       (spd.hargasatuan - coalesce(spd.hargadiscount, 0)) * spd.qtyproduk + coalesce(spd.hargatambahan, 0)
           AS totalharga,
       (spd.hargasatuan - coalesce(spd.hargadiscount, 0)) * spd.qtyproduk + coalesce(spd.hargatambahan, 0)
           AS totalbiaya,
       pr.id AS kdproduk, pr.namaproduk AS namaprodukstandar, spd.qtyproduk AS qtyhrg, spd.qtyproduk AS jumlah,
       spd.qtyproduk AS qtydetailresep, coalesce(spd.hargadiscount * spd.qtyproduk, 0) AS totaldiscound,
       coalesce(spd.hargatambahan, 0) AS jasa, coalesce(spd.hargadiscount, 0) AS diskon,
       spd.hargasatuan * spd.qtyproduk AS total,
       spd.hargasatuan + coalesce(spd.hargatambahan, 0)
           / CASE WHEN spd.qtyproduk = 0 THEN 1 ELSE spd.qtyproduk END AS hargasatuan,
       spd.resepke AS rke, jkm.jeniskemasan, to_char(sp.tglstruk, 'DD-MM-YYYY') AS tglresept,
       '' AS statklaim, '' AS status, '' AS daribillgantung
FROM strukpelayanan_t sp
JOIN strukpelayanandetail_t spd ON spd.nostrukfk = sp.norec
LEFT JOIN pegawai_m pg ON pg.id = sp.objectpegawaipenanggungjawabfk
LEFT JOIN ruangan_m ru ON ru.id = sp.objectruanganfk
LEFT JOIN produk_m pr ON pr.id = spd.objectprodukfk
LEFT JOIN jeniskemasan_m jkm ON jkm.id = spd.objectjeniskemasanfk
WHERE sp.norec = $1 AND spd.objectprodukfk IS DISTINCT FROM 10013803
ORDER BY CAST(spd.resepke AS integer)
)sql";

// The chronic-medicine lines of a prescription: the joins of the
// prescription query, the patient group optional, no registration doctor.
const QString kChronicSql = R"sql(
SELECT pd.noregistrasi, ps.nocm,)sql" +
                            kAgeColumn + R"sql(
       ps.namapasien || ' ( ' || jk.reportdisplay || ' )' AS namapasienjk, ps.namapasien,
       kpp.kelompokpasien,
       kpp.kelompokpasien || ' ( ' || rek.namarekanan || ' ) ' AS penjamin,
       ps.nohp AS noteleponfaks, al.alamatlengkap AS alamat, ps.tgllahir,
       pd.tglregistrasi, ru.namaruangan AS ruanganpasien, '-' AS alergi, sr.noresep, ru2.namaruangan,
       pp.tglpelayanan AS tgl, pp.rke, pr.id AS kdproduk,
       pr.namaproduk || ' / ' || sstd.satuanstandar AS namaprodukstandar, pp.jumlah, pp.jumlah AS qtyhrg,
       coalesce(pp.jasa, 0) AS jasa,
       pp.hargasatuan + CASE WHEN coalesce(pp.jumlah, 0) = 0 THEN coalesce(pp.jasa, 0)
                             ELSE coalesce(pp.jasa, 0) / pp.jumlah END AS hargasatuan,
       coalesce(pp.jumlah, 0) * (coalesce(pp.hargasatuan, 0) - coalesce(pp.hargadiscount, 0))
           + coalesce(pp.jasa, 0) AS totalharga,
       coalesce(pp.jumlah, 0) * (coalesce(pp.hargasatuan, 0) - coalesce(pp.hargadiscount, 0))
           + coalesce(pp.jasa, 0) AS totalbiaya,
       jnskem.jeniskemasan, pgw.namalengkap,
       coalesce(pp.hargadiscount * pp.jumlah, 0) AS totaldiscound,
       pp.jumlah AS qtydetailresep, to_char(sr.tglresep, 'DD-MM-YYYY') AS tglresept,
       CASE WHEN kpp.kelompokpasien = 'BPJS' AND sr.isobatkronis THEN 'PROLANIS' ELSE '' END AS status
FROM pelayananpasienobatkronis_t pp
JOIN antrianpasiendiperiksa_t apdp ON apdp.norec = pp.noregistrasifk
JOIN pasiendaftar_t pd ON pd.norec = apdp.noregistrasifk
JOIN pasien_m ps ON ps.id = pd.nocmfk
JOIN produk_m pr ON pr.id = pp.produkfk
JOIN ruangan_m ru ON ru.id = apdp.objectruanganfk
JOIN strukresep_t sr ON sr.norec = pp.strukresepfk
JOIN ruangan_m ru2 ON ru2.id = sr.ruanganfk
JOIN jeniskemasan_m jnskem ON jnskem.id = pp.jeniskemasanfk
JOIN pegawai_m pgw ON pgw.id = sr.penulisresepfk
JOIN satuanstandar_m sstd ON sstd.id = pp.satuanviewfk
JOIN jeniskelamin_m jk ON jk.id = ps.objectjeniskelaminfk
LEFT JOIN kelompokpasien_m kpp ON kpp.id = pd.objectkelompokpasienlastfk
)sql" + common::sql::patientAddressJoin("ps.id", "al") +
                            R"sql(
LEFT JOIN rekanan_m rek ON rek.id = pd.objectrekananfk
WHERE sr.norec = $1 AND pr.id <> 10013803
)sql";

// Maps template fields to columns of kPrescriptionSql and kSaleSql. Here fldTotalHarga2 reads
// totalbiaya. In the prescription query, totalbiaya is built from hargajual and totalharga from
// hargasatuan, and for a quantity of 0 totalbiaya keeps only the service charge. Example: quantity
// 2, hargasatuan 1000, discount 100 and jasa 500 give totalharga 2 × 900 + 500 = 2300. The unit
// price column shows 1000 + 500 / 2 = 1250, because the division is done before the addition.
const FieldBindings kReceiptFields = {
    {"fldNoResep", "noresep"},
    {"fldTotalHarga", "totalharga"},
    {"fldTglLahir", "tgllahir"},
    {"fldAlamat", "alamat"},
    {"fldKelompokPasien", "kelompokpasien"},
    {"fldHargaSatuan", "hargasatuan"},
    {"fldNamaProduk", "namaprodukstandar"},
    {"fldQtyHrg", "qtyhrg"},
    {"fldJumlah", "jumlah"},
    {"fldTotalHarga2", "totalbiaya"},
    {"fldJasa", "jasa"},
    {"fldDiskon", "diskon"},
    {"fldTotalDiscound", "totaldiscound"},
    {"fldTotalBiaya", "totalbiaya"},
    {"fldJumlah2", "jumlah"},
    {"fldRke", "rke"},
    {"fldJenisKemasan", "jeniskemasan"},
};

// Bindings for kChronicSql, which has no diskon column and whose totalharga and totalbiaya are the
// same sum. So no fldJasa or fldDiskon is bound, and fldJumlah2 reads qtydetailresep, which that
// query takes from jumlah. In that query a quantity of 0 or null adds the whole service charge to
// the unit price: a price of 1000 with a charge of 500 shows 1500.
const FieldBindings kChronicFields = {
    {"fldNoResep", "noresep"},
    {"fldTotalHarga", "totalharga"},
    {"fldTglLahir", "tgllahir"},
    {"fldAlamat", "alamat"},
    {"fldKelompokPasien", "kelompokpasien"},
    {"fldHargaSatuan", "hargasatuan"},
    {"fldNamaProduk", "namaprodukstandar"},
    {"fldQtyHrg", "qtyhrg"},
    {"fldJumlah", "jumlah"},
    {"fldTotalHarga2", "totalharga"},
    {"fldTotalDiscound", "totaldiscound"},
    {"fldTotalBiaya", "totalbiaya"},
    {"fldJumlah2", "qtydetailresep"},
    {"fldRke", "rke"},
    {"fldJenisKemasan", "jeniskemasan"},
};

} // namespace

frmCetakBuktiLayananFarmasi::frmCetakBuktiLayananFarmasi()
    : ReportForm(report_window::DirectPrint::DefaultPrinter, receiptStyle()) {}

void frmCetakBuktiLayananFarmasi::cetakStrukResep(QString& strNores, QString& view, QString& strUser,
                                                  QString& counterId) {
    Q_UNUSED(counterId);
    beginPrintProcedure();
    auto& rpt = newReport(kTemplate);
    // Example: "NonLayanan" followed by a sale's norec picks kSaleSql with that norec alone. Any
    // other text goes whole to kPrescriptionSql.
    const bool sale = isSaleKey(strNores);
    const QString& sql = sale ? kSaleSql : kPrescriptionSql;
    const QString key = sale ? saleKey(strNores) : strNores;

    // Rs1 stays on its first row. It decides whether to print and later supplies the header texts,
    // so it must be opened before fillHeaderTexts.
    service::db::OpenRs1(sql, {key});
    // A key that selects no line prints nothing.
    if (service::db::Rs1.Eof()) return stopCall(report_window::kNoData);
    // The report runs the same query and key again for its detail lines. Rs1 serves only as the
    // probe and the source of the header texts.
    rpt.Database().AddADOCommand(service::db::DbConnectionString(), {sql, {key}});
    fillLetterhead(rpt);
    rpt.SetText("txtPrintedBy", strUser);
    // The claim and bill texts get an empty ifNull so a null prints nothing; the other texts print
    // "-". For a sale these columns are literal texts: noregistrasi is "-", and statklaim, status
    // and daribillgantung are empty.
    fillHeaderTexts(rpt, {{"txtStatKlaim", "statklaim", ""},
                          {"txtBillGantung", "daribillgantung", ""},
                          {"txtNoRegistrasi", "noregistrasi"},
                          {"txtNoCm", "nocm"},
                          {"txtNamaPasienJk", "namapasienjk"},
                          {"txtNamaPasien", "namapasien"},
                          {"txtRuanganPasien", "ruanganpasien"},
                          {"txtKelompokPasien", "kelompokpasien"},
                          {"txtTglResep", "tglresept"},
                          {"txtTglResep2", "tglresept"},
                          {"txtStatus", "status"},
                          {"txtDokter", "dokterdpjp"}});
    bindFields(rpt, kReceiptFields);
    // The handler reads the template's sumTotal each time Section9 formats.
    wordsUnderTotal(rpt, QStringLiteral("sumTotal"));

    // cetakStrukResepOK uses the same key, so both receipts go to the same stored printer.
    ShowOrPrint(view, kPrintKey);
    restoreMousePointer();
}

// There is no sale branch here: the key is always passed to kChronicSql as a prescription norec.
void frmCetakBuktiLayananFarmasi::cetakStrukResepOK(QString& strNores, QString& view, QString& strUser,
                                                    QString& counterId) {
    Q_UNUSED(counterId);
    beginPrintProcedure();
    auto& rpt = newReport(kTemplate);

    service::db::OpenRs1(kChronicSql, {strNores});
    // With no lines there is no receipt: stopCall ends the procedure before anything is added to
    // the report.
    if (service::db::Rs1.Eof()) return stopCall(report_window::kNoData);
    // kChronicSql has no ORDER BY, unlike the other two queries, so the lines come in whatever
    // order the database returns them.
    rpt.Database().AddADOCommand(service::db::DbConnectionString(), {kChronicSql, {strNores}});
    fillLetterhead(rpt);
    rpt.SetText("txtPrintedBy", strUser);
    // The chronic-medicine receipt names the programme whatever the patient group.
    rpt.SetText("txtProlanis", QStringLiteral("/ PROLANIS"));
    // txtDokter shows namalengkap, the prescription's writer, because kChronicSql selects no
    // dokterdpjp. The claim, bill, status and patient-name texts are not filled here.
    fillHeaderTexts(rpt, {{"txtNoRegistrasi", "noregistrasi"},
                          {"txtNoCm", "nocm"},
                          {"txtNamaPasienJk", "namapasienjk"},
                          {"txtRuanganPasien", "ruanganpasien"},
                          {"txtKelompokPasien", "kelompokpasien"},
                          {"txtDokter", "namalengkap"},
                          {"txtTglResep2", "tglresept"}});
    bindFields(rpt, kChronicFields);
    wordsUnderTotal(rpt, QStringLiteral("sumTotal"));

    ShowOrPrint(view, kPrintKey);
    restoreMousePointer();
}
