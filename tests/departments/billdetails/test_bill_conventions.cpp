// What the bill windows share: amount texts and words, the
// "TOTALTOTALTOTAL" test, and the one-address query.
#include "departments/billdetails/BillConventions.h"
#include "service/db/Koneksi.h"
#include "tests/departments/billdetails/BillTestSupport.h"

#include <QLocale>

namespace {

// amountText writes "Rp. " and two decimals in the default locale's separators. amountWords puts
// the rupiah words between "# " and " #". A negative amount gives "#  #", and 1e15 gives the
// length notice.
TEST(BillConventions, AmountTextsAndWords) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    struct Case {
        double amount;
        const char* text;
        const char* words;
    };
    const Case cases[] = {
        {0, "Rp. 0.00", "#  RUPIAH #"},
        {250000, "Rp. 250,000.00", "# DUA RATUS LIMA PULUH RIBU  RUPIAH #"},
        {2500.5, "Rp. 2,500.50", "# DUA RIBU LIMA RATUS  KOMA LIMA  RUPIAH #"},
        // A negative amount has no words, and no message box waits for anyone.
        {-500, "Rp. -500.00", "#  #"},
        {1e15, "Rp. 1,000,000,000,000,000.00", "# (maksimal 15 digit) #"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(billdetails::amountText(c.amount), c.text);
        EXPECT_EQ(billdetails::amountWords(c.amount), c.words);
    }
    // The workstation's separators.
    QLocale::setDefault(QLocale(QLocale::Indonesian, QLocale::Indonesia));
    // Only the figures follow the locale: the words for 2500.5 stay the same under the Indonesian
    // locale.
    EXPECT_EQ(billdetails::amountText(1234567.5), "Rp. 1.234.567,50");
    EXPECT_EQ(billdetails::amountWords(2500.5), "# DUA RIBU LIMA RATUS  KOMA LIMA  RUPIAH #");
    // Puts back the C locale so later tests do not see the Indonesian default.
    QLocale::setDefault(QLocale::c());
}

TEST(BillConventions, AmountOfAMissingValueIsZero) {
    // A null QVariant, a null double and a text that is no number all count as 0; a numeric text
    // is parsed.
    EXPECT_EQ(billdetails::amountOf(QVariant()), 0);
    EXPECT_EQ(billdetails::amountOf(QVariant(QMetaType(QMetaType::Double))), 0);
    EXPECT_EQ(billdetails::amountOf(QStringLiteral("abc")), 0);
    EXPECT_EQ(billdetails::amountOf(QStringLiteral("12.5")), 12.5);
}

TEST(BillConventions, TotalTotalTotalIsExact) {
    // The match is exact and case-sensitive: lower case, a leading blank or a shorter text all
    // fail.
    EXPECT_TRUE(billdetails::isTotalTotalTotal("TOTALTOTALTOTAL"));
    for (const QString other : {"totaltotaltotal", "", " TOTALTOTALTOTAL", "TOTALTOTAL"})
        EXPECT_FALSE(billdetails::isTotalTotalTotal(other)) << other.toStdString();
}

class PatientAddress : public billtest::BillTest {};

TEST_F(PatientAddress, OneRowPerRegistrationWhateverTheAddresses) {
    // Patient 91 has two enabled addresses, 902 and 903, and a disabled one, 901. Patient 92 has
    // none. 903 is inserted first, so the order of insertion would not pick 902.
    testsupport::exec(R"sql(
INSERT INTO pasien_m (id, nocm, namapasien) VALUES (91, '00099991', 'Dua Alamat'), (92, '00099992', 'Tanpa Alamat');
INSERT INTO alamat_m (id, nocmfk, alamatlengkap, statusenabled) VALUES
  (903, 91, 'Jl. Kantor 3', true), (901, 91, 'Jl. Lama 1', false), (902, 91, 'Jl. Rumah 2', true);
INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk) VALUES ('PD91', '2409900001', 91), ('PD92', '2409900002', 92);
)sql");
    struct Case {
        QString noreg;
        QString address;
    };
    // Each registration yields exactly one row: of the two enabled addresses, the one with the
    // lower id, and an empty text when there is none.
    for (const Case& c : {Case{"2409900001", "Jl. Rumah 2"}, Case{"2409900002", ""}}) {
        service::db::OpenRs5(billdetails::kPatientAddressSql, {c.noreg});
        ASSERT_EQ(service::db::Rs5.RecordCount(), 1) << c.noreg.toStdString();
        EXPECT_EQ(service::db::Rs5.Text("alamat"), c.address);
    }
}

} // namespace
