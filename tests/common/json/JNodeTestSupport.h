#pragma once
#include "common/error/ComError.h"
#include "common/json/JNode.h"

#include <QString>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

// Readable failures for Qt texts.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

// The error number the call raised, or 0 when it raised none.
inline long errorNumberOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const common::ComError& error) {
        return error.number;
    }
    return 0;
}

inline QString compactOf(const QString& text) {
    common::json::JNode node;
    node.setJSON(text);
    return node.JSON();
}
