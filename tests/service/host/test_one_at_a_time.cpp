// A request whose handling opens a modal box holds the service; a second
// request that arrives meanwhile is answered only after the first.
#include "common/stream/Stm.h"
#include "platform/desktop/MessageBox.h"
#include "service/host/RequestHost.h"
#include "service/http/Rozedaro.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Runs the event loop until `done` holds or the time runs out.
template <typename F> bool waitUntil(F done, int timeoutMs = 5000) {
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

struct Client {
    QTcpSocket socket;
    QByteArray received;
    explicit Client(quint16 port, const QByteArray& target, QStringList& order, const QString& name) {
        QObject::connect(&socket, &QTcpSocket::readyRead, [this, &order, name] {
            if (received.isEmpty()) order << name;
            received += socket.readAll();
        });
        socket.connectToHost("127.0.0.1", port);
        socket.write("GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    }
};

} // namespace

TEST(OneRequestAtATime, ASecondRequestWaitsForTheModalBoxOfTheFirst) {
    common::stream::Stm stm;
    service::host::RequestHost host(
        {{R"(\printvb\slow)", "slow",
          [](const QString&) {
              platform::desktop::messageBox("Koneksi ke database error, hubungi administrator !");
              return QByteArray("first");
          }},
         {R"(\printvb\fast)", "fast", [](const QString&) { return QByteArray("second"); }}},
        stm);
    QTemporaryDir dir;
    host.Log().Open(dir.filePath("log.txt"));
    service::http::Rozedaro server(&host);
    server.StartListening(0, "127.0.0.1");
    const quint16 port = server.ListeningPort();

    platform::desktop::setForceInteractive(true);
    QStringList order;
    std::unique_ptr<Client> second;
    bool answeredWhileBoxOpen = false;
    QElapsedTimer sinceSecond;
    // The box runs its own event loop inside the first request, so the test
    // acts from a timer that runs in that loop: once the box is up it sends
    // the second request, gives it a fair time to be (wrongly) answered, and
    // then dismisses the box as the operator would.
    QTimer operatorAtTheDesk;
    operatorAtTheDesk.setInterval(20);
    QObject::connect(&operatorAtTheDesk, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        if (!second) {
            second = std::make_unique<Client>(port, "/printvb/fast?y", order, "second");
            sinceSecond.start();
            return;
        }
        if (sinceSecond.elapsed() < 400) return;
        answeredWhileBoxOpen = !second->received.isEmpty();
        box->accept();
        operatorAtTheDesk.stop();
    });
    operatorAtTheDesk.start();

    Client first(port, "/printvb/slow?x", order, "first");
    ASSERT_TRUE(waitUntil(
        [&] { return second && first.received.endsWith("first") && second->received.endsWith("second"); },
        20000));
    EXPECT_FALSE(answeredWhileBoxOpen);
    EXPECT_EQ(order.join(","), "first,second");
    platform::desktop::setForceInteractive(false);
    server.StopListening();
}
