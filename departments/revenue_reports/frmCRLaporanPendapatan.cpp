/*
 * Prints the revenue list of visits registered in the period, with the medical and paramedic fee
 * summary below it. One lambda builds the period and optional conditions three times. The first
 * build feeds the list query, which goes to the report. The other two each feed one fee component,
 * whose rows are read at once into a FeeComponentSummary whose result fills the summary texts. An
 * error shows a message box.
 */
#include "departments/revenue_reports/frmCRLaporanPendapatan.h"

#include "departments/revenue_reports/RevenueReports.h"
#include "service/db/Koneksi.h"

using namespace revenue_reports;
using service::db::SqlText;

namespace {

// The list: every line of the visits registered in the period (%1), with
// the optional doctor, department, room and patient-group conditions (%2);
// the outer query keeps the unbilled lines and those of bills in force.
const char* kDetailSql = R"sql(
SELECT x.*
FROM (SELECT sp.statusenabled, apd.objectruanganfk, ru.namaruangan, pg.namalengkap, ps.nocm,
             upper(ps.namapasien) AS namapasien, kp.id AS kpid, pr.id AS prid,
             CASE WHEN kp.id = 25 AND pr.id = 395 THEN pp.hargajual * pp.jumlah ELSE 0 END AS karcis,
             CASE WHEN kp.id = 25 AND pr.id = 10013116 THEN pp.hargajual * pp.jumlah ELSE 0 END AS embos,
             CASE WHEN kp.id = 26 AND pr.id NOT IN (395, 10013116) THEN pp.hargajual * pp.jumlah ELSE 0 END
                 AS konsul,
             CASE WHEN kp.id IN (1, 2, 3, 4, 8, 9, 10, 11, 13, 14) AND pr.id NOT IN (395, 10013116)
                  THEN pp.hargajual * pp.jumlah ELSE 0 END AS tindakan,
             coalesce(pp.hargadiscount, 0) * pp.jumlah AS diskon,
             pd.noregistrasi, kps.kelompokpasien,
             CASE WHEN kps.id > 1 THEN '-' ELSE 'v' END AS nonpj,
             CASE WHEN kps.id = 1 THEN '-' ELSE 'v' END AS pj,
             CASE WHEN sp.norec IS NULL THEN '-' ELSE 'v' END AS verif
      FROM pasiendaftar_t pd
      LEFT JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = pd.norec
      LEFT JOIN pelayananpasien_t pp ON pp.noregistrasifk = apd.norec
      LEFT JOIN pegawai_m pg ON pg.id = apd.objectpegawaifk
      LEFT JOIN ruangan_m ru ON ru.id = apd.objectruanganfk
      LEFT JOIN produk_m pr ON pr.id = pp.produkfk
      LEFT JOIN detailjenisproduk_m djp ON djp.id = pr.objectdetailjenisprodukfk
      LEFT JOIN jenisproduk_m jp ON jp.id = djp.objectjenisprodukfk
      LEFT JOIN kelompokproduk_m kp ON kp.id = jp.objectkelompokprodukfk
      LEFT JOIN pasien_m ps ON ps.id = pd.nocmfk
      LEFT JOIN kelompokpasien_m kps ON kps.id = pd.objectkelompokpasienlastfk
      LEFT JOIN strukpelayanan_t sp ON sp.norec = pp.strukfk
      WHERE %1 AND djp.objectjenisprodukfk <> 97%2) x
WHERE x.statusenabled IS NULL
ORDER BY x.noregistrasi
)sql";

// The price-component rows of one component (%3) of the same lines.
const char* kComponentSql = R"sql(
SELECT x.tglregistrasi, x.total
FROM (SELECT sp.statusenabled, pd.tglregistrasi,
             (ppd.hargajual - coalesce(ppd.hargadiscount, 0)) * pp.jumlah AS total
      FROM pasiendaftar_t pd
      JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = pd.norec
      LEFT JOIN kelompokpasien_m kps ON kps.id = pd.objectkelompokpasienlastfk
      JOIN pelayananpasien_t pp ON pp.noregistrasifk = apd.norec
      JOIN pelayananpasiendetail_t ppd ON ppd.pelayananpasien = pp.norec
      LEFT JOIN produk_m pr ON pr.id = pp.produkfk
      LEFT JOIN detailjenisproduk_m djp ON djp.id = pr.objectdetailjenisprodukfk
      LEFT JOIN ruangan_m ru ON ru.id = apd.objectruanganfk
      LEFT JOIN strukpelayanan_t sp ON sp.norec = pp.strukfk
      WHERE %1 AND ppd.komponenhargafk = %3 AND djp.objectjenisprodukfk <> 97%2) x
WHERE x.statusenabled IS NULL
)sql";

} // namespace

frmCRLaporanPendapatan::frmCRLaporanPendapatan()
    : ReportForm(report_window::DirectPrint::DefaultPrinter, revenueWindowStyle(kKeyLaporanPenerimaan)) {}

void frmCRLaporanPendapatan::CetakLaporanPendapatan(QString& idKasir, QString& tglAwal, QString& tglAkhir,
                                                    QString& idDepartemen, QString& idRuangan, QString& idDokter,
                                                    QString& idKelompok, QString& namaPrinted, QString& view) {
    // The cashier id is accepted but never read; the queries filter only by period, doctor,
    // department, room and patient group.
    Q_UNUSED(idKasir);
    try {
        beginPrintProcedure();
        auto& rpt = newReport(QStringLiteral("crLaporanPendapatan"));

        // The period and the four optional conditions, in the order the request states them.
        const auto where = [&](QueryParams& q, QString& period) {
            // periodCondition adds its placeholders to q first and the conditions add theirs to
            // the same q, which is why each query is given a QueryParams of its own.
            period = periodCondition(q, QStringLiteral("apd.tglregistrasi"), tglAwal, tglAkhir);
            return optionalId(q, QStringLiteral("apd.objectpegawaifk"), idDokter) +
                   departmentCondition(q, QStringLiteral("ru.objectdepartemenfk"), idDepartemen) +
                   optionalId(q, QStringLiteral("apd.objectruanganfk"), idRuangan) +
                   patientGroupCondition(q, QStringLiteral("kps.id"), idKelompok, GroupValue::NumberOrError);
        };

        QueryParams detail;
        QString period;
        // The first call of the lambda happens here, so a non-numeric department or group value
        // throws before any query runs.
        const QString conditions = where(detail, period);
        // The WHERE tests djp.objectjenisprodukfk <> 97 on left-joined tables, so a visit without
        // service lines (djp null) gives no row. Each line's amount lands in at most one column: a
        // group-25 ticket of 10,000 on 2 units gives karcis 20,000 and 0 elsewhere.
        SqlText = QString::fromUtf8(kDetailSql).arg(period, conditions);

        FeeComponentSummary fees;
        // Each component's rows are read now through addComponentRows, not handed to the report.
        // Each row's total is (hargajual minus discount) times jumlah, so a 50,000 fee with 5,000
        // off on 2 units adds 90,000.
        for (const int component : {kMedicalFeeComponent, kParamedicFeeComponent}) {
            QueryParams q;
            QString componentPeriod;
            const QString componentConditions = where(q, componentPeriod);
            const QString sql = QString::fromUtf8(kComponentSql)
                                    .arg(componentPeriod, componentConditions, QString::number(component));
            addComponentRows(fees, component, sql, q.values());
        }

        rpt.Database().AddADOCommand(service::db::DbConnectionString(), detail.command(SqlText));

        fillLetterhead(rpt);
        rpt.SetText(QStringLiteral("txtDicetakOleh"), namaPrinted);
        rpt.SetText(QStringLiteral("txtPeriode"), periodText(tglAwal, tglAkhir));
        fillFeeSummary(rpt, fees.result());

        // The group columns work like this: group 1 gives nonpj "v" and pj "-", any other group
        // gives the reverse, and a visit without a group gives "v" in both.
        bindColumns(rpt, {"namaruangan", "namalengkap", "nocm", "noregistrasi", "namapasien", "karcis", "embos",
                          "konsul", "tindakan", "diskon", "NonPj", "pj", "kelompokpasien", "verif"});

        ShowOrPrint(view, kKeyLaporanPenerimaan);
    } catch (const std::exception& error) {
        showErrorBox(error);
    }
}
