/*
 * Prints a payment order. `jenisLayanan` selects one of three queries: a bill's services, a
 * registration's prescriptions, or one over-the-counter sale. All three return the same columns,
 * so the template, the patient block and the three unbound fields bind the same names whichever is
 * used. The chosen query reads into `Rs5`. From the first row the order number, patient block and
 * dispensing room are filled, and only when there is a row. A formatter on Section11 then works
 * out the rounded total from the report's own `sumTotal` when that section is formatted.
 */
#include "departments/cashier/frmSuratPerintahBayar.h"

#include "common/format/Format.h"
#include "departments/cashier/DocumentTexts.h"
#include "departments/cashier/ReceiptRounding.h"
#include "departments/report_window/Letterhead.h"
#include "service/db/Koneksi.h"

using cashier::textOrDash;
using service::db::Rs5;

namespace {

// From a service line to its visit, registration, patient, product, last
// room and visit room (with their departments), patient group, sex and class:
// the rows both the bill's services and a registration's prescriptions join.
#define PATIENT_CONTEXT_JOINS                                                                                \
    "\n"                                                                                                     \
    "    JOIN antrianpasiendiperiksa_t apd ON apd.norec = pp.noregistrasifk\n"                               \
    "    JOIN pasiendaftar_t pd ON pd.norec = apd.noregistrasifk\n"                                          \
    "    JOIN pasien_m pm ON pm.id = pd.nocmfk\n"                                                            \
    "    LEFT JOIN produk_m pr ON pr.id = pp.produkfk\n"                                                     \
    "    LEFT JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk\n"                                         \
    "    LEFT JOIN departemen_m dp ON dp.id = ru.objectdepartemenfk\n"                                       \
    "    LEFT JOIN ruangan_m ru2 ON ru2.id = apd.objectruanganfk\n"                                          \
    "    LEFT JOIN departemen_m dp2 ON dp2.id = ru2.objectdepartemenfk\n"                                    \
    "    LEFT JOIN kelompokpasien_m kp ON kp.id = pd.objectkelompokpasienlastfk\n"                           \
    "    LEFT JOIN jeniskelamin_m jk ON jk.id = pm.objectjeniskelaminfk\n"                                   \
    "    LEFT JOIN kelas_m kl ON kl.id = pd.objectkelasfk\n"

// The services of one bill: one line for drugs and consumables and one per
// department of the visit rooms. Lines of one product with the same quantity
// in one visit room form one inner group, so that quantity counts once.
const char* kServicesSql = R"sql(
SELECT x.nocm, x.nostruk, x.ruangrawat, x.namadepartemen, x.tglregistrasi, x.tgllahir, x.namapasien,
       x.kelompokpasien, x.namakelas, x.namaproduk, sum(x.jumlah) AS jumlah, sum(x.total) AS total, '-' AS depo
FROM (
    SELECT pm.nocm, sp.nostruk, ru.namaruangan AS ruangrawat, dp.namadepartemen,
           to_char(pd.tglregistrasi, 'DD-MM-YYYY') AS tglregistrasi, to_char(pm.tgllahir, 'DD-MM-YYYY') AS tgllahir,
           pm.namapasien || ' (' || jk.reportdisplay || ') ' AS namapasien, kp.kelompokpasien, kl.namakelas,
           CASE WHEN pp.isobat THEN 'Pelayanan Obat/Alkes Farmasi'
                ELSE 'Pelayanan Tindakan ' || dp2.namadepartemen END AS namaproduk,
           pp.jumlah,
           sum((coalesce(pp.hargajual, 0) - coalesce(pp.hargadiscount, 0)) * pp.jumlah + coalesce(pp.jasa, 0)) AS total
    FROM pelayananpasien_t pp
    JOIN strukpelayanan_t sp ON sp.norec = pp.strukfk)sql" PATIENT_CONTEXT_JOINS
                           R"sql(    WHERE sp.nostruk = $1
    GROUP BY pm.nocm, ru2.namaruangan, pr.namaproduk, pp.isobat, dp2.namadepartemen, pp.jumlah, sp.nostruk,
             ru.namaruangan, dp.namadepartemen, pd.tglregistrasi, pm.tgllahir, pm.namapasien, jk.reportdisplay,
             kp.kelompokpasien, kl.namakelas
) x
GROUP BY x.nocm, x.nostruk, x.ruangrawat, x.namadepartemen, x.tglregistrasi, x.tgllahir, x.namapasien,
         x.kelompokpasien, x.namakelas, x.namaproduk
)sql";

// The prescriptions of one registration: one line per product and dispensing room.
const char* kPrescriptionsSql = R"sql(
SELECT x.nocm, x.nostruk, x.ruangrawat, x.namadepartemen, x.tglregistrasi, x.tgllahir, x.namapasien,
       x.kelompokpasien, x.namakelas, x.namaproduk, sum(x.jumlah) AS jumlah, sum(x.total) AS total, x.depo
FROM (
    SELECT pm.nocm, pd.noregistrasi AS nostruk, ru.namaruangan AS ruangrawat, dp.namadepartemen,
           to_char(pd.tglregistrasi, 'DD-MM-YYYY') AS tglregistrasi, to_char(pm.tgllahir, 'DD-MM-YYYY') AS tgllahir,
           pm.namapasien || ' (' || jk.reportdisplay || ') ' AS namapasien, kp.kelompokpasien, kl.namakelas,
           pr.namaproduk, pp.jumlah,
           sum((coalesce(pp.hargajual, 0) - coalesce(pp.hargadiscount, 0)) * pp.jumlah + coalesce(pp.jasa, 0)) AS total,
           rr.namaruangan AS depo
    FROM pelayananpasien_t pp
    JOIN strukresep_t sr ON sr.norec = pp.strukresepfk)sql" PATIENT_CONTEXT_JOINS
                                R"sql(    LEFT JOIN ruangan_m rr ON rr.id = sr.ruanganfk
    WHERE pd.noregistrasi = $1
    GROUP BY pm.nocm, ru2.namaruangan, pr.namaproduk, pp.isobat, dp2.namadepartemen, pp.jumlah, sr.noresep,
             ru.namaruangan, dp.namadepartemen, pd.tglregistrasi, pm.tgllahir, pm.namapasien, jk.reportdisplay,
             kp.kelompokpasien, kl.namakelas, rr.namaruangan, pd.noregistrasi
) x
GROUP BY x.nocm, x.nostruk, x.ruangrawat, x.namadepartemen, x.tglregistrasi, x.tgllahir, x.namapasien,
         x.kelompokpasien, x.namakelas, x.namaproduk, x.depo
)sql";

// One over-the-counter sale (by its norec): a drug sale ("OB...") is one
// line from its dispensing room, any other sale one line per product.
const char* kSaleSql = R"sql(
SELECT x.nocm, x.nostruk, '-' AS ruangrawat, '-' AS namadepartemen, x.tglregistrasi, x.tgllahir, x.namapasien,
       'Umum/Pribadi' AS kelompokpasien, 'NON KELAS' AS namakelas, x.namaproduk, sum(x.jumlah) AS jumlah,
       sum(x.total) AS total, x.depo
FROM (
    SELECT sp.nostruk_intern::text AS nocm, sp.nostruk, to_char(sp.tglstruk, 'DD-MM-YYYY') AS tglregistrasi,
           to_char(sp.tglfaktur, 'DD-MM-YYYY') AS tgllahir, sp.namapasien_klien AS namapasien,
           CASE WHEN sp.nostruk LIKE 'OB%' THEN 'Pelayanan Obat/Alkes Farmasi' ELSE pr.namaproduk END AS namaproduk,
           spd.qtyproduk::float8 AS jumlah,
           sum((coalesce(spd.hargasatuan, 0) - coalesce(spd.hargadiscount, 0)) * spd.qtyproduk
               + coalesce(spd.hargatambahan, 0)) * coalesce(spd.qtyoranglast, 1) AS total,
           CASE WHEN sp.nostruk LIKE 'OB%' THEN ru.namaruangan ELSE '-' END AS depo
    FROM strukpelayanandetail_t spd
    JOIN strukpelayanan_t sp ON sp.norec = spd.nostrukfk
    LEFT JOIN produk_m pr ON pr.id = spd.objectprodukfk
    LEFT JOIN ruangan_m ru ON ru.id = sp.objectruanganfk
    WHERE sp.norec = $1
    GROUP BY sp.nostruk_intern, sp.tglstruk, sp.tglfaktur, sp.namapasien_klien, sp.nostruk, pr.namaproduk,
             spd.qtyproduk, spd.qtyoranglast, ru.namaruangan
) x
GROUP BY x.nocm, x.nostruk, x.tglregistrasi, x.tgllahir, x.namapasien, x.namaproduk, x.depo
)sql";

#undef PATIENT_CONTEXT_JOINS

// The match is exact and case-sensitive, so "layanan" or an empty string falls to the sale query,
// whose `$1` is a norec.
const char* queryFor(const QString& jenisLayanan) {
    // In the inner grouping, two lines of one product, each with quantity 1 at 10,000, in one
    // visit room form one row with `jumlah` 1 and total 20,000. The outer grouping then sums
    // `jumlah` and total per service group name.
    if (jenisLayanan == QLatin1String("LAYANAN")) return kServicesSql;
    // Keyed by registration number; that number also fills the `nostruk` column, and `depo` is the
    // prescription's dispensing room.
    if (jenisLayanan == QLatin1String("RESEP")) return kPrescriptionsSql;
    // The sale fixes the patient group to "Umum/Pribadi" and the class to "NON KELAS". It puts the
    // internal number in `nocm` and the invoice date in the `tgllahir` column. Each product's sum
    // is multiplied by `qtyoranglast`, which is 1 when NULL. For example, ((10,000 − 1,000) × 2 +
    // 500) × 3 = 55,500.
    return kSaleSql;
}

// The order's total raised to the next hundred, and the amount added.
void writeRoundedTotal(platform::report::FormatContext& ctx) {
    // `sumTotal` is the summary field of the section being formatted, not a query column. It is
    // rounded half to even before the cast to `qint64`.
    const double total = common::format::roundHalfEven(ctx.fieldValue("sumTotal").toDouble());
    const auto rounded = cashier::roundReceiptTotal(qint64(total));
    // The rounding is written as a plain number, while the rounded total is written through
    // `rupiah`.
    ctx.SetText("txtPembulatan", QString::number(rounded.rounding));
    ctx.SetText("txtTotalBulat", common::format::rupiah(double(rounded.total)));
    // The version text is set here too, because this handler runs each time Section11 is
    // formatted.
    ctx.SetText("txtVersi", report_window::versionText());
}

} // namespace

// No caption is given, unlike the receipts.
frmSuratPerintahBayar::frmSuratPerintahBayar()
    : ReportForm(report_window::DirectPrint::DefaultPrinter,
                 {.loadKey = QStringLiteral("RincianBiayaPelayanan")}) {}

void frmSuratPerintahBayar::Cetak(QString& strNoStruk, QString& jenisLayanan, QString& strIdPegawai,
                                  QString& view) {
    beginPrintProcedure();
    auto& rpt = newReport(QStringLiteral("crSuratPerintahBayar"));
    // The query text is decoded as UTF-8. All three queries take one parameter, `$1`.
    const QString sql = QString::fromUtf8(queryFor(jenisLayanan));
    // `strNoStruk` is bound as the key whatever its meaning for the chosen query: a bill number, a
    // registration number or a sale norec.
    cashier::readOnRs5(rpt, sql, strNoStruk);
    // Only the handler is registered at this point; it runs when Section11 is formatted during
    // show or print.
    rpt.OnFormat("Section11", writeRoundedTotal);

    // The letterhead is filled whether or not any charge row came back.
    cashier::fillLetterheadWithCity(rpt);
    // Charges that match nothing still give an order, with the template's own texts.
    if (!Rs5.Eof()) {
        // `textOrDash` reads the current `Rs5` row, which is its first row at this point.
        rpt.SetText("txtNoStruk", textOrDash(Rs5, "nostruk"));
        // Fills the patient block, and `strIdPegawai` is passed as given, with no change of case.
        cashier::fillPatientBlock(rpt, strIdPegawai);
        rpt.SetText("txtDepo", textOrDash(Rs5, "depo"));
    }
    // The three unbound fields take the columns `namaproduk`, `jumlah` and `total`, which all
    // three queries return.
    rpt.SetUnboundFieldSource("fldNamaProduk", "{ado.namaproduk}");
    rpt.SetUnboundFieldSource("fldJumlah", "{ado.jumlah}");
    rpt.SetUnboundFieldSource("fldTotal", "{ado.total}");

    // "SuratPerintahMembayar" is passed to `ShowOrPrint` together with `view`.
    ShowOrPrint(view, QStringLiteral("SuratPerintahMembayar"));
}
