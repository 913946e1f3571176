/*
 * Reads the guarantor bills behind the invoice documents. readPostingBills selects a posting's
 * verified bills from the shared join chain and column list, grouped so that each bill and
 * registration is one row, and sums them through the shared recordset Rs2 and the shared SqlText.
 * The stamp duty and grand total use the same ReceivableAmounts rules as every receivables
 * document. A registration's bills are a separate query text for callers to run themselves.
 */
#include "departments/finance/receivables/GuarantorBills.h"

#include "departments/finance/receivables/ReceivableAmounts.h"
#include "service/db/Koneksi.h"

using service::db::OpenRs2;
using service::db::Rs2;

namespace receivables {

// The joins are inner up to the posting, so a guarantor bill without a service line, visit,
// patient or posting link is left out; only the guarantor and the patient group may be missing.
const char* const kPostingBillsFrom = R"sql(
FROM strukpelayananpenjamin_t spp
JOIN strukpelayanan_t sp ON sp.norec = spp.nostrukfk
JOIN pelayananpasien_t pp ON pp.strukfk = sp.norec
JOIN antrianpasiendiperiksa_t ap ON ap.norec = pp.noregistrasifk
JOIN pasiendaftar_t pd ON pd.norec = ap.noregistrasifk
JOIN pasien_m p ON p.id = pd.nocmfk
JOIN postinghutangpiutang_t php ON php.nostrukfk = spp.norec
JOIN strukposting_t stp ON stp.noposting = php.noposting
LEFT JOIN rekanan_m r ON r.id = pd.objectrekananfk
LEFT JOIN kelompokpasien_m kp ON kp.id = pd.objectkelompokpasienlastfk
)sql";

const char* const kPostingBillColumns = R"sql(kp.kelompokpasien, spp.norec, stp.tglposting, pd.noregistrasi,
       pd.tglregistrasi, p.nocm, p.namapasien, spp.totalppenjamin, spp.totalharusdibayar, spp.totalsudahdibayar,
       r.namarekanan, spp.totalbiaya, spp.noverifikasi, php.noposting, stp.kdhistorylogins)sql";

namespace {

// Example: a verified bill with three service lines of one visit joins into three rows that agree
// on all fifteen columns, and they collapse into one.
QString postingBillsSql() {
    const QString columns = QString::fromUtf8(kPostingBillColumns);
    // Grouped by every column: a bill of many service lines is one row.
    return QStringLiteral("SELECT ") + columns + QString::fromUtf8(kPostingBillsFrom) +
           QStringLiteral("WHERE spp.noverifikasi IS NOT NULL AND php.noposting = $1\nGROUP BY ") + columns +
           QStringLiteral("\nORDER BY pd.tglregistrasi, spp.norec");
}

} // namespace

// Overwrites SqlText and Rs2, so a caller still reading Rs2 loses its rows.
PostingBills readPostingBills(const QString& noPosting) {
    service::db::SqlText = postingBillsSql();
    OpenRs2(service::db::SqlText, {noPosting});
    PostingBills bills;
    // With no rows, rows and total stay 0, noPosting and guarantor stay empty rather than "-", and
    // the stamp duty and grand total come out 0.
    for (Rs2.MoveFirst(); !Rs2.Eof(); Rs2.MoveNext()) {
        ++bills.rows;
        const QVariant share = Rs2.Fields(QStringLiteral("totalppenjamin"));
        if (!share.isNull()) bills.total += share.toDouble();
        // Overwritten on every row, so the last row in registration order wins.
        bills.noPosting = upperOrDash(Rs2, QStringLiteral("noposting"));
        bills.guarantor = upperOrDash(Rs2, QStringLiteral("namarekanan"));
    }
    // Computed after the loop from the full total; e.g. a total of 300,000 gives a duty of 3000
    // and a grand total of 303,000.
    bills.stampDuty = receivables::stampDuty(bills.total);
    bills.grandTotal = receivables::grandTotal(bills.total);
    return bills;
}

// True when at least one row comes back; the posting need not have any verified bill.
bool postingExists(const QString& noPosting) {
    return !service::db::OpenRecordset(QStringLiteral("SELECT 1 FROM strukposting_t WHERE noposting = $1"),
                                       {noPosting})
                .Eof();
}

// Bills are reached through their service lines. The inner joins to patient group, patient and
// room drop any bill whose registration or room lacks a row there.
const char* const kRegistrationBillsSql = R"sql(
SELECT sp.tglstruk,
       ps.namapasien || '/ ' || ps.nocm || '/ ' || pd.noregistrasi AS pasien,
       ru.namaruangan,
       coalesce(sp.totalprekanan, 0) AS totalppenjamin,
       coalesce(rk.namarekanan, '-') AS namarekanan,
       coalesce(rk.alamatlengkap, '-') AS alamat,
       ps.nocm, ps.namapasien, pd.noregistrasi
FROM strukpelayanan_t sp
LEFT JOIN pelayananpasien_t pp ON pp.strukfk = sp.norec
LEFT JOIN antrianpasiendiperiksa_t apd ON apd.norec = pp.noregistrasifk
LEFT JOIN pasiendaftar_t pd ON pd.norec = apd.noregistrasifk
LEFT JOIN rekanan_m rk ON rk.id = pd.objectrekananfk
JOIN kelompokpasien_m kps ON kps.id = pd.objectkelompokpasienlastfk
JOIN pasien_m ps ON ps.id = pd.nocmfk
JOIN ruangan_m ru ON ru.id = sp.objectruanganfk
WHERE pd.noregistrasi = $1
ORDER BY sp.tglstruk DESC NULLS LAST, sp.norec DESC
)sql";

} // namespace receivables
