/*
 * Builds the revenue recap: one flat query over the registrations of the period, going down
 * through their visits, service lines and price-component rows, whose columns the template then
 * totals by doctor. The method writes each condition's text while adding its values to q, formats
 * both into kRecapSql and hands the command to the report. It then sets the header texts and the
 * three signatories and opens a preview. A row whose line has no detail product type fails the <>
 * 97 comparison and drops out, so a registration with no service lines is not listed.
 */
#include "departments/revenue_reports/frmRekapPendapatan.h"

#include "departments/revenue_reports/RevenueReports.h"
#include "service/db/Koneksi.h"

using namespace revenue_reports;
using service::db::SqlText;

namespace {

// %1 the period on the registration time, %2 the doctor, department, room
// and patient-group conditions. A service line's own values repeat on each
// of its component rows.
const char* kRecapSql = R"sql(
SELECT x.*
FROM (SELECT apd.objectruanganfk, ru.namaruangan, apd.objectpegawaifk, pg.namalengkap, pd.noregistrasi,
             kps.id AS kpsid,
             CASE WHEN kps.id = 1 THEN pd.noregistrasi END AS nonpj,
             CASE WHEN kps.id > 1 THEN pd.noregistrasi END AS jm,
             pp.hargajual AS hargapp, pp.jumlah AS jumlahpp, coalesce(pp.hargadiscount, 0) AS diskonpp,
             kp.id AS kpid, ppd.komponenhargafk AS khid, ppd.hargajual AS hargappd, ppd.jumlah AS jumlahppd,
             coalesce(ppd.hargadiscount, 0) AS diskonppd
      FROM pasiendaftar_t pd
      LEFT JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = pd.norec
      LEFT JOIN pelayananpasien_t pp ON pp.noregistrasifk = apd.norec
      LEFT JOIN pelayananpasiendetail_t ppd ON ppd.pelayananpasien = pp.norec
      LEFT JOIN pegawai_m pg ON pg.id = apd.objectpegawaifk
      LEFT JOIN ruangan_m ru ON ru.id = apd.objectruanganfk
      LEFT JOIN produk_m pr ON pr.id = pp.produkfk
      LEFT JOIN detailjenisproduk_m djp ON djp.id = pr.objectdetailjenisprodukfk
      LEFT JOIN jenisproduk_m jp ON jp.id = djp.objectjenisprodukfk
      LEFT JOIN kelompokproduk_m kp ON kp.id = jp.objectkelompokprodukfk
      LEFT JOIN pasien_m ps ON ps.id = pd.nocmfk
      LEFT JOIN kelompokpasien_m kps ON kps.id = pd.objectkelompokpasienlastfk
      WHERE %1 AND djp.objectjenisprodukfk <> 97%2
      ) x
ORDER BY x.namalengkap, x.objectpegawaifk
)sql";

// Title printed under the third signatory. It is picked by the same outpatient test as that
// signatory, so the name and the title always come from one branch.
const QString kTitleOutpatient = QStringLiteral("Ka. Instalasi Rawat Jalan");
const QString kTitleExecutive = QStringLiteral("Ka.Instalasi Eksekutif Rerivazu");

} // namespace

// Uses the window style keyed by kKeyRekapPenerimaan, the same key the other recap forms here
// pass.
frmRekapPendapatan::frmRekapPendapatan()
    : ReportForm(report_window::DirectPrint::DefaultPrinter, revenueWindowStyle(kKeyRekapPenerimaan)) {}

void frmRekapPendapatan::CetakRekapPendapatan(QString& idKasir, QString& tglAwal, QString& tglAkhir,
                                              QString& idDepartemen, QString& idRuangan, QString& idDokter,
                                              QString& PrintBy, QString& idKelompok, QString& NamaKasir) {
    Q_UNUSED(idKasir);
    beginPrintProcedure();
    auto& rpt = newReport(QStringLiteral("crRekapPendapatan"));

    QueryParams q;
    // The period comes first and the other conditions follow in the order their text lands in the
    // query, so q receives its values in the same order as the placeholders.
    const QString period = periodCondition(q, QStringLiteral("pd.tglregistrasi"), tglAwal, tglAkhir);
    const QString conditions = optionalId(q, QStringLiteral("apd.objectpegawaifk"), idDokter) +
                               departmentCondition(q, QStringLiteral("ru.objectdepartemenfk"), idDepartemen) +
                               optionalId(q, QStringLiteral("apd.objectruanganfk"), idRuangan) +
                               patientGroupCondition(q, QStringLiteral("kps.id"), idKelompok,
                                                     GroupValue::NumberOrError);

    const Signatory first = signatoryOfPosition(82, service::db::OpenRs2, service::db::Rs2);
    const Signatory second = signatoryOfPosition(155, service::db::OpenRs3, service::db::Rs3);
    // Only the exact text "1" counts; "01" or " 1" takes the other branch, both for the third
    // signatory and for its title.
    const bool outpatient = PrintBy == QLatin1String("1");
    const Signatory third = outpatient ? signatoryOfPosition(436, service::db::OpenRs4, service::db::Rs4)
                                       : signatoryOfEmployee(255, service::db::OpenRs4, service::db::Rs4);

    // QString::arg fills %1 with the period and %2 with the joined conditions. When no optional
    // filter applies, %2 becomes empty and the WHERE clause ends after the product-type test.
    SqlText = QString::fromUtf8(kRecapSql).arg(period, conditions);
    rpt.Database().AddADOCommand(service::db::DbConnectionString(), q.command(SqlText));

    fillLetterhead(rpt);
    rpt.SetText(QStringLiteral("txtKasir"), NamaKasir);
    // periodText is given the same two dates as the query condition, so the printed period and the
    // listed rows cover one range.
    rpt.SetText(QStringLiteral("txtPeriode"), periodText(tglAwal, tglAkhir));
    rpt.SetText(QStringLiteral("txtNama1"), first.name);
    rpt.SetText(QStringLiteral("txtNip1"), first.number);
    rpt.SetText(QStringLiteral("txtNama2"), second.name);
    rpt.SetText(QStringLiteral("txtNip2"), second.number);
    rpt.SetText(QStringLiteral("txtNama3"), third.name);
    rpt.SetText(QStringLiteral("txtNip3"), third.number);
    rpt.SetText(QStringLiteral("txtJabatan3"), outpatient ? kTitleOutpatient : kTitleExecutive);

    // Each name must match a column alias of kRecapSql; the outer SELECT x.* passes the inner
    // aliases through unchanged.
    bindColumns(rpt, {"namaruangan", "namalengkap", "noregistrasi", "nonpj", "jm", "kpid", "kpsid", "khid",
                      "hargapp", "jumlahpp", "diskonpp", "hargappd", "jumlahppd", "diskonppd"});

    showPreview(rpt);
}
