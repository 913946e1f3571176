// The state-asset export: the record writer (rows to lines), the export
// against the test database read back by a strict parser of the importer's
// layout, and the asset route's action table.
#include "common/stream/Stm.h"
#include "departments/logistics/frmLaporanSimakBMN.h"
#include "departments/logistics/frmSimakBmn.h"
#include "platform/desktop/Folders.h"
#include "service/db/Koneksi.h"
#include "service/settings/SavetoFile.h"
#include "tests/departments/logistics/ProcurementFixture.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace logisticstest {
namespace {

using logistics::simak::Record;
using service::db::Recordset;

// Unit code that forms the first field of every record and the start of the fourth.
const QString kUnit = "917350200836124900QW";

// --- the record writer ------------------------------------------------------------------

struct RowCase {
    // Label printed when a case fails.
    const char* what;
    // The mapper under test is receiptRecord, issueRecord or usageRecord; each turns a one-row
    // Recordset into a Record.
    Record (*record)(const Recordset&);
    // The column names and the single row feed Recordset::fromRows. line is the exact text
    // recordLine must return, without a line end.
    QStringList columns;
    QVariantList row;
    QString line;
};

const QStringList kMovementColumns = {"namaproduk", "nostruk", "tglstruk", "kodebmn", "produkid", "qty",
                                      "satuanstandar", "harga", "nilai", "namarekanan"};
// The usage query has no namarekanan column; usage lines print the same fixed texts as issues in
// the partner and number fields.
const QStringList kUsageColumns = {"namaproduk", "noresep", "tglpelayanan", "kodebmn", "produkid", "qty",
                                   "satuanstandar", "harga", "nilai"};
// Every case uses this moment, which prints as dd-MM-yyyy HH:mm:ss in both date fields.
const QDateTime kMoment(QDate(2024, 3, 5), QTime(14, 7, 33));

const std::vector<RowCase> kRowCases = {
    {"receipt with partner", logistics::simak::receiptRecord, kMovementColumns,
     {"Kasa, Steril", "RS/2403/00001", kMoment, "1.01.03.07.001", 7, "10.00", "Box", "16500.00", "165000.00",
      "PT Medika"},
     "|" + kUnit + "|,|Kasa, Steril|,|2018|,|" + kUnit +
         "201800001M|,05-03-2024 14:07:33,05-03-2024 14:07:33,|1.01.03.07|,|7|,10,|Box|,|PT Medika|,"
         "|RS/2403/00001|,|M02|,16500,165000,|1|"},
    {"receipt without partner, short number and code", logistics::simak::receiptRecord, kMovementColumns,
     {"Kasa", "R1", kMoment, "AB12", 7, "1", "Box", "5", "5", QVariant()},
     "|" + kUnit + "|,|Kasa|,|2018|,|" + kUnit +
         "2018R1M|,05-03-2024 14:07:33,05-03-2024 14:07:33,|AB12|,|7|,1,|Box|,||,|R1|,|M02|,5,5,|1|"},
    {"a pipe and line breaks in values", logistics::simak::receiptRecord, kMovementColumns,
     {"Obat|Batuk\r\nSirup", "RS/1", kMoment, "A|B", 7, "1", "Bo\nx", "5", "5", "PT A|B"},
     "|" + kUnit + "|,|Obat Batuk  Sirup|,|2018|,|" + kUnit +
         "2018RS/1M|,05-03-2024 14:07:33,05-03-2024 14:07:33,|A B|,|7|,1,|Bo x|,|PT A B|,|RS/1|,|M02|,5,5,|1|"},
    {"issue, amounts with a fraction", logistics::simak::issueRecord, kMovementColumns,
     {"Spuit", "KRM/2403/0009", kMoment, "1.01.03.07.002", 2, "2.50", "Pcs", "100.2500", "250.625000",
      "ignored"},
     "|" + kUnit + "|,|Spuit|,|2018|,|" + kUnit +
         "2018/0009K|,05-03-2024 14:07:33,05-03-2024 14:07:33,|1.01.03.07|,|2|,2.5,|Pcs|,|QRVMZT|,|QRVMZT|,|K01|,"
         "100.25,250.625,|1|"},
    {"usage", logistics::simak::usageRecord, kUsageColumns,
     {"Paracetamol", "R/2403/0312", kMoment, "1.01.03.05.001", 20703, "3.00", "Tablet", "180.00", "540.0000"},
     "|" + kUnit + "|,|Paracetamol|,|2018|,|" + kUnit +
         "2018/0312K|,05-03-2024 14:07:33,05-03-2024 14:07:33,|1.01.03.05|,|20703|,3,|Tablet|,|QRVMZT|,|QRVMZT|,"
         "|K01|,180,540,|1|"},
};

// Each case builds a one-row Recordset, maps it with its own mapper and compares recordLine's text
// exactly.
TEST(SimakRecord, RowsToLines) {
    for (const RowCase& c : kRowCases) {
        const Recordset row = Recordset::fromRows(c.columns, {c.row});
        EXPECT_EQ(logistics::simak::recordLine(c.record(row)), c.line) << c.what;
    }
}

TEST(SimakRecord, ANumberThatIsNoNumberStopsTheLine) {
    // A default Record whose quantity is not a number; recordLine must throw instead of writing a
    // line.
    Record record;
    record.quantity = "sepuluh";
    EXPECT_THROW(logistics::simak::recordLine(record), std::exception);
}

// --- the file, read back strictly ---------------------------------------------------------------

// One line of the importer's layout: enclosed fields between pipes, bare
// fields without pipes or commas, 16 in all.
const QRegularExpression kLayout(QStringLiteral(
    R"(^\|([^|]*)\|,\|([^|]*)\|,\|([^|]*)\|,\|([^|]*)\|,([^|,]*),([^|,]*),\|([^|]*)\|,\|([^|]*)\|,([^|,]*),)"
    R"(\|([^|]*)\|,\|([^|]*)\|,\|([^|]*)\|,\|([^|]*)\|,([^|,]*),([^|,]*),\|([^|]*)\|$)"));

// The records of a file as lists of their 16 fields; fails the test on a
// line that breaks the layout, a line end other than CR LF, or bytes that are
// no Windows-1252 text of the names.
QList<QStringList> readExport(const QByteArray& bytes) {
    QList<QStringList> records;
    // An empty file passes; any other file must end in CR LF.
    EXPECT_TRUE(bytes.isEmpty() || bytes.endsWith("\r\n"));
    // 0xC3 is the lead byte of UTF-8 forms such as é, which Windows-1252 writes as the single byte
    // 0xE9.
    EXPECT_FALSE(bytes.contains("\xC3")) << "UTF-8 bytes in the file";
    // Splitting on LF leaves an empty piece after the final CR LF. For an empty file that empty
    // piece is the only one, so no records come back.
    QList<QByteArray> lines = bytes.split('\n');
    lines.removeLast(); // after the last line end
    for (const QByteArray& raw : lines) {
        // Each line must end with its CR, which chopped(1) then removes; a CR left inside the line
        // would mean a bare CR line break.
        EXPECT_TRUE(raw.endsWith('\r')) << raw.toStdString();
        const QByteArray line = raw.chopped(1);
        EXPECT_FALSE(line.contains('\r'));
        const QString text = QString::fromLatin1(line); // Windows-1252 and Latin-1 agree on these names
        const auto match = kLayout.match(text);
        EXPECT_TRUE(match.hasMatch()) << text.toStdString();
        // A line that breaks the layout has already failed the test; it is skipped so that no
        // empty captures reach the records.
        if (!match.hasMatch()) continue;
        QStringList fields;
        // Captures 1 to 16 are the fields in order, so record[i] is field i+1. That makes r[3] the
        // id, r[11] the document number and r[12] the kind.
        for (int i = 1; i <= 16; ++i) fields << match.captured(i);
        records << fields;
    }
    return records;
}

// Joins the 16 fields with ~, so one comparison shows the whole record when it fails.
QString line(const QStringList& fields) {
    return fields.join('~');
}

class SimakExport : public ProcurementTest {
protected:
    // Each test points SimakBmnFolder at a fresh temporary folder, so only that test's export
    // files are found there.
    void SetUp() override {
        ProcurementTest::SetUp();
        // The ASSERT in SetUp stops the test if no temporary folder could be made.
        ASSERT_TRUE(folder.isValid());
        service::settings::WriteServiceSetting("SimakBmnFolder", folder.path());
    }
    report_window::CallOutcome exportPeriod(QString from, QString to, QString view = "false") {
        return print<frmLaporanSimakBMN>(&frmLaporanSimakBMN::CetakLaporan, from, to, view);
    }
    // Only file names starting with SimakBMN count as export files.
    static QStringList exportFiles(const QString& dir) {
        return QDir(dir).entryList({"SimakBMN*"}, QDir::Files);
    }
    QByteArray onlyFile(const QString& dir) {
        const QStringList files = exportFiles(dir);
        EXPECT_EQ(files.size(), 1) << files.join(", ").toStdString();
        // If there is no file, the count check has already failed, and the empty bytes read back
        // as no records.
        if (files.isEmpty()) return {};
        QFile file(QDir(dir).filePath(files.front()));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    QTemporaryDir folder;
};

TEST_F(SimakExport, ReceiptsThenIssuesThenUsageOfTheWholePeriod) {
    // Taken before the export, so the minute in the file name can be checked against it.
    const QDateTime before = QDateTime::currentDateTime();
    const auto outcome = exportPeriod("2024-03-01", "2024-03-31");
    ASSERT_TRUE(outcome.delivered) << outcome.reason.toStdString();
    const QStringList files = exportFiles(folder.path());
    ASSERT_EQ(files.size(), 1);
    // The file name is SimakBMN, the date as yyyyMMdd, an underscore, the time as HHmm, then .txt.
    const QRegularExpression name(R"(^SimakBMN(\d{8}_\d{4})\.txt$)");
    const auto m = name.match(files.front());
    ASSERT_TRUE(m.hasMatch()) << files.front().toStdString();
    const QDateTime stamp = QDateTime::fromString(m.captured(1), "yyyyMMdd_HHmm");
    // The name has only minute resolution, so the stamp can lag the start by up to 59 seconds plus
    // the export's run time.
    EXPECT_LE(qAbs(stamp.secsTo(before)), 60);

    const QList<QStringList> records = readExport(onlyFile(folder.path()));
    ASSERT_EQ(records.size(), 6);
    // The passes in order: four receipt lines, one issue line, one usage line.
    QStringList kinds;
    // Field 13 is the kind: M02 for receipts, K01 for issues and usage.
    for (const QStringList& r : records) kinds << r[12];
    EXPECT_EQ(kinds, QStringList({"M02", "M02", "M02", "M02", "K01", "K01"}));
    // Issue and usage ids end with the last five characters of their document number, followed by
    // K.
    EXPECT_EQ(records[4][3], kUnit + "2018/0009K");
    EXPECT_EQ(records[5][3], kUnit + "2018/0312K");

    QStringList receipts;
    // The order inside the receipt pass is not checked, so its four lines are compared after
    // sorting.
    for (int i = 0; i < 4; ++i) receipts << line(records[i]);
    receipts.sort();
    // The same join as line, applied to the expected values.
    const auto fields = [](QStringList f) { return f.join('~'); };
    // In the first line, 2 at 6,105,000 gives 12,210,000; in the second, 2.5 at 100 gives 250.
    // Café is written in Windows-1252 and read back as Latin-1, and the two agree on é.
    QStringList expected = {
        fields({kUnit, "Komputer Kantor, Paket", "2018", kUnit + "201800001M", "05-03-2024 10:00:00",
                "05-03-2024 10:00:00", "3.10.01.02", "1", "2", "Unit", "CV Sinar", "RS/2403/00001", "M02",
                "6105000", "12210000", "1"}),
        fields({kUnit, "Obat Batuk Caf\u00e9", "2018", kUnit + "201800001M", "05-03-2024 10:00:00",
                "05-03-2024 10:00:00", "AB12", "2", "2.5", "Tablet", "CV Sinar", "RS/2403/00001", "M02", "100",
                "250", "1"}),
        // no partner, a number shorter than five characters, at 23:59:00 on the last day
        fields({kUnit, "Komputer Kantor, Paket", "2018", kUnit + "2018R1M", "31-03-2024 23:59:00",
                "31-03-2024 23:59:00", "3.10.01.02", "1", "1", "Unit", "", "R1", "M02", "3250000", "3250000", "1"}),
        // the whole last day counts: 23:59:30
        fields({kUnit, "Komputer Kantor, Paket", "2018", kUnit + "201800003M", "31-03-2024 23:59:30",
                "31-03-2024 23:59:30", "3.10.01.02", "1", "1", "Unit", "CV Sinar", "RS/2403/00003", "M02", "100",
                "100", "1"}),
    };
    expected.sort();
    EXPECT_EQ(receipts, expected);
    // The issue line has the fixed text in both the partner field and the number field.
    EXPECT_EQ(line(records[4]), fields({kUnit, "Komputer Kantor, Paket", "2018", kUnit + "2018/0009K",
                                        "15-03-2024 13:45:10", "15-03-2024 13:45:10", "3.10.01.02", "1", "1",
                                        "Unit", "QRVMZT", "QRVMZT", "K01", "6105000", "6105000", "1"}));
    EXPECT_EQ(line(records[5]), fields({kUnit, "Obat Batuk Caf\u00e9", "2018", kUnit + "2018/0312K",
                                        "20-03-2024 10:05:00", "20-03-2024 10:05:00", "AB12", "2", "3", "Tablet",
                                        "QRVMZT", "QRVMZT", "K01", "180", "540", "1"}));
}

TEST_F(SimakExport, TheWindowRunsFromTheFirstDayToTheEndOfTheLast) {
    // 31 March alone: the receipts at 23:59:00 and 23:59:30 and nothing of 1 April.
    ASSERT_TRUE(exportPeriod("2024-03-31", "2024-03-31").delivered);
    QStringList numbers;
    for (const QStringList& r : readExport(onlyFile(folder.path()))) numbers << r[11];
    numbers.sort();
    // Only two records: the two late receipts of 31 March.
    EXPECT_EQ(numbers, QStringList({"R1", "RS/2403/00003"}));
}

TEST_F(SimakExport, AnEmptyReceiptPassStillWritesTheIssues) {
    // May has no receipts; its single record is an issue, recognisable by its fixed number text
    // and its K id.
    ASSERT_TRUE(exportPeriod("2024-05-01", "2024-05-31").delivered);
    const QList<QStringList> records = readExport(onlyFile(folder.path()));
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records[0][11], "QRVMZT");
    EXPECT_EQ(records[0][3], kUnit + "2018/0001K");
}

TEST_F(SimakExport, TheViewValueDoesNotMatter) {
    QList<QByteArray> contents;
    for (const QString view : {"false", "true", ""}) {
        // Each view value exports into its own folder, so each run's file is the only one there.
        QTemporaryDir own;
        service::settings::WriteServiceSetting("SimakBmnFolder", own.path());
        ASSERT_TRUE(exportPeriod("2024-03-01", "2024-03-31", view).delivered) << view.toStdString();
        contents << onlyFile(own.path());
    }
    EXPECT_EQ(readExport(contents[0]).size(), 6);
    // All three files are byte for byte the same as the first, which holds the six March records.
    EXPECT_EQ(contents[1], contents[0]);
    EXPECT_EQ(contents[2], contents[0]);
}

TEST_F(SimakExport, TwoExportsInOneMinuteAppendToOneFile) {
    // Started across a minute's turn the two land in two files; the next try is well inside one minute.
    for (int attempt = 0; attempt < 2; ++attempt) {
        QTemporaryDir own;
        service::settings::WriteServiceSetting("SimakBmnFolder", own.path());
        ASSERT_TRUE(exportPeriod("2024-05-01", "2024-05-31").delivered);
        ASSERT_TRUE(exportPeriod("2024-03-31", "2024-03-31").delivered);
        if (exportFiles(own.path()).size() != 1) continue;
        const QList<QStringList> records = readExport(onlyFile(own.path()));
        // One May record plus the two 31 March records, appended in the order they were exported.
        ASSERT_EQ(records.size(), 3);
        EXPECT_EQ(records[0][11], "QRVMZT"); // the first export's line first
        EXPECT_EQ(records[1][12], "M02");
        EXPECT_EQ(records[2][12], "M02");
        return;
    }
    FAIL() << "the two exports never shared a minute";
}

TEST_F(SimakExport, TheFolderMustExistAndDefaultsToTheDriveRoot) {
    // With a folder that does not exist, the export stops with a reason, and nothing is written to
    // the parent folder.
    service::settings::WriteServiceSetting("SimakBmnFolder", folder.filePath("missing"));
    const auto missing = exportPeriod("2024-03-01", "2024-03-31");
    EXPECT_FALSE(missing.delivered);
    EXPECT_TRUE(missing.reason.startsWith("Ekspor gagal: Folder ekspor SIMAK BMN tidak ada")) << missing.reason.toStdString();
    EXPECT_TRUE(exportFiles(folder.path()).isEmpty());

    // An empty value, like an absent key, is the drive root.
    service::settings::WriteServiceSetting("SimakBmnFolder", "");
    ASSERT_TRUE(exportPeriod("2024-05-01", "2024-05-31").delivered);
    // With an empty setting, the file is looked for in platform::desktop::driveRoot().
    EXPECT_EQ(readExport(onlyFile(platform::desktop::driveRoot())).size(), 1);
}

TEST_F(SimakExport, AFailingPassKeepsTheLinesWrittenAndAnswersError) {
    // The to-value is not a date. The export answers an error, yet one file is left behind,
    // holding no records.
    const auto outcome = exportPeriod("2024-03-01", "kemarin");
    EXPECT_FALSE(outcome.delivered);
    EXPECT_TRUE(outcome.reason.startsWith("Ekspor gagal: ")) << outcome.reason.toStdString();
    EXPECT_TRUE(readExport(onlyFile(folder.path())).isEmpty());
}

// --- the route ----------------------------------------------------------------------------------

QByteArray body(const QString& json) {
    // An empty reply stays empty. Any other reply is the UTF-8 byte order mark EF BB BF followed
    // by the JSON in UTF-8.
    return json.isEmpty() ? QByteArray() : QByteArray("\xEF\xBB\xBF") + json.toUtf8();
}

class SimakRoute : public SimakExport {
protected:
    void SetUp() override {
        SimakExport::SetUp();
        // Fungsi writes through the shared stream, and TearDown clears it before the base fixture
        // tears down.
        common::stream::setSharedStream(&stm);
    }
    void TearDown() override {
        common::stream::setSharedStream(nullptr);
        SimakExport::TearDown();
    }
    QByteArray fungsi(const QString& query) {
        // endRequest runs after every Fungsi call, before the reply is compared.
        const QByteArray bytes = frmSimakBmn::Fungsi(query);
        endRequest();
        return bytes;
    }
    common::stream::Stm stm;
};

TEST_F(SimakRoute, ActionsAndReplies) {
    struct Case {
        QString query;
        QString reply;
        bool file;
    };
    // The capitalised Cetak-Simak-Txt is not taken as the export and gets a bare Error. Without c
    // the reply is Parameter tidak lengkap, and an empty query gets an empty reply. An empty c is
    // accepted and exports May, which writes a file.
    const std::vector<Case> cases = {
        {"cek-konek=1", R"({"Status":"Ok!!"})", false},
        {"Cetak-Simak-Txt=1&a=2024-03-01&b=2024-03-31&c=false", R"({"Status":"Error"})", false},
        {"cetak-simak-txt=1&a=2024-03-01&b=2024-03-31",
         R"({"Status":"Error","Message":"Parameter tidak lengkap"})", false},
        {"", "", false},
        {"cetak-simak-txt=1&a=2024-05-01&b=2024-05-31&c=", R"({"Status":"Sedang Dicetak!!","by":"vdk@tarnel"})",
         true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fungsi(c.query), body(c.reply)) << c.query.toStdString();
        // Files build up in one folder across the cases, so only the last case, the one that
        // exports, may leave a file.
        EXPECT_EQ(!exportFiles(folder.path()).isEmpty(), c.file) << c.query.toStdString();
    }
    // An export that stops tells why.
    service::settings::WriteServiceSetting("SimakBmnFolder", folder.filePath("missing"));
    EXPECT_TRUE(fungsi("cetak-simak-txt=1&a=2024-03-01&b=2024-03-31&c=false")
                    .startsWith(body(R"({"Status":"Error","Message":"Ekspor gagal: )")));
}

} // namespace
} // namespace logisticstest
