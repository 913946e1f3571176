/*
 * Checks the report engine against a real PostgreSQL database. The tests parse the connection text
 * into its five values, run commands with `$n`, `?` and array parameters on a connection the
 * engine opens and then removes, keep the returned rows for later reading, and check that failures
 * name the template. `connectionText` builds the same kind of text the engine parses, from
 * `freshDatabase`. `fixture` fills the one table the queries read, once per process, before any
 * query runs.
 */
#include "platform/report/Report.h"
#include "tests/platform/report/ReportTestSupport.h"
#include "tests/support/TestDatabase.h"

#include <QSqlDatabase>
#include <gtest/gtest.h>

using namespace platform::report;
using reporttest::errorOf;

namespace {

// Builds the connection text from `freshDatabase`'s values, in the key=value form that
// `parseConnectionString` reads.
QString connectionText() {
    const testsupport::DbValues v = testsupport::freshDatabase();
    return QStringLiteral("DRIVER={PostgreSQL Unicode};SERVER=%1;port=%2;DATABASE=%3;UID=%4;PWD=%5")
        .arg(v.host, v.port, v.database, v.user, v.password);
}

void fixture() {
    // The static flag means the table is created and refilled only once per process. The three
    // rows include a null date and a name with a quote, written as a doubled quote in SQL.
    static bool done = false;
    if (done) return;
    testsupport::exec(R"(
        create table if not exists report_test_t (norec text, nama text, total numeric, tgl date);
        delete from report_test_t;
        insert into report_test_t values ('A1', 'BUDI', 1000.5, '2024-01-31'), ('A2', 'SITI', 2000, null),
                                         ('A3', 'O''BRIEN', 3, '2024-02-01');)");
    done = true;
}

} // namespace

// Keys are matched without regard to case, and the password runs to the end of the text, so
// "a;b=c;" stays whole. An empty password is allowed. Text that lacks the server, database and
// user keys raises a report error.
TEST(ConnectionText, FiveValues) {
    struct Case {
        QString text;
        ConnectionValues expected;
    };
    const QList<Case> cases = {
        {"DRIVER={PostgreSQL Unicode};SERVER=10.0.0.5;port=5433;DATABASE=rs;UID=kasir;PWD=rahasia",
         {"10.0.0.5", "5433", "rs", "kasir", "rahasia"}},
        {"DRIVER={PostgreSQL Unicode};SERVER=db;port=5432;DATABASE=rs;UID=u;PWD=a;b=c;",
         {"db", "5432", "rs", "u", "a;b=c;"}},
        {"driver={PostgreSQL Unicode};server=db;PORT=1;database=x;uid=u;pwd=", {"db", "1", "x", "u", ""}},
    };
    for (const Case& c : cases) {
        const ConnectionValues v = parseConnectionString(c.text);
        EXPECT_EQ(v.host, c.expected.host) << c.text.toStdString();
        EXPECT_EQ(v.port, c.expected.port);
        EXPECT_EQ(v.database, c.expected.database);
        EXPECT_EQ(v.user, c.expected.user);
        EXPECT_EQ(v.password, c.expected.password) << c.text.toStdString();
    }
    errorOf([] { parseConnectionString("DRIVER={PostgreSQL Unicode};port=1"); });
}

// Each command runs on its own connection, and the report then renders its `fldJudul` texts. The
// cases use `$1`, two `?` markers, an array bound to `any($1)`, and a value shaped like SQL that
// must match no row rather than run.
TEST(ReportDatabase, RunsTheCommandOnItsOwnConnectionAndKeepsTheRows) {
    REQUIRE_DATABASE();
    fixture();
    const QStringList before = QSqlDatabase::connectionNames();
    Report report("tplGrow");
    struct Case {
        Command command;
        QStringList names;
    };
    const QList<Case> cases = {
        {{"select norec as judul, nama as catatan from report_test_t where norec = $1", {"A2"}}, {"A2"}},
        {{"select norec as judul, nama as catatan from report_test_t where norec = ? or nama = ? order by "
          "norec",
          {"A1", "O'BRIEN"}},
         {"A1", "A3"}},
        {{"select norec as judul, nama as catatan from report_test_t where norec = any($1) order by norec",
          {QStringList{"A3", "A1", "x\"y"}}},
         {"A1", "A3"}},
        {{"select norec as judul, nama as catatan from report_test_t where norec = $1",
          {"'; drop table report_test_t; --"}},
         {}},
    };
    for (const Case& c : cases) {
        report.Database().AddADOCommand(connectionText(), c.command);
        EXPECT_EQ(report.render().textsOf("fldJudul"), c.names) << c.command.sql.toStdString();
    }
    // The set of connection names is unchanged, so the engine removed its connection after each
    // command.
    EXPECT_EQ(QSqlDatabase::connectionNames(), before) << "the engine's connection is gone";

    // The rows stay readable after the command. Column names keep the query's spelling, while
    // lookup ignores case ("TOTAL" finds "total"). Numeric values come back as doubles, dates as
    // `QDate`, and a SQL null stays null.
    report.Database().AddADOCommand(connectionText(), {"select norec as judul, total, tgl, nama as catatan "
                                                       "from report_test_t order by norec",
                                                       {}});
    const RowSet& rows = report.Database().rows();
    EXPECT_EQ(rows.columns, QStringList({"judul", "total", "tgl", "catatan"}));
    ASSERT_EQ(rows.size(), 3);
    EXPECT_DOUBLE_EQ(rows.value(0, "TOTAL").toDouble(), 1000.5);
    EXPECT_EQ(rows.value(0, "tgl").toDate(), QDate(2024, 1, 31));
    EXPECT_TRUE(rows.value(1, "tgl").isNull());
}

TEST(ReportDatabase, FailuresNameTheTemplate) {
    REQUIRE_DATABASE();
    fixture();
    Report report("tplGrow");
    const QString message = errorOf([&] {
        report.Database().AddADOCommand(connectionText(), {"select nosuch from nowhere", {}});
    });
    // The message starts with the template name and carries the server's text, which names the
    // missing table.
    EXPECT_TRUE(message.startsWith("tplGrow: ") && message.contains("nowhere")) << message.toStdString();
    const testsupport::DbValues v = testsupport::freshDatabase();
    const QString wrongDb =
        QStringLiteral("DRIVER={PostgreSQL Unicode};SERVER=%1;port=%2;DATABASE=tidak_ada;UID=%3;PWD=%4")
            .arg(v.host, v.port, v.user, v.password);
    // A database that does not exist is reported as a connection failure.
    const QString refused = errorOf([&] { report.Database().AddADOCommand(wrongDb, {"select 1", {}}); });
    EXPECT_TRUE(refused.contains("cannot connect")) << refused.toStdString();
}
