/*
 * Prints the new-style outpatient progress note of form 210222. Cetak follows the other sheets:
 * startSheet fills the header or ends the print, then each item row with a value whose id lies in
 * a kSections range goes to GetSection. GetSection first calls HapusBuatFolder with status 0, so
 * the folder named by signTempFolder exists before the item is written. A folder that cannot be
 * made raises common::ComError and stops the print before output. Datetime values are read whole,
 * so seconds and a zone offset take part in the parse.
 */
#include "departments/progressnotes/frmCetakEmrCpptNew.h"

#include "common/error/ComError.h"
#include "departments/progressnotes/SectionWriter.h"
#include "platform/desktop/Folders.h"
#include "service/db/Koneksi.h"
#include "service/settings/SavetoFile.h"

#include <QDir>

using namespace progressnotes;

namespace {

// The instance's items: $1 the patient's nocm, $2 the instance norec; only
// instances whose author is a known employee of a known kind. Values come as
// stored: the section writer reads the datetime ones, so one unreadable value
// cannot fail the whole sheet.
const char* kItemSql = R"sql(
SELECT emrdp.value, emrdp.emrdfk, emrd.type
FROM emrpasiend_t emrdp
JOIN emrpasien_t emrp ON emrp.noemr = emrdp.emrpasienfk
JOIN emrd_t emrd ON emrd.id = emrdp.emrdfk
JOIN emr_t emr ON emr.id = emrdp.emrfk
JOIN pegawai_m pg ON pg.id = emrp.pegawaifk
JOIN jenispegawai_m jp ON jp.id = pg.objectjenispegawaifk
WHERE emrdp.statusenabled = true AND emrp.nocm = $1 AND emrp.norec = $2 AND emr.id = 210222
ORDER BY emrdp.emrdfk, emrdp.norec
)sql";

// The forms of the sheet, as the item query names them.
const std::vector<long long> kForms = {210222};

// An inclusive range of item ids, all written into one section.
struct SectionRange {
    long long first;
    long long last;
    const char* section;
};

// Eight items each; the sixth range writes into Section9.
constexpr SectionRange kSections[] = {
    {22034961, 22034968, "Section1"}, {22034969, 22034976, "Section2"}, {22034977, 22034984, "Section3"},
    {22034985, 22034992, "Section4"}, {22034993, 22035000, "Section5"}, {22035001, 22035008, "Section9"},
};

// The error number ComError carries when the folder cannot be made.
constexpr long kFolderError = 75; // path/file access error

} // namespace

QString frmCetakEmrCpptNew::signTempFolder() {
    // The setting is read with an empty default, so an unset key falls to "sign_temp" below.
    const QString setting = service::settings::ServiceSetting(QStringLiteral("SignTempFolder"), QString());
    const QDir root(platform::desktop::driveRoot());
    if (setting.isEmpty()) return root.filePath(QStringLiteral("sign_temp"));
    // An absolute setting is used as it stands; a relative one such as "tmp/sign" is joined to the
    // drive root.
    return QDir::isAbsolutePath(setting) ? setting : root.filePath(setting);
}

// Status is only read, never changed.
void frmCetakEmrCpptNew::HapusBuatFolder(short& Status) {
    const QString folder = signTempFolder();
    QDir dir(folder);
    if (Status == 0) {
        // mkpath also makes any missing parent folders; when it fails, the error is thrown.
        if (!dir.exists() && !QDir().mkpath(folder))
            throw common::ComError(kFolderError, QStringLiteral("Folder %1 tidak dapat dibuat").arg(folder),
                                   QStringLiteral("frmCetakEmrCpptNew.HapusBuatFolder"));
    } else if (Status == -1) {
        // rmdir removes only an empty folder, and its result is not checked, so a folder that
        // stays raises nothing.
        if (dir.exists()) QDir().rmdir(folder);
    }
}

void frmCetakEmrCpptNew::GetSection(platform::report::Report& Report, const QString& namasection,
                                    const QString& typedata, const QString& emrdfk, const QString& Value) {
    // A named local, because HapusBuatFolder takes a non-const reference.
    short create = 0;
    // Runs for every item written; once the folder exists, the exists check skips mkpath.
    HapusBuatFolder(create);
    writeSectionItem(Report, namasection, typedata, emrdfk, Value, DateTimeRead::Whole);
}

void frmCetakEmrCpptNew::Cetak(QString& nocm, QString& norec_apd, QString& emr, QString& view) {
    using namespace service::db;
    beginPrintProcedure();
    auto& rpt = newReport(QStringLiteral("crEmrCpptRajalNew"));
    if (!startSheet(rpt, nocm, norec_apd, emr, kForms)) return;

    SqlText2 = QString::fromLatin1(kItemSql);
    // $1 is the patient's nocm and $2 the instance norec.
    OpenRs1(SqlText2, {nocm, emr});
    for (; !Rs1.Eof(); Rs1.MoveNext()) {
        if (Rs1.IsNull(QStringLiteral("value"))) continue;
        const long long id = Rs1.Fields(QStringLiteral("emrdfk")).toLongLong();
        // Both ends are included: id 22035003 lies in 22035001 to 22035008 and goes to Section9 as
        // txt22035003. An id outside every range writes nothing.
        for (const SectionRange& range : kSections)
            if (range.first <= id && id <= range.last)
                GetSection(rpt, QString::fromLatin1(range.section), Rs1.Text(QStringLiteral("type")),
                           QString::number(id), Rs1.Text(QStringLiteral("value")));
    }
    // Reached only after the header succeeded and every row was handled.
    output(view);
}
