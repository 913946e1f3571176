// The identity labels of a prescription's patient and of a sale's buyer.
#include "departments/labels/frmCetakLabelIdentitasPasien.h"
#include "departments/labels/frmCetakLabelIdentitasPasienOB.h"
#include "tests/departments/labels/LabelsFixture.h"

namespace labelstest {
namespace {

using report_window::defaultInstance;
using report_window::lastOutcome;

class IdentityLabels : public LabelsTest {
protected:
    // Both helpers pass the fixed user "apt" and differ only in the window called: the
    // prescription patient's label or the sale buyer's label.
    void prescription(QString norec, QString view = "false") {
        report_window::beginCall();
        QString user = "apt";
        defaultInstance<frmCetakLabelIdentitasPasien>().CetakLabel(norec, view, user);
        endRequest();
    }
    void sale(QString norec, QString view = "false") {
        report_window::beginCall();
        QString user = "apt";
        defaultInstance<frmCetakLabelIdentitasPasienOB>().CetakLabel(norec, view, user);
        endRequest();
    }
};

// Prescription keys print only through the prescription window, and sale keys only through the
// sale window, so SR-A through the sale path prints nothing. Each delivered label is a one-page
// job on Label-Identitas. A sale without a patient shows "PEMBELI UMUM" and "-" for record number
// and age, and leaves the registration number empty.
TEST_F(IdentityLabels, OneLabelOfThePatientOrTheBuyer) {
    struct Case {
        bool isSale;
        QString norec;
        Texts texts; // empty: nothing printed
    };
    const std::vector<Case> cases = {
        {false, "SR-A",
         {{"fldNama", "Sari Dewi ( P )"},
          {"fldCmReg", "00040001 / 2404000040"},
          {"fldNoRegistrasi", "2404000040"},
          {"fldUmur", "10-01-2020 (3 Thn 2 Bln 15 Hr)"},
          {"fldNoTrans", "R/2303/0001 / 25-03-2023"}}},
        {false, "SR-B", {{"fldNama", "Budi Santoso ( L )"}, {"fldUmur", "01-03-1979 (44 Thn 5 Bln 0 Hr)"}}},
        // No sex row: the name alone; no birth date: no age.
        {false, "SR-E", {{"fldNama", "Nina Kartika"}, {"fldUmur", ""}}},
        {false, "SR-X", {}},
        {false, "", {}},
        {true, "SP-L1",
         {{"fldNama", "PEMBELI UMUM"},
          {"fldCmReg", "-"},
          {"fldNoRegistrasi", ""},
          {"fldUmur", "-"},
          {"fldNoTrans", "OB2308000001 / 01-08-2023"}}},
        {true, "SP-L2", {{"fldNama", "RAHMAT"}, {"fldUmur", "02-08-2023"}}},
        {true, "SR-A", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.norec.toStdString());
        recorder.clear();
        c.isSale ? sale(c.norec) : prescription(c.norec);
        // Delivered must be true exactly when texts are expected for the case.
        EXPECT_EQ(lastOutcome().delivered, !c.texts.empty());
        if (c.texts.empty()) {
            EXPECT_TRUE(recorder.jobs().isEmpty());
            continue;
        }
        ASSERT_EQ(recorder.jobs().size(), 1);
        EXPECT_EQ(recorder.jobs().front().printer, "Label-Identitas");
        EXPECT_EQ(recorder.jobs().front().document.pageCount(), 1);
        expectTexts(recorder.jobs().front().document, c.texts);
    }
}

// For the views "true" and "", the prescription window still sends a job while the sale window
// opens a preview instead. That leaves two sale previews and no prescription preview after the
// loop.
TEST_F(IdentityLabels, OnlyTheSaleLabelPreviews) {
    for (const QString view : {"true", ""}) {
        recorder.clear();
        prescription("SR-A", view);
        EXPECT_EQ(recorder.jobs().size(), 1) << view.toStdString();
        recorder.clear();
        sale("SP-L1", view);
        EXPECT_TRUE(recorder.jobs().isEmpty()) << view.toStdString();
    }
    EXPECT_TRUE(previews<frmCetakLabelIdentitasPasien>().isEmpty());
    EXPECT_EQ(previews<frmCetakLabelIdentitasPasienOB>().size(), 2);
}

} // namespace
} // namespace labelstest
