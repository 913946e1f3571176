// Every journal of the accounting route end to end: a GET to the real binary
// on the demo day of 2 December 2024; each document reaches the
// "LaporanJurnal" queue of the private CUPS server as Qt's PDF, read back
// with pdftotext for its title and an account code or number.
#include "tests/e2e/DemoDatabase.h"
#include "tests/e2e/ServiceProcess.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/capture/CapturedJobs.h"

#include <gtest/gtest.h>

using e2e::ServiceOptions;
using e2e::ServiceProcess;

namespace {

const char* kJurnal = R"({"Status":"Cetak Jurnal"})";
const char* kQueue = "LaporanJurnal";

struct PrintCase {
    QString target;
    const char* reply; // after the byte-order mark
    QStringList texts; // the title and an account the PDF must hold
};

// The seven pairs of the period journals: a day, department `c`, no room.
QString period(const char* action, const char* department, const char* end = "2024-12-02%2023:59:59") {
    return QStringLiteral(
               "/printvb/akuntansi?%1=&a=2024-12-02%2000:00:00&b=%2&c=%3&d=&e=Sri%20Wahyuni&f=false")
        .arg(QLatin1String(action), QLatin1String(end), QLatin1String(department));
}

QString posted(const char* action, const char* number, const char* third) {
    return QStringLiteral(
               "/printvb/akuntansi?%1=%2&a=2024-12-02&b=&c=%3&d=POST-20901&e=Sri%20Wahyuni&f=false")
        .arg(QLatin1String(action), QLatin1String(number), QLatin1String(third));
}

class AccountingE2E : public e2e::DemoPrintTest {};

TEST_F(AccountingE2E, EveryJournalReachesItsQueue) {
    const PrintCase cases[] = {
        {period("cetak-jurnal", "18"),
         kJurnal,
         {"Pendapatan R. Jalan Tgl 02 Desember 2024", "41110010102001"}},
        {period("cetak-jurnal", "16"),
         kJurnal,
         {"Rekapitulasi Pendapatan R. Inap Tgl 02 Desember 2024", "41120010103001"}},
        {period("cetak-jurnal-detail", "18"),
         kJurnal,
         {"RINCIAN JURNAL PENDAPATAN HARIAN RAWAT JALAN", "2412020901/00209001"}},
        {period("cetak-jurnal-detail", "16"),
         kJurnal,
         {"RINCIAN JURNAL PENDAPATAN HARIAN RAWAT INAP", "41120040121001"}},
        {period("cetak-jurnal-penjamin", "18"),
         kJurnal,
         {"Pendapatan R. Jalan Non Tunai Tgl 2024-12-02", "11440000140201", "355,000.00"}},
        {period("cetak-jurnal-balik", "18"),
         kJurnal,
         {"Pendapatan R. Jalan Non Tunai Tgl 02 Desember 2024", "11470000140201"}},
        {period("cetak-jurnal-balik", "16"),
         R"({"Status":"Cetak Jurnal Inap"})",
         {"Pendapatan R. Inap Non Tunai Tgl 02 Desember 2024", "21140030140301"}},
        {period("cetak-jurnal-balik-detail", "18"),
         kJurnal,
         {"RINCIAN JURNAL BALIK RAWAT JALAN", "2412020902"}},
        {period("cetak-jurnal-balik-detail", "16"),
         kJurnal,
         {"RINCIAN JURNAL BALIK RAWAT INAP", "2,435,000.00"}},
        // the fee booked at 23:59:30 belongs to a period that ends at 23:59
        {period("cetak-jurnal-administrasi", "16", "2024-12-02%2023:59"),
         kJurnal,
         {"Rekapitulasi Pendapatan R. Inap Tgl 02 Desember 2024", "41120050101001"}},
        {period("cetak-jurnal-administrasi-detail", "16", "2024-12-02%2023:59"),
         kJurnal,
         {"RINCIAN JURNAL PENDAPATAN HARIAN RAWAT INAP", "41120050101001"}},
        {posted("cetak-jurnal-rev", "2412PN-00001", "Jurnal%20Pendapatan%20Harian"),
         kJurnal,
         {"Jurnal Pendapatan Harian", "11110010101001"}},
        {posted("cetak-jurnal-detail-rev", "2412PN-00001", ""),
         kJurnal,
         {"RINCIAN JURNAL PENDAPATAN HARIAN", "OB2412-20901"}},
        {posted("cetak-jurnal-detail-rev", "2412PN-00003", ""),
         kJurnal,
         {"RINCIAN JURNAL PENDAPATAN NON TUNAI", "PT Sentosa Abadi"}},
        {posted("cetak-jurnal-detail-rev", "2412KS-00001", ""),
         kJurnal,
         {"RINCIAN JURNAL PENERIMAAN KAS", "KW2412-20901"}},
        {posted("cetak-jurnal-detail-rev", "2412RS-00001", ""),
         kJurnal,
         {"RINCIAN JURNAL HUTANG DAGANG", "PB2412-20901"}},
    };
    ServiceOptions options;
    options.printers.insert(kQueue, kQueue);
    options.printers.insert("LaporanPenerimaan", "LaporanPenerimaan");
    ServiceProcess service(options);
    ASSERT_TRUE(service.start()) << service.stderrText().toStdString();
    for (const PrintCase& c : cases) {
        SCOPED_TRACE(c.target.toStdString());
        const QStringList before = testsupport::capturedJobs(kQueue);
        const e2e::HttpReply reply = service.get(c.target.toUtf8());
        ASSERT_TRUE(reply.received);
        EXPECT_EQ(reply.body, QByteArray("\xEF\xBB\xBF") + c.reply) << reply.body.toStdString();
        const auto job = testsupport::waitForCapturedJob(kQueue, before, [&](const QByteArray& bytes) {
            const QString text = testsupport::pdfText(bytes);
            for (const QString& t : c.texts)
                if (!text.contains(t)) return false;
            return true;
        });
        EXPECT_TRUE(job.has_value()) << "no PDF with " << c.texts.join(" | ").toStdString();
    }
}

TEST_F(AccountingE2E, RepliesThatPrintNothing) {
    ServiceOptions options;
    options.printers.insert(kQueue, kQueue);
    ServiceProcess service(options);
    ASSERT_TRUE(service.start()) << service.stderrText().toStdString();
    struct Case {
        QString target;
        QByteArray body;
    };
    const QByteArray bom("\xEF\xBB\xBF");
    const Case cases[] = {
        // the administration journals answer nothing for a department that is a number other than 16
        {period("cetak-jurnal-administrasi", "18"), {}},
        {"/printvb/akuntansi?cetak-jurnal-detail-rev=2412pn-20901&a=2024-12-02&b=&c=&d=&e=Sri&f=false",
         bom + R"({"Status":"Error","Message":"Data tidak ditemukan"})"},
        {"/printvb/akuntansi?Cetak-jurnal=&a=1&b=2&c=18&d=&e=Sri&f=false", bom + R"({"Status":"Error"})"},
        {"/printvb/akuntansi?", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target.toStdString());
        const e2e::HttpReply reply = service.get(c.target.toUtf8());
        ASSERT_TRUE(reply.received);
        EXPECT_EQ(reply.body, c.body);
    }
}

} // namespace
