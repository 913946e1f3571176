/*
 * Checks protect, unprotect and isProtected against a key file that each test points into its own
 * temporary folder through setKeyFilePath, clearing the path again afterwards. Protected values
 * must carry the "sodium:" prefix, hide the secret, differ on every call for the same text and
 * come back unchanged. Text without the exact prefix passes through without a key. The key file is
 * made only on first use, with mode 0600 and 32 bytes, and is then kept. A wrong key, a damaged
 * value or a damaged key file must raise ComError.
 */
#include "common/error/ComError.h"
#include "platform/desktop/DataProtection.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace platform::desktop;

namespace {

class DataProtectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The conf/printvb folders do not exist yet in the fresh temporary folder, so the first
        // protect must create the whole path before writing the key.
        keyFile = dir.filePath("conf/printvb/data-protection.key");
        setKeyFilePath(keyFile);
    }
    // Clearing the path keeps later tests from reading a key inside a temporary folder that has
    // already been removed.
    void TearDown() override { setKeyFilePath({}); }
    QTemporaryDir dir;
    QString keyFile;
};

} // namespace

TEST_F(DataProtectionTest, RoundTripOfAssortedSecrets) {
    for (const QString& secret : {QString(""), QString("postgres"), QString("p@ss;word~with=odd\"chars'"),
                                  QString::fromUtf8("kata sandi ü 日本"), QString(300, QChar('x'))}) {
        const QString stored = protect(secret);
        EXPECT_TRUE(stored.startsWith("sodium:")) << stored.toStdString();
        EXPECT_TRUE(isProtected(stored));
        // For the empty secret, contains("") is always true, so the check only applies to
        // non-empty secrets.
        EXPECT_FALSE(stored.contains(secret) && !secret.isEmpty()) << "secret visible in stored form";
        EXPECT_EQ(unprotect(stored), secret);
    }
}

TEST_F(DataProtectionTest, EachProtectionUsesAFreshNonce) {
    // Two seals of the same text must differ, so the stored form cannot reveal equal secrets.
    EXPECT_NE(protect("same"), protect("same"));
}

TEST_F(DataProtectionTest, PlainValuesPassThroughUnchanged) {
    // Only the exact lowercase prefix at the very start counts: a capital S or a leading space
    // makes the value plain.
    for (const QString& plain :
         {QString(""), QString("secret"), QString("Sodium:looks-close"), QString(" sodium:x")}) {
        EXPECT_FALSE(isProtected(plain));
        EXPECT_EQ(unprotect(plain), plain);
    }
    EXPECT_FALSE(QFile::exists(keyFile)) << "a plain value needs no key";
}

TEST_F(DataProtectionTest, KeyFileIsMadeOnFirstUseWithMode0600AndKept) {
    ASSERT_FALSE(QFile::exists(keyFile));
    const QString stored = protect("abc");
    ASSERT_TRUE(QFile::exists(keyFile));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(keyFile).constData(), &st), 0);
    // Masking with 0777 keeps only the permission bits and drops the file-type bits that st_mode
    // also holds.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(QFileInfo(keyFile).size(), 32);
    QFile f(keyFile);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray key = f.readAll();
    f.close();
    // A second protect must reuse the key that is already on disk, and the first value must still
    // open afterwards.
    protect("again");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), key) << "the key must not be replaced once made";
    EXPECT_EQ(unprotect(stored), "abc");
}

TEST_F(DataProtectionTest, AnotherUsersKeyCannotOpenTheValue) {
    const QString stored = protect("secret");
    // Switches to a different key file, so the value sealed under the first key has to fail to
    // open.
    setKeyFilePath(dir.filePath("other/key"));
    try {
        unprotect(stored);
        FAIL() << "opened with the wrong key";
    } catch (const common::ComError& e) {
        // Besides the error number, the message must not echo the plaintext.
        EXPECT_EQ(e.number, 5);
        EXPECT_FALSE(e.description.contains("secret"));
    }
}

TEST_F(DataProtectionTest, DamagedValuesAreErrors) {
    const QString stored = protect("secret");
    // A character well inside the sealed data (the last ones may be mere padding bits).
    QString flipped = stored;
    // 30 characters past the prefix lies well inside the encoded data; swapping 'A' and 'B' always
    // changes the character, whatever it was.
    const qsizetype at = QString("sodium:").size() + 30;
    flipped[at] = flipped[at] == 'A' ? 'B' : 'A';
    for (const QString& bad :
         {QString("sodium:"), QString("sodium:!!!notbase64"), QString("sodium:AAAA"), flipped})
        EXPECT_THROW(unprotect(bad), common::ComError) << bad.toStdString();
}

TEST_F(DataProtectionTest, DamagedKeyFileIsAnError) {
    QDir().mkpath(QFileInfo(keyFile).path());
    QFile f(keyFile);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Five bytes where the code expects a 32-byte key; protect must throw rather than go on with
    // it.
    f.write("short");
    f.close();
    EXPECT_THROW(protect("x"), common::ComError);
}
