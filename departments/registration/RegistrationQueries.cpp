/*
 * Builds the SQL texts that the registration print windows share, and offers a few helpers that
 * fill or set up a report. Each builder joins fixed SQL fragments with the caller's column lists,
 * join kinds and tails. Values are always left as positional parameters ($1) for the caller to
 * bind, while the pieces the caller passes are pasted in as SQL text. writeConsentTexts reads
 * Rs1's current row, so the caller must first open consentSql on Rs1. officerText and
 * registrationExists open their own recordsets and leave Rs1 where it was.
 */
#include "departments/registration/RegistrationQueries.h"

#include "departments/registration/frmCetakPendaftaran.h"
#include "departments/report_window/Letterhead.h"
#include "service/db/Koneksi.h"

#include <QDate>

using common::sql::AddressJoin;
using common::sql::patientAddressJoin;
using service::db::Rs1;

namespace registration {

// moreColumns is pasted straight after apdp.noantrian, so it must start with a comma. The address
// join follows the caller's AddressJoin kind. The queue table is joined inner, so the query gives
// one row per visit, and a registration without a visit gives none.
QString slipSql(AddressJoin address, const QString& moreColumns) {
    return QStringLiteral(R"sql(
SELECT pd.noregistrasi, ps.nocm, ps.tgllahir, ps.namapasien, pd.tglregistrasi, jk.reportdisplay AS jk,
       alm.alamatlengkap, alm.mobilephone2, ru.namaruangan AS "ruanganPeriksa", pp.namalengkap AS namadokter,
       kp.kelompokpasien, apdp.noantrian)sql") +
           moreColumns + QStringLiteral(R"sql(
FROM pasiendaftar_t pd
JOIN pasien_m ps ON pd.nocmfk = ps.id
)sql") + patientAddressJoin("ps.id", "alm", address) +
           QStringLiteral(R"sql(
JOIN jeniskelamin_m jk ON ps.objectjeniskelaminfk = jk.id
JOIN ruangan_m ru ON pd.objectruanganlastfk = ru.id
LEFT JOIN pegawai_m pp ON pd.objectpegawaifk = pp.id
JOIN kelompokpasien_m kp ON pd.objectkelompokpasienlastfk = kp.id
JOIN antrianpasiendiperiksa_t apdp ON apdp.noregistrasifk = pd.norec
WHERE pd.noregistrasi = $1
)sql");
}

// nocmColumn and groupName are pasted unquoted into the select list, as an expression and an
// alias. tail follows the WHERE filter, so it can add "AND ..." conditions or ORDER BY and LIMIT.
// The final newline keeps later text off the filter's line.
QString tracerSql(const QString& nocmColumn, const QString& groupName, AddressJoin address,
                  const QString& tail) {
    return QStringLiteral("\nSELECT pd.noregistrasi, ") + nocmColumn +
           QStringLiteral(R"sql( AS nocm, ps.tgllahir, ps.namapasien,
       pd.tglregistrasi, jk.reportdisplay AS jk, alm.alamatlengkap, alm.mobilephone2,
       ru.namaruangan AS "ruanganPeriksa", pg.namalengkap AS namadokter, kp.kelompokpasien AS )sql") +
           groupName + QStringLiteral(R"sql(,
       apdp.noantrian, pd.statuspasien, ps.namaayah
FROM pasiendaftar_t pd
JOIN pasien_m ps ON pd.nocmfk = ps.id
)sql") + patientAddressJoin("ps.id", "alm", address) +
           QStringLiteral(R"sql(
JOIN jeniskelamin_m jk ON ps.objectjeniskelaminfk = jk.id
JOIN ruangan_m ru ON pd.objectruanganlastfk = ru.id
LEFT JOIN pegawai_m pg ON pd.objectpegawaifk = pg.id
JOIN kelompokpasien_m kp ON pd.objectkelompokpasienlastfk = kp.id
JOIN antrianpasiendiperiksa_t apdp ON apdp.noregistrasifk = pd.norec
WHERE pd.noregistrasi = $1
)sql") + tail +
           QLatin1Char('\n');
}

// A single arg call replaces all five %1 markers, so those five joins always share one kind.
// Diagnosis and class are left joins in both modes, so a missing diagnosis or class only leaves
// their columns null. The text starts at FROM: the caller writes the SELECT before it and any
// WHERE after it.
QString letterTables(bool strict) {
    const QString join = strict ? QStringLiteral("JOIN") : QStringLiteral("LEFT JOIN");
    return QStringLiteral(R"sql(
FROM pemakaianasuransi_t pa
%1 asuransipasien_m ap ON pa.objectasuransipasienfk = ap.id
%1 pasiendaftar_t pd ON pd.norec = pa.noregistrasifk
%1 pasien_m pi ON pi.id = pd.nocmfk
%1 jeniskelamin_m jk ON pi.objectjeniskelaminfk = jk.id
%1 ruangan_m rp ON pd.objectruanganlastfk = rp.id
LEFT JOIN diagnosa_m dg ON pa.diagnosisfk = dg.id
LEFT JOIN kelas_m kl ON ap.objectkelasdijaminfk = kl.id
)sql")
        .arg(join);
}

// The multi-string arg fills %1 with where, %2 with doctorColumn and %3 with columnsAfterPrice in
// a single pass. Text that was substituted is not scanned again, so a "%2" inside where stays
// literal. hargasatuan falls back to hargajual when the unit price is null. Rows come ordered by
// service time.
QString serviceSlipSql(const QString& where, const QString& doctorColumn, const QString& columnsAfterPrice) {
    return QStringLiteral(R"sql(
SELECT pd.noregistrasi, ps.nocm, ps.tgllahir, ps.namapasien, pd.tglregistrasi, jk.reportdisplay AS jk,
       ru2.namaruangan AS ruanganperiksa, ru.namaruangan AS ruangakhir, pp.namalengkap AS namadokter,
       kp.kelompokpasien, tp.produkfk, pro.namaproduk, tp.jumlah,
       coalesce(tp.hargasatuan, tp.hargajual) AS hargasatuan%3, ks.namakelas, ar.asalrujukan,
       coalesce(rek.namarekanan, '-') AS namapenjamin, kmr.namakamar
FROM pasiendaftar_t pd
JOIN pasien_m ps ON pd.nocmfk = ps.id
JOIN jeniskelamin_m jk ON ps.objectjeniskelaminfk = jk.id
JOIN ruangan_m ru ON pd.objectruanganlastfk = ru.id
JOIN kelompokpasien_m kp ON pd.objectkelompokpasienlastfk = kp.id
JOIN antrianpasiendiperiksa_t apdp ON apdp.noregistrasifk = pd.norec
LEFT JOIN pegawai_m pp ON %2 = pp.id
LEFT JOIN pelayananpasien_t tp ON tp.noregistrasifk = apdp.norec
LEFT JOIN produk_m pro ON tp.produkfk = pro.id
LEFT JOIN kelas_m ks ON apdp.objectkelasfk = ks.id
LEFT JOIN asalrujukan_m ar ON apdp.objectasalrujukanfk = ar.id
LEFT JOIN rekanan_m rek ON rek.id = pd.objectrekananfk
LEFT JOIN kamar_m kmr ON apdp.objectkamarfk = kmr.id
JOIN ruangan_m ru2 ON ru2.id = apdp.objectruanganfk
WHERE %1
ORDER BY tp.tglpelayanan
)sql")
        .arg(where, doctorColumn, columnsAfterPrice);
}

// Every lookup after the patient is a left join, so a patient with no religion, occupation,
// nationality or marital status still returns a row with those columns null. The filter is on
// ps.nocm, the record number, not on the id.
QString summarySql(const QString& columns, const QString& tail) {
    return QStringLiteral("\nSELECT ") + columns + QStringLiteral(R"sql(
FROM pasien_m ps
LEFT JOIN jeniskelamin_m jk ON jk.id = ps.objectjeniskelaminfk
)sql") + patientAddressJoin("ps.id", "al") +
           QStringLiteral(R"sql(
LEFT JOIN agama_m ag ON ag.id = ps.objectagamafk
LEFT JOIN pekerjaan_m pk ON pk.id = ps.objectpekerjaanfk
LEFT JOIN kebangsaan_m kb ON kb.id = ps.objectkebangsaanfk
LEFT JOIN statusperkawinan_m sp ON sp.id = ps.objectstatusperkawinanfk
WHERE ps.nocm = $1
)sql") + tail +
           QLatin1Char('\n');
}

// ORDER BY with LIMIT 1 keeps only the earliest matching visit. When two visits share a
// registration time, the lower norec wins.
QString consentSql() {
    return QStringLiteral(R"sql(
SELECT pd.noregistrasi, pd.tglregistrasi, ps.nocm, ps.namapasien, ps.tgllahir, jk.reportdisplay AS jk, ps.namaayah,
       ru.namaruangan, kl.namakelas
FROM pasiendaftar_t pd
JOIN pasien_m ps ON ps.id = pd.nocmfk
JOIN jeniskelamin_m jk ON jk.id = ps.objectjeniskelaminfk
JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = pd.norec
JOIN ruangan_m ru ON ru.id = apd.objectruanganfk
JOIN kelas_m kl ON kl.id = apd.objectkelasfk
WHERE ru.objectdepartemenfk IN (16, 35) AND pd.noregistrasi = $1
ORDER BY apd.tglregistrasi, apd.norec
LIMIT 1
)sql");
}

// Box n goes to text object txtNoRM(n+1): a list of eight boxes fills txtNoRM1 to txtNoRM8. The
// loop follows the list's size, so a shorter list leaves the later objects with the template's own
// text.
void writeConsentTexts(platform::report::Report& report, const QString& birthDatePattern) {
    using report_window::textOrEmpty;
    const QStringList boxes = frmCetakPendaftaran::recordNumberBoxes(textOrEmpty(Rs1.Fields("nocm")));
    for (int n = 0; n < boxes.size(); ++n)
        report.SetText(QStringLiteral("txtNoRM%1").arg(n + 1), boxes[n]);
    report.SetText("txtNamaAyah", textOrEmpty(Rs1.Fields("namaayah")));
    report.SetText("txtNamaPasien", textOrEmpty(Rs1.Fields("namapasien")));
    report.SetText("txtRuangan", textOrEmpty(Rs1.Fields("namaruangan")));
    report.SetText("txtKelas", textOrEmpty(Rs1.Fields("namakelas")));
    // Only one of the two sex boxes gets the "-" mark. "P" marks txtJk1, and any other value,
    // empty included, marks txtJk2. The unmarked box keeps the template's own text.
    report.SetText(Rs1.Text("jk") == QLatin1String("P") ? "txtJk1" : "txtJk2", QStringLiteral("-"));
    const QVariant birth = Rs1.Fields("tgllahir");
    // A null birth date gives an empty text rather than a formatted invalid date.
    report.SetText("txtTglLahir", birth.isNull() ? QString() : birth.toDate().toString(birthDatePattern));
}

// The name is read through Rs2, so a caller that is still reading Rs1's current row, as the
// service slips do for age and bindings, keeps that row.
QString officerText(const QString& strIdPegawai) {
    using service::db::Rs2;
    // Compared as text: an empty or mistyped id names nobody and the slip
    // still prints, with "-", instead of failing on the cast.
    service::db::OpenRs2(QStringLiteral("SELECT namalengkap FROM pegawai_m WHERE id::text = $1"),
                         {strIdPegawai});
    if (Rs2.Eof() || Rs2.IsNull("namalengkap")) return QStringLiteral("-");
    return Rs2.Text("namalengkap").toUpper();
}

// The query runs on its own Recordset, so Rs1 stays as it was. LIMIT 1 stops at the first match,
// however many rows share the number.
bool registrationExists(const QString& noregistrasi) {
    const service::db::Recordset found = service::db::OpenRecordset(
        QStringLiteral("SELECT 1 FROM pasiendaftar_t WHERE noregistrasi = $1 LIMIT 1"), {noregistrasi});
    return !found.Eof();
}

// The handler runs each time Section9 is formatted, and reads the tanggalreservasi field that is
// bound for that pass. A null, invalid or empty value hides the section. Any other value leaves
// the visibility as it was.
void installReservationRule(platform::report::Report& report) {
    report.OnFormat(QStringLiteral("Section9"), [](platform::report::FormatContext& ctx) {
        const QVariant date = ctx.fieldValue(QStringLiteral("tanggalreservasi"));
        if (date.isNull() || !date.isValid() || date.toString().isEmpty()) ctx.SetSectionVisible(false);
    });
}

// Each field gets the formula {ado.<field>}, for example "nocm" becomes {ado.nocm}. The field name
// must therefore match a column of the report's ADO command.
void bindToColumns(platform::report::Report& report, const QStringList& fields) {
    for (const QString& field : fields)
        report.SetUnboundFieldSource(field, QStringLiteral("{ado.%1}").arg(field));
}

} // namespace registration
