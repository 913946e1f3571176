/*
 * Tests NextCode, which hands out the next code for a table's field under a prefix, against the
 * test database. The cases cover the count of existing values plus one, a counter that keeps
 * rising after deletions and after rows added by other means, the counter table created on first
 * use, and rejection of names that are not identifiers. The last case checks uniqueness while two
 * other processes run this binary's disabled worker test at the same time.
 */
#include "common/error/ComError.h"
#include "tests/service/db/DbFixture.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QSet>
#include <QTextStream>
#include <QThread>

using namespace service::db;

class NextCodeTest : public DbFixture {};

TEST_F(NextCodeTest, CountsTheFieldsValuesPlusOne) {
    REQUIRE_DATABASE();
    connectShared();
    testsupport::exec(R"sql(
        DROP TABLE IF EXISTS odontogram_t;
        CREATE TABLE odontogram_t (norec text);
        INSERT INTO odontogram_t SELECT 'row-' || g FROM generate_series(1, 41) g;
        INSERT INTO odontogram_t VALUES (NULL), (NULL);
        DROP TABLE IF EXISTS kosong_t;
        CREATE TABLE kosong_t (norec text);
    )sql");
    // 41 non-null values plus one give 42; the NULL rows are not counted.
    EXPECT_EQ(NextCode("odontogram_t", "norec", ""), "42") << "41 non-null values";
    EXPECT_EQ(NextCode("kosong_t", "norec", ""), "1");
    EXPECT_EQ(NextCode("kosong_t", "norec", "OD"), "OD1") << "a prefix has a counter of its own";
}

TEST_F(NextCodeTest, StaysUniqueAfterDeletionsAndRowsMadeElsewhere) {
    REQUIRE_DATABASE();
    connectShared();
    testsupport::exec(R"sql(
        DROP TABLE IF EXISTS gigi_t;
        CREATE TABLE gigi_t (kode text);
        INSERT INTO gigi_t SELECT 'GG' || g FROM generate_series(1, 5) g;
    )sql");
    const QString first = NextCode("gigi_t", "kode", "GG");
    EXPECT_EQ(first, "GG6");
    // After GG6 is added and GG2 and GG3 are removed, four rows remain. A plain count would give
    // GG5 again, but the stored counter moves on to GG7.
    testsupport::exec("INSERT INTO gigi_t VALUES ('GG6'); DELETE FROM gigi_t WHERE kode IN ('GG2', 'GG3')");
    EXPECT_EQ(NextCode("gigi_t", "kode", "GG"), "GG7") << "the count alone would give GG5 again";
    // GG50 raises the next code to GG51. GGx99 and XX900 do not have the GG-plus-digits form, so
    // they do not raise it.
    testsupport::exec("INSERT INTO gigi_t VALUES ('GG50'), ('GGx99'), ('XX900')");
    EXPECT_EQ(NextCode("gigi_t", "kode", "GG"), "GG51");
}

TEST_F(NextCodeTest, MakesItsCounterTableInADatabaseWithoutIt) {
    REQUIRE_DATABASE();
    connectShared();
    testsupport::exec(R"sql(
        DROP TABLE IF EXISTS code_counter_s;
        DROP TABLE IF EXISTS foto_t;
        CREATE TABLE foto_t (kode text);
        INSERT INTO foto_t VALUES ('F1'), ('F2');
    )sql");
    EXPECT_EQ(NextCode("foto_t", "kode", "F"), "F3");
    EXPECT_EQ(NextCode("foto_t", "kode", "F"), "F4");
    // The counter row for the table holds the last number handed out; after F4 it is 4.
    OpenRs1("select lastvalue from code_counter_s where tablename = 'foto_t'");
    EXPECT_EQ(Rs1.Fields("lastvalue").toInt(), 4);
}

TEST_F(NextCodeTest, RejectsNamesThatAreNotIdentifiers) {
    REQUIRE_DATABASE();
    connectShared();
    // Each pair holds either SQL text in a name or an empty table name, and each must throw error
    // 5.
    for (const auto& [table, field] : std::initializer_list<std::pair<QString, QString>>{
             {"gigi_t; drop table profile_m", "kode"}, {"gigi_t", "kode) from profile_m --"}, {"", "kode"}}) {
        try {
            NextCode(table, field, "");
            ADD_FAILURE() << table.toStdString();
        } catch (const common::ComError& e) {
            EXPECT_EQ(e.number, 5);
        }
    }
}

// The second workstation: run by NextCodeTest.TwoWorkstationsNeverGetTheSameCode
// in processes of their own, each with its own connection.
TEST_F(NextCodeTest, DISABLED_WorkstationProcess) {
    // Without these variables the test skips, so a run that includes disabled tests does nothing
    // here.
    const QString appDir = qEnvironmentVariable("PRINTVB_NEXTCODE_APPDIR");
    if (appDir.isEmpty()) GTEST_SKIP();
    platform::desktop::setAppDir(appDir);
    platform::desktop::setKeyFilePath(qEnvironmentVariable("PRINTVB_NEXTCODE_KEYFILE"));
    OpenConnection();
    ASSERT_TRUE(ConnectionIsOpen());
    QFile out(qEnvironmentVariable("PRINTVB_NEXTCODE_OUT"));
    // Unbuffered writes let the parent see the file grow as soon as the first code is written.
    // That growth is its only sign that this worker has begun.
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const int count = qEnvironmentVariableIntValue("PRINTVB_NEXTCODE_COUNT");
    for (int i = 0; i < count; ++i)
        out.write((NextCode("antrian_t", "kode", "R") + "\n").toUtf8());
}

TEST_F(NextCodeTest, TwoWorkstationsNeverGetTheSameCode) {
    REQUIRE_DATABASE();
    connectShared();
    testsupport::exec("DROP TABLE IF EXISTS antrian_t; CREATE TABLE antrian_t (kode text)");
    constexpr int kEach = 150;
    QList<QProcess*> others;
    QStringList outFiles;
    for (int i = 0; i < 2; ++i) {
        auto* p = new QProcess;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("PRINTVB_NEXTCODE_APPDIR", app.path());
        env.insert("PRINTVB_NEXTCODE_KEYFILE", keys.filePath("key"));
        outFiles << keys.filePath(QString("codes%1.txt").arg(i));
        env.insert("PRINTVB_NEXTCODE_OUT", outFiles.last());
        env.insert("PRINTVB_NEXTCODE_COUNT", QString::number(kEach));
        env.remove("PRINTVB_PGPORT"); // the worker reaches the database through Setting.ini only
        p->setProcessEnvironment(env);
        // Starts this same test binary, filtered to the worker test and with disabled tests
        // enabled so that the worker actually runs.
        p->start(
            QCoreApplication::applicationFilePath(),
            {"--gtest_also_run_disabled_tests", "--gtest_filter=NextCodeTest.DISABLED_WorkstationProcess"});
        others << p;
    }
    // Start making codes once the others have begun, so all three overlap.
    QDeadlineTimer started(20000);
    // A worker counts as begun once its output file is non-empty; the parent waits up to 20
    // seconds for both.
    auto begun = [&] {
        for (const QString& f : outFiles)
            if (QFileInfo(f).size() == 0) return false;
        return true;
    };
    while (!begun() && !started.hasExpired())
        QThread::msleep(5);
    ASSERT_TRUE(begun()) << "the other workstations did not start";
    QStringList codes;
    for (int i = 0; i < kEach; ++i)
        codes << NextCode("antrian_t", "kode", "R");
    // Each worker gets 60 seconds to finish; its standard output is shown if it exits non-zero.
    for (QProcess* p : others) {
        ASSERT_TRUE(p->waitForFinished(60000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardOutput().toStdString();
        delete p;
    }
    for (const QString& f : outFiles) {
        QFile in(f);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(in.readAll()).split('\n', Qt::SkipEmptyParts);
        EXPECT_EQ(lines.size(), kEach);
        codes << lines;
    }
    // Three workstations making 150 codes each must together receive exactly R1 to R450, with no
    // duplicate and no gap.
    QSet<QString> expected;
    for (int i = 1; i <= 3 * kEach; ++i)
        expected << QString("R%1").arg(i);
    EXPECT_EQ(QSet<QString>(codes.begin(), codes.end()).size(), codes.size())
        << "a code was handed out twice";
    EXPECT_EQ(QSet<QString>(codes.begin(), codes.end()), expected);
}
