/*
 * Builds the volume and revenue listing for three windows that share one query template. Each
 * window's print method starts the print procedure, creates its named template and hands
 * buildListing a Request. buildListing chooses the category rule, joins, room column and
 * conditions for its Variant, fills kVolumeSql and stores the text in the shared SqlText. It then
 * adds the command to the report and sets its texts, and the window shows or prints it. ksmRules,
 * departmentCondition and title each turn a non-empty idDepartemen into a number with
 * numberOrTypeMismatch and compare it with fixed department ids.
 */
#include "departments/service_reports/VolumeReports.h"

#include "departments/service_reports/ServiceReports.h"
#include "service/db/Koneksi.h"

using namespace service_reports;
using service::db::SqlText;

namespace {

// Selects the department rules, joins, class columns and title that buildListing uses. Main and
// PerClass differ only in the class join, the class column and the class filter.
enum class Variant { Main, PerClass, Ksm };

// Every join a left join but the product's: service lines without a product
// drop out. %1 the category rule, %2 the class columns, %3 the rooms and
// joins of the variant, %4 the conditions.
const char* kVolumeSql = R"sql(
SELECT pd.noregistrasi, %5 AS namaruangan, kps.kelompokpasien,%2 pro.namaproduk,
       %1 AS jenisproduk,
       coalesce(pp.hargajual, 0) AS hargajual,
       CASE WHEN pp.jumlah IS NOT NULL AND pp.hargajual IS NOT NULL THEN pp.jumlah ELSE 0 END AS jumlah
FROM pasiendaftar_t pd
LEFT JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = pd.norec
LEFT JOIN pelayananpasien_t pp ON pp.noregistrasifk = apd.norec
JOIN produk_m pro ON pro.id = pp.produkfk
LEFT JOIN detailjenisproduk_m djp ON djp.id = pro.objectdetailjenisprodukfk
LEFT JOIN jenisproduk_m jp ON jp.id = djp.objectjenisprodukfk
LEFT JOIN kelompokproduk_m kp ON kp.id = jp.objectkelompokprodukfk
%3
LEFT JOIN kelompokpasien_m kps ON kps.id = pd.objectkelompokpasienlastfk
WHERE %4
ORDER BY pd.noregistrasi
)sql";

// Main and PerClass name the row by the visit's room. They filter departments through dp, which is
// the department of that same room.
const char* kRoomOfVisit = R"sql(LEFT JOIN ruangan_m ru ON ru.id = apd.objectruanganfk
LEFT JOIN departemen_m dp ON dp.id = ru.objectdepartemenfk)sql";
// This is an inner join, so the per-class listing drops any visit whose class is unset or has no
// kelas_m row.
const char* kClassJoin = "\nJOIN kelas_m kls ON kls.id = apd.objectkelasfk";
// The KSM variant: the registration's last room decides the department, the
// visit's room names the row; the bill (a line without one qualifies) and
// the visit's doctor, whose staff group is the KSM.
const char* kKsmJoins = R"sql(LEFT JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk
LEFT JOIN ruangan_m ru2 ON ru2.id = apd.objectruanganfk
LEFT JOIN strukpelayanan_t sp ON sp.norec = pp.strukfk
LEFT JOIN pegawai_m pg ON pg.id = apd.objectpegawaifk)sql";

// The CASE takes its first true branch. A line that matches accommodation is 'Akomodasi' even if a
// later branch also matches, and a line that matches no branch gets NULL because there is no ELSE.
// With the main rule, group 26 with type 101 gives 'Visit', while group 26 with type 50 gives
// NULL.
QString category(const QString& accommodation, const QString& procedures) {
    return QStringLiteral("CASE WHEN ") + accommodation +
           QStringLiteral(" THEN 'Akomodasi'"
                          " WHEN kp.id = 26 AND jp.id IN (101, 100) THEN 'Visit'"
                          " WHEN kp.id IN ") +
           procedures + QStringLiteral(" THEN 'Tindakan' WHEN kp.id = 34 THEN 'Sewa Alat' END");
}

// The listing's own category rule.
QString mainCategory() {
    // Groups 1 and 2 count as 'Tindakan' in this rule but not in the KSM rule, whose procedure
    // list starts at 3.
    return category(QStringLiteral("kp.id = 25 AND jp.id IN (99, 25)"),
                    QStringLiteral("(1, 2, 3, 4, 8, 9, 10, 11, 13, 14)"));
}

// The KSM rules by department: its condition, product condition and what
// "Akomodasi" asks beyond group 25.
struct KsmRules {
    // When this is empty, buildListing adds no department condition.
    QString department;
    // When this is empty, buildListing adds no product condition.
    QString products;
    // This default applies whenever ksmRules returns {}. Any line of group 25 then counts as
    // accommodation, whatever its type.
    QString accommodation = QStringLiteral("kp.id = 25");
};
const QString kKsmGroups = QStringLiteral("kp.id IN (3, 4, 8, 9, 10, 11, 13, 14, 25, 26, 34)");
const QString kKsmProductsLeftOut = QStringLiteral("pro.id NOT IN (10011571, 10011572, 402611)");

// An empty id gives the four departments together, with the group limit and the product exclusion.
// Ids 16 and 18 narrow the listing to one department, each with a stricter accommodation rule, and
// 18 drops the product exclusion. Any other number returns the defaults: no department condition,
// no product condition, and plain group 25 as accommodation.
KsmRules ksmRules(const QString& idDepartemen) {
    if (idDepartemen.isEmpty())
        return {QStringLiteral("ru.objectdepartemenfk IN (16, 18, 25, 24)"),
                kKsmGroups + QStringLiteral(" AND ") + kKsmProductsLeftOut};
    const double department = numberOrTypeMismatch(idDepartemen);
    if (department == 16)
        return {QStringLiteral("ru.objectdepartemenfk = 16"),
                kKsmGroups + QStringLiteral(" AND ") + kKsmProductsLeftOut,
                QStringLiteral("kp.id = 25 AND jp.id = 99")};
    if (department == 18)
        return {QStringLiteral("ru.objectdepartemenfk = 18"), kKsmGroups,
                QStringLiteral("kp.id = 25 AND jp.id IN (25, 13, 99) AND pro.id = 395")};
    return {};
}

// The main and per-class department condition.
QString departmentCondition(const QString& idDepartemen) {
    // An empty id adds nothing, so every department passes.
    if (idDepartemen.isEmpty()) return {};
    const double department = numberOrTypeMismatch(idDepartemen);
    if (department == 16) return QStringLiteral(" AND dp.id IN (16, 17, 26)");
    if (department == 25) return QStringLiteral(" AND dp.id = 25");
    // Every number other than 16 and 25, including 18, keeps the departments outside both of those
    // sets.
    return QStringLiteral(" AND dp.id NOT IN (16, 17, 26, 25)");
}

// A non-empty id other than 16 or 18 returns empty, and buildListing then leaves txtJudul as the
// template has it. The per-class wording is added only in the empty and 16 cases.
QString title(Variant variant, const QString& idDepartemen) {
    const bool perClass = variant == Variant::PerClass;
    if (idDepartemen.isEmpty())
        return perClass ? QStringLiteral("LAPORAN VOLUME KEGIATAN DAN PENDAPATAN PER KELAS")
                        : QStringLiteral("LAPORAN VOLUME KEGIATAN DAN PENDAPATAN");
    const double department = numberOrTypeMismatch(idDepartemen);
    if (department == 16)
        return perClass ? QStringLiteral("LAPORAN VOLUME KEGIATAN DAN PENDAPATAN RAWAT INAP PER KELAS")
                        : QStringLiteral("LAPORAN VOLUME KEGIATAN DAN PENDAPATAN RAWAT INAP");
    if (department == 18) return QStringLiteral("LAPORAN VOLUME KEGIATAN DAN PENDAPATAN RAWAT JALAN");
    return {};
}

// Holds the values of one print call, in the order the three windows fill them. kelasfk is read
// only by PerClass and idKsm only by Ksm.
struct Request {
    QString tglAwal, tglAkhir, idDepartemen, idRuangan, idKelompok, kelasfk, idKsm, namaPrinted;
};

// The helpers that build the conditions all receive q, so the text and q grow together. The
// command is taken from q only after the whole text exists.
void buildListing(platform::report::Report& rpt, Variant variant, const Request& r) {
    QueryParams q;
    // Every variant starts with the period and drops lines of product type 97. A comparison with
    // NULL is not true, so lines whose product has no detail type drop out as well.
    QString where = periodAsSent(q, QStringLiteral("pp.tglpelayanan"), r.tglAwal, r.tglAkhir) +
                    QStringLiteral(" AND djp.objectjenisprodukfk <> 97");
    QString categoryRule, joins, room;
    if (variant == Variant::Ksm) {
        const KsmRules rules = ksmRules(r.idDepartemen);
        where += QStringLiteral(" AND sp.statusenabled IS NULL AND pp.hargajual <> 0");
        if (!rules.department.isEmpty()) where += QStringLiteral(" AND ") + rules.department;
        if (!rules.products.isEmpty()) where += QStringLiteral(" AND ") + rules.products;
        where += optionalId(q, QStringLiteral("ru2.id"), r.idRuangan);
        where += optionalId(q, QStringLiteral("kps.id"), r.idKelompok);
        where += optionalId(q, QStringLiteral("pg.objectksmfk"), r.idKsm);
        // The KSM procedure list leaves out groups 1 and 2. When ksmRules returns its defaults,
        // such lines still pass the conditions but get a NULL category.
        categoryRule = category(rules.accommodation, QStringLiteral("(3, 4, 8, 9, 10, 11, 13, 14)"));
        joins = QString::fromUtf8(kKsmJoins);
        // The row names the visit's room (ru2). ru holds the registration's last room, which is
        // what the department rule reads.
        room = QStringLiteral("ru2.namaruangan");
    } else {
        where += QStringLiteral(" AND pro.id <> 402611");
        where += departmentCondition(r.idDepartemen);
        where += optionalId(q, QStringLiteral("ru.id"), r.idRuangan);
        where += optionalId(q, QStringLiteral("kps.id"), r.idKelompok);
        // The class filter is added only for PerClass, because only that variant joins kls.
        if (variant == Variant::PerClass) where += optionalId(q, QStringLiteral("kls.id"), r.kelasfk);
        categoryRule = mainCategory();
        joins = QString::fromUtf8(kRoomOfVisit) +
                (variant == Variant::PerClass ? QString::fromUtf8(kClassJoin) : QString());
        room = QStringLiteral("ru.namaruangan");
    }
    const QString classColumns =
        variant == Variant::PerClass ? QStringLiteral(" kls.id AS kelasfk, kls.namakelas,") : QString();
    // The five-argument arg replaces %1 to %5 in a single pass, so markers inside the substituted
    // where text are not replaced again. %5 is the room column chosen above.
    SqlText = QString::fromUtf8(kVolumeSql).arg(categoryRule, classColumns, joins, where, room);
    // The command is built from q only now, after every helper that received q has added its part
    // of the text.
    rpt.Database().AddADOCommand(service::db::DbConnectionString(), q.command(SqlText));
    bindColumns(rpt, {"namaruangan", "namaproduk", "hargajual", "jumlah", "jenisproduk", "kelompokpasien"});
    // PerClass binds namakelas in addition to the shared columns. kelasfk is selected but not
    // bound.
    if (variant == Variant::PerClass) bindColumns(rpt, {"namakelas"});
    fillLetterhead(rpt);
    rpt.SetText(QStringLiteral("txtDicetakOleh"), r.namaPrinted);
    rpt.SetText(QStringLiteral("txtPeriode"),
                periodText(QStringLiteral("Periode : "), r.tglAwal, r.tglAkhir));
    // When title returns empty, txtJudul keeps the template's own text.
    if (const QString text = title(variant, r.idDepartemen); !text.isEmpty())
        rpt.SetText(QStringLiteral("txtJudul"), text);
}

} // namespace

frmLaporanPendapatanInap::frmLaporanPendapatanInap()
    : ReportForm(report_window::DirectPrint::InstalledPrinterOnly,
                 serviceWindowStyle(kKeyLaporanPenerimaan)) {}

void frmLaporanPendapatanInap::CetakLaporanPendapatan(QString& idKasir, QString& tglAwal, QString& tglAkhir,
                                                      QString& idDepartemen, QString& idRuangan,
                                                      QString& idKelompok, QString& namaPrinted,
                                                      QString& view) {
    // idKasir takes no part in the listing.
    Q_UNUSED(idKasir);
    try {
        beginPrintProcedure();
        auto& rpt = newReport(QStringLiteral("crLaporanPendapatanInap"));
        // The empty kelasfk and idKsm slots mean the class and KSM filters never apply here.
        buildListing(rpt, Variant::Main,
                     {tglAwal, tglAkhir, idDepartemen, idRuangan, idKelompok, {}, {}, namaPrinted});
        ShowOrPrint(view, kKeyLaporanPedapatan);
    } catch (const std::exception& error) {
        showErrorBox(error);
    }
}

frmLaporanPendapatanInapPerKelas::frmLaporanPendapatanInapPerKelas()
    : ReportForm(report_window::DirectPrint::InstalledPrinterOnly,
                 serviceWindowStyle(kKeyLaporanPenerimaan)) {}

void frmLaporanPendapatanInapPerKelas::CetakLaporanPendapatan(QString& idKasir, QString& tglAwal,
                                                              QString& tglAkhir, QString& idDepartemen,
                                                              QString& idRuangan, QString& idKelompok,
                                                              QString& kelasfk, QString& namaPrinted,
                                                              QString& view) {
    Q_UNUSED(idKasir);
    try {
        beginPrintProcedure();
        auto& rpt = newReport(QStringLiteral("crLaporanPendapatanInapPerKelas"));
        buildListing(rpt, Variant::PerClass,
                     {tglAwal, tglAkhir, idDepartemen, idRuangan, idKelompok, kelasfk, {}, namaPrinted});
        ShowOrPrint(view, kKeyLaporanPedapatan);
    } catch (const std::exception& error) {
        showErrorBox(error);
    }
}

frmLaporanPendapatanInapKsm::frmLaporanPendapatanInapKsm()
    : ReportForm(report_window::DirectPrint::InstalledPrinterOnly,
                 serviceWindowStyle(kKeyLaporanPenerimaan)) {}

void frmLaporanPendapatanInapKsm::CetakLaporanPendapatan(QString& idKasir, QString& tglAwal,
                                                         QString& tglAkhir, QString& idDepartemen,
                                                         QString& idRuangan, QString& idKelompok,
                                                         QString& idKsm, QString& namaPrinted,
                                                         QString& view) {
    Q_UNUSED(idKasir);
    // There is no try block, so an exception from the department number, the query or the template
    // leaves this method.
    beginPrintProcedure();
    auto& rpt = newReport(QStringLiteral("crLaporanPendapatanInapKsm"));
    buildListing(rpt, Variant::Ksm,
                 {tglAwal, tglAkhir, idDepartemen, idRuangan, idKelompok, {}, idKsm, namaPrinted});
    ShowOrPrint(view, kKeyLaporanPedapatan);
}
