// The serialiser: number texts, the escape table, compact and indented forms.
#include "JNodeTestSupport.h"

#include <limits>

using common::json::JNode;
using common::json::Variant;

namespace {

// Stores the value as the only member of an array and strips the brackets, giving the text written
// for that value alone.
QString memberText(const Variant& value) {
    JNode node;
    node.Value(0) = value;
    const QString text = node.JSON();
    return text.mid(1, text.size() - 2);
}

} // namespace

TEST(JNodeSerialise, NumberTexts) {
    struct Case {
        Variant value;
        const char* text;
    };
    const Case cases[] = {
        {Variant(std::int16_t(7)), "7"},
        {Variant(std::int16_t(-32768)), "-32768"},
        {Variant(2147483647), "2147483647"},
        {Variant(0.5), "0.5"},
        {Variant(-0.25), "-0.25"},
        {Variant(1234.5), "1234.5"},
        {Variant(-0.0), "0"},
        {Variant(0.1 + 0.2), "0.3"},
        {Variant(1.0 / 3.0), "0.333333333333333"},
        {Variant(123456789012345.0), "123456789012345"},
        {Variant(0.5f), "0.5"},
        {Variant::currency(922337203685477.5807), "922337203685478"},
        {Variant::currency(-12.3456), "-12.3456"},
        {Variant::byte(255), "255"},
        {Variant(1e20), "1e+20"},
        {Variant(-2.5e-7), "-2.5e-07"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(memberText(c.value), QString::fromLatin1(c.text)) << c.text;
}

// Only fifteen digits are written, so the value read back is compared within a relative error of
// 1e-14, not exactly.
TEST(JNodeSerialise, NumbersReadBackAsTheSameDoubleWithinFifteenDigits) {
    const double values[] = {0.5, -0.25, 1e20, 2.5e-7, 1.0 / 3.0, 6.02214076e23, -123456.789};
    for (double v : values) {
        JNode back;
        back.setJSON("[" + memberText(v) + "]");
        EXPECT_NEAR(back.getValue(0).toDouble(), v, std::fabs(v) * 1e-14) << v;
    }
}

// Infinity and NaN raise 6 when they are stored.
TEST(JNodeSerialise, NonFiniteNumbersAreRefused) {
    JNode node;
    EXPECT_EQ(errorNumberOf([&] { node.Value("x") = std::numeric_limits<double>::infinity(); }), 6);
    EXPECT_EQ(errorNumberOf([&] { node.Value("x") = std::numeric_limits<double>::quiet_NaN(); }), 6);
}

// Both the empty and the null variant are written as null.
TEST(JNodeSerialise, OtherKinds) {
    EXPECT_EQ(memberText(Variant()), QStringLiteral("null"));
    EXPECT_EQ(memberText(Variant::null()), QStringLiteral("null"));
    EXPECT_EQ(memberText(true), QStringLiteral("true"));
    EXPECT_EQ(memberText(false), QStringLiteral("false"));
}

TEST(JNodeSerialise, EscapeTable) {
    struct Case {
        char16_t c;
        const char* escaped;
    };
    const Case cases[] = {
        {0x5C, R"(\\)"},     {0x22, R"(\")"},     {0x0A, R"(\n)"},     {0x0D, R"(\r)"},
        {0x09, R"(\t)"},     {0x08, R"(\b)"},     {0x0C, R"(\f)"},     {0x00, R"(\u0000)"},
        {0x01, R"(\u0001)"}, {0x0B, R"(\u000B)"}, {0x1F, R"(\u001F)"}, {0x7F, R"(\u007F)"},
        {0x80, R"(\u0080)"}, {0x85, R"(\u0085)"}, {0x9A, R"(\u009A)"}, {0x9F, R"(\u009F)"},
        {0x20, " "},         {0x2F, "/"},         {0x7E, "~"},         {0x27, "'"},
    };
    for (const auto& c : cases) {
        const QString text(QChar(c.c));
        EXPECT_EQ(memberText(text), "\"" + QString::fromLatin1(c.escaped) + "\"") << int(c.c);
    }
    // Above U+009F every character is written as it is.
    for (char16_t c : {u'\u00A0', u'\u00E9', u'\u20AC', u'\uFFFF'})
        EXPECT_EQ(memberText(QString(QChar(c))), "\"" + QString(QChar(c)) + "\"") << int(c);
    // A character outside the basic plane, held as a surrogate pair, is written as both halves
    // unescaped.
    const QString pair = QString::fromUtf8("\xF0\x9F\x98\x80");
    EXPECT_EQ(memberText(pair), "\"" + pair + "\"");
}

// Every character below 0x180, plus quotes, backslashes and line breaks, is written as both a name
// and a value. Both must read back identical, so the serialiser's escaping and the parser's
// unescaping must agree.
TEST(JNodeSerialise, EscapedTextsReadBackUnchanged) {
    QString all;
    for (char16_t c = 0; c < 0x180; ++c)
        all += QChar(c);
    all += QStringLiteral("Tanda \"kutip\" \\ C:\\temp\r\n\té/");
    JNode node;
    node.Value(all) = all; // a name is escaped like any text
    JNode back;
    back.setJSON(node.JSON());
    EXPECT_EQ(back.keys(), QStringList{all});
    EXPECT_EQ(back.getValue(all).toString(), all);
}

// The indented form puts each member on its own line, joins lines with CRLF and writes a space
// after each colon. The level is counted in indents: with level 1 the closing brace has one tab,
// members two and nested members three. The opening bracket never gets an indent.
TEST(JNodeSerialise, CompactAndIndentedForms) {
    JNode node;
    node.Value("a") = 1;
    auto list = std::make_shared<JNode>();
    list->Value(0) = true;
    list->Value(1) = Variant::null();
    node.Value("b") = list;

    EXPECT_EQ(node.JSON(), QStringLiteral(R"({"a":1,"b":[true,null]})"));
    const QStringList lines{"{", R"(  "a": 1,)", R"(  "b": [)", "    true,", "    null", "  ]", "}"};
    EXPECT_EQ(node.JSON(QStringLiteral("  "), 0), lines.join("\r\n"));
    // The level is the depth the closing bracket sits at.
    const QStringList deeper{"{",          "\t\t\"a\": 1,", "\t\t\"b\": [", "\t\t\ttrue,",
                             "\t\t\tnull", "\t\t]",         "\t}"};
    EXPECT_EQ(node.JSON(QStringLiteral("\t"), 1), deeper.join("\r\n"));
    // Indenting one call leaves the next compact.
    EXPECT_EQ(node.JSON(), QStringLiteral(R"({"a":1,"b":[true,null]})"));
}

// An empty object or array is {} or [] in compact form. Indented, it still breaks the line: level
// 0 with two spaces puts two spaces before }, and level 2 puts six before ].
TEST(JNodeSerialise, EmptyObjectAndArray) {
    JNode object, array;
    object.MakeObject();
    array.MakeArray();
    EXPECT_EQ(object.JSON(), QStringLiteral("{}"));
    EXPECT_EQ(array.JSON(), QStringLiteral("[]"));
    EXPECT_EQ(object.JSON(QStringLiteral("  "), 0), QStringLiteral("{\r\n  }"));
    EXPECT_EQ(array.JSON(QStringLiteral("  "), 2), QStringLiteral("[\r\n      ]"));
}

// Each text is parsed, written with the given indent, parsed again and written compact, which must
// equal the original. Writing the re-read node with the same indent must give the same indented
// text.
TEST(JNodeSerialise, BothFormsRoundTrip) {
    const QString texts[] = {
        QStringLiteral(R"({"a":1,"b":[true,null]})"),
        QStringLiteral(R"([[],{},[[["deep"]]],{"x":{"y":{"z":-1.5}}}])"),
        QStringLiteral(R"({"Status":"Sedang Dicetak!!","by":"kasir","n":[0,0.125,1e+20,"\u001F\\\""]})"),
    };
    for (const auto& text : texts) {
        for (const QString& whitespace : {QString(), QStringLiteral("  "), QStringLiteral("\t")}) {
            JNode node;
            node.setJSON(text);
            const QString written = node.JSON(whitespace, 0);
            JNode back;
            back.setJSON(written);
            EXPECT_EQ(back.JSON(), text) << whitespace.size();
            EXPECT_EQ(back.JSON(whitespace, 0), written);
        }
    }
}

// 150 of the 300 members are 1000-character texts, so the output is over 150,000 characters.
// Checking the start, the end and reading back the last two members shows that nothing was cut or
// shifted.
TEST(JNodeSerialise, LongOutputGrowsTheBuffers) {
    JNode node;
    const QString longText(1000, u'x');
    for (int i = 0; i < 300; ++i)
        node.Value(i) = (i % 2) ? Variant(i) : Variant(longText);
    const QString text = node.JSON();
    EXPECT_TRUE(text.startsWith("[\"" + longText + "\",1,\"")) << text.left(20).toStdString();
    EXPECT_TRUE(text.endsWith(",299]"));
    JNode back;
    back.setJSON(text);
    EXPECT_EQ(back.count(), 300);
    EXPECT_EQ(back.getValue(298).toString(), longText);
    EXPECT_EQ(back.getValue(299).toDouble(), 299.0);
}
