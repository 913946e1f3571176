// The procurement letters and the state-asset export end to end: a GET to
// the real binary, each letter of the demo's procurement order printed at
// once on "Logistik_A4" and read back from that queue of the private CUPS
// server, and one export writing its file into the folder of its setting.
#include "tests/e2e/DemoDatabase.h"
#include "tests/e2e/PrintTable.h"
#include "tests/e2e/ServiceProcess.h"
#include "tests/support/capture/CapturedJobs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using e2e::ServiceOptions;
using e2e::ServiceProcess;

namespace {

const QByteArray kBom("\xEF\xBB\xBF");
const QByteArray kVdk = R"({"Status":"Sedang Dicetak!!","by":"vdk@tarnel"})";

struct LetterCase {
    const char* action;
    QStringList texts; // texts the printed PDF must hold
};

// The demo's order DEMO-LG-ORDER-1 (db/demo/231_procurement.sql).
const std::vector<LetterCase> kLetters = {
    {"cetak-spk", {"SURAT PERINTAH KERJA", "SPK/2403/0007", "Drs. Bambang Sutrisno, M.M.", "RUPIAH"}},
    {"cetak-hps", {"HARGA PERKIRAAN SENDIRI", "HPS/2403/0007", "Rina Marlina, S.E."}},
    {"cetak-usulanpermintaanbarang", {"USULAN PERMINTAAN BARANG/JASA", "UPB/2403/0007", "NIP : 198507232010011007"}},
    {"cetak-usulanpelaksanaankegiatan", {"USULAN PELAKSANAAN KEGIATAN", "VER/2403/0042", "dr. Wulan Kusumawati"}},
    {"cetak-SPPB", {"SURAT PERMINTAAN PENGIRIMAN BARANG", "SPPB/2403/0007", "Pejabat Pengadaan", "RUPIAH"}},
};

class ProcurementE2E : public e2e::DemoPrintTest {};

TEST_F(ProcurementE2E, EachLetterPrintsOnTheLogisticsPrinter) {
    std::vector<e2e::PrintRow> rows;
    for (const LetterCase& c : kLetters)
        rows.emplace_back(QByteArray("/printvb/logistik?") + c.action + "=1&a=DEMO-LG-ORDER-1&b=false", kVdk,
                          "Logistik_A4", c.texts);
    ServiceProcess service(e2e::printersOf(rows));
    ASSERT_TRUE(service.start()) << service.stderrText().toStdString();
    e2e::printTable(service, rows);
}

TEST_F(ProcurementE2E, TheExportWritesItsFileIntoTheSetFolder) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ServiceOptions options;
    options.serviceSettings.insert("SimakBmnFolder", folder.path());
    ServiceProcess service(options);
    ASSERT_TRUE(service.start()) << service.stderrText().toStdString();

    const e2e::HttpReply reply =
        service.get("/printvb/simakbmn?cetak-simak-txt=1&a=2024-03-01&b=2024-03-31&c=false");
    ASSERT_TRUE(reply.received);
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.body, kBom + kVdk) << reply.body.toStdString();

    const QStringList files = QDir(folder.path()).entryList({"SimakBMN*.txt"}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    QFile file(QDir(folder.path()).filePath(files.front()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // Three receipt lines, two issue lines, two dispensed items, each ended by CR LF.
    ASSERT_EQ(lines.size(), 8);
    for (int i = 0; i < 7; ++i) {
        EXPECT_TRUE(lines[i].endsWith("\r")) << i;
        EXPECT_TRUE(lines[i].startsWith("|917350200836124900QW|,")) << i;
    }
    // Receipts first (one of them from the partner, one without), then issues, then dispensed items.
    const QByteArray receipts = lines[0] + lines[1] + lines[2];
    EXPECT_TRUE(receipts.contains("|CV Sinar Komputindo|,|BMN/2403/00021|,|M02|"));
    EXPECT_TRUE(receipts.contains(",||,|HIBAH-7|,|M02|,3250000,3250000,|1|"));
    for (int i : {3, 4}) EXPECT_TRUE(lines[i].contains("201800055K|")) << i;
    for (int i : {5, 6}) EXPECT_TRUE(lines[i].contains("2018/0312K|") && lines[i].contains("|QRVMZT|,|QRVMZT|,|K01|")) << i;
    EXPECT_TRUE(lines[7].isEmpty());
}

} // namespace
