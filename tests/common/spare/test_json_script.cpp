// The command interpreter over the lenient reader.
#include "SpareTestSupport.h"
#include "common/spare/cJSONScript.h"

using common::spare::cJSONScript;
using common::spare::ScriptDialogs;

namespace {

// Records each dialog call as one line of text in shown and answers every input with the fixed
// answer.
struct RecordingDialogs : ScriptDialogs {
    QStringList shown;
    QString answer = QStringLiteral("jawaban");
    void message(const QString& text, const QString& title, Icon icon) override {
        shown
            << QStringLiteral("%1|%2|%3").arg(title, text, icon == Icon::Warning ? "warning" : "information");
    }
    QString input(const QString& prompt, const QString& title, const QString& defaultText) override {
        shown << QStringLiteral("input|%1|%2|%3").arg(title, prompt, defaultText);
        return answer;
    }
};

} // namespace

TEST(JsonScript, Commands) {
    struct Case {
        const char* script;
        const char* output;
    };
    // Texts are joined, and null adds the word null. A key that is not a command becomes
    // <%KEY(args)%>, upper-cased, with the values joined by commas in order and 2.50 written as
    // 2.5. eq and switch match regardless of case. gt compares case-sensitively, so "B" is not
    // greater than "a". A return key is recognised in any case, and one holding an object gives a
    // placeholder. Numbers and booleans are accepted inside a nested list, and a top-level object
    // runs as a single command.
    const Case cases[] = {
        {R"(["a", null, "b"])", "anullb"},
        {R"([{"Tanggal": "x"}])", "<%TANGGAL(x)%>"},
        {R"([{"fmt": {"a": "1", "b": 2.50, "c": true}}])", "<%FMT(1,2.5,true)%>"},
        {R"([{"set": {"name": "n", "value": "v"}}, {"get": {"name": "n", "default": "d"}}, {"get": {"name": "m", "default": "d"}}])",
         "vd"},
        {R"([{"if": {"type": "eq", "value1": "ABC", "value2": "abc", "true": "yes", "false": "no"}}])",
         "yes"},
        {R"([{"if": {"type": "gt", "value1": "b", "value2": "a", "true": "yes", "false": "no"}}])", "yes"},
        {R"([{"if": {"type": "gt", "value1": "B", "value2": "a", "true": "yes", "false": "no"}}])", "no"},
        {R"([{"if": {"type": "lte", "value1": "a", "value2": "a", "true": "yes", "false": "no"}}])", "yes"},
        {R"([{"if": {"type": "ne", "value1": "a", "value2": "b", "true": "yes", "false": "no"}}])", "no"},
        {R"([{"switch": {"case": "B", "items": [{"case": "a", "return": "1"}, {"case": "b", "return": "2"}], "default": "0"}}])",
         "2"},
        {R"([{"switch": {"case": "z", "items": [{"case": "a", "return": "1"}], "default": "0"}}])", "0"},
        {R"([{"RETURN": "kembali"}, {"return": {"x": "y"}}])", "kembali<%X(y)%>"},
        {R"([["a", ["b", 3, false]]])", "ab3false"},
        {R"({"note": "top-level object"})", "<%NOTE(top-level object)%>"},
    };
    for (const auto& c : cases) {
        RecordingDialogs dialogs;
        cJSONScript script(&dialogs);
        EXPECT_EQ(script.Eval(QString::fromLatin1(c.script)), QString::fromLatin1(c.output)) << c.script;
        // None of these commands may open a dialog.
        EXPECT_TRUE(dialogs.shown.isEmpty()) << c.script;
    }
}

TEST(JsonScript, AlertAndInputUseTheDialogs) {
    RecordingDialogs dialogs;
    cJSONScript script(&dialogs);
    // The alert adds nothing to the output but shows an information box. The input's result is the
    // dialog's answer, and the dialogs are called in script order.
    const QString out = script.Eval(QStringLiteral(
        R"([{"alert": {"message": "Halo", "title": "Info"}}, {"input": {"prompt": "Nama?", "title": "T", "default": "d"}}])"));
    EXPECT_EQ(out, QStringLiteral("jawaban"));
    EXPECT_EQ(dialogs.shown, (QStringList{"Info|Halo|information", "input|T|Nama?|d"}));
}

TEST(JsonScript, ParserErrorsShowABoxAndGiveNothing) {
    RecordingDialogs dialogs;
    cJSONScript script(&dialogs);
    // The t of tru is at position 7 counting from 1. On any parser error, the collected text is
    // shown in a warning box titled Parser Error and Eval returns an empty text.
    EXPECT_EQ(script.Eval(QStringLiteral(R"(["a", tru])")), QString());
    EXPECT_EQ(dialogs.shown, QStringList{"Parser Error|Invalid Boolean at position 7 : tru]\r\n|warning"});
    EXPECT_EQ(script.Eval(QStringLiteral("plain")), QString());
    EXPECT_EQ(dialogs.shown.last(), QStringLiteral("Parser Error|Invalid JSON|warning"));
}

TEST(JsonScript, WrongKindsRaiseTypeMismatch) {
    RecordingDialogs dialogs;
    cJSONScript script(&dialogs);
    // A top-level number or boolean, or a command holding a number or null, raises kTypeMismatch.
    for (const char* text : {"[1]", "[true]", R"([{"x": 1}])", R"([{"x": null}])"})
        EXPECT_EQ(errorOf([&] { script.Eval(QString::fromLatin1(text)); }).number, common::kTypeMismatch)
            << text;
    // The depth count is back at zero after a raised error.
    EXPECT_EQ(script.Eval(QStringLiteral(R"(["ok"])")), QStringLiteral("ok"));
}

TEST(JsonScript, NestingIsLimited) {
    RecordingDialogs dialogs;
    cJSONScript script(&dialogs);
    // nested(d) wraps the text in d+1 lists. nested(40) makes 41 list calls plus 1 for the text,
    // which is 42 and still passes; one more level returns the error text as the result instead of
    // raising.
    auto nested = [](int depth) {
        QString text = QStringLiteral("\"x\"");
        for (int i = 0; i < depth; ++i)
            text = "[" + text + "]";
        return "[" + text + "]";
    };
    // Each list level is one call of ExecCommand; the innermost text is one more.
    EXPECT_EQ(script.Eval(nested(40)), QStringLiteral("x"));
    EXPECT_EQ(script.Eval(nested(41)), QStringLiteral("ERROR: Nesting level exceeded."));
}
