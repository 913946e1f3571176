// The filled EMR forms against the test database, one table per window from
// its edge cases: ranges and their edges, time objects, order numbers, the
// split birth date, NIPs, ages, headers, and the keys that select nothing.
#include "departments/emr/frmCetakEmrAsesmenAwalKeperawatanIGD.h"
#include "departments/emr/frmCetakEmrAsesmenAwalMedisIGD.h"
#include "departments/emr/frmCetakEmrAsesmenAwalMedisRanap.h"
#include "departments/emr/frmCetakEmrAsesmenKeperawatanJiwaARRaJal.h"
#include "departments/emr/frmCetakEmrAsesmenMedisGadar.h"
#include "departments/emr/frmCetakEmrAsesmenMedisRaJal.h"
#include "departments/emr/frmCetakEmrCatatanEdukasi.h"
#include "departments/emr/frmCetakEmrKeteranganKelahiran.h"
#include "departments/emr/frmCetakEmrPemulasaranJenazah.h"
#include "departments/emr/frmCetakEmrSkriningPasien.h"
#include "departments/emr/frmCetakEmrSkriningPasienIGD.h"
#include "departments/emr/frmCetakEmrTriasePengkajianIGD.h"
#include "departments/emr/frmCetakLaporanOperasi.h"
#include "departments/emr/frmCetakSuratPermintaanRawatInap.h"
#include "tests/departments/emr/test_emr_fixture.h"

#include <QDateTime>
#include <QRegularExpression>

namespace emrtest {
namespace {

using report_window::defaultInstance;
using report_window::lastOutcome;

// An object that keeps the template's own text (never written) reads "" here,
// since the templates give item objects no text of their own.
struct Case {
    // Label given to SCOPED_TRACE for the case.
    const char* what;
    // Values written into a fresh instance for this case only.
    std::vector<Value> values;
    // Pairs of object name and expected text, handed to expectTexts for the printed document.
    Texts texts;
    QStringList absent = {}; // objects that must not be printed (hidden marks)
};

// run() prints one fresh instance per case; noInstance() checks the three inputs that must print
// nothing.
class FilledForms : public EmrTest {
protected:
    // Prints an instance of `form` holding the case's values through `cetak`
    // and checks the texts; every item of the case must have had its object.
    template <class W, class Call>
    void run(long long form, const std::vector<Case>& cases, Call cetak, const QString& nocm = kRatna) {
        // Each case gets its own instance and its own call, so one case's values never reach
        // another case's print.
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            QString emr = instance(form, nocm, c.values);
            begin();
            auto& window = defaultInstance<W>();
            // cetak adapts each window's Cetak signature, so the same loop serves both three- and
            // four-argument windows.
            cetak(window, nocm, emr);
            // the window is released after the print; keep what it left out
            const auto skipped = window.skippedItems();
            endRequest();
            // ASSERT ends the case here, since there is no job for onlyJob to read if nothing was
            // delivered.
            ASSERT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
            EXPECT_TRUE(skipped.empty()) << skipped.size() << " items had no object";
            expectTexts(onlyJob().document, c.texts);
            // hasItem catches marks that must be left out of the document entirely, which an empty
            // expected text would not.
            for (const QString& name : c.absent)
                EXPECT_FALSE(onlyJob().document.hasItem(name)) << name.toStdString();
        }
    }
    // The common three-argument print.
    template <class W> static void three(W& window, const QString& nocm, const QString& emr) {
        // The view is always "false", so every case prints directly and records exactly one job.
        QString n = nocm, e = emr, v = "false";
        window.Cetak(n, e, v);
    }
    // Every filled window: a key that names no instance of the patient, another patient's
    // instance, or an instance of the patient whose values all belong to another form prints
    // nothing.
    template <class W> void noInstance(void (*cetak)(W&, const QString&, const QString&) = &three<W>) {
        // Instance of form 99999 holding a value; no filled window reads that form, so it supplies
        // the third refused key.
        const QString otherForm = instance(99999, kRatna, {{9999901, "textarea", "form lain"}});
        // The three keys are a norec with no row, an instance owned by kBudi while kRatna is asked
        // for, and a kRatna instance whose only value belongs to form 99999.
        for (const QString& emr : {QString("TIDAK-ADA"), instance(227, kBudi, {}), otherForm}) {
            SCOPED_TRACE(emr.toStdString());
            begin();
            cetak(defaultInstance<W>(), kRatna, emr);
            endRequest();
            // All three must end undelivered with kNoData and leave no job.
            EXPECT_FALSE(lastOutcome().delivered);
            EXPECT_EQ(lastOutcome().reason, report_window::kNoData);
            EXPECT_TRUE(recorder.jobs().isEmpty());
        }
    }
};

// One timestamp with seconds, used to check the date-only, time-only and to-the-minute renderings
// across forms.
const QString kStamp = "2024-03-05 14:30:15";

// fldJk prints "P" for sex 2 and "L" for sex 1 (kBudi below). A checkboxtextbox fills two objects:
// a "V" tick under the id with 1 appended (txt227151) and its text under the id itself. A datetime
// prints dd-MM-yyyy, and a time item prints the time part.
TEST_F(FilledForms, OutpatientMedicalAssessment) {
    run<frmCetakEmrAsesmenMedisRaJal>(227,
                                      {
                                          {"identity and items",
                                           {{22701, "textarea", "Demam tiga hari"},
                                            {22703, "combobox", "2~Tidak ada"},
                                            {22710, "datetime", kStamp},
                                            {22711, "time", kStamp},
                                            {22715, "checkboxtextbox", "3 hari lagi"},
                                            {15247, "textbox", "ttd.png"}},
                                           {{"fldNocm", "00960001"},
                                            {"fldNamapasien", "Ratna Sari Dewi"},
                                            {"fldJk", "P"},
                                            {"fldTgllahir", "05 - 03 - 1980"},
                                            {"txt22701", "Demam tiga hari"},
                                            {"txt22703", "Tidak ada"},
                                            {"txt22710", "05-03-2024"},
                                            {"txt22711", "14:30:15"},
                                            {"txt227151", "V"},
                                            {"txt22715", "3 hari lagi"}}},
                                          // An unticked box stays unticked; any other stored tick prints "V".
                                          {"checkboxes",
                                           {{22708, "checkbox", "0"}, {22709, "checkbox", "ya"}},
                                           {{"txt22708", ""}, {"txt22709", "V"}}},
                                          {"an empty box", {{22708, "checkbox", ""}}, {{"txt22708", ""}}},
                                          {"a value of another form beside the form's own is not printed",
                                           {{22701, "textarea", "lain", 201}, {22704, "textbox", "120/80"}},
                                           {{"txt22701", ""}, {"txt22704", "120/80"}}},
                                      },
                                      three<frmCetakEmrAsesmenMedisRaJal>);
    // A patient without an address row still prints, with the identity.
    run<frmCetakEmrAsesmenMedisRaJal>(227,
                                      {{"no address",
                                        {{22704, "textbox", "120/80"}},
                                        {{"fldNamapasien", "Budi"}, {"fldJk", "L"}, {"txt22704", "120/80"}}}},
                                      three<frmCetakEmrAsesmenMedisRaJal>, kBudi);
    // Uses the default three-argument adapter.
    noInstance<frmCetakEmrAsesmenMedisRaJal>();
}

// The standard rule: a combobox prints the part after "~", a checkbox prints "V" for 1 and empty
// for 0, and a datetime prints its date as dd-MM-yyyy.
TEST_F(FilledForms, MentalHealthNursingAssessmentPrintsItsItems) {
    run<frmCetakEmrAsesmenKeperawatanJiwaARRaJal>(201,
                                                  {
                                                      {"standard rule",
                                                       {{20101, "combobox", "1~Orang tua"},
                                                        {20103, "checkbox", "1"},
                                                        {20104, "checkbox", "0"},
                                                        {20112, "datetime", kStamp}},
                                                       {{"txt20101", "Orang tua"},
                                                        {"txt20103", "V"},
                                                        {"txt20104", ""},
                                                        {"txt20112", "05-03-2024"},
                                                        {"fldNocm", "00960001"}}},
                                                  },
                                                  three<frmCetakEmrAsesmenKeperawatanJiwaARRaJal>);
}

// Form 146, with some items stored under form 160 through the fifth Value field. A chkItem tick is
// printed only for "1"; "0" or "2" leaves the object out of the document, as does a null tick. A
// checkboxtextbox is ticked even when its text is empty. Item 4192 splits into a spaced "dd - MM -
// yyyy" date object and a time object, while an unreadable 4192 keeps its text in the date object
// with an empty time.
TEST_F(FilledForms, EmergencyMedicalAssessment) {
    run<frmCetakEmrAsesmenMedisGadar>(
        146,
        {
            {"range edges",
             {{4823, "checkbox", "1", 160},
              {4824, "checkbox", "1", 160},
              {4858, "textarea", "kontrol", 160},
              {4859, "textbox", "x", 160}},
             {{"txt4824", "V"}, {"txt4858", "kontrol"}}},
            {"a checkbox of the range with 0 stays unticked",
             {{4824, "checkbox", "0", 160}, {4825, "checkbox", "", 160}},
             {{"txt4824", ""}, {"txt4825", ""}}},
            {"ticks",
             {{4190, "checkbox", "1"},
              {4191, "checkbox", "0"},
              {4197, "checkbox", "2"},
              {9044, "checkbox", "1", 160}},
             {{"chkItem4190", "V"}, {"chkItem9044", "V"}},
             {"chkItem4191", "chkItem4197"}},
            {"tick with text",
             {{4198, "checkboxtextbox", ""}, {4199, "checkboxtextbox", "udang"}},
             {{"chkItem4198", "V"}, {"txtItem4198", ""}, {"chkItem4199", "V"}, {"txtItem4199", "udang"}}},
            {"date and time of 4192",
             {{4192, "datetime", "2024-01-31 08:05:00"}},
             {{"txtItem4192Date", "31 - 01 - 2024"}, {"txtItem4192Time", "08:05:00"}}},
            {"4192 unreadable",
             {{4192, "datetime", "pagi tadi"}},
             {{"txtItem4192Date", "pagi tadi"}, {"txtItem4192Time", ""}}},
            {"texts as stored, others pass over",
             {{4189, "textbox", "Nyeri dada"}, {4196, "textbox", "x"}, {4217, "textbox", "y"}},
             {{"txtItem4189", "Nyeri dada"}}},
            {"a null tick stays hidden", {{4190, "checkbox", QVariant()}}, {}, {"chkItem4190"}},
        },
        three<frmCetakEmrAsesmenMedisGadar>);
    // The three refused keys, with the three-argument adapter.
    noInstance<frmCetakEmrAsesmenMedisGadar>();
}

// Objects are named by the item's order number, not its id: nourut 5 fills tx5. A textbox at 12
// also sets txMark12 to "V", while a checkbox or datetime there leaves it empty. A datetime at 13
// fills txDateTime13 to the minute and leaves tx13 empty. A combobox prints its second "~" part:
// a~b~c gives b, while a~ and ab give empty. A time prints as stored, and of two rows with one
// number the later row wins.
TEST_F(FilledForms, AdmissionRequestByOrderNumber) {
    run<frmCetakSuratPermintaanRawatInap>(
        224,
        {
            {"letterhead and identity",
             {},
             {{"txtAlamatRs", "Jl. Merdeka No. 10, 40111"},
              {"txtKota", "Velmara, "},
              {"fldTgllahir", "05-03-1980"},
              {"txtEmail", "Email. info@velmara.example, Website www.velmara.example"}}},
            {"order number 5", {{22405, "datetime", "2024-01-31 08:05:00", 0, 5}}, {{"tx5", "31-01-2024"}}},
            {"order number 13",
             {{22413, "datetime", "2024-01-31 08:05:00", 0, 13}},
             {{"txDateTime13", "31-01-2024 08:05"}, {"tx13", ""}}},
            {"12 of another type", {{22412, "textbox", "abc", 0, 12}}, {{"txMark12", "V"}, {"tx12", "abc"}}},
            {"checkbox at 12 and 13",
             {{22412, "checkbox", "1", 0, 12}, {22413, "checkbox", "1", 0, 13}},
             {{"tx12", "V"}, {"tx13", "V"}, {"txMark12", ""}, {"txDateTime13", ""}}},
            {"an unticked checkbox", {{22406, "checkbox", "0", 0, 6}}, {{"tx6", ""}}},
            {"datetime at 12 prints its date only",
             {{22412, "datetime", "2024-01-31 08:05:00", 0, 12}},
             {{"tx12", "31-01-2024"}, {"txMark12", ""}}},
            {"combobox",
             {{22402, "combobox", "a~b~c", 0, 2},
              {22403, "combobox", "a~", 0, 3},
              {22404, "combobox", "ab", 0, 4}},
             {{"tx2", "b"}, {"tx3", ""}, {"tx4", ""}}},
            {"time as stored", {{22410, "time", kStamp, 0, 10}}, {{"tx10", kStamp}}},
            {"two rows of one number: the last",
             {{22408, "textarea", "satu", 0, 8}, {22409, "textbox", "dua", 0, 8}},
             {{"tx8", "dua"}}},
        },
        three<frmCetakSuratPermintaanRawatInap>);
    // An item without an order number has no object: it is left out, the letter prints.
    QString emr =
        instance(224, kRatna, {{22499, "textbox", "tanpa nomor"}, {22401, "textarea", "Pneumonia", 0, 1}});
    // Done outside run(), since run requires no skipped items and this case expects exactly one:
    // 22499, which has no order number.
    begin();
    auto& window = defaultInstance<frmCetakSuratPermintaanRawatInap>();
    three(window, kRatna, emr);
    // Read before endRequest, while the window still exists.
    EXPECT_EQ(window.skippedItems().size(), 1u);
    endRequest();
    expectTexts(onlyJob().document, {{"tx1", "Pneumonia"}});
    // The same three refused keys for the admission request.
    noInstance<frmCetakSuratPermintaanRawatInap>();
}

// The screening sheet splits a datetime between its date object and txtJamSkrining. A time given
// to the minute gains ":00", a date alone leaves the time empty, and an unreadable value stays in
// the date object. With two datetimes, the time comes from the later item, 21002811.
TEST_F(FilledForms, PatientScreening) {
    run<frmCetakEmrSkriningPasien>(
        21028,
        {
            {"time object",
             {{21002801, "datetime", kStamp}},
             {{"txt21002801", "05-03-2024"}, {"txtJamSkrining", "14:30:15"}}},
            // The date and the time are read apart: a short or missing time keeps the date.
            {"a date without its time",
             {{21002801, "datetime", "2024-03-05"}},
             {{"txt21002801", "05-03-2024"}, {"txtJamSkrining", ""}}},
            {"a time to the minute",
             {{21002801, "datetime", "2024-03-05 14:30"}},
             {{"txt21002801", "05-03-2024"}, {"txtJamSkrining", "14:30:00"}}},
            {"an unreadable value",
             {{21002801, "datetime", "tadi pagi"}},
             {{"txt21002801", "tadi pagi"}, {"txtJamSkrining", ""}}},
            {"the last datetime's time",
             {{21002801, "datetime", kStamp}, {21002811, "datetime", "2024-03-06 08:00:00"}},
             {{"txt21002811", "06-03-2024"}, {"txtJamSkrining", "08:00:00"}}},
            {"letterhead",
             {{21002802, "checkbox", "1"}},
             {{"txtTelpFax", "Tlpn. (022) 555-0100, Fax. (022) 555-0101"},
              {"txtAlamatRs", "Jl. Merdeka No. 10"},
              {"txt21002802", "V"}}},
        },
        three<frmCetakEmrSkriningPasien>);
    // The IGD screening form has no shared time object: its time item prints the stored value's
    // time in an object of its own.
    run<frmCetakEmrSkriningPasienIGD>(210072,
                                      {
                                          {"no time object",
                                           {{21100701, "datetime", kStamp}, {21100702, "time", kStamp}},
                                           {{"txt21100701", "05-03-2024"}, {"txt21100702", "14:30:15"}}},
                                      },
                                      three<frmCetakEmrSkriningPasienIGD>);
    // A patient with a null sex still prints fldJk as "P", the same letter as sex 2.
    run<frmCetakEmrSkriningPasienIGD>(210072, {{"null sex", {}, {{"fldJk", "P"}}}},
                                      three<frmCetakEmrSkriningPasienIGD>, kTwoAddresses);
    // Both screening windows refuse the three keys.
    noInstance<frmCetakEmrSkriningPasien>();
    noInstance<frmCetakEmrSkriningPasienIGD>();
}

TEST_F(FilledForms, AnInstanceOfAnotherFormPrintsNothingAndOneWithoutValuesPrintsItsBlankForm) {
    // The patient's screening instance handed to the triage sheet.
    const QString screening = instance(21028, kRatna, {{21002801, "datetime", kStamp}});
    begin();
    three(defaultInstance<frmCetakEmrTriasePengkajianIGD>(), kRatna, screening);
    endRequest();
    // The instance has a value row, but it belongs to another form, so the result is no data
    // rather than a blank form.
    EXPECT_FALSE(lastOutcome().delivered);
    EXPECT_EQ(lastOutcome().reason, report_window::kNoData);
    EXPECT_TRUE(recorder.jobs().isEmpty());

    // An instance without any value row is the blank form, with the patient's identity.
    const QString blank = instance(21045, kRatna, {});
    begin();
    three(defaultInstance<frmCetakEmrTriasePengkajianIGD>(), kRatna, blank);
    endRequest();
    // Unlike the refused screening instance, an instance with no rows at all is delivered.
    ASSERT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
    expectTexts(onlyJob().document, {{"fldNamapasien", "Ratna Sari Dewi"},
                                     {"fldNocm", "00960001"},
                                     {"txt21003521", ""},
                                     {"txtJamTriase", ""}});

    // Disabled values still say which form the instance is: a screening instance whose
    // values are all disabled is no triage sheet either.
    const QString disabled = instance(21028, kRatna, {{21002801, "datetime", kStamp}});
    // emrpasienfk holds "N" + norec, the noemr that instance() writes, so this disables every
    // value row of that instance.
    testsupport::exec("UPDATE emrpasiend_t SET statusenabled = false WHERE emrpasienfk = 'N" + disabled +
                      "'");
    begin();
    three(defaultInstance<frmCetakEmrTriasePengkajianIGD>(), kRatna, disabled);
    endRequest();
    EXPECT_EQ(lastOutcome().reason, report_window::kNoData);
    EXPECT_TRUE(recorder.jobs().isEmpty());
}

// Items 21003564 and 21003571 sit beside items 21003565 and 21003570, which are written but whose
// texts are not checked. Only the arrival item 21003521 fills txtJamTriase; another datetime such
// as 21003532 leaves it empty. Item 15247 prints as stored.
TEST_F(FilledForms, TriageSheet) {
    run<frmCetakEmrTriasePengkajianIGD>(
        21045,
        {
            {"skipped range and its neighbours",
             {{21003564, "textarea", "di bawah"},
              {21003565, "textbox", "x"},
              {21003570, "checkbox", "1"},
              {21003571, "combobox", "3~Perawat Rina"}},
             {{"txt21003564", "di bawah"}, {"txt21003571", "Perawat Rina"}}},
            {"arrival time",
             {{21003521, "datetime", kStamp}},
             {{"txt21003521", "05-03-2024"}, {"txtJamTriase", "14:30:15"}}},
            {"another datetime has no time",
             {{21003532, "datetime", kStamp}},
             {{"txt21003532", "05-03-2024"}, {"txtJamTriase", ""}}},
            {"15247 prints", {{15247, "textbox", "ttd-perawat.png"}}, {{"txt15247", "ttd-perawat.png"}}},
        },
        three<frmCetakEmrTriasePengkajianIGD>);
    // The triage sheet refuses the three keys.
    noInstance<frmCetakEmrTriasePengkajianIGD>();
}

// Item 21003003 splits into its date object and a "jam" object. Items 21003411 and 21003408 print
// date and time to the minute, whatever their stored type. In the skip rows case only 21003154 is
// checked, so the other rows only have to be written without being skipped. Item 21003277 follows
// the plain combobox rule.
TEST_F(FilledForms, EmergencyNursingAssessment) {
    run<frmCetakEmrAsesmenAwalKeperawatanIGD>(
        149,
        {
            {"date and jam",
             {{21003003, "datetime", kStamp}},
             {{"txt21003003", "05-03-2024"}, {"txt21003003jam", "14:30:15"}}},
            {"minute-exact whatever the type",
             {{21003411, "textbox", kStamp}, {21003408, "datetime", kStamp}},
             {{"txt21003411", "05-03-2024 14:30"}, {"txt21003408", "05-03-2024 14:30"}}},
            {"range of datetimes",
             {{21009232, "datetime", kStamp}, {21009234, "textbox", "tidak dicetak"}},
             {{"txt21009232", "05-03-2024 14:30"}}},
            {"skip rows",
             {{15247, "textbox", "x"},
              {21003149, "textbox", "x"},
              {21003155, "checkbox", "1"},
              {21003250, "checkbox", "1"},
              {21009267, "textbox", "x"},
              {21003154, "textbox", "4"}},
             {{"txt21003154", "4"}}},
            {"just above a range follows the rule",
             {{21003277, "combobox", "2~Sedang"}},
             {{"txt21003277", "Sedang"}}},
        },
        three<frmCetakEmrAsesmenAwalKeperawatanIGD>);
    // The nursing assessment refuses the three keys.
    noInstance<frmCetakEmrAsesmenAwalKeperawatanIGD>();
}

// The header comes from the registration. fldUmur gives the age at that registration as "N Th ",
// the room comes from objectruanganlastfk, and the address joins its parts with ", ".
TEST_F(FilledForms, BodyCareRecord) {
    // Pointer to the static adapter, reused by both runs below.
    auto cetak = three<frmCetakEmrPemulasaranJenazah>;
    run<frmCetakEmrPemulasaranJenazah>(
        21074,
        {
            {"header from the registration",
             {{21007404, "checkbox", "1"}, {15247, "textbox", "ttd.png"}, {21007401, "datetime", kStamp}},
             {{"fldUmur", "43 Th "},
              {"fldNamaruangan", "Ruang Bersalin Mawar"},
              {"fldNobpjs", "0001112223334"},
              {"fldAlamatlengkap", "Jl. Melati 12, Sukajadi, Kota Velmara"},
              {"txt21007404", "V"},
              {"txt21007401", "05-03-2024"}}},
        },
        cetak);
    // A district missing from the address leaves the rest of it.
    run<frmCetakEmrPemulasaranJenazah>(
        21074,
        {{"null district",
          {{21007409, "textbox", "Adik"}},
          {{"fldAlamatlengkap", "Jl. Kenanga 3, Kota Velmara"}, {"fldUmur", "48 Th "}}}},
        cetak, kTwoAddresses);
    // The registration key is read trimmed; a null key is an empty one.
    for (const auto& [key, age] :
         std::vector<std::pair<QString, QString>>{{" 2403960001 ", "43 Th "}, {QString(), ""}}) {
        // The padded key still finds the registration, giving "43 Th ". A null key finds none, so
        // fldUmur prints empty, yet the record is still delivered.
        QString emr = instance(21074, kRatna, {{21007409, "textbox", "Adik"}}, key);
        begin();
        three(defaultInstance<frmCetakEmrPemulasaranJenazah>(), kRatna, emr);
        endRequest();
        ASSERT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
        expectTexts(onlyJob().document, {{"fldUmur", age}, {"txt21007409", "Adik"}});
    }
    // The body-care record refuses the three keys.
    noInstance<frmCetakEmrPemulasaranJenazah>();
}

// The IGD form (146) fills a second identity block, fldNocm2 and fldNamapasien2. It splits some
// datetimes into the id object and a time object with 1 appended (4192 to txt41921, 4250 to
// txt42501), while 4200 prints its date only. Null values and unticked boxes print empty.
TEST_F(FilledForms, InitialMedicalAssessments) {
    run<frmCetakEmrAsesmenAwalMedisIGD>(
        146,
        {
            {"range edges",
             {{4192, "datetime", kStamp},
              {4193, "textbox", "a"},
              {4208, "textbox", "b"},
              {4209, "checkbox", "1"}},
             {{"txt4193", "a"},
              {"txt4208", "b"},
              {"txt4192", "05-03-2024"},
              {"txt41921", "14:30:15"},
              {"txt4209", "V"},
              {"fldNocm2", "00960001"},
              {"fldNamapasien2", "Ratna Sari Dewi"}}},
            {"datetime in the item section: date only",
             {{4200, "datetime", kStamp}, {4250, "datetime", kStamp}},
             {{"txt4200", "05-03-2024"}, {"txt4250", "05-03-2024"}, {"txt42501", "14:30:15"}}},
            {"nulls and 15247",
             {{4194, "textbox", QVariant()}, {4197, "checkbox", "0"}, {15247, "textbox", "ttd.png"}},
             {{"txt4194", ""}, {"txt4197", ""}, {"txt15247", "ttd.png"}}},
        },
        three<frmCetakEmrAsesmenAwalMedisIGD>);
    // Taken at test time, so the expected txtTglCetak follows the day the test runs.
    const QString today = QDate::currentDate().toString("dd-MM-yyyy");
    run<frmCetakEmrAsesmenAwalMedisRanap>(21073,
                                          {
                                              {"range edges",
                                               {{21009501, "textbox", "130/85"},
                                                {21009502, "textbox", "x"},
                                                {21009503, "textarea", "CAP"},
                                                {21009509, "combobox", "19~dr. Umar"},
                                                {21009510, "datetime", kStamp},
                                                {21009499, "checkboxtextbox", "amoksisilin"}},
                                               {{"txt21009501", "130/85"},
                                                {"txt21009503", "CAP"},
                                                {"txt21009509", "dr. Umar"},
                                                {"txt21009510", "05-03-2024"},
                                                {"txt210095101", "14:30:15"},
                                                {"txt210094991", "V"},
                                                {"txt21009499", "amoksisilin"},
                                                {"txtTglCetak", today}}},
                                          },
                                          three<frmCetakEmrAsesmenAwalMedisRanap>);
    // The print time cannot be known in advance, so only its hh:mm:ss shape is checked.
    EXPECT_TRUE(
        QRegularExpression(R"(^\d\d:\d\d:\d\d$)").match(onlyJob().document.textOf("txtJamCetak")).hasMatch());
    // onlyJob here is the job of the last case run, the inpatient form, whose load and print keys
    // are the same.
    EXPECT_EQ(onlyJob().printer, "P-EMR-AssemenAwalMedisRawatInap");
    noInstance<frmCetakEmrAsesmenAwalMedisIGD>();
    noInstance<frmCetakEmrAsesmenAwalMedisRanap>();
}

// Both ends of the ranges 21007239/21007240 and 21007372/21007373 print. The birth date prints
// spaced as "dd - MM - yyyy", and a null textarea prints empty.
TEST_F(FilledForms, EducationRecord) {
    run<frmCetakEmrCatatanEdukasi>(
        21050,
        {
            {"range edges",
             {{21007239, "textbox", "Suami"},
              {21007240, "textarea", "abc"},
              {21007372, "combobox", "5~Ners Dewi"},
              {21007373, "textarea", "def"},
              {21007241, "datetime", kStamp}},
             {{"txt21007239", "Suami"},
              {"txt21007240", "abc"},
              {"txt21007372", "Ners Dewi"},
              {"txt21007373", "def"},
              {"txt21007241", "05-03-2024"},
              {"fldTgllahir", "05 - 03 - 1980"}}},
            {"nulls, checkboxes, 15247",
             {{21007243, "checkbox", "0"},
              {21007247, "checkbox", "1"},
              {21005006, "textarea", QVariant()},
              {15247, "textbox", "ttd.png"}},
             {{"txt21007243", ""}, {"txt21007247", "V"}, {"txt21005006", ""}, {"txt15247", "ttd.png"}}},
        },
        three<frmCetakEmrCatatanEdukasi>);
    // The education record refuses the three keys.
    noInstance<frmCetakEmrCatatanEdukasi>();
}

// Birth item 115214 is spelt out into hour:minute, weekday name, day, month and year objects, with
// its main object left empty. A date without a time leaves only the hour empty, while an
// unreadable value goes to the main object with the parts empty.
TEST_F(FilledForms, BirthStatement) {
    // Captureless, so it converts to the function pointer that noInstance takes; the second
    // argument is any text.
    auto cetak = [](frmCetakEmrKeteranganKelahiran& w, const QString& nocm, const QString& emr) {
        QString n = nocm, apd = "apa saja", e = emr, v = "false";
        w.Cetak(n, apd, e, v);
    };
    // Combobox 115224 looks up the employee by the id before "~". A stored NIP prints, a null NIP
    // prints "-", and an unknown id or an empty answer prints empty. A date item prints its month
    // by name. The header's class comes from the registration's antrianpasiendiperiksa_t row, and
    // the doctor from objectdokterpemeriksafk.
    run<frmCetakEmrKeteranganKelahiran>(
        210246,
        {
            {"the birth spelt out",
             {{115214, "datetime", kStamp}},
             {{"txt115214jam", "14:30"},
              {"txt115214hari", "Selasa"},
              {"txt115214tanggal", "05"},
              {"txt115214bulan", "03"},
              {"txt115214tahun", "2024"},
              {"txt115214", ""}}},
            {"a birth stored to the minute",
             {{115214, "datetime", "2024-03-05 14:30"}},
             {{"txt115214jam", "14:30"},
              {"txt115214hari", "Selasa"},
              {"txt115214tanggal", "05"},
              {"txt115214bulan", "03"},
              {"txt115214tahun", "2024"},
              {"txt115214", ""}}},
            {"a birth date without its time",
             {{115214, "datetime", "2024-03-05"}},
             {{"txt115214jam", ""},
              {"txt115214hari", "Selasa"},
              {"txt115214tanggal", "05"},
              {"txt115214bulan", "03"},
              {"txt115214tahun", "2024"},
              {"txt115214", ""}}},
            {"an unreadable birth time is written as stored",
             {{115214, "datetime", "besok pagi"}},
             {{"txt115214", "besok pagi"},
              {"txt115214jam", ""},
              {"txt115214hari", ""},
              {"txt115214tahun", ""}}},
            {"NIP",
             {{115224, "combobox", "17~dr. Lina Marlina"}},
             {{"txt115224", "dr. Lina Marlina"}, {"nip115224", "198503122010012003"}}},
            {"no NIP", {{115224, "combobox", "18~Bidan Ani"}}, {{"nip115224", "-"}}},
            {"no such employee",
             {{115224, "combobox", "99~Siapa"}},
             {{"txt115224", "Siapa"}, {"nip115224", ""}}},
            {"an unanswered list", {{115224, "combobox", ""}}, {{"txt115224", ""}, {"nip115224", ""}}},
            {"date, second section, other datetimes",
             {{115210, "date", "1994-07-21"},
              {115211, "textbox", "SKL/01"},
              {115213, "combobox", "2~Bidan"},
              {115212, "checkbox", "1"}},
             {{"txt115210", "21 - Juli - 1994"},
              {"txt115211", "SKL/01"},
              {"txt115213", "Bidan"},
              {"txt115212", "V"}}},
            {"the header of the registration",
             {{115201, "textbox", "Bayi Ny. Ratna"}},
             {{"fldUmur", "43 Th "},
              {"fldNamaruangan", "Ruang Bersalin Mawar"},
              {"fldNamakelas", "Kelas II"},
              {"fldDokterperiksa", "dr. Lina Marlina"},
              {"fldSuku", "Sunda"},
              {"fldAgama", "Islam"},
              {"fldAlamatlengkap", "Jl. Melati 12, Sukajadi, Kota Velmara"},
              {"txtNamaRs", "Rumah Sakit Umum Daerah Velmara"},
              {"txtAlamatRs", "Jl. Merdeka No. 10"}}},
        },
        cetak);
    // Unary plus turns the captureless lambda into a plain function pointer, the parameter type
    // noInstance declares.
    noInstance<frmCetakEmrKeteranganKelahiran>(+cetak);
}

// The registration number is the third argument, and the age is counted up to that registration in
// years, months and days, so the later registration of the same patient gives one more year. A
// registration of another patient, or one that does not exist, is no data.
TEST_F(FilledForms, SurgeryReport) {
    struct Header {
        const char* what;
        QString noreg;
        QString age; // empty: Data tidak ditemukan
    };
    const std::vector<Header> headers = {
        {"age at the registration", "2405960002", "34 Th 2 Bln 5 Hr "},
        {"a year later", "2505960003", "35 Th 2 Bln 5 Hr "},
        {"another patient's registration", "2403960001", ""},
        {"no registration", "2499999999", ""},
    };
    for (const Header& h : headers) {
        SCOPED_TRACE(h.what);
        // A null combobox, an empty combobox and an unticked box must all print empty.
        QString nocm = kBudi, emr = instance(210029, kBudi,
                                             {{21002904, "combobox", QVariant()},
                                              {21002906, "combobox", ""},
                                              {21002911, "checkbox", "0"},
                                              {21002909, "textarea", "Apendektomi"},
                                              {15247, "textbox", "ttd.png"}});
        QString noreg = h.noreg, view = "false";
        begin();
        defaultInstance<frmCetakLaporanOperasi>().Cetak(nocm, emr, noreg, view);
        endRequest();
        // There is no job to read in this case, so continue skips the text checks.
        if (h.age.isEmpty()) {
            EXPECT_FALSE(lastOutcome().delivered);
            EXPECT_EQ(lastOutcome().reason, report_window::kNoData);
            EXPECT_TRUE(recorder.jobs().isEmpty());
            continue;
        }
        ASSERT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
        expectTexts(onlyJob().document, {{"fldUmur", h.age},
                                         {"fldNamapasien", "Budi"},
                                         {"txt21002904", ""},
                                         {"txt21002906", ""},
                                         {"txt21002911", ""},
                                         {"txt21002909", "Apendektomi"}});
    }
}

} // namespace
} // namespace emrtest
