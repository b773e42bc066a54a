/*
 * Checks the program's shared database connection on SQLite files and on a MySQL test server. Each
 * case puts its target into the global settings, connects with ConnectDatabase, and then fetches
 * the connection through DatabaseConnection for each use, since that call is where a replaced file
 * or a dropped server has to be noticed. Settings and connection are shared by the whole process,
 * so the cases reset them at both ends. Queries that have done their work are emptied or go out of
 * scope before the connection is closed or pointed elsewhere.
 */
#include <gtest/gtest.h>

#include "foundation/connection.h"
#include "foundation/globals.h"
#include "support/databases.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

#include <chrono>
#include <cstdio>
#include <future>
#include <thread>


namespace {

// The folder is a member, so it is there before SetUp and goes only after TearDown: the globals
// are reset while the files still exist.
class ConnectionTest : public ::testing::Test {
protected:
    void SetUp() override { ResetGlobals(); }
    void TearDown() override { ResetGlobals(); }
    TempProgramFolder folder;
};

// A failed ASSERT_TRUE returns from this helper only; the calling test runs on. WriteOnly creates
// the file or empties an old one, and the content is flushed when the QFile goes out of scope.
void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Another terminal on the same file: a connection of its own, on a thread of
// its own, that holds a write lock for the given time.
class OtherTerminal {
public:
    // Returns only when the other thread has run its BEGIN and CREATE, so the caller's next step
    // meets a held lock. The path and the time are copied into the thread because it outlives this
    // constructor.
    OtherTerminal(const QString& path, std::chrono::milliseconds hold)
    {
        std::promise<void> locked;
        std::future<void> ready = locked.get_future();
        m_thread = std::thread([path, hold, &locked] {
            // Qt lets a connection be used only on the thread that made it, so it is added, used
            // and removed in here. The inner block destroys the query and the handle first,
            // because removeDatabase wants no user of the connection left.
            const QString name = QStringLiteral("other-terminal");
            {
                QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
                database.setDatabaseName(path);
                database.open();
                QSqlQuery query(database);
                // IMMEDIATE takes the write lock at once; a plain BEGIN would take it only at the
                // first write.
                query.exec(QStringLiteral("BEGIN IMMEDIATE"));
                query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS t (a TEXT)"));
                locked.set_value();
                std::this_thread::sleep_for(hold);
                query.exec(QStringLiteral("COMMIT"));
                database.close();
            }
            QSqlDatabase::removeDatabase(name);
        });
        ready.wait();
    }
    // Destroying a thread that is still joinable ends the process. The join also means that the
    // COMMIT has run when the enclosing block is left.
    ~OtherTerminal() { m_thread.join(); }

private:
    std::thread m_thread;
};

// Gives -1 when the statement fails, for instance because the table is missing, so 0 means a table
// that exists and is empty. The name is joined into the text because SQL cannot bind a table name.
int countRows(QSqlDatabase database, const QString& table)
{
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM ") + table) || !query.next())
        return -1;
    return query.value(0).toInt();
}

} // namespace

TEST_F(ConnectionTest, OpenWaitsWhileAnotherTerminalSaves)
{
    const QString path = folder.makeEmptyDatabase();
    QElapsedTimer clock;
    clock.start();
    bool opened = false;
    {
        OtherTerminal other(path, std::chrono::milliseconds(1000));
        // The result is only stored here and judged after the block, when the other thread has
        // committed. The count of 0 further down, rather than -1, then shows that its table is
        // visible.
        opened = ConnectDatabase();
    }
    EXPECT_TRUE(opened) << LastConnectionError().toStdString();
    EXPECT_GE(clock.elapsed(), 900);
    EXPECT_EQ(countRows(DatabaseConnection(), QStringLiteral("t")), 0);
}

TEST_F(ConnectionTest, FileReplacedUnderTheSameNameIsOpenedAnew)
{
    const QString path = folder.makeEmptyDatabase();
    ASSERT_TRUE(ConnectDatabase());
    QSqlQuery(DatabaseConnection()).exec(QStringLiteral("CREATE TABLE lama (a TEXT)"));

    // A restore (or another terminal) puts another file under the name.
    const QString restored = folder.file(QStringLiteral("pulihan.db"));
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("restore"));
        other.setDatabaseName(restored);
        ASSERT_TRUE(other.open());
        QSqlQuery(other).exec(QStringLiteral("CREATE TABLE baru (a TEXT)"));
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("restore"));
    // POSIX rename replaces an existing target in one step, where QFile::rename would refuse. A
    // connection opened earlier still holds the old file, which now has no name.
    ASSERT_EQ(std::rename(QFile::encodeName(restored).constData(), QFile::encodeName(path).constData()), 0);

    // The save goes into the file that is there now, not into the old one.
    QSqlQuery save(DatabaseConnection());
    // Table baru exists only in the restored file and lama only in the old one, so this insert can
    // succeed only on a connection to the new file.
    EXPECT_TRUE(save.exec(QStringLiteral("INSERT INTO baru VALUES ('x')"))) << save.lastError().text().toStdString();
    save = QSqlQuery();
    EXPECT_TRUE(ConnectDatabase());
    EXPECT_EQ(countRows(DatabaseConnection(), QStringLiteral("baru")), 1);

    // A file taken away leaves no connection that seems to work.
    QFile::remove(path);
    EXPECT_FALSE(DatabaseConnection().isOpen());
}

TEST_F(ConnectionTest, LocationsThatAreNoUsableDatabaseFailAndStayAsTheyWere)
{
    const QString missing = folder.file(QStringLiteral("hilang.db"));
    const QString text = folder.file(QStringLiteral("catatan.db"));
    writeFile(text, "ini bukan database, hanya catatan toko\n");
    const QString garbage = folder.file(QStringLiteral("rusak.db"));
    writeFile(garbage, QByteArray(4096, '\x7f'));
    QDir(folder.path()).mkdir(QStringLiteral("folder.db"));

    const QString cases[] = {QString(), QStringLiteral("   "), missing, text, garbage, folder.file(QStringLiteral("folder.db"))};
    // SQLite creates a missing file on opening and reads the header of an existing one only at the
    // first access. A plain open would thus accept several of these, so the refusal has to come
    // from ConnectDatabase itself.
    for (const QString& path : cases) {
        Globals::AccessDatabasePath = path;
        EXPECT_FALSE(ConnectDatabase()) << path.toStdString();
        EXPECT_FALSE(DatabaseConnection().isOpen());
        EXPECT_FALSE(LastConnectionError().isEmpty());
    }
    // Never created, never changed.
    EXPECT_FALSE(QFile::exists(missing));
    QFile check(text);
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    EXPECT_EQ(check.readAll(), QByteArray("ini bukan database, hanya catatan toko\n"));
}

TEST_F(ConnectionTest, EmptyFileIsAnEmptyDatabaseAndTheConnectionIsKept)
{
    // A path holding a semicolon or a comma is a path like any other.
    const QString path = folder.makeEmptyDatabase(QStringLiteral("Toko; cabang, 2.db"));
    ASSERT_TRUE(ConnectDatabase()) << LastConnectionError().toStdString();
    QSqlQuery create(DatabaseConnection());
    ASSERT_TRUE(create.exec(QStringLiteral("CREATE TABLE t (a TEXT)")));
    ASSERT_TRUE(create.exec(QStringLiteral("INSERT INTO t VALUES ('x'), ('y')")));

    QSqlQuery live(DatabaseConnection());
    ASSERT_TRUE(live.exec(QStringLiteral("SELECT a FROM t ORDER BY a")));
    ASSERT_TRUE(live.next());
    // A window connecting again must not take the ground from under a query
    // that another window still reads.
    ASSERT_TRUE(ConnectDatabase());
    // The table holds x and y, and x was read before the second connect. Closing and opening the
    // connection in between would have ended this statement, and y would never come.
    ASSERT_TRUE(live.next());
    EXPECT_EQ(live.value(0).toString(), QStringLiteral("y"));

    // Another file is another target: the connection follows it.
    live = QSqlQuery();
    // Both queries belong to the first file's connection and are released before the target
    // changes.
    create = QSqlQuery();
    folder.makeEmptyDatabase(QStringLiteral("Kedua.db"));
    ASSERT_TRUE(ConnectDatabase());
    QSqlQuery other(DatabaseConnection());
    // Kedua.db has no table t, so the failing select is the proof that the connection has moved to
    // it.
    EXPECT_FALSE(other.exec(QStringLiteral("SELECT a FROM t")));
    EXPECT_TRUE(QFile::exists(path));
}

TEST_F(ConnectionTest, DatabaseThatCannotBeWrittenIsRefused)
{
    // A file that may not be written, and one that may in a folder that may
    // not: there SQLite cannot make the journal that its first write needs.
    struct Case {
        const char* name;
        QFile::Permissions file;
        QFile::Permissions folder;
    };
    const QFile::Permissions readable = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    const QFile::Permissions writable = readable | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    // A folder needs the execute right to be entered, so even the read-only one keeps it;
    // otherwise the file could not be reached at all and the case would test something else.
    const QFile::Permissions enterable = readable | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    const Case cases[] = {
        {"read-only file", readable, enterable | QFile::WriteOwner},
        {"read-only folder", writable, enterable},
    };
    for (const Case& c : cases) {
        // Two cases, each with an empty file and with one that holds a table, make four rounds,
        // each in a fresh folder so that no rights carry over.
        for (const bool filled : {false, true}) {
            SharedTempFolder dir;
            const QString path = dir.file(QStringLiteral("toko.db"));
            writeFile(path, QByteArray());
            if (filled) {
                Globals::AccessDatabasePath = path;
                ASSERT_TRUE(ConnectDatabase()) << LastConnectionError().toStdString();
                QSqlQuery create(DatabaseConnection());
                ASSERT_TRUE(create.exec(QStringLiteral("CREATE TABLE t (a TEXT)")));
                create = QSqlQuery();
                // Closed before the rights change, so that no file opened while writing was
                // allowed is used again below.
                CloseDatabaseConnections();
            }
            QFile::setPermissions(path, c.file);
            QFile::setPermissions(dir.path(), c.folder);
            Globals::AccessDatabasePath = path;
            // Root is not bound by permission bits, so the attempt has to run as an ordinary user
            // to meet the refusal. It reports by number: 1 for connected, 0 for refused.
            const int result = AsOrdinaryUser([] { return ConnectDatabase() ? 1 : 0; });
            EXPECT_EQ(result, 0) << c.name << (filled ? ", with a table" : ", empty");
            EXPECT_FALSE(QFile::exists(path + QStringLiteral("-journal")));
        }
    }
}

TEST(ConnectionMysql, ServerThatIsDownRefusesOrForbidsFails)
{
    REQUIRE_TEST_SERVER(server);
    ResetGlobals();

    // Nothing listens on the port.
    server.useAsRoot(QStringLiteral("t_foundation_conn"));
    Globals::MySqlPort = QStringLiteral("1");
    EXPECT_FALSE(OpenMySqlServer());
    EXPECT_FALSE(ConnectDatabase());

    // A wrong password.
    server.useAsRoot(QStringLiteral("t_foundation_conn"));
    Globals::MySqlPassword = QStringLiteral("salah");
    EXPECT_FALSE(OpenMySqlServer());
    // The error text may be shown to people, so it must not carry the password.
    EXPECT_FALSE(LastConnectionError().contains(QStringLiteral("salah")));

    // An account without the right to make the database: it can reach the
    // server, but the program has no database to open.
    {
        QSqlDatabase root = server.rootConnection(QStringLiteral("conn-root"));
        QSqlQuery query(root);
        // An account left by an earlier run would make CREATE USER fail. A new account has no
        // rights on any database, which is what this part needs.
        query.exec(QStringLiteral("DROP USER IF EXISTS 'kasir'@'%'"));
        ASSERT_TRUE(query.exec(QStringLiteral("CREATE USER 'kasir'@'%' IDENTIFIED BY 'kasir1'")));
        root.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("conn-root"));
    server.useAsRoot(QStringLiteral("t_foundation_conn_none"));
    Globals::MySqlUser = QStringLiteral("kasir");
    Globals::MySqlPassword = QStringLiteral("kasir1");
    // Reaching the server and opening the database are separate steps: the first must succeed
    // here, so the two failures after it come from the missing right and not from the login.
    EXPECT_TRUE(OpenMySqlServer()) << LastConnectionError().toStdString();
    EXPECT_FALSE(CreateMySqlDatabase());
    EXPECT_FALSE(ConnectDatabase());
    EXPECT_FALSE(DatabaseConnection().isOpen());
    ResetGlobals();
}

TEST(ConnectionMysql, LostConnectionIsOpenedAgainOnTheNextTry)
{
    REQUIRE_TEST_SERVER(server);
    ResetGlobals();
    server.useAsRoot(QStringLiteral("t_foundation_lost"));
    ASSERT_TRUE(OpenMySqlServer()) << LastConnectionError().toStdString();
    ASSERT_TRUE(CreateMySqlDatabase());
    ASSERT_TRUE(ConnectDatabase()) << LastConnectionError().toStdString();
    {
        QSqlQuery setup(DatabaseConnection());
        ASSERT_TRUE(setup.exec(QStringLiteral("DROP TABLE IF EXISTS t")));
        ASSERT_TRUE(setup.exec(QStringLiteral("CREATE TABLE t (a VARCHAR(10))")));
    }
    // A write on the dropped connection fails and is not sent again.
    ASSERT_TRUE(DropSharedConnection(server));
    {
        // Passing false fetches the handle without opening it, and going round DatabaseConnection
        // keeps the connection from being renewed first. The write therefore really meets the
        // dropped connection.
        QSqlDatabase stale = QSqlDatabase::database(DatabaseConnectionName, false);
        QSqlQuery write(stale);
        EXPECT_FALSE(write.exec(QStringLiteral("INSERT INTO t VALUES ('pertama')")));
    }
    // Reopens the connection, and 0 shows that the failed row was not sent a second time.
    EXPECT_EQ(countRows(DatabaseConnection(), QStringLiteral("t")), 0);

    // The next save works without a restart.
    ASSERT_TRUE(DropSharedConnection(server));
    QSqlQuery save(DatabaseConnection());
    EXPECT_TRUE(save.exec(QStringLiteral("INSERT INTO t VALUES ('kedua')"))) << save.lastError().text().toStdString();
    save = QSqlQuery();
    // One row is the second insert alone; 2 would mean that the first had arrived after all.
    EXPECT_EQ(countRows(DatabaseConnection(), QStringLiteral("t")), 1);

    CloseDatabaseConnections();
    DropServerDatabase(server, QStringLiteral("t_foundation_lost"));
    ResetGlobals();
}
