#pragma once
// The steps of one router call, each of which ignores its own failure: an
// error a step raises is written to the diagnostic log, swallowed, and the
// next step runs. This is the one place a router catches errors.
#include <QString>

#include <exception>
#include <utility>

namespace departments::router {

class Steps {
public:
    // `owner` names the router function in the log ("frmKasir.Kasir").
    explicit Steps(QString owner) : owner_(std::move(owner)) {}

    // Runs one step. False when it raised; lastError() then describes it.
    template <class Step> bool run(const QString& what, Step&& step) {
        try {
            std::forward<Step>(step)();
            return true;
        } catch (const std::exception& error) {
            swallowed(what, error);
            return false;
        }
    }

    const QString& lastError() const { return lastError_; }

private:
    void swallowed(const QString& what, const std::exception& error);

    QString owner_;
    QString lastError_;
};

} // namespace departments::router
