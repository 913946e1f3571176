// The deposit demand letter.
#include "common/format/Format.h"
#include "departments/cashier/frmCRSuratTagihanDeposit.h"
#include "tests/departments/cashier/test_documents_fixture.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSqlQuery>

namespace cashierdocs {
namespace {

using report_window::defaultInstance;
using report_window::lastOutcome;

// Drives the deposit letter's Cetak through its default instance. The amounts are passed as text,
// as a caller would type them.
class SuratTagihanDeposit : public DocumentTest {
protected:
    void print(QString noreg, QString total, QString deposit, QString view = "false") {
        report_window::beginCall();
        defaultInstance<frmCRSuratTagihanDeposit>().Cetak(noreg, total, deposit, view);
        endRequest();
    }

    // The database server's date, which the letter is dated with.
    static QString serverToday() {
        // The letter's date comes from the database server, so the expected text is built from the
        // server's current_date and not the workstation clock.
        QSqlQuery query(testsupport::connect());
        EXPECT_TRUE(query.exec("SELECT current_date") && query.next());
        return common::format::Format(query.value(0), "dddd dd MMMM yyyy");
    }
};

TEST_F(SuratTagihanDeposit, TheLetterAndItsAmounts) {
    struct Case {
        const char* what;
        QString total, deposit;
        QString remaining;
    };
    // The remaining amount is total minus deposit, held at zero when the deposit is larger, and
    // shown with two decimals. The third case passes grouped digits, which are parsed in the
    // workstation's locale.
    const Case cases[] = {
        {"the difference still to pay", "300", "100", "200.00"},
        {"never below zero", "100", "300", "0.00"},
        {"amounts in the workstation's format", "1,500,000.50", "500,000", "1,000,000.50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        recorder.clear();
        print("2402000010", c.total, c.deposit);
        EXPECT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
        // A delivered letter goes to the "Lap-Pulang" printer.
        EXPECT_EQ(onlyJob().printer, "Lap-Pulang");
        // Total and deposit are expected in formatAmount's form of the parsed value, so this check
        // holds in any workstation locale.
        expectTexts(onlyJob().document,
                    {{"txtTotal", common::format::formatAmount(QLocale().toDouble(c.total))},
                     {"txtDeposit", common::format::formatAmount(QLocale().toDouble(c.deposit))},
                     {"txtSisa", c.remaining}});
    }
    // After the loop the recorded document is the last case's, which is why txtTotal is the
    // grouped 1,500,000.50.
    expectTexts(onlyJob().document,
                {{"txtNamaRs", "Rumah Sakit Umum Daerah Velmara"},
                 {"txtKontakRs", "Email. info@velmara.example, Website www.velmara.example"},
                 {"txtTempatTanggal", "Velmara, " + serverToday()},
                 {"txtTglRegistrasi", "Kamis, 01 Februari 2024"},
                 {"txtNoCm", "00020001"},
                 {"txtNamaPasien", "DEWI KARTIKA"},
                 {"txtNamaPasien2", "DEWI KARTIKA"},
                 {"txtRuangan", "MELATI"},
                 {"txtTotal", "1,500,000.50"}});
}

TEST_F(SuratTagihanDeposit, TodayHasNoCommaAfterItsDayName) {
    print("2402000010", "300", "100");
    // The place line must be the city, a day name, a two-digit day, a capitalised month and a
    // four-digit year, with no comma after the day name.
    const QString place = onlyJob().document.textOf("txtTempatTanggal");
    EXPECT_TRUE(QRegularExpression(
                    "^Velmara, (Minggu|Senin|Selasa|Rabu|Kamis|Jumat|Sabtu) \\d\\d [A-Z][a-z]+ \\d{4}$")
                    .match(place)
                    .hasMatch())
        << place.toStdString();
}

TEST_F(SuratTagihanDeposit, WhatTheRegistrationLacksPrintsAsDashes) {
    print("2402000011", "300", "100"); // a patient without a name
    // Only the missing name becomes "-"; the number and room of the same registration still print.
    expectTexts(onlyJob().document,
                {{"txtNamaPasien", "-"}, {"txtNoCm", "00020003"}, {"txtRuangan", "MELATI"}});

    recorder.clear();
    // An unknown registration still delivers a letter. Every patient field is "-", the
    // registration date is empty, and the place line keeps only the city and a trailing space. The
    // remaining amount is still worked out from the given 300 and 100.
    print("2499999999", "300", "100");
    EXPECT_TRUE(lastOutcome().delivered);
    expectTexts(onlyJob().document, {{"txtNamaPasien", "-"},
                                     {"txtNamaPasien2", "-"},
                                     {"txtNoCm", "-"},
                                     {"txtRuangan", "-"},
                                     {"txtTglRegistrasi", ""},
                                     {"txtTempatTanggal", "Velmara, "},
                                     {"txtSisa", "200.00"}});
}

TEST_F(SuratTagihanDeposit, AnAmountThatIsNoNumberGivesNoLetter) {
    // An empty or non-numeric amount on either side stops the letter: no job, no delivered
    // outcome.
    for (const auto& [total, deposit] :
         {std::pair<QString, QString>{"300", ""}, {"", "100"}, {"tiga ratus", "100"}}) {
        SCOPED_TRACE((total + "/" + deposit).toStdString());
        recorder.clear();
        print("2402000010", total, deposit);
        EXPECT_TRUE(recorder.jobs().isEmpty());
        EXPECT_FALSE(lastOutcome().delivered);
    }
    // Not even a preview opens for such amounts.
    EXPECT_TRUE(previews<frmCRSuratTagihanDeposit>().isEmpty());
}

TEST_F(SuratTagihanDeposit, OnlyExactlyFalsePrints) {
    // "False" is not the exact text "false", so the call previews instead of printing.
    print("2402000010", "300", "100", "False");
    EXPECT_TRUE(recorder.jobs().isEmpty());
    ASSERT_EQ(previews<frmCRSuratTagihanDeposit>().size(), 1);
    // The preview preselects the same printer a direct print uses.
    EXPECT_EQ(previews<frmCRSuratTagihanDeposit>()[0]->cboPrinter().currentText(), "Lap-Pulang");
    EXPECT_EQ(previews<frmCRSuratTagihanDeposit>()[0]->windowTitle(), "Halvenor");
}

} // namespace
} // namespace cashierdocs
