/*
 * Builds the ReportShape for the laboratory fee-for-service detail and recap, and ties both
 * preview windows to it. laboratoryShape sets the template, the window options, the inner query
 * with its conditions, the grouping, the fields handed to the template and the signatory lookups.
 * Each window passes its shape to FfsWindow once, at construction. After that, CetakLaporan only
 * packs its string parameters into a Request for printReport, so everything that tells the two
 * windows apart lives in the shape.
 */
#include "departments/ffs_reports/LaboratoryReport.h"

#include "departments/ffs_reports/CommonJoins.h"

namespace feeforservice {

ReportShape laboratoryShape(bool recap) {
    ReportShape shape;
    shape.templateName = recap ? QStringLiteral("crRekapffsPenunjang") : QStringLiteral("crLaporanffsPenunjang");
    // A type-1 doctor counts out-of-hours time only, any other doctor type counts whole days, and
    // with no doctor named the out-of-hours set applies. Holidays from tglLibur add whole days,
    // and the evening rule is off.
    shape.window = {.withoutDoctor = DaySet::OutOfHours,
                    .doctorRule = DoctorRule::ByType,
                    .typeOne = DaySet::OutOfHours,
                    .otherType = DaySet::WholeDay,
                    .eveningRule = false,
                    .holidays = true};
    shape.timeColumn = QStringLiteral("pp.tglpelayanan");
    // Both variants share this head and append different columns after it. The head ends with a
    // comma because the column list continues with kNameWithGroup.
    const QString head = QStringLiteral(R"sql(SELECT kp.id AS kpid, to_char(pp.tglpelayanan, 'Day') AS hari,
       pp.tglpelayanan AS tglregistrasi, pd.noregistrasi, ru.namaruangan, ps.nocm, )sql") +
                         kNameWithGroup;
    const QString joins = kServiceJoins + kDoctorJoin + kGroupJoin + kRoomJoin;
    shape.priceColumn = QStringLiteral("ppd.hargasatuan");
    shape.splitPrintedBy = true;
    if (recap) {
        // The recap lists the medical fee alone.
        shape.innerSelect = head + QStringLiteral(R"sql(,
       ppd.tglpelayanan, pr.namaproduk, pg.namalengkap, {fee} AS total, 0 AS remun, pp.jumlah,
       pg.objecttypepegawaifk)sql") + joins;
        // The medical-fee test sits in the conditions, so only the medical-fee row of each service
        // survives and pp.jumlah counts once per service, not once per price component.
        shape.conditions = {QStringLiteral("ppd.komponenhargafk = %1").arg(kMedicalFee), kDoctorInCharge,
                            QStringLiteral("ru.objectdepartemenfk = 3")};
        shape.groupOrder = {QStringLiteral("x.namalengkap"), QStringLiteral("x.namaproduk")};
        shape.fields = {{"namaproduk"}, {"total"}, {"namalengkap"}, {"jumlah"}, {"kpid"}, {"objecttypepegawaifk"}};
        shape.signatories = {{.position = 82, .recordset = 5, .signatory = 1},
                             {.position = 155, .recordset = 3, .signatory = 2}};
        shape.texts = {Text::Letterhead,     Text::PrintedBy,     Text::Version,     Text::Period,
                       Text::PatientTypeUpper, Text::PlaceDateLong, Text::Signatories, Text::Pathologist};
        return shape;
    }
    // The detail keeps every price-component row. total is the fee only on the component bound to
    // {component} and 0 on the others, while totalTarif is each row's fee, so adding up totalTarif
    // over a service gives its full tariff.
    shape.innerSelect = head + QStringLiteral(R"sql(,
       pp.norec AS norec_ppd, ppd.tglpelayanan, pr.namaproduk, pg.namalengkap,
       CASE WHEN ppd.komponenhargafk = {component} THEN {fee} ELSE 0 END AS total, 0 AS remun,
       {fee} AS "totalTarif", pg.objecttypepegawaifk, )sql") + kServiceOfStaff + joins;
    // Unlike the recap, there is no component condition here, so every component row is listed;
    // the department 3 test is the same in both.
    shape.conditions = {kDoctorInCharge, QStringLiteral("ru.objectdepartemenfk = 3")};
    shape.groupOrder = {QStringLiteral("x.namalengkap")};
    // tglregistrasi appears twice, the second time paired with fldtglregistrasi2.
    shape.fields = {{"harihari"}, {"tglregistrasi"}, {"tglregistrasi", "fldtglregistrasi2"}, {"namaproduk"},
                    {"namaruangan"}, {"noregistrasi"}, {"nocm"}, {"namapasien"}, {"totalTarif"}, {"total"},
                    {"namalengkap"}, {"kpid"}, {"objecttypepegawaifk"}, {"norec_ppd"}};
    shape.signatories = {{.position = 82, .recordset = 5, .signatory = 1},
                         {.position = 155, .recordset = 3, .signatory = 2, .title = true, .vacantTitle = "-"}};
    shape.texts = {Text::Letterhead,     Text::PrintedBy,     Text::Period,     Text::PatientType,
                   Text::Version,        Text::PlaceDateLong, Text::Signatories, Text::Pathologist};
    return shape;
}

} // namespace feeforservice

// Uses the default recap=false, so this window gets the detail shape.
frmCRLaporanffsPenunjang::frmCRLaporanffsPenunjang() : FfsWindow(feeforservice::laboratoryShape()) {}

// PrinteDBY2 goes in whole as printedBy; the shape's splitPrintedBy flag marks it as holding two
// parts.
void frmCRLaporanffsPenunjang::CetakLaporan(QString& kpid, QString& tglAwal, QString& tglAkhir, QString& PrinteDBY2,
                                            QString& idDokter, QString& tglLibur, QString& kdRuangan) {
    printReport({.tglAwal = tglAwal, .tglAkhir = tglAkhir, .printedBy = PrinteDBY2, .idDokter = idDokter,
                 .tglLibur = tglLibur, .kdRuangan = kdRuangan, .kpid = kpid});
}

// Same parameters as the detail; only the shape differs.
frmCRRekapffsPenunjang::frmCRRekapffsPenunjang() : FfsWindow(feeforservice::laboratoryShape(true)) {}

void frmCRRekapffsPenunjang::CetakLaporan(QString& kpid, QString& tglAwal, QString& tglAkhir, QString& PrinteDBY2,
                                          QString& idDokter, QString& tglLibur, QString& kdRuangan) {
    printReport({.tglAwal = tglAwal, .tglAkhir = tglAkhir, .printedBy = PrinteDBY2, .idDokter = idDokter,
                 .tglLibur = tglLibur, .kdRuangan = kdRuangan, .kpid = kpid});
}
