#pragma once
// Where the inpatient progress-note sheet writes each item: six pages of 24
// entry sections, and the item-id ranges of every entry. The table is fixed
// data of the sheet, built once by the rules of its layout; the sheet's
// template (crEmrCpptRanapFix) is generated from the same table, so a section
// or object the lookup names always stands in the template.
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace progressnotes {

inline constexpr int kPages = 6;
inline constexpr int kSlots = 24;

// One page's section names, slots 0 to 23.
using PageTable = std::array<QString, kSlots>;

// The section names of page 1 to 6 (index 0 to 5).
const std::array<PageTable, kPages>& pageTables();

// An entry range: item ids low to high, both included, on a page (1 to 6) and slot (0 to 23).
struct EntryRange {
    long long low;
    long long high;
    int page;
    int slot;
};

// The 167 ranges in the order the sheet tests a row: page 1 slot 0; page 1
// slots 1 to 23, each main range followed by its second range; pages 2 to 6.
const std::vector<EntryRange>& entryRanges();

struct Placement {
    int page;
    int slot;
    QString section;
};

// The entry an item id belongs to; none for an id no range holds.
std::optional<Placement> placeItem(long long id);

// The ten item ids of an entry, in the order its objects stand (a page 1
// entry: its main range, then its second range).
std::vector<long long> entryItems(int page, int slot);

} // namespace progressnotes
