#include "departments/care_documents/frmLaporanInsedenKeKomiteMutu.h"

#include "departments/care_documents/CareTexts.h"
#include "departments/report_window/Letterhead.h"
#include "service/db/HospitalProfile.h"
#include "service/db/Koneksi.h"

#include <optional>

using service::db::Rs2;

namespace {

// One incident report. The formatted dates come first: their names differ
// from the stored columns' only in letter case, and the first of two equal
// names is the one read. Sex and room are joined optionally: a report whose
// sex or room is not in the masters still prints, those boxes and texts empty.
const char* kReportSql = R"sql(
SELECT to_char(li.tglahir, 'DD-MM-YYYY') AS "tglLahir", to_char(li.tglmasuk, 'DD-MM-YYYY') AS "tglMasuk",
       to_char(li.tglmasuk, 'HH24:MI:SS') AS "JamMasuk", to_char(li.tglinsiden, 'DD-MM-YYYY') AS "tglInsiden",
       to_char(li.tglinsiden, 'HH24:MI:SS') AS "JamInsiden", to_char(li.tgllapor, 'DD-MM-YYYY') AS "tglLapor",
       to_char(li.tglterima, 'DD-MM-YYYY') AS "tglTerima",
       li.*, jk.jeniskelamin, ru.namaruangan, kp.kelompokpasien
FROM laporaninsideninternal_t li
LEFT JOIN jeniskelamin_m jk ON jk.id = li.jeniskelaminfk
LEFT JOIN ruangan_m ru ON ru.id = li.ruanganfk
LEFT JOIN kelompokpasien_m kp ON kp.id = li.penanggungbiayapasienfk
WHERE li.norec = $1
)sql";

// The text objects and the columns they print, in the order they are filled.
const struct {
    const char* object;
    const char* column;
} kTexts[] = {
    {"txtNamaPasien", "namapasien"},
    {"txtNoCm", "nocm"},
    {"txtTglLahir", "tglLahir"},
    {"txtRuangan", "namaruangan"},
    {"txtJamMasuk", "JamMasuk"},
    {"txtTglMasuk", "tglMasuk"},
    {"txtTglInsiden", "tglInsiden"},
    {"txtJamInsiden", "JamInsiden"},
    {"txtInsiden", "insiden"},
    {"txtKronologis", "kronologisinsiden"},
    {"txtTempatInsiden", "tempatinsiden"},
    {"txtUnitTerkait", "unitterkait"},
    {"txtPenanganan", "penanganan"},
    {"txtLangkahPenanganan", "langkahpenanganan"},
    {"txtPembuatLaporan", "pembuatlaporan"},
    {"txtPenerimaLaporan", "penerimalaporan"},
    {"txtTglLapor", "tglLapor"},
    {"txtTglTerima", "tglTerima"},
};

// The groups whose boxes are chosen by a code: box N for the value N.
const struct {
    const char* column;
    const char* prefix; // box objects prefix1 .. prefixN
    int boxes;
} kCodedGroups[] = {
    {"umur", "txtUmur", 7},
    {"jenisinsiden", "txtJenisInsiden", 4},
    {"pelaporinsiden", "txtPelapor", 5},
    {"insidenpenyangkut", "txtPenyangkut", 4},
    {"jiwa", "txtJiwa", 7},
    {"akibatinsiden", "txtAkibat", 5},
    {"dilakukanoleh", "txtDilakukanOleh", 4},
    {"kejadiansama", "txtKejadianSama", 2},
    {"grading", "txtGrading", 4},
};

// The code of a value read as a number ("2" and "02" alike); none for a null
// or a text that is no whole number.
std::optional<int> code(const QVariant& value) {
    if (value.isNull()) return std::nullopt;
    bool ok = false;
    const double number = value.toString().trimmed().toDouble(&ok);
    if (!ok || number != static_cast<int>(number)) return std::nullopt;
    return static_cast<int>(number);
}

// Payer box: 1 general, 2 the national insurance (its three names as the
// masters spell them, the trailing space of "BPJS Non PBI " included), 3 other
// insurance, 4 everything else and no payer at all.
int payerBox(const QVariant& value) {
    const QString name = value.toString();
    if (!value.isNull()) {
        if (name == QStringLiteral("Umum/Pribadi")) return 1;
        if (name == QStringLiteral("BPJS") || name == QStringLiteral("BPJS Non PBI ") ||
            name == QStringLiteral("BPJS PBI"))
            return 2;
        if (name == QStringLiteral("Asuransi lain")) return 3;
    }
    return 4;
}

} // namespace

frmLaporanInsedenKeKomiteMutu::frmLaporanInsedenKeKomiteMutu()
    : ReportForm(report_window::DirectPrint::DefaultPrinter, {.loadKey = QStringLiteral("PasienDaftar")}) {}

void frmLaporanInsedenKeKomiteMutu::Cetak(QString& norec, QString& view) {
    beginPrintProcedure();
    auto& rpt = newReport(QStringLiteral("crLaporanInsidenKeKomiteMutu"));
    service::db::SqlText = QString::fromUtf8(kReportSql);
    service::db::OpenRs2(service::db::SqlText, {norec});
    if (Rs2.Eof()) return stopCall(report_window::kNoData);
    care::giveCommand(rpt, service::db::SqlText, {norec});

    report_window::fillLetterhead(rpt, report_window::nameOnlyLetterhead());
    // A value not yet recorded (a report not yet received) prints empty.
    for (const auto& text : kTexts)
        rpt.SetText(text.object, Rs2.Text(text.column));

    const QString tick = QStringLiteral("V");
    const auto markBox = [&](const QString& prefix, int box) {
        rpt.SetText(prefix + QString::number(box), tick);
    };

    // In the form's order: age group, sex, payer, then the coded groups.
    const auto& age = kCodedGroups[0];
    if (const auto value = code(Rs2.Fields(age.column)); value && *value >= 1 && *value <= age.boxes)
        markBox(QString::fromLatin1(age.prefix), *value);
    if (!Rs2.IsNull("jeniskelamin")) {
        const QString sex = Rs2.Text("jeniskelamin");
        if (sex == QStringLiteral("LAKI-LAKI")) markBox(QStringLiteral("txtJenisKelamin"), 1);
        if (sex == QStringLiteral("PEREMPUAN")) markBox(QStringLiteral("txtJenisKelamin"), 2);
    }
    markBox(QStringLiteral("txtPenanggungBiaya"), payerBox(Rs2.Fields("kelompokpasien")));
    for (std::size_t i = 1; i < std::size(kCodedGroups); ++i) {
        const auto& group = kCodedGroups[i];
        if (const auto value = code(Rs2.Fields(group.column)); value && *value >= 1 && *value <= group.boxes)
            markBox(QString::fromLatin1(group.prefix), *value);
    }

    ShowOrPrint(view, QStringLiteral("PasienDaftar"));
}
