// The older registration print window against the test database: its own
// queries on the shared templates, the label sheet's copies, the failure
// styles, and the buttons that never touch the per-user store.
#include "common/words/Terbilang.h"
#include "departments/registration/frmCRLabelFarmasi.h"
#include "departments/router/Reasons.h"
#include "platform/desktop/MessageBox.h"
#include "service/db/Koneksi.h"
#include "service/settings/UserStore.h"
#include "tests/support/department/DepartmentTestEnvironment.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDate>

namespace {

using report_window::defaultInstance;
using testsupport::department::expectTexts;

// Loaded once per suite by SetUpTestSuite. The tests depend on these rows. PD-1 has a ward visit
// in room 2 (department 16) and a clinic visit in room 1 (department 18), and three service lines:
// PP-3 has a NULL hargasatuan and PP-2 uses product 402611. Patient 1 has two alamat_m rows.
// PD-2's patient has no birth date, address, religion or ward visit, and its insurance rows are
// NULL apart from the SEP number.
const char* kFixture = R"sql(
INSERT INTO jeniskelamin_m (id, jeniskelamin, reportdisplay) VALUES (1, 'Laki-laki', 'L'), (2, 'Perempuan', 'P');
INSERT INTO departemen_m (id, namadepartemen) VALUES (16, 'Rawat Inap'), (18, 'Rawat Jalan');
INSERT INTO ruangan_m (id, namaruangan, objectdepartemenfk, kodeexternal) VALUES
  (1, 'Poli Umum', 18, 'UMU'), (2, 'Melati', 16, 'MEL');
INSERT INTO kelompokpasien_m (id, kelompokpasien) VALUES (1, 'Umum/Pribadi');
INSERT INTO pegawai_m (id, namalengkap) VALUES (1, 'dr. Sari Utami'), (2, 'Rina Kartika'), (3, NULL);
INSERT INTO kelas_m (id, namakelas) VALUES (1, 'Kelas I');
INSERT INTO kamar_m (id, namakamar) VALUES (1, 'Kamar 101');
INSERT INTO asalrujukan_m (id, asalrujukan) VALUES (1, 'Datang Sendiri');
INSERT INTO rekanan_m (id, namarekanan) VALUES (1, 'BPJS Kesehatan');
INSERT INTO produk_m (id, namaproduk) VALUES (402611, 'Deposit Pasien'), (10, 'Konsultasi'), (12, 'Rontgen Thorax');
INSERT INTO agama_m (id, agama) VALUES (1, 'Islam');
INSERT INTO pekerjaan_m (id, pekerjaan) VALUES (1, 'Wiraswasta');
INSERT INTO kebangsaan_m (id, name) VALUES (1, 'WNI');
INSERT INTO statusperkawinan_m (id, statusperkawinan) VALUES (1, 'Kawin');
INSERT INTO tempattidur_m (id, nomorbed, reportdisplay) VALUES (1, 3, 'Bed');
INSERT INTO diagnosa_m (id, kddiagnosa, namadiagnosa) VALUES (1, 'J06.9', 'ISPA');

-- Budi has every master and two address rows (the first by id prints); Siti
-- has no birth date, address or religion.
INSERT INTO pasien_m (id, nocm, namapasien, tgllahir, objectjeniskelaminfk, namaayah, tempatlahir, objectagamafk,
                      objectpekerjaanfk, objectkebangsaanfk, objectstatusperkawinanfk, namaibu, noidentitas) VALUES
  (1, '00012345', 'Budi Santoso', '1980-05-17', 1, 'Slamet', 'Velmara', 1, 1, 1, 1, 'Sumi', '3273011705800001'),
  (2, '00020002', 'Siti Aminah', NULL, 2, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
INSERT INTO alamat_m (id, nocmfk, alamatlengkap, mobilephone1, kotakabupaten, kecamatan, namadesakelurahan) VALUES
  (1, 1, 'Jl. Kenari 5', '0812-1111', 'Velmara', 'Sekar', 'Wangi'), (2, 1, 'Jl. Kos 7', '0812-2222', NULL, NULL, NULL);

-- Budi's stay has a ward visit (Melati, by Rina) and a clinic visit; Siti one clinic visit.
INSERT INTO pasiendaftar_t (norec, noregistrasi, tglregistrasi, nocmfk, objectruanganlastfk,
                            objectkelompokpasienlastfk, objectpegawaifk, objectkelasfk, objectrekananfk,
                            statuspasien) VALUES
  ('PD-1', '2501000301', '2025-01-06 08:15', 1, 2, 1, 1, 1, 1, 'LAMA'),
  ('PD-2', '2501000302', '2025-01-07 09:00', 2, 1, 1, NULL, NULL, NULL, 'BARU');
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk, objectpegawaifk, objectkelasfk,
                                      objectkamarfk, objectasalrujukanfk, nobed, tglregistrasi, noantrian) VALUES
  ('APD-1', 'PD-1', 2, 2, 1, 1, 1, 1, '2025-01-06 08:15', 7),
  ('APD-2', 'PD-1', 1, 2, 1, NULL, NULL, NULL, '2025-01-06 09:00', 8),
  ('APD-3', 'PD-2', 1, NULL, NULL, NULL, NULL, NULL, '2025-01-07 09:00', 3);
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, tglpelayanan, jumlah, hargasatuan, hargajual) VALUES
  ('PP-1', 'APD-1', 10, '2025-01-06 08:30', 2, 50000, 50000),
  ('PP-2', 'APD-1', 402611, '2025-01-06 08:20', 1, 1000000, 1000000),
  ('PP-3', 'APD-2', 12, '2025-01-06 09:10', 1, NULL, 150000);

INSERT INTO asuransipasien_m (id, namapeserta, tgllahir, jenispeserta, kdprovider, nmprovider,
                              objectkelasdijaminfk) VALUES
  (1, 'BUDI SANTOSO', '1980-05-17', 'PBI (APBN)', '0301R001', 'Puskesmas Velmara', 1),
  (2, NULL, NULL, NULL, NULL, NULL, NULL);
INSERT INTO pemakaianasuransi_t (norec, noregistrasifk, nosep, tanggalsep, nokepesertaan, objectasuransipasienfk,
                                 diagnosisfk) VALUES
  ('PA-1', 'PD-1', 'SEP-0001', '2025-01-06', '0001234567890', 1, 1),
  ('PA-2', 'PD-2', 'SEP-0002', NULL, NULL, 2, NULL);
)sql";

// Maps each report key to the printer name that setUpEnvironment configures. onlyJob compares the
// recorded job's printer against the right-hand names, so cetakLabelPasien is expected on "Label"
// and cetakSep on "Sep".
const testsupport::department::Printers kPrinters = {
    {"BuktiPendaftaran", "Slip"},
    {"Tracer1", "Tracer"},
    {"CetakSep", "Sep"},
    {"BuktiLayanan", "Layanan"},
    {"BuktiLayananRuangan", "Ruangan"},
    {"BuktiLayananRuanganPerTindakan", "PerTindakan"},
    {"KartuPasien", "Kartu"},
    {"LabelPasien", "Label"},
    {"SummaryList", "Summary"},
    {"CetakRMK", "Rmk"},
    {"CetakGeneral", "General"},
};

// These match noregistrasi of PD-1 and PD-2. The window methods take QString by non-const
// reference, so each test copies these into local variables before calling.
const QString kBudi = QStringLiteral("2501000301");
const QString kSiti = QStringLiteral("2501000302");

// Each test gets a fresh environment whose first call has already begun, a user store file inside
// the test's own directory, and message boxes captured into `boxes` instead of shown.
class OlderWindow : public testsupport::department::DepartmentTest {
protected:
    // The fixture is loaded once for the whole suite, and the resulting values are passed to every
    // SetUp.
    static void SetUpTestSuite() { values = testsupport::department::loadFixture(kFixture); }
    void SetUp() override {
        REQUIRE_DATABASE();
        // ASSERT_NO_FATAL_FAILURE stops SetUp if setUpEnvironment failed fatally. With beginCall
        // set, the first window call in a test needs no nextCall before it.
        ASSERT_NO_FATAL_FAILURE(setUpEnvironment(values, kPrinters, {.beginCall = true}));
        // Pointing the store at a file in the test directory means WriteUserPrinter and
        // ReadUserPrinter in the preview test touch only that file.
        service::settings::SetUserStoreFile(dir.filePath("VORTA.conf"));
        // Only the text is kept; title and icon are dropped, and tests compare `boxes` against
        // exact lists of texts.
        platform::desktop::setMessageBoxObserver(
            [this](const QString& text, const QString&, platform::desktop::Icon) { boxes << text; });
    }
    // The observer lambda captures `this`, so it is cleared before the fixture is destroyed; the
    // store path is reset before the environment and its directory are torn down.
    void TearDown() override {
        platform::desktop::setMessageBoxObserver({});
        service::settings::SetUserStoreFile({});
        tearDownEnvironment();
    }
    // Needed between two window calls in one test. Without it the recorder, `boxes` and
    // report_window::lastOutcome would still hold the previous call's jobs, boxes and result.
    void nextCall() {
        recorder.clear();
        boxes.clear();
        report_window::beginCall();
    }
    // Every call returns the same default instance, so state such as cboPrinter's text carries
    // over between calls within a test.
    static frmCRLabelFarmasi& window() { return defaultInstance<frmCRLabelFarmasi>(); }
    // The one job of the call on `printer`; fails the test otherwise.
    const platform::document::RenderedDocument& onlyJob(const QString& printer) {
        // Returned when no job was recorded, so callers can still call textsOf or read title on
        // the result. The EXPECT_EQ above has already reported the failure.
        static const platform::document::RenderedDocument none;
        EXPECT_EQ(recorder.jobs().size(), 1);
        if (recorder.jobs().isEmpty()) return none;
        EXPECT_EQ(recorder.jobs().first().printer, printer);
        return recorder.jobs().first().document;
    }
    // A refusal is checked three ways: no job was recorded, the outcome is not delivered, and its
    // reason equals the given constant.
    void expectNothingPrinted(const QString& reason) {
        EXPECT_TRUE(recorder.jobs().isEmpty());
        EXPECT_FALSE(report_window::lastOutcome().delivered);
        EXPECT_EQ(report_window::lastOutcome().reason, reason);
    }
    // The expected age comes from the same AgeText helper, using today's date in yyyy/MM/dd, so
    // the expectation follows the calendar. The birth argument is given day first, for example
    // "17/05/1980".
    static QString ageToday(const QString& birth) {
        return common::words::AgeText(service::db::DbConnection(), birth,
                                      QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));
    }

    static testsupport::DbValues values;
    QStringList boxes;
};

// Out-of-class definition of the static member filled by SetUpTestSuite.
testsupport::DbValues OlderWindow::values;

// Zero, negative, empty and non-numeric text each give 1 copy. Leading digits are read, so "4abc"
// gives 4. The fractional cases expect "2.5" to give 3, "1.5" to give 1 and "3.5" to give 3. 32767
// is accepted, while 32768 and above, and -40000, give nullopt.
TEST(OlderWindowLabelCopies, CountFromTheQuantityText) {
    const struct {
        const char* qty;
        std::optional<int> copies;
    } cases[] = {
        {"3", 3},
        {"1", 1},
        {"0", 1},
        {"", 1},
        {"abc", 1},
        {"-2", 1},
        {"2.5", 3},
        {"1.5", 1},
        {"3.5", 3},
        {"4abc", 4},
        {"32767", 32767},
        {"32768", std::nullopt},
        {"40000", std::nullopt},
        {"-40000", std::nullopt},
    };
    // The quantity text is streamed so a failing row names itself.
    for (const auto& c : cases)
        EXPECT_EQ(frmCRLabelFarmasi::labelCopies(QString::fromLatin1(c.qty)), c.copies) << "qty " << c.qty;
}

TEST_F(OlderWindow, LabelSheetRepeatsTheRowForEachCopy) {
    // Each pair is a quantity text and the page count the label job should have; "" gives 1 sheet
    // and "2.5" gives 3, in line with labelCopies above.
    for (const auto& [qty, sheets] : {std::pair{"3", 3}, std::pair{"", 1}, std::pair{"2.5", 3}}) {
        nextCall();
        QString noreg = kBudi, view = "false", count = qty;
        window().cetakLabelPasien(noreg, view, count);
        const auto& doc = onlyJob("Label");
        EXPECT_EQ(doc.pageCount(), sheets) << "qty " << qty;
        // The label template carries four blocks whose object names end in 1 to 4, each with the
        // same five fields.
        for (int block = 1; block <= 4; ++block) {
            const QString n = QString::number(block);
            // A block's nocm appears once per page, so its count equals the number of sheets.
            EXPECT_EQ(doc.textsOf("nocm" + n).size(), sheets) << "block " << block;
            expectTexts(doc, {{"nocm" + n, "00012345"},
                              {"namapasien" + n, "Budi Santoso"},
                              {"noregistrasi" + n, kBudi},
                              {"jk" + n, "L"},
                              {"tgllahir" + n, "17-05-1980"}});
        }
    }
}

// A quantity of 40000 is refused with kBadCopyCount, and an unknown registration number is refused
// with kNoData. Neither refusal shows a message box.
TEST_F(OlderWindow, LabelSheetRefusals) {
    QString noreg = kBudi, view = "false", qty = "40000";
    window().cetakLabelPasien(noreg, view, qty);
    expectNothingPrinted(departments::router::kBadCopyCount);
    nextCall();
    // The quantity goes back to "1" so the second refusal can only come from the unknown
    // registration.
    noreg = "2599999999", qty = "1";
    window().cetakLabelPasien(noreg, view, qty);
    expectNothingPrinted(report_window::kNoData);
    EXPECT_TRUE(boxes.isEmpty());
}

// With view "true" the window opens as a preview and prints nothing. The printer stored for the
// user ("Sep") is not preselected, and choosing one in the combo does not overwrite the stored
// value.
TEST_F(OlderWindow, PreviewStartsWithoutAPrinterAndNeverStoresOne) {
    service::settings::WriteUserPrinter("Sep");
    QString noreg = kBudi, view = "true", qty = "1";
    frmCRLabelFarmasi& preview = window();
    preview.cetakLabelPasien(noreg, view, qty);
    EXPECT_EQ(preview.windowTitle(), "Halvenor");
    EXPECT_EQ(preview.cboPrinter().currentText(), "");
    preview.cmdCetak_Click();
    EXPECT_TRUE(recorder.jobs().isEmpty());
    // Printing with an empty printer combo shows a single box and records no job.
    EXPECT_EQ(boxes, QStringList{"Printer belum dipilih"});
    preview.cboPrinter().setEditText("Kartu");
    preview.cmdCetak_Click();
    // The job is titled with the template name the method loaded.
    EXPECT_EQ(onlyJob("Kartu").title, "Cr_cetakLabel");
    EXPECT_EQ(service::settings::ReadUserPrinter(), "Sep");
}

TEST_F(OlderWindow, PreviewPrintsTheTemplateItsMethodFilled) {
    // An empty view string behaves as a preview here: nothing prints until cmdCetak_Click.
    QString noreg = kBudi, officer = "2", room = "", product = "10", view = "";
    frmCRLabelFarmasi& preview = window();
    preview.cetakBuktiLayananRuanganPerTindakan(noreg, officer, room, product, view);
    EXPECT_TRUE(recorder.jobs().isEmpty());
    preview.cboPrinter().setEditText("Slip");
    preview.cmdCetak_Click();
    // The job goes to the printer typed into the combo, with the content the earlier per-action
    // call filled (product 10, "Konsultasi").
    const auto& doc = onlyJob("Slip");
    EXPECT_EQ(doc.title, "Cr_cetakbuktilayananruanganpertindakan");
    EXPECT_EQ(doc.textsOf("namaproduk"), QStringList{"Konsultasi"});
}

TEST_F(OlderWindow, RegistrationSlipAndTracerKeepTheTemplatesTexts) {
    QString noreg = kBudi, view = "false";
    window().cetakBuktiPendaftaran(noreg, view);
    // The template is loaded directly so the static texts of the printed slip can be compared with
    // the template's own.
    const auto slipTemplate = platform::report::Report::fromFile(":/templates/Cr_cetakBuktiPendaftaran.xml");
    {
        const auto& doc = onlyJob("Slip");
        // One slip per visit, one address however many the patient has.
        EXPECT_EQ(doc.textsOf("noantrian"), QStringList({"7", "8"}));
        EXPECT_EQ(doc.textsOf("alamatlengkap"), QStringList({"Jl. Kenari 5", "Jl. Kenari 5"}));
        expectTexts(doc, {{"namadokter", "dr. Sari Utami"}, {"ruanganPeriksa", "Melati"}});
        // These objects are expected to keep the template's text, unchanged by the data.
        for (const char* object : {"txtNamaRs", "txtPetugas", "txtNoAntrian"})
            EXPECT_EQ(doc.textOf(object), slipTemplate->text(object)) << object;
    }
    nextCall();
    window().cetakTracer(noreg, view);
    const auto& doc = onlyJob("Tracer");
    // The tracer has one row per visit as well, repeating the record number and status "LAMA".
    EXPECT_EQ(doc.textsOf("nocm"), QStringList({"00012345", "00012345"}));
    EXPECT_EQ(doc.textsOf("statuspasien"), QStringList({"LAMA", "LAMA"}));
}

// The PD-2 patient has no alamat_m row, so both the slip and the tracer are refused with kNoData.
TEST_F(OlderWindow, PatientWithoutAnAddressGetsNoSlipOrTracer) {
    QString noreg = kSiti, view = "false";
    window().cetakBuktiPendaftaran(noreg, view);
    expectNothingPrinted(report_window::kNoData);
    nextCall();
    window().cetakTracer(noreg, view);
    expectNothingPrinted(report_window::kNoData);
}

// The second case shows the split for missing values. Missing dates, the participant name and the
// class print empty, while the card number, provider, participant type and diagnosis print "-".
// txtJenisRawat follows the department of the last room: room 2 (department 16) gives "Rawat Inap"
// and room 1 gives "Rawat Jalan".
TEST_F(OlderWindow, EligibilityLetterPrintsMissingValuesEmpty) {
    const struct {
        QString noreg;
        testsupport::department::Texts texts;
    } cases[] = {
        {kBudi,
         {{"txtNoSep", "SEP-0001"},
          {"txtTglSep", "06/01/2025"},
          {"txtNoKartu", "0001234567890"},
          {"txtNamaPeserta", "BUDI SANTOSO"},
          {"txtTglLahir", "17/05/1980"},
          {"txtJenisKelamin", "Laki-laki"},
          {"txtPoli", "MEL / Melati"},
          {"txtJenisRawat", "Rawat Inap"},
          {"txtNoCm", "00012345"},
          {"txtDiagnosa", "ISPA"},
          {"txtKelas", "Kelas I"},
          {"txtCatatan", "-"},
          {"txtFaskes", "Puskesmas Velmara"},
          {"txtPeserta", "PBI (APBN)"}}},
        {kSiti,
         {{"txtNoSep", "SEP-0002"},
          {"txtTglSep", ""},
          {"txtNoKartu", "-"},
          {"txtNamaPeserta", ""},
          {"txtTglLahir", ""},
          {"txtKelas", ""},
          {"txtFaskes", "-"},
          {"txtPeserta", "-"},
          {"txtDiagnosa", "-"},
          {"txtJenisRawat", "Rawat Jalan"}}},
    };
    // Each case needs its own call so onlyJob and lastOutcome see only that case's job.
    for (const auto& c : cases) {
        nextCall();
        QString noreg = c.noreg, view = "false";
        window().cetakSep(noreg, view);
        expectTexts(onlyJob("Sep"), c.texts);
        EXPECT_TRUE(report_window::lastOutcome().delivered);
    }
    nextCall();
    // A registration number with no rows is refused with kNoData.
    QString unknown = "2599999999", view = "false";
    window().cetakSep(unknown, view);
    expectNothingPrinted(report_window::kNoData);
}

TEST_F(OlderWindow, ServiceSlipListsEveryLineWithTheRegistrationsDoctor) {
    const struct {
        QString officer;
        QString petugas;
    } officers[] = {{"2", "RINA KARTIKA"}, {"3", "-"}, {"99", "-"}, {"", "-"}, {"not-an-id", "-"}};
    for (const auto& o : officers) {
        nextCall();
        QString noreg = kBudi, officer = o.officer, view = "false";
        window().cetakBuktiLayanan(noreg, officer, view);
        const auto& doc = onlyJob("Layanan");
        // All three lines of both visits are listed.
        EXPECT_EQ(doc.textsOf("namaproduk"), QStringList({"Deposit Pasien", "Konsultasi", "Rontgen Thorax"}));
        // The expected prices equal each line's hargajual in the fixture. That includes PP-3,
        // whose hargasatuan is NULL, and Konsultasi shows 50,000.00 per unit rather than 2 ×
        // 50,000.
        EXPECT_EQ(doc.textsOf("hargasatuan"), QStringList({"1,000,000.00", "50,000.00", "150,000.00"}));
        // The doctor is the registration's pegawai (id 1), not the visit's officer (id 2).
        EXPECT_EQ(doc.textsOf("namadokter").value(0), "dr. Sari Utami");
        expectTexts(
            doc, {{"txtPetugas", o.petugas}, {"txtUmur", ageToday("17/05/1980")}, {"fldKamar", "Kamar 101"}});
    }
}

// Each case gives a room filter, an optional product, and the expected lines, prices and footer
// sums.
TEST_F(OlderWindow, UnitSlipsFilterByRoomAndProduct) {
    const struct {
        QString room, product;
        QStringList products, prices;
        QString quantity, total;
    } cases[] = {
        {"",
         "",
         {"Deposit Pasien", "Konsultasi", "Rontgen Thorax"},
         {"1,000,000.00", "100,000.00", ""},
         "4",
         "1,100,000.00"},
        {"1", "", {"Rontgen Thorax"}, {""}, "1", "0.00"},
        {"2", "10", {"Konsultasi"}, {"100,000.00"}, "2", "100,000.00"},
    };
    for (const auto& c : cases) {
        nextCall();
        QString noreg = kBudi, officer = "2", room = c.room, view = "false";
        // An empty product selects the per-room slip and a product selects the per-action slip.
        // They print on different printers and name the doctor field differently.
        if (c.product.isEmpty()) {
            window().cetakBuktiLayananRuangan(noreg, officer, room, view);
        } else {
            QString product = c.product;
            window().cetakBuktiLayananRuanganPerTindakan(noreg, officer, room, product, view);
        }
        const auto& doc = onlyJob(c.product.isEmpty() ? "Ruangan" : "PerTindakan");
        EXPECT_EQ(doc.textsOf("namaproduk"), c.products) << "room " << c.room.toStdString();
        // The price field shows the line total at the stored unit price.
        EXPECT_EQ(doc.textsOf("hargasatuan"), c.prices) << "room " << c.room.toStdString();
        // The last room is the registration's, whichever visit the line is of.
        EXPECT_EQ(doc.textOf("ruangakhir"), "Melati");
        // The footer adds up the lines on the slip.
        EXPECT_EQ(doc.textOf("fldSumJumlah"), c.quantity) << "room " << c.room.toStdString();
        EXPECT_EQ(doc.textOf("fldSumTotal"), c.total) << "room " << c.room.toStdString();
        // Under every line the registration's doctor.
        EXPECT_EQ(doc.textsOf(c.product.isEmpty() ? "fldDokter" : "namadokter"),
                  QStringList(c.products.size(), "dr. Sari Utami"));
        expectTexts(doc, {{"txtPetugas", "RINA KARTIKA"}, {"fldKelas", "Kelas I"}});
    }
}

// Room or product text that is not a usable id makes the call fail with a single "error" box, no
// job and no delivery.
TEST_F(OlderWindow, UnitSlipFailureShowsError) {
    QString noreg = kBudi, officer = "2", room = "no-room", view = "false";
    window().cetakBuktiLayananRuangan(noreg, officer, room, view);
    EXPECT_TRUE(recorder.jobs().isEmpty());
    EXPECT_EQ(boxes, QStringList{"error"});
    EXPECT_FALSE(report_window::lastOutcome().delivered);
    nextCall();
    QString product = "no-product";
    // The room is reset to empty so the second failure can only come from the product text.
    room = "";
    window().cetakBuktiLayananRuanganPerTindakan(noreg, officer, room, product, view);
    EXPECT_EQ(boxes, QStringList{"error"});
    // An officer id that is no number names nobody: no failure, the slip
    // prints with "-".
    nextCall();
    QString badOfficer = "not-an-id";
    room = "";
    window().cetakBuktiLayananRuangan(noreg, badOfficer, room, view);
    EXPECT_EQ(onlyJob("Ruangan").textOf("txtPetugas"), "-");
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_TRUE(report_window::lastOutcome().delivered);
}

// The summary is keyed by record number, not registration number, and prints one record even
// though the patient has two addresses.
TEST_F(OlderWindow, SummaryListOfARecordNumber) {
    QString nocm = "00012345", view = "false";
    window().cetakSummaryList(nocm, view);
    const auto& doc = onlyJob("Summary");
    EXPECT_EQ(doc.textsOf("nocm"), QStringList{"00012345"});
    // The whole master record and the age, each where the sheet shows it.
    expectTexts(doc, {{"namapasien", "Budi Santoso"},
                      {"namaayah", "Slamet"},
                      {"tempatlahir", "Velmara"},
                      {"tgllahir", "17-05-1980"},
                      {"txtUmur", ageToday("17/05/1980")},
                      {"jeniskelamin", "Laki-laki"},
                      {"noidentitas", "3273011705800001"},
                      {"mobilephone1", "0812-1111"},
                      {"alamatlengkap", "Jl. Kenari 5"},
                      {"namadesakelurahan", "Wangi"},
                      {"kecamatan", "Sekar"},
                      {"kotakabupaten", "Velmara"},
                      {"agama", "Islam"},
                      {"pekerjaan", "Wiraswasta"},
                      {"kebangsaan", "WNI"},
                      {"statusperkawinan", "Kawin"}});
    // This guards the txtUmur expectation above from passing by comparing two empty strings.
    EXPECT_FALSE(ageToday("17/05/1980").isEmpty());
    // Missing values print empty; the sheet still prints.
    nextCall();
    nocm = "00020002";
    window().cetakSummaryList(nocm, view);
    // The PD-2 patient's NULL father and nationality print empty.
    expectTexts(onlyJob("Summary"), {{"namapasien", "Siti Aminah"}, {"namaayah", ""}, {"kebangsaan", ""}});
    nextCall();
    // A record number with no patient is refused with kNoData.
    nocm = "99999999";
    window().cetakSummaryList(nocm, view);
    expectNothingPrinted(report_window::kNoData);
}

TEST_F(OlderWindow, AdmissionSheetOfEveryVisit) {
    QString noreg = kBudi, view = "false";
    window().cetakLembarMasuk(noreg, view);
    const auto& doc = onlyJob("Rmk");
    // One row per visit of the registration: PD-1 has two.
    EXPECT_EQ(doc.textsOf("nocm"), QStringList({"00012345", "00012345"}));
    expectTexts(doc, {{"namapasien", "Budi Santoso"},
                      {"alamatlengkap", "Jl. Kenari 5"},
                      {"agama", "Islam"},
                      {"jeniskelamin", "Laki-laki"},
                      {"statusperkawinan", "Kawin"},
                      {"pekerjaan", "Wiraswasta"}});
    // No address and no religion: no sheet.
    nextCall();
    noreg = kSiti;
    window().cetakLembarMasuk(noreg, view);
    expectNothingPrinted(report_window::kNoData);
}

TEST_F(OlderWindow, ConsentSheetWritesTheBirthDateDayFirst) {
    QString noreg = kBudi, view = "false";
    window().cetakPersetujuan(noreg, view);
    // The record number fills one box per character: "00012345" puts "0" in box 1 and "5" in box
    // 8. For this patient's sex "L", the second sex box holds "-".
    expectTexts(onlyJob("General"), {{"txtTglLahir", "17/05/1980"},
                                     {"txtNoRM1", "0"},
                                     {"txtNoRM8", "5"},
                                     {"txtNamaPasien", "Budi Santoso"},
                                     {"txtRuangan", "Melati"},
                                     {"txtKelas", "Kelas I"},
                                     {"txtJk2", "-"}});
    // Siti has no ward visit.
    nextCall();
    noreg = kSiti;
    window().cetakPersetujuan(noreg, view);
    expectNothingPrinted(report_window::kNoData);
}

TEST_F(OlderWindow, CardIsTheTemplateAlone) {
    // The arguments are placeholders: only the job's title, the template name, is checked.
    QString nocm = "x", name = "y", birth = "z", sex = "w", view = "false";
    window().cetakKartuPasien(nocm, name, birth, sex, view);
    EXPECT_EQ(onlyJob("Kartu").title, "Cr_cetakKartuPasien");
}

} // namespace
