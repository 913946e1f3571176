// The logistics router: every row's reply and the call it hands the windows,
// the pairs as the router reads them, the copy count of the labels, the rows
// of a letter whose order does not exist, and the stock-taking file action.
#include "departments/logistics/frmLogistik.h"
#include "platform/desktop/FileDialog.h"
#include "platform/desktop/MessageBox.h"
#include "tests/departments/logistics/LogisticsFixture.h"
#include "tests/support/department/RouterTable.h"

#include <QFile>

namespace logisticstest {
namespace {

using testsupport::department::replyBody;
using Case = testsupport::department::RouterCase;

const QString kVdk = R"({"Status":"Sedang Dicetak!!","by":"vdk@tarnel"})";
const QString kTarnel = R"({"Status":"Sedang Dicetak!!","by":"@tarnel"})";
const QString kOk = R"({"Status":"Ok!!"})";
const QString kError = R"({"Status":"Error"})";
const QString kMissing = R"({"Status":"Error","Message":"Parameter tidak lengkap"})";
const QString kBadCount = R"({"Status":"Error","Message":"Jumlah cetak tidak valid"})";
const QString kNoOrder = R"({"Status":"Error","Message":"Data tidak ditemukan"})";

// Every test here asks through the Logistik entry, with this fixture's printers. TearDown clears
// the file dialog answer and the message box observer before the base teardown, because the
// lambdas a test installs capture its locals by reference and must not be called once the test has
// ended.
class Router : public testsupport::department::RouterTestOn<LogisticsTest, kPrinters, false> {
protected:
    void TearDown() override {
        platform::desktop::setFileDialogAnswer({});
        platform::desktop::setMessageBoxObserver({});
        RouterTestOn::TearDown();
    }
    // Stands in for the windows: records each call and delivers.
    void recordCalls() { table.standIn(); }
    // Returns the raw reply bytes for one query. Without recordCalls() the table runs the real
    // windows, which is what the unknown-order and failed-print tests rely on.
    QByteArray logistik(const QString& query) { return table.request(frmLogistik::Logistik, query); }
};

// One action of the router. reply points at one of the reply constants above, and call is the
// exact recorded call for kAllPairs, or nullptr when the test builds the call itself.
struct Row {
    const char* key;
    const QString* reply;
    const char* call; // the call with p0 = "v0" and p1..p11 = "a1".."a11"
};

// The rows, in the router's order. cetak-bukti-order and cetak-daftar-pengeluaran-barang expect
// the same call. Only cetak-struk-retur and cetak-label-etiket answer kTarnel; the rest answer
// kVdk.
const Row kRows[] = {
    {"cetak-rincian-penerimaan", &kVdk, "frmCetakBuktiPenerimaanBarang.Cetak(a1, a2, a3)"},
    {"cetak-bukti-penerimaan", &kVdk,
     "frmCetakBuktiPenerimaanBarang2.Cetak(v0, a1, a2, a3, a4, a5, a6, a7, a8, a9)"},
    {"cetak-bukti-pengeluaran", &kVdk,
     "frmCetakBuktiPengeluaranBarang.Cetak(v0, a1, a2, a3, a4, a5, a6, a7, a8, a9)"},
    {"cetak-bukti-order-rev", &kVdk,
     "frmCetakBuktiOrderBarang.Cetak(v0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11)"},
    {"cetak-rekap-pengeluaran", &kVdk, "frmCetakRekapPengeluaranBarang.Cetak(a1, a2, a3, a4)"},
    {"cetak-rekap-penerimaan", &kVdk, "frmCetakRekapPenerimaanBarang.Cetak(a1, a2, a3, a4)"},
    {"cetak-struk-retur", &kTarnel, "frmCetakFarmasiRetur.cetakStrukRetur(a1, a2, a3)"},
    {"cetak-label-etiket", &kTarnel, nullptr}, // a2 is no number: the copy count 0 (below)
    {"cetak-stokopname", &kVdk, "frmCetakStokOpname.Cetak(a1, a2, a3, a4, a5)"},
    {"cetak-SPPB", &kVdk, "frmCetakSPPB.Cetak(a1, a2)"},
    {"cetak-usulanpermintaanbarang", &kVdk, "frmCetakUsulanPermintaanBarang.Cetak(a1, a2)"},
    {"cetak-rekap-amprahan", &kVdk, "frmCetakRekapAmprah.Cetak(a1, a2, a3, a4)"},
    {"upload-file-so", &kVdk, "frmLogistik.uploadFileSo()"},
    {"cetak-usulanpelaksanaankegiatan", &kVdk, "frmCetakUsulanPelaksanaanKegiatan.Cetak(a1, a2)"},
    {"cetak-hps", &kVdk, "frmCetakHargaPerkiraanSendiri.Cetak(a1, a2)"},
    {"cetak-riwayatpersediaan", &kVdk, "frmCetakRiwayatPenerimaandanPengeluaran.Cetak(a1, a2, a3, a4, a5)"},
    {"cetak-spk", &kVdk, "frmCetakSPK.Cetak(a1, a2)"},
    {"cetak-rekappersediaan", &kVdk, "frmCetakLaporanPersediaan.Cetak(a1, a2, a3, a4, a5)"},
    {"cetak-stokruangan", &kVdk, "frmCetakStokRuangan.Cetak(a1, a2, a3)"},
    {"cetak-stokopname2", &kVdk, "frmCetakStokOpnameRev.Cetak(a1, a2, a3, a4, a5)"},
    {"cetak-bukti-pengeluaran-paket", &kVdk, "frmCetakBuktiPengeluaranBarang.CetakPaket(a1, a2, a3)"},
    {"cetak-daftar-pengeluaran-barang", &kVdk,
     "frmCetakDaftarPengeluaranBarang.Cetak(a1, a2, a3, a4, a5, a6)"},
    {"cetak-bukti-order", &kVdk, "frmCetakDaftarPengeluaranBarang.Cetak(a1, a2, a3, a4, a5, a6)"},
};

// Appended to a key, the leading "=v0" gives the action pair the value v0, and the pairs a..k give
// a1..a11. Values are read by position, so the letters only make well-formed pairs. Twelve values
// cover the widest row, cetak-bukti-order-rev.
const QString kAllPairs = "=v0&a=a1&b=a2&c=a3&d=a4&e=a5&f=a6&g=a7&h=a8&i=a9&j=a10&k=a11";

TEST_F(Router, EveryRowAnswersAndCallsWithItsPairs) {
    // 23 rows plus the probe must make 24, so a row added or dropped fails here before the table
    // is compared.
    ASSERT_EQ(std::size(kRows) + 1, 24u); // and the connection probe
    recordCalls();
    // The probe still answers kOk and makes no call when it carries every pair.
    std::vector<Case> cases = {{"cek-konek" + kAllPairs, kOk, {}}};
    for (const Row& row : kRows)
        cases.push_back(
            {row.key + kAllPairs, *row.reply, {row.call ? row.call : "frmFarmasiApotik.cetakEtiket(a1, 0)"}});
    table.expect(frmLogistik::Logistik, cases);
}

TEST_F(Router, AProcurementLetterOfAnUnknownOrderAnswersError) {
    // The real windows run here, so the order "a1", read from p1, is unknown to each of these five
    // letters, and every one answers kNoOrder.
    for (const char* key : {"cetak-SPPB", "cetak-usulanpermintaanbarang", "cetak-usulanpelaksanaankegiatan",
                            "cetak-hps", "cetak-spk"})
        EXPECT_EQ(logistik(QString(key) + kAllPairs), replyBody(kNoOrder)) << key;
}

TEST_F(Router, RequestsAndReplies) {
    recordCalls();
    const QString spk = "frmCetakSPK.Cetak";
    const QString etiket = "frmFarmasiApotik.cetakEtiket";
    const QString proof = "frmCetakBuktiPenerimaanBarang2.Cetak";
    // The empty query gives an empty reply. The probe key must match exactly and come first, so
    // the other casing and the leading "&" answer kError. A value ends at its second "=", so
    // "77=x" gives 77. Pairs without "=" answer kMissing. The label copy count rounds half to
    // even, so 2.5 gives 2 and 3.5 gives 4. Text gives 0, and 40000 gives kBadCount.
    const std::vector<Case> cases = {
        {"", "", {}},
        {"cek-konek", kOk, {}},
        {"cek-konek=1&x=2", kOk, {}},
        {"Cek-konek", kError, {}},
        {"&cek-konek", kError, {}},
        {"tidak-ada=1", kError, {}},
        // Values by position, whatever the keys; cut at a second "=".
        {"cetak-spk=1&a=77&b=false", kVdk, {spk + "(77, false)"}},
        {"cetak-spk=1&x=77&y=false", kVdk, {spk + "(77, false)"}},
        {"cetak-spk=1&a=77=x&b=", kVdk, {spk + "(77, )"}},
        {"cetak-spk=1&77&false", kMissing, {}},
        // Row 3 takes its view from the action pair; without "=" it has none.
        {"cetak-bukti-penerimaan=false&a=T&b=1&c=2&d=3&e=J1&f=J2&g=J3&h=&i=u",
         kVdk,
         {proof + "(false, T, 1, 2, 3, J1, J2, J3, , u)"}},
        {"cetak-bukti-penerimaan=&a=T&b=1&c=2&d=3&e=J1&f=J2&g=J3&h=&i=u",
         kVdk,
         {proof + "(, T, 1, 2, 3, J1, J2, J3, , u)"}},
        {"cetak-bukti-penerimaan&a=T&b=1&c=2&d=3&e=J1&f=J2&g=J3&h=&i=u", kMissing, {}},
        // Row 5 needs twelve pairs; a thirteenth is never read.
        {"cetak-bukti-order-rev=false&a=1&b=2&c=3&d=4&e=5&f=6&g=7&h=8&i=9&j=10", kMissing, {}},
        {"cetak-bukti-order-rev=false&a=1&b=2&c=3&d=4&e=5&f=6&g=7&h=8&i=9&j=10&k=11&l=12",
         kVdk,
         {"frmCetakBuktiOrderBarang.Cetak(false, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11)"}},
        // The labels' copy count, from p2.
        {"cetak-label-etiket=1&a=SR-1&b=2", kTarnel, {etiket + "(SR-1, 2)"}},
        {"cetak-label-etiket=1&a=SR-1&b=2.5", kTarnel, {etiket + "(SR-1, 2)"}},
        {"cetak-label-etiket=1&a=SR-1&b=3.5", kTarnel, {etiket + "(SR-1, 4)"}},
        {"cetak-label-etiket=1&a=SR-1&b=0", kTarnel, {etiket + "(SR-1, 0)"}},
        {"cetak-label-etiket=1&a=SR-1&b=abc", kTarnel, {etiket + "(SR-1, 0)"}},
        {"cetak-label-etiket=1&a=SR-1&b=40000", kBadCount, {}},
        {"cetak-label-etiket=1&a=SR-1", kMissing, {}},
        // Rows 23 and 24: the same list.
        {"cetak-bukti-order=1&a=OR-1&b=X&c=Y&d=N&e=false&f=u",
         kVdk,
         {"frmCetakDaftarPengeluaranBarang.Cetak(OR-1, X, Y, N, false, u)"}},
        {"cetak-daftar-pengeluaran-barang=1&a=OR-1&b=X&c=Y&d=N&e=false&f=u",
         kVdk,
         {"frmCetakDaftarPengeluaranBarang.Cetak(OR-1, X, Y, N, false, u)"}},
    };
    table.expect(frmLogistik::Logistik, cases);
}

TEST_F(Router, AFailedOrSkippedPrintAnswersError) {
    // Through the real windows: a receipt that does not exist, a stock report
    // on a bound that is no date.
    EXPECT_EQ(logistik("cetak-bukti-penerimaan=false&a=TR-99&b=&c=&d=&e=&f=&g=&h=&i=u"),
              replyBody(R"({"Status":"Error","Message":"Data tidak ditemukan"})"));
    // The unknown receipt's error leaves no print job behind.
    EXPECT_TRUE(recorder.jobs().isEmpty());
    // The stock report's bound "x" is no date, so this print fails. Only the status is checked,
    // because the message text may vary.
    const QByteArray failed = logistik("cetak-stokopname=1&a=x&b=2024-03-31&c=&d=false&e=u");
    EXPECT_TRUE(failed.contains(R"("Status":"Error")")) << failed.toStdString();
    // A receipt that exists, with view "false", prints exactly one job on the logistics printer.
    EXPECT_EQ(logistik("cetak-bukti-penerimaan=false&a=TR-1&b=1&c=&d=&e=&f=&g=&h=&i=u"), replyBody(kVdk));
    ASSERT_EQ(recorder.jobs().size(), 1);
    EXPECT_EQ(recorder.jobs().front().printer, "Gudang-A4");
}

// Items split at commas and line ends, and unquoted items are trimmed. Quotes keep commas and
// spaces. Blank lines add nothing, but an empty field between commas, or before a line end, stays
// as "". A final newline adds no item, and empty text gives no items.
TEST(FileItems, ItemsEndAtACommaOrTheLineAndQuotesHoldCommas) {
    struct Case {
        QString text;
        QStringList items;
    };
    const std::vector<Case> cases = {
        {"a,b,c\n", {"a", "b", "c"}},
        {"  KS-001 , 10\r\nSP-003,5", {"KS-001", "10", "SP-003", "5"}},
        {"\"Kasa, steril\",12\n", {"Kasa, steril", "12"}},
        {"\"  padded \"", {"  padded "}},
        {"a,,b", {"a", "", "b"}},
        {"a,\n\n   \nb", {"a", "", "b"}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(frmLogistik::fileItems(c.text), c.items) << c.text.toStdString();
}

TEST_F(Router, TheStockTakingFileShowsEachItemAndACancelEndsQuietly) {
    QStringList boxes;
    // Each item of the file is shown in its own box with no icon. The observer collects the texts
    // in order.
    platform::desktop::setMessageBoxObserver(
        [&](const QString& text, const QString&, platform::desktop::Icon icon) {
            EXPECT_EQ(icon, platform::desktop::Icon::None);
            boxes << text;
        });
    QString asked;
    QString answer;
    // The dialog's title and filter are recorded. An empty answer stands for a cancelled dialog.
    platform::desktop::setFileDialogAnswer([&](const QString& title, const QString&, const QString& filter) {
        asked = title + "|" + filter;
        return answer;
    });

    // Cancelled: no box, the row's reply.
    EXPECT_EQ(logistik("upload-file-so=1"), replyBody(kVdk));
    EXPECT_EQ(asked, "Select File|Apps (*.txt);;All files (*.*)");
    EXPECT_TRUE(boxes.isEmpty());

    // From here the dialog answers with a real file in the fixture's directory.
    answer = dir.filePath("so.txt");
    QFile file(answer);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("KS-001,10\n\"Kasa, steril\",3\n");
    file.close();
    EXPECT_EQ(logistik("upload-file-so"), replyBody(kVdk));
    // Quoted "Kasa, steril" comes through as one item, in file order.
    EXPECT_EQ(boxes, QStringList({"KS-001", "10", "Kasa, steril", "3"}));

    // A file the workstation wrote is in its code page; one with a UTF-8
    // byte-order mark is UTF-8, and the mark is no part of the first item.
    struct Encoded {
        const char* name;
        QByteArray bytes;
    };
    const Encoded encoded[] = {
        {"Windows-1252", QByteArray("Caf\xE9,2\r\n\"Cr\xE8me, 5%\",1\r\n")},
        {"UTF-8 with a byte-order mark", QByteArray("\xEF\xBB\xBF"
                                                    "Caf\xC3\xA9,2\r\n\"Cr\xC3\xA8me, 5%\",1\r\n")},
    };
    for (const Encoded& e : encoded) {
        SCOPED_TRACE(e.name);
        boxes.clear();
        QFile coded(answer);
        // Truncate rewrites the same path the dialog answers, so each encoding is read on its own.
        ASSERT_TRUE(coded.open(QIODevice::WriteOnly | QIODevice::Truncate));
        coded.write(e.bytes);
        coded.close();
        EXPECT_EQ(logistik("upload-file-so"), replyBody(kVdk));
        // Both encodings must decode to the same four items.
        EXPECT_EQ(boxes, QStringList({QString::fromUtf8("Café"), "2", QString::fromUtf8("Crème, 5%"), "1"}));
    }

    // A file that cannot be read tells why, once.
    boxes.clear();
    // This name is never written, so reading it fails.
    answer = dir.filePath("hilang.txt");
    const QByteArray reply = logistik("upload-file-so");
    EXPECT_TRUE(reply.contains(R"("Status":"Error","Message":"File tidak dapat dibaca: )"))
        << reply.toStdString();
    // The error message names the file, and no item box is shown.
    EXPECT_TRUE(reply.contains("hilang.txt"));
    EXPECT_TRUE(boxes.isEmpty());
}

} // namespace
} // namespace logisticstest
