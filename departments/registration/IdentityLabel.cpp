// The identity label of a registration, and the template patient card that
// no route reaches. Both catch their failures and show them in a message box.
#include "common/sql/PatientAddress.h"
#include "departments/registration/frmCetakPendaftaran.h"
#include "service/db/Koneksi.h"

using platform::report::Report;

namespace {

// One label per registration: one address per patient, so a second address
// row no longer prints a second label.
const QString kLabelSql = R"sql(
SELECT pd.noregistrasi, pd.tglregistrasi, ps.nocm, upper(ps.namapasien) AS namapasien, jk.reportdisplay AS jk,
       to_char(ps.tgllahir, 'DD/MM/YYYY') AS tgllahir, ru.namaruangan, alm.alamatlengkap
FROM pasiendaftar_t pd
JOIN pasien_m ps ON pd.nocmfk = ps.id
LEFT JOIN jeniskelamin_m jk ON jk.id = ps.objectjeniskelaminfk
)sql" + common::sql::patientAddressJoin("ps.id", "alm") + R"sql(
LEFT JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk
WHERE pd.noregistrasi = $1
)sql";

} // namespace

void frmCetakPendaftaran::cetakLabelPasien(QString& strNorec, QString& view, QString& qty) {
    Q_UNUSED(qty); // one label per row, whatever the count asks
    try {
        Report& report = beginDocument(QStringLiteral("Cr_cetakLabel_3"), Label3);
        // The label's query is the template's alone; a recordset of its own
        // tells whether the registration exists.
        if (service::db::OpenRecordset(kLabelSql, {strNorec}).Eof()) return stopCall(report_window::kNoData);
        report.Database().AddADOCommand(service::db::DbConnectionString(), {kLabelSql, {strNorec}});
        for (const char* field : {"nocm", "namapasien", "tgllahir", "alamatlengkap", "namaruangan"})
            report.SetUnboundFieldSource(field, QStringLiteral("{ado.%1}").arg(field));
        finishDocument(report, view, QStringLiteral("LabelPasien"));
    } catch (const std::exception& error) {
        showErrorBox(error);
    }
}

void frmCetakPendaftaran::cetakKartuPasien(QString& strNocm, QString& strNamaPasien, QString& strTglLahir,
                                           QString& strJk, QString& view) {
    Q_UNUSED(strNocm);
    Q_UNUSED(strNamaPasien);
    Q_UNUSED(strTglLahir);
    Q_UNUSED(strJk);
    try {
        Report& report = beginDocument(QStringLiteral("Cr_cetakKartuPasien"), KartuPasien);
        finishDocument(report, view, QStringLiteral("KartuPasien"));
    } catch (const std::exception& error) {
        showErrorBox(error);
    }
}
