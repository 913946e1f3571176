#pragma once
// The numbered error that components raise to their callers: the number, its
// description and the component that raised it. Callers that are specified to
// go on after a failing step catch it (and log it); everything else lets it out.
#include <QString>
#include <stdexcept>

namespace common {

struct ComError : std::runtime_error {
    long number;
    QString description;
    QString source;
    ComError(long number, QString description, QString source = {})
        : std::runtime_error(description.toStdString()), number(number), description(std::move(description)),
          source(std::move(source)) {}
};

// The platform's own error numbers that several components share.
constexpr long kInvalidCall = 5;       // invalid procedure call or argument
constexpr long kSubscriptRange = 9;    // subscript out of range
constexpr long kTypeMismatch = 13;     // type mismatch
constexpr long kInvalidUseOfNull = 94; // invalid use of Null

} // namespace common
