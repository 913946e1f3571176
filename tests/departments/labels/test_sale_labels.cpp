// The labels of an over-the-counter sale: the normal label of every item
// printed at once, and the small label of every item but the fee, always
// previewed, with its joined usage line and its own expiry.
#include "departments/labels/frmCetakLabelFarmasiOB.h"
#include "tests/departments/labels/LabelsFixture.h"

namespace labelstest {
namespace {

using report_window::defaultInstance;
using report_window::lastOutcome;

class SaleLabels : public LabelsTest {
protected:
    void normal(QString norec, QString view = "true") {
        report_window::beginCall();
        defaultInstance<frmCetakLabelFarmasiOB>().CetakLabelFarmasiOB(norec, view);
        endRequest();
    }
    void small(QString norec, QString view = "false") {
        report_window::beginCall();
        defaultInstance<frmCetakLabelFarmasiOB>().CetakLabelFarmasiOBKecil(norec, view);
        endRequest();
    }
};

TEST_F(SaleLabels, NormalLabelForEveryItemWhateverTheView) {
    for (const QString view : {"true", "false", ""}) {
        SCOPED_TRACE(view.toStdString());
        recorder.clear();
        normal("SP-L3", view);
        ASSERT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
        ASSERT_EQ(recorder.jobs().size(), 1);
        EXPECT_TRUE(previews<frmCetakLabelFarmasiOB>().isEmpty());
        const auto& job = recorder.jobs().front();
        EXPECT_EQ(job.printer, "Label-Farmasi");
        QStringList products = job.document.textsOf("fldNamaProduk");
        products.sort();
        // Ready-made and mixture items alike, each with its product's name; the fee too.
        EXPECT_EQ(products, QStringList({"Amoxicillin 500 mg", "CTM 4 mg", "Jasa Pelayanan Resep", "Laktosa",
                                         "Paracetamol 500 mg"}));
        EXPECT_EQ(job.document.textOf("fldNamaPasien", 0), "Sari Dewi");
        EXPECT_EQ(job.document.textOf("fldNoResep", 0), "OB2308000003");
        // The birth date is the patient's the record number names, not the sale's invoice date.
        EXPECT_EQ(job.document.textOf("fldTglLahir", 0), "10-01-2020");
    }
    recorder.clear();
    normal("SP-L4");
    ASSERT_EQ(recorder.jobs().size(), 1);
    EXPECT_EQ(recorder.jobs().front().document.textOf("fldTglLahir", 0), "");
}

TEST_F(SaleLabels, SmallLabelIsAlwaysPreviewedWithoutTheFee) {
    small("SP-L3", "false");
    ASSERT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
    EXPECT_TRUE(recorder.jobs().isEmpty());
    const auto windows = previews<frmCetakLabelFarmasiOB>();
    ASSERT_EQ(windows.size(), 1);
    const auto doc = windows.front()->reportAt()->render();
    // Product -> {usage line, expiry}.
    std::map<QString, QStringList> labels;
    for (int page = 0; page < doc.pageCount(); ++page)
        labels[doc.textOf("fldNamaProduk", page)] = {doc.textOf("txtAturanPakai", page),
                                                     doc.textOf("txtKadaluarsa", page)};
    const std::map<QString, QStringList> expected = {
        // The unit field takes the prescription unit, else the standard one;
        // the instruction field is unbound, its blank stays.
        {"Paracetamol 500 mg (10 )", {"Sehari 3x1 Tablet Tablet ", "05-03-2026 14:07"}},
        {"Amoxicillin 500 mg (5 )", {"Sehari 2x1 Sirup Kapsul ", ""}},
        // 1 of a dose of 2 is 0.5; a dose of 0 leaves that quantity empty.
        {"rke-3 Racikan (0.5 )", {"Sehari 3x1 Tablet  ", ""}},
        {"rke-3 Racikan ( )", {"Sehari 3x1 Tablet  ", ""}},
    };
    EXPECT_EQ(doc.pageCount(), 4);
    EXPECT_EQ(labels, expected);
    EXPECT_EQ(doc.textOf("fldTglLahir", 0), "20-05-1990");
    EXPECT_EQ(doc.textOf("fldAlamat", 0), "-");
    EXPECT_EQ(doc.textOf("txtNamaRs", 0), "Rumah Sakit Umum Daerah Velmara");
    EXPECT_EQ(doc.textOf("txtAlamatRs", 0), "Jl. Merdeka No. 10");
    windows.front()->close();
}

TEST_F(SaleLabels, NoItemsOrNoKeyPrintNothing) {
    for (const QString norec : {"SP-L1", "", "SP-NONE"}) {
        SCOPED_TRACE(norec.toStdString());
        small(norec);
        EXPECT_FALSE(lastOutcome().delivered);
        EXPECT_TRUE(previews<frmCetakLabelFarmasiOB>().isEmpty());
        normal(norec);
        EXPECT_FALSE(lastOutcome().delivered);
        EXPECT_TRUE(recorder.jobs().isEmpty());
    }
}

} // namespace
} // namespace labelstest
