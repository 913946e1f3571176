// The family's rules on the standard drug label: the document key, the
// product checklist, one label per line and per mixture instruction, the
// address, the fee line, and that `view` is never read.
#include "departments/labels/LabelWindow.h"
#include "departments/labels/frmCetakLabelFarmasi.h"
#include "tests/departments/labels/LabelsFixture.h"

#include <algorithm>

namespace labelstest {
namespace {

using report_window::defaultInstance;
using report_window::lastOutcome;

// productList drops the first character and needs the rest to be comma-separated integers, so
// "101,205" yields 1 and 205. An empty string is valid and restricts nothing, but "x", whose
// remainder is empty, is invalid. A letter, a trailing comma, a decimal or an eleven-digit number
// also make the list invalid, while it still counts as restricting.
TEST(ProductChecklist, IdsAfterTheFirstCharacter) {
    struct Case {
        QString produkFk;
        bool valid;
        bool restricts;
        QVariantList ids;
    };
    const std::vector<Case> cases = {
        {",17,23", true, true, {17, 23}},
        {"101,205", true, true, {1, 205}},
        {"", true, false, {}},
        {"x", false, true, {}},
        {",17,a", false, true, {}},
        {",17,", false, true, {}},
        {",1.5", false, true, {}},
        {",99999999999", false, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.produkFk.toStdString());
        const labels::ProductList list = labels::productList(c.produkFk);
        EXPECT_EQ(list.valid, c.valid);
        EXPECT_EQ(list.restricts, c.restricts);
        EXPECT_EQ(list.ids, c.ids);
    }
}

class StandardLabel : public LabelsTest {
protected:
    // print calls the whole-prescription method, and checklist adds a product list and the fixed
    // user "apoteker".
    void print(QString norec, QString view = "false") {
        report_window::beginCall();
        defaultInstance<frmCetakLabelFarmasi>().CetakLabelFarmasi(norec, view);
        endRequest();
    }
    void checklist(QString norec, QString produkFk, QString view = "false") {
        report_window::beginCall();
        QString user = "apoteker";
        defaultInstance<frmCetakLabelFarmasi>().CetakLabelFarmasiCeklis(norec, produkFk, view, user);
        endRequest();
    }
    // The products of the labels the one job holds, sorted (the query has no order).
    QStringList products() {
        EXPECT_EQ(recorder.jobs().size(), 1);
        if (recorder.jobs().isEmpty()) return {};
        QStringList names = recorder.jobs().front().document.textsOf("fldNamaProduk");
        names.sort();
        return names;
    }
};

// Each ready-made line gives one page named after its product, and each mixture instruction gives
// one "Racikan" page. Addresses are deduplicated across pages, so a single expected value means
// every label shows the same address.
TEST_F(StandardLabel, OneLabelPerReadyMadeLineAndPerMixtureInstruction) {
    struct Case {
        QString norec;
        QStringList products;
        QStringList addresses;
    };
    const std::vector<Case> cases = {
        // Two enabled address rows: one label each, the first enabled address.
        {"SR-A", {"Amoxicillin 500 mg", "Paracetamol 500 mg", "Racikan", "Vitamin C"}, {"Jl. Melati 3"}},
        // The fee line is labelled like any other; two instructions, two mixture labels; no address: "-".
        {"SR-B", {"Jasa Pelayanan Resep", "Racikan", "Racikan"}, {"-"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.norec.toStdString());
        recorder.clear();
        print(c.norec);
        ASSERT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
        EXPECT_EQ(products(), c.products);
        const auto& doc = recorder.jobs().front().document;
        EXPECT_EQ(recorder.jobs().front().printer, "Label-Farmasi");
        // The page count must equal the label count, one label per page.
        EXPECT_EQ(doc.pageCount(), c.products.size()) << "one label per page";
        QStringList addresses = doc.textsOf("fldAlamat");
        addresses.removeDuplicates();
        EXPECT_EQ(addresses, c.addresses);
    }
}

// Letterhead and patient fields of SR-A's labels. The usage texts are sorted because the order of
// labels is not fixed.
TEST_F(StandardLabel, TheLabelOfAReadyMadeLine) {
    print("SR-A");
    ASSERT_EQ(recorder.jobs().size(), 1);
    const auto& doc = recorder.jobs().front().document;
    expectTexts(doc, {{"txtNamaRs", "Rumah Sakit Umum Daerah Velmara"},
                      {"txtAlamatRs", "Jl. Merdeka No. 10, 40111, Tlpn. (022) 555-0100, Fax. (022) 555-0101"},
                      {"fldNoResep", "R/2303/0001"},
                      {"fldTglResep", "25-03-2023"},
                      {"fldNoCm", "00040001"},
                      {"fldNamaPasien", "Sari Dewi"},
                      {"fldTglLahir", "10-01-2020"},
                      {"fldNoTelepon", "0812-4040"}});
    // The four usages match the four labels of SR-A: three ready-made lines and one mixture.
    QStringList usage = doc.textsOf("fldAturanPakai");
    usage.sort();
    EXPECT_EQ(usage, QStringList({"1 x 1", "2 x 1", "3 x 1", "3 x 1 bungkus"}));
}

// An empty norec fails with kNoDocumentKey for both methods. SR-C and SR-X fail with kNoData. An
// invalid list fails with kBadProductList before any job is sent. An empty list prints the same
// products as the whole method. A list that matches nothing fails with kNoData.
TEST_F(StandardLabel, KeysAndChecklistsOfEveryMethod) {
    struct Case {
        const char* method;
        QString norec;
        QString produkFk;
        QString reason; // empty: delivered
        QStringList products;
    };
    const std::vector<Case> cases = {
        {"whole", "", "", labels::kNoDocumentKey, {}},
        {"checklist", "", ",17", labels::kNoDocumentKey, {}},
        {"whole", "SR-C", "", report_window::kNoData, {}},
        {"whole", "SR-X", "", report_window::kNoData, {}},
        // 17 and 23, and the mixture holding 17.
        {"checklist", "SR-A", ",17,23", {}, {"Amoxicillin 500 mg", "Paracetamol 500 mg", "Racikan"}},
        {"checklist", "SR-A", "x", labels::kBadProductList, {}},
        {"checklist", "SR-A", ",17,a", labels::kBadProductList, {}},
        {"checklist", "SR-A", "", {}, {"Amoxicillin 500 mg", "Paracetamol 500 mg", "Racikan", "Vitamin C"}},
        // The leading "1" is dropped: products 1 and 205.
        {"checklist", "SR-A", "101,205", {}, {"Racikan", "Vitamin C"}},
        // Nothing listed is on the prescription: no job.
        {"checklist", "SR-A", ",999", report_window::kNoData, {}},
    };
    for (const Case& c : cases) {
        // The trace names the method, key and list, so a failing case can be identified within the
        // loop.
        SCOPED_TRACE((QString(c.method) + " " + c.norec + " " + c.produkFk).toStdString());
        recorder.clear();
        if (QString(c.method) == "whole") print(c.norec);
        else checklist(c.norec, c.produkFk);
        EXPECT_EQ(lastOutcome().delivered, c.reason.isEmpty());
        if (!c.reason.isEmpty()) {
            EXPECT_EQ(lastOutcome().reason, c.reason);
            EXPECT_TRUE(recorder.jobs().isEmpty());
            continue;
        }
        EXPECT_EQ(products(), c.products);
    }
}

// A checklist print leaves txtNamaRs empty, whereas the whole print fills it with the hospital
// name.
TEST_F(StandardLabel, ChecklistKeepsTheTemplatesLetterhead) {
    checklist("SR-A", ",17");
    ASSERT_EQ(recorder.jobs().size(), 1);
    EXPECT_EQ(recorder.jobs().front().document.textOf("txtNamaRs"), "");
}

// Four view values, "true" and "preview" among them, each still send a job and open no preview
// from either method.
TEST_F(StandardLabel, ViewIsNeverRead) {
    for (const QString view : {"false", "true", "", "preview"}) {
        SCOPED_TRACE(view.toStdString());
        recorder.clear();
        print("SR-A", view);
        EXPECT_TRUE(lastOutcome().delivered);
        EXPECT_EQ(recorder.jobs().size(), 1);
        EXPECT_TRUE(previews<frmCetakLabelFarmasi>().isEmpty());
        recorder.clear();
        checklist("SR-A", ",23", view);
        EXPECT_EQ(recorder.jobs().size(), 1);
        EXPECT_TRUE(previews<frmCetakLabelFarmasi>().isEmpty());
    }
}

} // namespace
} // namespace labelstest
