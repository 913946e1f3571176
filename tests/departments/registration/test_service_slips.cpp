// The service slips and the support-unit order slip against the test database.
#include "common/words/Terbilang.h"
#include "departments/registration/frmBuktiLayananOrder.h"
#include "departments/registration/frmCetakPendaftaran.h"
#include "platform/desktop/MessageBox.h"
#include "service/db/Koneksi.h"
#include "tests/departments/registration/registration_fixture.h"

#include <QDate>

#include <functional>

namespace registrationdocs {
namespace {

using report_window::defaultInstance;
using ServiceSlips = DocumentTest;

// With view "false" the slip goes straight to the "Layanan" printer. endRequest closes the request
// before the outcome is read.
TEST_F(ServiceSlips, GeneralSlipListsEveryLineButTheDeposit) {
    QString noreg = "2501000101", officer = "2", view = "false";
    // The method takes every argument by non-const reference, so each argument is passed as a
    // named local QString.
    defaultInstance<frmCetakPendaftaran>().cetakBuktiLayanan(noreg, officer, view);
    endRequest();
    ASSERT_TRUE(outcome().delivered) << outcome().reason.toStdString();
    EXPECT_EQ(onlyJob().printer, "Layanan");
    const auto& doc = onlyJob().document;
    // In service order; the prescription line stays, the deposit never shows.
    EXPECT_EQ(doc.textsOf("namaproduk"),
              QStringList({"Konsultasi Dokter Umum", "Paracetamol 500 mg", "Rontgen Thorax"}));
    // Prices are formatted with thousands separators and two decimals. Each index lines up with
    // the same index in namaproduk, so index 1 is the 500.00 prescription line.
    EXPECT_EQ(doc.textsOf("hargasatuan"), QStringList({"50,000.00", "500.00", "150,000.00"}));
    EXPECT_EQ(doc.textsOf("ruanganperiksa2"), QStringList({"Poli Umum", "Poli Umum", "Poli Gigi"}));
    // The expected age is built with the same AgeText helper and today's date, so the assertion
    // follows the calendar rather than a fixed string.
    const QString today = QDate::currentDate().toString("yyyy/MM/dd");
    expectTexts(doc, {{"txtPetugas", "RINA KARTIKA"},
                      {"namapenjamin", "BPJS Kesehatan"},
                      {"fldKamar", "Kamar 101"},
                      {"txtUmur", common::words::AgeText(service::db::DbConnection(), "1980/05/17", today)}});
}

// An officer id that is unknown, names nobody, is empty or is not a number still prints the slip,
// with "-" as the officer. An unknown registration prints nothing and gives the reason "Data tidak
// ditemukan".
TEST_F(ServiceSlips, OfficerAndKeyCases) {
    struct Case {
        QString noreg, officer;
        bool delivered;
        QString officerText, age;
        int lines;
    };
    const Case cases[] = {
        {"2501000101", "99", true, "-", {}, 3}, // no such employee
        {"2501000101", "3", true, "-", {}, 3},  // an employee without a name
        {"2501000101", "", true, "-", {}, 3},   // no officer id, or one that is no number
        {"2501000101", "abc", true, "-", {}, 3},
        {"2501000104", "2", true, "RINA KARTIKA", "-",
         0}, // a registration without service lines still prints
        {"2599999999", "2", false, {}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.noreg + "/" + c.officer).toStdString());
        recorder.clear();
        QString noreg = c.noreg, officer = c.officer, view = "false";
        report_window::beginCall();
        defaultInstance<frmCetakPendaftaran>().cetakBuktiLayanan(noreg, officer, view);
        // endRequest runs before the outcome is read, exactly as in the single-slip test above.
        endRequest();
        EXPECT_EQ(outcome().delivered, c.delivered);
        if (!c.delivered) {
            EXPECT_EQ(outcome().reason, "Data tidak ditemukan");
            EXPECT_TRUE(recorder.jobs().isEmpty());
            continue;
        }
        const auto& doc = onlyJob().document;
        EXPECT_EQ(doc.textOf("txtPetugas"), c.officerText);
        EXPECT_EQ(doc.textsOf("namaproduk").size(), c.lines);
        // A null age means "do not check". Only the registration without service lines expects "-"
        // for the age.
        if (!c.age.isNull()) EXPECT_EQ(doc.textOf("txtUmur"), c.age);
    }
}

// An officer id the workstation sent empty or mistyped names nobody: the
// slip prints with "-" as its officer, and no box holds the workstation.
TEST_F(ServiceSlips, AnOfficerIdThatIsNoNumberPrintsADash) {
    // The observer records the text of every message box the slips try to show, so the test can
    // require that none appeared.
    QStringList boxes;
    platform::desktop::setMessageBoxObserver(
        [&boxes](const QString& text, const QString&, platform::desktop::Icon) { boxes << text; });
    // These are the three other slips that take an officer id: dental, room and support-unit
    // order. Each lambda fixes the other arguments to values known to print.
    const std::function<void(QString&)> slips[] = {
        [](QString& officer) {
            QString noreg = "2501000101", nocm = "x", view = "false";
            defaultInstance<frmCetakPendaftaran>().cetakBuktiDental(noreg, officer, nocm, view);
        },
        [](QString& officer) {
            QString noreg = "2501000101", unit = "", view = "false";
            defaultInstance<frmCetakPendaftaran>().cetakBuktiLayananRuangan(noreg, officer, unit, view);
        },
        [](QString& officer) {
            QString order = "OR2501000001", view = "false";
            defaultInstance<frmBuktiLayananOrder>().Cetak(order, officer, view);
        },
    };
    // "2x" starts with a digit but is not a whole number. It must still be treated like an empty
    // or purely alphabetic id.
    for (const QString id : {"", "abc", "2x"}) {
        for (std::size_t slip = 0; slip < std::size(slips); ++slip) {
            SCOPED_TRACE(id.toStdString() + " / slip " + std::to_string(slip));
            recorder.clear();
            boxes.clear();
            QString officer = id;
            report_window::beginCall();
            // Every id/slip pair starts from an empty recorder and box list, so a single failure
            // message names exactly one combination.
            slips[slip](officer);
            endRequest();
            ASSERT_TRUE(outcome().delivered) << outcome().reason.toStdString();
            EXPECT_EQ(onlyJob().document.textOf("txtPetugas"), "-");
            EXPECT_TRUE(boxes.isEmpty()) << boxes.join(" | ").toStdString();
        }
    }
    // The observer captures the local list by reference. Clearing it here stops later code from
    // writing into that list after this test returns.
    platform::desktop::setMessageBoxObserver({});
}

// The dental slip goes to the "Dental" printer and carries exactly one "nocm" text per
// registration, whatever the nocm argument ("x" here) says.
TEST_F(ServiceSlips, DentalSlipOnePerRegistration) {
    struct Case {
        QString noreg;
        bool delivered;
        Texts texts;
    };
    const Case cases[] = {
        {"2501000101", true,
         {{"namapasien", "Budi Santoso"},
          {"jeniskelamin", "Laki-laki"},
          {"penjamin", "BPJS Kesehatan"},
          {"alamatlengkap", "Jl. Kenari 5"},
          {"txtPetugas", "RINA KARTIKA"}}},
        // Without an address row or a guarantor: the patient group, a blank address.
        {"2501000102", true, {{"penjamin", "BPJS PBI"}, {"alamatlengkap", ""}, {"txtUmur", ""}}},
        {"2599999999", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.noreg.toStdString());
        recorder.clear();
        // The officer is fixed to "2" so that txtPetugas can be compared with a named employee in
        // the first case.
        QString noreg = c.noreg, officer = "2", nocm = "x", view = "false";
        report_window::beginCall();
        defaultInstance<frmCetakPendaftaran>().cetakBuktiDental(noreg, officer, nocm, view);
        endRequest();
        EXPECT_EQ(outcome().delivered, c.delivered);
        if (!c.delivered) continue;
        EXPECT_EQ(onlyJob().printer, "Dental");
        EXPECT_EQ(onlyJob().document.textsOf("nocm").size(), 1);
        expectTexts(onlyJob().document, c.texts);
    }
}

// The unit argument picks which service lines the room slip prints, and the method can rewrite the
// caller's variable.
TEST_F(ServiceSlips, RoomSlipByUnit) {
    struct Case {
        QString unit;
        bool delivered;
        QStringList products;
        QString unitAfter; // the caller's value afterwards
    };
    // Worked cases: the upper-case prefix "ORDERRADIOLOGI" is removed from "ORDERRADIOLOGIAPD-1G",
    // leaving "APD-1G" in the caller's variable and only the X-ray line. Unit "5" prints with no
    // lines at all. The lower-case form is not removed and is refused.
    const Case cases[] = {
        {"", true, {"Konsultasi Dokter Umum", "Rontgen Thorax"}, ""}, // no prescription line, no deposit
        {"1", true, {"Konsultasi Dokter Umum"}, "1"},
        {"ORDERRADIOLOGIAPD-1G", true, {"Rontgen Thorax"}, "APD-1G"},
        {"5", true, {}, "5"},
        // The same letters in lower case are a unit id, which is no number here.
        {"orderradiologiAPD-1G", false, {}, "orderradiologiAPD-1G"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit.toStdString());
        recorder.clear();
        QString noreg = "2501000101", officer = "2", unit = c.unit, view = "false";
        report_window::beginCall();
        defaultInstance<frmCetakPendaftaran>().cetakBuktiLayananRuangan(noreg, officer, unit, view);
        endRequest();
        EXPECT_EQ(outcome().delivered, c.delivered) << outcome().reason.toStdString();
        // Checked for every case, including refusals. Only the upper-case prefix form changes the
        // variable.
        EXPECT_EQ(unit, c.unitAfter);
        if (!c.delivered) {
            EXPECT_TRUE(recorder.jobs().isEmpty());
            continue;
        }
        EXPECT_EQ(onlyJob().printer, "Ruangan");
        EXPECT_EQ(onlyJob().document.textsOf("namaproduk"), c.products);
    }
}

// With an empty unit the room slip fills the hospital header fields. The order slip below leaves
// txtNamaRs empty.
TEST_F(ServiceSlips, RoomSlipTexts) {
    QString noreg = "2501000101", officer = "2", unit = "", view = "false";
    defaultInstance<frmCetakPendaftaran>().cetakBuktiLayananRuangan(noreg, officer, unit, view);
    endRequest();
    ASSERT_TRUE(outcome().delivered);
    const auto& doc = onlyJob().document;
    expectTexts(doc, {{"txtNamaRs", "Rumah Sakit Umum Daerah Velmara"},
                      {"txtAlamatRs", "Jl. Merdeka No. 10, 40111, Tlpn. (022) 555-0100, Fax. (022) 555-0101"},
                      {"txtKontakRs", "Email. info@velmara.example, Website www.velmara.example"},
                      // birth date first, then the age on the visit's date
                      {"txtUmur", "17-05-1980 (44 thn 7 bln 20 hari)"},
                      {"dktrdpjp", "dr. Sari Utami"},
                      {"ruangakhir", "Poli Umum"},
                      {"alamatlengkap", "Jl. Kenari 5"}});
    // The doctor field has one entry per printed line. The second line shows " - ", with a space
    // on each side.
    EXPECT_EQ(doc.textsOf("fldDokter"), QStringList({"dr. Sari Utami", " - "}));
    EXPECT_EQ(doc.textOf("fldKamar"), "Kamar 101");
    // The discounts follow line order: none on the consultation and 10,000.00 on the X-ray line.
    EXPECT_EQ(doc.textsOf("diskon"), QStringList({"0.00", "10,000.00"}));
    // The room slip leaves the total field unbound.
    EXPECT_EQ(doc.textsOf("total"), QStringList({"", ""}));
}

// Order slips go to the "Ruangan" printer. When an order has no rows, the age field shows "-"
// instead of a birth date.
TEST_F(ServiceSlips, OrderSlip) {
    struct Case {
        QString order;
        bool delivered;
        QStringList products, totals;
        QString birth;
    };
    // Products and totals are index-aligned: 300,000.00 belongs to the X-ray line and 0.00 to the
    // consultation.
    const Case cases[] = {
        {"OR2501000001", true, {"Rontgen Thorax", "Konsultasi Dokter Umum"}, {"300,000.00", "0.00"}, "17-05-1980"},
        {"OR2501000002", true, {}, {}, "-"}, // an order without services
        {"OR2501000003", true, {}, {}, "-"}, // a registration without an employee gives no rows
        {"OR2599999999", false, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order.toStdString());
        recorder.clear();
        QString order = c.order, officer = "2", view = "false";
        report_window::beginCall();
        defaultInstance<frmBuktiLayananOrder>().Cetak(order, officer, view);
        endRequest();
        EXPECT_EQ(outcome().delivered, c.delivered);
        if (!c.delivered) {
            EXPECT_EQ(outcome().reason, "Data tidak ditemukan");
            EXPECT_TRUE(recorder.jobs().isEmpty());
            continue;
        }
        EXPECT_EQ(onlyJob().printer, "Ruangan");
        const auto& doc = onlyJob().document;
        EXPECT_EQ(doc.textsOf("namaproduk"), c.products);
        EXPECT_EQ(doc.textsOf("total"), c.totals);
        EXPECT_EQ(doc.textOf("txtUmur"), c.birth);
        EXPECT_EQ(doc.textOf("txtPetugas"), "RINA KARTIKA");
    }
}

// Line-level and header fields of one known order. The call runs without beginCall and only the
// rendered document is read.
TEST_F(ServiceSlips, OrderSlipLines) {
    QString order = "OR2501000001", officer = "2", view = "false";
    defaultInstance<frmBuktiLayananOrder>().Cetak(order, officer, view);
    endRequest();
    const auto& doc = onlyJob().document;
    // Unit prices and discounts follow the same line order as the products in OrderSlip: X-ray
    // first, then consultation.
    EXPECT_EQ(doc.textsOf("hargasatuan"), QStringList({"150,000.00", "0.00"}));
    EXPECT_EQ(doc.textsOf("diskon"), QStringList({"10,000.00", "0.00"}));
    EXPECT_EQ(doc.textsOf("asalrujukan"), QStringList({"-"}));
    EXPECT_EQ(doc.textsOf("fldKamar"), QStringList({"-"}));
    expectTexts(doc, {{"ruanganperiksa", "Radiologi"},
                      {"ruangakhir", "Poli Umum"},
                      {"fldDokter", "dr. Sari Utami"},
                      {"fldSumTotal", "300,000.00"},
                      {"alamatlengkap", "Jl. Kenari 5"},
                      {"txtNamaRs", ""}});
}

} // namespace
} // namespace registrationdocs
