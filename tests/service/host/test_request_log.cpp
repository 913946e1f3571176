#include "common/error/ComError.h"
#include "service/host/RequestLog.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using service::host::RequestLog;

namespace {
QByteArray contents(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}
} // namespace

TEST(RequestLog, AppendsToWhatIsThereAndEveryLineIsOnDiskAtOnce) {
    QTemporaryDir dir;
    const QString path = dir.filePath("log.txt");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old line\r\n");
    }
    RequestLog log;
    log.Open(path);
    log.Write("first\r\n");
    // Read by another handle while the log is still open: nothing waits in a buffer.
    EXPECT_EQ(contents(path), "old line\r\nfirst\r\n");
    log.Write("second\r\n");
    EXPECT_EQ(contents(path), "old line\r\nfirst\r\nsecond\r\n");
    log.Close();
    log.Write("after close\r\n");
    EXPECT_EQ(contents(path), "old line\r\nfirst\r\nsecond\r\n");
}

TEST(RequestLog, CreatesAMissingFile) {
    QTemporaryDir dir;
    RequestLog log;
    log.Open(dir.filePath("log.txt"));
    EXPECT_TRUE(log.IsOpen());
    EXPECT_TRUE(QFile::exists(dir.filePath("log.txt")));
}

TEST(RequestLog, AFileThatCannotBeOpenedIsANumberedErrorNamingIt) {
    QTemporaryDir dir;
    const QString path = dir.filePath("log.txt");
    ASSERT_TRUE(QDir().mkdir(path)); // a folder in the log's place: no one can open it as a file
    RequestLog log;
    try {
        log.Open(path);
        FAIL() << "opened";
    } catch (const common::ComError& e) {
        EXPECT_EQ(e.number, 75);
        EXPECT_TRUE(e.description.contains(path)) << e.description.toStdString();
    }
    EXPECT_FALSE(log.IsOpen());
}
