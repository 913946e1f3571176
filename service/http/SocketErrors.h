#pragma once
// The error numbers that the server logs for socket errors: the Winsock
// numbers the log's readers know (10035 would block, 10053 aborted, ...).
#include <QAbstractSocket>

namespace service::http {

constexpr int kWouldBlock = 10035;
constexpr int kConnectionAborted = 10053;
constexpr int kTimedOut = 10060;

int socketErrorNumber(QAbstractSocket::SocketError error);

} // namespace service::http
