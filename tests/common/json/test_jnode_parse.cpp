// The parser: what lenient texts read as, what fails with error 5, and what a
// failed parse leaves in the node.
#include "JNodeTestSupport.h"

using common::json::JNode;
using common::json::Variant;

TEST(JNodeParse, TextsAndWhatTheyReadAs) {
    struct Case {
        const char* text;
        const char* compact;
    };
    const Case cases[] = {
        {R"(  {"a": [1, 2.5e1, -3], "b": "ok"}  )", R"({"a":[1,25,-3],"b":"ok"})"},
        {"\r\n\t[1]\b\f \r\n", "[1]"},
        {"[1,2,]", "[1,2]"},
        {"[1 2]", "[1]"},
        {"abc[1]", "[1]"},
        {"[True]", "[]"},
        {"[]", "[]"},
        {"{}", "{}"},
        {R"({"a":1]})", R"({"a":1})"},
        {R"({"a":1,"b":2,"a":3})", R"({"a":3,"b":2})"},
        {R"([true,false,null,"x"])", R"([true,false,null,"x"])"},
        {"[1-2, -, 0.5e, 1e+2, -0.125, 007]", "[1,0,0.5,100,-0.125,7]"},
        {R"({"n":{"m":[{}]},"o":[[]]})", R"({"n":{"m":[{}]},"o":[[]]})"},
        {R"(["a\/b", "\N\R\T", "\x\'", "\u0041\U0041\u00e9\u41"])",
         "[\"a/b\",\"\\n\\r\\t\",\"x'\",\"AA\u00e9A\"]"},
        {R"(["\uD83D\uDE00"])", "[\"\U0001F600\"]"},
        {R"(["tab	inside"])", R"(["tab\tinside"])"},
    };
    for (const auto& c : cases) {
        // errorNumberOf wraps each check, so a parse that raises is reported as a non-zero number
        // and the loop goes on.
        EXPECT_EQ(errorNumberOf(
                      [&] { EXPECT_EQ(compactOf(QString::fromUtf8(c.text)), QString::fromUtf8(c.compact)); }),
                  0)
            << c.text;
    }
}

// Every parsed number is stored as a double with type code 5, and a text keeps code 8.
TEST(JNodeParse, ParsedNumbersAreDoublesAndTextsAreTexts) {
    JNode node;
    node.setJSON(QStringLiteral(R"( {"a": [1, 2.5e1, -3], "b": "ok"} )"));
    auto a = node.getValue("a").node();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(a->VarType(i), 5);
    EXPECT_EQ(a->getValue(1), Variant(25.0));
    EXPECT_EQ(node.VarType("b"), 8);
    EXPECT_EQ(node.getValue("b"), Variant("ok"));
}

TEST(JNodeParse, MalformedTextsFailWithErrorFive) {
    const char* texts[] = {
        "",           "   ",         "no brackets", "[nul]",     "[1,}",         "{\"a\":1",
        "[1",         "{\"a\"}",     "[\"open",     "[\"\\u\"]", "[\"\\uxyz\"]", "[\"ends\\",
        "{\"a\":[1}", "[{\"a\":1]]", "[tru]",       "[1] x",     "{} {}",        "[1]\v",
    };
    for (const char* text : texts)
        EXPECT_EQ(errorNumberOf([&] { compactOf(QString::fromLatin1(text)); }), 5) << text;
}

// A failed parse keeps what it read before the failure. The object before the trailing x stays
// whole, and a cut-off array drops only the unfinished member "b". A failure inside an unclosed
// text leaves no members, and the next value written serialises alone.
TEST(JNodeParse, FailedParseKeepsWhatWasRead) {
    JNode node;
    EXPECT_EQ(errorNumberOf([&] { node.setJSON(QStringLiteral(R"({"a": [1, 2.5e1, -3], "b": "ok"} x)")); }),
              5);
    EXPECT_EQ(node.JSON(), QStringLiteral(R"({"a":[1,25,-3],"b":"ok"})"));

    JNode partial;
    EXPECT_EQ(errorNumberOf([&] { partial.setJSON(QStringLiteral(R"({"a":{"x":1},"b":[1,2)")); }), 5);
    EXPECT_EQ(partial.JSON(), QStringLiteral(R"({"a":{"x":1}})"));

    // After a failure inside a text the next serialisation starts clean.
    JNode text;
    EXPECT_EQ(errorNumberOf([&] { text.setJSON(QStringLiteral(R"({"a":"half)")); }), 5);
    text.Value("b") = "c";
    EXPECT_EQ(text.JSON(), QStringLiteral(R"({"b":"c"})"));
}

// setJSON replaces earlier content. A failed parse of text with no bracket leaves the node with
// neither kind.
TEST(JNodeParse, ParseReplacesEarlierContent) {
    JNode node;
    node.Value("old") = 1;
    node.setJSON(QStringLiteral("[2]"));
    EXPECT_TRUE(node.IsArray());
    EXPECT_EQ(node.JSON(), QStringLiteral("[2]"));
    EXPECT_EQ(errorNumberOf([&] { node.setJSON(QStringLiteral("nothing")); }), 5);
    EXPECT_FALSE(node.IsArray());
    EXPECT_FALSE(node.IsObject());
}

// For sizes 1, 10, 11, 12, 25 and 100, count must equal n exactly, the last index must have code
// 5, and index n must raise 9.
TEST(JNodeParse, ArraysEndWithExactlyTheirMembers) {
    for (int n : {1, 10, 11, 12, 25, 100}) {
        QStringList members;
        for (int i = 0; i < n; ++i)
            members << QString::number(i);
        JNode node;
        node.setJSON("[" + members.join(",") + "]");
        EXPECT_EQ(node.count(), n);
        EXPECT_EQ(node.VarType(n - 1), 5);
        EXPECT_EQ(errorNumberOf([&] { node.VarType(n); }), 9) << n;
    }
}

// The cursor counts from 1. JSONNested searches forward from it for an opening bracket and parses
// one value. It leaves the cursor at the closing bracket's position, the 0-based index of '}' plus
// one, 18 here. Moving one further and calling again finds "[3]" and ends at the text's size, 29.
// With a length of 16, the closer at 18 lies beyond the limit, so the call raises 5.
TEST(JNodeParse, NestedParseStopsOnItsCloserWithinTheLimit) {
    const QString text = QStringLiteral(R"(prefix {"a":[1,2]} suffix [3])");
    JNode node;
    std::int32_t cursor = 1;
    node.JSONNested(text, cursor, static_cast<std::int32_t>(text.size()));
    EXPECT_EQ(text.at(cursor - 1), u'}');
    EXPECT_EQ(cursor, text.indexOf(u'}') + 1);
    EXPECT_EQ(node.JSON(), QStringLiteral(R"({"a":[1,2]})"));

    // The search starts at the cursor.
    JNode next;
    ++cursor;
    next.JSONNested(text, cursor, static_cast<std::int32_t>(text.size()));
    EXPECT_EQ(next.JSON(), QStringLiteral("[3]"));
    EXPECT_EQ(cursor, text.size());

    // Nothing beyond the given length is read.
    JNode cut;
    std::int32_t start = 1;
    EXPECT_EQ(errorNumberOf([&] { cut.JSONNested(text, start, 16); }), 5);
}
