#include "foundation/connection.h"

#include "foundation/databaseini.h"
#include "foundation/globals.h"
#include "foundation/listquery.h"
#include "foundation/sqlitehandle.h"
#include "platform/runtimelibrary.h"
#include "platform/secretstore.h"
#include "platform/usersettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

#include <sqlite3.h>

#include <sys/stat.h>

bool IsMySqlRoad()
{
    return Globals::DatabaseType.toLower() == QLatin1String("mysql");
}

namespace {

QString lastError;
SecretReading::Trouble passwordTrouble = SecretReading::Trouble::None;
QString openTarget; // what the open shared connection points at
QHash<QString, QString> serverTargets; // per connection name, on the server road

// The file a path names now: a restore or another terminal may put another
// file under the same name, which the kept connection would never see.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    bool exists = false;
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

FileIdentity fileIdentity(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return {info.st_dev, info.st_ino, true};
}

// True once the shared connection was opened, until it is closed on purpose:
// a connection lost since then is opened again when it is next asked for.
bool keepOpen = false;
QString openPath;           // the file of the open embedded connection
FileIdentity openIdentity;  // and which file it was when it was opened

QString absoluteDatabasePath(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// Closes the connection, the list statements open on it first (the engine
// closes no connection with a statement left).
void closeConnection(QSqlDatabase& database)
{
    FinishListStatements(database);
    database.close();
}

// Connects the named connection with the given driver, replacing one of
// another driver.
QSqlDatabase prepareConnection(const QString& name, const QString& driver)
{
    if (QSqlDatabase::contains(name)) {
        QSqlDatabase existing = QSqlDatabase::database(name, false);
        if (existing.driverName() == driver)
            return existing;
        closeConnection(existing);
        existing = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
    }
    return QSqlDatabase::addDatabase(driver, name);
}

bool fail(const QString& why)
{
    lastError = why;
    return false;
}

// A connection the server dropped (a restart, a time-out) still counts as
// open to QtSql; only a statement tells. The one asked here changes nothing.
bool serverAnswers(QSqlDatabase& database)
{
    QSqlQuery ping(database);
    return ping.exec(QStringLiteral("DO 1"));
}

bool openMySql(const QString& name, const QString& databaseName)
{
    QSqlDatabase database = prepareConnection(name, QStringLiteral("QMYSQL"));
    if (!database.isValid()) {
        // The driver does not load without the server's client library: the
        // operator is told when that is why.
        if (!RuntimeLibrary(MERAPU_MARIADB_LIBRARY, RuntimeLibrary::Open::Load).isOpen())
            return fail(QStringLiteral("Driver MySQL tidak tersedia. ") + LibraryNotLoadedText(MERAPU_MARIADB_LIBRARY));
        return fail(QStringLiteral("Driver MySQL tidak tersedia."));
    }
    bool portOk = false;
    const int port = Globals::MySqlPort.trimmed().toInt(&portOk);
    if (!portOk || port <= 0 || port > 65535)
        return fail(QStringLiteral("Port MySQL tidak valid."));
    const QString target = QStringLiteral("mysql|%1|%2|%3|%4|%5")
                               .arg(Globals::MySqlServer, QString::number(port), Globals::MySqlUser,
                                    databaseName, QString::number(qHash(Globals::MySqlPassword)));
    if (database.isOpen() && serverTargets.value(name) == target && serverAnswers(database))
        return true;
    closeConnection(database);
    serverTargets.remove(name);
    database.setHostName(Globals::MySqlServer.trimmed());
    database.setPort(port);
    database.setUserName(Globals::MySqlUser);
    database.setPassword(Globals::MySqlPassword);
    database.setDatabaseName(databaseName);
    database.setConnectOptions(QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=5;MYSQL_OPT_READ_TIMEOUT=60;MYSQL_OPT_WRITE_TIMEOUT=60"));
    if (!database.open())
        return fail(database.lastError().text());
    QSqlQuery setup(database);
    setup.exec(QStringLiteral("SET NAMES utf8mb4"));
    // Whatever mode the server was given, the program's statements run
    // strict: a text longer than its column, or a value its column cannot
    // hold, is refused instead of being stored cut or changed.
    if (!setup.exec(QStringLiteral("SET SESSION sql_mode = 'STRICT_ALL_TABLES,ERROR_FOR_DIVISION_BY_ZERO,"
                                   "NO_ENGINE_SUBSTITUTION'"))) {
        const QString why = setup.lastError().text();
        setup = QSqlQuery();
        closeConnection(database);
        return fail(why);
    }
    serverTargets.insert(name, target);
    return true;
}

// False, with the reason, when a journal is still beside the database once
// a write was rolled back. It is looked for under the write lock, so that no
// other terminal's save can be writing one at that moment. Only in the plain
// journal mode does a rollback remove the journal, and a database without a
// page yet writes its first one (into a journal) as the lock is taken.
bool journalRemoved(QSqlDatabase database, QString* why)
{
    QSqlQuery query(database);
    const auto failed = [&query, why] {
        *why = query.lastError().text();
        return false;
    };
    if (!query.exec(QStringLiteral("PRAGMA journal_mode")) || !query.next())
        return failed();
    if (query.value(0).toString().compare(QLatin1String("delete"), Qt::CaseInsensitive) != 0)
        return true;
    if (!query.exec(QStringLiteral("PRAGMA page_count")) || !query.next())
        return failed();
    if (query.value(0).toLongLong() == 0)
        return true;
    query.finish();
    sqlite3* handle = SqliteHandle(database);
    const QString journal = handle ? QString::fromUtf8(sqlite3_filename_journal(sqlite3_db_filename(handle, "main")))
                                   : QString();
    if (journal.isEmpty() || !query.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return failed();
    const bool left = QFileInfo::exists(journal);
    if (!query.exec(QStringLiteral("ROLLBACK")))
        return failed();
    if (left)
        *why = QStringLiteral("journal %1 tidak bisa dihapus").arg(journal);
    return !left;
}

} // namespace

QString LastConnectionError()
{
    return lastError;
}

QSqlDatabase DatabaseConnection()
{
    if (!QSqlDatabase::contains(DatabaseConnectionName))
        return QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), DatabaseConnectionName);
    {
        QSqlDatabase kept = QSqlDatabase::database(DatabaseConnectionName, false);
        if (!keepOpen)
            return kept;
        // Nothing to do while the kept connection still reaches its database.
        // Otherwise it is opened anew, so that the next save works without a
        // restart; nothing that failed is sent again.
        if (kept.isOpen()) {
            const bool stillThere = openTarget == QLatin1String("mysql")
                                        ? serverAnswers(kept)
                                        : fileIdentity(openPath) == openIdentity;
            if (stillThere)
                return kept;
        }
    }
    ConnectDatabase();
    return QSqlDatabase::database(DatabaseConnectionName, false);
}

QSqlDatabase ServerConnection()
{
    return QSqlDatabase::database(ServerConnectionName, false);
}

bool ConnectDatabase()
{
    return IsMySqlRoad() ? OpenMySqlDatabase() : OpenAccessDatabase();
}

bool OpenAccessDatabase()
{
    const QString path = Globals::AccessDatabasePath.trimmed();
    if (path.isEmpty())
        return fail(QStringLiteral("Lokasi database belum ditentukan."));
    const QString absolute = absoluteDatabasePath(path);
    const QString target = QStringLiteral("sqlite|") + absolute;

    QSqlDatabase database = prepareConnection(DatabaseConnectionName, QStringLiteral("QSQLITE"));
    const FileIdentity identity = fileIdentity(absolute);
    if (database.isOpen() && openTarget == target && identity.exists && identity == openIdentity)
        return true;
    closeConnection(database);
    openTarget.clear();
    openPath.clear();

    const QFileInfo info(absolute);
    if (!info.exists())
        return fail(QStringLiteral("File database tidak ditemukan."));
    if (!info.isFile())
        return fail(QStringLiteral("Lokasi database bukan sebuah file."));
    if (!info.isReadable() || !info.isWritable())
        return fail(QStringLiteral("File database tidak bisa dibaca dan ditulis."));
    // SQLite makes and removes its journal beside the file at every save. A
    // folder that may not be written is told here, before the check below
    // writes a journal there that it could not remove again.
    if (!QFileInfo(info.absolutePath()).isWritable())
        return fail(QStringLiteral("Folder database tidak bisa ditulis."));

    // mode=rw: a missing file fails instead of being created.
    const QString uri = QStringLiteral("file:")
                        + QString::fromLatin1(QUrl::toPercentEncoding(absolute, "/"))
                        + QStringLiteral("?mode=rw");
    database.setDatabaseName(uri);
    database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=5000"));
    if (!database.open())
        return fail(database.lastError().text());

    // A file that is no database opens, but fails at its first read.
    QSqlQuery probe(database);
    if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !probe.next()) {
        const QString why = probe.lastError().text();
        probe = QSqlQuery();
        closeConnection(database);
        return fail(QStringLiteral("File bukan database: ") + why);
    }
    // The probe's read ends here. A read still open would make the write
    // below fail at once while another terminal saves, instead of waiting
    // for it as every statement does.
    probe.finish();
    // A database the shop cannot write to is of no use to it. Taking the
    // write lock is not enough: a file that may be written in a folder that
    // may not fails only when SQLite makes its journal beside it, at the
    // first page written. So a page is written (the header's user version,
    // with the value it holds) and the write rolled back.
    const QString version = probe.exec(QStringLiteral("PRAGMA user_version")) && probe.next()
                                ? QString::number(probe.value(0).toLongLong())
                                : QString();
    probe.finish();
    QSqlQuery writable(database);
    const bool written = !version.isEmpty() && writable.exec(QStringLiteral("BEGIN IMMEDIATE"))
                         && writable.exec(QStringLiteral("PRAGMA user_version = ") + version);
    QString why = version.isEmpty() ? probe.lastError().text() : writable.lastError().text();
    const bool rolledBack = writable.exec(QStringLiteral("ROLLBACK"));
    if (written && !rolledBack)
        why = writable.lastError().text();
    // The rollback removes the journal, and SQLite does not say when it
    // could not (a journal that may be written but not removed: another
    // user's, in a shared folder). Every later save would fail on it.
    if (!written || !rolledBack || !journalRemoved(database, &why)) {
        writable = QSqlQuery();
        probe = QSqlQuery();
        closeConnection(database);
        return fail(QStringLiteral("Database tidak bisa ditulis: ") + why);
    }
    // A shop's file grows to hundreds of megabytes, and the lists walk the
    // day index and fetch their rows from all over it: with the engine's
    // small default cache every fetch goes to the file again. Its pages are
    // read through a memory map instead, and a cache of a size that holds a
    // large shop's working set keeps what the map does not serve.
    QSqlQuery pragma(database);
    pragma.exec(QStringLiteral("PRAGMA mmap_size = %1").arg(EmbeddedMapBytes));
    pragma.exec(QStringLiteral("PRAGMA cache_size = -%1").arg(EmbeddedCacheKibibytes));
    openTarget = target;
    openPath = absolute;
    openIdentity = fileIdentity(absolute);
    keepOpen = true;
    lastError.clear();
    return true;
}

bool OpenMySqlDatabase()
{
    if (!openMySql(DatabaseConnectionName, Globals::MySqlDatabaseName))
        return false;
    openTarget = QStringLiteral("mysql");
    keepOpen = true;
    lastError.clear();
    return true;
}

bool OpenMySqlServer()
{
    if (!openMySql(ServerConnectionName, QString()))
        return false;
    lastError.clear();
    return true;
}

bool CreateMySqlDatabase()
{
    QSqlDatabase server = ServerConnection();
    if (!server.isOpen())
        return fail(QStringLiteral("Server MySQL belum terhubung."));
    QSqlQuery query(server);
    const QString name = QString(Globals::MySqlDatabaseName).replace(QLatin1Char('`'), QStringLiteral("``"));
    if (!query.exec(QStringLiteral("CREATE DATABASE IF NOT EXISTS `%1` CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci")
                        .arg(name)))
        return fail(query.lastError().text());
    return true;
}

void ReadMySqlSettings()
{
    const QString app = Globals::RegistryAppName;
    const QString section = QStringLiteral("SERVER");
    Globals::MySqlServer = GetSetting(app, section, QStringLiteral("MySQLSERVER"), QStringLiteral("localhost"));
    Globals::MySqlPort = GetSetting(app, section, QStringLiteral("MySQLPORT"), QStringLiteral("3306"));
    Globals::MySqlUser = GetSetting(app, section, QStringLiteral("MySQLUSER"), QStringLiteral("root"));
    const SecretReading password = ReadSecretSetting(app, section, QStringLiteral("MySQLPASSWORD"), QString());
    Globals::MySqlPassword = password.value;
    passwordTrouble = password.trouble;
    Globals::MySqlDatabaseName = QStringLiteral("NamaDatabase");
}

SecretReading::Trouble StoredMySqlPasswordTrouble()
{
    return passwordTrouble;
}

void ReadDatabaseIni()
{
    QFile file(DatabaseIniPath());
    if (!file.open(QIODevice::ReadOnly))
        return;
    const std::optional<QString> path = ParseDatabaseIni(file.readAll());
    if (path)
        Globals::AccessDatabasePath = *path;
}

bool WriteDatabaseIni()
{
    const std::optional<QByteArray> content = FormatDatabaseIni(Globals::AccessDatabasePath);
    if (!content)
        return false;
    // Written whole or not at all: a failed write leaves the old file as it was.
    QSaveFile file(DatabaseIniPath());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(*content) != content->size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void CloseDatabaseConnections()
{
    for (const QString& name : {DatabaseConnectionName, ServerConnectionName}) {
        if (!QSqlDatabase::contains(name))
            continue;
        {
            QSqlDatabase database = QSqlDatabase::database(name, false);
            closeConnection(database);
        }
        QSqlDatabase::removeDatabase(name);
    }
    openTarget.clear();
    openPath.clear();
    keepOpen = false;
    serverTargets.clear();
}
