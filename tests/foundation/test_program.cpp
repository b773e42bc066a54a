/*
 * Runs the built program as a separate process in a temporary folder and watches its database file
 * from outside. The test copies the executable, writes the ini beside it and starts it, then polls
 * through columnCount until one table has its full width or 20 seconds pass. Only then does it
 * kill the process and compare the column counts of four tables.
 */
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QThread>

namespace {

int columnCount(const QString& databasePath, const QString& table)
{
    int count = 0;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("program-check"));
        database.setDatabaseName(QStringLiteral("file:") + databasePath + QStringLiteral("?mode=ro"));
        database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=2000"));
        // A failed open leaves 0 and a table that does not exist yet gives an empty record, so the
        // polling loop reads both as not ready.
        if (database.open())
            count = database.record(table).count();
        database.close();
    }
    // The inner block has destroyed the handle by now; Qt warns that the connection is still in
    // use if one is alive here.
    QSqlDatabase::removeDatabase(QStringLiteral("program-check"));
    return count;
}

} // namespace

// The built program, started beside a database.ini naming an empty file,
// gives that file its tables on its own, outside any test harness.
TEST(Program, StartsOnAnEmptyDatabaseAndCreatesItsTables)
{
    QTemporaryDir folder;
    const QString program = folder.filePath(QStringLiteral("merapu"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(MERAPU_PROGRAM), program));
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString database = folder.filePath(QStringLiteral("Toko Saya.db"));
    QFile(database).open(QIODevice::WriteOnly);
    QFile ini(folder.filePath(QStringLiteral("database.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(database.toUtf8() + "\r\n");
    ini.close();

    // Declared after the folder, so an early ASSERT return destroys the process, which kills it,
    // before the folder is deleted.
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.filePath(QStringLiteral("config")));
    process.setProcessEnvironment(environment);
    // Keeps the current directory away from the folder, so a relative lookup of database.ini would
    // not find this one.
    process.setWorkingDirectory(QStringLiteral("/"));
    process.start(program, {});
    ASSERT_TRUE(process.waitForStarted(10000));

    QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired() && columnCount(database, QStringLiteral("TRANSAKSIJUALBELI")) < 31) {
        ASSERT_EQ(process.state(), QProcess::Running) << process.readAllStandardError().toStdString();
        QThread::msleep(100);
    }
    EXPECT_EQ(process.state(), QProcess::Running);
    process.kill();
    process.waitForFinished(5000);

    EXPECT_EQ(columnCount(database, QStringLiteral("MASTERUSER")), 105);
    EXPECT_EQ(columnCount(database, QStringLiteral("Pengaturan")), 22);
    EXPECT_EQ(columnCount(database, QStringLiteral("TRANSAKSIJUALBELI")), 31);
    EXPECT_EQ(columnCount(database, QStringLiteral("MASTERBARANG")), 15);
}
