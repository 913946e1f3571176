// The bridging router's table: each row's call and author tag, the probe's
// three parts, rows without the pairs they hand on, the action's letter case,
// a value with a second "=", an empty query, and a call that delivered nothing.
#include "common/stream/Stm.h"
#include "departments/examresults/frmBridging.h"
#include "departments/router/PrintCall.h"
#include "service/db/Koneksi.h"
#include "tests/departments/examresults/exam_fixture.h"

using departments::router::PrintCall;

namespace examtest {
namespace {

QByteArray body(const QString& json) {
    return json.isEmpty() ? QByteArray() : QByteArray("\xEF\xBB\xBF") + json.toUtf8();
}

const QString kMissing = R"({"Status":"Error","Message":"Parameter tidak lengkap"})";

class BridgingRouter : public ExamTest {
protected:
    void SetUp() override {
        ExamTest::SetUp();
        if (IsSkipped()) return;
        service::db::CloseConnection(); // the router opens and closes it
        common::stream::setSharedStream(&stm);
        departments::router::setPrintSeam([this](PrintCall& call) {
            calls << call.signature();
            if (refuse)
                report_window::markNotDelivered(QStringLiteral("Data tidak ditemukan"));
            else
                report_window::markDelivered();
        });
    }
    void TearDown() override {
        departments::router::setPrintSeam({});
        common::stream::setSharedStream(nullptr);
        ExamTest::TearDown();
    }
    QByteArray request(const QString& query) {
        calls.clear();
        const QByteArray bytes = frmBridging::Fungsi(query);
        endRequest();
        EXPECT_FALSE(service::db::ConnectionIsOpen()) << "the connection is closed at the end";
        return bytes;
    }

    common::stream::Stm stm;
    QStringList calls;
    bool refuse = false;
};

TEST_F(BridgingRouter, EveryRowHandsItsValuesOnAndAnswersWithItsTag) {
    struct Case {
        QString query;
        QString reply;
        QString call; // empty: no call is made
    };
    const std::vector<Case> cases = {
        {"cek-konek", kMissing, ""},
        {"cek-konek&x", kMissing, ""},
        {"cek-konek&x&y", R"({"Status":"Ok!!"})", ""},
        {"cek-konek=1&a=1&b=2&c=3", R"({"Status":"Ok!!"})", ""},
        {"cetak-pacs-order=1&a=order&b=SO-1", R"({"Status":"Sedang Dicetak!!","by":"@tarnel"})",
         "frmBridging.kirimFilePacs(order, SO-1, 0)"},
        {"cetak-pacs-order=1&a=report&b=PP-1", R"({"Status":"Sedang Dicetak!!","by":"@tarnel"})",
         "frmBridging.kirimFilePacs(report, PP-1, 0)"},
        {"cetak-pacs-order=1&a=order", kMissing, ""},
        {"cetak-pacs-report=1&a=&b=PP-1&c=ACC1", R"({"Status":"Sedang Dicetak!!","by":"@tarnel"})",
         "frmBridging.kirimFilePacs(report, PP-1, ACC1)"},
        {"cetak-pacs-report=1&a=order&b=PP-1&c=ACC1", R"({"Status":"Sedang Dicetak!!","by":"@tarnel"})",
         "frmBridging.kirimFilePacs(report, PP-1, ACC1)"},
        {"cetak-pacs-report=1&a=&b=PP-1", kMissing, ""},
        {"cetak-expertise-radiologi=1&a='PP-1',&b=admin&c=false",
         R"({"Status":"Sedang Dicetak!!","by":"jo@tarnel"})",
         "frmExpertiseRadiologi.Cetak('PP-1',, admin, false)"},
        {"cetak-expertise-radiologi=1&a='PP-1',&b=admin", kMissing, ""},
        {"cetak-hasil-lab-nonpapsmear=1&a=PP-2&b=admin&c=true",
         R"({"Status":"Sedang Dicetak!!","by":"@tarnel"})",
         "frmExpertiseLaboratoriumNonPapSmear.Cetak(PP-2, admin, true)"},
        {"cetak-hasil-lab-histopatologi=1&a=PP-3&b=&c=false",
         R"({"Status":"Sedang Dicetak!!","by":"@tarnel"})",
         "frmExpertiseLaboratoriumHistopatologi.Cetak(PP-3, , false)"},
        {"cetak-nota-darah=1&a=X&b=false", R"({"Status":"Sedang Dicetak!!","by":"@tarnel"})",
         "frmNotaPengambilanDarah.Cetak(X, false)"},
        {"cetak-nota-darah=1&k=X=Y&b=false&extra=1", R"({"Status":"Sedang Dicetak!!","by":"@tarnel"})",
         "frmNotaPengambilanDarah.Cetak(X, false)"},
        {"cetak-nota-darah=1&a=X", kMissing, ""},
        {"cetak-label-pemeriksaan=1&a=PP-4&b=false", R"({"Status":"Sedang Dicetak!!","by":"vdk@tarnel"})",
         "frmExpertiseLaboratoriumHistopatologi.cetakLabelPemeriksaan(PP-4, false)"},
        {"cetak-label-pemeriksaan=1&a=PP-4&false", kMissing, ""},
        {"Cetak-nota-darah=1&a=X&b=false", R"({"Status":"Error"})", ""},
        {"=1&a=X&b=false", R"({"Status":"Error"})", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query.toStdString());
        EXPECT_EQ(request(c.query), body(c.reply));
        EXPECT_EQ(calls, c.call.isEmpty() ? QStringList() : QStringList{c.call});
    }
}

TEST_F(BridgingRouter, ACallThatDeliveredNothingAnswersWhy) {
    refuse = true;
    EXPECT_EQ(request("cetak-nota-darah=1&a=X&b=false"),
              body(R"({"Status":"Error","Message":"Data tidak ditemukan"})"));
    EXPECT_EQ(calls, QStringList{"frmNotaPengambilanDarah.Cetak(X, false)"});
}

} // namespace
} // namespace examtest
