// The birth statement: the baby, both parents and the family's address from
// the birth record, every value "-" when it is not recorded.
#include "departments/queueletters/LetterTexts.h"
#include "departments/queueletters/frmSuratDokter.h"

using platform::report::Report;

namespace {

// One birth record by its norec. The LEFT JOIN keeps the row when no employee is linked, so
// namalengkap comes null and prints "-". The birth date and the birth hour both come from
// tgllahirbayi.
const QString kBirthSql = QStringLiteral(R"sql(
SELECT ak.noakte, ak.normbayi, ak.jeniskelaminbayi, to_char(ak.tgllahirbayi, 'DD-Mon-YYYY') AS tgllahirbayi,
       to_char(ak.tgllahirbayi, 'HH24:MI') AS jamlahir, ak.beratbayi, ak.panjangbayi, ak.kelahiranke,
       ak.jeniskelahiran, ak.namaibu, ak.normibu, to_char(ak.tgllahiribu, 'DD-Mon-YYYY') AS tgllahiribu,
       ak.pekerjaanibu, ak.ktpibu, ak.namaayah, to_char(ak.tgllahirayah, 'DD-Mon-YYYY') AS tgllahirayah,
       ak.pekerjaanayah, ak.ktpayah, ak.alamat, ak.kelurahan, ak.kecamatan, ak.kabupaten, ak.propinsi,
       pg.namalengkap
FROM aktekelahiran_t ak
LEFT JOIN pegawai_m pg ON pg.id = ak.objectpegawaifk
WHERE ak.norec = $1
LIMIT 1
)sql");

// Text object and column, in the order the statement is written.
const std::pair<const char*, const char*> kValues[] = {
    {"txtTglLahirBayi", "tgllahirbayi"},
    {"txtJenisKelaminBayi", "jeniskelaminbayi"},
    {"txtKelahiranKe", "kelahiranke"},
    {"txtPanjangBayi", "panjangbayi"},
    {"txtNoRmIbu", "normibu"},
    {"txtNamaIbu", "namaibu"},
    {"txtTglLahirIbu", "tgllahiribu"},
    {"txtPekerjaanIbu", "pekerjaanibu"},
    {"txtKtpIbu", "ktpibu"},
    {"txtNamaAyah", "namaayah"},
    {"txtPekerjaanAyah", "pekerjaanayah"},
    {"txtKtpAyah", "ktpayah"},
    {"txtKelurahan", "kelurahan"},
    {"txtKecamatan", "kecamatan"},
    {"txtKabupaten", "kabupaten"},
    {"txtPropinsi", "propinsi"},
    {"txtNoRmBayi", "normbayi"},
    {"txtBeratBayi", "beratbayi"},
    {"txtTglLahirAyah", "tgllahirayah"},
    {"txtAlamat", "alamat"},
    {"txtJamLahir", "jamlahir"},
    {"txtPegawai", "namalengkap"},
    {"txtJenisKelahiran", "jeniskelahiran"},
    {"txtNoAkte", "noakte"},
};

} // namespace

// A null report from beginLetter ends the call without printing.
void frmSuratDokter::CetakLahir(QString& strNorec, QString& view) {
    Report* report = beginLetter(SuratLahir, QStringLiteral("crCetakSuratLahir"), kBirthSql, strNorec);
    if (!report) return;
    // Every object gets its column from Rs1, the row of the moment, through dash, so a null column
    // prints "-". kValues sets each object once, in its listed order.
    for (const auto& [object, column] : kValues)
        report->SetText(QString::fromLatin1(object), queueletters::dash(QString::fromLatin1(column)));
    // Called only once every value has been set.
    finishLetter(*report, view);
}
