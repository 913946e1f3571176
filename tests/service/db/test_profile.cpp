/*
 * Tests LoadProfile, which reads the enabled profile_m row into the record that HospitalProfile
 * returns. Null optional columns become "-" and empty strings stay empty. Phone, fax, website and
 * email get their label in front. AddressLine joins the address, postal code, phone line and fax
 * line. Each test starts from an empty table. A load that fails throws a ComError and keeps the
 * record from the last good load.
 */
#include "common/error/ComError.h"
#include "service/db/HospitalProfile.h"
#include "tests/service/db/DbFixture.h"

using namespace service::db;

class Profile : public DbFixture {
protected:
    // The guard keeps SetUp from touching the database when none is reachable; the test bodies
    // then stop at REQUIRE_DATABASE.
    void SetUp() override {
        DbFixture::SetUp();
        if (testsupport::databaseAvailable()) testsupport::exec("DELETE FROM profile_m");
    }
};

TEST_F(Profile, EveryFieldFollowsItsRule) {
    REQUIRE_DATABASE();
    connectShared();
    struct Case {
        const char* name;
        const char* insert;
        // Listed in ProfileRecord member order, as filled by aggregate initialisation, so a value
        // in the wrong slot is caught by the field-by-field checks below.
        ProfileRecord expected;
    };
    const Case cases[] = {
        {"every column filled",
         "INSERT INTO profile_m VALUES (1, true, 'RSUD Sehat', 'Rumah Sakit Umum Daerah Sehat', 'PEMERINTAH "
         "KOTA X', "
         "'Jl. Merdeka 1', '(021) 555', '(021) 556', 'rsud.go.id', '12345', 'info@rsud.go.id', 'Bandung', "
         "'Tipe B', '3273001')",
         {"RSUD Sehat", "Rumah Sakit Umum Daerah Sehat", "PEMERINTAH KOTA X", "Jl. Merdeka 1",
          "Tlpn. (021) 555", "Fax. (021) 556", "Website rsud.go.id", "12345", "Email. info@rsud.go.id",
          "Bandung", "3273001", "Tipe B", "Jl. Merdeka 1 Kode Pos : 12345 Tlpn. (021) 555 Fax. (021) 556"}},
        {"every optional column null",
         "INSERT INTO profile_m (id, statusenabled, namaexternal, namalengkap) VALUES (1, true, 'RS', 'RS "
         "Lengkap')",
         {"RS", "RS Lengkap", "-", "-", "Tlpn. -", "Fax. -", "Website -", "-", "Email. -", "-", "-", "-",
          "- Kode Pos : - Tlpn. - Fax. -"}},
        {"empty texts stay empty, only nulls become -",
         "INSERT INTO profile_m VALUES (1, true, '', '', '', '', '', NULL, '', '', '', '', '', '')",
         {"", "", "", "", "Tlpn. ", "Fax. -", "Website ", "", "Email. ", "", "", "",
          " Kode Pos :  Tlpn.  Fax. -"}},
        {"a disabled row is passed over",
         "INSERT INTO profile_m (id, statusenabled, namaexternal, namalengkap, fixedphone) VALUES "
         "(1, false, 'Lama', 'Lama', '1'), (2, true, 'Baru', 'Baru Lengkap', NULL)",
         {"Baru", "Baru Lengkap", "-", "-", "Tlpn. -", "Fax. -", "Website -", "-", "Email. -", "-", "-", "-",
          "- Kode Pos : - Tlpn. - Fax. -"}},
    };
    // Each case clears and refills the table, so one case's rows never reach the next. The
    // disabled-row case shows that a row with statusenabled false is skipped, even when it comes
    // first by id.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::exec("DELETE FROM profile_m");
        testsupport::exec(c.insert);
        // The record is read back through HospitalProfile after each load, so these checks see
        // what the rest of the program would see.
        LoadProfile();
        const ProfileRecord& p = HospitalProfile();
        const ProfileRecord& e = c.expected;
        EXPECT_EQ(p.ExternalName, e.ExternalName);
        EXPECT_EQ(p.FullName, e.FullName);
        EXPECT_EQ(p.GovernmentName, e.GovernmentName);
        EXPECT_EQ(p.Address, e.Address);
        EXPECT_EQ(p.PhoneLine, e.PhoneLine);
        EXPECT_EQ(p.FaxLine, e.FaxLine);
        EXPECT_EQ(p.WebsiteLine, e.WebsiteLine);
        EXPECT_EQ(p.PostalCode, e.PostalCode);
        EXPECT_EQ(p.EmailLine, e.EmailLine);
        EXPECT_EQ(p.City, e.City);
        EXPECT_EQ(p.HospitalCode, e.HospitalCode);
        EXPECT_EQ(p.HospitalClass, e.HospitalClass);
        // In the empty-text case, AddressLine is "" + " Kode Pos : " + "" + " Tlpn. " + " Fax. -",
        // giving " Kode Pos :  Tlpn.  Fax. -". Only the null fax column turns into "-".
        EXPECT_EQ(p.AddressLine, e.AddressLine);
    }
    // Confirms that the recorded query text names profile_m, so the record came from that table.
    EXPECT_TRUE(SqlText.contains("profile_m"));
}

TEST_F(Profile, FailsWithoutAnEnabledRowANameOrAConnection) {
    REQUIRE_DATABASE();
    connectShared();
    // A good row is loaded first so each failing case below can check that the earlier record
    // survives.
    testsupport::exec("INSERT INTO profile_m (id, statusenabled, namaexternal, namalengkap) VALUES (9, true, "
                      "'Tetap', 'Tetap')");
    LoadProfile();
    struct Case {
        const char* name;
        const char* rows;
        long error;
    } cases[] = {
        {"no row", "", 3021},
        {"only a disabled row",
         "INSERT INTO profile_m (id, statusenabled, namaexternal, namalengkap) VALUES (1, false, 'a', 'b')",
         3021},
        {"null external name", "INSERT INTO profile_m (id, statusenabled, namalengkap) VALUES (1, true, 'b')",
         94},
        {"null full name", "INSERT INTO profile_m (id, statusenabled, namaexternal) VALUES (1, true, 'a')",
         94},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::exec("DELETE FROM profile_m");
        // An empty rows string means the table is left empty for the "no row" case.
        if (*c.rows) testsupport::exec(c.rows);
        try {
            LoadProfile();
            ADD_FAILURE() << "no error";
        } catch (const common::ComError& e) {
            EXPECT_EQ(e.number, c.error);
        }
        // Holds for the error 3021 cases and the error 94 cases alike. The record is replaced only
        // after a read succeeds.
        EXPECT_EQ(HospitalProfile().ExternalName, "Tetap") << "a failed read leaves the letterhead as it was";
    }
    // With the connection closed, the load reports error 3709 rather than either of the row
    // errors.
    CloseConnection();
    try {
        LoadProfile();
        ADD_FAILURE() << "no error with the connection closed";
    } catch (const common::ComError& e) {
        EXPECT_EQ(e.number, 3709);
    }
}
