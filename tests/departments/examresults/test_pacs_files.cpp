// The PACS files against the test database: the order files of an order (one
// per item, numbered by position), the result file of a service line, each
// parsed strictly (field count, CR LF, Windows-1252 bytes), staged and copied
// into the folder the database names; and what is refused.
#include "departments/examresults/frmBridging.h"
#include "service/settings/SavetoFile.h"
#include "tests/departments/examresults/exam_fixture.h"
#include "tests/support/TestDatabase.h"

#include <QDir>
#include <QFile>

namespace examtest {
namespace {

// The UID root that SetUp writes to the PacsUidRoot service setting; an order file's field 23 is
// this root followed directly by the item's accession, so the root ends in a dot and holds only
// digits and dots, as OrdersNeedAUidRootOfDigitsAndDots requires.
constexpr char kUidRoot[] = "1.2.840.99999.";

// Three folders under the fixture's dir: staging, named by the PacsFolder service setting, and the
// order and result folders, named by settingdatafixed_m rows 1223 and 1224; each export is staged
// first and then copied, so tests check both the staging folder and the destination.
class PacsFiles : public ExamTest {
protected:
    void SetUp() override {
        ExamTest::SetUp();
        // The folders live under the base fixture's dir, so nothing is prepared once the base
        // SetUp has skipped the test.
        if (IsSkipped()) return;
        // Only the order and result folders are created here; WhatIsRefusedAndWhatStays deletes
        // staging before each case and still finds staged files, so the export creates this folder
        // itself.
        staging = dir.filePath("stage");
        orderFolder = dir.filePath("pacs-order");
        resultFolder = dir.filePath("pacs-result");
        ASSERT_TRUE(QDir().mkpath(orderFolder) && QDir().mkpath(resultFolder));
        service::settings::WriteServiceSetting("PacsFolder", staging);
        service::settings::WriteServiceSetting("PacsUidRoot", kUidRoot);
        setFolders(orderFolder, resultFolder);
    }
    // Every row is deleted first, so a case holds only the rows it asks for; a null QString leaves
    // its row out, which is how the missing-row case is built, while an empty non-null string
    // would still insert a row.
    static void setFolders(const QString& order, const QString& result) {
        testsupport::exec("DELETE FROM settingdatafixed_m");
        if (!order.isNull())
            testsupport::exec(
                QString("INSERT INTO settingdatafixed_m (id, nilaifield) VALUES (1223, '%1')").arg(order));
        if (!result.isNull())
            testsupport::exec(
                QString("INSERT INTO settingdatafixed_m (id, nilaifield) VALUES (1224, '%1')").arg(result));
    }
    // Mode "order" with a service-order key writes one order file per item; any other mode, with a
    // service-line key, writes one result file named from the accession, and the default "0" gives
    // RES0.txt.
    report_window::CallOutcome write(QString mode, QString key, QString accession = QStringLiteral("0")) {
        report_window::beginCall();
        frmBridging::kirimFilePacs(mode, key, accession);
        return report_window::lastOutcome();
    }
    // The one line of a file: ends CR LF, holds no other line break, and has
    // `count` fields; its text read as Windows-1252.
    static QStringList fields(const QString& path, int count) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "missing " << path.toStdString();
            return {};
        }
        QByteArray bytes = file.readAll();
        // Exactly one trailing CR LF is expected and stripped; any CR or LF left after that would
        // mean a value broke the single line.
        EXPECT_TRUE(bytes.endsWith("\r\n")) << path.toStdString();
        bytes.chop(2);
        EXPECT_FALSE(bytes.contains('\r') || bytes.contains('\n')) << path.toStdString();
        // fromLatin1 maps each byte to one character, so a Windows-1252 byte neither splits nor
        // merges fields; the exact bytes are checked separately where they matter.
        const QStringList split = QString::fromLatin1(bytes).split(u'|');
        EXPECT_EQ(split.size(), count) << path.toStdString();
        // A wrong count yields an empty list, so callers ASSERT_FALSE(isEmpty()) before indexing,
        // and value(i) on it gives an empty string instead of reading out of range.
        return split.size() == count ? split : QStringList();
    }
    QStringList filesIn(const QString& folder) const {
        // Sorted by name and including hidden files, so a stray dot-file would also break the
        // equality checks.
        return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    QString staging, orderFolder, resultFolder;
};

TEST_F(PacsFiles, AnOrderGivesOneFilePerItemInItsServiceTimeOrder) {
    // The folder holds an older file of the first name: it is replaced.
    {
        // A file under the name the first item will get; the listing afterwards holds it once, and
        // fields() then finds 59 fields in it, so the export overwrites it instead of skipping it
        // or adding a second file.
        QFile old(orderFolder + "/ORDZ1234567891.txt");
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old\r\n");
    }
    const report_window::CallOutcome outcome = write("order", "SO-P1");
    ASSERT_TRUE(outcome.delivered) << outcome.reason.toStdString();
    // The item without a detail kind gives no row; the third item has two
    // service lines, hence two files; the afternoon item comes last.
    const QStringList names = {"ORDZ1234567891.txt", "ORDZ1234567892.txt", "ORDZ1234567893.txt",
                               "ORDZ1234567894.txt"};
    // The accession is the order number with the item's 1-based position appended: Z123456789 and
    // position 1 give Z1234567891, and the file is "ORD" + accession + ".txt".
    EXPECT_EQ(filesIn(orderFolder), names);
    // The same four names in staging and in the order folder: each staged file is copied, not
    // moved.
    EXPECT_EQ(filesIn(staging), names);

    const QStringList first = fields(orderFolder + "/ORDZ1234567891.txt", 59);
    ASSERT_FALSE(first.isEmpty());
    // Expected values keyed by 1-based field number; every field not listed must be empty.
    const std::map<int, QString> expected = {
        {1, "Z1234567891"},
        {2, "20240520090005"},
        {3, "ANY"},
        {6, "CR"},
        {7, "20240520090005"},
        {8, "CR"},
        {9, "CR"},
        {11, "20"},
        {12, "Thorax PA"},
        {14, "120"},
        {17, "20"},
        {18, "Thorax PA"},
        {19, "Thorax PA"},
        {23, QString(kUidRoot) + "Z1234567891"},
        {26, "Z1234567891"},
        {27, "12"},
        {31, "dr. Putri Perujuk"},
        {42, "Dewi Anggraini"},
        {43, "00010001"},
        {46, "19800412"},
        {47, "F"},
    };
    // f - 1 turns the field number into a list index; field 32 is skipped because fromLatin1 would
    // not reproduce the Windows-1252 text, so it is checked as raw bytes below.
    for (int f = 1; f <= 59; ++f) {
        const auto it = expected.find(f);
        if (f == 32) continue; // below, as bytes
        EXPECT_EQ(first[f - 1], it == expected.end() ? QString() : it->second) << "field " << f;
    }
    // Windows-1252: the en dash of the department is the one byte 0x96.
    QFile raw(orderFolder + "/ORDZ1234567891.txt");
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    EXPECT_TRUE(raw.readAll().contains("|Instalasi Radiologi \x96 Pusat|"));

    // A "|" or a line break in a value neither shifts nor splits the fields.
    const QStringList second = fields(orderFolder + "/ORDZ1234567892.txt", 59);
    ASSERT_FALSE(second.isEmpty());
    // Index 11 is field 12, index 18 field 19; the count of 59 already proved nothing shifted, and
    // "~" stands where the value held a separator or line break.
    EXPECT_EQ(second[11], "CT Kepala Kontras~IV");
    EXPECT_EQ(second[18], "CT Kepala Kontras~IV");
    EXPECT_EQ(fields(orderFolder + "/ORDZ1234567893.txt", 59).value(0), "Z1234567893");
    // A kind without a modality is "DX"; the afternoon on the 24-hour clock.
    const QStringList last = fields(orderFolder + "/ORDZ1234567894.txt", 59);
    ASSERT_FALSE(last.isEmpty());
    // Indices 5, 7 and 8 are fields 6, 8 and 9, which held "CR" in the first file.
    EXPECT_EQ(QStringList({last[5], last[7], last[8]}), QStringList({"DX", "DX", "DX"}));
    EXPECT_EQ(last[1], "20240520140500");
}

TEST_F(PacsFiles, AccessionNumbersOfOrders) {
    struct Case {
        QString order;
        QStringList files;
    };
    const std::vector<Case> cases = {
        {"SO-P7", {"ORDORD12341.txt"}}, {"SO-PN", {"ORD1.txt"}}, // no order number: the position alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order.toStdString());
        // The order folder is emptied between cases so each listing holds only that case's files.
        ASSERT_TRUE(QDir(orderFolder).removeRecursively() && QDir().mkpath(orderFolder));
        EXPECT_TRUE(write("order", c.order).delivered);
        EXPECT_EQ(filesIn(orderFolder), c.files);
    }
    ASSERT_TRUE(QDir(orderFolder).removeRecursively() && QDir().mkpath(orderFolder));
    EXPECT_TRUE(write("order", "SO-P10").delivered);
    EXPECT_EQ(filesIn(orderFolder).size(), 10);
    // Ten items append positions 1 to 10, so the tenth accession grows by two digits,
    // Z12345678910, and field 26 (index 25) carries it whole.
    EXPECT_EQ(fields(orderFolder + "/ORDZ12345678910.txt", 59).value(25), "Z12345678910") << "the tenth item";
}

TEST_F(PacsFiles, AResultFileKeepsTheLastFindingsRead) {
    // 13 characters: the last 11 name the file and fields 1 and 4.
    ASSERT_TRUE(write("report", "PP-P1", "ORDXYZ1234567").delivered);
    EXPECT_EQ(filesIn(resultFolder), QStringList{"RESDXYZ1234567.txt"});
    // A result file has 24 fields, against 59 in an order file.
    const QStringList f = fields(resultFolder + "/RESDXYZ1234567.txt", 24);
    ASSERT_FALSE(f.isEmpty());
    const QStringList expected = {"DXYZ1234567",
                                  "20240520123045",
                                  "ANY",
                                  "DXYZ1234567",
                                  "00010001",
                                  "240",
                                  "",
                                  "",
                                  "",
                                  "",
                                  "22",
                                  "",
                                  "",
                                  "",
                                  "",
                                  "11",
                                  "dr. Dodi Radiologi, Sp.Rad",
                                  "20240520123045",
                                  "",
                                  "",
                                  "",
                                  "",
                                  "Kesan:   normal~baris dua~baris tiga",
                                  ""};
    // Field 23 holds the findings on one line with "~" between its lines; the other empty fields
    // must stay empty.
    EXPECT_EQ(f, expected);
}

TEST_F(PacsFiles, AModeOtherThanOrderWritesAResultFile) {
    // The mode compares case-sensitively: "Order" is not "order", so the default accession "0"
    // gives a result file and no order file is written.
    ASSERT_TRUE(write("Order", "PP-P1").delivered);
    EXPECT_EQ(filesIn(resultFolder), QStringList{"RES0.txt"});
    EXPECT_TRUE(filesIn(orderFolder).isEmpty());
}

TEST_F(PacsFiles, WhatIsRefusedAndWhatStays) {
    struct Case {
        const char* what;
        QString mode, key, accession;
        QString order, result; // the folders of rows 1223 and 1224; null: no row
        QString reasonPart;
        QStringList staged; // files left in the staging folder
    };
    // A path under dir that is never created, to stand as the order folder in one case.
    const QString missing = dir.filePath("does-not-exist");
    // Where staged lists a file, the export staged it before failing on the destination (missing
    // row, missing folder); the invalid accession and order number, and the empty data cases, fail
    // before anything is staged.
    const std::vector<Case> cases = {
        {"no row 1224", "report", "PP-P1", "ACC1", orderFolder, QString(), "1224", {"RESACC1.txt"}},
        {"a folder that does not exist",
         "order",
         "SO-P7",
         "0",
         missing,
         resultFolder,
         "tidak ditemukan",
         {"ORDORD12341.txt"}},
        {"a hostile accession number",
         "report",
         "PP-P1",
         "../../x",
         orderFolder,
         resultFolder,
         "Nomor akses tidak valid",
         {}},
        {"an order number that is no file name",
         "order",
         "SO-PH",
         "0",
         orderFolder,
         resultFolder,
         "Nomor order tidak valid",
         {}},
        {"a service line without findings",
         "report",
         "PP-DL",
         "A1",
         orderFolder,
         resultFolder,
         "Data tidak ditemukan",
         {}},
        {"an order without items",
         "order",
         "SO-R",
         "0",
         orderFolder,
         resultFolder,
         "Data tidak ditemukan",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Staging is removed, not recreated, so the first call also meets a missing folder;
        // removeRecursively returns true when the folder does not exist.
        ASSERT_TRUE(QDir(staging).removeRecursively());
        setFolders(c.order, c.result);
        const report_window::CallOutcome outcome = write(c.mode, c.key, c.accession);
        EXPECT_FALSE(outcome.delivered);
        EXPECT_TRUE(outcome.reason.contains(c.reasonPart)) << outcome.reason.toStdString();
        EXPECT_EQ(filesIn(staging), c.staged);
        // In every refused case neither destination receives a file, even when one was staged.
        EXPECT_TRUE(filesIn(orderFolder).isEmpty());
        EXPECT_TRUE(filesIn(resultFolder).isEmpty());
    }
}

TEST_F(PacsFiles, OrdersNeedAUidRootOfDigitsAndDots) {
    // Rejected roots: empty, no trailing dot, a letter in a component, and an empty component
    // between two dots.
    for (const QString root : {"", "1.2.840", "1.2.a.", "1..2."}) {
        SCOPED_TRACE(root.toStdString());
        service::settings::WriteServiceSetting("PacsUidRoot", root);
        const report_window::CallOutcome outcome = write("order", "SO-P7");
        EXPECT_FALSE(outcome.delivered);
        EXPECT_TRUE(outcome.reason.contains("PacsUidRoot")) << outcome.reason.toStdString();
        EXPECT_TRUE(filesIn(orderFolder).isEmpty());
    }
    service::settings::WriteServiceSetting("PacsUidRoot", "2.25.");
    EXPECT_TRUE(write("order", "SO-P7").delivered);
    // Index 22 is field 23: the accepted root with the accession ORD12341 appended directly after
    // its trailing dot.
    EXPECT_EQ(fields(orderFolder + "/ORDORD12341.txt", 59).value(22), "2.25.ORD12341");
}

} // namespace
} // namespace examtest
