/*
 * Keeps one process-wide outcome of the current print call in a function-local static. beginCall
 * resets it, the mark functions overwrite it, and lastOutcome returns a copy. Every call shares
 * this one value, so a router reads it before the next beginCall.
 */
#include "departments/report_window/CallOutcome.h"

#include "common/error/ComError.h"

#include <QDebug>

namespace report_window {

namespace {
CallOutcome& current() {
    static CallOutcome outcome{false, kNotPrinted};
    return outcome;
}
} // namespace

void beginCall() {
    current() = CallOutcome{false, kNotPrinted};
}

CallOutcome lastOutcome() {
    return current();
}

void markDelivered() {
    // A delivered call carries no reason.
    current() = CallOutcome{true, {}};
}

void markNotDelivered(const QString& reason, const QString& window) {
    current() = CallOutcome{false, reason};
    qWarning().noquote() << (window.isEmpty() ? QStringLiteral("print call") : window)
                         << "not delivered:" << reason;
}

QString describeError(const std::exception& error) {
    if (const auto* com = dynamic_cast<const common::ComError*>(&error)) {
        // A ComError with an empty description reports its number instead; number 5 gives the
        // reason "5".
        return com->description.isEmpty() ? QString::number(com->number) : com->description;
    }
    // Any other error gives its what() text, decoded in the local 8-bit encoding.
    return QString::fromLocal8Bit(error.what());
}

void markFailed(const std::exception& error, const QString& window) {
    markNotDelivered(QStringLiteral("Gagal mencetak: ") + describeError(error), window);
}

CallOutcome runPrintCall(const std::function<void()>& call) {
    beginCall();
    try {
        call();
    } catch (const std::exception& error) {
        // No window name is passed, so the log reads "print call not delivered: Gagal mencetak:
        // ...".
        markFailed(error);
    }
    return lastOutcome();
}

} // namespace report_window
