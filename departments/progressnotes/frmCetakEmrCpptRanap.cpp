/*
 * Prints the inpatient progress note of forms 443 to 448. Cetak copies the six pages' section
 * names from the shared table through the InitSectioncppt methods, opens crEmrCpptRanapFix, and
 * lets startSheet fill the header or end the print. Each item row with a value is tested against
 * every entry range, and each range holding the id sends the item to the section of that page and
 * slot. GetSection reads only the first sixteen characters of a datetime.
 */
#include "departments/progressnotes/frmCetakEmrCpptRanap.h"

#include "departments/progressnotes/SectionWriter.h"
#include "service/db/Koneksi.h"

#include <array>

using namespace progressnotes;

namespace {

// The instance's items: $1 the patient's nocm, $2 the instance norec. Rows of
// one item in the order they were stored, so the last stands.
const char* kItemSql = R"sql(
SELECT emrp.nocm, emrdp.emrpasienfk, emrdp.value, emrdp.emrdfk, emrd.caption, emrd.type, emrd.nourut,
       emrd.reportdisplay, emrd.kodeexternal AS kodeex, emrd.satuan, emr.caption AS namaform
FROM emrpasiend_t emrdp
JOIN emrpasien_t emrp ON emrp.noemr = emrdp.emrpasienfk
JOIN emrd_t emrd ON emrd.id = emrdp.emrdfk
JOIN emr_t emr ON emr.id = emrdp.emrfk
WHERE emrdp.statusenabled = true AND emrp.nocm = $1 AND emrp.norec = $2
  AND emr.id IN (443, 444, 445, 446, 447, 448)
ORDER BY emrdp.emrdfk, emrdp.norec
)sql";

// The forms of the sheet, as the item query names them.
const std::vector<long long> kForms = {443, 444, 445, 446, 447, 448};

} // namespace

// Copies page 1 (index 0) of the shared table into the caller's table; the five methods below do
// the same for pages 2 to 6.
void frmCetakEmrCpptRanap::InitSectioncppt1(PageTable& scppt1) {
    scppt1 = pageTables()[0];
}
void frmCetakEmrCpptRanap::InitSectioncppt2(PageTable& scppt2) {
    scppt2 = pageTables()[1];
}
void frmCetakEmrCpptRanap::InitSectioncppt3(PageTable& scppt3) {
    scppt3 = pageTables()[2];
}
void frmCetakEmrCpptRanap::InitSectioncppt4(PageTable& scppt4) {
    scppt4 = pageTables()[3];
}
void frmCetakEmrCpptRanap::InitSectioncppt5(PageTable& scppt5) {
    scppt5 = pageTables()[4];
}
void frmCetakEmrCpptRanap::InitSectioncppt6(PageTable& scppt6) {
    scppt6 = pageTables()[5];
}

void frmCetakEmrCpptRanap::GetSection(platform::report::Report& Report, const QString& namasection,
                                      const QString& typedata, const QString& emrdfk, const QString& Value) {
    writeSectionItem(Report, namasection, typedata, emrdfk, Value, DateTimeRead::FirstSixteen);
}

void frmCetakEmrCpptRanap::Cetak(QString& nocm, QString& norec_apd, QString& emr, QString& view) {
    using namespace service::db;
    beginPrintProcedure();
    // Filled before the report is made, and used only inside this call.
    std::array<PageTable, kPages> scppt;
    InitSectioncppt1(scppt[0]);
    InitSectioncppt2(scppt[1]);
    InitSectioncppt3(scppt[2]);
    InitSectioncppt4(scppt[3]);
    InitSectioncppt5(scppt[4]);
    InitSectioncppt6(scppt[5]);
    auto& rpt = newReport(QStringLiteral("crEmrCpptRanapFix"));
    if (!startSheet(rpt, nocm, norec_apd, emr, kForms)) return;

    SqlText2 = QString::fromLatin1(kItemSql);
    OpenRs1(SqlText2, {nocm, emr});
    for (; !Rs1.Eof(); Rs1.MoveNext()) {
        // A null value writes nothing.
        if (Rs1.IsNull(QStringLiteral("value"))) continue;
        const long long id = Rs1.Fields(QStringLiteral("emrdfk")).toLongLong();
        // Pages count from 1, so the page indexes scppt one lower: id 111348 lies in page 1, slot
        // 0 and is written to Section73 as txt111348. The loop does not break, so every range
        // holding the id is written.
        for (const EntryRange& range : entryRanges())
            if (range.low <= id && id <= range.high)
                GetSection(rpt, scppt[range.page - 1][range.slot], Rs1.Text(QStringLiteral("type")),
                           QString::number(id), Rs1.Text(QStringLiteral("value")));
    }
    // Sent once all rows are handled; a failed header returned earlier.
    output(view);
}
