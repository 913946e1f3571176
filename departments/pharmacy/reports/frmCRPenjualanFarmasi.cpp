/*
 * Prints the daily pharmacy sales on crPenjualanHarianFarmasi: prescription lines, walk-in "OB"
 * sales and "OB" sales to registered buyers, merged by time. CetakPenjualanFarmasi binds the
 * period and the filters into one PeriodQuery and fills the query's two filter slots from it
 * before handing it to the report. It then sets the period texts and the column bindings shared
 * with the other daily sales reports, with the cashier entry cleared.
 */
#include "departments/pharmacy/reports/frmCRPenjualanFarmasi.h"

#include "departments/pharmacy/reports/DailySalesFields.h"
#include "departments/pharmacy/reports/PeriodReport.h"

using namespace pharmacy::reports;

namespace {

// Prescriptions (%1: prescriber, room, patient group), then walk-in sales and
// sales to registered buyers (%2: staff member, room), each "OB" sale with
// its lines (one row for a sale without lines); in the order of their time.
const char* kRecapSql = R"sql(
SELECT sr.norec, sr.tglresep, sr.noresep, pd.noregistrasi, upper(ps.namapasien) AS namapasien,
       CASE jk.id WHEN 1 THEN 'l' WHEN 2 THEN 'p' ELSE '-' END AS jeniskelamin, kp.kelompokpasien,
       pg.namalengkap, ru2.namaruangan, ru.namaruangan AS ruanganapotik, pp.jumlah, pp.hargajual AS harga, pp.rke,
       pp.jumlah * pp.hargajual AS subtotal, coalesce(pp.hargadiscount, 0) AS diskon, coalesce(pp.jasa, 0) AS jasa,
       0 AS ppn, pp.jumlah * pp.hargajual AS total, CASE WHEN pd.nosbmlastfk IS NULL THEN 'n' ELSE 'p' END AS statuspaid,
       pg3.namalengkap AS namakasir, pp.jumlah * pp.hargadiscount AS diskontotal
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
UNION ALL
SELECT sp.norec, sp.tglstruk, sp.nostruk, '-', upper(sp.namapasien_klien), '-', 'umum/sendiri',
       pg.namalengkap, '-', ru.namaruangan, spd.qtyproduk, spd.hargasatuan, spd.resepke::text,
       spd.qtyproduk * spd.hargasatuan, coalesce(spd.hargadiscount, 0), coalesce(spd.hargatambahan, 0),
       0, spd.qtyproduk * spd.hargasatuan, CASE WHEN sp.nosbmlastfk IS NULL THEN 'n' ELSE 'p' END,
       pg3.namalengkap, spd.qtyproduk * spd.hargadiscount
FROM strukpelayanan_t sp
LEFT JOIN strukpelayanandetail_t spd ON spd.nostrukfk = sp.norec
LEFT JOIN pegawai_m pg ON pg.id = sp.objectpegawaipenanggungjawabfk
LEFT JOIN strukbuktipenerimaan_t sbm ON sbm.norec = sp.nosbmlastfk
LEFT JOIN loginuser_s lu ON lu.id = sbm.objectpegawaipenerimafk
LEFT JOIN pegawai_m pg3 ON pg3.id = lu.objectpegawaifk
LEFT JOIN ruangan_m ru ON ru.id = sp.objectruanganfk
WHERE sp.tglstruk BETWEEN $1::timestamp AND $2::timestamp AND sp.nostruk_intern = '-'
  AND left(sp.nostruk, 2) = 'OB'%2
UNION ALL
SELECT sp.norec, sp.tglstruk, sp.nostruk, '-', upper(sp.namapasien_klien),
       CASE jk.id WHEN 1 THEN 'l' WHEN 2 THEN 'p' ELSE '-' END, 'umum/sendiri',
       pg.namalengkap, '-', ru.namaruangan, spd.qtyproduk, spd.hargasatuan, spd.resepke::text,
       spd.qtyproduk * spd.hargasatuan, coalesce(spd.hargadiscount, 0), coalesce(spd.hargatambahan, 0),
       0, spd.qtyproduk * spd.hargasatuan, CASE WHEN sp.nosbmlastfk IS NULL THEN 'n' ELSE 'p' END,
       pg3.namalengkap, spd.qtyproduk * spd.hargadiscount
FROM strukpelayanan_t sp
LEFT JOIN strukpelayanandetail_t spd ON spd.nostrukfk = sp.norec
LEFT JOIN pegawai_m pg ON pg.id = sp.objectpegawaipenanggungjawabfk
LEFT JOIN strukbuktipenerimaan_t sbm ON sbm.norec = sp.nosbmlastfk
LEFT JOIN loginuser_s lu ON lu.id = sbm.objectpegawaipenerimafk
LEFT JOIN pegawai_m pg3 ON pg3.id = lu.objectpegawaifk
LEFT JOIN ruangan_m ru ON ru.id = sp.objectruanganfk
LEFT JOIN pasien_m ps ON ps.nocm = sp.nostruk_intern
LEFT JOIN jeniskelamin_m jk ON jk.id = ps.objectjeniskelaminfk
WHERE sp.tglstruk BETWEEN $1::timestamp AND $2::timestamp AND sp.nostruk_intern <> '-'
  AND left(sp.nostruk, 2) = 'OB'%2
ORDER BY tglresep
)sql";

} // namespace

// Preselects the printer stored under LaporanPenerimaan and uses the default caption.
frmCRPenjualanFarmasi::frmCRPenjualanFarmasi()
    : ReportForm(report_window::DirectPrint::DefaultPrinter, periodWindowStyle(kKeyLaporanPenerimaan)) {}

void frmCRPenjualanFarmasi::CetakPenjualanFarmasi(QString& namaPrinted, QString& tglAwal, QString& tglAkhir,
                                                  QString& idRuangan, QString& idKelompokPasien,
                                                  QString& idPegawai, QString& view) {
    beginPrintProcedure();
    auto& rpt = newReport(QStringLiteral("crPenjualanHarianFarmasi"));

    PeriodQuery q(tglAwal, tglAkhir);
    // Here the room is ru.id, the prescription's dispensing room. For example, idPegawai "7",
    // idRuangan "12" and idKelompokPasien "3" become $3, $4 and $5.
    const QString prescriptions = q.idEquals(QStringLiteral("sr.penulisresepfk"), idPegawai) +
                                  q.idEquals(QStringLiteral("ru.id"), idRuangan) +
                                  q.idEquals(QStringLiteral("kp.id"), idKelompokPasien);
    // This binds nothing new: %2 appears in both sale branches and reuses $3 and $4. The patient
    // group never narrows the sales.
    const QString sales = q.idEquals(QStringLiteral("sp.objectpegawaipenanggungjawabfk"), idPegawai) +
                          q.idEquals(QStringLiteral("ru.id"), idRuangan);
    // There are only two markers, because no branch joins an address. The registered-buyer branch
    // left-joins the patient by nocm, so a buyer with no patient row keeps its lines, with gender
    // '-'.
    addPeriodCommand(rpt, q, QString::fromUtf8(kRecapSql).arg(prescriptions, sales));

    fillPeriodTexts(rpt, namaPrinted, tglAwal, tglAkhir);
    // The shared column set is copied, so clearing an entry below changes only this report's copy
    // and leaves kSalesLineColumns untouched.
    DailySalesColumns columns = kSalesLineColumns;
    // The cashier entry is cleared here even though every branch of the query still returns
    // namakasir.
    columns.cashier = nullptr;
    bindDailySales(rpt, columns);

    // The output goes under the daily pharmacy sales key, while the constructor preselected the
    // LaporanPenerimaan key.
    ShowOrPrint(view, kKeyLaporanPenjualanHarianFarmasi);
}
