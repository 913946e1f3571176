// The older registration print window's card, identity labels and patient
// sheets: the template card, four labels a sheet repeated for the copies
// asked, the patient summary, the admission sheet of every visit of a
// registration and the consent sheet.
#include "common/words/Terbilang.h"
#include "departments/registration/LabelCopies.h"
#include "departments/registration/RegistrationQueries.h"
#include "departments/registration/frmCRLabelFarmasi.h"
#include "departments/router/Reasons.h"
#include "service/db/Koneksi.h"

#include <QDate>

using common::sql::AddressJoin;
using common::sql::patientAddressJoin;
using platform::report::Report;
using service::db::Rs1;

namespace {

const QString kLabelSql = QStringLiteral(R"sql(
SELECT pd.noregistrasi, pd.tglregistrasi, pasien_m.nocm, pasien_m.namapasien, jeniskelamin_m.reportdisplay AS jk,
       pasien_m.tgllahir
FROM pasiendaftar_t pd
JOIN pasien_m ON pd.nocmfk = pasien_m.id
JOIN jeniskelamin_m ON pasien_m.objectjeniskelaminfk = jeniskelamin_m.id
WHERE pd.noregistrasi = $1
)sql");

// The address parts as stored, the phone of the address row.
const QString kSummarySql = registration::summarySql(QStringLiteral(R"sql(ps.nocm, ps.namapasien, ps.namaayah,
       ps.tempatlahir, ps.tgllahir, jk.jeniskelamin, ps.noidentitas, ag.agama, pk.pekerjaan, kb.name AS kebangsaan,
       al.alamatlengkap, al.kotakabupaten, al.kecamatan, al.namadesakelurahan, al.mobilephone1,
       sp.statusperkawinan)sql"),
                                                     {});

// One row per visit. A patient without an address or religion, or a visit
// without a class, has no admission sheet.
const QString kAdmissionSql = QStringLiteral(R"sql(
SELECT pd.noregistrasi, ps.nocm, ps.namapasien, ps.namaayah AS namakeluarga, ps.namaayah, ps.tempatlahir,
       ps.tgllahir, jk.jeniskelamin, ps.noidentitas, ag.agama, pk.pekerjaan, kb.name AS kebangsaan,
       alm.alamatlengkap, alm.kotakabupaten, alm.kecamatan, alm.namadesakelurahan, alm.mobilephone1,
       sp.statusperkawinan, kmr.namakamar || ' - ' || kl.namakelas AS namakamar,
       tt.reportdisplay || ' - ' || tt.nomorbed::text AS nomorbed, pd.tglregistrasi, pd.tglpulang, ps.namaibu,
       '-' AS "ttlSuami", coalesce(ps.namasuamiistri, '-') AS namasuamiistri, pg.namalengkap AS namadokterpj,
       kp.kelompokpasien, '-' AS "alamatPekerjaan", '-' AS keldihubungi, '-' AS "Hubungan",
       '-' AS "alamatKeluarga", '-' AS "NohpKeluarga"
FROM pasiendaftar_t pd
JOIN antrianpasiendiperiksa_t apdp ON apdp.noregistrasifk = pd.norec
JOIN pasien_m ps ON pd.nocmfk = ps.id
JOIN jeniskelamin_m jk ON ps.objectjeniskelaminfk = jk.id
)sql") + patientAddressJoin("ps.id", "alm", AddressJoin::Inner) +
                              QStringLiteral(R"sql(
JOIN agama_m ag ON ps.objectagamafk = ag.id
LEFT JOIN pekerjaan_m pk ON ps.objectpekerjaanfk = pk.id
LEFT JOIN kebangsaan_m kb ON ps.objectkebangsaanfk = kb.id
LEFT JOIN statusperkawinan_m sp ON ps.objectstatusperkawinanfk = sp.id
JOIN ruangan_m ru ON apdp.objectruanganfk = ru.id
LEFT JOIN kamar_m kmr ON apdp.objectkamarfk = kmr.id
LEFT JOIN tempattidur_m tt ON apdp.nobed = tt.id
LEFT JOIN pegawai_m pg ON pd.objectpegawaifk = pg.id
JOIN kelompokpasien_m kp ON pd.objectkelompokpasienlastfk = kp.id
JOIN kelas_m kl ON apdp.objectkelasfk = kl.id
WHERE pd.noregistrasi = $1
)sql");

// The label sheet's five fields, each in the four blocks 1 to 4.
const char* const kLabelColumns[] = {"tgllahir", "noregistrasi", "nocm", "namapasien", "jk"};
constexpr int kLabelBlocks = 4;

} // namespace

std::optional<int> frmCRLabelFarmasi::labelCopies(const QString& qty) {
    const std::optional<int> copies = registration::labelCopies(qty, registration::QtyCheck::Lenient);
    // The count itself is a 16-bit number here.
    if (!copies || *copies > 32767) return std::nullopt;
    return copies;
}

// The card is the template as it stands: the patient's values are not read.
void frmCRLabelFarmasi::cetakKartuPasien(QString& /*strNocm*/, QString& /*strNamaPasien*/,
                                         QString& /*strTglLahir*/, QString& /*strJk*/, QString& view) {
    try {
        Report& report = beginDocument(QStringLiteral("Cr_cetakKartuPasien"), KartuPasien);
        finishDocument(report, view, QStringLiteral("KartuPasien"));
    } catch (const std::exception& error) {
        endSilently(error);
    }
}

void frmCRLabelFarmasi::cetakLabelPasien(QString& strNorec, QString& view, QString& qty) {
    try {
        Report& report = beginDocument(QStringLiteral("Cr_cetakLabel"), Label);
        const std::optional<int> copies = labelCopies(qty);
        if (!copies) return stopCall(departments::router::kBadCopyCount);
        if (service::db::OpenRecordset(kLabelSql, {strNorec}).Eof()) return stopCall(report_window::kNoData);
        report.Database().AddADOCommand(service::db::DbConnectionString(), {kLabelSql, {strNorec}});
        report.SetRowCopies(*copies);
        for (int block = 1; block <= kLabelBlocks; ++block)
            for (const char* column : kLabelColumns)
                report.SetUnboundFieldSource(QStringLiteral("%1%2").arg(QLatin1String(column)).arg(block),
                                             QStringLiteral("{ado.%1}").arg(QLatin1String(column)));
        finishDocument(report, view, QStringLiteral("LabelPasien"));
    } catch (const std::exception& error) {
        endSilently(error);
    }
}

void frmCRLabelFarmasi::cetakSummaryList(QString& strNorec, QString& view) {
    try {
        // A sheet of its own: the registration print window's summary shows
        // seven of these fields and the birth date in place of the age.
        Report& report = beginDocument(QStringLiteral("Cr_cetakSummaryListLama"), SummaryList);
        service::db::OpenRs1(kSummarySql, {strNorec});
        if (Rs1.Eof()) return stopCall(report_window::kNoData);
        const QVariant birth = Rs1.Fields("tgllahir");
        report.SetText("txtUmur", common::words::AgeText(
                                      service::db::DbConnection(),
                                      birth.isNull() ? QString() : birth.toDate().toString("dd/MM/yyyy"),
                                      QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd"))));
        report.Database().AddADOCommand(service::db::DbConnectionString(), {kSummarySql, {strNorec}});
        registration::bindToColumns(report, {"namapasien", "namaayah", "tgllahir", "jeniskelamin", "nocm",
                                             "alamatlengkap", "kotakabupaten", "namadesakelurahan",
                                             "kecamatan", "mobilephone1", "tempatlahir", "agama",
                                             "kebangsaan", "pekerjaan", "statusperkawinan", "noidentitas"});
        finishDocument(report, view, QStringLiteral("SummaryList"));
    } catch (const std::exception& error) {
        showErrorBox(error);
    }
}

void frmCRLabelFarmasi::cetakLembarMasuk(QString& strNorec, QString& view) {
    try {
        Report& report = beginDocument(QStringLiteral("Cr_cetakRMKcb"), RMKcb);
        if (service::db::OpenRecordset(kAdmissionSql, {strNorec}).Eof())
            return stopCall(report_window::kNoData);
        report.Database().AddADOCommand(service::db::DbConnectionString(), {kAdmissionSql, {strNorec}});
        registration::bindToColumns(report, {"nocm", "namapasien", "alamatlengkap", "jeniskelamin",
                                             "statusperkawinan", "agama", "pekerjaan"});
        // The sheet's origin and room lines read columns of the visit sheet's
        // query that this one does not have: they stay empty here.
        for (const char* field : {"asalruangan", "kamar"})
            report.SetUnboundFieldSource(field, QStringLiteral("{ado.%1}").arg(QLatin1String(field)),
                                         platform::report::Binding::Tolerated);
        finishDocument(report, view, QStringLiteral("CetakRMK"));
    } catch (const std::exception& error) {
        endSilently(error);
    }
}

void frmCRLabelFarmasi::cetakPersetujuan(QString& strNorec, QString& view) {
    try {
        Report& report = beginDocument(QStringLiteral("Cr_cetakLembarGC"), LembarGC);
        const QString sql = registration::consentSql();
        service::db::OpenRs1(sql, {strNorec});
        if (Rs1.Eof()) return stopCall(report_window::kNoData);
        report.Database().AddADOCommand(service::db::DbConnectionString(), {sql, {strNorec}});
        registration::writeConsentTexts(report, QStringLiteral("dd/MM/yyyy"));
        finishDocument(report, view, QStringLiteral("CetakGeneral"));
    } catch (const std::exception& error) {
        endSilently(error);
    }
}
