/*
 * Seals and opens stored secrets with libsodium's secretbox and a key file kept for each user.
 * protect and unprotect each get the key from loadKey, use it, then wipe their copy. loadKey
 * starts libsodium, has createKeyFile make the file when none exists, and accepts only a file that
 * holds exactly one key. keyFilePath reads g_keyFilePath, so a path given to setKeyFilePath
 * applies to every later call. Each failure raises common::ComError through fail.
 */
#include "platform/desktop/DataProtection.h"

#include "common/error/ComError.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::desktop {
namespace {

const QString kSource = QStringLiteral("DataProtection");
QString g_keyFilePath;

// Every failure in this file goes through here, with the code kInvalidCall and the source
// "DataProtection".
[[noreturn]] void fail(const QString& what) {
    throw common::ComError(common::kInvalidCall, what, kSource);
}

void initSodium() {
    if (sodium_init() < 0) fail(QStringLiteral("libsodium cannot be initialised"));
}

// Loops until size bytes have come, and tries again after EINTR. It returns false at end of file
// or on an error, so a 20-byte file read for a 32-byte key gives false.
bool readAll(int fd, unsigned char* buffer, size_t size) {
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd, buffer + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// A write that returns 0 counts as a failure, so the loop cannot spin without making progress.
bool writeAll(int fd, const unsigned char* buffer, size_t size) {
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, buffer + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Writes a new key beside the key file and links it into place, so a second
// process starting at the same moment either sees no key file or a whole one,
// and both end up with the same key.
void createKeyFile(const QByteArray& path) {
    const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(path)).absolutePath());
    if (!QDir().mkpath(QFile::decodeName(folder))) fail(QStringLiteral("cannot make the key folder"));
    // The process id keeps two processes from writing to the same temporary name, and O_EXCL
    // refuses a name that already exists.
    const QByteArray temp = path + ".new." + QByteArray::number(::getpid());
    const int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        fail(QStringLiteral("cannot write the key file: %1").arg(QString::fromLocal8Bit(strerror(errno))));
    unsigned char key[crypto_secretbox_KEYBYTES];
    crypto_secretbox_keygen(key);
    // && skips the later steps after the first failure, and the key is wiped on either path.
    const bool written = ::fchmod(fd, 0600) == 0 && writeAll(fd, key, sizeof key) && ::fsync(fd) == 0;
    sodium_memzero(key, sizeof key);
    ::close(fd);
    if (!written) {
        ::unlink(temp.constData());
        fail(QStringLiteral("cannot write the key file"));
    }
    // errno is kept before unlink can change it. EEXIST means another process linked its key
    // first; that key is the one both processes then read.
    const int linked = ::link(temp.constData(), path.constData());
    const int linkError = errno;
    ::unlink(temp.constData());
    if (linked != 0 && linkError != EEXIST)
        fail(
            QStringLiteral("cannot write the key file: %1").arg(QString::fromLocal8Bit(strerror(linkError))));
}

void loadKey(unsigned char (&key)[crypto_secretbox_KEYBYTES]) {
    initSodium();
    const QByteArray path = QFile::encodeName(keyFilePath());
    int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    // Only a missing file leads to a new key; any other open error fails just below.
    if (fd < 0 && errno == ENOENT) {
        createKeyFile(path);
        fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    }
    if (fd < 0)
        fail(QStringLiteral("cannot read the key file: %1").arg(QString::fromLocal8Bit(strerror(errno))));
    unsigned char extra = 0;
    // A whole key needs exactly crypto_secretbox_KEYBYTES bytes, and the second read must then
    // find end of file. A 33-byte file therefore counts as damaged.
    const bool ok = readAll(fd, key, sizeof key) && !readAll(fd, &extra, 1);
    ::close(fd);
    if (!ok) {
        sodium_memzero(key, sizeof key);
        fail(QStringLiteral("the key file is damaged"));
    }
}

} // namespace

QString keyFilePath() {
    // A path that was set comes first. Otherwise the path is under Qt's generic config folder, or
    // under ~/.config when Qt gives no folder.
    if (!g_keyFilePath.isEmpty()) return g_keyFilePath;
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/printvb/data-protection.key");
}

void setKeyFilePath(const QString& path) {
    g_keyFilePath = path;
}

bool isProtected(const QString& stored) {
    return stored.startsWith(QLatin1String(kProtectedPrefix));
}

QString protect(const QString& plain) {
    unsigned char key[crypto_secretbox_KEYBYTES];
    loadKey(key);
    const QByteArray message = plain.toUtf8();
    // The layout is nonce, then MAC, then cipher text. An 8-byte password gives 24 + 16 + 8 = 48
    // bytes, which is 64 base64 characters.
    QByteArray sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + message.size(), '\0');
    auto* nonce = reinterpret_cast<unsigned char*>(sealed.data());
    // A new random nonce on each call means the same plain text gives a different stored form each
    // time.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(message.constData()),
                          static_cast<unsigned long long>(message.size()), nonce, key);
    sodium_memzero(key, sizeof key);
    return QLatin1String(kProtectedPrefix) + QString::fromLatin1(sealed.toBase64());
}

QString unprotect(const QString& stored) {
    if (!isProtected(stored)) return stored;
    // The prefix is removed and surrounding whitespace trimmed; any base64 error makes the decode
    // fail.
    const auto decoded =
        QByteArray::fromBase64Encoding(stored.mid(int(std::strlen(kProtectedPrefix))).trimmed().toLatin1(),
                                       QByteArray::AbortOnBase64DecodingErrors);
    const qsizetype overhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    // Fewer than 40 decoded bytes cannot hold the nonce and MAC. This is checked before loadKey,
    // so a damaged value never creates a key file.
    if (!decoded || decoded.decoded.size() < overhead) fail(QStringLiteral("the protected value is damaged"));
    unsigned char key[crypto_secretbox_KEYBYTES];
    loadKey(key);
    const auto* nonce = reinterpret_cast<const unsigned char*>(decoded.decoded.constData());
    QByteArray message(decoded.decoded.size() - overhead, '\0');
    const int opened = crypto_secretbox_open_easy(
        reinterpret_cast<unsigned char*>(message.data()), nonce + crypto_secretbox_NONCEBYTES,
        static_cast<unsigned long long>(decoded.decoded.size() - crypto_secretbox_NONCEBYTES), nonce, key);
    sodium_memzero(key, sizeof key);
    // A different key or any changed byte makes the open fail, and nothing is returned.
    if (opened != 0) fail(QStringLiteral("the protected value cannot be opened with this user's key"));
    const QString plain = QString::fromUtf8(message);
    // The decrypted byte buffer is wiped, but the returned text still holds the plain value.
    sodium_memzero(message.data(), size_t(message.size()));
    return plain;
}

} // namespace platform::desktop
