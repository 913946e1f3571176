// The older registration print window: its frame, and the registration
// slip, tracer, eligibility letter and service slips it prints on the
// templates of the registration print window, from its own simpler queries.
#include "departments/registration/frmCRLabelFarmasi.h"

#include "common/format/Format.h"
#include "common/words/Terbilang.h"
#include "departments/registration/RegistrationQueries.h"
#include "departments/report_window/Letterhead.h"
#include "service/db/Koneksi.h"

#include <QDate>

using common::sql::AddressJoin;
using platform::report::Report;
using registration::bindToColumns;
using report_window::textOrEmpty;
using service::db::Rs1;

namespace {

// A patient without an address row gets no slip, as the desk expects of
// this window: the address is part of what the slip is for.
const QString kSlipSql = registration::slipSql(AddressJoin::Inner, {});

// Every visit of the registration, each on a tracer of its own.
const QString kTracerSql = registration::tracerSql(QStringLiteral("ps.nocm"),
                                                   QStringLiteral("kelompokpasien"), AddressJoin::Inner, {});

// The letter row takes its tables from letterTables and the registration number as $1. jenisrawat
// reads 'Rawat Inap' when the room's department is 16 and 'Rawat Jalan' for any other value,
// including a null one.
const QString kLetterSql = QStringLiteral(R"sql(
SELECT pa.nosep, pa.tanggalsep, pa.nokepesertaan, pa.norujukan, ap.namapeserta, ap.tgllahir, jk.jeniskelamin,
       rp.namaruangan, rp.kodeexternal AS "namapoliBpjs", pa.ppkrujukan,
       CASE WHEN rp.objectdepartemenfk = 16 THEN 'Rawat Inap' ELSE 'Rawat Jalan' END AS jenisrawat,
       dg.kddiagnosa, coalesce(dg.namadiagnosa, '-') AS namadiagnosa, pi.nocm, ap.jenispeserta, ap.kdprovider,
       ap.nmprovider, kl.namakelas)sql") +
                           registration::letterTables(true) + QStringLiteral("WHERE pd.noregistrasi = $1\n");

// The slip's doctor is the registration's employee; every line prints,
// the deposit included.
const QString kDoctorColumn = QStringLiteral("pd.objectpegawaifk");

// A null date gives an empty string; 1990-03-05 gives "05/03/1990".
QString dmy(const QVariant& date) {
    return date.isNull() ? QString() : date.toDate().toString(QStringLiteral("dd/MM/yyyy"));
}

// The age today of Rs1's first row's birth date, "-" without a row.
QString ageText() {
    // The age is read from the first row of whatever query was last opened into Rs1, so callers
    // open their own query first.
    if (Rs1.Eof()) return QStringLiteral("-");
    // The birth date goes in as dd/MM/yyyy and today as yyyy/MM/dd, so the age is the age on the
    // day of printing, not on the day of registration.
    return common::words::AgeText(service::db::DbConnection(), dmy(Rs1.Fields("tgllahir")),
                                  QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));
}

// For field "fldKamar" and column "namakamar", the formula shows " - " when the row's namakamar is
// null and the value otherwise.
void bindOrDash(Report& report, const QString& field, const QString& column) {
    report.SetUnboundFieldSource(
        field, QStringLiteral("if isnull({ado.%1}) then \" - \" else {ado.%1}").arg(column));
}

// A date as stored, "dd/MM/yyyy"; a missing one prints empty.
QString letterDate(const char* column) {
    // Reads the current row of Rs1, so it is only meaningful after the letter query has been
    // opened there.
    const QVariant value = Rs1.Fields(QString::fromLatin1(column));
    return value.isNull() ? QString() : common::format::Format(value, QStringLiteral("dd/MM/yyyy"));
}

} // namespace

// No option preselected on load, the print button in its Proof mode, and templates chosen by flag.
frmCRLabelFarmasi::frmCRLabelFarmasi()
    : ReportForm(report_window::DirectPrint::DefaultPrinter,
                 {.caption = QStringLiteral("Halvenor"),
                  .load = report_window::LoadVariant::PreselectNone,
                  .print = report_window::PrintButton::Proof,
                  .templatesByFlag = true}) {}

// beginPrintProcedure must run before the report is created; every document that starts here is
// meant to end in finishDocument.
Report& frmCRLabelFarmasi::beginDocument(const QString& templateName, Slot slot) {
    beginPrintProcedure();
    return newReport(templateName, slot);
}

// The mouse pointer is restored only after the report has been shown or printed.
void frmCRLabelFarmasi::finishDocument(Report& report, const QString& view, const QString& printKey) {
    ShowOrPrint(report, view, printKey);
    restoreMousePointer();
}

// The existence check uses a separate recordset and leaves Rs1 untouched; the report then runs
// kSlipSql itself. An inner address join means a patient without an address gets kNoData.
void frmCRLabelFarmasi::cetakBuktiPendaftaran(QString& strNorec, QString& view) {
    try {
        Report& report = beginDocument(QStringLiteral("Cr_cetakBuktiPendaftaran"), BuktiPendaftaran);
        // The query is the template's alone: the letterhead, operator and
        // queue-number texts keep the template's own.
        if (service::db::OpenRecordset(kSlipSql, {strNorec}).Eof()) return stopCall(report_window::kNoData);
        report.Database().AddADOCommand(service::db::DbConnectionString(), {kSlipSql, {strNorec}});
        bindToColumns(report,
                      {"noantrian", "tglregistrasi", "noregistrasi", "nocm", "namapasien", "jk", "tgllahir",
                       "alamatlengkap", "mobilephone2", "kelompokpasien", "ruanganPeriksa", "namadokter"});
        registration::installReservationRule(report);
        finishDocument(report, view, QStringLiteral("BuktiPendaftaran"));
    } catch (const std::exception& error) {
        // A failure in the registration slip, tracer, letter or service slip ends through
        // endSilently, whereas printUnitSlip shows the error.
        endSilently(error);
    }
}

// kTracerSql has no row limit here, so a registration with several visits gives one tracer per
// row.
void frmCRLabelFarmasi::cetakTracer(QString& strNorec, QString& view) {
    try {
        Report& report = beginDocument(QStringLiteral("Cr_cetakLabelTracer"), LabelTracer);
        if (service::db::OpenRecordset(kTracerSql, {strNorec}).Eof()) return stopCall(report_window::kNoData);
        report.Database().AddADOCommand(service::db::DbConnectionString(), {kTracerSql, {strNorec}});
        bindToColumns(report, {"noantrian", "noregistrasi", "nocm", "namapasien", "jk", "statuspasien",
                               "tglregistrasi", "namadokter", "ruanganPeriksa"});
        finishDocument(report, view, QStringLiteral("Tracer1"));
    } catch (const std::exception& error) {
        endSilently(error);
    }
}

// Rs1 must stay on the letter row to the end, because letterDate reads its dates from Rs1.
void frmCRLabelFarmasi::cetakSep(QString& strNorec, QString& view) {
    try {
        Report& report = beginDocument(QStringLiteral("crCetakSJP"), CetakSJP);
        service::db::OpenRs1(kLetterSql, {strNorec});
        if (Rs1.Eof()) return stopCall(report_window::kNoData);
        report.Database().AddADOCommand(service::db::DbConnectionString(), {kLetterSql, {strNorec}});
        // These three texts fall back to "-" when the value is missing.
        report.SetText("txtNoKartu", Rs1.Text("nokepesertaan", QStringLiteral("-")));
        report.SetText("txtFaskes", Rs1.Text("nmprovider", QStringLiteral("-")));
        report.SetText("txtPeserta", Rs1.Text("jenispeserta", QStringLiteral("-")));
        // The text is the external poli code, " / " and the room name, for example "INT / Poli
        // Dalam"; it has no "-" fallback.
        report.SetText("txtPoli", Rs1.Text("namapoliBpjs") + QStringLiteral(" / ") + Rs1.Text("namaruangan"));
        // A value the letter lacks prints empty; the letter still prints.
        const struct {
            const char* object;
            const char* column;
        } asStored[] = {{"txtNoSep", "nosep"},
                        {"txtNamaPeserta", "namapeserta"},
                        {"txtJenisKelamin", "jeniskelamin"},
                        {"txtJenisRawat", "jenisrawat"},
                        {"txtNoCm", "nocm"},
                        {"txtDiagnosa", "namadiagnosa"},
                        {"txtKelas", "namakelas"}};
        // Each listed object gets its column's text, or an empty string when the value is missing.
        for (const auto& text : asStored)
            report.SetText(text.object, textOrEmpty(Rs1.Fields(text.column)));
        report.SetText("txtTglSep", letterDate("tanggalsep"));
        report.SetText("txtTglLahir", letterDate("tgllahir"));
        // The notes text is always "-"; nothing in the query fills it.
        report.SetText("txtCatatan", QStringLiteral("-"));
        finishDocument(report, view, QStringLiteral("CetakSep"));
    } catch (const std::exception& error) {
        endSilently(error);
    }
}

// A registration with no service lines still prints; only an unknown registration number stops
// with kNoData.
void frmCRLabelFarmasi::cetakBuktiLayanan(QString& strNorec, QString& strIdPegawai, QString& view) {
    try {
        Report& report = beginDocument(QStringLiteral("Cr_cetakbuktilayanan"), BuktiLayanan);
        const QString sql =
            registration::serviceSlipSql(QStringLiteral("pd.noregistrasi = $1"), kDoctorColumn, {});
        service::db::OpenRs1(sql, {strNorec});
        // registrationExists is queried only when Rs1 is empty, so it costs a second query only
        // for empty slips.
        if (Rs1.Eof() && !registration::registrationExists(strNorec)) return stopCall(report_window::kNoData);
        // ageText reads Rs1, so this must come after OpenRs1; on an empty slip it shows "-".
        report.SetText("txtUmur", ageText());
        report.Database().AddADOCommand(service::db::DbConnectionString(), {sql, {strNorec}});
        bindToColumns(report, {"tglregistrasi", "noregistrasi", "nocm", "namapasien", "jk", "kelompokpasien",
                               "asalrujukan", "namakelas", "namapenjamin", "namadokter", "namaproduk",
                               "hargasatuan", "ruanganperiksa"});
        // ruanganperiksa2 repeats the examining room for a second place on the template.
        report.SetUnboundFieldSource("ruanganperiksa2", QStringLiteral("{ado.ruanganperiksa}"));
        bindOrDash(report, "fldKamar", "namakamar");
        report.SetText("txtPetugas", registration::officerText(strIdPegawai));
        finishDocument(report, view, QStringLiteral("BuktiLayanan"));
    } catch (const std::exception& error) {
        endSilently(error);
    }
}

// Room and action filters are added only for non-empty ids, and each takes the next parameter
// number from the list's size. With both ids, $2 is the room and $3 the action; with only an
// action id, the action becomes $2.
void frmCRLabelFarmasi::printUnitSlip(const QString& templateName, Slot slot, const QString& printKey,
                                      const QString& strNorec, const QString& strIdPegawai,
                                      const QString& strIdRuangan, const QString& strIdTindakan,
                                      const QString& view) {
    try {
        Report& report = beginDocument(templateName, slot);
        QString where = QStringLiteral("pd.noregistrasi = $1");
        QVariantList values{strNorec};
        if (!strIdRuangan.isEmpty()) {
            values << strIdRuangan;
            where += QStringLiteral(" AND ru2.id = $%1::integer").arg(values.size());
        }
        if (!strIdTindakan.isEmpty()) {
            values << strIdTindakan;
            where += QStringLiteral(" AND tp.produkfk = $%1::integer").arg(values.size());
        }
        // The line total at the stored unit price, without the sale-price fallback.
        const QString sql = registration::serviceSlipSql(
            where, kDoctorColumn, QStringLiteral(", tp.hargasatuan * tp.jumlah AS total"));
        // Rs1 and the report get the same SQL and the same values, so the existence check and the
        // printout see the same rows.
        service::db::OpenRs1(sql, values);
        if (Rs1.Eof() && !registration::registrationExists(strNorec)) return stopCall(report_window::kNoData);
        report.SetText("txtUmur", ageText());
        report.Database().AddADOCommand(service::db::DbConnectionString(), {sql, values});
        bindToColumns(report, {"tglregistrasi", "noregistrasi", "nocm", "namapasien", "jk", "ruanganperiksa",
                               "kelompokpasien", "asalrujukan", "ruangakhir", "jumlah", "namapenjamin",
                               "namaproduk"});
        // The doctor stands under each line; the room slip's field for it
        // has a name of its own.
        report.SetUnboundFieldSource(report.hasObject("namadokter") ? QStringLiteral("namadokter")
                                                                    : QStringLiteral("fldDokter"),
                                     QStringLiteral("{ado.namadokter}"));
        // Room and class show " - " when the line has none.
        bindOrDash(report, "fldKamar", "namakamar");
        bindOrDash(report, "fldKelas", "namakelas");
        // The unit price field shows the line total instead, for example 50000 × 2 = 100000, and
        // the total field below shows the same value.
        report.SetUnboundFieldSource("hargasatuan", QStringLiteral("{ado.total}"));
        // The footer adds up the quantity and total fields: they show the
        // lines' own, so the slip's totals are the sums of its lines rather
        // than nothing.
        for (const char* quantity : {"jumlah2", "jumlah3"})
            if (report.hasObject(quantity))
                report.SetUnboundFieldSource(quantity, QStringLiteral("{ado.jumlah}"));
        report.SetUnboundFieldSource("total", QStringLiteral("{ado.total}"));
        report.SetText("txtPetugas", registration::officerText(strIdPegawai));
        finishDocument(report, view, printKey);
    } catch (const std::exception& error) {
        // Unlike the other prints in this window, a failure here is shown to the user.
        showErrorMessage(error);
    }
}

void frmCRLabelFarmasi::cetakBuktiLayananRuangan(QString& strNorec, QString& strIdPegawai,
                                                 QString& strIdRuangan, QString& view) {
    // The room slip passes no action id, so every service of the room is listed.
    printUnitSlip(QStringLiteral("Cr_cetakbuktilayananruangan"), BuktiLayananRuangan,
                  QStringLiteral("BuktiLayananRuangan"), strNorec, strIdPegawai, strIdRuangan, {}, view);
}

void frmCRLabelFarmasi::cetakBuktiLayananRuanganPerTindakan(QString& strNorec, QString& strIdPegawai,
                                                            QString& strIdRuangan, QString& strIdTindakan,
                                                            QString& view) {
    // The per-action slip narrows the room's lines further to the one product id in strIdTindakan.
    printUnitSlip(QStringLiteral("Cr_cetakbuktilayananruanganpertindakan"), BuktiLayananRuanganPerTindakan,
                  QStringLiteral("BuktiLayananRuanganPerTindakan"), strNorec, strIdPegawai, strIdRuangan,
                  strIdTindakan, view);
}
