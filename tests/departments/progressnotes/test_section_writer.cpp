// The section writer of the progress-note sheets: the text of each type, the
// two ways of reading a datetime value, and the write into a named section.
#include "common/error/ComError.h"
#include "departments/progressnotes/SectionWriter.h"
#include "platform/report/Report.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using namespace progressnotes;

namespace {

TEST(SectionWriter, TextByType) {
    struct Case {
        const char* type;
        const char* value;
        const char* sixteen; // DateTimeRead::FirstSixteen
        const char* whole;   // DateTimeRead::Whole
    };
    const std::vector<Case> cases = {
        {"combobox", "2~Ya~Tidak", "Ya", "Ya"},
        {"combobox", "1~Ya", "Ya", "Ya"},
        {"combobox", "a~", "", ""},
        {"combobox", "ab", "", ""}, // no "~": no second field, an empty text
        {"combobox", "", "", ""},
        {"combobox", "~x~y~z", "x", "x"},
        {"datetime", "2023-03-05 14:07:00", "05-03-2023 14:07", "05-03-2023 14:07"},
        {"datetime", "2023-03-05T14:07", "05-03-2023 14:07", "05-03-2023 14:07"},
        {"datetime", "2023-03-05 23:59:59.123", "05-03-2023 23:59", "05-03-2023 23:59"},
        {"datetime", "2023-03-05", "05-03-2023 00:00", "05-03-2023 00:00"},
        // Cut to 16 characters, the rest never counts; read whole it is no timestamp.
        {"datetime", "2023-03-05 14:07 (pagi)", "05-03-2023 14:07", "2023-03-05 14:07 (pagi)"},
        {"datetime", "2023-02-30 10:00", "2023-02-30 10:00", "2023-02-30 10:00"},
        {"datetime", "2023-03-05 25:00", "2023-03-05 25:00", "2023-03-05 25:00"},
        {"datetime", "kemarin sore", "kemarin sore", "kemarin sore"},
        {"datetime", "", "", ""},
        {"textarea", "Nyeri dada~kiri", "Nyeri dada~kiri", "Nyeri dada~kiri"},
        {"Combobox", "2~Ya~Tidak", "2~Ya~Tidak", "2~Ya~Tidak"}, // types compare with case
        {"", "2023-03-05 14:07", "2023-03-05 14:07", "2023-03-05 14:07"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.value);
        const QString type = QString::fromLatin1(c.type);
        const QString value = QString::fromUtf8(c.value);
        EXPECT_EQ(sectionText(type, value, DateTimeRead::FirstSixteen), QString::fromUtf8(c.sixteen));
        EXPECT_EQ(sectionText(type, value, DateTimeRead::Whole), QString::fromUtf8(c.whole));
    }
}

TEST(SectionWriter, AnOffsetIsWrittenInLocalTime) {
    const QString value = QStringLiteral("2023-03-05T07:07:00Z");
    const QString expected = QDateTime(QDate(2023, 3, 5), QTime(7, 7), QTimeZone::utc())
                                 .toLocalTime()
                                 .toString("dd-MM-yyyy HH:mm");
    EXPECT_EQ(sectionText(QStringLiteral("datetime"), value, DateTimeRead::Whole), expected);
    // The first 16 characters carry no offset: read as the local time they say.
    EXPECT_EQ(sectionText(QStringLiteral("datetime"), value, DateTimeRead::FirstSixteen), "05-03-2023 07:07");
}

TEST(SectionWriter, WritesIntoTheObjectOfItsSectionAndRefusesWhatTheTemplateLacks) {
    platform::report::Report report(QStringLiteral("crEmrCpptRajal"));
    writeSectionItem(report, "Section1", "combobox", "4248", "3~Batuk~Pilek", DateTimeRead::FirstSixteen);
    writeSectionItem(report, "Section1", "textarea", "5236", "Kontrol", DateTimeRead::FirstSixteen);
    EXPECT_EQ(report.text("txt4248"), "Batuk");
    EXPECT_EQ(report.text("txt5236"), "Kontrol");
    EXPECT_THROW(writeSectionItem(report, "Section2", "textarea", "4248", "x", DateTimeRead::FirstSixteen),
                 common::ComError);
    EXPECT_THROW(writeSectionItem(report, "Section7", "textarea", "4248", "x", DateTimeRead::FirstSixteen),
                 common::ComError);
}

} // namespace
