// The raw ZPL dispensing labels against the test database: one job per copy
// of every item, byte for byte, field data that cannot act as a command, and
// the label printer's choice.
#include "departments/pharmacy/frmFarmasiApotik.h"
#include "departments/router/Reasons.h"
#include "platform/printing/Printer.h"
#include "service/settings/SavetoFile.h"
#include "tests/departments/pharmacy/PharmacyFixture.h"

namespace pharmacytest {
namespace {

using platform::printing::JobKind;

// The label of one item as the printer must receive it, line by line.
QByteArray label(const QString& item, const QString& patient, const QString& usage, const QString& remark) {
    const QStringList lines = {
        "^XA",
        "^FO20,20^IME:QRVM.GRF^FS",
        "^FO5,80^GB550,1,1^FS",
        "^CFA,20",
        "^FO10,90^FH\\^FDNo Resep :R/2405/0033 Tgl Resep :21-MAY-2024^FS",
        "^CFA,21",
        "^FO70,120^FB400,3,0,C,0^FH\\^FD" + patient + "^FS",
        "^CFA,23",
        "^FO70,160^FB400,3,0,C,0^FH\\^FD" + usage + "^FS",
        "^CFA,20",
        "^FO10,230^FB250,3,0,C,0^FH\\^FD" + item + "^FS",
        "^CFA,21",
        "^FO290,230^FB250,3,0,C,0^FH\\^FD" + remark + "^FS",
        "^XZ",
    };
    return (lines.join("\r\n") + "\r\n").toLatin1();
}

// The patient's "^" and "~" reach the printer as hexadecimal field data.
const QString kPatient = "TINI \\5EXZ\\7E LESTARI/09-JUL-1985";
const QByteArray kFirst = label("PARACETAMOL 500 MG", kPatient, "3 x 1 tablet/", "Sesudah makan");
const QByteArray kSecond = label("AMOXICILLIN 500 MG", kPatient, "2 x 1/Habiskan", "");

class Etiket : public PharmacyTest {
protected:
    void print(QString norec, short copies) {
        report_window::beginCall();
        frmFarmasiApotik::cetakEtiket(norec, copies);
    }
    QList<QByteArray> rawJobs(const QString& printer) {
        QList<QByteArray> bytes;
        for (const auto& job : recorder.jobs()) {
            EXPECT_EQ(job.kind, JobKind::Raw);
            EXPECT_EQ(job.printer, printer);
            bytes << job.bytes;
        }
        return bytes;
    }
};

TEST_F(Etiket, EveryCopyOfEveryItemIsOneRawJobInItemOrder) {
    print("SR-33", 3);
    EXPECT_TRUE(report_window::lastOutcome().delivered);
    EXPECT_EQ(rawJobs("Label-Zebra"), QList<QByteArray>({kFirst, kFirst, kFirst, kSecond, kSecond, kSecond}));
}

TEST_F(Etiket, NothingToPrintAnswersWhy) {
    struct Case {
        QString norec;
        short copies;
        QString reason;
    };
    const std::vector<Case> cases = {
        {"SR-33", 0, departments::router::kBadCopyCount},
        {"SR-33", -2, departments::router::kBadCopyCount},
        {"SR-99", 2, report_window::kNoData},
        {"", 2, report_window::kNoData},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.norec.toStdString() + " x" + std::to_string(c.copies));
        print(c.norec, c.copies);
        EXPECT_TRUE(recorder.jobs().isEmpty());
        EXPECT_FALSE(report_window::lastOutcome().delivered);
        EXPECT_EQ(report_window::lastOutcome().reason, c.reason);
    }
}

TEST_F(Etiket, TheLabelPrinterChosenOnceServesTheRestOfTheRun) {
    // No label printer set: the labels go to the printer the drawing printer designates.
    service::settings::WriteIniDrive("Setting.ini", "Printer", "CetakLabelEtiket", "");
    print("SR-33", 1);
    EXPECT_EQ(rawJobs("PDF"), QList<QByteArray>({kFirst, kSecond}));

    // Once chosen, the label printer stays the drawing printer's, also after
    // the key names a printer that is not installed.
    recorder.clear();
    service::settings::WriteIniDrive("Setting.ini", "Printer", "CetakLabelEtiket", "Label-Zebra");
    print("SR-33", 1);
    service::settings::WriteIniDrive("Setting.ini", "Printer", "CetakLabelEtiket", "Zebra-Lain");
    print("SR-33", 1);
    EXPECT_EQ(rawJobs("Label-Zebra"), QList<QByteArray>({kFirst, kSecond, kFirst, kSecond}));
    EXPECT_EQ(platform::printing::printer().deviceName(), "Label-Zebra");
}

TEST(EtiketLines, ADataFieldNeverEndsItsFieldOrStartsACommand) {
    frmFarmasiApotik::EtiketRow row;
    row.namaproduk = "OBAT^FS^XZ~JA\\X";
    const QStringList lines = frmFarmasiApotik::etiketLines(row);
    ASSERT_EQ(lines.size(), 14);
    EXPECT_EQ(lines[10], "^FO10,230^FB250,3,0,C,0^FH\\^FDOBAT\\5EFS\\5EXZ\\7EJA\\5CX^FS");
    // Nulls are empty texts: the two slashes stay, nothing around them.
    EXPECT_EQ(lines[6], "^FO70,120^FB400,3,0,C,0^FH\\^FD/^FS");
    EXPECT_EQ(lines[8], "^FO70,160^FB400,3,0,C,0^FH\\^FD/^FS");
}

} // namespace
} // namespace pharmacytest
