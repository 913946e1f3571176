/*
 * Prints the outpatient progress note of form 94. Cetak opens crEmrCpptRajal and lets startSheet
 * fill the visit header, or end the print when nothing matches. It then walks the chosen
 * instance's item rows: every row with a value sets the entry's date and author, and a row whose
 * id is listed in kItems goes to GetSection. GetSection writes through the shared section writer
 * and reads only the first sixteen characters of a datetime. output sends the report once every
 * row is handled.
 */
#include "departments/progressnotes/frmCetakEmrCppt.h"

#include "departments/progressnotes/SectionWriter.h"
#include "service/db/Koneksi.h"

namespace {

// The entry's items and the author: $1 the patient's nocm, $2 the instance
// norec. Rows of one item in the order they were stored, so the last stands.
const char* kItemSql = R"sql(
SELECT emrp.nocm, to_char(emrp.tglemr, 'DD-MM-YYYY HH24:MI:SS') AS tglemr, jp.jenispegawai,
       emrdp.emrpasienfk, emrdp.value, emrdp.emrdfk, emrd.caption, emrd.type, emrd.nourut,
       emrd.reportdisplay, emrd.kodeexternal AS kodeex, pg.namalengkap, emrd.satuan, emr.caption AS namaform
FROM emrpasiend_t emrdp
JOIN emrpasien_t emrp ON emrp.noemr = emrdp.emrpasienfk
JOIN emrd_t emrd ON emrd.id = emrdp.emrdfk
JOIN emr_t emr ON emr.id = emrdp.emrfk
JOIN pegawai_m pg ON pg.id = emrp.pegawaifk
JOIN jenispegawai_m jp ON jp.id = pg.objectjenispegawaifk
WHERE emrdp.statusenabled = true AND emrp.nocm = $1 AND emrp.norec = $2 AND emr.id = 94
ORDER BY emrdp.emrdfk, emrdp.norec
)sql";

// The forms of the sheet, as the item query names them.
const std::vector<long long> kForms = {94};

// Pairs an item id with the section that holds its "txt" object.
struct ItemPlace {
    long long id;
    const char* section;
};

// Items 4248 and 5236 share the first section.
constexpr ItemPlace kItems[] = {
    {4248, "Section1"}, {4249, "Section2"}, {4250, "Section3"}, {4251, "Section4"}, {5236, "Section1"},
};

} // namespace

void frmCetakEmrCppt::GetSection(platform::report::Report& Report, const QString& namasection,
                                 const QString& typedata, const QString& emrdfk, const QString& Value) {
    // FirstSixteen: the seconds and any zone of a datetime value are not read.
    progressnotes::writeSectionItem(Report, namasection, typedata, emrdfk, Value,
                                    progressnotes::DateTimeRead::FirstSixteen);
}

void frmCetakEmrCppt::Cetak(QString& nocm, QString& norec_apd, QString& emr, QString& view) {
    using namespace service::db;
    beginPrintProcedure();
    auto& rpt = newReport(QStringLiteral("crEmrCpptRajal"));
    // When startSheet returns false it has already stopped the call, so nothing is printed.
    if (!startSheet(rpt, nocm, norec_apd, emr, kForms)) return;

    SqlText2 = QString::fromLatin1(kItemSql);
    // $2 is the instance norec from emr; norec_apd serves only the header.
    OpenRs1(SqlText2, {nocm, emr});
    for (; !Rs1.Eof(); Rs1.MoveNext()) {
        // A null value writes nothing, and the date and author are not set from that row.
        if (Rs1.IsNull(QStringLiteral("value"))) continue;
        // Every row belongs to the same instance, so each write repeats the same date and author.
        rpt.SetText(QStringLiteral("txtTglEmr"), Rs1.Text(QStringLiteral("tglemr")));
        rpt.SetText(QStringLiteral("txtPegawai"), Rs1.Text(QStringLiteral("namalengkap")));
        const long long id = Rs1.Fields(QStringLiteral("emrdfk")).toLongLong();
        // The loop does not break. Items 4248 and 5236 share Section1 but write different objects,
        // txt4248 and txt5236. An id not in kItems writes nothing.
        for (const ItemPlace& item : kItems)
            if (item.id == id)
                GetSection(rpt, QString::fromLatin1(item.section), Rs1.Text(QStringLiteral("type")),
                           QString::number(id), Rs1.Text(QStringLiteral("value")));
    }
    // Reached only after startSheet succeeded; the report goes out as view asks.
    output(view);
}
