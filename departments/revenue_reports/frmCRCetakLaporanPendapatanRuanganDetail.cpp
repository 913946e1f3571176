/*
 * Prints the room revenue detail straight from the service lines. One query groups the lines
 * performed from the start of tglAwal's day to the end of tglAkhir's day, optionally for one room
 * and one patient group, and the report binds its columns. The period text repeats those day
 * bounds. Two Rs2 lookups name the printing employee and the patient type. All values go through
 * one QueryParams, and the period's two timestamps are added before any condition's.
 */
#include "departments/revenue_reports/frmCRCetakLaporanPendapatanRuanganDetail.h"

#include "common/error/ComError.h"
#include "common/format/Format.h"
#include "common/sql/Period.h"
#include "departments/revenue_reports/RevenueReports.h"
#include "service/db/Koneksi.h"

using namespace revenue_reports;
using service::db::OpenRs2;
using service::db::Rs2;
using service::db::SqlText;

namespace {

// %1 the days of the period on the service time, %2 the room and patient-group
// conditions. A registration's unbilled lines form a row of their own.
const char* kDetailSql = R"sql(
SELECT apd.objectruanganfk, ru.namaruangan,
       sum(CASE WHEN pp.produkfk = 395 THEN pp.jumlah ELSE 0 END) AS jmlkarcis,
       sum(CASE WHEN pp.produkfk = 395 THEN pp.hargajual * pp.jumlah ELSE 0 END) AS karcis,
       sum(CASE WHEN pp.produkfk = 10013116 THEN pp.jumlah ELSE 0 END) AS jmlembos,
       sum(CASE WHEN pp.produkfk = 10013116 THEN pp.hargajual * pp.jumlah ELSE 0 END) AS embos,
       sum(CASE WHEN kp.id = 26 THEN pp.jumlah ELSE 0 END) AS jmlkonsul,
       sum(CASE WHEN kp.id = 26 THEN pp.hargajual * pp.jumlah ELSE 0 END) AS konsul,
       sum(CASE WHEN kp.id IN (1, 2, 3, 4, 8, 9, 10, 11, 13, 14) THEN pp.jumlah ELSE 0 END) AS jmltindakan,
       sum(CASE WHEN kp.id IN (1, 2, 3, 4, 8, 9, 10, 11, 13, 14) THEN pp.hargajual * pp.jumlah ELSE 0 END)
           AS tindakan,
       sum(coalesce(pp.hargadiscount, 0) * pp.jumlah) AS diskon,
       pd.objectkelompokpasienlastfk AS idkelompokpasien, klp.kelompokpasien,
       pd.noregistrasi, ps.nocm, ps.namapasien,
       CASE WHEN pp.strukfk IS NULL OR sp.nosbmlastfk IS NULL THEN 'Belum' ELSE 'Sudah' END AS statusbayar
FROM pelayananpasien_t pp
LEFT JOIN strukpelayanan_t sp ON pp.strukfk = sp.norec
LEFT JOIN strukbuktipenerimaan_t sbm ON sp.nosbmlastfk = sbm.norec
JOIN antrianpasiendiperiksa_t apd ON apd.norec = pp.noregistrasifk
JOIN pasiendaftar_t pd ON pd.norec = apd.noregistrasifk
LEFT JOIN pegawai_m pg ON pg.id = apd.objectpegawaifk
JOIN ruangan_m ru ON ru.id = apd.objectruanganfk
JOIN produk_m pr ON pr.id = pp.produkfk
JOIN detailjenisproduk_m djp ON djp.id = pr.objectdetailjenisprodukfk
JOIN jenisproduk_m jp ON jp.id = djp.objectjenisprodukfk
JOIN kelompokproduk_m kp ON kp.id = jp.objectkelompokprodukfk
JOIN pasien_m ps ON ps.id = pd.nocmfk
JOIN kelompokpasien_m klp ON klp.id = pd.objectkelompokpasienlastfk
WHERE %1%2
GROUP BY apd.objectruanganfk, ru.namaruangan, pd.objectkelompokpasienlastfk, klp.kelompokpasien, pd.noregistrasi,
         ps.nocm, ps.namapasien, pp.strukfk, sp.nosbmlastfk
ORDER BY pd.noregistrasi, apd.objectruanganfk, pp.strukfk
)sql";

// "dd/MM/yyyy" of a request date; error 13 when it is not a date.
QString dayText(const QString& date) {
    // Only validity is checked; a text parseRequestDate can't read throws, and since dayText runs
    // before ShowOrPrint, such a date leaves no report shown.
    const QDateTime when = common::format::parseRequestDate(date);
    if (!when.isValid())
        throw common::ComError(common::kTypeMismatch, QStringLiteral("Type mismatch"),
                               QStringLiteral("frmCRCetakLaporanPendapatanRuanganDetail"));
    return common::format::Format(when.date(), QStringLiteral("dd/MM/yyyy"));
}

} // namespace

frmCRCetakLaporanPendapatanRuanganDetail::frmCRCetakLaporanPendapatanRuanganDetail()
    : ReportForm(report_window::DirectPrint::DefaultPrinter,
                 revenueWindowStyle(kKeyLaporanPendapatanRuanganDetail)) {}

void frmCRCetakLaporanPendapatanRuanganDetail::CetakLaporanPendapatanRuanganDetail(
    QString& tglAwal, QString& tglAkhir, QString& strIdRuangan, QString& strIdKelompokPasien,
    QString& strIdPegawai, QString& view) {
    try {
        beginPrintProcedure();
        auto& rpt = newReport(QStringLiteral("crLaporanPendapatanRuanganDetail"));

        // Whole days, whatever time the request's dates carry.
        QueryParams q;
        // The bounds are bound as timestamps, not written into the text, and BETWEEN includes both
        // ends.
        const QString from = q.timestamp(common::sql::startOfDay(tglAwal));
        const QString to = q.timestamp(common::sql::endOfDay(tglAkhir));
        const QString period = QStringLiteral("pp.tglpelayanan BETWEEN %1 AND %2").arg(from, to);
        // Appended straight after the period with no separator, so each condition text has to
        // start with its own AND.
        const QString conditions = optionalId(q, QStringLiteral("apd.objectruanganfk"), strIdRuangan) +
                                   optionalId(q, QStringLiteral("pd.objectkelompokpasienlastfk"), strIdKelompokPasien);
        // The grouping includes pp.strukfk and sp.nosbmlastfk, so one registration in one room can
        // give several rows. For example, three lines, two on a bill that has a receipt and one
        // unbilled, print as a "Sudah" row and a "Belum" row. The product and group ids are
        // written into the SQL and match kTicketProduct, kEmbossedCardProduct, kConsultationGroup
        // and kProcedureGroups.
        SqlText = QString::fromUtf8(kDetailSql).arg(period, conditions);
        rpt.Database().AddADOCommand(service::db::DbConnectionString(), q.command(SqlText));

        // The amounts are summed per grouped row. Two ticket lines of one unit at 10,000 give
        // jmlkarcis 2 and karcis 20,000, and a null hargadiscount counts as 0 in diskon.
        bindColumns(rpt, {"namaruangan", "kelompokpasien", "jmlkarcis", "karcis", "jmlembos", "embos", "jmlkonsul",
                          "konsul", "jmltindakan", "tindakan", "diskon", "noregistrasi", "nocm", "namapasien",
                          "statusbayar"});

        // The fixed times name the day bounds the query used; dayText drops whatever time the
        // request carried.
        rpt.SetText(QStringLiteral("txtPeriode"), dayText(tglAwal) + QStringLiteral(" 00:00:00  s/d  ") +
                                                      dayText(tglAkhir) + QStringLiteral(" 23:59:59"));

        // No employee id names nobody: "-", as an id that matches no row.
        QString printedBy = QStringLiteral("-");
        if (!strIdPegawai.isEmpty()) {
            OpenRs2(QStringLiteral("SELECT namalengkap FROM pegawai_m WHERE id = $1::integer"), {strIdPegawai});
            if (!Rs2.Eof() && !Rs2.IsNull(QStringLiteral("namalengkap")))
                printedBy = Rs2.Text(QStringLiteral("namalengkap")).toUpper();
        }
        rpt.SetText(QStringLiteral("txtDicetakOleh"), printedBy);

        // A group id that names no group reads as every group, as a group without a name.
        QString patientType = QStringLiteral("SEMUA TIPE PASIEN");
        if (!strIdKelompokPasien.isEmpty()) {
            OpenRs2(QStringLiteral("SELECT kelompokpasien FROM kelompokpasien_m WHERE id = $1::integer"),
                    {strIdKelompokPasien});
            // An unknown id or a null name keeps "SEMUA", so the text reads "TIPE PASIEN SEMUA",
            // not the no-id "SEMUA TIPE PASIEN".
            QString name = QStringLiteral("SEMUA");
            if (!Rs2.Eof() && !Rs2.IsNull(QStringLiteral("kelompokpasien")))
                name = Rs2.Text(QStringLiteral("kelompokpasien")).toUpper();
            patientType = QStringLiteral("TIPE PASIEN ") + name;
        }
        rpt.SetText(QStringLiteral("txtTipePasien"), patientType);

        // A view of "false" prints on the printer set for kKeyLaporanPendapatanRuanganDetail; any
        // other value previews.
        ShowOrPrint(view, kKeyLaporanPendapatanRuanganDetail);
    } catch (const std::exception& error) {
        endSilently(error);
    }
}
