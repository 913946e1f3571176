// The payment order, for the services of a bill, the prescriptions of a
// registration and an over-the-counter sale.
#include "departments/cashier/frmSuratPerintahBayar.h"
#include "tests/departments/cashier/test_documents_fixture.h"

namespace cashierdocs {
namespace {

using report_window::defaultInstance;
using report_window::lastOutcome;

class SuratPerintahBayar : public DocumentTest {
protected:
    // Prints through the default window instance with the fixed user "kasir01", which is why the
    // operator texts expect that name. The call is wrapped in beginCall and endRequest so each
    // print is recorded as one request; view defaults to "false", which prints instead of
    // previewing.
    void print(QString key, QString kind, QString view = "false") {
        QString user = "kasir01";
        report_window::beginCall();
        defaultInstance<frmSuratPerintahBayar>().Cetak(key, kind, user, view);
        endRequest();
    }

    // "product | quantity | amount" of every line, sorted: the queries order nothing.
    QStringList lines() {
        // Reads the document of the job this print recorded. The three field lists are taken
        // separately and then paired by index.
        const auto& doc = onlyJob().document;
        const QStringList products = doc.textsOf("fldNamaProduk"), quantities = doc.textsOf("fldJumlah"),
                          totals = doc.textsOf("fldTotal");
        QStringList out;
        // The loop runs over the product names, and value(i) yields an empty string where the
        // quantity or amount list is shorter, so uneven lists do not go out of range.
        for (int i = 0; i < products.size(); ++i)
            out << products[i] + " | " + quantities.value(i) + " | " + totals.value(i);
        out.sort();
        return out;
    }
};

TEST_F(SuratPerintahBayar, ServicesOfABill) {
    // The kind "LAYANAN" makes the key a bill number, and the bill's services are grouped into
    // lines.
    print("SPB2403000001", "LAYANAN");
    EXPECT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
    // A direct print of a delivered payment order goes to the "Spb" printer.
    EXPECT_EQ(onlyJob().printer, "Spb");
    // Two equal consultations in one room count their quantity once and both amounts;
    // drug lines of different quantities add up into the one drugs line.
    EXPECT_EQ(lines(), QStringList({"Pelayanan Obat/Alkes Farmasi | 5 | 14,600.00",
                                    "Pelayanan Tindakan Rawat Jalan | 1 | 200,000.00"}));
    // The grand total 214,600.00 is the two lines above added up (14,600 + 200,000). Since it
    // already sits on a hundred, the rounding is 0 and the rounded total is the same. The patient
    // name carries a trailing space after the sex letter.
    expectTexts(onlyJob().document, {{"txtNamaRs", "Rumah Sakit Umum Daerah Velmara"},
                                     {"txtKota", "Velmara"},
                                     {"txtNoStruk", "SPB2403000001"},
                                     {"txtNoCm", "00020002"},
                                     {"txtNamaPasien", "Joko Susilo (L) "},
                                     {"txtTglLahir", "01-07-1975"},
                                     {"txtTglRegistrasi", "08-03-2024"},
                                     {"txtDepartemen", "Rawat Jalan"},
                                     {"txtRuangan", "Poli Penyakit Dalam"},
                                     {"txtKelas", "Kelas I"},
                                     {"txtOperator", "kasir01"},
                                     {"txtOperator2", "kasir01"},
                                     {"txtDepo", "-"},
                                     {"fldGrandTotal", "214,600.00"},
                                     {"txtPembulatan", "0"},
                                     {"txtTotalBulat", "Rp. 214,600.00"},
                                     {"txtVersi", kVersion}});
}

TEST_F(SuratPerintahBayar, PrescriptionsOfARegistration) {
    // With "RESEP" the key is a registration number with no prefix, and each prescribed product
    // gets its own line.
    print("2403000005", "RESEP");
    EXPECT_EQ(lines(), QStringList({"Paracetamol 500 mg | 10 | 5,000.00"}));
    // txtNoStruk echoes the key given. Prescriptions name their pharmacy depot, where a bill's
    // services print "-".
    expectTexts(onlyJob().document, {{"txtNoStruk", "2403000005"},
                                     {"txtDepo", "Apotek Rawat Jalan"},
                                     {"txtPembulatan", "0"},
                                     {"txtTotalBulat", "Rp. 5,000.00"}});
}

TEST_F(SuratPerintahBayar, OverTheCounterSales) {
    // With "OBAT" the key is a sale. txtNoStruk shows the sale's own number, not the key that was
    // passed.
    print("SALE-OB", "OBAT");
    EXPECT_EQ(lines(), QStringList({"Pelayanan Obat/Alkes Farmasi | 3 | 5,500.00"}));
    expectTexts(onlyJob().document, {{"txtNoStruk", "OB2403000007"},
                                     {"txtNoCm", "INT-77"},
                                     {"txtNamaPasien", "Pembeli Umum"},
                                     {"txtTglRegistrasi", "10-03-2024"},
                                     {"txtTglLahir", "11-03-2024"},
                                     {"txtRuangan", "-"},
                                     {"txtDepartemen", "-"},
                                     {"txtKelas", "NON KELAS"},
                                     {"txtDepo", "Apotek Rawat Jalan"},
                                     {"fldKelompokPasien", "Umum/Pribadi"},
                                     {"txtPembulatan", "0"},
                                     {"txtTotalBulat", "Rp. 5,500.00"}});

    // Clears the first print's job so onlyJob sees only the second one.
    recorder.clear();
    // An empty kind still finds the sale but lists each product on its own line instead of the
    // single drugs line, and prints no depot.
    print("SALE-NL", "");
    EXPECT_EQ(lines(),
              QStringList({"Amoxicillin 500 mg | 1 | 2,000.00", "Paracetamol 500 mg | 1 | 1,000.00"}));
    expectTexts(onlyJob().document, {{"txtDepo", "-"}});
}

TEST_F(SuratPerintahBayar, TheTotalIsRaisedToTheNextHundred) {
    struct Case {
        QString sale, rounding, total;
    };
    // Each total is first made a whole number, then raised to the next hundred, and the rounding
    // is the difference. SALE-R1 goes 149.6 to 150 to 200, a rounding of 50. SALE-R3 sits on 300
    // exactly and gets 0. SALE-R4's 93 implies a whole total of 7, raised to 100.
    const Case cases[] = {
        {"SALE-R1", "50", "Rp. 200.00"}, // 149.6 becomes 150
        {"SALE-R2", "50", "Rp. 300.00"}, // 250.5 becomes 250
        {"SALE-R3", "0", "Rp. 300.00"},
        {"SALE-R4", "93", "Rp. 100.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sale.toStdString());
        recorder.clear();
        // The kind "-" is not one of the named kinds, so the key is looked up as a sale.
        print(c.sale, "-");
        expectTexts(onlyJob().document, {{"txtPembulatan", c.rounding}, {"txtTotalBulat", c.total}});
    }
}

TEST_F(SuratPerintahBayar, AKindInOtherCaseIsASaleKeyAndMatchesNothing) {
    // Kinds are compared case-sensitively. "layanan" and "Resep" fall through to the sale lookup
    // with keys that are no sale. A document is still delivered, with no lines, a blank number and
    // a zero total.
    for (const QString kind : {"layanan", "Resep"}) {
        SCOPED_TRACE(kind.toStdString());
        recorder.clear();
        print(kind == "layanan" ? "SPB2403000001" : "2403000005", kind);
        EXPECT_TRUE(lastOutcome().delivered);
        EXPECT_TRUE(lines().isEmpty());
        expectTexts(onlyJob().document, {{"txtNamaRs", "Rumah Sakit Umum Daerah Velmara"},
                                         {"txtNoStruk", ""},
                                         {"txtPembulatan", "0"},
                                         {"txtTotalBulat", "Rp. 0.00"}});
    }
}

TEST_F(SuratPerintahBayar, PreviewPreselectsTheBillDetailsPrinter) {
    // With view "true" nothing is printed. One preview opens with "Rincian" preselected, unlike
    // "Spb", the printer of a direct print.
    print("SPB2403000001", "LAYANAN", "true");
    EXPECT_TRUE(recorder.jobs().isEmpty());
    ASSERT_EQ(previews<frmSuratPerintahBayar>().size(), 1);
    EXPECT_EQ(previews<frmSuratPerintahBayar>()[0]->cboPrinter().currentText(), "Rincian");
    EXPECT_EQ(previews<frmSuratPerintahBayar>()[0]->windowTitle(), "Halvenor");
}

} // namespace
} // namespace cashierdocs
