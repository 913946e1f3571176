#pragma once
// The name of a print method as the action tables and logs write it,
// "frmX.Method", taken from the member pointer the table names, so a row
// cannot name one method and call another.
#include <QString>

namespace departments::router {

namespace detail {
// The "frmX.Method" part of a compiler's signature text of methodName<M>().
QString nameFromSignature(const char* signature);
} // namespace detail

template <auto Method> const QString& methodName() {
    static const QString name = detail::nameFromSignature(__PRETTY_FUNCTION__);
    return name;
}

} // namespace departments::router
