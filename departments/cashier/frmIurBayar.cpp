/*
 * Prints the co-payment proof of one bill number. The query joins the bill with its guarantor
 * records and their details, the registration and the patient, and left joins room, department,
 * patient group, sex and three class lookups. cashier::readOnRs5 runs it on the shared Rs5 record
 * set with the report, and every field below reads Rs5's current row. A handler on Section11 sets
 * the version text each time that section is formatted. The patient block and class amounts are
 * filled only when a row exists.
 */
#include "departments/cashier/frmIurBayar.h"

#include "common/format/Format.h"
#include "departments/cashier/DocumentTexts.h"
#include "departments/report_window/Letterhead.h"
#include "service/db/Koneksi.h"

using cashier::textOrDash;
using service::db::Rs5;

namespace {

// One row per guarantor detail of the bill.
const char* kProofSql = R"sql(
SELECT pm.nocm, pm.namapasien || ' (' || jk.reportdisplay || ') ' AS namapasien,
       to_char(pm.tgllahir, 'DD/MM/YYYY') AS tgllahir, pd.noregistrasi,
       to_char(pd.tglregistrasi, 'DD/MM/YYYY') AS tglregistrasi, to_char(pd.tglpulang, 'DD/MM/YYYY') AS tglpulang,
       sp.nostruk, ru.namaruangan AS ruangrawat, dp.namadepartemen, kp.kelompokpasien, kl.namakelas,
       ka.namakelas AS kelasawal, kt.namakelas AS kelastujuan, sppd.totaltagihankelasawal,
       sppd.totaltagihankelastujuan, sppd.totalppenjamin, sppd.totalharusdibayar, sppd.totaltagihan
FROM strukpelayanan_t sp
JOIN strukpelayananpenjamin_t spp ON spp.nostrukfk = sp.norec
JOIN strukpelayananpenjamindetail_t sppd ON sppd.strukpelayananpenjaminfk = spp.norec
JOIN pasiendaftar_t pd ON pd.norec = sp.noregistrasifk
JOIN pasien_m pm ON pm.id = pd.nocmfk
LEFT JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk
LEFT JOIN departemen_m dp ON dp.id = ru.objectdepartemenfk
LEFT JOIN kelompokpasien_m kp ON kp.id = pd.objectkelompokpasienlastfk
LEFT JOIN jeniskelamin_m jk ON jk.id = pm.objectjeniskelaminfk
LEFT JOIN kelas_m kl ON kl.id = pd.objectkelasfk
LEFT JOIN kelas_m ka ON ka.id = sppd.kelasawalfk
LEFT JOIN kelas_m kt ON kt.id = sppd.kelastujuanfk
WHERE sp.nostruk = $1
)sql";

// Rupiah text of a money column in the current Rs5 row.
QString amount(const char* column) {
    return common::format::rupiah(Rs5.Fields(column));
}

} // namespace

// The window has the caption Orbalin and loads its settings under RincianBiayaPelayanan, which is
// a different key from the BuktiIurPasien key used when it is shown.
frmIurBayar::frmIurBayar()
    : ReportForm(report_window::DirectPrint::DefaultPrinter,
                 {.caption = QStringLiteral("Orbalin"), .loadKey = QStringLiteral("RincianBiayaPelayanan")}) {
}

void frmIurBayar::Cetak(QString& strNoStruk, QString& strIdPegawai, QString& view) {
    beginPrintProcedure();
    auto& rpt = newReport(QStringLiteral("crBuktiIurBayar"));
    cashier::readOnRs5(rpt, kProofSql, strNoStruk);
    // Registering the handler sets nothing yet; the version text is written whenever Section11 is
    // formatted.
    rpt.OnFormat("Section11", [](platform::report::FormatContext& ctx) {
        ctx.SetText("txtVersi", report_window::versionText());
    });

    // The letterhead and city are filled whether or not the bill has guarantor details.
    cashier::fillLetterheadWithCity(rpt);
    // A bill without guarantor details still prints, with the template's own texts.
    if (!Rs5.Eof()) {
        cashier::fillPatientBlock(rpt, strIdPegawai);
        // Class names come from left joins, and textOrDash prints a dash when one is missing.
        rpt.SetText("txtKelasAwal", textOrDash(Rs5, "kelasawal"));
        rpt.SetText("txtKelasTujuan", textOrDash(Rs5, "kelastujuan"));
        rpt.SetText("txtTagihanKelasAwal", amount("totaltagihankelasawal"));
        rpt.SetText("txtTagihanKelasTujuan", amount("totaltagihankelastujuan"));
        rpt.SetText("txtHarusDibayar", amount("totalharusdibayar"));
        // The template shows the amount to pay in two places, so the same value is set on both
        // fields.
        rpt.SetText("txtHarusDibayar2", amount("totalharusdibayar"));
    }

    ShowOrPrint(view, QStringLiteral("BuktiIurPasien"));
}
