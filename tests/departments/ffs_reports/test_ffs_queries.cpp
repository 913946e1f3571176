// The fee-for-service queries against the test database: PostgreSQL compares
// the service times with the bound range limits. Each case is one call of a
// window; the rows it lists (time, day label, product, amount), or the reason
// it was refused.
#include "departments/ffs_reports/EmergencyReports.h"
#include "departments/ffs_reports/InpatientReports.h"
#include "departments/ffs_reports/LaboratoryReport.h"
#include "departments/ffs_reports/TheatreReports.h"
#include "tests/departments/ffs_reports/test_ffs_fixture.h"

#include <algorithm>

namespace ffstest {
namespace {

const QString kFrom = QStringLiteral("2024-03-04");
const QString kTo = QStringLiteral("2024-03-10");

struct Case {
    const char* name;
    std::initializer_list<QString> args;
    QStringList lines;            // sorted before comparing: lines of one service share their time
    const char* refusal = nullptr; // the outcome's reason when refused
    const char* amount = "total";
};

class FfsQueries : public FfsTest {
protected:
    template <class Window, class Method> void run(Method method, const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            Window* window = call<Window>(method, c.args);
            if (c.refusal) {
                EXPECT_EQ(window, nullptr);
                EXPECT_EQ(reason(), QString::fromUtf8(c.refusal));
            } else {
                ASSERT_NE(window, nullptr) << reason().toStdString();
                QStringList got = lines(window, QString::fromUtf8(c.amount));
                QStringList want = c.lines;
                std::sort(got.begin(), got.end());
                std::sort(want.begin(), want.end());
                EXPECT_EQ(got, want);
                // The rows come doctor by doctor, as the template groups them.
                const QStringList doctors = column(window, "namalengkap");
                EXPECT_TRUE(std::is_sorted(doctors.begin(), doctors.end())) << doctors.join(" | ").toStdString();
            }
            closePreviews();
        }
    }
};

const char* kNoRange = "Tidak ada waktu pelayanan yang dihitung pada periode ini";

TEST_F(FfsQueries, LaboratoryAtTheBoundarySeconds) {
    const QStringList ani = {"2024-03-04 06:59:00 Senin Darah Lengkap 100000",
                             "2024-03-04 15:30:00 Senin Darah Lengkap 100000",
                             "2024-03-04 23:59:30 Senin Darah Lengkap 100000",
                             "2024-03-05 20:00:00 Selasa Darah Lengkap 90000",
                             "2024-03-05 20:00:00 Selasa Darah Lengkap 0",
                             "2024-03-05 20:00:00 Selasa Darah Lengkap 0",
                             "2024-03-08 16:00:00 Jumat Darah Lengkap 100000",
                             "2024-03-09 10:00:00 Sabtu Darah Lengkap 100000"};
    const QString sunday = "2024-03-10 09:00:00 Minggu Darah Lengkap 100000";
    const QString by = "sri.kasir~1";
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
    const QString r1 = "2024-03-06 10:00:00 Rabu Visite Dokter Spesialis 300000";
    const QString r2 = "2024-03-09 10:00:00 Sabtu Visite Dokter Spesialis 300000";
    const QString r3 = "2024-03-09 11:00:00 Sabtu Perawatan Luka 300000";
    const QString r4 = "2024-03-05 14:00:00 Selasa Perawatan Luka 300000";
    const QString r5 = "2024-03-10 08:00:00 Minggu Visite Dokter Spesialis 150000";
    const QString by = "sri.kasir~2";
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
    run<frmCRRekapffsRI>(&frmCRRekapffsRI::CetakLaporan,
                         {
                             {"weekends only", {"1", kFrom, kTo, by, "", "", "", ""}, {r2, r3, r5}},
                             {"and holidays",
                              {"1", kFrom, kTo, by, "", "6", "", ""},
                              {r2, r3, r5, "2024-03-06 10:00:00 OT/Libur Visite Dokter Spesialis 300000"}},
                             {"another doctor: every hour", {"1", kFrom, kTo, by, kTypeTwo, "", "", ""}, {r4, r5}},
                         });
}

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
    const QStringList ani = {"2024-03-04 06:59:00 Senin Jasa Dokter Jaga IGD 30000",
                             "2024-03-06 15:30:00 Rabu Jasa Dokter Jaga IGD 30000",
                             "2024-03-08 16:00:00 Jumat Jasa Dokter Jaga IGD 30000"};
    const QString saturday = "2024-03-09 12:00:00 Sabtu Jasa Dokter Jaga IGD 30000";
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
    run<frmCRRekapffsIGD>(
        &frmCRRekapffsIGD::CetakLaporan,
        {
            {"without a doctor", {"1", kFrom, kTo, "sri.kasir", "", "", "", ""}, ani + QStringList{saturday}},
            {"type-1 doctor", {"1", kFrom, kTo, "sri.kasir", kTypeOne, "", "", ""}, ani},
            {"another doctor: every hour", {"1", kFrom, kTo, "sri.kasir", kTypeTwo, "", "", ""}, {saturday, thursday}},
            {"unknown doctor", {"1", kFrom, kTo, "sri.kasir", "9999", "", "", ""}, {}, "Dokter tidak ditemukan"},
        });
}

TEST_F(FfsQueries, TheatreComponents) {
    const QString t = "2024-03-05 20:00:00 Selasa Operasi Sedang ";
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
    run<frmCRRekapffsIBS>(&frmCRRekapffsIBS::CetakLaporan,
                          {
                              {"only the chosen component", {"", kFrom, kTo, "sri.kasir", "", "", "1", ""}, {t + "400000"}},
                              {"assistant component 22", {"", kFrom, kTo, "sri.kasir", "", "", "3", ""}, {t + "200000"}},
                              {"kpid 153 (group 3)", {"153", kFrom, kTo, "sri.kasir", "", "", "1", ""}, {t + "400000"}},
                              {"kpid 2", {"2", kFrom, kTo, "sri.kasir", "", "", "1", ""}, {}},
                          });
}

} // namespace
} // namespace feeforservicetest
