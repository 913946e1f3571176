// The inpatient sheet's section table: where the edge ids go, that the 167
// ranges are disjoint and cover what they should, and that the template
// generated from the table holds every object the table can name.
#include "departments/progressnotes/table/SectionTable.h"
#include "platform/report/Report.h"
#include "tests/support/TestDatabase.h"
#include "tools/cppt_ranap_template/RanapTemplate.h"

#include <QFile>
#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace progressnotes;

namespace {

// Each case is traced through placeItem. Page 0 means no placement is expected. The ids sit on
// range edges: 111347 and 112813 lie just outside the whole block, and 111365 to 111367 fall
// between slots 1 and 2 of page 1. 21040379 and 21040434 border the later ids, and 0 and -111348
// are cases no range can hold.
TEST(SectionTable, EdgeIdsGoToTheirEntries) {
    struct Case {
        long long id;
        int page; // 0: placed nowhere
        int slot;
        const char* section;
    };
    const std::vector<Case> cases = {
        {111347, 0, 0, ""},
        {111348, 1, 0, "Section73"},
        {111357, 1, 0, "Section73"},
        {111358, 1, 1, "Section52"},
        {111364, 1, 1, "Section52"},
        {111365, 0, 0, ""},
        {111367, 0, 0, ""},
        {111368, 1, 2, "Section102"},
        {111394, 1, 4, "Section104"},
        {111395, 1, 1, "Section52"},
        {111397, 1, 1, "Section52"},
        {111398, 1, 5, "Section105"},
        {111464, 1, 11, "Section111"},
        {111465, 0, 0, ""},
        {111468, 0, 0, ""},
        {111472, 0, 0, ""},
        {111473, 1, 12, "Section112"},
        {111513, 1, 16, "Section124"},
        {111523, 1, 17, "Section116"},
        {111589, 1, 23, "Section122"},
        {111590, 0, 0, ""},
        {111592, 0, 0, ""},
        {111593, 2, 0, "Section29"},
        {111712, 2, 11, "Section40"},
        {111713, 0, 0, ""},
        {111716, 0, 0, ""},
        {111717, 2, 12, "Section41"},
        {111827, 2, 23, "Section53"},
        {111836, 2, 23, "Section53"},
        {111837, 3, 0, "Section54"},
        {111847, 3, 1, "Section79"},
        {112081, 4, 0, "Section148"},
        {112325, 5, 0, "Section196"},
        {112569, 6, 0, "Section244"},
        {112812, 6, 23, "Section267"},
        {112813, 0, 0, ""},
        {21040379, 0, 0, ""},
        {21040380, 1, 6, "Section106"},
        {21040382, 1, 6, "Section106"},
        {21040383, 1, 7, "Section107"},
        {21040433, 1, 23, "Section122"},
        {21040434, 0, 0, ""},
        {0, 0, 0, ""},
        {-111348, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const auto placed = placeItem(c.id);
        if (c.page == 0) {
            // gtest builds the streamed message only when the expectation fails, which is exactly
            // when placed holds a value, so the dereference runs only then and names the section
            // it went to.
            EXPECT_FALSE(placed.has_value()) << placed->section.toStdString();
            continue;
        }
        // An ASSERT inside the loop ends the whole test, not only this case, before the
        // dereferences below.
        ASSERT_TRUE(placed.has_value());
        EXPECT_EQ(placed->page, c.page);
        EXPECT_EQ(placed->slot, c.slot);
        EXPECT_EQ(placed->section, QString::fromLatin1(c.section));
    }
}

// There are 167 ranges for 144 entries. Page 1 has 47 ranges: one main range per slot, plus a
// second range in 23 of its 24 slots. Pages 2 to 6 have one range per slot, 24 each, so 47 + 5 ×
// 24 = 167. Each entry spans 10 ids, which gives 1440 ids in all.
TEST(SectionTable, RangesAreDisjointTenIdsAnEntryInTheirTestOrder) {
    const auto& ranges = entryRanges();
    ASSERT_EQ(ranges.size(), 167u);
    std::map<int, int> perPage;
    std::map<std::pair<int, int>, int> perEntry;
    std::set<long long> ids;
    for (const EntryRange& r : ranges) {
        ++perPage[r.page];
        // The width is inclusive. Page 1 slot 1 adds 111364 - 111358 + 1 = 7 from its main range
        // and 3 from 111395–111397, for a total of 10.
        perEntry[{r.page, r.slot}] += int(r.high - r.low + 1);
        // Every id is inserted once, so a failed insert means two ranges overlap at that id.
        for (long long id = r.low; id <= r.high; ++id)
            EXPECT_TRUE(ids.insert(id).second) << "id " << id << " in two ranges";
    }
    EXPECT_EQ(perPage, (std::map<int, int>{{1, 47}, {2, 24}, {3, 24}, {4, 24}, {5, 24}, {6, 24}}));
    EXPECT_EQ(perEntry.size(), 144u);
    for (const auto& [entry, count] : perEntry)
        EXPECT_EQ(count, 10) << "page " << entry.first << " slot " << entry.second;
    EXPECT_EQ(ids.size(), 1440u);

    // Test order: page 1 slot 0, then page 1 main and second range slot by slot, then pages 2 to 6.
    EXPECT_EQ(ranges[0].low, 111348);
    // Ranges follow slot order, with each slot's main range before its second range. Entry 1 is
    // slot 1's main range, entry 2 is slot 1's second range, and entry 3 is slot 2's main range.
    EXPECT_EQ(ranges[1].low, 111358);
    EXPECT_EQ(ranges[2].low, 111395);
    EXPECT_EQ(ranges[3].low, 111368);
    // The last of page 1's 47 ranges is slot 23's second range, 21040431–21040433, which holds the
    // ids the case table places in Section122.
    EXPECT_EQ(ranges[46].low, 21040431);
    // Index 47 opens page 2, since page 1 took indices 0 to 46.
    EXPECT_EQ(ranges[47].low, 111593);
    EXPECT_EQ(ranges[166].high, 112812);

    // The ids from 111348 to 112812 that no range takes: 79 in 23 runs.
    int uncovered = 0;
    int runs = 0;
    bool inRun = false;
    // A run begins at a free id whose predecessor was taken. For example, 111365–111367 are free
    // and counted as one run of 3.
    for (long long id = 111348; id <= 112812; ++id) {
        const bool free = !ids.count(id);
        uncovered += free;
        if (free && !inRun) ++runs;
        inRun = free;
    }
    // The span 111348–112812 holds 1465 ids. Of these, 1465 - 79 = 1386 are covered, and 1440 -
    // 1386 = 54 ranged ids lie beyond the span, all from 21040380 up.
    EXPECT_EQ(uncovered, 79);
    EXPECT_EQ(runs, 23);
    // The rest of the ids are the 54 added later.
    EXPECT_EQ(std::count_if(ids.begin(), ids.end(), [](long long id) { return id >= 21040380; }), 54);
}

// pageTables() is indexed [page - 1][slot], and each page's table lists the section names by slot.
// Every name must be unique across all pages, giving one section per entry, 144 in all.
TEST(SectionTable, PageTablesNameEveryEntrySectionOnce) {
    std::set<QString> names;
    for (const PageTable& page : pageTables())
        for (const QString& name : page)
            EXPECT_TRUE(names.insert(name).second) << name.toStdString();
    EXPECT_EQ(names.size(), 144u);
    // Slot order does not follow the section numbers: on page 1, slot 16 is Section124 and slot 17
    // is Section116.
    EXPECT_EQ(pageTables()[0][16], "Section124");
    EXPECT_EQ(pageTables()[0][17], "Section116");
    EXPECT_EQ(pageTables()[1][22], "Section51");
    EXPECT_EQ(pageTables()[1][23], "Section53");
    EXPECT_EQ(pageTables()[2][1], "Section79");
    EXPECT_EQ(pageTables()[3][23], "Section171");
    EXPECT_EQ(pageTables()[4][0], "Section196");
    EXPECT_EQ(pageTables()[5][23], "Section267");
}

TEST(SectionTable, EntryItemsListMainRangeThenSecond) {
    // The main range's 7 ids come first in ascending order, followed by the second range's 3 ids.
    EXPECT_EQ(entryItems(1, 1), (std::vector<long long>{111358, 111359, 111360, 111361, 111362, 111363,
                                                        111364, 111395, 111396, 111397}));
    // Page 6 slot 23 has a single range, 112803–112812.
    EXPECT_EQ(entryItems(6, 23).front(), 112803);
    EXPECT_EQ(entryItems(6, 23).back(), 112812);
}

// For every ranged id, the inpatient template must have the section that the page table names for
// that id's page and slot, and that section must hold an object named "txt" followed by the id.
TEST(RanapTemplate, EveryIdOfEveryRangeHasItsObjectInItsSection) {
    platform::report::Report report(QStringLiteral("crEmrCpptRanapFix"));
    int objects = 0;
    for (const EntryRange& r : entryRanges()) {
        const QString section = pageTables()[r.page - 1][r.slot];
        ASSERT_TRUE(report.hasSection(section)) << section.toStdString();
        for (long long id = r.low; id <= r.high; ++id) {
            EXPECT_TRUE(report.hasObject(section, QStringLiteral("txt%1").arg(id)))
                << "txt" << id << " in " << section.toStdString();
            ++objects;
        }
    }
    EXPECT_EQ(objects, 1440);
    // 111365, which no range covers, has no object in any section.
    EXPECT_FALSE(report.hasObject(QStringLiteral("txt111365")));
}

TEST(OutpatientTemplates, HoldEveryItemOfTheirTablesInItsSection) {
    platform::report::Report rajal(QStringLiteral("crEmrCpptRajal"));
    // 4248 and 5236 share Section1; the other three ids each have a section of their own.
    for (const auto& [id, section] : std::vector<std::pair<int, const char*>>{{4248, "Section1"},
                                                                              {4249, "Section2"},
                                                                              {4250, "Section3"},
                                                                              {4251, "Section4"},
                                                                              {5236, "Section1"}})
        EXPECT_TRUE(rajal.hasObject(section, QStringLiteral("txt%1").arg(id))) << id;
    for (const char* entry : {"txtTglEmr", "txtPegawai", "fldNocm", "fldNamaruangan", "txtEmail"})
        EXPECT_TRUE(rajal.hasObject(entry)) << entry;

    platform::report::Report rajalNew(QStringLiteral("crEmrCpptRajalNew"));
    const char* sections[] = {"Section1", "Section2", "Section3", "Section4", "Section5", "Section9"};
    // There are 48 consecutive ids from 22034961, eight per section, with k / 8 choosing the
    // section. For example, k = 39 is id 22035000 and falls in Section5, while k = 40 to 47 go to
    // Section9. Nothing maps to a sixth table name, so Section6 is absent.
    for (int k = 0; k < 48; ++k)
        EXPECT_TRUE(rajalNew.hasObject(sections[k / 8], QStringLiteral("txt%1").arg(22034961 + k)))
            << 22034961 + k;
    EXPECT_FALSE(rajalNew.hasSection("Section6"));
}

TEST(RanapTemplate, CheckedInFileIsTheGeneratorsOutput) {
    QFile file(testsupport::sourcePath(QStringLiteral("departments/progressnotes/templates/crEmrCpptRanapFix.xml")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    // The checked-in XML must match the generator's UTF-8 output byte for byte. On a mismatch, the
    // message names the build target that rewrites it.
    EXPECT_TRUE(file.readAll() == tools::ranapTemplateXml().toUtf8())
        << "run: cmake --build build --target regenerate-cppt-ranap-template";
}

} // namespace
