/*
 * Prints the body hand-over letter for one registration number. letterSql runs into the shared Rs1
 * recordset, and with the same parameter it is also given to the report as its command; Rs1 then
 * supplies every text object set here. The letterhead and both city lines are set first. An
 * unknown registration stops the call; otherwise the day name, the birth-and-age text and the
 * fills table are written before ShowOrPrint. Many texts are filled twice because the letter
 * prints the same name, officer or date in two places.
 */
#include "departments/care_documents/frmCetakSuratSerahTerimaJenazah.h"

#include "common/sql/PatientAddress.h"
#include "common/words/Terbilang.h"
#include "departments/care_documents/CareTexts.h"
#include "departments/report_window/Letterhead.h"
#include "service/db/HospitalProfile.h"
#include "service/db/Koneksi.h"

using Shape = report_window::LetterheadShape;

using care::textOrDash;
using service::db::Rs1;

namespace {

// One registration with its hand-over record, the officers, the person
// responsible and the time of death. A registration with several hand-over
// records still gives one row, from the record of the lowest key: the
// template prints a letter per row.
QString letterSql() {
    // Columns from the hand-over record (officers, umur, the person responsible) come through the
    // lateral subquery, so a registration without such a record still returns a row, with those
    // columns null. Only the identity number is coalesced in the penanggungjawab chain. A name "A"
    // with no identity gives "A / ", but a null name makes the whole value null. Unquoted aliases
    // such as tglkelahiran fold to lower case, while "tglKematian", "jamKematian" and
    // "bulanKematian" keep their case; the fills below use those exact spellings.
    return QStringLiteral(R"sql(
SELECT pr.namalengkap AS petugas, jb.namajabatan, sl.umur, pm.nocm AS norm, pd.noregistrasi, pm.namapasien,
       pm.tgllahir, pd.tglregistrasi, pd.tglmeninggal, pm.nosuratkematian, ag.agama, kb.name AS kebangsaan,
       ru.namaruangan, jk.jeniskelamin, to_char(pm.tgllahir, 'DD-MM-YYYY') AS tglkelahiran,
       to_char(pd.tglregistrasi, 'DD-MM-YYYY') AS tglrawat, kp.kelompokpasien, alm.alamatlengkap,
       pj.namalengkap AS petugasjenazah, pj.nippns,
       sl.penanggungjawab || ' / ' || coalesce(sl.noidentitas, '') AS penanggungjawab,
       hk.hubungankeluarga, to_char(pd.tglmeninggal, 'DD-MM-YYYY') AS "tglKematian",
       to_char(pd.tglmeninggal, 'HH24:MI:SS') AS "jamKematian", to_char(pd.tglmeninggal, 'YYYY') AS tahunkematian,
       to_char(pd.tglmeninggal, 'MM') AS "bulanKematian", to_char(pd.tglmeninggal, 'DD') AS tgl,
       sl.penanggungjawab AS namapenanggungjawab
FROM pasiendaftar_t pd
JOIN pasien_m pm ON pm.id = pd.nocmfk
LEFT JOIN LATERAL (
  SELECT s.* FROM suratpelimpahanjenazah_t s WHERE s.pasiendaftarfk = pd.norec ORDER BY s.norec LIMIT 1
) sl ON true
LEFT JOIN pegawai_m pr ON pr.id = sl.petugasruanganfk
LEFT JOIN pegawai_m pj ON pj.id = sl.petugasjenazahfk
LEFT JOIN jabatan_m jb ON jb.id = sl.jabatanfk
LEFT JOIN hubungankeluarga_m hk ON hk.id = sl.objecthubungankeluargafk
LEFT JOIN jeniskelamin_m jk ON jk.id = pm.objectjeniskelaminfk
LEFT JOIN kebangsaan_m kb ON kb.id = pm.objectkebangsaanfk
LEFT JOIN agama_m ag ON ag.id = pm.objectagamafk
%1
LEFT JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk
LEFT JOIN kelompokpasien_m kp ON kp.id = pd.objectkelompokpasienlastfk
WHERE pd.noregistrasi = $1
)sql")
        .arg(common::sql::patientAddressJoin(QStringLiteral("pm.id"), QStringLiteral("alm")));
}

// Gives the date part as yyyy/MM/dd for DayName and AgeTextShort; the time is dropped.
QString dateText(const QVariant& value) {
    return value.toDateTime().date().toString(QStringLiteral("yyyy/MM/dd"));
}

} // namespace

frmCetakSuratSerahTerimaJenazah::frmCetakSuratSerahTerimaJenazah()
    : ReportForm(report_window::DirectPrint::DefaultPrinter,
                 {.loadKey = QStringLiteral("LaporanPasienPulang")}) {}

void frmCetakSuratSerahTerimaJenazah::Cetak(QString& strNoregistrasi, QString& strUser, QString& view) {
    Q_UNUSED(strUser);
    beginPrintProcedure();
    auto& rpt = newReport(QStringLiteral("crSuratSerahTerimaJenazah"));
    const QString sql = letterSql();
    service::db::OpenRs1(sql, {strNoregistrasi});
    care::giveCommand(rpt, sql, {strNoregistrasi});

    const auto& profile = service::db::HospitalProfile();
    report_window::fillLetterhead(rpt, Shape().government().address(Shape::Address::ProfileLine).contact({}));
    // The template holds the city in two places, and each is printed as "<city>, ".
    rpt.SetText("txtKota1", profile.City + QStringLiteral(", "));
    rpt.SetText("txtKota2", profile.City + QStringLiteral(", "));

    // A registration that is not found prints no blank letter.
    if (Rs1.Eof()) return stopCall(report_window::kNoData);

    // Without a date of death the letter still prints, the day left empty.
    const QString dayName =
        Rs1.IsNull("tglmeninggal") ? QString() : common::words::DayName(dateText(Rs1.Fields("tglmeninggal")));

    // The birth line reads like "<dd-MM-yyyy> (<age> )", with the age counted from birth to the
    // registration date rather than to the death. Without a birth date it stays "-".
    QString birth = QStringLiteral("-");
    if (!Rs1.IsNull("tgllahir")) {
        const QString age =
            common::words::AgeTextShort(service::db::DbConnection(), dateText(Rs1.Fields("tgllahir")),
                                        dateText(Rs1.Fields("tglregistrasi")));
        birth = textOrDash(Rs1, "tglkelahiran") + QStringLiteral(" (") + age + QStringLiteral(" )");
    }
    rpt.SetText("txtTglLahir", birth);

    // The date of death is printed in parts taken from separate to_char columns: tgl is its DD,
    // bulanKematian its MM and tahunkematian its YYYY.
    const struct {
        const char* object;
        const char* column;
    } fills[] = {
        {"txtPetugas", "petugas"},
        {"txtPetugas2", "petugas"},
        {"txtUmur", "umur"},
        {"txtJabatan", "namajabatan"},
        {"txtTgl", "tgl"},
        {"txtTgl2", "tgl"},
        {"txtBulan", "bulanKematian"},
        {"txtBulan2", "bulanKematian"},
        {"txtTahun", "tahunkematian"},
        {"txtTahun2", "tahunkematian"},
        {"txtJam", "jamKematian"},
        {"txtNamaPasien", "namapasien"},
        {"txtNamaPasien2", "namapasien"},
        {"txtNoSuratKematian", "nosuratkematian"},
        {"txtNoRegistrasi", "noregistrasi"},
        {"txtNoRm", "norm"},
        {"txtJenisKelamin", "jeniskelamin"},
        {"txtKebangsaan", "kebangsaan"},
        {"txtRuangan", "namaruangan"},
        {"txtTglRawat", "tglrawat"},
        {"txtKelompokPasien", "kelompokpasien"},
        {"txtAlamat", "alamatlengkap"},
        {"txtPetugasJenazah", "petugasjenazah"},
        {"txtPenanggungJawab", "penanggungjawab"},
        {"txtHubunganKeluarga", "hubungankeluarga"},
        {"txtNamaPenanggungJawab", "namapenanggungjawab"},
    };
    for (const auto& fill : fills)
        rpt.SetText(fill.object, textOrDash(Rs1, fill.column));
    // Here the NIP belongs to the mortuary officer, not the ward officer. Its prefix prints even
    // when nippns is null, for example when there is no hand-over record.
    rpt.SetText("txtNipPetugasJenazah", QStringLiteral("NIP : ") + textOrDash(Rs1, "nippns"));
    rpt.SetText("txtHari", dayName);

    ShowOrPrint(view, QStringLiteral("SuratSerahTerimaJenazah"));
    restoreMousePointer();
}
