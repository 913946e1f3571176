#pragma once
// Whether the print call a router just made reached its document's output.
// The router calls beginCall() before each print call and reads lastOutcome()
// after it: a call that printed or showed its document is delivered; one that
// stopped before (no row, a value it needs was not usable, an error) carries a
// short reason in Indonesian, which the router answers instead of its success
// text. Every failure is also written to the diagnostic log.
#include <QString>

#include <exception>
#include <functional>

namespace report_window {

struct CallOutcome {
    bool delivered = false;
    QString reason;
};

// Reasons the frame and the windows share.
inline const QString kNoData = QStringLiteral("Data tidak ditemukan");
inline const QString kNotPrinted = QStringLiteral("Dokumen tidak dicetak");

// Starts a new call: not delivered, with the neutral reason kNotPrinted until
// the call says more.
void beginCall();
// The outcome of the call since the last beginCall().
CallOutcome lastOutcome();

// The document was printed or shown.
void markDelivered();
// The call stops before its output; logged with the window's name.
void markNotDelivered(const QString& reason, const QString& window = {});
// The call failed with an error: "Gagal mencetak: <description>", logged.
void markFailed(const std::exception& error, const QString& window = {});
// The description of an error as the reason and the log show it.
QString describeError(const std::exception& error);

// One print call as a router makes it: beginCall(), the call, and an error
// that leaves the call (a print procedure without a handler of its own) taken
// as the outcome "Gagal mencetak: ..." and logged instead of passed on, since
// a router goes on after a failed print call.
CallOutcome runPrintCall(const std::function<void()>& call);

} // namespace report_window
