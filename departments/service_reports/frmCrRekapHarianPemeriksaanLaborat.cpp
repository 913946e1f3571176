/*
 * Prints the daily laboratory examination recap for a period into the
 * crRekapHarianPemeriksaanLaboratorium template. The method chooses a department condition and a
 * title from idDepartemen and builds the conditions on a QueryParams. It substitutes them into
 * kLaboratorySql, stores the text in the shared SqlText and adds the command. It then sets the
 * printer, period and title texts and binds thirteen columns before showing or printing. There is
 * no try block, so errors pass out of the method.
 */
#include "departments/service_reports/frmCrRekapHarianPemeriksaanLaborat.h"

#include "departments/service_reports/ServiceReports.h"
#include "service/db/Koneksi.h"

using namespace service_reports;
using service::db::SqlText;

namespace {

// One row per examination line of a laboratory product, its fee-component
// rows summed (null when the line has none of a component). Lines equal in
// registration, time, rooms, group, product, price, quantity and discount
// make one row, which sums their quantities, subtotals, discounts and fees,
// so the rows add up to the totals of every line. A line without a bill
// passes.
const char* kLaboratorySql = R"sql(
SELECT noregistrasi, tglpelayanan, namadepartemen, namaruangan, kelompokpasien, id, namaproduk, hargajual,
       sum(jumlah) AS jumlah, sum(subtotal) AS subtotal, sum(diskon) AS diskon, 0 AS unitcost,
       sum(jasasarana) AS jasasarana, sum(jasamedis) AS jasamedis, sum(jasaparamedis) AS jasaparamedis,
       sum(jasaumum) AS jasaumum
FROM (SELECT pd.noregistrasi, pp.tglpelayanan, dp.namadepartemen, ru.namaruangan, kps.kelompokpasien, pr.id,
             pr.namaproduk, pp.hargajual, pp.jumlah, pp.hargajual * pp.jumlah AS subtotal,
             pp.hargadiscount, coalesce(pp.hargadiscount, 0) AS diskon,
             sum(CASE WHEN ppd.komponenhargafk = 38 THEN ppd.hargajual * ppd.jumlah END) AS jasasarana,
             sum(CASE WHEN ppd.komponenhargafk = 35 THEN ppd.hargajual * ppd.jumlah END) AS jasamedis,
             sum(CASE WHEN ppd.komponenhargafk = 25 THEN ppd.hargajual * ppd.jumlah END) AS jasaparamedis,
             sum(CASE WHEN ppd.komponenhargafk = 30 THEN ppd.hargajual * ppd.jumlah END) AS jasaumum
      FROM pasiendaftar_t pd
      LEFT JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = pd.norec
      LEFT JOIN pelayananpasien_t pp ON pp.noregistrasifk = apd.norec
      LEFT JOIN pelayananpasiendetail_t ppd ON ppd.pelayananpasien = pp.norec
      LEFT JOIN ruangan_m ru ON ru.id = apd.objectruanganfk
      LEFT JOIN ruangan_m ru2 ON ru2.id = pd.objectruanganlastfk
      LEFT JOIN departemen_m dp ON dp.id = ru2.objectdepartemenfk
      LEFT JOIN produk_m pr ON pr.id = pp.produkfk
      LEFT JOIN detailjenisproduk_m djp ON djp.id = pr.objectdetailjenisprodukfk
      LEFT JOIN kelompokpasien_m kps ON kps.id = pd.objectkelompokpasienlastfk
      LEFT JOIN strukpelayanan_t sp ON sp.norec = pp.strukfk
      WHERE %1
      GROUP BY pp.norec, pd.noregistrasi, pp.tglpelayanan, dp.namadepartemen, ru.namaruangan,
               kps.kelompokpasien, pr.id, pr.namaproduk, pp.hargajual, pp.jumlah, pp.hargadiscount) line
GROUP BY noregistrasi, tglpelayanan, namadepartemen, namaruangan, kelompokpasien, id, namaproduk, hargajual,
         line.jumlah, hargadiscount
ORDER BY tglpelayanan
)sql";

} // namespace

frmCrRekapHarianPemeriksaanLaborat::frmCrRekapHarianPemeriksaanLaborat()
    : ReportForm(report_window::DirectPrint::InstalledPrinterOnly,
                 serviceWindowStyle(kKeyLaporanPenerimaan)) {}

void frmCrRekapHarianPemeriksaanLaborat::Cetak(QString& tglAwal, QString& tglAkhir, QString& idDepartemen,
                                               QString& idRuangan, QString& idKelompok, QString& NamaKasir,
                                               QString& view) {
    beginPrintProcedure();
    auto& rpt = newReport(QStringLiteral("crRekapHarianPemeriksaanLaboratorium"));
    // In this query, ru is the visit's room and ru2 the registration's last room, the reverse of
    // the register and rehabilitation queries.
    QString department, title;
    if (idDepartemen.isEmpty()) {
        title = QStringLiteral("SEMUA INSTALASI");
    } else {
        // A number other than 18 or 16 sets neither value, so there is no department filter and
        // the template keeps its own title.
        const double value = numberOrTypeMismatch(idDepartemen);
        if (value == 18) {
            // This also drops lines whose last room has no department, since a comparison with
            // NULL is not true.
            department = QStringLiteral(" AND ru2.objectdepartemenfk <> 16");
            title = QStringLiteral("RAWAT JALAN");
        } else if (value == 16) {
            department = QStringLiteral(" AND ru2.objectdepartemenfk = 16");
            title = QStringLiteral("RAWAT INAP");
        }
    }
    QueryParams q;
    // Each line must be for a product of department 3 and fall inside the period. It must also
    // have no bill or a bill whose statusenabled is null, and must not be of product type 97.
    const QString where = QStringLiteral("pr.objectdepartemenfk = 3 AND ") +
                          periodAsSent(q, QStringLiteral("pp.tglpelayanan"), tglAwal, tglAkhir) +
                          QStringLiteral(" AND sp.statusenabled IS NULL AND djp.objectjenisprodukfk <> 97") +
                          optionalId(q, QStringLiteral("apd.objectruanganfk"), idRuangan) +
                          optionalId(q, QStringLiteral("pd.objectkelompokpasienlastfk"), idKelompok) +
                          department;
    // Two equal lines with price 100, quantity 2 and no discount give one row with jumlah 4 and
    // subtotal 400. A similar line with quantity 1 stays a row of its own, because line.jumlah is
    // grouped. Likewise, a null discount and a 0 discount stay apart, though both show diskon 0.
    SqlText = QString::fromUtf8(kLaboratorySql).arg(where);
    rpt.Database().AddADOCommand(service::db::DbConnectionString(), q.command(SqlText));
    rpt.SetText(QStringLiteral("txtDicetakOleh"), NamaKasir);
    // The dates as the request sent them, and the tail the form has always printed.
    rpt.SetText(QStringLiteral("txtPeriode"), QStringLiteral("Periode : ") + tglAwal +
                                                  QStringLiteral(" s/d ") + tglAkhir + QStringLiteral(" ' "));
    // When no title was chosen, txtJudul keeps the template's own text.
    if (!title.isEmpty()) rpt.SetText(QStringLiteral("txtJudul"), title);
    bindColumns(rpt,
                {"noregistrasi", "namaproduk", "kelompokpasien", "namadepartemen", "jumlah", "hargajual",
                 "diskon", "subtotal", "unitcost", "jasasarana", "jasamedis", "jasaparamedis", "jasaumum"});
    ShowOrPrint(view, kKeyLaporanPenerimaan);
}
