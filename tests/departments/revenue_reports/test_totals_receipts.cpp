// A bill paid in two receipts with lines whose discount is null, and a
// patient registered in the last minute of a period's last day: each line
// counts once with its whole amount, and the last day is whole.
#include "departments/revenue_reports/frmCrPasienDalamPerawatan.h"
#include "departments/revenue_reports/frmLaporanPenerimaanPendaftaranKonsul.h"
#include "departments/revenue_reports/frmLaporanPenerimaanTindakanPoli.h"
#include "tests/departments/revenue_reports/receipts_fixture.h"

namespace receiptstest {
namespace {

using report_window::defaultInstance;
using report_window::lastOutcome;

// February 2025. PD-TR (general, Poli Anak): bill SP-TR paid in two receipts,
// 60,000 to Sri on the 3rd and 70,000 to Tono on the 4th, for a registration
// fee of 50,000, a consultation of 40,000 and 2 x 20,000 of procedures, none
// with a discount. PD-TW, in care on the Melati ward, registered on the 28th at
// 23:59:30 with a 100,000 procedure.
const char* kTotalsFixture = R"sql(
INSERT INTO pasien_m (id, nocm, namapasien) VALUES (70, '0070', 'Wulan'), (71, '0071', 'Wawan');
INSERT INTO pasiendaftar_t (norec, noregistrasi, tglregistrasi, tglpulang, nocmfk, objectruanganlastfk,
                            objectkelompokpasienlastfk, objectpegawaifk, objectkelasfk, objectrekananfk) VALUES
  ('PD-TR', '2502000011', '2025-02-03 08:00', '2025-02-03 12:00', 70, 181, 1, 1, NULL, NULL),
  ('PD-TW', '2502000012', '2025-02-28 23:59:30', NULL, 71, 160, 1, 1, NULL, NULL);
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk, objectpegawaifk) VALUES
  ('APD-TR1', 'PD-TR', 181, 1), ('APD-TW1', 'PD-TW', 160, 1);
INSERT INTO strukpelayanan_t (norec, nostruk, noregistrasifk, nocmfk, namapasien_klien, tglstruk, totalharusdibayar,
                              totalprekanan, nosbmlastfk) VALUES
  ('SP-TR', 'R1', 'PD-TR', 70, NULL, '2025-02-03 10:00', 130000, NULL, 'SBM-TR2');
INSERT INTO strukbuktipenerimaan_t (norec, nosbm, nostrukfk, tglsbm, totaldibayar, objectpegawaipenerimafk) VALUES
  ('SBM-TR1', 'KR1', 'SP-TR', '2025-02-03 10:00', 60000, 30),
  ('SBM-TR2', 'KR2', 'SP-TR', '2025-02-04 10:00', 70000, 40);
INSERT INTO strukbuktipenerimaancarabayar_t (norec, nosbmfk, objectcarabayarfk, totaldibayar) VALUES
  ('SBMC-TR1', 'SBM-TR1', 1, 60000), ('SBMC-TR2', 'SBM-TR2', 1, 70000);
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, jumlah, hargajual, harganetto, hargadiscount, jasa,
                               strukfk, strukresepfk, iskronis, aturanpakai) VALUES
  ('PP-TR1', 'APD-TR1', 33625, 1, 50000, 50000, NULL, NULL, 'SP-TR', NULL, NULL, NULL),
  ('PP-TR2', 'APD-TR1', 28343, 1, 40000, 40000, NULL, NULL, 'SP-TR', NULL, NULL, NULL),
  ('PP-TR3', 'APD-TR1', 502, 2, 20000, 20000, NULL, NULL, 'SP-TR', NULL, NULL, NULL),
  ('PP-TW1', 'APD-TW1', 502, 1, 100000, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
)sql";

class Totals : public ReceiptsTest {
protected:
    static void SetUpTestSuite() {
        ReceiptsTest::SetUpTestSuite();
        testsupport::department::loadFixture(kTotalsFixture);
    }
    const platform::document::RenderedDocument& printed() {
        endRequest();
        EXPECT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
        return onlyJob().document;
    }
};

TEST_F(Totals, RegistrationAndConsultationFeesOncePerLineWithANullDiscount) {
    for (const QString pegawai : {"", "3", "4", "3,4"}) {
        SCOPED_TRACE(pegawai.toStdString());
        recorder.clear();
        QString id = "Sri", from = "2025-02-01", to = "2025-02-28", cashiers = pegawai, dept, view = "false";
        report_window::beginCall();
        defaultInstance<frmLaporanPenerimaanPendaftaranKonsul>().Cetak(id, from, to, cashiers, dept, view);
        const auto& doc = printed();
        EXPECT_EQ(column(doc, "fldnamaruangan"), QStringList{"Poli Anak"});
        expectTexts(doc, {{"fldjumlahpendaftaran", "1"},
                          {"fldpendaftaran", "50,000.00"},
                          {"flddokter", "40,000.00"},
                          {"fldTotalJumlah", "1"},
                          {"fldTotalPendaftaran", "50,000.00"},
                          {"fldTotalDokter", "40,000.00"}});
    }
}

TEST_F(Totals, ProceduresOncePerLineWithANullDiscount) {
    for (const QString pegawai : {"", "3,4"}) {
        SCOPED_TRACE(pegawai.toStdString());
        recorder.clear();
        QString id = "Sri", from = "2025-02-01", to = "2025-02-28", cashiers = pegawai, dept, view = "false";
        report_window::beginCall();
        defaultInstance<frmLaporanPenerimaanTindakanPoli>().Cetak(id, from, to, cashiers, dept, view);
        const auto& doc = printed();
        EXPECT_EQ(column(doc, "fldnamaruangan"), (QStringList{"Farmasi", "Poli Anak"}));
        EXPECT_EQ(column(doc, "fldqty"), (QStringList{"0", "2"}));
        EXPECT_EQ(column(doc, "fldtotal"), (QStringList{"", "40,000.00"}));
        expectTexts(doc, {{"fldTotalQty", "2"}, {"fldTotalTotal", "40,000.00"}});
    }
}

TEST_F(Totals, APatientRegisteredInTheLastMinuteOfTheLastDayIsInCare) {
    struct Case {
        const char* to;
        bool listed;
    };
    const Case cases[] = {
        {"2025-02-28", true},          {"2025-02-28 23:59", true},      {"2025-02-28 23:59:00", true},
        {"2025-02-28 23:59:30", true}, {"2025-02-28 23:59:29", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        recorder.clear();
        QString from = "2025-02-01", to = c.to, room, group, noreg, noMr, nama, login = "Dewi", view = "false";
        report_window::beginCall();
        defaultInstance<frmCrPasienDalamPerawatan>().Cetak(from, to, room, group, noreg, noMr, nama, login, view);
        const auto& doc = printed();
        // 100,000 of charges, 5,000 of administration fee, no stamp duty.
        EXPECT_EQ(column(doc, "fldnoregistrasi"), c.listed ? QStringList{"2502000012"} : QStringList{});
        expectTexts(doc, {{"fldTotalTagihan", c.listed ? "105,000.00" : "0.00"},
                          {"fldTotalSisa", c.listed ? "105,000.00" : "0.00"},
                          {"txtPeriode", QString("Periode : 2025-02-01 s/d ") + c.to}});
    }
}

} // namespace
} // namespace receiptstest
