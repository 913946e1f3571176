// The billing-accounts stub route: which query texts get the error status,
// which an empty body, and that it never touches the shared connection.
#include "departments/cashier/frmTataRekening.h"
#include "common/stream/Stm.h"
#include "platform/desktop/Folders.h"
#include "service/db/Koneksi.h"
#include "tests/support/department/DepartmentTestEnvironment.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

namespace {

// The error reply: a UTF-8 byte order mark followed by the JSON status object.
const QByteArray kError = QByteArray("\xEF\xBB\xBF") + R"({"Status":"Error"})";

// Each test installs its own stream as the shared stream and removes it afterwards, so IsOpen can
// be checked on it.
class TataRekening : public ::testing::Test {
protected:
    void SetUp() override { common::stream::setSharedStream(&stm); }
    void TearDown() override { common::stream::setSharedStream(nullptr); }
    common::stream::Stm stm;
};

} // namespace

TEST_F(TataRekening, RepliesByQueryText) {
    // From the table: a text without "&" always gets an empty body. With "&", the body is empty
    // when the first segment is empty or named exactly "cetak" (case-sensitive), and the error
    // reply otherwise, as "Cetak&x", "=&x" and "other&" show.
    const std::map<QString, QByteArray> cases = {
        {"", {}},
        {"cetak", {}},
        {"cetak=1", {}},
        {"cetak&x", {}},
        {"cetak=1&x=2&y=3", {}},
        {"Cetak&x", kError},
        {"cetak-billing=1&x=2", kError},
        {"=&x", kError},
        {"=cetak&x", kError},
        {"other", {}},
        {"other=1", {}},
        {"&x", {}},
        {"&", {}},
        {"other&", kError},
    };
    for (const auto& [query, reply] : cases) {
        EXPECT_EQ(frmTataRekening::TataRekening(query), reply) << query.toStdString();
        // Whatever the reply, the shared stream is closed again after the call.
        EXPECT_FALSE(stm.IsOpen()) << query.toStdString();
    }
}

TEST_F(TataRekening, AStreamFailureGivesAnEmptyBody) {
    // With no shared stream, even a query whose first segment would draw the error reply gets an
    // empty body.
    common::stream::setSharedStream(nullptr);
    EXPECT_EQ(frmTataRekening::TataRekening("other&x"), QByteArray());
    stm.Open(); // a stream someone left open cannot be opened again
    common::stream::setSharedStream(&stm);
    EXPECT_EQ(frmTataRekening::TataRekening("other&x"), QByteArray());
    // Closes the stream opened above, so TearDown detaches a closed stream.
    stm.Close();
}

TEST_F(TataRekening, NeverTouchesTheConnection) {
    REQUIRE_DATABASE();
    const testsupport::DbValues values = testsupport::freshDatabase();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Points the application folder at a temporary directory, so the connection settings below are
    // written there and nowhere else.
    platform::desktop::setAppDir(dir.path());
    testsupport::department::writeConnectionSettings(values);

    service::db::OpenConnection();
    ASSERT_TRUE(service::db::ConnectionIsOpen());
    // Each query is run once on the open connection and once on the closed one. The route must
    // leave either state as it found it.
    for (const QString query : {"", "cetak&x", "other&x", "other"}) {
        frmTataRekening::TataRekening(query);
        EXPECT_TRUE(service::db::ConnectionIsOpen())
            << "an open connection stays open: " << query.toStdString();
    }
    service::db::CloseConnection();
    for (const QString query : {"", "cetak&x", "other&x", "other"}) {
        frmTataRekening::TataRekening(query);
        EXPECT_FALSE(service::db::ConnectionIsOpen())
            << "a closed connection stays closed: " << query.toStdString();
    }
    // Resets the application folder so later tests do not use the removed temporary directory.
    platform::desktop::setAppDir({});
}
