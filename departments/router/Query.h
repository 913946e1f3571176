#pragma once
// The query text of one request as every router reads it: pairs cut at "&",
// the action from the key of pair 0, and the values of pairs 0 to 11 taken by
// position whatever their keys (the logistics route reads pairs 10 and 11;
// no other row names a pair beyond 9, so the ones past it change nothing). A value is the text between the pair's first
// and second "="; a pair without "=" (or beyond the text) has none.
//
// The values are held for one request only and handed to print methods by
// reference, so a row that makes two calls gives the second what the first
// left.
#include <QString>

#include <array>
#include <deque>
#include <optional>

namespace departments::router {

// The leading number of a text as the copy count reads it: blanks (space,
// tab, line feed) are skipped anywhere, an optional sign, digits, a "." and
// its digits, an optional exponent; reading stops at the first character that
// cannot continue the number. No number gives 0.
double leadingNumber(const QString& text);

// A copy count: the leading number of a pair's value (p0 for most rows)
// taken to the nearest integer, a half going to the even neighbour, as a
// 16-bit signed integer. Empty with a reason when the value is absent or the
// number lies outside -32768..32767.
struct CopyCount {
    std::optional<short> value;
    QString problem;
};
CopyCount copyCountFrom(const std::optional<QString>& value);

class Query {
public:
    // Pairs from this one on are never read.
    static constexpr int kReadPairs = 12;

    explicit Query(const QString& queryText);

    // The key of pair 0 (the text before its first "=", all of it without one).
    const QString& action() const { return action_; }
    // The value of pair `index`; absent for pairs from kReadPairs on.
    const std::optional<QString>& value(int index) const;
    // The value itself, for a print call to take by reference; nullptr when absent.
    QString* valueRef(int index);
    // The copy count read from pair `index` (p0 by default), formed once per
    // request and pair, so two calls of a row share it.
    CopyCount& copies(int index = 0);
    // How many "&"-separated parts the text holds, read or not.
    int partCount() const { return partCount_; }
    // A copy of a row's fixed value, held for this request, for a print call
    // to take by reference like a pair's value (its changes stay here).
    QString* keep(const QString& value);

private:
    QString action_;
    int partCount_ = 0;
    std::deque<QString> kept_; // stable addresses
    std::array<std::optional<QString>, kReadPairs> values_;
    std::array<std::optional<CopyCount>, kReadPairs> copies_;
};

} // namespace departments::router
