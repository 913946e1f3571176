/*
 * Runs one request through a router's action table as a fixed series of Steps, each of which logs
 * and swallows its own failure. Because of that, the connection is still closed and the bytes are
 * returned whatever an earlier step raised. The matched row's call receives the same Steps and the
 * parsed Query. Its RowResult then decides which reply node is built.
 */
#include "departments/router/Dispatch.h"

#include "common/json/JNode.h"
#include "common/stream/Stm.h"
#include "service/db/Koneksi.h"

#include <memory>

namespace departments::router {
using common::stream::sharedStream;

namespace {

// Compares the action with each key in table order and returns the first exact match, so a later
// row with the same key is never reached.
const Action* findAction(const ActionTable& table, const QString& action) {
    for (const Action& row : table) {
        if (action == QString::fromUtf8(row.key)) return &row;
    }
    return nullptr;
}

} // namespace

QByteArray Dispatch(const QString& router, const ActionTable& table, const QString& QueryText,
                    Unmatched unmatched) {
    using common::json::JNode;
    Steps steps(router);

    steps.run(QStringLiteral("open connection"), [] {
        if (!service::db::ConnectionIsOpen()) service::db::OpenConnection();
    });
    // No document of this request may read rows or SQL an earlier one left.
    steps.run(QStringLiteral("reset shared state"), [] { service::db::ResetSharedState(); });

    std::unique_ptr<JNode> reply;
    if (!QueryText.isEmpty()) {
        Query query(QueryText);
        const Action* row = findAction(table, query.action());
        RowResult result;
        // A row with an empty call keeps the default Reply result and so answers its own Status.
        if (row && row->call) result = row->call(query, steps);
        // If building the node raises, reply stays null and the body is empty.
        steps.run(QStringLiteral("reply node"), [&] {
            if (result.kind == RowResult::Kind::NoReply) return;
            if (!row && unmatched == Unmatched::NoReply) return;
            auto node = std::make_unique<JNode>();
            if (!row) {
                node->Value("Status") = "Error";
            } else if (result.kind == RowResult::Kind::NotDelivered) {
                node->Value("Status") = "Error";
                node->Value("Message") = result.reason;
            } else {
                node->Value("Status") = QString::fromUtf8(result.status ? result.status : row->status);
                if (row->by) node->Value("by") = QString::fromUtf8(row->by);
            }
            reply = std::move(node);
        });
    }

    QByteArray bytes;
    if (reply)
        steps.run(QStringLiteral("reply bytes"), [&] { bytes = sharedStream().Utf8Bytes(reply->JSON()); });

    // Runs after every earlier step, whether that step failed or not.
    steps.run(QStringLiteral("close connection"), [] {
        if (service::db::ConnectionIsOpen()) service::db::CloseConnection();
    });
    return bytes;
}

} // namespace departments::router
