#pragma once
// Protection of stored secrets (the database password and the other secrets
// of the settings file), bound to the user: libsodium's crypto_secretbox with
// a key kept in a per-user key file of mode 0600, made on first use.
//
// Stored form: "sodium:" followed by base64 of nonce + sealed box. A value
// without that prefix is a plain value and passes through unchanged, so a
// password typed into the file by hand still works.
#include <QString>

namespace platform::desktop {

inline constexpr char kProtectedPrefix[] = "sodium:";

// The protected form of `plain`. Raises common::ComError when the key file
// cannot be read or made.
QString protect(const QString& plain);

// The plain text of a protected value; a value without the prefix is returned
// as it is. Raises common::ComError (5) when a protected value cannot be
// opened with this user's key (another user's file, a damaged value).
QString unprotect(const QString& stored);

// True when `stored` is in the protected form.
bool isProtected(const QString& stored);

// The key file: $XDG_CONFIG_HOME/printvb/data-protection.key (normally
// ~/.config/printvb/data-protection.key) unless set here (tests).
QString keyFilePath();
void setKeyFilePath(const QString& path); // empty restores the default

} // namespace platform::desktop
