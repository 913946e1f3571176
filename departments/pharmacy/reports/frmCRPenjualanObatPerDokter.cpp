#include "departments/pharmacy/reports/frmCRPenjualanObatPerDokter.h"

#include "common/sql/PatientAddress.h"
#include "common/words/Terbilang.h"
#include "departments/pharmacy/PharmacyTexts.h"
#include "departments/pharmacy/reports/PeriodReport.h"
#include "service/db/Koneksi.h"

#include <QDate>

using namespace pharmacy::reports;

namespace {

// A line is listed only with its visit, registration, patient, gender,
// prescriber, rooms, department and patient group; the patient's first
// enabled address (%2) is joined on the side, so a patient without one keeps
// the lines and one with two lists each once. %1 the optional filters.
const char* kPerDoctorSql = R"sql(
SELECT pg.namalengkap, ru2.namaruangan, sr.tglresep, sr.noresep, pr.id AS idproduk, pr.namaproduk, pp.jumlah,
       pp.hargajual, pp.jumlah * pp.hargajual AS subtotal, '-' AS kodefarmatologi, ps.namapasien, ps.tgllahir,
       kp.kelompokpasien, ps.namaibu, al.alamatlengkap, pp.jumlah * pp.hargadiscount AS diskontotal
FROM strukresep_t sr
LEFT JOIN pelayananpasien_t pp ON pp.strukresepfk = sr.norec
LEFT JOIN produk_m pr ON pr.id = pp.produkfk
JOIN antrianpasiendiperiksa_t apd ON apd.norec = pp.noregistrasifk
JOIN pasiendaftar_t pd ON pd.norec = apd.noregistrasifk
JOIN pasien_m ps ON ps.id = pd.nocmfk
%2
JOIN jeniskelamin_m jk ON jk.id = ps.objectjeniskelaminfk
JOIN pegawai_m pg ON pg.id = sr.penulisresepfk
JOIN ruangan_m ru ON ru.id = sr.ruanganfk
JOIN ruangan_m ru2 ON ru2.id = apd.objectruanganfk
JOIN departemen_m dp ON dp.id = ru2.objectdepartemenfk
JOIN kelompokpasien_m kp ON kp.id = pd.objectkelompokpasienlastfk
WHERE sr.tglresep BETWEEN $1::timestamp AND $2::timestamp%1
)sql";

const pharmacy::FieldBindings kFields = {
    {"fldnamalengkap", "namalengkap"}, {"fldnamaruangan", "namaruangan"},
    {"fldtglresep", "tglresep"},       {"fldnoresep", "noresep"},
    {"fldidproduk", "idproduk"},       {"fldnamaproduk", "namaproduk"},
    {"fldjumlah", "jumlah"},           {"fldhargajual", "hargajual"},
    {"fldsubtotal", "subtotal"},       {"fldnoresep2", "noresep"},
    {"fldnamapasien", "namapasien"},   {"fldkelompokpasien", "kelompokpasien"},
    {"fldnamaibu", "namaibu"},         {"fldalamatlengkap", "alamatlengkap"},
};

} // namespace

frmCRPenjualanObatPerDokter::frmCRPenjualanObatPerDokter()
    : ReportForm(report_window::DirectPrint::DefaultPrinter, periodWindowStyle(kKeyLaporanPenjualan)) {}

void frmCRPenjualanObatPerDokter::CetakPenjualanObatPerDokter(QString& namaPrinted, QString& tglAwal,
                                                              QString& tglAkhir, QString& idRuangan,
                                                              QString& idKelompokPasien, QString& idPegawai,
                                                              QString& view) {
    using service::db::Rs1;
    beginPrintProcedure();
    auto& rpt = newReport(QStringLiteral("crPenjualanObatPerDokter"));

    PeriodQuery q(tglAwal, tglAkhir);
    const QString filters = q.idEquals(QStringLiteral("sr.penulisresepfk"), idPegawai) +
                            q.idEquals(QStringLiteral("ru.id"), idRuangan) +
                            q.idEquals(QStringLiteral("kp.id"), idKelompokPasien);
    const QString sql =
        QString::fromUtf8(kPerDoctorSql)
            .arg(filters, common::sql::patientAddressJoin(QStringLiteral("ps.id"), QStringLiteral("al")));

    // The first row, for the age it prints once for the whole report.
    service::db::OpenRs1(sql, q.values());
    addPeriodCommand(rpt, q, sql);

    // The years from the first row's birth date to today; "-" without rows
    // and for a birth date that was never recorded.
    QString age = QStringLiteral("-");
    if (!Rs1.Eof() && !Rs1.IsNull(QStringLiteral("tgllahir")))
        age = common::words::AgeYears(Rs1.Fields(QStringLiteral("tgllahir")).toDate(), QDate::currentDate());
    rpt.SetText(QStringLiteral("txtUmur"), age);

    fillPeriodTexts(rpt, namaPrinted, tglAwal, tglAkhir);
    pharmacy::bindFields(rpt, kFields);

    ShowOrPrint(view, kKeyLaporanPenjualanObatPerDokter);
}
