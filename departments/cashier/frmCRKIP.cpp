/*
 * Prints the discharge card of one registration from a single query that joins the registration
 * with its patient, last room, last patient group and doctor. The query runs on the shared Rs1
 * record set, and every field below is read from its current row, so the reads must come after
 * OpenRs1 and before other code reopens Rs1. A missing row or a missing discharge time stops the
 * call before anything is filled. Exceptions thrown on the way are passed to endSilently.
 */
#include "departments/cashier/frmCRKIP.h"

#include "common/format/Format.h"
#include "departments/cashier/DocumentTexts.h"
#include "departments/report_window/Letterhead.h"
#include "service/db/HospitalProfile.h"
#include "service/db/Koneksi.h"

using service::db::OpenRs1;
using service::db::Rs1;

namespace {

// A registration without its patient, room, patient group or doctor gives no card.
const char* kKipSql = R"sql(
SELECT pd.noregistrasi, pd.tglregistrasi, pd.tglpulang, ps.nocm, ps.namapasien, ps.objectjeniskelaminfk,
       ru.namaruangan, kp.kelompokpasien, pg.namalengkap
FROM pasiendaftar_t pd
JOIN pasien_m ps ON ps.id = pd.nocmfk
JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk
JOIN kelompokpasien_m kp ON kp.id = pd.objectkelompokpasienlastfk
JOIN pegawai_m pg ON pg.id = pd.objectpegawaifk
WHERE pd.noregistrasi = $1
)sql";

// A card certifies that the administration of the stay is settled: a patient
// still in care (no discharge time yet) gets none.
const QString kNotDischarged = QStringLiteral("Pasien belum pulang");

// Formats a timestamp column of whatever row Rs1 is on, as day/month/year and hours:minutes, so it
// only gives a meaningful text after OpenRs1 has found a row.
QString timeText(const QString& column) {
    return common::format::Format(Rs1.Fields(column), QStringLiteral("dd/MM/yyyy HH:mm"));
}

} // namespace

// Prints to the default printer and loads its settings under the key Kwitansi, the same key the
// SBK receipt form uses.
frmCRKIP::frmCRKIP()
    : ReportForm(report_window::DirectPrint::DefaultPrinter, {.loadKey = QStringLiteral("Kwitansi")}) {}

void frmCRKIP::CetakKIP(QString& strNoregistrasi, short& jumlahCetak, QString& strIdPegawai, QString& view) {
    Q_UNUSED(jumlahCetak);
    try {
        beginPrintProcedure();
        auto& rpt = newReport(QStringLiteral("crCetakKIP"));
        OpenRs1(kKipSql, {strNoregistrasi});
        // All four joins are inner joins, so no row means either that the registration does not
        // exist or that it lacks a patient, room, patient group or doctor.
        if (Rs1.Eof()) return stopCall(report_window::kNoData);
        // This check runs before the letterhead is filled, so a refused card leaves the report
        // with no texts set.
        if (Rs1.Fields("tglpulang").isNull()) return stopCall(kNotDischarged);

        report_window::fillLetterhead(rpt);
        rpt.SetText("txtNoRegistrasi", Rs1.Text("noregistrasi"));
        rpt.SetText("txtNoCm", Rs1.Text("nocm"));
        rpt.SetText("txtNamaPasien", Rs1.Text("namapasien"));
        rpt.SetText("txtRuangan", Rs1.Text("namaruangan"));
        rpt.SetText("txtDokter", Rs1.Text("namalengkap"));
        rpt.SetText("txtTglMasuk", timeText("tglregistrasi"));
        rpt.SetText("txtTglPulang", timeText("tglpulang"));
        rpt.SetText("txtKelompokPasien", Rs1.Text("kelompokpasien"));
        // The place and date line joins the hospital city from the profile, a comma, and today's
        // date, not the discharge date.
        rpt.SetText("txtTempatTanggal",
                    service::db::HospitalProfile().City + QStringLiteral(", ") + cashier::todayText());
        rpt.SetText("txtDicetakOleh", strIdPegawai);

        // view is passed through unchanged, and the Kwitansi key is the one used for showing or
        // printing.
        ShowOrPrint(view, QStringLiteral("Kwitansi"));
    } catch (const std::exception& error) {
        endSilently(error);
    }
}
