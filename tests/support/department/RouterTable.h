#pragma once
// What a router test runs its request tables through: the shared stream a
// router writes its reply into, a stand-in for the windows that records each
// call a row makes, and one loop that sends every request of a table and
// checks its reply, its calls and the closed connection after it.
#include "common/stream/Stm.h"
#include "departments/router/PrintCall.h"
#include "tests/support/department/DepartmentTestEnvironment.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <vector>

namespace testsupport::department {

// The reply body of a JSON text: the byte-order mark, then its UTF-8 bytes;
// an empty text is an empty body.
QByteArray replyBody(const QString& json);

// One request of a table: the query text, the reply (JSON, or empty for an
// empty body) and the calls the windows are handed, in order.
struct RouterCase {
    QString query;
    QString reply;
    QStringList calls;
};

using Router = std::function<QByteArray(const QString&)>;

class RouterTable {
public:
    RouterTable() = default;
    RouterTable(const RouterTable&) = delete;
    RouterTable& operator=(const RouterTable&) = delete;
    ~RouterTable() { detach(); }

    // From SetUp: the shared stream, and the stand-in for the windows unless
    // the test wants the real ones.
    void attach(bool withStandIn = true);
    // Undoes attach (the destructor does it too).
    void detach();
    // The stand-in for the windows from now on: each call is recorded by its
    // signature, shown to `observe`, then done as `script` says for its
    // method, else delivered.
    void standIn();
    // The real windows from now on.
    void realWindows();

    // One request: the calls of the last one forgotten, the deferred
    // deletions run, the stream and the connection found closed after it.
    QByteArray request(const Router& router, const QString& query);
    // Every case of `cases`, each failure naming its query.
    void expect(const Router& router, const std::vector<RouterCase>& cases);

    QStringList calls;
    std::map<QString, std::function<void(departments::router::PrintCall&)>> script;
    std::function<void(departments::router::PrintCall&)> observe;
    common::stream::Stm stm;

private:
    bool attached_ = false;
};

inline const Printers kNoPrinters;

// A router test on a department test fixture: its environment with the
// router opening and closing the connection itself, and the table attached,
// with the stand-in for the windows unless the test starts on the real ones.
template <class Fixture, const Printers& kFixturePrinters = kNoPrinters, bool kStandInFirst = true>
class RouterTestOn : public Fixture {
protected:
    void SetUp() override {
        REQUIRE_DATABASE();
        const Options options{.openConnection = false, .applicationVersion = {}, .beginCall = false};
        ASSERT_NO_FATAL_FAILURE(this->setUpEnvironment(database(), printers(), options));
        table.attach(kStandInFirst);
    }
    void TearDown() override {
        table.detach();
        this->tearDownEnvironment();
    }
    // The rows the test database holds (the fixture's own, where it has
    // them) and the printers of each job kind.
    virtual DbValues database() const {
        if constexpr (requires { Fixture::values; })
            return Fixture::values;
        else
            return loadFixture("SELECT 1;");
    }
    virtual Printers printers() const { return kFixturePrinters; }

    RouterTable table;
};

using RouterTest = RouterTestOn<DepartmentTest>;

} // namespace testsupport::department
