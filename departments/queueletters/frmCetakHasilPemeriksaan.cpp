/*
 * Prints the examination-results sheet for one visit's laboratory services. The services query is
 * opened in Rs1, where its first row (the earliest service) fills the header texts, with "-" for
 * null values. The same query is handed to the report, whose seventeen unbound fields take its
 * columns. Each line's total is computed in the query as quantity times unit price minus the
 * discount; for example, 2 × 50000 − 10000 gives 90000, and a null discount subtracts 0.
 * Section9's format handler writes the report's grand total in words.
 */
#include "departments/queueletters/frmCetakHasilPemeriksaan.h"

#include "common/sql/PatientAddress.h"
#include "common/words/Terbilang.h"
#include "departments/queueletters/LetterTexts.h"
#include "departments/report_window/Letterhead.h"
#include "service/db/Koneksi.h"

using platform::report::FormatContext;
using queueletters::dash;
using service::db::Rs1;

namespace {

// The laboratory (department 3) services of the hospital's profile 34 for one
// visit, earliest first. The patient's first address, so a second address row
// never lists or sums a service twice; a line without a discount has none.
const QString kServicesSql = QStringLiteral(R"sql(
SELECT ps.nocm, ps.namapasien, jk.jeniskelamin, kp.kelompokpasien, pp.tglpelayanan, pp.produkfk, pp.jumlah,
       pp.hargasatuan, pp.hargadiscount, pr.namaproduk, sp.nostruk, pd.noregistrasi, ru.namaruangan,
       dp.namadepartemen, ps.id AS psid, apd.norec AS norec_apd, sp.norec AS norec_sp,
       pp.jumlah * pp.hargasatuan - coalesce(pp.hargadiscount, 0) AS total, pp.norec AS norec_pp,
       ru.objectdepartemenfk, so.noorder, lis.no_lab AS idbridging, so.keteranganlainnya, apd.objectruanganfk,
       alm.alamatlengkap, pp.iscito, pp.jasa, ps.objectjeniskelaminfk, ps.tgllahir, sbm.nosbm, pmi.pmi,
       CASE WHEN lis.no_lab IS NOT NULL THEN 'Sudah Dikirim' ELSE '-' END AS statusbridging,
       '' AS hr_norec, NULL AS nourutrad
FROM pelayananpasien_t pp
JOIN antrianpasiendiperiksa_t apd ON apd.norec = pp.noregistrasifk
JOIN pasiendaftar_t pd ON pd.norec = apd.noregistrasifk
JOIN pasien_m ps ON ps.id = pd.nocmfk
JOIN produk_m pr ON pr.id = pp.produkfk
JOIN ruangan_m ru ON ru.id = apd.objectruanganfk
JOIN departemen_m dp ON dp.id = ru.objectdepartemenfk
JOIN kelompokpasien_m kp ON kp.id = pd.objectkelompokpasienlastfk
LEFT JOIN jeniskelamin_m jk ON jk.id = ps.objectjeniskelaminfk
LEFT JOIN pmi_m pmi ON pmi.id = pp.pmifk
LEFT JOIN strukpelayanan_t sp ON sp.norec = pp.strukfk
LEFT JOIN strukbuktipenerimaan_t sbm ON sbm.norec = sp.nosbmlastfk
LEFT JOIN strukorder_t so ON so.norec = pp.strukorderfk
)sql") + common::sql::patientAddressJoin(QStringLiteral("ps.id"), QStringLiteral("alm")) +
                             QStringLiteral(R"sql(
LEFT JOIN order_lab lis ON lis.no_lab = so.noorder AND lis.kode_test = pr.id::text
WHERE pp.kdprofile = 34 AND ru.objectdepartemenfk = 3 AND pp.noregistrasifk = $1
ORDER BY pp.tglpelayanan
)sql");

// The seventeen unbound fields and their columns, in the order they are bound.
const std::pair<const char*, const char*> kBindings[] = {
    {"fldNoOrder", "{Ado.noorder}"},
    {"fldHargaSatuan1", "{Ado.hargasatuan}"},
    {"fldTglLahir", "{Ado.tgllahir}"},
    {"fldAlamat", "{Ado.alamatlengkap}"},
    {"fldKelompokPasien", "{Ado.kelompokpasien}"},
    {"fldHargaSatuan2", "{Ado.hargasatuan}"},
    {"fldNamaProduk", "{Ado.namaproduk}"},
    {"fldJumlah1", "{Ado.jumlah}"},
    {"fldJumlah2", "{Ado.jumlah}"},
    {"fldTotal", "{Ado.total}"},
    {"fldHargaSatuan3", "{Ado.hargasatuan}"},
    {"fldHargaSatuan4", "{Ado.hargasatuan}"},
    {"fldHargaSatuan5", "{Ado.hargasatuan}"},
    {"fldHargaSatuan6", "{Ado.hargasatuan}"},
    {"fldJumlah3", "{ado.jumlah}"},
    {"fldHargaSatuan7", "{ado.hargasatuan}"},
    {"fldHargaSatuan8", "{ado.hargasatuan}"},
};

} // namespace

// Sets the printer list to preselect nothing, with a proof print button. The setup button acts
// only after the window has printed something.
frmCetakHasilPemeriksaan::frmCetakHasilPemeriksaan()
    : ReportForm(report_window::DirectPrint::DefaultPrinter,
                 {.load = report_window::LoadVariant::PreselectNone,
                  .print = report_window::PrintButton::Proof,
                  .option = report_window::OptionButton::BehindLoadedFlag}) {}

void frmCetakHasilPemeriksaan::cetakHasilPemeriksaan(QString& strNores, QString& view, QString& strUser,
                                                     QString& /*counterId*/) {
    beginPrintProcedure();
    auto& rpt = newReport(QStringLiteral("cr_HasilPemeriksaan"));
    // Rs1 serves only the header texts and the no-data check; the report runs the query again
    // through its own command below.
    service::db::OpenRs1(kServicesSql, {strNores});
    // A visit with no department-3 services under profile 34 stops here and prints nothing.
    if (Rs1.Eof()) return stopCall(report_window::kNoData);
    rpt.Database().AddADOCommand(service::db::DbConnectionString(), {kServicesSql, {strNores}});

    // A four-line letterhead with an empty contact line.
    report_window::fillLetterhead(rpt, report_window::fourLineLetterhead().contact({}));
    // The user name is printed exactly as passed.
    rpt.SetText(QStringLiteral("txtDicetakOleh"), strUser);

    // The first row is the earliest service.
    rpt.SetText(QStringLiteral("txtNoRegistrasi"), dash(QStringLiteral("noregistrasi")));
    rpt.SetText(QStringLiteral("txtNoCm"), dash(QStringLiteral("nocm")));
    rpt.SetText(QStringLiteral("txtNamaPasien"), dash(QStringLiteral("namapasien")));
    rpt.SetText(QStringLiteral("txtRuangan"), dash(QStringLiteral("namaruangan")));
    rpt.SetText(QStringLiteral("txtKelompokPasien"), dash(QStringLiteral("kelompokpasien")));
    // A null service time prints "-"; otherwise the time is shown as day/month/year with seconds
    // on the 24-hour clock.
    const QVariant served = Rs1.Fields(QStringLiteral("tglpelayanan"));
    rpt.SetText(QStringLiteral("txtTglPelayanan"),
                served.isNull() ? QStringLiteral("-")
                                : served.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
    // The patient name fills a second text object as well.
    rpt.SetText(QStringLiteral("txtNamaPasien2"), dash(QStringLiteral("namapasien")));

    // Binds the fields in table order; several fields share the same column.
    for (const auto& [field, formula] : kBindings)
        rpt.SetUnboundFieldSource(QString::fromLatin1(field), QString::fromLatin1(formula));
    // The handler runs each time Section9 is formatted, after the fields above are bound.
    rpt.OnFormat(QStringLiteral("Section9"), &frmCetakHasilPemeriksaan::Section9_Format);
    ShowOrPrint(view, QStringLiteral("cetakHasilPemeriksaan"));
    restoreMousePointer();
}

void frmCetakHasilPemeriksaan::Section9_Format(FormatContext& section) {
    // The section's total of the lines; no number (no lines) reads as zero.
    const QVariant total = section.fieldValue(QStringLiteral("fldGrandTotal"));
    bool isNumber = false;
    const double amount = total.toDouble(&isNumber);
    section.SetText(QStringLiteral("txtTerbilang"),
                    QStringLiteral("# ") + common::words::RupiahWordsUpper(isNumber ? amount : 0) +
                        QStringLiteral(" #"));
}
