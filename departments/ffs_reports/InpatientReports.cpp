/*
 * Builds the two inpatient fee-for-service reports, detail and recap, from one shape function and
 * binds each to its window. The two shapes share the joins, the conditions, the type-based doctor
 * windows and the texts, and differ in template, columns, grouping, field bindings and whether
 * signatory 2 gets a title. Each window's CetakLaporan only copies its parameters into a Request
 * for printReport.
 */
#include "departments/ffs_reports/InpatientReports.h"

#include "departments/ffs_reports/CommonJoins.h"

namespace feeforservice {

namespace {

// The detailjenisproduk join is needed only so the type-1 condition can read
// djp.objectjenisprodukfk.
const QString kJoins = kServiceJoins + QStringLiteral(R"sql(
JOIN detailjenisproduk_m djp ON djp.id = pr.objectdetailjenisprodukfk)sql") + kDoctorJoin + kRoomJoin +
                       kGroupJoin;

// Exposing pp.tglpelayanan as tglregistrasi and its 'Day' name as hari is what windowQuery
// expects. In noregkelas, PostgreSQL's || turns a null class name into null and concat skips it,
// so a registration without a class prints as its number alone.
const QString kDetailColumns = QStringLiteral(R"sql(SELECT to_char(pp.tglpelayanan, 'Day') AS hari,
       pp.tglpelayanan AS tglregistrasi, pd.noregistrasi, ru.namaruangan, ps.nocm, )sql") + kNameWithGroup +
                               QStringLiteral(R"sql(,
       ppd.tglpelayanan, ppp.pelayananpasien AS norec, pr.namaproduk, pg.namalengkap, {fee} AS total, 0 AS remun,
       kp.id AS kpid, kp.kelompokpasien, pg.objecttypepegawaifk,
       concat(pd.noregistrasi, ' (' || kls.namakelas || ')') AS noregkelas)sql");

// "KPID" is quoted to keep its upper case, which must match the {"KPID"} field binding. This
// select reads no class column, so the recap needs no kelas_m join.
const QString kRecapColumns = QStringLiteral(R"sql(SELECT to_char(pp.tglpelayanan, 'Day') AS hari,
       pp.tglpelayanan AS tglregistrasi, pd.noregistrasi, ru.namaruangan, ps.nocm, upper(ps.namapasien) AS namapasien,
       ppd.tglpelayanan, pr.namaproduk, pg.namalengkap, {fee} AS total, 0 AS remun, pp.jumlah,
       kp.id AS "KPID", kp.kelompokpasien, pg.objecttypepegawaifk)sql");

} // namespace

ReportShape inpatientShape(bool recap) {
    ReportShape shape;
    shape.templateName = recap ? QStringLiteral("crRekapffsRI") : QStringLiteral("crLaporanffsRI");
    // Only the no-doctor case differs: the recap counts weekends, the detail the whole day.
    shape.window = {.withoutDoctor = recap ? DaySet::Weekend : DaySet::WholeDay,
                    .doctorRule = DoctorRule::ByType,
                    .typeOne = DaySet::Weekend,
                    .otherType = DaySet::WholeDay,
                    .eveningRule = false,
                    .holidays = true};
    shape.timeColumn = QStringLiteral("pp.tglpelayanan");
    shape.innerSelect = recap ? kRecapColumns + kJoins
                              : kDetailColumns + kJoins +
                                    QStringLiteral("\nLEFT JOIN kelas_m kls ON kls.id = pd.objectkelasfk");
    // For a type-1 doctor the slot becomes typeOneCondition; otherwise it adds no condition.
    shape.conditions = {QStringLiteral("ppd.komponenhargafk = {component}"), kDoctorInCharge, kTypeOneSlot,
                        QStringLiteral("ru.objectdepartemenfk IN (16, 26)")};
    shape.typeOneCondition = QStringLiteral("djp.objectjenisprodukfk IN (100, 101, 22)");
    // PrinteDBY2 must hold "~", or the request is refused.
    shape.splitPrintedBy = true;
    if (recap) {
        // Rows come per doctor, then per product, each group in time order.
        shape.groupOrder = {QStringLiteral("x.namalengkap"), QStringLiteral("x.namaproduk")};
        shape.fields = {{"namaproduk"}, {"total"}, {"namalengkap"}, {"jumlah"}, {"KPID"}, {"objecttypepegawaifk"},
                        {"kelompokpasien"}};
    } else {
        shape.groupOrder = {QStringLiteral("x.namalengkap")};
        shape.fields = {{"harihari"}, {"tglregistrasi"}, {"tglregistrasi", "fldtglregistrasi2"}, {"namaproduk"},
                        {"namaruangan"}, {"noregkelas"}, {"nocm"}, {"namapasien"}, {"total"}, {"namalengkap"},
                        {"norec"}, {"kpid"}, {"kelompokpasien"}, {"objecttypepegawaifk"}};
    }
    // Signatory 1 reads position 82 from Rs5 and signatory 2 reads position 155 from Rs3; only the
    // detail sets signatory 2's title.
    shape.signatories = {{.position = 82, .recordset = 5, .signatory = 1},
                         {.position = 155, .recordset = 3, .signatory = 2, .title = !recap}};
    shape.texts = {Text::Letterhead,  Text::PrintedBy,   Text::Version, Text::Period,
                   Text::PlaceDate,   Text::Signatories, Text::UnitHead};
    return shape;
}

} // namespace feeforservice

frmCRLaporanffsRI::frmCRLaporanffsRI() : FfsWindow(feeforservice::inpatientShape(false)) {}

void frmCRLaporanffsRI::CetakLaporan(QString& jmlCetak, QString& tglAwal, QString& tglAkhir, QString& PrinteDBY2,
                                     QString& idDokter, QString& tglLibur, QString& kdRuangan, QString& kpid) {
    Q_UNUSED(jmlCetak);
    // idJasa, tipeDokter and personKa stay empty: the medical-fee component is fixed and no
    // prepare() reads them.
    printReport({.tglAwal = tglAwal, .tglAkhir = tglAkhir, .printedBy = PrinteDBY2, .idDokter = idDokter,
                 .tglLibur = tglLibur, .kdRuangan = kdRuangan, .kpid = kpid});
}

frmCRRekapffsRI::frmCRRekapffsRI() : FfsWindow(feeforservice::inpatientShape(true)) {}

void frmCRRekapffsRI::CetakLaporan(QString& jmlCetak, QString& tglAwal, QString& tglAkhir, QString& PrinteDBY2,
                                   QString& idDokter, QString& tglLibur, QString& kdRuangan, QString& kpid) {
    Q_UNUSED(jmlCetak);
    printReport({.tglAwal = tglAwal, .tglAkhir = tglAkhir, .printedBy = PrinteDBY2, .idDokter = idDokter,
                 .tglLibur = tglLibur, .kdRuangan = kdRuangan, .kpid = kpid});
}
