/*
 * Prints the patient bill of one registration from the transaction tables rather than from
 * temp_billing_t. Two queries share the joins in BILL_LINES_FROM. kMainSql, stored in SqlText for
 * the report, lists every service line with its item kind, room and doctor. kTotalSql, run at once
 * into Rs2, sums the same lines, so the amount in words matches the listed lines. The macro is
 * undefined right after so it stays local to these two strings. A call with no lines or a null sum
 * stops with kNoData, and any std::exception ends the call silently.
 */
#include "departments/billdetails/frmCRCetakBilling.h"

#include "common/words/Terbilang.h"
#include "departments/billdetails/BillConventions.h"
#include "service/db/Koneksi.h"

#include <exception>

using namespace billdetails;

namespace {

// The services of every visit of the registration, and the rows they are
// shown with; the lines and their total come from these same joins.
#define BILL_LINES_FROM                                                                                      \
    "\n"                                                                                                     \
    "FROM pasiendaftar_t pd\n"                                                                               \
    "JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = pd.norec\n"                                   \
    "JOIN pelayananpasien_t pp ON pp.noregistrasifk = apd.norec\n"                                           \
    "JOIN produk_m pr ON pr.id = pp.produkfk\n"                                                              \
    "JOIN detailjenisproduk_m djp ON djp.id = pr.objectdetailjenisprodukfk\n"                                \
    "JOIN jenisproduk_m jp ON jp.id = djp.objectjenisprodukfk\n"                                             \
    "JOIN pasien_m ps ON ps.id = pd.nocmfk\n"                                                                \
    "JOIN jeniskelamin_m jk ON jk.id = ps.objectjeniskelaminfk\n"                                            \
    "JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk\n"                                                  \
    "JOIN ruangan_m ru2 ON ru2.id = apd.objectruanganfk\n"                                                   \
    "LEFT JOIN kelas_m kl ON kl.id = pd.objectkelasfk\n"                                                     \
    "LEFT JOIN pegawai_m pg ON pg.id = pd.objectpegawaifk\n"                                                 \
    "LEFT JOIN pegawai_m pg2 ON pg2.id = apd.objectpegawaifk\n"                                              \
    "LEFT JOIN rekanan_m rk ON rk.id = pd.objectrekananfk\n"

// $1 is the registration. Every service of every visit, deposits and undated
// services included; the lines come by kind of item, then date and item, so
// the template can total each kind.
const char* kMainSql = R"sql(
SELECT pd.noregistrasi, ps.nocm, ps.namapasien || ' ( ' || jk.reportdisplay || ' )' AS namapasienjk,
       ru.namaruangan, kl.namakelas, pg.namalengkap, pd.tglregistrasi, pd.tglpulang, rk.namarekanan,
       pp.tglpelayanan, ru2.namaruangan AS ruangantindakan, pr.namaproduk, jp.jenisproduk,
       pg2.namalengkap AS dokter, pp.jumlah, pp.hargajual, coalesce(pp.hargadiscount, 0) AS diskon,
       pp.jumlah * (pp.hargajual - coalesce(pp.hargadiscount, 0)) AS total, kmr.namakamar)sql" BILL_LINES_FROM
                       R"sql(LEFT JOIN kamar_m kmr ON kmr.id = apd.objectkamarfk
WHERE pd.noregistrasi = $1
ORDER BY jp.jenisproduk, pp.tglpelayanan NULLS LAST, pr.namaproduk
)sql";

// The sum of the lines; null when there are none.
const char* kTotalSql = R"sql(
SELECT sum(pp.jumlah * (pp.hargajual - coalesce(pp.hargadiscount, 0))) AS total)sql" BILL_LINES_FROM
                        R"sql(WHERE pd.noregistrasi = $1
)sql";

#undef BILL_LINES_FROM

} // namespace

// The style here is keyed by kKeyBilling, the same key ShowOrPrint receives.
frmCRCetakBilling::frmCRCetakBilling()
    : ReportForm(report_window::DirectPrint::InstalledPrinterOnly, billWindowStyle(kKeyBilling)) {}

void frmCRCetakBilling::CetakBilling(QString& strNoregistrasi, short& jumlahCetak, QString& view) {
    Q_UNUSED(jumlahCetak);
    try {
        beginPrintProcedure();
        auto& rpt = newReport(QStringLiteral("crBilling"));

        service::db::SqlText = QString::fromUtf8(kMainSql);
        // The total query runs at once with the registration as $1, while the main query is only
        // stored in SqlText. The Eof and null check below reads Rs2 as this call leaves it.
        service::db::OpenRs2(QString::fromUtf8(kTotalSql), {strNoregistrasi});

        addMainCommand(rpt, strNoregistrasi);
        bindColumns(rpt, {"noregistrasi", "nocm", "namapasienjk", "namaruangan", "namakelas", "namalengkap",
                          "tglregistrasi"});
        bindStayColumnsOrDash(rpt);

        // No service line, no total: nothing to print.
        if (service::db::Rs2.Eof() || service::db::Rs2.IsNull("total"))
            return stopCall(report_window::kNoData);
        rpt.SetText(QStringLiteral("txtTerbilang"),
                    common::words::RupiahWordsUpper(service::db::Rs2.Fields("total").toDouble()));

        // total is computed in kMainSql as jumlah × (hargajual − diskon), with a missing discount
        // taken as 0. For example, 3 × (10,000 − 1,000) gives 27,000, the same expression
        // kTotalSql sums.
        bindColumns(rpt, {"jenisproduk", "tglpelayanan", "namaproduk", "dokter", "jumlah", "hargajual",
                          "diskon", "total"});
        // fldnamakelas2 shows the class column namakelas a second time in another template field.
        bindColumn(rpt, QStringLiteral("fldnamakelas2"), QStringLiteral("namakelas"));

        ShowOrPrint(view, kKeyBilling);
    } catch (const std::exception& error) {
        endSilently(error);
    }
}
