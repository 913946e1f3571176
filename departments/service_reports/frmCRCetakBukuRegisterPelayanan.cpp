/*
 * Prints the service register from one query, filtered by a whole-day period and up to four
 * optional ids, into the crBukuRegisterPelayananPasien template. The method builds the condition
 * on a QueryParams, substitutes it into kRegisterSql and stores the text in the shared SqlText
 * before adding the command. It binds twelve columns, then sets the period and printer texts
 * before showing or printing. Because the joins are inner, a line drops out when its product
 * detail, product type, patient, gender, last room, visit room or patient group row is missing.
 */
#include "departments/service_reports/frmCRCetakBukuRegisterPelayanan.h"

#include "common/format/Format.h"
#include "departments/service_reports/ServiceReports.h"
#include "service/db/Koneksi.h"

using namespace service_reports;
using service::db::SqlText;

namespace {

// Lines of one visit with the same product and price fall into one row with
// their quantities summed; a null discount counts 0.
const char* kRegisterSql = R"sql(
SELECT pd.noregistrasi, ps.nocm,
       ps.namapasien || ' ( ' || jk.reportdisplay || ' )' AS namapasienjk,
       ru.namaruangan, kl.namakelas, pg.namalengkap, pd.tglregistrasi, pd.tglpulang, rk.namarekanan,
       ru2.namaruangan AS "ruanganTindakan", pr.namaproduk, jp.jenisproduk, pg2.namalengkap AS dokter,
       sum(pp.jumlah) AS jumlah, pp.hargajual,
       sum(coalesce(pp.hargadiscount, 0)) AS diskon,
       sum(pp.jumlah * (pp.hargajual - coalesce(pp.hargadiscount, 0))) AS total,
       kmr.namakamar, ru2.id AS "idRuanganTindakan", ru2.objectdepartemenfk AS "idDepartementTindakan",
       klp.id AS "IdKelompokPasien", klp.kelompokpasien, pg2.id AS "idDokter"
FROM pasiendaftar_t pd
JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = pd.norec
JOIN pelayananpasien_t pp ON pp.noregistrasifk = apd.norec
JOIN produk_m pr ON pr.id = pp.produkfk
JOIN detailjenisproduk_m djp ON djp.id = pr.objectdetailjenisprodukfk
JOIN jenisproduk_m jp ON jp.id = djp.objectjenisprodukfk
JOIN pasien_m ps ON ps.id = pd.nocmfk
JOIN jeniskelamin_m jk ON jk.id = ps.objectjeniskelaminfk
JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk
JOIN ruangan_m ru2 ON ru2.id = apd.objectruanganfk
LEFT JOIN kelas_m kl ON kl.id = apd.objectkelasfk
LEFT JOIN pegawai_m pg ON pg.id = pd.objectpegawaifk
LEFT JOIN pegawai_m pg2 ON pg2.id = apd.objectpegawaifk
LEFT JOIN rekanan_m rk ON rk.id = pd.objectrekananfk
LEFT JOIN kamar_m kmr ON kmr.id = apd.objectkamarfk
JOIN kelompokpasien_m klp ON klp.id = pd.objectkelompokpasienlastfk
WHERE %1
GROUP BY pd.noregistrasi, ps.nocm, ps.namapasien, jk.reportdisplay, ru.namaruangan, kl.namakelas, pg.namalengkap,
         pd.tglregistrasi, pd.tglpulang, rk.namarekanan, ru2.namaruangan, pr.namaproduk, jp.jenisproduk,
         pg2.namalengkap, pp.hargajual, kmr.namakamar, ru2.id, ru2.objectdepartemenfk, klp.id, klp.kelompokpasien,
         pg2.id
ORDER BY pd.tglregistrasi
)sql";

} // namespace

frmCRCetakBukuRegisterPelayanan::frmCRCetakBukuRegisterPelayanan()
    : ReportForm(report_window::DirectPrint::InstalledPrinterOnly,
                 serviceWindowStyle(kKeyRegisterPelayanan)) {}

void frmCRCetakBukuRegisterPelayanan::CetakBukuRegisterPelayanan(
    QString& tglAwal, QString& tglAkhir, QString& strIdRuangan, QString& strIdDepartement,
    QString& strIdKelompokPasien, QString& strIdDokter, QString& strIdPegawai, QString& view) {
    try {
        beginPrintProcedure();
        auto& rpt = newReport(QStringLiteral("crBukuRegisterPelayananPasien"));
        QueryParams q;
        // The filters read the visit's room (ru2), its department and the visit's doctor (pg2),
        // not the registration's last room or doctor.
        const QString where = periodOfWholeDays(q, QStringLiteral("pp.tglpelayanan"), tglAwal, tglAkhir) +
                              optionalId(q, QStringLiteral("ru2.id"), strIdRuangan) +
                              optionalId(q, QStringLiteral("ru2.objectdepartemenfk"), strIdDepartement) +
                              optionalId(q, QStringLiteral("klp.id"), strIdKelompokPasien) +
                              optionalId(q, QStringLiteral("pg2.id"), strIdDokter);
        // Example: two lines of one visit, each with quantity 2, price 100 and discount 10, give
        // one row. That row has jumlah 4, diskon 20 and total 2×90 + 2×90 = 360. diskon sums the
        // per-line discount, while total subtracts the discount once per unit.
        SqlText = QString::fromUtf8(kRegisterSql).arg(where);
        rpt.Database().AddADOCommand(service::db::DbConnectionString(), q.command(SqlText));
        // diskon is selected but not bound; the bound total already has the discount subtracted.
        bindColumns(rpt, {"tglregistrasi", "noregistrasi", "nocm", "namapasienjk", "ruanganTindakan",
                          "kelompokpasien", "namakelas", "jenisproduk", "namaproduk", "jumlah", "hargajual",
                          "total"});
        // The period reads as whole days, whatever time the request carried.
        rpt.SetText(QStringLiteral("txtPeriode"),
                    common::format::Format(tglAwal, QStringLiteral("dd/MM/yyyy")) +
                        QStringLiteral(" 00:00:00  s/d  ") +
                        common::format::Format(tglAkhir, QStringLiteral("dd/MM/yyyy")) +
                        QStringLiteral(" 23:59:59"));
        // The printer's name comes from the employee id through authorName, not from a name sent
        // by the caller.
        rpt.SetText(QStringLiteral("txtDicetakOleh"), authorName(strIdPegawai));
        ShowOrPrint(view, kKeyRegisterPelayanan);
    } catch (const std::exception& error) {
        // Errors here go to endSilently instead of a message box.
        endSilently(error);
    }
}
