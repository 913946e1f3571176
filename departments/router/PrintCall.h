#pragma once
// One print call as a router makes it: the method's name ("frmX.Method") and
// its arguments, which refer to the request's own values. Every call of every
// action table passes through here, so a test can stand in for the windows
// and watch what the table hands them, while the tables stay as they run.
#include <QString>
#include <QStringList>

#include <functional>
#include <variant>
#include <vector>

namespace departments::router {

using Argument = std::variant<QString*, short*>;

struct PrintCall {
    QString method;
    std::vector<Argument> arguments;

    // The argument as text (a copy count as its number).
    QString text(int index) const;
    // "frmX.Method(a, b, c)", for a test to compare and a log to show.
    QString signature() const;
};

// Tests only: while a seam is set, it receives each call in place of the
// window and tells the outcome through report_window::markDelivered and its
// kin, as a window would. An empty seam restores the windows.
using PrintSeam = std::function<void(PrintCall&)>;
void setPrintSeam(PrintSeam seam);

namespace detail {
// Hands the call to the seam; false when none is set.
bool toPrintSeam(PrintCall& call);
} // namespace detail

} // namespace departments::router
