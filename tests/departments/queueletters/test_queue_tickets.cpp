// The printed queue tickets line by line, the queue numbers, the waiting
// count, the printer they go to, and the kiosk ticket from its template.
#include "departments/queueletters/QueueTicket.h"
#include "departments/queueletters/frmCetakAntrian.h"
#include "departments/queueletters/frmCetakAntrianKiosk.h"
#include "departments/report_window/DefaultInstance.h"
#include "platform/printing/Printer.h"
#include "service/db/Koneksi.h"
#include "service/settings/SavetoFile.h"
#include "tests/departments/queueletters/queueletters_fixture.h"

namespace queueletterstest {
namespace {

// One drawn text item of a ticket's first page, with its point size and boldness; the defaulted ==
// lets whole ticket layouts be compared as vectors.
struct Line {
    QString text;
    double size;
    bool bold;
    bool operator==(const Line&) const = default;
};

// Lets gtest show a Line in a failed comparison as quoted text, size and a "bold" mark.
std::ostream& operator<<(std::ostream& out, const Line& line) {
    return out << '"' << line.text.toStdString() << "\" " << line.size << (line.bold ? " bold" : "");
}

// Collects page 0's items in drawing order. QList::value returns an empty page for a document
// without pages, so that case gives an empty vector instead of an out-of-range access.
std::vector<Line> linesOf(const platform::document::RenderedDocument& doc) {
    std::vector<Line> lines;
    for (const auto& item : doc.pages.value(0).items)
        lines.push_back({item.text, item.font.pointSize, item.font.bold});
    return lines;
}

class Tickets : public QueueLetterTest {
protected:
    void walkIn(const QString& norec, short copies = 1) {
        // Unlike kiosk, walkIn and online call the static ticket functions directly, with no try
        // block and no endRequest afterwards; the copy count is passed as a short.
        nextCall();
        QString key = norec;
        frmCetakAntrian::PrintQueueTicket(key, copies);
    }
    void online(const QString& norec, const QString& reservation, short copies = 1) {
        nextCall();
        QString key = norec, number = reservation;
        frmCetakAntrian::PrintOnlineQueueTicket(key, copies, number);
    }
    void kiosk(const QString& norec) {
        nextCall();
        QString key = norec;
        try {
            // The kiosk ticket is printed through the kiosk window's default instance, and any
            // exception goes to markFailed.
            report_window::defaultInstance<frmCetakAntrianKiosk>().CETAK_ANTRIAN(key);
        } catch (const std::exception& error) {
            report_window::markFailed(error);
        }
        endRequest();
    }
};

TEST_F(Tickets, TheWalkInTicketLineByLine) {
    walkIn("C-7");
    ASSERT_TRUE(outcome().delivered) << outcome().reason.toStdString();
    // The ticket has 14 lines. The header is at 10 pt, the heading at 14 pt bold, and the number
    // at 30 pt bold, preceded by seven spaces. The date reads yyyy MM dd HH:mm. The waiting count
    // of 2 is the count the waiting-count test expects for letter C.
    const std::vector<Line> expected = {
        {"Rsud Velmara", 10, true},
        {"Jl. Merdeka No. 10", 10, false},
        {"Tlpn. (022) 555-0100 Fax. (022) 555-0101", 10, false},
        {"___________________________________", 10, false},
        {"", 10, false},
        {"Tanggal :2024 03 05 14:07", 10, false},
        {"Ruangan : Poli Anak", 10, false},
        {"Nomor Antrian Anda : ", 14, true},
        {"       C-007", 30, true},
        {"", 12, false},
        {"", 12, false},
        {"", 10, false},
        {" Silahkan menunggu nomor Anda dipanggil", 10, false},
        {"    Antrian yang belum dipanggil 2 orang", 10, false},
    };
    EXPECT_EQ(linesOf(onlyJob().document), expected);
    EXPECT_EQ(onlyJob().printer, "Antrian");
}

TEST_F(Tickets, TheOnlineTicketLineByLine) {
    online("Q-42", "RSV2403050042");
    ASSERT_TRUE(outcome().delivered) << outcome().reason.toStdString();
    // The online ticket adds a leading empty line, prints the hospital name at 18 pt, replaces the
    // room with "Antrian Pendaftaran" and adds the reservation line. The key Q-42 prints under
    // letter A, and its 3 waiting matches the count for A.
    const std::vector<Line> expected = {
        {"", 10, false},
        {"Rsud Velmara", 18, true},
        {"Jl. Merdeka No. 10", 10, false},
        {"Tlpn. (022) 555-0100 Fax. (022) 555-0101", 10, false},
        {"___________________________________", 10, false},
        {"", 10, false},
        {"Antrian Pendaftaran", 10, false},
        {"Tanggal :2024 03 05 14:07", 10, false},
        {"", 10, false},
        {"Nomor Antrian Anda : ", 14, true},
        {"       A-042", 30, true},
        {"", 10, false},
        {" No Reservasi : RSV2403050042", 10, false},
        {" Silahkan menunggu nomor Anda dipanggil", 10, false},
        {"    Antrian yang belum dipanggil 3 orang", 10, false},
    };
    EXPECT_EQ(linesOf(onlyJob().document), expected);
}

TEST_F(Tickets, QueueNumbersCategoriesAndRooms) {
    struct Case {
        QString norec;
        QString number;   // the number line
        QString category; // line 11
        QString room;     // line 7
    };
    // Numbers are padded to three digits but never cut: 7 gives 007, 42 gives 042, 1234 stays
    // 1234, and a null number leaves only "A-". The printed letter need not match the key's
    // prefix, since Q keys print as A.
    const Case cases[] = {
        {"Q-7", "       A-007", "UMUM", "Ruangan : Poli Umum"},
        {"Q-42", "       A-042", "UMUM", "Ruangan : Poli Umum"},
        {"Q-123", "       A-123", "UMUM", "Ruangan : Poli Umum"},
        {"Q-1234", "       A-1234", "UMUM", "Ruangan : Poli Umum"},
        {"Q-NULL", "       A-", "UMUM", "Ruangan : Poli Umum"},
        {"B-12", "       B-012", "BPJS", "Ruangan : Poli Umum"},
        {"D-3", "       D-003", "", "Ruangan : Poli Umum"},
        // without a room, or with one that is gone or nameless, the ticket prints the room empty
        {"A-NOROOM", "       A-050", "UMUM", "Ruangan : "},
        {"A-GONE", "       A-051", "UMUM", "Ruangan : "},
        {"A-NAMELESS", "       A-052", "UMUM", "Ruangan : "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.norec.toStdString());
        walkIn(c.norec);
        ASSERT_TRUE(outcome().delivered) << outcome().reason.toStdString();
        const QStringList lines = onlyJob().document.pageTexts(0);
        // Every walk-in ticket here has 14 lines, whatever its room or category.
        ASSERT_EQ(lines.size(), 14);
        EXPECT_EQ(lines[6], c.room);
        EXPECT_EQ(lines[8], c.number);
        // Index 10 is the category line, which stays empty for D-3.
        EXPECT_EQ(lines[10], c.category);
    }
    // A null letter prints no letter at all, only the dash and the padded number: "-007".
    EXPECT_EQ(queueletters::queueNumberText(QVariant(), 7), "-007");
}

TEST_F(Tickets, TheWaitingCountCountsTodaysUncalledEntriesOfTheLetter) {
    // C: itself (09:00) and 23:59:30 of the same day; not the called one, the
    // one of the day before, the one of the next midnight, nor letter B.
    EXPECT_EQ(queueletters::waitingCount("C", kNow, queueletters::CountThrough::Rs1), 2);
    // Counting through Rs2 from midnight of the same day still gives 2, so the start of the day is
    // included.
    EXPECT_EQ(queueletters::waitingCount("C", QDateTime(QDate(2024, 3, 5), QTime(0, 0)),
                                         queueletters::CountThrough::Rs2),
              2);
    // From 23:00 on 4 March, the day counted is the 4th, when one C entry was still uncalled.
    EXPECT_EQ(queueletters::waitingCount("C", QDateTime(QDate(2024, 3, 4), QTime(23, 0)),
                                         queueletters::CountThrough::Rs1),
              1);
    // A null number is no waiting patient; A has three uncalled entries today.
    EXPECT_EQ(queueletters::waitingCount("A", kNow, queueletters::CountThrough::Rs1), 3);
    // An empty letter counts nobody.
    EXPECT_EQ(queueletters::waitingCount("", kNow, queueletters::CountThrough::Rs1), 0);
}

TEST_F(Tickets, EveryCopyIsAJobWithItsOwnTime) {
    int minute = 0;
    // Each clock reading returns kNow plus one more minute. The first reading, 14:07, goes to
    // reading the entry, so the three copies carry 14:08, 14:09 and 14:10.
    queueletters::setTicketClock([&minute] { return kNow.addSecs(60 * minute++); });
    walkIn("C-7", 3);
    ASSERT_TRUE(outcome().delivered);
    ASSERT_EQ(recorder.jobs().size(), 3);
    // The entry is read once (one clock reading), then each copy its own.
    const QStringList times = {"Tanggal :2024 03 05 14:08", "Tanggal :2024 03 05 14:09",
                               "Tanggal :2024 03 05 14:10"};
    // Index 5 is the date line; value gives an empty string if a page has fewer lines.
    for (int copy = 0; copy < 3; ++copy)
        EXPECT_EQ(recorder.jobs()[copy].document.pageTexts(0).value(5), times[copy]);
}

// A request for several tickets answers what came out: all of them, or how
// many printed before the printer refused the rest.
TEST_F(Tickets, APrinterThatFailsAfterTheFirstCopySaysHowManyPrinted) {
    struct Case {
        int accepted;
        short asked;
        bool delivered;
        QString reason;
    };
    // RefusingPrinter accepts the given number of jobs and refuses the next. With 1 of 3 accepted,
    // the reason names one printed ticket and ticket 2 as the failure; with none accepted, the
    // reason is only the printer's error.
    const Case cases[] = {
        {1, 3, false, "Tiket 1 dari 3 dicetak; tiket 2: Gagal mencetak: Kertas habis"},
        {2, 3, false, "Tiket 2 dari 3 dicetak; tiket 3: Gagal mencetak: Kertas habis"},
        {0, 2, false, "Gagal mencetak: Kertas habis"},
        {3, 3, true, {}},
    };
    for (const Case& c : cases) {
        for (bool onlineTicket : {false, true}) {
            SCOPED_TRACE(std::to_string(c.accepted) + (onlineTicket ? " online" : " walk-in"));
            RefusingPrinter paper(recorder, c.accepted);
            const platform::printing::ScopedPrinting installed(paper);
            if (onlineTicket)
                online("C-7", "RSV", c.asked);
            else
                walkIn("C-7", c.asked);
            // The printer holds the smaller of accepted and asked: with 3 accepted of 3 asked, all
            // 3.
            EXPECT_EQ(paper.jobs().size(), c.accepted < c.asked ? c.accepted : c.asked);
            EXPECT_EQ(outcome().delivered, c.delivered);
            if (!c.delivered) {
                EXPECT_EQ(outcome().reason, c.reason);
            }
            // Nothing is left pending on the printer, whether the request failed or succeeded.
            EXPECT_FALSE(platform::printing::printer().hasContent());
        }
    }
}

TEST_F(Tickets, NothingPrintsForAMissingEntryOrAFailingQuery) {
    walkIn("NOPE", 2);
    EXPECT_FALSE(outcome().delivered);
    EXPECT_EQ(outcome().reason, "Data tidak ditemukan");
    online("NOPE", "RSV", 2);
    EXPECT_FALSE(outcome().delivered);
    EXPECT_TRUE(recorder.jobs().isEmpty());
    // Without a database connection the queries fail: no ticket, and the reason says so.
    service::db::CloseConnection();
    // With the connection closed, the walk-in ticket fails with a reason beginning "Gagal
    // mencetak", not with "Data tidak ditemukan".
    walkIn("C-7");
    EXPECT_FALSE(outcome().delivered);
    EXPECT_TRUE(outcome().reason.startsWith("Gagal mencetak")) << outcome().reason.toStdString();
    EXPECT_TRUE(recorder.jobs().isEmpty());
    EXPECT_FALSE(platform::printing::printer().hasContent());
}

TEST_F(Tickets, ThePrinterIsTheConfiguredOneElseTheOneInUse) {
    // Without the key the first ticket goes to the default printer.
    service::settings::WriteIniDrive("Setting.ini", "Printer", "CetakAntrian", "");
    walkIn("C-7");
    // An empty setting sends the first ticket to "PDF".
    EXPECT_EQ(onlyJob().printer, "PDF");
    // Once a job chose "Antrian", it stays chosen when the key names no printer.
    service::settings::WriteIniDrive("Setting.ini", "Printer", "CetakAntrian", "Antrian");
    walkIn("C-7");
    EXPECT_EQ(onlyJob().printer, "Antrian");
    // After a job has used "Antrian", each of the settings "", "NotInstalled" and "antrian" still
    // leaves the next ticket on "Antrian".
    for (const QString setting : {"", "NotInstalled", "antrian"}) {
        service::settings::WriteIniDrive("Setting.ini", "Printer", "CetakAntrian", setting);
        online("C-7", "RSV");
        EXPECT_EQ(onlyJob().printer, "Antrian") << setting.toStdString();
    }
}

// --- the kiosk ticket ---------------------------------------------------------------------

TEST_F(Tickets, TheKioskTicket) {
    kiosk("B-12");
    ASSERT_TRUE(outcome().delivered) << outcome().reason.toStdString();
    const auto& job = onlyJob();
    EXPECT_EQ(job.printer, "Antrian");
    // The kiosk template writes its own categories: B-12 reads "PASIEN ASURANSI" here but "BPJS"
    // on the walk-in ticket. Its date carries the day name and the seconds, and the waiting text
    // is one joined string.
    expectTexts(job.document,
                {
                    {"txtNamaRs", "Rumah Sakit Umum Daerah Velmara"},
                    {"txtTanggal", "Selasa, 05/03/2024 - 14:07:33"},
                    {"txtNoAntrian", "B-012"},
                    {"txtKategori", "PASIEN ASURANSI"},
                    {"txtMenunggu", " Silahkan menunggu nomor Anda dipanggil Antrian yang belum "
                                    "dipanggil 1 orang"},
                    {"txtRuangan", "Ruangan : Poli Umum"},
                });
    // The kiosk ticket leaves no default instance behind and opens no preview.
    EXPECT_FALSE(report_window::hasDefaultInstance<frmCetakAntrianKiosk>());
    EXPECT_TRUE(previews<frmCetakAntrianKiosk>().isEmpty()) << "the kiosk ticket is never shown";
}

TEST_F(Tickets, KioskCategoriesRoomsAndTimes) {
    struct Case {
        QString norec;
        Texts texts;
    };
    // On the kiosk ticket D is "RAWAT INAP", E has no category, C is "PASIEN BPJS" and Q is
    // "PASIEN UMUM". A missing room empties the whole room text, unlike the walk-in ticket's
    // "Ruangan : ".
    const Case cases[] = {
        {"D-3", {{"txtKategori", "RAWAT INAP"}, {"txtNoAntrian", "D-003"}}},
        {"E-5", {{"txtKategori", ""}, {"txtNoAntrian", "E-005"}}},
        {"C-7",
         {{"txtKategori", "PASIEN BPJS"},
          {"txtNoAntrian", "C-007"},
          {"txtRuangan", "Ruangan : Poli Anak"},
          {"txtMenunggu", " Silahkan menunggu nomor Anda dipanggil Antrian yang belum dipanggil 2 orang"}}},
        {"Q-7", {{"txtKategori", "PASIEN UMUM"}}},
        {"A-NOROOM", {{"txtRuangan", ""}}},
        {"A-NAMELESS", {{"txtRuangan", ""}}},
        // a reservation without a time prints an empty time
        {"B-NOTIME", {{"txtTanggal", ""}, {"txtNoAntrian", "B-013"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.norec.toStdString());
        kiosk(c.norec);
        ASSERT_TRUE(outcome().delivered) << outcome().reason.toStdString();
        expectTexts(onlyJob().document, c.texts);
    }
}

TEST_F(Tickets, TheKioskPrintsNothingForAMissingEntry) {
    kiosk("NOPE");
    EXPECT_FALSE(outcome().delivered);
    EXPECT_EQ(outcome().reason, "Data tidak ditemukan");
    EXPECT_TRUE(recorder.jobs().isEmpty());
    EXPECT_TRUE(previews<frmCetakAntrianKiosk>().isEmpty());
    // An empty setting hands the empty name on: the ticket goes to the default printer.
    service::settings::WriteIniDrive("Setting.ini", "Printer", "CetakAntrian", "");
    kiosk("B-12");
    // The empty setting is passed on as the printer name, so the kiosk ticket lands on the default
    // printer "PDF".
    EXPECT_EQ(onlyJob().printer, "PDF");
}

} // namespace
} // namespace queueletterstest
