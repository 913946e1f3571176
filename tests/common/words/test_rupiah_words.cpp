/*
 * Tests the upper-case rupiah words: RupiahWordsUpper for a double and RupiahWordsFromText for a
 * number text in which a comma groups thousands and a dot marks the decimals. The tables fix the
 * spacing of the words, the limit of fifteen digits, how decimals are rounded and worded, and
 * which inputs give the empty text or the length notice. A final test shows that the text must
 * come from common::format::plainNumber, not from the locale's own formatting.
 */
#include "common/format/Format.h"
#include "common/words/Terbilang.h"
#include "tests/common/format/LocaleGuard.h"

#include "tests/common/format/QStringPrinter.h"

#include <gtest/gtest.h>

#include <cmath>

using common::words::RupiahWordsFromText;
using common::words::RupiahWordsUpper;

namespace {

// The words as a person reads them, each followed by its blank, then " RUPIAH".
QString rupiahWords(const char* words) {
    // For example, rupiahWords("SATU") is "SATU  RUPIAH": the blank that ends SATU, then "
    // RUPIAH".
    return QString::fromLatin1(words) + QStringLiteral("  RUPIAH");
}

// expected is a QString so a row can hold either a rupiahWords result or a bare notice.
struct AmountCase {
    double amount;
    QString expected;
};

// std::fixed prints 1e12 or 1e15 with all its digits, not in exponent form.
void PrintTo(const AmountCase& c, std::ostream* os) {
    *os << std::fixed << c.amount;
}

class RupiahWordsUpperTable : public ::testing::TestWithParam<AmountCase> {};

TEST_P(RupiahWordsUpperTable, WritesTheAmount) {
    EXPECT_EQ(RupiahWordsUpper(GetParam().amount), GetParam().expected);
}

// Zero reads "NOL" with no " RUPIAH". 1e15 and above give "NILAI TERLALU BESAR", and any negative
// amount, even -0.5, gives the empty text. 0.1 * 3 * 10000 need not come out exactly 3000 in
// binary, yet it must still read "TIGA RIBU".
INSTANTIATE_TEST_SUITE_P(
    Groups, RupiahWordsUpperTable,
    ::testing::Values(
        AmountCase{0, "NOL"}, AmountCase{1, rupiahWords("SATU")}, AmountCase{2, rupiahWords("DUA")},
        AmountCase{10, rupiahWords("SEPULUH")}, AmountCase{11, rupiahWords("SEBELAS")},
        AmountCase{19, rupiahWords("SEMBILAN BELAS")}, AmountCase{21, rupiahWords("DUA PULUH SATU")},
        AmountCase{99, rupiahWords("SEMBILAN PULUH SEMBILAN")}, AmountCase{100, rupiahWords("SERATUS")},
        AmountCase{111, rupiahWords("SERATUS SEBELAS")},
        AmountCase{999, rupiahWords("SEMBILAN RATUS SEMBILAN PULUH SEMBILAN")},
        AmountCase{1000, rupiahWords("SERIBU")}, AmountCase{1001, rupiahWords("SERIBU SATU")},
        AmountCase{1500, rupiahWords("SERIBU LIMA RATUS")},
        AmountCase{1999, rupiahWords("SERIBU SEMBILAN RATUS SEMBILAN PULUH SEMBILAN")},
        AmountCase{2000, rupiahWords("DUA RIBU")}, AmountCase{2001, rupiahWords("DUA RIBU SATU")},
        AmountCase{10000, rupiahWords("SEPULUH RIBU")}, AmountCase{11000, rupiahWords("SEBELAS RIBU")},
        AmountCase{101000, rupiahWords("SERATUS SATU RIBU")},
        AmountCase{999999,
                   rupiahWords(
                       "SEMBILAN RATUS SEMBILAN PULUH SEMBILAN RIBU SEMBILAN RATUS SEMBILAN PULUH SEMBILAN")},
        AmountCase{1000000, rupiahWords("SATU JUTA")},
        AmountCase{1001000, rupiahWords("SATU JUTA SATU RIBU")},
        AmountCase{1000000000, rupiahWords("SATU MILYAR")},
        AmountCase{2000001000, rupiahWords("DUA MILYAR SATU RIBU")},
        AmountCase{1e12, rupiahWords("SATU TRILYUN")},
        AmountCase{
            999999999999999,
            rupiahWords(
                "SEMBILAN RATUS SEMBILAN PULUH SEMBILAN TRILYUN SEMBILAN RATUS SEMBILAN PULUH SEMBILAN "
                "MILYAR SEMBILAN RATUS SEMBILAN PULUH SEMBILAN JUTA SEMBILAN RATUS SEMBILAN PULUH "
                "SEMBILAN RIBU SEMBILAN RATUS SEMBILAN PULUH SEMBILAN")},
        AmountCase{1e15, "NILAI TERLALU BESAR"}, AmountCase{1e20, "NILAI TERLALU BESAR"}, AmountCase{-5, ""},
        AmountCase{-0.5, ""},
        // Callers pass whole rupiah; a fraction is dropped, and a sum's binary noise does not lose a rupiah.
        AmountCase{1500.75, rupiahWords("SERIBU LIMA RATUS")}, AmountCase{0.4, "NOL"},
        AmountCase{0.1 * 3 * 10000, rupiahWords("TIGA RIBU")}));

TEST(RupiahWordsUpper, NeverFails) {
    // NaN and both infinities give the empty text, with no exception.
    EXPECT_EQ(RupiahWordsUpper(std::nan("")), QString());
    EXPECT_EQ(RupiahWordsUpper(INFINITY), QString());
    EXPECT_EQ(RupiahWordsUpper(-INFINITY), QString());
}

struct TextCase {
    const char* text;
    QString expected;
};

void PrintTo(const TextCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class RupiahWordsFromTextTable : public ::testing::TestWithParam<TextCase> {};

// The "rupiah" mode reads the decimals as a hundredths amount after "KOMA".
TEST_P(RupiahWordsFromTextTable, WritesTheText) {
    EXPECT_EQ(RupiahWordsFromText(QString::fromLatin1(GetParam().text), QStringLiteral("rupiah")),
              GetParam().expected);
}

const QString kTooLong = QStringLiteral("(maksimal 15 digit)");

// "0" gives only " RUPIAH", and "1500.00" has no decimal words, so three blanks come before
// RUPIAH. ".5" and ".05" both read LIMA, while ".50" reads LIMA PULUH. Rounding to two places goes
// half to even: .565 becomes 56 and .575 becomes 58. 1500.995 carries into 1501. Leading or inner
// blanks, "Rp", an exponent or an empty text give the empty text.
INSTANTIATE_TEST_SUITE_P(
    Texts, RupiahWordsFromTextTable,
    ::testing::Values(
        TextCase{"150000", rupiahWords("SERATUS LIMA PULUH RIBU")},
        TextCase{"1,500.50", "SERIBU LIMA RATUS  KOMA LIMA PULUH  RUPIAH"},
        TextCase{"1500.00", "SERIBU LIMA RATUS   RUPIAH"}, // three blanks before RUPIAH
        TextCase{"1500.5", "SERIBU LIMA RATUS  KOMA LIMA  RUPIAH"},
        TextCase{"1500.05", "SERIBU LIMA RATUS  KOMA LIMA  RUPIAH"},
        TextCase{"1500.567", "SERIBU LIMA RATUS  KOMA LIMA PULUH TUJUH  RUPIAH"},
        TextCase{"1500.565", "SERIBU LIMA RATUS  KOMA LIMA PULUH ENAM  RUPIAH"}, // a half to the even digit
        TextCase{"1500.575", "SERIBU LIMA RATUS  KOMA LIMA PULUH DELAPAN  RUPIAH"},
        // A round-up to a whole rupiah counts in the whole part.
        TextCase{"1500.995", "SERIBU LIMA RATUS SATU   RUPIAH"}, TextCase{"1999.999", "DUA RIBU   RUPIAH"},
        TextCase{"999.9951", "SERIBU   RUPIAH"}, TextCase{"0.996", "SATU   RUPIAH"}, TextCase{"0", " RUPIAH"},
        TextCase{"1", rupiahWords("SATU")}, TextCase{"11", rupiahWords("SEBELAS")},
        TextCase{"100", rupiahWords("SERATUS")}, TextCase{"1000", rupiahWords("SERIBU")},
        TextCase{"1999", rupiahWords("SERIBU SEMBILAN RATUS SEMBILAN PULUH SEMBILAN")},
        TextCase{"2000", rupiahWords("DUA RIBU")}, TextCase{"1000000", rupiahWords("SATU JUTA")},
        TextCase{"1,500,000", rupiahWords("SATU JUTA LIMA RATUS RIBU")},
        TextCase{"999999999999999",
                 rupiahWords(
                     "SEMBILAN RATUS SEMBILAN PULUH SEMBILAN TRILYUN SEMBILAN RATUS SEMBILAN PULUH SEMBILAN "
                     "MILYAR SEMBILAN RATUS SEMBILAN PULUH SEMBILAN JUTA SEMBILAN RATUS SEMBILAN PULUH "
                     "SEMBILAN RIBU SEMBILAN RATUS SEMBILAN PULUH SEMBILAN")},
        TextCase{"1000000000000000", kTooLong}, TextCase{"1234567890123.45", kTooLong},
        TextCase{"1,234,567,890,123",
                 rupiahWords("SATU TRILYUN DUA RATUS TIGA PULUH EMPAT MILYAR LIMA RATUS ENAM PULUH "
                             "TUJUH JUTA DELAPAN RATUS SEMBILAN PULUH RIBU SERATUS DUA PULUH TIGA")},
        TextCase{"-5", ""}, TextCase{"Rp 5", ""}, TextCase{"5 000", ""}, TextCase{" 5", ""},
        TextCase{"abc", ""}, TextCase{"1e5", ""}, TextCase{"", ""},
        // Failures inside give the length notice, never upper-cased and without " rupiah".
        TextCase{"1.5.5", kTooLong}, TextCase{"1500.", kTooLong}, TextCase{"1.12345678901", kTooLong}));

// With no mode, "25" is read as DUA LIMA, and one blank, not two, comes before KOMA.
TEST(RupiahWordsFromText, WritesDecimalsDigitByDigitWithoutAMode) {
    EXPECT_EQ(RupiahWordsFromText(QStringLiteral("1500.25"), QString()),
              QStringLiteral("SERIBU LIMA RATUS KOMA DUA LIMA  RUPIAH"));
    EXPECT_EQ(RupiahWordsFromText(QStringLiteral("2.05"), QString()),
              QStringLiteral("DUA KOMA NOL LIMA  RUPIAH"));
}

// The amount reaches the words as plain text whatever the regional settings; with the workstation's
// own separators a comma-decimal locale would read 2500,5 as 25005.
TEST(RupiahWordsFromText, GetsThePlainNumberTextInEveryLocale) {
    // The default locale is Indonesian for this test, with comma decimals and dot grouping.
    LocaleGuard locale(QLocale(QLocale::Indonesian, QLocale::Indonesia));
    const QString expected = QStringLiteral("DUA RIBU LIMA RATUS  KOMA LIMA  RUPIAH");
    EXPECT_EQ(RupiahWordsFromText(common::format::plainNumber(2500.5), QStringLiteral("rupiah")), expected);
    // The locale's text for 2500.5 does not give the expected words, which is why callers must use
    // plainNumber.
    EXPECT_NE(RupiahWordsFromText(QLocale().toString(2500.5), QStringLiteral("rupiah")), expected);
    EXPECT_EQ(RupiahWordsFromText(common::format::plainNumber(150000), QStringLiteral("rupiah")),
              rupiahWords("SERATUS LIMA PULUH RIBU"));
}

} // namespace
