#pragma once
#include "common/error/ComError.h"

#include <QString>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

// The error the call raised; number 0 when it raised none.
inline common::ComError errorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const common::ComError& error) {
        return error;
    }
    return common::ComError(0, {});
}
