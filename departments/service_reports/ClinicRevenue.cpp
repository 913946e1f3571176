/*
 * Fills the clinic revenue report and its recap from one grouped query over service lines. Both
 * window methods make a fresh report, pass it to fillClinicRevenue with their Kind, and then call
 * ShowOrPrint. A std::exception raised on the way ends the procedure through endSilently, so
 * nothing is shown. fillClinicRevenue builds a WHERE clause from helpers that all take the same
 * QueryParams and inserts it into kClinicSql. It registers the resulting command on the report,
 * then binds columns and sets texts. It writes the shared SqlText and, for a chosen patient type,
 * reads through the shared Rs2.
 */
#include "departments/service_reports/ClinicRevenue.h"

#include "common/error/ComError.h"
#include "departments/service_reports/ServiceReports.h"
#include "service/db/Koneksi.h"

using namespace service_reports;
using service::db::Rs2;
using service::db::SqlText;

namespace {

// One row per registration and room (with its doctor and visit status),
// split further by bill and payment receipt. Each money column is summed on
// its own; a line whose price is null adds nothing to an amount. The bill's
// guarantor shares are not joined: none of their columns is read, and a bill
// with two of them would count each of its lines twice.
const char* kClinicSql = R"sql(
SELECT apd.objectruanganfk, ru.namaruangan,
       sum(CASE WHEN pp.produkfk = 395 THEN pp.jumlah ELSE 0 END) AS jmlkarcis,
       sum(CASE WHEN pp.produkfk = 395 THEN coalesce(pp.hargajual * pp.jumlah, 0) ELSE 0 END) AS karcis,
       sum(CASE WHEN pp.produkfk = 10013116 THEN pp.jumlah ELSE 0 END) AS jmlembos,
       sum(CASE WHEN pp.produkfk = 10013116 THEN coalesce(pp.hargajual * pp.jumlah, 0) ELSE 0 END) AS embos,
       sum(CASE WHEN kp.id = 26 THEN pp.jumlah ELSE 0 END) AS jmlkonsul,
       sum(CASE WHEN kp.id = 26 THEN coalesce(pp.hargajual * pp.jumlah, 0) ELSE 0 END) AS konsul,
       sum(CASE WHEN kp.id IN (1, 2, 3, 4, 8, 9, 10, 11, 13, 14) THEN pp.jumlah ELSE 0 END) AS jmltindakan,
       sum(CASE WHEN kp.id IN (1, 2, 3, 4, 8, 9, 10, 11, 13, 14) THEN coalesce(pp.hargajual * pp.jumlah, 0)
                ELSE 0 END) AS tindakan,
       sum(coalesce(pp.hargadiscount, 0) * pp.jumlah) AS diskon,
       pg.namalengkap AS namadokter, apd.statuskunjungan, pd.objectkelompokpasienlastfk AS idkelompokpasien,
       klp.kelompokpasien, pd.tglregistrasi, pd.noregistrasi, ps.nocm, ps.namapasien,
       age(ps.tgllahir)::text AS umur,
       CASE WHEN pp.strukfk IS NULL OR sp.nosbmlastfk IS NULL THEN 'Belum' ELSE 'Sudah' END AS statusbayar
FROM pelayananpasien_t pp
LEFT JOIN strukpelayanan_t sp ON sp.norec = pp.strukfk
JOIN antrianpasiendiperiksa_t apd ON apd.norec = pp.noregistrasifk
JOIN pasiendaftar_t pd ON pd.norec = apd.noregistrasifk
LEFT JOIN pegawai_m pg ON pg.id = apd.objectpegawaifk
JOIN ruangan_m ru ON ru.id = apd.objectruanganfk
JOIN departemen_m dp ON dp.id = ru.objectdepartemenfk
JOIN produk_m pr ON pr.id = pp.produkfk
JOIN detailjenisproduk_m djp ON djp.id = pr.objectdetailjenisprodukfk
JOIN jenisproduk_m jp ON jp.id = djp.objectjenisprodukfk
JOIN kelompokproduk_m kp ON kp.id = jp.objectkelompokprodukfk
JOIN pasien_m ps ON ps.id = pd.nocmfk
JOIN kelompokpasien_m klp ON klp.id = pd.objectkelompokpasienlastfk
WHERE %1
GROUP BY apd.objectruanganfk, ru.namaruangan, pd.objectkelompokpasienlastfk, klp.kelompokpasien, pd.tglregistrasi,
         pd.noregistrasi, ps.nocm, ps.namapasien, ps.tgllahir, pg.namalengkap, apd.statuskunjungan, pp.strukfk,
         sp.nosbmlastfk
ORDER BY pd.noregistrasi
)sql";

// Report adds the letterhead, the per-patient columns and the doctor formula; Recap binds only the
// room and patient-type totals.
enum class Kind { Report, Recap };

// Department 18 stands for the outpatient side: in the report the clinics
// and their support units, in the recap everything but the wards.
QString departmentCondition(QueryParams& q, Kind kind, const QString& strIdDepartemen) {
    // No department chosen adds no condition.
    if (strIdDepartemen.isEmpty()) return {};
    // The two kinds widen this id to different department sets; any other id narrows the query to
    // exactly that department.
    if (numberOrTypeMismatch(strIdDepartemen) == 18)
        return kind == Kind::Report ? QStringLiteral(" AND dp.id IN (3, 18, 24, 27, 28)")
                                    : QStringLiteral(" AND dp.id <> 16");
    return QStringLiteral(" AND dp.id = ") + q.id(strIdDepartemen);
}

QString patientTypeText(const QString& strIdKelompokPasien) {
    if (strIdKelompokPasien.isEmpty()) return QStringLiteral("SEMUA TIPE PASIEN");
    // Reads through the shared Rs2, replacing whatever it held.
    service::db::OpenRs2(QStringLiteral("SELECT kelompokpasien FROM kelompokpasien_m WHERE id = $1::integer"),
                         {strIdKelompokPasien});
    // An id with no row raises a ComError after the command and columns are already set, and
    // ShowOrPrint is not reached.
    if (Rs2.Eof())
        throw common::ComError(3021, QStringLiteral("Tipe pasien tidak ditemukan"),
                               QStringLiteral("service_reports"));
    if (Rs2.IsNull(QStringLiteral("kelompokpasien"))) return QStringLiteral("TIPE PASIEN SEMUA");
    // For example, a found name "Umum" gives "TIPE PASIEN UMUM".
    return QStringLiteral("TIPE PASIEN ") + Rs2.Text(QStringLiteral("kelompokpasien")).toUpper();
}

void fillClinicRevenue(platform::report::Report& rpt, Kind kind, const QString& tglAwal,
                       const QString& tglAkhir, const QString& strIdDepartemen, const QString& strIdRuangan,
                       const QString& strIdKelompokPasien, const QString& strIdDokter,
                       const QString& strIdPegawai) {
    QueryParams q;
    // The period comes first and each later piece starts with " AND "; departmentCondition returns
    // nothing for a blank id.
    const QString where =
        periodAsSent(q, QStringLiteral("pp.tglpelayanan"), tglAwal, tglAkhir) +
        QStringLiteral(" AND (apd.statusenabled IS NULL OR apd.statusenabled = true)") +
        departmentCondition(q, kind, strIdDepartemen) +
        optionalId(q, QStringLiteral("apd.objectruanganfk"), strIdRuangan) +
        optionalId(q, QStringLiteral("pd.objectkelompokpasienlastfk"), strIdKelompokPasien) +
        optionalId(q, QStringLiteral("pg.id"), strIdDokter);
    // Fills the %1 placeholder of kClinicSql and keeps the finished text in the shared SqlText,
    // which q.command then receives.
    SqlText = QString::fromUtf8(kClinicSql).arg(where);
    // Every name bound below, and namadokter in the formula, is a column alias of kClinicSql.
    rpt.Database().AddADOCommand(service::db::DbConnectionString(), q.command(SqlText));
    if (kind == Kind::Report) fillLetterhead(rpt, report_window::fourLineLetterhead());
    // Bound for both kinds: the room, the patient type, the eight amount columns and the discount.
    bindColumns(rpt, {"namaruangan", "kelompokpasien", "jmlkarcis", "karcis", "jmlembos", "embos",
                      "jmlkonsul", "konsul", "jmltindakan", "tindakan", "diskon"});
    if (kind == Kind::Report) {
        bindColumns(rpt, {"noregistrasi", "nocm", "namapasien", "tglregistrasi", "umur", "statuskunjungan"});
        // The doctor is left-joined, so a visit without one has a null name and shows " - ".
        rpt.SetUnboundFieldSource(
            QStringLiteral("fldnamadokter"),
            QStringLiteral(R"(if isnull({ado.namadokter}) then " - " else {ado.namadokter})"));
    }
    rpt.SetText(QStringLiteral("txtPeriode"),
                periodText({}, tglAwal, tglAkhir, QStringLiteral("dd-MM-yyyy HH:mm")));
    rpt.SetText(QStringLiteral("txtDicetakOleh"), authorName(strIdPegawai));
    rpt.SetText(QStringLiteral("txtTipePasien"), patientTypeText(strIdKelompokPasien));
}

} // namespace

// Both windows share kKeyLaporanPendapatanPoli for their style and for ShowOrPrint.
frmCRCetakLaporanPendapatanPoli::frmCRCetakLaporanPendapatanPoli()
    : ReportForm(report_window::DirectPrint::InstalledPrinterOnly,
                 serviceWindowStyle(kKeyLaporanPendapatanPoli)) {}

void frmCRCetakLaporanPendapatanPoli::CetakLaporanPendapatanPoli(
    QString& tglAwal, QString& tglAkhir, QString& strIdDepartemen, QString& strIdRuangan,
    QString& strIdKelompokPasien, QString& strIdDokter, QString& strIdPegawai, QString& view) {
    // Only std::exception is caught; anything of that kind raised from beginPrintProcedure through
    // ShowOrPrint goes to endSilently.
    try {
        beginPrintProcedure();
        auto& rpt = newReport(QStringLiteral("crLaporanPendapatanPoli"));
        fillClinicRevenue(rpt, Kind::Report, tglAwal, tglAkhir, strIdDepartemen, strIdRuangan,
                          strIdKelompokPasien, strIdDokter, strIdPegawai);
        ShowOrPrint(view, kKeyLaporanPendapatanPoli);
    } catch (const std::exception& error) {
        endSilently(error);
    }
}

frmCRCetakRekapLaporanPendapatanPoli::frmCRCetakRekapLaporanPendapatanPoli()
    : ReportForm(report_window::DirectPrint::InstalledPrinterOnly,
                 serviceWindowStyle(kKeyLaporanPendapatanPoli)) {}

// Same name and parameters as the report window's method; only the report template and the Kind
// differ.
void frmCRCetakRekapLaporanPendapatanPoli::CetakLaporanPendapatanPoli(
    QString& tglAwal, QString& tglAkhir, QString& strIdDepartemen, QString& strIdRuangan,
    QString& strIdKelompokPasien, QString& strIdDokter, QString& strIdPegawai, QString& view) {
    try {
        beginPrintProcedure();
        // A separate template, filled with Kind::Recap, so no letterhead or per-patient fields are
        // set.
        auto& rpt = newReport(QStringLiteral("crRekapLaporanPendapatanPoli"));
        fillClinicRevenue(rpt, Kind::Recap, tglAwal, tglAkhir, strIdDepartemen, strIdRuangan,
                          strIdKelompokPasien, strIdDokter, strIdPegawai);
        ShowOrPrint(view, kKeyLaporanPendapatanPoli);
    } catch (const std::exception& error) {
        endSilently(error);
    }
}
