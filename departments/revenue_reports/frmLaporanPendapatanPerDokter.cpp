#include "departments/revenue_reports/frmLaporanPendapatanPerDokter.h"

#include "departments/revenue_reports/PaymentParts.h"
#include "departments/revenue_reports/RevenueReports.h"
#include "service/db/Koneksi.h"

using namespace revenue_reports;
using service::db::SqlText;

namespace {

// A line hangs on its own bill (pp.strukfk) and that bill's last receipt,
// whose payment parts come as one row: a registration of two bills, or a
// receipt paid two ways, lists and sums each line once.
//
// The list: %1 the period on pd.tglregistrasi, %2 the room, doctor and
// patient-group conditions, %3 the receipt's payment parts. A split receipt
// marks its lines as not paid in cash; `verif` tells whether the
// registration has a bill at all.
const char* kDetailSql = R"sql(
SELECT apd.objectruanganfk, ru.namaruangan, apd.objectpegawaifk, pg.namalengkap, ps.nocm,
       upper(ps.namapasien) AS namapasien, pd.statuspasien,
       CASE WHEN pr.id = 395 THEN pp.hargajual * pp.jumlah ELSE 0 END AS karcis,
       CASE WHEN pr.id = 10013116 THEN pp.hargajual * pp.jumlah ELSE 0 END AS embos,
       CASE WHEN kp.id = 26 THEN pp.hargajual * pp.jumlah ELSE 0 END AS konsul,
       CASE WHEN kp.id IN (1, 2, 3, 4, 8, 9, 10, 11, 13, 14) THEN pp.hargajual * pp.jumlah ELSE 0 END AS tindakan,
       coalesce(pp.hargadiscount, 0) * pp.jumlah AS diskon,
       pd.noregistrasi, kps.kelompokpasien,
       CASE WHEN pay.noncashparts > 0 THEN 'v' ELSE '-' END AS cc,
       CASE WHEN pd.objectkelompokpasienlastfk = 1 THEN '-' ELSE 'v' END AS pj,
       pay.firstmethod AS id,
       CASE WHEN EXISTS (SELECT 1 FROM strukpelayanan_t b WHERE b.noregistrasifk = pd.norec) THEN 'v' ELSE '-' END
           AS verif,
       CASE WHEN sbm.norec IS NULL THEN '-' ELSE 'v' END AS sbm
FROM pasiendaftar_t pd
JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = pd.norec
LEFT JOIN pelayananpasien_t pp ON pp.noregistrasifk = apd.norec
LEFT JOIN pegawai_m pg ON pg.id = apd.objectpegawaifk
LEFT JOIN ruangan_m ru ON ru.id = apd.objectruanganfk
JOIN produk_m pr ON pr.id = pp.produkfk
JOIN detailjenisproduk_m djp ON djp.id = pr.objectdetailjenisprodukfk
JOIN jenisproduk_m jp ON jp.id = djp.objectjenisprodukfk
JOIN kelompokproduk_m kp ON kp.id = jp.objectkelompokprodukfk
JOIN pasien_m ps ON ps.id = pd.nocmfk
LEFT JOIN kelompokpasien_m kps ON kps.id = pd.objectkelompokpasienlastfk
LEFT JOIN strukpelayanan_t sp ON sp.norec = pp.strukfk
LEFT JOIN strukbuktipenerimaan_t sbm ON sbm.norec = sp.nosbmlastfk%3
WHERE %1 AND djp.objectjenisprodukfk <> 97 AND kps.id NOT IN (4, 2)%2
ORDER BY pd.noregistrasi
)sql";

// One row for the whole period: cash, non-cash and guarantor amounts of the
// lines, every patient group included; a line of a receipt paid two ways
// counts with each way's share. %2 the doctor and room conditions, %3 the
// receipt's payment parts.
const char* kPaymentSql = R"sql(
SELECT sum(CASE WHEN pay.cashparts > 0
                THEN (pp.hargajual - coalesce(pp.hargadiscount, 0)) * pp.jumlah * pay.cashshare END) AS cash,
       sum(CASE WHEN pay.noncashparts > 0
                THEN (pp.hargajual - coalesce(pp.hargadiscount, 0)) * pp.jumlah * pay.noncashshare END) AS kk,
       sum(CASE WHEN pd.objectkelompokpasienlastfk > 1 AND sp.norec IS NOT NULL
                THEN (pp.hargajual - coalesce(pp.hargadiscount, 0)) * pp.jumlah END) AS jm
FROM pasiendaftar_t pd
JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = pd.norec
JOIN pelayananpasien_t pp ON pp.noregistrasifk = apd.norec
JOIN produk_m pr ON pr.id = pp.produkfk
JOIN detailjenisproduk_m djp ON djp.id = pr.objectdetailjenisprodukfk
JOIN pasien_m ps ON ps.id = pd.nocmfk
LEFT JOIN strukpelayanan_t sp ON sp.norec = pp.strukfk
LEFT JOIN strukbuktipenerimaan_t sbm ON sbm.norec = sp.nosbmlastfk%3
LEFT JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk
LEFT JOIN pegawai_m pg ON pg.id = apd.objectpegawaifk
WHERE %1 AND djp.objectjenisprodukfk <> 97%2
)sql";

// The rows of one price component (%3), whatever their product, bill or group.
const char* kComponentSql = R"sql(
SELECT pd.tglregistrasi, (ppd.hargajual - coalesce(ppd.hargadiscount, 0)) * ppd.jumlah AS total
FROM pasiendaftar_t pd
JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = pd.norec
JOIN pelayananpasien_t pp ON pp.noregistrasifk = apd.norec
JOIN pelayananpasiendetail_t ppd ON ppd.pelayananpasien = pp.norec
WHERE %1 AND ppd.komponenhargafk = %3%2
)sql";

} // namespace

frmLaporanPendapatanPerDokter::frmLaporanPendapatanPerDokter()
    : ReportForm(report_window::DirectPrint::DefaultPrinter, revenueWindowStyle(kKeyLaporanPenerimaan)) {}

void frmLaporanPendapatanPerDokter::CetakLaporanPendapatanPerDokter(QString& idKasir, QString& tglAwal,
                                                                    QString& tglAkhir, QString& idRuangan,
                                                                    QString& idDokter, QString& idKelompok,
                                                                    QString& namaPrinted, QString& view) {
    Q_UNUSED(idKasir);
    beginPrintProcedure();
    auto& rpt = newReport(QStringLiteral("crLaporanPendapatanPerDokter"));

    // The period and the doctor and room conditions every query has.
    const auto where = [&](QueryParams& q, QString& period) {
        period = periodCondition(q, QStringLiteral("pd.tglregistrasi"), tglAwal, tglAkhir);
        return optionalId(q, QStringLiteral("apd.objectpegawaifk"), idDokter) +
               optionalId(q, QStringLiteral("apd.objectruanganfk"), idRuangan);
    };

    QueryParams detail;
    QString period;
    QString conditions = where(detail, period);
    conditions += optionalId(detail, QStringLiteral("kps.id"), idKelompok);
    const QString payments = paymentPartsJoin(QStringLiteral("sbm.norec"));
    SqlText = QString::fromUtf8(kDetailSql).arg(period, conditions, payments);

    QueryParams payment;
    QString paymentPeriod;
    const QString paymentConditions = where(payment, paymentPeriod);
    service::db::OpenRs2(QString::fromUtf8(kPaymentSql).arg(paymentPeriod, paymentConditions, payments),
                         payment.values());
    double cash = 0, nonCash = 0, guarantor = 0;
    if (!service::db::Rs2.Eof()) {
        cash = service::db::Rs2.Fields(QStringLiteral("cash")).toDouble();
        nonCash = service::db::Rs2.Fields(QStringLiteral("kk")).toDouble();
        guarantor = service::db::Rs2.Fields(QStringLiteral("jm")).toDouble();
    }

    FeeComponentSummary fees;
    for (const int component : {kMedicalFeeComponent, kParamedicFeeComponent}) {
        QueryParams q;
        QString componentPeriod;
        const QString componentConditions = where(q, componentPeriod);
        const QString sql =
            QString::fromUtf8(kComponentSql).arg(componentPeriod, componentConditions, QString::number(component));
        addComponentRows(fees, component, sql, q.values());
    }

    rpt.Database().AddADOCommand(service::db::DbConnectionString(), detail.command(SqlText));

    rpt.SetText(QStringLiteral("txtDicetakOleh"), namaPrinted);
    rpt.SetText(QStringLiteral("txtPeriode"), periodText(tglAwal, tglAkhir));
    fillPaymentTotals(rpt, cash, nonCash, guarantor);
    fillFeeSummary(rpt, fees.result());

    bindColumns(rpt, {"namaruangan", "namalengkap", "nocm", "noregistrasi", "namapasien", "statuspasien", "karcis",
                      "embos", "konsul", "tindakan", "diskon", "cc", "pj", "kelompokpasien"});

    ShowOrPrint(view, kKeyLaporanPenerimaan);
}
