#pragma once
// The error numbers that the server logs for socket errors: the Winsock
// numbers the log's readers know (10035 would block, 10053 aborted, ...).
#include <QAbstractSocket>
#include <QString>

namespace service::http {

constexpr int kWouldBlock = 10035;
constexpr int kConnectionAborted = 10053;
constexpr int kConnectionReset = 10054;
constexpr int kTimedOut = 10060;
constexpr int kNoCloserNumber = 10000;

// For the listener, whose errors Qt reports.
int socketErrorNumber(QAbstractSocket::SocketError error);
// For a connection's own system calls: the number for an errno value, and
// the system's text for it.
int socketErrorNumberOfErrno(int error);
QString socketErrorText(int error);

} // namespace service::http
