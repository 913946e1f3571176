#pragma once
// What the result documents share: the key lists the web page sends, the
// store's line-break mark and the field formula that shows a null as empty.
#include <QString>
#include <QStringList>

namespace examresults {

// The keys of a list "'k1','k2'": split at commas, each trimmed of blanks and
// of its enclosing single quotes, empty items left out. `dropLast` drops the
// list's last character first (the findings letter's page sends one more
// separator after the last key).
QStringList keyList(QString list, bool dropLast);

// A result text as it prints: every "~" (the store's line-break mark) a line break.
QString withLineBreaks(const QString& stored);

// "if isnull({ado.<column>}) then "" else {ado.<column>} ".
QString emptyWhenNull(const QString& column);

} // namespace examresults
