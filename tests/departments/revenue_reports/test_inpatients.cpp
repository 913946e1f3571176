// The deposits of discharged inpatients and the inpatients still in care:
// which visits they list, the running bill and its stamp duty, the days in
// care, and the case-blind substring filters.
#include "departments/revenue_reports/frmCrPasienDalamPerawatan.h"
#include "departments/revenue_reports/frmCrPenerimaanDeposit.h"
#include "tests/departments/revenue_reports/receipts_fixture.h"

#include <QDate>

namespace receiptstest {
namespace {

using report_window::defaultInstance;
using report_window::lastOutcome;

// The registration number, record number and name filters passed to both reports; the default
// empty search is used where no filtering is wanted.
struct Search {
    QString noreg, noMr, nama;
};

// Each helper wraps one report call in beginCall and endRequest, so lastOutcome and the recorder
// describe that call alone.
class Inpatients : public ReceiptsTest {
protected:
    // The start is fixed at 2024-12-01 with login Dewi, and view "false" sends the report to the
    // printer, so onlyJob holds it.
    void deposits(const Search& s = {}, QString to = "2024-12-31", QString room = "", QString group = "") {
        QString from = "2024-12-01", noreg = s.noreg, noMr = s.noMr, nama = s.nama, login = "Dewi", view = "false";
        report_window::beginCall();
        defaultInstance<frmCrPenerimaanDeposit>().Cetak(from, to, room, group, noreg, noMr, nama, login, view);
        endRequest();
    }
    // The in-care report takes its period from the caller, since the fixture's in-care visits sit
    // relative to today.
    void inCare(QString from, QString to, const Search& s = {}, QString room = "", QString group = "") {
        QString noreg = s.noreg, noMr = s.noMr, nama = s.nama, login = "Dewi", view = "false";
        report_window::beginCall();
        defaultInstance<frmCrPasienDalamPerawatan>().Cetak(from, to, room, group, noreg, noMr, nama, login, view);
        endRequest();
    }
    // Midnight of today shifted by offset days, e.g. day(-10) is ten days ago at 00:00:00 and
    // day(1) is tomorrow's start.
    static QString day(int offset) {
        return QDate::currentDate().addDays(offset).toString("yyyy-MM-dd") + " 00:00:00";
    }
};

TEST_F(Inpatients, DepositsOfDischargedInpatientsRegisteredInThePeriod) {
    deposits();
    ASSERT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
    EXPECT_EQ(onlyJob().printer, "Lap-Penerimaan");
    const auto& doc = onlyJob().document;
    // Registered before the period (PD-J), still in care (PD-F, PD-G), no deposit (PD-C): not listed;
    // the bare end date takes the 31st's evening registration.
    EXPECT_EQ(column(doc, "fldnoregistrasi"), (QStringList{"2412000008", "2412000009"}));
    EXPECT_EQ(column(doc, "flddeposit"), (QStringList{"500,000.00", "100,000.00"}));
    EXPECT_EQ(column(doc, "fldnamarekanan"), (QStringList{"PT Maju", ""}));
    // Registration was 2024-12-02 09:00, so only whole days up to today's midnight count; if today
    // were 2024-12-12, daysTo gives 10 and the report shows 9.
    const int days = QDate(2024, 12, 2).daysTo(QDate::currentDate()) - 1; // 09:00 to today's start
    EXPECT_EQ(column(doc, "fldhari").value(0), QString::number(days));
    expectTexts(doc, {{"txtDicetakOleh", "Dewi"},
                      {"txtPeriode", "Periode : 2024-12-01 s/d 2024-12-31"},
                      {"fldTotalDeposit", "600,000.00"}});
}

TEST_F(Inpatients, SubstringFiltersIgnoreCaseAndTakeWildcardsLiterally) {
    struct Case {
        const char* what;
        Search search;
        QStringList rows;
    };
    // The name filter ignores case, and % and _ match only themselves. "ika 1_0" finds nothing
    // even though "IKA 100%" is a stored name. Filters given together must all match.
    const Case cases[] = {
        {"registration number", {"0008", "", ""}, {"2412000008"}},
        {"record number", {"", "000", ""}, {"2412000008", "2412000009"}},
        {"name in another case", {"", "", "hadI"}, {"2412000008"}},
        {"a percent sign is a character", {"", "", "%"}, {"2412000009"}},
        {"with the rest of the name", {"", "", "IKA 100%"}, {"2412000009"}},
        {"an underscore is a character", {"", "", "ika 1_0"}, {}},
        {"all three", {"24", "0009", "ika"}, {"2412000009"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears earlier cases' jobs so onlyJob sees the job of this case alone.
        recorder.clear();
        deposits(c.search);
        EXPECT_EQ(column(onlyJob().document, "fldnoregistrasi"), c.rows);
    }
}

// A name that matches nothing still prints a job, with the letterhead and a zero total.
TEST_F(Inpatients, AnEmptyListStillPrintsLetterheadAndTitle) {
    deposits({"", "", "zzz"});
    ASSERT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
    const auto& doc = onlyJob().document;
    EXPECT_TRUE(column(doc, "fldnoregistrasi").isEmpty());
    expectTexts(doc, {{"txtNamaRs", "Rumah Sakit Umum Daerah Velmara"}, {"fldTotalDeposit", "0.00"}});
}

TEST_F(Inpatients, PatientsInCareWithTheirRunningBill) {
    // The window runs from ten days ago to tomorrow so it holds the in-care visits, including the
    // one registered today.
    inCare(day(-10), day(1));
    ASSERT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
    EXPECT_EQ(onlyJob().printer, "Lap-Penerimaan");
    const auto& doc = onlyJob().document;
    EXPECT_EQ(column(doc, "fldnoregistrasi"), (QStringList{"2412000006", "2412000007"}));
    struct Case {
        const char* column;
        QStringList values;
    };
    // PD-F: a 1,200,000 procedure with 10,000 discount and a deposit of 2 x 250,000, which is no charge;
    // PD-G: registered today.
    const Case cases[] = {
        {"fldhari", {"2", "0"}},
        {"fldtotal", {"1,200,000.00", "400,000.00"}},
        {"fldbiayaadmin", {"59,500.00", "20,000.00"}},
        {"fldbiayamaterai", {"6,000.00", "0.00"}},
        {"fldtotaltagihan", {"1,265,500.00", "420,000.00"}},
        {"flddiskon", {"10,000.00", "0.00"}},
        {"flddeposit", {"500,000.00", "0.00"}},
        {"fldtotalkabeh", {"755,500.00", "420,000.00"}},
        {"fldnamakelas", {"Kelas I", ""}},
        {"fldnamarekanan", {"", "PT Maju"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        EXPECT_EQ(column(doc, c.column), c.values);
    }
    expectTexts(doc, {{"txtPeriode", "Periode : " + day(-10) + " s/d " + day(1)}, {"txtDicetakOleh", "Dewi"}});
}

// The four totals straddle each stamp-duty step by one cent. Up to 500,000.99 carries none,
// 500,001.00 and 1,000,000.99 carry 3,000, and 1,000,001.00 carries 6,000.
TEST_F(Inpatients, StampDutyByCharges) {
    inCare("2024-11-01 00:00:00", "2024-11-01 23:59:59");
    ASSERT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
    const auto& doc = onlyJob().document;
    EXPECT_EQ(column(doc, "fldtotal"),
              (QStringList{"500,000.99", "500,001.00", "1,000,000.99", "1,000,001.00"}));
    EXPECT_EQ(column(doc, "fldbiayamaterai"), (QStringList{"0.00", "3,000.00", "3,000.00", "6,000.00"}));
}

TEST_F(Inpatients, FiltersOfThePatientsInCare) {
    struct Case {
        const char* what;
        Search search;
        QString room, group;
        QStringList rows;
    };
    // Room 350 and group 1 each keep one of the two in-care visits. In the in-care list a literal
    // percent sign matches no one, though it matches a name among the deposits.
    const Case cases[] = {
        {"room", {}, "350", "", {"2412000007"}},
        {"group", {}, "", "1", {"2412000006"}},
        {"record number", {"", "0006", ""}, "", "", {"2412000006"}},
        {"name", {"", "", "GAN"}, "", "", {"2412000007"}},
        {"a percent sign", {"", "", "%"}, "", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        recorder.clear();
        inCare(day(-10), day(1), c.search, c.room, c.group);
        EXPECT_EQ(column(onlyJob().document, "fldnoregistrasi"), c.rows);
    }
}

} // namespace
} // namespace receiptstest
