/*
 * Holds either nothing, an ObjectMap or a list of Variants in Content; the first getValue or
 * setValue on an empty node picks the kind from the type of the ID it gets, and arrays grow when
 * an index past their end is used. JSON writes this node into OutBuffer and calls JSON on each
 * nested node, which uses its own buffers. setJSON and JSONNested parse with a 1-based cursor that
 * the Input helpers share and move forward. StrBuffer is scratch space for quoting and for string
 * parsing. Every error is thrown as a ComError.
 */
#include "common/json/JNode.h"

#include "common/error/ComError.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace common::json {

namespace {

constexpr long kOverflow = 6;
constexpr long kElementNotFound = 32811;
const QString kSource = QStringLiteral("JNode");

[[noreturn]] void invalidCall() {
    throw ComError(kInvalidCall, QStringLiteral("Invalid procedure call or argument"), kSource);
}

[[noreturn]] void outOfRange() {
    throw ComError(kSubscriptRange, QStringLiteral("Subscript out of range"), kSource);
}

[[noreturn]] void overflow() {
    throw ComError(kOverflow, QStringLiteral("Overflow"), kSource);
}

// Locale-independent, at most 15 significant digits, no grouping.
QString numberText(double v) {
    // The sign is written apart from the digits, so -2.5 gives "2.5" and then "-2.5". Since -0.0 <
    // 0 is false, negative zero is written as "0".
    QString text = QString::number(std::fabs(v), 'g', 15);
    if (text.startsWith(u'.')) text.prepend(u'0');
    if (v < 0) text.prepend(u'-');
    return text;
}

// The text a parsed value stands for when it sits where a member name belongs.
QString nameText(const Variant& v) {
    // A number used as a name goes through numberText, so {1:2} gets a member named "1". Nested
    // nodes and the other kinds are refused.
    switch (v.kind()) {
    case Variant::String:
        return v.toString();
    case Variant::Double:
        return numberText(v.toDouble());
    case Variant::Boolean:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case Variant::Empty:
        return {};
    default:
        invalidCall();
    }
}

// Space, CR, LF, tab, backspace and form feed are the only characters setJSON accepts after the
// closing bracket.
bool isTrailingBlank(QChar c) {
    return c == u' ' || c == u'\r' || c == u'\n' || c == u'\t' || c == QChar(0x08) || c == QChar(0x0C);
}

// Only ASCII letters are folded, so an escape like "\N" reads the same as "\n".
QChar asciiLower(QChar c) {
    return (c >= u'A' && c <= u'Z') ? QChar(c.unicode() + 0x20) : c;
}

// The -1 for a non-hex character is what stops ParseHexEscape.
int hexDigit(QChar c) {
    if (c >= u'0' && c <= u'9') return c.unicode() - '0';
    if (c >= u'A' && c <= u'F') return c.unicode() - 'A' + 10;
    if (c >= u'a' && c <= u'f') return c.unicode() - 'a' + 10;
    return -1;
}

// Clears a scratch buffer however the serialisation or parse ends.
template <typename Clear> struct ClearOnExit {
    Clear clear;
    ~ClearOnExit() { clear(); }
};
// Lets "ClearOnExit guard{lambda}" compile without naming the lambda's type.
template <typename Clear> ClearOnExit(Clear) -> ClearOnExit<Clear>;

} // namespace

JNode::JNode() : EscLow(QChar(0x7F)), EscHigh(QChar(0x9F)) {
    OutClear();
    StrClear();
}

// A node whose kind has not been set yet counts 0.
std::int32_t JNode::count() const {
    if (const auto* map = object()) return static_cast<std::int32_t>(map->size());
    if (const auto* list = array()) return static_cast<std::int32_t>(list->size());
    return 0;
}

// An object needs a string ID and an array needs an integer ID. A node with no kind throws, and a
// negative index gives false.
bool JNode::Exists(const Variant& ID) const {
    if (const auto* map = object()) {
        if (!ID.isString()) invalidCall();
        return map->contains(ID.toString());
    }
    if (!ID.isIndex()) invalidCall();
    const auto* list = array();
    if (!list) invalidCall();
    return ID.toInt() >= 0 && ID.toInt() < list->size();
}

// Names come back in insertion order. An array or an untyped node throws.
QStringList JNode::keys() const {
    const auto* map = object();
    if (!map) invalidCall();
    return map->names();
}

bool JNode::IsArray() const {
    return array() != nullptr;
}

bool JNode::IsObject() const {
    return object() != nullptr;
}

// Replacing Content drops every member the node had, whatever its kind.
void JNode::MakeArray() {
    Content = ArrayList();
}

void JNode::MakeObject() {
    Content = ObjectMap();
}

void JNode::Remove(const QString& ID) {
    auto* map = object();
    if (!map) invalidCall();
    // A missing name raises 32811, not 5.
    if (!map->remove(ID)) throw ComError(kElementNotFound, QStringLiteral("Element not found"), kSource);
}

// ---- value access ----------------------------------------------------------

void JNode::takeKindFrom(const Variant& ID) {
    // The kind is chosen only once. After that, an ID of the wrong type reaches slot and is
    // refused there.
    if (!std::holds_alternative<std::monostate>(Content)) return;
    if (ID.isString())
        MakeObject();
    else if (ID.isIndex())
        MakeArray();
    else
        invalidCall();
}

// Relies on takeKindFrom having run, so when the node is not an object, list is non-null. A
// missing name is added with an Empty value. An index past the end grows the list: with size 2,
// index 5 resizes it to 6, and entries 2..5 are Empty.
Variant& JNode::slot(const Variant& ID) {
    if (auto* map = object()) {
        if (!ID.isString()) invalidCall();
        return map->at(ID.toString());
    }
    auto* list = array();
    if (!ID.isIndex() || ID.toInt() < 0) invalidCall();
    if (ID.toInt() >= list->size()) list->resize(qsizetype(ID.toInt()) + 1);
    return (*list)[ID.toInt()];
}

// Reading also creates the slot, so a read of a missing name or of a far index raises count.
Variant JNode::getValue(const Variant& ID) {
    takeKindFrom(ID);
    return slot(ID);
}

void JNode::setValue(const Variant& ID, const Variant& RHS) {
    takeKindFrom(ID);
    // Refusing a null node, this node, or a node that already contains this one keeps the tree
    // free of cycles, which would make holds and JSON recurse without end.
    if (RHS.isObject() && (!RHS.node() || RHS.node()->holds(this) || RHS.node().get() == this)) invalidCall();
    // A date or error value has no JSON form; refusing it here keeps every
    // stored member writable.
    if (RHS.kind() == Variant::Date || RHS.kind() == Variant::Error) invalidCall();
    // NaN and infinities have no JSON number form. numberText would write them as text the parser
    // cannot read back.
    if (RHS.isNumeric() && !std::isfinite(RHS.toDouble())) overflow();
    Variant& target = slot(ID);
    // Null is stored as Empty and every numeric kind as Double, so an Integer 3 stored here
    // reports VarType 5, and a stored Null reports 0.
    if (RHS.isNull())
        target = Variant();
    else if (RHS.isNumeric())
        target = Variant(RHS.toDouble());
    else
        target = RHS;
}

// True when `node` is somewhere below this node.
bool JNode::holds(const JNode* node) const {
    // Searches depth-first through every nested node, so the cost grows with the size of the whole
    // subtree.
    auto search = [node](const QList<Variant>& values) {
        for (const auto& v : values)
            if (v.isObject() && v.node() && (v.node().get() == node || v.node()->holds(node))) return true;
        return false;
    };
    if (const auto* map = object()) return search(map->values());
    if (const auto* list = array()) return search(*list);
    return false;
}

// Unlike slot, this never grows an array: an index outside it raises 9. A missing object name is
// still added, with an Empty value, and reports 0.
std::int32_t JNode::VarType(const Variant& ID) {
    if (auto* map = object()) {
        if (!ID.isString()) invalidCall();
        return map->at(ID.toString()).varType();
    }
    const auto* list = array();
    if (!list || !ID.isIndex()) invalidCall();
    if (ID.toInt() < 0 || ID.toInt() >= list->size()) outOfRange();
    return list->at(ID.toInt()).varType();
}

// ---- buffers ---------------------------------------------------------------

void JNode::OutClear() {
    OutBuffer.clear();
    // OutPos is the 1-based next write position. The buffer past it holds filler spaces.
    OutPos = 1;
}

void JNode::OutAppend(const QString& t) {
    const auto length = static_cast<std::int32_t>(t.size());
    // The buffer grows by at least 128 spaces so small appends rarely reallocate. Example: with
    // size 128 and OutPos 120, only 9 places are free, so a 10-character append first grows the
    // buffer to 256.
    if (OutBuffer.size() - OutPos + 1 < length) OutBuffer.append(QString(std::max(128, length), u' '));
    std::copy(t.cbegin(), t.cend(), OutBuffer.begin() + (OutPos - 1));
    OutPos += length;
}

void JNode::OutNewLine(int n) {
    OutAppend(QStringLiteral("\r\n"));
    for (int i = 0; i < n; ++i)
        OutAppend(Indent);
}

QString JNode::OutTake() {
    // Only the written part is returned, without the filler spaces.
    QString taken = OutBuffer.left(OutPos - 1);
    OutClear();
    return taken;
}

void JNode::StrClear() {
    StrBuffer.clear();
    StrPos = 1;
}

void JNode::StrAppend(const QString& t) {
    const auto length = static_cast<std::int32_t>(t.size());
    // Same scheme as OutAppend, but it grows by at least 64.
    if (StrBuffer.size() - StrPos + 1 < length) StrBuffer.append(QString(std::max(64, length), u' '));
    std::copy(t.cbegin(), t.cend(), StrBuffer.begin() + (StrPos - 1));
    StrPos += length;
}

QString JNode::StrTake() {
    QString taken = StrBuffer.left(StrPos - 1);
    StrClear();
    return taken;
}

// ---- serialisation ---------------------------------------------------------

QString JNode::JSON(const QString& Whitespace, std::int16_t Level) {
    // Clears both buffers on every exit, including throws from a nested node's JSON.
    ClearOnExit guard{[this] {
        OutClear();
        StrClear();
    }};
    OutClear();
    // Indent is kept on the node because ValueJSON passes it to nested nodes.
    Indent = Whitespace;
    Indenting = !Whitespace.isEmpty();
    // Level + 1 would not fit in int16_t.
    if (Level == std::numeric_limits<std::int16_t>::max()) overflow();
    const auto inner = static_cast<std::int16_t>(Level + 1);

    const auto* map = object();
    const auto* list = array();
    if (!map && !list) invalidCall();

    OutAppend(map ? QStringLiteral("{") : QStringLiteral("["));
    // With Whitespace "  " at Level 0, {"a":1} comes out as "{", CRLF, two spaces, "\"a\": 1",
    // CRLF, "}". An empty container still gets the first line break: "{", CRLF, two spaces, "}".
    if (Indenting) OutNewLine(inner);
    const qsizetype members = map ? map->size() : list->size();
    for (qsizetype i = 0; i < members; ++i) {
        if (map) {
            // names() and values() share positions in ObjectMap, so index i picks the matching
            // name and value.
            OutAppend(quoted(map->names().at(i)));
            OutAppend(QStringLiteral(":"));
            if (Indenting) OutAppend(QStringLiteral(" "));
        }
        // A nested node serialises with this node's buffers untouched, so
        // take the member's text before appending it.
        const QString member = ValueJSON(map ? map->values().at(i) : list->at(i), inner);
        OutAppend(member);
        if (i + 1 < members) {
            OutAppend(QStringLiteral(","));
            if (Indenting) OutNewLine(inner);
        } else if (Indenting) {
            // The last line break uses the node's own Level, so the closer lines up with the line
            // of the opener.
            OutNewLine(Level);
        }
    }
    OutAppend(map ? QStringLiteral("}") : QStringLiteral("]"));
    return OutTake();
}

// Null, Date and Error fall to the default and give empty text. setValue stores Null as Empty and
// refuses Date and Error, so values set through it never get there.
QString JNode::ValueJSON(const Variant& v, std::int16_t level) {
    switch (v.kind()) {
    case Variant::Empty:
        return QStringLiteral("null");
    case Variant::String:
        return quoted(v.toString());
    case Variant::Object:
        // The child serialises into its own buffers, using this node's Indent and the level given.
        return v.node()->JSON(Indent, level);
    case Variant::Boolean:
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default:
        if (v.isNumeric()) return numberText(v.toDouble());
        return {};
    }
}

// Escapes the backslash, the quote, characters below 0x20 and 0x7F..0x9F. Example: a"b becomes
// "a\"b", with the quotes added around it.
QString JNode::quoted(const QString& text) {
    // Most texts need no escape: they are put between the quotes whole.
    bool plain = true;
    for (QChar c : text)
        if (c == u'\\' || c == u'"' || c.unicode() < 0x20 || (c >= EscLow && c <= EscHigh)) {
            plain = false;
            break;
        }
    if (plain) {
        QString result;
        result.reserve(text.size() + 2);
        result += u'"';
        result += text;
        result += u'"';
        return result;
    }
    // StrBuffer is shared with ParseString, so it is cleared before use.
    StrClear();
    StrAppend(u'"');
    for (QChar c : text) {
        switch (c.unicode()) {
        case '\\':
            StrAppend(QStringLiteral("\\\\"));
            break;
        case '"':
            StrAppend(QStringLiteral("\\\""));
            break;
        case '\n':
            StrAppend(QStringLiteral("\\n"));
            break;
        case '\r':
            StrAppend(QStringLiteral("\\r"));
            break;
        case '\t':
            StrAppend(QStringLiteral("\\t"));
            break;
        case '\b':
            StrAppend(QStringLiteral("\\b"));
            break;
        case '\f':
            StrAppend(QStringLiteral("\\f"));
            break;
        default:
            if (c.unicode() < 0x20 || (c >= EscLow && c <= EscHigh))
                StrAppend(QStringLiteral("\\u") +
                          QString::number(c.unicode(), 16).rightJustified(4, u'0').toUpper());
            else
                StrAppend(c);
        }
    }
    StrAppend(u'"');
    return StrTake();
}

// ---- parsing ---------------------------------------------------------------

void JNode::setJSON(const QString& RHS) {
    // Any text before the first bracket is skipped by JSONNested. After the closer, only trailing
    // blanks may follow: "[1] \r\n" parses, while "[1]x" throws.
    std::int32_t cursor = 1;
    const auto length = static_cast<std::int32_t>(RHS.size());
    JSONNested(RHS, cursor, length);
    for (std::int32_t i = cursor + 1; i <= length; ++i)
        if (!isTrailingBlank(RHS.at(i - 1))) invalidCall();
}

void JNode::JSONNested(const QString& Text, std::int32_t& Cursor, std::int32_t LenOfText) {
    ClearOnExit guard{[this] { StrClear(); }};
    // Resetting Content means a second parse replaces the members rather than adding to them.
    Content = std::monostate();
    // The end is the smaller of LenOfText and the text length, so pastEnd keeps every read inside
    // both.
    Input in{Text, Cursor, std::min(LenOfText, static_cast<std::int32_t>(Text.size()))};
    if (Cursor < 1) Cursor = 1;

    QChar closer;
    // Any characters before the first '{' or '[' are skipped.
    for (; !in.pastEnd(); ++Cursor) {
        if (in.current() == u'{') {
            MakeObject();
            closer = u'}';
            break;
        }
        if (in.current() == u'[') {
            MakeArray();
            closer = u']';
            break;
        }
    }
    if (closer.isNull()) invalidCall();

    auto* map = object();
    auto* list = array();
    QString pendingName;
    std::int32_t next = 0; // next array index
    QChar closing;
    // Each pass moves one character forward. Characters that start no value, such as whitespace,
    // are skipped. The value parsers leave Cursor on the last character of their value.
    while (closing.isNull()) {
        ++Cursor;
        if (in.pastEnd()) invalidCall();
        const QChar c = in.current();
        Variant value;
        if (c == u'"') {
            value = ParseString(in);
        } else if ((c >= u'0' && c <= u'9') || c == u'-') {
            value = ParseNumber(in);
        } else if (c == u'{' || c == u'[') {
            auto child = std::make_shared<JNode>();
            // The child moves the shared Cursor to its own closer, and this loop goes on from
            // there.
            child->JSONNested(Text, Cursor, LenOfText);
            value = child;
        } else if (c == u'}' || c == u']') {
            closing = c;
            break;
        } else if (c == u'f' || c == u't' || c == u'n') {
            value = ParseLiteral(in);
        } else {
            continue;
        }

        // In an object, parsed values alternate between name and value. For {"a":1}, "a" becomes
        // pendingName, SkipToColon passes everything up to ':', and 1 is then stored under "a".
        if (map) {
            if (pendingName.isEmpty()) {
                pendingName = nameText(value);
                SkipToColon(in);
                continue;
            }
            map->set(pendingName, value);
            pendingName.clear();
        } else {
            // The list grows 11 slots past next, and the unused tail is trimmed at the end. After
            // 3 elements, a size of 11 is cut back to 3.
            if (next >= list->size()) list->resize(qsizetype(next) + 11);
            (*list)[next] = value;
            ++next;
        }
        // Anything between a value and the next ',' or closer is ignored. After a ',', a closer
        // found at the start of the next pass ends the loop, so "[1,]" parses as [1].
        const QChar separator = SkipToSeparator(in, closer);
        if (separator != u',') closing = separator;
    }

    // A closer of the other kind, as in "[1,}", reaches here and throws.
    if (closing != closer) invalidCall();
    if (list && next < list->size()) list->resize(next);
}

// Stops on ':' and throws if the text ends first.
void JNode::SkipToColon(Input& in) {
    do {
        ++in.cursor;
        if (in.pastEnd()) invalidCall();
    } while (in.current() != u':');
}

// Returns ',' or this node's closer. A closer of the other kind is passed over.
QChar JNode::SkipToSeparator(Input& in, QChar closer) {
    do {
        ++in.cursor;
        if (in.pastEnd()) invalidCall();
    } while (in.current() != u',' && in.current() != closer);
    return in.current();
}

// Starts on the opening quote and returns with the cursor on the closing quote. Escape letters are
// matched in either case.
QString JNode::ParseString(Input& in) {
    StrClear();
    for (;;) {
        ++in.cursor;
        if (in.pastEnd()) invalidCall();
        const QChar c = in.current();
        if (c == u'"') return StrTake();
        if (c != u'\\') {
            StrAppend(c);
            continue;
        }
        ++in.cursor;
        if (in.pastEnd()) invalidCall();
        const QChar e = in.current();
        switch (asciiLower(e).unicode()) {
        case 'n':
            StrAppend(u'\n');
            break;
        case 'r':
            StrAppend(u'\r');
            break;
        case 't':
            StrAppend(u'\t');
            break;
        case 'b':
            StrAppend(QChar(0x08));
            break;
        case 'f':
            StrAppend(QChar(0x0C));
            break;
        case 'u':
            StrAppend(ParseHexEscape(in));
            break;
        default: // backslash, slash, quotation mark and everything else stand for themselves
            StrAppend(e);
        }
    }
}

QChar JNode::ParseHexEscape(Input& in) {
    int digits = 0;
    char16_t value = 0;
    while (digits < 4 && in.cursor + 1 <= in.end) {
        const int digit = hexDigit(in.text.at(in.cursor));
        if (digit < 0) break;
        value = static_cast<char16_t>(value * 16 + digit);
        ++in.cursor;
        ++digits;
    }
    if (digits == 0) invalidCall();
    return QChar(value);
}

// Collects the run of digits, '.', 'e', '+' and '-' and leaves the cursor on its last character.
// Only the decimal prefix of that run is converted: "12.5e3" gives 12500, "1e" gives 1, "1.2.3"
// gives 1.2, "1-2" gives 1, and a lone "-" gives 0.
double JNode::ParseNumber(Input& in) {
    const std::int32_t first = in.cursor;
    while (in.cursor + 1 <= in.end) {
        const QChar c = asciiLower(in.text.at(in.cursor));
        if (!((c >= u'0' && c <= u'9') || c == u'.' || c == u'e' || c == u'+' || c == u'-')) break;
        ++in.cursor;
    }
    const QString span = in.text.mid(first - 1, in.cursor - first + 1);

    // The longest leading part that is a decimal number; none reads as 0.
    qsizetype pos = 0;
    auto digitsFrom = [&span](qsizetype p) {
        while (p < span.size() && span.at(p).isDigit() && span.at(p).unicode() < 128)
            ++p;
        return p;
    };
    if (pos < span.size() && span.at(pos) == u'-') ++pos;
    qsizetype afterInt = digitsFrom(pos);
    bool anyDigit = afterInt > pos;
    qsizetype end = afterInt;
    if (end < span.size() && span.at(end) == u'.') {
        const qsizetype afterFraction = digitsFrom(end + 1);
        anyDigit = anyDigit || afterFraction > end + 1;
        end = afterFraction;
    }
    if (!anyDigit) return 0;
    if (end < span.size() && asciiLower(span.at(end)) == u'e') {
        qsizetype exponent = end + 1;
        if (exponent < span.size() && (span.at(exponent) == u'+' || span.at(exponent) == u'-')) ++exponent;
        const qsizetype afterExponent = digitsFrom(exponent);
        if (afterExponent > exponent) end = afterExponent;
    }
    QString number = span.left(end);
    // "5." becomes "5", "-.5" becomes "-0.5", and ".5" becomes "0.5" before conversion.
    if (number.endsWith(u'.')) number.chop(1);
    if (number.startsWith(QStringLiteral("-."))) number.insert(1, u'0');
    if (number.startsWith(u'.')) number.prepend(u'0');
    const double value = number.toDouble();
    // An exponent too large for a double, such as "1e400", converts to infinity and raises the
    // overflow error.
    if (!std::isfinite(value)) overflow();
    return value;
}

// Reads the run of letters 'a' to 'u', which covers the letters of all three words. "null" gives
// Empty, and a longer word such as "trueish" is refused.
Variant JNode::ParseLiteral(Input& in) {
    const std::int32_t first = in.cursor;
    while (in.cursor + 1 <= in.end && in.text.at(in.cursor) >= u'a' && in.text.at(in.cursor) <= u'u')
        ++in.cursor;
    const QString word = in.text.mid(first - 1, in.cursor - first + 1);
    if (word == u"false") return Variant(false);
    if (word == u"true") return Variant(true);
    if (word == u"null") return Variant();
    invalidCall();
}

} // namespace common::json
