/*
 * Prints the lines of one posted journal, named by its number. kindOf reads the kind code and
 * serial from the number and picks which members run. Each member is a SELECT, then the shared
 * FROM over the entry and its lines, then joins to its source document, a WHERE on the number and
 * an optional tail. noJurnal is bound as the only parameter, $1.
 */
#include "departments/finance/accounting/frmLaporanJurnalDetailRev.h"

#include "departments/finance/accounting/Journals.h"
#include "service/db/Koneksi.h"

using namespace accounting;
using service::db::SqlText;

namespace {

// Every member reads the entries of journal $1 and their lines; a posted
// line's amount is its debit, or its credit when the debit is 0.
const char* kEntries = R"sql(
FROM postingjurnaltransaksi_t pj
JOIN postingjurnaltransaksid_t pjd ON pjd.norecrelated = pj.norec
JOIN chartofaccount_m coa ON coa.id = pjd.objectaccountfk
)sql";

// Service lines with their visit, registration, patient and visit room.
const char* kServiceLine = R"sql(
JOIN pelayananpasien_t pp ON pp.norec = pj.norecrelated
JOIN antrianpasiendiperiksa_t apd ON apd.norec = pp.noregistrasifk
JOIN pasiendaftar_t pd ON pd.norec = apd.noregistrasifk
JOIN pasien_m ps ON ps.id = pd.nocmfk
JOIN ruangan_m ru ON ru.id = apd.objectruanganfk
)sql";

// kCredit keeps the credit lines and serves the S, O, B and N1 members. kDebit keeps the debit
// lines for N2, N3, K and R.
const char* kCredit = "WHERE pj.nojurnal_intern = $1 AND pjd.hargasatuank <> 0";
const char* kDebit = "WHERE pj.nojurnal_intern = $1 AND pjd.hargasatuand <> 0";

// S: the service lines of the day.
const char* kMemberS = R"sql(
SELECT ru.namaruangan, pd.noregistrasi || '/' || ps.nocm AS noMR, ps.namapasien, pp.produkfk,
       pj.namaproduktransaksi AS keteranganlainnya, coalesce(pp.hargajual, 0) AS hargaPP, pp.jumlah,
       coalesce(pp.hargajual, 0) * pp.jumlah + coalesce(pp.jasa, 0) AS Total,
       coa.noaccount, coa.namaaccount, coa.id AS accountid, pj.nojurnal, pjd.hargasatuank, pjd.hargasatuand
)sql";

// O: the over-the-counter sale lines (sales numbered "OB...").
const char* kMemberO = R"sql(
SELECT ru.namaruangan, sp.nostruk AS noMR, sp.namapasien_klien AS namapasien, spd.objectprodukfk AS produkfk,
       pj.namaproduktransaksi AS keteranganlainnya, spd.hargasatuan AS hargaPP, spd.qtyproduk AS jumlah,
       spd.hargasatuan * spd.qtyproduk + spd.hargatambahan AS Total,
       coa.noaccount, coa.namaaccount, coa.id AS accountid, pj.nojurnal, pjd.hargasatuank, pjd.hargasatuand
)sql";

// O reaches the sale through its detail row, and the room is the sale's own room.
const char* kSaleLine = R"sql(
JOIN strukpelayanandetail_t spd ON spd.norec = pj.norecrelated
JOIN strukpelayanan_t sp ON sp.norec = spd.nostrukfk
JOIN ruangan_m ru ON ru.id = sp.objectruanganfk
)sql";

// B: the service lines whose posted amount differs from price times quantity plus jasa.
const char* kMemberB = R"sql(
SELECT ru.namaruangan, pd.noregistrasi || '/' || ps.nocm AS noMR, ps.namapasien, pp.produkfk,
       pj.namaproduktransaksi AS keteranganlainnya,
       coalesce(pp.hargajual, 0) - coalesce(pp.hargadiscount, 0) AS hargaPP, pp.jumlah,
       (coalesce(pp.hargajual, 0) - coalesce(pp.hargadiscount, 0)) * pp.jumlah AS Total,
       coa.noaccount, coa.namaaccount, coa.id AS accountid, pj.nojurnal,
       CASE WHEN coalesce(pjd.hargasatuand, 0) = 0 THEN pjd.hargasatuank ELSE pjd.hargasatuand END AS hargaPJ
)sql";

// A line with debit 0 and credit 50000 has a posted amount of 50000. Price 20000, quantity 2 and
// jasa 10000 also give 50000, so that line drops out. The tail ends with ORDER BY, so it can only
// close the last or only member; B always runs alone.
const char* kPriceDiffers = R"sql(
  AND CASE WHEN coalesce(pjd.hargasatuand, 0) = 0 THEN pjd.hargasatuank ELSE pjd.hargasatuand END
      <> coalesce(pp.hargajual, 0) * pp.jumlah + coalesce(pp.jasa, 0)
ORDER BY coa.namaaccount
)sql";

// N1: the discounts of the service lines.
const char* kMemberN1 = R"sql(
SELECT ru.namaruangan, pd.noregistrasi || '/' || ps.nocm AS noMR, ps.namapasien, pp.produkfk,
       pj.namaproduktransaksi AS keteranganlainnya, coalesce(pp.hargadiscount, 0) AS hargaPP, pp.jumlah,
       coalesce(pp.hargadiscount, 0) * pp.jumlah AS Total,
       coa.noaccount, coa.namaaccount, coa.id AS accountid, pj.nojurnal, pjd.hargasatuank, pjd.hargasatuand,
       pj.deskripsiproduktransaksi, pp.statusenabled, pp.norec, 0 AS totalprekanan
)sql";

// N2: the bills, the account followed by the registration's company.
const char* kMemberN2 = R"sql(
SELECT ru.namaruangan, pd.noregistrasi || '/' || ps.nocm AS noMR, ps.namapasien, 0 AS produkfk,
       pj.namaproduktransaksi AS keteranganlainnya, pjd.hargasatuand AS hargaPP, 1 AS jumlah,
       pjd.hargasatuand AS Total, coa.noaccount,
       coa.namaaccount || CASE WHEN coalesce(rk.namarekanan, '') <> '' THEN ' -> ' || rk.namarekanan ELSE '' END
           AS namaaccount,
       coa.id AS accountid, pj.nojurnal, pjd.hargasatuank, pjd.hargasatuand,
       pj.deskripsiproduktransaksi, sp.statusenabled, sp.norec, sp.totalprekanan
)sql";

// The room is the registration's last room. The LEFT company join lets a bill without a company
// keep its row, with the plain account name.
const char* kBillOfRegistration = R"sql(
JOIN strukpelayanan_t sp ON sp.norec = pj.norecrelated
JOIN pasiendaftar_t pd ON pd.norec = sp.noregistrasifk
JOIN pasien_m ps ON ps.id = pd.nocmfk
JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk
LEFT JOIN rekanan_m rk ON rk.id = pd.objectrekananfk
)sql";

// N3: the payments, with the receipt's bill and patient where there is one.
const char* kMemberN3 = R"sql(
SELECT '-' AS namaruangan, ps.nocm AS noMR, ps.namapasien, 0 AS produkfk,
       pj.namaproduktransaksi AS keteranganlainnya, sbm.totaldibayar AS hargaPP, 1 AS jumlah,
       sbm.totaldibayar AS Total, coa.noaccount, coa.namaaccount, coa.id AS accountid, pj.nojurnal,
       pjd.hargasatuank, pjd.hargasatuand,
       pj.deskripsiproduktransaksi, sbmc.statusenabled, sbmc.norec, sp.totalprekanan
)sql";

// The bill and patient joins are LEFT, so a payment with no bill still gives a row, with a null
// patient.
const char* kPaymentN3 = R"sql(
JOIN strukbuktipenerimaancarabayar_t sbmc ON sbmc.norec = pj.norecrelated
JOIN strukbuktipenerimaan_t sbm ON sbm.norec = sbmc.nosbmfk
LEFT JOIN strukpelayanan_t sp ON sp.norec = sbm.nostrukfk
LEFT JOIN pasien_m ps ON ps.id = sp.nocmfk
)sql";

// K: the cash receipts.
const char* kMemberK = R"sql(
SELECT ru.namaruangan, sbm.nosbm AS noMR, ps.namapasien, '0' AS produkfk,
       pj.namaproduktransaksi AS keteranganlainnya, sbmc.totaldibayar AS hargaPP, 1 AS jumlah,
       sbmc.totaldibayar AS Total, coa.noaccount, coa.namaaccount, coa.id AS accountid, pj.nojurnal,
       pjd.hargasatuank, pjd.hargasatuand,
       pj.deskripsiproduktransaksi, sbmc.statusenabled, sbmc.norec, 0 AS totalprekanan
)sql";

// Everything after the receipt is LEFT-joined, so a receipt with no bill or registration keeps its
// row, with a null room and patient.
const char* kPaymentK = R"sql(
JOIN strukbuktipenerimaancarabayar_t sbmc ON sbmc.norec = pj.norecrelated
JOIN strukbuktipenerimaan_t sbm ON sbm.norec = sbmc.nosbmfk
LEFT JOIN strukpelayanan_t sp ON sp.norec = sbm.nostrukfk
LEFT JOIN pasiendaftar_t pd ON pd.norec = sp.noregistrasifk
LEFT JOIN pasien_m ps ON ps.id = sp.nocmfk
LEFT JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk
)sql";

// R: the suppliers' bills.
const char* kMemberR = R"sql(
SELECT ru.namaruangan, sp.nostruk AS noMR, rk.namarekanan AS namapasien, '0' AS produkfk,
       pj.namaproduktransaksi AS keteranganlainnya, sp.totalharusdibayar AS hargaPP, 1 AS jumlah,
       sp.totalharusdibayar AS Total, coa.noaccount, coa.namaaccount, coa.id AS accountid, pj.nojurnal,
       pjd.hargasatuank, pjd.hargasatuand,
       pj.deskripsiproduktransaksi, sp.statusenabled, sp.norec, 0 AS totalprekanan
)sql";

// These are inner joins, so a supplier bill without a supplier or room gives no row.
const char* kSupplierBill = R"sql(
JOIN strukpelayanan_t sp ON sp.norec = pj.norecrelated
JOIN rekanan_m rk ON rk.id = sp.objectrekananfk
JOIN ruangan_m ru ON ru.id = sp.objectruanganfk
)sql";

// Order matters: kEntries opens with FROM and brings in pj, which the joins and the WHERE read.
// The tail is pasted verbatim, so the % in 'OB%' stays literal.
QString member(const char* select, const char* joins, const char* where, const char* tail = "") {
    return QString::fromUtf8(select) + QString::fromUtf8(kEntries) + QString::fromUtf8(joins) +
           QString::fromUtf8(where) + QString::fromUtf8(tail);
}

// The newlines keep the keyword apart from the end of one member and the start of the next.
const QString kUnionAll = QStringLiteral("\nUNION ALL\n");

} // namespace

frmLaporanJurnalDetailRev::frmLaporanJurnalDetailRev()
    : ReportForm(report_window::DirectPrint::InstalledPrinterOnly, journalWindowStyle()) {}

// For "ABCDPN1200003", mid(4, 2) gives "PN" and right(5) gives "00003", so the kind is
// NonCashRevenue. A number shorter than six characters gets an empty kind code and falls to None.
frmLaporanJurnalDetailRev::Kind frmLaporanJurnalDetailRev::kindOf(const QString& noJurnal) {
    const QString kind = noJurnal.mid(4, 2);
    const QString serial = noJurnal.right(5);
    if (kind == QLatin1String("PN") && (serial == QLatin1String("00001") || serial == QLatin1String("00002")))
        return Kind::DailyRevenue;
    if (kind == QLatin1String("PN") && (serial == QLatin1String("00003") || serial == QLatin1String("00004")))
        return Kind::NonCashRevenue;
    if (kind == QLatin1String("KS") && serial == QLatin1String("00001")) return Kind::CashReceipts;
    if (kind == QLatin1String("RS") && serial == QLatin1String("00001")) return Kind::TradePayables;
    return Kind::None;
}

// tglAwal only feeds the shown date. typeDetail matters only for daily revenue, where "BEDAHARGA"
// prints member B instead of S and O.
void frmLaporanJurnalDetailRev::CetakLaporanJurnal(QString& noJurnal, QString& tglAwal, QString& tglAkhir,
                                                   QString& typeDetail, QString& idRuangan,
                                                   QString& namaPrinted, QString& view) {
    Q_UNUSED(tglAkhir);
    Q_UNUSED(idRuangan);
    beginPrintProcedure();
    try {
        auto& rpt = newReport(QStringLiteral("crLaporanJurnalDetailRev"));
        QString sql;
        QString title;
        switch (kindOf(noJurnal)) {
        case Kind::DailyRevenue:
            title = QStringLiteral("RINCIAN JURNAL PENDAPATAN HARIAN");
            if (typeDetail == QLatin1String("BEDAHARGA"))
                sql = member(kMemberB, kServiceLine, kCredit, kPriceDiffers);
            else
                sql = member(kMemberS, kServiceLine, kCredit) + kUnionAll +
                      member(kMemberO, kSaleLine, kCredit, "\n  AND sp.nostruk LIKE 'OB%'");
            break;
        case Kind::NonCashRevenue:
            title = QStringLiteral("RINCIAN JURNAL PENDAPATAN NON TUNAI");
            // N1, N2 and N3 keep the same 18 columns in the same order. The union takes its column
            // names from N1, so N1's 0 AS totalprekanan names that column.
            sql = member(kMemberN1, kServiceLine, kCredit) + kUnionAll +
                  member(kMemberN2, kBillOfRegistration, kDebit) + kUnionAll +
                  member(kMemberN3, kPaymentN3, kDebit);
            break;
        case Kind::CashReceipts:
            title = QStringLiteral("RINCIAN JURNAL PENERIMAAN KAS");
            sql = member(kMemberK, kPaymentK, kDebit);
            break;
        case Kind::TradePayables:
            title = QStringLiteral("RINCIAN JURNAL HUTANG DAGANG");
            sql = member(kMemberR, kSupplierBill, kDebit);
            break;
        case Kind::None:
            // A number of no kind names no journal this window can detail.
            return stopCall(report_window::kNoData);
        }
        SqlText = sql;
        // Every member's WHERE reads $1, so this one value serves the whole union.
        rpt.Database().AddADOCommand(service::db::DbConnectionString(), {SqlText, {noJurnal}});
        report_window::fillLetterhead(rpt);
        rpt.SetText(QStringLiteral("txtJudul"), title);
        rpt.SetText(QStringLiteral("txtNamaPrinted"), namaPrinted);
        rpt.SetText(QStringLiteral("txtTanggal"), dateText(tglAwal, "dd-MM-yyyy"));
        // accountid, nojurnal and the debit and credit columns are selected but not bound.
        report_window::bindColumns(rpt,
                                     {"namaruangan", "noMR", "namapasien", "produkfk", "keteranganlainnya",
                                      "hargaPP", "jumlah", "Total", "noaccount", "namaaccount"});
        ShowOrPrint(rpt, view, kKeyLaporanJurnal);
    } catch (const std::exception& error) {
        showErrorBox(error);
    }
}
