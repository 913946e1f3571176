/*
 * Builds the two daily-sales prints that share the crPenjualanHarianFarmasi template: one from the
 * prescription lines of kPrescriptionSql, one from the over-the-counter lines that
 * overTheCounterLines produces. Each method opens a print procedure and creates the report. It
 * then adds one period command whose text carries its optional filters and fills the period texts.
 * It rebinds the shared DailySalesColumns wherever its columns differ from kSalesLineColumns, and
 * ends with ShowOrPrint.
 */
#include "departments/pharmacy/reports/frmCRPenjualanHarianFarmasi.h"

#include "departments/pharmacy/reports/DailySalesFields.h"
#include "departments/pharmacy/reports/OverTheCounterLines.h"
#include "departments/pharmacy/reports/PeriodReport.h"

using namespace pharmacy::reports;

namespace {

// Every prescription of the period with its lines (one row with empty line
// columns for a prescription without lines); %1 the prescriber, room and
// patient-group filters. The paid status and the cashier come from the
// registration's last payment receipt.
const char* kPrescriptionSql = R"sql(
SELECT sr.norec, sr.tglresep, sr.noresep, pd.noregistrasi, upper(ps.namapasien) AS namapasien,
       CASE jk.id WHEN 1 THEN 'l' WHEN 2 THEN 'p' ELSE '-' END AS jeniskelamin, kp.kelompokpasien,
       pg.namalengkap, ru2.namaruangan, ru.namaruangan AS ruanganapotik, pp.jumlah, pp.hargajual AS harga, pp.rke,
       pp.jumlah * pp.hargajual AS subtotal, coalesce(pp.hargadiscount, 0) AS diskon, coalesce(pp.jasa, 0) AS jasa,
       0 AS ppn, CASE WHEN pd.nosbmlastfk IS NULL THEN 'n' ELSE 'p' END AS statuspaid,
       pg3.namalengkap AS namakasir, sr.noresep || pp.rke AS rke, pp.jumlah * pp.hargadiscount AS diskontotal
FROM strukresep_t sr
LEFT JOIN pelayananpasien_t pp ON pp.strukresepfk = sr.norec
LEFT JOIN antrianpasiendiperiksa_t apd ON apd.norec = pp.noregistrasifk
LEFT JOIN pasiendaftar_t pd ON pd.norec = apd.noregistrasifk
LEFT JOIN pasien_m ps ON ps.id = pd.nocmfk
LEFT JOIN jeniskelamin_m jk ON jk.id = ps.objectjeniskelaminfk
LEFT JOIN pegawai_m pg ON pg.id = sr.penulisresepfk
LEFT JOIN ruangan_m ru ON ru.id = sr.ruanganfk
LEFT JOIN ruangan_m ru2 ON ru2.id = apd.objectruanganfk
LEFT JOIN kelompokpasien_m kp ON kp.id = pd.objectkelompokpasienlastfk
LEFT JOIN strukbuktipenerimaan_t sbm ON sbm.norec = pd.nosbmlastfk
LEFT JOIN loginuser_s lu ON lu.id = sbm.objectpegawaipenerimafk
LEFT JOIN pegawai_m pg3 ON pg3.id = lu.objectpegawaifk
WHERE sr.tglresep BETWEEN $1::timestamp AND $2::timestamp%1
)sql";

// Both methods open this same template, so the over-the-counter variant changes only the title and
// a few column bindings.
const QString kTemplate = QStringLiteral("crPenjualanHarianFarmasi");

} // namespace

// Uses the same printer choice and period window style as the employee-channel and
// over-the-counter item forms.
frmCRPenjualanHarianFarmasi::frmCRPenjualanHarianFarmasi()
    : ReportForm(report_window::DirectPrint::DefaultPrinter, periodWindowStyle(kKeyLaporanPenerimaan)) {}

void frmCRPenjualanHarianFarmasi::CetakPenjualanHarianFarmasi(QString& namaPrinted, QString& tglAwal,
                                                              QString& tglAkhir, QString& idRuangan,
                                                              QString& idKelompokPasien, QString& idPegawai,
                                                              QString& view) {
    beginPrintProcedure();
    auto& rpt = newReport(kTemplate);

    PeriodQuery q(tglAwal, tglAkhir);
    // Each piece lands after the date condition at %1, so each must be empty or bring its own
    // conjunction. A condition on a LEFT JOINed table also drops rows that found no match there,
    // e.g. any kp.id condition removes a prescription without lines, whose patient group is NULL.
    const QString filters = q.idEquals(QStringLiteral("sr.penulisresepfk"), idPegawai) +
                            q.idEquals(QStringLiteral("ru.id"), idRuangan) +
                            q.idEquals(QStringLiteral("kp.id"), idKelompokPasien);
    // q is handed over only after all three filters were built on it; arg fills the single %1 and
    // leaves the $1 and $2 date placeholders alone.
    addPeriodCommand(rpt, q, QString::fromUtf8(kPrescriptionSql).arg(filters));

    fillPeriodTexts(rpt, namaPrinted, tglAwal, tglAkhir);
    // Starts from the shared bindings and changes only the two that must follow this query's
    // aliases: harga for pp.hargajual and diskon for the coalesced discount.
    DailySalesColumns columns = kSalesLineColumns;
    columns.amount2 = "harga";
    columns.discount2 = "diskon";
    bindDailySales(rpt, columns);

    ShowOrPrint(view, kKeyLaporanPenjualanHarianFarmasi);
}

void frmCRPenjualanHarianFarmasi::CetakPenjualanHarianFarmasiBebas(QString& namaPrinted, QString& tglAwal,
                                                                   QString& tglAkhir, QString& idRuangan,
                                                                   QString& idKelompokPasien,
                                                                   QString& idPegawai, QString& view) {
    Q_UNUSED(idKelompokPasien); // over-the-counter sales carry no patient group
    beginPrintProcedure();
    auto& rpt = newReport(kTemplate);

    PeriodQuery q(tglAwal, tglAkhir);
    // Only transactionGroup2 is set; every other member of the options keeps its default
    // initializer.
    addPeriodCommand(rpt, q, overTheCounterLines(q, {.transactionGroup2 = true}, idRuangan, idPegawai));

    fillPeriodTexts(rpt, namaPrinted, tglAwal, tglAkhir);
    // The title is overridden because the template is shared with the prescription report.
    rpt.SetText(QStringLiteral("txtJudul"), QStringLiteral("LAPORAN PENJUALAN OBAT BEBAS"));
    // Here the line number is bound to resepke and the pharmacy room to ruangan instead of the
    // shared defaults.
    DailySalesColumns columns = kSalesLineColumns;
    columns.lineNumber = "resepke";
    columns.pharmacyRoom = "ruangan";
    bindDailySales(rpt, columns);

    ShowOrPrint(view, kKeyLaporanPenjualanHarianFarmasi);
}
