// The five procurement letters against the test database: each letter's
// signatory texts by the order's officer, the lines and the order's columns,
// the letterhead, an order without lines, an unknown order, and the amount in
// words of the work order and the delivery request letter.
#include "departments/logistics/ProcurementLetters.h"
#include "tests/departments/logistics/ProcurementFixture.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/department/PrintDate.h"

namespace logisticstest {
namespace {

using report_window::kNoData;

// letter() prints the order's letter through print(), passing copies of the order and the view.
// The default view "false" prints, and any other view previews.
class Letters : public ProcurementTest {
public:
    template <class Window> report_window::CallOutcome letter(const QString& order, const QString& view = "false") {
        QString key = order, v = view;
        return print<Window>(&Window::Cetak, key, v);
    }
    // Prints the order's letter and checks the texts of its one job.
    template <class Window> void expectLetter(const QString& order, const Texts& texts) {
        // Failures name the order. ASSERT stops before onlyJob() is read when nothing was
        // delivered.
        SCOPED_TRACE(order.toStdString());
        const auto outcome = letter<Window>(order);
        ASSERT_TRUE(outcome.delivered) << outcome.reason.toStdString();
        expectTexts(onlyJob().document, texts);
    }
};

// The four letterhead texts that every letter except the price estimate carries.
const Texts kLetterhead = {{"txtNamaRs", "Rumah Sakit Umum Daerah Velmara"},
                           {"txtAlamatRs", "Jl. Merdeka No. 10, 40111, Tlpn. (022) 555-0100, Fax. (022) 555-0101"},
                           {"txtKontakRs", "Email. info@velmara.example, Website www.velmara.example"},
                           {"txtTempat", "Velmara, "}};

TEST_F(Letters, EachLetterPrintsOnTheLogisticsPrinterWithItsLetterhead) {
    for (auto print : {&Letters::letter<frmCetakSPK>, &Letters::letter<frmCetakUsulanPermintaanBarang>,
                       &Letters::letter<frmCetakUsulanPelaksanaanKegiatan>, &Letters::letter<frmCetakSPPB>}) {
        // Calls the selected member template on this fixture, so each letter runs through the same
        // checks.
        const auto outcome = (this->*print)("PO-1", "false");
        ASSERT_TRUE(outcome.delivered) << outcome.reason.toStdString();
        EXPECT_EQ(onlyJob().printer, "Gudang-A4");
        expectTexts(onlyJob().document, kLetterhead);
    }
    // The price estimate carries no letterhead.
    ASSERT_TRUE(letter<frmCetakHargaPerkiraanSendiri>("PO-1").delivered);
    EXPECT_EQ(onlyJob().printer, "Gudang-A4");
    // The price estimate fills no letterhead name.
    EXPECT_TRUE(onlyJob().document.textsOf("txtNamaRs").isEmpty());
}

TEST_F(Letters, TheProposalsAndTheDeliveryRequestAreDatedWithTheMonthsName) {
    for (auto print : {&Letters::letter<frmCetakUsulanPermintaanBarang>,
                       &Letters::letter<frmCetakUsulanPelaksanaanKegiatan>, &Letters::letter<frmCetakSPPB>}) {
        const auto outcome = (this->*print)("PO-1", "false");
        ASSERT_TRUE(outcome.delivered) << outcome.reason.toStdString();
        // The shared helper checks the document's print date, the form that names the month.
        testsupport::department::expectLongPrintDate(onlyJob().document);
    }
}

TEST_F(Letters, AnUnknownOrderPrintsNothingAndAnOrderWithoutLinesPrintsItsHeader) {
    for (auto print : {&Letters::letter<frmCetakSPK>, &Letters::letter<frmCetakHargaPerkiraanSendiri>,
                       &Letters::letter<frmCetakUsulanPermintaanBarang>,
                       &Letters::letter<frmCetakUsulanPelaksanaanKegiatan>, &Letters::letter<frmCetakSPPB>}) {
        // PO-99 is not in the test database, so the letter is not delivered, its reason is
        // kNoData, and no job is recorded.
        const auto unknown = (this->*print)("PO-99", "false");
        EXPECT_FALSE(unknown.delivered);
        EXPECT_EQ(unknown.reason, kNoData);
        EXPECT_TRUE(recorder.jobs().isEmpty());

        // PO-2 has no lines, yet it still prints.
        const auto empty = (this->*print)("PO-2", "false");
        ASSERT_TRUE(empty.delivered) << empty.reason.toStdString();
        const auto& doc = onlyJob().document;
        // One row of empty line values.
        EXPECT_EQ(doc.textsOf("fldNamaProduk"), QStringList({""}));
        // Each letter fills a different order-number field, so at least one of the three must
        // carry the order's own header.
        EXPECT_FALSE(doc.textsOf("fldNoOrderIntern").isEmpty() && doc.textsOf("fldNoOrder").isEmpty() &&
                     doc.textsOf("fldNoOrderHps").isEmpty());
    }
}

TEST_F(Letters, AnyOtherViewPreviews) {
    // Only the exact text "false" prints. "False", "true" and the empty view are delivered as
    // previews with no job, which makes three previews in all.
    for (const QString view : {"False", "true", ""}) {
        const auto outcome = letter<frmCetakSPK>("PO-1", view);
        EXPECT_TRUE(outcome.delivered) << view.toStdString();
        EXPECT_TRUE(recorder.jobs().isEmpty()) << view.toStdString();
    }
    EXPECT_EQ(previews<frmCetakSPK>().size(), 3);
}

TEST_F(Letters, TheWorkOrder) {
    // fldSumTotal 12,650,000.00 is the two line totals, 11,000,000.00 plus 1,650,000.00. The
    // shipping cost of 250,000.00 is shown apart. The words are matched exactly, including the two
    // spaces before the final word.
    expectLetter<frmCetakSPK>("PO-1", {{"txtNamaRsKoma", "Rumah Sakit Umum Daerah Velmara, "},
                                       {"txtNoKontrak", "SPK-1"},
                                       {"fldNoOrderIntern", "UPB-1"},
                                       {"fldNamaRekanan", "CV Sinar"},
                                       {"fldAlamatRekanan", "Jl. Asia Afrika 7"},
                                       {"fldKeteranganOrder", "Pengadaan komputer"},
                                       {"fldNoOrderHps", "HPS-1"},
                                       {"fldTglKontrak", "12 Maret 2024"},
                                       {"fldTglOrder2", "06 Maret 2024"},
                                       {"fldBiayaKirim", "250,000.00"},
                                       {"txtNamaPejabat", "Bambang Sutrisno"},
                                       {"txtNipPejabat", "NIP : 111"},
                                       {"txtJabatanPejabat", "Kepala Bagian Umum"},
                                       {"fldSumTotal", "12,650,000.00"},
                                       {"txtTerbilang", "# DUA BELAS JUTA ENAM RATUS LIMA PULUH RIBU  RUPIAH #"}});
    const auto& doc = onlyJob().document;
    EXPECT_EQ(doc.textsOf("fldNamaProduk"), QStringList({"Komputer Kantor, Paket", "Obat Batuk Café"}));
    EXPECT_EQ(doc.textsOf("fldDeskripsi"), QStringList({"Core i5, RAM 8 GB", "500 lembar"}));
    EXPECT_EQ(doc.textsOf("fldTotalBaris"), QStringList({"11,000,000.00", "1,650,000.00"}));

    // The officer's defaults: a NIP placeholder, no contract number.
    struct Case {
        const char* order;
        Texts texts;
    };
    // When the officer or contract data are missing, the work order prints "-" for them. The NIP
    // keeps its "NIP : " prefix, so a missing NIP reads "NIP : -".
    const std::vector<Case> cases = {
        {"PO-2", {{"txtNamaPejabat", "Rina Marlina"}, {"txtNipPejabat", "NIP : 222"}, {"txtNoKontrak", "-"},
                  {"txtJabatanPejabat", "-"}}},
        {"PO-3", {{"txtNamaPejabat", "Agus Salim"}, {"txtNipPejabat", "NIP : -"}, {"txtJabatanPejabat", "-"}}},
        {"PO-4", {{"txtNamaPejabat", "-"}, {"txtNipPejabat", "NIP : -"}, {"txtNoKontrak", "-"},
                  {"txtJabatanPejabat", "-"}}},
    };
    for (const Case& c : cases)
        expectLetter<frmCetakSPK>(c.order, c.texts);
}

TEST_F(Letters, AnAmountOverFifteenCharactersIsNotWrittenOut) {
    // The words field shows a fixed placeholder instead of the words, in both the work order and
    // the delivery request.
    expectLetter<frmCetakSPK>("PO-3", {{"txtTerbilang", "# (maksimal 15 digit) #"}});
    expectLetter<frmCetakSPPB>("PO-3", {{"txtTerbilang", "# (maksimal 15 digit) #"}});
}

TEST_F(Letters, ThePriceEstimate) {
    // Unlike the work order, the price estimate prints the bare NIP with no "NIP : " prefix, and
    // "-" when it is missing.
    expectLetter<frmCetakHargaPerkiraanSendiri>("PO-1", {{"fldNoOrderHps", "HPS-1"},
                                                         {"fldTglHps", "07 Maret 2024"},
                                                         {"fldNoOrderIntern", "UPB-1"},
                                                         {"fldSumTotal", "12,650,000.00"},
                                                         {"txtNamaPejabat", "Bambang Sutrisno"},
                                                         {"txtNipPejabat", "111"}});
    const auto& doc = onlyJob().document;
    // Products are numbered per line, here 1 and 2.
    EXPECT_EQ(doc.textsOf("fldIdProduk"), QStringList({"1", "2"}));
    EXPECT_EQ(doc.textsOf("fldSpesifikasi"), QStringList({"Core i5, RAM 8 GB", "500 lembar"}));
    EXPECT_EQ(doc.textsOf("fldTotal"), QStringList({"11,000,000.00", "1,650,000.00"}));

    expectLetter<frmCetakHargaPerkiraanSendiri>("PO-3", {{"txtNamaPejabat", "Agus Salim"}, {"txtNipPejabat", "-"}});
    expectLetter<frmCetakHargaPerkiraanSendiri>("PO-4", {{"txtNamaPejabat", "-"}, {"txtNipPejabat", "-"}});
}

TEST_F(Letters, TheRequestProposal) {
    expectLetter<frmCetakUsulanPermintaanBarang>("PO-1", {{"fldNoOrderIntern", "UPB-1"},
                                                          {"fldRuangan", "Bagian Umum"},
                                                          {"fldRuanganTujuan", "Gudang Farmasi"},
                                                          {"fldPenanggungJawab", "Bambang Sutrisno"},
                                                          {"fldKeteranganLainnya", "Kirim 14 hari"},
                                                          // the first of the two tglkebutuhan columns
                                                          {"fldTglKebutuhan", "20 Maret 2024"},
                                                          {"fldNamaRekanan", "CV Sinar"},
                                                          {"fldTeleponRekanan", "022-777"},
                                                          {"txtNipPetugas", "NIP : 111"},
                                                          {"txtJabatanPetugas", "Kepala Bagian Umum"}});
    // fldTglKebutuhan2 repeats the need date on each line in dd-MM-yyyy form.
    EXPECT_EQ(onlyJob().document.textsOf("fldTglKebutuhan2"), QStringList({"20-03-2024", "20-03-2024"}));

    struct Case {
        const char* order;
        const char* nip;
        const char* position;
    };
    // In this proposal a missing position is empty rather than "-". PO-5 has a position but no
    // NIP.
    for (const Case& c : {Case{"PO-2", "NIP : 222", ""}, Case{"PO-3", "NIP : -", ""}, Case{"PO-4", "NIP : -", ""},
                          Case{"PO-5", "NIP : -", "Kepala Bagian Umum"}})
        expectLetter<frmCetakUsulanPermintaanBarang>(c.order,
                                                     {{"txtNipPetugas", c.nip}, {"txtJabatanPetugas", c.position}});
    // A partner without phone.
    expectLetter<frmCetakUsulanPermintaanBarang>("PO-2", {{"fldTeleponRekanan", "-"}});
}

TEST_F(Letters, TheActivityProposalIsSignedByEmployee41InHisOffice) {
    // The signatory is employee 41 in functional position 733. fldSumTotal, 12,375,000.00, follows
    // the confirmed quantities 2 and 25 and not the ordered lines.
    expectLetter<frmCetakUsulanPelaksanaanKegiatan>("PO-1", {{"fldNoConfirm", "VER-1"},
                                                             {"fldTglConfirm", "08 Maret 2024"},
                                                             {"fldTglKebutuhan", "20 Maret 2024"},
                                                             {"fldSumTotal", "12,375,000.00"},
                                                             {"txtNamaPejabat", "dr. Wulan"},
                                                             {"txtNipPejabat", "414141"},
                                                             {"txtNamaPejabat2", "dr. Wulan"}});
    EXPECT_EQ(onlyJob().document.textsOf("fldQtyKonfirmasi"), QStringList({"2", "25"}));

    struct Case {
        const char* change;
        const char* name;
        const char* nip;
    };
    // Each change alters employee 41 in the database. Position 140 also qualifies him. Any other
    // position, NULL or a renumbered id gives "-" for both name and NIP. A NULL NIP keeps his name
    // and prints "-" for the NIP.
    const std::vector<Case> cases = {
        {"UPDATE pegawai_m SET objectjabatanfungsionalfk = 140 WHERE id = 41", "dr. Wulan", "414141"},
        {"UPDATE pegawai_m SET objectjabatanfungsionalfk = 999 WHERE id = 41", "-", "-"},
        {"UPDATE pegawai_m SET objectjabatanfungsionalfk = NULL WHERE id = 41", "-", "-"},
        {"UPDATE pegawai_m SET id = 4100 WHERE id = 41", "-", "-"},
        {"UPDATE pegawai_m SET nippns = NULL WHERE id = 41", "dr. Wulan", "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        testsupport::exec(c.change);
        // The signatory does not depend on the order.
        for (const char* order : {"PO-1", "PO-4"})
            expectLetter<frmCetakUsulanPelaksanaanKegiatan>(
                order, {{"txtNamaPejabat", c.name}, {"txtNipPejabat", c.nip}, {"txtNamaPejabat2", c.name}});
        // Restores employee 41 before the next case. The first statement only matches after the
        // renumbering case, and the second resets the position and NIP that the other cases
        // change.
        testsupport::exec("UPDATE pegawai_m SET id = 41 WHERE id = 4100;"
                          "UPDATE pegawai_m SET objectjabatanfungsionalfk = 733, nippns = '414141' WHERE id = 41");
    }
}

TEST_F(Letters, TheDeliveryRequestLetter) {
    // The orderer's NIP prints without a prefix. txtNoUrutLogin comes from the order: 5 for PO-1,
    // 12 for PO-5, and empty for the others.
    expectLetter<frmCetakSPPB>("PO-1", {{"txtNamaRsExternal", "Rsud Velmara"},
                                        {"txtNamaRsExternal2", "Rsud Velmara"},
                                        {"fldNoOrder", "SPPB-1"},
                                        {"fldKeperluan", "Penggantian"},
                                        {"fldNoKontrak", "SPK-1"},
                                        {"fldNoOrderRfq", "RFQ-1"},
                                        {"fldNamaSales", "Budi Sales"},
                                        {"fldAlamatTujuan", "Gudang Umum"},
                                        {"txtNoUrutLogin", "5"},
                                        {"txtNamaPemesan", "Bambang Sutrisno"},
                                        {"txtNipPemesan", "111"},
                                        {"txtJabatanPemesan", "Pejabat Pembuat Komitmen"},
                                        {"txtTerbilang", "# DUA BELAS JUTA ENAM RATUS LIMA PULUH RIBU  RUPIAH #"}});
    EXPECT_EQ(onlyJob().document.textsOf("fldTotal"), QStringList({"11,000,000.00", "1,650,000.00"}));

    struct Case {
        const char* order;
        Texts texts;
    };
    // A missing position or NIP prints "-", but a missing txtNoUrutLogin stays empty.
    const std::vector<Case> cases = {
        {"PO-2", {{"txtNoUrutLogin", ""}, {"txtNamaPemesan", "Rina Marlina"}, {"txtNipPemesan", "222"},
                  {"txtJabatanPemesan", "-"}}},
        {"PO-3", {{"txtNoUrutLogin", ""}, {"txtNipPemesan", "-"}}},
        {"PO-4", {{"txtNoUrutLogin", ""}, {"txtNamaPemesan", "-"}, {"txtNipPemesan", "-"},
                  {"txtJabatanPemesan", "-"}}},
        {"PO-5", {{"txtNoUrutLogin", "12"}}},
    };
    for (const Case& c : cases)
        expectLetter<frmCetakSPPB>(c.order, c.texts);
}

} // namespace
} // namespace logisticstest
