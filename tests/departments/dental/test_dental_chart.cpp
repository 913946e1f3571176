// The dental chart against the test database: the router, the window's load
// of a visit, the save and the reload of a chart, and the print preview.
#include "common/stream/Stm.h"
#include "departments/dental/ChartStore.h"
#include "departments/dental/frmCetakOdontoGram.h"
#include "departments/dental/frmDiagramOdonto.h"
#include "departments/dental/frmRajal.h"
#include "platform/desktop/MessageBox.h"
#include "platform/desktop/DataProtection.h"
#include "service/db/Koneksi.h"
#include "service/settings/SavetoFile.h"
#include "tests/support/department/DepartmentTestEnvironment.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QKeyEvent>
#include <QSqlQuery>
#include <QSqlRecord>

#include <vector>

using namespace dental;
using testsupport::department::expectTexts;
using testsupport::department::Texts;

namespace {

// Seeds two gigi staff with ids 17 and 40000, the second above the 16-bit range. It also seeds
// three patients, where only the first has a job and the first two have addresses, and three
// visits whose fields vary as the SQL comment says.
const char* kFixture = R"sql(
INSERT INTO departemen_m (id, namadepartemen) VALUES (18, 'Instalasi Rawat Jalan');
INSERT INTO ruangan_m (id, namaruangan, objectdepartemenfk) VALUES (40, 'Poli Gigi', 18);
INSERT INTO pegawai_m (id, namalengkap) VALUES (17, 'drg. Sinta Dewi'), (40000, 'drg. Bayu Aji');
INSERT INTO jeniskelamin_m (id, jeniskelamin, reportdisplay) VALUES (1, 'Laki-laki', 'L'), (2, 'Perempuan', 'P');
INSERT INTO kelompokpasien_m (id, kelompokpasien) VALUES (1, 'Umum/Pribadi'), (2, 'BPJS');
INSERT INTO kelas_m (id, namakelas) VALUES (3, 'Kelas III');
INSERT INTO pekerjaan_m (id, pekerjaan) VALUES (1, 'Guru');
INSERT INTO pasien_m (id, nocm, namapasien, tgllahir, objectjeniskelaminfk, objectpekerjaanfk) VALUES
  (40, '00040001', 'Rina Marlina', '2017-01-15', 2, 1),
  (41, '00040002', 'Joko Susilo', '1980-06-01', 1, NULL),
  (42, '00040003', 'Tono Wibowo', '1975-02-02', 1, NULL);
INSERT INTO alamat_m (id, nocmfk, alamatlengkap) VALUES (40, 40, 'Jl. Sawo 3'), (41, 41, 'Jl. Duku 5');
INSERT INTO pasiendaftar_t (norec, noregistrasi, tglregistrasi, nocmfk, objectkelompokpasienlastfk) VALUES
  ('PD-40', '2403000040', '2024-03-24 08:30', 40, 1),
  ('PD-41', '2403000041', '2024-03-25 09:00', 41, 2),
  ('PD-42', '2403000042', '2024-03-25 10:00', 42, 1);
-- APD-40 has a class and a room; APD-41 neither.
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk, objectkelasfk) VALUES
  ('APD-40', 'PD-40', 40, 3), ('APD-41', 'PD-41', NULL, NULL), ('APD-42', 'PD-42', 40, NULL);
)sql";

// Parses a route body as a JSON object, first stripping a UTF-8 byte order mark. An empty or
// non-JSON body gives an empty object.
QJsonObject reply(const QByteArray& body) {
    QByteArray json = body;
    if (json.startsWith("\xEF\xBB\xBF")) json.remove(0, 3);
    return QJsonDocument::fromJson(json).object();
}

// Returns the first column of the first row as text, or an empty string when there is no row. A
// failed query is recorded as a test failure but does not stop the test.
QString scalar(const QString& sql) {
    QSqlQuery q(testsupport::connect());
    EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
    return q.next() ? q.value(0).toString() : QString();
}

class DentalChartTest : public testsupport::department::DepartmentTest {
protected:
    // The fixture is loaded once for the whole suite; each test reuses the shared connection
    // values.
    static void SetUpTestSuite() { values = testsupport::department::loadFixture(kFixture); }

    void SetUp() override {
        REQUIRE_DATABASE();
        // ASSERT_NO_FATAL_FAILURE ends SetUp when preparing the environment fails fatally, so no
        // test runs half set up.
        ASSERT_NO_FATAL_FAILURE(setUpEnvironment(values, {{"Odonto", "Laser-A4"}}));
        // Empties both chart tables and resets their key counters, so the first header saved in a
        // test gets the key 0000000001.
        testsupport::exec("DELETE FROM detailcatatanodonto_t; DELETE FROM catatanodonto_t; "
                          "DELETE FROM code_counter_s WHERE tablename IN ('catatanodonto_t', 'detailcatatanodonto_t');");
        common::stream::setSharedStream(&stm);
        // Records each message box as its text, prefixed by "title: " unless the title is empty or
        // the application's name. That is why a warning reads ".:Warning: …" and an information
        // box "Informasi: …".
        platform::desktop::setMessageBoxObserver(
            [this](const QString& text, const QString& title, platform::desktop::Icon) {
                boxes << (title.isEmpty() || title == QCoreApplication::applicationName() ? text : title + ": " + text);
            });
    }
    void TearDown() override {
        platform::desktop::setMessageBoxObserver({});
        common::stream::setSharedStream(nullptr);
        // Closes the chart window and the preview, then flushes deferred deletes. The next test
        // then starts with neither window existing.
        if (auto* w = frmDiagramOdonto::existing()) w->close();
        if (report_window::hasDefaultInstance<frmCetakOdontoGram>()) frmCetakOdontoGram::instance().close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        tearDownEnvironment();
    }

    // One request of the route, with the shared connection as a request leaves it.
    static QByteArray request(const QString& query) { return frmRajal::RawatJalan(query); }
    // Valid only after open has made the window exist.
    static frmDiagramOdonto& window() { return *frmDiagramOdonto::existing(); }

    // Opens the window on a visit through the route.
    void open(const QString& visit) {
        // Parameter a is the visit's record key, b the doctor id and c the user id. The save test
        // finds 17 and 4 stored as doctor and user.
        const QJsonObject r = reply(request("form-odontogram=1&a=" + visit + "&b=17&c=4"));
        ASSERT_EQ(r.value("Status").toString(), "Cetak Billing!!") << visit.toStdString();
        ASSERT_NE(frmDiagramOdonto::existing(), nullptr);
    }
    // Sets the action, then either clicks the tooth's centre or clicks its box at a point. The
    // point picks the surface; the default {50, 200} is the one later named kiri.
    void click(int action, int tooth, bool centre, QPoint point = {50, 200}) {
        OdontogramModel& m = window().model();
        m.SelectedAction = action;
        if (centre) m.centreClick(tooth, Button::Left);
        else m.toothBoxClick(tooth, Button::Left, point);
    }
    // The default note "Kontrol" is what the reload test expects back in the note box.
    void save(const QString& note = "Kontrol") {
        window().txtKeterangan().setText(note);
        window().cmdSimpan_Click();
    }

    static testsupport::DbValues values;
    common::stream::Stm stm;
    QStringList boxes;
};
testsupport::DbValues DentalChartTest::values;

TEST_F(DentalChartTest, RouterAnswersItsQueries) {
    struct Case {
        const char* query;
        const char* status; // nullptr: an empty body
        const char* message;
        bool windowShown;
    };
    // Expected router rules: the first name is case-sensitive, and all four parameters are needed.
    // A non-numeric id or an unknown visit still shows the window, with an error message, and an
    // empty query gives an empty body.
    const std::vector<Case> cases = {
        {"form-odontogram=1&a=APD-40&b=17&c=4", "Cetak Billing!!", nullptr, true},
        {"form-odontogram=1&a=APD-40&b=40000&c=70000", "Cetak Billing!!", nullptr, true},
        {"Form-odontogram=1&a=APD-40&b=17&c=4", "Error", nullptr, false},
        {"x=1&y=2&z=3&w=4", "Error", nullptr, false},
        {"form-odontogram=1&a=APD-40&b=17", "Error", "Parameter tidak lengkap", false},
        {"form-odontogram=1&a=APD-40&b=dr&c=4", "Error", "Parameter tidak valid", true},
        {"form-odontogram=1&a=NO-SUCH-VISIT&b=17&c=4", "Error", "Data tidak ditemukan", true},
        {"", nullptr, nullptr, false},
    };
    for (const Case& c : cases) {
        // Every case starts with no window, so windowShown tells only what this request did.
        if (auto* w = frmDiagramOdonto::existing()) w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QByteArray body = request(QString::fromLatin1(c.query));
        if (!c.status) {
            EXPECT_TRUE(body.isEmpty()) << c.query;
        } else {  // a reply object
            const QJsonObject r = reply(body);
            EXPECT_EQ(r.value("Status").toString(), c.status) << c.query;
            EXPECT_EQ(r.contains("Message"), c.message != nullptr) << c.query;
            if (c.message) {
                EXPECT_EQ(r.value("Message").toString(), c.message) << c.query;
            }
            // No reply carries a "by" key.
            EXPECT_FALSE(r.contains("by")) << c.query;
        }
        EXPECT_EQ(frmDiagramOdonto::existing() != nullptr && frmDiagramOdonto::existing()->isVisible(), c.windowShown)
            << c.query;
    }
}

TEST_F(DentalChartTest, LoadFillsTheHeaderAndALaterRequestKeepsTheWindow) {
    open("APD-40");
    frmDiagramOdonto* first = &window();
    EXPECT_EQ(first->windowTitle(), "Odontogram");
    EXPECT_EQ(first->field("txtNoPendaftaran").text(), "2403000040");
    EXPECT_EQ(first->field("txtNoCM").text(), "00040001");
    EXPECT_EQ(first->field("txtNamaPasien").text(), "Rina Marlina");
    EXPECT_EQ(first->field("txtSex").text(), "Perempuan");
    EXPECT_EQ(first->field("txtJenisPasien").text(), "Umum/Pribadi");
    EXPECT_EQ(first->field("txtKls").text(), "Kelas III");
    EXPECT_EQ(first->field("txtTglDaftar").text(), "2024-03-24 08:30:00");
    // The age on the registration date: 7 years, 2 months, 9 days.
    EXPECT_EQ(first->field("txtThn").text(), "7");
    EXPECT_EQ(first->field("txtBln").text(), "2");
    EXPECT_EQ(first->field("txtHr").text(), "9");

    // A second request: the same window, the chosen option and date stay.
    first->optAksi(ActKaries).setChecked(true);
    first->dtpTglPeriksa().setDate(QDate(2024, 3, 1));
    open("APD-41");
    // The second request reuses the existing window object rather than opening a new one.
    EXPECT_EQ(&window(), first);
    EXPECT_TRUE(first->optAksi(ActKaries).isChecked());
    EXPECT_EQ(first->model().SelectedAction, ActKaries);
    EXPECT_EQ(first->dtpTglPeriksa().date(), QDate(2024, 3, 1));
    // A visit without a class leaves its box empty.
    EXPECT_EQ(first->field("txtNamaPasien").text(), "Joko Susilo");
    EXPECT_EQ(first->field("txtKls").text(), "");

    // A visit that is not found empties the header and the chart.
    click(ActKaries, 36, false);
    const QJsonObject r = reply(request("form-odontogram=1&a=NOPE&b=17&c=4"));
    EXPECT_EQ(r.value("Message").toString(), "Data tidak ditemukan");
    EXPECT_EQ(first->field("txtNamaPasien").text(), "");
    EXPECT_EQ(first->PatientNocm(), "");
    EXPECT_FALSE(first->model().record(36).Touched);
    // With no patient loaded, a save writes no header row.
    first->cmdSimpan_Click();
    EXPECT_EQ(scalar("SELECT count(*) FROM catatanodonto_t"), "0");
}

TEST_F(DentalChartTest, SaveWritesOneRowPerTouchedToothInColumnOrder) {
    open("APD-40");
    window().dtpTglPeriksa().setDate(QDate(2024, 3, 26));
    click(ActKaries, 36, false, {50, 200});
    // Even the Normal action marks tooth 47 as touched, so it gets its own detail row.
    click(Normal, 47, false);
    save("Karies 36");
    EXPECT_EQ(boxes, QStringList{"Penyimpanan data berhasil!"});
    // The header row: the new key, kdprofile 0, enabled, and the visit key. It then holds patient
    // 40 and room 40, an empty external code, the note, user 4 from c and doctor 17 from b, and
    // the picker's date.
    EXPECT_EQ(scalar("SELECT norec || '|' || kdprofile || '|' || statusenabled || '|' || noregistrasifk || '|' || "
                     "nocmfk || '|' || objectruanganfk || '|' || kodeexternal || '|' || keterangan || '|' || "
                     "objectpegawaifk || '|' || objectdokterfk || '|' || tglperiksa FROM catatanodonto_t"),
              "0000000001|0|true|APD-40|40|40||Karies 36|4|17|2024-03-26");
    EXPECT_EQ(window().ChartKey(), "0000000001");
    // Detail rows in key order follow the click order, 36 then 47.
    EXPECT_EQ(scalar("SELECT string_agg(nodiagramodonto::text, ',' ORDER BY norec) FROM detailcatatanodonto_t"),
              "36,47");
    // The 34 flags of tooth 36 in the table's column order, karieskiri the fifth.
    QSqlQuery q(testsupport::connect());
    ASSERT_TRUE(q.exec("SELECT * FROM detailcatatanodonto_t WHERE nodiagramodonto = 36"));
    ASSERT_TRUE(q.next());
    QStringList flags;
    // Skips the first three columns and the two key columns, leaving only the 34 flag columns in
    // table order.
    for (int i = 3; i < q.record().count(); ++i) {
        const QString name = q.record().fieldName(i);
        if (name == "catatanodontofk" || name == "nodiagramodonto") continue;
        flags << q.value(i).toString();
    }
    // The segments add up to 4 + 5 + 1 + 20 + 1 + 3 = 34 flags. Only the fifth differs, which was
    // set by the caries click on the left surface.
    EXPECT_EQ(flags.join(""), QString("TTTT") + "TYTTT" + "T" + QString(20, 'T') + "T" + "TTT");
    EXPECT_EQ(q.value("catatanodontofk").toString(), "0000000001");

    // Doctor and user ids above 32767 are stored as they are.
    open("APD-42");
    // A new request for the visit that is already open replaces the doctor and user ids with 40000
    // and 70000.
    ASSERT_EQ(reply(request("form-odontogram=1&a=APD-42&b=40000&c=70000")).value("Status").toString(),
              "Cetak Billing!!");
    click(ActCalculus, 11, true);
    save();
    EXPECT_EQ(scalar("SELECT objectdokterfk || '/' || objectpegawaifk FROM catatanodonto_t WHERE nocmfk = 42"),
              "40000/70000");
}

TEST_F(DentalChartTest, KeysFollowTheRowCountAndChecksStopTheSave) {
    // Seeds 123 headers keyed 0000000001 to 0000000123. The next key is the row count plus one,
    // 124.
    testsupport::exec("INSERT INTO catatanodonto_t (norec, nocmfk) SELECT lpad(i::text, 10, '0'), 42 "
                      "FROM generate_series(1, 123) i;");
    open("APD-40");
    click(ActSisaAkar, 21, true);
    // An empty note stops the save with a warning and writes nothing. The count that follows is
    // 123 seeded rows plus the one saved with a note.
    save("");
    EXPECT_EQ(boxes.value(0), ".:Warning: Keterangan Harus Diisi");
    save("Sisa akar 21");
    EXPECT_EQ(window().ChartKey(), "0000000124");
    EXPECT_EQ(scalar("SELECT count(*) FROM catatanodonto_t"), "124");

    // A save with no touched tooth writes the header only, without a message.
    open("APD-41");
    boxes.clear();
    // A visit with no touched tooth still gets a header row, keyed 125, and no success box is
    // shown.
    save("Tanpa temuan");
    EXPECT_EQ(boxes, QStringList{});
    EXPECT_EQ(window().ChartKey(), "0000000125");
}

TEST_F(DentalChartTest, AFailingToothRowLeavesNoRowsAtAll) {
    // The trigger rejects only tooth 36's detail row. The save must then leave neither the header
    // nor the rows for 11 and 48.
    testsupport::exec(R"sql(
CREATE FUNCTION dental_refuse_36() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN IF NEW.nodiagramodonto = 36 THEN RAISE EXCEPTION 'gigi 36 ditolak'; END IF; RETURN NEW; END $$;
CREATE TRIGGER dental_refuse_36 BEFORE INSERT ON detailcatatanodonto_t FOR EACH ROW EXECUTE FUNCTION dental_refuse_36();
)sql");
    open("APD-40");
    click(ActKaries, 11, true);
    click(ActKaries, 36, true);
    click(ActKaries, 48, true);
    save();
    // The trigger is dropped before any ASSERT, so a failing assertion cannot leave it in place
    // for later tests.
    testsupport::exec("DROP TRIGGER dental_refuse_36 ON detailcatatanodonto_t; DROP FUNCTION dental_refuse_36();");
    ASSERT_EQ(boxes.size(), 1);
    // The failure box starts with its fixed line and then carries the database's own error text.
    EXPECT_TRUE(boxes[0].startsWith("Penyimpanan data gagal\n")) << boxes[0].toStdString();
    EXPECT_TRUE(boxes[0].contains("gigi 36 ditolak")) << boxes[0].toStdString();
    EXPECT_EQ(scalar("SELECT count(*) FROM catatanodonto_t"), "0");
    EXPECT_EQ(scalar("SELECT count(*) FROM detailcatatanodonto_t"), "0");
}

TEST_F(DentalChartTest, ChartsComeBackExactlyAsSaved) {
    struct Step {
        int action;
        int tooth;
        bool centre;
        QPoint point;
    };
    // Two box points used to pick surfaces; other steps pass their own points or none for a centre
    // click.
    const QPoint kiri{50, 200}, atas{200, 50};
    const std::vector<std::pair<const char*, std::vector<Step>>> charts = {
        {"a missing tooth with caries", {{ActKaries, 46, false, kiri}, {ActGigiHilang, 46, true, {}}}},
        {"a missing tooth with a bridge and a denture",
         {{ActJembatan, 47, true, {}}, {ActGigiTiruanLepas, 47, true, {}}, {ActGigiHilang, 47, true, {}}}},
        {"letters, fills and symbols on several teeth",
         {{ActBelumErupsi, 11, false, {}}, {ActErupsiSebagian, 11, true, {}}, {ActCalculus, 11, false, {}},
          {ActAnomaliBentuk, 85, true, {}}, {ActTambalanLogam, 21, false, atas}, {ActMahkotaLogam, 21, true, {}},
          {ActNonVital, 21, true, {}}, {ActSisaAkar, 75, true, {}}, {ActMahkotaNonLogam, 38, false, {400, 240}},
          {ActTambalanNonLogam, 38, false, {200, 400}}}},
    };
    for (const auto& [what, steps] : charts) {
        // Emptied for each chart, so the reloads below can only find this chart.
        testsupport::exec("DELETE FROM detailcatatanodonto_t; DELETE FROM catatanodonto_t;");
        open("APD-40");
        for (const Step& s : steps) click(s.action, s.tooth, s.centre, s.point);
        // The arrays are indexed directly by tooth number, up to 85. They snapshot the flags and
        // drawings before the save, to compare with what comes back.
        std::array<std::array<bool, FlagCount>, 86> drawn{};
        std::array<ToothDrawing, 86> pictures;
        for (int n : geometry::teeth()) {
            drawn[n] = window().model().record(n).flags;
            pictures[n] = window().model().drawing(n);
        }
        save();
        // Another patient first, then the same one twice: her chart each time.
        open("APD-41");
        for (int n : geometry::teeth()) EXPECT_FALSE(window().model().record(n).Touched) << what << " " << n;
        // The chart is loaded twice, so a reload must not change what the next reload shows.
        for (int pass = 0; pass < 2; ++pass) {
            open("APD-40");
            EXPECT_EQ(window().txtKeterangan().text(), "Kontrol") << what;
            for (int n : geometry::teeth()) {
                EXPECT_EQ(window().model().record(n).flags, drawn[n]) << what << " tooth " << n << " pass " << pass;
                EXPECT_EQ(window().model().drawing(n).fill, pictures[n].fill) << what << " tooth " << n;
            }
        }
    }
    // Every reload ran without a refusal box.
    EXPECT_FALSE(boxes.contains("Gigi sudah hilang!"));
}

TEST_F(DentalChartTest, TheChartConnectionComesFromItsOwnKeys) {
    // A server of its own that answers nothing: the connection message.
    service::settings::WriteServiceSetting("ChartDbServer", "127.0.0.1");
    service::settings::WriteServiceSetting("ChartDbPort", "1");
    open("APD-40");
    click(ActKaries, 36, true);
    save();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith("Koneksi ke database error, hubungi administrator !\n")) << boxes[0].toStdString();
    EXPECT_EQ(scalar("SELECT count(*) FROM catatanodonto_t"), "0");

    // The test server by its keys, the password stored protected.
    boxes.clear();
    service::settings::WriteServiceSetting("ChartDbServer", values.host);
    service::settings::WriteServiceSetting("ChartDbPort", values.port);
    service::settings::WriteServiceSetting("ChartDbName", values.database);
    service::settings::WriteServiceSetting("ChartDbUser", values.user);
    // The last argument stores the password protected. The raw ini value is read back to check
    // that.
    service::settings::WriteServiceSetting("ChartDbPassword", values.password, true);
    EXPECT_TRUE(platform::desktop::isProtected(
        service::settings::ReadIniApp("Setting.ini", "Service", "ChartDbPassword")));
    // The click on tooth 36 is still on the chart, so this save writes exactly one detail row.
    save();
    EXPECT_EQ(boxes, QStringList{"Penyimpanan data berhasil!"});
    EXPECT_EQ(scalar("SELECT count(*) FROM detailcatatanodonto_t"), "1");
}

TEST_F(DentalChartTest, PrintCapturesTheChartIntoThePreview) {
    // No chart: the message and no picture.
    open("APD-41");
    // This visit has no stored chart, so printing shows the information box and writes no picture.
    window().cmdCetakOdonto_Click();
    EXPECT_EQ(boxes, QStringList{"Informasi: Tidak ada data yang di tampilkan."});
    EXPECT_FALSE(QFile::exists(frmDiagramOdonto::bitmapPath()));

    // F1 writes the picture and opens nothing.
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    // F1 writes the chart picture without opening any preview.
    QCoreApplication::sendEvent(&window(), &f1);
    EXPECT_TRUE(QFile::exists(frmDiagramOdonto::bitmapPath()));
    EXPECT_TRUE(previews<frmCetakOdontoGram>().isEmpty());
    QFile::remove(frmDiagramOdonto::bitmapPath());

    open("APD-40");
    window().dtpTglPeriksa().setDate(QDate(2024, 3, 26));
    click(ActTambalanLogam, 36, false, {50, 200});
    save("Tambalan 36");
    boxes.clear();
    window().cmdCetakOdonto_Click();
    EXPECT_EQ(boxes, QStringList{});
    ASSERT_TRUE(QFile::exists(frmDiagramOdonto::bitmapPath()));
    const QImage picture(frmDiagramOdonto::bitmapPath());
    // The samples use the same arithmetic as surfaceColour below.
    EXPECT_EQ(picture.size(), QSize(697, 233));
    // Tooth 36's metal filling, 40 pixels left of where the chart shows it.
    const QRect box = geometry::toothBox(36);
    EXPECT_EQ(picture.pixelColor((box.left() + 7 + 40) / 15 - 40, (box.top() + 7 + 240) / 15), QColor(255, 0, 255));

    ASSERT_EQ(previews<frmCetakOdontoGram>().size(), 1);
    frmCetakOdontoGram& preview = frmCetakOdontoGram::instance();
    EXPECT_EQ(preview.windowTitle(), "Halvenor");
    platform::report::Report* report = preview.reportAt(0);
    ASSERT_NE(report, nullptr);
    const QDate today = QDate::currentDate();
    // The number is built from the patient's CM number and today's Roman month and year, not the
    // visit date. The age shows whole years only, and the exam date comes from the picker with an
    // Indonesian month name.
    expectTexts(report->render(),
                {{"txtNomor", "Nomor: 00040001/RSUD/" + romanMonth(today.month()) + "/" + today.toString("yyyy")},
                 {"txtUmur", "7 thn"},
                 {"txtTempatTanggal", "Velmara,"},
                 {"txtTglDaftar", "2024-03-24 08:30:00"},
                 {"txtKelas", "Kelas III"},
                 {"txtJenisPasien", "Umum/Pribadi"},
                 {"fldNamaPasien", "Rina Marlina"},
                 {"fldPekerjaan", "Guru"},
                 {"fldAlamat", "Jl. Sawo 3"},
                 {"fldNoPendaftaran", "2403000040"},
                 {"fldTglPeriksa", "26 Maret 2024"},
                 {"fldJenisKelamin", "Perempuan"},
                 {"fldNamaDokter", "drg. Sinta Dewi"},
                 {"fldNamaRuangan", "Poli Gigi"},
                 {"fldNamaSubInstalasi", "Instalasi Rawat Jalan"},
                 {"fldKeterangan", "Tambalan 36"}});

    // The print button sends one job to the chosen printer.
    preview.cboPrinter().setCurrentText("Laser-A4");
    preview.cmdCetak_Click();
    ASSERT_EQ(recorder.jobs().size(), 1);
    EXPECT_EQ(recorder.jobs().front().printer, "Laser-A4");

    // A second print while the preview is open: the same preview, a new picture.
    QFile::remove(frmDiagramOdonto::bitmapPath());
    window().cmdCetakOdonto_Click();
    EXPECT_TRUE(QFile::exists(frmDiagramOdonto::bitmapPath()));
    EXPECT_EQ(&frmCetakOdontoGram::instance(), &preview);
    EXPECT_EQ(previews<frmCetakOdontoGram>().size(), 1);

    // Closing the preview deletes the picture.
    preview.close();
    // Closing only schedules the deletion; flushing deferred deletes runs the cleanup that removes
    // the picture.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(QFile::exists(frmDiagramOdonto::bitmapPath()));
}

} // namespace

namespace {

// The colour a preview's chart picture shows at tooth `tooth`'s surface
// marked by a click at {50, 200} of its box.
QColor surfaceColour(platform::report::Report& report, int tooth) {
    const platform::document::RenderedDocument doc = report.render();
    const platform::document::PlacedItem* picture = doc.find("picOdonto");
    if (!picture) return {};
    const QRect box = geometry::toothBox(tooth);
    return picture->image.pixelColor((box.left() + 7 + 40) / 15 - 40, (box.top() + 7 + 240) / 15);
}

} // namespace

TEST_F(DentalChartTest, AnOpenPreviewNeverShowsOnePatientsTextsWithAnothersChart) {
    const QColor metal(255, 0, 255);
    open("APD-40");
    click(ActTambalanLogam, 36, false, {50, 200});
    save("Tambalan 36");
    window().cmdCetakOdonto_Click();
    ASSERT_EQ(previews<frmCetakOdontoGram>().size(), 1);
    frmCetakOdontoGram& preview = frmCetakOdontoGram::instance();
    ASSERT_NE(preview.reportAt(0), nullptr);
    EXPECT_EQ(preview.reportAt(0)->render().textOf("fldNamaPasien"), "Rina Marlina");
    EXPECT_EQ(surfaceColour(*preview.reportAt(0), 36), metal);

    // The same chart printed again only takes the new picture into the same report.
    const platform::report::Report* first = preview.reportAt(0);
    // Tooth 46 is filled but not saved, yet the reprint shows it. The picture is taken from the
    // window's current chart.
    click(ActTambalanLogam, 46, false, {50, 200});
    window().cmdCetakOdonto_Click();
    EXPECT_EQ(preview.reportAt(0), first);
    EXPECT_EQ(surfaceColour(*preview.reportAt(0), 46), metal);

    // Another patient in the same window, saved and printed: texts and picture are the new patient's.
    open("APD-41");
    click(ActTambalanLogam, 11, false, {50, 200});
    save("Tambalan 11");
    boxes.clear();
    window().cmdCetakOdonto_Click();
    EXPECT_EQ(boxes, QStringList{});
    EXPECT_EQ(&frmCetakOdontoGram::instance(), &preview);
    EXPECT_EQ(previews<frmCetakOdontoGram>().size(), 1);
    platform::report::Report* second = preview.reportAt(0);
    ASSERT_NE(second, nullptr);
    const QDate today = QDate::currentDate();
    expectTexts(second->render(),
                {{"txtNomor", "Nomor: 00040002/RSUD/" + romanMonth(today.month()) + "/" + today.toString("yyyy")},
                 {"txtTglDaftar", "2024-03-25 09:00:00"},
                 {"txtJenisPasien", "BPJS"},
                 {"fldNamaPasien", "Joko Susilo"},
                 {"fldNoPendaftaran", "2403000041"},
                 {"fldAlamat", "Jl. Duku 5"},
                 {"fldKeterangan", "Tambalan 11"}});
    EXPECT_EQ(surfaceColour(*second, 11), metal);
    // The first visit's filling on tooth 36 must not show in the second visit's picture.
    EXPECT_NE(surfaceColour(*second, 36), metal);
    // The preview records whose texts it shows by CM number.
    EXPECT_EQ(preview.shown().nocm, "00040002");

    // The same visit with a newer stored chart: the note of the newer chart.
    save("Kontrol ulang");
    window().cmdCetakOdonto_Click();
    EXPECT_EQ(preview.reportAt(0)->render().textOf("fldKeterangan"), "Kontrol ulang");

    // Back to the first visit: its texts again, with its chart.
    open("APD-40");
    window().cmdCetakOdonto_Click();
    expectTexts(preview.reportAt(0)->render(), {{"fldNamaPasien", "Rina Marlina"}, {"fldKeterangan", "Tambalan 36"}});
    EXPECT_EQ(surfaceColour(*preview.reportAt(0), 36), metal);
    EXPECT_NE(surfaceColour(*preview.reportAt(0), 11), metal);
}
