/*
 * Gives tests a disposable database, as an empty file in a temporary program folder or as a
 * database on a test server, and points the program's globals at it so that ConnectDatabase()
 * opens it. Globals and the shared connection belong to the whole process, so the setups here
 * begin with ResetGlobals(). The server route builds up in steps: drop, set globals, create,
 * connect, then add tables. Dropping a database or killing a session goes through a separate,
 * short-lived root connection.
 */
#include "support/databases.h"

#include "foundation/connection.h"
#include "foundation/globals.h"
#include "foundation/schema.h"
#include "foundation/startup.h"
#include "platform/programfolder.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>

#include <sys/wait.h>
#include <unistd.h>

// Process id plus object address keep folders apart, both between test processes running together
// and between objects alive at once.
SharedTempFolder::SharedTempFolder()
    : m_path(QStringLiteral("/tmp/merapu-shared-%1-%2").arg(getpid()).arg(quintptr(this)))
{
    QDir().mkpath(m_path);
    // Set explicitly because the umask limits what mkpath() grants; others may enter and read, but
    // not write.
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                      | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
}

SharedTempFolder::~SharedTempFolder()
{
    // A test may have taken these rights away, and deleting the entries needs write and execute on
    // the folder.
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QDir(m_path).removeRecursively();
}

int AsOrdinaryUser(const std::function<int()>& check)
{
    if (geteuid() != 0)
        return check();
    // The check runs on a copy of memory: variables it changes stay unchanged in the parent, and
    // only the exit status comes back.
    const pid_t child = fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        // The group goes first, since after giving up root the process may no longer change it.
        // Status 250 also means this step failed.
        if (setgid(65534) != 0 || setuid(65534) != 0)
            _exit(250);
        // _exit() skips static destructors and exit handlers, which would act on the parent's test
        // state. Only the low eight bits survive, so 256 would arrive as 0.
        _exit(check());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TempProgramFolder::TempProgramFolder()
{
    setProgramFolderForTesting(m_dir.path());
}

TempProgramFolder::~TempProgramFolder()
{
    // Runs before m_dir is destroyed, so the database is closed before its file is deleted.
    CloseDatabaseConnections();
    setProgramFolderForTesting(QString());
}

QString TempProgramFolder::file(const QString& name) const
{
    return QDir(m_dir.path()).filePath(name);
}

QString TempProgramFolder::makeEmptyDatabase(const QString& name)
{
    const QString path = file(name);
    QFile database(path);
    // Opening for writing creates the file or cuts an existing one to zero bytes.
    database.open(QIODevice::WriteOnly);
    database.close();
    writeIni(path.toUtf8() + "\r\n");
    Globals::AccessDatabasePath = path;
    return path;
}

void TempProgramFolder::writeIni(const QByteArray& content)
{
    QFile ini(file(QStringLiteral("database.ini")));
    ini.open(QIODevice::WriteOnly | QIODevice::Truncate);
    ini.write(content);
}

std::optional<TestServer> TestServer::fromEnvironment()
{
    bool ok = false;
    const int port = qEnvironmentVariableIntValue("TEST_MYSQL_PORT", &ok);
    // An unset or non-numeric port leaves ok false; the socket may be empty, as the port alone
    // decides.
    if (!ok || port <= 0)
        return std::nullopt;
    return TestServer{port, qEnvironmentVariable("TEST_MYSQL_SOCKET")};
}

void TestServer::useAsRoot(const QString& databaseName) const
{
    Globals::DatabaseType = QStringLiteral("mysql");
    Globals::MySqlServer = QStringLiteral("127.0.0.1");
    Globals::MySqlPort = QString::number(port);
    Globals::MySqlUser = QStringLiteral("root");
    Globals::MySqlPassword.clear();
    Globals::MySqlDatabaseName = databaseName;
}

QSqlDatabase TestServer::rootConnection(const QString& connectionName, const QString& databaseName) const
{
    // addDatabase() would replace a connection of the same name, so an existing one is reused;
    // false keeps it from opening before its settings are in place.
    QSqlDatabase database = QSqlDatabase::contains(connectionName)
                                ? QSqlDatabase::database(connectionName, false)
                                : QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), connectionName);
    database.setHostName(QStringLiteral("127.0.0.1"));
    database.setPort(port);
    database.setUserName(QStringLiteral("root"));
    database.setPassword(QString());
    database.setDatabaseName(databaseName);
    database.open();
    return database;
}

void DropServerDatabase(const TestServer& server, const QString& name)
{
    {
        // The inner block ends the handle and query first; removeDatabase() warns about a
        // connection still in use otherwise.
        QSqlDatabase root = server.rootConnection(QStringLiteral("test-root-drop"));
        QSqlQuery query(root);
        query.exec(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(name));
        root.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("test-root-drop"));
}

bool DropSharedConnection(const TestServer& server)
{
    // The kept connection itself, without the checks of DatabaseConnection().
    QSqlQuery id(QSqlDatabase::database(DatabaseConnectionName, false));
    // The server's own number for this session, which KILL needs from the second connection.
    if (!id.exec(QStringLiteral("SELECT CONNECTION_ID()")) || !id.next())
        return false;
    const qint64 connection = id.value(0).toLongLong();
    // Lets go of the result before its session is killed.
    id = QSqlQuery();
    bool killed = false;
    {
        QSqlDatabase root = server.rootConnection(QStringLiteral("test-root-kill"));
        QSqlQuery kill(root);
        killed = kill.exec(QStringLiteral("KILL %1").arg(connection));
        root.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("test-root-kill"));
    return killed;
}

void ResetGlobals()
{
    CloseDatabaseConnections();
    SetStartupGlobals();
    Globals::AccessDatabasePath.clear();
    Globals::CurrentOperatorName.clear();
    Globals::MainCloseGuard = 0;
    Globals::MySqlServer.clear();
    Globals::MySqlPort.clear();
    Globals::MySqlUser.clear();
    Globals::MySqlPassword.clear();
    Globals::MySqlDatabaseName.clear();
}

::testing::AssertionResult UseEmptyServerDatabase(const TestServer& server, const QString& name)
{
    ResetGlobals();
    DropServerDatabase(server, name);
    // Must follow ResetGlobals(), which clears these same MySQL globals.
    server.useAsRoot(name);
    if (!OpenMySqlServer() || !CreateMySqlDatabase() || !ConnectDatabase())
        return ::testing::AssertionFailure() << LastConnectionError().toStdString();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult UseFreshServerDatabase(const TestServer& server, const QString& name)
{
    if (auto opened = UseEmptyServerDatabase(server, name); !opened)
        return opened;
    if (!CreateTables(DatabaseConnection(), true))
        return ::testing::AssertionFailure() << "the tables were not created";
    return ::testing::AssertionSuccess();
}

QStringList FirstColumn(const QString& sql)
{
    QSqlQuery query(DatabaseConnection());
    // A failing statement yields an empty list, just as one without rows does.
    query.exec(sql);
    QStringList values;
    while (query.next())
        values << query.value(0).toString();
    return values;
}

void EmptyDatabaseTest::SetUp()
{
    ResetGlobals();
    folder = std::make_unique<TempProgramFolder>();
    folder->makeEmptyDatabase();
    // A failure here skips the test body, but TearDown() still runs.
    ASSERT_TRUE(ConnectDatabase()) << LastConnectionError().toStdString();
}

void EmptyDatabaseTest::TearDown()
{
    folder.reset();
    ResetGlobals();
}
