// The chunked text buffer.
#include "SpareTestSupport.h"
#include "common/spare/cStringBuilder.h"

using common::spare::cStringBuilder;

// A new builder holds no room until the first append.
TEST(StringBuilder, NewBuilderIsEmptyWithDefaultChunk) {
    cStringBuilder sb;
    EXPECT_EQ(sb.Length(), 0);
    EXPECT_EQ(sb.Capacity(), 0);
    EXPECT_EQ(sb.ChunkSize(), 8192);
    EXPECT_EQ(sb.toString(), QString());
}

TEST(StringBuilder, GrowsByWholeChunks) {
    cStringBuilder sb;
    // Capacity grows in whole chunks. With chunk 10, 3 characters take 10, 28 take 30, and 28 +
    // "!" + CRLF = 31 take 40. A chunk size of 0 raises kInvalidCall.
    sb.setChunkSize(10);
    sb.Append(QStringLiteral("abc"));
    EXPECT_EQ(sb.Capacity(), 10);
    sb.Append(QString(25, u'x'));
    EXPECT_EQ(sb.Length(), 28);
    EXPECT_EQ(sb.Capacity(), 30);
    sb.AppendNL(QStringLiteral("!"));
    EXPECT_EQ(sb.toString(), "abc" + QString(25, u'x') + "!\r\n");
    EXPECT_EQ(sb.Capacity(), 40);
    EXPECT_EQ(errorOf([&] { sb.setChunkSize(0); }).number, common::kInvalidCall);
}

TEST(StringBuilder, InsertAndRemove) {
    cStringBuilder sb;
    sb.setChunkSize(4);
    // The 10 characters with chunk 4 round up to 12. Insert takes a 0-based offset, and Remove(1,
    // 6) removes the 6 characters "Halo, " that follow the first one.
    sb.setTheString(QStringLiteral("Halo Dunia"));
    EXPECT_EQ(sb.Capacity(), 12);
    sb.Insert(4, QStringLiteral(","));
    EXPECT_EQ(sb.toString(), QStringLiteral("Halo, Dunia"));
    sb.Insert(0, QStringLiteral(">"));
    sb.Insert(sb.Length(), QStringLiteral("!")); // at the end it appends
    EXPECT_EQ(sb.toString(), QStringLiteral(">Halo, Dunia!"));
    sb.Remove(1, 6);
    EXPECT_EQ(sb.toString(), QStringLiteral(">Dunia!"));
    // Removing nothing at the very end is allowed.
    sb.Remove(sb.Length(), 0);

    const struct {
        const char* what;
        std::function<void()> call;
    } outside[] = {
        {"insert beyond", [&] { sb.Insert(sb.Length() + 1, QStringLiteral("x")); }},
        {"insert before", [&] { sb.Insert(-1, QStringLiteral("x")); }},
        {"remove beyond", [&] { sb.Remove(sb.Length() + 1, 0); }},
        {"remove too long", [&] { sb.Remove(2, sb.Length() - 1); }},
    };
    // Each refused call raises kSubscriptRange and leaves the text as it was.
    for (const auto& c : outside)
        EXPECT_EQ(errorOf(c.call).number, common::kSubscriptRange) << c.what;
    EXPECT_EQ(sb.toString(), QStringLiteral(">Dunia!"));
}

TEST(StringBuilder, HeapMinimizeLeavesAtMostOneChunkSpare) {
    cStringBuilder sb;
    sb.setChunkSize(8);
    // 60 characters with chunk 8 take 64. After Remove, 10 characters are left, and HeapMinimize
    // shrinks the room to 16, the two whole chunks that hold 10.
    sb.Append(QString(60, u'a'));
    EXPECT_EQ(sb.Capacity(), 64);
    sb.Remove(0, 50);
    sb.HeapMinimize();
    EXPECT_EQ(sb.Capacity(), 16);
    EXPECT_EQ(sb.toString(), QString(10, u'a'));
    // An empty text gives back all the room.
    sb.setTheString(QString());
    EXPECT_EQ(sb.Capacity(), 0);
    EXPECT_EQ(sb.Length(), 0);
}

TEST(StringBuilder, Find) {
    cStringBuilder sb;
    sb.setTheString(QStringLiteral("abcABCabc"));
    // Find returns a 1-based position, or 0 when the text is absent, and its start is 1-based too.
    // A third argument of 0 matches case exactly, 1 ignores case, and a start below 1 searches
    // from the beginning. A start past the end finds nothing.
    EXPECT_EQ(sb.Find(QStringLiteral("c")), 3);
    EXPECT_EQ(sb.Find(QStringLiteral("c"), 4), 9); // the last used character
    EXPECT_EQ(sb.Find(QStringLiteral("C"), 0, 0), 6);
    EXPECT_EQ(sb.Find(QStringLiteral("C"), -5, 1), 3);
    EXPECT_EQ(sb.Find(QStringLiteral("cd")), 0);
    // The spare room holds spaces, which are not part of the text.
    EXPECT_EQ(sb.Find(QStringLiteral(" ")), 0);
    EXPECT_EQ(sb.Find(QStringLiteral("c"), 10), 0);
}
