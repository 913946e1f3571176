/*
 * Prints an ambulance receipt for one registration on the receivable receipt's template and load
 * key. The lines query reaches the service lines of every visit of the registration and keeps only
 * products whose name contains "tarif ambulan", case-insensitively. `kColumns` maps the lines onto
 * the receipt fields. The birth date is then read from `Rs1`, where the lines' raw `tgllahir`
 * column is, and written in the workstation's short date format. Every payment text is fixed to
 * zero or " - ", since no payment is looked up. The words mode is `Upper`.
 */
#include "departments/cashier/frmKwitansiLayananNonLayanan.h"

#include "common/format/Format.h"
#include "departments/cashier/ServiceReceipt.h"
#include "service/db/Koneksi.h"

#include <QLocale>

using common::format::Format;
using service::db::Rs1;

namespace {

// Profile 34 is this hospital's; equal ambulance lines come out once.
const char* kLinesSql = R"sql(
SELECT DISTINCT pd.noregistrasi, ps.namapasien, ps.alamatrmh, ps.tgllahir, jk.jeniskelamin, ru.namaruangan,
       pd.tglregistrasi, kl.namakelas, pg.namalengkap, kp.kelompokpasien, ps.nocm, djp.detailjenisproduk,
       pp.jumlah, pp.hargasatuan, pp.hargadiscount, pr.namaproduk
FROM pasiendaftar_t pd
JOIN pasien_m ps ON ps.id = pd.nocmfk
JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = pd.norec
JOIN pelayananpasien_t pp ON pp.noregistrasifk = apd.norec
JOIN produk_m pr ON pr.id = pp.produkfk
JOIN kelas_m kl ON kl.id = pd.objectkelasfk
JOIN kelompokpasien_m kp ON kp.id = pd.objectkelompokpasienlastfk
LEFT JOIN jeniskelamin_m jk ON jk.id = ps.objectjeniskelaminfk
LEFT JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk
LEFT JOIN pegawai_m pg ON pg.id = pd.objectpegawaifk
LEFT JOIN detailjenisproduk_m djp ON djp.id = pr.objectdetailjenisprodukfk
WHERE pd.kdprofile = 34 AND pd.noregistrasi = $1 AND pr.namaproduk ILIKE '%tarif ambulan%'
)sql";

// The last room stands in for every room field, the patient group for the
// guarantor, and the unit price for the line total.
const cashier::service_receipt::FieldColumns kColumns = {
    "noregistrasi",  "nocm?",          "namapasien",     "jeniskelamin?", "detailjenisproduk",
    "namaruangan",   "kelompokpasien", "kelompokpasien", "namaruangan",   "namaruangan",
    "jumlah",        "namaruangan?",   "namakelas?",     "namalengkap?",  "",
    "namaruangan",   "tglregistrasi",  "tglregistrasi",  "namaproduk",    "hargasatuan",
    "hargadiscount", "jumlah",         "hargasatuan",    "alamatrmh",     "namalengkap",
};

// A date as the workstation writes one by default: its short date, and the
// time only when there is one.
QString defaultDateText(const QVariant& value) {
    // The caller only passes a value after checking it is not null, so a null value never reaches
    // this conversion.
    const QDateTime when = value.toDateTime();
    // A default-constructed `QLocale` is the application's default locale, which is the system
    // locale unless one was set.
    const QLocale locale;
    // A value at exactly midnight prints as the short date alone. For example, a date with time
    // 00:00:00 gives only its date, while the same date at 08:30:00 gives the date followed by "
    // 08:30:00".
    if (when.time() == QTime(0, 0)) return locale.toString(when.date(), QLocale::ShortFormat);
    return locale.toString(when.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           when.time().toString(QStringLiteral("HH:mm:ss"));
}

} // namespace

// Shares its load key, "LaporanPasienPulangPiutang", with `frmKwitansiLayananPiutang`.
frmKwitansiLayananNonLayanan::frmKwitansiLayananNonLayanan()
    : ReportForm(
          report_window::DirectPrint::DefaultPrinter,
          {.caption = QStringLiteral("Orbalin"), .loadKey = QStringLiteral("LaporanPasienPulangPiutang")}) {}

void frmKwitansiLayananNonLayanan::Cetak(QString& strNorec, QString& strKeterangan, QString& strIdPegawai,
                                         QString& strIdRuangan, QString& view) {
    Q_UNUSED(strKeterangan);
    Q_UNUSED(strIdPegawai);
    Q_UNUSED(strIdRuangan);
    namespace receipt = cashier::service_receipt;
    beginPrintProcedure();
    // Uses the same template as the receivable receipt, "Cr_cetakkwitansiayananpiutang".
    auto& rpt = newReport(QStringLiteral("Cr_cetakkwitansiayananpiutang"));

    // `strNorec` is bound as `$1` and matched against `pd.noregistrasi`. Because of SELECT
    // DISTINCT, two identical ambulance lines print once.
    receipt::readLines(rpt, kLinesSql, strNorec, kColumns);
    // This query carries no written birth date: the workstation writes it.
    const QString birthDate =
        Rs1.Eof() || Rs1.IsNull("tgllahir") ? QStringLiteral("-") : defaultDateText(Rs1.Fields("tgllahir"));
    // The birth date is "-" when there are no lines or when the first line's `tgllahir` is NULL.
    rpt.SetText("txtTglLahir", birthDate);
    // The three money texts are always zero, whatever the lines total.
    rpt.SetText("txtUangDiterima", QStringLiteral("Rp. ") + Format(0, QStringLiteral("#,##0.#0")));
    rpt.SetText("txtPembulatan", QStringLiteral("Rp. ") + Format(0, QStringLiteral("##,##0.00")));
    rpt.SetText("txtTotalBayar", QStringLiteral("Rp. ") + Format(0, QStringLiteral("##,##0.00")));
    // The cashier and payment number are " - " with spaces; the receivable receipt leaves the same
    // texts empty.
    rpt.SetText("txtKasir", QStringLiteral(" - "));
    rpt.SetText("txtNoBayar", QStringLiteral(" - "));
    // Amounts in words use the upper-case mode, as on the receivable receipt.
    receipt::installSectionHandlers(rpt, receipt::Words::Upper);

    ShowOrPrint(view, QStringLiteral("KwitansiLayananPiutang"));
    // Restores the pointer that `beginPrintProcedure` changed.
    restoreMousePointer();
}
