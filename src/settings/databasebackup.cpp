#include "settings/databasebackup.h"

#include "foundation/connection.h"
#include "foundation/names.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <QUrl>
#include <QUuid>

#include <filesystem>
#include <unistd.h>

namespace {

FileOutcome refused(const QString& message)
{
    return {false, message};
}

std::filesystem::path fsPath(const QString& path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

bool sameFile(const QString& a, const QString& b)
{
    std::error_code error;
    if (std::filesystem::equivalent(fsPath(a), fsPath(b), error))
        return true;
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) == QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

// Moves a finished file over the target in one step: the target is either
// the old file or the new one, never a part of it.
bool replaceFile(const QString& from, const QString& to, QString* why)
{
    std::error_code error;
    std::filesystem::rename(fsPath(from), fsPath(to), error);
    if (error && why)
        *why = QString::fromStdString(error.message());
    return !error;
}

// An empty new file beside the given one, named after it; its path, or
// empty when the folder takes no new file.
QString newFileBeside(const QString& path, const QString& tag, QString* why)
{
    QTemporaryFile file(QFileInfo(path).absoluteFilePath() + QLatin1Char('.') + tag + QStringLiteral("-XXXXXX"));
    file.setAutoRemove(false);
    if (!file.open()) {
        if (why)
            *why = file.errorString();
        return QString();
    }
    file.close();
    return file.fileName();
}

// A connection of its own on a database file, read only.
class ReadOnlyDatabase {
public:
    explicit ReadOnlyDatabase(const QString& path)
        : m_name(QStringLiteral("merapu-file-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        database.setDatabaseName(QStringLiteral("file:")
                                 + QString::fromLatin1(QUrl::toPercentEncoding(QFileInfo(path).absoluteFilePath(), "/"))
                                 + QStringLiteral("?mode=ro"));
        database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
        m_open = database.open();
        if (!m_open)
            m_error = database.lastError().text();
    }
    ~ReadOnlyDatabase()
    {
        {
            QSqlDatabase database = QSqlDatabase::database(m_name, false);
            database.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    bool isOpen() const { return m_open; }
    QString error() const { return m_error; }
    QSqlDatabase database() const { return QSqlDatabase::database(m_name, false); }

private:
    QString m_name;
    bool m_open = false;
    QString m_error;
};

// Copies the file's bytes into the (existing, empty) target.
bool copyInto(const QString& source, const QString& target, QString* why)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        *why = in.errorString();
        return false;
    }
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        *why = out.errorString();
        return false;
    }
    while (!in.atEnd()) {
        const QByteArray block = in.read(1 << 20);
        if (block.isEmpty() && in.error() != QFileDevice::NoError) {
            *why = in.errorString();
            return false;
        }
        if (out.write(block) != block.size()) {
            *why = out.errorString();
            return false;
        }
    }
    // On the disk before it takes the place of a file that was there.
    if (!out.flush() || ::fsync(out.handle()) != 0) {
        *why = out.errorString();
        return false;
    }
    return true;
}

// A consistent copy of the open database in the (empty) file. While the
// read transaction holds its lock no writer can change the file, so its
// bytes are one committed state; a database that writes ahead into a log
// keeps committed pages outside the file and is copied by the database
// itself instead. The error text, or empty when copied.
QString snapshotInto(QSqlDatabase database, const QString& path, const QString& copy)
{
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("PRAGMA journal_mode")) || !query.next())
        return query.lastError().text();
    const bool writeAhead = query.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0;
    query.finish();
    if (writeAhead) {
        if (!query.prepare(QStringLiteral("VACUUM INTO ?")))
            return query.lastError().text();
        query.addBindValue(copy);
        return query.exec() ? QString() : query.lastError().text();
    }
    if (!database.transaction())
        return database.lastError().text();
    QString why;
    if (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !query.next())
        why = query.lastError().text();
    else
        copyInto(path, copy, &why);
    query.finish();
    database.commit();
    return why;
}

} // namespace

QString ProposedBackupName(const QDate& day)
{
    return day.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("-DatabaseDravelo.db");
}

FileOutcome BackupDatabase(const QString& livePath, const QString& target)
{
    const auto cannot = [](const QString& why) {
        return refused(QStringLiteral("Database tidak bisa dibackup (%1), tidak ada file yang diubah  ").arg(why));
    };
    if (livePath.trimmed().isEmpty() || !QFileInfo(livePath).isFile())
        return cannot(QStringLiteral("file database tidak ditemukan"));
    if (target.trimmed().isEmpty())
        return cannot(QStringLiteral("nama file backup kosong"));
    if (sameFile(livePath, target))
        return refused(
            QStringLiteral("File backup tidak boleh file database yang sedang dipakai, pilih nama file lain  "));
    if (QFileInfo(target).isDir())
        return cannot(QStringLiteral("tujuan adalah sebuah folder"));

    QString why;
    const QString part = newFileBeside(target, QStringLiteral("part"), &why);
    if (part.isEmpty())
        return cannot(QStringLiteral("folder tujuan tidak bisa ditulis: ") + why);
    {
        ReadOnlyDatabase live(livePath);
        why = live.isOpen() ? snapshotInto(live.database(), livePath, part) : live.error();
    }
    if (!why.isEmpty() || !replaceFile(part, target, &why)) {
        QFile::remove(part);
        return cannot(why);
    }
    return {true, QString()};
}

QString RestoreSourceProblem(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return QStringLiteral("file tidak ditemukan");
    ReadOnlyDatabase file(path);
    if (!file.isOpen())
        return file.error();
    QSqlQuery check(file.database());
    if (!check.exec(QStringLiteral("PRAGMA quick_check")) || !check.next())
        return QStringLiteral("bukan file database: ") + check.lastError().text();
    if (check.value(0).toString() != QLatin1String("ok"))
        return QStringLiteral("file database rusak");
    check.finish();
    const QStringList tables = file.database().tables();
    for (const char* needed : {Tbl::TRANSAKSIJUALBELI, Tbl::MASTERUSER})
        if (!tables.contains(QLatin1String(needed), Qt::CaseInsensitive))
            return QStringLiteral("bukan database program ini");
    return QString();
}

FileOutcome RestoreDatabase(const QString& livePath, const QString& source, const QDateTime& now)
{
    const auto cannot = [](const QString& why) {
        return refused(
            QStringLiteral("Database tidak bisa di-Restore (%1), database yang ada tetap seperti semula  ").arg(why));
    };
    if (livePath.trimmed().isEmpty() || !QFileInfo(livePath).isFile())
        return cannot(QStringLiteral("file database tidak ditemukan"));
    if (sameFile(livePath, source))
        return refused(
            QStringLiteral("File yang dipilih adalah database yang sedang dipakai, database tidak diganti  "));

    // The chosen file is copied first and the copy is what gets checked, so
    // a file that changes or vanishes meanwhile cannot slip through.
    QString why;
    const QString incoming = newFileBeside(livePath, QStringLiteral("restore"), &why);
    if (incoming.isEmpty())
        return cannot(QStringLiteral("folder database tidak bisa ditulis: ") + why);
    if (!copyInto(source, incoming, &why)) {
        QFile::remove(incoming);
        return cannot(why);
    }
    if (const QString problem = RestoreSourceProblem(incoming); !problem.isEmpty()) {
        QFile::remove(incoming);
        return refused(
            QStringLiteral("File yang dipilih bukan database program ini yang utuh (%1), database tidak diganti  ")
                .arg(problem));
    }

    const QFileInfo live(livePath);
    const QString kept = live.absoluteDir().filePath(live.completeBaseName() + QStringLiteral(".before-restore-")
                                                     + now.toString(QStringLiteral("yyyyMMdd-HHmmss"))
                                                     + QStringLiteral(".db"));
    QFile::setPermissions(incoming, QFile::permissions(live.absoluteFilePath()));
    DatabaseConnection().close();
    if (!QFile::copy(live.absoluteFilePath(), kept)) {
        QFile::remove(incoming);
        ConnectDatabase();
        return cannot(QStringLiteral("salinan database lama tidak bisa dibuat: ") + kept);
    }
    if (!replaceFile(incoming, live.absoluteFilePath(), &why)) {
        QFile::remove(incoming);
        QFile::remove(kept);
        ConnectDatabase();
        return cannot(why);
    }
    // What the old file left of a journal would be played into the new one.
    for (const char* suffix : {"-journal", "-wal", "-shm"})
        QFile::remove(live.absoluteFilePath() + QLatin1String(suffix));
    if (!ConnectDatabase()) {
        why = LastConnectionError();
        DatabaseConnection().close();
        replaceFile(kept, live.absoluteFilePath(), nullptr);
        ConnectDatabase();
        return cannot(why);
    }
    return {true, QString()};
}
