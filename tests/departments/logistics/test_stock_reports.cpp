// The stock reports: the inventory recap with its room text, the room stock
// per product, price and room, the stock card history with its signatory,
// and the two opname reports with their receipt detail rows.
#include "departments/logistics/StockReports.h"
#include "platform/desktop/MessageBox.h"
#include "tests/departments/logistics/LogisticsFixture.h"

namespace logisticstest {
namespace {

using StockReports = LogisticsTest;

TEST_F(StockReports, TheInventoryRecapNamesItsRoomOrAll) {
    struct Case {
        QString from, to, room;
        QString roomText;
        QStringList products;
    };
    const std::vector<Case> cases = {
        {"2024-03-01", "2024-03-31", "50", "Gudang Farmasi", {"Kasa"}},
        // all rooms: the room of the first row
        {"2024-03-01", "2024-03-31", "", "", {"Kasa", "Spuit"}},
        {"2024-03-01", "2024-03-31", "62", "ALL", {}},
        {"2024-04-01", "2024-04-30", "", "ALL", {}},
        // the closing late on the last day is in the period
        {"2024-03-01", "2024-03-31 23:59", "60", "Depo IGD", {"Spuit"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room.toStdString() + " " + c.to.toStdString());
        QString from = c.from, to = c.to, room = c.room, view = "false", user = "sri.gudang";
        const auto outcome =
            print<frmCetakLaporanPersediaan>(&frmCetakLaporanPersediaan::Cetak, from, to, room, view, user);
        ASSERT_TRUE(outcome.delivered) << outcome.reason.toStdString();
        const auto& job = onlyJob();
        EXPECT_EQ(job.printer, "Laporan-A4");
        QStringList products = job.document.textsOf("fldNamaProduk");
        products.sort();
        EXPECT_EQ(products, c.products);
        if (!c.roomText.isEmpty())
            EXPECT_EQ(job.document.textOf("txtRuangan"), c.roomText);
        else
            EXPECT_TRUE(
                QStringList({"Gudang Farmasi", "Depo IGD"}).contains(job.document.textOf("txtRuangan")));
        // month and year of the start alone
        EXPECT_EQ(job.document.textOf("txtPeriode"),
                  c.from.startsWith("2024-03") ? "Maret 2024" : "April 2024");
    }
}

TEST_F(StockReports, TheRoomStockGroupsByProductPriceAndRoom) {
    QString room = "", view = "false", user = "sri.gudang";
    ASSERT_TRUE(print<frmCetakStokRuangan>(&frmCetakStokRuangan::Cetak, room, view, user).delivered);
    const auto& doc = onlyJob().document;
    QStringList rows;
    const QStringList rooms = doc.textsOf("fldNamaRuangan"), products = doc.textsOf("fldNamaProduk"),
                      quantities = doc.textsOf("fldQtyProduk"), prices = doc.textsOf("fldHargaNetto1"),
                      totals = doc.textsOf("fldTotal");
    for (int i = 0; i < rooms.size(); ++i)
        rows << rooms[i] + "|" + products[i] + "|" + quantities[i] + "|" + prices[i] + "|" + totals[i];
    rows.sort();
    // Kasa at two prices; Spuit of two receipts at one price; the row without an origin is left out.
    EXPECT_EQ(rows, QStringList({"Depo IGD|Spuit|15|2,000.00|30,000.00",
                                 "Gudang Farmasi|Handscoon|-1|500.00|-500.00",
                                 "Gudang Farmasi|Kasa|2|16,000.00|32,000.00",
                                 "Gudang Farmasi|Kasa|6|15,000.00|90,000.00"}));
    // The product code is the product's id.
    EXPECT_TRUE(doc.textsOf("fldKdProduk").contains("1"));

    room = "60";
    ASSERT_TRUE(print<frmCetakStokRuangan>(&frmCetakStokRuangan::Cetak, room, view, user).delivered);
    EXPECT_EQ(onlyJob().document.textsOf("fldNamaProduk"), QStringList({"Spuit"}));
}

TEST_F(StockReports, TheHistoryPrintsItsIdsRowsAndItsSignatory) {
    QString from = "2024-03-01", to = "2025-12-31", id = "H-1", view = "false", user = "sri.gudang";
    ASSERT_TRUE(print<frmCetakRiwayatPenerimaandanPengeluaran>(
                    &frmCetakRiwayatPenerimaandanPengeluaran::Cetak, from, to, id, view, user)
                    .delivered);
    const auto& doc = onlyJob().document;
    EXPECT_EQ(doc.textsOf("fldTtlAkhir"), QStringList({"20,000.00", "15,000.00"}));
    expectTexts(doc, {{"txtPeriode", "Maret 2024"},
                      {"txtNamaPejabat", "Rudi Hartono"},
                      {"txtNipPejabat", "285285"},
                      {"txtJabatanPejabat", "Kepala Gudang"},
                      {"txtPrintedBy", "sri.gudang"}});

    // Without the signatory in that position, the three texts are dashes.
    testsupport::exec("UPDATE pegawai_m SET objectjabataninternalfk = 7 WHERE id = 285");
    id = "H-2";
    const auto outcome = print<frmCetakRiwayatPenerimaandanPengeluaran>(
        &frmCetakRiwayatPenerimaandanPengeluaran::Cetak, from, to, id, view, user);
    testsupport::exec("UPDATE pegawai_m SET objectjabataninternalfk = 853 WHERE id = 285");
    ASSERT_TRUE(outcome.delivered);
    expectTexts(onlyJob().document,
                {{"txtNamaPejabat", "-"}, {"txtNipPejabat", "-"}, {"txtJabatanPejabat", "-"}});
    EXPECT_EQ(onlyJob().document.textsOf("fldNamaProduk"), QStringList({"Spuit"}));
}

QStringList opnameRows(const platform::document::RenderedDocument& doc, const char* quantity) {
    QStringList rows;
    const QStringList products = doc.textsOf("fldNamaProduk"), expiry = doc.textsOf("fldTglKadaluarsa"),
                      quantities = doc.textsOf(quantity), prices = doc.textsOf("fldHargaNetto1"),
                      totals = doc.textsOf("fldTotal");
    for (int i = 0; i < products.size(); ++i)
        rows << products[i] + "|" + expiry[i] + "|" + quantities[i] + "|" + prices[i] + "|" + totals[i];
    rows.sort();
    return rows;
}

TEST_F(StockReports, TheBookOpnameMatchesReceiptDetailsByClosingReceiptAndProduct) {
    QString from = "2024-03-01", to = "2024-03-31", room = "50", view = "false", user = "sri.gudang";
    ASSERT_TRUE(print<frmCetakStokOpname>(&frmCetakStokOpname::Cetak, from, to, room, view, user).delivered);
    const auto& doc = onlyJob().document;
    // OP-1 has two detail rows of its receipt and product (two expiry dates);
    // OP-2 none: once, without an expiry date; OP-3 its own receipt's.
    EXPECT_EQ(opnameRows(doc, "fldQtyProdukSystem"),
              QStringList({"Kasa|01-01-2026|10|1,000.00|10,000.00", "Kasa|01-01-2026|4|1,000.00|4,000.00",
                           "Kasa|01-06-2026|10|1,000.00|10,000.00", "Spuit||5|2,000.00|10,000.00"}));
    EXPECT_EQ(doc.textOf("txtPeriode"), "Maret 2024");

    // Without a room the closing without lines gives one row of its own.
    room = "";
    ASSERT_TRUE(print<frmCetakStokOpname>(&frmCetakStokOpname::Cetak, from, to, room, view, user).delivered);
    EXPECT_EQ(onlyJob().document.textsOf("fldNamaProduk").size(), 6);
    EXPECT_EQ(onlyJob().document.textsOf("fldNamaProduk").count(""), 1);
}

TEST_F(StockReports, TheCountedOpnameFoldsReceiptsAndNamesThePeriodByItsEnd) {
    QString from = "2024-01-15", to = "2024-03-31", room = "50", view = "false", user = "sri.gudang";
    ASSERT_TRUE(
        print<frmCetakStokOpnameRev>(&frmCetakStokOpnameRev::Cetak, from, to, room, view, user).delivered);
    const auto& doc = onlyJob().document;
    // OP-1 and OP-3 (two receipts of other dates) fold at expiry date 01-01-2026:
    // quantities, prices and totals added.
    EXPECT_EQ(opnameRows(doc, "fldQtyProdukReal"),
              QStringList({"Kasa|01-01-2026|13|2,000.00|13,000.00", "Kasa|01-06-2026|9|1,000.00|9,000.00",
                           "Spuit||5|2,000.00|10,000.00"}));
    expectTexts(doc, {{"txtPeriode", "Maret 2024"},
                      {"txtNamaRs", "Rumah Sakit Umum Daerah Velmara"},
                      {"txtAlamatRs", "Jl. Merdeka No. 10, 40111"},
                      {"txtTelpRs", "Tlpn. (022) 555-0100, Fax. (022) 555-0101"}});
}

TEST_F(StockReports, AFailingStepShowsTheErrorBoxAndPrintsNothing) {
    QStringList boxes;
    platform::desktop::setMessageBoxObserver(
        [&](const QString& text, const QString&, platform::desktop::Icon) { boxes << text; });
    QString from = "bukan tanggal", to = "2024-03-31", room = "", view = "false", user = "u";
    const auto outcome =
        print<frmCetakLaporanPersediaan>(&frmCetakLaporanPersediaan::Cetak, from, to, room, view, user);
    room = "abc";
    from = "2024-03-01";
    const auto badRoom =
        print<frmCetakStokOpnameRev>(&frmCetakStokOpnameRev::Cetak, from, to, room, view, user);
    platform::desktop::setMessageBoxObserver({});
    EXPECT_FALSE(outcome.delivered);
    EXPECT_FALSE(badRoom.delivered);
    EXPECT_TRUE(recorder.jobs().isEmpty());
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_TRUE(boxes[0].startsWith("13 ")) << boxes[0].toStdString();
    // the report engine runs the query: its error number and the database's message
    EXPECT_TRUE(boxes[1].startsWith("20500 ") && boxes[1].contains("abc")) << boxes[1].toStdString();
}

} // namespace
} // namespace logisticstest
