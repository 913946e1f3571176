/*
 * Runs NumberWordsFromText over a table of number texts and separator words and compares the words
 * it writes. Each word is followed by one blank, and a comma marks the decimals. With no separator
 * word, the decimals are read digit by digit after "koma". With a separator word, the decimals are
 * read as a two-digit hundredths amount.
 */
#include "common/words/Terbilang.h"

#include "tests/common/format/QStringPrinter.h"

#include <gtest/gtest.h>

using common::words::NumberWordsFromText;

namespace {

struct Case {
    const char* text;
    const char* separator;
    const char* expected;
};

// gtest calls this to name a failing parameter, so the report shows the input text and separator.
void PrintTo(const Case& c, std::ostream* os) {
    *os << '"' << c.text << "\" / \"" << c.separator << '"';
}

// Value-parameterised: every Case listed in Values below runs WritesTheNumber once.
class NumberWordsTable : public ::testing::TestWithParam<Case> {};

TEST_P(NumberWordsTable, WritesTheNumber) {
    const Case& c = GetParam();
    EXPECT_EQ(NumberWordsFromText(QString::fromLatin1(c.text), QString::fromLatin1(c.separator)),
              QString::fromLatin1(c.expected));
}

// Zero gives the empty text. "2,05" keeps its leading zero as "nol lima". With "titik", "1,255"
// rounds to 26 hundredths, and "1,00" leaves nothing after the separator word. "1," fails with a
// separator word, yet "2," gives "dua koma " without one.
INSTANTIATE_TEST_SUITE_P(
    Table, NumberWordsTable,
    ::testing::Values(
        Case{"3", "", "tiga "}, Case{"12", "", "dua belas "}, Case{"1,5", "", "satu koma lima "},
        Case{"2,05", "", "dua koma nol lima "}, Case{"0", "", ""}, Case{"1", "", "satu "},
        Case{"10", "", "sepuluh "}, Case{"11", "", "sebelas "}, Case{"14", "", "empat belas "},
        Case{"20", "", "dua puluh "}, Case{"100", "", "seratus "}, Case{"110", "", "seratus sepuluh "},
        Case{"1000", "", "seribu "}, Case{"1001", "", "seribu satu "}, Case{"1100", "", "seribu seratus "},
        Case{"1999", "", "seribu sembilan ratus sembilan puluh sembilan "}, Case{"2000", "", "dua ribu "},
        Case{"11000", "", "sebelas ribu "}, Case{"21000", "", "dua puluh satu ribu "},
        Case{"100000", "", "seratus ribu "}, Case{"1000000", "", "satu juta "},
        Case{"1001000", "", "satu juta satu ribu "},
        Case{"12345", "", "dua belas ribu tiga ratus empat puluh lima "},
        Case{"10000000000", "", "sepuluh milyar "}, Case{"1000000000000", "", "satu trilyun "},
        Case{"115000000000000", "", "seratus lima belas trilyun "}, Case{"2,", "", "dua koma "},
        Case{",5", "", "koma lima "},
        // Failures: any other character gives the empty text, anything wrong inside the length notice.
        Case{"1.5", "", ""}, Case{"-3", "", ""}, Case{"3 ", "", ""}, Case{"tiga", "", ""}, Case{"", "", ""},
        Case{"1,5,5", "", "(maksimal 15 digit)"}, Case{"1234567890123456", "", "(maksimal 15 digit)"},
        // With a separator word the decimals are hundredths: 5 reads as 50.
        Case{"1,5", "titik", "satu titik lima puluh "}, Case{"1,25", "titik", "satu titik dua puluh lima "},
        Case{"1,255", "titik", "satu titik dua puluh enam "}, Case{"1,00", "titik", "satu titik "},
        Case{"1,", "titik", "(maksimal 15 digit)"}));

} // namespace
