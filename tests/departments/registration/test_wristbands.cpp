// The adult and baby wristbands and the photo label against the test database.
#include "departments/registration/frmCetakPendaftaran.h"
#include "departments/router/Reasons.h"
#include "tests/departments/registration/sheets_fixture.h"

#include <QComboBox>
#include <QStandardPaths>

namespace registrationsheets {
namespace {

using report_window::defaultInstance;
using Wristbands = SheetTest;

// Selects which of the window's three print methods the call helper below dispatches to.
enum class Method { Adult, Baby, PhotoLabel };

// Takes its strings by value and passes local copies to the window's reference parameters, so any
// change the methods make is discarded. All calls share the default window instance.
void call(Method method, QString noreg, QString view, QString qty) {
    auto& window = defaultInstance<frmCetakPendaftaran>();
    switch (method) {
    case Method::Adult: return window.cetakGelangPasien(noreg, view, qty);
    case Method::Baby: return window.cetakGelangBayi(noreg, view, qty);
    case Method::PhotoLabel: return window.cetakLabelPasien_3(noreg, view, qty);
    }
}

// Copy-count parsing. "2.5" gives 3 bands and "-2" gives 1. Text, empty input and "40000" are
// refused with kBadCopyCount. The photo label prints one copy for "abc" but still refuses 40000.
TEST_F(Wristbands, CopiesAndRefusals) {
    struct Case {
        Method method;
        QString qty;
        int copies; // 0: nothing printed
        QString reason;
        QString printer;
    };
    const Case cases[] = {
        {Method::Adult, "3", 3, {}, "Gelang"},
        {Method::Adult, "2.5", 3, {}, "Gelang"},
        {Method::Adult, "-2", 1, {}, "Gelang"},
        {Method::Adult, "abc", 0, departments::router::kBadCopyCount, {}},
        {Method::Adult, "", 0, departments::router::kBadCopyCount, {}},
        {Method::Adult, "40000", 0, departments::router::kBadCopyCount, {}},
        {Method::Baby, "2", 2, {}, "GelangBayi"},
        {Method::Baby, "x", 0, departments::router::kBadCopyCount, {}},
        {Method::PhotoLabel, "abc", 1, {}, "Label"},
        {Method::PhotoLabel, "2", 2, {}, "Label"},
        {Method::PhotoLabel, "40000", 0, departments::router::kBadCopyCount, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((QString::number(int(c.method)) + "/" + c.qty).toStdString());
        nextCall();
        // Budi has two address rows: still one band per copy.
        call(c.method, "2501000201", "false", c.qty);
        endRequest();
        // A copy count of 0 in the table marks a refusal: nothing delivered, the expected reason,
        // and no job recorded.
        if (c.copies == 0) {
            EXPECT_FALSE(outcome().delivered);
            EXPECT_EQ(outcome().reason, c.reason);
            EXPECT_TRUE(recorder.jobs().isEmpty());
            continue;
        }
        ASSERT_TRUE(outcome().delivered) << outcome().reason.toStdString();
        EXPECT_EQ(onlyJob().printer, c.printer);
        // One name per band or label (the baby band has no record number).
        const char* name = c.method == Method::PhotoLabel ? "namapasien" : "namapasiens";
        EXPECT_EQ(onlyJob().document.textsOf(name).size(), c.copies);
    }
}

// The band name is upper case with the sex mark in parentheses and no space before it. An unknown
// birth date stays empty. The record number prints at its stored length: 8, 6 or 10 digits here.
TEST_F(Wristbands, NameMarkAndRecordNumber) {
    struct Case {
        Method method;
        QString noreg, name, birth, nocm;
    };
    const Case cases[] = {
        {Method::Adult, "2501000201", "BUDI SANTOSO(L)", "05-11-1990", "12345678"},
        {Method::Adult, "2501000202", "SITI AMINAH(P)", "", "123456"},
        {Method::Adult, "2501000203", "ANI", "03-02-2001", "1234567890"},
        // The baby's band leaves the record number unbound.
        {Method::Baby, "2501000201", "BUDI SANTOSO(L)", "05-11-1990", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.noreg.toStdString());
        nextCall();
        // One copy, so each field holds a single text that textOf can read.
        call(c.method, c.noreg, "false", "1");
        endRequest();
        ASSERT_TRUE(outcome().delivered) << outcome().reason.toStdString();
        expectTexts(onlyJob().document, {{"namapasiens", c.name}, {"tgllahirs", c.birth}, {"nocm", c.nocm}});
    }
}

// What a scanner reads from the band: the adult band its record number, the
// baby band (printed on the mother's registration) nothing at all.
TEST_F(Wristbands, OnlyTheAdultBandScansAsARecord) {
    // Skipped up front, since every case needs zbarimg to decode.
    if (QStandardPaths::findExecutable("zbarimg").isEmpty()) GTEST_SKIP() << "zbarimg missing";
    struct Case {
        Method method;
        QStringList symbols;
        QString label;
    };
    const Case cases[] = {
        {Method::Adult, {"12345678"}, "No. RM"},
        {Method::Baby, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.method));
        nextCall();
        call(c.method, "2501000201", "false", "1");
        endRequest();
        ASSERT_TRUE(outcome().delivered) << outcome().reason.toStdString();
        const auto& doc = onlyJob().document;
        EXPECT_EQ(testsupport::department::decodeBarcodes(doc, dir.path()), c.symbols);
        EXPECT_EQ(doc.textOf("txtLblRm"), c.label);
        // The record number appears as plain text only on the adult band. Both bands carry the
        // same birth date.
        EXPECT_EQ(doc.pageTexts(0).contains("12345678"), c.method == Method::Adult);
        EXPECT_EQ(doc.textOf("tgllahirs"), "05-11-1990");
    }
}

// The photo label uses mixed case with a space before the sex mark. Its age line uses slashes and
// ends with a trailing space.
TEST_F(Wristbands, PhotoLabelTexts) {
    call(Method::PhotoLabel, "2501000201", "false", "1");
    endRequest();
    ASSERT_TRUE(outcome().delivered) << outcome().reason.toStdString();
    expectTexts(onlyJob().document, {{"nocm", "12345678"},
                                     {"namapasien", "Budi Santoso (L)"},
                                     {"umur", "05/11/1990 (34 Th 2 Bln 1 Hr) "}});
}

// Each method must refuse an unknown registration with kNoData and record no job.
TEST_F(Wristbands, UnknownRegistrationPrintsNothing) {
    for (Method method : {Method::Adult, Method::Baby, Method::PhotoLabel}) {
        nextCall();
        call(method, "2599999999", "false", "1");
        endRequest();
        EXPECT_FALSE(outcome().delivered);
        EXPECT_EQ(outcome().reason, report_window::kNoData);
        EXPECT_TRUE(recorder.jobs().isEmpty());
    }
}

TEST_F(Wristbands, PreviewPrintButtonPrintsTheBandItFilled) {
    // View "False" with a capital F does not print directly: a preview window opens and no job is
    // recorded.
    call(Method::Baby, "2501000201", "False", "1");
    auto shown = previews<frmCetakPendaftaran>();
    ASSERT_EQ(shown.size(), 1);
    ASSERT_TRUE(recorder.jobs().isEmpty());
    // The print button sends to whatever printer name the combo's edit text holds, so it is set
    // before the click.
    shown.first()->cboPrinter().setEditText("GelangBayi");
    shown.first()->cmdCetak_Click();
    ASSERT_EQ(recorder.jobs().size(), 1);
    EXPECT_EQ(recorder.jobs().first().printer, "GelangBayi");
    // The job carries the band the preview already filled, with the same name as a direct print of
    // this registration.
    EXPECT_EQ(recorder.jobs().first().document.textOf("namapasiens"), "BUDI SANTOSO(L)");
}

} // namespace
} // namespace registrationsheets
