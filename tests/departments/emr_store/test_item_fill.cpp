// The item fill rule over a two-section fixture template: each kind of item,
// the values that tick and those that do not, unreadable dates and times,
// nulls, the skip list, the last of two rows, an item without an object, and
// the departures windows state as data.
#include "departments/emr_store/ItemFill.h"
#include "tests/support/TestDatabase.h"

#include <QVariant>
#include <gtest/gtest.h>

#include <map>

// Lets googletest print a QString in a failed assertion as quoted text.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

using namespace emr;

namespace {

// One row of the item table the fill reads: the item id, its kind and its value; the value is a
// QVariant so a case can give a database null as well as a string.
struct Row {
    long long id;
    const char* type;
    QVariant value;
};

// Loads a fresh copy of the fixture template, so texts written in one case never carry into the
// next.
std::unique_ptr<platform::report::Report> fixture() {
    return platform::report::Report::fromFile(
        testsupport::sourcePath("tests/departments/emr_store/templates/crEmrFillFixture.xml"));
}

// Builds a recordset with the columns emrdfk, type and value, keeping the rows in the order given;
// the "last stays" case depends on that order.
service::db::Recordset rowsOf(const std::vector<Row>& rows) {
    QList<QVariantList> data;
    for (const Row& r : rows)
        data << QVariantList{r.id, QString::fromLatin1(r.type), r.value};
    return service::db::Recordset::fromRows({"emrdfk", "type", "value"}, data);
}

// A default-constructed QVariant is null, unlike the empty string "", and the cases expect the two
// to behave differently.
const QVariant kNull; // a database null

// One case of the standard rule: a label for the trace, the rows fed in and the texts expected
// afterwards.
struct Case {
    const char* what;
    std::vector<Row> rows;
    std::map<QString, QString> texts; // every other object keeps "."
};

// Every object expectFilled checks; an object not named here is never compared, whatever a case
// writes into it.
const QStringList kObjects = {"txt1001",    "txt1002",  "txt1003", "txt1004",  "txt1005",
                              "txt1006",    "txt10061", "txt1007", "txt15247", "txt1008",
                              "txt1008jam", "txtJam",   "txt2001", "txt20011"};

// For each object in kObjects, expects the text the map gives or "." when the map has none, so a
// case lists only the objects it changes.
void expectFilled(platform::report::Report& report, const std::map<QString, QString>& texts) {
    for (const QString& name : kObjects) {
        const auto it = texts.find(name);
        // The object's name goes with each failure so it shows which object differed.
        EXPECT_EQ(report.text(name), it == texts.end() ? QStringLiteral(".") : it->second)
            << name.toStdString();
    }
}

// With the default FillRule, a checkbox gets "V" only for exactly "1" (" 1", "0", "" and null
// leave it), a combobox takes the second "~" field or "" when there is none, dates read as
// dd-MM-yyyy and times as HH:mm:ss with unreadable values kept as given, and the kind is matched
// case-sensitively.
TEST(ItemFill, TheStandardRule) {
    // E.g. "a~b~c" gives "b", and "2024-03-05 14:30:15" gives "05-03-2024" for a datetime but
    // "14:30:15" for a time item.
    const std::vector<Case> cases = {
        {"checkbox 1", {{1001, "checkbox", "1"}}, {{"txt1001", "V"}}},
        {"checkbox 0", {{1001, "checkbox", "0"}}, {}},
        {"checkbox empty", {{1001, "checkbox", ""}}, {}},
        {"checkbox blank before 1", {{1001, "checkbox", " 1"}}, {}},
        {"checkbox null", {{1001, "checkbox", kNull}}, {}},
        {"combobox three fields", {{1002, "combobox", "a~b~c"}}, {{"txt1002", "b"}}},
        {"combobox empty second", {{1002, "combobox", "a~"}}, {{"txt1002", ""}}},
        {"combobox without ~", {{1002, "combobox", "ab"}}, {{"txt1002", ""}}},
        {"combobox empty", {{1002, "combobox", ""}}, {{"txt1002", ""}}},
        {"datetime", {{1003, "datetime", "2024-03-05 14:30:15"}}, {{"txt1003", "05-03-2024"}}},
        {"datetime unreadable", {{1003, "datetime", "kemarin sore"}}, {{"txt1003", "kemarin sore"}}},
        {"time", {{1004, "time", "2024-03-05 14:30:15"}}, {{"txt1004", "14:30:15"}}},
        {"time unreadable", {{1004, "time", "2024-03-05"}}, {{"txt1004", "2024-03-05"}}},
        {"textarea", {{1005, "textarea", "baris satu\nbaris dua"}}, {{"txt1005", "baris satu\nbaris dua"}}},
        {"checkboxtextbox",
         {{1006, "checkboxtextbox", "ya, penisilin"}},
         {{"txt10061", "V"}, {"txt1006", "ya, penisilin"}}},
        {"plain", {{1007, "textbox", "120/80"}}, {{"txt1007", "120/80"}}},
        {"kind compared exactly", {{1007, "Checkbox", "1"}}, {{"txt1007", "1"}}},
        {"15247 never", {{15247, "textbox", "ttd.png"}}, {}},
        {"two rows of one item: the last stays",
         {{1007, "textbox", "pertama"}, {1007, "textbox", "kedua"}},
         {{"txt1007", "kedua"}}},
        {"null passes over every kind",
         {{1002, "combobox", kNull},
          {1003, "datetime", kNull},
          {1005, "textarea", kNull},
          {1006, "checkboxtextbox", kNull}},
         {}},
    };
    // Each case gets its own report and recordset.
    for (const Case& c : cases) {
        // Labels every failure inside this iteration with the case's name.
        SCOPED_TRACE(c.what);
        auto report = fixture();
        auto rows = rowsOf(c.rows);
        // An empty result means no item was skipped for a missing object.
        EXPECT_TRUE(fillItems(*report, rows, FillRule{}, "frmTest").empty());
        expectFilled(*report, c.texts);
    }
}

// An item whose object is not in its section is returned and logged, and the rows after it are
// still filled.
TEST(ItemFill, AnItemWithoutItsObjectIsSkippedAndLogged) {
    auto report = fixture();
    // 1010 was added to the form after the template was made; 1006's second object is there, 2001's is not
    // in the item section.
    auto rows = rowsOf({{1001, "checkbox", "1"},
                        {1010, "textbox", "baru"},
                        {2001, "textbox", "salah tempat"},
                        {1007, "textbox", "tetap"}});
    ::testing::internal::CaptureStderr();
    const auto skipped = fillItems(*report, rows, FillRule{}, "frmTest");
    const std::string log = ::testing::internal::GetCapturedStderr();
    // ASSERT stops the test here so the indexing below never runs past the list.
    ASSERT_EQ(skipped.size(), 2u);
    // Skipped items come back in row order: 1010 first, then 2001.
    EXPECT_EQ(skipped[0].id, 1010);
    EXPECT_EQ(skipped[0].object, "txt1010");
    EXPECT_EQ(skipped[1].id, 2001);
    EXPECT_EQ(skipped[1].section, "ItemSection");
    // The log line names the window, the item, the section and the object it looked for.
    EXPECT_NE(log.find("frmTest : item 1010 skipped: section ItemSection has no object txt1010"),
              std::string::npos)
        << log;
    // Only 1001 and 1007 are written; txt2001 keeps "." because 2001 went to ItemSection.
    expectFilled(*report, {{"txt1001", "V"}, {"txt1007", "tetap"}});
}

// A missing object named by a departure's own write throws ComError instead of being skipped like
// an item's object.
TEST(ItemFill, ObjectsTheRuleNamesItselfMustBeThere) {
    auto report = fixture();
    auto rows = rowsOf({{1003, "datetime", "2024-03-05 14:30:15"}});
    // Ids::any() makes the departure match every item id, so 1003 reaches the write to
    // txtTidakAda.
    const FillRule rule = {
        .departures = {
            {.ids = Ids::any(), .type = "datetime", .writes = {{As::Date}, {As::Time, "txtTidakAda"}}}}};
    EXPECT_THROW(fillItems(*report, rows, rule, "frmTest"), common::ComError);
}

// Each FillRule below changes one part of the standard rule, and the cases show what that part
// does.
TEST(ItemFill, Departures) {
    // Ids 2000 to 2999 go to SecondItemSection, so 2001's checkboxtextbox writes "x" to txt2001
    // and "V" to txt20011.
    const FillRule sections = {.sections = {.second = "SecondItemSection", .toSecond = {range(2000, 2999)}}};
    // Only a datetime 1003 splits: the date into its own object and the time into txtJam; a
    // textbox 1003 is filled as given.
    const FillRule timeObject = {
        .departures = {{.ids = {1003}, .type = "datetime", .writes = {{As::Date}, {As::Time, "txtJam"}}}}};
    // "{id}" becomes the item id, so 1008 writes its time into txt1008jam; with no type the
    // departure matches any kind.
    const FillRule jam = {.departures = {{.ids = {1008}, .writes = {{As::Date}, {As::Time, "txt{id}jam"}}}}};
    // As::DateTime writes date and minute together, dropping seconds: "05-03-2024 14:30".
    const FillRule minutes = {.departures = {{.ids = {1008}, .writes = {{As::DateTime}}}}};
    // Under this setting a checkbox "0" stays unticked and "ya" ticks, while a checkboxtextbox
    // with empty text still gets its "V".
    const FillRule ticksUnlessEmpty = {.checkbox = Checkbox::TickedUnlessEmpty};
    // The skip list takes ranges and single ids, 1001 to 1002 inclusive and 1005 here; giving it
    // replaces the default list, so 15247, never written under FillRule{}, is written.
    const FillRule skipRange = {.skip = {range(1001, 1002), 1005}};
    // A departure with no writes writes nothing, so every id outside 1003 to 1004 is left as "."
    // and only those two follow the standard rule.
    const FillRule onlyRange = {.skip = {}, .departures = {{.ids = Ids{range(1003, 1004)}.outside()}}};
    // A mark is shown or hidden rather than given text, so it is checked on the rendered page.
    const FillRule mark = {.departures = {{.ids = {1009}, .writes = {{As::MarkIfOne, "chk{id}"}}}}};
    struct Dep {
        const char* what;
        const FillRule* rule;
        std::vector<Row> rows;
        std::map<QString, QString> texts;
    };
    // Each case names the rule it runs under by pointer to one of the rules above.
    const std::vector<Dep> cases = {
        {"second section by range",
         &sections,
         {{2001, "checkboxtextbox", "x"}, {1007, "textbox", "y"}},
         {{"txt2001", "x"}, {"txt20011", "V"}, {"txt1007", "y"}}},
        {"time object",
         &timeObject,
         {{1003, "datetime", "2024-03-05 14:30:15"}},
         {{"txt1003", "05-03-2024"}, {"txtJam", "14:30:15"}}},
        {"time object only for its type",
         &timeObject,
         {{1003, "textbox", "2024-03-05 14:30:15"}},
         {{"txt1003", "2024-03-05 14:30:15"}}},
        {"time object, unreadable date",
         &timeObject,
         {{1003, "datetime", "05/03/2024"}},
         {{"txt1003", "05/03/2024"}, {"txtJam", ""}}},
        {"jam object",
         &jam,
         {{1008, "textbox", "2024-03-05 14:30:15"}},
         {{"txt1008", "05-03-2024"}, {"txt1008jam", "14:30:15"}}},
        {"jam object, unreadable time: the date is still read",
         &jam,
         {{1008, "textbox", "2024-03-05 siang"}},
         {{"txt1008", "05-03-2024"}, {"txt1008jam", "siang"}}},
        {"minute-exact",
         &minutes,
         {{1008, "combobox", "2024-03-05 14:30:15"}},
         {{"txt1008", "05-03-2024 14:30"}}},
        {"ticked unless 0",
         &ticksUnlessEmpty,
         {{1001, "checkbox", "0"}, {1006, "checkboxtextbox", ""}},
         {{"txt1006", ""}, {"txt10061", "V"}}},
        {"ticked unless empty: any other value",
         &ticksUnlessEmpty,
         {{1001, "checkbox", "ya"}},
         {{"txt1001", "V"}}},
        {"skip list of ranges",
         &skipRange,
         {{1001, "checkbox", "1"},
          {1002, "combobox", "a~b"},
          {1003, "datetime", "2024-03-05"},
          {1005, "textarea", "t"},
          {15247, "textbox", "ditulis"}},
         {{"txt1003", "05-03-2024"}, {"txt15247", "ditulis"}}},
        {"rule only in a range",
         &onlyRange,
         {{1002, "combobox", "a~b"}, {1003, "datetime", "2024-03-05"}, {1004, "time", "2024-03-05 08:00:00"}},
         {{"txt1003", "05-03-2024"}, {"txt1004", "08:00:00"}}},
    };
    // Same loop as the standard rule, with each case's own rule.
    for (const Dep& c : cases) {
        SCOPED_TRACE(c.what);
        auto report = fixture();
        auto rows = rowsOf(c.rows);
        EXPECT_TRUE(fillItems(*report, rows, *c.rule, "frmTest").empty());
        expectFilled(*report, c.texts);
    }
    // A mark shows for the number 1 and stays hidden for anything else.
    for (const auto& [value, shown] : std::vector<std::pair<QVariant, bool>>{
             {"1", true}, {"1.0", true}, {"0", false}, {"2", false}, {"x", false}}) {
        auto report = fixture();
        auto rows = rowsOf({{1009, "checkbox", value}});
        // The skipped list is not checked here; only the mark's visibility is.
        fillItems(*report, rows, mark, "frmTest");
        // "1" and "1.0" both show chk1009, so the value is read as a number rather than compared
        // as text.
        EXPECT_EQ(report->render().hasItem("chk1009"), shown) << value.toString().toStdString();
    }
}

// The same value goes to four items: three with departures and 1004, a time item under the
// standard rule.
TEST(ItemFill, TheDateAndTheTimeOfAValueAreReadApart) {
    // One window's rule that writes date and time parts: 1008 its date and its time into
    // "jam", 1003 date and minute together, 1004 a time item, 1001 the day parts of its date
    // and its minute.
    const FillRule rule = {
        .skip = {},
        .departures = {
            {.ids = {1008}, .writes = {{As::Date}, {As::Time, "txt{id}jam"}}},
            {.ids = {1003}, .writes = {{As::DateTime}}},
            {.ids = {1001},
             .writes = {{As::Day, "txt1002"}, {As::Year, "txt1005"}, {As::TimeMinutes, "txt1007"}}}}};
    // One row of expected texts for one input value, an object group per field.
    struct Value {
        const char* what;
        const char* value;
        const char* date;     // txt1008
        const char* jam;      // txt1008jam
        const char* stamp;    // txt1003
        const char* time;     // txt1004
        const char* dayParts; // txt1002 / txt1005 / txt1007
        const char* dayOwn;   // txt1001
    };
    const Value values[] = {
        {"full", "2024-03-05 14:30:15", "05-03-2024", "14:30:15", "05-03-2024 14:30", "14:30:15",
         "05/2024/14:30", "."},
        {"date only", "2024-03-05", "05-03-2024", "", "05-03-2024", "2024-03-05", "05/2024/", "."},
        {"HH:mm", "2024-03-05 14:30", "05-03-2024", "14:30:00", "05-03-2024 14:30", "14:30:00",
         "05/2024/14:30", "."},
        {"T between", "2024-03-05T08:05", "05-03-2024", "08:05:00", "05-03-2024 08:05", "08:05:00",
         "05/2024/08:05", "."},
        {"a time alone", "14:30", "14:30", "14:30:00", "14:30", "14:30:00", "//14:30", "14:30"},
        {"unreadable time", "2024-03-05 siang", "05-03-2024", "siang", "05-03-2024 siang", "2024-03-05 siang",
         "05/2024/siang", "."},
        {"unreadable", "kemarin sore", "kemarin sore", "", "kemarin sore", "kemarin sore", "//",
         "kemarin sore"},
        {"impossible date", "2024-02-30 10:00", "2024-02-30 10:00", "10:00:00", "2024-02-30 10:00",
         "10:00:00", "//10:00", "2024-02-30 10:00"},
    };
    // E.g. "2024-03-05 14:30" gives "14:30:00", filling in the seconds, and "2024-02-30 10:00"
    // keeps its date as given but still reads "10:00:00".
    for (const Value& v : values) {
        SCOPED_TRACE(v.what);
        auto report = fixture();
        // 1001 writes only to its named objects, so txt1001 stays "." unless no date could be
        // read, as for "14:30" or "kemarin sore", when the raw value lands in it.
        auto rows = rowsOf({{1008, "datetime", v.value},
                            {1003, "datetime", v.value},
                            {1004, "time", v.value},
                            {1001, "datetime", v.value}});
        EXPECT_TRUE(fillItems(*report, rows, rule, "frmTest").empty());
        EXPECT_EQ(report->text("txt1008"), v.date);
        EXPECT_EQ(report->text("txt1008jam"), v.jam);
        EXPECT_EQ(report->text("txt1003"), v.stamp);
        EXPECT_EQ(report->text("txt1004"), v.time);
        // Joining with "/" checks day, year and minute in one comparison, e.g. "05/2024/14:30".
        EXPECT_EQ(report->text("txt1002") + "/" + report->text("txt1005") + "/" + report->text("txt1007"),
                  v.dayParts);
        EXPECT_EQ(report->text("txt1001"), v.dayOwn);
    }
}

} // namespace
