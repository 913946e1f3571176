#pragma once
// The texts the registration letters write from the row of the moment (Rs1).
#include <QString>

namespace queueletters {

// The column's text, or "-" when it is null.
QString dash(const QString& column);
// The column's text, or the empty text when it is null.
QString plain(const QString& column);

} // namespace queueletters
