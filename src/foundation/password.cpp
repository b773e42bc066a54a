/*
 * Hashes passwords and checks them through libsodium, starting the library before each use of it.
 */
#include "foundation/password.h"

#include <QByteArray>
#include <sodium.h>

QString HashPassword(const QString& plain)
{
    // Starting the library again is a no-op once it has started.
    if (sodium_init() < 0)
        return QString();
    // VerifyPassword must encode the same way, or passwords with non-ASCII letters would no longer
    // match.
    const QByteArray bytes = plain.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, bytes.constData(), static_cast<unsigned long long>(bytes.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0)
        return QString();
    return QString::fromLatin1(out);
}

bool IsPasswordHash(const QString& stored)
{
    return stored.startsWith(QLatin1String("$argon2id$")) || stored.startsWith(QLatin1String("$argon2i$"));
}

bool VerifyPassword(const QString& typed, const QString& stored)
{
    if (stored.isEmpty())
        return typed.isEmpty();
    if (sodium_init() < 0 || !IsPasswordHash(stored))
        return false;
    const QByteArray hash = stored.toLatin1();
    // The verifier takes a null-terminated text that fits in crypto_pwhash_STRBYTES, so one place
    // is left for the terminator; longer texts are refused.
    if (hash.size() >= crypto_pwhash_STRBYTES)
        return false;
    const QByteArray bytes = typed.toUtf8();
    return crypto_pwhash_str_verify(hash.constData(), bytes.constData(), static_cast<unsigned long long>(bytes.size()))
           == 0;
}
