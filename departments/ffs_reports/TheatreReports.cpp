/*
 * Builds the report shapes for the operating-theatre fee-for-service reports and connects six
 * windows to them. theatreShape fills a ReportShape from two choices: detail or recap, and the
 * staff kind. It picks a column list, replaces its {kpid} and {kpids} placeholders, appends the
 * shared joins, and adds the conditions, field bindings, texts and signatories. Each window class
 * passes its fixed choice to FfsWindow once, at construction. Its CetakLaporan then only packs the
 * eight request strings into a Request and hands it to printReport, so every difference between
 * the six windows lives in the shape.
 */
#include "departments/ffs_reports/TheatreReports.h"

#include "departments/ffs_reports/CommonJoins.h"

namespace feeforservice {

namespace {

// Appended to either column list in theatreShape; the columns and the conditions added there read
// their table aliases through this chain.
const QString kJoins = kServiceJoins + kDoctorJoin + kGroupJoin + kRoomJoin;

// "{kpid}" is kp.id, or its text in the anaesthetist's detail; "{kpids}" the
// number again where the staff details bind it.
const QString kDetailColumns = QStringLiteral(R"sql(SELECT {kpid} AS kpid, to_char(pp.tglpelayanan, 'Day') AS hari,
       pp.tglpelayanan AS tglregistrasi, pd.noregistrasi, ru.namaruangan, ps.nocm, )sql") + kNameWithGroup +
                               QStringLiteral(R"sql(,
       pp.norec AS norec_ppd, ppd.tglpelayanan, pr.namaproduk, pg.namalengkap,
       CASE WHEN ppd.komponenhargafk = {component} THEN {fee} ELSE 0 END AS total, 0 AS remun,
       {fee} AS "totalTarif", pg.objecttypepegawaifk{kpids}, )sql") + kServiceOfStaff;

// This list has no {kpid} or {kpids} placeholder, so both replacements in theatreShape leave it
// unchanged and kpid stays the numeric kp.id for every role. It drops norec_ppd and totalTarif,
// adds pp.jumlah for the recap's count, and ends without kServiceOfStaff. {component} and {fee}
// are not replaced in this file.
const QString kRecapColumns = QStringLiteral(R"sql(SELECT kp.id AS kpid, to_char(pp.tglpelayanan, 'Day') AS hari,
       pp.tglpelayanan AS tglregistrasi, pd.noregistrasi, ru.namaruangan, ps.nocm, )sql") + kNameWithGroup +
                              QStringLiteral(R"sql(,
       ppd.tglpelayanan, pr.namaproduk, pg.namalengkap,
       CASE WHEN ppd.komponenhargafk = {component} THEN {fee} ELSE 0 END AS total, 0 AS remun, pp.jumlah,
       pg.objecttypepegawaifk)sql");

} // namespace

ReportShape theatreShape(bool recap, int officerRole) {
    ReportShape shape;
    shape.templateName = recap ? QStringLiteral("crRekapffsIBS") : QStringLiteral("crLaporanffsIBS");
    // Lines without a doctor use the out-of-hours days. With a doctor, the doctor's type picks the
    // set: type one uses out of hours, any other type the whole day. The evening rule and holidays
    // are switched on.
    shape.window = {.withoutDoctor = DaySet::OutOfHours,
                    .doctorRule = DoctorRule::ByType,
                    .typeOne = DaySet::OutOfHours,
                    .otherType = DaySet::WholeDay,
                    .eveningRule = true,
                    .holidays = true};
    shape.timeColumn = QStringLiteral("pp.tglpelayanan");
    // The operator role alone drops the kpids column, binds kpid directly and can give the second
    // signatory a title.
    const bool operatorRole = officerRole == kOperator;
    QString columns = recap ? kRecapColumns : kDetailColumns;
    // Only the anaesthetist gets kpid as text. Role 6 yields "SELECT cast(kp.id AS text) AS kpid",
    // while roles 4 and 13 keep "kp.id AS kpid". In a recap this replacement changes nothing.
    columns.replace(QStringLiteral("{kpid}"),
                    officerRole == kAnaesthetist ? QStringLiteral("cast(kp.id AS text)") : QStringLiteral("kp.id"));
    // For the anaesthetist and assistant details, the numeric id follows the staff-type column as
    // ", kp.id AS kpids", and the field list below binds it to fldkpid. For the operator the
    // placeholder simply vanishes.
    columns.replace(QStringLiteral("{kpids}"), operatorRole ? QString() : QStringLiteral(", kp.id AS kpids"));
    shape.innerSelect = columns + kJoins;
    // Formatted as a number rather than bound; for role 13 this reads "ppp.objectjenispetugaspefk
    // = 13".
    shape.conditions = {QStringLiteral("ppp.objectjenispetugaspefk = %1").arg(officerRole)};
    // A recap lists the chosen component alone: a service's quantity counts
    // once, not once for each of its price components.
    if (recap) shape.conditions << QStringLiteral("ppd.komponenhargafk = {component}");
    // Every window counts only rooms of department 25, whatever the request holds.
    shape.conditions << QStringLiteral("ru.objectdepartemenfk = 25");
    shape.component = Component::ByFeeKind;
    if (recap) {
        // The recap groups per staff member and, within that, per product; the detail below groups
        // by staff name alone.
        shape.groupOrder = {QStringLiteral("x.namalengkap"), QStringLiteral("x.namaproduk")};
        shape.fields = {{"namaproduk"}, {"total"}, {"namalengkap"}, {"jumlah"}, {"kpid"}, {"objecttypepegawaifk"}};
        shape.texts = {Text::Letterhead, Text::PrintedBy,     Text::Version,     Text::Period,
                       Text::PatientTypeUpper, Text::PlaceDateLong, Text::Signatories, Text::FeeTitle};
    } else {
        shape.groupOrder = {QStringLiteral("x.namalengkap")};
        // Each entry names a column and, where the report field differs, that field. tglregistrasi
        // is bound twice: once to its own field and once to fldtglregistrasi2.
        shape.fields = {{"harihari"}, {"tglregistrasi"}, {"tglregistrasi", "fldtglregistrasi2"}, {"namaproduk"},
                        {"namaruangan"}, {"noregistrasi"}, {"nocm"}, {"namapasien"}, {"totalTarif"}, {"total"},
                        {"namalengkap"}, {"objecttypepegawaifk"}, {"norec_ppd"}};
        // The staff details bind their number column kpids to the kpid field.
        shape.fields.push_back(operatorRole ? FieldBinding{"kpid"} : FieldBinding{"kpids", "fldkpid"});
        shape.texts = {Text::Letterhead,     Text::PrintedBy,   Text::Period,  Text::PatientType,
                       Text::Version,        Text::PlaceDateLong, Text::Signatories, Text::FeeTitle};
    }
    // The three signatories read recordsets 2 to 4. The second carries a title only in the
    // operator's detail, where recap is false and the role is 4.
    shape.signatories = {{.position = 82, .recordset = 2, .signatory = 1},
                         {.position = 155, .recordset = 3, .signatory = 2, .title = !recap && operatorRole},
                         {.position = 437, .recordset = 4, .signatory = 3}};
    return shape;
}

} // namespace feeforservice

namespace {
// Designated initializers must follow Request's member order, so the fields appear in that order
// rather than in the parameter order.
feeforservice::Request theatreRequest(QString& kpid, QString& tglAwal, QString& tglAkhir, QString& PrinteDBY,
                            QString& idDokter, QString& tglLibur, QString& idJasa, QString& kdRuangan) {
    return {.tglAwal = tglAwal, .tglAkhir = tglAkhir, .printedBy = PrinteDBY, .idDokter = idDokter,
            .tglLibur = tglLibur, .kdRuangan = kdRuangan, .kpid = kpid, .idJasa = idJasa};
}
} // namespace

// Operator detail; theatreShape supplies kOperator as the default role.
frmCRLaporanffsIBS::frmCRLaporanffsIBS() : FfsWindow(feeforservice::theatreShape(false)) {}

void frmCRLaporanffsIBS::CetakLaporan(QString& kpid, QString& tglAwal, QString& tglAkhir, QString& PrinteDBY,
                                      QString& idDokter, QString& tglLibur, QString& idJasa, QString& kdRuangan) {
    // This one-line body recurs in all six windows; the shape fixed at construction decides what
    // prints.
    printReport(theatreRequest(kpid, tglAwal, tglAkhir, PrinteDBY, idDokter, tglLibur, idJasa, kdRuangan));
}

// Operator recap, with the default role again.
frmCRRekapffsIBS::frmCRRekapffsIBS() : FfsWindow(feeforservice::theatreShape(true)) {}

void frmCRRekapffsIBS::CetakLaporan(QString& kpid, QString& tglAwal, QString& tglAkhir, QString& PrinteDBY,
                                    QString& idDokter, QString& tglLibur, QString& idJasa, QString& kdRuangan) {
    printReport(theatreRequest(kpid, tglAwal, tglAkhir, PrinteDBY, idDokter, tglLibur, idJasa, kdRuangan));
}

// Anaesthetist detail; kpid comes out as text here.
frmLaporanffsIBSAnes::frmLaporanffsIBSAnes()
    : FfsWindow(feeforservice::theatreShape(false, feeforservice::kAnaesthetist)) {}

void frmLaporanffsIBSAnes::CetakLaporan(QString& kpid, QString& tglAwal, QString& tglAkhir, QString& PrinteDBY,
                                        QString& idDokter, QString& tglLibur, QString& idJasa, QString& kdRuangan) {
    printReport(theatreRequest(kpid, tglAwal, tglAkhir, PrinteDBY, idDokter, tglLibur, idJasa, kdRuangan));
}

// Anaesthetist recap; unlike the detail, kpid stays numeric.
frmRekapffsIBSAnes::frmRekapffsIBSAnes()
    : FfsWindow(feeforservice::theatreShape(true, feeforservice::kAnaesthetist)) {}

void frmRekapffsIBSAnes::CetakLaporan(QString& kpid, QString& tglAwal, QString& tglAkhir, QString& PrinteDBY,
                                      QString& idDokter, QString& tglLibur, QString& idJasa, QString& kdRuangan) {
    printReport(theatreRequest(kpid, tglAwal, tglAkhir, PrinteDBY, idDokter, tglLibur, idJasa, kdRuangan));
}

// Assistant detail, which binds kpids to fldkpid like the anaesthetist's.
frmLaporanffsIBSAsist::frmLaporanffsIBSAsist()
    : FfsWindow(feeforservice::theatreShape(false, feeforservice::kAssistant)) {}

void frmLaporanffsIBSAsist::CetakLaporan(QString& kpid, QString& tglAwal, QString& tglAkhir, QString& PrinteDBY,
                                         QString& idDokter, QString& tglLibur, QString& idJasa, QString& kdRuangan) {
    printReport(theatreRequest(kpid, tglAwal, tglAkhir, PrinteDBY, idDokter, tglLibur, idJasa, kdRuangan));
}

// Assistant recap.
frmRekapffsIBSAsist::frmRekapffsIBSAsist()
    : FfsWindow(feeforservice::theatreShape(true, feeforservice::kAssistant)) {}

void frmRekapffsIBSAsist::CetakLaporan(QString& kpid, QString& tglAwal, QString& tglAkhir, QString& PrinteDBY,
                                       QString& idDokter, QString& tglLibur, QString& idJasa, QString& kdRuangan) {
    printReport(theatreRequest(kpid, tglAwal, tglAkhir, PrinteDBY, idDokter, tglLibur, idJasa, kdRuangan));
}
