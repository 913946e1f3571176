// The fee-for-service queries against the test database: PostgreSQL compares
// the service times with the bound range limits. Each case is one call of a
// window; the rows it lists (time, day label, product, amount), or the reason
// it was refused.
#include "departments/ffs_reports/EmergencyReports.h"
#include "departments/ffs_reports/InpatientReports.h"
#include "departments/ffs_reports/LaboratoryReport.h"
#include "departments/ffs_reports/OutpatientReports.h"
#include "departments/ffs_reports/RadiologyReports.h"
#include "departments/ffs_reports/TheatreReports.h"
#include "service/db/Koneksi.h"
#include "tests/departments/ffs_reports/test_ffs_fixture.h"

#include <algorithm>

namespace ffstest {
namespace {

// kFrom and kTo span a Monday through the following Sunday. Each weekday and both weekend days
// fall in the range once, and Senin through Minggu appear as day labels.
const QString kFrom = QStringLiteral("2024-03-04");
const QString kTo = QStringLiteral("2024-03-10");

// One row of a table-driven check: the window's string arguments in call order, the expected
// lines, and either a refusal text or the amount column to print.
struct Case {
    const char* name;
    std::vector<QString> args; // kept: a table of cases may outlive its braces
    QStringList lines;            // sorted before comparing: lines of one service share their time
    // When set, the call must leave no window and record exactly this reason. The expected lines
    // are then not read.
    const char* refusal = nullptr; // the outcome's reason when refused
    // Column handed to lines. Cases set totalTarif or total2 here to read the tariff instead of
    // the total.
    const char* amount = "total";
};

class FfsQueries : public FfsTest {
protected:
    // Runs each case through call and checks it, then closes all previews so that the next case's
    // last preview is its own. ASSERT_NE returns from run, so a missing window ends the remaining
    // cases of that table too.
    template <class Window, class Method> void run(Method method, const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            // Every case shares one test, so the trace names the case in each failure.
            SCOPED_TRACE(c.name);
            Window* window = call<Window>(method, c.args);
            if (c.refusal) {
                EXPECT_EQ(window, nullptr);
                EXPECT_EQ(reason(), QString::fromUtf8(c.refusal));
            } else {
                // On a null window, prints the recorded reason, the only clue to why the call was
                // refused.
                ASSERT_NE(window, nullptr) << reason().toStdString();
                QStringList got = lines(window, QString::fromUtf8(c.amount));
                QStringList want = c.lines;
                std::sort(got.begin(), got.end());
                std::sort(want.begin(), want.end());
                // Sorted comparison checks which rows appear and how often, not their order. Order
                // is checked by doctor just below.
                EXPECT_EQ(got, want);
                // The rows come doctor by doctor, as the template groups them.
                const QStringList doctors = column(window, "namalengkap");
                // is_sorted compares QString code units, so the template's grouping must match
                // that order. An empty or one-row report always passes.
                EXPECT_TRUE(std::is_sorted(doctors.begin(), doctors.end())) << doctors.join(" | ").toStdString();
            }
            // Runs after refused cases as well, so no window from either branch reaches the next
            // case.
            closePreviews();
        }
    }
};

// Refusal shared by the windows when the chosen days and doctor type leave no counted time range,
// as with Monday to Friday under the clinics' default rule.
const char* kNoRange = "Tidak ada waktu pelayanan yang dihitung pada periode ini";

// Arguments by position: kpid, tglAwal, tglAkhir, printed-by with its ~selector, doctor id,
// holiday days of the month, room.
TEST_F(FfsQueries, LaboratoryAtTheBoundarySeconds) {
    // Default rows. 06:59:00 is kept and 06:59:30 dropped; 15:29:59 is dropped and 15:30:00 kept.
    // Friday keeps 16:00 but not 15:30, and 23:59:30 stays in. L10 gives three lines: unit 100000
    // less its 10000 discount, 90000, plus components 30 and 25 at 0. L13 at midnight after kTo is
    // out.
    const QStringList ani = {"2024-03-04 06:59:00 Senin Darah Lengkap 100000",
                             "2024-03-04 15:30:00 Senin Darah Lengkap 100000",
                             "2024-03-04 23:59:30 Senin Darah Lengkap 100000",
                             "2024-03-05 20:00:00 Selasa Darah Lengkap 90000",
                             "2024-03-05 20:00:00 Selasa Darah Lengkap 0",
                             "2024-03-05 20:00:00 Selasa Darah Lengkap 0",
                             "2024-03-08 16:00:00 Jumat Darah Lengkap 100000",
                             "2024-03-09 10:00:00 Sabtu Darah Lengkap 100000"};
    // L11 is by the type-2 doctor in group 2. It is kept apart because the kpid and doctor filters
    // keep or drop it on its own.
    const QString sunday = "2024-03-10 09:00:00 Minggu Darah Lengkap 100000";
    // The ~1 selector is required. Cases at the end of this table refuse printed-by without it or
    // with a non-numeric one.
    const QString by = "sri.kasir~1";
    // Holiday "6" adds Wednesday 10:00 whole, labelled OT/Libur. A piece that is not a number, as
    // in "6,x", is refused. The 2018 case lists nothing because that day's service falls outside
    // the windows in use.
    run<frmCRLaporanffsPenunjang>(
        &frmCRLaporanffsPenunjang::CetakLaporan,
        {
            {"every doctor", {"", kFrom, kTo, by, "", "", ""}, ani + QStringList{sunday}},
            {"a weekday holiday counts whole",
             {"", kFrom, kTo, by, "", "6", ""},
             ani + QStringList{sunday, "2024-03-06 10:00:00 OT/Libur Darah Lengkap 100000"}},
            {"the tariff of each line (hargasatuan)",
             {"", "2024-03-05", "2024-03-05", by, "", "", ""},
             {"2024-03-05 20:00:00 Selasa Darah Lengkap 90000", "2024-03-05 20:00:00 Selasa Darah Lengkap 50000",
              "2024-03-05 20:00:00 Selasa Darah Lengkap 20000"},
             nullptr,
             "totalTarif"},
            {"one day, its last minute whole", {"", kFrom, kFrom, by, "", "", ""}, ani.mid(0, 3)},
            {"kpid 2", {"2", kFrom, kTo, by, "", "", ""}, {sunday}},
            {"kpid 153: groups 1, 5 and 3", {"153", kFrom, kTo, by, "", "", ""}, ani},
            {"kpid 1", {"1", kFrom, kTo, by, "", "", ""}, ani},
            {"type-2 doctor: whole days",
             {"", kFrom, kTo, by, kTypeTwo, "", ""},
             {"2024-03-07 10:00:00 Kamis Darah Lengkap 100000", sunday}},
            {"type-1 doctor: the out-of-hours windows", {"", kFrom, kTo, by, kTypeOne, "", ""}, ani},
            {"no evening rule in 2018", {"", "2018-05-30", "2018-05-30", by, "", "", ""}, {}},
            {"room filter", {"", kFrom, kTo, by, "", "", "1406"}, {}},
            {"printed-by without a selector", {"", kFrom, kTo, "sri.kasir", "", "", ""}, {}, "Pilihan penanda tangan tidak ada"},
            {"selector not a number", {"", kFrom, kTo, "sri.kasir~", "", "", ""}, {}, "Pilihan penanda tangan tidak valid"},
            {"doctor without a type", {"", kFrom, kTo, by, kNoType, "", ""}, {}, "Tipe dokter tidak diketahui"},
            {"unknown doctor", {"", kFrom, kTo, by, "9999", "", ""}, {}, "Dokter tidak ditemukan"},
            {"unknown patient group", {"77", kFrom, kTo, by, "", "", ""}, {}, "Kelompok pasien tidak ditemukan"},
            {"holiday piece not a number", {"", kFrom, kTo, by, "", "6,x", ""}, {}, "Tanggal libur tidak valid"},
        });
}

TEST_F(FfsQueries, InpatientDetailAndRecap) {
    // Totals are quantity times selling price. R1 to R4 have quantity 2 at 150000, giving 300000;
    // R5 has quantity 1, giving 150000.
    const QString r1 = "2024-03-06 10:00:00 Rabu Visite Dokter Spesialis 300000";
    const QString r2 = "2024-03-09 10:00:00 Sabtu Visite Dokter Spesialis 300000";
    const QString r3 = "2024-03-09 11:00:00 Sabtu Perawatan Luka 300000";
    const QString r4 = "2024-03-05 14:00:00 Selasa Perawatan Luka 300000";
    const QString r5 = "2024-03-10 08:00:00 Minggu Visite Dokter Spesialis 150000";
    // Inpatient arguments put the doctor fifth, the holidays sixth, the room seventh and kpid
    // eighth.
    const QString by = "sri.kasir~2";
    // By default the detail lists every hour. The type-1 doctor keeps only weekend services of the
    // product types in the case name, so the Saturday visit (R2) stays and the Saturday wound care
    // (R3, type 1450) goes.
    run<frmCRLaporanffsRI>(
        &frmCRLaporanffsRI::CetakLaporan,
        {
            {"every service at any hour", {"1", kFrom, kTo, by, "", "", "", ""}, {r1, r2, r3, r4, r5}},
            {"type-1 doctor: product types 100, 101, 22 on weekends", {"1", kFrom, kTo, by, kTypeOne, "", "", ""}, {r2}},
            {"type-1 doctor on a holiday",
             {"1", kFrom, kTo, by, kTypeOne, "6", "", ""},
             {r2, "2024-03-06 10:00:00 OT/Libur Visite Dokter Spesialis 300000"}},
            {"another doctor: every hour", {"1", kFrom, kTo, by, kTypeTwo, "", "", ""}, {r4, r5}},
            {"room of department 26", {"1", kFrom, kTo, by, "", "", "1403", ""}, {r4}},
            {"kpid 153", {"1", kFrom, kTo, by, "", "", "", "153"}, {r4}},
            {"type-1 doctor, weekdays only", {"1", kFrom, "2024-03-08", by, kTypeOne, "", "", ""}, {}, kNoRange},
            {"unit selector not a number", {"1", kFrom, kTo, "sri.kasir~satu", "", "", "", ""}, {}, "Pilihan penanda tangan tidak valid"},
        });
    // The recap counts weekends and holidays for everyone. R3 appears here even though the
    // detail's type-1 rule drops it, and a type-2 doctor still gets every hour.
    run<frmCRRekapffsRI>(&frmCRRekapffsRI::CetakLaporan,
                         {
                             {"weekends only", {"1", kFrom, kTo, by, "", "", "", ""}, {r2, r3, r5}},
                             {"and holidays",
                              {"1", kFrom, kTo, by, "", "6", "", ""},
                              {r2, r3, r5, "2024-03-06 10:00:00 OT/Libur Visite Dokter Spesialis 300000"}},
                             {"another doctor: every hour", {"1", kFrom, kTo, by, kTypeTwo, "", "", ""}, {r4, r5}},
                         });
}

// Compares the label pair of each distinct registration. One registration has several services, so
// duplicates are removed before sorting.
TEST_F(FfsQueries, InpatientRegistrationWithClassAndPatientWithGroup) {
    auto* window = call<frmCRLaporanffsRI>(&frmCRLaporanffsRI::CetakLaporan,
                                           {"1", kFrom, kTo, "sri.kasir~2", "", "", "", ""});
    ASSERT_NE(window, nullptr) << reason().toStdString();
    QStringList seen;
    const QStringList classes = column(window, "noregkelas");
    const QStringList names = column(window, "namapasien");
    for (int i = 0; i < classes.size(); ++i)
        if (!seen.contains(classes[i] + " / " + names[i])) seen << classes[i] + " / " + names[i];
    seen.sort();
    // A registration without a class shows its number alone.
    EXPECT_EQ(seen, QStringList({"2403140011 (Kelas I) / SARI DEWI (BPJS)", "2403140012 / JOKO SUSILO (UMUM/PRIBADI)"}));
}

TEST_F(FfsQueries, EmergencyFlatFee) {
    // Rows come by registration time. On Monday, 06:59 is kept and 07:00 dropped (G5, G6). On
    // Wednesday, 15:29 is dropped and 15:30 kept (G1, G2). On Friday, 15:30 is dropped and 16:00
    // kept (G3, G4). Each row totals 30000, although the service sells at 75000.
    const QStringList ani = {"2024-03-04 06:59:00 Senin Jasa Dokter Jaga IGD 30000",
                             "2024-03-06 15:30:00 Rabu Jasa Dokter Jaga IGD 30000",
                             "2024-03-08 16:00:00 Jumat Jasa Dokter Jaga IGD 30000"};
    // G7 is on a weekend, by the type-2 doctor in group 2. total2 shows its tariff times quantity,
    // 75000 × 2 = 150000.
    const QString saturday = "2024-03-09 12:00:00 Sabtu Jasa Dokter Jaga IGD 30000";
    // G8 is a Thursday registration by the type-2 doctor in group 5. Only the recap, when asked
    // for a doctor other than type 1, lists it.
    const QString thursday = "2024-03-07 10:00:00 Kamis Jasa Dokter Jaga IGD 30000";
    run<frmCRLaporanffsIGD>(
        &frmCRLaporanffsIGD::CetakLaporan,
        {
            {"registrations in the windows", {"1", kFrom, kTo, "sri.kasir", "", "", "", ""}, ani + QStringList{saturday}},
            {"a doctor of any type keeps the windows", {"1", kFrom, kTo, "sri.kasir", kTypeTwo, "", "", ""}, {saturday}},
            {"the tariff times quantity in total2",
             {"1", kFrom, kTo, "sri.kasir", kTypeTwo, "", "", ""},
             {"2024-03-09 12:00:00 Sabtu Jasa Dokter Jaga IGD 150000"},
             nullptr,
             "total2"},
            {"kpid 153", {"1", kFrom, kTo, "sri.kasir", "", "", "", "153"}, ani},
            {"kpid 2", {"1", kFrom, kTo, "sri.kasir", "", "", "", "2"}, {saturday}},
        });
    // The recap differs from the detail only for a non-type-1 doctor: every hour then counts,
    // which adds the Thursday row. G9 never appears because its product is not the flat fee's.
    run<frmCRRekapffsIGD>(
        &frmCRRekapffsIGD::CetakLaporan,
        {
            {"without a doctor", {"1", kFrom, kTo, "sri.kasir", "", "", "", ""}, ani + QStringList{saturday}},
            {"type-1 doctor", {"1", kFrom, kTo, "sri.kasir", kTypeOne, "", "", ""}, ani},
            {"another doctor: every hour", {"1", kFrom, kTo, "sri.kasir", kTypeTwo, "", "", ""}, {saturday, thursday}},
            {"unknown doctor", {"1", kFrom, kTo, "sri.kasir", "9999", "", "", ""}, {}, "Dokter tidak ditemukan"},
        });
}

// Theatre arguments: kpid, dates, printed-by, two unused slots here, fee kind, room. Fee kinds 1,
// 2 and 3 pick components 35, 21 and 22 as the counted amount; kind 4 is refused.
TEST_F(FfsQueries, TheatreComponents) {
    // B1 at Tuesday 20:00 is the only service in a window, since B2 at 10:00 falls outside one.
    // Its lines are component 35, set to 400000 by the fixture's last UPDATE, then 21 at 300000
    // and 22 at 200000.
    const QString t = "2024-03-05 20:00:00 Selasa Operasi Sedang ";
    // The detail prints every component of the service. The chosen one carries its amount and the
    // others show 0, while totalTarif shows each line's own price.
    run<frmCRLaporanffsIBS>(
        &frmCRLaporanffsIBS::CetakLaporan,
        {
            {"medical fee: one line per component", {"", kFrom, kTo, "sri.kasir", "", "", "1", ""}, {t + "400000", t + "0", t + "0"}},
            {"the tariff of each line",
             {"", kFrom, kTo, "sri.kasir", "", "", "1", ""},
             {t + "400000", t + "300000", t + "200000"},
             nullptr,
             "totalTarif"},
            {"anaesthetist component 21", {"", kFrom, kTo, "sri.kasir", "", "", "2", ""}, {t + "0", t + "300000", t + "0"}},
            {"evening rule from 14:00 in 2018",
             {"", "2018-05-30", "2018-05-30", "sri.kasir", "", "", "1", ""},
             {"2018-05-30 14:30:00 Rabu Operasi Sedang 400000"}},
            {"no other fee kind", {"", kFrom, kTo, "sri.kasir", "", "", "4", ""}, {}, "Jenis jasa tidak valid"},
        });
    // The recap lists the chosen component's line alone. kpid 2 lists nothing because B1 is in
    // group 3, which kpid 153 covers and 2 does not.
    run<frmCRRekapffsIBS>(&frmCRRekapffsIBS::CetakLaporan,
                          {
                              {"only the chosen component", {"", kFrom, kTo, "sri.kasir", "", "", "1", ""}, {t + "400000"}},
                              {"assistant component 22", {"", kFrom, kTo, "sri.kasir", "", "", "3", ""}, {t + "200000"}},
                              {"kpid 153 (group 3)", {"153", kFrom, kTo, "sri.kasir", "", "", "1", ""}, {t + "400000"}},
                              {"kpid 2", {"2", kFrom, kTo, "sri.kasir", "", "", "1", ""}, {}},
                          });
}

// The clinics' arguments: jmlCetak, tglAwal, tglAkhir, PrinteDBY, personKa,
// idDokter, tglLibur, kdRuangan, kpid, tipeDokter.
const QString kWeekdaysTo = QStringLiteral("2024-03-08");
// J01 is a Saturday service, counted by the clinics' default weekend rule.
const QString j01 = "2024-03-09 10:00:00 Sabtu Konsultasi Spesialis 200000";
// J02 is a Tuesday 18:00 service by the type-1 doctor, inside that type's weekday band.
const QString j02 = "2024-03-05 18:00:00 Selasa Konsultasi Spesialis 200000";
// J03 has quantity 2 at selling price 200000 less a 20000 discount: (200000 − 20000) × 2 = 360000.
// The clinics' totals build on the selling price, not the 180000 unit price.
const QString j03 = "2024-03-06 10:00:00 Rabu Konsultasi Spesialis 360000";
// J06 has two doctors in charge, so the expected lists hold it twice, once per doctor, each at the
// full amount.
const QString j06 = "2024-03-10 12:00:00 Minggu Konsultasi Spesialis 200000";
// PD-LX is registered to clinic room 1406, so its service counts as one of the clinic's.
const QString lx = "2024-03-09 12:00:00 Sabtu Darah Lengkap 120000"; // a clinic service of the laboratory's fixture
// E01 and E02 fall on Wednesday, at 16:00 by the type-1 doctor and at 10:00 by the type-2 doctor.
// E03 is a Saturday service. Their registrations are in rooms 491 and 512.
const QString e01 = "2024-03-06 16:00:00 Rabu Konsultasi Spesialis 350000";
const QString e02 = "2024-03-06 10:00:00 Rabu Konsultasi Spesialis 350000";
const QString e03 = "2024-03-09 10:00:00 Sabtu Konsultasi Spesialis 350000";

TEST_F(FfsQueries, OutpatientClinics) {
    // The same table drives the detail and the recap, so both windows must agree row for row,
    // refusals included.
    const std::vector<Case> cases = {
        // J06 has two doctors: once each, the full amount; J04 (kind 97) and J05 (no kind) never.
        {"weekends only, the ward's rooms left out", {"1", kFrom, kTo, "sri.kasir", "", "", "", "", "", ""}, {j01, lx, j06, j06}},
        {"a ward room named lists nothing", {"1", kFrom, kTo, "sri.kasir", "", "", "", "491", "", ""}, {}},
        {"the clinic named", {"1", kFrom, kTo, "sri.kasir", "", "", "", "1406", "", ""}, {j01, lx, j06, j06}},
        {"Monday to Friday, nothing else", {"1", kFrom, kWeekdaysTo, "sri.kasir", "", "", "", "", "", ""}, {}, kNoRange},
        {"tipeDokter 1: the weekday bands of type-1 doctors",
         {"1", kFrom, kWeekdaysTo, "sri.kasir", "", "", "", "", "", "1"}, {j02}},
        {"tipeDokter 01 reads as 1", {"1", kFrom, kWeekdaysTo, "sri.kasir", "", "", "", "", "", "01"}, {j02}},
        {"tipeDokter 2: whole days of type-2 doctors (discount taken off)",
         {"1", kFrom, kWeekdaysTo, "sri.kasir", "", "", "", "", "", "2"}, {j03}},
        {"a weekday holiday", {"1", kFrom, kWeekdaysTo, "sri.kasir", "", "", "6", "", "", ""},
         {"2024-03-06 10:00:00 OT/Libur Konsultasi Spesialis 360000"}},
        {"a doctor keeps the weekends", {"1", kFrom, kTo, "sri.kasir", "", kTypeTwo, "", "", "", ""}, {j06}},
        {"kpid 2", {"1", kFrom, kTo, "sri.kasir", "", "", "", "", "2", ""}, {}},
        {"kpid 153", {"1", kFrom, kTo, "sri.kasir", "", "", "", "", "153", ""}, {j01, lx, j06, j06}},
    };
    // run closes every preview after each case, so the recap's run starts with no detail window
    // open.
    run<frmLaporanffsRJ>(&frmLaporanffsRJ::CetakLaporan, cases);
    run<frmRekapffsRJ>(&frmRekapffsRJ::CetakLaporan, cases);
}

TEST_F(FfsQueries, ExecutiveWard) {
    // Without a room, only the ward's rooms count, and the clinics' table leaves those out by
    // default. Naming clinic 1406 here also brings in J02's Tuesday band.
    const std::vector<Case> cases = {
        {"only the ward's rooms, out of hours", {"1", kFrom, kTo, "sri.kasir", "", "", "", "", "", ""}, {e01, e03}},
        {"weekdays give the bands", {"1", kFrom, kWeekdaysTo, "sri.kasir", "", "", "", "", "", ""}, {e01}},
        {"a clinic named instead of the ward",
         {"1", kFrom, kTo, "sri.kasir", "", "", "", "1406", "", ""},
         {j01, j02, lx, j06, j06}},
        {"a room of another department", {"1", kFrom, kTo, "sri.kasir", "", "", "", "1401", "", ""}, {}},
        {"one ward room", {"1", kFrom, kTo, "sri.kasir", "", "", "", "512", "", ""}, {e03}},
        {"tipeDokter 2 adds whole days for type-2 doctors",
         {"1", kFrom, kTo, "sri.kasir", "", "", "", "", "", "2"}, {e02, e03}},
        {"type-2 doctor: every hour", {"1", kFrom, kTo, "sri.kasir", "", kTypeTwo, "", "", "", ""}, {e02, e03}},
        {"tipeDokter not a number", {"1", kFrom, kTo, "sri.kasir", "", "", "", "", "", "x"}, {}, "Tipe dokter tidak valid"},
    };
    // One table again drives both the ward detail and its recap.
    run<frmLaporanRerivazuFfs>(&frmLaporanRerivazuFfs::CetakLaporan, cases);
    run<frmRekapRerivazuffs>(&frmRekapRerivazuffs::CetakLaporan, cases);
}

// On weekdays with tipeDokter 2, only J03 remains. The recap's jumlah is its quantity 2, and
// kelompokpasien keeps its stored case, unlike the detail's upper-cased patient label.
TEST_F(FfsQueries, OutpatientRecapQuantities) {
    auto* window = call<frmRekapffsRJ>(&frmRekapffsRJ::CetakLaporan,
                                       {"1", kFrom, kWeekdaysTo, "sri.kasir", "", "", "", "", "", "2"});
    ASSERT_NE(window, nullptr) << reason().toStdString();
    EXPECT_EQ(column(window, "jumlah"), QStringList{"2"});
    EXPECT_EQ(column(window, "kelompokpasien"), QStringList{"Umum/Pribadi"});
}

TEST_F(FfsQueries, TheatreAnaesthetistAndAssistant) {
    const QString t = "2024-03-05 20:00:00 Selasa Operasi Sedang ";
    const std::vector<Case> anaesthetist = {
        {"three components, the anaesthetist's fee alone", {"", kFrom, kTo, "sri.kasir", "", "", "2", ""}, {t + "0", t + "300000", t + "0"}},
        {"each line's tariff", {"", kFrom, kTo, "sri.kasir", "", "", "2", ""}, {t + "400000", t + "300000", t + "200000"}, nullptr, "totalTarif"},
        {"the fee kind is exact text", {"", kFrom, kTo, "sri.kasir", "", "", "2.0", ""}, {}, "Jenis jasa tidak valid"},
        {"a room outside the theatre", {"", kFrom, kTo, "sri.kasir", "", "", "2", "1406"}, {}},
    };
    run<frmLaporanffsIBSAnes>(&frmLaporanffsIBSAnes::CetakLaporan, anaesthetist);
    // The recaps list the chosen component's line alone, as the operator's does.
    run<frmRekapffsIBSAnes>(&frmRekapffsIBSAnes::CetakLaporan,
                            {{"the chosen component alone", {"", kFrom, kTo, "sri.kasir", "", "", "2", ""}, {t + "300000"}}});
    // Shared by both assistant tables. "3.0" is refused because the fee kind must match as exact
    // text.
    const Case wrongKind = {"the fee kind is exact text", {"", kFrom, kTo, "sri.kasir", "", "", "3.0", ""}, {}, "Jenis jasa tidak valid"};
    run<frmLaporanffsIBSAsist>(
        &frmLaporanffsIBSAsist::CetakLaporan,
        {{"the assistant's fee", {"", kFrom, kTo, "sri.kasir", "", "", "3", ""}, {t + "0", t + "0", t + "200000"}}, wrongKind});
    run<frmRekapffsIBSAsist>(
        &frmRekapffsIBSAsist::CetakLaporan,
        {{"the assistant's component alone", {"", kFrom, kTo, "sri.kasir", "", "", "3", ""}, {t + "200000"}}, wrongKind});

    // One service with an anaesthetist and an assistant: in both, each under its own staff member.
    auto* anaes = call<frmLaporanffsIBSAnes>(&frmLaporanffsIBSAnes::CetakLaporan,
                                             {"", kFrom, kTo, "sri.kasir", "", "", "2", ""});
    ASSERT_NE(anaes, nullptr) << reason().toStdString();
    // Only the role-6 staff member is listed, once for each of the service's three component
    // lines. kpids carries the registration's group 3.
    EXPECT_EQ(column(anaes, "namalengkap"), QStringList(3, "dr. Sinta Maharani, Sp.An"));
    EXPECT_EQ(column(anaes, "kpids"), QStringList(3, "3"));
    const platform::report::RowSet& rows = anaes->reportAt(0)->Database().rows();
    // typeId is the QVariant's stored type, so the anaesthetist detail must deliver kpid as a
    // string column, while the assistant detail below must not.
    EXPECT_EQ(rows.value(0, "kpid").typeId(), QMetaType::QString) << "the anaesthetist detail's kpid is text";
    auto* asist = call<frmLaporanffsIBSAsist>(&frmLaporanffsIBSAsist::CetakLaporan,
                                              {"", kFrom, kTo, "sri.kasir", "", "", "3", ""});
    ASSERT_NE(asist, nullptr) << reason().toStdString();
    EXPECT_EQ(column(asist, "namalengkap"), QStringList(3, "Agus Salim, S.Kep"));
    EXPECT_NE(asist->reportAt(0)->Database().rows().value(0, "kpid").typeId(), QMetaType::QString);
}

// The recap keeps component 35 alone. On Tuesday, L10 yields one 90000 line where the detail
// showed three lines.
TEST_F(FfsQueries, LaboratoryRecapMedicalFeeOnly) {
    const QString by = "sri.kasir~1";
    run<frmCRRekapffsPenunjang>(
        &frmCRRekapffsPenunjang::CetakLaporan,
        {
            {"component 35 alone", {"", "2024-03-05", "2024-03-05", by, "", "", ""},
             {"2024-03-05 20:00:00 Selasa Darah Lengkap 90000"}},
            {"weekend, type-2 doctor", {"2", kFrom, kTo, by, "", "", ""}, {"2024-03-10 09:00:00 Minggu Darah Lengkap 100000"}},
            {"a room outside department 3", {"", kFrom, kTo, by, "", "", "1406"}, {}},
            {"printed-by without a selector", {"", kFrom, kTo, "sri.kasir", "", "", ""}, {}, "Pilihan penanda tangan tidak ada"},
        });
}

TEST_F(FfsQueries, RadiologyOrigin) {
    // X01's component lines: 35 at unit 150000, 30 at 80000, and 25 at 20000 less a 5000 discount,
    // giving 15000. In total, only component 35 carries an amount.
    const QString x = "2024-03-09 11:00:00 Sabtu Foto Thorax ";
    const QString x2 = "2024-03-10 12:00:00 Minggu Foto Thorax 150000";
    // kpid, tglAwal, tglAkhir, PrinteDBY, idDokter, tglLibur, kdRuangan, personKa
    const std::vector<Case> cases = {
        {"1: last in a clinic; one line per component", {"", kFrom, kTo, "sri.kasir", "", "", "", "1"}, {x + "150000", x + "0", x + "0"}},
        {"01 reads as 1", {"", kFrom, kTo, "sri.kasir", "", "", "", "01"}, {x + "150000", x + "0", x + "0"}},
        {"each line's tariff", {"", kFrom, kTo, "sri.kasir", "", "", "", "1"}, {x + "150000", x + "80000", x + "15000"}, nullptr, "totalTarif"},
        {"2: last in a ward", {"", kFrom, kTo, "sri.kasir", "", "", "", "2"}, {x2}},
        {"02 reads as 2", {"", kFrom, kTo, "sri.kasir", "", "", "", "02"}, {x2}},
        {"a room other than 35", {"", kFrom, kTo, "sri.kasir", "", "", "1406", "1"}, {}},
        {"no origin", {"", kFrom, kTo, "sri.kasir", "", "", "", ""}, {}, "Asal pasien tidak valid"},
        {"origin 3", {"", kFrom, kTo, "sri.kasir", "", "", "", "3"}, {}, "Asal pasien tidak valid"},
        {"origin not a number", {"", kFrom, kTo, "sri.kasir", "", "", "", "rawat"}, {}, "Asal pasien tidak valid"},
    };
    run<frmCRLaporanffsPenunjangRad>(&frmCRLaporanffsPenunjangRad::CetakLaporan, cases);
    // The recap lists the medical-fee line alone; the origin rule is the detail's.
    std::vector<Case> recap = cases;
    recap[0] = {"1: last in a clinic; the medical fee alone", {"", kFrom, kTo, "sri.kasir", "", "", "", "1"}, {x + "150000"}};
    recap[1] = {"01 reads as 1", {"", kFrom, kTo, "sri.kasir", "", "", "", "01"}, {x + "150000"}};
    recap[2] = {"its tariff", {"", kFrom, kTo, "sri.kasir", "", "", "", "1"}, {x + "150000"}, nullptr, "totalTarif"};
    run<frmCRRekapffsPenunjangRad>(&frmCRRekapffsPenunjangRad::CetakLaporan, recap);
}

// The detail closes the shared connection once its preview is loaded and again when the window
// closes, while the recap leaves it open. The explicit opens stand in for the router between
// requests.
TEST_F(FfsQueries, OutpatientDetailClosesTheSharedConnection) {
    auto* detail = call<frmLaporanffsRJ>(&frmLaporanffsRJ::CetakLaporan,
                                         {"1", kFrom, kTo, "sri.kasir", "", "", "", "", "", ""});
    ASSERT_NE(detail, nullptr) << reason().toStdString();
    EXPECT_FALSE(service::db::ConnectionIsOpen()) << "closed after the preview was loaded";
    EXPECT_EQ(lines(detail).size(), 4) << "the report keeps its own rows";
    // The next request: the router opens the connection again.
    service::db::OpenConnection();
    auto* next = call<frmLaporanffsRJ>(&frmLaporanffsRJ::CetakLaporan,
                                       {"1", kFrom, kTo, "sri.kasir", "", "", "", "", "", ""});
    ASSERT_NE(next, nullptr) << reason().toStdString();
    // No previews are closed between these calls, so the first detail is still open when the
    // second one appears.
    EXPECT_EQ(previews<frmLaporanffsRJ>().size(), 2);
    // The recap leaves it open.
    service::db::OpenConnection();
    ASSERT_NE(call<frmRekapffsRJ>(&frmRekapffsRJ::CetakLaporan,
                                  {"1", kFrom, kTo, "sri.kasir", "", "", "", "", "", ""}),
              nullptr);
    EXPECT_TRUE(service::db::ConnectionIsOpen());
    // Closing the detail closes the connection as well.
    detail->close();
    EXPECT_FALSE(service::db::ConnectionIsOpen());
    service::db::OpenConnection();
}

} // namespace
} // namespace feeforservicetest
