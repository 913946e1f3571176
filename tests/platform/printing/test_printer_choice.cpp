// Which printer a job goes to: exact device names, the default-printer
// fall-back of document jobs, and the drawing printer's lasting choice.
#include "common/error/ComError.h"
#include "platform/printing/JobRecorder.h"
#include "platform/printing/Printer.h"
#include "platform/printing/PrinterChoice.h"

#include <gtest/gtest.h>

using namespace platform::printing;
namespace doc = platform::document;

namespace {

// A one-page A4 document whose title and only text item are both `text`. The item has no name, so
// `textOf("")` finds it.
doc::RenderedDocument onePage(const QString& text) {
    doc::RenderedDocument d;
    d.title = text;
    d.pageSizeMm = QSizeF(210, 297);
    doc::PlacedItem item;
    item.text = text;
    item.rect = QRectF(10, 10, 50, 5);
    d.pages.append(doc::RenderedPage{{item}});
    return d;
}

} // namespace

// Matching is exact and case-sensitive, with no trimming and no prefix match. "Kasir" and "kasir"
// are both installed and each finds only itself; "KASIR", a trailing space, a prefix and the empty
// name all give an empty string.
TEST(FindInstalledPrinter, MatchesTheExactDeviceNameOnly) {
    const QStringList installed{"Kasir", "EPSON TM-T82", "kasir", "Label"};
    struct Case {
        QString name;
        QString expected;
    } cases[] = {
        {"Kasir", "Kasir"},    {"kasir", "kasir"}, {"KASIR", ""}, {"EPSON TM-T82", "EPSON TM-T82"},
        {"EPSON TM-T82 ", ""}, {"EPSON", ""},      {"", ""},      {"Label", "Label"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(findInstalledPrinter(installed, c.name), c.expected) << qPrintable(c.name);
    // An empty installed list matches nothing.
    EXPECT_EQ(findInstalledPrinter({}, "Kasir"), QString());
}

// `resolveDocumentPrinter(installed, default, requested)` returns the requested name only when it
// is installed exactly. Otherwise it returns the default, and it throws when neither is usable.
TEST(ResolveDocumentPrinter, UnknownOrEmptyNamesGoToTheDefaultPrinter) {
    const QStringList installed{"Kwitansi", "PDF"};
    EXPECT_EQ(resolveDocumentPrinter(installed, "PDF", "Kwitansi"), "Kwitansi");
    EXPECT_EQ(resolveDocumentPrinter(installed, "PDF", "kwitansi"), "PDF");
    EXPECT_EQ(resolveDocumentPrinter(installed, "PDF", ""), "PDF");
    EXPECT_EQ(resolveDocumentPrinter(installed, "PDF", "Gone"), "PDF");
    // A named, installed printer needs no default.
    EXPECT_EQ(resolveDocumentPrinter(installed, "", "Kwitansi"), "Kwitansi");
    EXPECT_THROW(resolveDocumentPrinter(installed, "", "Gone"), common::ComError);
    EXPECT_THROW(resolveDocumentPrinter({}, "", ""), common::ComError);
}

// The recorder is built with the installed printers and a default. It keeps every job it accepts,
// applying the same name rules as the CUPS backend.
TEST(JobRecorder, RecordsWhereEachJobWentAndRefusesWhatCupsWouldRefuse) {
    JobRecorder recorder({"Kwitansi", "LabelFarmasi", "PDF"}, "PDF");
    recorder.printDocument(onePage("a"), "Kwitansi", 2, "crKuitansi");
    // "NotThere" falls back to "PDF". The job keeps both the printer it went to and the name that
    // was asked for.
    recorder.printDocument(onePage("b"), "NotThere", 1, "crOther");
    recorder.printRaw("^XA^XZ", "LabelFarmasi", "etiket");
    ASSERT_EQ(recorder.jobs().size(), 3);
    EXPECT_EQ(recorder.jobs()[0].printer, "Kwitansi");
    EXPECT_EQ(recorder.jobs()[0].copies, 2);
    EXPECT_EQ(recorder.jobs()[0].document.textOf(""), "a");
    EXPECT_EQ(recorder.jobs()[1].printer, "PDF");
    EXPECT_EQ(recorder.jobs()[1].requestedPrinter, "NotThere");
    EXPECT_EQ(recorder.jobs()[2].kind, JobKind::Raw);
    EXPECT_EQ(recorder.jobs()[2].bytes, QByteArray("^XA^XZ"));
    // `jobsFor` goes by the printer actually used, so only the fall-back job counts for "PDF".
    EXPECT_EQ(recorder.jobsFor("PDF").size(), 1);

    // A raw job never falls back: a label sent elsewhere is a lost label.
    EXPECT_THROW(recorder.printRaw("^XA^XZ", "NotThere", "etiket"), common::ComError);
    EXPECT_THROW(recorder.printRaw("^XA^XZ", "", "etiket"), common::ComError);
    // Zero copies is refused.
    EXPECT_THROW(recorder.printDocument(onePage("c"), "Kwitansi", 0, "t"), common::ComError);
    recorder.setDefaultPrinter("");
    // With the default cleared, an unknown document printer has no fall-back and throws.
    EXPECT_THROW(recorder.printDocument(onePage("c"), "NotThere", 1, "t"), common::ComError);
    // None of the refused calls left a job behind.
    EXPECT_EQ(recorder.jobs().size(), 3);
}

TEST(DrawingPrinter, StartsOnTheDefaultPrinterAndKeepsAChoiceForLaterJobs) {
    JobRecorder recorder({"Kasir", "CetakAntrian", "PDF"}, "PDF");
    // While `use` lives, jobs from `printer()` are recorded by `recorder`.
    ScopedPrinting use(recorder);
    Printer& p = printer();
    EXPECT_EQ(p.deviceName(), "PDF");

    p.print("first");
    p.endDoc("t1");
    EXPECT_TRUE(p.selectByDeviceName("CetakAntrian"));
    p.print("second");
    p.endDoc("t2");
    // A name that matches nothing (or nothing at all) keeps the last choice.
    EXPECT_FALSE(p.selectByDeviceName("cetakantrian"));
    EXPECT_FALSE(p.selectByDeviceName(""));
    p.print("third");
    p.endDoc("t3");

    ASSERT_EQ(recorder.jobs().size(), 3);
    EXPECT_EQ(recorder.jobs()[0].printer, "PDF");
    EXPECT_EQ(recorder.jobs()[1].printer, "CetakAntrian");
    EXPECT_EQ(recorder.jobs()[2].printer, "CetakAntrian");
    // The third job holds only "third": each `endDoc` starts the next document empty.
    EXPECT_EQ(recorder.jobs()[2].document.pageTexts(0), QStringList{"third"});
}

TEST(DrawingPrinter, WithNoPrinterInstalledNothingIsChosenAndTheJobFailsLoudly) {
    // No printers and no default.
    JobRecorder recorder(QStringList{}, QString());
    ScopedPrinting use(recorder);
    EXPECT_FALSE(printer().selectByDeviceName("CetakAntrian"));
    EXPECT_EQ(printer().deviceName(), QString());
    printer().print("line");
    // The drawn line has nowhere to go, so `endDoc` throws instead of dropping the job silently.
    EXPECT_THROW(printer().endDoc("ticket"), common::ComError);
    EXPECT_TRUE(recorder.jobs().isEmpty());
}

TEST(DrawingPrinter, RawJobsGoToTheChosenPrinterUnchanged) {
    JobRecorder recorder({"CetakLabelEtiket", "PDF"}, "PDF");
    ScopedPrinting use(recorder);
    ASSERT_TRUE(printer().selectByDeviceName("CetakLabelEtiket"));
    const QByteArray label("^XA\r\n^FO10,90^FDx^FS\r\n^XZ\r\n");
    printer().sendRaw(label, "etiket");
    ASSERT_EQ(recorder.jobs().size(), 1);
    EXPECT_EQ(recorder.jobs()[0].printer, "CetakLabelEtiket");
    EXPECT_EQ(recorder.jobs()[0].bytes, label);
    // The title passed to `sendRaw` becomes the job title.
    EXPECT_EQ(recorder.jobs()[0].title, "etiket");
}
