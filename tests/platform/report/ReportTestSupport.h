#pragma once
// Small helpers the report tests share.
#include "platform/report/Report.h"

#include <QLocale>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace reporttest {

inline platform::report::RowSet rowsOf(QStringList columns, QList<QVariantList> rows) {
    return platform::report::RowSet{std::move(columns), std::move(rows)};
}

// The description of the ComError that `f` raises (fails the test when none is raised).
template <typename F> QString errorOf(F&& f) {
    try {
        f();
    } catch (const common::ComError& e) {
        EXPECT_EQ(e.number, platform::report::kReportError);
        return e.description;
    }
    ADD_FAILURE() << "no error raised";
    return {};
}

struct UsLocale {
    UsLocale() : before(QLocale()) { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    ~UsLocale() { QLocale::setDefault(before); }
    QLocale before;
};

// Runs a tool and returns its standard output; empty when the tool is missing or fails.
inline QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(20000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace reporttest
