// The copy rule of the wristbands (strict) and the photo label (lenient).
#include "departments/registration/LabelCopies.h"

#include <gtest/gtest.h>

namespace {

using registration::labelCopies;
using registration::QtyCheck;

TEST(LabelCopies, WristbandsAndPhotoLabel) {
    struct Case {
        const char* qty;
        std::optional<int> wristband, photoLabel;
    };
    // The wristband (Strict) refuses "", text and trailing text. The photo label (Lenient) prints
    // 1 for "" or "abc" and reads "2abc" as 2. Both give 1 for zero or negative counts, trim
    // spaces, accept 32768 and refuse 32769 and above.
    const Case cases[] = {
        {"3", 3, 3},       {"1", 1, 1},         {"0", 1, 1},         {"-2", 1, 1},
        {"2.5", 3, 3},     {"1.5", 1, 1},       {"3.5", 3, 3},       {"", std::nullopt, 1},
        {"abc", std::nullopt, 1},               {"2abc", std::nullopt, 2},
        {"40000", std::nullopt, std::nullopt},  {"32768", 32768, 32768}, {"32769", std::nullopt, std::nullopt},
        {" 4 ", 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.qty);
        EXPECT_EQ(labelCopies(c.qty, QtyCheck::Strict), c.wristband);
        EXPECT_EQ(labelCopies(c.qty, QtyCheck::Lenient), c.photoLabel);
    }
}

} // namespace
