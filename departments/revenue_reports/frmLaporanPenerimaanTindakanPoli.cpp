/*
 * Builds and shows the receipts per clinic procedure, with pharmacy folded into one row. Cetak
 * fills the ten markers of kProcedureSql, creates a crPenerimaanTindakanPoli report, then runs
 * each later step in its own skipOnError call. Two flags decide how the call ends: no report ends
 * it with kNotPrinted, and a report whose command was never added ends it with a message instead
 * of being shown. The outer GROUP BY adds the four blocks up by room name, so a block A room named
 * Farmasi would merge into the pharmacy row.
 */
#include "departments/revenue_reports/frmLaporanPenerimaanTindakanPoli.h"

#include "departments/revenue_reports/ClinicReceipts.h"
#include "service/db/Koneksi.h"

using namespace revenue_reports;
using service::db::SqlText;

namespace {

// Four blocks merged by room: A the procedures of each room (patients outside
// group 2), B the prescriptions of patients outside group 2, C the chronic
// prescriptions of group 2, D the over-the-counter sales; B to D are one
// "Farmasi" row each, present even when empty. A and B take a line once when
// its bill has an enabled receipt in the period (of a listed cashier),
// however many such receipts the bill has, and count a null price, discount
// or fee as 0; C and D count each receipt once with its own amount. %1 %3 %5
// %7 the period of each block, %2 %4 %6 %8 the cashier condition, %9 the
// products that are not procedures, %10 block A's department condition.
const char* kProcedureSql = R"sql(
SELECT namaruangan, sum(qty) AS qty, sum(total) AS total
FROM (
    SELECT ru.namaruangan, sum(pp.jumlah) AS qty,
           sum(pp.jumlah * (coalesce(pp.hargajual, 0) - coalesce(pp.hargadiscount, 0))) AS total
    FROM pelayananpasien_t pp
    JOIN antrianpasiendiperiksa_t apd ON apd.norec = pp.noregistrasifk
    JOIN pasiendaftar_t pd ON pd.norec = apd.noregistrasifk
    JOIN strukpelayanan_t sp ON sp.norec = pp.strukfk
    LEFT JOIN ruangan_m ru ON ru.id = apd.objectruanganfk
    WHERE pp.strukresepfk IS NULL AND pd.objectkelompokpasienlastfk <> 2 AND pp.produkfk NOT IN %9%10
      AND EXISTS (SELECT 1
                  FROM strukbuktipenerimaan_t sbm
                  LEFT JOIN loginuser_s lu ON lu.id = sbm.objectpegawaipenerimafk
                  LEFT JOIN pegawai_m pg ON pg.id = lu.objectpegawaifk
                  WHERE sbm.nostrukfk = sp.norec AND sbm.statusenabled = true AND %1%2)
    GROUP BY ru.namaruangan
    UNION ALL
    SELECT 'Farmasi', count(namapasien), sum(amount)
    FROM (
        SELECT pm.namapasien,
               sum((coalesce(pp.hargajual, 0) - coalesce(pp.hargadiscount, 0)) * pp.jumlah + coalesce(pp.jasa, 0))
                   AS amount
        FROM pelayananpasien_t pp
        JOIN antrianpasiendiperiksa_t apd ON apd.norec = pp.noregistrasifk
        JOIN pasiendaftar_t pd ON pd.norec = apd.noregistrasifk
        JOIN pasien_m pm ON pm.id = pd.nocmfk
        JOIN strukpelayanan_t sp ON sp.norec = pp.strukfk
        LEFT JOIN ruangan_m ru ON ru.id = apd.objectruanganfk
        LEFT JOIN kelompokpasien_m kp ON kp.id = pd.objectkelompokpasienlastfk
        WHERE pd.objectkelompokpasienlastfk <> 2 AND pp.strukresepfk IS NOT NULL
          AND EXISTS (SELECT 1
                      FROM strukbuktipenerimaan_t sbm
                      LEFT JOIN loginuser_s lu ON lu.id = sbm.objectpegawaipenerimafk
                      LEFT JOIN pegawai_m pg ON pg.id = lu.objectpegawaifk
                      WHERE sbm.nostrukfk = sp.norec AND sbm.statusenabled = true AND %3%4)
        GROUP BY pd.tglregistrasi, pm.nocm, pd.noregistrasi, pm.namapasien, ru.namaruangan, kp.kelompokpasien,
                 pd.tglpulang, sp.nostruk
    ) b
    UNION ALL
    SELECT 'Farmasi', count(*), sum(totaldibayar)
    FROM (
        SELECT sbm.nosbm, sbm.totaldibayar
        FROM strukresep_t sr
        JOIN antrianpasiendiperiksa_t apd ON apd.norec = sr.pasienfk
        JOIN pasiendaftar_t pd ON pd.norec = apd.noregistrasifk
        JOIN pelayananpasien_t pp ON pp.strukresepfk = sr.norec
        JOIN strukpelayanan_t sp ON sp.norec = pp.strukfk
        JOIN strukbuktipenerimaan_t sbm ON sbm.nostrukfk = sp.norec AND sbm.statusenabled = true
        LEFT JOIN loginuser_s lu ON lu.id = sbm.objectpegawaipenerimafk
        LEFT JOIN pegawai_m pg ON pg.id = lu.objectpegawaifk
        LEFT JOIN ruangan_m ru ON ru.id = apd.objectruanganfk
        WHERE %5 AND pp.iskronis = true AND pd.objectkelompokpasienlastfk = 2%6
        GROUP BY sbm.nosbm, sbm.totaldibayar
    ) c
    UNION ALL
    SELECT 'Farmasi', count(*), sum(sbm.totaldibayar)
    FROM strukpelayanan_t sp
    JOIN strukbuktipenerimaan_t sbm ON sbm.nostrukfk = sp.norec AND sbm.statusenabled = true
    LEFT JOIN loginuser_s lu ON lu.id = sbm.objectpegawaipenerimafk
    LEFT JOIN pegawai_m pg ON pg.id = lu.objectpegawaifk
    WHERE sp.nostruk LIKE 'OB%' AND %7%8
) blocks
GROUP BY namaruangan
ORDER BY namaruangan
)sql";

} // namespace

frmLaporanPenerimaanTindakanPoli::frmLaporanPenerimaanTindakanPoli()
    : ReportForm(report_window::DirectPrint::DefaultPrinter, revenueWindowStyle(kKeyLaporanPenerimaan)) {}

void frmLaporanPenerimaanTindakanPoli::Cetak(QString& idKasir, QString& tglAwal, QString& tglAkhir,
                                             QString& idPegawai, QString& idDept, QString& view) {
    // rpt is set only at the end of the first step. If that step stops early, rpt stays null and
    // the call ends before any report text is touched.
    platform::report::Report* rpt = nullptr;
    QueryParams q;
    skipOnError([&] {
        beginPrintProcedure();
        QStringList parts;
        // Period and cashier condition are appended in pairs, four times over, so the list reads
        // period, cashier, period, cashier and so on for %1 to %8.
        for (int block = 0; block < 4; ++block) {
            parts << periodCondition(q, QStringLiteral("sbm.tglsbm"), tglAwal, tglAkhir);
            parts << cashierListCondition(q, QStringLiteral("pg.id"), idPegawai);
        }
        // kNotProcedures follows NOT IN directly, so it must be a parenthesised list. The
        // department condition goes to %10, which only block A uses.
        parts << kNotProcedures << optionalId(q, QStringLiteral("ru.objectdepartemenfk"), idDept);
        QString sql = QString::fromUtf8(kProcedureSql);
        // Each single-argument arg fills the lowest-numbered marker still left, so parts must stay
        // in marker order. A part holding % followed by a digit would be filled by a later call.
        for (const QString& part : parts) sql = sql.arg(part);
        SqlText = sql;
        rpt = &newReport(QStringLiteral("crPenerimaanTindakanPoli"));
    });
    if (!rpt) return stopCall(report_window::kNotPrinted);
    QString names;
    // If this step fails, names stays empty.
    skipOnError([&] { names = cashierNamesText(idPegawai); });
    // listed turns true only after the command is added, so a failure there ends the call with a
    // message instead of showing a report with no data.
    bool listed = false;
    skipOnError([&] {
        rpt->Database().AddADOCommand(service::db::DbConnectionString(), q.command(SqlText));
        listed = true;
    });
    skipOnError([&] { fillLetterhead(*rpt); });
    skipOnError([&] { rpt->SetText(QStringLiteral("txtPeriode"), periodText(tglAwal, tglAkhir)); });
    // Farmasi's qty mixes counts: block B counts its rows, one per registration and bill (a
    // patient with two bills counts twice), C counts receipts and D counts sales. So 3, 2 and 5
    // with 150000, 80000 and 40000 give qty 10 and total 270000. Block A's qty is the sum of line
    // quantities.
    skipOnError([&] { bindColumns(*rpt, {"namaruangan", "qty", "total"}); });
    skipOnError([&] { rpt->SetText(QStringLiteral("txtKasir"), idKasir); });
    skipOnError([&] { rpt->SetText(QStringLiteral("txtNamaKasir"), names); });
    if (!listed) return stopCall(QStringLiteral("Data penerimaan tidak dapat dibaca"));
    skipOnError([&] { ShowOrPrint(view, kKeyLaporanPenerimaanKasir); });
}
