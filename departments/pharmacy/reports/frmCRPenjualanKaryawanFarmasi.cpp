/*
 * Prints the sales of a period on the daily-sales template, optionally narrowed to one employee
 * channel. One query unions sales to registered buyers (nostruk_intern other than '-') with
 * walk-in sales (nostruk_intern equal to '-'). A sale whose nostruk_intern is NULL fails both
 * conditions and is never listed. The rows are bound through a copy of kSalesLineColumns renamed
 * to this query's aliases, and a title from employeeTitle replaces the template title when it is
 * not empty.
 */
#include "departments/pharmacy/reports/frmCRPenjualanKaryawanFarmasi.h"

#include "departments/pharmacy/reports/DailySalesFields.h"
#include "departments/pharmacy/reports/EmployeeChannel.h"
#include "departments/pharmacy/reports/PeriodReport.h"

using namespace pharmacy::reports;

namespace {

// Sales to registered buyers, then walk-in sales (those need a sale room),
// each with its lines (one row for a sale without lines); %1 the staff,
// room and channel filters of both. In the order of the sale numbers.
const char* kEmployeeSql = R"sql(
SELECT x.*
FROM (SELECT sp.tglstruk, sp.nostruk, upper(sp.namapasien_klien) AS namapasien, '-' AS noregistrasi,
             CASE WHEN jk.jeniskelamin = 'Laki-laki' THEN 'L' ELSE 'P' END AS jeniskelamin,
             'Umum/Sendiri' AS kelompokpasien, pg.namalengkap, '-' AS namaruangan, ru.namaruangan AS ruanganapotik,
             spd.qtyproduk AS jumlah, spd.hargasatuan, spd.resepke, spd.qtyproduk * spd.hargasatuan AS subtotal,
             coalesce(spd.hargadiscount, 0) AS diskon, coalesce(spd.hargatambahan, 0) AS jasa, 0 AS ppn,
             spd.qtyproduk * spd.hargasatuan AS total,
             CASE WHEN sp.nosbmlastfk IS NULL THEN 'N' ELSE 'P' END AS statuspaid,
             coalesce(pg3.namalengkap, '-') AS kasir, spd.qtyproduk * spd.hargadiscount AS diskontotal
      FROM strukpelayanan_t sp
      LEFT JOIN strukpelayanandetail_t spd ON spd.nostrukfk = sp.norec
      LEFT JOIN pegawai_m pg ON pg.id = sp.objectpegawaipenanggungjawabfk
      LEFT JOIN strukbuktipenerimaan_t sbm ON sbm.norec = sp.nosbmlastfk
      LEFT JOIN loginuser_s lu ON lu.id = sbm.objectpegawaipenerimafk
      LEFT JOIN pegawai_m pg3 ON pg3.id = lu.objectpegawaifk
      LEFT JOIN ruangan_m ru ON ru.id = sp.objectruanganfk
      LEFT JOIN pasien_m ps ON ps.nocm = sp.nostruk_intern
      LEFT JOIN jeniskelamin_m jk ON jk.id = ps.objectjeniskelaminfk
      WHERE sp.tglstruk BETWEEN $1::timestamp AND $2::timestamp AND sp.nostruk_intern <> '-'%1
      UNION ALL
      SELECT sp.tglstruk, sp.nostruk, upper(sp.namapasien_klien), '-', '-', 'Umum/Sendiri', pg.namalengkap, '-',
             ru.namaruangan, spd.qtyproduk, spd.hargasatuan, spd.resepke, spd.qtyproduk * spd.hargasatuan,
             coalesce(spd.hargadiscount, 0), coalesce(spd.hargatambahan, 0), 0, spd.qtyproduk * spd.hargasatuan,
             CASE WHEN sp.nosbmlastfk IS NULL THEN 'N' ELSE 'P' END, coalesce(pg3.namalengkap, '-'),
             spd.qtyproduk * spd.hargadiscount
      FROM strukpelayanan_t sp
      LEFT JOIN strukpelayanandetail_t spd ON spd.nostrukfk = sp.norec
      LEFT JOIN pegawai_m pg ON pg.id = sp.objectpegawaipenanggungjawabfk
      LEFT JOIN strukbuktipenerimaan_t sbm ON sbm.norec = sp.nosbmlastfk
      LEFT JOIN loginuser_s lu ON lu.id = sbm.objectpegawaipenerimafk
      LEFT JOIN pegawai_m pg3 ON pg3.id = lu.objectpegawaifk
      JOIN ruangan_m ru ON ru.id = sp.objectruanganfk
      WHERE sp.tglstruk BETWEEN $1::timestamp AND $2::timestamp AND sp.nostruk_intern = '-'%1) x
ORDER BY x.nostruk
)sql";

} // namespace

frmCRPenjualanKaryawanFarmasi::frmCRPenjualanKaryawanFarmasi()
    : ReportForm(report_window::DirectPrint::DefaultPrinter, periodWindowStyle(kKeyLaporanPenerimaan)) {}

void frmCRPenjualanKaryawanFarmasi::Cetak(QString& namaPrinted, QString& tglAwal, QString& tglAkhir,
                                          QString& idRuangan, QString& idKelompokPasien, QString& idPegawai,
                                          QString& karyawan, QString& view) {
    Q_UNUSED(idKelompokPasien); // over-the-counter sales carry no patient group
    beginPrintProcedure();
    auto& rpt = newReport(QStringLiteral("crPenjualanHarianFarmasi"));

    PeriodQuery q(tglAwal, tglAkhir);
    // The channel condition compares karyawan as text with sp.namakurirpengirim. A room condition
    // also drops registered-buyer sales without a room, because ru is LEFT JOINed in that half,
    // while walk-in sales without a room are excluded whatever the filters, by their inner JOIN.
    const QString filters = q.idEquals(QStringLiteral("sp.objectpegawaipenanggungjawabfk"), idPegawai) +
                            q.idEquals(QStringLiteral("ru.id"), idRuangan) +
                            q.textEquals(QStringLiteral("sp.namakurirpengirim"), karyawan);
    // QString::arg replaces every occurrence of the lowest %1, so both halves of the union get the
    // same filters. In the registered half, a buyer with no matching patient still shows 'P',
    // since every gender but 'Laki-laki' falls to the ELSE.
    addPeriodCommand(rpt, q, QString::fromUtf8(kEmployeeSql).arg(filters));

    fillPeriodTexts(rpt, namaPrinted, tglAwal, tglAkhir);
    // An empty title leaves the template's own title in place.
    if (const QString title = employeeTitle(karyawan); !title.isEmpty())
        rpt.SetText(QStringLiteral("txtJudul"), title);
    // Renamed to the aliases kEmployeeSql selects (tglstruk, nostruk, kasir, resepke). key is
    // cleared because this query, unlike kPrescriptionSql, selects no norec column.
    DailySalesColumns columns = kSalesLineColumns;
    columns.date = "tglstruk";
    columns.number = "nostruk";
    columns.cashier = "kasir";
    columns.lineNumber = "resepke";
    columns.key = nullptr;
    bindDailySales(rpt, columns);

    ShowOrPrint(view, kKeyLaporanPenjualanHarianFarmasi);
}
