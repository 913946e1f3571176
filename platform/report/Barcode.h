#pragma once
// Bar code symbols as module rows (one byte per module, 1 = bar, 0 = space), with a quiet
// zone of ten modules on each side, ready for a document's Barcode item.
#include <QByteArray>
#include <QString>

namespace platform::report {

// Code 39 of the data. Asterisks around the data (how a Code 39 font marks start and stop)
// are taken as those marks, not as data. Lower-case letters are written in upper case. No
// check character. An empty result for data with a character Code 39 cannot carry.
QByteArray encodeCode39(const QString& data);

// Code 128 of the data: code set C for an all-digit text of even length (at least 4),
// code set B otherwise (printable ASCII 32..126); the modulo-103 check character is added.
// An empty result for data with a character outside code set B.
QByteArray encodeCode128(const QString& data);
// Code 128 in code set B only.
QByteArray encodeCode128B(const QString& data);

} // namespace platform::report
