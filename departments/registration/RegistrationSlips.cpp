// The registration slips: the full slip a patient takes from the counter and
// the reduced online slip, both from Cr_cetakBuktiPendaftaran. Neither
// method handles its own failures: they leave the method for the router.
#include "common/sql/PatientAddress.h"
#include "departments/registration/RegistrationQueries.h"
#include "departments/registration/frmCetakPendaftaran.h"
#include "departments/report_window/Letterhead.h"
#include "service/db/HospitalProfile.h"
#include "service/db/Koneksi.h"

using common::sql::patientAddressJoin;
using platform::report::Report;
using registration::bindToColumns;
using registration::installReservationRule;
using service::db::Rs1;

namespace {

// One row per numbered visit of the registration. One address per patient:
// a second address row must not print the slip twice.
const QString kSlipSql = R"sql(
SELECT pd.noregistrasi, ps.nocm, '*' || ps.nocm || '*' AS barcode, ps.tgllahir, ps.namapasien,
       pd.tglregistrasi, jk.reportdisplay AS jk, alm.alamatlengkap, alm.mobilephone2,
       ru.namaruangan AS "ruanganPeriksa", pp.namalengkap AS namadokter, apdp.nomasuk,
       kp.kelompokpasien, apdp.noantrian, pd.statuspasien, apr.noreservasi, apr.tanggalreservasi,
       coalesce(pg1.namalengkap, '') AS dokter,
       coalesce(apdp.nomasuk::text,
                CASE WHEN pd.objectkelompokpasienlastfk IN (2, 15) THEN '2' ELSE '1' END) AS kdantrian
FROM pasiendaftar_t pd
JOIN pasien_m ps ON pd.nocmfk = ps.id
)sql" + patientAddressJoin("ps.id", "alm") + R"sql(
LEFT JOIN jeniskelamin_m jk ON ps.objectjeniskelaminfk = jk.id
JOIN ruangan_m ru ON pd.objectruanganlastfk = ru.id
LEFT JOIN pegawai_m pp ON pd.objectpegawaifk = pp.id
JOIN kelompokpasien_m kp ON pd.objectkelompokpasienlastfk = kp.id
JOIN antrianpasiendiperiksa_t apdp ON apdp.noregistrasifk = pd.norec
LEFT JOIN antrianpasienregistrasi_t apr ON apr.noreservasi = pd.statusschedule
LEFT JOIN pegawai_m pg1 ON pd.objectdokterpemeriksafk = pg1.id
WHERE pd.noregistrasi = $1 AND apdp.nomasuk IS NOT NULL
)sql";

// One row per visit of the registration, numbered or not.
const QString kOnlineSlipSql = registration::slipSql(common::sql::AddressJoin::Left, QStringLiteral(R"sql(,
       CASE WHEN pd.objectkelompokpasienlastfk IN (2, 15) THEN 2 ELSE 1 END AS kdantrian,
       '*' || ps.nocm || '*' AS barcode)sql"));

} // namespace

void frmCetakPendaftaran::cetakBuktiPendaftaran(QString& strNorec, QString& Petugas, QString& view) {
    Report& report = beginDocument(QStringLiteral("Cr_cetakBuktiPendaftaran"), BuktiPendaftaran);
    const QString operatorText = Petugas.isEmpty() ? QStringLiteral("-") : Petugas;
    service::db::OpenRs1(kSlipSql, {strNorec});
    if (Rs1.Eof()) return stopCall(report_window::kNoData);
    // Under the query's filter the first row's kdantrian is its entry number.
    const QString queueNumber = Rs1.Text("kdantrian");

    report.Database().AddADOCommand(service::db::DbConnectionString(), {kSlipSql, {strNorec}});
    bindToColumns(report, {"noantrian", "tglregistrasi", "noregistrasi", "nocm", "namapasien", "jk", "tgllahir",
                           "alamatlengkap", "mobilephone2", "dokter", "kelompokpasien", "ruanganPeriksa",
                           "namadokter", "barcode", "tanggalreservasi", "statuspasien"});
    using Shape = report_window::LetterheadShape;
    report_window::fillLetterhead(report, Shape()
                                              .name(Shape::Name::External)
                                              .address(Shape::Address::WithPostcode)
                                              .phone(QStringLiteral("txtTelpRs"), QStringLiteral(" "))
                                              .contact({}));
    report.SetText("txtPetugas", operatorText);
    report.SetText("txtNoAntrian", queueNumber);
    installReservationRule(report);
    finishDocument(report, view, QStringLiteral("BuktiPendaftaran"));
}

void frmCetakPendaftaran::cetakBuktiPendaftaranOnlines(QString& strNorec, QString& view, QString& noReservasi) {
    Q_UNUSED(noReservasi);
    Report& report = beginDocument(QStringLiteral("Cr_cetakBuktiPendaftaran"), BuktiPendaftaran);
    service::db::OpenRs1(kOnlineSlipSql, {strNorec});
    if (Rs1.Eof()) return stopCall(report_window::kNoData);
    QString number = Rs1.Text("noantrian");
    if (number.size() == 1) number.prepend(QStringLiteral("00"));
    else if (number.size() == 2) number.prepend(QLatin1Char('0'));
    const QString queueNumber = Rs1.Text("kdantrian") + number;

    report.Database().AddADOCommand(service::db::DbConnectionString(), {kOnlineSlipSql, {strNorec}});
    bindToColumns(report, {"barcode", "noantrian", "tglregistrasi", "noregistrasi", "nocm", "namapasien", "jk",
                           "tgllahir", "alamatlengkap", "mobilephone2", "kelompokpasien", "ruanganPeriksa",
                           "namadokter"});
    report.SetUnboundFieldSource("dokter", QStringLiteral("{ado.namadokter}"));
    // The address, phone and operator texts keep the template's own; the
    // reservation date stays unbound, so Section9 never stands.
    using Shape = report_window::LetterheadShape;
    report_window::fillLetterhead(
        report, Shape().name(Shape::Name::External).address(Shape::Address::WithPhoneAndFax, {}).contact({}));
    report.SetText("txtNoAntrian", queueNumber);
    installReservationRule(report);
    view = QStringLiteral("true");
    finishDocument(report, view, QStringLiteral("BuktiPendaftaran"));
}
