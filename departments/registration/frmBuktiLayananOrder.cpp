/*
 * Prints the service slip of one order. A single query joins the order, each ordered service line,
 * the patient, the rooms, the payer and the doctors, and leaves out one product id. Cetak runs
 * that query into Rs1 first, only to decide whether to print and to fill one text. It then gives
 * the same query and order number to the report, which reads the rows itself. The work is
 * bracketed by beginPrintProcedure and restoreMousePointer.
 */
#include "departments/registration/frmBuktiLayananOrder.h"

#include "common/sql/PatientAddress.h"
#include "departments/registration/RegistrationQueries.h"
#include "service/db/Koneksi.h"

using service::db::Rs1;

namespace {

// One row per ordered service. One address per patient: a second address
// row must not double every service and price.
const QString kOrderSql = R"sql(
SELECT pd.noregistrasi, ps.nocm, ps.tgllahir, to_char(ps.tgllahir, 'DD-MM-YYYY') AS "tglKelahiran",
       ps.namapasien, pd.tglregistrasi, so.tglorder, jk.reportdisplay AS jk,
       ru1.namaruangan AS ruanganperiksa, ru.namaruangan AS ruangakhir, kp.kelompokpasien, op.objectprodukfk,
       pro.namaproduk, op.qtyproduk AS jumlah, coalesce(op.hargasatuan, 0) AS hargasatuan,
       coalesce(op.hargadiscount, 0) * op.qtyproduk AS diskon,
       coalesce(op.hargasatuan * op.qtyproduk, 0) AS total, ks.namakelas, op.tglpelayanan,
       coalesce(rek.namarekanan, '-') AS namapenjamin, pg1.namalengkap AS dktrdpjp, alm.alamatlengkap,
       '-' AS asalrujukan, '-' AS namakamar, pp.namalengkap AS namadokter
FROM strukorder_t so
JOIN orderpelayanan_t op ON op.noorderfk = so.norec
JOIN pasiendaftar_t pd ON pd.norec = so.noregistrasifk
JOIN pasien_m ps ON pd.nocmfk = ps.id
LEFT JOIN jeniskelamin_m jk ON ps.objectjeniskelaminfk = jk.id
LEFT JOIN kelompokpasien_m kp ON pd.objectkelompokpasienlastfk = kp.id
LEFT JOIN ruangan_m ru ON so.objectruanganfk = ru.id
LEFT JOIN ruangan_m ru1 ON so.objectruangantujuanfk = ru1.id
LEFT JOIN pegawai_m pp ON so.objectpegawaiorderfk = pp.id
LEFT JOIN produk_m pro ON op.objectprodukfk = pro.id
LEFT JOIN kelas_m ks ON pd.objectkelasfk = ks.id
LEFT JOIN rekanan_m rek ON rek.id = pd.objectrekananfk
JOIN pegawai_m pg1 ON pg1.id = pd.objectpegawaifk
)sql" + common::sql::patientAddressJoin("ps.id", "alm") + R"sql(
WHERE so.noorder = $1 AND pro.id <> 402611
ORDER BY op.tglpelayanan
)sql";

} // namespace

// The window prints to the default printer, and its load key is "PasienDaftar".
frmBuktiLayananOrder::frmBuktiLayananOrder()
    : ReportForm(report_window::DirectPrint::DefaultPrinter,
                 {.caption = QStringLiteral("Halvenor"),
                  .loadKey = QStringLiteral("PasienDaftar"),
                  .option = report_window::OptionButton::BehindLoadedFlag}) {}

void frmBuktiLayananOrder::Cetak(QString& strNorec, QString& strIdPegawai, QString& view) {
    beginPrintProcedure();
    auto& report = newReport(QStringLiteral("Cr_cetakbuktilayananruangan"));
    // Rs1 holds the service lines only for the emptiness check and for txtUmur; the report's own
    // copy of the query fills everything else.
    service::db::OpenRs1(kOrderSql, {strNorec});
    // An order without services still prints; an order number that names none prints nothing.
    if (Rs1.Eof() && service::db::OpenRecordset(QStringLiteral("SELECT 1 FROM strukorder_t WHERE noorder = $1"),
                                                {strNorec})
                         .Eof())
        return stopCall(report_window::kNoData);
    report.Database().AddADOCommand(service::db::DbConnectionString(), {kOrderSql, {strNorec}});
    // txtUmur receives the birth date text (DD-MM-YYYY) from the first line, not an age; with no
    // lines, or with no value, it shows "-".
    report.SetText("txtUmur", Rs1.Eof() ? QStringLiteral("-") : Rs1.Text("tglKelahiran", QStringLiteral("-")));
    // Each of these fields shows the column of the same name, one value per service line.
    for (const char* field : {"tglregistrasi", "noregistrasi", "nocm", "namapasien", "jk", "dktrdpjp",
                              "alamatlengkap", "ruanganperiksa", "kelompokpasien", "asalrujukan", "ruangakhir",
                              "namapenjamin", "namaproduk", "hargasatuan", "diskon", "jumlah", "total"})
        report.SetUnboundFieldSource(field, QStringLiteral("{ado.%1}").arg(field));
    // jumlah2 and jumlah3 repeat the line quantity, so footer fields built on them have each
    // line's quantity to work with.
    report.SetUnboundFieldSource("jumlah2", QStringLiteral("{ado.jumlah}"));
    report.SetUnboundFieldSource("jumlah3", QStringLiteral("{ado.jumlah}"));
    // The query always selects '-' for namakamar, so the null branch only matters if the column
    // can be null.
    report.SetUnboundFieldSource("fldKamar", QStringLiteral("if isnull({ado.namakamar}) then \" - \" else {ado.namakamar}"));
    report.SetUnboundFieldSource("fldKelas", QStringLiteral("if isnull({ado.namakelas}) then \" - \" else {ado.namakelas}"));
    // fldDokter shows the employee who placed the order (objectpegawaiorderfk), while dktrdpjp is
    // the registration's doctor.
    report.SetUnboundFieldSource("fldDokter", QStringLiteral("{ado.namadokter}"));

    // The officer text is looked up from the id the caller passes, not from the order.
    report.SetText("txtPetugas", registration::officerText(strIdPegawai));
    // The letterhead texts keep the template's own.
    ShowOrPrint(report, view, QStringLiteral("BuktiLayananRuangan"));
    restoreMousePointer();
}
