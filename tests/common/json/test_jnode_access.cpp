// Building and reading nodes: the reply object, member order, array growth,
// shared nested nodes and the misuse that raises error 5 or 9.
#include "JNodeTestSupport.h"

using common::json::JNode;
using common::json::Variant;

// A node made with no value is neither an object nor an array; serialising it, compact or
// indented, raises kInvalidCall.
TEST(JNodeAccess, FreshNodeIsNeitherKindAndCannotBeWritten) {
    JNode node;
    EXPECT_EQ(node.count(), 0);
    EXPECT_FALSE(node.IsArray());
    EXPECT_FALSE(node.IsObject());
    EXPECT_EQ(errorNumberOf([&] { node.JSON(); }), common::kInvalidCall);
    EXPECT_EQ(errorNumberOf([&] { node.JSON(QStringLiteral("  "), 0); }), common::kInvalidCall);
}

// Value and operator[] both return an assignable slot and make a fresh node an object on first use
// with a name. Writing an existing name replaces its value in place, so "a" stays first and count
// stays 2.
TEST(JNodeAccess, ReplyObjectKeepsInsertionOrder) {
    JNode reply;
    reply.Value("Status") = "Sedang Dicetak!!";
    reply["by"] = QStringLiteral("Ilham");
    EXPECT_TRUE(reply.IsObject());
    EXPECT_EQ(reply.JSON(), QStringLiteral(R"({"Status":"Sedang Dicetak!!","by":"Ilham"})"));

    JNode node;
    node.setValue("a", 1);
    node.setValue("b", 2);
    node.setValue("a", "again");
    EXPECT_EQ(node.JSON(), QStringLiteral(R"({"a":"again","b":2})"));
    EXPECT_EQ(node.keys(), (QStringList{"a", "b"}));
    EXPECT_EQ(node.count(), 2);
}

// Names are compared exactly, so "Status" and "status" are two members and "STATUS" is neither.
TEST(JNodeAccess, NamesAreCaseSensitive) {
    JNode node;
    node.Value("Status") = "x";
    node.Value("status") = "y";
    EXPECT_EQ(node.count(), 2);
    EXPECT_TRUE(node.Exists("Status"));
    EXPECT_FALSE(node.Exists("STATUS"));
}

// Writing index 3 on a fresh node makes an array of four, with nulls before it. Reading index 5
// also grows the array to six, so Exists(5) is then true while 6 and -1 are not. An int16 index
// works like an int one.
TEST(JNodeAccess, ArrayGrowsOnWriteAndOnRead) {
    JNode node;
    node.Value(3) = "x";
    EXPECT_TRUE(node.IsArray());
    EXPECT_EQ(node.count(), 4);
    EXPECT_EQ(node.JSON(), QStringLiteral(R"([null,null,null,"x"])"));

    JNode pair;
    pair.Value(std::int16_t(0)) = 1;
    pair.Value(1) = 2;
    EXPECT_TRUE(pair.getValue(5).isEmpty());
    EXPECT_EQ(pair.count(), 6);
    EXPECT_TRUE(pair.Exists(5));
    EXPECT_FALSE(pair.Exists(6));
    EXPECT_FALSE(pair.Exists(-1));
}

// Exists never adds a member, but getValue and VarType on a missing name add it as null. That
// member then shows in JSON and in count.
TEST(JNodeAccess, ReadingMissingNameAddsItButExistsDoesNot) {
    JNode node;
    node.Value("a") = 1;
    EXPECT_FALSE(node.Exists("z"));
    EXPECT_EQ(node.count(), 1);
    EXPECT_TRUE(node.getValue("z").isEmpty());
    EXPECT_EQ(node.JSON(), QStringLiteral(R"({"a":1,"z":null})"));
    JNode other;
    other.Value("a") = 1;
    EXPECT_EQ(other.VarType("missing"), 0);
    EXPECT_EQ(other.count(), 2);
}

// Every numeric kind reports type code 5, text 8, a boolean 11, a node 9, and both the empty and
// the null variant 0. getValue gives the int16 back as the double 7.0, and a stored node comes
// back as the same shared pointer.
TEST(JNodeAccess, StoredKindsAndTheirTypeCodes) {
    struct Case {
        const char* name;
        Variant value;
        int varType;
    };
    auto child = std::make_shared<JNode>();
    child->MakeObject();
    const Case cases[] = {
        {"int16", Variant(std::int16_t(7)), 5},
        {"int32", Variant(70000), 5},
        {"single", Variant(0.5f), 5},
        {"currency", Variant::currency(1.25), 5},
        {"decimal", Variant::decimal(2.5), 5},
        {"byte", Variant::byte(200), 5},
        {"double", Variant(0.1), 5},
        {"text", Variant("t"), 8},
        {"bool", Variant(true), 11},
        {"empty", Variant(), 0},
        {"null", Variant::null(), 0},
        {"node", Variant(child), 9},
    };
    JNode node;
    for (const auto& c : cases)
        node.Value(c.name) = c.value;
    for (const auto& c : cases)
        EXPECT_EQ(node.VarType(c.name), c.varType) << c.name;
    EXPECT_EQ(node.getValue("int16"), Variant(7.0));
    EXPECT_EQ(node.getValue("node").node(), child);
}

// A nested node is held by shared pointer, so a later change to it shows in both parents. A change
// made through getValue(...).node() reaches the parent too.
TEST(JNodeAccess, NestedNodesAreSharedReferences) {
    auto shared = std::make_shared<JNode>();
    shared->Value("n") = 1;
    JNode left, right;
    left.Value("x") = shared;
    right.Value(0) = shared;
    shared->Value("n") = 2;
    EXPECT_EQ(left.JSON(), QStringLiteral(R"({"x":{"n":2}})"));
    EXPECT_EQ(right.JSON(), QStringLiteral(R"([{"n":2}])"));
    // Changes through the returned reference reach the parent.
    left.getValue("x").node()->Value("m") = true;
    EXPECT_EQ(left.JSON(), QStringLiteral(R"({"x":{"n":2,"m":true}})"));
}

// Storing a node inside itself, directly or through a child, raises kInvalidCall and leaves the
// outer node unchanged.
TEST(JNodeAccess, NodeCannotBeStoredInsideItself) {
    auto outer = std::make_shared<JNode>();
    auto inner = std::make_shared<JNode>();
    outer->Value("inner") = inner;
    EXPECT_EQ(errorNumberOf([&] { inner->Value("outer") = outer; }), common::kInvalidCall);
    EXPECT_EQ(errorNumberOf([&] { outer->Value("self") = outer; }), common::kInvalidCall);
    EXPECT_EQ(outer->JSON(), QStringLiteral(R"({"inner":{}})"));
}

// Most misuse raises 5: an index kind that does not match the node's kind, an empty node pointer,
// a date value, or keys and Remove on an array. Removing a missing name raises 32811, a VarType
// index outside an array raises 9, and an indent level of 32767 raises 6. A nested node that never
// got a kind raises 5 when its parent is serialised. The helpers build a new node for each call,
// so no case sees another's changes.
TEST(JNodeAccess, MisuseRaisesNumberedErrors) {
    auto object = [] {
        JNode n;
        n.Value("a") = 1;
        return n;
    };
    auto array = [] {
        JNode n;
        n.Value(1) = 1;
        return n;
    };
    struct Case {
        const char* what;
        std::function<void()> call;
        long number;
    };
    const Case cases[] = {
        {"double index on array", [&] { array().getValue(1.0); }, 5},
        {"negative index", [&] { array().setValue(-1, 1); }, 5},
        {"text on array", [&] { array().getValue("a"); }, 5},
        {"integer on object", [&] { object().getValue(0); }, 5},
        {"double index on fresh node", [] { JNode().getValue(1.0); }, 5},
        {"boolean index on fresh node", [] { JNode().setValue(true, 1); }, 5},
        {"empty reference as value", [&] { object().setValue("b", std::shared_ptr<JNode>()); }, 5},
        {"date value", [&] { object().setValue("b", Variant::date(QDateTime::currentDateTime())); }, 5},
        {"keys of array", [&] { array().keys(); }, 5},
        {"remove on array", [&] { array().Remove("a"); }, 5},
        {"remove missing name", [&] { object().Remove("zz"); }, 32811},
        {"exists with integer on object", [&] { object().Exists(0); }, 5},
        {"exists with text on array", [&] { array().Exists("a"); }, 5},
        {"exists on fresh node", [] { JNode().Exists(0); }, 5},
        {"vartype beyond array", [&] { array().VarType(2); }, 9},
        {"vartype below array", [&] { array().VarType(-1); }, 9},
        {"vartype on fresh node", [] { JNode().VarType(0); }, 5},
        {"level overflow", [&] { object().JSON(QStringLiteral(" "), 32767); }, 6},
        {"empty nested node",
         [] {
             JNode n;
             n.Value("a") = std::make_shared<JNode>();
             n.JSON();
         },
         5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorNumberOf(c.call), c.number) << c.what;
}

// A failed store does not grow the array to the index, so count stays 1. A fresh node still
// becomes an object from the name, even though the store fails.
TEST(JNodeAccess, FailedStoreLeavesArrayUngrown) {
    JNode node;
    node.Value(0) = 1;
    EXPECT_NE(errorNumberOf([&] { node.Value(9) = std::shared_ptr<JNode>(); }), 0);
    EXPECT_EQ(node.count(), 1);
    // A fresh node takes its kind from the first index even when the store fails.
    JNode fresh;
    EXPECT_NE(errorNumberOf([&] { fresh.Value("a") = std::shared_ptr<JNode>(); }), 0);
    EXPECT_TRUE(fresh.IsObject());
    EXPECT_EQ(fresh.JSON(), QStringLiteral("{}"));
}

// Removing "b" and writing it again puts it at the end, while rewriting "c" keeps its place.
TEST(JNodeAccess, RemoveKeepsOrderOfTheRest) {
    JNode node;
    for (const char* name : {"a", "b", "c", "d"})
        node.Value(name) = name;
    node.Remove("b");
    node.Value("b") = "new";
    node.Value("c") = "C";
    EXPECT_EQ(node.JSON(), QStringLiteral(R"({"a":"a","c":"C","d":"d","b":"new"})"));
}

// MakeArray and MakeObject switch the kind and drop every member.
TEST(JNodeAccess, MakeObjectAndMakeArrayDropContent) {
    JNode node;
    node.Value("a") = 1;
    node.MakeArray();
    EXPECT_TRUE(node.IsArray());
    EXPECT_EQ(node.count(), 0);
    EXPECT_EQ(node.JSON(), QStringLiteral("[]"));
    node.MakeObject();
    EXPECT_TRUE(node.IsObject());
    EXPECT_EQ(node.JSON(), QStringLiteral("{}"));
}
