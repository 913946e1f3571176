// The back-end extracts: the daily cash and bank book, the count minutes and
// their attachment, the discharged-patient report. Each is read by its id
// alone; an id that selects nothing prints nothing.
#include "departments/revenue_reports/frmCRBeritaAcaraKasBank.h"
#include "departments/revenue_reports/frmCRCetakLaporanPasienPulangTemp.h"
#include "departments/revenue_reports/frmCRLampiranBeritaAcaraKasBank.h"
#include "departments/revenue_reports/frmCRLaporanHarianKasBank.h"
#include "tests/departments/revenue_reports/receipts_fixture.h"

namespace receiptstest {
namespace {

using report_window::defaultInstance;
using report_window::lastOutcome;

// Each helper opens a call with report_window::beginCall, runs one form's print through its
// default instance with fixed arguments, and then flushes deferred deletions with endRequest; the
// outcome is read afterwards through lastOutcome.
class CashBook : public ReceiptsTest {
protected:
    // The period is fixed to November 2024 while the extract's lines are dated December, which the
    // first test relies on. View defaults to "false", the only value that sends a direct print
    // job.
    void book(QString id, QString view = "false") {
        QString from = "2024-11-01", to = "2024-11-30", user = "Dewi", title = "BUKU KAS UMUM";
        report_window::beginCall();
        defaultInstance<frmCRLaporanHarianKasBank>().Cetak(id, from, to, view, user, title);
        endRequest();
    }
    void minutes(QString id) {
        QString day = "Senin", date = "02-12-2024", time = "15:30", view = "false";
        report_window::beginCall();
        defaultInstance<frmCRBeritaAcaraKasBank>().Cetak(day, date, time, id, view);
        endRequest();
    }
    void attachment(QString id) {
        QString view = "false";
        report_window::beginCall();
        defaultInstance<frmCRLampiranBeritaAcaraKasBank>().Cetak(id, view);
        endRequest();
    }
    // By default the period covers December, and the empty group and employee give "SEMUA TIPE
    // PASIEN" and "-", the first case of DischargedPatientsTypeAndPrintedByTexts.
    void discharged(QString id, QString group = "", QString employee = "", QString from = "2024-12-01 00:00:00",
                    QString to = "2024-12-31 23:59:00") {
        QString dept = "18", room = "180", company = "1", view = "false";
        report_window::beginCall();
        defaultInstance<frmCRCetakLaporanPasienPulangTemp>().CetakLaporanPasienPulang(
            from, to, id, dept, room, group, employee, company, view);
        endRequest();
    }
};

TEST_F(CashBook, BookLinesByDateThenVoucherWithTheTextsAsSent) {
    book("7");
    // Fatal and streams the reason, so the test stops before reading a job that was never sent.
    ASSERT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
    EXPECT_EQ(onlyJob().printer, "Lap-Penerimaan");
    const auto& doc = onlyJob().document;
    // The period does not filter: the extract's December lines print under a November period.
    EXPECT_EQ(column(doc, "fldnobukti"), (QStringList{"BKM-001", "BKK-001", "BKM-002"}));
    // Running balances per line; the last one, 1,400,000.00, matches fldsaldoakhir below.
    EXPECT_EQ(column(doc, "fldsaldo"), (QStringList{"1,600,000.00", "900,000.00", "1,400,000.00"}));
    expectTexts(doc, {{"txtNamaRs", "Rumah Sakit Umum Daerah Velmara"},
                      {"txtJudul", "BUKU KAS UMUM"},
                      {"txtDicetakOleh", "Dewi"},
                      {"txtPeriode", "Periode : 2024-11-01 s/d 2024-11-30"},
                      {"fldTotalDebit", "1,100,000.00"},
                      {"fldsaldoakhir", "1,400,000.00"}});
}

// The same id can differ by report: id 6 prints minutes (the no-bank-row case below) but selects
// nothing for the attachment.
TEST_F(CashBook, AnIdThatSelectsNothingPrintsNothing) {
    struct Case {
        const char* what;
        std::function<void()> call;
    };
    const Case cases[] = {
        {"cash book", [&] { book("99"); }},
        {"minutes", [&] { minutes("99"); }},
        {"attachment", [&] { attachment("6"); }},
        {"discharged patients", [&] { discharged("99"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.call();
        EXPECT_FALSE(lastOutcome().delivered);
        EXPECT_EQ(lastOutcome().reason, "Data tidak ditemukan");
    }
    // Checked once after all four cases, so none of them sent a job.
    EXPECT_TRUE(recorder.jobs().isEmpty());
}

// The comparison is case-sensitive: all three values still deliver, but as previews, so there are
// three previews and no recorded jobs.
TEST_F(CashBook, OnlyExactlyFalsePrints) {
    for (const QString view : {"False", "FALSE", "true"}) {
        book("7", view);
        EXPECT_TRUE(lastOutcome().delivered);
    }
    EXPECT_TRUE(recorder.jobs().isEmpty());
    EXPECT_EQ(previews<frmCRLaporanHarianKasBank>().size(), 3);
}

// For id 5 the opening 1,000,000.00 plus receipts 2,500,000.50 gives the total 3,500,000.50, which
// is also the closing balance. For id 8, 10,000 minus 2,000 gives 8,000 with an opening of zero.
// With no bank row, every bank figure shows 0.00 while the cash list still prints.
TEST_F(CashBook, MinutesTakeTheFirstBankRowZeroWhenAbsentOrNull) {
    struct Case {
        const char* what;
        QString id;
        QStringList cash;
        QString receipts, expenditures, total, opening, closing;
    };
    const Case cases[] = {
        {"cash and bank; a null figure", "5", {"1,000,000.00"}, "2,500,000.50", "0.00", "3,500,000.50",
         "1,000,000.00", "3,500,000.50"},
        {"no bank row", "6", {"300,000.00"}, "0.00", "0.00", "0.00", "0.00", "0.00"},
        {"no cash row", "8", {}, "10,000.00", "2,000.00", "8,000.00", "0.00", "8,000.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared per case because onlyJob fails unless exactly one job was recorded.
        recorder.clear();
        minutes(c.id);
        ASSERT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
        EXPECT_EQ(onlyJob().printer, "Lap-Pulang");
        const auto& doc = onlyJob().document;
        EXPECT_EQ(column(doc, "fldpenerimaan"), c.cash);
        expectTexts(doc, {{"txtHari", "Senin"},
                          {"txtTanggal", "02-12-2024"},
                          {"txtJam", "15:30"},
                          {"txtAlamatRs", "Jl. Merdeka No. 10, 40111, Tlpn. (022) 555-0100, Fax. (022) 555-0101"},
                          {"txtBankPenerimaan", c.receipts},
                          {"txtBankPengeluaran", c.expenditures},
                          {"txtBankJumlah", c.total},
                          {"txtBankSaldoAwal", c.opening},
                          {"txtBankSaldoAkhir", c.closing}});
    }
}

// The bank figure equals the minutes' total for the same id 5, and the spelled-out amount leaves
// out the 0.50 fraction.
TEST_F(CashBook, AttachmentByDenomination) {
    attachment("5");
    ASSERT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
    EXPECT_EQ(onlyJob().printer, "Lap-Pulang");
    expectTexts(onlyJob().document, {{"fldpecahan100k", "1,500,000.00"},
                                     {"fldpecahan50k", "250,000.00"},
                                     {"fldbribank", "3,500,000.50"},
                                     {"fldterbilangbank", "tiga juta lima ratus ribu rupiah"},
                                     {"txtNamaRs", "Rumah Sakit Umum Daerah Velmara"}});
}

// The period text reformats the arguments to dd/MM/yyyy HH:mm with two spaces around s/d, so
// 23:59:00 prints as 23:59.
TEST_F(CashBook, DischargedPatientsBySepDescendingUnderTheFourLineLetterhead) {
    discharged("3");
    ASSERT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
    EXPECT_EQ(onlyJob().printer, "Lap-Pulang");
    const auto& doc = onlyJob().document;
    EXPECT_EQ(column(doc, "fldnosep"), (QStringList{"SEP-002", "SEP-001"}));
    EXPECT_EQ(column(doc, "fldtotalharusbayar"), (QStringList{"0.00", "90,000.00"}));
    expectTexts(doc, {{"txtNamaRs", "Rumah Sakit Umum Daerah Velmara"},
                      {"txtAlamatRs", "Jl. Merdeka No. 10, 40111"},
                      {"txtTeleponRs", "Tlpn. (022) 555-0100, Fax. (022) 555-0101"},
                      {"txtKontakRs", "Email. info@velmara.example, Website www.velmara.example"},
                      {"txtPeriode", "01/12/2024 00:00  s/d  31/12/2024 23:59"},
                      {"fldTBiaya", "685,000.00"}});
}

TEST_F(CashBook, DischargedPatientsTypeAndPrintedByTexts) {
    struct Case {
        QString group, employee, type, printedBy;
    };
    // Only a group and an employee that both resolve give named texts, with the name in upper
    // case. A group or employee that has no name falls back to the same texts as one that matches
    // no rows.
    const Case cases[] = {
        {"", "", "SEMUA TIPE PASIEN", "-"},
        {"1", "3", "TIPE PASIEN UMUM", "SRI WAHYUNI"},
        {"6", "9", "TIPE PASIEN SEMUA", "-"},  // a group and an employee without a name
        {"99", "99", "TIPE PASIEN SEMUA", "-"}, // no such rows
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group.toStdString());
        recorder.clear();
        // Always id 3, so only the group and employee change between cases.
        discharged("3", c.group, c.employee);
        expectTexts(onlyJob().document, {{"txtTipePasien", c.type}, {"txtDicetakOleh", c.printedBy}});
    }
}

} // namespace
} // namespace receiptstest
