// Totals over a registration of two visits and two bills, and over a receipt
// paid two ways: each bill, line and payment part counts once, and the
// reports over the same data print the same totals.
#include "departments/revenue_reports/frmCRLaporanPendapatanRemun.h"
#include "departments/revenue_reports/frmCRLaporanPenerimaan.h"
#include "departments/revenue_reports/frmLaporanPendapatanPerDokter.h"
#include "departments/revenue_reports/frmRekapPendapatanKeuangan.h"
#include "departments/revenue_reports/frmRekapPenerimaan.h"
#include "tests/departments/revenue_reports/revenue_fixture.h"

#include <QCoreApplication>

namespace revenuetest {
namespace {

using report_window::defaultInstance;
using report_window::lastOutcome;

// February 2025 (the 3rd is a Monday): PD-T, general, visits with dr. Ana
// (08:00) and dr. Budi (09:00); bill SP-T1 of 100,000 holds the first visit's
// consultation (medical fee 60,000, paramedic 40,000), bill SP-T2 of 300,000
// the second visit's procedure (200,000 and 100,000); each paid in cash to Sri.
// April 2025 (March holds the cash-receipt fixture of this binary): PD-U, a 100,000 bill paid 60,000 in cash and 40,000 by card.
const char* kTotalsFixture = R"sql(
INSERT INTO pasien_m (id, nocm, namapasien) VALUES (60, '0060', 'Tari'), (61, '0061', 'Umar');
INSERT INTO pasiendaftar_t (norec, noregistrasi, tglregistrasi, nocmfk, objectruanganlastfk,
                            objectkelompokpasienlastfk, statuspasien) VALUES
  ('PD-T', '2502000001', '2025-02-03 08:00', 60, 180, 1, 'BARU'),
  ('PD-U', '2504000001', '2025-04-03 08:00', 61, 180, 1, 'LAMA');
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk, objectpegawaifk, tglregistrasi) VALUES
  ('APD-Ta', 'PD-T', 180, 1, '2025-02-03 08:00'), ('APD-Tb', 'PD-T', 180, 2, '2025-02-03 09:00'),
  ('APD-U', 'PD-U', 180, 1, '2025-04-03 08:00');
INSERT INTO strukpelayanan_t (norec, nostruk, noregistrasifk, nocmfk, tglstruk, totalharusdibayar, totalprekanan,
                              nosbmlastfk, statusenabled) VALUES
  ('SP-T1', 'T1', 'PD-T', 60, '2025-02-03 10:00', 100000, NULL, 'SBM-T1', NULL),
  ('SP-T2', 'T2', 'PD-T', 60, '2025-02-03 11:00', 300000, NULL, 'SBM-T2', NULL),
  ('SP-U', 'U1', 'PD-U', 61, '2025-04-03 10:00', 100000, NULL, 'SBM-U', NULL);
INSERT INTO strukbuktipenerimaan_t (norec, nosbm, nostrukfk, tglsbm, totaldibayar, objectpegawaipenerimafk,
                                    objectruanganfk) VALUES
  ('SBM-T1', 'KT1', 'SP-T1', '2025-02-03 10:00', 100000, 30, 180),
  ('SBM-T2', 'KT2', 'SP-T2', '2025-02-03 11:00', 300000, 30, 180),
  ('SBM-U', 'KU1', 'SP-U', '2025-04-03 10:00', 100000, 30, 180);
INSERT INTO strukbuktipenerimaancarabayar_t (norec, nosbmfk, objectcarabayarfk, totaldibayar) VALUES
  ('SBMC-T1', 'SBM-T1', 1, 100000), ('SBMC-T2', 'SBM-T2', 1, 300000),
  ('SBMC-U1', 'SBM-U', 1, 60000), ('SBMC-U2', 'SBM-U', 2, 40000);
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, tglpelayanan, jumlah, hargajual, hargadiscount,
                               strukfk) VALUES
  ('PP-T1', 'APD-Ta', 501, '2025-02-03 08:30', 1, 100000, NULL, 'SP-T1'),
  ('PP-T2', 'APD-Tb', 502, '2025-02-03 09:30', 1, 300000, NULL, 'SP-T2'),
  ('PP-U1', 'APD-U', 502, '2025-04-03 08:30', 1, 100000, NULL, 'SP-U');
INSERT INTO pelayananpasiendetail_t (norec, pelayananpasien, komponenhargafk, hargajual, hargadiscount, jumlah,
                                     strukfk) VALUES
  ('PPD-T1a', 'PP-T1', 35, 60000, NULL, 1, 'SP-T1'), ('PPD-T1b', 'PP-T1', 25, 40000, NULL, 1, 'SP-T1'),
  ('PPD-T2a', 'PP-T2', 35, 200000, NULL, 1, 'SP-T2'), ('PPD-T2b', 'PP-T2', 25, 100000, NULL, 1, 'SP-T2'),
  ('PPD-U1a', 'PP-U1', 35, 70000, NULL, 1, 'SP-U');
)sql";

// Each period is expected to hold only its own fixture registration, PD-T in February and PD-U in
// April.
const QString kFebruary = "2025-02-01 00:00:00", kFebruaryEnd = "2025-02-28 23:59:59";
const QString kApril = "2025-04-01 00:00:00", kAprilEnd = "2025-04-30 23:59:59";

class Totals : public RevenueTest {
protected:
    // gtest calls SetUpTestSuite by name on the fixture class, so the base's setup must be called
    // here first. The extra rows then load once for every test in this suite.
    static void SetUpTestSuite() {
        RevenueTest::SetUpTestSuite();
        testsupport::department::loadFixture(kTotalsFixture);
    }

    // Each report printed at once over a period; the document it sent.
    platform::document::RenderedDocument receipts(QString from, QString to) {
        // Each helper fixes the name "Sri" and view "false", so the report prints and printed()
        // can return its job.
        QString kasir, ruangan, dokter, nama = "Sri", view = "false";
        return printed([&] {
            defaultInstance<frmCRLaporanPenerimaan>().CetakLaporanPenerimaan(kasir, from, to, ruangan, dokter, nama,
                                                                             view);
        });
    }
    platform::document::RenderedDocument recap(QString from, QString to, QString dokter = "") {
        QString kasir, ruangan, nama = "Sri", view = "false";
        return printed([&] {
            defaultInstance<frmRekapPenerimaan>().CetakRekapPenerimaan(kasir, from, to, ruangan, dokter, nama, view);
        });
    }
    platform::document::RenderedDocument finance(QString from, QString to) {
        QString kasir, ruangan, kelompok, nama = "Sri", view = "false";
        return printed([&] {
            defaultInstance<frmRekapPendapatanKeuangan>().CetakRekapPendapatanKeuangan(kasir, from, to, ruangan,
                                                                                       kelompok, nama, view);
        });
    }
    platform::document::RenderedDocument perDoctor(QString from, QString to) {
        QString kasir, ruangan, dokter, kelompok, nama = "Sri", view = "false";
        return printed([&] {
            defaultInstance<frmLaporanPendapatanPerDokter>().CetakLaporanPendapatanPerDokter(
                kasir, from, to, ruangan, dokter, kelompok, nama, view);
        });
    }
    platform::document::RenderedDocument remuneration(QString from, QString to) {
        QString kasir, ruangan, dokter, nama = "Sri", view = "false";
        return printed([&] {
            defaultInstance<frmCRLaporanPendapatanRemun>().CetakLaporanPendapatan(kasir, from, to, ruangan, dokter,
                                                                                  nama, view);
        });
    }

private:
    // Clears the recorder, runs one call between beginCall and endRequest, and expects delivery.
    // The document comes back as a value, so it stays usable after the next helper clears the
    // recorder.
    template <class Print> platform::document::RenderedDocument printed(Print print) {
        recorder.clear();
        report_window::beginCall();
        print();
        endRequest();
        EXPECT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
        return onlyJob().document;
    }
};

TEST_F(Totals, TheReceiptsRecapCountsEachBillOnceUnderTheVisitOfItsLines) {
    const auto doc = recap(kFebruary, kFebruaryEnd);
    // Two bills, two rows (not one per bill and visit), each under the doctor whose visit holds its lines.
    EXPECT_EQ(column(doc, "fldnamalengkap"), (QStringList{"dr. Ana", "dr. Budi"}));
    // SP-T1 falls under dr. Ana's visit and SP-T2 under dr. Budi's, one row each. Medical fees
    // total 60,000 + 200,000 = 260,000 and paramedic fees 40,000 + 100,000 = 140,000. No card part
    // exists, so PKK is 0.00.
    EXPECT_EQ(column(doc, "fldP_CH"), (QStringList{"100,000.00", "300,000.00"}));
    expectTexts(doc, {{"fldTotalCH", "2"},
                      {"fldTotalPCH", "400,000.00"},
                      {"fldTotalPKK", "0.00"},
                      {"fldTotalJasa", "260,000.00"},
                      {"fldTotalParamedis", "140,000.00"}});
    // A doctor condition keeps the bill of the registration under that doctor's visit.
    const auto budi = recap(kFebruary, kFebruaryEnd, "2");
    EXPECT_EQ(column(budi, "fldnamalengkap"), (QStringList{"dr. Budi"}));
    expectTexts(budi, {{"fldTotalPCH", "400,000.00"}, {"fldTotalJasa", "260,000.00"}});
}

TEST_F(Totals, TheRevenueReportsCountEachLineOnceWithItsOwnBill) {
    const auto financeDoc = finance(kFebruary, kFebruaryEnd);
    // The list itself is not printed: one sub-total per doctor, each with the line of its own visit.
    EXPECT_EQ(column(financeDoc, "fldDokterPUmum"), (QStringList{"100,000.00", "300,000.00"}));
    expectTexts(financeDoc, {{"fldTotalPUmum", "400,000.00"},
                             {"fldTotalPJaminan", "0.00"},
                             {"fldTotalJasaMedis", "260,000.00"},
                             {"fldTotalParamedis", "140,000.00"}});

    const auto doctorDoc = perDoctor(kFebruary, kFebruaryEnd);
    EXPECT_EQ(column(doctorDoc, "fldnoregistrasi"), (QStringList{"2502000001", "2502000001"}));
    expectTexts(doctorDoc, {{"txtTunai", "400,000.00"},
                            {"txtNonTunai", "0.00"},
                            {"txtPenjamin", "0.00"},
                            {"fldTotalKonsul", "100,000.00"},
                            {"fldTotalTindakan", "300,000.00"},
                            {"txtJasaMedis", "260,000.00"}});

    // Monday 08:00 lies in the remuneration window: the medical-fee rows of both lines, once each.
    const auto remunDoc = remuneration(kFebruary, kFebruaryEnd);
    EXPECT_EQ(column(remunDoc, "fldnoregistrasi"), (QStringList{"2502000001", "2502000001"}));
    expectTexts(remunDoc, {{"fldTotalKonsul", "60,000.00"}, {"fldTotalTindakan", "200,000.00"}});
}

TEST_F(Totals, ReportsOverTheSameBillsAgree) {
    // Every report runs over the same February bills, and each total is compared with the receipts
    // report's figure.
    const auto receiptsDoc = receipts(kFebruary, kFebruaryEnd);
    const auto recapDoc = recap(kFebruary, kFebruaryEnd);
    const auto financeDoc = finance(kFebruary, kFebruaryEnd);
    const auto doctorDoc = perDoctor(kFebruary, kFebruaryEnd);
    EXPECT_EQ(receiptsDoc.textOf("txtTunai"), "400,000.00");
    EXPECT_EQ(recapDoc.textOf("fldTotalPCH"), receiptsDoc.textOf("txtTunai"));
    EXPECT_EQ(recapDoc.textOf("fldTotalJasa"), receiptsDoc.textOf("txtJasaMedis"));
    EXPECT_EQ(recapDoc.textOf("fldTotalParamedis"), receiptsDoc.textOf("txtJasaParamedis"));
    EXPECT_EQ(financeDoc.textOf("fldTotalPUmum"), receiptsDoc.textOf("txtTunai"));
    EXPECT_EQ(doctorDoc.textOf("txtTunai"), receiptsDoc.textOf("txtTunai"));
    EXPECT_EQ(doctorDoc.textOf("txtJasaMedis"), receiptsDoc.textOf("txtJasaMedis"));
}

TEST_F(Totals, AReceiptPaidTwoWaysCountsEachPartWithItsOwnAmount) {
    // SBM-U splits into 60,000 of payment type 1 and 40,000 of type 2, each counted once with its
    // own amount. The medical fee is the single 70,000 component-35 detail.
    const auto recapDoc = recap(kApril, kAprilEnd);
    EXPECT_EQ(column(recapDoc, "fldnamalengkap"), QStringList{"dr. Ana"});
    expectTexts(recapDoc, {{"fldTotalCH", "1"},
                           {"fldTotalKK", "1"},
                           {"fldTotalPCH", "60,000.00"},
                           {"fldTotalPKK", "40,000.00"},
                           {"fldTotalJasa", "70,000.00"}});
    const auto doctorDoc = perDoctor(kApril, kAprilEnd);
    EXPECT_EQ(column(doctorDoc, "fldcc"), QStringList{"v"});
    // 1,200 is 3% of the 40,000 card part, the same rate nonCashShare gives (15 of 500).
    expectTexts(doctorDoc, {{"txtTunai", "60,000.00"}, {"txtNonTunai", "40,000.00"}, {"txtNonTunai3", "1,200.00"}});
}

} // namespace
} // namespace revenuetest
