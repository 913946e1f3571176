/*
 * Prints the detail of every dispensed prescription line of one registration on
 * cr_RincianBiayaResep_5. The query first runs into Rs1, to stop when there is nothing to print
 * and to fill the header texts from its first row. The report then runs it again with the same
 * registration number for its lines. Unlike the single receipt, the unit price here carries no
 * share of the service charge, and each line shows the claim text of its own prescription.
 */
#include "departments/pharmacy/frmCetakBuktiLayananFarmasiAll.h"

#include "common/sql/PatientAddress.h"
#include "departments/pharmacy/PharmacyTexts.h"
#include "service/db/Koneksi.h"

using namespace pharmacy;

namespace {

// Every line of the registration's prescriptions, the service fee left out.
// A prescription pending as a bill is left out; one whose flag was never set
// is not pending and is listed, or its cost would vanish from the detail.
const QString kLinesSql = R"sql(
SELECT CASE WHEN sr.isklaim THEN 'DIKLAIM' ELSE 'TIDAK DIKLAIM' END AS isklaim,
       pd.noregistrasi, ps.nocm,
       '(' || extract(year FROM age(pd.tglregistrasi::date, ps.tgllahir::date))::int || ' Thn '
           || extract(month FROM age(pd.tglregistrasi::date, ps.tgllahir::date))::int || ' Bln '
           || extract(day FROM age(pd.tglregistrasi::date, ps.tgllahir::date))::int || ' Hr)' AS umur,
       ps.namapasien || ' ( ' || jk.reportdisplay || ' )' AS namapasienjk, ps.namapasien,
       kpp.kelompokpasien,
       kpp.kelompokpasien || ' ( ' || rek.namarekanan || ' ) ' AS penjamin,
       ps.nohp AS noteleponfaks, al.alamatlengkap AS alamat, to_char(ps.tgllahir, 'DD-MM-YYYY') AS tgllahir,
       pd.tglregistrasi, ru.namaruangan AS ruanganpasien, '-' AS alergi, sr.noresep, ru2.namaruangan,
       pp.tglpelayanan AS tgl, CAST(pp.rke AS integer) AS rke, pr.id AS kdproduk,
       pr.namaproduk || ' / ' || sstd.satuanstandar AS namaprodukstandar, pp.jumlah, pp.jumlah AS qtyhrg,
       coalesce(pp.jasa, 0) AS jasa, pp.hargasatuan,
       pp.jumlah * (pp.hargasatuan - coalesce(pp.hargadiscount, 0)) + coalesce(pp.jasa, 0) AS totalharga,
       jnskem.jeniskemasan, pgw.namalengkap,
       coalesce(pp.hargadiscount * pp.jumlah, 0) AS totaldiscound,
       coalesce(pp.hargadiscount, 0) AS diskon,
       pp.hargasatuan * pp.jumlah AS total,
       pp.jumlah * pp.hargasatuan - coalesce(pp.hargadiscount * pp.jumlah, 0) + coalesce(pp.jasa, 0)
           AS totalbiaya,
       pp.qtydetailresep, to_char(sr.tglresep, 'DD-MM-YYYY') AS tglresept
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
LEFT JOIN rekanan_m rek ON rek.id = pd.objectrekananfk
WHERE pd.noregistrasi = $1 AND pr.id <> 10013803 AND sr.daribillgantung IS NOT TRUE
ORDER BY CAST(pp.rke AS integer), sr.tglresep, sr.noresep, pp.norec
)sql";

// fldJumlah2 reads qtydetailresep. fldIsKlaim reads each line's own claim text, because one
// registration can list several prescriptions. Example for totalbiaya: 3 units at 2000 with a
// discount of 200 and a charge of 300 give 6000 − 600 + 300 = 5700, the same as totalharga. A null
// discount counts as 0 in both.
const FieldBindings kFields = {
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
    {"fldJasa", "jasa"},
    {"fldDiskon", "diskon"},
    {"fldTotalDiscound", "totaldiscound"},
    {"fldTotalBiaya", "totalbiaya"},
    {"fldJumlah2", "qtydetailresep"},
    {"fldRke", "rke"},
    {"fldJenisKemasan", "jeniskemasan"},
    {"fldIsKlaim", "isklaim"},
};

} // namespace

frmCetakBuktiLayananFarmasiAll::frmCetakBuktiLayananFarmasiAll()
    : ReportForm(report_window::DirectPrint::DefaultPrinter, receiptStyle()) {}

// Here strNores carries a registration number, matched against pd.noregistrasi.
void frmCetakBuktiLayananFarmasiAll::cetakStrukResepAll(QString& strNores, QString& view, QString& strUser,
                                                        QString& counterId) {
    Q_UNUSED(counterId);
    beginPrintProcedure();
    auto& rpt = newReport(QStringLiteral("cr_RincianBiayaResep_5"));

    // Rows sort by rke first, so lines with the same rke from different prescriptions sit
    // together. Ties then sort by prescription date, prescription number and line.
    service::db::OpenRs1(kLinesSql, {strNores});
    // A registration without a qualifying line prints nothing.
    if (service::db::Rs1.Eof()) return stopCall(report_window::kNoData);
    rpt.Database().AddADOCommand(service::db::DbConnectionString(), {kLinesSql, {strNores}});
    fillLetterhead(rpt);
    rpt.SetText("txtPrintedBy", strUser);
    // Header texts come from the first sorted row. So txtDokter names the writer of that row's
    // prescription, who may differ from the writers of the registration's other prescriptions.
    fillHeaderTexts(rpt, {{"txtNoRegistrasi", "noregistrasi"},
                          {"txtNoCm", "nocm"},
                          {"txtNamaPasienJk", "namapasienjk"},
                          {"txtRuanganPasien", "ruanganpasien"},
                          {"txtKelompokPasien", "kelompokpasien"},
                          {"txtDokter", "namalengkap"}});
    bindFields(rpt, kFields);
    wordsUnderTotal(rpt, QStringLiteral("sumTotal"));

    // This form uses its own printer key, CetakRincianObat, apart from the CetakResep key of the
    // single receipts.
    ShowOrPrint(view, QStringLiteral("CetakRincianObat"));
    restoreMousePointer();
}
