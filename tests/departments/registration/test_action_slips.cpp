// The per-action, service-fee and surgery slips against the test database.
#include "common/words/Terbilang.h"
#include "departments/registration/frmCetakPendaftaran.h"
#include "platform/desktop/MessageBox.h"
#include "service/db/Koneksi.h"
#include "tests/departments/registration/sheets_fixture.h"

#include <QCoreApplication>
#include <QDate>

#include <functional>

namespace registrationsheets {
namespace {

using report_window::defaultInstance;
using ActionSlips = SheetTest;

// The expected age is computed from today's date, the same way the slip computes it, so the
// expectation stays right as the calendar moves on.
QString ageToday(const QString& birth) {
    return common::words::AgeText(service::db::DbConnection(), birth,
                                  QDate::currentDate().toString("yyyy/MM/dd"));
}

TEST_F(ActionSlips, PerRegistrationFilters) {
    struct Case {
        QString room, product;
        QStringList products, discounts;
    };
    // Worked from the fixture. With no filters the lines run PP-4 (5 Jan 09:30), PP-5, PP-2, then
    // PP-1, and PP-3, the deposit, is dropped. PP-4's discount is 1,000 × 3 = 3,000.00 and PP-1's
    // is 5,000 × 2 = 10,000.00. PP-2's null discount prints 0.00. Room 2 keeps only APD-1's lines,
    // product 20 keeps only PP-1, and room 2 with product 12 matches nothing, because PP-4 sits in
    // room 1.
    const Case cases[] = {
        // Every visit, oldest first, never the deposit; discount = unit discount x quantity.
        // The line without a quantity lists with no discount.
        {"", "", {"Rontgen Thorax", "Konsultasi Dokter", "Konsultasi Dokter", "Appendektomi"},
         {"3,000.00", "", "0.00", "10,000.00"}},
        {"2", "", {"Konsultasi Dokter", "Appendektomi"}, {"0.00", "10,000.00"}},
        {"", "20", {"Appendektomi"}, {"10,000.00"}},
        {"2", "12", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.room + "/" + c.product).toStdString());
        // Each case opens its own call, so onlyJob sees exactly this case's slip.
        nextCall();
        QString noreg = "2501000201", officer = "2", room = c.room, product = c.product, view = "false";
        defaultInstance<frmCetakPendaftaran>().cetakBuktiLayananRuanganPerTindakan(noreg, officer, room, product, view);
        endRequest();
        // ASSERT stops the case when nothing was delivered, so the job checks below never run
        // against an empty recorder.
        ASSERT_TRUE(outcome().delivered) << outcome().reason.toStdString();
        EXPECT_EQ(onlyJob().printer, "PerTindakan");
        const auto& doc = onlyJob().document;
        EXPECT_EQ(doc.textsOf("namaproduk"), c.products);
        EXPECT_EQ(doc.textsOf("diskon"), c.discounts);
        // Skipped for the empty case, where first() on an empty list would be undefined.
        if (!c.products.isEmpty()) {
            // The registration's doctor on every line; the clinic's visit has no room.
            EXPECT_EQ(doc.textsOf("namadokter").first(), "dr. Sari Utami");
            // Officer id 2 is Rina Kartika, printed in capitals.
            expectTexts(doc, {{"txtPetugas", "RINA KARTIKA"}, {"txtUmur", ageToday("1990/11/05")}});
        }
    }
}

TEST_F(ActionSlips, ByListKeys) {
    struct Case {
        QString keys;
        QStringList products, doctors, discounts;
    };
    // Keys are looked up individually. Lines still print in service order: PP-4 (5 Jan) comes
    // before PP-1 (6 Jan) whatever order the keys arrive in. PP-1's discount prints per unit
    // (5,000.00), not times its quantity of 2. The empty key in "PP-4||PP-2" matches nothing and
    // adds no line.
    const Case cases[] = {
        {"PP-1", {"Appendektomi"}, {"dr. Sari Utami"}, {"5,000.00"}},
        // In service order whatever the order of the keys; the deposit never, also when named.
        {"PP-1|PP-3|PP-4", {"Rontgen Thorax", "Appendektomi"}, {"", "dr. Sari Utami"}, {"1,000.00", "5,000.00"}},
        {"PP-4||PP-2", {"Rontgen Thorax", "Konsultasi Dokter"}, {"", ""}, {"1,000.00", "0.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys.toStdString());
        nextCall();
        // Officer 99 matches no staff row, so txtPetugas falls back to "-".
        QString keys = c.keys, officer = "99", room = "", view = "false";
        defaultInstance<frmCetakPendaftaran>().cetakBuktiLayananRuanganPerTindakanByNorec(keys, officer, room, view);
        endRequest();
        ASSERT_TRUE(outcome().delivered) << outcome().reason.toStdString();
        const auto& doc = onlyJob().document;
        EXPECT_EQ(doc.textsOf("namaproduk"), c.products);
        EXPECT_EQ(doc.textsOf("namadokter"), c.doctors);
        EXPECT_EQ(doc.textsOf("diskon"), c.discounts);
        // The header fields come from the registration rather than from the listed actions: the
        // first address by id, the class, and the registration's doctor as DPJP.
        expectTexts(doc, {{"txtPetugas", "-"},
                          {"txtUmur", "05-Nov-1990"},
                          {"txtNamaRs", "Rumah Sakit Umum Daerah Velmara"},
                          {"fldKelas", "Kelas I"},
                          {"alamatlengkap", "Jl. Kenari 5"},
                          {"dktrdpjp", "dr. Sari Utami"}});
    }
}

// An officer id the workstation sent empty or mistyped names nobody: each
// per-action slip prints with "-" as its officer, and no box holds the
// workstation.
TEST_F(ActionSlips, AnOfficerIdThatIsNoNumberPrintsADash) {
    QStringList boxes;
    platform::desktop::setMessageBoxObserver(
        [&boxes](const QString& text, const QString&, platform::desktop::Icon) { boxes << text; });
    // Each slip call goes through defaultInstance afresh, so all four slips print from the same
    // shared window.
    const auto window = []() -> frmCetakPendaftaran& { return defaultInstance<frmCetakPendaftaran>(); };
    // The lambdas take the officer by non-const reference, so each run passes a fresh local copy
    // of the id.
    const std::function<void(QString&)> slips[] = {
        [&](QString& officer) {
            QString noreg = "2501000201", room = "", product = "", view = "false";
            window().cetakBuktiLayananRuanganPerTindakan(noreg, officer, room, product, view);
        },
        [&](QString& officer) {
            QString keys = "PP-1|PP-2", room = "", view = "false";
            window().cetakBuktiLayananRuanganPerTindakanByNorec(keys, officer, room, view);
        },
        [&](QString& officer) {
            QString keys = "PP-1|PP-2", room = "", view = "false";
            window().cetakBuktiLayananJasa(keys, officer, room, view);
        },
        [&](QString& officer) {
            QString keys = "PP-1|PP-2", room = "", view = "false";
            window().cetakBuktiLayananRuanganBedah(keys, officer, room, view);
        },
    };
    // None of these ids is a whole number. "2x" checks that trailing text is not dropped to reach
    // staff id 2.
    for (const QString id : {"", "abc", "2x"}) {
        for (std::size_t slip = 0; slip < std::size(slips); ++slip) {
            SCOPED_TRACE(id.toStdString() + " / slip " + std::to_string(slip));
            nextCall();
            boxes.clear();
            QString officer = id;
            slips[slip](officer);
            endRequest();
            ASSERT_TRUE(outcome().delivered) << outcome().reason.toStdString();
            EXPECT_EQ(onlyJob().document.textOf("txtPetugas"), "-");
            EXPECT_FALSE(onlyJob().document.textsOf("namaproduk").isEmpty());
            // The observer has collected every message box text shown during the call, so an empty
            // list means no box came up.
            EXPECT_TRUE(boxes.isEmpty()) << boxes.join(" | ").toStdString();
        }
    }
    // Cleared because the observer captures the local list by reference, and later tests must not
    // write into it after this test returns.
    platform::desktop::setMessageBoxObserver({});
}

TEST_F(ActionSlips, KeysMatchingNothingPrintNothing) {
    // "PP-3" names only the deposit, which the slips never list. "" and "NOPE|" name no action at
    // all. Each of the three slips must then report kNoData.
    for (const QString& list : {QString("PP-3"), QString(""), QString("NOPE|")}) {
        SCOPED_TRACE(list.toStdString());
        nextCall();
        QString keys = list, officer = "2", room = "", view = "false";
        defaultInstance<frmCetakPendaftaran>().cetakBuktiLayananRuanganPerTindakanByNorec(keys, officer, room, view);
        endRequest();
        EXPECT_EQ(outcome().reason, report_window::kNoData);
        nextCall();
        defaultInstance<frmCetakPendaftaran>().cetakBuktiLayananJasa(keys, officer, room, view);
        endRequest();
        EXPECT_EQ(outcome().reason, report_window::kNoData);
        nextCall();
        defaultInstance<frmCetakPendaftaran>().cetakBuktiLayananRuanganBedah(keys, officer, room, view);
        endRequest();
        EXPECT_EQ(outcome().reason, report_window::kNoData);
        // Checked once per key list, after all three calls, since each call's recorder is cleared
        // by the next nextCall.
        EXPECT_TRUE(recorder.jobs().isEmpty());
    }
}

TEST_F(ActionSlips, ServiceFeeFromComponent94) {
    // Component-94 prices are read per listed action. PP-1's first row, PPD-1, gives 70,000.00
    // with a 2,000.00 discount, and PPD-9 is ignored. The doctor comes from PPP-1, the lower norec
    // of PP-1's two role-4 staff, which is staff 1.
    QString keys = "PP-1|PP-2|PP-4", officer = "1", room = "", view = "false";
    defaultInstance<frmCetakPendaftaran>().cetakBuktiLayananJasa(keys, officer, room, view);
    endRequest();
    ASSERT_TRUE(outcome().delivered) << outcome().reason.toStdString();
    EXPECT_EQ(onlyJob().printer, "PerTindakan");
    const auto& doc = onlyJob().document;
    EXPECT_EQ(doc.textsOf("namaproduk"), QStringList({"Rontgen Thorax", "Konsultasi Dokter", "Appendektomi"}));
    // No component-94 row, a null component price, the first of two rows.
    EXPECT_EQ(doc.textsOf("fldJasa"), QStringList({"0.00", "0.00", "70,000.00"}));
    EXPECT_EQ(doc.textsOf("fldDiskon"), QStringList({"0.00", "0.00", "2,000.00"}));
    // Lines with no role-4 staff print the doctor as " - ", with its spaces.
    EXPECT_EQ(doc.textsOf("fldDokter"), QStringList({" - ", " - ", "dr. Sari Utami"}));
    // The age on the first line's visit: Budi on 5 January 2025.
    expectTexts(doc, {{"txtUmur", "05-11-1990 (" +
                                      common::words::AgeTextShort(service::db::DbConnection(), "1990/11/05",
                                                                  "2025/01/05") +
                                      ") "},
                      {"dpjp", "dr. Andi Wijaya"},
                      {"fldKamar", "-"},
                      {"txtPetugas", "DR. SARI UTAMI"}});
}

TEST_F(ActionSlips, SurgeryFeeTotalsAndDoctor) {
    struct Case {
        QString keys;
        QStringList doctors;
        Texts fees;
    };
    // Fees sum the component prices times their quantities over the listed actions. Component 38
    // gives 20,000 × 2 = 40,000.00, component 35 gives 30,000 × 2 = 60,000.00, and component 21
    // gives 15,000.5 × 1 = 15,000.50. Adding PP-4's 1,000 × 3 brings the first to 43,000.00, while
    // the deposit's 999,999 is left out.
    const Case cases[] = {
        // In the ward the action's role-4 staff names the line; the consultation has none.
        {"PP-1|PP-2",
         {"", "dr. Sari Utami"},
         {{"jasasarana", "40,000.00"}, {"jasamedis", "60,000.00"}, {"anestesidr", "15,000.50"},
          {"jasaparamedis", "0.00"}, {"jasaumum", "0.00"}, {"jasaspesialis", "0.00"},
          {"jasaperawatanastesi", "0.00"}, {"jasaperawatinstr", "0.00"}}},
        // Over all listed actions together; the deposit's components count in none.
        // In the clinic the visit's doctor names the line.
        {"PP-1|PP-3|PP-4", {"dr. Andi Wijaya", "dr. Sari Utami"}, {{"jasasarana", "43,000.00"}, {"jasamedis", "60,000.00"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys.toStdString());
        nextCall();
        QString keys = c.keys, officer = "2", room = "", view = "false";
        defaultInstance<frmCetakPendaftaran>().cetakBuktiLayananRuanganBedah(keys, officer, room, view);
        endRequest();
        ASSERT_TRUE(outcome().delivered) << outcome().reason.toStdString();
        EXPECT_EQ(onlyJob().printer, "PerTindakan");
        const auto& doc = onlyJob().document;
        // Lines follow service order: PP-4 before PP-1, and PP-2 (15:30) before PP-1 (16:00).
        EXPECT_EQ(doc.textsOf("namadokter"), c.doctors);
        expectTexts(doc, c.fees);
        expectTexts(doc, {{"txtUmur", ageToday("1990/11/05")}, {"txtPetugas", "RINA KARTIKA"}});
        EXPECT_EQ(doc.textsOf("diskon").last(), "5,000.00"); // per unit, not times the quantity
    }
}

TEST_F(ActionSlips, VersionTextUnderTheSlips) {
    // The application version is saved first and put back at the end, so later tests see the
    // version they started with.
    const QString before = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion("Halvenor 2.4 uji");
    QString keys = "PP-1", officer = "2", room = "", view = "false";
    defaultInstance<frmCetakPendaftaran>().cetakBuktiLayananRuanganBedah(keys, officer, room, view);
    endRequest();
    ASSERT_TRUE(outcome().delivered);
    EXPECT_EQ(onlyJob().document.textOf("txtVersi"), "Halvenor 2.4 uji");
    QCoreApplication::setApplicationVersion(before);
}

} // namespace
} // namespace registrationsheets
