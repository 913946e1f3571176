#pragma once
// A lenient JSON reader: comments between tokens, bare or single-quoted keys,
// optional commas. It never stops on a problem; each one adds a line to the
// error text and ends the object or list it was found in.
#include "common/spare/JsonValue.h"

#include <QString>
#include <cstdint>

namespace common::spare::JSON {

// A map for text beginning with "{", a list for "[", else nothing (and the
// error text "Invalid JSON"). Text after the top-level value is not read.
JsonValue ParseJson(const QString& text);
// The error text of the last ParseJson.
QString GetParserErrors();
// Moves the 1-based index past blanks and comments.
void SkipBlanks(const QString& text, std::int32_t& index);

} // namespace common::spare::JSON
