#include "departments/examresults/frmNotaPengambilanDarah.h"

#include "departments/report_window/Letterhead.h"
#include "service/db/HospitalProfile.h"
#include "service/db/Koneksi.h"

using Shape = report_window::LetterheadShape;

namespace {

const QString kLoadKey = QStringLiteral("PasienDaftar");
const QString kPrintKey = QStringLiteral("NotaPengambilanDarah");

// The record with the registration, patient, staff member, room, product,
// blood group and kind, each kept when missing. What was collected is the
// product with its quantity, or the blood group and kind with it; a missing
// part leaves the whole text null.
const QString kNoteSql = R"sql(
SELECT pdr.*, pr.namaproduk, pg.namalengkap, ps.namapasien, ps.nocm, ru.namaruangan,
       CASE WHEN pdr.produkfk IS NOT NULL
            THEN pr.namaproduk || ' Jumlah ' || pdr.jumlah::text || ' Colf'
            ELSE gd.golongandarah || ' (' || jd.jenisdarah || ') Jumlah ' || pdr.jumlah::text || ' Colf'
       END AS produk,
       to_char(pdr.tglambil, 'DD/MM/YYYY HH24:MI:SS') AS tanggal
FROM pengambilandarah_t pdr
LEFT JOIN pasiendaftar_t pd ON pd.norec = pdr.norec_pd
LEFT JOIN pasien_m ps ON ps.id = pd.nocmfk
LEFT JOIN pegawai_m pg ON pg.id = pdr.pegawaifk
LEFT JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk
LEFT JOIN produk_m pr ON pr.id = pdr.produkfk
LEFT JOIN golongandarah_m gd ON gd.id = pdr.golongandarahfk
LEFT JOIN jenisdarah_m jd ON jd.id = pdr.jenisdarahfk
WHERE pdr.norec = $1 AND pdr.statusenabled = true
)sql";

// Text object -> column of the first row.
const std::pair<const char*, const char*> kRowTexts[] = {
    {"txtNoCm", "nocm"},           {"txtNamaPasien", "namapasien"},
    {"txtRuangan", "namaruangan"}, {"txtProduk", "produk"},
    {"txtTanggal", "tanggal"},     {"txtPengambilDarah", "namapengambildarah"},
    {"txtPetugas", "namalengkap"}, {"txtPetugasPmi", "petugaspmi"},
};

} // namespace

frmNotaPengambilanDarah::frmNotaPengambilanDarah()
    : ReportForm(report_window::DirectPrint::DefaultPrinter, {.loadKey = kLoadKey}) {}

void frmNotaPengambilanDarah::Cetak(QString& strNorec, QString& view) {
    using service::db::HospitalProfile;
    using service::db::Rs2;
    beginPrintProcedure();
    auto& rpt = newReport(QStringLiteral("crNotaPengambilanDarah"));
    service::db::SqlText = kNoteSql;
    service::db::OpenRs2(service::db::SqlText, {strNorec});
    // A note without its record would hand out a blank slip that looks issued.
    if (Rs2.Eof()) return stopCall(report_window::kNoData);
    rpt.Database().AddADOCommand(service::db::DbConnectionString(), {service::db::SqlText, {strNorec}});

    report_window::fillLetterhead(rpt, Shape().government().address(Shape::Address::ProfileLine).contact({}));
    for (const auto& [object, column] : kRowTexts)
        rpt.SetText(QString::fromLatin1(object), Rs2.Text(QString::fromLatin1(column)));

    ShowOrPrint(view, kPrintKey);
    restoreMousePointer();
}
