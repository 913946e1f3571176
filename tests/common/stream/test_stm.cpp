/*
 * Checks the stream object's call sequence. Open leaves it in binary mode; text can be written
 * only after switching to text mode and naming a charset. To read the bytes back, the position is
 * set to 0 and the type switched to binary. Utf8Bytes runs the whole sequence and closes the
 * stream again. Misuse raises ComError with a number for each kind of fault, and the shared stream
 * is whatever was last installed.
 */
#include "common/error/ComError.h"
#include "common/stream/Stm.h"

#include <gtest/gtest.h>

using common::stream::Stm;

// The order matters: a type change is refused away from position 0, so SetPosition(0) must come
// before SetType(Binary). The read bytes start with the three-byte UTF-8 mark, and Ñ becomes the
// two bytes C3 91.
TEST(Stm, RouterSequenceGivesByteOrderMarkThenUtf8) {
    Stm stm;
    stm.Open();
    stm.SetType(Stm::StreamType::Text);
    stm.SetCharset("utf-8");
    stm.WriteText(QString::fromUtf8(R"({"Status":"Sukses Dicetak","Nama":"Ani Ñ"})"));
    stm.SetPosition(0);
    stm.SetType(Stm::StreamType::Binary);
    const QByteArray bytes = stm.Read();
    stm.Close();
    EXPECT_EQ(bytes, QByteArray("\xEF\xBB\xBF") + QByteArray(R"({"Status":"Sukses Dicetak","Nama":"Ani )") +
                         QByteArray("\xC3\x91\"}"));
    EXPECT_FALSE(stm.IsOpen());
}

// The second call starts on a closed stream, so Utf8Bytes opens it itself, and nothing from the
// first text is left in it.
TEST(Stm, Utf8BytesRunsTheSameSequenceAndLeavesTheStreamClosed) {
    Stm stm;
    EXPECT_EQ(stm.Utf8Bytes(R"({"Status":"Error"})"), QByteArray("\xEF\xBB\xBF{\"Status\":\"Error\"}"));
    EXPECT_FALSE(stm.IsOpen());
    // Reusable: each use starts from an empty stream.
    EXPECT_EQ(stm.Utf8Bytes("{}"), QByteArray("\xEF\xBB\xBF{}"));
}

TEST(Stm, EmptyTextStillGetsTheMark) {
    Stm stm;
    // Even with no text, the mark alone is written: three bytes.
    EXPECT_EQ(stm.Utf8Bytes(""), QByteArray("\xEF\xBB\xBF"));
}

// The numbers are 3704 for use while closed, 3705 for opening twice, 3219 for a call in the wrong
// mode or at the wrong position, and 3001 for a refused charset. Writing right after Open fails,
// which shows a new stream is binary. UTF-8 is accepted in either case but iso-8859-1 is refused.
TEST(Stm, MisuseRaisesNumberedErrors) {
    struct Case {
        const char* name;
        std::function<void(Stm&)> action;
        long number;
    };
    const Case cases[] = {
        {"write while closed", [](Stm& s) { s.WriteText("x"); }, 3704},
        {"read while closed", [](Stm& s) { s.Read(); }, 3704},
        {"open twice",
         [](Stm& s) {
             s.Open();
             s.Open();
         },
         3705},
        {"write in binary mode",
         [](Stm& s) {
             s.Open();
             s.WriteText("x");
         },
         3219},
        {"unknown charset",
         [](Stm& s) {
             s.Open();
             s.SetType(Stm::StreamType::Text);
             s.SetCharset("iso-8859-1");
         },
         3001},
        {"read in text mode",
         [](Stm& s) {
             s.Open();
             s.SetType(Stm::StreamType::Text);
             s.SetCharset("UTF-8");
             s.WriteText("x");
             s.SetPosition(0);
             s.Read();
         },
         3219},
        {"type change away from position 0",
         [](Stm& s) {
             s.Open();
             s.SetType(Stm::StreamType::Text);
             s.SetCharset("utf-8");
             s.WriteText("x");
             s.SetType(Stm::StreamType::Binary);
         },
         3219},
    };
    // Each case gets a fresh stream, so no state carries over; a case that returns without
    // throwing counts as a failure.
    for (const Case& c : cases) {
        Stm stm;
        try {
            c.action(stm);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const common::ComError& e) {
            EXPECT_EQ(e.number, c.number) << c.name;
        }
    }
}

TEST(Stm, SharedStreamIsTheInstalledOne) {
    Stm stm;
    common::stream::setSharedStream(&stm);
    EXPECT_EQ(&common::stream::sharedStream(), &stm);
    // Installing nullptr clears the stream, and sharedStream then throws a ComError instead of
    // handing back a reference to nothing.
    common::stream::setSharedStream(nullptr);
    EXPECT_THROW(common::stream::sharedStream(), common::ComError);
}
