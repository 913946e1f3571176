#include "departments/pharmacy/reports/frmCRLaporanRekapRetur.h"

#include "departments/pharmacy/PharmacyTexts.h"
#include "departments/pharmacy/reports/PeriodReport.h"
#include "departments/report_window/Letterhead.h"

using namespace pharmacy::reports;

namespace {

// A returned line needs its product, packaging and unit; the prescription,
// its visit, registration and patient are joined on the side, so the return
// of a sale is listed with empty patient columns. A missing discount or fee
// counts 0 in the line's total: a plain return still has its amount.
const char* kReturnSql = R"sql(
SELECT srt.tglretur, srt.noretur, pd.noregistrasi, ps.nocm, ps.namapasien, rup.namaruangan AS ruangan,
       kps.kelompokpasien, pg.namalengkap, ru.namaruangan, srt.norec, srt.keteranganlainnya, spd.tglpelayanan,
       spd.rke, jkm.jeniskemasan, pr.id AS idproduk, pr.namaproduk, ss.satuanstandar, spd.jumlah, spd.hargajual,
       spd.hargadiscount, spd.jasa,
       (spd.hargasatuan - coalesce(spd.hargadiscount, 0)) * spd.jumlah + coalesce(spd.jasa, 0) AS total
FROM strukretur_t srt
JOIN pelayananpasienretur_t spd ON spd.strukreturfk = srt.norec
JOIN produk_m pr ON pr.id = spd.produkfk
JOIN jeniskemasan_m jkm ON jkm.id = spd.jeniskemasanfk
JOIN satuanstandar_m ss ON ss.id = spd.satuanviewfk
LEFT JOIN strukresep_t sr ON sr.norec = srt.strukresepfk
LEFT JOIN antrianpasiendiperiksa_t apd ON apd.norec = sr.pasienfk
LEFT JOIN pasiendaftar_t pd ON pd.norec = apd.noregistrasifk
LEFT JOIN pasien_m ps ON ps.id = pd.nocmfk
LEFT JOIN kelompokpasien_m kps ON kps.id = pd.objectkelompokpasienlastfk
LEFT JOIN ruangan_m rup ON rup.id = pd.objectruanganlastfk
LEFT JOIN pegawai_m pg ON pg.id = srt.objectpegawaifk
LEFT JOIN ruangan_m ru ON ru.id = srt.objectruanganfk
WHERE srt.tglretur BETWEEN $1::timestamp AND $2::timestamp AND srt.statusenabled = true
ORDER BY srt.noretur
)sql";

const pharmacy::FieldBindings kFields = {
    {"fldtglretur", "tglretur"},
    {"fldnoretur", "noretur"},
    {"fldnoregistrasi", "noregistrasi"},
    {"fldnocm", "nocm"},
    {"fldnamapasien", "namapasien"},
    {"fldnamalengkap", "namalengkap"},
    {"fldnamaruangan", "namaruangan"},
    {"fldidproduk", "idproduk"},
    {"fldnamaproduk", "namaproduk"},
    {"fldsatuanstandar", "satuanstandar"},
    {"fldjumlah", "jumlah"},
    {"fldhargadiscount", "hargadiscount"},
    {"fldhargajual", "hargajual"},
    {"fldtotal", "total"},
    {"fldjeniskemasan", "jeniskemasan"},
};

} // namespace

frmCRLaporanRekapRetur::frmCRLaporanRekapRetur()
    : ReportForm(report_window::DirectPrint::DefaultPrinter, periodWindowStyle(kKeyLaporanPenerimaan)) {}

void frmCRLaporanRekapRetur::Cetak(QString& a, QString& tglAwal, QString& tglAkhir, QString& namaPrinted,
                                   QString& view) {
    Q_UNUSED(a); // the caller's first value names nothing this report reads
    beginPrintProcedure();
    auto& rpt = newReport(QStringLiteral("crDetailReturObatAlkes"));

    PeriodQuery q(tglAwal, tglAkhir);
    addPeriodCommand(rpt, q, QString::fromUtf8(kReturnSql));

    report_window::fillLetterhead(rpt);
    fillPeriodTexts(rpt, namaPrinted, tglAwal, tglAkhir);
    pharmacy::bindFields(rpt, kFields);

    ShowOrPrint(view, kKeyLaporanPenjualanHarianFarmasi);
}
