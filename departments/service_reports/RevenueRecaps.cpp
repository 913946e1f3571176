/*
 * Builds revenue queries that turn each service line into amount and volume columns per
 * product-kind group, for a period recap and a daily detail per class. Both windows share the join
 * chain in kFromSql, the column list from amountColumns, the field binding in bindAmounts and the
 * texts in fillTexts. The detail adds patient, bed and product columns and the registration and
 * class filters. Request values are bound through QueryParams in the order the conditions are
 * written. The SELECT part binds nothing, so the $n numbers follow the conditions alone.
 */
#include "departments/service_reports/RevenueRecaps.h"

#include "departments/service_reports/ServiceReports.h"
#include "service/db/Koneksi.h"

#include <QStringList>

using namespace service_reports;
using service::db::SqlText;

namespace {

// The amount and volume of the kinds K: the price and the quantity when the
// line's kind is one of K and it has a price, else 0. The volume tests the
// price, so a priced line without a quantity has a null volume.
QString kindColumns(const QString& kinds, const QString& amount, const QString& volume) {
    // For kinds "(101)" the test reads jp.id IN (101) AND pp.hargajual IS NOT NULL. The five kind
    // groups used below share no id, so one line fills at most one amount and volume pair, and it
    // adds 0 to the others.
    const QString test =
        QStringLiteral("jp.id IN ") + kinds + QStringLiteral(" AND pp.hargajual IS NOT NULL");
    return QStringLiteral("CASE WHEN ") + test + QStringLiteral(" THEN pp.hargajual ELSE 0 END AS ") +
           amount + QStringLiteral(", CASE WHEN ") + test + QStringLiteral(" THEN pp.jumlah ELSE 0 END AS ") +
           volume;
}

QString amountColumns(bool detail) {
    // Recap aliases are quoted so the database keeps their mixed case, as in "VolAkomodasi".
    // Detail aliases are written in lower case, as in volakomodasi.
    const auto name = [detail](const char* column) {
        const QString text = QString::fromLatin1(column);
        return detail ? text.toLower() : QLatin1Char('"') + text + QLatin1Char('"');
    };
    // The detail counts eight product kinds as procedures, the recap only 102.
    const QString procedures =
        detail ? QStringLiteral("(102, 15, 26, 107, 22, 49, 74, 108)") : QStringLiteral("(102)");
    // Five pairs are joined with a comma and a newline. This order is the SELECT order, while
    // bindAmounts binds by name and does not depend on it.
    return QStringList{kindColumns(QStringLiteral("(99, 25)"), name("Akomodasi"), name("VolAkomodasi")),
                       kindColumns(QStringLiteral("(101)"), name("Visit"), name("VolVisit")),
                       kindColumns(QStringLiteral("(27666)"), name("SewaAlat"), name("VolSewaAlat")),
                       kindColumns(procedures, name("Tindakan"), name("VolTindakan")),
                       kindColumns(QStringLiteral("(100)"), name("Konsultasi"), name("VolKonsultasi"))}
        .join(QStringLiteral(",\n       "));
}

// Every join a left join but the product's and the patient's.
const char* kFromSql = R"sql(
FROM pasiendaftar_t pd
LEFT JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = pd.norec
LEFT JOIN pelayananpasien_t pp ON pp.noregistrasifk = apd.norec
JOIN produk_m pro ON pro.id = pp.produkfk
LEFT JOIN kelas_m kls ON kls.id = apd.objectkelasfk
LEFT JOIN kamar_m km ON km.id = apd.objectkamarfk
LEFT JOIN detailjenisproduk_m djp ON djp.id = pro.objectdetailjenisprodukfk
LEFT JOIN jenisproduk_m jp ON jp.id = djp.objectjenisprodukfk
LEFT JOIN kelompokproduk_m kp ON kp.id = jp.objectkelompokprodukfk
LEFT JOIN ruangan_m ru ON ru.id = apd.objectruanganfk
LEFT JOIN departemen_m dp ON dp.id = ru.objectdepartemenfk
JOIN pasien_m ON pd.nocmfk = pasien_m.id
)sql";

// The department is read as a number only when it is given. For example, "016" gives 16 and the
// inpatient title, "18" the outpatient one, and "abc" throws Type mismatch.
QString title(bool detail, const QString& idDepartemen) {
    if (idDepartemen.isEmpty())
        return detail ? QStringLiteral("RINCIAN PENDAPATAN HARIAN PER KELAS")
                      : QStringLiteral("REKAPITULASI PENDAPATAN");
    const double department = numberOrTypeMismatch(idDepartemen);
    if (department == 16)
        return detail ? QStringLiteral("RINCIAN PENDAPATAN HARIAN PER KELAS RAWAT INAP")
                      : QStringLiteral("REKAPITULASI PENDAPATAN RAWAT INAP");
    if (department == 18)
        return detail ? QStringLiteral("RINCIAN PENDAPATAN HARIAN PER KELAS RAWAT JALAN")
                      : QStringLiteral("REKAPITULASI PENDAPATAN RAWAT JALAN");
    // Any other department: the detail returns empty, so txtJudul keeps the template's own text,
    // while the recap still gets the RAWAT JALAN title.
    return detail ? QString() : QStringLiteral("REKAPITULASI PENDAPATAN RAWAT JALAN");
}

// The texts both windows fill, in their order; the title's numeric test is
// the last step, so a department that is no number fails there.
void fillTexts(platform::report::Report& rpt, bool detail, const QString& tglAwal, const QString& tglAkhir,
               const QString& idDepartemen, const QString& namaPrinted) {
    // Called without a line argument, unlike the doctor reports' explicit four-line letterhead.
    fillLetterhead(rpt);
    rpt.SetText(QStringLiteral("txtDicetakOleh"), namaPrinted);
    rpt.SetText(QStringLiteral("txtPeriode"), periodText(QStringLiteral("Periode : "), tglAwal, tglAkhir));
    // An empty title leaves txtJudul untouched. A mismatch thrown here reaches the caller's
    // showErrorBox after the other texts are set, and ShowOrPrint is never reached.
    if (const QString text = title(detail, idDepartemen); !text.isEmpty())
        rpt.SetText(QStringLiteral("txtJudul"), text);
}

// These are the fields both windows share. The names match amountColumns' aliases and the
// hargadiscount alias in both SELECTs.
void bindAmounts(platform::report::Report& rpt) {
    bindColumns(rpt, {"namaruangan", "VolAkomodasi", "Akomodasi", "VolVisit", "Visit", "VolKonsultasi",
                      "Konsultasi", "VolTindakan", "Tindakan", "VolSewaAlat", "SewaAlat", "hargadiscount"});
}

} // namespace

frmCrRekapPendapatanInap::frmCrRekapPendapatanInap()
    : ReportForm(report_window::DirectPrint::InstalledPrinterOnly,
                 serviceWindowStyle(kKeyLaporanPenerimaan)) {}

void frmCrRekapPendapatanInap::CetakLaporanPendapatan(QString& idKasir, QString& tglAwal, QString& tglAkhir,
                                                      QString& idDepartemen, QString& idRuangan,
                                                      QString& namaPrinted, QString& view) {
    Q_UNUSED(idKasir);
    try {
        beginPrintProcedure();
        auto& rpt = newReport(QStringLiteral("crRekapPendapatanInap"));
        QueryParams q;
        // Kind 97 details are excluded, and only the six kinds that have columns are kept. So
        // every recap row with a price lands in exactly one pair, for example kind 25 under
        // Akomodasi.
        const QString where = periodAsSent(q, QStringLiteral("pp.tglpelayanan"), tglAwal, tglAkhir) +
                              QStringLiteral(" AND djp.objectjenisprodukfk <> 97"
                                             " AND jp.id IN (25, 99, 100, 101, 102, 27666)") +
                              optionalId(q, QStringLiteral("dp.id"), idDepartemen) +
                              optionalId(q, QStringLiteral("ru.id"), idRuangan);
        SqlText =
            QStringLiteral(
                "SELECT pd.noregistrasi, ru.namaruangan, coalesce(pp.hargadiscount, 0) AS hargadiscount,\n"
                "       ") +
            amountColumns(false) + QString::fromUtf8(kFromSql) + QStringLiteral("WHERE ") + where;
        // q.command pairs the text with the values bound so far: the period first, then the
        // department and room when they are given.
        rpt.Database().AddADOCommand(service::db::DbConnectionString(), q.command(SqlText));
        bindAmounts(rpt);
        fillTexts(rpt, false, tglAwal, tglAkhir, idDepartemen, namaPrinted);
        // The window loads with the LaporanPenerimaan key but prints under kKeyLaporanPedapatan.
        ShowOrPrint(view, kKeyLaporanPedapatan);
    } catch (const std::exception& error) {
        showErrorBox(error);
    }
}

frmCrRincianPendapatanHarianPerKelas::frmCrRincianPendapatanHarianPerKelas()
    : ReportForm(report_window::DirectPrint::InstalledPrinterOnly,
                 serviceWindowStyle(kKeyLaporanPenerimaan)) {}

void frmCrRincianPendapatanHarianPerKelas::CetakLaporanPendapatan(QString& idKasir, QString& tglAwal,
                                                                  QString& tglAkhir, QString& strNoReg,
                                                                  QString& idDepartemen, QString& idRuangan,
                                                                  QString& idKelas, QString& namaPrinted,
                                                                  QString& view) {
    Q_UNUSED(idKasir);
    try {
        beginPrintProcedure();
        auto& rpt = newReport(QStringLiteral("crRncianPendapatanHarianPerkelas"));
        QueryParams q;
        // The detail does not restrict kinds to a list as the recap does; it drops three products
        // by id instead. A line of a kind outside the five groups therefore still appears, with
        // zero in every amount and volume.
        QString where = periodAsSent(q, QStringLiteral("pp.tglpelayanan"), tglAwal, tglAkhir) +
                        QStringLiteral(" AND djp.objectjenisprodukfk <> 97"
                                       " AND pro.id NOT IN (10011572, 10011571, 402611)");
        // Each piece between the bars one registration number; an empty piece matches none.
        if (!strNoReg.isEmpty())
            where += QStringLiteral(" AND pd.noregistrasi = ANY(") +
                     q.bind(strNoReg.split(QLatin1Char('|'))) + QStringLiteral("::text[])");
        where += optionalId(q, QStringLiteral("dp.id"), idDepartemen) +
                 optionalId(q, QStringLiteral("ru.id"), idRuangan) +
                 optionalId(q, QStringLiteral("kls.id"), idKelas);
        // The same amount pairs, surrounded by bed, patient and product columns, with the
        // department title test in fillTexts still to come.
        SqlText =
            QStringLiteral("SELECT pasien_m.nocm, pasien_m.namapasien, pd.noregistrasi, ru.namaruangan,\n"
                           "       coalesce(pp.hargadiscount, 0) AS hargadiscount, km.namakamar,\n       ") +
            amountColumns(true) +
            QStringLiteral(",\n       pro.id AS idproduk, pro.namaproduk, jp.id AS jpid, jp.jenisproduk") +
            QString::fromUtf8(kFromSql) + QStringLiteral("WHERE ") + where;
        rpt.Database().AddADOCommand(service::db::DbConnectionString(), q.command(SqlText));
        bindAmounts(rpt);
        // The four patient and bed fields are bound on top of the shared ones.
        bindColumns(rpt, {"nocm", "noregistrasi", "namakamar", "namapasien"});
        fillTexts(rpt, true, tglAwal, tglAkhir, idDepartemen, namaPrinted);
        ShowOrPrint(view, kKeyLaporanPedapatan);
    } catch (const std::exception& error) {
        showErrorBox(error);
    }
}
