// The connection pool under the shared connection: a database that goes away
// and comes back between two requests, a database that is down, and the
// pool's bound. The database "restarts" behind a small TCP relay of the
// test's own, which drops every connection it carries and stops listening,
// as a server restart does to its clients.
#include "common/error/ComError.h"
#include "service/db/ConnectionPool.h"
#include "tests/service/db/DbFixture.h"

#include <QElapsedTimer>
#include <QDeadlineTimer>
#include <QSqlQuery>
#include <QThread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

using namespace service::db;

namespace {

class Relay {
public:
    Relay(QString host, int port) : host_(std::move(host)), port_(port) { up(); }
    ~Relay() { down(); }
    int port() const { return listenPort_; }

    // Listens (again, on the same port) and relays each connection to the database.
    void up() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        const int yes = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(uint16_t(listenPort_));
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(listener_, 16) != 0)
            ADD_FAILURE() << "relay cannot listen";
        socklen_t len = sizeof a;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &len);
        listenPort_ = ntohs(a.sin_port);
        running_ = true;
        acceptor_ = std::thread([this] { acceptLoop(); });
    }
    // Drops every relayed connection and stops listening: the database is down.
    void down() {
        if (!running_) return;
        running_ = false;
        ::shutdown(listener_, SHUT_RDWR);
        ::close(listener_);
        acceptor_.join();
        {
            std::lock_guard<std::mutex> guard(lock_);
            for (const int fd : open_)
                ::shutdown(fd, SHUT_RDWR);
        }
        for (std::thread& t : pumps_)
            t.join();
        pumps_.clear();
        std::lock_guard<std::mutex> guard(lock_);
        for (const int fd : open_)
            ::close(fd);
        open_.clear();
    }

private:
    void acceptLoop() {
        while (running_) {
            const int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0) return;
            const int server = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in a{};
            a.sin_family = AF_INET;
            ::inet_pton(AF_INET, host_.toLatin1().constData(), &a.sin_addr);
            a.sin_port = htons(uint16_t(port_));
            if (::connect(server, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
                ::close(client);
                ::close(server);
                continue;
            }
            std::lock_guard<std::mutex> guard(lock_);
            open_.push_back(client);
            open_.push_back(server);
            pumps_.emplace_back([client, server] { pump(client, server); });
            pumps_.emplace_back([client, server] { pump(server, client); });
        }
    }
    static void pump(int from, int to) {
        char buf[16384];
        for (;;) {
            const ssize_t n = ::read(from, buf, sizeof buf);
            if (n <= 0) break;
            if (::write(to, buf, size_t(n)) != n) break;
        }
        ::shutdown(to, SHUT_RDWR);
        ::shutdown(from, SHUT_RDWR);
    }

    QString host_;
    int port_;
    int listenPort_ = 0;
    int listener_ = -1;
    std::atomic<bool> running_{false};
    std::thread acceptor_;
    std::mutex lock_;
    std::vector<int> open_;
    std::vector<std::thread> pumps_;
};

// Physical connections to the test database other than the test's own.
int serverConnections() {
    QSqlQuery q(testsupport::connect());
    q.exec("select count(*) from pg_stat_activity where datname = current_database() and pid <> pg_backend_pid()");
    return q.next() ? q.value(0).toInt() : -1;
}

// The server ends a closed session a moment after the client let it go: the
// count is read until it settles at `expected`, for two seconds at most.
int serverConnectionsSettlingAt(int expected) {
    QDeadlineTimer deadline(2000);
    int count = serverConnections();
    while (count != expected && !deadline.hasExpired()) {
        QThread::msleep(10);
        count = serverConnections();
    }
    return count;
}

long errorOf3709() {
    try {
        OpenRs1("select 1");
    } catch (const common::ComError& e) {
        return e.number;
    }
    return 0;
}

} // namespace

class Pool : public DbFixture {
protected:
    void SetUp() override {
        DbFixture::SetUp();
        connectionPool().closeIdle(); // what earlier tests of this binary left
        if (testsupport::databaseAvailable()) others = serverConnections(); // the test's own helpers
    }
    int others = 0;
    void TearDown() override {
        DbFixture::TearDown();
        connectionPool().closeIdle();
        connectionPool().setSize(ConnectionPool::kDefaultSize);
    }
};

TEST_F(Pool, ClosingKeepsThePhysicalConnectionForTheNextOpen) {
    REQUIRE_DATABASE();
    connectShared();
    OpenRs1("select pg_backend_pid() as pid");
    const int first = Rs1.Fields("pid").toInt();
    CloseConnection();
    EXPECT_FALSE(ConnectionIsOpen());
    EXPECT_EQ(errorOf3709(), 3709) << "a closed shared connection stays closed to its users";
    OpenConnection();
    ASSERT_TRUE(ConnectionIsOpen());
    OpenRs1("select pg_backend_pid() as pid");
    EXPECT_EQ(Rs1.Fields("pid").toInt(), first);
    EXPECT_EQ(serverConnections() - others, 1);
}

TEST_F(Pool, ARestartBetweenTwoRequestsIsNotSeenByTheSecond) {
    REQUIRE_DATABASE();
    Relay relay(values.host, values.port.toInt());
    writeSettings(QString::number(relay.port()));
    OpenConnection();
    ASSERT_TRUE(ConnectionIsOpen());
    OpenRs1("select 1 as one");
    CloseConnection();

    relay.down(); // the database goes away with every connection ...
    relay.up();   // ... and is back before the next request
    boxes.clear();
    OpenConnection();
    ASSERT_TRUE(ConnectionIsOpen());
    EXPECT_NO_THROW(OpenRs1("select 2 as two"));
    EXPECT_EQ(Rs1.Fields("two").toInt(), 2);
    EXPECT_TRUE(boxes.isEmpty());
    CloseConnection();
    EXPECT_LE(connectionPool().openCount(), connectionPool().size());
}

TEST_F(Pool, WhileTheDatabaseIsDownOpeningFailsAsBeforeAndQuickly) {
    REQUIRE_DATABASE();
    Relay relay(values.host, values.port.toInt());
    writeSettings(QString::number(relay.port()));
    OpenConnection();
    ASSERT_TRUE(ConnectionIsOpen());
    CloseConnection();
    relay.down();
    boxes.clear();
    QElapsedTimer clock;
    clock.start();
    OpenConnection();
    EXPECT_LT(clock.elapsed(), 15000) << "within the connect time-out";
    EXPECT_FALSE(ConnectionIsOpen());
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].text, "Koneksi ke database error, ganti nama Server dan nama Database");
    EXPECT_EQ(errorOf3709(), 3709);
    EXPECT_EQ(connectionPool().openCount(), 0) << "the broken connection was not kept";
    relay.up();
    OpenConnection();
    EXPECT_TRUE(ConnectionIsOpen());
}

TEST_F(Pool, NeverMoreConnectionsThanItsSize) {
    REQUIRE_DATABASE();
    ConnectionPool& pool = connectionPool();
    pool.closeIdle();
    pool.setSize(2);
    // Sessions closed before this test may still be ending on the server.
    for (QDeadlineTimer deadline(2000); !deadline.hasExpired();) {
        const int now = serverConnections();
        QThread::msleep(30);
        if (serverConnections() == now) {
            others = now;
            break;
        }
    }
    ConnectionValues v{values.host, values.port, values.database, values.user, values.password};
    QString error;
    const QSqlDatabase a = pool.acquire(v, "connect_timeout=15", &error);
    const QSqlDatabase b = pool.acquire(v, "connect_timeout=5", &error);
    ASSERT_TRUE(a.isOpen() && b.isOpen()) << qPrintable(error);
    const QSqlDatabase c = pool.acquire(v, "connect_timeout=15", &error);
    EXPECT_FALSE(c.isValid());
    EXPECT_TRUE(error.contains("in use")) << qPrintable(error);
    EXPECT_EQ(serverConnectionsSettlingAt(others + 2) - others, 2);
    // An idle connection opened with other values makes room for a new one.
    pool.release(b);
    const QSqlDatabase d = pool.acquire(v, "connect_timeout=15", &error);
    EXPECT_TRUE(d.isOpen()) << qPrintable(error);
    EXPECT_EQ(serverConnectionsSettlingAt(others + 2) - others, 2);
    // The same values take the idle connection back instead of logging in again.
    pool.release(d);
    EXPECT_EQ(pool.acquire(v, "connect_timeout=15", &error).connectionName(), d.connectionName());
    pool.release(d);
    pool.release(a);
    EXPECT_EQ(pool.openCount(), 2);
    EXPECT_LE(serverConnections() - others, 2);
}

TEST_F(Pool, ATransactionLeftOpenIsNotHandedOn) {
    REQUIRE_DATABASE();
    connectShared();
    ExecuteCommand("begin");
    ExecuteCommand("create temporary table left_open (x int)");
    CloseConnection();
    OpenConnection();
    ASSERT_TRUE(ConnectionIsOpen());
    OpenRs1("select to_regclass('pg_temp.left_open') is null as gone");
    EXPECT_TRUE(Rs1.Fields("gone").toBool());
}

// A query with values keeps its prepared statement on the pooled connection:
// the next request runs it with new values, after a change of the table's
// columns under it, and after the session forgot its statements.
TEST_F(Pool, AKeptStatementAnswersWithNewValuesNewColumnsAndAfterTheSessionForgotIt) {
    REQUIRE_DATABASE();
    connectShared();
    ExecuteCommand("create table kept_t (id int, name text)");
    ExecuteCommand("insert into kept_t values (1, 'satu'), (2, 'dua')");
    const QString sql = "select * from kept_t where id = $1";
    const auto preparedCount = [&] {
        return OpenRecordset("select count(*) from pg_prepared_statements where statement like $1",
                             {"%kept_t where id%"})
            .Fields(0)
            .toInt();
    };
    const auto session = [] { return OpenRecordset("select pg_backend_pid()").Fields(0).toInt(); };
    const int first = session();
    OpenRs1(sql, {1});
    EXPECT_EQ(Rs1.Fields("name").toString(), "satu");
    EXPECT_EQ(preparedCount(), 1);
    OpenRs1(sql, {2});
    EXPECT_EQ(Rs1.Fields("name").toString(), "dua");
    // The request's last query was the kept one.
    CloseConnection();
    OpenConnection();
    EXPECT_EQ(session(), first) << "a session that ran kept statements is handed out again";
    OpenRs1(sql, {1});
    EXPECT_EQ(Rs1.Fields("name").toString(), "satu");
    EXPECT_EQ(preparedCount(), 1) << "prepared once, kept for the next request";

    ExecuteCommand("alter table kept_t add column note text");
    ExecuteCommand("update kept_t set note = 'baru' where id = 2");
    OpenRs1(sql, {2});
    EXPECT_EQ(Rs1.FieldCount(), 3);
    EXPECT_EQ(Rs1.Fields("note").toString(), "baru");

    ExecuteCommand("deallocate all");
    OpenRs1(sql, {1});
    EXPECT_EQ(Rs1.Fields("name").toString(), "satu");
    EXPECT_THROW(OpenRs1("select * from kept_t where idx = $1", {1}), common::ComError);
    EXPECT_THROW(OpenRs1("select * from kept_t where id = $1", {"not a number"}), common::ComError);
    OpenRs1(sql, {2});
    EXPECT_EQ(Rs1.Fields("name").toString(), "dua") << "a failed execution leaves the next one working";
}

TEST_F(Pool, APooledConnectionKeepsABoundedNumberOfStatements) {
    REQUIRE_DATABASE();
    connectShared();
    for (int i = 0; i < ConnectionPool::kMaxStatements + 10; ++i)
        OpenRs1(QStringLiteral("select $1::int + %1 as n").arg(i), {1});
    EXPECT_EQ(Rs1.Fields("n").toInt(), ConnectionPool::kMaxStatements + 10);
    const int kept = OpenRecordset("select count(*) from pg_prepared_statements").Fields(0).toInt();
    EXPECT_LE(kept, ConnectionPool::kMaxStatements);
    EXPECT_GE(kept, ConnectionPool::kMaxStatements - 1);
}
