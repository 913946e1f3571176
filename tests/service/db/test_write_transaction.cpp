/*
 * Tests WriteTransaction. add queues a parameterised statement along with the number of rows it
 * must change. run executes the queue in order, inside one transaction on a connection of its own.
 * The transaction commits only if every count matches. Otherwise it rolls back and stops at the
 * first mismatch or failure. WriteResult reports whether the run committed, a reason, and the rows
 * changed by each statement that ran. A bad connection string or an empty queue gives a reason
 * instead of throwing. Each test starts from foto_tulis_t holding rows A and B, both named 'lama'.
 */
#include "service/db/ConnectionString.h"
#include "service/db/WriteTransaction.h"
#include "tests/service/db/DbFixture.h"

using namespace service::db;

namespace {

class WriteTransactionTest : public DbFixture {
protected:
    void SetUp() override {
        DbFixture::SetUp();
        if (!testsupport::databaseAvailable()) return;
        // Dropping and recreating the table puts every test back at exactly two 'lama' rows.
        testsupport::exec(R"sql(
            DROP TABLE IF EXISTS foto_tulis_t;
            CREATE TABLE foto_tulis_t (norec text PRIMARY KEY, nama text NOT NULL, foto bytea, pid integer);
            INSERT INTO foto_tulis_t (norec, nama) VALUES ('A', 'lama'), ('B', 'lama');
        )sql");
    }
    // Runs on the shared connection, not on the one WriteTransaction opens.
    int count(const QString& where) {
        return OpenRecordset("select count(*) from foto_tulis_t where " + where).Fields(0).toInt();
    }
};

} // namespace

TEST_F(WriteTransactionTest, CommitsWhenEveryStatementChangedItsRowsAndKeepsBytesExactly) {
    REQUIRE_DATABASE();
    connectShared();
    QByteArray photo("\x89PNG\r\n\x1a\n", 8);
    // The bytes include a NUL, a quote, a backslash, a semicolon, dashes and 0xff. They only come
    // back unchanged if they travel as a bound parameter and are not cut at the NUL.
    photo.append('\0').append("'\\x00;--").append(char(0xff));
    const WriteResult result =
        WriteTransaction()
            .add("insert into foto_tulis_t (norec, nama, foto) values ($1, $2, $3)",
                 {"C", "Foto pasien", photo}, 1)
            .add("update foto_tulis_t set nama = $1 where norec = $2", {"baru", "A"}, 1)
            .run();
    ASSERT_TRUE(result.committed) << result.reason.toStdString();
    EXPECT_TRUE(result.reason.isEmpty());
    // There is one entry per statement, in the order the statements were added.
    EXPECT_EQ(result.rowsChanged, (QList<int>{1, 1}));
    EXPECT_EQ(OpenRecordset("select foto from foto_tulis_t where norec = 'C'").Fields(0).toByteArray(),
              photo);
    // The length check catches a value that was truncated or padded but still happens to compare
    // equal as text.
    EXPECT_EQ(
        OpenRecordset("select octet_length(foto) from foto_tulis_t where norec = 'C'").Fields(0).toInt(),
        photo.size());
    EXPECT_EQ(count("norec = 'A' and nama = 'baru'"), 1);
}

TEST_F(WriteTransactionTest, RollsBackEverythingAndSaysWhyWhenAStatementMissesItsCount) {
    REQUIRE_DATABASE();
    connectShared();
    const struct {
        const char* what;
        QString sql;
        QVariantList params;
        int expected;
        QString reason;
    } cases[] = {
        {"no row matched",
         "update foto_tulis_t set nama = $1 where norec = $2",
         {"x", "Z"},
         1,
         "statement 2 changed 0 rows, expected 1; nothing was saved"},
        {"more rows than expected",
         "update foto_tulis_t set nama = $1 where norec in ('A', 'B')",
         {"x"},
         1,
         "statement 2 changed 2 rows, expected 1; nothing was saved"},
        {"the database refused",
         "insert into foto_tulis_t (norec, nama) values ($1, NULL)",
         {"D"},
         1,
         "statement 2 failed: "},
    };
    // The first and third statements would succeed on their own. Only the middle one varies, so
    // each case shows that an earlier success is undone and a later statement never starts.
    // Statements are counted from 1 in the reason.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const WriteResult result =
            WriteTransaction()
                .add("insert into foto_tulis_t (norec, nama) values ($1, $2)", {"C", "x"}, 1)
                .add(c.sql, c.params, c.expected)
                .add("delete from foto_tulis_t where norec = $1", {"B"}, 1)
                .run();
        EXPECT_FALSE(result.committed);
        // For the refused insert (NULL into a NOT NULL column), the reason is "statement 2 failed:
        // " followed by the database's own message, so only the prefix is checked.
        EXPECT_TRUE(result.reason.startsWith(c.reason)) << result.reason.toStdString();
        // value(0) gives 0 on an empty list, so this also fails if nothing was recorded.
        EXPECT_EQ(result.rowsChanged.value(0), 1) << "the first statement ran";
        EXPECT_LE(result.rowsChanged.size(), 2) << "the third never ran";
        EXPECT_EQ(count("norec = 'C'"), 0) << "the first statement was rolled back";
        EXPECT_EQ(count("nama = 'lama'"), 2) << "nothing else changed";
    }
}

// kAnyRows turns off the count check. Deleting the absent Z changes 0 rows and deleting A and B
// changes 2, and both are accepted.
TEST_F(WriteTransactionTest, AnyRowsAcceptsEveryCount) {
    REQUIRE_DATABASE();
    connectShared();
    const WriteResult result =
        WriteTransaction()
            .add("delete from foto_tulis_t where norec = $1", {"Z"}, WriteTransaction::kAnyRows)
            .add("delete from foto_tulis_t where norec in ($1, $2)", {"A", "B"}, WriteTransaction::kAnyRows)
            .run();
    ASSERT_TRUE(result.committed) << result.reason.toStdString();
    EXPECT_EQ(result.rowsChanged, (QList<int>{0, 2}));
    EXPECT_EQ(count("true"), 0);
}

TEST_F(WriteTransactionTest, RunsOnAConnectionOfItsOwnBesideTheSharedOne) {
    REQUIRE_DATABASE();
    connectShared();
    // The shared connection's backend pid is kept to show later that the write ran elsewhere.
    const int sharedPid = OpenRecordset("select pg_backend_pid()").Fields(0).toInt();
    // An open transaction on the shared connection is neither joined nor ended.
    ExecuteCommand("begin");
    ExecuteCommand("update foto_tulis_t set nama = 'shared' where norec = 'B'");
    const WriteResult result =
        WriteTransaction()
            .add("update foto_tulis_t set pid = pg_backend_pid() where norec = $1", {"A"}, 1)
            .run();
    // The write touches only row A, so it does not wait on the shared transaction's change to row
    // B.
    ASSERT_TRUE(result.committed) << result.reason.toStdString();
    ExecuteCommand("rollback");
    const Recordset rs = OpenRecordset("select pid, (select nama from foto_tulis_t where norec = 'B') from "
                                       "foto_tulis_t where norec = 'A'");
    EXPECT_NE(rs.Fields(0).toInt(), 0);
    // A nonzero pid that differs from the shared one means the update ran in another backend
    // session.
    EXPECT_NE(rs.Fields(0).toInt(), sharedPid);
    EXPECT_EQ(rs.Fields(1).toString(), "lama") << "the shared transaction was rolled back on its own";
}

TEST_F(WriteTransactionTest, AFailedConnectionOrNoStatementIsAReasonNotAThrow) {
    REQUIRE_DATABASE();
    // With these empty connection values, run reports no database connection instead of trying the
    // statement.
    const WriteResult empty =
        WriteTransaction("DRIVER={PostgreSQL Unicode};SERVER=;port=;DATABASE=;UID=;PWD=")
            .add("delete from foto_tulis_t", {}, WriteTransaction::kAnyRows)
            .run();
    EXPECT_FALSE(empty.committed);
    EXPECT_EQ(empty.reason, "no database connection is set up");

    // Only the password differs from the working settings, so the failure comes from the login and
    // not the address.
    const QString wrongPassword = BuildConnectionString(
        {values.host, values.port, values.database, values.user, values.password + "-salah"});
    const WriteResult refused =
        WriteTransaction(wrongPassword).add("delete from foto_tulis_t", {}, WriteTransaction::kAnyRows).run();
    EXPECT_FALSE(refused.committed);
    EXPECT_TRUE(refused.reason.startsWith("cannot connect to the database")) << refused.reason.toStdString();

    EXPECT_EQ(WriteTransaction().run().reason, "nothing to write");
    // The shared connection is opened only now, for count. Two rows left means none of the three
    // failed runs changed the table.
    connectShared();
    EXPECT_EQ(count("true"), 2);
}
