/*
 * Prints every prescription line and every "OB" sale line with an internal number set for a
 * period, on crDetailPengeluaranObat2. Cetak builds one PeriodQuery and derives two filter
 * fragments from it, one for each union branch. It substitutes them, together with the address
 * join, into the query text before giving the text and its values to the report. All filters are
 * bound before addPeriodCommand, because the report takes the values as they stand at that call.
 * The texts and field bindings are set afterwards, and the window shows or prints under the
 * per-doctor printer key.
 */
#include "departments/pharmacy/reports/frmCRDetailPengeluaranObat.h"

#include "common/sql/PatientAddress.h"
#include "departments/pharmacy/PharmacyTexts.h"
#include "departments/pharmacy/reports/PeriodReport.h"

using namespace pharmacy::reports;

namespace {

// Prescription lines (one row for a prescription without items; %1:
// prescriber, room, patient group; %3 the patient's first enabled address,
// so a second address never repeats a line), then the lines of every "OB"
// sale, paid or not, whose internal number is set (%2: staff member, room);
// interleaved in the order of their time.
const char* kDispensingSql = R"sql(
SELECT sr.norec, pg.namalengkap, ru.namaruangan AS ruangan, ru2.namaruangan, dp.namadepartemen,
       sr.tglresep, to_char(sr.tglresep, 'HH24:MI:SS') AS jamresep, sr.noresep, pr.kdproduk, pr.id AS idproduk,
       pr.namaproduk, ss.satuanstandar, pp.jumlah, pp.hargajual, coalesce(pp.hargadiscount, 0) AS diskon,
       coalesce(pp.jasa, 0) AS jasa, 0 AS ppn, pp.jumlah * pp.hargajual AS subtotal,
       coalesce(jkm.jeniskemasan, '-') AS jeniskemasan, coalesce(jr.jenisracikan, '-') AS jenisracikan,
       '-' AS kodefarmatologi, ps.namapasien, ps.tgllahir, ps.nocm, pd.noregistrasi,
       CASE WHEN jk.id = 1 THEN 'l' ELSE 'p' END AS jeniskelamin, kp.kelompokpasien, ps.namaibu,
       al.alamatlengkap, pp.jumlah * pp.hargadiscount AS diskontotal
FROM strukresep_t sr
LEFT JOIN pelayananpasien_t pp ON pp.strukresepfk = sr.norec
LEFT JOIN antrianpasiendiperiksa_t apd ON apd.norec = pp.noregistrasifk
LEFT JOIN pasiendaftar_t pd ON pd.norec = apd.noregistrasifk
LEFT JOIN pasien_m ps ON ps.id = pd.nocmfk
LEFT JOIN jeniskelamin_m jk ON jk.id = ps.objectjeniskelaminfk
%3
LEFT JOIN pegawai_m pg ON pg.id = sr.penulisresepfk
LEFT JOIN ruangan_m ru ON ru.id = sr.ruanganfk
LEFT JOIN ruangan_m ru2 ON ru2.id = apd.objectruanganfk
LEFT JOIN departemen_m dp ON dp.id = ru2.objectdepartemenfk
LEFT JOIN kelompokpasien_m kp ON kp.id = pd.objectkelompokpasienlastfk
LEFT JOIN produk_m pr ON pr.id = pp.produkfk
LEFT JOIN satuanstandar_m ss ON ss.id = pr.objectsatuanstandarfk
LEFT JOIN jeniskemasan_m jkm ON jkm.id = pp.jeniskemasanfk
LEFT JOIN jenisracikan_m jr ON jr.id = pp.jenisobatfk
WHERE sr.tglresep BETWEEN $1::timestamp AND $2::timestamp%1
UNION ALL
SELECT sp.norec, pg.namalengkap, ru.namaruangan, '-', '-', sp.tglstruk, to_char(sp.tglstruk, 'HH24:MI:SS'),
       sp.nostruk, pr.kdproduk, pr.id, pr.namaproduk, ss.satuanstandar, spd.qtyproduk, spd.hargasatuan,
       coalesce(spd.hargadiscount, 0), coalesce(spd.hargatambahan, 0), 0, spd.qtyproduk * spd.hargasatuan,
       coalesce(jkm.jeniskemasan, '-'), '-', '-', upper(sp.namapasien_klien), sp.tglfaktur, '-', '-', '-',
       'umum/sendiri', '-', sp.namatempattujuan, spd.qtyproduk * spd.hargadiscount
FROM strukpelayanan_t sp
JOIN strukpelayanandetail_t spd ON spd.nostrukfk = sp.norec
LEFT JOIN produk_m pr ON pr.id = spd.objectprodukfk
LEFT JOIN satuanstandar_m ss ON ss.id = spd.objectsatuanstandarfk
LEFT JOIN jeniskemasan_m jkm ON jkm.id = spd.objectjeniskemasanfk
LEFT JOIN pegawai_m pg ON pg.id = sp.objectpegawaipenanggungjawabfk
LEFT JOIN ruangan_m ru ON ru.id = sp.objectruanganfk
WHERE sp.tglstruk BETWEEN $1::timestamp AND $2::timestamp AND left(sp.nostruk, 2) = 'OB'
  AND sp.nostruk_intern IS NOT NULL%2
ORDER BY tglresep
)sql";

// Each report field reads the result column named on its right. The union takes its column names
// from the first branch, so the sales branch reaches the same fields by position:
// sp.namatempattujuan fills alamatlengkap and sp.tglfaktur fills tgllahir. Neither ppn nor
// kodefarmatologi has a field here.
const pharmacy::FieldBindings kFields = {
    {"fldnamalengkap", "namalengkap"},
    {"fldnamaruangan", "namaruangan"},
    {"fldruangan", "ruangan"},
    {"fldtglresep", "tglresep"},
    {"fldjamresep", "jamresep"},
    {"fldtgllahir", "tgllahir"},
    {"fldnamadepartemen", "namadepartemen"},
    {"fldidproduk", "idproduk"},
    {"fldkdproduk", "kdproduk"},
    {"fldnamaproduk", "namaproduk"},
    {"fldsatuanstandar", "satuanstandar"},
    {"fldjumlah", "jumlah"},
    {"fldjasa", "jasa"},
    {"flddiskon", "diskon"},
    {"flddiskontotal", "diskontotal"},
    {"fldhargajual", "hargajual"},
    {"fldsubtotal", "subtotal"},
    {"fldnoresep", "noresep"},
    {"fldjeniskemasan", "jeniskemasan"},
    {"fldjenisracikan", "jenisracikan"},
    {"fldnoregistrasi", "noregistrasi"},
    {"fldnamapasien", "namapasien"},
    {"fldnocm", "nocm"},
    {"fldjeniskelamin", "jeniskelamin"},
    {"fldkelompokpasien", "kelompokpasien"},
    {"fldnamaibu", "namaibu"},
    {"fldalamatlengkap", "alamatlengkap"},
    {"fldnorec", "norec"},
};

} // namespace

// Preselects the printer stored under LaporanPenjualan and uses the default caption.
frmCRDetailPengeluaranObat::frmCRDetailPengeluaranObat()
    : ReportForm(report_window::DirectPrint::DefaultPrinter, periodWindowStyle(kKeyLaporanPenjualan)) {}

void frmCRDetailPengeluaranObat::Cetak(QString& namaPrinted, QString& tglAwal, QString& tglAkhir,
                                       QString& idRuangan, QString& idKelompokPasien, QString& idPegawai,
                                       QString& view) {
    beginPrintProcedure();
    auto& rpt = newReport(QStringLiteral("crDetailPengeluaranObat2"));

    PeriodQuery q(tglAwal, tglAkhir);
    // With idPegawai "7", idRuangan "12" and idKelompokPasien "3", this binds $3, $4 and $5. The
    // room tested is the prescription's own sr.ruanganfk.
    const QString prescriptions = q.idEquals(QStringLiteral("sr.penulisresepfk"), idPegawai) +
                                  q.idEquals(QStringLiteral("sr.ruanganfk"), idRuangan) +
                                  q.idEquals(QStringLiteral("kp.id"), idKelompokPasien);
    // This binds nothing new, because the same values get back $3 and $4. The patient group has no
    // column on a sale, so setting idKelompokPasien does not narrow the sales lines.
    const QString sales = q.idEquals(QStringLiteral("sp.objectpegawaipenanggungjawabfk"), idPegawai) +
                          q.idEquals(QStringLiteral("sp.objectruanganfk"), idRuangan);
    // The address join goes only into the prescription branch, where ps is the registration's
    // patient; the sales branch takes its address column from the sale itself.
    addPeriodCommand(
        rpt, q,
        QString::fromUtf8(kDispensingSql)
            .arg(prescriptions, sales,
                 common::sql::patientAddressJoin(QStringLiteral("ps.id"), QStringLiteral("al"))));

    fillPeriodTexts(rpt, namaPrinted, tglAwal, tglAkhir);
    // The template also prints the name in txtPrintedBy2, which fillPeriodTexts does not set.
    rpt.SetText(QStringLiteral("txtPrintedBy2"), namaPrinted);
    pharmacy::bindFields(rpt, kFields);

    // The output goes under the per-doctor printer key, which is not the LaporanPenjualan key the
    // constructor preselected.
    ShowOrPrint(view, kKeyLaporanPenjualanObatPerDokter);
}
