// The registration router: every row's key to its call, status and "by"
// through the print seam, the parsing cases of the query text, the empty
// query, the row that answers nothing, and the launch of the radiology viewer.
#include "departments/registration/frmPendaftaran.h"
#include "platform/desktop/DataProtection.h"
#include "service/db/Koneksi.h"
#include "service/settings/SavetoFile.h"
#include "tests/support/department/RouterTable.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

namespace {

using testsupport::department::replyBody;
using Case = testsupport::department::RouterCase;

// Each print call that goes through the seam records whether the database connection was open at
// that moment. EmptyQueryOpensAndClosesTheConnection reads that list.
class Pendaftaran : public testsupport::department::RouterTest {
protected:
    void SetUp() override {
        RouterTestOn::SetUp();
        // observe runs once per PrintCall, so connectionOpen has one entry for each call the
        // router made.
        table.observe = [this](departments::router::PrintCall&) {
            connectionOpen.push_back(service::db::ConnectionIsOpen());
        };
    }

    // Sends the raw query text to the Pendaftaran router and returns the reply bytes unchanged.
    QByteArray pendaftaran(const QString& query) { return table.request(frmPendaftaran::Pendaftaran, query); }

    std::vector<bool> connectionOpen;
};

const QString kSD = "Sedang Dicetak!!";

} // namespace

// Every row with p0 = "z" and p1..p7 = "a1".."a7": the call it makes and its reply.
TEST_F(Pendaftaran, EveryRowAnswersAndCalls) {
    // One router row: its key, the call it should make through the seam (empty if none), and its
    // expected reply.
    struct Row {
        const char* key;
        QString call;  // the call it makes; empty: none
        QString reply; // JSON after the byte-order mark; empty: an empty body
    };
    // The reply a document-missing answer would produce; real windows are checked against it
    // below.
    const QString pend = R"({"Status":"Error","Message":"Dokumen belum tersedia"})";
    // Builds the "Sedang Dicetak!!" reply, with the "by" field only when one is given.
    auto sd = [](const char* by) {
        return by ? QString(R"({"Status":"Sedang Dicetak!!","by":"%1"})").arg(by)
                  : QString(R"({"Status":"Sedang Dicetak!!"})");
    };
    const std::vector<Row> rows = {
        {"cek-konek", "", R"({"Status":"Ok!!"})"},
        {"cetak-kartupasien", "frmKartuPasien.CetakKartu(a1)", sd(nullptr)},
        {"cetak-buktipendaftaran", "frmCetakPendaftaran.cetakBuktiPendaftaran(a1, a2, a3)", sd("vdk@tarnel")},
        {"cetak-tracer", "frmCetakPendaftaran.cetakTracer(a1, a2, a3)", sd("vdk@tarnel")},
        {"cetak-sep", "frmCetakPendaftaran.cetakSep(a1, a2, a3)", sd("vdk@tarnel")},
        {"cetak-sep-new", "frmCetakPendaftaran.cetakSepNew(a1, a2)", sd("vdk@tarnel")},
        {"cetak-buktilayanan", "frmCetakPendaftaran.cetakBuktiLayanan(a1, a2, a3)", sd("vdk@tarnel")},
        {"cetak-buktidental", "frmCetakPendaftaran.cetakBuktiDental(a1, a2, a3, a4)", sd("vdk@tarnel")},
        {"cetak-buktilayanan-ruangan", "frmCetakPendaftaran.cetakBuktiLayananRuangan(a1, a2, a3, a4)",
         sd("vdk@tarnel")},
        {"cetak-label-identitaspasien", "frmCetakPendaftaran.cetakLabelPasien(a1, a2, a3)", sd("vdk@tarnel")},
        {"cetak-summarylist", "frmCetakPendaftaran.cetakSummaryList(a1, a2)", sd("vdk@tarnel")},
        {"cetak-lembarmasukkeluar-byNorec", "frmCetakPendaftaran.cetakLembarMasukByNorec_APD(a1, a2, a3)",
         sd("vdk@tarnel")},
        {"cetak-lembarpersetujuan", "frmCetakPendaftaran.cetakPersetujuan(a1, a2)", sd("vdk@tarnel")},
        {"cetak-pasiendaftar", "frmCRCetakDaftarPasien.CetakPasienDaftar(a1, a2, a3, a4, a5, a6, a7)",
         sd("vdk@tarnel")},
        {"cetak-sensus", "frmCRCetakSensus.CetakSensus(a1, a2, a3, a4, a5, a6, a7)", sd("vdk@tarnel")},
        {"cetak-sensusbpjs", "frmCRCetakSensusBPJS.CetakSensusBPJS(a1, a2, a3, a4, a5, a6, a7)",
         sd("vdk@tarnel")},
        {"cetak-buktilayanan-ruangan-pertindakan",
         "frmCetakPendaftaran.cetakBuktiLayananRuanganPerTindakan(a1, a2, a3, a4, a5)", sd("vdk@tarnel")},
        {"cetak-buktilayanan-norec_apd",
         "frmCetakPendaftaran.cetakBuktiLayananRuanganPerTindakanByNorec(a1, a2, a3, a4)", sd("@tarnel")},
        {"cetak-buktilayanan-jasa-norec_apd", "frmCetakPendaftaran.cetakBuktiLayananJasa(a1, a2, a3, a4)",
         sd("wy@tarnel")},
        {"cetak-suratPerjanjian", "frmCRCetakPasienPerjanjian.CetakPerjanjian(a1, a2, a3)", sd("wy@tarnel")},
        {"cetak-suratPerjanjian-bypasienID",
         "frmCRCetakPasienPerjanjian.CetakPerjanjianbypasienID(a1, a2, a3)", sd("wy@tarnel")},
        {"cetak-buktilayananBedah-norec_apd",
         "frmCetakPendaftaran.cetakBuktiLayananRuanganBedah(a1, a2, a3, a4)", sd("@tarnel")},
        {"RIS", "frmPendaftaran.RIS(a1, a2)", sd("@tarnel")},
        {"cetak-buktipendaftaran-online", "frmCetakPendaftaran.cetakBuktiPendaftaranOnlines(a1, a2, a3)",
         sd("vdk@tarnel")},
        {"cetak-lembar-identitas", "frmLembarIdentitas.Cetak(a1, a2, a3, a4, a5, a6)", sd("vdk@tarnel")},
        {"cetak-labelpasien-satu", "frmCetakPendaftaran.cetakLabelPasien_3(a1, a2, a3)", ""},
        {"cetak-triage", "frmCetakPendaftaran.cetakTriage(a1, a2)", sd("vdk@tarnel")},
        {"simpan-foto-pasien", "frmFoto.LoadForm(a1, a2, a3)",
         R"({"Status":"nampil atuh!!","by":"@tarnel & oric"})"},
        {"cetak-blangko-bpjs", "frmCetakPendaftaran.cetakBlangkoBpjs(a1, a2, a3)", sd("jo@tarnel")},
        {"cetak-lembar-ranap", "frmLembarRanap.Cetak(a1, a2, a3, a4, a5, a6)", sd("vdk@tarnel")},
        {"cetak-buktilayanan-order-penunjang", "frmBuktiLayananOrder.Cetak(a1, a2, a3)", sd("jo@tarnel")},
        {"cetak-gelangpasien", "frmCetakPendaftaran.cetakGelangPasien(a1, a2, a3)", sd("vdk@tarnel")},
        {"cetak-surat-sks", "frmSuratDokter.CetakSuratDokter(a1, a2, a3)", sd("jo@tarnel")},
        {"cetak-suratketerangansakit", "frmSuratDokter.CetakSuratKeteranganSakit(a1, a2, a3)",
         sd("jo@tarnel")},
        {"cetak-gelangpasien-bayi", "frmCetakPendaftaran.cetakGelangBayi(a1, a2, a3)", sd("vdk@tarnel")},
        {"cetak-suratkontrol-bpjs", "frmSuratKontrolBpjs.Cetak(a1, a2, a3)", sd("jo@tarnel")},
        {"cetak-surat-skbn", "frmSuratDokter.CetakSkbn(a1, a2, a3)", sd("jo@tarnel")},
        {"cetak-surat-skbw", "frmSuratDokter.CetakSkbw(a1, a2, a3)", sd("jo@tarnel")},
        {"cetak-akte", "frmSuratDokter.CetakLahir(a1, a2)", sd("jo@tarnel")},
        {"cetak-persetujuan-umum", "frmCetakSuratKetRajal.Cetak(a1, a2)", sd("jo@tarnel")},
        {"cetak-antrian-baru", "frmCetakAntrianKiosk.CETAK_ANTRIAN(a1)", sd("jo@tarnel")},
        {"cetak-hasil-pemeriksaan", "frmCetakHasilPemeriksaan.cetakHasilPemeriksaan(a1, a2, a3, z)",
         sd("vdk@tarnel")},
    };
    // The count guards the table: adding or dropping a router row without updating it fails here.
    ASSERT_EQ(rows.size(), 42u);
    // p0 is the value after the key's "=", and pairs 1 to 7 carry a1 to a7. The calls above show
    // how many of them each row reads.
    const QString values = "=z&a=a1&b=a2&c=a3&d=a4&e=a5&f=a6&g=a7";
    std::vector<Case> cases;
    // Each row becomes a router case: key plus values, expected reply, and either no call or
    // exactly one.
    for (const Row& r : rows)
        cases.push_back({QString::fromLatin1(r.key) + values, r.reply,
                         r.call.isEmpty() ? QStringList() : QStringList{r.call}});
    table.expect(frmPendaftaran::Pendaftaran, cases);
    // Without the seam the sheets and registers reach their real windows, which find
    // nothing for these values: none answers that its document is missing.
    table.realWindows();
    for (const char* key :
         {"cetak-pasiendaftar", "cetak-sensus", "cetak-sensusbpjs", "cetak-lembar-identitas",
          "cetak-lembar-ranap", "cetak-persetujuan-umum", "cetak-hasil-pemeriksaan"}) {
        // These rows must still answer with an Error, but not the document-missing message.
        const QByteArray reply = pendaftaran(QString::fromLatin1(key) + values);
        EXPECT_NE(reply, replyBody(pend)) << key;
        EXPECT_TRUE(reply.contains(R"("Status":"Error")")) << key;
    }
    // Row 26 answers nothing when it printed and an Error when it did not.
    EXPECT_TRUE(pendaftaran("cetak-labelpasien-satu" + values).contains("\"Status\":\"Error\""))
        << "row 26 answers Error when not delivered";
}

// Key matching is exact and case-sensitive, and the key must come first. "cek-konek" answers Ok
// with or without trailing pairs, while "Cek-Konek", "CETAK-TRACER" and a leading "&" answer
// Error.
TEST_F(Pendaftaran, QueryTextCases) {
    // The reply expected whenever the tracer call is made.
    const QString tracer = R"({"Status":"Sedang Dicetak!!","by":"vdk@tarnel"})";
    // The reply when a row lacks a pair it reads; no call is recorded.
    const QString missing = R"({"Status":"Error","Message":"Parameter tidak lengkap"})";
    const std::vector<Case> cases = {
        {"cek-konek", R"({"Status":"Ok!!"})", {}},
        {"cek-konek=1&x=y", R"({"Status":"Ok!!"})", {}},
        {"Cek-Konek", R"({"Status":"Error"})", {}},
        {"CETAK-TRACER=1&a=1&b=2&c=false", R"({"Status":"Error"})", {}},
        {"&cek-konek", R"({"Status":"Error"})", {}},
        {"unknown", R"({"Status":"Error"})", {}},
        // no pair 3: the call is not made, and the reply says so
        {"cetak-tracer=1&a=2501000101&b=00012345", missing, {}},
        {"cetak-tracer=1&a=2501000101&b=00012345&c", missing, {}},
        // the keys of pairs 1..3 are never read
        {"cetak-tracer=1&x=2501000101&y=00012345&z=false",
         tracer,
         {"frmCetakPendaftaran.cetakTracer(2501000101, 00012345, false)"}},
        // a value ends at its second "="
        {"cetak-tracer=1&a=2501000101=9&b=00012345&c=false=x",
         tracer,
         {"frmCetakPendaftaran.cetakTracer(2501000101, 00012345, false)"}},
        // an empty piece counts as a pair and shifts the later ones
        {"cetak-tracer=1&&a=2501000101&b=00012345&c=false", missing, {}},
        {"cetak-tracer=1&=x&a=2501000101&b=00012345",
         tracer,
         {"frmCetakPendaftaran.cetakTracer(x, 2501000101, 00012345)"}},
        {"cetak-tracer=1&a=&b=&c=", tracer, {"frmCetakPendaftaran.cetakTracer(, , )"}},
        // pairs behind the last one read are ignored
        {"cetak-sep-new=1&a=2501000101&b=true&c=x&d=y",
         tracer,
         {"frmCetakPendaftaran.cetakSepNew(2501000101, true)"}},
        // the counter id of row 42 is p0
        {"cetak-hasil-pemeriksaan&a=R1&b=false&c=ana", missing, {}},
    };
    table.expect(frmPendaftaran::Pendaftaran, cases);
}

TEST_F(Pendaftaran, EmptyQueryOpensAndClosesTheConnection) {
    // An empty query answers with an empty body.
    EXPECT_EQ(pendaftaran(""), QByteArray());
    // An open connection is closed by the empty request as well.
    service::db::OpenConnection();
    ASSERT_TRUE(service::db::ConnectionIsOpen());
    EXPECT_EQ(pendaftaran(""), QByteArray());
    // A call runs on an open connection.
    connectionOpen.clear();
    pendaftaran("cetak-buktipendaftaran=1&a=1&b=Rina&c=false");
    EXPECT_EQ(connectionOpen, std::vector<bool>{true});
}

namespace {

// A browser that writes the count of its arguments and each argument, one a line.
class RisBrowser : public Pendaftaran {
protected:
    // The script writes to a temporary file and renames it. arguments() waits only for the final
    // file to exist, so it never reads a partly written one. A parent SetUp that skipped leaves
    // nothing to set up.
    void SetUp() override {
        Pendaftaran::SetUp();
        if (IsSkipped()) return;
        table.realWindows();
        // The data-protection key file lives inside the test directory.
        platform::desktop::setKeyFilePath(dir.filePath("data-protection.key"));
        script = dir.filePath("browser.sh");
        out = dir.filePath("browser.out");
        QFile file(script);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QString("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '%1.tmp' && mv '%1.tmp' '%1'\n")
                       .arg(out)
                       .toUtf8());
        file.close();
        // Owner read, write and execute let the router start the script.
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        service::settings::WriteServiceSetting("RisBrowser", script);
        service::settings::WriteServiceSetting("RisServer", "http://ris.example:8080");
        service::settings::WriteServiceSetting("RisLogin", "radiologi");
        // The password is written with the extra `true` flag, unlike the other RIS settings.
        service::settings::WriteServiceSetting("RisPassword", "r4h&sia", true);
        service::settings::WriteServiceSetting("RisCode", "LIC-7");
    }

    void TearDown() override {
        platform::desktop::setKeyFilePath({});
        Pendaftaran::TearDown();
    }

    // The browser's arguments, once it has written them (bounded wait).
    QStringList arguments() {
        // Waits at most 10000 ms. If the browser never wrote its file, the list is empty and the
        // caller's comparison fails instead of hanging.
        QDeadlineTimer deadline(10000);
        while (!QFile::exists(out) && !deadline.hasExpired())
            QThread::yieldCurrentThread();
        QFile file(out);
        if (!file.open(QIODevice::ReadOnly)) return {};
        QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
        // The final newline leaves an empty last element. "1\nURL\n" splits to ["1", "URL", ""],
        // so that element is dropped.
        lines.removeLast();
        return lines;
    }

    QString script, out;
};

} // namespace

TEST_F(RisBrowser, OneArgumentWithEveryRequestValueEncoded) {
    const QString ok = R"({"Status":"Sedang Dicetak!!","by":"@tarnel"})";
    // The request values are percent-encoded: space becomes %20, the quote %22 and the percent
    // sign %25. The stored settings, including the "&" in the password, go into the prefix as they
    // are.
    EXPECT_EQ(pendaftaran(R"(RIS=1&a=P 12"3%&b=CT)"), replyBody(ok));
    const QString prefix = "zetta://URL=http://ris.example:8080&LID=radiologi&LPW=r4h&sia&LICD=LIC-7";
    // "1" is the argument count, so the whole URL reaches the browser as a single argument.
    EXPECT_EQ(arguments(), QStringList({"1", prefix + "&PID=P%2012%223%25&VTYPE=CT"}));
}

TEST_F(RisBrowser, NothingStartsWithoutAViewType) {
    // Without pair b the launch is refused with "Parameter tidak lengkap".
    EXPECT_EQ(pendaftaran("RIS=1&a=9501"),
              replyBody(R"({"Status":"Error","Message":"Parameter tidak lengkap"})"));
    // A browser that does exist proves the launch would have run.
    EXPECT_EQ(pendaftaran("RIS=1&a=9501&b=CR"), replyBody(R"({"Status":"Sedang Dicetak!!","by":"@tarnel"})"));
    // Count plus URL: exactly two lines.
    const QStringList seen = arguments();
    ASSERT_EQ(seen.size(), 2);
    EXPECT_TRUE(seen.at(1).endsWith("&PID=9501&VTYPE=CR")) << seen.at(1).toStdString();
}

TEST_F(RisBrowser, ABrowserThatIsNotThereAnswersError) {
    // Both a bare program name and a path to a file that does not exist answer an Error whose
    // message begins "Browser RIS".
    for (const QString& browser : {QString("firefox"), dir.filePath("missing-browser")}) {
        service::settings::WriteServiceSetting("RisBrowser", browser);
        const QByteArray reply = pendaftaran("RIS=1&a=9501&b=CR");
        EXPECT_TRUE(reply.contains(R"({"Status":"Error","Message":"Browser RIS)")) << reply.toStdString();
    }
}
