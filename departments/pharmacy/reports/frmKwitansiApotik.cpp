/*
 * Prints the pharmacy receipts of a period under the hospital letterhead on crLapKwitansiApotik.
 * One query unions three sources into rows of date, number, patient, staff, room, cash amount and
 * guarantor amount. The outer query groups by every text column and sums the two amounts. Since
 * dates are cut to YYYY-MM-DD, rows of one day that agree on all those columns become one line.
 * Prescription and sale filters are built separately because the two kinds of rows hold their
 * staff and room in different columns.
 */
#include "departments/pharmacy/reports/frmKwitansiApotik.h"

#include "departments/pharmacy/PharmacyTexts.h"
#include "departments/pharmacy/reports/PeriodReport.h"
#include "departments/report_window/Letterhead.h"

using namespace pharmacy::reports;

namespace {

// Three sources summed per prescription or sale: the billing records of the
// prescriptions' items (%1: prescriber, room, patient group), split into
// cash and guarantor by the registration's patient group; the paid walk-in
// sales; and the paid sales to registered buyers that have items (%2: staff
// member, room). Each billing record and each sale counts once, however many
// items point at it, and two records of one prescription add up even when
// their totals are equal.
const char* kReceiptsSql = R"sql(
SELECT x.tglresep, x.noresep, x.noregistrasi, x.nocm, x.namapasien, x.jeniskelamin, x.kelompokpasien,
       x.namalengkap, x.ruanganapotik, sum(x.tunai) AS tunai, sum(x.penjamin) AS penjamin
FROM (SELECT to_char(sr.tglresep, 'YYYY-MM-DD') AS tglresep, sr.noresep, pd.noregistrasi, ps.nocm,
             upper(ps.namapasien) AS namapasien, upper(jk.reportdisplay) AS jeniskelamin, kp.kelompokpasien,
             coalesce(pg.namalengkap, '-') AS namalengkap, ru.namaruangan AS ruanganapotik,
             CAST(CASE WHEN pd.objectkelompokpasienlastfk = 1 THEN sp.totalharusdibayar ELSE 0 END
                  AS double precision) AS tunai,
             CAST(CASE WHEN pd.objectkelompokpasienlastfk = 2 THEN sp.totalprekanan
                       WHEN pd.objectkelompokpasienlastfk IN (3, 8, 11, 12, 13, 14, 15, 16, 17)
                       THEN sp.totalharusdibayar
                       ELSE 0 END AS double precision) AS penjamin
      FROM strukresep_t sr
      JOIN pelayananpasien_t pp ON pp.strukresepfk = sr.norec
      JOIN antrianpasiendiperiksa_t apd ON apd.norec = sr.pasienfk
      JOIN pasiendaftar_t pd ON pd.norec = apd.noregistrasifk
      JOIN pasien_m ps ON ps.id = pd.nocmfk
      JOIN strukpelayanan_t sp ON sp.norec = pp.strukfk
      LEFT JOIN jeniskelamin_m jk ON jk.id = ps.objectjeniskelaminfk
      LEFT JOIN pegawai_m pg ON pg.id = sr.penulisresepfk
      LEFT JOIN ruangan_m ru ON ru.id = sr.ruanganfk
      LEFT JOIN kelompokpasien_m kp ON kp.id = pd.objectkelompokpasienlastfk
      WHERE sr.tglresep BETWEEN $1::timestamp AND $2::timestamp%1
      GROUP BY sr.norec, sp.norec, sr.tglresep, sr.noresep, pd.noregistrasi, ps.nocm, ps.namapasien,
               jk.reportdisplay, kp.kelompokpasien, pg.namalengkap, ru.namaruangan, pd.objectkelompokpasienlastfk,
               sp.totalharusdibayar, sp.totalprekanan
      UNION ALL
      SELECT to_char(sp.tglstruk, 'YYYY-MM-DD'), sp.nostruk, '-', '-', upper(sp.namapasien_klien), '-',
             'Umum/Pribadi', coalesce(pg.namalengkap, '-'), ru.namaruangan,
             CAST(sp.totalharusdibayar AS double precision), CAST(0 AS double precision)
      FROM strukpelayanan_t sp
      JOIN strukbuktipenerimaan_t sbm ON sbm.norec = sp.nosbmlastfk
      LEFT JOIN pegawai_m pg ON pg.id = sp.objectpegawaipenanggungjawabfk
      LEFT JOIN ruangan_m ru ON ru.id = sp.objectruanganfk
      WHERE sp.tglstruk BETWEEN $1::timestamp AND $2::timestamp AND sp.nostruk_intern = '-'
        AND left(sp.nostruk, 2) = 'OB'%2
      GROUP BY sp.norec, sp.tglstruk, sp.nostruk, sp.namapasien_klien, pg.namalengkap, ru.namaruangan,
               sp.totalharusdibayar
      UNION ALL
      SELECT to_char(sp.tglstruk, 'YYYY-MM-DD'), sp.nostruk, '-', ps.nocm, upper(sp.namapasien_klien),
             upper(jk.reportdisplay), 'Umum/Pribadi', coalesce(pg.namalengkap, '-'), ru.namaruangan,
             CAST(sp.totalharusdibayar AS double precision), CAST(0 AS double precision)
      FROM strukpelayanan_t sp
      JOIN strukbuktipenerimaan_t sbm ON sbm.norec = sp.nosbmlastfk
      JOIN strukpelayanandetail_t spd ON spd.nostrukfk = sp.norec
      LEFT JOIN pegawai_m pg ON pg.id = sp.objectpegawaipenanggungjawabfk
      LEFT JOIN ruangan_m ru ON ru.id = sp.objectruanganfk
      LEFT JOIN pasien_m ps ON ps.nocm = sp.nostruk_intern
      LEFT JOIN jeniskelamin_m jk ON jk.id = ps.objectjeniskelaminfk
      WHERE sp.tglstruk BETWEEN $1::timestamp AND $2::timestamp AND sp.nostruk_intern <> '-'
        AND left(sp.nostruk, 2) = 'OB'%2
      GROUP BY sp.norec, sp.tglstruk, sp.nostruk, sp.namapasien_klien, pg.namalengkap, ru.namaruangan,
               sp.totalharusdibayar, jk.reportdisplay, ps.nocm) x
GROUP BY x.tglresep, x.noresep, x.noregistrasi, x.nocm, x.namapasien, x.jeniskelamin, x.kelompokpasien,
         x.namalengkap, x.ruanganapotik
)sql";

// Binds seven of the outer columns; noregistrasi, jeniskelamin, namalengkap and ruanganapotik are
// selected but left unbound here.
const pharmacy::FieldBindings kFields = {
    {"fldkelompokpasien", "kelompokpasien"},
    {"fldtglresep", "tglresep"},
    {"fldnoresep", "noresep"},
    {"fldnamapasien", "namapasien"},
    {"fldnocm", "nocm"},
    {"fldtunai", "tunai"},
    {"fldpenjamin", "penjamin"},
};

} // namespace

frmKwitansiApotik::frmKwitansiApotik()
    : ReportForm(report_window::DirectPrint::DefaultPrinter,
                 periodWindowStyle(kKeyLaporanPenjualan, kOrbalin)) {}

void frmKwitansiApotik::Cetak(QString& namaPrinted, QString& tglAwal, QString& tglAkhir, QString& idRuangan,
                              QString& idKelompokPasien, QString& idPegawai, QString& view) {
    beginPrintProcedure();
    auto& rpt = newReport(QStringLiteral("crLapKwitansiApotik"));

    PeriodQuery q(tglAwal, tglAkhir);
    // The prescription half splits by patient-group id. Group 1 puts totalharusdibayar in tunai
    // and group 2 puts totalprekanan in penjamin. Groups 3, 8 and 11 to 17 put totalharusdibayar
    // in penjamin, and any other group gives 0 to both, e.g. a group-5 prescription is listed with
    // tunai 0 and penjamin 0. Filtering on the foreign keys themselves keeps rows whose room or
    // group has no master record.
    const QString prescriptions =
        q.idEquals(QStringLiteral("sr.penulisresepfk"), idPegawai) +
        q.idEquals(QStringLiteral("sr.ruanganfk"), idRuangan) +
        q.idEquals(QStringLiteral("pd.objectkelompokpasienlastfk"), idKelompokPasien);
    // Sale rows carry the fixed group 'Umum/Pribadi', so no patient-group condition applies to
    // them. %2 appears in both sale halves and both get this text. Every branch casts its amounts
    // to double precision so the UNION ALL columns agree in type.
    const QString sales = q.idEquals(QStringLiteral("sp.objectpegawaipenanggungjawabfk"), idPegawai) +
                          q.idEquals(QStringLiteral("sp.objectruanganfk"), idRuangan);
    // The room caption comes from idRuangan alone, so it follows the filter, not the rows found.
    const QString room = roomText(idRuangan);
    // The two-argument arg replaces %1 and %2 in one pass, so a "%2" inside the prescription
    // filters is not rescanned. All three branches read the same $1 and $2 dates.
    addPeriodCommand(rpt, q, QString::fromUtf8(kReceiptsSql).arg(prescriptions, sales));

    report_window::fillLetterhead(rpt);
    fillPeriodTexts(rpt, namaPrinted, tglAwal, tglAkhir);
    rpt.SetText(QStringLiteral("txtRuangan"), room);
    pharmacy::bindFields(rpt, kFields);

    ShowOrPrint(view, kKeyLaporanPenjualanObatPerDokter);
}
