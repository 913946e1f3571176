// The ten blank consent and procedure forms: letterhead, identity, city,
// age and date objects of each member, the refusal statement's lines, and
// patient numbers that name no patient.
#include "common/format/Format.h"
#include "departments/emr/BlankForms.h"
#include "tests/departments/emr/test_emr_fixture.h"

#include <QRegularExpression>

#include <functional>

namespace emrtest {
namespace {

using report_window::defaultInstance;
using report_window::lastOutcome;

// cetak<W>() wraps the default instance's Cetak into one callable type, so one table can list
// forms of different window types.
class BlankForms : public EmrTest {
protected:
    template <class W> static std::function<void(QString&, QString&)> cetak() {
        return [](QString& nocm, QString& view) { defaultInstance<W>().Cetak(nocm, view); };
    }
};

// Whole years of someone born on 5 March 1980, today.
int ratnaYears() {
    // One year less until the birthday: on 4 March 2025 this gives 2025 - 1980 - 1 = 44, and on 5
    // March it gives 45.
    const QDate today = QDate::currentDate();
    return today.year() - 1980 - (today < QDate(today.year(), 3, 5) ? 1 : 0);
}

struct Member {
    const char* window;
    std::function<void(QString&, QString&)> cetak;
    // The printer name the single job must be sent to.
    const char* printer;
    std::optional<QString> city; // txtKota
    bool age;                    // txtUmur
    bool sexInName;              // fldNamapasienjk: the name with the sex letter
    const char* dateSeparator;   // txtTanggalJam; nullptr: none
    bool split;                  // txtTanggal and txtJam
};

TEST_F(BlankForms, EachMemberFillsWhatItsRowSays) {
    const std::vector<Member> members = {
        {"AnastesiUmum", cetak<frmCetakTindakanAnastesiUmum>(), "P-EMR-TidakanAnastesiUmum", "Velmara,", true,
         true, nullptr, false},
        {"Fiksasi", cetak<frmCetakTindakanFiksasi>(), "P-EMR-TidakanAnastesiUmum", "Velmara, ", false, true,
         " Jam ", false},
        {"Injeksi", cetak<frmCetakTindakanInjeksi>(), "P-EMR-TidakanInjeksi", "Velmara, ", false, true,
         " Jam ", false},
        {"ECT", cetak<frmCetakTindakanECT>(), "P-EMR-TidakanECT", "Velmara, ", true, true, " Jam ", false},
        {"Penolakan", cetak<frmCetakSuratPernyataanPenolakan>(), "P-EMR-SuratPernyataanPenolakan",
         "Velmara, ", false, false, " Jam : ", false},
        {"PemberianInformasi", cetak<frmCetakPemberianInformasi>(), "P-EMR-PemberianInformasi", std::nullopt,
         false, false, nullptr, false},
        {"BarangMilikPasien", cetak<frmCetakSuratBarangMilikPasien>(), "P-EMR-SuratBarangMilikPasien",
         std::nullopt, false, false, nullptr, true},
        {"RencanaPulang", cetak<frmCetakKebutuhanRencanaPulang>(), "P-EMR-KebutuhanRencanaPulang",
         std::nullopt, false, true, nullptr, false},
        {"Infus", cetak<frmCetakTindakanInfus>(), "P-EMR-TidakanInfus", std::nullopt, false, true, nullptr,
         false},
        {"Kateter", cetak<frmCetakTindakanKateter>(), "P-EMR-TidakanKateter", std::nullopt, false, true,
         nullptr, false},
    };
    // Today's date in the same form the documents print, used to check the date lines.
    const QString today = common::format::Format(QDate::currentDate(), "dd MMMM yyyy");
    for (const Member& m : members) {
        SCOPED_TRACE(m.window);
        // begin and endRequest bracket one print request; lastOutcome and the recorder's jobs
        // report on it.
        begin();
        QString nocm = kRatna, view = "false";
        m.cetak(nocm, view);
        endRequest();
        // An undelivered form stops this member's checks and prints the reason given.
        ASSERT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
        const auto& job = onlyJob();
        EXPECT_EQ(job.printer, m.printer);
        const auto& doc = job.document;
        expectTexts(doc, {{"txtPemerintahan", ""},
                          {"txtNamaRs", "Rumah Sakit Umum Daerah Velmara"},
                          {"txtAlamatRs", "Jl. Merdeka No. 10, 40111"},
                          {"txtTelpFax", "Tlpn. (022) 555-0100, Fax. (022) 555-0101"},
                          {"txtEmail", "Email. info@velmara.example, Website www.velmara.example"},
                          {"fldNocm", "00960001"},
                          {"fldNamapasien", "Ratna Sari Dewi"},
                          {"fldJk", "P"}});
        // Each optional item must be absent exactly when its row says so, not merely right when
        // present.
        EXPECT_EQ(doc.hasItem("txtKota"), m.city.has_value());
        if (m.city) {
            EXPECT_EQ(doc.textOf("txtKota"), *m.city);
        }
        EXPECT_EQ(doc.hasItem("txtUmur"), m.age);
        if (m.age) {
            EXPECT_TRUE(doc.textOf("txtUmur").startsWith(QString::number(ratnaYears()) + " thn"))
                << doc.textOf("txtUmur").toStdString();
        }
        EXPECT_EQ(doc.hasItem("fldNamapasienjk"), m.sexInName);
        if (m.sexInName) {
            EXPECT_EQ(doc.textOf("fldNamapasienjk"), "Ratna Sari Dewi ( P )");
        }
        EXPECT_EQ(doc.hasItem("txtTanggalJam"), m.dateSeparator != nullptr);
        if (m.dateSeparator) {
            // The whole text must be today's date, then the member's separator, then a two-digit
            // hour and minute.
            const QRegularExpression line("^" + QRegularExpression::escape(today + m.dateSeparator) +
                                          R"(\d\d:\d\d$)");
            EXPECT_TRUE(line.match(doc.textOf("txtTanggalJam")).hasMatch())
                << doc.textOf("txtTanggalJam").toStdString();
        }
        if (m.split) {
            EXPECT_EQ(doc.textOf("txtTanggal"), today);
            EXPECT_TRUE(QRegularExpression(R"(^ Jam : \d\d:\d\d$)").match(doc.textOf("txtJam")).hasMatch());
        }
        // A number that names no enabled patient prints no form.
        for (const QString none : {"99999999", "00960004"}) {
            begin();
            QString n = none, v = "false";
            m.cetak(n, v);
            endRequest();
            EXPECT_FALSE(lastOutcome().delivered);
            EXPECT_EQ(lastOutcome().reason, report_window::kNoData);
            EXPECT_TRUE(recorder.jobs().isEmpty());
        }
    }
}

TEST_F(BlankForms, TheRefusalStatementWritesItsLines) {
    const QString age = QString::number(ratnaYears()) + " thn";
    struct Case {
        QString nocm;
        Texts texts;
    };
    // The address line keeps its separators when parts are empty. Budi has no address row, and a
    // null district adds nothing to the line.
    const std::vector<Case> cases = {
        {kRatna,
         {{"txtNamaLine", "Ratna Sari Dewi No. RM 00960001"},
          {"txtAlamatLine", "Jl. Melati 12  ,Kec. Sukajadi  , Kota Velmara"},
          {"txtPetugas", "Petugas Rsud Velmara"},
          {"fldTgllahir", "05 - 03 - 1980"}}},
        // No address row: an unidentified emergency patient still gets the statement.
        {kBudi, {{"txtNamaLine", "Budi No. RM 00960002"}, {"txtAlamatLine", "  ,Kec.   , "}, {"fldJk", "L"}}},
        // Two address rows: one statement, from the first; a null district adds nothing.
        {kTwoAddresses, {{"txtAlamatLine", "Jl. Kenanga 3  ,Kec.   , Kota Velmara"}, {"fldJk", "P"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nocm.toStdString());
        begin();
        QString nocm = c.nocm, view = "false";
        defaultInstance<frmCetakSuratPernyataanPenolakan>().Cetak(nocm, view);
        endRequest();
        ASSERT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
        expectTexts(onlyJob().document, c.texts);
        // Even with two address rows the statement stays one page.
        EXPECT_EQ(onlyJob().document.pageCount(), 1);
    }
    begin();
    QString nocm = kRatna, view = "false";
    defaultInstance<frmCetakSuratPernyataanPenolakan>().Cetak(nocm, view);
    endRequest();
    // The birth line starts with the birth date, then the whole years with " thn".
    EXPECT_TRUE(onlyJob().document.textOf("txtLahirLine").startsWith("05 - 03 - 1980   /  " + age));
}

} // namespace
} // namespace emrtest
