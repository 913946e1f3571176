// The router's parts on their own: how a query text becomes the action and
// its values, how the copy count is read, how row forms bind and call, and
// that every swallowed error leaves a trace.
#include "common/error/ComError.h"
#include "departments/router/ActionTable.h"

#include <QtGlobal>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <stdexcept>

using namespace departments::router;

// Readable failure messages.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

// A procedure of a router's own, reached without a window.
QStringList g_seen;
void renameAndCount(QString& name, short& copies) {
    g_seen << name + QLatin1Char('/') + QString::number(copies);
    name = QStringLiteral("renamed");
    report_window::markDelivered();
}
void refuses(QString&) {
    report_window::markNotDelivered(QStringLiteral("Data tidak ditemukan"));
}
void raises(QString&) {
    throw std::runtime_error("disk full");
}

struct Sample {
    void Print(QString&, short&) {}
};

QStringList g_log;
void keepWarnings(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtWarningMsg) g_log << text;
}

class RouterParts : public ::testing::Test {
protected:
    void SetUp() override {
        g_seen.clear();
        g_log.clear();
        previous = qInstallMessageHandler(keepWarnings);
    }
    void TearDown() override {
        qInstallMessageHandler(previous);
        setPrintSeam({});
    }
    QtMessageHandler previous = nullptr;
};

} // namespace

TEST_F(RouterParts, QueryPairsAndValues) {
    const std::optional<QString> A; // absent
    struct Case {
        QString text;
        QString action;
        std::vector<std::optional<QString>> values; // p0, p1, ...; the rest must be absent
    };
    const std::vector<Case> cases = {
        {"cetak-billing=1&0000123456&true", "cetak-billing", {"1", A, A}},
        {"cetak-billing=1&noreg=0000123456&view=false", "cetak-billing", {"1", "0000123456", "false"}},
        {"cetak-billing&noreg=1", "cetak-billing", {A, "1"}},
        {"a=b=c&k=v=w=x", "a", {"b", "v"}},
        {"k=&x&y=", "k", {"", A, ""}},
        {"&x=1", "", {A, "1"}},
        {"=v&w", "", {"v", A}},
        {"cetak-RincianBiaya=x&a=1&b=2&c=3&d=4&e=5", "cetak-RincianBiaya", {"x", "1", "2", "3", "4", "5"}},
        {"k=0&1=1&2=2&3=3&4=4&5=5&6=6&7=7&8=8&9=9&10=10&11=11&12=12&13=13",
         "k",
         {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}},
        {"key with blanks= v &x", "key with blanks", {" v ", A}},
    };
    for (const Case& c : cases) {
        Query query(c.text);
        EXPECT_EQ(query.action(), c.action) << c.text.toStdString();
        for (int i = 0; i < 14; ++i) {
            const std::optional<QString> expected = i < int(c.values.size()) ? c.values[i] : A;
            EXPECT_EQ(query.value(i), expected) << c.text.toStdString() << " p" << i;
            EXPECT_EQ(query.valueRef(i) != nullptr, expected.has_value())
                << c.text.toStdString() << " p" << i;
        }
    }
}

TEST_F(RouterParts, CopyCountFromTheLeadingNumber) {
    const std::optional<short> bad;
    struct Case {
        std::optional<QString> p0;
        std::optional<short> copies;
        QString problem;
    };
    const std::vector<Case> cases = {
        {"1", 1, {}},
        {" 2.5", 2, {}},
        {"3.5", 4, {}},
        {"1.5", 2, {}},
        {".5", 0, {}},
        {"x", 0, {}},
        {"", 0, {}},
        {"-", 0, {}},
        {"2abc", 2, {}},
        {" 1 2", 12, {}},
        {"\t3\n", 3, {}},
        {"1e2", 100, {}},
        {"1e", 1, {}},
        {"2,5", 2, {}},
        {"-2", -2, {}},
        {"32767.4", 32767, {}},
        {"-32768.5", -32768, {}},
        {"40000", bad, kBadCopyCount},
        {"32767.5", bad, kBadCopyCount},
        {"-32769", bad, kBadCopyCount},
        {"1e9999", bad, kBadCopyCount},
        {std::nullopt, bad, kMissingValue},
    };
    for (const Case& c : cases) {
        const CopyCount copies = copyCountFrom(c.p0);
        const std::string what = c.p0 ? c.p0->toStdString() : "<absent>";
        EXPECT_EQ(copies.value, c.copies) << what;
        EXPECT_EQ(copies.problem, c.problem) << what;
    }
}

TEST_F(RouterParts, MethodNamesAsTablesWriteThem) {
    EXPECT_EQ(methodName<&Sample::Print>(), "Sample.Print");
    EXPECT_EQ(methodName<&renameAndCount>(), "renameAndCount");
}

TEST_F(RouterParts, ACallTakesTheRequestValuesByReference) {
    Query query("k=2.5&first&second=b&third=c");
    Steps steps("test");
    const RowCall twice = calls({part("satu", p(2), call<&renameAndCount>(p(2), n())),
                                 part("dua", p(2), call<&renameAndCount>(p(2), n()))});
    const RowResult result = twice(query, steps);
    EXPECT_EQ(result.kind, RowResult::Kind::Reply);
    EXPECT_EQ(g_seen, QStringList({"b/2", "renamed/2"}));
    EXPECT_EQ(query.value(2), QString("renamed"));
}

TEST_F(RouterParts, EachPairHasItsOwnCopyCount) {
    Query query("k=2.5&a=x&b=3.5");
    Steps steps("test");
    const RowResult result =
        calls({part("satu", p(1), call<&renameAndCount>(p(1), n())),
               part("dua", p(1), call<&renameAndCount>(p(1), n(2)))})(query, steps);
    EXPECT_EQ(result.kind, RowResult::Kind::Reply);
    EXPECT_EQ(g_seen, QStringList({"x/2", "renamed/4"}));
}

TEST_F(RouterParts, OutcomesOfACall) {
    struct Case {
        const char* what;
        RowCall call;
        QString query;
        RowResult::Kind kind;
        QString reason;
        int calls; // how often the procedure ran
    };
    const std::vector<Case> cases = {
        {"delivered", call<&renameAndCount>(p(1), n()), "k=1&a=x", RowResult::Kind::Reply, {}, 1},
        {"absent value: not called", call<&renameAndCount>(p(1), n()), "k=1&a", RowResult::Kind::NotDelivered,
         kMissingValue, 0},
        {"pair 0 without '=': no copy count", call<&renameAndCount>(p(1), n()), "k&a=x",
         RowResult::Kind::NotDelivered, kMissingValue, 0},
        {"copy count out of range", call<&renameAndCount>(p(1), n()), "k=40000&a=x",
         RowResult::Kind::NotDelivered, kBadCopyCount, 0},
        {"the first problem is told", call<&renameAndCount>(p(1), n()), "k=40000&a",
         RowResult::Kind::NotDelivered, kMissingValue, 0},
        {"a copy count from pair 2 needs no value in pair 0",
         call<&renameAndCount>(p(1), n(2)),
         "k&a=x&b=3",
         RowResult::Kind::Reply,
         {},
         1},
        {"a copy count from pair 2 out of range", call<&renameAndCount>(p(1), n(2)), "k=1&a=x&b=40000",
         RowResult::Kind::NotDelivered, kBadCopyCount, 0},
        {"a copy count from an absent pair 2", call<&renameAndCount>(p(1), n(2)), "k=1&a=x",
         RowResult::Kind::NotDelivered, kMissingValue, 0},
        {"pairs from 12 on are never read", call<&refuses>(p(12)),
         "k&1=1&2=2&3=3&4=4&5=5&6=6&7=7&8=8&9=9&10=10&11=11&12=12", RowResult::Kind::NotDelivered, kMissingValue,
         0},
        {"not delivered", call<&refuses>(p(1)), "k&a=x", RowResult::Kind::NotDelivered,
         "Data tidak ditemukan", 0},
        {"raised", call<&raises>(p(1)), "k&a=x", RowResult::Kind::NotDelivered, "Gagal mencetak: disk full",
         0},
        {"pending window", pending("frmLater.Cetak", p(1)), "k&a=x", RowResult::Kind::NotDelivered,
         kNotAvailable, 0},
        {"none", none(), "k", RowResult::Kind::Reply, {}, 0},
        {"two calls: each asked call is told",
         calls({part("kwitansi 1", p(1), call<&refuses>(p(1))),
                part("kwitansi 2", p(1), call<&renameAndCount>(p(1), n()))}),
         "k=1&a=x", RowResult::Kind::NotDelivered, "Kwitansi 1: Data tidak ditemukan; kwitansi 2 dicetak", 1},
        {"empty reply when delivered", emptyReplyWhenDelivered(call<&renameAndCount>(p(1), n())), "k=1&a=x",
         RowResult::Kind::NoReply, {}, 1},
        {"empty-reply row that did not deliver answers its failure", emptyReplyWhenDelivered(call<&refuses>(p(1))),
         "k&a=x", RowResult::Kind::NotDelivered, "Data tidak ditemukan", 0},
        {"empty-reply row missing a value", emptyReplyWhenDelivered(call<&renameAndCount>(p(1), n())), "k=1",
         RowResult::Kind::NotDelivered, kMissingValue, 0},
        {"two calls: the second's failure counts too",
         calls({part("lembar 1", p(1), call<&renameAndCount>(p(1), n())),
                part("lembar 2", p(1), call<&raises>(p(2)))}),
         "k=1&a=x", RowResult::Kind::NotDelivered, "Lembar 1 dicetak; lembar 2: " + kMissingValue, 1},
    };
    for (const Case& c : cases) {
        g_seen.clear();
        Query query(c.query);
        Steps steps("test");
        const RowResult result = c.call(query, steps);
        EXPECT_EQ(result.kind, c.kind) << c.what;
        EXPECT_EQ(result.reason, c.reason) << c.what;
        EXPECT_EQ(g_seen.size(), c.calls) << c.what;
    }
}

// A row of several calls: a call whose key pair is absent or empty was not
// asked for; the row succeeds when every asked call delivered, else it tells
// what printed and what did not.
TEST_F(RouterParts, ARowOfSeveralCallsAnswersForTheCallsAskedFor) {
    QStringList printed;
    setPrintSeam([&](PrintCall& c) {
        const QString key = c.text(0);
        if (key.startsWith("known")) {
            printed << key;
            report_window::markDelivered();
        } else {
            report_window::markNotDelivered(report_window::kNoData);
        }
    });
    const RowCall row = calls({part("kwitansi 1", p(1), pending("frmX.Cetak", p(1), p(2))),
                               part("kwitansi 2", p(3), pending("frmX.Cetak", p(3), p(2)))});
    const QString ok;
    const struct {
        const char* query;
        QString message; // empty: the row's success
        QStringList printed;
    } cases[] = {
        {"k&a=known1&b=u&c=known2", ok, {"known1", "known2"}},
        {"k&a=known1&b=u", ok, {"known1"}},
        {"k&a=known1&b=u&c=", ok, {"known1"}},
        {"k&a=known1&b=u&c=lost2", "Kwitansi 1 dicetak; kwitansi 2: Data tidak ditemukan", {"known1"}},
        {"k&a=lost1&b=u&c=known2", "Kwitansi 1: Data tidak ditemukan; kwitansi 2 dicetak", {"known2"}},
        {"k&a=lost1&b=u", "Kwitansi 1: Data tidak ditemukan", {}},
        {"k&a=known1&b&c=known2", "Kwitansi 1: " + kMissingValue + "; kwitansi 2: " + kMissingValue, {}},
        {"k&a=&b=u", kMissingValue, {}},
        {"k&a&b=u&c=known2", ok, {"known2"}},
    };
    for (const auto& c : cases) {
        printed.clear();
        Query query(c.query);
        Steps steps("test");
        const RowResult result = row(query, steps);
        EXPECT_EQ(result.kind, c.message.isEmpty() ? RowResult::Kind::Reply : RowResult::Kind::NotDelivered)
            << c.query;
        EXPECT_EQ(result.reason, c.message) << c.query;
        EXPECT_EQ(printed, c.printed) << c.query;
    }
}

TEST_F(RouterParts, ChoiceByNumber) {
    const RowCall chosen = byNumberIn(
        2, {pending("frmOne.Cetak", p(2)), pending("frmTwo.Cetak", p(2)), pending("frmThree.Cetak", p(2))});
    QStringList seen;
    setPrintSeam([&](PrintCall& c) {
        seen << c.signature();
        report_window::markDelivered();
    });
    const std::map<QString, QString> cases = {
        {"k&a&b=1", "frmOne.Cetak(1)"},
        {"k&a&b=2", "frmTwo.Cetak(2)"},
        {"k&a&b= 3 ", "frmThree.Cetak( 3 )"},
        {"k&a&b=2.0", "frmTwo.Cetak(2.0)"},
        {"k&a&b=4", ""},
        {"k&a&b=1.5", ""},
        {"k&a&b=x", "frmOne.Cetak(x)"},
        {"k&a&b=", "frmOne.Cetak()"},
        {"k&a&b", ""},
        {"k&a", ""},
    };
    for (const auto& [text, expected] : cases) {
        seen.clear();
        Query query(text);
        Steps steps("test");
        const RowResult result = chosen(query, steps);
        EXPECT_EQ(seen.join(""), expected) << text.toStdString();
        const bool numberWithoutChoice = text.endsWith("=4") || text.endsWith("=1.5");
        const bool absent = !query.value(2).has_value();
        const RowResult::Kind kind = numberWithoutChoice ? RowResult::Kind::NoReply
                                     : absent            ? RowResult::Kind::NotDelivered
                                                         : RowResult::Kind::Reply;
        EXPECT_EQ(result.kind, kind) << text.toStdString();
    }
}

TEST_F(RouterParts, ChoiceByListedNumbers) {
    // Inpatient for 16, the recap for 18 with a status of its own, nothing for
    // another number, the outpatient call when the value is no number.
    const RowCall chosen = byListedNumber(2,
                                          {{16, {pending("frmInap.Cetak", p(2))}},
                                           {18, {pending("frmRecap.Cetak", p(2)), "Cetak Rekap"}}},
                                          {pending("frmRajal.Cetak", p(2))});
    const RowCall withOther = byListedNumber(2, {{16, {pending("frmInap.Cetak", p(2))}}},
                                             {pending("frmRajal.Cetak", p(2))},
                                             {pending("frmOther.Cetak", p(2)), "Lain"});
    QStringList seen;
    setPrintSeam([&](PrintCall& c) {
        seen << c.signature();
        report_window::markDelivered();
    });
    struct Case {
        const RowCall* row;
        QString text;
        QString called;
        RowResult::Kind kind;
        const char* status;
    };
    const RowResult::Kind reply = RowResult::Kind::Reply;
    const std::vector<Case> cases = {
        {&chosen, "k&a&b=16", "frmInap.Cetak(16)", reply, nullptr},
        {&chosen, "k&a&b=016", "frmInap.Cetak(016)", reply, nullptr},
        {&chosen, "k&a&b= 16", "frmInap.Cetak( 16)", reply, nullptr},
        {&chosen, "k&a&b=16.0", "frmInap.Cetak(16.0)", reply, nullptr},
        {&chosen, "k&a&b=18", "frmRecap.Cetak(18)", reply, "Cetak Rekap"},
        {&chosen, "k&a&b=17", "", RowResult::Kind::NoReply, nullptr},
        {&chosen, "k&a&b=abc", "frmRajal.Cetak(abc)", reply, nullptr},
        {&chosen, "k&a&b=", "frmRajal.Cetak()", reply, nullptr},
        {&chosen, "k&a", "", RowResult::Kind::NotDelivered, nullptr},
        {&withOther, "k&a&b=17", "frmOther.Cetak(17)", reply, "Lain"},
        {&withOther, "k&a&b=x", "frmRajal.Cetak(x)", reply, nullptr},
    };
    for (const Case& one : cases) {
        seen.clear();
        Query query(one.text);
        Steps steps("test");
        const RowResult result = (*one.row)(query, steps);
        EXPECT_EQ(seen.join(""), one.called) << one.text.toStdString();
        EXPECT_EQ(result.kind, one.kind) << one.text.toStdString();
        EXPECT_EQ(QString::fromUtf8(result.status), QString::fromUtf8(one.status)) << one.text.toStdString();
    }
}

TEST_F(RouterParts, TheSeamSeesTheCallAndItsValues) {
    QString seen;
    setPrintSeam([&](PrintCall& c) {
        seen = c.signature();
        *std::get<QString*>(c.arguments.at(0)) = QStringLiteral("changed");
        report_window::markDelivered();
    });
    Query query("k=3&a=x");
    Steps steps("test");
    EXPECT_EQ(call<&renameAndCount>(p(1), n())(query, steps).kind, RowResult::Kind::Reply);
    EXPECT_EQ(seen, "renameAndCount(x, 3)");
    EXPECT_TRUE(g_seen.isEmpty()) << "the procedure itself is not called while a seam is set";
    EXPECT_EQ(query.value(1), QString("changed"));
}

TEST_F(RouterParts, FixedValuesAndAPartCountARowAsksFor) {
    // A fixed value reaches the call like a pair's value, and a call that
    // changes it changes neither the pairs nor the next request's copy.
    {
        Query query("k=2&a=x");
        Steps steps("test");
        EXPECT_EQ(call<&renameAndCount>(constant("0"), n())(query, steps).kind, RowResult::Kind::Reply);
        EXPECT_EQ(call<&renameAndCount>(constant("0"), n())(query, steps).kind, RowResult::Kind::Reply);
        EXPECT_EQ(g_seen, QStringList({"0/2", "0/2"}));
        EXPECT_EQ(query.value(1), QString("x"));
    }
    struct Case {
        QString text;
        int parts;
        RowResult::Kind kind;
        QString reason;
    };
    const std::vector<Case> cases = {
        {"cek-konek", 1, RowResult::Kind::Reply, ""},
        {"cek-konek", 3, RowResult::Kind::NotDelivered, "Parameter tidak lengkap"},
        {"cek-konek&a", 3, RowResult::Kind::NotDelivered, "Parameter tidak lengkap"},
        {"cek-konek&a&b", 3, RowResult::Kind::Reply, ""},
        {"cek-konek=1&a=1&b=2&c=3", 3, RowResult::Kind::Reply, ""},
        {"cek-konek&&", 3, RowResult::Kind::Reply, ""},
    };
    for (const Case& c : cases) {
        Query query(c.text);
        Steps steps("test");
        const RowResult result = needsParts(c.parts, none())(query, steps);
        EXPECT_EQ(query.partCount(), int(c.text.count(u'&') + 1)) << c.text.toStdString();
        EXPECT_EQ(result.kind, c.kind) << c.text.toStdString() << " / " << c.parts;
        EXPECT_EQ(result.reason, c.reason) << c.text.toStdString();
    }
    const Action probe = connectionProbe(3);
    Query two("cek-konek&a");
    Steps steps("test");
    EXPECT_EQ(probe.call(two, steps).kind, RowResult::Kind::NotDelivered);
    EXPECT_STREQ(probe.status, "Ok!!");
    EXPECT_EQ(probe.by, noBy);
}

TEST_F(RouterParts, EverySwallowedErrorIsLogged) {
    Steps steps("frmTest.Fungsi");
    bool later = false;
    EXPECT_FALSE(steps.run("first", [] { throw common::ComError(3704, "closed", "ADODB.Stream"); }));
    EXPECT_TRUE(steps.run("second", [&] { later = true; }));
    EXPECT_TRUE(later);
    EXPECT_EQ(steps.lastError(), "closed");
    ASSERT_EQ(g_log.size(), 1);
    EXPECT_TRUE(g_log[0].contains("frmTest.Fungsi")) << g_log[0].toStdString();
    EXPECT_TRUE(g_log[0].contains("first")) << g_log[0].toStdString();
    EXPECT_TRUE(g_log[0].contains("closed")) << g_log[0].toStdString();

    g_log.clear();
    Query query("k&a");
    call<&raises>(p(1))(query, steps);
    EXPECT_EQ(g_log.size(), 1) << "an absent value is logged as a call not made";
}
