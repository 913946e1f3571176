/*
 * Prints the receipt of one SBK payment-out number on the patient receipt template. Every SBK row
 * with that number is read on Rs1, ordered by SBK time and then record key, and their paid amounts
 * are summed. The first row then supplies the number, partner, purpose and paying cashier. The
 * letterhead shows the external hospital name with an empty contact block. This method has no try
 * block, so an exception thrown inside leaves the call.
 */
#include "departments/cashier/frmCetakKuitansiSbk.h"

#include "common/format/Format.h"
#include "common/words/Terbilang.h"
#include "departments/cashier/DocumentTexts.h"
#include "departments/report_window/Letterhead.h"
#include "service/db/Koneksi.h"

using service::db::OpenRs1;
using service::db::Rs1;

namespace {

const char* kSbkSql = R"sql(
SELECT sbk.nosbk, sbk.totaldibayar, sbk.keterangan, rk.namarekanan, pg.namalengkap,
       sp.tglstruk, sp.nostruk, sp.nofaktur, pg.id AS idpegawai
FROM strukbuktipengeluaran_t sbk
JOIN strukpelayanan_t sp ON sp.norec = sbk.nostrukfk
LEFT JOIN rekanan_m rk ON rk.id = sp.objectrekananfk
LEFT JOIN loginuser_s lu ON lu.id = sbk.objectpegawaipembayarfk
LEFT JOIN pegawai_m pg ON pg.id = lu.objectpegawaifk
WHERE sbk.nosbk = $1
ORDER BY sbk.tglsbk, sbk.norec
)sql";

} // namespace

frmCetakKuitansiSbk::frmCetakKuitansiSbk()
    : ReportForm(report_window::DirectPrint::DefaultPrinter, {.loadKey = QStringLiteral("Kwitansi")}) {}

void frmCetakKuitansiSbk::CetakUlangJenisKuitansi(QString& strNoSbk, short& jumlahCetak,
                                                  QString& strIdPegawai, QString& STD, QString& view) {
    Q_UNUSED(jumlahCetak);
    Q_UNUSED(STD);
    beginPrintProcedure();
    auto& rpt = newReport(QStringLiteral("crKuitansiPasien"));

    OpenRs1(kSbkSql, {strNoSbk});
    // Rows are added as they are: a payment out is neither rounded nor turned.
    double total = 0;
    // The sum runs before the empty check; with no rows the loop adds nothing and the check below
    // stops the call.
    for (Rs1.MoveFirst(); !Rs1.Eof(); Rs1.MoveNext())
        total += Rs1.Fields("totaldibayar").toDouble();
    // Rewinding puts Rs1 back on the first row, the earliest by tglsbk, which supplies every text
    // below.
    Rs1.MoveFirst();
    if (Rs1.Eof()) return stopCall(report_window::kNoData);

    rpt.SetText("txtNoRegistrasi", Rs1.Text("nosbk"));
    // The partner and cashier come from left joins, so an SBK without them still has a row and
    // prints.
    rpt.SetText("txtPembayar", Rs1.Text("namarekanan").toUpper());
    rpt.SetText("txtKeperluan", (QStringLiteral("Biaya ") + Rs1.Text("keterangan")).toUpper());
    rpt.SetText("txtNamaLengkapRs", report_window::hospitalFullName());
    report_window::fillLetterhead(
        rpt,
        report_window::LetterheadShape().name(report_window::LetterheadShape::Name::External).contact({}));
    rpt.SetText("txtTempat", report_window::hospitalPlace());
    // The same total is printed twice, as a rupiah figure and, through plainNumber, in words
    // ending in rupiah.
    rpt.SetText("txtJumlah", common::format::rupiah(total));
    rpt.SetText("txtTerbilang", common::words::RupiahWordsFromText(common::format::plainNumber(total),
                                                                   QStringLiteral("rupiah")));
    rpt.SetText("txtTanggal", cashier::todayText());
    rpt.SetText("txtKasir", Rs1.Text("namalengkap"));
    rpt.SetText("txtDicetakOleh", strIdPegawai);

    ShowOrPrint(view, QStringLiteral("Kwitansi"));
}
