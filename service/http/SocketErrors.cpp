/*
 * Translates socket failures into one numbering, the Winsock-style numbers the server reports in
 * its errors and log events. socketErrorNumber maps Qt's socket error kinds, and
 * socketErrorNumberOfErrno maps C library errno values. socketErrorText gives a description for a
 * number. Failures with no counterpart in either mapping become kNoCloserNumber.
 */
#include "service/http/SocketErrors.h"
#include <cerrno>

namespace service::http {

// Rozedaro uses this for listener accept and bind failures. TemporaryError maps to kWouldBlock,
// which onListenerError logs as a warning without stopping the listener.
int socketErrorNumber(QAbstractSocket::SocketError error) {
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        return 10061;
    case QAbstractSocket::RemoteHostClosedError:
        return kConnectionReset;
    case QAbstractSocket::HostNotFoundError:
        return 11001;
    case QAbstractSocket::SocketAccessError:
        return 10013;
    case QAbstractSocket::SocketResourceError:
        return 10055;
    case QAbstractSocket::SocketTimeoutError:
        return kTimedOut;
    case QAbstractSocket::DatagramTooLargeError:
        return 10040;
    case QAbstractSocket::NetworkError:
        return 10050;
    case QAbstractSocket::AddressInUseError:
        return 10048;
    case QAbstractSocket::SocketAddressNotAvailableError:
        return 10049;
    case QAbstractSocket::UnsupportedSocketOperationError:
        return 10045;
    case QAbstractSocket::TemporaryError:
        return kWouldBlock;
    case QAbstractSocket::OperationError:
        return 10022;
    default:
        // Kinds not listed, such as QAbstractSocket::UnknownSocketError, get kNoCloserNumber.
        return kNoCloserNumber;
    }
}

// Winsock numbers its errors after the BSD ones (10000 + the BSD errno);
// Linux numbers them differently, hence the table.
int socketErrorNumberOfErrno(int error) {
    switch (error) {
    case EINTR:
        return 10004;
    case EBADF:
        return 10009;
    case EACCES:
        return 10013;
    case EFAULT:
        return 10014;
    case EINVAL:
        return 10022;
    case EMFILE:
    // The per-process and system-wide descriptor limits map to one number.
    case ENFILE:
        return 10024;
    // On Linux EWOULDBLOCK equals EAGAIN. The guard keeps out a duplicate case label, which would
    // not compile, wherever the two are the same.
    case EAGAIN:
#if EWOULDBLOCK != EAGAIN
    case EWOULDBLOCK:
#endif
        return kWouldBlock;
    case EINPROGRESS:
        return 10036;
    case EALREADY:
        return 10037;
    case ENOTSOCK:
        return 10038;
    case EDESTADDRREQ:
        return 10039;
    case EMSGSIZE:
        return 10040;
    case EPROTOTYPE:
        return 10041;
    case ENOPROTOOPT:
        return 10042;
    case EPROTONOSUPPORT:
        return 10043;
    case ESOCKTNOSUPPORT:
        return 10044;
    case EOPNOTSUPP:
        return 10045;
    case EPFNOSUPPORT:
        return 10046;
    case EAFNOSUPPORT:
        return 10047;
    case EADDRINUSE:
        return 10048;
    case EADDRNOTAVAIL:
        return 10049;
    case ENETDOWN:
        return 10050;
    case ENETUNREACH:
        return 10051;
    case ENETRESET:
        return 10052;
    case ECONNABORTED:
        return kConnectionAborted;
    case ECONNRESET:
    case EPIPE: // writing after the peer's reset
        return kConnectionReset;
    case ENOBUFS:
    // Out of buffer space and out of memory share one number.
    case ENOMEM:
        return 10055;
    case EISCONN:
        return 10056;
    case ENOTCONN:
        return 10057;
    case ESHUTDOWN:
        return 10058;
    case ETOOMANYREFS:
        return 10059;
    case ETIMEDOUT:
        return kTimedOut;
    case ECONNREFUSED:
        return 10061;
    case ELOOP:
        return 10062;
    case ENAMETOOLONG:
        return 10063;
    case EHOSTDOWN:
        return 10064;
    case EHOSTUNREACH:
        return 10065;
    default:
        // errno values with no counterpart, such as ENOENT, fall to kNoCloserNumber.
        return kNoCloserNumber;
    }
}

QString socketErrorText(int error) {
    // qt_error_string reads its argument as a system error code; given -1, it describes the
    // current errno.
    return qt_error_string(error);
}

} // namespace service::http
