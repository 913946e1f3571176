// Printing through a real CUPS server: the private one of scripts/testcups,
// whose raw queues hand every job to the capture server.
#include "common/error/ComError.h"
#include "platform/printing/CupsPrinting.h"
#include "platform/printing/Fonts.h"
#include "platform/printing/Printer.h"
#include "platform/printing/Zpl.h"
#include "tests/support/capture/CapturedJobs.h"

#include <QProcess>
#include <QUuid>
#include <gtest/gtest.h>

using namespace platform::printing;
namespace doc = platform::document;

namespace {

// Each test runs against the server named by `CUPS_SERVER` and skips when it is unset or no
// capture directory is known. `SetUp` loads the fonts, passes nullptr to `setPrinting` and resets
// the shared `printer()`, so no test inherits another test's chosen device. `TearDown` resets it
// again. Every test has its own `CupsPrinting`.
class PrivateCups : public ::testing::Test {
protected:
    void SetUp() override {
        // Both are needed: without the capture directory no job could be waited for, so the test
        // could never tell a delivered job from a lost one.
        if (qEnvironmentVariableIsEmpty("CUPS_SERVER") || testsupport::capturedJobsDir().isEmpty())
            GTEST_SKIP() << "no private CUPS server (scripts/testcups)";
        loadFonts();
        setPrinting(nullptr);
        printer().reset();
    }
    void TearDown() override { printer().reset(); }
    // The first 8 characters of a fresh UUID, upper-cased, for example "3F2A9C1E" from
    // "3f2a9c1e-…". Putting it in a job lets the waits pick this test's job out of others on a
    // shared queue.
    static QString marker() { return QUuid::createUuid().toString(QUuid::WithoutBraces).left(8).toUpper(); }
    // Waits for a captured job on `queue` that is not already in `before` and whose extracted PDF
    // text contains `text`. It returns nullopt when no such job turns up.
    static std::optional<QByteArray> pdfJobWith(const QString& queue, const QStringList& before,
                                                const QString& text) {
        return testsupport::waitForCapturedJob(queue, before, [&](const QByteArray& bytes) {
            return testsupport::pdfText(bytes).contains(text);
        });
    }
    // The real backend under test. Raw and document jobs go straight to the server through it.
    CupsPrinting cups;
};

// Builds a one-page A4 document (210 x 297 mm) with one 11 pt text item per line. Items are named
// txtLine1, txtLine2 and so on, each 170 x 7 mm and 8 mm below the one before, starting 20 mm from
// the top; three lines have tops at 20, 28 and 36 mm.
doc::RenderedDocument letter(const QStringList& lines) {
    doc::RenderedDocument d;
    d.title = "crTest";
    d.pageSizeMm = QSizeF(210, 297);
    doc::RenderedPage page;
    for (int i = 0; i < lines.size(); ++i) {
        doc::PlacedItem item;
        item.name = QStringLiteral("txtLine%1").arg(i + 1);
        item.text = lines[i];
        item.rect = QRectF(20, 20 + 8 * i, 170, 7);
        item.font.pointSize = 11;
        page.items.append(item);
    }
    d.pages.append(page);
    return d;
}

} // namespace

// First the sets are compared, so a missing or extra queue shows plainly. Then the exact order is
// compared with what `lpstat` reports.
TEST_F(PrivateCups, InstalledPrintersAreTheServersQueuesInItsOrder) {
    // The space-separated queue list the test script exports. `SkipEmptyParts` makes doubled
    // spaces or an unset variable give no empty names.
    const QStringList queues = qEnvironmentVariable("PRINTVB_CUPS_QUEUES").split(u' ', Qt::SkipEmptyParts);
    const QStringList installed = cups.installedPrinters();
    QStringList a = installed, b = queues;
    a.sort();
    b.sort();
    EXPECT_EQ(a, b);
    // The order is the server's own, as lpstat lists the destinations.
    QProcess lpstat;
    lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-e")});
    // Ten seconds at most. A hung `lpstat` fails the test instead of blocking it.
    ASSERT_TRUE(lpstat.waitForFinished(10000));
    EXPECT_EQ(installed, QString::fromUtf8(lpstat.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts));
    EXPECT_EQ(cups.defaultPrinter(), qEnvironmentVariable("PRINTVB_CUPS_DEFAULT"));
}

TEST_F(PrivateCups, ARawJobArrivesByteForByte) {
    // A ZPL label carrying the marker, followed by every byte value 0..255 (NUL, CR, LF and high
    // bytes included). Any filter that rewrites line endings or drops bytes changes the job and
    // fails the equality check.
    QByteArray bytes("^XA\r\n^FO10,90^FH\\^FDNo Resep :" + marker().toLatin1() + "^FS\r\n^XZ\r\n");
    for (int i = 0; i < 256; ++i)
        bytes += char(i); // every byte value passes unchanged
    // A snapshot of the jobs already captured, so only a job that arrives after this call can
    // match.
    const QStringList before = testsupport::capturedJobs("LabelFarmasi");
    cups.printRaw(bytes, "LabelFarmasi", "etiket");
    const auto job = testsupport::waitForCapturedJob("LabelFarmasi", before,
                                                     [&](const QByteArray& got) { return got == bytes; });
    ASSERT_TRUE(job.has_value()) << "the job did not reach the capture server";
    EXPECT_EQ(*job, bytes);
}

// An unknown queue must raise `kPrinterError`, and the description must name that queue. An empty
// name and a name that differs only in case are refused too, with no fall-back to the default.
TEST_F(PrivateCups, ARawJobToAQueueThatDoesNotExistIsAnError) {
    try {
        cups.printRaw("^XA^XZ", "NoSuchLabelPrinter", "etiket");
        FAIL() << "no error";
    } catch (const common::ComError& e) {
        EXPECT_EQ(e.number, kPrinterError);
        EXPECT_TRUE(e.description.contains("NoSuchLabelPrinter")) << qPrintable(e.description);
    }
    EXPECT_THROW(cups.printRaw("^XA^XZ", "", "etiket"), common::ComError);
    // CUPS names are not case-sensitive; ours are.
    EXPECT_THROW(cups.printRaw("^XA^XZ", "labelfarmasi", "etiket"), common::ComError);
}

TEST_F(PrivateCups, ADocumentJobArrivesAsAPdfWithItsLines) {
    const QString m = marker();
    const QStringList lines{"KWITANSI " + m, "Telah terima dari : Siti Aminah",
                            "Uang sejumlah : SERATUS RIBU RUPIAH"};
    const QStringList before = testsupport::capturedJobs("Kwitansi");
    // One copy, titled "crKuitansiPasien". The queue and the document come from the helpers above.
    cups.printDocument(letter(lines), "Kwitansi", 1, "crKuitansiPasien");
    const auto job = pdfJobWith("Kwitansi", before, m);
    ASSERT_TRUE(job.has_value()) << "the job did not reach the capture server";
    // What reaches the raw queue is the rendered PDF, not the placed items.
    EXPECT_TRUE(job->startsWith("%PDF-"));
    const QString text = testsupport::pdfText(*job);
    // `at` is where the next search starts, so the lines must appear in the order given. A missing
    // line gives -1 and fails `EXPECT_GE`. `qMax` keeps `at` from dropping back, so the lines
    // after a missing one are still checked.
    qsizetype at = 0;
    for (const QString& line : lines) {
        const qsizetype found = text.indexOf(line, at);
        EXPECT_GE(found, at) << qPrintable(line) << "\n" << qPrintable(text);
        at = qMax(at, found);
    }
}

TEST_F(PrivateCups, ADocumentForAnUnknownOrEmptyPrinterGoesToTheDefaultPrinter) {
    const QString fallback = cups.defaultPrinter();
    // Without a default printer the fall-back would have nowhere to go, and the loop below would
    // test nothing.
    ASSERT_FALSE(fallback.isEmpty());
    for (const QString& name : {QStringLiteral("NoSuchPrinter"), QString()}) {
        const QString m = marker();
        // A fresh snapshot each round, so the empty-name round cannot accept the job printed for
        // "NoSuchPrinter".
        const QStringList before = testsupport::capturedJobs(fallback);
        cups.printDocument(letter({"Rincian " + m}), name, 1, "crRincian");
        EXPECT_TRUE(pdfJobWith(fallback, before, m).has_value()) << qPrintable(name);
    }
}

TEST_F(PrivateCups, ATicketDrawnOnThePrinterAndAZplLabelAreReadBack) {
    const QString m = marker();
    // `selectByDeviceName` succeeds only on an exact installed name, and the choice lasts for the
    // jobs that follow.
    ASSERT_TRUE(printer().selectByDeviceName("CetakAntrian"));
    const QStringList tickets = testsupport::capturedJobs("CetakAntrian");
    printer().setFontSize(14);
    printer().setFontBold(true);
    printer().print("Nomor Antrian Anda : " + m);
    printer().setFontSize(30);
    printer().print("       A-007");
    // `endDoc` sends everything drawn since the last job as one document job on the chosen
    // printer.
    printer().endDoc("CetakAntrian");
    const auto ticket = pdfJobWith("CetakAntrian", tickets, m);
    ASSERT_TRUE(ticket.has_value()) << "the ticket did not reach the capture server";
    const QString text = testsupport::pdfText(*ticket);
    // The header line must come before the big number in the extracted text. If "A-007" were
    // missing, `indexOf` would give -1 and the comparison would fail.
    EXPECT_LT(text.indexOf("Nomor Antrian Anda : " + m), text.indexOf("A-007")) << qPrintable(text);

    // The drawing printer keeps the ticket printer until a label printer is chosen.
    EXPECT_EQ(printer().deviceName(), "CetakAntrian");
    ASSERT_TRUE(printer().selectByDeviceName("CetakLabelEtiket"));
    // `kZplHexField` comes before `^FD`, so the printer reads the escaped field data as hex
    // escapes. The "^XZ" inside the name must reach the printer as data, not as an end-of-label
    // command.
    const QString format = QStringLiteral("^XA\r\n^CFA,21\r\n^FO70,120^FB400,3,0,C,0") +
                           QLatin1String(kZplHexField) + QStringLiteral("^FD") + zplEscape("BUDI^XZ " + m) +
                           QStringLiteral("/01-JAN-1980^FS\r\n^XZ\r\n");
    const QStringList labels = testsupport::capturedJobs("CetakLabelEtiket");
    // A raw job goes to the chosen label printer with its bytes untouched.
    printer().sendRaw(zplBytes(format), "etiket");
    const auto label = testsupport::waitForCapturedJob(
        "CetakLabelEtiket", labels, [&](const QByteArray& got) { return got.contains(m.toLatin1()); });
    ASSERT_TRUE(label.has_value()) << "the label did not reach the capture server";
    EXPECT_EQ(*label, zplBytes(format));
    EXPECT_TRUE(label->contains("BUDI\\5EXZ"));
}

TEST_F(PrivateCups, CopiesOfADocumentAreOneJob) {
    const QString m = marker();
    const QStringList before = testsupport::capturedJobs("RincianBiayaRekap");
    // Two copies of a single document.
    cups.printDocument(letter({"Rekap " + m}), "RincianBiayaRekap", 2, "crRekap");
    const auto job = pdfJobWith("RincianBiayaRekap", before, m);
    ASSERT_TRUE(job.has_value());
    // A raw queue makes the copies by sending the document twice, in the one job.
    EXPECT_EQ(job->count("%PDF-"), 2);
    // Other tests print on this queue too: only a second job of this document counts.
    EXPECT_FALSE(testsupport::waitForCapturedJob(
                     "RincianBiayaRekap", testsupport::capturedJobs("RincianBiayaRekap"),
                     [&](const QByteArray& bytes) { return testsupport::pdfText(bytes).contains(m); }, 1000)
                     .has_value());
}

// A queue that does not take jobs (a printer an administrator stopped) must
// never pass for printed. "Tracer2" is offered in the settings but read by no document.
TEST_F(PrivateCups, AQueueThatRefusesJobsIsAnErrorNotASuccess) {
    // Runs a CUPS tool on "Tracer2". It returns true only when the tool finishes within ten
    // seconds with exit code 0.
    auto run = [](const QString& tool) {
        QProcess p;
        p.start(tool, {QStringLiteral("Tracer2")});
        return p.waitForFinished(10000) && p.exitCode() == 0;
    };
    // Without `cupsreject` the queue cannot be stopped, so the test skips rather than pass for the
    // wrong reason.
    if (!run(QStringLiteral("cupsreject"))) GTEST_SKIP() << "cupsreject is not available";
    EXPECT_THROW(cups.printRaw("^XA^XZ", "Tracer2", "etiket"), common::ComError);
    EXPECT_THROW(cups.printDocument(letter({"refused"}), "Tracer2", 1, "crTracer"), common::ComError);
    // Accepting jobs again puts the queue back for later tests. The raw job that then succeeds
    // shows that the two errors above came from the refusal, not from the queue itself.
    EXPECT_TRUE(run(QStringLiteral("cupsaccept")));
    EXPECT_NO_THROW(cups.printRaw("^XA^XZ", "Tracer2", "etiket"));
}
