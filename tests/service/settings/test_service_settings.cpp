/*
 * Tests of the settings service, run against the fixture's application file: plain values kept up
 * to a tilde, secrets written in a protected form and read back, the per-user printer store in its
 * own INI file, and the fixed list of job kinds a dialog offers. Each test writes a file first and
 * then reads through the service, so what is in the file decides each expected value.
 */
#include "common/error/ComError.h"
#include "platform/desktop/DataProtection.h"
#include "service/settings/JobKinds.h"
#include "service/settings/SavetoFile.h"
#include "service/settings/UserStore.h"
#include "tests/service/settings/SettingsFixture.h"

#include <QSet>
#include <QSettings>

using namespace service::settings;

class ServiceSettings : public SettingsFixture {};

TEST_F(ServiceSettings, AbsentKeysGiveTheDefaultAndStoredOnesTheirText) {
    EXPECT_EQ(ServiceSetting("AllowedOrigin", "*"), "*") << "no file";
    // The section and key are written in lower case but looked up in mixed case, so matching
    // ignores case. The text before the tilde is the value, a value with no tilde reads as absent
    // (the default), and "~" alone is an empty value.
    put(appFile(), "[service]\nallowedorigin=https://his.rs.local~ comment\nNoTilde=abc\nBlank=~\n");
    EXPECT_EQ(ServiceSetting("AllowedOrigin", "*"), "https://his.rs.local");
    EXPECT_EQ(ServiceSetting("NoTilde", "dflt"), "dflt");
    EXPECT_EQ(ServiceSetting("Blank", "dflt"), "");
    EXPECT_EQ(ServiceSetting("Missing", "dflt"), "dflt");
}

TEST_F(ServiceSettings, SecretsAreStoredProtectedAndPlainOnesStillWork) {
    WriteServiceSetting("ViewerPassword", "rahasia", true);
    const QByteArray file = contentOf(appFile());
    EXPECT_FALSE(file.contains("rahasia"));
    // A protected value carries the "sodium:" prefix and the plain text never reaches the file,
    // while ServiceSecret still returns an unprefixed value as it stands.
    EXPECT_TRUE(file.contains("ViewerPassword=sodium:"));
    EXPECT_EQ(ServiceSecret("ViewerPassword", "x"), "rahasia");
    WriteServiceSetting("PlainPassword", "typed by hand");
    EXPECT_EQ(ServiceSecret("PlainPassword", "x"), "typed by hand");
    EXPECT_EQ(ServiceSecret("Absent", "default"), "default");
    // A "sodium:" value that cannot be unprotected throws ComError rather than falling back to the
    // default.
    put(appFile(), "[Service]\nBroken=sodium:AAAA~\n");
    EXPECT_THROW(ServiceSecret("Broken", "x"), common::ComError);
}

TEST(UserStore, RemembersOnePrinterAndReadsEmptyWhenAbsent) {
    QTemporaryDir dir;
    const QString file = dir.filePath("VORTA.conf");
    SetUserStoreFile(file);
    EXPECT_EQ(ReadUserPrinter(), "");
    WriteUserPrinter("EPSON L3110 Series");
    EXPECT_EQ(ReadUserPrinter(), "EPSON L3110 Series");
    // A separate QSettings on the same file shows that the printer is kept under key cboPrinter of
    // group SettingPrinter.
    QSettings independent(file, QSettings::IniFormat);
    EXPECT_EQ(independent.value("SettingPrinter/cboPrinter").toString(), "EPSON L3110 Series");
    WriteUserPrinter("");
    EXPECT_EQ(ReadUserPrinter(), "");
    // Resetting to an empty path keeps later tests from using this file after the QTemporaryDir
    // removes its folder.
    SetUserStoreFile({});
}

TEST(JobKinds, SixtyOneDistinctKindsInTheDialogsOrder) {
    const QStringList& kinds = OfferedJobKinds();
    ASSERT_EQ(kinds.size(), 61);
    // A set built from the list has 61 members only when no kind is listed twice.
    EXPECT_EQ(QSet<QString>(kinds.begin(), kinds.end()).size(), 61);
    EXPECT_EQ(kinds.first(), "Billing");
    EXPECT_EQ(kinds.at(5), "Logistik_A4");
    EXPECT_EQ(kinds.at(14), "Kwitansi");
    EXPECT_EQ(kinds.at(44), "EMR-TidakanAnastesiUmum");
    EXPECT_EQ(kinds.last(), "BuktiIurPasien");
    EXPECT_TRUE(kinds.contains("Tracer2"));
    EXPECT_FALSE(kinds.contains("cetakHasilPemeriksaan")) << "read by documents, not offered";
}
