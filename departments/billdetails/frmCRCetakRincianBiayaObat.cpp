/*
 * Prints a registration's drugs and consumables bill from the prescribed lines of the billing
 * table, one line per service line, with a chronic medicine of a BPJS patient charged at 7/30 of
 * its quantity. CetakRincianBiayaObat sets the main query and reads the SEP row and bill amounts.
 * It then hands the query to a new report and binds its columns, letterhead, stay fields, totals
 * and operator through the shared bill conventions before showing or printing it. Section9_Format
 * is registered on the report but leaves that section as the template has it.
 */
#include "departments/billdetails/frmCRCetakRincianBiayaObat.h"

#include "departments/billdetails/BillConventions.h"
#include "platform/report/Report.h"
#include "service/db/Koneksi.h"

using namespace billdetails;

namespace {

// $1 is the registration. The lines with a prescriber, one per service line:
// bill lines that agree in every carried column are summed into one. A
// chronic medicine of a BPJS patient is charged for 7/30 of its quantity,
// computed in numeric arithmetic (the quantity is a whole count; an integer
// division would drop the fraction). The item name loses its first four
// characters (the back end's prefix) and the room is cut to ten.
const char* kMainSql = R"sql(
SELECT norec_pp, tglstruk, nobilling, nokwitansi, noregistrasi, nocm, namapasienjk, unit, objectdepartemenfk,
       dokterpj, tglregistrasi, tglpulang, namarekanan, ruangantindakan, namaproduk, penulisresep, jenisproduk,
       dokter, sum(jumlah) AS jumlah, hargajual, sum(total) AS total, namakamar, tipepasien, totalharusdibayar,
       totalprekanan, totalppenjamin, totalbiayatambahan, namauser, namakelaspd
FROM (
    SELECT tb.norec_pp, tb.tglstruk, tb.nobilling, tb.nokwitansi, tb.noregistrasi, tb.nocm, tb.namapasienjk,
           tb.unit, tb.objectdepartemenfk, tb.dokterpj, tb.tglregistrasi, tb.tglpulang, tb.namarekanan,
           left(tb.ruangantindakan, 10) AS ruangantindakan,
           substr(tb.namaproduk, 5, 255) AS namaproduk,
           '-'::text AS penulisresep, '-'::text AS jenisproduk,
           tb.dokter, tb.jumlah, tb.hargajual,
           CASE WHEN pp.iskronis AND tb.tipepasien = 'BPJS'
                THEN tb.jumlah::numeric * 7 / 30 * tb.hargajual
                ELSE tb.total
           END AS total,
           tb.namakamar, tb.tipepasien, tb.totalharusdibayar, tb.totalprekanan, tb.totalppenjamin,
           tb.totalbiayatambahan, tb.namakelaspd, pp.iskronis,
           current_user::text AS namauser
    FROM temp_billing_t tb
    JOIN pelayananpasien_t pp ON tb.norec_pp = pp.norec
    WHERE tb.noregistrasi = $1
      AND tb.tglpelayanan IS NOT NULL
      AND tb.namaproduk NOT IN ('Biaya Administrasi', 'Biaya Materai')
      AND tb.penulisresep IS NOT NULL
) lines
GROUP BY norec_pp, tglstruk, nobilling, nokwitansi, noregistrasi, nocm, namapasienjk, unit, objectdepartemenfk,
         dokterpj, tglregistrasi, tglpulang, namarekanan, ruangantindakan, namaproduk, penulisresep, jenisproduk,
         dokter, hargajual, namakamar, tipepasien, totalharusdibayar, totalprekanan, totalppenjamin,
         totalbiayatambahan, namauser, namakelaspd
)sql";

} // namespace

frmCRCetakRincianBiayaObat::frmCRCetakRincianBiayaObat()
    : ReportForm(report_window::DirectPrint::InstalledPrinterOnly, billWindowStyle()) {}

// Worked case for a chronic BPJS line: quantity 10 at price 1000 gives 10 × 7 / 30 × 1000 ≈
// 2333.33, where integer division would give 2000. jumlah itself stays the full summed quantity,
// so on such lines total is not jumlah × hargajual.
void frmCRCetakRincianBiayaObat::CetakRincianBiayaObat(QString& strNoregistrasi, QString& strNoStruk,
                                                       QString& strNoKwitansi, QString& strIdPegawai,
                                                       QString& view) {
    Q_UNUSED(strNoKwitansi);
    beginPrintProcedure();
    auto& rpt = newReport(QStringLiteral("crRincianBiayaObat"));

    // Set before the reads and before addMainCommand, none of which is handed the SQL itself; they
    // receive only the report and the registration.
    service::db::SqlText = QString::fromUtf8(kMainSql);
    const SepRow sep = readSep(strNoregistrasi);
    BillAmounts amounts = readAmounts(strNoregistrasi);

    addMainCommand(rpt, strNoregistrasi);
    // NoPlaceLine here, where the inpatient and guaranteed-class bills pass All.
    fillLetterhead(rpt, LetterheadLines::NoPlaceLine);

    // penulisresep is the constant '-' in the query, so its field prints a dash even though only
    // prescribed lines are selected.
    bindColumns(rpt, {"noregistrasi", "nocm", "namapasienjk", "unit", "dokterpj", "tglregistrasi",
                      "tipepasien", "namaproduk", "hargajual", "total", "ruangantindakan", "nobilling",
                      "objectdepartemenfk", "norec_pp", "penulisresep", "namakelaspd", "jumlah"});
    bindColumn(rpt, QStringLiteral("fldjumlah2"), QStringLiteral("jumlah"));
    bindStayColumnsOrDash(rpt);
    applyTotalTotalTotal(rpt, strNoStruk, amounts);
    applySep(rpt, sep);

    // namauser is the query's current_user column.
    bindBillTotals(rpt, amounts, QStringLiteral("namauser"));
    fillVersionAndPrintedBy(rpt, strIdPegawai);

    rpt.OnFormat(QStringLiteral("Section9"), &frmCRCetakRincianBiayaObat::Section9_Format);

    ShowOrPrint(view, kKeyRincianObatAlkes);
}

void frmCRCetakRincianBiayaObat::Section9_Format(platform::report::FormatContext& section) {
    Q_UNUSED(section);
}
