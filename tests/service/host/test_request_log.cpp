#include "common/error/ComError.h"
#include "service/host/RequestLog.h"

#include <QDir>
#include <QEventLoop>
#include <QTimer>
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

// One pass of the event loop, as the service's loop makes it between two waits.
void runOnePass() {
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
}

TEST(RequestLog, AppendsToWhatIsThereAndEachPassOfTheEventLoopWritesItsLines) {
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
    log.Write("second\r\n");
    // Read by another handle while the log is still open: the pass that wrote
    // the lines is over once the loop turns, and nothing waits any longer.
    runOnePass();
    EXPECT_EQ(contents(path), "old line\r\nfirst\r\nsecond\r\n");
    log.Write("third\r\n");
    runOnePass();
    EXPECT_EQ(contents(path), "old line\r\nfirst\r\nsecond\r\nthird\r\n");
    log.Write("fourth\r\n");
    log.Close(); // what is pending goes out with the close
    log.Write("after close\r\n");
    runOnePass();
    EXPECT_EQ(contents(path), "old line\r\nfirst\r\nsecond\r\nthird\r\nfourth\r\n");
}

TEST(RequestLog, FlushWritesAtOnceAndABurstPastTheLimitDoesNotWaitForTheLoop) {
    QTemporaryDir dir;
    const QString path = dir.filePath("log.txt");
    RequestLog log;
    log.Open(path);
    log.Write("before exit\r\n");
    log.Flush(); // the menu's "Exit" ends the process without another pass
    const QByteArray first = "before exit\r\n";
    EXPECT_EQ(contents(path), first);

    const QString line = QString(99, u'x') + QStringLiteral("\r\n");
    qsizetype written = 0;
    while (written + line.size() < RequestLog::kFlushAt) {
        log.Write(line);
        written += line.size();
    }
    EXPECT_EQ(contents(path), first); // still pending
    log.Write(line);
    EXPECT_EQ(contents(path).size(), first.size() + written + line.size());
}

TEST(RequestLog, BytesAreTheRequestsOwnCodePage) {
    // A character the server read from the byte 0xE9 of a target goes back
    // into the log as that same byte; one outside the code page becomes "?".
    QTemporaryDir dir;
    const QString path = dir.filePath("log.txt");
    RequestLog log;
    log.Open(path);
    log.Write(QString::fromLatin1("x\xE9y") + QChar(0x20AC) + QChar(0x4E2D) + QStringLiteral("\r\n"));
    log.Flush();
    EXPECT_EQ(contents(path), QByteArray("x\xE9y\x80?\r\n"));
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
