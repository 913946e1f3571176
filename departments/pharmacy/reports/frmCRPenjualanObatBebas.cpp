/*
 * Prints the over-the-counter sales of a period item by item on crDetailPengeluaranObatBebas2,
 * binding the fields listed in kFields. The query comes from overTheCounterLines with the second
 * discount total requested and, when karyawan is given, one courier channel.
 */
#include "departments/pharmacy/reports/frmCRPenjualanObatBebas.h"

#include "departments/pharmacy/PharmacyTexts.h"
#include "departments/pharmacy/reports/EmployeeChannel.h"
#include "departments/pharmacy/reports/OverTheCounterLines.h"
#include "departments/pharmacy/reports/PeriodReport.h"

using namespace pharmacy::reports;

namespace {

// Pairs each template field with the query column bound to it; bindFields applies every pair at
// print time.
const pharmacy::FieldBindings kFields = {
    {"fldnamalengkap", "namalengkap"},
    {"fldnamaruangan", "namaruangan"},
    {"fldruangan", "ruangan"},
    {"fldtglresep", "tglresep"},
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
    {"fldnamapasien", "namapasien"},
    {"fldnocm", "nocm"},
    {"fldnoregistrasi", "noregistrasi"},
    {"fldjeniskelamin", "jeniskelamin"},
    {"fldkelompokpasien", "kelompokpasien"},
    {"fldnamaibu", "namaibu"},
    {"fldalamatlengkap", "alamatlengkap"},
    {"fldnorec", "norec"},
};

} // namespace

frmCRPenjualanObatBebas::frmCRPenjualanObatBebas()
    : ReportForm(report_window::DirectPrint::DefaultPrinter, periodWindowStyle(kKeyLaporanPenerimaan)) {}

void frmCRPenjualanObatBebas::Cetak(QString& namaPrinted, QString& tglAwal, QString& tglAkhir,
                                    QString& idRuangan, QString& idKelompokPasien, QString& idPegawai,
                                    QString& karyawan, QString& view) {
    Q_UNUSED(idKelompokPasien); // over-the-counter sales carry no patient group
    beginPrintProcedure();
    auto& rpt = newReport(QStringLiteral("crDetailPengeluaranObatBebas2"));

    OverTheCounterQuery what{.transactionGroup2 = false, .secondDiscountTotal = true, .courier = {}};
    // The comparison is exact and case-sensitive: text equal to kKaryawan selects kKaryawan, while
    // any other non-empty text, even one differing only in case, selects kPoliKaryawan. An empty
    // karyawan leaves courier empty.
    if (!karyawan.isEmpty()) what.courier = karyawan == kKaryawan ? kKaryawan : kPoliKaryawan;
    PeriodQuery q(tglAwal, tglAkhir);
    addPeriodCommand(rpt, q, overTheCounterLines(q, what, idRuangan, idPegawai));

    fillPeriodTexts(rpt, namaPrinted, tglAwal, tglAkhir);
    // The template has a second printed-by text, filled with the same name that fillPeriodTexts
    // receives.
    rpt.SetText(QStringLiteral("txtPrintedBy2"), namaPrinted);
    // A non-empty title from employeeTitle replaces the template's title; an empty one keeps it.
    if (const QString title = employeeTitle(karyawan); !title.isEmpty())
        rpt.SetText(QStringLiteral("txtJudul"), title);
    pharmacy::bindFields(rpt, kFields);

    ShowOrPrint(view, kKeyLaporanPenjualanHarianFarmasi);
}
