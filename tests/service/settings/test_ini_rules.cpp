/*
 * Pins the rules of the settings readers and writers against files written by the fixture.
 * ReadIniDrive and ReadIniApp do the same section and key lookup in the drive and app Setting.ini;
 * a value counts only up to its first tilde within 199 characters, and where there is none the
 * drive reader returns an empty string while the app reader throws ComError 5. Writes add the
 * tilde, replace a key whatever its case, refuse input that would break the file and fail
 * silently. The last test calls readProfileString and writeProfileString directly.
 */
#include "common/error/ComError.h"
#include "service/settings/IniFile.h"
#include "service/settings/SavetoFile.h"
#include "tests/service/settings/SettingsFixture.h"

#include <QDateTime>

using namespace service::settings;

namespace {

const QByteArray k200 = QByteArray(198, 'p') + "~"; // "~" is the 199th character: seen
const QByteArray k201 = QByteArray(199, 'p') + "~"; // "~" is the 200th character: cut off

// The two results differ only in rows where no tilde-ended value is found.
struct ReadCase {
    const char* name;
    const char* file; // nullptr: no file at all
    const char* section;
    const char* key;
    const char* driveResult; // what ReadIniDrive gives
    const char* appResult;   // what ReadIniApp gives; nullptr = error 5
};

// CRLF lines with a comment, blanks around key and value, a repeated key, a commented key, another
// section in between and a second section with the same name in other case; every read row uses
// this same text.
QByteArray sample() {
    return "; printers of this workstation\r\n"
           "[Printer]\r\n"
           "Kwitansi=EPSON LX-310~\r\n"
           "  labelfarmasi  =  Zebra GK420~  \r\n"
           "Billing=HP LaserJet~ set by IT, 2023\r\n"
           "Tracer1=~\r\n"
           "Tracer1=second line ignored~\r\n"
           "GelangPasien=no tilde here\r\n"
           "Multi=a~b~c\r\n"
           "Long=" +
           k200 +
           "\r\n"
           "TooLong=" +
           k201 +
           "\r\n"
           "Empty=\r\n"
           ";Commented=ghost~\r\n"
           "[Koneksi]\r\n"
           "a=db.local~\r\n"
           "[printer]\r\n"
           "Later=from a second section of the same name~\r\n";
}

} // namespace

class IniRules : public SettingsFixture {};

// Both files get the same sample, so each row checks the two readers on identical input.
TEST_F(IniRules, ReadsFollowTheProfileFileRulesInBothFiles) {
    // The Long value up to its tilde: 198 characters.
    const std::string long198(198, 'p');
    const ReadCase cases[] = {
        {"exact key", "S", "Printer", "Kwitansi", "EPSON LX-310", "EPSON LX-310"},
        {"key in other case", "S", "Printer", "KWITANSI", "EPSON LX-310", "EPSON LX-310"},
        {"section in other case", "S", "PRINTER", "kwitansi", "EPSON LX-310", "EPSON LX-310"},
        {"lower-case key in the file, blanks around", "S", "Printer", "LabelFarmasi", "Zebra GK420",
         "Zebra GK420"},
        {"words after the tilde", "S", "Printer", "Billing", "HP LaserJet", "HP LaserJet"},
        {"value only a tilde", "S", "Printer", "Tracer1", "", ""},
        {"value without tilde", "S", "Printer", "GelangPasien", "", nullptr},
        {"first tilde wins", "S", "Printer", "Multi", "a", "a"},
        {"tilde at character 199", "S", "Printer", "Long", long198.c_str(), long198.c_str()},
        {"tilde beyond character 199", "S", "Printer", "TooLong", "", nullptr},
        {"empty value", "S", "Printer", "Empty", "", nullptr},
        {"commented line", "S", "Printer", "Commented", "", nullptr},
        {"missing key", "S", "Printer", "CetakAntrian", "", nullptr},
        {"key of another section", "S", "Printer", "a", "", nullptr},
        {"missing section", "S", "Nothing", "Kwitansi", "", nullptr},
        {"only the first of two same-named sections", "S", "Printer", "Later", "", nullptr},
        {"missing file", nullptr, "Printer", "Kwitansi", "", nullptr},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(appFile());
        QFile::remove(driveFile());
        if (c.file) {
            put(appFile(), sample());
            put(driveFile(), sample());
        }
        EXPECT_EQ(ReadIniDrive("Setting.ini", c.section, c.key).toStdString(), c.driveResult);
        if (c.appResult) {
            EXPECT_EQ(ReadIniApp("Setting.ini", c.section, c.key).toStdString(), c.appResult);
        } else {
            // These rows must throw; returning at all fails the row.
            try {
                ReadIniApp("Setting.ini", c.section, c.key);
                ADD_FAILURE() << "ReadIniApp did not fail";
            } catch (const common::ComError& e) {
                EXPECT_EQ(e.number, 5);
            }
        }
    }
}

TEST_F(IniRules, TheTwoFunctionsReadTheirOwnFile) {
    put(driveFile(), "[Printer]\nKwitansi=drive printer~\n");
    put(appFile(), "[Printer]\nKwitansi=app printer~\n");
    EXPECT_EQ(ReadIniDrive("Setting.ini", "Printer", "Kwitansi"), "drive printer");
    EXPECT_EQ(ReadIniApp("Setting.ini", "Printer", "Kwitansi"), "app printer");
    EXPECT_EQ(DriveSettingsPath("Setting.ini"), driveFile());
    EXPECT_EQ(AppSettingsPath("Setting.ini"), appFile());
}

// No read is served from an earlier one: rewrites that keep the size, rewrites within one tick of
// the file time and a file whose time was moved an hour back must each be seen on the next read.
TEST_F(IniRules, EveryReadGoesToTheFile) {
    put(driveFile(), "[Printer]\nKwitansi=first~\n");
    EXPECT_EQ(ReadIniDrive("Setting.ini", "Printer", "Kwitansi"), "first");
    put(driveFile(), "[Printer]\nKwitansi=edited by hand~\n");
    EXPECT_EQ(ReadIniDrive("Setting.ini", "Printer", "Kwitansi"), "edited by hand");
    // Edits in place that keep the size, within one tick of the file clock.
    put(driveFile(), "[Printer]\nKwitansi=edited by HAND~\n");
    EXPECT_EQ(ReadIniDrive("Setting.ini", "Printer", "Kwitansi"), "edited by HAND");

    // A file that has not changed for an hour, read, then edited in place with the same size.
    const auto settle = [&] {
        QFile f(driveFile());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    };
    settle();
    EXPECT_EQ(ReadIniDrive("Setting.ini", "Printer", "Kwitansi"), "edited by HAND");
    EXPECT_EQ(ReadIniDrive("Setting.ini", "Printer", "Kwitansi"), "edited by HAND");
    put(driveFile(), "[Printer]\nKwitansi=EDITED by hand~\n");
    EXPECT_EQ(ReadIniDrive("Setting.ini", "Printer", "Kwitansi"), "EDITED by hand");
    settle();
    EXPECT_EQ(ReadIniDrive("Setting.ini", "Printer", "Kwitansi"), "EDITED by hand");
    // A write through the API is read back at once as well.
    WriteIniDrive("Setting.ini", "Printer", "Kwitansi", "EDITED BY HAND");
    EXPECT_EQ(ReadIniDrive("Setting.ini", "Printer", "Kwitansi"), "EDITED BY HAND");
    QFile::remove(driveFile());
    // Once the file is removed, the drive reader returns empty again.
    EXPECT_EQ(ReadIniDrive("Setting.ini", "Printer", "Kwitansi"), "");
}

// Writes create a missing file with the section header and LF line ends, and the app reader then
// finds the value.
TEST_F(IniRules, WritesCreateTheFileAndAppendTheTilde) {
    ASSERT_FALSE(QFile::exists(driveFile()));
    WriteIniDrive("Setting.ini", "Printer", "Kwitansi", "EPSON LX-310");
    EXPECT_EQ(contentOf(driveFile()), "[Printer]\nKwitansi=EPSON LX-310~\n");
    WriteIniApp("Setting.ini", "Koneksi", "a", "10.0.0.5");
    EXPECT_EQ(contentOf(appFile()), "[Koneksi]\na=10.0.0.5~\n");
    EXPECT_EQ(ReadIniApp("Setting.ini", "Koneksi", "a"), "10.0.0.5");
    WriteIniDrive("Setting.ini", "Printer", "Empty", "");
    EXPECT_EQ(ReadIniDrive("Setting.ini", "Printer", "Empty"), "");
}

// The existing key keeps its lower-case spelling and the file keeps its CRLF ends; a new key goes
// at the end of its section, before the blank line, and a new section is added after a blank line.
TEST_F(IniRules, WritesReplaceTheKeyWithoutRegardToCaseAndKeepTheRestOfTheFile) {
    put(driveFile(),
        "; kept comment\r\n[printer]\r\nkwitansi=old~\r\nBilling=HP~\r\n\r\n[Other]\r\nx=1~\r\n");
    WriteIniDrive("Setting.ini", "Printer", "KWITANSI", "new one");
    WriteIniDrive("Setting.ini", "Printer", "LabelPasien", "Zebra");
    WriteIniDrive("Setting.ini", "Third", "k", "v");
    EXPECT_EQ(contentOf(driveFile()),
              "; kept comment\r\n[printer]\r\nkwitansi=new one~\r\nBilling=HP~\r\nLabelPasien=Zebra~\r\n\r\n"
              "[Other]\r\nx=1~\r\n\r\n[Third]\r\nk=v~\r\n");
    EXPECT_EQ(ReadIniDrive("Setting.ini", "Printer", "Kwitansi"), "new one");
}

// A value with a newline, a key with "=", a section with "]" and an empty key are each refused,
// and the file stays byte for byte as it was.
TEST_F(IniRules, WritesThatWouldBreakTheFileAreRefusedAndLeaveItAsItWas) {
    const QByteArray before = "[Printer]\nKwitansi=EPSON~\n";
    put(driveFile(), before);
    WriteIniDrive("Setting.ini", "Printer", "Kwitansi", "EPSON\n[Koneksi]\na=evil");
    WriteIniDrive("Setting.ini", "Printer", "Kw=x", "y");
    WriteIniDrive("Setting.ini", "Pri]nter", "k", "y");
    WriteIniDrive("Setting.ini", "Printer", "", "y");
    EXPECT_EQ(contentOf(driveFile()), before);
}

TEST_F(IniRules, AFailedWriteGoesUnnoticedAndChangesNothing) {
    // The drive root now names a folder that does not exist, so the write cannot succeed; it must
    // not throw, and a read finds nothing.
    platform::desktop::setDriveRoot(drive.filePath("no/such/folder"));
    EXPECT_NO_THROW(WriteIniDrive("Setting.ini", "Printer", "Kwitansi", "x"));
    EXPECT_EQ(ReadIniDrive("Setting.ini", "Printer", "Kwitansi"), "");
}

// The byte order mark is skipped, section and key match in any case and blanks around "=" are
// dropped; the default buffer returns 199 of the 250 characters, a buffer of 11 returns 10, and a
// missing key or file gives the default.
TEST(ProfileString, BufferCutsAndDefaults) {
    QTemporaryDir dir;
    const QString path = dir.filePath("p.ini");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\xEF\xBB\xBF[S]\nk = " + QByteArray(250, 'z') + "\n");
    f.close();
    EXPECT_EQ(readProfileString(path, "s", "K", "Empty").size(), 199);
    EXPECT_EQ(readProfileString(path, "s", "K", "Empty", 11), QString(10, 'z'));
    EXPECT_EQ(readProfileString(path, "s", "missing", "Empty"), "Empty");
    EXPECT_EQ(readProfileString(dir.filePath("none.ini"), "s", "k", "Empty"), "Empty");
    // The value is written without blanks around "=", while the key keeps its spelling from the
    // file and the byte order mark stays.
    ASSERT_TRUE(writeProfileString(path, "S", "k", "short"));
    QFile back(path);
    ASSERT_TRUE(back.open(QIODevice::ReadOnly));
    EXPECT_EQ(back.readAll(), "\xEF\xBB\xBF[S]\nk=short\n") << "byte-order mark and key spelling kept";
}
