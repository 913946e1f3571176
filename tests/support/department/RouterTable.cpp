#include "tests/support/department/RouterTable.h"

#include "departments/report_window/CallOutcome.h"
#include "service/db/Koneksi.h"

#include <QCoreApplication>
#include <QEvent>
#include <gtest/gtest.h>

namespace testsupport::department {

QByteArray replyBody(const QString& json) {
    // The three bytes are the UTF-8 byte-order mark, e.g. "{}" becomes those three bytes followed
    // by "{}".
    return json.isEmpty() ? QByteArray() : QByteArray("\xEF\xBB\xBF") + json.toUtf8();
}

void RouterTable::attach(bool withStandIn) {
    common::stream::setSharedStream(&stm);
    attached_ = true;
    if (withStandIn) standIn();
}

void RouterTable::detach() {
    if (!attached_) return;
    departments::router::setPrintSeam({});
    common::stream::setSharedStream(nullptr);
    attached_ = false;
}

void RouterTable::standIn() {
    // The seam captures this, so it must be cleared before the table goes away, which detach does
    // and the destructor calls.
    departments::router::setPrintSeam([this](departments::router::PrintCall& call) {
        calls << call.signature();
        if (observe) observe(call);
        // A method with no script entry is marked delivered, so unscripted calls count as
        // successful.
        const auto it = script.find(call.method);
        if (it != script.end())
            it->second(call);
        else
            report_window::markDelivered();
    });
}

void RouterTable::realWindows() {
    departments::router::setPrintSeam({});
}

QByteArray RouterTable::request(const Router& router, const QString& query) {
    // Clearing first leaves only this request's calls for expect to compare.
    calls.clear();
    const QByteArray reply = router(query);
    // Deferred deletions run before the checks, so objects the router released with deleteLater
    // are gone before the stream and the connection are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(stm.IsOpen()) << "the stream is left closed";
    EXPECT_FALSE(service::db::ConnectionIsOpen()) << "the connection is closed at the end";
    return reply;
}

void RouterTable::expect(const Router& router, const std::vector<RouterCase>& cases) {
    for (const RouterCase& c : cases) {
        SCOPED_TRACE(c.query.toStdString());
        EXPECT_EQ(request(router, c.query), replyBody(c.reply));
        EXPECT_EQ(calls, c.calls);
    }
}

} // namespace testsupport::department
