#pragma once
// A route: one exact request path (with the "\" separators the server turns
// "/" into) and the department router function that answers it.
#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

namespace service::host {

// Takes the URL-decoded query text and returns the reply body (the UTF-8
// bytes of the JSON reply, byte-order mark first, or nothing).
using RouterFunction = std::function<QByteArray(const QString& QueryText)>;

struct Route {
    QString path;         // compared exactly, letter case included
    QString functionName; // the router function's name, for the diagnostic log
    RouterFunction call;  // empty: the department is not in this build
};

// The route table is the program's composition and lives with main()
// (app/Routes.cpp): the host knows routes only as this data.

} // namespace service::host
