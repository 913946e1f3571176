// The posted-journal summary and its detail, whose journal number names the
// kind of journal and the source records it reads.
#include "departments/finance/accounting/frmLaporanJurnalDetailRev.h"
#include "departments/finance/accounting/frmLaporanJurnalRev.h"
#include "tests/departments/finance/accounting_fixture.h"

namespace accountingtest {
namespace {

using report_window::defaultInstance;
using report_window::lastOutcome;

// Both helpers drive one request through a window's default instance with fixed arguments, and
// return the document only when exactly one job was recorded.
class PostedJournals : public AccountingTest {
protected:
    const platform::document::RenderedDocument* summary(QString noJurnal) {
        recorder.clear();
        report_window::beginCall();
        // Only the journal number varies. akhir is "x", yet the printed dates below still come
        // from awal.
        QString awal = "2024-12-02 00:00:00", akhir = "x", deskripsi = "Jurnal Pendapatan 2 Desember",
                posted = "POST-2412-01", nama = "Sri Wahyuni", view = "false";
        defaultInstance<frmLaporanJurnalRev>().CetakLaporanJurnal(noJurnal, awal, akhir, deskripsi, posted,
                                                                  nama, view);
        endRequest();
        return recorder.jobs().size() == 1 ? &recorder.jobs().front().document : nullptr;
    }
    const platform::document::RenderedDocument* detail(QString noJurnal, QString typeDetail) {
        recorder.clear();
        report_window::beginCall();
        // Between calls, only the number and the detail type vary.
        QString awal = "2024-12-02", akhir, ruangan = "x", nama = "Sri Wahyuni", view = "false";
        defaultInstance<frmLaporanJurnalDetailRev>().CetakLaporanJurnal(noJurnal, awal, akhir, typeDetail,
                                                                        ruangan, nama, view);
        endRequest();
        return recorder.jobs().size() == 1 ? &recorder.jobs().front().document : nullptr;
    }
};

// The summary rows are compared in printed order, so the accounts come out by account number. The
// heading comes from deskripsi and txtNoPosted from the posted argument.
TEST_F(PostedJournals, SummaryOneRowPerAccount) {
    const auto* doc = summary("2412PN-00001");
    ASSERT_NE(doc, nullptr) << lastOutcome().reason.toStdString();
    EXPECT_EQ(rowsOf(*doc, {"fldnoaccount", "fldnamaaccount", "fldhargasatuand", "fldhargasatuank"}),
              (QStringList{"1101|Kas|520,000.00|0.00", "4101|Pendapatan Tindakan|0.00|490,000.00",
                           "4102|Pendapatan Obat|0.00|35,000.00"}));
    expectTexts(*doc, {{"txtJudul", "Jurnal Pendapatan 2 Desember"},
                       {"txtNoPosted", "POST-2412-01"},
                       {"txtTanggal", "02/12/2024"},
                       {"txtBulan", "12-2024"},
                       {"txtNamaPrinted", "Sri Wahyuni"},
                       {"txtNamaRs", "Rumah Sakit Umum Daerah Velmara"}});
    EXPECT_EQ(recorder.jobs().front().printer, "Lap-Jurnal");
    // A number that no entry carries prints an empty summary.
    const auto* none = summary("2412PN-99999");
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(column(*none, "fldnoaccount").isEmpty());
}

// The number picks the kind and so the title. The detail type matters only as the exact upper-case
// BEDAHARGA: "bedaharga" gives the same rows as an empty type.
TEST_F(PostedJournals, DetailByTheKindTheNumberNames) {
    struct Case {
        QString noJurnal, typeDetail;
        QString title;
        QStringList rows; // noMR|namaruangan|namapasien|namaaccount|hargaPP|Total
    };
    const QString harian = "RINCIAN JURNAL PENDAPATAN HARIAN";
    const QStringList daily = {"OB2412001|Poli Dalam|Pembeli Umum|Pendapatan Obat|15,000.00|31,000.00",
                               "R01/0001|Poli Dalam|Ani|Pendapatan Tindakan|100,000.00|100,000.00",
                               "R02/0002|IGD|Budi|Pendapatan Tindakan|200,000.00|400,000.00"};
    // 2412PN-00002 is of the daily kind but has no lines, so it prints under the daily title with
    // no rows.
    const Case cases[] = {
        // service and over-the-counter lines ("OB" sales only)
        {"2412PN-00001", "", harian, daily},
        {"2412PN-00001", "bedaharga", harian, daily},
        // the lines whose posted amount differs from price times quantity plus jasa
        {"2412PN-00001",
         "BEDAHARGA",
         harian,
         {"R01/0001|Poli Dalam|Ani|Pendapatan Tindakan|90,000.00|90,000.00"}},
        {"2412PN-00002", "", harian, {}},
        {"2412PN-00003",
         "",
         "RINCIAN JURNAL PENDAPATAN NON TUNAI",
         // a payment whose receipt has no bill: room "-", no patient
         {"R01/0001|Poli Dalam|Ani|Pendapatan Tindakan|10,000.00|10,000.00",
          "R02/0002|IGD|Budi|Piutang Perusahaan -> PT Maju|150,000.00|150,000.00",
          "R03/0003|Melati|Cici|Piutang Perusahaan|800,000.00|800,000.00", "|-||Kas|25,000.00|25,000.00"}},
        {"2412KS-00001",
         "",
         "RINCIAN JURNAL PENERIMAAN KAS",
         {"KW-001|||Kas|25,000.00|25,000.00", "KW-002|IGD|Budi|Kas|50,000.00|50,000.00"}},
        {"2412RS-00001",
         "",
         "RINCIAN JURNAL HUTANG DAGANG",
         {"PB-001|Melati|PT Farma|Hutang Dagang|1,200,000.00|1,200,000.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.noJurnal + "/" + c.typeDetail).toStdString());
        const auto* doc = detail(c.noJurnal, c.typeDetail);
        ASSERT_NE(doc, nullptr) << lastOutcome().reason.toStdString();
        EXPECT_EQ(rowsOf(*doc, {"fldnoMR", "fldnamaruangan", "fldnamapasien", "fldnamaaccount", "fldhargaPP",
                                "fldTotal"}),
                  sorted(c.rows));
        // The detail prints its date with hyphens, 02-12-2024, where the summary uses slashes.
        expectTexts(*doc,
                    {{"txtJudul", c.title}, {"txtTanggal", "02-12-2024"}, {"txtNamaPrinted", "Sri Wahyuni"}});
    }
}

// The price-difference detail also fills fldketeranganlainnya and fldprodukfk, here for the single
// R01 line.
TEST_F(PostedJournals, PriceDifferencesOrderedByAccountName) {
    const auto* doc = detail("2412PN-00001", "BEDAHARGA");
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(column(*doc, "fldketeranganlainnya"), QStringList{"Tindakan EKG"});
    EXPECT_EQ(column(*doc, "fldprodukfk"), QStringList{"501"});
}

// Printing a valid detail first means a document left over from it cannot satisfy the checks that
// follow.
TEST_F(PostedJournals, NumberOfNoKindPrintsNothing) {
    // Lower-case kind letters, a number too short, another serial: no kind, and never an earlier query.
    ASSERT_NE(detail("2412PN-00001", ""), nullptr);
    // Each number fails differently: lower-case kind letters, a number too short, serial 00005
    // under PN, the letters XX, and an empty number. All of them end with kNoData and no delivery.
    for (const QString number : {"2412pn-00001", "PN001", "2412PN-00005", "2412XX-00001", ""}) {
        SCOPED_TRACE(number.toStdString());
        EXPECT_EQ(detail(number, ""), nullptr);
        EXPECT_FALSE(lastOutcome().delivered);
        EXPECT_EQ(lastOutcome().reason, report_window::kNoData);
    }
}

// kindOf reads characters five and six, counted from one, and the last five characters. For
// example, "2412PN-00003" gives PN and 00003, hence NonCashRevenue.
TEST(PostedJournalKinds, ReadFromCharactersFiveToSixAndTheLastFive) {
    using Kind = frmLaporanJurnalDetailRev::Kind;
    // The first four characters and the hyphen do not matter, as ABCDPN00002 and 2412PN00004 show,
    // but the serial does: KS with 00002 is None.
    const std::pair<QString, Kind> cases[] = {
        {"2412PN-00001", Kind::DailyRevenue},
        {"ABCDPN00002", Kind::DailyRevenue},
        {"2412PN-00003", Kind::NonCashRevenue},
        {"2412PN00004", Kind::NonCashRevenue},
        {"2412KS-00001", Kind::CashReceipts},
        {"2412KS-00002", Kind::None},
        {"2412RS-00001", Kind::TradePayables},
        {"2412rs-00001", Kind::None},
        {"PN001", Kind::None},
        {"1234PN", Kind::None},
    };
    for (const auto& [number, kind] : cases)
        EXPECT_EQ(frmLaporanJurnalDetailRev::kindOf(number), kind) << number.toStdString();
}

} // namespace
} // namespace accountingtest
