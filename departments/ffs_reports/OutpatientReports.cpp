/*
 * Builds the four outpatient fee-for-service shapes, clinics and executive ward each as detail or
 * recap, from one function, and stamps out the four window classes with one macro. outpatientShape
 * chooses the template, title and window options, and shares the inner query and most conditions
 * across all four. It then makes the executive ward's rooms either the ward's fallback room filter
 * or a fixed exclusion for the clinics, and lays out fields and signatories per variant. Each
 * window's CetakLaporan only maps its ten router parameters onto a Request.
 */
#include "departments/ffs_reports/OutpatientReports.h"

#include "departments/ffs_reports/CommonJoins.h"

namespace feeforservice {

// Bound as one integer[] through the {rooms} placeholder. Adding a room here changes both the
// ward's listing and the clinics' exclusion.
const QList<int> kExecutiveWardRooms{491, 528, 534, 527, 532, 526, 529, 531, 530, 533, 510, 511, 512,
                                     514, 517, 518, 524, 513, 516, 515, 519, 520, 521, 522, 523, 525};

namespace {

// The product's detail kind is an inner join: a product without one is not a
// fee of these reports.
const QString kJoins = kServiceJoins +
                       QStringLiteral("\nJOIN detailjenisproduk_m djp ON djp.id = pr.objectdetailjenisprodukfk") +
                       kDoctorJoin + kRoomJoin + kGroupJoin;

// Detail and recap share this column list; only the recap adds pp.jumlah. It goes in through %1
// with its own trailing comma, so the list stays valid SQL whether or not it is inserted.
QString columns(bool recap) {
    return QStringLiteral(R"sql(SELECT to_char(pp.tglpelayanan, 'Day') AS hari, pp.tglpelayanan AS tglregistrasi,
       pd.noregistrasi, ru.namaruangan, ps.nocm, )sql") +
           kNameWithGroup + QStringLiteral(R"sql(,
       ppd.tglpelayanan, ppp.pelayananpasien AS norec, pr.namaproduk, pg.namalengkap, {fee} AS total, 0 AS remun,%1
       kp.id AS kpid, kp.kelompokpasien, pg.objecttypepegawaifk)sql")
               .arg(recap ? QStringLiteral(" pp.jumlah,") : QString());
}

} // namespace

ReportShape outpatientShape(bool recap, bool executiveWard) {
    ReportShape shape;
    // Ward and clinics share the same two templates; only the title tells them apart.
    shape.templateName = recap ? QStringLiteral("crRekapffsRJ3") : QStringLiteral("crLaporanffsRJ");
    if (executiveWard)
        shape.title = recap ? QStringLiteral("LAPORAN REKAP FEE FOR SERVICE RERIVAZU")
                            : QStringLiteral("LAPORAN FEE FOR SERVICE RERIVAZU");
    else
        shape.title = recap ? QStringLiteral("LAPORAN REKAP FEE FOR SERVICE DOKTER RAWAT JALAN")
                            : QStringLiteral("LAPORAN FEE FOR SERVICE RAWAT JALAN");
    // Under ReadOnly, a named but unknown idDokter still refuses the clinics' request, even though
    // the doctor's type never changes their weekend-only set.
    if (executiveWard)
        shape.window = {.withoutDoctor = DaySet::OutOfHours,
                        .doctorRule = DoctorRule::ByType,
                        .typeOne = DaySet::OutOfHours,
                        .otherType = DaySet::WholeDay,
                        .eveningRule = true,
                        .holidays = true,
                        .typeRule = true};
    else
        shape.window = {.withoutDoctor = DaySet::Weekend,
                        .doctorRule = DoctorRule::ReadOnly,
                        .eveningRule = true,
                        .holidays = true,
                        .typeRule = true};
    shape.timeColumn = QStringLiteral("pp.tglpelayanan");
    shape.innerSelect = columns(recap) + kJoins;
    // pg.id IS NOT NULL keeps only rows whose doctor join found an employee. The product-kind test
    // relies on the inner detail-kind join in kJoins.
    shape.conditions = {QStringLiteral("pg.id IS NOT NULL"), QStringLiteral("ppd.komponenhargafk = %1").arg(kMedicalFee),
                        kDoctorInCharge, QStringLiteral("djp.objectjenisprodukfk <> 97"),
                        QStringLiteral("ru.objectdepartemenfk = 18")};
    // The ids are copied into a QVariantList so the whole list can be bound as one integer[]
    // value.
    QVariantList rooms;
    for (int room : kExecutiveWardRooms)
        rooms << room;
    shape.placeholders = {{QStringLiteral("{rooms}"), rooms, QStringLiteral("integer[]")}};
    // For the ward, the room list is only the fallback filter used when kdRuangan names no room.
    // For the clinics it is a fixed exclusion in conditions, so it holds even when kdRuangan picks
    // one of these rooms.
    if (executiveWard)
        shape.unnamedRoomCondition = QStringLiteral("ru.id = ANY({rooms})");
    else
        shape.conditions << QStringLiteral("NOT (ru.id = ANY({rooms}))");
    shape.closesConnection = !recap;
    if (recap) {
        shape.groupOrder = {QStringLiteral("x.namalengkap"), QStringLiteral("x.namaproduk")};
        // The recap fields carry no per-patient columns; jumlah is available only because
        // columns(true) selected it.
        shape.fields = {{"namaproduk"}, {"total"}, {"namalengkap"}, {"kpid"}, {"kelompokpasien"},
                        {"objecttypepegawaifk"}, {"jumlah"}};
    } else {
        shape.groupOrder = {QStringLiteral("x.namalengkap")};
        shape.fields = {{"namaproduk"}, {"total"}, {"namalengkap"}, {"kpid"}, {"kelompokpasien"},
                        {"objecttypepegawaifk"}, {"harihari"}, {"tglregistrasi"},
                        {"tglregistrasi", "fldtglregistrasi2"}, {"namaruangan"}, {"noregistrasi"}, {"nocm"},
                        {"namapasien"}, {"norec"}};
    }
    // One lookup serves both variants; only otherTitle differs between them. The head keeps
    // signatory number 3 in both lists, but it is listed first in the recap and last in the
    // detail.
    const SignatoryLookup head{.by = HeldBy::InstallationHead,
                               .position = 436,
                               .recordset = 4,
                               .signatory = 3,
                               .title = true,
                               .employee = 255,
                               .headTitle = QStringLiteral("Ka. Instalasi Rawat Jalan"),
                               .otherTitle = recap ? QStringLiteral("Ka.Instalasi Eksekutif Rerivazu")
                                                   : QStringLiteral("Plt. Ka.Instalasi Rawat Jalan")};
    // The other two lookups keep signatory numbers 1 and 2. The recap reads them from recordsets 2
    // and 3, and the detail from 5 and 3, with a title on the second.
    if (recap)
        shape.signatories = {head,
                             {.position = 82, .recordset = 2, .signatory = 1},
                             {.position = 155, .recordset = 3, .signatory = 2}};
    else
        shape.signatories = {{.position = 82, .recordset = 5, .signatory = 1},
                             {.position = 155, .recordset = 3, .signatory = 2, .title = true},
                             head};
    // Unlike the laboratory and radiology reports, these carry a Title text and the short
    // PlaceDate.
    shape.texts = {Text::Letterhead, Text::PrintedBy, Text::Version,    Text::Title,
                   Text::Period,     Text::PlaceDate, Text::Signatories};
    return shape;
}

} // namespace feeforservice

namespace {
// Maps the positional router parameters onto named Request fields. personKa is passed through for
// the head signatory's choice, and tipeDokter for the type rule.
feeforservice::Request outpatientRequest(QString& tglAwal, QString& tglAkhir, QString& printedBy, QString& personKa,
                                         QString& idDokter, QString& tglLibur, QString& kdRuangan, QString& kpid,
                                         QString& tipeDokter) {
    return {.tglAwal = tglAwal, .tglAkhir = tglAkhir, .printedBy = printedBy, .idDokter = idDokter,
            .tglLibur = tglLibur, .kdRuangan = kdRuangan, .kpid = kpid, .tipeDokter = tipeDokter,
            .personKa = personKa};
}
} // namespace

// jmlCetak (the copies) is not read: these reports only preview.
#define FFS_OUTPATIENT_WINDOW(Window, recap, executiveWard)                                                           \
    Window::Window() : FfsWindow(feeforservice::outpatientShape(recap, executiveWard)) {}                           \
    void Window::CetakLaporan(QString&, QString& tglAwal, QString& tglAkhir, QString& PrinteDBY, QString& personKa, \
                              QString& idDokter, QString& tglLibur, QString& kdRuangan, QString& kpid,             \
                              QString& tipeDokter) {                                                               \
        printReport(outpatientRequest(tglAwal, tglAkhir, PrinteDBY, personKa, idDokter, tglLibur, kdRuangan, kpid,  \
                                      tipeDokter));                                                                 \
    }

// The arguments are recap, then executiveWard: clinics' detail, clinics' recap, ward detail, ward
// recap.
FFS_OUTPATIENT_WINDOW(frmLaporanffsRJ, false, false)
FFS_OUTPATIENT_WINDOW(frmRekapffsRJ, true, false)
FFS_OUTPATIENT_WINDOW(frmLaporanRerivazuFfs, false, true)
FFS_OUTPATIENT_WINDOW(frmRekapRerivazuffs, true, true)
