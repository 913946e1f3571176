/*
 * Prints a recap of a registration's bill split into the bhp, sarana and jp price components, with
 * a totals block rounded up to a multiple of 100. Cetak stores kMainSql in SqlText and reads the
 * SEP row, the deposit and the patient address. It fills the hospital header from HospitalProfile,
 * binds the line columns and registers two static section handlers. Section9_Format recomputes the
 * totals from the template's sumTotal field each time the section is formatted, and
 * Section11_Format does nothing. roundingToHundred is static and depends only on its argument, so
 * it can be checked on its own.
 */
#include "departments/billdetails/frmCRCetakRekapRincianBiaya.h"

#include "common/format/Format.h"
#include "departments/billdetails/BillConventions.h"
#include "departments/report_window/Letterhead.h"
#include "service/db/HospitalProfile.h"
#include "service/db/Koneksi.h"

#include <cmath>

using namespace billdetails;
using platform::report::FormatContext;

namespace {

// $1 is the registration. Each bill line once, and once more for each of its
// price components 92 (bhp), 93 (sarana) and 94 (jp); then one row per bill
// line with its components summed; then one row per item, unit price, room
// and department over the whole stay.
//
// A room is found by its name among the enabled rooms; should two enabled
// rooms share a name, the first by id decides, so the line is not counted
// twice. A line without a doctor (null or "-") shows the item name alone.
const char* kMainSql = R"sql(
WITH lines AS (
    SELECT tb.tglstruk, tb.nobilling, tb.nokwitansi, tb.kembalian, tb.noregistrasi, tb.nocm, tb.namapasienjk,
           tb.unit, tb.objectdepartemenfk, tb.namakelas, tb.dokterpj, tb.tglregistrasi, tb.tglpulang,
           tb.namarekanan, tb.tglpelayanan,
           CASE WHEN dp.namadepartemen = 'Instalasi Rawat Inap' THEN tb.ruangantindakan ELSE ' ' END
               AS ruangantindakan,
           tb.namaproduk || '  ' ||
               CASE WHEN tb.dokter IS NULL OR tb.dokter = '-' THEN '' ELSE chr(10) || tb.dokter END AS namaproduk,
           tb.penulisresep, tb.jenisproduk, tb.jumlah, tb.hargajual, tb.diskon, tb.total, tb.namakamar,
           tb.tipepasien, tb.totalharusdibayar, tb.totalprekanan, tb.totalppenjamin, tb.totalbiayatambahan,
           tb.namakelaspd, tb.nama_kelasasal, tb.hargajual_kelasasal, tb.total_kelasasal, tb.norec_pp,
           CASE WHEN tb.penulisresep IS NULL THEN dp.namadepartemen ELSE 'Instalasi Farmasi' END AS namadepartemen,
           CAST(USER AS text) AS namauser, tb.tglmasukranap
    FROM temp_billing_t tb
    LEFT JOIN LATERAL (
        SELECT r.objectdepartemenfk
        FROM ruangan_m r
        WHERE r.namaruangan = tb.ruangantindakan AND r.statusenabled = true
        ORDER BY r.id
        LIMIT 1
    ) ru ON true
    LEFT JOIN departemen_m dp ON dp.id = ru.objectdepartemenfk
    WHERE tb.noregistrasi = $1
      AND tb.tglpelayanan IS NOT NULL
      AND tb.namaproduk NOT IN ('Biaya Administrasi', 'Biaya Materai')
),
parts AS (
    SELECT l.*, 0::numeric AS bhp, 0::numeric AS sarana, 0::numeric AS jp
    FROM lines l
    UNION ALL
    SELECT l.*, ppd.harganetto, 0, 0
    FROM lines l
    JOIN pelayananpasiendetail_t ppd ON ppd.pelayananpasien = l.norec_pp AND ppd.komponenhargafk = 92
    UNION ALL
    SELECT l.*, 0, ppd.harganetto, 0
    FROM lines l
    JOIN pelayananpasiendetail_t ppd ON ppd.pelayananpasien = l.norec_pp AND ppd.komponenhargafk = 93
    UNION ALL
    SELECT l.*, 0, 0, ppd.harganetto
    FROM lines l
    JOIN pelayananpasiendetail_t ppd ON ppd.pelayananpasien = l.norec_pp AND ppd.komponenhargafk = 94
),
billlines AS (
    SELECT tglstruk, nobilling, nokwitansi, kembalian, noregistrasi, nocm, namapasienjk, unit, objectdepartemenfk,
           namakelas, dokterpj, tglregistrasi, tglpulang, namarekanan, tglpelayanan, ruangantindakan, namaproduk,
           penulisresep, jenisproduk, jumlah, hargajual, diskon, total, namakamar, tipepasien, totalharusdibayar,
           totalprekanan, totalppenjamin, totalbiayatambahan, namakelaspd, nama_kelasasal, hargajual_kelasasal,
           total_kelasasal, namadepartemen, sum(bhp) AS bhp, sum(sarana) AS sarana, sum(jp) AS jp, namauser,
           tglmasukranap
    FROM parts
    GROUP BY tglstruk, nobilling, nokwitansi, kembalian, noregistrasi, nocm, namapasienjk, unit, objectdepartemenfk,
             namakelas, dokterpj, tglregistrasi, tglpulang, namarekanan, tglpelayanan, ruangantindakan, namaproduk,
             penulisresep, jenisproduk, jumlah, hargajual, diskon, total, namakamar, tipepasien, totalharusdibayar,
             totalprekanan, totalppenjamin, totalbiayatambahan, namakelaspd, nama_kelasasal, hargajual_kelasasal,
             total_kelasasal, norec_pp, namadepartemen, namauser, tglmasukranap
)
SELECT namaproduk, tglstruk, nobilling, nokwitansi, kembalian, noregistrasi, nocm, namapasienjk, unit,
       objectdepartemenfk, namakelas, dokterpj, tglregistrasi, tglpulang, namarekanan,
       CASE WHEN ruangantindakan = ' ' THEN '' ELSE ruangantindakan || ' ' || namakelas END AS ruangantindakan,
       penulisresep, jenisproduk, sum(jumlah) AS jumlah, hargajual, sum(diskon) AS diskon, sum(total) AS total,
       namakamar, tipepasien, totalharusdibayar, totalprekanan, totalppenjamin, totalbiayatambahan, namakelaspd,
       nama_kelasasal, namadepartemen, sum(bhp) AS bhp, sum(sarana) AS sarana, sum(jp) AS jp, namauser,
       tglmasukranap
FROM billlines
GROUP BY namaproduk, tglstruk, nobilling, nokwitansi, kembalian, noregistrasi, nocm, namapasienjk, unit,
         objectdepartemenfk, namakelas, dokterpj, tglregistrasi, tglpulang, namarekanan, billlines.ruangantindakan,
         penulisresep, jenisproduk, hargajual, namakamar, tipepasien, totalharusdibayar, totalprekanan,
         totalppenjamin, totalbiayatambahan, namakelaspd, nama_kelasasal, namadepartemen, namauser, tglmasukranap
ORDER BY namadepartemen NULLS LAST, ruangantindakan, namaproduk, hargajual
)sql";

// Template text names used only in this file. kTxtPrintedBy2 gets the same operator text as
// kTxtPrintedBy.
const QString kTxtPatientAddress = QStringLiteral("txtAlamatPasien");
const QString kTxtPrintedBy2 = QStringLiteral("txtDicetakOleh2");

} // namespace

frmCRCetakRekapRincianBiaya::frmCRCetakRekapRincianBiaya()
    : ReportForm(report_window::DirectPrint::InstalledPrinterOnly, billWindowStyle()) {}

void frmCRCetakRekapRincianBiaya::Cetak(QString& strNoregistrasi, QString& strNoStruk, QString& strNoKwitansi,
                                        QString& strIdPegawai, QString& view) {
    Q_UNUSED(strNoStruk);
    Q_UNUSED(strNoKwitansi);
    using service::db::HospitalProfile;
    beginPrintProcedure();
    auto& rpt = newReport(QStringLiteral("crRekapBiaya"));

    // In kMainSql, the zero row in parts keeps a line that has no components, and billlines sums
    // each line on its own because norec_pp is in its GROUP BY. For example, a line with a 5,000
    // component-92 row and a 20,000 component-94 row yields the parts rows (0,0,0), (5,000,0,0)
    // and (0,0,20,000). That gives bhp 5,000, sarana 0 and jp 20,000. The outer query then adds up
    // jumlah, diskon, total and the components of lines that share item, unit price, room and the
    // other grouped columns.
    service::db::SqlText = QString::fromUtf8(kMainSql);
    const SepRow sep = readSep(strNoregistrasi);
    // The deposit is read once per call and later written to kFldDeposit as a plain field value,
    // not bound to a query column.
    const double deposit = readDeposit(strNoregistrasi);

    service::db::OpenRs5(kPatientAddressSql, {strNoregistrasi});
    // The address is set only when the query returns a row. With no row, txtAlamatPasien keeps
    // what the template holds.
    if (!service::db::Rs5.Eof()) rpt.SetText(kTxtPatientAddress, service::db::Rs5.Text("alamat"));

    addMainCommand(rpt, strNoregistrasi);

    // Hospital name, address line and city come from a HospitalProfile built for each text, not
    // from the query.
    rpt.SetText(kTxtHospitalName, HospitalProfile().ExternalName);
    rpt.SetText(kTxtAddressLine, addressLineText());
    rpt.SetText(kTxtPlaceLine, HospitalProfile().City);

    // namadepartemen is Instalasi Farmasi for any line with a prescriber. Otherwise it is the
    // matched room's department, or null when no enabled room has that name, and such lines sort
    // last. ruangantindakan is blank outside Instalasi Rawat Inap and is otherwise the room
    // followed by the class.
    bindColumns(
        rpt, {"namapasienjk",   "nocm",         "hargajual", "tipepasien", "tglregistrasi", "tglmasukranap",
              "tglpulang",      "noregistrasi", "unit",      "dokterpj",   "namakelaspd",   "ruangantindakan",
              "namadepartemen", "namaproduk",   "jumlah",    "total",      "kembalian",     "jp",
              "sarana",         "bhp"});
    bindColumn(rpt, QStringLiteral("fldtipepasien2"), QStringLiteral("tipepasien"));
    bindColumn(rpt, QStringLiteral("fldjumlah2"), QStringLiteral("jumlah"));
    bindColumnOrDash(rpt, QStringLiteral("fldnamakamar"), QStringLiteral("namakamar"));

    // This recap shows the SEP number with one companion, its label.
    if (sep.shown) {
        rpt.SetText(kTxtSep, sep.sep);
    } else {
        // Both objects are hidden together so the label does not print beside an empty number.
        rpt.SetObjectVisible(kTxtSep, false);
        rpt.SetObjectVisible(kTxtSepLabel, false);
    }

    rpt.SetFieldValue(kFldDeposit, deposit);
    rpt.SetText(kTxtPrintedBy, strIdPegawai);
    rpt.SetText(kTxtPrintedBy2, strIdPegawai);

    rpt.OnFormat(QStringLiteral("Section9"), &frmCRCetakRekapRincianBiaya::Section9_Format);
    rpt.OnFormat(QStringLiteral("Section11"), &frmCRCetakRekapRincianBiaya::Section11_Format);

    ShowOrPrint(view, kKeyRincianBiayaRekap);
}

// For example, 1,234 gives ceil(12.34) × 100 − 1,234 = 1,300 − 1,234 = 66, and 1,200 gives 0. A
// total with a fraction still goes to the next hundred: 1,234.5 gives 65.5.
double frmCRCetakRekapRincianBiaya::roundingToHundred(double total) {
    // On the number, not on its last two digits: a negative total then rounds
    // up to a multiple of 100 as well (-267 to -200, not to -234).
    return std::ceil(total / 100.0) * 100.0 - total;
}

// t passes through roundHalfEven first, so the printed total, its words, the rounding and the
// rounded total all start from that one value. For example, a sumTotal of 1,234 shows total 1,234,
// rounding 66 and rounded total 1,300. The words spell 1,234, not the rounded amount.
void frmCRCetakRekapRincianBiaya::Section9_Format(FormatContext& section) {
    // Total field A is the sum of the recap's lines.
    const double t = common::format::roundHalfEven(amountOf(section.fieldValue(QStringLiteral("sumTotal"))));
    const double rounding = roundingToHundred(t);
    section.SetText(QStringLiteral("txtTotal"), amountText(t));
    section.SetText(QStringLiteral("txtTerbilang"), amountWords(t));
    section.SetText(QStringLiteral("txtPembulatan"), amountText(rounding));
    section.SetText(QStringLiteral("txtTotalBulat"), amountText(t + rounding));
}

// Registered for Section11 but sets nothing, so that section keeps the template's own content.
void frmCRCetakRekapRincianBiaya::Section11_Format(FormatContext& section) {
    Q_UNUSED(section);
}
