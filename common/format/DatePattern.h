#pragma once
// The date half of the VB-style Format.
#include <QDateTime>
#include <QString>

namespace common::format {

QString formatDate(const QDateTime& value, const QString& pattern);

} // namespace common::format
