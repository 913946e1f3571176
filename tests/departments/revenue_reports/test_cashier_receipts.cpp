// The cashier receipt reports, the receipts per transaction, the company
// receipts and the registration / clinic-procedure receipts on one fixture.
#include "departments/revenue_reports/frmCRLaporanPenerimaanKasir.h"
#include "departments/revenue_reports/frmCRLaporanPenerimaanKasirApd.h"
#include "departments/revenue_reports/frmCRLaporanPenerimaanKasirLama.h"
#include "departments/revenue_reports/frmCRLaporanPenerimaanPertransaksi.h"
#include "departments/revenue_reports/frmLaporanPenerimaanKasirPerusahaan.h"
#include "departments/revenue_reports/frmLaporanPenerimaanPendaftaranKonsul.h"
#include "departments/revenue_reports/frmLaporanPenerimaanTindakanPoli.h"
#include "departments/revenue_reports/frmPenerimaanPertransaksiDetail.h"
#include "tests/departments/revenue_reports/receipts_fixture.h"

#include <algorithm>
#include <map>

namespace receiptstest {
namespace {

using report_window::defaultInstance;
using report_window::lastOutcome;

// Default reporting period for the December cases; each helper passes these strings to the report
// unchanged as its from and to arguments unless a case overrides them.
const QString kFrom = "2024-12-01 00:00:00";
const QString kTo = "2024-12-31 23:59:59";

// Expected registration column of every unfiltered December list, in report order; 2412000002
// appears twice because its split receipt yields one row per payment part, the cash row first and
// the card row second.
const QStringList kAllReceipts = {"2412000001", "2412000002", "2412000002", "2412000003",
                                  "2412000005", "OB-0001",    "NL-0001"};

// Optional filters for the cashier-report helpers. Brace lists fill fields in order, so {"3", "",
// ""} sets only pegawai and {"", "", "", end} sets only the end. to is declared before from
// because C++20 designated initializers such as {.to = ..., .from = ...} must follow declaration
// order.
struct Filters {
    QString pegawai{}, dept{}, ruangan{}, to = kTo, from = kFrom;
};

// Each helper prints one report with fixed caller values plus the test's filters, bracketing the
// print call between report_window::beginCall and endRequest; a test then reads lastOutcome for
// delivery and onlyJob for the printed document.
class CashierReceipts : public ReceiptsTest {
protected:
    // Passes dokter "2" and view "false"; the printed txtKasir echoes the id string given here, as
    // the first test checks.
    void kasir(const Filters& f = {}) {
        QString id = "Sri Wahyuni", from = f.from, to = f.to, pegawai = f.pegawai, dept = f.dept,
                ruangan = f.ruangan, dokter = "2", view = "false";
        report_window::beginCall();
        defaultInstance<frmCRLaporanPenerimaanKasir>().CetakLaporanPenerimaanKasir(id, from, to, pegawai, dept,
                                                                                 ruangan, dokter, view);
        endRequest();
    }
    // Same arguments as kasir except for the id and an empty dokter.
    void lama(const Filters& f = {}) {
        QString id = "Tono", from = f.from, to = f.to, pegawai = f.pegawai, dept = f.dept, ruangan = f.ruangan,
                dokter, view = "false";
        report_window::beginCall();
        defaultInstance<frmCRLaporanPenerimaanKasirLama>().CetakLaporanPenerimaanKasirLama(
            id, from, to, pegawai, dept, ruangan, dokter, view);
        endRequest();
    }
    // Same arguments as lama, sent to the form whose rows the tests expect per visited room rather
    // than per receipt part.
    void apd(const Filters& f = {}) {
        QString id = "Tono", from = f.from, to = f.to, pegawai = f.pegawai, dept = f.dept, ruangan = f.ruangan,
                dokter, view = "false";
        report_window::beginCall();
        defaultInstance<frmCRLaporanPenerimaanKasirApd>().Cetak(id, from, to, pegawai, dept, ruangan, dokter, view);
        endRequest();
    }
    // idKasir, idRuangan, idDokter.
    void pertransaksi(QString kasir = "", QString ruangan = "", QString dokter = "", QString to = kTo,
                      QString from = kFrom) {
        // view and the printed-by name are fixed, and txtDicetakOleh echoes by. The form takes
        // from and to right after kasir, so the argument order differs from this helper's
        // parameter order.
        QString view = "false", by = "Dewi";
        report_window::beginCall();
        defaultInstance<frmCRLaporanPenerimaanPertransaksi>().CetakLaporanPenerimaanPertransaksi(
            kasir, from, to, ruangan, dokter, view, by);
        endRequest();
    }
    // Same argument order as pertransaksi, sent to the detail form whose columns split each bill's
    // lines by kind.
    void detail(QString kasir = "", QString ruangan = "", QString dokter = "", QString to = kTo,
                QString from = kFrom) {
        QString view = "false", by = "Dewi";
        report_window::beginCall();
        defaultInstance<frmPenerimaanPertransaksiDetail>().Cetak(kasir, from, to, ruangan, dokter, view, by);
        endRequest();
    }
    // Takes the list by value and sorts the copy with QString's operator<, so output whose row
    // order is not fixed can be compared against a sorted expectation.
    static QStringList sorted(QStringList list) {
        std::sort(list.begin(), list.end());
        return list;
    }
    // "registration room" -> "tunai nontunai totaldibayar hutangPenjamin totalharusdibayar" of each row
    // of a list that comes in no particular order.
    static std::map<QString, QString> amountsByRow(const platform::document::RenderedDocument& doc) {
        // Rows are paired by index across columns. For example, index 1 of the registration, room
        // and five amount columns becomes one key and one space-joined value.
        const QStringList regs = column(doc, "fldnoregistrasi"), rooms = column(doc, "fldnamaruangan");
        const QStringList amounts[] = {column(doc, "fldtunai"), column(doc, "fldnontunai"),
                                       column(doc, "fldtotaldibayar"), column(doc, "fldhutangPenjamin"),
                                       column(doc, "fldtotalharusdibayar")};
        std::map<QString, QString> rows;
        // The loop stops at the shorter of the registration and room columns; QStringList::value
        // gives an empty string where an amount column is shorter. Two rows with the same
        // registration and room collapse into one key, and the later row wins.
        for (int i = 0; i < regs.size() && i < rooms.size(); ++i) {
            QStringList values;
            for (const QStringList& a : amounts) values << a.value(i);
            rows[regs[i] + " " + rooms[i]] = values.join(" ");
        }
        return rows;
    }
};

// --- every receipt ----------------------------------------------------------------------------

TEST_F(CashierReceipts, EveryReceiptOfThePeriodWithItsOwnPaymentParts) {
    // No filters and the December window, so the report should list every receipt part of the
    // period.
    kasir();
    ASSERT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
    EXPECT_EQ(onlyJob().printer, "Lap-Penerimaan");
    const auto& doc = onlyJob().document;
    EXPECT_EQ(column(doc, "fldnoregistrasi"), kAllReceipts);
    // The split receipt of 100,000 gives 60,000 cash and 40,000 by card.
    EXPECT_EQ(column(doc, "fldtunai"),
              (QStringList{"210,000.00", "60,000.00", "0.00", "95,000.00", "47,000.00", "30,000.00", "0.00"}));
    // Each payment part's amount falls into either tunai or nontunai: the split receipt's card row
    // has 0.00 cash and 40,000.00 non-cash.
    EXPECT_EQ(column(doc, "fldnontunai"),
              (QStringList{"0.00", "0.00", "40,000.00", "0.00", "0.00", "0.00", "20,000.00"}));
    // Each row received its own part; the bill's amounts stand on its first row only.
    EXPECT_EQ(column(doc, "fldtotaldibayar"), (QStringList{"210,000.00", "60,000.00", "40,000.00", "95,000.00",
                                                           "47,000.00", "30,000.00", "20,000.00"}));
    // The split receipt's card row shows blank cells rather than 0.00, because the bill's
    // guarantor share and amount due are printed once, on its cash row.
    EXPECT_EQ(column(doc, "fldhutangPenjamin"),
              (QStringList{"0.00", "150,000.00", "", "0.00", "0.00", "0.00", "0.00"}));
    EXPECT_EQ(column(doc, "fldtotalharusdibayar"), (QStringList{"210,000.00", "200,000.00", "", "95,000.00",
                                                                "47,000.00", "30,000.00", "20,000.00"}));
    EXPECT_EQ(column(doc, "fldkelompokpasien"),
              (QStringList{"Umum", "Perusahaan", "Perusahaan", "BPJS", "Umum", "Non Layanan", "Non Layanan"}));
    // Index 5 is the OB-0001 sale: the patient name is printed while the room cell stays empty.
    EXPECT_EQ(column(doc, "fldnamapasien")[5], "Pembeli Umum");
    EXPECT_EQ(column(doc, "fldnamaruangan")[5], "");
    // fldkasir prints a shortened form of the cashier's name, while txtKasir prints the id passed
    // by the helper as given.
    EXPECT_EQ(column(doc, "fldkasir")[0], "Sri W.");
    // What was received (cash + non-cash), not 602,000 with the split receipt twice.
    expectTexts(doc, {{"txtKasir", "Sri Wahyuni"},
                      {"txtPeriode", "Periode : 2024-12-01 00:00:00 s/d 2024-12-31 23:59:59"},
                      {"txtNamaRs", ""},
                      {"fldTotalDibayar", "502,000.00"},
                      {"fldTotalPenjamin", "150,000.00"},
                      {"fldTotalHarusDibayar", "602,000.00"},
                      {"fldTotalTunai", "442,000.00"},
                      {"fldTotalNonTunai", "60,000.00"}});
}

TEST_F(CashierReceipts, FiltersOfTheReceiptQuery) {
    struct Case {
        const char* what;
        Filters filters;
        QStringList rows;
    };
    // The room and department filters test the registration's last room, so the sales rows OB-0001
    // and NL-0001 drop out. The employee filter still keeps OB-0001, and an end time within the
    // last day drops both rows of 2412000002.
    const Case cases[] = {
        {"the receiving employee", {"3", "", ""}, {"2412000001", "2412000003", "OB-0001"}},
        {"the registration's last room drops the sales", {"", "", "180"}, {"2412000001", "2412000003"}},
        {"the department of the last room", {"", "16", ""}, {"2412000002", "2412000002"}},
        {"a bare end date includes its day", {"", "", "", "2024-12-31"}, kAllReceipts},
        {"an end with a time is used as given", {"", "", "", "2024-12-31 15:59:59"},
         {"2412000001", "2412000003", "2412000005", "OB-0001", "NL-0001"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the jobs recorded by the previous case so that onlyJob reads this case's print.
        recorder.clear();
        kasir(c.filters);
        EXPECT_EQ(column(onlyJob().document, "fldnoregistrasi"), c.rows);
    }
}

TEST_F(CashierReceipts, TheOlderLayoutPrintsTheSameReceiptsUnderTheLetterhead) {
    // With pegawai "4" the totals are 167,000 paid = 60,000 + 40,000 + 47,000 + 20,000, split
    // 107,000 cash and 60,000 non-cash. The amount due is 267,000 = 200,000 + 47,000 + 20,000,
    // which counts the split bill once.
    lama({"4", "", ""});
    ASSERT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
    // Same rows as the kasir report, but it prints to a different printer and fills txtNamaRs.
    EXPECT_EQ(onlyJob().printer, "Lap-Kasir");
    const auto& doc = onlyJob().document;
    EXPECT_EQ(column(doc, "fldnoregistrasi"), (QStringList{"2412000002", "2412000002", "2412000005", "NL-0001"}));
    expectTexts(doc, {{"txtNamaRs", "Rumah Sakit Umum Daerah Velmara"},
                      {"txtKasir", "Tono"},
                      {"fldTotalDibayar", "167,000.00"},
                      {"fldTotalPenjamin", "150,000.00"},
                      {"fldTotalHarusDibayar", "267,000.00"},
                      {"fldTotalTunai", "107,000.00"},
                      {"fldTotalNonTunai", "60,000.00"}});
}

TEST_F(CashierReceipts, VisitUnitRowsPerRoomThenTheSalesUnnarrowed) {
    struct Case {
        const char* what;
        Filters filters;
        QStringList rows; // registration / visited room, sorted
    };
    // Each row is a registration plus its visited room, with "-" for sales; 2412000001 visited two
    // rooms and so gives two rows. Here the room and department filters keep both sales rows,
    // while the cashier filter drops NL-0001.
    const Case cases[] = {
        {"all", {},
         {"2412000001 Poli Anak", "2412000001 Poli Dalam", "2412000002 Melati", "2412000003 Poli Dalam",
          "2412000005 Poli Anak", "NL-0001 -", "OB-0001 -"}},
        // The room filter looks at the last room, the row shows the room visited.
        {"last room 180", {"", "", "180"},
         {"2412000001 Poli Anak", "2412000001 Poli Dalam", "2412000003 Poli Dalam", "NL-0001 -", "OB-0001 -"}},
        {"department 16", {"", "16", ""}, {"2412000002 Melati", "NL-0001 -", "OB-0001 -"}},
        {"cashier 3", {"3", "", ""},
         {"2412000001 Poli Anak", "2412000001 Poli Dalam", "2412000003 Poli Dalam", "OB-0001 -"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        recorder.clear();
        apd(c.filters);
        ASSERT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
        EXPECT_EQ(onlyJob().printer, "Lap-Kasir");
        const auto& doc = onlyJob().document;
        const QStringList regs = column(doc, "fldnoregistrasi"), rooms = column(doc, "fldnamaruangan");
        QStringList rows;
        // Builds the same registration-plus-room key as amountsByRow and sorts it, because this
        // report's row order is not fixed.
        for (int i = 0; i < regs.size() && i < rooms.size(); ++i) rows << regs[i] + " " + rooms[i];
        EXPECT_EQ(sorted(rows), c.rows);
    }
}

TEST_F(CashierReceipts, VisitUnitRowsSplitByThePaymentPartsAndCountEveryLine) {
    apd();
    ASSERT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
    const auto& doc = onlyJob().document;
    // Room 180 of PD-A: the ticket without a discount 50,000 + 20,000 + 40,000. PD-B's 200,000 of
    // lines under its receipt paid 60 % in cash and 40 % by card; its guarantor share once.
    const std::map<QString, QString> rows = {
        {"2412000001 Poli Dalam", "110,000.00 0.00 110,000.00 0.00 110,000.00"},
        {"2412000001 Poli Anak", "100,000.00 0.00 100,000.00 0.00 100,000.00"},
        {"2412000002 Melati", "120,000.00 80,000.00 200,000.00 150,000.00 200,000.00"},
        {"2412000003 Poli Dalam", "95,000.00 0.00 95,000.00 0.00 95,000.00"},
        {"2412000005 Poli Anak", "39,000.00 0.00 39,000.00 0.00 39,000.00"},
        {"OB-0001 -", "30,000.00 0.00 30,000.00 0.00 30,000.00"},
        {"NL-0001 -", "0.00 20,000.00 20,000.00 0.00 20,000.00"},
    };
    // Each value lists tunai, nontunai, totaldibayar, hutangPenjamin and totalharusdibayar. The
    // Melati row's 120,000 and 80,000 are 60 % and 40 % of its 200,000 of lines.
    EXPECT_EQ(amountsByRow(doc), rows);
    // Column sums: cash 494,000 = 110,000 + 100,000 + 120,000 + 95,000 + 39,000 + 30,000, and
    // non-cash 100,000 = 80,000 + 20,000. Paid and due both come to 594,000, because each row's
    // amount due equals its lines.
    expectTexts(doc, {{"txtNamaRs", "Rumah Sakit Umum Daerah Velmara"},
                      {"fldTotalTunai", "494,000.00"},
                      {"fldTotalNonTunai", "100,000.00"},
                      {"fldTotalDibayar", "594,000.00"},
                      {"fldTotalPenjamin", "150,000.00"},
                      {"fldTotalHarusDibayar", "594,000.00"}});
}

// --- per transaction ------------------------------------------------------------------------

TEST_F(CashierReceipts, PerTransactionListKindsAndFilters) {
    pertransaksi();
    ASSERT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
    const auto& doc = onlyJob().document;
    EXPECT_EQ(column(doc, "fldnoregistrasi"), kAllReceipts);
    // A registered bill numbered "NL-..." is still a service.
    EXPECT_EQ(column(doc, "fldjenistransaksi"),
              (QStringList{"Pelayanan Umum", "Pelayanan Umum", "Pelayanan Umum", "Pelayanan Umum", "Pelayanan Umum",
                           "Farmasi", "Laundry"}));
    // Spot checks on the split receipt: index 1 is its cash row and index 2 its card row, each
    // with its own part.
    EXPECT_EQ(column(doc, "fldtunai")[1], "60,000.00");
    EXPECT_EQ(column(doc, "fldnontunai")[2], "40,000.00");
    // Unlike the kasir report, fldkasir here prints the cashier's name in full.
    EXPECT_EQ(column(doc, "fldkasir")[0], "Sri Wahyuni");
    EXPECT_EQ(column(doc, "fldtotaldibayar")[2], "40,000.00");
    // mid(1, 2) takes indices 1 and 2: the guarantor share stands on the split receipt's cash row,
    // and its card row is blank.
    EXPECT_EQ(column(doc, "fldhutangPenjamin").mid(1, 2), (QStringList{"150,000.00", ""}));
    // Totals match the kasir report exactly, so both reports count each receipt part and each bill
    // once.
    expectTexts(doc, {{"txtDicetakOleh", "Dewi"},
                      {"fldTotalDibayar", "502,000.00"},
                      {"fldTotalPenjamin", "150,000.00"},
                      {"fldTotalHarusDibayar", "602,000.00"},
                      {"fldTotalTunai", "442,000.00"},
                      {"fldTotalNonTunai", "60,000.00"}});

    struct Case {
        const char* what;
        QString kasir, ruangan, dokter, to;
        QStringList rows;
    };
    // The room and doctor filters drop the sales rows, while the cashier filter "4" keeps NL-0001;
    // doctor "1" keeps every registered receipt of the period.
    const Case cases[] = {
        {"cashier", "4", "", "", kTo, {"2412000002", "2412000002", "2412000005", "NL-0001"}},
        {"room drops the sales", "", "181", "", kTo, {"2412000005"}},
        {"doctor drops the sales", "", "", "1", kTo,
         {"2412000001", "2412000002", "2412000002", "2412000003", "2412000005"}},
        {"bare end date", "", "", "", "2024-12-31", kAllReceipts},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        recorder.clear();
        pertransaksi(c.kasir, c.ruangan, c.dokter, c.to);
        EXPECT_EQ(column(onlyJob().document, "fldnoregistrasi"), c.rows);
    }
}

TEST_F(CashierReceipts, DetailSumsEachKindOfLineOnceAndNullsCountZero) {
    detail();
    ASSERT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
    // Uses the same printer as the kasir report, and the same seven rows in the same order.
    EXPECT_EQ(onlyJob().printer, "Lap-Penerimaan");
    const auto& doc = onlyJob().document;
    EXPECT_EQ(column(doc, "fldnoregistrasi"), kAllReceipts);
    struct Case {
        const char* column;
        QStringList values;
    };
    // On the split receipt's card row, the line-kind columns are blank while that row keeps its
    // own paid part. The sales rows spell the patient group in lower case here, unlike the kasir
    // report.
    const Case cases[] = {
        // PD-A's ticket without a discount counts (50,000 + the registration fee 20,000).
        {"fldkarcis", {"70,000.00", "0.00", "", "0.00", "0.00", "0.00", "0.00"}},
        {"fldkonsul", {"140,000.00", "0.00", "", "0.00", "0.00", "0.00", "0.00"}},
        // PD-E: two service lines and two sale lines, each counted once; a null fee counts 0.
        // PD-B's lines stand on the first row of its split receipt, not again on the card's.
        {"fldtindakan", {"0.00", "200,000.00", "", "70,000.00", "8,000.00", "0.00", "0.00"}},
        {"fldfarmasi", {"0.00", "0.00", "", "25,000.00", "31,000.00", "0.00", "0.00"}},
        {"fldnl_farmasi", {"0.00", "0.00", "", "0.00", "5,000.00", "30,000.00", "0.00"}},
        {"fldnl_laundry", {"0.00", "0.00", "", "0.00", "3,000.00", "0.00", "20,000.00"}},
        {"fldtotaldibayar",
         {"210,000.00", "60,000.00", "40,000.00", "95,000.00", "47,000.00", "30,000.00", "20,000.00"}},
        {"fldhutangpenjamin", {"0.00", "150,000.00", "", "0.00", "0.00", "0.00", "0.00"}},
        {"fldtunai", {"210,000.00", "60,000.00", "0.00", "95,000.00", "47,000.00", "30,000.00", "0.00"}},
        {"fldnontunai", {"0.00", "0.00", "40,000.00", "0.00", "0.00", "0.00", "20,000.00"}},
        {"fldkelompokpasien", {"Umum", "Perusahaan", "Perusahaan", "BPJS", "Umum", "non layanan", "non layanan"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        EXPECT_EQ(column(doc, c.column), c.values);
    }
    // Totals are the column sums: 278,000 = 200,000 + 70,000 + 8,000, 56,000 = 25,000 + 31,000,
    // 35,000 = 5,000 + 30,000, and 23,000 = 3,000 + 20,000. The paid and guarantor totals equal
    // the kasir report's.
    expectTexts(doc, {{"fldTKarcis", "70,000.00"},
                      {"fldTKonsul", "140,000.00"},
                      {"fldTTindakan", "278,000.00"},
                      {"fldTFarmasi", "56,000.00"},
                      {"fldTNlFarmasi", "35,000.00"},
                      {"fldTLaundry", "23,000.00"},
                      {"fldTDibayar", "502,000.00"},
                      {"fldTPenjamin", "150,000.00"},
                      {"fldTTunai", "442,000.00"},
                      {"fldTNonTunai", "60,000.00"}});
    // A second print filtered by ruangan "180", which, as in the receipt list, keeps only the two
    // registrations whose last room matches.
    recorder.clear();
    detail("", "180");
    EXPECT_EQ(column(onlyJob().document, "fldnoregistrasi"), (QStringList{"2412000001", "2412000003"}));
}

// --- a bill paid in several receipts and parts ------------------------------------------------

// March 2025, beside the December fixture: PD-R1 (general, Poli Dalam) owes 300,000 for a consultation
// of 250,000 without a recorded discount and a procedure of 50,000, paid in two receipts to Sri: 100,000
// in cash on the 3rd, then 50,000 in cash and 150,000 by card on the 4th (its last receipt). PD-R2
// (company, Melati) has a procedure of 200,000, a guarantor share of 120,000 and 80,000 to pay, received
// by Tono on a receipt whose cash and card rows carry no part of their own.
const char* kSeveralReceipts = R"sql(
INSERT INTO pasien_m (id, nocm, namapasien) VALUES (21, '0021', 'Rina'), (22, '0022', 'Sapto');
INSERT INTO pasiendaftar_t (norec, noregistrasi, tglregistrasi, tglpulang, nocmfk, objectruanganlastfk,
                            objectkelompokpasienlastfk, objectpegawaifk) VALUES
  ('PD-R1', '2503000001', '2025-03-03 08:00', '2025-03-03 12:00', 21, 180, 1, 1),
  ('PD-R2', '2503000002', '2025-03-04 08:00', '2025-03-04 12:00', 22, 160, 5, 1);
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk, objectpegawaifk) VALUES
  ('APD-R1', 'PD-R1', 180, 1), ('APD-R2', 'PD-R2', 160, 1);
INSERT INTO strukpelayanan_t (norec, nostruk, noregistrasifk, nocmfk, tglstruk, totalharusdibayar, totalprekanan,
                              nosbmlastfk) VALUES
  ('SP-R1', 'S-R1', 'PD-R1', 21, '2025-03-03 09:00', 300000, NULL, 'SBM-R1b'),
  ('SP-R2', 'S-R2', 'PD-R2', 22, '2025-03-04 09:00', 80000, 120000, 'SBM-R2');
INSERT INTO strukbuktipenerimaan_t (norec, nosbm, nostrukfk, tglsbm, totaldibayar, objectpegawaipenerimafk) VALUES
  ('SBM-R1a', 'K-R1a', 'SP-R1', '2025-03-03 10:00', 100000, 30),
  ('SBM-R1b', 'K-R1b', 'SP-R1', '2025-03-04 10:00', 200000, 30),
  ('SBM-R2', 'K-R2', 'SP-R2', '2025-03-04 11:00', 80000, 40);
INSERT INTO strukbuktipenerimaancarabayar_t (norec, nosbmfk, objectcarabayarfk, totaldibayar) VALUES
  ('SBMC-R1a', 'SBM-R1a', 1, 100000), ('SBMC-R1b1', 'SBM-R1b', 1, 50000), ('SBMC-R1b2', 'SBM-R1b', 2, 150000),
  ('SBMC-R2a', 'SBM-R2', 1, NULL), ('SBMC-R2b', 'SBM-R2', 2, NULL);
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, jumlah, hargajual, harganetto, hargadiscount, jasa,
                               strukfk) VALUES
  ('PP-R1', 'APD-R1', 501, 1, 250000, 250000, NULL, NULL, 'SP-R1'),
  ('PP-R2', 'APD-R1', 502, 1, 50000, 50000, 0, NULL, 'SP-R1'),
  ('PP-R3', 'APD-R2', 502, 1, 200000, 200000, 0, NULL, 'SP-R2');
)sql";

// Window covering the rows loaded by kSeveralReceipts; the SeveralReceipts cases pass it
// explicitly because the helpers default to kFrom and kTo.
const QString kMarchFrom = "2025-03-01 00:00:00";
const QString kMarchTo = "2025-03-31 23:59:59";

// Reuses the CashierReceipts print helpers on a fixture extended with the multi-receipt rows.
class SeveralReceipts : public CashierReceipts {
protected:
    // Suite-level setup: the base suite setup runs first, then the extra rows are loaded on top of
    // it once for the whole suite.
    static void SetUpTestSuite() {
        ReceiptsTest::SetUpTestSuite();
        testsupport::department::loadFixture(kSeveralReceipts);
    }
};

TEST_F(SeveralReceipts, EveryTotalCountsEachReceiptPartAndBillOnce) {
    // Received 380,000: 190,000 in cash and 190,000 by card (the receipt without parts halved);
    // the bills' 120,000 of guarantor share and 380,000 to pay, each bill once.
    const Texts totals = {{"fldTotalDibayar", "380,000.00"},
                          {"fldTotalPenjamin", "120,000.00"},
                          {"fldTotalHarusDibayar", "380,000.00"},
                          {"fldTotalTunai", "190,000.00"},
                          {"fldTotalNonTunai", "190,000.00"}};
    // 2503000001 has three rows, one part on its first receipt and two on its last; 2503000002 has
    // two rows, its cash and card parts.
    const QStringList regs = {"2503000001", "2503000001", "2503000001", "2503000002", "2503000002"};
    {
        SCOPED_TRACE("every receipt");
        // Designated initializers leave pegawai, dept and ruangan empty and move only the window.
        kasir({.to = kMarchTo, .from = kMarchFrom});
        const auto& doc = onlyJob().document;
        EXPECT_EQ(column(doc, "fldnoregistrasi"), regs);
        // The receipt whose parts carry no amount of their own is split evenly, 80,000 into 40,000
        // and 40,000.
        EXPECT_EQ(column(doc, "fldtotaldibayar"),
                  (QStringList{"100,000.00", "50,000.00", "150,000.00", "40,000.00", "40,000.00"}));
        // The amount due stands on each bill's first row only, so the 380,000 due is 300,000 +
        // 80,000 rather than a per-row repeat.
        EXPECT_EQ(column(doc, "fldtotalharusdibayar"), (QStringList{"300,000.00", "", "", "80,000.00", ""}));
        // Paid 380,000 = 100,000 + 50,000 + 150,000 + 40,000 + 40,000; cash 190,000 = 100,000 +
        // 50,000 + 40,000.
        expectTexts(doc, totals);
    }
    {
        SCOPED_TRACE("the older layout");
        recorder.clear();
        // The lama layout must yield the same totals from the same rows.
        lama({.to = kMarchTo, .from = kMarchFrom});
        expectTexts(onlyJob().document, totals);
    }
    {
        SCOPED_TRACE("per transaction");
        recorder.clear();
        // Empty filters are passed positionally so the window can be given as the last two
        // arguments.
        pertransaksi("", "", "", kMarchTo, kMarchFrom);
        EXPECT_EQ(column(onlyJob().document, "fldnoregistrasi"), regs);
        expectTexts(onlyJob().document, totals);
    }
    {
        SCOPED_TRACE("per transaction in detail");
        recorder.clear();
        detail("", "", "", kMarchTo, kMarchFrom);
        const auto& doc = onlyJob().document;
        // The consultation without a discount counts in full, on the bill's first row only.
        EXPECT_EQ(column(doc, "fldkonsul"), (QStringList{"250,000.00", "", "", "0.00", ""}));
        // fldTTindakan 250,000 is the first bill's 50,000 procedure plus the second bill's
        // 200,000.
        expectTexts(doc, {{"fldTKonsul", "250,000.00"},
                          {"fldTTindakan", "250,000.00"},
                          {"fldTDibayar", "380,000.00"},
                          {"fldTPenjamin", "120,000.00"},
                          {"fldTTunai", "190,000.00"},
                          {"fldTNonTunai", "190,000.00"}});
    }
}

TEST_F(SeveralReceipts, VisitUnitRowsTakeTheLastReceiptsShares) {
    apd({.to = kMarchTo, .from = kMarchFrom});
    const auto& doc = onlyJob().document;
    // PD-R1's 300,000 of lines under its last receipt, a quarter in cash; PD-R2's 200,000 halved.
    const std::map<QString, QString> rows = {
        {"2503000001 Poli Dalam", "75,000.00 225,000.00 300,000.00 0.00 300,000.00"},
        {"2503000002 Melati", "100,000.00 100,000.00 200,000.00 120,000.00 200,000.00"},
    };
    EXPECT_EQ(amountsByRow(doc), rows);
    // Sums of the rows: cash 175,000 = 75,000 + 100,000 and non-cash 325,000 = 225,000 + 100,000,
    // giving 500,000. This figure follows the lines' value, not the 380,000 received on the
    // receipts.
    expectTexts(doc, {{"fldTotalTunai", "175,000.00"},
                      {"fldTotalNonTunai", "325,000.00"},
                      {"fldTotalDibayar", "500,000.00"},
                      {"fldTotalPenjamin", "120,000.00"},
                      {"fldTotalHarusDibayar", "500,000.00"}});
}

// --- company receipts ---------------------------------------------------------------------------

TEST_F(CashierReceipts, CompanyBillsOfThePeriod) {
    struct Case {
        const char* what;
        QString to, pegawai, ruangan;
        QStringList rows;
    };
    // Only 2412000002 is a company bill in the December fixture. An end time within the last day
    // drops it, pegawai "3" alone drops it, and pegawai "1" keeps it only when combined with room
    // "160" rather than "180".
    const Case cases[] = {
        {"all", kTo, "", "", {"2412000002"}},
        {"a bare end date includes its day", "2024-12-31", "", "", {"2412000002"}},
        {"a bill dated after the period", "2024-12-31 15:00:00", "", "", {}},
        {"the registration's doctor", kTo, "3", "", {}},
        {"the last room", kTo, "1", "180", {}},
        {"doctor and room", kTo, "1", "160", {"2412000002"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        recorder.clear();
        // dokter stays "3" in every case while pegawai and ruangan vary.
        QString id = "Sri", from = kFrom, to = c.to, pegawai = c.pegawai, ruangan = c.ruangan, dokter = "3",
                view = "false";
        report_window::beginCall();
        defaultInstance<frmLaporanPenerimaanKasirPerusahaan>().CetakLaporanPenerimaanKasirPerusahaan(
            id, from, to, pegawai, ruangan, dokter, view);
        endRequest();
        ASSERT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
        EXPECT_EQ(onlyJob().printer, "Lap-Penerimaan");
        EXPECT_EQ(column(onlyJob().document, "fldnoregistrasi"), c.rows);
    }
    recorder.clear();
    // Unfiltered print whose single-row fields are checked below: fldsisaBayar 50,000 = 200,000
    // due minus 150,000 guarantor share.
    QString id = "Sri", from = kFrom, to = kTo, none, view = "false";
    defaultInstance<frmLaporanPenerimaanKasirPerusahaan>().CetakLaporanPenerimaanKasirPerusahaan(id, from, to, none,
                                                                                               none, none, view);
    expectTexts(onlyJob().document, {{"fldnamapasien", "Badu"},
                                     {"fldtotalharusdibayar", "200,000.00"},
                                     {"fldtotalppenjamin", "150,000.00"},
                                     {"fldsisaBayar", "50,000.00"},
                                     {"txtKasir", "Sri"}});
}

// --- registration, consultation and clinic procedures -------------------------------------------

class ClinicReceipts : public ReceiptsTest {
protected:
    // Passes the period's last day without a time as the end, together with a fixed id and view.
    void registration(QString pegawai = "", QString dept = "") {
        QString id = "Sri", from = kFrom, to = "2024-12-31", view = "false";
        report_window::beginCall();
        defaultInstance<frmLaporanPenerimaanPendaftaranKonsul>().Cetak(id, from, to, pegawai, dept, view);
        endRequest();
    }
    // from can be overridden so a case can start late in the period and receive nothing.
    void procedures(QString pegawai = "", QString dept = "", QString from = kFrom, QString to = "2024-12-31") {
        QString id = "Sri", view = "false";
        report_window::beginCall();
        defaultInstance<frmLaporanPenerimaanTindakanPoli>().Cetak(id, from, to, pegawai, dept, view);
        endRequest();
    }
};

TEST_F(ClinicReceipts, RegistrationFeesCountLinesAndConsultationFeesPerRoom) {
    struct Case {
        const char* what;
        QString pegawai, dept;
        QStringList rooms, counts, fees, doctors;
        QString names;
    };
    // pegawai accepts a comma-separated list. txtNamaKasir is empty without it, and otherwise
    // starts with a space and joins the names with ", " in list order.
    const Case cases[] = {
        // A registration-fee line of quantity 2 counts once; rooms with other products only stay, at 0.
        {"all cashiers: no names", "", "", {"Melati", "Poli Anak", "Poli Dalam"}, {"0", "0", "1"},
         {"0.00", "0.00", "20,000.00"}, {"0.00", "0.00", "40,000.00"}, ""},
        {"one cashier", "3", "", {"Poli Anak", "Poli Dalam"}, {"0", "1"}, {"0.00", "20,000.00"},
         {"0.00", "40,000.00"}, " Sri Wahyuni"},
        {"two cashiers", "3,4", "", {"Melati", "Poli Anak", "Poli Dalam"}, {"0", "0", "1"},
         {"0.00", "0.00", "20,000.00"}, {"0.00", "0.00", "40,000.00"}, " Sri Wahyuni, Tono"},
        {"a department", "", "16", {"Melati"}, {"0"}, {"0.00"}, {"0.00"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        recorder.clear();
        registration(c.pegawai, c.dept);
        ASSERT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
        EXPECT_EQ(onlyJob().printer, "Lap-Kasir");
        const auto& doc = onlyJob().document;
        EXPECT_EQ(column(doc, "fldnamaruangan"), c.rooms);
        EXPECT_EQ(column(doc, "fldjumlahpendaftaran"), c.counts);
        EXPECT_EQ(column(doc, "fldpendaftaran"), c.fees);
        EXPECT_EQ(column(doc, "flddokter"), c.doctors);
        // txtKasir echoes the id, separately from the list of filtered cashier names.
        expectTexts(doc, {{"txtNamaKasir", c.names}, {"txtKasir", "Sri"}});
    }
}

TEST_F(ClinicReceipts, ProceduresPerRoomAndOnePharmacyRow) {
    // The department narrows only the clinic rooms, and the Farmasi row always stays; with a late
    // start it shows quantity 0 and a blank total.
    struct Case {
        const char* what;
        QString pegawai, dept, from;
        QStringList rooms, qty, totals;
    };
    // Pharmacy: PD-E's prescription 31,000, PD-C's chronic prescription (BPJS) 95,000, the sale 30,000.
    // Poli Dalam: the 50,000 ticket, whose discount is null, counts with its whole amount.
    const Case cases[] = {
        {"all", "", "", kFrom, {"Farmasi", "Melati", "Poli Anak", "Poli Dalam"}, {"3", "2", "2", "1"},
         {"156,000.00", "200,000.00", "108,000.00", "50,000.00"}},
        {"the department narrows the rooms only", "", "18", kFrom, {"Farmasi", "Poli Anak", "Poli Dalam"},
         {"3", "2", "1"}, {"156,000.00", "108,000.00", "50,000.00"}},
        {"one cashier", "4", "", kFrom, {"Farmasi", "Melati", "Poli Anak"}, {"1", "2", "1"},
         {"31,000.00", "200,000.00", "8,000.00"}},
        {"nothing received: the pharmacy row stays", "", "", "2024-12-31 17:00:00", {"Farmasi"}, {"0"}, {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        recorder.clear();
        procedures(c.pegawai, c.dept, c.from);
        ASSERT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
        EXPECT_EQ(onlyJob().printer, "Lap-Kasir");
        const auto& doc = onlyJob().document;
        EXPECT_EQ(column(doc, "fldnamaruangan"), c.rooms);
        EXPECT_EQ(column(doc, "fldqty"), c.qty);
        EXPECT_EQ(column(doc, "fldtotal"), c.totals);
    }
    recorder.clear();
    // Cashiers "3,4" together give the unfiltered totals: quantity 8 = 3 + 2 + 2 + 1 and 514,000 =
    // 156,000 + 200,000 + 108,000 + 50,000.
    procedures("3,4");
    expectTexts(onlyJob().document,
                {{"txtNamaKasir", " Sri Wahyuni, Tono"}, {"fldTotalQty", "8"}, {"fldTotalTotal", "514,000.00"}});
}

} // namespace
} // namespace receiptstest
