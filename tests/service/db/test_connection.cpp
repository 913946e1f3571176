/*
 * Tests the shared connection in service::db against the test database. The cases cover opening
 * from Setting.ini, the validation box and non-modal settings dialog on failure, the numbered
 * recordset slots and how they bind values, and clearing the shared state. Each test writes
 * settings through DbFixture, opens the connection, and then checks query results, the recorded
 * message boxes or the visible dialog.
 */
#include "common/error/ComError.h"
#include "service/db/ConnectionString.h"
#include "tests/service/db/DbFixture.h"

#include <QDate>
#include <QDateTime>
#include <QLineEdit>
#include <QTcpServer>

using namespace service::db;

namespace {

const QString kValidasi = "Koneksi ke database error, ganti nama Server dan nama Database";

// Returns the number of a thrown ComError, or 0 when f returns normally; any other exception
// passes through.
long errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const common::ComError& e) {
        return e.number;
    }
    return 0;
}

// Only a visible frmSettingKoneksi counts, so a dialog that was closed but not yet deleted is
// ignored.
QWidget* openConnectionDialog() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<service::settings::frmSettingKoneksi*>(w) && w->isVisible()) return w;
    return nullptr;
}

// A port on this machine where nothing listens.
QString closedPort() {
    // Port 0 lets the system pick a free local port; closing the server right away leaves that
    // port with no listener.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const QString port = QString::number(probe.serverPort());
    probe.close();
    return port;
}

} // namespace

class Connection : public DbFixture {};

TEST_F(Connection, OpensFromTheSettingsFileWithItsTimeOuts) {
    REQUIRE_DATABASE();
    connectShared();
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_EQ(DbConnectionString(),
              QString("DRIVER={PostgreSQL Unicode};SERVER=%1;port=%2;DATABASE=%3;UID=%4;PWD=%5")
                  .arg(values.host, values.port, values.database, values.user, values.password));
    EXPECT_EQ(DbHost(), values.host);
    const ConnectionValues parsed = parseConnectionString(DbConnectionString());
    EXPECT_EQ(parsed.password, values.password);
    EXPECT_EQ(DbConnection().driverName(), "QPSQL");
    // The connection applies its own time-outs. The statement timeout reads back from the session
    // as 30s, and the connect timeout of 15 appears in the driver's connect options.
    OpenRs1("show statement_timeout");
    EXPECT_EQ(Rs1.Fields(0).toString(), "30s");
    EXPECT_TRUE(DbConnection().connectOptions().contains("connect_timeout=15"));
    OpenRs1("select current_database() as db");
    EXPECT_EQ(Rs1.Fields("db").toString(), values.database);
}

TEST_F(Connection, PlainPasswordInTheFileIsUsedUnchanged) {
    REQUIRE_DATABASE();
    // Passing the password explicitly writes it unprotected, and the open must still succeed with
    // it as written.
    writeSettings({}, values.password);
    OpenConnection();
    EXPECT_TRUE(ConnectionIsOpen());
}

TEST_F(Connection, FailuresShowTheValidationBoxAndTheDialog) {
    REQUIRE_DATABASE();
    struct Case {
        const char* name;
        std::function<void()> arrange;
        QStringList dialogBoxes;
    };
    // Every failure ends the same way: exactly one Validasi box with the fixed text, plus a
    // non-modal settings dialog. dialogBoxes lists what Text1 to Text5 should show, namely host,
    // port, user, password and database; an empty list skips that check. With no settings file all
    // five fields are empty. With a protected wrong password the dialog shows the plain word.
    const Case cases[] = {
        {"no settings file", [] {}, {"", "", "", "", ""}},
        {"wrong password",
         [&] { writeSettings({}, platform::desktop::protect("wrong")); },
         {values.host, values.port, values.user, "wrong", values.database}},
        {"nothing listens on the port", [&] { writeSettings(closedPort()); }, {}},
        {"port is not a number", [&] { writeSettings("54x"); }, {}},
        {"password protected with another key",
         [&] {
             writeSettings();
             // The password was protected with keys/key. Switching the key file before the open
             // means the stored password cannot be recovered, so the open fails.
             platform::desktop::setKeyFilePath(keys.filePath("other"));
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round starts with no Setting.ini, the usual key file and no recorded boxes, so one
        // case's setup cannot leak into the next.
        QFile::remove(QDir(app.path()).filePath("Setting.ini"));
        platform::desktop::setKeyFilePath(keys.filePath("key"));
        boxes.clear();
        c.arrange();
        OpenConnection();
        EXPECT_FALSE(ConnectionIsOpen());
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_EQ(boxes[0].text, kValidasi);
        EXPECT_EQ(boxes[0].title, "Validasi");
        EXPECT_EQ(boxes[0].icon, platform::desktop::Icon::Critical);
        QWidget* dialog = openConnectionDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_FALSE(dialog->isModal());
        if (!c.dialogBoxes.isEmpty()) {
            QStringList texts;
            for (const char* name : {"Text1", "Text2", "Text3", "Text4", "Text5"})
                texts << dialog->findChild<QLineEdit*>(name)->text();
            EXPECT_EQ(texts, c.dialogBoxes);
        }
        dialog->close();
        // Destroys the closed dialog now so the next round's search finds only its own dialog.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(Connection, ChangedSettingsApplyAtTheNextOpen) {
    REQUIRE_DATABASE();
    connectShared();
    CloseConnection();
    // Settings are read again at each open. A closed port written after closing makes the next
    // open fail, and restoring the settings lets the following open succeed.
    writeSettings(closedPort());
    OpenConnection();
    EXPECT_FALSE(ConnectionIsOpen());
    writeSettings();
    OpenConnection();
    EXPECT_TRUE(ConnectionIsOpen());
}

TEST_F(Connection, OpenRs1NeedsAnOpenConnectionAndOpenRs2OpensIt) {
    REQUIRE_DATABASE();
    writeSettings();
    // OpenRs1 fails with 3709 when the connection is not open instead of opening it, while OpenRs2
    // opens the connection from the settings written above.
    EXPECT_EQ(errorOf([] { OpenRs1("select 1"); }), 3709);
    EXPECT_FALSE(Rs1.IsOpen());
    OpenRs2("select 2 as two");
    EXPECT_TRUE(ConnectionIsOpen());
    EXPECT_EQ(Rs2.Fields("two").toInt(), 2);
}

TEST_F(Connection, RecordsetsKeepNullsAndTypesAndFindColumnsWithoutCase) {
    REQUIRE_DATABASE();
    connectShared();
    OpenRs3(R"sql(select null::text as kosong, 7 as "JumlahHari", 12.50::numeric as total,
                  date '2024-02-29' as tgl, timestamp '2024-02-29 13:45:00' as jam, true as aktif)sql");
    ASSERT_EQ(Rs3.RecordCount(), 1);
    // Field lookup ignores case: KOSONG, jumlahhari and Total find kosong, JumlahHari and total.
    EXPECT_TRUE(Rs3.Fields("KOSONG").isNull());
    EXPECT_EQ(Rs3.Fields("jumlahhari").toInt(), 7);
    EXPECT_DOUBLE_EQ(Rs3.Fields("Total").toDouble(), 12.5);
    EXPECT_EQ(Rs3.Fields("tgl").toDate(), QDate(2024, 2, 29));
    EXPECT_EQ(Rs3.Fields("jam").toDateTime(), QDateTime(QDate(2024, 2, 29), QTime(13, 45)));
    EXPECT_TRUE(Rs3.Fields("aktif").toBool());
    // An unknown column name throws 3265.
    EXPECT_EQ(errorOf([] { Rs3.Fields("tidakada"); }), 3265);
}

TEST_F(Connection, ValuesAreBoundNeverPasted) {
    REQUIRE_DATABASE();
    connectShared();
    testsupport::exec(R"sql(
        DROP TABLE IF EXISTS bind_t;
        CREATE TABLE bind_t (id integer, nama text);
        INSERT INTO bind_t VALUES (1, 'O''Brien'), (2, 'back\slash'), (3, 'a"b'), (4, 'c,d'), (5, 'plain'), (6, NULL);
    )sql");
    // Each value holds a character that would break the query if pasted into its text: a quote, a
    // backslash, a double quote, a comma.
    const struct {
        QVariant value;
        int expectedId;
    } single[] = {{"O'Brien", 1}, {"back\\slash", 2}, {"a\"b", 3}, {"c,d", 4}};
    for (const auto& c : single) {
        OpenRs1("select id from bind_t where nama = $1", {c.value});
        ASSERT_EQ(Rs1.RecordCount(), 1) << c.value.toString().toStdString();
        EXPECT_EQ(Rs1.Fields("id").toInt(), c.expectedId);
    }
    // Bound as a single value, this text matches no row, so the count is 0.
    OpenRs1("select count(*) as n from bind_t where nama = $1", {"x' or '1'='1"});
    EXPECT_EQ(Rs1.Fields("n").toInt(), 0);
    // $1 appears twice and binds the same value both times; 'pla' || 'in' gives 'plain', which is
    // id 5.
    OpenRs4("select id from bind_t where nama = $1 or nama = $1 || $2 order by id", {"pla", "in"});
    ASSERT_EQ(Rs4.RecordCount(), 1);
    EXPECT_EQ(Rs4.Fields("id").toInt(), 5);
    // A QStringList binds as one text array. 'nobody' matches nothing, so ids 1 to 4 come back in
    // order.
    OpenRs5("select id from bind_t where nama = ANY($1::text[]) order by id",
            {QStringList{"O'Brien", "a\"b", "c,d", "back\\slash", "nobody"}});
    QList<int> ids;
    for (; !Rs5.Eof(); Rs5.MoveNext())
        ids << Rs5.Fields("id").toInt();
    EXPECT_EQ(ids, QList<int>({1, 2, 3, 4}));
    OpenRs6("select count(*) as n from bind_t where id = $1::text::integer", {"3"});
    EXPECT_EQ(Rs6.Fields("n").toInt(), 1);
    // The string reaches the database as a value and fails its integer cast there; the failure
    // leaves Rs6 closed.
    EXPECT_EQ(errorOf([] { OpenRs6("select * from bind_t where id = $1::integer", {"3 or 1=1"}); }),
              -2147467259)
        << "a bad id fails in the database";
    EXPECT_FALSE(Rs6.IsOpen());
    OpenRs7("select count(*) as n from bind_t where nama is not distinct from $1", {QVariant()});
    EXPECT_EQ(Rs7.Fields("n").toInt(), 1) << "a null value binds as NULL";
    // Date and time values bind with their types, so 28 Feb 2024 + 1 gives the leap day 29 Feb.
    // The query runs with :notaname left in its text while only $1 and $2 take values.
    OpenRs7("select to_char($1::timestamp, 'HH24:MI') as jam, $2::date + 1 as besok, :notaname::text as t",
            {QDateTime(QDate(2024, 3, 1), QTime(13, 45)), QDate(2024, 2, 28)});
    EXPECT_EQ(Rs7.Fields("jam").toString(), "13:45");
    EXPECT_EQ(Rs7.Fields("besok").toDate(), QDate(2024, 2, 29));
    // ExecuteCommand returns the number of rows changed; ids 5 and 6 are above 4, so the result is
    // 2.
    EXPECT_EQ(ExecuteCommand("update bind_t set nama = $1 where id > $2", {"it's", 4}), 2);
}

TEST_F(Connection, AFailedQueryLeavesTheSlotUnopened) {
    REQUIRE_DATABASE();
    connectShared();
    OpenRs2("select 1 as a");
    ASSERT_TRUE(Rs2.IsOpen());
    try {
        OpenRs2("select * from no_such_table");
        FAIL();
    } catch (const common::ComError& e) {
        EXPECT_TRUE(e.description.contains("no_such_table")) << e.description.toStdString();
    }
    // The failed query closes the slot rather than leaving the earlier result open.
    EXPECT_FALSE(Rs2.IsOpen());
}

TEST_F(Connection, ResetSharedStateEmptiesEverySlotAndBothTexts) {
    REQUIRE_DATABASE();
    connectShared();
    // Opens every slot and sets both SQL texts, so that ResetSharedState has something to clear in
    // each.
    for (auto open : {OpenRs1, OpenRs2, OpenRs3, OpenRs4, OpenRs5, OpenRs6, OpenRs7})
        open("select 1 as a", {});
    SqlText = "select 1";
    SqlText2 = "select 2";
    ResetSharedState();
    for (Recordset* rs : {&Rs1, &Rs2, &Rs3, &Rs4, &Rs5, &Rs6, &Rs7})
        EXPECT_FALSE(rs->IsOpen());
    EXPECT_TRUE(SqlText.isEmpty());
    EXPECT_TRUE(SqlText2.isEmpty());
}
