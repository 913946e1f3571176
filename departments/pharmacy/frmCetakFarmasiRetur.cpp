#include "departments/pharmacy/frmCetakFarmasiRetur.h"

#include "common/format/Format.h"
#include "common/sql/PatientAddress.h"
#include "departments/pharmacy/PharmacyTexts.h"
#include "departments/report_window/Letterhead.h"
#include "service/db/Koneksi.h"

using namespace pharmacy;

namespace {

// One row per returned line (one row with empty line columns for a return
// without lines). The patient's first enabled address: a patient without
// one (every sale's return) still gets the receipt, one with two gets each
// line once. The recipe number is text: recipe 10 follows recipe 2, and a
// number that is no whole number comes after the numbered ones instead of
// failing the receipt.
const QString kReturnSql = R"sql(
SELECT srt.norec, srt.tglretur, srt.noretur, pd.tglregistrasi, pd.noregistrasi, ps.nocm, ps.namapasien,
       pg.namalengkap, ru.namaruangan, ru2.namaruangan AS ruanganpasien, srt.keteranganlainnya, ps.tgllahir,
       kp.kelompokpasien AS penjamin, dok.namalengkap AS dokter, pr.namaproduk, jk.jeniskemasan, ppr.rke,
       ppr.jumlah, ppr.hargasatuan, ps.notelepon, al.alamatlengkap, sr.noresep
FROM strukretur_t srt
LEFT JOIN strukresep_t sr ON sr.norec = srt.strukresepfk
LEFT JOIN pelayananpasienretur_t ppr ON ppr.strukreturfk = srt.norec
LEFT JOIN produk_m pr ON pr.id = ppr.produkfk
LEFT JOIN jeniskemasan_m jk ON jk.id = ppr.jeniskemasanfk
LEFT JOIN antrianpasiendiperiksa_t apd ON apd.norec = sr.pasienfk
LEFT JOIN pasiendaftar_t pd ON pd.norec = apd.noregistrasifk
LEFT JOIN pasien_m ps ON ps.id = pd.nocmfk
LEFT JOIN pegawai_m pg ON pg.id = srt.objectpegawaifk
LEFT JOIN pegawai_m dok ON dok.id = apd.objectpegawaifk
LEFT JOIN kelompokpasien_m kp ON kp.id = pd.objectkelompokpasienlastfk
LEFT JOIN ruangan_m ru ON ru.id = srt.objectruanganfk
LEFT JOIN ruangan_m ru2 ON ru2.id = apd.objectruanganfk
)sql" + common::sql::patientAddressJoin("ps.id", "al") +
                           R"sql(
WHERE srt.norec = $1
ORDER BY CASE WHEN btrim(ppr.rke) ~ '^[0-9]+$' THEN btrim(ppr.rke)::numeric END, ppr.rke, ppr.norec
)sql";

const FieldBindings kFields = {
    {"fldNoRetur", "noretur"},
    {"fldNoResep", "noresep"},
    {"fldNamaProduk", "namaproduk"},
    {"fldJumlah", "jumlah"},
    {"fldRke", "rke"},
    {"fldJenisKemasan", "jeniskemasan"},
    {"fldHargaSatuan", "hargasatuan"},
    {"fldHargaSatuan2", "hargasatuan"},
};

} // namespace

frmCetakFarmasiRetur::frmCetakFarmasiRetur()
    : ReportForm(report_window::DirectPrint::DefaultPrinter, receiptStyle()) {}

void frmCetakFarmasiRetur::cetakStrukRetur(QString& strNores, QString& view, QString& strUser) {
    using service::db::Rs1;
    beginPrintProcedure();
    auto& rpt = newReport(QStringLiteral("cr_RincianRetur"));

    service::db::OpenRs1(kReturnSql, {strNores});
    if (Rs1.Eof()) return stopCall(report_window::kNoData);
    rpt.Database().AddADOCommand(service::db::DbConnectionString(), {kReturnSql, {strNores}});

    report_window::fillLetterhead(rpt);
    fillHeaderTexts(rpt, {{"txtNoRegistrasi", "noregistrasi"},
                          {"txtNoCm", "nocm"},
                          {"txtTelepon", "notelepon"},
                          {"txtAlamat", "alamatlengkap"},
                          {"txtNamaPasien", "namapasien"},
                          {"txtNamaPasien2", "namapasien"},
                          {"txtPetugas", "namalengkap"},
                          {"txtRuanganPasien", "ruanganpasien"},
                          {"txtNamaRuangan", "namaruangan"},
                          {"txtPenjamin", "penjamin"},
                          {"txtDokter", "dokter"}});
    // The birth date in the workstation's own date form.
    rpt.SetText("txtTglLahir", Rs1.IsNull("tgllahir") ? QStringLiteral("-")
                                                      : common::format::Format(Rs1.Fields("tgllahir"),
                                                                               QStringLiteral("dd/MM/yyyy")));
    rpt.SetText("txtPrintedBy", strUser);
    bindFields(rpt, kFields);

    ShowOrPrint(view, QStringLiteral("CetakResep"));
    restoreMousePointer();
}
