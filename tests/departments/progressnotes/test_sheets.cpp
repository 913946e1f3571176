// The three progress-note sheets against the test database: the visit header,
// the items in their sections, what stops a sheet, the view rule, and the
// signature folder of the new-style sheet.
#include "departments/progressnotes/frmCetakEmrCppt.h"
#include "departments/progressnotes/frmCetakEmrCpptNew.h"
#include "departments/progressnotes/frmCetakEmrCpptRanap.h"
#include "platform/desktop/Folders.h"
#include "service/settings/SavetoFile.h"
#include "tests/support/department/DepartmentTestEnvironment.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QSqlError>
#include <QSqlQuery>

namespace {

using report_window::defaultInstance;
using report_window::lastOutcome;
using testsupport::department::expectTexts;

// Rows are shaped for edge cases. Employee 20403 has no kind, and 20404 has no name. Patient 20403
// has a null sex and two address rows, and patient 20402 has none. Visit APD-PN-3 puts patient
// 20403 in room 20401. Forms 94, 443/448 and 210222 belong to the three sheets; 449 is used as a
// form none of them prints.
const char* kFixture = R"sql(
INSERT INTO jenispegawai_m (id, jenispegawai) VALUES (1, 'Dokter'), (2, 'Perawat');
INSERT INTO pegawai_m (id, namalengkap, objectjenispegawaifk) VALUES
  (20401, 'dr. Hendra Wijaya', 1), (20402, 'Ns. Sari Lestari', 2), (20403, 'Tanpa Jenis', NULL), (20404, NULL, 2);
INSERT INTO ruangan_m (id, namaruangan) VALUES (20401, 'Poli Penyakit Dalam'), (20402, 'Ruang Melati');
INSERT INTO pasien_m (id, nocm, namapasien, tgllahir, objectjeniskelaminfk) VALUES
  (20401, '00204001', 'Wulan Sari', '1985-07-09', 2),
  (20402, '00204002', 'Agus Salim', '1960-01-02', 1),
  (20403, '00204003', 'Dua Alamat', '1999-12-31', NULL);
INSERT INTO alamat_m (id, nocmfk, alamatlengkap, kecamatan, kotakabupaten) VALUES
  (20401, 20401, 'Jl. Mawar 1', 'Cicendo', 'Kota Velmara'),
  (20402, 20403, 'Jl. Pertama 1', 'Andir', 'Kota Velmara'),
  (20403, 20403, 'Jl. Kedua 2', 'Astana', 'Kota Velmara');
INSERT INTO pasiendaftar_t (norec, noregistrasi, tglregistrasi, nocmfk) VALUES
  ('PD-PN-1', '2407204001', '2024-07-01 14:35:10', 20401),
  ('PD-PN-2', '2407204002', '2024-07-02 08:00:00', 20402),
  ('PD-PN-3', '2407204003', '2024-07-03 09:15:00', 20403);
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk) VALUES
  ('APD-PN-1', 'PD-PN-1', 20401), ('APD-PN-2', 'PD-PN-2', 20402), ('APD-PN-3', 'PD-PN-3', 20401);
INSERT INTO emr_t (id, caption) VALUES (94, 'CPPT Rawat Jalan'), (443, 'CPPT Rawat Inap 1'),
  (448, 'CPPT Rawat Inap 6'), (449, 'Form lain'), (210222, 'CPPT Rawat Jalan Baru');
)sql";

// printed() expects every job to go to P-Cppt, the printer assigned under this key.
const testsupport::department::Printers kPrinters = {
    {QStringLiteral("EMR-SuratPernyataanPenolakan"), QStringLiteral("P-Cppt")}};

const QString kWulan = QStringLiteral("00204001");
const QString kAgus = QStringLiteral("00204002");
const QString kTwoAddresses = QStringLiteral("00204003");

// Each value becomes one emrd_t item row and one emrpasiend_t value row of an instance.
struct Value {
    long long item;
    QString type;
    QVariant value;     // a null QVariant is a database null
    // A row with form 0 takes the form passed to instance(). A nonzero form stores the row under
    // another form's id.
    long long form = 0; // 0: the instance's form
    bool enabled = true;
};

class Sheets : public testsupport::department::DepartmentTest {
protected:
    // The fixture is loaded once per suite, and its values seed each test's environment in SetUp.
    static void SetUpTestSuite() { values = testsupport::department::loadFixture(kFixture); }
    void SetUp() override {
        REQUIRE_DATABASE();
        ASSERT_NO_FATAL_FAILURE(setUpEnvironment(values, kPrinters, {.beginCall = true}));
    }
    void TearDown() override { tearDownEnvironment(); }

    // A new instance of `form` by `author` for `nocm` holding `rows`; returns its norec.
    QString instance(long long form, const QString& nocm, const std::vector<Value>& rows,
                     int author = 20401) {
        // next is static and never reset, so norecs T-PN-1, T-PN-2, … stay distinct across all
        // tests of the suite.
        const QString norec = QStringLiteral("T-PN-%1").arg(++next);
        QSqlDatabase db = testsupport::connect();
        // Parameters bind positionally in list order. A failed statement is recorded without
        // stopping the test.
        auto run = [&](const QString& sql, const QVariantList& params) {
            QSqlQuery q(db);
            q.prepare(sql);
            for (const QVariant& p : params)
                q.addBindValue(p);
            EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
        };
        // Every instance gets the same entry time, which the sheets print as "01-07-2024
        // 15:04:05". Value rows point back to it through noemr, which is "N" followed by the
        // norec.
        run("INSERT INTO emrpasien_t (norec, noemr, nocm, tglemr, pegawaifk) "
            "VALUES (?, ?, ?, '2024-07-01 15:04:05', ?)",
            {norec, "N" + norec, nocm, author});
        int k = 0;
        for (const Value& v : rows) {
            // This is an upsert, because item ids recur across tests and rows; the type of the
            // latest insert wins.
            run("INSERT INTO emrd_t (id, caption, type) VALUES (?, 'item', ?) "
                "ON CONFLICT (id) DO UPDATE SET type = EXCLUDED.type",
                {v.item, v.type.isNull() ? QVariant(QMetaType::fromType<QString>()) : QVariant(v.type)});
            // The row norec is the instance norec plus a three-digit counter, for example
            // T-PN-1-001.
            run("INSERT INTO emrpasiend_t (norec, emrpasienfk, emrdfk, emrfk, value, statusenabled) "
                "VALUES (?, ?, ?, ?, ?, ?)",
                {QStringLiteral("%1-%2").arg(norec).arg(++k, 3, 10, QLatin1Char('0')), "N" + norec, v.item,
                 v.form ? v.form : form,
                 v.value.isNull() ? QVariant(QMetaType::fromType<QString>()) : v.value, v.enabled});
        }
        return norec;
    }

    // Each print starts from an empty recorder and a new call. It then delivers the deferred
    // deletions, so objects scheduled with deleteLater during Cetak are destroyed before the next
    // check.
    template <class Window>
    void print(QString nocm, QString apd, QString emr, QString view = QStringLiteral("false")) {
        recorder.clear();
        report_window::beginCall();
        defaultInstance<Window>().Cetak(nocm, apd, emr, view);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The one page set the last direct print sent.
    const platform::document::RenderedDocument& printed() {
        // Returned when the job count is wrong, so callers still have an empty document to read
        // after the failed expectation.
        static const platform::document::RenderedDocument none;
        EXPECT_EQ(recorder.jobs().size(), 1);
        EXPECT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
        if (recorder.jobs().size() != 1) return none;
        EXPECT_EQ(recorder.jobs().front().printer, "P-Cppt");
        return recorder.jobs().front().document;
    }

    // The section an object was laid out in.
    static QString sectionOf(const platform::document::RenderedDocument& doc, const QString& object) {
        // An object the document lacks yields an empty section name, which fails the comparisons
        // below.
        const auto* item = doc.find(object);
        return item ? item->section : QString();
    }

    // Finding nothing means no job was sent, the call was not delivered, and the reason is "Data
    // tidak ditemukan".
    void expectNoData() {
        EXPECT_TRUE(recorder.jobs().isEmpty());
        EXPECT_FALSE(lastOutcome().delivered);
        EXPECT_EQ(lastOutcome().reason, "Data tidak ditemukan");
    }

    static testsupport::DbValues values;
    static int next;
};

testsupport::DbValues Sheets::values;
int Sheets::next = 0;

// --- outpatient sheet --------------------------------------------------------------------------

TEST_F(Sheets, OutpatientSheetHeaderEntryAndItemsInTheirSections) {
    // 4251 is a combobox value with no "~", so it prints empty. 4300 lies outside the outpatient
    // table and must not print at all.
    const QString emr = instance(94, kWulan,
                                 {{4248, "textarea", "Batuk tiga hari"},
                                  {4249, "datetime", "2024-07-01 14:50:33"},
                                  {4250, "combobox", "2~Bronkitis akut~ISPA"},
                                  {4251, "combobox", "tanpa pemisah"},
                                  {5236, "textarea", "Kontrol satu minggu"},
                                  {4300, "textarea", "di luar tabel"}});
    print<frmCetakEmrCppt>(kWulan, "APD-PN-1", emr);
    const auto& doc = printed();
    // fldJk reads "P" for sex 2. The registration time keeps its seconds, whereas the datetime
    // item is cut to minutes.
    expectTexts(doc, {{"txtNamaRs", "Rumah Sakit Umum Daerah Velmara"},
                      {"fldNocm", "00204001"},
                      {"fldNamapasien", "Wulan Sari"},
                      {"fldJk", "P"},
                      {"fldTgllahir", "09-07-1985"},
                      {"fldTglregistrasi", "01-07-2024 14:35:10"},
                      {"fldNamaruangan", "Poli Penyakit Dalam"},
                      {"txtTglEmr", "01-07-2024 15:04:05"},
                      {"txtPegawai", "dr. Hendra Wijaya"},
                      {"txt4248", "Batuk tiga hari"},
                      {"txt4249", "01-07-2024 14:50"},
                      {"txt4250", "Bronkitis akut"},
                      {"txt4251", ""},
                      {"txt5236", "Kontrol satu minggu"}});
    // 4248 and 5236 share Section1, as in the table tests.
    EXPECT_EQ(sectionOf(doc, "txt4248"), "Section1");
    EXPECT_EQ(sectionOf(doc, "txt5236"), "Section1");
    EXPECT_EQ(sectionOf(doc, "txt4249"), "Section2");
    EXPECT_EQ(sectionOf(doc, "txt4251"), "Section4");
    // An item outside the table leaves no trace in the document.
    EXPECT_FALSE(doc.allText().contains("di luar tabel"));
    EXPECT_EQ(doc.pageCount(), 1);
}

TEST_F(Sheets, OutpatientNullsRepeatsAndRowsOutsideTheTable) {
    // A null value is passed over; of two rows of one item the later stands; a row of
    // an item outside the table still gives the entry date and author.
    const QString emr = instance(94, kWulan,
                                 {{4248, "textarea", "pertama"},
                                  {4248, "textarea", "kedua"},
                                  {4249, "textarea", QVariant()},
                                  {4250, "textarea", "nonaktif", 0, false},
                                  {4251, "textarea", "form lain", 449}});
    print<frmCetakEmrCppt>(kWulan, "APD-PN-1", emr);
    const auto& doc = printed();
    expectTexts(doc, {{"txt4248", "kedua"}, {"txt4249", ""}, {"txt4250", ""}, {"txt4251", ""}});

    // An instance whose only row is outside the table still takes its entry date and author, here
    // nurse 20402.
    const QString outside = instance(94, kWulan, {{9999, "textarea", "x"}}, 20402);
    print<frmCetakEmrCppt>(kWulan, "APD-PN-1", outside);
    expectTexts(printed(), {{"txtTglEmr", "01-07-2024 15:04:05"}, {"txtPegawai", "Ns. Sari Lestari"}});

    // An instance without a date, by an author without a name: the entry texts are empty
    // and the items print.
    const QString bare = instance(94, kWulan, {{4249, "textarea", "tetap tercetak"}}, 20404);
    // instance() always writes a date, so the null date is set afterwards.
    QSqlQuery(testsupport::connect())
        .exec("UPDATE emrpasien_t SET tglemr = NULL WHERE norec = '" + bare + "'");
    print<frmCetakEmrCppt>(kWulan, "APD-PN-1", bare);
    expectTexts(printed(), {{"txtTglEmr", ""}, {"txtPegawai", ""}, {"txt4249", "tetap tercetak"}});

    // No value rows: the sheet prints with its header and the entry texts of the template.
    const QString empty = instance(94, kWulan, {});
    print<frmCetakEmrCppt>(kWulan, "APD-PN-1", empty);
    expectTexts(printed(), {{"fldNamapasien", "Wulan Sari"}, {"txtTglEmr", "-"}});
}

// Each mismatched or empty key set is tried on all three sheets, and every one must report that
// nothing was found.
TEST_F(Sheets, KeysThatSelectNothingPrintNothing) {
    const QString wulan = instance(94, kWulan, {{4248, "textarea", "x"}});
    struct Case {
        const char* what;
        QString nocm, apd, emr;
    };
    const std::vector<Case> cases = {
        {"another patient's visit", kWulan, "APD-PN-2", wulan},
        {"no such visit", kWulan, "APD-TIDAK-ADA", wulan},
        {"no such instance", kWulan, "APD-PN-1", "T-TIDAK-ADA"},
        {"another patient's instance", kAgus, "APD-PN-2", wulan},
        {"empty keys", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        print<frmCetakEmrCppt>(c.nocm, c.apd, c.emr);
        expectNoData();
        print<frmCetakEmrCpptRanap>(c.nocm, c.apd, c.emr);
        expectNoData();
        print<frmCetakEmrCpptNew>(c.nocm, c.apd, c.emr);
        expectNoData();
    }
}

TEST_F(Sheets, AnInstanceOfAnotherFormPrintsNothing) {
    // Each sheet given the patient's instance of another sheet's form (or of a form no sheet
    // prints) answers that nothing was found; its own form's instance prints.
    const QString outpatient = instance(94, kWulan, {{4248, "textarea", "rajal"}});
    const QString inpatient = instance(443, kWulan, {{4248, "textarea", "ranap"}});
    const QString newStyle = instance(210222, kWulan, {{22034961, "textarea", "baru"}});
    const QString foreign = instance(449, kWulan, {{4248, "textarea", "form lain"}});
    // Each sheet rejects the instances of the other sheets' forms and of form 449.
    for (const QString& emr : {inpatient, newStyle, foreign}) {
        print<frmCetakEmrCppt>(kWulan, "APD-PN-1", emr);
        expectNoData();
    }
    for (const QString& emr : {outpatient, newStyle, foreign}) {
        print<frmCetakEmrCpptRanap>(kWulan, "APD-PN-1", emr);
        expectNoData();
    }
    for (const QString& emr : {outpatient, inpatient, foreign}) {
        print<frmCetakEmrCpptNew>(kWulan, "APD-PN-1", emr);
        expectNoData();
    }
    print<frmCetakEmrCppt>(kWulan, "APD-PN-1", outpatient);
    EXPECT_EQ(printed().textOf("txt4248"), "rajal");
    print<frmCetakEmrCpptNew>(kWulan, "APD-PN-1", newStyle);
    EXPECT_EQ(printed().textOf("txt22034961"), "baru");
    // Without any value row an instance is the blank sheet of whichever form.
    const QString empty = instance(449, kWulan, {});
    print<frmCetakEmrCpptNew>(kWulan, "APD-PN-1", empty);
    EXPECT_EQ(printed().textOf("fldNamapasien"), "Wulan Sari");
}

// Patient 20403 has two address rows, yet fldNamapasien must appear once and the document must
// have one page.
TEST_F(Sheets, OneHeaderPerVisitWhateverTheAddressRows) {
    // Two address rows: one header, one sheet. The room is the visit's.
    const QString emr = instance(94, kTwoAddresses, {{4248, "textarea", "x"}});
    print<frmCetakEmrCppt>(kTwoAddresses, "APD-PN-3", emr);
    const auto& doc = printed();
    EXPECT_EQ(doc.textsOf("fldNamapasien"), QStringList{"Dua Alamat"});
    EXPECT_EQ(doc.textOf("fldJk"), "P"); // a null sex prints "P"
    EXPECT_EQ(doc.pageCount(), 1);
    // No address row: the header still prints.
    const QString agus = instance(94, kAgus, {{4248, "textarea", "y"}});
    // Agus has no address row and sex 1, which prints as "L". His room comes from visit APD-PN-2.
    print<frmCetakEmrCppt>(kAgus, "APD-PN-2", agus);
    expectTexts(printed(),
                {{"fldNamapasien", "Agus Salim"}, {"fldJk", "L"}, {"fldNamaruangan", "Ruang Melati"}});
}

// Only the exact string "false" prints. "False", "FALSE", an empty string and "true" each open a
// preview, which counts as delivered but sends no job.
TEST_F(Sheets, OnlyFalsePrintsAnythingElsePreviews) {
    const QString emr = instance(94, kWulan, {{4248, "textarea", "x"}});
    for (const QString view : {"False", "FALSE", "", "true"}) {
        SCOPED_TRACE(view.toStdString());
        print<frmCetakEmrCppt>(kWulan, "APD-PN-1", emr, view);
        EXPECT_TRUE(recorder.jobs().isEmpty());
        EXPECT_TRUE(lastOutcome().delivered);
    }
    // The four previews each hold their own report, and each has the sheet's printer preselected.
    const auto shown = previews<frmCetakEmrCppt>();
    ASSERT_EQ(shown.size(), 4);
    EXPECT_EQ(shown[0]->cboPrinter().currentText(), "P-Cppt");
    EXPECT_NE(shown[0]->reportAt(), shown[1]->reportAt());
}

// --- inpatient sheet ---------------------------------------------------------------------------

TEST_F(Sheets, InpatientItemsGoToTheEntryOfTheirRange) {
    // 111365 falls between ranges and 112813 lies past the last one, so neither prints. 112812 is
    // stored under form 448 and still prints, while 111593 stored under form 449 prints empty.
    // 111717 (null) and 111718 (empty) both print blank.
    const QString emr = instance(443, kWulan,
                                 {{111348, "textarea", "awal"},
                                  {111395, "combobox", "1~Ya~Tidak"},
                                  {111365, "textarea", "tanpa tempat"},
                                  {21040380, "datetime", "2024-07-02 06:30:59"},
                                  {112812, "textarea", "akhir", 448},
                                  {112813, "textarea", "di luar"},
                                  {111717, "textarea", QVariant()},
                                  {111718, "textarea", ""},
                                  {111593, "textarea", "form lain", 449}});
    print<frmCetakEmrCpptRanap>(kWulan, "APD-PN-1", emr);
    const auto& doc = printed();
    expectTexts(doc, {{"fldNamapasien", "Wulan Sari"},
                      {"fldNamaruangan", "Poli Penyakit Dalam"},
                      {"txt111348", "awal"},
                      {"txt111395", "Ya"},
                      {"txt21040380", "02-07-2024 06:30"},
                      {"txt112812", "akhir"},
                      {"txt111717", ""},
                      {"txt111718", ""},
                      {"txt111593", ""}});
    EXPECT_EQ(sectionOf(doc, "txt111348"), "Section73");
    EXPECT_EQ(sectionOf(doc, "txt111395"), "Section52");
    EXPECT_EQ(sectionOf(doc, "txt21040380"), "Section106");
    EXPECT_EQ(sectionOf(doc, "txt112812"), "Section267");
    EXPECT_FALSE(doc.allText().contains("tanpa tempat"));
    EXPECT_FALSE(doc.allText().contains("di luar"));
    // Six sheets of 24 entries: the last entry stands on the sixth page.
    EXPECT_EQ(doc.pageCount(), 6);
    EXPECT_EQ(doc.textOf("txt112812", 5), "akhir");
    EXPECT_EQ(doc.textOf("txt111348", 0), "awal");
}

// Every id gets the value "#" followed by its last four digits, for example 111348 gives "#1348".
// This keeps the text short for the narrowest column.
TEST_F(Sheets, InpatientSheetWritesEveryIdOfTheTableOnItsPage) {
    // A value for each of the 1440 ids, short enough for the narrowest column
    // (and unique: the last four digits), so each of the six sheets keeps its 24 entries.
    QStringList ids;
    for (const progressnotes::EntryRange& r : progressnotes::entryRanges())
        for (long long id = r.low; id <= r.high; ++id)
            ids << QString::number(id);
    const QString emr = instance(443, kWulan, {});
    QSqlQuery q(testsupport::connect());
    // Both inserts take the ids as one comma-joined parameter, which PostgreSQL splits into a
    // bigint array and unnests into one row per id.
    ASSERT_TRUE(q.prepare("INSERT INTO emrd_t (id, caption, type) "
                          "SELECT i, 'item', 'textarea' FROM unnest(string_to_array(?, ',')::bigint[]) i "
                          "ON CONFLICT (id) DO UPDATE SET type = EXCLUDED.type"));
    q.addBindValue(ids.join(','));
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    // Each row's norec is the instance norec plus "-all-" and the id, and every row is stored
    // under form 443.
    ASSERT_TRUE(q.prepare(
        "INSERT INTO emrpasiend_t (norec, emrpasienfk, emrdfk, emrfk, value) "
        "SELECT ? || i, ?, i, 443, '#' || i % 10000 FROM unnest(string_to_array(?, ',')::bigint[]) i"));
    q.addBindValue(emr + "-all-");
    q.addBindValue("N" + emr);
    q.addBindValue(ids.join(','));
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();

    print<frmCetakEmrCpptRanap>(kWulan, "APD-PN-1", emr);
    const auto& doc = printed();
    ASSERT_EQ(doc.pageCount(), 6);
    int checked = 0;
    for (const progressnotes::EntryRange& r : progressnotes::entryRanges())
        for (long long id = r.low; id <= r.high; ++id) {
            const QString object = QStringLiteral("txt%1").arg(id);
            // The object is looked up on its own page, index r.page - 1, so an id laid out on
            // another page counts as missing.
            const auto* item = doc.find(object, r.page - 1);
            ASSERT_NE(item, nullptr) << object.toStdString() << " on page " << r.page;
            EXPECT_EQ(item->text, QStringLiteral("#%1").arg(id % 10000));
            EXPECT_EQ(item->section, progressnotes::pageTables()[r.page - 1][r.slot]);
            ++checked;
        }
    EXPECT_EQ(checked, 1440);
}

// With its one value null, the inpatient sheet still prints the header, and the entry's object is
// left blank.
TEST_F(Sheets, InpatientSheetWithoutItemsPrintsItsHeader) {
    const QString emr = instance(443, kWulan, {{111348, "textarea", QVariant()}});
    print<frmCetakEmrCpptRanap>(kWulan, "APD-PN-1", emr);
    const auto& doc = printed();
    expectTexts(
        doc, {{"fldNocm", "00204001"}, {"txt111348", ""}, {"txtNamaRs", "Rumah Sakit Umum Daerah Velmara"}});
}

// --- new-style outpatient sheet ----------------------------------------------------------------

TEST_F(Sheets, NewStyleSheetSectionsAndDatetimesAsStoredWhenUnreadable) {
    // 22034960 and 22035009 lie just before and just after the 48 ids, so neither prints.
    // Datetimes follow the Whole reading: text that does not parse, including "2023-03-05 14:07
    // (pagi)", prints as stored.
    const QString emr = instance(210222, kWulan,
                                 {{22034960, "textarea", "sebelum"},
                                  {22034961, "combobox", "2~Ya~Tidak"},
                                  {22034968, "datetime", "2023-03-05 14:07:00"},
                                  {22034969, "datetime", "belum diisi"},
                                  {22034970, "datetime", ""},
                                  {22034971, "datetime", "2023-03-05 14:07 (pagi)"},
                                  {22035000, "textarea", "lima"},
                                  {22035001, "combobox", "ab"},
                                  {22035008, "textarea", "sembilan"},
                                  {22035009, "textarea", "sesudah"}});
    print<frmCetakEmrCpptNew>(kWulan, "APD-PN-1", emr);
    const auto& doc = printed();
    expectTexts(doc, {{"txt22034961", "Ya"},
                      {"txt22034968", "05-03-2023 14:07"},
                      {"txt22034969", "belum diisi"},
                      {"txt22034970", ""},
                      {"txt22034971", "2023-03-05 14:07 (pagi)"},
                      {"txt22035000", "lima"},
                      {"txt22035001", ""},
                      {"txt22035008", "sembilan"}});
    EXPECT_EQ(sectionOf(doc, "txt22034961"), "Section1");
    EXPECT_EQ(sectionOf(doc, "txt22034969"), "Section2");
    EXPECT_EQ(sectionOf(doc, "txt22035000"), "Section5");
    EXPECT_EQ(sectionOf(doc, "txt22035008"), "Section9");
    EXPECT_FALSE(doc.allText().contains("sebelum"));
    EXPECT_FALSE(doc.allText().contains("sesudah"));
}

// Author 20403 has no employee kind. The item stays blank, yet the header still prints.
TEST_F(Sheets, NewStyleSheetReadsOnlyInstancesOfAKnownAuthorKind) {
    const QString emr = instance(210222, kWulan, {{22034961, "textarea", "tertulis"}}, 20403);
    print<frmCetakEmrCpptNew>(kWulan, "APD-PN-1", emr);
    const auto& doc = printed();
    EXPECT_EQ(doc.textOf("txt22034961"), "");
    EXPECT_EQ(doc.textOf("fldNamapasien"), "Wulan Sari");
}

// The folder starts absent, so any folder found later was made by these prints.
TEST_F(Sheets, TheSignatureFolderIsMadeByTheFirstItemWritten) {
    const QString folder = QDir(platform::desktop::driveRoot()).filePath("sign_temp");
    ASSERT_FALSE(QDir(folder).exists());
    // Nothing written (a null value, an id outside the ranges): no folder.
    const QString nothing =
        instance(210222, kWulan, {{22034961, "textarea", QVariant()}, {22035009, "textarea", "x"}});
    print<frmCetakEmrCpptNew>(kWulan, "APD-PN-1", nothing);
    printed();
    EXPECT_FALSE(QDir(folder).exists());

    const QString one = instance(210222, kWulan, {{22034962, "textarea", "x"}});
    print<frmCetakEmrCpptNew>(kWulan, "APD-PN-1", one);
    printed();
    EXPECT_TRUE(QDir(folder).exists());
    // An existing folder is left as it is, its files too.
    QFile keep(QDir(folder).filePath("ttd.png"));
    ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
    keep.close();
    print<frmCetakEmrCpptNew>(kWulan, "APD-PN-1", one);
    printed();
    EXPECT_TRUE(keep.exists());

    // The folder of the setting, relative to the drive root or absolute.
    service::settings::WriteServiceSetting("SignTempFolder", "ttd/sementara");
    print<frmCetakEmrCpptNew>(kWulan, "APD-PN-1", one);
    printed();
    EXPECT_TRUE(QDir(platform::desktop::driveRoot()).exists("ttd/sementara"));
    const QString absolute = dir.filePath("mutlak");
    service::settings::WriteServiceSetting("SignTempFolder", absolute);
    print<frmCetakEmrCpptNew>(kWulan, "APD-PN-1", one);
    printed();
    EXPECT_TRUE(QDir(absolute).exists());

    // A folder that cannot be made ends the sheet: nothing prints, the call says why.
    QFile blocker(dir.filePath("berkas"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    service::settings::WriteServiceSetting("SignTempFolder", dir.filePath("berkas/ttd"));
    recorder.clear();
    report_window::beginCall();
    // Cetak is called directly instead of through print(), so that EXPECT_ANY_THROW can catch the
    // throw. The deferred deletions are still flushed afterwards.
    QString nocm = kWulan, apd = "APD-PN-1", emr = one, view = "false";
    EXPECT_ANY_THROW(defaultInstance<frmCetakEmrCpptNew>().Cetak(nocm, apd, emr, view));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(recorder.jobs().isEmpty());
}

// Status 5 leaves the folder absent, 0 creates it and -1 removes it. A second -1 finds nothing to
// remove, raises no error and leaves status at -1.
TEST_F(Sheets, HapusBuatFolderByStatus) {
    frmCetakEmrCpptNew window;
    const QString folder = frmCetakEmrCpptNew::signTempFolder();
    short status = 5;
    window.HapusBuatFolder(status);
    EXPECT_FALSE(QDir(folder).exists());
    status = 0;
    window.HapusBuatFolder(status);
    EXPECT_TRUE(QDir(folder).exists());
    status = -1;
    window.HapusBuatFolder(status);
    EXPECT_FALSE(QDir(folder).exists());
    window.HapusBuatFolder(status); // nothing to remove: no error
    EXPECT_EQ(status, -1);
}

} // namespace
