/*
 * Parses JSON text by recursive descent over a 1-based index into the text. Reader::top picks
 * object or list. object and list loop over entries and call value, which dispatches to object,
 * list, string, the literals, or a number span passed to decimalText. Each problem adds a CR
 * LF-ended line to the file-wide g_errors and ends the current object or list. ParseJson clears
 * g_errors at the start, so only the last parse's errors are kept. SkipBlanks runs before each
 * token and also passes over comments and parentheses.
 */
#include "common/spare/JSON.h"

#include "common/error/ComError.h"
#include "common/spare/DecimalNumber.h"

namespace common::spare::JSON {

namespace {

QString g_errors;

const QString kNewLine = QStringLiteral("\r\n");
const QString kDuplicateKey =
    QStringLiteral("This key is already associated with an element of this collection");

class Reader {
public:
    // Reader keeps a reference to the text, so it must not outlive that text.
    explicit Reader(const QString& text) : text_(text), length_(static_cast<std::int32_t>(text.size())) {}

    JsonValue top() {
        SkipBlanks(text_, index_);
        if (current() == u'{') return object();
        if (current() == u'[') return list();
        g_errors = QStringLiteral("Invalid JSON");
        return {};
    }

private:
    // Why a value could not be read: a description for the enclosing object
    // or list to report, or none when the problem is already in the text.
    struct Failure {
        QString description;
    };

    // Outside 1..length this gives a null QChar, which matches no token; loops then stop through
    // pastEnd.
    QChar current() const { return index_ >= 1 && index_ <= length_ ? text_.at(index_ - 1) : QChar(); }
    bool pastEnd() const { return index_ > length_; }
    QString from(std::int32_t index, std::int32_t count = -1) const { return text_.mid(index - 1, count); }
    void problem(const QString& line) { g_errors += line + kNewLine; }

    JsonValue object() {
        JsonValue map = JsonValue::map();
        ++index_;
        for (;;) {
            SkipBlanks(text_, index_);
            if (current() == u'}') {
                ++index_;
                return map;
            }
            if (pastEnd()) {
                problem(QStringLiteral("Missing '}': ") + text_.right(20));
                return map;
            }
            bool keyOk = true;
            const QString name = key(keyOk);
            // key has already recorded its own problem.
            if (!keyOk) return map;
            SkipBlanks(text_, index_);
            if (pastEnd()) {
                problem(QStringLiteral("Missing '}': ") + text_.right(20));
                return map;
            }
            Failure failure;
            bool ok = true;
            // An empty failure description means value already wrote its own problem line, as for
            // bad literals. A ComError from number parsing leaves its description here for the
            // caller to report.
            const JsonValue member = value(ok, failure);
            if (!ok) {
                if (!failure.description.isEmpty())
                    problem(failure.description + QStringLiteral(": ") + name);
                return map;
            }
            // A repeated key ends the object; members read before it are kept.
            if (map.contains(name)) {
                problem(kDuplicateKey + QStringLiteral(": ") + name);
                return map;
            }
            map.add(name, member);
            // Commas are optional: without one, reading simply goes on with the next member.
            separator();
        }
    }

    JsonValue list() {
        JsonValue items = JsonValue::list();
        ++index_;
        for (;;) {
            SkipBlanks(text_, index_);
            if (current() == u']') {
                ++index_;
                return items;
            }
            if (pastEnd()) {
                problem(QStringLiteral("Missing ']': ") + text_.right(20));
                return items;
            }
            Failure failure;
            bool ok = true;
            const JsonValue element = value(ok, failure);
            if (!ok) {
                if (!failure.description.isEmpty())
                    problem(failure.description + QStringLiteral(": ") + from(index_, 20));
                return items;
            }
            items.append(element);
            separator();
        }
    }

    void separator() {
        SkipBlanks(text_, index_);
        if (current() == u',') ++index_;
    }

    JsonValue value(bool& ok, Failure& failure) {
        SkipBlanks(text_, index_);
        const QChar c = current();
        if (c == u'{') return object();
        if (c == u'[') return list();
        if (c == u'"' || c == u'\'') return string();
        if (c == u't' || c == u'f') {
            if (from(index_, 4) == u"true") {
                index_ += 4;
                return JsonValue::boolean(true);
            }
            if (from(index_, 5) == u"false") {
                index_ += 5;
                return JsonValue::boolean(false);
            }
            problem(QStringLiteral("Invalid Boolean at position %1 : ").arg(index_) + from(index_));
            ok = false;
            return {};
        }
        if (c == u'n') {
            if (from(index_, 4) == u"null") {
                index_ += 4;
                return JsonValue::null();
            }
            problem(QStringLiteral("Invalid null value at position %1 : ").arg(index_) + from(index_));
            ok = false;
            return {};
        }
        QString span;
        // Any run of these characters is taken and left to decimalText to judge. An unexpected
        // character yields an empty span, which raises "Type mismatch". That character is not
        // consumed, so "[x]" reports "Type mismatch: x]".
        while (!pastEnd() && QStringLiteral("+-0123456789.eE").contains(current())) {
            span += current();
            ++index_;
        }
        try {
            // Numbers are kept as canonical decimal text, so "1.50" is stored as "1.5".
            return JsonValue::number(decimalText(span));
        } catch (const ComError& error) {
            failure.description = error.description;
            ok = false;
            return {};
        }
    }

    JsonValue string() {
        // A string closes only on the quote it was opened with; the other quote is an ordinary
        // character.
        const QChar quote = current();
        ++index_;
        QString text;
        while (!pastEnd()) {
            const QChar c = current();
            if (c == quote) {
                ++index_;
                return JsonValue::text(text);
            }
            if (c != u'\\') {
                text += c;
                ++index_;
                continue;
            }
            ++index_;
            const QChar e = current();
            switch (e.unicode()) {
            case '"':
            case '\\':
            case '/':
            case '\'':
                text += e;
                break;
            case 'b':
                text += QChar(0x08);
                break;
            case 'f':
                text += QChar(0x0C);
                break;
            case 'n':
                text += u'\n';
                break;
            case 'r':
                text += u'\r';
                break;
            case 't':
                text += u'\t';
                break;
            case 'u': {
                ++index_;
                char16_t code = 0;
                for (QChar h : from(index_, 4)) {
                    const int digit = QStringLiteral("0123456789abcdef").indexOf(h.toLower());
                    if (digit < 0) break;
                    code = static_cast<char16_t>(code * 16 + digit);
                }
                text += QChar(code);
                index_ += 3; // the last of the four, passed below
                break;
            }
            default:
                // The backslash is dropped; the character is read as it is.
                continue;
            }
            ++index_;
        }
        // An unterminated string ends at the end of the text with what was read so far and adds no
        // problem line.
        return JsonValue::text(text);
    }

    // A bare or quoted key up to its ":"; quotes are never part of it.
    QString key(bool& ok) {
        // CR, LF, tab and space are dropped everywhere in a key, even inside quotes, so "a b"
        // becomes "ab". A colon counts as part of the key only inside quotes.
        SkipBlanks(text_, index_);
        QString name;
        bool doubleQuoted = false;
        bool singleQuoted = false;
        while (!pastEnd()) {
            const QChar c = current();
            if (c == u'"' || c == u'\'') {
                bool& flag = c == u'"' ? doubleQuoted : singleQuoted;
                flag = !flag;
                ++index_;
                if (!flag) {
                    SkipBlanks(text_, index_);
                    // A closing quote must be followed by ":" after blanks; {"a" 1} adds an
                    // "Invalid Key" problem.
                    if (current() != u':') {
                        problem(QStringLiteral("Invalid Key at position %1 : ").arg(index_) + name);
                        ok = false;
                        return name;
                    }
                }
            } else if (c == u':') {
                ++index_;
                if (!doubleQuoted && !singleQuoted) return name;
                name += c;
            } else {
                if (c != u'\r' && c != u'\n' && c != u'\t' && c != u' ') name += c;
                ++index_;
            }
        }
        // When the text ends before any ":", the key is returned with ok still true, and object
        // then reports the missing "}".
        return name;
    }

    const QString& text_;
    const std::int32_t length_;
    std::int32_t index_ = 1;
};

} // namespace

JsonValue ParseJson(const QString& text) {
    // The error text is cleared before every parse.
    g_errors.clear();
    return Reader(text).top();
}

QString GetParserErrors() {
    return g_errors;
}

void SkipBlanks(const QString& text, std::int32_t& index) {
    bool slashSeen = false, inComment = false, inBlockComment = false;
    if (index < 1) index = 1;
    for (; index <= text.size(); ++index) {
        const QChar c = text.at(index - 1);
        if (c == u'\r' || c == u'\n') {
            // A line end closes a line comment but not a block comment.
            if (!inBlockComment) slashSeen = inComment = false;
        } else if (c == u'\t' || c == u' ' || c == u'(' || c == u')') {
        } else if (c == u'/') {
            if (slashSeen && inBlockComment) {
                slashSeen = inComment = inBlockComment = false;
            } else if (inBlockComment) {
            } else if (slashSeen) {
                inComment = true;
                slashSeen = false;
            } else {
                slashSeen = true;
                inComment = false;
            }
        } else if (c == u'*') {
            if (slashSeen) {
                inComment = inBlockComment = true;
                slashSeen = false;
            } else {
                slashSeen = true;
            }
        } else if (!inComment) {
            return;
        }
    }
}

} // namespace common::spare::JSON
