// The two queue-ticket routes through the real router: requests, replies and
// the tickets that reached the job recorder.
#include "departments/queueletters/frmCetakAntrian.h"
#include "service/db/Koneksi.h"
#include "tests/departments/queueletters/queueletters_fixture.h"
#include "tests/support/department/RouterTable.h"

namespace queueletterstest {
namespace {

using testsupport::department::replyBody;

class QueueRoutes : public QueueLetterTest {
protected:
    void SetUp() override {
        QueueLetterTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        service::db::CloseConnection();
        table.attach(false); // the real windows print the tickets
    }
    void TearDown() override {
        table.detach();
        QueueLetterTest::TearDown();
    }

    QByteArray request(bool online, const QString& query) {
        recorder.clear();
        return table.request(online ? frmCetakAntrian::CetakAntrianOnline : frmCetakAntrian::CetakAntrian,
                             query);
    }

    testsupport::department::RouterTable table;
};

const QString kPrinting = R"({"Status":"Sedang Dicetak!!"})";
const QString kNoCopies = R"({"Status":"Error","Message":"Jumlah cetak tidak valid"})";
const QString kMissing = R"({"Status":"Error","Message":"Parameter tidak lengkap"})";
const QString kUnknown = R"({"Status":"Error"})";

TEST_F(QueueRoutes, RequestsRepliesAndTickets) {
    struct Case {
        bool online;
        QString query;
        QString reply;
        int tickets;
        QString number; // the number line of the tickets printed
    };
    const QString c7 = "       C-007";
    const std::vector<Case> cases = {
        {false, "cetak=2&x=C-7", kPrinting, 2, c7},
        {true, "cetak=2&x=C-7&y=RSV-1", kPrinting, 2, c7},
        {false, "cetak=1.5&x=C-7", kPrinting, 2, c7},
        {false, "cetak=2.5&x=C-7", kPrinting, 2, c7},
        {false, "cetak= 3&x=C-7", kPrinting, 3, c7},
        {false, "cetak=0&x=C-7", kNoCopies, 0, {}},
        {false, "cetak=-1&x=C-7", kNoCopies, 0, {}},
        {false, "cetak=abc&x=C-7", kNoCopies, 0, {}},
        {true, "cetak=40000&x=C-7&y=RSV-1", kNoCopies, 0, {}},
        {false, "Cetak=1&x=C-7", kUnknown, 0, {}},
        {false, "print=1&x=C-7", kUnknown, 0, {}},
        {true, "&cetak=1&x=C-7&y=RSV-1", kUnknown, 0, {}},
        {false, "cetak=1", kMissing, 0, {}},
        {false, "cetak&x=C-7", kMissing, 0, {}},
        {false, "cetak=1&x", kMissing, 0, {}},
        {true, "cetak=1&x=C-7", kMissing, 0, {}},
        {true, "cetak=1&x=C-7&y", kMissing, 0, {}},
        // the keys of pairs 1 and 2 are never read, a value ends at its second "="
        {false, "cetak=1&norec=C-7", kPrinting, 1, c7},
        {false, "cetak=1&x=C-7=junk", kPrinting, 1, c7},
        {true, "cetak=1&a=Q-42&b=RSV=9", kPrinting, 1, "       A-042"},
        // an entry that does not exist prints nothing
        {false, "cetak=2&x=NOPE", R"({"Status":"Error","Message":"Data tidak ditemukan"})", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.online ? "online " : "walk-in ") + c.query.toStdString());
        EXPECT_EQ(request(c.online, c.query), replyBody(c.reply));
        ASSERT_EQ(recorder.jobs().size(), c.tickets);
        for (const auto& job : recorder.jobs()) {
            EXPECT_EQ(job.printer, "Antrian");
            EXPECT_TRUE(job.document.pageTexts(0).contains(c.number)) << job.document.allText().toStdString();
        }
    }
}

// A printer that refuses the second of three tickets: the reply says that
// one came out, not that the tickets are being printed.
TEST_F(QueueRoutes, ARequestThatPrintedFewerTicketsAnswersHowMany) {
    for (bool online : {false, true}) {
        SCOPED_TRACE(online ? "online" : "walk-in");
        RefusingPrinter paper(recorder, 1);
        const platform::printing::ScopedPrinting installed(paper);
        EXPECT_EQ(
            request(online, online ? "cetak=3&x=C-7&y=RSV-1" : "cetak=3&x=C-7"),
            replyBody(
                R"({"Status":"Error","Message":"Tiket 1 dari 3 dicetak; tiket 2: Gagal mencetak: Kertas habis"})"));
        EXPECT_EQ(paper.jobs().size(), 1);
    }
}

TEST_F(QueueRoutes, TheOnlineTicketPrintsTheReservationAsGiven) {
    request(true, "cetak=1&x=C-7&y=rsv 0042/x");
    ASSERT_EQ(recorder.jobs().size(), 1);
    EXPECT_TRUE(recorder.jobs()[0].document.pageTexts(0).contains(" No Reservasi : rsv 0042/x"));
}

TEST_F(QueueRoutes, AnEmptyQueryAnswersNothingAndClosesTheConnection) {
    EXPECT_EQ(request(false, ""), QByteArray());
    service::db::OpenConnection();
    ASSERT_TRUE(service::db::ConnectionIsOpen());
    EXPECT_EQ(request(true, ""), QByteArray());
    EXPECT_TRUE(recorder.jobs().isEmpty());
    // A closed connection is opened for the request that needs it.
    EXPECT_EQ(request(false, "cetak=1&x=C-7"), replyBody(kPrinting));
    EXPECT_EQ(recorder.jobs().size(), 1);
}

} // namespace
} // namespace queueletterstest
