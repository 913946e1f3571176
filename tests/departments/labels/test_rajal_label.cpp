// The outpatient recap label: one label per distinct line without the fee,
// the queue number, the dosing times, and each label's own note and dose line.
#include "departments/labels/DoseLine.h"
#include "departments/labels/frmCetakLabelFarmasiRajal.h"
#include "tests/departments/labels/LabelsFixture.h"

namespace labelstest {
namespace {

using report_window::defaultInstance;
using report_window::lastOutcome;

TEST(DoseLine, FromTheDosageAndUnit) {
    const std::vector<std::tuple<QString, QString, QString>> cases = {
        {"3x1", "Tablet", "3 x Sehari 1 Tablet"},
        {"3 X 1", "Sirup", "3  x Sehari  1 Sirup"},
        {"2x1 Sesudah", "Tablet", "2 x Sehari 1 sesudah Tablet"},
        {"k/p", "Puyer", "k/p Puyer"},
        {"", "Tablet", " Tablet"},
    };
    for (const auto& [dosage, unit, line] : cases)
        EXPECT_EQ(labels::doseLine(dosage, unit), line) << dosage.toStdString();
}

class RajalLabel : public LabelsTest {
protected:
    void print(QString norec, QString view = "false") {
        report_window::beginCall();
        defaultInstance<frmCetakLabelFarmasiRajal>().CetakLabelFarmasiRekapRajal(norec, view);
        endRequest();
    }
};

TEST_F(RajalLabel, EachLabelCarriesItsOwnLine) {
    print("SR-F", "true");
    ASSERT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
    ASSERT_EQ(recorder.jobs().size(), 1);
    const auto& doc = recorder.jobs().front().document;
    EXPECT_EQ(recorder.jobs().front().printer, "Label-Farmasi");
    // Product -> {dose line, note, pagi, siang, sore, malam}; the fee has none.
    const std::map<QString, QStringList> expected = {
        {"Paracetamol 500 mg (10)", {"3 x Sehari 1 Tablet", "Sesudah makan", "Pagi", "-", "-", "Malam"}},
        {"Amoxicillin 500 mg (15)", {"3  x Sehari  1 Sirup", "-", "-", "Siang", "Sore", "-"}},
        // Two agreeing ingredients, one label; 1 of a dose of 2 is 0.5.
        {" Racikan (0.5)", {"k/p Puyer", "-", "-", "-", "-", "-"}},
        // A dose of 0 leaves the quantity empty, not the prescription unprinted.
        {" Racikan ()", {"2 x Sehari 1 Puyer", "Malam", "-", "-", "-", "Malam"}},
    };
    ASSERT_EQ(doc.pageCount(), int(expected.size()));
    for (int page = 0; page < doc.pageCount(); ++page) {
        const QString product = doc.textOf("fldNamaProduk", page);
        SCOPED_TRACE(product.toStdString());
        ASSERT_TRUE(expected.count(product));
        EXPECT_EQ(QStringList({doc.textOf("txtDosis", page), doc.textOf("txtKeterangan", page),
                               doc.textOf("fldPagi", page), doc.textOf("fldSiang", page),
                               doc.textOf("fldSore", page), doc.textOf("fldMalam", page)}),
                  expected.at(product));
        EXPECT_EQ(doc.textOf("fldNoResep", page), "A-12");
        EXPECT_EQ(doc.textOf("fldAlamat", page), "-");
    }
    EXPECT_EQ(doc.textOf("txtNamaRs", 0), "Rumah Sakit Umum Daerah Velmara");
}

TEST_F(RajalLabel, NumbersAddressesAndKeys) {
    struct Case {
        QString norec;
        int labels;
        QString number;
        QString address;
    };
    const std::vector<Case> cases = {
        // Not queued: the prescription number; two address rows, one label.
        {"SR-G", 1, "R/2308/0007", "Jl. Melati 3"},
        {"SR-C", 0, {}, {}},
        {"", 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.norec.toStdString());
        recorder.clear();
        print(c.norec);
        EXPECT_EQ(lastOutcome().delivered, c.labels > 0);
        if (c.labels == 0) {
            EXPECT_TRUE(recorder.jobs().isEmpty());
            continue;
        }
        ASSERT_EQ(recorder.jobs().size(), 1);
        const auto& doc = recorder.jobs().front().document;
        EXPECT_EQ(doc.pageCount(), c.labels);
        EXPECT_EQ(doc.textOf("fldNoResep", 0), c.number);
        EXPECT_EQ(doc.textOf("fldAlamat", 0), c.address);
    }
}

} // namespace
} // namespace labelstest
