/*
 * Keeps secret settings in the desktop keyring or, when that cannot be used or the write fails,
 * encrypted under a per-user key file. The ordinary setting records which way was taken: the bare
 * keyring marker stands for an entry in the keyring, and the sealed marker is followed by the
 * encrypted value in base64. Reading goes by this marker and not by the keyring's present state,
 * so a value is looked for only where it was put. Sealing and unsealing share userKey(), which
 * creates the key on first use.
 */
#include "platform/secretstore.h"

#include "platform/usersettings.h"

#include <QByteArray>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>
#include <qt6keychain/keychain.h>
#include <sodium.h>

#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString KeyringPrefix = QStringLiteral("keyring:");
const QString SealedPrefix = QStringLiteral("sealed:");
const QString KeyringService = QStringLiteral("merapu");

bool keyringAllowed = true;

QString keyringKey(const QString& appName, const QString& section, const QString& key)
{
    // Saving and reading must build the same name: "app", "db" and "password" give
    // "app/db/password".
    return appName + QLatin1Char('/') + section + QLatin1Char('/') + key;
}

bool keyringUsable()
{
    return keyringAllowed && !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS");
}

struct JobOutcome {
    bool finished = false;
    bool ok = false;
    QString text;
};

// Runs a keychain job to its end, or gives up after a few seconds so that a
// keyring that never answers cannot stall the program. The outcome is shared
// with the job, which may still finish after we stopped waiting.
std::shared_ptr<JobOutcome> runJob(QKeychain::Job* job)
{
    auto outcome = std::make_shared<JobOutcome>();
    // The job deletes itself once finished, so callers use the returned outcome and leave the job
    // alone.
    job->setAutoDelete(true);
    QEventLoop loop;
    QPointer<QEventLoop> loopGuard(&loop);
    // After a timeout the loop is gone and loopGuard is null; a late finish then only fills the
    // shared outcome.
    QObject::connect(job, &QKeychain::Job::finished, job, [outcome, loopGuard](QKeychain::Job* done) {
        outcome->finished = true;
        outcome->ok = done->error() == QKeychain::NoError;
        if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(done); read && outcome->ok)
            outcome->text = read->textData();
        if (loopGuard)
            loopGuard->quit();
    });
    // With the loop as its context, the timer can no longer fire once this function has returned.
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    job->start();
    // A job may finish within start(). Its quit() would then come before exec() and be lost, and
    // the loop would wait the full 5 seconds. The loop also handles other events, so callers can
    // be re-entered while they wait.
    if (!outcome->finished)
        loop.exec();
    return outcome;
}

std::optional<QString> keyringRead(const QString& name)
{
    auto* job = new QKeychain::ReadPasswordJob(KeyringService);
    job->setKey(name);
    const auto outcome = runJob(job);
    if (!outcome->finished || !outcome->ok)
        return std::nullopt;
    return outcome->text;
}

bool keyringWrite(const QString& name, const QString& value)
{
    auto* job = new QKeychain::WritePasswordJob(KeyringService);
    job->setKey(name);
    job->setTextData(value);
    const auto outcome = runJob(job);
    // A write that outlasts the wait counts as failed even if it reaches the keyring later; the
    // caller then seals the value, and the sealed marker decides what is read.
    return outcome->finished && outcome->ok;
}

// The per-user key: 32 random bytes in a file only its owner may read.
std::optional<QByteArray> userKey()
{
    // Starting the library again is a no-op once it has started.
    if (sodium_init() < 0)
        return std::nullopt;
    const QString path = SecretKeyFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QByteArray native = QFile::encodeName(path);
    int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        // O_EXCL creates the file only when none exists. A key that is there but cannot be opened
        // is thus not replaced, which would make the values sealed with it unreadable.
        fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0)
            return std::nullopt;
        QByteArray key(crypto_secretbox_KEYBYTES, Qt::Uninitialized);
        randombytes_buf(key.data(), size_t(key.size()));
        const bool written = ::write(fd, key.constData(), size_t(key.size())) == key.size();
        ::close(fd);
        // A partial file would fail the length check at each later read, so it is removed and the
        // next call can start afresh.
        if (!written) {
            ::unlink(native.constData());
            return std::nullopt;
        }
        return key;
    }
    struct stat info {};
    // Takes away all rights of group and others: mode 0644 & 077 is 044, not zero, so the file is
    // set to 0600.
    if (::fstat(fd, &info) == 0 && (info.st_mode & 077) != 0)
        ::fchmod(fd, 0600);
    QByteArray key(crypto_secretbox_KEYBYTES, Qt::Uninitialized);
    const bool read = ::read(fd, key.data(), size_t(key.size())) == key.size();
    ::close(fd);
    if (!read)
        return std::nullopt;
    return key;
}

} // namespace

QString SecretKeyFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/merapu/secret.key");
}

void setKeyringAllowed(bool allowed)
{
    keyringAllowed = allowed;
}

QString SealSecret(const QString& value)
{
    const std::optional<QByteArray> key = userKey();
    if (!key)
        return QString();
    const QByteArray plain = value.toUtf8();
    // The layout is nonce, then MAC and ciphertext. With a nonce of 24 bytes and a MAC of 16, a
    // value of 8 bytes takes 48. UnsealSecret() relies on the same order.
    QByteArray out(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size(),
                   Qt::Uninitialized);
    auto* nonce = reinterpret_cast<unsigned char*>(out.data());
    // A nonce must not repeat under one key, so each call draws a new one, and sealing the same
    // value twice gives different texts.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(plain.constData()),
                          size_t(plain.size()), nonce, reinterpret_cast<const unsigned char*>(key->constData()));
    return SealedPrefix + QString::fromLatin1(out.toBase64());
}

std::optional<QString> UnsealSecret(const QString& stored)
{
    if (!stored.startsWith(SealedPrefix))
        return std::nullopt;
    const QByteArray box = QByteArray::fromBase64(stored.mid(SealedPrefix.size()).toLatin1());
    // Keeps the sizes below from going negative. Exactly 40 bytes is allowed: that is a sealed
    // value of length zero.
    if (box.size() < int(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES))
        return std::nullopt;
    const std::optional<QByteArray> key = userKey();
    if (!key)
        return std::nullopt;
    const auto* nonce = reinterpret_cast<const unsigned char*>(box.constData());
    const qsizetype cipherSize = box.size() - qsizetype(crypto_secretbox_NONCEBYTES);
    QByteArray plain(cipherSize - qsizetype(crypto_secretbox_MACBYTES), Qt::Uninitialized);
    // This checks the MAC as well, so a changed text or a different key file gives nullopt rather
    // than garbage.
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()), nonce + crypto_secretbox_NONCEBYTES,
                                   size_t(cipherSize), nonce, reinterpret_cast<const unsigned char*>(key->constData()))
        != 0)
        return std::nullopt;
    return QString::fromUtf8(plain);
}

bool SaveSecretSetting(const QString& appName, const QString& section, const QString& key,
                       const QString& value)
{
    // Only the marker goes into the settings, and only after the keyring has accepted the value.
    if (keyringUsable() && keyringWrite(keyringKey(appName, section, key), value))
        return SaveSetting(appName, section, key, KeyringPrefix);
    const QString sealed = SealSecret(value);
    // Empty means that there was no key; a successful seal has at least the marker in it.
    if (sealed.isEmpty())
        return false; // never fall back to clear text
    return SaveSetting(appName, section, key, sealed);
}

bool SaveEmptySecretSetting(const QString& appName, const QString& section, const QString& key)
{
    return SaveSetting(appName, section, key, QString());
}

QString GetSecretSetting(const QString& appName, const QString& section, const QString& key,
                         const QString& defaultValue)
{
    return ReadSecretSetting(appName, section, key, defaultValue).value;
}

SecretReading ReadSecretSetting(const QString& appName, const QString& section, const QString& key,
                                const QString& defaultValue)
{
    using Trouble = SecretReading::Trouble;
    // The default stands in only for a setting that does not exist. A secret that exists but
    // cannot be read comes back empty with its trouble, so the caller can tell the two apart.
    if (!HasSetting(appName, section, key))
        return {defaultValue, Trouble::None};
    const QString stored = GetSetting(appName, section, key);
    // Compared whole, since nothing follows this marker, unlike the sealed one.
    if (stored == KeyringPrefix) {
        const std::optional<QString> value =
            keyringUsable() ? keyringRead(keyringKey(appName, section, key)) : std::nullopt;
        if (!value)
            return {QString(), Trouble::KeyringUnreachable};
        return {*value, Trouble::None};
    }
    if (stored.startsWith(SealedPrefix)) {
        const std::optional<QString> value = UnsealSecret(stored);
        if (!value)
            return {QString(), Trouble::SealUnopened};
        return {*value, Trouble::None};
    }
    // Text with neither marker is returned just as it is stored.
    return {stored, Trouble::None};
}
