// The small drug labels of a prescription: lines with a stock batch of their
// goods receipt in the prescription's room, the fee left out, each label's
// own expiry, the mixture quantity in numeric, the checklist's differences.
#include "departments/labels/frmCetakLabelFarmasiKecil.h"
#include "service/db/HospitalProfile.h"
#include "tests/departments/labels/LabelsFixture.h"

namespace labelstest {
namespace {

using report_window::defaultInstance;
using report_window::lastOutcome;

class SmallLabels : public LabelsTest {
protected:
    void print(QString norec, QString view = "false") {
        report_window::beginCall();
        defaultInstance<frmCetakLabelFarmasiKecil>().CetakLabelFarmasi(norec, view);
        endRequest();
    }
    void checklist(QString norec, QString produkFk, QString view = "false") {
        report_window::beginCall();
        QString user = "apoteker";
        defaultInstance<frmCetakLabelFarmasiKecil>().CetakLabelKecilCeklis(norec, produkFk, view, user);
        endRequest();
    }
    // Product -> {usage line, expiry, unit, name} of the one job's labels.
    std::map<QString, QStringList> labelsOfJob() {
        EXPECT_EQ(recorder.jobs().size(), 1);
        std::map<QString, QStringList> labels;
        if (recorder.jobs().isEmpty()) return labels;
        const auto& doc = recorder.jobs().front().document;
        for (int page = 0; page < doc.pageCount(); ++page)
            labels[doc.textOf("fldNamaProduk", page)] = {doc.textOf("txtAturanPakai", page),
                                                         doc.textOf("txtKadaluarsa", page),
                                                         doc.textOf("fldSatuanResep", page),
                                                         doc.textOf("fldNamaPasien", page)};
        return labels;
    }
};

TEST_F(SmallLabels, LinesWithStockInTheRoom) {
    print("SR-F");
    ASSERT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
    EXPECT_EQ(recorder.jobs().front().printer, "Label-Farmasi");
    // The Amoxicillin has no batch in room 40; the fee is left out; the two
    // agreeing ingredients fall into one label although two batches match.
    const std::map<QString, QStringList> expected = {
        {"Paracetamol 500 mg (10)", {"Sehari 3x1  Sesudah makan", "05-03-2026 14:07", "Tablet", "Budi Santoso (L)"}},
        {" Racikan (0.5)", {"Sehari k/p Tablet  ", "", "Puyer", "Budi Santoso (L)"}},
        {" Racikan ()", {"Sehari 2x1 Tablet  Malam", "01-07-2026 21:30", "Kapsul", "Budi Santoso (L)"}},
    };
    EXPECT_EQ(labelsOfJob(), expected);
    EXPECT_EQ(recorder.jobs().front().document.textOf("fldUmur", 0), "(44Thn 5 Bln 0 Hr)");
    EXPECT_EQ(recorder.jobs().front().document.textOf("txtAlamatRs", 0), service::db::HospitalProfile().Address);
    EXPECT_EQ(recorder.jobs().front().document.textOf("txtNamaRs", 0), "Rumah Sakit Umum Daerah Velmara");
}

TEST_F(SmallLabels, ChecklistAndThePatientWithoutSex) {
    checklist("SR-F", ",205");
    ASSERT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
    EXPECT_EQ(labelsOfJob().size(), 1u);
    EXPECT_EQ(recorder.jobs().front().document.textOf("txtAlamatRs", 0), service::db::HospitalProfile().AddressLine);
    recorder.clear();
    // A missing instruction is the empty text in the checklist, "-" in the other.
    checklist("SR-F", "");
    EXPECT_EQ(labelsOfJob().at("Paracetamol 500 mg (10)").at(0), "Sehari 3x1  Sesudah makan");
    recorder.clear();
    print("SR-H");
    EXPECT_EQ(labelsOfJob().at("Paracetamol 500 mg (4)"), QStringList({"Sehari 1x1  -", "", "Tablet", "Nina Kartika"}));
    recorder.clear();
    checklist("SR-H", "");
    EXPECT_EQ(labelsOfJob().at("Paracetamol 500 mg (4)"), QStringList({"Sehari 1x1  ", "", "Tablet", "Nina Kartika"}));
}

TEST_F(SmallLabels, ViewRuleAndLabelsThatDoNotExist) {
    print("SR-F", "False");
    EXPECT_TRUE(recorder.jobs().isEmpty());
    ASSERT_EQ(previews<frmCetakLabelFarmasiKecil>().size(), 1);
    previews<frmCetakLabelFarmasiKecil>().front()->close();
    struct Case {
        QString norec;
        QString produkFk;
    };
    // No label row (only the fee ticked, an unknown key, no key), a bad list: no job.
    for (const Case& c : std::vector<Case>{{"SR-F", ",10013803"}, {"SR-NONE", ""}, {"", ""}, {"SR-F", ",17,a"}}) {
        SCOPED_TRACE((c.norec + " " + c.produkFk).toStdString());
        checklist(c.norec, c.produkFk);
        EXPECT_FALSE(lastOutcome().delivered);
        EXPECT_TRUE(recorder.jobs().isEmpty());
        EXPECT_TRUE(previews<frmCetakLabelFarmasiKecil>().isEmpty());
    }
}

} // namespace
} // namespace labelstest
