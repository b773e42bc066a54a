#pragma once

#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>

// A temporary program folder with an empty database file named by its
// database.ini, and the globals pointing at it. The shared connection is
// closed again when it goes.
class TempProgramFolder {
public:
    TempProgramFolder();
    ~TempProgramFolder();

    QString path() const { return m_dir.path(); }
    QString file(const QString& name) const;
    // An empty database file, database.ini naming it, AccessDatabasePath set.
    QString makeEmptyDatabase(const QString& name = QStringLiteral("Database.db"));
    void writeIni(const QByteArray& content);

private:
    QTemporaryDir m_dir;
};

// A test on an empty database file of a temporary program folder, with the
// shared connection open on it; the globals are reset before and after.
class EmptyDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<TempProgramFolder> folder;
};

// A folder of its own under /tmp that an ordinary user may enter, for files
// whose permissions a test sets; removed with everything in it when it goes.
class SharedTempFolder {
public:
    SharedTempFolder();
    ~SharedTempFolder();
    QString path() const { return m_path; }
    QString file(const QString& name) const { return m_path + QLatin1Char('/') + name; }

private:
    QString m_path;
};

// Runs the check as an ordinary user, since the super-user may write to any
// file and folder whatever their permissions: when the tests run as root, in
// a forked child that has taken the ids of "nobody". The check's answer
// (0..255), or -1 when the child did not end on its own.
int AsOrdinaryUser(const std::function<int()>& check);

// The test MariaDB of scripts/test, when its address is in the environment.
struct TestServer {
    int port = 0;
    QString socket;
    static std::optional<TestServer> fromEnvironment();
    // Points the MySQL globals at the server as root, with the given database.
    void useAsRoot(const QString& databaseName = QStringLiteral("NamaDatabase")) const;
    // A connection of its own (name given) to the server as root.
    QSqlDatabase rootConnection(const QString& connectionName, const QString& databaseName = QString()) const;
};

// Skips the test when no test server is configured.
#define REQUIRE_TEST_SERVER(server)                                                        \
    const std::optional<TestServer> server##Opt = TestServer::fromEnvironment();           \
    if (!server##Opt)                                                                      \
        GTEST_SKIP() << "TEST_MYSQL_PORT/TEST_MYSQL_SOCKET not set";                       \
    const TestServer& server = *server##Opt

// Drops a database on the test server.
void DropServerDatabase(const TestServer& server, const QString& name);

// The server ends the program's shared connection, as a server restart does;
// false when it could not.
bool DropSharedConnection(const TestServer& server);

// Resets the shared globals and connections between tests.
void ResetGlobals();

// The database `name` on the test server, dropped and made anew without
// tables, as the program's connection.
::testing::AssertionResult UseEmptyServerDatabase(const TestServer& server, const QString& name);
// A new, empty database of that name on the test server with every table,
// the program's globals and shared connection pointed at it.
::testing::AssertionResult UseFreshServerDatabase(const TestServer& server, const QString& name);
// The first column of every row the statement returns on the shared connection.
QStringList FirstColumn(const QString& sql);
