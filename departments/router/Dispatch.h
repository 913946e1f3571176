#pragma once
// One request through a router's action table, in the order every router
// keeps: open the shared connection when closed, empty the shared recordsets,
// find the row by its action key, make its calls, build the reply, turn it
// into bytes through the host's stream, close the connection when open.
#include "departments/router/ActionTable.h"

#include <QByteArray>
#include <QString>

namespace departments::router {

// `router` names the router function in the log ("frmKasir.Kasir"). Returns
// the reply body: the UTF-8 JSON with its byte-order mark, or nothing for an
// empty query text or a row that answers nothing.
// What an action that matches no row of a table answers.
enum class Unmatched {
    Error,   // {"Status":"Error"}
    NoReply, // nothing: the body is empty
};

QByteArray Dispatch(const QString& router, const ActionTable& table, const QString& QueryText,
                    Unmatched unmatched = Unmatched::Error);

} // namespace departments::router
