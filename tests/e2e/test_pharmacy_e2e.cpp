// Every pharmacy document end to end: a GET to the real binary, the document
// filled from the demo data in the test database, printed at once ("false")
// on the printer of its job kind and read back from that queue of the private
// CUPS server; the dispensing labels arrive there as raw ZPL.
#include "tests/e2e/DemoDatabase.h"
#include "tests/e2e/PrintTable.h"
#include "tests/e2e/ServiceProcess.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/capture/CapturedJobs.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using e2e::ServiceOptions;
using e2e::ServiceProcess;

namespace {

// UTF-8 byte order mark; each reply body compared in this file starts with it and then the JSON.
const QByteArray kBom("\xEF\xBB\xBF");

// The demo data (db/demo/070_pharmacy.sql) holds one case per document.
const std::vector<e2e::PrintRow> kDocuments = {
    {"/printvb/farmasiApotik?cetak-strukresep=1&noresep=DEMO-FA-SR-1&view=false&user=apt.rina",
     R"({"Status":"Sedang Dicetak!!","by":"vdk@tarnel"})",
     "CetakResep",
     {"R/2405/9701", "42,500.00", "apt.rina"}},
    {"/printvb/farmasiApotik?cetak-strukresep=1&noresep=NonLayananDEMO-FA-SP-1&view=false&user=apt.rina",
     R"({"Status":"Sedang Dicetak!!","by":"vdk@tarnel"})",
     "CetakResep",
     {"OB2405009701", "9,100.00"}},
    {"/printvb/farmasiApotik?cetak-strukresep-ok=1&noresep=DEMO-FA-SR-2&view=false&user=apt.rina",
     R"({"Status":"Sedang Dicetak!!","by":"vdk@tarnel"})",
     "CetakResep",
     {"R/2405/9702", "PROLANIS", "46,500.00"}},
    {"/printvb/farmasiApotik?cetak-strukresep-all=1&noreg=2405009701&view=false&user=apt.rina",
     R"({"Status":"Sedang Dicetak!!","by":"vdk@tarnel"})",
     "CetakRincianObat",
     {"2405009701", "42,500.00"}},
    {"/printvb/farmasiApotik?cetak-strukresep_old=1&noresep=DEMO-FA-SR-1&view=false&user=apt.rina",
     R"({"Status":"Sedang Dicetak!!","by":"vdk@tarnel"})",
     "CetakResep",
     {"R/2405/9701", "47,500.00"}},
    {"/printvb/farmasiApotik?cetak-struk-retur=1&noretur=DEMO-FA-RT-1&view=false&user=apt.rina",
     R"({"Status":"Sedang Dicetak!!","by":"@tarnel"})",
     "CetakResep",
     {"RET/2405/9701", "Sri Wahyuni"}},
    {"/printvb/farmasi?cetak-buktiantrianfarmasi=R%5C2405%5C9701&noreg=2405009701&view=false",
     R"({"Status":"Sedang Dicetak!!","by":"jo@tarnel"})",
     "AntrianFarmasi",
     {"B-12", "Sri Wahyuni"}},
    {"/printvb/farmasi?cetak-formulir-delegasi-pemberi-obat=&noreg=2405009701&view=false",
     R"({"Status":"Delegasi Pemberian Obat","by":"vdk@tarnel"})",
     "FRM-DelegasiPemberianObat",
     {"Paracetamol 500 mg", "14:30:00"}},
};

// Adds nothing to DemoPrintTest; it only gives these tests their own suite name.
class PharmacyE2E : public e2e::DemoPrintTest {};

// printersOf gives every job kind named in kDocuments a queue, so no document fails for want of a
// printer. printTable then sends each GET, compares its reply and looks for the row's texts in the
// job that reached that row's queue.
TEST_F(PharmacyE2E, EveryDocumentPrintsOnItsPrinter) {
    ServiceProcess service(e2e::printersOf(kDocuments));
    // If the binary does not come up, its stderr is shown and the test stops, since no later step
    // can succeed.
    ASSERT_TRUE(service.start()) << service.stderrText().toStdString();
    // The texts are matched with case ignored, so a name stored in mixed case still matches when
    // the document prints it in upper case.
    e2e::printTable(service, kDocuments, {.caseSensitivity = Qt::CaseInsensitive});
}

TEST_F(PharmacyE2E, TheLabelsArriveAsRawZpl) {
    ServiceOptions options;
    // Only the label job kind is routed, to a queue used by no other row here, so the eight jobs
    // read back are the labels alone.
    options.printers.insert("CetakLabelEtiket", "E2EPharmacyLabels");
    ServiceProcess service(options);
    ASSERT_TRUE(service.start()) << service.stderrText().toStdString();
    // Four items (the fee line is one), two labels each: eight jobs of this prescription.
    const QList<QByteArray> labels =
        e2e::printTable(service,
                        {{"/printvb/farmasiApotik?cetak-label-etiket=1&a=DEMO-FA-SR-1&b=2",
                          R"({"Status":"Sedang Dicetak!!","by":"@tarnel"})",
                          "E2EPharmacyLabels",
                          {"No Resep :R/2405/9701"},
                          8}},
                        {.pdf = false})
            .front();
    // Four items with two labels each gives 4 × 2 = 8; fewer or more means an item or a copy was
    // lost or doubled.
    ASSERT_EQ(labels.size(), 8);
    for (const QByteArray& label : labels) {
        // Each job must be one whole ZPL format, opened by ^XA and closed by ^XZ, with CR LF after
        // every command, and the graphic field first.
        EXPECT_TRUE(label.startsWith("^XA\r\n^FO20,20^IME:QRVM.GRF^FS\r\n")) << label.toStdString();
        EXPECT_TRUE(label.endsWith("^XZ\r\n"));
        // The doubled backslash in the C++ literal is a single backslash in the label, right after
        // ^FH. The name and birth date must appear in upper case in this field block.
        EXPECT_TRUE(label.contains("^FO70,120^FB400,3,0,C,0^FH\\^FDSRI WAHYUNI/15-MAR-2000^FS\r\n"));
    }
    // Only the first label is checked. Its exact bytes must occur twice among the eight, which is
    // its own copy.
    EXPECT_EQ(labels.count(labels.front()), 2) << "every label twice";
}

// DEMO-FA-SR-9 has no case in the demo data, so the route must answer Error rather than print an
// empty document.
TEST_F(PharmacyE2E, AKeyThatSelectsNothingAnswersError) {
    // No printer is set, since this request must never reach printing.
    ServiceProcess service;
    ASSERT_TRUE(service.start()) << service.stderrText().toStdString();
    const e2e::HttpReply reply = service.get(
        "/printvb/farmasiApotik?cetak-strukresep=1&noresep=DEMO-FA-SR-9&view=false&user=apt.rina");
    EXPECT_EQ(reply.body, kBom + R"({"Status":"Error","Message":"Data tidak ditemukan"})");
}

} // namespace
