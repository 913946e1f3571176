/*
 * Prints a patient receipt of one of seven kinds, chosen from the receipt id alone. Cetak passes
 * the id to selectKind, which may strip a prefix word from it. openReceiptRows then opens that
 * kind's query on Rs1; for Total it first looks up the cashier's name on Rs2. The totaldibayar of
 * every row is summed, and the first row supplies the payer, purpose, identity and cashier texts
 * beside the amount in figures, in words and rounded to the next 100. Every query must yield the
 * same column names, because the texts are read from Rs1 by name whatever the kind.
 */
#include "departments/cashier/frmCRCetakKuitansiPasienV2.h"

#include "common/format/Format.h"
#include "common/words/Terbilang.h"
#include "departments/cashier/ReceiptRounding.h"
#include "departments/report_window/Letterhead.h"
#include "service/db/HospitalProfile.h"
#include "service/db/Koneksi.h"
#include "service/settings/SavetoFile.h"

using service::db::OpenRs1;
using service::db::OpenRs2;
using service::db::Rs1;
using service::db::Rs2;

namespace {

// None stops the print; each other kind selects one query in openReceiptRows.
enum class Kind { None, Registration, NonServiceSale, Deposit, DepositReturn, Total, Instalment, OneBill };

// Every receipt query yields the columns noregistrasi, totaldibayar,
// namapasien, namalengkap, namaruangan, jenislayanan, nocm, tgllahir,
// tanggal, nobayar and jenisbayar.

const char* kRegistrationSql = R"sql(
SELECT pd.noregistrasi, sbm.totaldibayar, ps.namapasien, ru.namaruangan, pg.namalengkap, ps.nocm,
       to_char(sbm.tglsbm, 'DD-MM-YYYY') AS tanggal, sbm.nosbm AS nobayar, '' AS jenislayanan,
       to_char(ps.tgllahir, 'DD-MM-YYYY') AS tgllahir, '' AS jenisbayar
FROM pasiendaftar_t pd
JOIN strukpelayanan_t sp ON sp.noregistrasifk = pd.norec
JOIN strukbuktipenerimaan_t sbm ON sbm.nostrukfk = sp.norec
JOIN pasien_m ps ON ps.id = pd.nocmfk
JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk
JOIN loginuser_s lu ON lu.id = sbm.objectpegawaipenerimafk
JOIN pegawai_m pg ON pg.id = lu.objectpegawaifk
WHERE pd.noregistrasi = $1
ORDER BY sbm.tglsbm, sbm.nosbm
)sql";

// The id is a payment number (nosbm). The tgllahir column carries the invoice date here. A struk
// number starting "OB" is labelled " Obat Bebas", any other " Non Layanan".
const char* kNonServiceSaleSql = R"sql(
SELECT sp.nostruk AS noregistrasi, sp.totalharusdibayar AS totaldibayar, sp.namapasien_klien AS namapasien,
       pg.namalengkap, 'Tindakan Non Layanan' AS namaruangan, '-' AS nocm,
       to_char(sbm.tglsbm, 'DD-MM-YYYY') AS tanggal, sbm.nosbm AS nobayar,
       CASE WHEN left(sp.nostruk, 2) = 'OB' THEN ' Obat Bebas' ELSE ' Non Layanan' END AS jenislayanan,
       to_char(sp.tglfaktur, 'DD-MM-YYYY') AS tgllahir, 'Cara Bayar : Umum/Pribadi' AS jenisbayar
FROM strukbuktipenerimaan_t sbm
JOIN strukpelayanan_t sp ON sp.norec = sbm.nostrukfk
JOIN loginuser_s lu ON lu.id = sbm.objectpegawaipenerimafk
JOIN pegawai_m pg ON pg.id = lu.objectpegawaifk
WHERE sbm.nosbm = $1
ORDER BY sbm.tglsbm
)sql";

const char* kDepositSql = R"sql(
SELECT sp.nostruk AS noregistrasi, sbm.totaldibayar, ps.namapasien, pg.namalengkap,
       sbm.keteranganlainnya AS namaruangan, ps.nocm, to_char(sbm.tglsbm, 'DD-MM-YYYY') AS tanggal,
       sbm.nosbm AS nobayar, '' AS jenislayanan, to_char(ps.tgllahir, 'DD-MM-YYYY') AS tgllahir,
       'Jenis Bayar : Pembayaran Deposit' AS jenisbayar
FROM strukbuktipenerimaan_t sbm
JOIN strukpelayanan_t sp ON sp.norec = sbm.nostrukfk
LEFT JOIN loginuser_s lu ON lu.id = sbm.objectpegawaipenerimafk
LEFT JOIN pegawai_m pg ON pg.id = lu.objectpegawaifk
LEFT JOIN pasien_m ps ON ps.id = sp.nocmfk
WHERE sbm.nosbm = $1
ORDER BY sbm.tglsbm
)sql";

// Every join is LEFT, so a payment with no struk, patient or cashier still gives a row; the name
// and record number then read as empty texts.
const char* kDepositReturnSql = R"sql(
SELECT sbm.nosbm AS noregistrasi, sbm.totaldibayar, coalesce(ps.namapasien, '') AS namapasien, pg.namalengkap,
       sbm.keteranganlainnya AS namaruangan, coalesce(ps.nocm, '') AS nocm,
       to_char(sbm.tglsbm, 'DD-MM-YYYY') AS tanggal, sbm.nosbm AS nobayar, '' AS jenislayanan,
       to_char(ps.tgllahir, 'DD-MM-YYYY') AS tgllahir, 'Jenis Bayar : Pengembalian Deposit' AS jenisbayar
FROM strukbuktipenerimaan_t sbm
LEFT JOIN strukpelayanan_t sp ON sp.norec = sbm.nostrukfk
LEFT JOIN loginuser_s lu ON lu.id = sbm.objectpegawaipenerimafk
LEFT JOIN pegawai_m pg ON pg.id = lu.objectpegawaifk
LEFT JOIN pasien_m ps ON ps.id = sp.nocmfk
WHERE sbm.nosbm = $1
ORDER BY sbm.tglsbm
)sql";

// Looks the login name up; when several users share a name, the employee of the lowest id comes
// first.
const char* kCashierSql = R"sql(
SELECT pg.namalengkap
FROM loginuser_s lu
JOIN pegawai_m pg ON pg.id = lu.objectpegawaifk
WHERE lu.namauser = $1
ORDER BY lu.id
)sql";

// $2 is the amount the caller gives, cast by the database (a text that is
// not a number fails there), $3 the cashier's name looked up before.
const char* kTotalSql = R"sql(
SELECT pd.noregistrasi, $2::numeric AS totaldibayar, ps.namapasien, $3::text AS namalengkap, ru.namaruangan,
       ps.nocm, '' AS tanggal, coalesce(sbm.nosbm, '') AS nobayar, '' AS jenislayanan,
       to_char(ps.tgllahir, 'DD-MM-YYYY') AS tgllahir, '' AS jenisbayar
FROM pasiendaftar_t pd
LEFT JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk
LEFT JOIN pasien_m ps ON ps.id = pd.nocmfk
LEFT JOIN strukbuktipenerimaan_t sbm ON sbm.norec = pd.nosbmlastfk
WHERE pd.noregistrasi = $1
)sql";

// An instalment is found by its payment number; the inner joins drop a payment that lacks any of
// its struk, patient, registration, room or cashier.
const char* kInstalmentSql = R"sql(
SELECT pd.noregistrasi, sbm.totaldibayar, ps.namapasien, ru.namaruangan, pg.namalengkap, ps.nocm,
       to_char(sbm.tglsbm, 'DD-MM-YYYY') AS tanggal, sbm.nosbm AS nobayar, '-' AS jenislayanan,
       to_char(ps.tgllahir, 'DD-MM-YYYY') AS tgllahir, 'Cara Bayar : Cicilan Tagihan' AS jenisbayar
FROM strukbuktipenerimaan_t sbm
JOIN strukpelayanan_t sp ON sp.norec = sbm.nostrukfk
JOIN pasien_m ps ON ps.id = sp.nocmfk
JOIN pasiendaftar_t pd ON pd.norec = sp.noregistrasifk
JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk
JOIN loginuser_s lu ON lu.id = sbm.objectpegawaipenerimafk
JOIN pegawai_m pg ON pg.id = lu.objectpegawaifk
WHERE sbm.nosbm = $1
ORDER BY sbm.tglsbm
)sql";

// Department 16 is inpatient care: its bills name the stay from admission to discharge.
const char* kOneBillSql = R"sql(
SELECT pd.noregistrasi, sbm.totaldibayar, ps.namapasien, coalesce(ru.namaruangan, '') AS namaruangan,
       pg.namalengkap, ps.nocm, to_char(sbm.tglsbm, 'DD-MM-YYYY') AS tanggal, sbm.nosbm AS nobayar,
       CASE WHEN ru.objectdepartemenfk = 16
            THEN concat(dp.namadepartemen, to_char(pd.tglregistrasi, 'DD-MM-YYYY'), 's/d',
                        to_char(pd.tglpulang, 'DD-MM-YYYY'))
            ELSE concat(dp.namadepartemen, ' ', to_char(pd.tglregistrasi, 'DD-MM-YYYY'))
       END AS jenislayanan,
       to_char(ps.tgllahir, 'DD-MM-YYYY') AS tgllahir,
       CASE WHEN kp.id IS NULL THEN '' ELSE concat('Cara Bayar : ', kp.kelompokpasien) END AS jenisbayar
FROM pasiendaftar_t pd
JOIN strukpelayanan_t sp ON sp.noregistrasifk = pd.norec
JOIN strukbuktipenerimaan_t sbm ON sbm.nostrukfk = sp.norec
JOIN pasien_m ps ON ps.id = pd.nocmfk
JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk
LEFT JOIN departemen_m dp ON dp.id = ru.objectdepartemenfk
LEFT JOIN kelompokpasien_m kp ON kp.id = pd.objectkelompokpasienlastfk
JOIN loginuser_s lu ON lu.id = sbm.objectpegawaipenerimafk
JOIN pegawai_m pg ON pg.id = lu.objectpegawaifk
WHERE pd.noregistrasi = $1 AND sp.norec = $2
ORDER BY sbm.tglsbm, sbm.nosbm
)sql";

// Chooses the kind by the id's length, then its prefix word, which is
// removed from the id wherever it occurs.
Kind selectKind(QString& id) {
    // Example: a 10-character id is a registration number and a 14-character one a non-service
    // sale; lengths below 10 and from 11 to 13 are not recognised.
    if (id.size() == 10) return Kind::Registration;
    if (id.size() == 14) return Kind::NonServiceSale;
    if (id.size() < 15) return Kind::None;
    const struct {
        const char* prefix;
        Kind kind;
    } prefixes[] = {{"DEPOSIT", Kind::Deposit},
                    {"KEMBALIDEPOSIT", Kind::DepositReturn},
                    {"KWITANSITOTAL", Kind::Total},
                    {"CICILANTAGIHAN", Kind::Instalment}};
    // Prefixes are tried in order. replace drops every occurrence of the word, and id is a
    // reference, so the caller's strNoregistrasi holds the shortened id afterwards. Example:
    // "DEPOSIT" followed by an 8-character payment number becomes that number, of kind Deposit.
    for (const auto& candidate : prefixes) {
        const QString prefix = QString::fromLatin1(candidate.prefix);
        if (id.startsWith(prefix)) {
            id.replace(prefix, QString());
            return candidate.kind;
        }
    }
    // A long id with no known prefix is read as a registration number followed by a struk norec.
    return Kind::OneBill;
}

void openReceiptRows(Kind kind, const QString& id, const QString& strIdPegawai, const QString& STD) {
    switch (kind) {
    case Kind::Registration:
        OpenRs1(kRegistrationSql, {id});
        break;
    case Kind::NonServiceSale:
        OpenRs1(kNonServiceSaleSql, {id});
        break;
    case Kind::Deposit:
        OpenRs1(kDepositSql, {id});
        break;
    case Kind::DepositReturn:
        OpenRs1(kDepositReturnSql, {id});
        break;
    case Kind::Instalment:
        OpenRs1(kInstalmentSql, {id});
        break;
    case Kind::Total: {
        // strIdPegawai is matched against loginuser_s.namauser; no match gives "-" as the
        // cashier's name.
        OpenRs2(kCashierSql, {strIdPegawai});
        const QString cashier =
            Rs2.Eof() ? QStringLiteral("-") : Rs2.Text("namalengkap", QStringLiteral("-"));
        OpenRs1(kTotalSql, {id, STD, cashier});
        break;
    }
    case Kind::OneBill: {
        const QString registration = id.left(10);
        // The first 10 characters are $1. $2 is the id with every occurrence of those 10
        // characters removed, which leaves the struk norec that followed them.
        OpenRs1(kOneBillSql, {registration, QString(id).remove(registration)});
        break;
    }
    // Not reached from Cetak, which stops on None before this call.
    case Kind::None:
        break;
    }
}

// These kinds get "Biaya Layanan <room> <jenislayanan>" as their purpose. Deposit, DepositReturn
// and Total show the room column instead, which for the deposit kinds is the payment's
// keteranganlainnya.
bool hasServiceLabel(Kind kind) {
    return kind == Kind::Registration || kind == Kind::NonServiceSale || kind == Kind::Instalment ||
           kind == Kind::OneBill;
}

} // namespace

frmCRCetakKuitansiPasienV2::frmCRCetakKuitansiPasienV2()
    : ReportForm(report_window::DirectPrint::DefaultPrinter, {.loadKey = QStringLiteral("Kwitansi")}) {}

// jumlahCetak is not read. STD, when not empty, names the payer; for Total it is the amount put
// into the query.
void frmCRCetakKuitansiPasienV2::CetakUlangJenisKuitansi(QString& strNoregistrasi, short& jumlahCetak,
                                                         QString& strIdPegawai, QString& STD, QString& view) {
    Q_UNUSED(jumlahCetak);
    using common::format::rupiah;
    beginPrintProcedure();
    auto& rpt = newReport(QStringLiteral("crKuitansiPasien"));

    const Kind kind = selectKind(strNoregistrasi);
    if (kind == Kind::None) return stopCall(QStringLiteral("Nomor kuitansi tidak dikenali"));
    openReceiptRows(kind, strNoregistrasi, strIdPegawai, STD);
    // For Total, STD held the amount, so it is cleared here to make the payer fall back to the
    // patient's name.
    if (kind == Kind::Total) STD.clear();

    double total = 0;
    // Each row's amount is rounded half to even before it is added, so a registration paid in
    // several parts prints the sum of all its payments.
    for (Rs1.MoveFirst(); !Rs1.Eof(); Rs1.MoveNext()) {
        total += common::format::roundHalfEven(Rs1.Fields("totaldibayar").toDouble());
    }
    const bool belowZero = total < 0;
    // The sum runs before the empty check: with no rows the total stays 0 and the call stops with
    // the no-data message.
    Rs1.MoveFirst();
    if (Rs1.Eof()) return stopCall(report_window::kNoData);

    const QString namaPasien = Rs1.Text("namapasien");
    const QString namaRuangan = Rs1.Text("namaruangan");
    rpt.SetText("txtNoRegistrasi", Rs1.Text("noregistrasi"));
    rpt.SetText("txtNoBayar", Rs1.Text("nobayar"));
    QString payer = STD.isEmpty() ? namaPasien.toUpper() : STD.toUpper();
    if (kind == Kind::DepositReturn) {
        // A deposit return names as payer the service setting NamaRsPengembalianDeposit, or its
        // built-in default when the setting is absent.
        payer = service::settings::ServiceSetting(QStringLiteral("NamaRsPengembalianDeposit"),
                                                  QStringLiteral("RSUD VELMARA"));
    }
    rpt.SetText("txtPembayar", payer);
    rpt.SetText("txtNamaPasien", namaPasien.toUpper());

    QString purpose;
    if (hasServiceLabel(kind)) {
        // A null jenislayanan becomes a single space, so the purpose then ends in blanks after the
        // room name.
        const QString label = Rs1.IsNull("jenislayanan") ? QStringLiteral(" ") : Rs1.Text("jenislayanan");
        purpose = (QStringLiteral("Biaya Layanan ") + namaRuangan + QLatin1Char(' ') + label).toUpper();
    } else if (!belowZero) {
        purpose = namaRuangan.toUpper();
    } else {
        // A deposit return is stored negative: the receipt shows the amount paid back.
        purpose = namaRuangan.toUpper().replace(QStringLiteral("PEMBAYARAN"), QStringLiteral("PENGEMBALIAN"));
        total = -total;
    }
    rpt.SetText("txtKeperluan", purpose);

    rpt.SetText("txtNamaLengkapRs", report_window::hospitalFullName());
    report_window::fillLetterhead(rpt, report_window::LetterheadShape()
                                           .name(report_window::LetterheadShape::Name::ExternalUpper)
                                           .contact({}));
    rpt.SetText("txtTempat", report_window::hospitalPlace());
    rpt.SetText("txtJumlah", rupiah(total));
    // The amount in words is of the total before rounding; only txtTotalBulat shows the rounded
    // figure.
    rpt.SetText("txtTerbilang", common::words::RupiahWordsFromText(common::format::plainNumber(total),
                                                                   QStringLiteral("rupiah")));
    // The cast drops any fraction of the summed total before rounding. Example: a total of 125,050
    // gets a rounding of 50 and a rounded total of 125,100.
    const auto rounded = cashier::roundReceiptTotal(qint64(total));
    rpt.SetText("txtPembulatan", rupiah(double(rounded.rounding)));
    rpt.SetText("txtTotalBulat", rupiah(double(rounded.total)));

    const QString nocm = Rs1.Text("nocm");
    rpt.SetText("txtRuangan", namaRuangan.toUpper());
    rpt.SetText("txtNoCmTglLahir", nocm + QStringLiteral("/ ") + Rs1.Text("tgllahir"));
    rpt.SetText("txtNoCm", nocm);
    rpt.SetText("txtNoCm2", nocm);
    rpt.SetText("txtTanggal", Rs1.Text("tanggal"));
    // For a deposit return, the cashier line shows the patient's name instead of the receiving
    // employee's.
    rpt.SetText("txtKasir", kind == Kind::DepositReturn ? namaPasien : Rs1.Text("namalengkap"));
    rpt.SetText("txtJenisBayar", Rs1.Text("jenisbayar"));
    rpt.SetText("txtIdentitas", (QStringLiteral("NAMA/MR/No.REG  : ") + namaPasien + QStringLiteral("/ ") +
                                 nocm + QStringLiteral("/ ") + Rs1.Text("noregistrasi"))
                                    .toUpper());
    // The printed-by line shows the strIdPegawai text as given; for Total, that is also the login
    // name looked up above.
    rpt.SetText("txtDicetakOleh", strIdPegawai);

    ShowOrPrint(view, QStringLiteral("Kwitansi"));
}
