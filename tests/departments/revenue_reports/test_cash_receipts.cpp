// The cash-receipt report, the remuneration receipt report and the per-doctor
// revenue: lists, summaries and the printer the view rule picks.
#include "departments/revenue_reports/frmCRLaporanPenerimaan.h"
#include "departments/revenue_reports/frmCRLaporanPenerimaanRemun.h"
#include "departments/revenue_reports/frmLaporanPendapatanPerDokter.h"
#include "tests/departments/revenue_reports/revenue_fixture.h"

namespace revenuetest {
namespace {

using report_window::defaultInstance;
using report_window::lastOutcome;

const QString kFrom = "2024-12-01 00:00:00";
const QString kTo = "2024-12-31 23:59:59";

class CashReceipts : public RevenueTest {
protected:
    void penerimaan(QString kasir, QString ruangan = "", QString dokter = "", QString view = "false",
                    QString to = kTo) {
        QString from = kFrom, nama = "Sri Wahyuni";
        report_window::beginCall();
        defaultInstance<frmCRLaporanPenerimaan>().CetakLaporanPenerimaan(kasir, from, to, ruangan, dokter, nama,
                                                                         view);
        endRequest();
    }
};

TEST_F(CashReceipts, ListAndSummaryOfThePeriod) {
    penerimaan("");
    ASSERT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
    EXPECT_EQ(onlyJob().printer, "Lap-Penerimaan");
    const auto& doc = onlyJob().document;
    // Two doctors' visits of one bill, the BPJS bill, and a bill paid in cash and by card;
    // the cancelled bills are missing.
    EXPECT_EQ(column(doc, "fldnoregistrasi"),
              (QStringList{"2412000001", "2412000001", "2412000002", "2412000005", "2412000005"}));
    EXPECT_EQ(column(doc, "fldcc"), (QStringList{"-", "-", "v", "-", "v"}));
    EXPECT_EQ(column(doc, "fldpj"), (QStringList{"-", "-", "v", "-", "-"}));
    EXPECT_EQ(column(doc, "fldkarcis"), (QStringList{"50,000.00", "0.00", "0.00", "0.00", "0.00"}));
    // PD-E's receipt of 100,000 has a cash and a card row without parts of their own: each takes
    // half of the bill's lines, and its consultation counts once over the two rows.
    EXPECT_EQ(column(doc, "fldkonsul"), (QStringList{"100,000.00", "0.00", "0.00", "50,000.00", "50,000.00"}));
    // The bill of two visits counts once in the summary: medical fee 180,000 + 120,000 + 80,000.
    // The split bill counts half as cash and half as non-cash, not in full as both.
    expectTexts(doc, {{"txtKasir", "Sri Wahyuni"},
                      {"txtPeriode", "Periode : 2024-12-01 00:00:00 s/d 2024-12-31 23:59:59 ' "},
                      {"fldTotalKarcis", "50,000.00"},
                      {"fldTotalKonsul", "200,000.00"},
                      {"fldTotalTindakan", "350,000.00"},
                      {"fldTotalDiskon", "10,000.00"},
                      {"txtTunai", "350,000.00"},
                      {"txtNonTunai", "50,000.00"},
                      {"txtNonTunai3", "1,500.00"},
                      {"txtPenjamin", "200,000.00"},
                      {"txtJasaMedis", "380,000.00"},
                      {"txtJasaMedisPagi", "26,000.00"},
                      {"txtJasaMedisDasar", "380,000.00"},
                      {"txtJasaMedisPph", "28,500.00"},
                      {"txtJasaMedisDiterima", "351,500.00"},
                      {"txtJasaParamedis", "150,000.00"},
                      {"txtJasaParamedisPagi", "7,000.00"},
                      {"txtJasaParamedisPph", "11,250.00"},
                      {"txtJasaParamedisDiterima", "138,750.00"},
                      {"txtJasaParamedisDiterima2", "138,750.00"},
                      {"txtNol", "0.00"}});
}

// March 2025, beside the December fixture: PD-S1 (general) owes 100,000 for a consultation, paid
// 60,000 in cash and 40,000 by card on one receipt; PD-S2 (company) has a procedure of 300,000, a
// guarantor share of 250,000 and 50,000 to pay, paid 30,000 in cash and 20,000 by card.
const char* kSplitReceipts = R"sql(
INSERT INTO pasien_m (id, nocm, namapasien) VALUES (21, '0021', 'Rina'), (22, '0022', 'Sapto');
INSERT INTO pasiendaftar_t (norec, noregistrasi, tglregistrasi, nocmfk, objectruanganlastfk,
                            objectkelompokpasienlastfk, statuspasien) VALUES
  ('PD-S1', '2503000001', '2025-03-03 08:00', 21, 180, 1, 'BARU'),
  ('PD-S2', '2503000002', '2025-03-04 08:00', 22, 180, 5, 'BARU');
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk, objectpegawaifk, tglregistrasi) VALUES
  ('APD-S1', 'PD-S1', 180, 1, '2025-03-03 08:00'), ('APD-S2', 'PD-S2', 180, 1, '2025-03-04 08:00');
INSERT INTO strukpelayanan_t (norec, nostruk, noregistrasifk, nocmfk, tglstruk, totalharusdibayar, totalprekanan,
                              nosbmlastfk, statusenabled) VALUES
  ('SP-S1', 'S-S1', 'PD-S1', 21, '2025-03-03 10:00', 100000, NULL, 'SBM-S1', NULL),
  ('SP-S2', 'S-S2', 'PD-S2', 22, '2025-03-04 10:00', 50000, 250000, 'SBM-S2', NULL);
INSERT INTO strukbuktipenerimaan_t (norec, nosbm, nostrukfk, tglsbm, totaldibayar, objectpegawaipenerimafk,
                                    objectruanganfk) VALUES
  ('SBM-S1', 'K-S1', 'SP-S1', '2025-03-03 10:00', 100000, 30, 180),
  ('SBM-S2', 'K-S2', 'SP-S2', '2025-03-04 10:00', 50000, 30, 180);
INSERT INTO strukbuktipenerimaancarabayar_t (norec, nosbmfk, objectcarabayarfk, totaldibayar) VALUES
  ('SBMC-S1a', 'SBM-S1', 1, 60000), ('SBMC-S1b', 'SBM-S1', 2, 40000),
  ('SBMC-S2a', 'SBM-S2', 1, 30000), ('SBMC-S2b', 'SBM-S2', 2, 20000);
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, tglpelayanan, jumlah, hargajual, hargadiscount,
                               strukfk) VALUES
  ('PP-S1', 'APD-S1', 501, '2025-03-03 08:30', 1, 100000, NULL, 'SP-S1'),
  ('PP-S2', 'APD-S2', 502, '2025-03-04 08:30', 1, 300000, NULL, 'SP-S2');
)sql";

class SplitCashReceipts : public CashReceipts {
protected:
    static void SetUpTestSuite() {
        RevenueTest::SetUpTestSuite();
        testsupport::department::loadFixture(kSplitReceipts);
    }
};

TEST_F(SplitCashReceipts, APaymentPartCountsWithItsOwnAmount) {
    QString kasir, from = "2025-03-01 00:00:00", to = "2025-03-31 23:59:59", ruangan, dokter, nama = "Sri",
                   view = "false";
    report_window::beginCall();
    defaultInstance<frmCRLaporanPenerimaan>().CetakLaporanPenerimaan(kasir, from, to, ruangan, dokter, nama, view);
    endRequest();
    ASSERT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
    const auto& doc = onlyJob().document;
    // One row per payment method, each with its share of the bill's lines.
    EXPECT_EQ(column(doc, "fldnoregistrasi"), (QStringList{"2503000001", "2503000001", "2503000002", "2503000002"}));
    EXPECT_EQ(column(doc, "fldcc"), (QStringList{"-", "v", "-", "v"}));
    EXPECT_EQ(column(doc, "fldkonsul"), (QStringList{"60,000.00", "40,000.00", "0.00", "0.00"}));
    EXPECT_EQ(column(doc, "fldtindakan"), (QStringList{"0.00", "0.00", "180,000.00", "120,000.00"}));
    // 60,000 cash and 40,000 non-cash (3 % of 40,000); the company bill's 300,000 once.
    expectTexts(doc, {{"fldTotalKonsul", "100,000.00"},
                      {"fldTotalTindakan", "300,000.00"},
                      {"txtTunai", "60,000.00"},
                      {"txtNonTunai", "40,000.00"},
                      {"txtNonTunai3", "1,200.00"},
                      {"txtPenjamin", "300,000.00"}});
}

TEST_F(CashReceipts, ConditionsNarrowListAndSummary) {
    struct Case {
        const char* what;
        QString kasir, ruangan, dokter;
        int rows;
        QString cash, medical;
    };
    const Case cases[] = {
        {"the cashier narrows the list only", "4", "", "", 1, "350,000.00", "380,000.00"},
        {"another cashier", "3", "", "", 4, "350,000.00", "380,000.00"},
        {"the doctor narrows both", "", "", "1", 1, "300,000.00", "180,000.00"},
        {"the room narrows both", "", "160", "", 1, "0.00", "120,000.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        recorder.clear();
        penerimaan(c.kasir, c.ruangan, c.dokter);
        EXPECT_EQ(column(onlyJob().document, "fldnoregistrasi").size(), c.rows);
        expectTexts(onlyJob().document, {{"txtTunai", c.cash}, {"txtJasaMedis", c.medical}});
    }
}

TEST_F(CashReceipts, ABareEndDateRunsToTheEndOfItsDay) {
    penerimaan("", "", "", "false", "2024-12-06");
    // The bill of the 6th at 13:30 counts; the 7th's does not.
    EXPECT_EQ(column(onlyJob().document, "fldnoregistrasi"),
              (QStringList{"2412000001", "2412000001", "2412000005", "2412000005"}));
}

TEST_F(CashReceipts, OnlyExactlyFalsePrints) {
    for (const QString view : {"False", "FALSE", "true"}) {
        penerimaan("", "", "", view);
        EXPECT_TRUE(lastOutcome().delivered);
    }
    EXPECT_TRUE(recorder.jobs().isEmpty());
    EXPECT_EQ(previews<frmCRLaporanPenerimaan>().size(), 3);
}

TEST_F(CashReceipts, AnInvalidPeriodPrintsNothing) {
    EXPECT_THROW(penerimaan("", "", "", "false", "kemarin"), std::exception);
    EXPECT_TRUE(recorder.jobs().isEmpty());
}

TEST_F(CashReceipts, RemunerationReceiptsInTheWindowOnly) {
    struct Case {
        QString kasir;
        QStringList registrations;
    };
    // The Saturday's cancelled bill stays out; Wednesday 13:00 is outside the window.
    const Case cases[] = {
        {"", {"2412000001", "2412000001", "2412000002", "2412000005", "2412000005"}},
        {"4", {"2412000002"}},
    };
    for (const Case& c : cases) {
        recorder.clear();
        QString kasir = c.kasir, from = kFrom, to = kTo, ruangan, dokter, nama = "Tono", view = "false";
        report_window::beginCall();
        defaultInstance<frmCRLaporanPenerimaanRemun>().CetakLaporanPenerimaan(kasir, from, to, ruangan, dokter,
                                                                              nama, view);
        endRequest();
        ASSERT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
        const auto& doc = onlyJob().document;
        EXPECT_EQ(column(doc, "fldnoregistrasi"), c.registrations);
        EXPECT_EQ(doc.textOf("txtPeriode"), "Periode : " + kFrom + " s/d " + kTo + " ' ");
    }
    // The Saturday bill of Tono: its medical-fee rows only, 60,000 twice.
    EXPECT_EQ(column(recorder.jobs().isEmpty() ? platform::document::RenderedDocument() : recorder.jobs().front().document,
                     "fldtindakan"),
              QStringList{"120,000.00"});
}

TEST_F(CashReceipts, PerDoctorLeavesBpjsOutOfTheListOnly) {
    QString kasir = "99", from = kFrom, to = kTo, ruangan, dokter, kelompok, nama = "Sri", view = "false";
    defaultInstance<frmLaporanPendapatanPerDokter>().CetakLaporanPendapatanPerDokter(kasir, from, to, ruangan,
                                                                                    dokter, kelompok, nama, view);
    endRequest();
    ASSERT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
    const auto& doc = onlyJob().document;
    EXPECT_FALSE(column(doc, "fldnoregistrasi").contains("2412000002"));
    // Each line once, with its own bill: neither PD-B's second bill nor PD-E's two payment rows repeat it.
    EXPECT_EQ(column(doc, "fldnoregistrasi").size(), 7);
    // Cash: PD-A's 290,000, the 100,000 line of PD-C's paid (later cancelled) bill, half of PD-E's
    // 100,000 (its two payment rows carry no amounts of their own); non-cash: PD-B's 200,000 and the
    // other half; guarantor: the billed lines of PD-B (200,000 + 70,000) and PD-C (100,000).
    expectTexts(doc, {{"txtPeriode", "Periode : " + kFrom + " s/d " + kTo},
                      {"txtTunai", "440,000.00"},
                      {"txtNonTunai", "250,000.00"},
                      {"txtPenjamin", "370,000.00"},
                      {"txtJasaMedis", "620,000.00"},
                      {"txtJasaMedisPph", "46,500.00"}});
    // The patient group narrows the list; the summary stays.
    recorder.clear();
    kelompok = "5";
    defaultInstance<frmLaporanPendapatanPerDokter>().CetakLaporanPendapatanPerDokter(kasir, from, to, ruangan,
                                                                                    dokter, kelompok, nama, view);
    EXPECT_EQ(column(onlyJob().document, "fldnoregistrasi"), QStringList{"2412000004"});
    EXPECT_EQ(onlyJob().document.textOf("txtJasaMedis"), "620,000.00");
}

} // namespace
} // namespace revenuetest
