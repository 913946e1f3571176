// The recap labels: by dosing time (the band text, the fee, the case of the
// time, the checklist's printer and required units) and the blue recap
// (the sex after the name, the four times, the joined usage line).
#include "departments/labels/frmCetakLabelFarmasiBiru.h"
#include "departments/labels/frmCetakLabelFarmasiRekap.h"
#include "service/db/HospitalProfile.h"
#include "tests/departments/labels/LabelsFixture.h"

namespace labelstest {
namespace {

using report_window::defaultInstance;
using report_window::lastOutcome;

class RecapLabels : public LabelsTest {
protected:
    // rekap defaults the view to "true", and the checklist and blue helpers default it to "false".
    // The latter two pass the fixed user "apoteker".
    void rekap(QString norec, QString waktu, QString view = "true") {
        report_window::beginCall();
        defaultInstance<frmCetakLabelFarmasiRekap>().CetakLabelFarmasi(norec, waktu, view);
        endRequest();
    }
    void rekapChecklist(QString norec, QString produkFk, QString waktu, QString view = "false") {
        report_window::beginCall();
        QString user = "apoteker";
        defaultInstance<frmCetakLabelFarmasiRekap>().CetakLabelFarmasiRekapCeklis(norec, produkFk, waktu, view, user);
        endRequest();
    }
    void biru(QString norec, QString produkFk, QString view = "false") {
        report_window::beginCall();
        QString user = "apoteker";
        defaultInstance<frmCetakLabelFarmasiBiru>().CetakLabelFarmasiBiruCeklis(norec, produkFk, view, user);
        endRequest();
    }
    // Product -> the texts `objects` of each label of the one job.
    std::map<QString, QStringList> labelsOfJob(const QStringList& objects) {
        EXPECT_EQ(recorder.jobs().size(), 1);
        std::map<QString, QStringList> labels;
        if (recorder.jobs().isEmpty()) return labels;
        const auto& doc = recorder.jobs().front().document;
        for (int page = 0; page < doc.pageCount(); ++page) {
            QStringList texts;
            for (const QString& object : objects) texts << doc.textOf(object, page);
            labels[doc.textOf("fldNamaProduk", page)] = texts;
        }
        return labels;
    }
};

// Although the view is "true", rekap sends a Rekap-Label job and opens no preview. Pagi and Sore
// each select their own line, with the band text "time : start - end". "-" selects every line but
// the fee, with the band "- -". The header is "INSTALASI FARMASI " followed by the hospital's
// external name in upper case.
TEST_F(RecapLabels, ByDosingTime) {
    const QStringList objects = {"txtWaktu", "txtPemakaian", "fldJumlah", "fldKadaluarsa"};
    struct Case {
        QString waktu;
        std::map<QString, QStringList> labels;
    };
    const std::vector<Case> cases = {
        {"Pagi", {{"Paracetamol 500 mg", {"Pagi : 07:00 - 07:30", "3x1 Tablet  Sesudah makan", "10", "05-03-2026 14:07"}}}},
        // The afternoon's band reads 17:00 - 18:00.
        {"Sore", {{"Amoxicillin 500 mg", {"Sore : 17:00 - 18:00", "3 X 1 Sirup  ", "15", ""}}}},
        // Every line but the fee; the two agreeing ingredients give one label,
        // a dose of 0 an empty quantity.
        {"-",
         {{"Paracetamol 500 mg", {"- -", "3x1 Tablet  Sesudah makan", "10", "05-03-2026 14:07"}},
          {"Amoxicillin 500 mg", {"- -", "3 X 1 Sirup  ", "15", ""}},
          {"rke-3 Racikan", {"- -", "k/p Puyer  ", "0.5", ""}},
          {"rke-4 Racikan", {"- -", "2x1 Kapsul  Malam", "", "01-07-2026 21:30"}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.waktu.toStdString());
        recorder.clear();
        rekap("SR-F", c.waktu, "true");
        ASSERT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
        EXPECT_TRUE(previews<frmCetakLabelFarmasiRekap>().isEmpty());
        EXPECT_EQ(recorder.jobs().front().printer, "Rekap-Label");
        EXPECT_EQ(labelsOfJob(objects), c.labels);
        EXPECT_EQ(recorder.jobs().front().document.textOf("txtHeader", 0),
                  "INSTALASI FARMASI " + service::db::HospitalProfile().ExternalName.toUpper());
    }
}

// The time check is case-sensitive: "pagi", empty and "Subuh" all give the invalid-time reason
// from both methods, and no job is sent.
TEST_F(RecapLabels, TimesThatAreNoneOfTheFiveAndTheChecklist) {
    for (const QString waktu : {"pagi", "", "Subuh"}) {
        SCOPED_TRACE(waktu.toStdString());
        rekap("SR-F", waktu);
        EXPECT_EQ(lastOutcome().reason, "Waktu minum tidak valid");
        rekapChecklist("SR-F", "", waktu);
        EXPECT_EQ(lastOutcome().reason, "Waktu minum tidak valid");
        EXPECT_TRUE(recorder.jobs().isEmpty());
    }
    // The checklist keeps the fee when it is ticked, on its own printer.
    rekapChecklist("SR-F", ",10013803", "-");
    ASSERT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
    // Unlike rekap, the checklist prints to Rekap-Label-Biru.
    EXPECT_EQ(recorder.jobs().front().printer, "Rekap-Label-Biru");
    EXPECT_EQ(recorder.jobs().front().document.textsOf("fldNamaProduk"), QStringList({"Jasa Pelayanan Resep"}));
    recorder.clear();
    // With the view "False", the checklist previews instead of printing. Only Paracetamol matches
    // both the list and Pagi.
    rekapChecklist("SR-F", ",17,23", "Pagi", "False");
    EXPECT_TRUE(recorder.jobs().isEmpty());
    // The preview's contents are read by rendering its report.
    ASSERT_EQ(previews<frmCetakLabelFarmasiRekap>().size(), 1);
    EXPECT_EQ(previews<frmCetakLabelFarmasiRekap>().front()->reportAt()->render().textsOf("fldNamaProduk"),
              QStringList({"Paracetamol 500 mg"}));
    previews<frmCetakLabelFarmasiRekap>().front()->close();
}

// The blue recap puts the sex in parentheses after the name and fills the four time fields, with
// "-" for unused times. Its usage line joins dosage, unit and note with spaces. fldUmur shows only
// the age, without the birth date.
TEST_F(RecapLabels, BlueRecap) {
    biru("SR-F", "");
    ASSERT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
    EXPECT_EQ(recorder.jobs().front().printer, "Rekap-Label-Biru");
    const QStringList objects = {"fldNamaPasien", "txtPemakaian", "fldPagi", "fldSiang", "fldSore", "fldMalam",
                                 "fldJumlah"};
    const std::map<QString, QStringList> expected = {
        {"Paracetamol 500 mg", {"Budi Santoso (L)", "3x1  Tablet Sesudah makan", "Pagi", "-", "-", "Malam", "10"}},
        {"Amoxicillin 500 mg", {"Budi Santoso (L)", "3 X 1  Sirup ", "-", "Siang", "Sore", "-", "15"}},
        {"rke-3 Racikan", {"Budi Santoso (L)", "k/p  Puyer ", "-", "-", "-", "-", "0.5"}},
        {"rke-4 Racikan", {"Budi Santoso (L)", "2x1  Puyer Malam", "-", "-", "-", "Malam", ""}},
    };
    EXPECT_EQ(labelsOfJob(objects), expected);
    EXPECT_EQ(recorder.jobs().front().document.textOf("fldUmur", 0), "(44Thn 5 Bln 0 Hr)");
    recorder.clear();
    // No sex row: the name alone. Only the fee ticked: no label row, no job.
    biru("SR-H", ",17");
    // SR-H has no sex row, so the name stands alone.
    EXPECT_EQ(labelsOfJob({"fldNamaPasien"}).at("Paracetamol 500 mg"), QStringList({"Nina Kartika"}));
    recorder.clear();
    // Ticking only the fee here delivers nothing and sends no job, whereas the rekap checklist
    // does label a ticked fee.
    biru("SR-F", ",10013803");
    EXPECT_FALSE(lastOutcome().delivered);
    EXPECT_TRUE(recorder.jobs().isEmpty());
}

} // namespace
} // namespace labelstest
