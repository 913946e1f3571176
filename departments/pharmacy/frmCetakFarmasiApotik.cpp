/*
 * Prints the older prescription receipt for either kind of key. The method picks the sale query or
 * the prescription query from the key and opens it in Rs1. That checks for rows and lets the
 * header texts be read from the first row. It then gives the report the same query and key as its
 * ADO command, so the detail section lists every line. The phone and destination objects show only
 * when the receipt number begins with "OB", and any std::exception thrown on the way ends the call
 * without a message.
 */
#include "departments/pharmacy/frmCetakFarmasiApotik.h"

#include "common/format/Format.h"
#include "common/words/Terbilang.h"
#include "departments/pharmacy/PharmacyTexts.h"
#include "departments/report_window/Letterhead.h"
#include "service/db/Koneksi.h"

using namespace pharmacy;

namespace {

// Every line of the prescription, in recipe order. A text made of parts is
// null when a part is.
const QString kPrescriptionSql = R"sql(
SELECT pd.noregistrasi, ps.nocm, '=' AS umur,
       ps.namapasien || ' ( ' || jk.reportdisplay || ' )' AS namapasienjk,
       kpp.kelompokpasien || ' ( ' || rek.namarekanan || ' ) ' AS penjamin,
       ps.tgllahir, pd.tglregistrasi, ru.namaruangan AS ruanganpasien, sr.noresep, ru2.namaruangan,
       pp.rke, pr.namaproduk || ' / ' || sstd.satuanstandar AS namaprodukstandar, pp.jumlah, pp.hargasatuan,
       coalesce(pp.jasa, 0) AS jasa, pp.jumlah AS qtyhrg,
       pp.jumlah * (pp.hargasatuan - coalesce(pp.hargadiscount, 0)) + coalesce(pp.jasa, 0) AS totalharga,
       jnskem.jeniskemasan, pgw.namalengkap,
       coalesce(pp.hargadiscount * pp.jumlah, 0) AS totaldiscound,
       pp.jumlah * pp.hargasatuan - coalesce(pp.hargadiscount * pp.jumlah, 0) + coalesce(pp.jasa, 0)
           AS totalbiaya,
       NULL::text AS noteleponfaks, NULL::text AS namatempattujuan
FROM pelayananpasien_t pp
JOIN antrianpasiendiperiksa_t apd ON apd.norec = pp.noregistrasifk
JOIN pasiendaftar_t pd ON pd.norec = apd.noregistrasifk
JOIN pasien_m ps ON ps.id = pd.nocmfk
JOIN produk_m pr ON pr.id = pp.produkfk
JOIN ruangan_m ru ON ru.id = apd.objectruanganfk
JOIN strukresep_t sr ON sr.norec = pp.strukresepfk
JOIN ruangan_m ru2 ON ru2.id = sr.ruanganfk
JOIN jeniskemasan_m jnskem ON jnskem.id = pp.jeniskemasanfk
JOIN pegawai_m pgw ON pgw.id = sr.penulisresepfk
JOIN satuanstandar_m sstd ON sstd.id = pp.satuanviewfk
JOIN jeniskelamin_m jk ON jk.id = ps.objectjeniskelaminfk
JOIN kelompokpasien_m kpp ON kpp.id = pd.objectkelompokpasienlastfk
LEFT JOIN rekanan_m rek ON rek.id = pd.objectrekananfk
WHERE sr.norec = $1
ORDER BY CAST(pp.rke AS integer), pp.norec
)sql";

// Every line of the sale. A line without discount or extra charge counts
// them 0, so its price totals are its own.
const QString kSaleSql = R"sql(
SELECT sp.nostruk AS noresep, '-' AS noregistrasi, sp.nostruk_intern AS nocm, sp.tglfaktur AS tglregistrasi,
       sp.tglfaktur AS tgllahir, sp.namapasien_klien AS namapasienjk, pg.namalengkap, sp.noteleponfaks,
       sp.namatempattujuan, ru.namaruangan, ru.namaruangan AS ruanganpasien, sp.namarekanan AS penjamin,
       '' AS umur,
       (spd.hargasatuan - coalesce(spd.hargadiscount, 0)) * spd.qtyproduk + coalesce(spd.hargatambahan, 0)
           AS totalharga,
       (spd.hargasatuan - coalesce(spd.hargadiscount, 0)) * spd.qtyproduk + coalesce(spd.hargatambahan, 0)
           AS totalbiaya,
       pr.namaproduk AS namaprodukstandar, spd.qtyproduk AS qtyhrg, spd.qtyproduk AS jumlah,
       coalesce(spd.hargadiscount * spd.qtyproduk, 0) AS totaldiscound, spd.resepke AS rke, jkm.jeniskemasan
FROM strukpelayanan_t sp
JOIN strukpelayanandetail_t spd ON spd.nostrukfk = sp.norec
LEFT JOIN pegawai_m pg ON pg.id = sp.objectpegawaipenanggungjawabfk
LEFT JOIN ruangan_m ru ON ru.id = sp.objectruanganfk
LEFT JOIN produk_m pr ON pr.id = spd.objectprodukfk
LEFT JOIN jeniskemasan_m jkm ON jkm.id = spd.objectjeniskemasanfk
WHERE sp.norec = $1
ORDER BY CAST(spd.resepke AS integer), spd.norec
)sql";

// The six objects of an over-the-counter sale: labels and values of its
// phone or fax number and of its destination.
const char* const kSaleObjects[] = {"lblTelepon", "lblTitikTelepon", "txtTelepon",
                                    "lblTujuan",  "lblTitikTujuan",  "txtTujuan"};

// Both queries name every one of these columns, so one binding list serves a prescription and a
// sale alike; fldTotalHarga and fldTotalHarga2 show the same column.
const FieldBindings kFields = {
    {"fldNoResep", "noresep"},
    {"fldTotalHarga", "totalharga"},
    {"fldTotalHarga2", "totalharga"},
    {"fldNamaProduk", "namaprodukstandar"},
    {"fldQtyHrg", "qtyhrg"},
    {"fldJumlah", "jumlah"},
    {"fldTotalDiscound", "totaldiscound"},
    {"fldTotalBiaya", "totalbiaya"},
    {"fldRke", "rke"},
    {"fldJenisKemasan", "jeniskemasan"},
};

// A null date gives an empty text instead of being formatted; any other value is formatted with
// the pattern dd/MM/yyyy, the form in which both dates reach AgeText below.
QString slashDate(const QVariant& value) {
    return value.isNull() ? QString() : common::format::Format(value, QStringLiteral("dd/MM/yyyy"));
}

} // namespace

// Uses the default-printer direct-print mode and the receipt style, the same pair the return
// receipt uses.
frmCetakFarmasiApotik::frmCetakFarmasiApotik()
    : ReportForm(report_window::DirectPrint::DefaultPrinter, receiptStyle()) {}

void frmCetakFarmasiApotik::cetakStrukResep(QString& strNores, QString& view, QString& strUser) {
    using service::db::Rs1;
    // The try covers every step, the no-data return included, so an std::exception from the query
    // or from any report call stops the print here.
    try {
        beginPrintProcedure();
        auto& rpt = newReport(QStringLiteral("cr_RincianBiayaResep_2"));
        // The header gives a sale its key as "NonLayanan" followed by its norec; the sale query
        // filters on sp.norec, so it is bound with saleKey's result, while a prescription key goes
        // to its query unchanged.
        const bool sale = isSaleKey(strNores);
        const QString& sql = sale ? kSaleSql : kPrescriptionSql;
        const QString key = sale ? saleKey(strNores) : strNores;

        // Rs1 is opened before the report gets its command: an empty result stops with kNoData and
        // no report is shown, and a non-empty one leaves Rs1 on the first row that the header
        // texts below read.
        service::db::OpenRs1(sql, {key});
        if (Rs1.Eof()) return stopCall(report_window::kNoData);
        // The report runs the same text with the same key itself, so its detail lines are the rows
        // just checked.
        rpt.Database().AddADOCommand(service::db::DbConnectionString(), {sql, {key}});

        fillLetterhead(rpt);
        fillHeaderTexts(rpt, {{"txtNoRegistrasi", "noregistrasi"},
                              {"txtNoCm", "nocm"},
                              {"txtNamaPasienJk", "namapasienjk"},
                              {"txtRuanganPasien", "ruanganpasien"},
                              {"txtNamaRuangan", "namaruangan"},
                              {"txtPenjamin", "penjamin"},
                              {"txtNamaLengkap", "namalengkap"}});
        // A sale has no birth date (both dates are its invoice date): no age.
        rpt.SetText("txtUmur", sale ? QString()
                                    : common::words::AgeText(service::db::DbConnection(),
                                                             slashDate(Rs1.Fields("tgllahir")),
                                                             slashDate(Rs1.Fields("tglregistrasi"))));
        rpt.SetText("txtPrintedBy", strUser);

        // This is decided by the receipt number, not by the kind of key. A sale's number is its
        // nostruk and a prescription's is its noresep, and an "OB" prefix on either shows the six
        // objects. The prescription query returns the two columns as null text, so the reads below
        // still find them.
        const bool counterSale = Rs1.Text("noresep").left(2) == QLatin1String("OB");
        // Each call sets all six objects, so they are hidden for any number without the prefix.
        for (const char* object : kSaleObjects)
            rpt.SetObjectVisible(QString::fromLatin1(object), counterSale);
        if (counterSale) {
            // A null phone number or destination prints as "-".
            rpt.SetText("txtTelepon", Rs1.Text("noteleponfaks", QStringLiteral("-")));
            rpt.SetText("txtTujuan", Rs1.Text("namatempattujuan", QStringLiteral("-")));
        }
        bindFields(rpt, kFields);
        // The version text is set each time Section9 is formatted, not once here.
        rpt.OnFormat("Section9", [](platform::report::FormatContext& ctx) {
            ctx.SetText("txtVersi", report_window::versionText());
        });

        // The report is previewed or printed only after all texts and bindings are in place, under
        // the "CetakResep" printer key.
        ShowOrPrint(view, QStringLiteral("CetakResep"));
        restoreMousePointer();
    } catch (const std::exception& error) {
        endSilently(error);
    }
}
