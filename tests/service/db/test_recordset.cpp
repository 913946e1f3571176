/*
 * Tests Recordset on rows built in memory by fromRows, with no database. The cursor starts on the
 * first row. MoveNext walks forward until Eof, and MoveFirst and MoveLast jump back. Fields reads
 * by column name, in any case, or by index. Each misuse throws a ComError with its own number.
 */
#include "common/error/ComError.h"
#include "service/db/Recordset.h"

#include <gtest/gtest.h>

using service::db::Recordset;

namespace {

// Returns the thrown ComError number, or 0 if the call threw nothing, so a missing error shows up
// as a failed equality.
long errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const common::ComError& e) {
        return e.number;
    }
    return 0;
}

} // namespace

TEST(Recordset, WalksRowsLikeAStaticCursor) {
    Recordset rs = Recordset::fromRows({"noRec", "total"}, {{"A", 1}, {"B", QVariant()}, {"C", 3}});
    EXPECT_TRUE(rs.IsOpen());
    EXPECT_EQ(rs.RecordCount(), 3);
    EXPECT_FALSE(rs.Eof());
    EXPECT_FALSE(rs.Bof());
    QStringList seen;
    while (!rs.Eof()) {
        // Names match regardless of case ("NOREC" finds "noRec"). Text returns the given fallback
        // for a null value, so row B yields "B=null".
        seen << rs.Fields("NOREC").toString() + "=" + rs.Text("Total", "null");
        rs.MoveNext();
    }
    EXPECT_EQ(seen, QStringList({"A=1", "B=null", "C=3"}));
    // Once past the last row, both moving and reading throw 3021.
    EXPECT_EQ(errorOf([&] { rs.MoveNext(); }), 3021);
    EXPECT_EQ(errorOf([&] { rs.Fields("norec"); }), 3021);
    // MoveLast works from the Eof position, so a cursor that has run off the end can still be
    // reused.
    rs.MoveLast();
    EXPECT_EQ(rs.Fields(0).toString(), "C");
    rs.MoveFirst();
    EXPECT_EQ(rs.Fields("norec").toString(), "A");
    rs.MoveNext();
    EXPECT_TRUE(rs.Fields("total").isNull());
    EXPECT_TRUE(rs.IsNull("TOTAL"));
}

TEST(Recordset, EmptyResultIsBothBofAndEof) {
    // With no rows the cursor is at both ends at once, and any field read throws 3021.
    Recordset rs = Recordset::fromRows({"a"}, {});
    EXPECT_TRUE(rs.Eof());
    EXPECT_TRUE(rs.Bof());
    EXPECT_EQ(rs.RecordCount(), 0);
    EXPECT_EQ(errorOf([&] { rs.Fields("a"); }), 3021);
}

TEST(Recordset, MissingColumnIsAnErrorNamingIt) {
    Recordset rs = Recordset::fromRows({"a"}, {{1}});
    try {
        rs.Fields("namapasien");
        FAIL();
    } catch (const common::ComError& e) {
        EXPECT_EQ(e.number, 3265);
        // The description names the missing column so that the error can be traced to it.
        EXPECT_TRUE(e.description.contains("namapasien"));
    }
    // An index past the last column fails with the same 3265 as an unknown name.
    EXPECT_EQ(errorOf([&] { rs.Fields(1); }), 3265);
}

TEST(Recordset, UnopenedRecordsetRefusesEveryRead) {
    // A default-built Recordset is not open, and every read or move throws 3704.
    Recordset rs;
    EXPECT_FALSE(rs.IsOpen());
    for (const auto& read : std::initializer_list<std::function<void()>>{
             [&] { rs.Eof(); }, [&] { rs.RecordCount(); }, [&] { rs.MoveNext(); }, [&] { rs.Fields("a"); }})
        EXPECT_EQ(errorOf(read), 3704);
}
