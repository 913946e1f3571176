/*
 * Gives each HTTP test a fresh temporary folder, a TestHost and a Rozedaro listening on a
 * system-chosen loopback port, with VDir as its static root. SetUp writes the files before the
 * server starts. Beside the plain files there are a sub-folder, a name containing "%20", an empty
 * file, and a file in VDirX, which lies outside VDir. errorHead, errorPage and fileHead build
 * expected bytes with dates already shown as "<date>", so tests compare them against maskDates of
 * a real response.
 */
#pragma once
// A listening server on 127.0.0.1 with a free port, the test host and a
// static folder of small files.
#include "service/http/Rozedaro.h"
#include "tests/service/http/HttpTestSupport.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace httptest {

class ServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        QDir(root.path()).mkpath(QStringLiteral("VDir/sub"));
        QDir(root.path()).mkpath(QStringLiteral("VDirX"));
        vdir = root.path() + QStringLiteral("/VDir");
        write(QStringLiteral("VDir/index.htm"), "<p>index</p>");
        write(QStringLiteral("VDir/a.txt"), "hello");
        write(QStringLiteral("VDir/a%20b.txt"), "escaped name");
        write(QStringLiteral("VDir/empty.css"), "");
        write(QStringLiteral("VDir/sub/page.html"), "<p>sub</p>");
        write(QStringLiteral("VDirX/secret.txt"), "secret");
        server = std::make_unique<service::http::Rozedaro>(&host, kOrigin);
        server->SetVDir(vdir);
        // Port 0 lets the system choose a free port. ListeningPort reports the chosen one, and 0
        // means listening failed.
        server->StartListening(0, QStringLiteral("127.0.0.1"));
        port = server->ListeningPort();
        ASSERT_NE(port, 0);
    }

    void TearDown() override {
        if (server) server->StopListening();
    }

    void write(const QString& relative, const QByteArray& bytes) {
        QFile f(root.path() + u'/' + relative);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // One request on a fresh connection; the whole response (head only when headOnly).
    QByteArray roundTrip(const QByteArray& request, bool headOnly = false) {
        // Each round trip uses its own connection, closed when the client goes out of scope. The
        // response is empty if it does not arrive in time.
        RawClient client(port);
        client.send(request);
        return client.takeResponse(headOnly);
    }

    QTemporaryDir root;
    QString vdir;
    TestHost host;
    std::unique_ptr<service::http::Rozedaro> server;
    quint16 port = 0;
};

// The head of an error page for the page text, as the server writes it.
inline QByteArray errorHead(const QByteArray& version, const QByteArray& page) {
    // 35 is the length of "<html><body><h1>" (16) plus "</h1></body></html>" (19). For the page
    // "404 Not Found" (13 bytes), Content-Length is 48.
    return version + ' ' + page + "\r\nDate:<date>\r\nContent-Type:text/html\r\nContent-Length:" +
           QByteArray::number(page.size() + 35) + "\r\nAccept-Ranges:none\r\n" + serverHeaderBlock() +
           "\r\n\r\n";
}

inline QByteArray errorPage(const QByteArray& version, const QByteArray& page) {
    return errorHead(version, page) + "<html><body><h1>" + page + "</h1></body></html>";
}

// Content-Length is whatever length the caller passes, for example 5 for "hello" or 0 for
// empty.css.
inline QByteArray fileHead(const QByteArray& version, const QByteArray& mime, qint64 length) {
    return version + " 200 Ok\r\nDate:<date>\r\nLast-Modified:<date>\r\nContent-Type:" + mime +
           "\r\nContent-Length:" + QByteArray::number(length) + "\r\nAccept-Ranges:none\r\n" +
           serverHeaderBlock() + "\r\n\r\n";
}

} // namespace httptest
