#pragma once
// The field sources a field object can take: a command column "{ado.col}", a sum or count
// the template declares "{@name}", or the one null formula the documents use,
// `if isnull({ado.col}) then "<text>" else {ado.col}`.
#include <QString>
#include <QVariant>

#include <optional>

namespace platform::report {

struct Formula {
    enum class Kind { Column, Summary };
    Kind kind = Kind::Column;
    QString name; // column or summary name as written
    bool hasNullValue = false;
    QVariant nullValue; // shown when the column is null (a text or a number)
};

// Parses a field source; std::nullopt when it is none of the forms above.
std::optional<Formula> parseFormula(const QString& text);

} // namespace platform::report
