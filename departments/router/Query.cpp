/*
 * Parses one request's query text into its action, its values by position and its copy counts, and
 * reads numbers leniently. leadingNumber gathers the recognised characters into a C-locale string
 * before strtod, so the process locale does not change the result.
 */
#include "departments/router/Query.h"

#include "departments/router/Reasons.h"

#include <QStringList>

#include <cmath>
#include <cstdlib>
#include <string>

namespace departments::router {

namespace {

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n';
}
bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Returned by reference for out-of-range indexes, so it must outlive every caller.
const std::optional<QString> kAbsent;

} // namespace

double leadingNumber(const QString& text) {
    std::string number; // the recognised part, in the C locale's form
    int i = 0;
    const int size = text.size();
    auto skipBlanks = [&] {
        while (i < size && isBlank(text.at(i)))
            ++i;
    };
    auto digits = [&] {
        bool any = false;
        // Blanks are skipped between digits too, so " 1 2.5" reads as 12.5.
        for (skipBlanks(); i < size && isDigit(text.at(i)); skipBlanks()) {
            number += char(text.at(i).unicode());
            ++i;
            any = true;
        }
        return any;
    };

    skipBlanks();
    if (i < size && (text.at(i) == u'+' || text.at(i) == u'-')) number += char(text.at(i++).unicode());
    bool any = digits();
    skipBlanks();
    if (i < size && text.at(i) == u'.') {
        number += '.';
        ++i;
        any = digits() || any;
    }
    // A sign or a point with no digit, as in "-" or ".", reads as 0.
    if (!any) return 0;

    // An exponent counts only when digits follow its letter (and sign).
    skipBlanks();
    if (i < size) {
        const QChar e = text.at(i).toUpper();
        if (e == u'E' || e == u'D') {
            const int mark = i;
            std::string exponent = "e";
            ++i;
            skipBlanks();
            if (i < size && (text.at(i) == u'+' || text.at(i) == u'-'))
                exponent += char(text.at(i++).unicode());
            const std::string mantissa = number;
            number.clear();
            // Without digits after the letter, as in "3e+", reading rewinds to the letter and the
            // value stays 3.
            if (digits()) {
                number = mantissa + exponent + number;
            } else {
                number = mantissa;
                i = mark;
            }
        }
    }
    return std::strtod(number.c_str(), nullptr);
}

CopyCount copyCountFrom(const std::optional<QString>& value) {
    if (!value) return {std::nullopt, kMissingValue};
    // rint rounds in the default mode, to nearest with a half to even.
    const double rounded = std::rint(leadingNumber(*value));
    // "1e999" gives infinity and is refused here, as is 32767.5, which rounds to the even 32768.
    if (!(rounded >= -32768 && rounded <= 32767)) return {std::nullopt, kBadCopyCount};
    return {short(rounded), {}};
}

Query::Query(const QString& queryText) {
    const QStringList pairs = queryText.split(u'&');
    partCount_ = int(pairs.size());
    const QString& first = pairs.first();
    action_ = first.section(u'=', 0, 0);
    for (int index = 0; index < kReadPairs && index < pairs.size(); ++index) {
        const QString& pair = pairs.at(index);
        const qsizetype firstEquals = pair.indexOf(u'=');
        if (firstEquals < 0) continue;
        const qsizetype secondEquals = pair.indexOf(u'=', firstEquals + 1);
        // "k=a=b" gives "a"; "k=" gives an empty value, which is present, not absent.
        values_[index] = pair.mid(firstEquals + 1, secondEquals < 0 ? -1 : secondEquals - firstEquals - 1);
    }
}

CopyCount& Query::copies(int index) {
    static CopyCount outside{std::nullopt, kMissingValue};
    // The shared fallback is reset on every call, so a change an earlier caller made to it cannot
    // reach the next caller.
    if (index < 0 || index >= kReadPairs) return outside = {std::nullopt, kMissingValue};
    // Formed on first use per pair, so both calls of a row see the same CopyCount.
    if (!copies_[index]) copies_[index] = copyCountFrom(values_[index]);
    return *copies_[index];
}

QString* Query::keep(const QString& value) {
    // emplace_back on a deque leaves earlier elements in place, so pointers already handed out
    // stay valid.
    return &kept_.emplace_back(value);
}

QString* Query::valueRef(int index) {
    if (index < 0 || index >= kReadPairs || !values_[index]) return nullptr;
    return &*values_[index];
}

const std::optional<QString>& Query::value(int index) const {
    if (index < 0 || index >= kReadPairs) return kAbsent;
    return values_[index];
}

} // namespace departments::router
