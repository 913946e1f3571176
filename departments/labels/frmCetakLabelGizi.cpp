/*
 * Prints diet labels for a list of order lines. copiesOf turns the qty text into a copy count and
 * rejects counts outside a 16-bit range. Cetak checks that count first, then splits Noregistrasi
 * into order norecs. It binds them as one text array to kDietSql. The job follows the view rule on
 * "LabelGizi", with the copy count passed along.
 */
#include "departments/labels/frmCetakLabelGizi.h"

#include "departments/report_window/Letterhead.h"
#include "departments/router/Query.h"
#include "departments/router/Reasons.h"
#include "service/db/HospitalProfile.h"

#include <cmath>

using namespace labels;

namespace {

// The template name for the job below.
const QString kTemplate = QStringLiteral("Cr_cetakLabelGiziXQJ");
// The print key the view rule uses.
const QString kPrintKey = QStringLiteral("LabelGizi");

// One row per listed order line whose patient is still in the order's room.
// A part that is missing (no gender, birth date, class, remark or matching
// diet kind) counts as empty, so the label keeps the rest of its text.
const QString kDietSql = QStringLiteral(R"sql(
SELECT pd.noregistrasi, sk.nokirim, sk.qtyproduk AS qtykirim, op.keteranganlainnya AS keteranganlainnyakirim,
       op.qtyprodukinuse AS cc, op.jumlah AS volume, pd.tglregistrasi,
       ps.namapasien || COALESCE(' [' || jk.reportdisplay || ']', '') AS namapasien,
       ps.nocm,
       ru.namaruangan || ',' || COALESCE(kls.namakelas, '') || ',' || COALESCE(tete.reportdisplay, '-') AS ruanganasal,
       jw.jeniswaktu, jd.jenisdiet, op.qtyproduk, kls.namakelas, kd.kategorydiet,
       to_char(so.tglorder, 'DD-MM-YYYY') AS tglorder,
       CASE jw.jeniswaktu WHEN 'Pagi' THEN '09:00' WHEN 'Siang' THEN '14:00' WHEN 'Sore' THEN '19:00'
                          WHEN 'Snack Pagi' THEN '12:00' WHEN 'Snack Sore' THEN '19:00' END AS jammakan,
       COALESCE(jd.jenisdiet, '') || ', ' || COALESCE(op.keteranganlainnya, '-') AS keterangan,
       to_char(ps.tgllahir, 'DD-MM-YYYY') || '(' || date_part('year', ag.umur) || ' Thn '
           || date_part('month', ag.umur) || ' Bln ' || date_part('day', ag.umur) || ' Hr' || ' )' AS umur,
       op.arrjenisdiet,
       COALESCE(kd.kategorydiet, '-') || ','
           || COALESCE((SELECT string_agg(j.jenisdiet, ', ') FROM jenisdiet_m j
                        WHERE j.id::text = ANY (string_to_array(op.arrjenisdiet, ','))), '')
           || ',' || COALESCE(op.keteranganlainnya, '') AS arrjenisdietket,
       COALESCE(ps.namapasien, '') || '/ ' || COALESCE(to_char(ps.tgllahir, 'DD/MM/YYYY'), '') || ' / '
           || COALESCE(ps.nocm, '') AS datapasien,
       'MAKAN ' || upper(jw.jeniswaktu) || ' ' || to_char(COALESCE(sk.tglkirim, so.tglorder), 'DD/MM/YYYY') AS makan
FROM orderpelayanan_t op
JOIN pasiendaftar_t pd ON pd.norec = op.noregistrasifk
JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = pd.norec AND apd.objectruanganfk = op.objectruanganfk
                                  AND apd.tglkeluar IS NULL
JOIN ruangan_m ru ON ru.id = op.objectruanganfk
JOIN pasien_m ps ON ps.id = op.nocmfk
LEFT JOIN jeniskelamin_m jk ON jk.id = ps.objectjeniskelaminfk
JOIN strukorder_t so ON so.norec = op.strukorderfk
LEFT JOIN strukkirim_t sk ON sk.norec = op.strukkirimfk
JOIN jeniswaktu_m jw ON jw.id = op.objectjeniswaktufk
LEFT JOIN jenisdiet_m jd ON jd.id = op.objectjenisdietfk
JOIN kategorydiet_m kd ON kd.id = op.objectkategorydietfk
LEFT JOIN kelas_m kls ON kls.id = op.objectkelasfk
LEFT JOIN tempattidur_m tete ON tete.id = apd.nobed
CROSS JOIN LATERAL (SELECT age(pd.tglregistrasi::date, ps.tgllahir::date) AS umur) ag
WHERE op.norec = ANY ($1::text[])
)sql");

// Six of the query's columns reach the label; the others reach no field.
const Fields kFields = {
    {"fldDataPasien", "datapasien"}, {"fldNoCm", "nocm"},   {"fldUmur", "umur"},
    {"fldRuanganAsal", "ruanganasal"}, {"fldMakan", "makan"}, {"fldArrJenisDietKet", "arrjenisdietket"},
};

} // namespace

// The window starts with nothing preselected.
frmCetakLabelGizi::frmCetakLabelGizi()
    : LabelWindow({.caption = QStringLiteral("Halvenor"), .load = report_window::LoadVariant::PreselectNone}) {}

// Takes qty's leading number minus one, rounded by nearbyint in the current rounding mode. Outside
// the 16-bit range, or NaN, it gives no count, and that check comes before the int cast so the
// cast cannot overflow. "3" gives 3 copies; "2.4" gives nearbyint(1.4) = 1, plus 1, so 2; "1", "0"
// and "-5" give 1; "40000" gives none.
std::optional<int> frmCetakLabelGizi::copiesOf(const QString& qty) {
    const double n = std::nearbyint(departments::router::leadingNumber(qty) - 1);
    if (!(n >= -32768 && n < 32767)) return std::nullopt;
    return n >= 1 ? int(n) + 1 : 1;
}

void frmCetakLabelGizi::Cetak(QString& Noregistrasi, QString& view, QString& qty) {
    const std::optional<int> copies = copiesOf(qty);
    // A rejected count ends the call before any query, answering with the bad-copy-count reason.
    if (!copies) {
        beginPrintProcedure();
        return stopCall(departments::router::kBadCopyCount);
    }
    // The order lines, bound as one list: a norec never becomes SQL text.
    const QStringList orderLines = Noregistrasi.mid(1).split(QLatin1Char(','));
    // The full Noregistrasi text is printLabels' first argument, while the query sees only the
    // split list.
    printLabels(Noregistrasi, view,
                {.templateName = kTemplate,
                 .sql = kDietSql,
                 .values = {orderLines},
                 .fields = kFields,
                 .output = Output::ViewRule,
                 .printKey = kPrintKey,
                 .prepare =
                     [](platform::report::Report& rpt) {
                         // The label is headed by the hospital name only.
                         report_window::fillLetterhead(rpt, report_window::nameOnlyLetterhead());
                     },
                 .copies = *copies});
}
