#pragma once

#include <QString>
#include <optional>

// Secrets among the per-user settings (a server password) are never stored in
// clear. The stored text says how the secret is kept:
//   "keyring:"            the secret lives in the desktop keyring;
//   "sealed:<base64>"     encrypted with a per-user key file (owner-only);
//   anything else         a value written in clear by hand, used as it stands.

bool SaveSecretSetting(const QString& appName, const QString& section, const QString& key,
                       const QString& value);
QString GetSecretSetting(const QString& appName, const QString& section, const QString& key,
                         const QString& defaultValue = QString());
// Stores an empty secret: nothing to protect, and nothing that a keyring must
// answer for at a later start.
bool SaveEmptySecretSetting(const QString& appName, const QString& section, const QString& key);

// A stored secret as read at this start. A secret that is stored but cannot
// be read reads as empty, and says why, so that the operator can be told
// instead of meeting an unexplained refusal later.
struct SecretReading {
    enum class Trouble {
        None,
        KeyringUnreachable, // kept in the keyring: no session bus, a locked keyring, no answer
        SealUnopened,       // sealed, but this user's key does not open it (key file lost)
    };
    QString value;
    Trouble trouble = Trouble::None;
};
SecretReading ReadSecretSetting(const QString& appName, const QString& section, const QString& key,
                                const QString& defaultValue = QString());

// The desktop keyring is tried only when allowed and a session bus is there.
void setKeyringAllowed(bool allowed);

// Sealing with the per-user key, exposed for tests of the stored form.
QString SealSecret(const QString& value);
// The clear value of a sealed text; nothing when it is no sealed text or the
// key does not open it.
std::optional<QString> UnsealSecret(const QString& stored);

QString SecretKeyFilePath();
