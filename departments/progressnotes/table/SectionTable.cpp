#include "departments/progressnotes/table/SectionTable.h"

namespace progressnotes {

namespace {

QString section(int number) {
    return QStringLiteral("Section%1").arg(number);
}

std::array<PageTable, kPages> buildPageTables() {
    std::array<PageTable, kPages> pages;
    // Page 1: the first two entries and slot 16 sit outside the run of numbers
    // the other slots follow.
    pages[0][0] = section(73);
    pages[0][1] = section(52);
    for (int slot = 2; slot <= 15; ++slot)
        pages[0][slot] = section(100 + slot);
    pages[0][16] = section(124);
    for (int slot = 17; slot <= 23; ++slot)
        pages[0][slot] = section(99 + slot);
    // Page 2: Section29 to Section51, then Section53 (Section52 is page 1's).
    for (int slot = 0; slot <= 22; ++slot)
        pages[1][slot] = section(29 + slot);
    pages[1][23] = section(53);
    // Page 3: Section54, then Section79 to Section101.
    pages[2][0] = section(54);
    for (int slot = 1; slot <= 23; ++slot)
        pages[2][slot] = section(78 + slot);
    // Pages 4 to 6: one run each.
    const int firsts[] = {148, 196, 244};
    for (int page = 3; page < kPages; ++page)
        for (int slot = 0; slot < kSlots; ++slot)
            pages[page][slot] = section(firsts[page - 3] + slot);
    return pages;
}

std::vector<EntryRange> buildRanges() {
    std::vector<EntryRange> ranges;
    // Page 1, slot 0: ten ids.
    ranges.push_back({111348, 111357, 1, 0});
    // Page 1, slots 1 to 23: seven ids, then three more. The main ranges step
    // by ten, skipping five ids before slot 12. The second ranges of slots 1
    // to 5 are the three ids after the main range of slot 4k; those of slots
    // 6 to 23 were added later, at the end of the form's ids.
    auto mainStart = [](int slot) { return (slot <= 11 ? 111358LL : 111363LL) + 10LL * (slot - 1); };
    for (int slot = 1; slot < kSlots; ++slot) {
        const long long b = mainStart(slot);
        ranges.push_back({b, b + 6, 1, slot});
        const long long second = slot <= 5 ? mainStart(4 * slot) + 7 : 21040380LL + 3LL * (slot - 6);
        ranges.push_back({second, second + 2, 1, slot});
    }
    // Pages 2 to 6: ten ids per slot, 244 ids per page, four ids skipped before slot 12.
    for (int page = 2; page <= kPages; ++page)
        for (int slot = 0; slot < kSlots; ++slot) {
            const long long x = 111593LL + 244LL * (page - 2) + 10LL * slot + (slot >= 12 ? 4 : 0);
            ranges.push_back({x, x + 9, page, slot});
        }
    return ranges;
}

} // namespace

const std::array<PageTable, kPages>& pageTables() {
    static const std::array<PageTable, kPages> pages = buildPageTables();
    return pages;
}

const std::vector<EntryRange>& entryRanges() {
    static const std::vector<EntryRange> ranges = buildRanges();
    return ranges;
}

std::optional<Placement> placeItem(long long id) {
    for (const EntryRange& r : entryRanges())
        if (r.low <= id && id <= r.high) return Placement{r.page, r.slot, pageTables()[r.page - 1][r.slot]};
    return std::nullopt;
}

std::vector<long long> entryItems(int page, int slot) {
    std::vector<long long> ids;
    for (const EntryRange& r : entryRanges())
        if (r.page == page && r.slot == slot)
            for (long long id = r.low; id <= r.high; ++id)
                ids.push_back(id);
    return ids;
}

} // namespace progressnotes
