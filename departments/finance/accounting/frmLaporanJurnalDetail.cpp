/*
 * Lists every service line of the period with its account, room, registration and record number,
 * patient, service, price, quantity and amount. The account comes from the revenue mapping join,
 * given jp.id and the visit room. pharmacyHeadOr builds the code and name columns from jp.id, a
 * fixed value and the mapped column. Both public methods differ only in Care. print fills the nine
 * markers, binds the period and filter values through q, and shows the report.
 */
#include "departments/finance/accounting/frmLaporanJurnalDetail.h"

#include "departments/finance/accounting/Journals.h"
#include "service/db/Koneksi.h"

using namespace accounting;
using service::db::SqlText;

namespace {

// %1 account code, %2 account name, %3 room, %4 amount, %5 description,
// %6 the mapping join, %7 period, %8 filters, %9 order.
const char* kDetailSql = R"sql(
SELECT %1 AS kdperkiraan,
       %2 AS namaperkiraan,
       %3 AS namaruangan,
       pd.noregistrasi || '/' || ps.nocm AS regcm,
       ps.namapasien,
       pro.namaproduk AS layanan,
       tp.hargajual,
       tp.jumlah,
       tp.produkfk AS kode,
       %4 AS total,
       pd.tglregistrasi,
       '%5' AS keterangan
FROM pasiendaftar_t pd
LEFT JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = pd.norec
LEFT JOIN pelayananpasien_t tp ON tp.noregistrasifk = apd.norec
LEFT JOIN produk_m pro ON pro.id = tp.produkfk
LEFT JOIN detailjenisproduk_m djp ON djp.id = pro.objectdetailjenisprodukfk
LEFT JOIN jenisproduk_m jp ON jp.id = djp.objectjenisprodukfk
LEFT JOIN ruangan_m ru ON ru.id = apd.objectruanganfk
LEFT JOIN ruangan_m rl ON rl.id = pd.objectruanganlastfk
JOIN pasien_m ps ON ps.id = pd.nocmfk
%6
WHERE %7
  AND tp.produkfk NOT IN (402611, 10011571, 10011572)%8
%9
)sql";

} // namespace

frmLaporanJurnalDetail::frmLaporanJurnalDetail()
    : ReportForm(report_window::DirectPrint::InstalledPrinterOnly, journalWindowStyle()) {}

void frmLaporanJurnalDetail::CetakLaporanJurnal(QString& idKasir, QString& tglAwal, QString& tglAkhir,
                                                QString& idDepartemen, QString& idRuangan,
                                                QString& namaPrinted, QString& view) {
    Q_UNUSED(idKasir);
    print(Care::Outpatient, tglAwal, tglAkhir, idDepartemen, idRuangan, namaPrinted, view);
}

void frmLaporanJurnalDetail::CetakLaporanJurnalInap(QString& idKasir, QString& tglAwal, QString& tglAkhir,
                                                    QString& idDepartemen, QString& idRuangan,
                                                    QString& namaPrinted, QString& view) {
    Q_UNUSED(idKasir);
    print(Care::Inpatient, tglAwal, tglAkhir, idDepartemen, idRuangan, namaPrinted, view);
}

void frmLaporanJurnalDetail::print(Care care, const QString& tglAwal, const QString& tglAkhir,
                                   const QString& idDepartemen, const QString& idRuangan,
                                   const QString& namaPrinted, const QString& view) {
    beginPrintProcedure();
    try {
        const bool outpatient = care == Care::Outpatient;
        QueryParams q;
        const QString period =
            report_window::periodCondition(q, QStringLiteral("tp.tglpelayanan"), tglAwal, tglAkhir);
        // The filters are pasted straight after the closing parenthesis of the NOT IN, so the text
        // must start with its own space and AND, or be empty.
        const QString filters = revenueLineFilters(q, outpatient, idDepartemen, idRuangan);

        auto& rpt = newReport(QStringLiteral("crLaporanJurnalDetail"));
        // The multi-argument arg fills all nine markers in one pass. For outpatient, a null price
        // counts as 0; for inpatient, a null price gives a null total. With price 10000, discount
        // 2000 and quantity 3, both give 24000. %5 lands inside quotes as literal text. Only
        // outpatient gets an ORDER BY, so inpatient rows have no set order.
        SqlText =
            QString::fromUtf8(kDetailSql)
                .arg(pharmacyHeadOr(QStringLiteral("jp.id"), kPharmacyHeadCode,
                                    QStringLiteral("mm.kdperkiraan")),
                     pharmacyHeadOr(QStringLiteral("jp.id"), kPharmacyHeadAccountName,
                                    QStringLiteral("mm.namaperkiraan")),
                     outpatient ? QStringLiteral("ru.namaruangan")
                                : pharmacyHeadOr(QStringLiteral("jp.id"), QStringLiteral("Farmasi"),
                                                 QStringLiteral("ru.namaruangan")),
                     outpatient
                         ? QStringLiteral(
                               "(coalesce(tp.hargajual, 0) - coalesce(tp.hargadiscount, 0)) * tp.jumlah")
                         : QStringLiteral("(tp.hargajual - coalesce(tp.hargadiscount, 0)) * tp.jumlah"),
                     outpatient ? QStringLiteral("Pendapatan R. Jalan") : QStringLiteral("Pendapatan R.Inap"),
                     mappingJoin(MappingKind::Revenue,
                                 {QStringLiteral("jp.id"), QStringLiteral("apd.objectruanganfk"), true}),
                     period, filters,
                     outpatient ? QStringLiteral("ORDER BY ps.namapasien") : QString());
        rpt.Database().AddADOCommand(service::db::DbConnectionString(), q.command(SqlText));
        report_window::fillLetterhead(rpt);
        rpt.SetText(QStringLiteral("txtJudul"),
                    outpatient ? QStringLiteral("RINCIAN JURNAL PENDAPATAN HARIAN RAWAT JALAN")
                               : QStringLiteral("RINCIAN JURNAL PENDAPATAN HARIAN RAWAT INAP"));
        rpt.SetText(QStringLiteral("txtNamaPrinted"), namaPrinted);
        // Only the start date is shown.
        rpt.SetText(QStringLiteral("txtTanggal"), dateText(tglAwal, "dd-MM-yyyy"));
        // tglregistrasi and keterangan are selected but not bound.
        report_window::bindColumns(rpt, {"kdperkiraan", "namaperkiraan", "namaruangan", "regcm",
                                           "namapasien", "layanan", "hargajual", "jumlah", "kode", "total"});
        ShowOrPrint(rpt, view, kKeyLaporanJurnal);
    } catch (const std::exception& error) {
        showErrorBox(error);
    }
}
