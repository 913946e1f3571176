// The revenue report, the remuneration revenue report, the room revenue
// detail and the administration and stamp-duty revenue.
#include "departments/revenue_reports/frmCRCetakLaporanPendapatanRuanganDetail.h"
#include "departments/revenue_reports/frmCRLaporanPendapatan.h"
#include "departments/revenue_reports/frmCRLaporanPendapatanAdminMaterai.h"
#include "departments/revenue_reports/frmCRLaporanPendapatanRemun.h"
#include "tests/departments/revenue_reports/revenue_fixture.h"

#include <QSet>

namespace revenuetest {
namespace {

using report_window::defaultInstance;
using report_window::lastOutcome;

const QString kFrom = "2024-12-01 00:00:00";
const QString kTo = "2024-12-31 23:59:59";

// Duplicates collapse and order is dropped, since one registration can have several lines.
QSet<QString> distinct(const QStringList& texts) {
    return QSet<QString>(texts.begin(), texts.end());
}

class Revenue : public RevenueTest {
protected:
    // The cashier defaults to none and view to "false", so each call prints one job under the name
    // "Sri Wahyuni".
    void pendapatan(QString departemen, QString kelompok, QString kasir = "", QString view = "false") {
        QString from = kFrom, to = kTo, ruangan, dokter, nama = "Sri Wahyuni";
        report_window::beginCall();
        defaultInstance<frmCRLaporanPendapatan>().CetakLaporanPendapatan(kasir, from, to, departemen, ruangan,
                                                                         dokter, kelompok, nama, view);
        endRequest();
    }
};

TEST_F(Revenue, EveryLineOfThePeriodAndItsFees) {
    pendapatan("", "");
    ASSERT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
    const auto& doc = onlyJob().document;
    // Cancelled bills' lines and type 97 are out; the unbilled lines are in, marked "-".
    EXPECT_EQ(column(doc, "fldnoregistrasi").size(), 7);
    EXPECT_EQ(column(doc, "fldverif").count("-"), 2);
    EXPECT_EQ(column(doc, "fldkarcis"), (QStringList{"50,000.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}));
    // Medical-fee tax 31,500 is 7.5% of 420,000. The morning shares 26,000 and 7,000 fit 10% of
    // 260,000 and 70,000 in the window, the same rates FeeComponentSummary expects.
    expectTexts(doc, {{"txtNamaRs", "Rumah Sakit Umum Daerah Velmara"},
                      {"txtDicetakOleh", "Sri Wahyuni"},
                      {"txtPeriode", "Periode : " + kFrom + " s/d " + kTo},
                      {"txtJasaMedis", "420,000.00"},
                      {"txtJasaMedisPagi", "26,000.00"},
                      {"txtJasaMedisPph", "31,500.00"},
                      {"txtJasaParamedis", "150,000.00"},
                      {"txtJasaParamedisPagi", "7,000.00"},
                      {"txtNol", "0.00"}});
}

TEST_F(Revenue, DepartmentAndPatientGroupLists) {
    struct Case {
        QString departemen, kelompok;
        QSet<QString> registrations;
    };
    // Department 16 takes in visits of 16, 17 and 26, while 17 alone keeps only its own; group 153
    // takes in groups 1, 3 and 5.
    const Case cases[] = {
        {"16", "", {"2412000002", "2412000003", "2412000004"}}, // 16, 17 and 26
        {"17", "", {"2412000004"}},
        {"", "153", {"2412000001", "2412000003", "2412000004", "2412000005"}}, // 1, 3 and 5
        {"", "2", {"2412000002"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.departemen + "/" + c.kelompok).toStdString());
        recorder.clear();
        pendapatan(c.departemen, c.kelompok);
        EXPECT_EQ(distinct(column(onlyJob().document, "fldnoregistrasi")), c.registrations);
    }
    // The cashier changes nothing.
    recorder.clear();
    // With cashier "3" the same seven lines come back: the cashier argument does not narrow this
    // report.
    pendapatan("", "", "3");
    EXPECT_EQ(column(onlyJob().document, "fldnoregistrasi").size(), 7);
}

// A group that is no number ends in a message box whose reason names the type mismatch, and
// nothing prints.
TEST_F(Revenue, AGroupThatIsNoNumberShowsTheBox) {
    pendapatan("", "abc");
    EXPECT_TRUE(recorder.jobs().isEmpty());
    EXPECT_FALSE(lastOutcome().delivered);
    EXPECT_TRUE(lastOutcome().reason.contains("Type mismatch")) << lastOutcome().reason.toStdString();
}

TEST_F(Revenue, RemunerationRevenueRows) {
    QString kasir = "1", from = kFrom, to = kTo, ruangan, dokter, nama = "Sri", view = "false";
    defaultInstance<frmCRLaporanPendapatanRemun>().CetakLaporanPendapatan(kasir, from, to, ruangan, dokter, nama,
                                                                          view);
    endRequest();
    ASSERT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
    const auto& doc = onlyJob().document;
    // Medical-fee rows in the window, each once: PD-B's second bill does not repeat its lines, nor does
    // PD-E's receipt paid two ways.
    EXPECT_EQ(column(doc, "fldnoregistrasi"),
              (QStringList{"2412000001", "2412000001", "2412000002", "2412000002", "2412000005"}));
    EXPECT_EQ(column(doc, "fldsbm").count("-"), 1); // the line of the cancelled bill, which has no receipt
    // "v" marks only the third and fifth rows.
    EXPECT_EQ(column(doc, "fldcc"), (QStringList{"-", "-", "v", "-", "v"}));
    EXPECT_EQ(doc.textOf("txtPeriode"), "Periode : " + kFrom + " s/d " + kTo);
}

TEST_F(Revenue, RoomDetailWholeDaysAndPaymentStatus) {
    struct Case {
        QString kelompok, pegawai;
        QStringList status;
        QString type, by;
    };
    // Employee "3" prints as SRI WAHYUNI, while "999" or none prints "-". Group "" reads all
    // types, "3" insurance only, and "99" gives no rows with its own title.
    const Case cases[] = {
        {"", "3", {"Sudah", "Sudah", "Belum", "Belum"}, "SEMUA TIPE PASIEN", "SRI WAHYUNI"},
        {"3", "999", {"Sudah", "Belum"}, "TIPE PASIEN ASURANSI", "-"},
        {"99", "", {}, "TIPE PASIEN SEMUA", "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kelompok.toStdString());
        recorder.clear();
        // The start lies after the end on the same day, yet rows come back and the period prints
        // as the whole of 04/12/2024. Both bounds widen to full days and print as dd/MM/yyyy.
        QString from = "2024-12-04 15:00", to = "2024-12-04 08:00", ruangan, kelompok = c.kelompok,
                pegawai = c.pegawai, view = "false";
        report_window::beginCall();
        defaultInstance<frmCRCetakLaporanPendapatanRuanganDetail>().CetakLaporanPendapatanRuanganDetail(
            from, to, ruangan, kelompok, pegawai, view);
        endRequest();
        ASSERT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
        EXPECT_EQ(onlyJob().printer, "Lap-Ruangan");
        EXPECT_EQ(column(onlyJob().document, "fldstatusbayar"), c.status);
        expectTexts(onlyJob().document, {{"txtTipePasien", c.type},
                                         {"txtDicetakOleh", c.by},
                                         {"txtPeriode", "04/12/2024 00:00:00  s/d  04/12/2024 23:59:59"}});
    }
    // An error ends the call without a message.
    recorder.clear();
    // A start that is no date fails the call: nothing is delivered and no job is printed.
    QString from = "kemarin", to = "2024-12-04", ruangan, kelompok, pegawai, view = "false";
    report_window::beginCall();
    defaultInstance<frmCRCetakLaporanPendapatanRuanganDetail>().CetakLaporanPendapatanRuanganDetail(
        from, to, ruangan, kelompok, pegawai, view);
    EXPECT_FALSE(lastOutcome().delivered);
    EXPECT_TRUE(recorder.jobs().isEmpty());
}

TEST_F(Revenue, AdministrationFeesAlwaysPreview) {
    // The same text goes in as the first, doctor and room arguments. Both "1" and "999" yield the
    // same single row, so in this data those arguments do not narrow the list.
    for (const QString kpid : {"1", "999"}) {
        QString p0 = kpid, from = "2024-12-01", to = "2024-12-31", by = "Sri Wahyuni", dokter = kpid, libur,
                ruangan = kpid;
        report_window::beginCall();
        defaultInstance<frmCRLaporanPendapatanAdminMaterai>().CetakLaporan(p0, from, to, by, dokter, libur, ruangan);
        endRequest();
        EXPECT_TRUE(lastOutcome().delivered);
    }
    // CetakLaporan takes no view flag, and both calls only preview.
    EXPECT_TRUE(recorder.jobs().isEmpty());
    const auto shown = previews<frmCRLaporanPendapatanAdminMaterai>();
    // Exactly one preview per call; nothing closed the first one before the second call.
    ASSERT_EQ(shown.size(), 2);
    for (auto* window : shown) {
        const auto doc = window->reportAt(0)->render();
        // Sub-type 1296 only, the last second of the last day in, the registration's last room.
        EXPECT_EQ(column(doc, "fldnoregistrasi"), QStringList{"2412000004"});
        EXPECT_EQ(column(doc, "fldnamaruangan"), QStringList{"Melati"});
        EXPECT_EQ(column(doc, "fldhargajual"), QStringList{"6,000.00"});
        // The period prints as year, abbreviated month and day with two trailing spaces, the bare
        // end date taking in its last second.
        expectTexts(doc, {{"txtPeriode", "Periode : 2024 Des 01 s/d 2024 Des 31  "},
                          {"txtDicetakOleh", "Sri Wahyuni"},
                          {"txtVersi", kVersion},
                          {"txtKontakRs", "Email. info@velmara.example, Website www.velmara.example"}});
    }
}

} // namespace
} // namespace revenuetest
