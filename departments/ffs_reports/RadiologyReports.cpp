/*
 * Builds the radiology detail and recap shapes and their two windows, which add an
 * origin-department binding before each print. radiologyShape fixes a query on room 35 whose
 * conditions refer to an {origin} placeholder that the shape itself never binds. Each window's
 * prepare override calls addOrigin, which turns personKa into that department list and pushes the
 * binding onto the Request. printReport therefore depends on prepare running before the query, and
 * a bad personKa refuses through originDepartments.
 */
#include "departments/ffs_reports/RadiologyReports.h"

#include "departments/ffs_reports/CommonJoins.h"

namespace feeforservice {

// personKa is read as a double, so "1", "01" and "1.0" all pick the first list. "1.5", a blank or
// text refuse with kBadOrigin.
QList<int> originDepartments(const QString& personKa) {
    bool ok = false;
    const double value = personKa.trimmed().toDouble(&ok);
    if (ok && value == 1) return {18, 27, 28, 24};
    if (ok && value == 2) return {16, 25};
    throw Refusal(kBadOrigin);
}

ReportShape radiologyShape(bool recap) {
    ReportShape shape;
    shape.templateName = recap ? QStringLiteral("crRekapffsPenunjangRad") : QStringLiteral("crLaporanffsPenunjangRad");
    shape.window = {.withoutDoctor = DaySet::OutOfHours,
                    .doctorRule = DoctorRule::ByType,
                    .typeOne = DaySet::OutOfHours,
                    .otherType = DaySet::WholeDay,
                    .eveningRule = false,
                    .holidays = true};
    shape.timeColumn = QStringLiteral("pp.tglpelayanan");
    // %1 adds pp.jumlah only for the recap. It carries its own trailing comma, so the columns that
    // follow are unaffected either way.
    shape.innerSelect = QStringLiteral(R"sql(SELECT kp.id AS kpid, to_char(pp.tglpelayanan, 'Day') AS hari,
       pp.tglpelayanan AS tglregistrasi, pd.noregistrasi, ru.namaruangan, ps.nocm, )sql") +
                        kNameWithGroup + QStringLiteral(R"sql(,
       pp.norec AS norec_ppd, ppd.tglpelayanan, pr.namaproduk, pg.namalengkap,
       CASE WHEN ppd.komponenhargafk = {component} THEN {fee} ELSE 0 END AS total, 0 AS remun,%1
       {fee} AS "totalTarif", pg.objecttypepegawaifk, )sql")
                            .arg(recap ? QStringLiteral(" pp.jumlah,") : QString()) +
                        kServiceOfStaff + kServiceJoins + kDoctorJoin + kGroupJoin + kRoomJoin +
                        QStringLiteral("\nLEFT JOIN ruangan_m ru1 ON ru1.id = pd.objectruanganlastfk");
    // ru1, the registration's last room, is LEFT-joined. A registration without a last room has a
    // null department, the ANY test then yields null, and the row drops out.
    shape.conditions = {kDoctorInCharge, QStringLiteral("ru.id = 35"),
                        QStringLiteral("ru1.objectdepartemenfk = ANY({origin})")};
    // The recap lists the medical fee alone: a service's quantity counts once,
    // not once for each of its price components.
    if (recap) shape.conditions << QStringLiteral("ppd.komponenhargafk = {component}");
    // Uses the same price column as the laboratory shape.
    shape.priceColumn = QStringLiteral("ppd.hargasatuan");
    // The second signatory carries its title only in the detail; the third lookup, from recordset
    // 4, appears in both variants.
    shape.signatories = {{.position = 82, .recordset = 2, .signatory = 1},
                         {.position = 155, .recordset = 3, .signatory = 2, .title = !recap, .vacantTitle = "-"},
                         {.position = 823, .recordset = 4, .signatory = 3}};
    if (recap) {
        shape.groupOrder = {QStringLiteral("x.namalengkap"), QStringLiteral("x.namaproduk")};
        shape.fields = {{"namaproduk"}, {"total"}, {"namalengkap"}, {"kpid"}, {"objecttypepegawaifk"}, {"jumlah"}};
        shape.texts = {Text::Letterhead,       Text::PrintedBy,     Text::Period,     Text::Version,
                       Text::PatientTypeUpper, Text::PlaceDateLong, Text::Signatories};
    } else {
        shape.groupOrder = {QStringLiteral("x.namalengkap")};
        // The detail lists both total (the fee on the medical-fee component only) and totalTarif
        // (every component's fee), so the template can show the fee beside the full tariff of each
        // service.
        shape.fields = {{"harihari"}, {"tglregistrasi"}, {"tglregistrasi", "fldtglregistrasi2"}, {"namaproduk"},
                        {"total"}, {"namalengkap"}, {"kpid"}, {"objecttypepegawaifk"}, {"namaruangan"},
                        {"noregistrasi"}, {"nocm"}, {"namapasien"}, {"totalTarif"}, {"norec_ppd"}};
        shape.texts = {Text::Letterhead,  Text::PrintedBy,     Text::Period,     Text::Version,
                       Text::PatientType, Text::PlaceDateLong, Text::Signatories};
    }
    return shape;
}

} // namespace feeforservice

namespace {

// The radiology router order puts kpid first and personKa last. The request keeps personKa so that
// prepare can read it.
feeforservice::Request radiologyRequest(QString& kpid, QString& tglAwal, QString& tglAkhir, QString& PrinteDBY,
                                        QString& idDokter, QString& tglLibur, QString& kdRuangan, QString& personKa) {
    return {.tglAwal = tglAwal, .tglAkhir = tglAkhir, .printedBy = PrinteDBY, .idDokter = idDokter,
            .tglLibur = tglLibur, .kdRuangan = kdRuangan, .kpid = kpid, .personKa = personKa};
}

// The origin rule's departments, bound where the query names {origin}.
void addOrigin(feeforservice::Request& request) {
    // originDepartments throws before anything is pushed, so a bad personKa leaves the request's
    // placeholders untouched.
    QVariantList departments;
    for (int department : feeforservice::originDepartments(request.personKa))
        departments << department;
    // push_back appends, so any placeholders already on the request stay.
    request.placeholders.push_back({QStringLiteral("{origin}"), departments, QStringLiteral("integer[]")});
}

} // namespace

frmCRLaporanffsPenunjangRad::frmCRLaporanffsPenunjangRad() : FfsWindow(feeforservice::radiologyShape(false)) {}

void frmCRLaporanffsPenunjangRad::CetakLaporan(QString& kpid, QString& tglAwal, QString& tglAkhir, QString& PrinteDBY,
                                               QString& idDokter, QString& tglLibur, QString& kdRuangan,
                                               QString& personKa) {
    printReport(radiologyRequest(kpid, tglAwal, tglAkhir, PrinteDBY, idDokter, tglLibur, kdRuangan, personKa));
}

// The shape never binds {origin}, so this binding is the only one its origin condition gets; the
// recap's prepare does the same.
void frmCRLaporanffsPenunjangRad::prepare(feeforservice::Request& request) {
    addOrigin(request);
}

frmCRRekapffsPenunjangRad::frmCRRekapffsPenunjangRad() : FfsWindow(feeforservice::radiologyShape(true)) {}

void frmCRRekapffsPenunjangRad::CetakLaporan(QString& kpid, QString& tglAwal, QString& tglAkhir, QString& PrinteDBY,
                                             QString& idDokter, QString& tglLibur, QString& kdRuangan,
                                             QString& personKa) {
    printReport(radiologyRequest(kpid, tglAwal, tglAkhir, PrinteDBY, idDokter, tglLibur, kdRuangan, personKa));
}

void frmCRRekapffsPenunjangRad::prepare(feeforservice::Request& request) {
    addOrigin(request);
}
