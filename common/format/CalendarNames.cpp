/*
 * Indonesian day and month names, full and three-letter, looked up by a one-based number. Any
 * number outside the table gives the empty text.
 */
#include "common/format/CalendarNames.h"

#include <array>

namespace common::format {
namespace {

// Ordered from Monday as QDate::dayOfWeek counts, so 1 gives "Senin" and 7 gives "Minggu".
constexpr std::array<const char*, 7> kDays = {"Senin", "Selasa", "Rabu", "Kamis", "Jumat", "Sabtu", "Minggu"};
constexpr std::array<const char*, 7> kShortDays = {"Sen", "Sel", "Rab", "Kam", "Jum", "Sab", "Min"};
constexpr std::array<const char*, 12> kMonths = {"Januari",   "Februari", "Maret",    "April",
                                                 "Mei",       "Juni",     "Juli",     "Agustus",
                                                 "September", "Oktober",  "November", "Desember"};
constexpr std::array<const char*, 12> kShortMonths = {"Jan", "Feb", "Mar", "Apr", "Mei", "Jun",
                                                      "Jul", "Agu", "Sep", "Okt", "Nov", "Des"};

template <std::size_t N> QString pick(const std::array<const char*, N>& names, int oneBased) {
    // Checked before indexing, so 0, or 8 for days, or 13 for months returns an empty QString and
    // never reads past the array.
    if (oneBased < 1 || oneBased > static_cast<int>(N)) return {};
    return QString::fromLatin1(names[oneBased - 1]);
}

} // namespace

QString dayName(int dayOfWeek) {
    return pick(kDays, dayOfWeek);
}
QString shortDayName(int dayOfWeek) {
    return pick(kShortDays, dayOfWeek);
}
QString monthName(int month) {
    return pick(kMonths, month);
}
QString shortMonthName(int month) {
    return pick(kShortMonths, month);
}

} // namespace common::format
