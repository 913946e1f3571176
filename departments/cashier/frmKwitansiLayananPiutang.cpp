/*
 * Prints the receivable receipt for one registration. The lines query reaches every service line
 * of every visit of the registration. It adds the address through `patientAddressJoin`, the first
 * officer of type 4 as `namadokter`, and a per-line total. `readLines` maps these onto the receipt
 * fields through `kColumns`. Every payment text is then left blank or unfilled, because no payment
 * row is read. Section handlers are installed with the `Upper` words mode before `ShowOrPrint`.
 */
#include "departments/cashier/frmKwitansiLayananPiutang.h"

#include "common/format/Format.h"
#include "common/sql/PatientAddress.h"
#include "departments/cashier/ServiceReceipt.h"
#include "service/db/Koneksi.h"

using common::format::Format;

namespace {

// One address per patient: a patient with two address rows must not list,
// and charge, every line twice.
const QString kLinesSql = R"sql(
SELECT pm.namapasien, pm.nocm, pm.tgllahir, to_char(pm.tgllahir, 'DD-MM-YYYY') AS "tglKelahiran",
       pp.tglpelayanan, kp.kelompokpasien, rk.namarekanan AS penjamin, ru2.namaruangan AS ruanganperiksa,
       ru.namaruangan AS ruanganakhir, jk.reportdisplay AS jk, ar.asalrujukan, alm.alamatlengkap,
       pd.noregistrasi, pd.tglregistrasi, ks.namakelas, kmr.namakamar,
       (SELECT pg.namalengkap
        FROM pelayananpasienpetugas_t ppp
        JOIN pegawai_m pg ON pg.id = ppp.objectpegawaifk
        WHERE ppp.pelayananpasien = pp.norec AND ppp.objectjenispetugaspefk = 4
        LIMIT 1) AS namadokter,
       spt.totalharusdibayar, pr.namaproduk, pp.hargajual, pp.jumlah,
       coalesce(pp.hargasatuan, pp.hargajual) AS hargasatuan, coalesce(pp.hargadiscount, 0) AS diskon,
       coalesce(pp.jasa, 0) AS jasa,
       pp.jumlah * (pp.hargajual - coalesce(pp.hargadiscount, 0)) + coalesce(pp.jasa, 0) AS total,
       pg1.namalengkap AS dpjp, djp.detailjenisproduk
FROM pasiendaftar_t pd
JOIN kelompokpasien_m kp ON kp.id = pd.objectkelompokpasienlastfk
JOIN pasien_m pm ON pm.id = pd.nocmfk
JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = pd.norec
JOIN pelayananpasien_t pp ON pp.noregistrasifk = apd.norec
JOIN produk_m pr ON pr.id = pp.produkfk
JOIN jeniskelamin_m jk ON jk.id = pm.objectjeniskelaminfk
JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk
JOIN ruangan_m ru2 ON ru2.id = apd.objectruanganfk
LEFT JOIN rekanan_m rk ON rk.id = pd.objectrekananfk
LEFT JOIN strukpelayanan_t spt ON spt.norec = pd.nostruklastfk
)sql" + common::sql::patientAddressJoin("pm.id", "alm") + R"sql(
LEFT JOIN asalrujukan_m ar ON ar.id = apd.objectasalrujukanfk
LEFT JOIN kelas_m ks ON ks.id = apd.objectkelasfk
LEFT JOIN pegawai_m pg1 ON pg1.id = pd.objectpegawaifk
LEFT JOIN detailjenisproduk_m djp ON djp.id = pr.objectdetailjenisprodukfk
LEFT JOIN kamar_m kmr ON kmr.id = apd.objectkamarfk
WHERE pd.noregistrasi = $1
)sql";

// The "total" position takes the query's computed column: quantity times (sale price minus
// discount) plus service fee. For example, 2 × (50,000 − 5,000) + 10,000 = 100,000. `hargasatuan`
// falls back to `hargajual` when NULL. The guarantor is the partner's name, and the visit room
// also fills the later room position.
const cashier::service_receipt::FieldColumns kColumns = {
    "noregistrasi",   "nocm?",          "namapasien",   "jk?",           "detailjenisproduk",
    "ruanganperiksa", "kelompokpasien", "penjamin",     "asalrujukan",   "ruanganakhir",
    "jumlah",         "namakamar?",     "namakelas?",   "namadokter?",   "",
    "ruanganperiksa", "tglregistrasi",  "tglpelayanan", "namaproduk",    "hargasatuan",
    "diskon",         "jumlah",         "total",        "alamatlengkap", "dpjp",
};

} // namespace

// Shares its load key and template with `frmKwitansiLayananNonLayanan`.
frmKwitansiLayananPiutang::frmKwitansiLayananPiutang()
    : ReportForm(
          report_window::DirectPrint::DefaultPrinter,
          {.caption = QStringLiteral("Orbalin"), .loadKey = QStringLiteral("LaporanPasienPulangPiutang")}) {}

void frmKwitansiLayananPiutang::Cetak(QString& strNorec, QString& strKeterangan, QString& strIdPegawai,
                                      QString& strIdRuangan, QString& view) {
    Q_UNUSED(strKeterangan);
    Q_UNUSED(strIdRuangan);
    namespace receipt = cashier::service_receipt;
    // Begun before the report is created and paired with `restoreMousePointer` at the end.
    beginPrintProcedure();
    auto& rpt = newReport(QStringLiteral("Cr_cetakkwitansiayananpiutang"));

    // `strNorec` is bound as `$1` and matched against `pd.noregistrasi`. The doctor subquery keeps
    // LIMIT 1, because a line with two type-4 officers would otherwise make a scalar subquery
    // return more than one row, which PostgreSQL rejects.
    receipt::readLines(rpt, kLinesSql, strNorec, kColumns);
    // No payment stands behind this receipt: its payment texts stay blank.
    rpt.SetText("txtOperator", strIdPegawai.toUpper());
    // The payment date is empty rather than "-".
    rpt.SetText("txtTglBayar", QString());
    // The same helper as the payment receipt writes the birth date.
    rpt.SetText("txtTglLahir", receipt::birthDateText());
    // The tendered amount and total are formatted from a null `QVariant`, and the rounding from 0.
    // The three money texts therefore do not all come from the same value.
    rpt.SetText("txtUangDiterima", QStringLiteral("Rp. ") + Format(QVariant(), QStringLiteral("#,##0.#0")));
    rpt.SetText("txtPembulatan", QStringLiteral("Rp. ") + Format(0, QStringLiteral("##,##0.00")));
    rpt.SetText("txtTotalBayar", QStringLiteral("Rp. ") + Format(QVariant(), QStringLiteral("##,##0.00")));
    // The cashier and payment number stay empty strings, unlike the " - " of the ambulance
    // receipt.
    rpt.SetText("txtKasir", QString());
    rpt.SetText("txtNoBayar", QString());
    // Amounts in words use the upper-case mode.
    receipt::installSectionHandlers(rpt, receipt::Words::Upper);

    // The view key "KwitansiLayananPiutang" is also used by the ambulance receipt.
    ShowOrPrint(view, QStringLiteral("KwitansiLayananPiutang"));
    restoreMousePointer();
}
