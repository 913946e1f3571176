/*
 * Runs a script written as JSON and builds an output text. Eval parses the script, then runs a
 * top-level map as one command or each list element in turn. ExecCommand turns any value into
 * text, and runMember acts on one map member chosen by its lower-cased key. The keys alert, input,
 * switch, set, get, if and return act through dialogs_ and variables_. Any other key becomes a
 * "<%KEY(args)%>" marker after its arguments are evaluated. depth_ counts nesting across these
 * mutually recursive calls.
 */
#include "common/spare/cJSONScript.h"

#include "common/error/ComError.h"
#include "common/spare/JSON.h"

namespace common::spare {

namespace {

// Once depth_ reaches this value, ExecCommand returns an error text instead of going deeper.
constexpr int kMaxDepth = 41;

[[noreturn]] void typeMismatch() {
    throw ComError(kTypeMismatch, QStringLiteral("Type mismatch"), QStringLiteral("cJSONScript"));
}

// "eq" compares ignoring case; the ordering types compare case-sensitively by UTF-16 code, so "B"
// lt "a" holds because 66 < 97. An unknown type is always false.
bool compareBy(const QString& type, const QString& left, const QString& right) {
    if (type == u"eq") return QString::compare(left, right, Qt::CaseInsensitive) == 0;
    const int order = QString::compare(left, right, Qt::CaseSensitive);
    if (type == u"gt") return order > 0;
    if (type == u"lt") return order < 0;
    if (type == u"gte") return order >= 0;
    if (type == u"lte") return order <= 0;
    return false;
}

} // namespace

// Without a dialogs object, the built-in Qt boxes are used.
cJSONScript::cJSONScript(ScriptDialogs* dialogs) : dialogs_(dialogs ? dialogs : &qtDialogs_) {}

QString cJSONScript::Eval(const QString& sJSON) {
    const JsonValue script = JSON::ParseJson(sJSON);
    const QString errors = JSON::GetParserErrors();
    // Any parser problem shows the whole error text in a warning box and gives an empty result,
    // even when part of the script was read.
    if (!errors.isEmpty() || script.isNothing()) {
        dialogs_->message(errors, QStringLiteral("Parser Error"), ScriptDialogs::Icon::Warning);
        return {};
    }
    // A script that is one object rather than a list runs as that one command.
    if (script.type() == JsonValue::Type::Map) return ExecCommand(script);
    QString out;
    for (const JsonValue& element : script.elements()) {
        switch (element.type()) {
        case JsonValue::Type::Null:
            out += QStringLiteral("null");
            break;
        case JsonValue::Type::Text:
            out += element.toString();
            break;
        // A number or boolean at the top level of the list raises a type mismatch.
        case JsonValue::Type::Number:
        case JsonValue::Type::Boolean:
            typeMismatch();
        // Maps and lists reach ExecCommand here.
        default:
            out += ExecCommand(element);
        }
    }
    return out;
}

QString cJSONScript::ExecCommand(const JsonValue& obj) {
    // Exceeding the depth puts error text into the output instead of raising.
    if (depth_ >= kMaxDepth) return QStringLiteral("ERROR: Nesting level exceeded.");
    ++depth_;
    // Leave restores the depth on every exit, including exceptions.
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{depth_};

    switch (obj.type()) {
    case JsonValue::Type::Nothing:
        return {};
    case JsonValue::Type::Null:
        return QStringLiteral("null");
    case JsonValue::Type::Text:
    case JsonValue::Type::Boolean:
    case JsonValue::Type::Number:
        return obj.toString();
    case JsonValue::Type::List: {
        QString out;
        for (const JsonValue& element : obj.elements())
            out += ExecCommand(element);
        return out;
    }
    case JsonValue::Type::Map: {
        QString out;
        for (const auto& [key, value] : obj.members())
            out += runMember(key.toLower(), value);
        return out;
    }
    }
    return {};
}

QString cJSONScript::runMember(const QString& key, const JsonValue& value) {
    const auto type = value.type();
    // Every member, known key or not, must have a text, map or list value; a number, boolean or
    // null raises a type mismatch.
    if (type != JsonValue::Type::Text && type != JsonValue::Type::Map && type != JsonValue::Type::List)
        typeMismatch();

    if (key == u"alert") {
        dialogs_->message(run(value, "message"), run(value, "title"), ScriptDialogs::Icon::Information);
        return {};
    }
    if (key == u"input")
        return dialogs_->input(run(value, "prompt"), run(value, "title"), run(value, "default"));
    if (key == u"switch") {
        const QString wanted = run(value, "case");
        for (const JsonValue& item : value.member("items").elements())
            if (QString::compare(run(item, "case"), wanted, Qt::CaseInsensitive) == 0)
                return run(item, "return");
        return run(value, "default");
    }
    if (key == u"set") {
        variables_.insert(run(value, "name"), run(value, "value"));
        return {};
    }
    if (key == u"get") {
        const QString stored = variables_.value(run(value, "name"));
        // An empty stored value cannot be told apart from an unset name; both fall back to the
        // default.
        return stored.isEmpty() ? run(value, "default") : stored;
    }
    if (key == u"if") {
        const bool holds = compareBy(run(value, "type"), run(value, "value1"), run(value, "value2"));
        return run(value, holds ? "true" : "false");
    }
    if (key == u"return") return type == JsonValue::Type::Text ? value.toString() : ExecCommand(value);

    // For any other key, a text value becomes the single argument, while map values (their names
    // ignored) and list elements are each run first. The results are joined with commas and not
    // escaped, so {"now": "x"} gives "<%NOW(x)%>".
    QStringList arguments;
    if (type == JsonValue::Type::Text) {
        arguments << value.toString();
    } else if (type == JsonValue::Type::Map) {
        for (const auto& member : value.members())
            arguments << ExecCommand(member.second);
    } else {
        for (const JsonValue& element : value.elements())
            arguments << ExecCommand(element);
    }
    return QStringLiteral("<%") + key.toUpper() + u'(' + arguments.join(u',') + QStringLiteral(")%>");
}

} // namespace common::spare
