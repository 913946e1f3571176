/*
 * Describes the emergency fee-for-service detail and recap as ReportShape values and gives each
 * its window class. emergencyShape sets the template name, time-window settings, inner select,
 * filters, field bindings and texts. The two window classes only pack their arguments into a
 * Request and hand it to FfsWindow::printReport, which queries and fills the report.
 */
#include "departments/ffs_reports/EmergencyReports.h"

#include "departments/ffs_reports/CommonJoins.h"

namespace feeforservice {

namespace {

QString columns(bool recap) {
    // {fee} is left for reportQuery to replace with the price expression, and total2 carries that
    // fee. total is the fixed 30000 per row and remun is 0. The recap adds pp.jumlah for its
    // quantity field.
    return QStringLiteral(R"sql(SELECT to_char(pd.tglregistrasi, 'Day') AS hari,
       pd.tglregistrasi AS tglregistrasi, pd.noregistrasi, ru.namaruangan, ps.nocm, upper(ps.namapasien) AS namapasien,
       ppd.tglpelayanan, pr.namaproduk, pg.namalengkap, pd.objectkelompokpasienlastfk AS kpid,
       {fee} AS total2, 30000 AS total, 0 AS remun)sql") +
           (recap ? QStringLiteral(", pp.jumlah") : QString());
}

} // namespace

ReportShape emergencyShape(bool recap) {
    ReportShape shape;
    shape.templateName = recap ? QStringLiteral("crRekapffsIGD") : QStringLiteral("crLaporanffsIGD");
    // The detail applies no doctor-type rule, while the recap judges a chosen doctor by type;
    // holidays are taken into account in both.
    shape.window = {.withoutDoctor = DaySet::OutOfHours,
                    .doctorRule = recap ? DoctorRule::ByType : DoctorRule::None,
                    .typeOne = DaySet::OutOfHours,
                    .otherType = DaySet::WholeDay,
                    .eveningRule = false,
                    .holidays = true};
    shape.timeColumn = QStringLiteral("pd.tglregistrasi");
    shape.innerSelect = columns(recap) + kServiceJoins + kDoctorJoin + kRoomJoin;
    // reportQuery binds {component} to the fee component as an integer; kDoctorInCharge keeps only
    // staff rows of the doctor in charge.
    shape.conditions = {QStringLiteral("ppd.komponenhargafk = {component}"), kDoctorInCharge,
                        QStringLiteral("pr.id = 400"), QStringLiteral("ru.objectdepartemenfk = 24")};
    shape.groupColumn = QStringLiteral("pd.objectkelompokpasienlastfk");
    if (recap) {
        shape.groupOrder = {QStringLiteral("x.namalengkap"), QStringLiteral("x.namaproduk")};
        // An empty field name becomes "fld" plus the column; for example, fldnamaproduk reads
        // {ado.namaproduk}.
        shape.fields = {{"namaproduk"}, {"total"}, {"namalengkap"}, {"jumlah"}};
        // Signatories 1 to 3 each look up their position on a recordset of their own; the third
        // takes the holder of a former position.
        shape.signatories = {{.position = 82, .recordset = 2, .signatory = 1},
                             {.position = 155, .recordset = 3, .signatory = 2},
                             {.by = HeldBy::FormerPosition, .position = 438, .recordset = 4, .signatory = 3}};
        shape.texts = {Text::Letterhead, Text::PrintedBy, Text::Version, Text::Period, Text::Signatories};
    } else {
        shape.groupOrder = {QStringLiteral("x.namalengkap")};
        // harihari is the day label added by windowQuery. tglregistrasi feeds two fields, the
        // second named fldtglregistrasi2.
        shape.fields = {{"harihari"}, {"tglregistrasi"}, {"tglregistrasi", "fldtglregistrasi2"}, {"namaproduk"},
                        {"namaruangan"}, {"noregistrasi"}, {"nocm"}, {"namapasien"}, {"total"}, {"namalengkap"}};
        shape.texts = {Text::Letterhead, Text::PrintedBy, Text::Version, Text::Period};
    }
    return shape;
}

} // namespace feeforservice

namespace {
// tipeDokter, idJasa and personKa are not set here and keep the Request's defaults.
feeforservice::Request emergencyRequest(QString& tglAwal, QString& tglAkhir, QString& PrinteDBY, QString& idDokter,
                              QString& tglLibur, QString& kdRuangan, QString& kpid) {
    return {.tglAwal = tglAwal, .tglAkhir = tglAkhir, .printedBy = PrinteDBY, .idDokter = idDokter,
            .tglLibur = tglLibur, .kdRuangan = kdRuangan, .kpid = kpid};
}
} // namespace

frmCRLaporanffsIGD::frmCRLaporanffsIGD() : FfsWindow(feeforservice::emergencyShape(false)) {}

void frmCRLaporanffsIGD::CetakLaporan(QString& jmlCetak, QString& tglAwal, QString& tglAkhir, QString& PrinteDBY,
                                      QString& idDokter, QString& tglLibur, QString& kdRuangan, QString& kpid) {
    // The copy count is accepted but not used.
    Q_UNUSED(jmlCetak);
    printReport(emergencyRequest(tglAwal, tglAkhir, PrinteDBY, idDokter, tglLibur, kdRuangan, kpid));
}

frmCRRekapffsIGD::frmCRRekapffsIGD() : FfsWindow(feeforservice::emergencyShape(true)) {}

void frmCRRekapffsIGD::CetakLaporan(QString& jmlCetak, QString& tglAwal, QString& tglAkhir, QString& PrinteDBY,
                                    QString& idDokter, QString& tglLibur, QString& kdRuangan, QString& kpid) {
    Q_UNUSED(jmlCetak);
    printReport(emergencyRequest(tglAwal, tglAkhir, PrinteDBY, idDokter, tglLibur, kdRuangan, kpid));
}
