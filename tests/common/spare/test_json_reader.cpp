// The lenient JSON reader and its collected error texts.
#include "SpareTestSupport.h"
#include "common/spare/DecimalNumber.h"
#include "common/spare/JSON.h"

using common::spare::JsonValue;
namespace JSON = common::spare::JSON;

// The reader accepts comments, bare and single-quoted keys, and members or elements with no comma
// between them. Members keep their input order, and a number keeps its text, so 41 reads back as
// "41".
TEST(JsonReader, CommentsKeysAndQuotes) {
    const JsonValue v =
        JSON::ParseJson(QStringLiteral("// leading comment line\r\n{ /* block */ name: 'Budi', \"umur\" : 41 "
                                       "\"ok\":true 'tags':['a' 'b',null]}"));
    EXPECT_EQ(JSON::GetParserErrors(), QString());
    ASSERT_EQ(v.type(), JsonValue::Type::Map);
    ASSERT_EQ(v.members().size(), 4);
    EXPECT_EQ(v.members().at(0).first, QStringLiteral("name"));
    EXPECT_EQ(v.member("name").toString(), QStringLiteral("Budi"));
    EXPECT_EQ(v.member("umur").type(), JsonValue::Type::Number);
    EXPECT_EQ(v.member("umur").toString(), QStringLiteral("41"));
    EXPECT_TRUE(v.member("ok").toBool());
    const auto tags = v.member("tags").elements();
    ASSERT_EQ(tags.size(), 3);
    EXPECT_EQ(tags.at(1).toString(), QStringLiteral("b"));
    EXPECT_EQ(tags.at(2).type(), JsonValue::Type::Null);
}

TEST(JsonReader, Escapes) {
    const JsonValue v =
        JSON::ParseJson(QStringLiteral(R"(["\"\\\/\'\b\f\n\r\t", "\u0041\u00e9", "\q", 'it"s', "open)"));
    ASSERT_EQ(v.elements().size(), 5);
    EXPECT_EQ(v.elements().at(0).toString(), QStringLiteral("\"\\/'\b\f\n\r\t"));
    EXPECT_EQ(v.elements().at(1).toString(), QString::fromUtf8("Aé"));
    EXPECT_EQ(v.elements().at(2).toString(), QStringLiteral("q"));
    EXPECT_EQ(v.elements().at(3).toString(), QStringLiteral("it\"s"));
    EXPECT_EQ(v.elements().at(4).toString(), QStringLiteral("open")); // an open text ends with the input
}

TEST(JsonReader, ProblemsAreCollectedNotRaised) {
    struct Case {
        const char* text;
        const char* errors;
    };
    // Except for Invalid JSON, each problem text ends in CRLF. Positions count from 1: in [tru]
    // the t is at position 2, and in {"a" x:1} the x is at position 6. 1e99 overflows the exact
    // decimal, and the error names its key.
    const Case cases[] = {
        {"", "Invalid JSON"},
        {"  x{}", "Invalid JSON"},
        {R"({"a":1,"a":2,"b":3})",
         "This key is already associated with an element of this collection: a\r\n"},
        {R"({"a":1)", "Missing '}': {\"a\":1\r\n"},
        {"[1,2", "Missing ']': [1,2\r\n"},
        {"[tru]", "Invalid Boolean at position 2 : tru]\r\n"},
        {"[nil]", "Invalid null value at position 2 : nil]\r\n"},
        {R"({"a" x:1})", "Invalid Key at position 6 : a\r\n"},
        {"[1.2.3]", "Type mismatch: ]\r\n"},
        {R"({"n":1e99})", "Overflow: n\r\n"},
        {"[x, 1]", "Type mismatch: x, 1]\r\n"},
    };
    for (const auto& c : cases) {
        // GetParserErrors reflects only the most recent ParseJson call.
        JSON::ParseJson(QString::fromLatin1(c.text));
        EXPECT_EQ(JSON::GetParserErrors(), QString::fromLatin1(c.errors)) << c.text;
    }
    // The object ends at the repeated key with what it holds.
    const JsonValue v = JSON::ParseJson(QStringLiteral(R"({"a":1,"a":2,"b":3})"));
    // A repeated key ends the object, so only the first "a" is kept and "b" is never read.
    EXPECT_EQ(v.members().size(), 1);
    // Each parse starts with an empty error text.
    JSON::ParseJson(QStringLiteral("[]"));
    EXPECT_EQ(JSON::GetParserErrors(), QString());
}

TEST(JsonReader, SkipBlanksAndComments) {
    struct Case {
        const char* text;
        int stopsAt;
    };
    const Case cases[] = {
        {"   x", 4}, {"( )\tx", 5}, {"// c\r\nx", 7}, {"/* a\r\n */x", 10},
        {"/ x", 3},  {"* x", 3},    {"//", 3},        {"/* never closed", 16},
    };
    for (const auto& c : cases) {
        std::int32_t index = 1;
        JSON::SkipBlanks(QString::fromLatin1(c.text), index);
        EXPECT_EQ(index, c.stopsAt) << c.text;
    }
}

// decimalText gives the exact decimal with trailing zeros, a plus sign, a minus on zero and
// leading zeros dropped, and with exponents written out. The largest accepted value has 29 digits;
// a 30-digit decimal part is rounded to 28 places (…789 becomes …79).
TEST(JsonReader, ExactDecimalNumbers) {
    const std::pair<const char*, const char*> cases[] = {
        {"0.1", "0.1"},
        {"1.50", "1.5"},
        {"-0", "0"},
        {"+7", "7"},
        {"1e3", "1000"},
        {"2.5E-3", "0.0025"},
        {".5", "0.5"},
        {"007", "7"},
        {"79228162514264337593543950335", "79228162514264337593543950335"},
        {"0.12345678901234567890123456789", "0.1234567890123456789012345679"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(common::spare::decimalText(QString::fromLatin1(in)), QString::fromLatin1(out)) << in;
    // Malformed texts raise 13, and values one past the largest, such as 1e29, raise 6.
    for (const char* bad : {"", "-", ".", "1e", "1..2", "+-1"})
        EXPECT_EQ(errorOf([&] { common::spare::decimalText(QString::fromLatin1(bad)); }).number, 13) << bad;
    for (const char* big : {"79228162514264337593543950336", "1e29"})
        EXPECT_EQ(errorOf([&] { common::spare::decimalText(QString::fromLatin1(big)); }).number, 6) << big;
}
