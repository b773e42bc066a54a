/*
 * Drives the program's start-up along its two roads, a database file named in database.ini and a
 * MySQL server named in the user's settings, and checks where each one ends: at the sign-in, or at
 * the window that asks for the location or the server. The fixtures reset the globals and record
 * what would otherwise leave the test: calls to the shell, message boxes, file dialogs and program
 * exits. A test first prepares the file or settings, then calls RunStartup or opens the window,
 * clicks its buttons and reads the recorders. Windows are deleted through posted events, so these
 * are delivered by hand before a test asks whether a window is still loaded.
 */
#include <gtest/gtest.h>

#include "foundation/approutes.h"
#include "foundation/connection.h"
#include "foundation/databaseini.h"
#include "foundation/frmlokasidatabase.h"
#include "foundation/frmservermysql.h"
#include "foundation/globals.h"
#include "foundation/schema.h"
#include "foundation/startup.h"
#include "platform/pushbutton.h"
#include "platform/secretstore.h"
#include "platform/usersettings.h"
#include "support/databases.h"
#include "support/scripted.h"
#include "support/windowchecks.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Records what the start-up asks of the shell.
struct RecordedShell {
    int loginShown = 0;
    int loginUnloaded = 0;
    int mainUnloaded = 0;
    // Keeps -1 until the main window is unloaded, then the guard's value at that moment; reading
    // the global afterwards could not show the order.
    int guardWhenMainUnloaded = -1;

    // The routes hold this object's address, so it has to outlive their use; the destructor puts
    // empty routes back for that reason.
    RecordedShell()
    {
        Shell() = ShellRoutes();
        Shell().ShowLogin = [this] { ++loginShown; };
        Shell().UnloadLogin = [this] { ++loginUnloaded; };
        Shell().UnloadMainWindow = [this] {
            ++mainUnloaded;
            guardWhenMainUnloaded = Globals::MainCloseGuard;
        };
    }
    ~RecordedShell() { Shell() = ShellRoutes(); }
};

// A file that cannot be opened gives an empty array, so a missing and an empty database.ini look
// the same here.
QByteArray readIni(const TempProgramFolder& folder)
{
    QFile file(folder.file(QStringLiteral("database.ini")));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// The members are built before SetUp and destroyed after TearDown. The recorders and the folder
// are therefore still there while TearDown unloads the window, whose unloading may call the shell.
class AccessRoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetGlobals();
        SetStartupGlobals();
    }
    void TearDown() override
    {
        FrmLokasiDatabase::Unload();
        // No event loop runs between tests, so a deletion the window has posted for itself is
        // delivered here and does not reach into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ResetGlobals();
    }
    TempProgramFolder folder;
    RecordedShell shell;
    ScriptedMessageBox messages;
    ScriptedFileDialog dialogs;
    RecordingExit exits;
};

} // namespace

TEST_F(AccessRoadTest, StartupGlobals)
{
    EXPECT_EQ(Globals::ThemeIndex, 1);
    EXPECT_EQ(Globals::RegistryAppName, QStringLiteral("KRM17"));
    EXPECT_EQ(Globals::ProductTitle, QStringLiteral("SOFTWARE Merapu"));
    EXPECT_EQ(Globals::VersionText, QStringLiteral("  Versi 10 Maret 2012"));
    EXPECT_EQ(Globals::DatabaseType, QStringLiteral("access"));
    // The option works in two forms, with the value as the next argument or after an equals sign,
    // and its letter case does not matter. The whole value has to match: "mysql2" and an empty
    // value stay on the file's road.
    const struct {
        QStringList arguments;
        bool mysql;
    } roads[] = {
        {{"merapu"}, false},
        {{"merapu", "--database-type", "mysql"}, true},
        {{"merapu", "--database-type", "MySQL"}, true},
        {{"merapu", "--database-type=MYSQL"}, true},
        {{"merapu", "--database-type", ""}, false},
        {{"merapu", "--database-type", "access"}, false},
        {{"merapu", "--database-type", "mysql2"}, false},
    };
    for (const auto& road : roads) {
        // Puts "access" back before each row. Otherwise the row with the empty value, which
        // follows a MySQL row, could pass or fail on what that row left behind.
        SetStartupGlobals();
        ApplyCommandLine(road.arguments);
        EXPECT_EQ(IsMySqlRoad(), road.mysql) << road.arguments.join(' ').toStdString();
    }
}

TEST_F(AccessRoadTest, GoodDatabaseShowsTheSignIn)
{
    folder.makeEmptyDatabase();
    // With the global empty, the path has to come from database.ini.
    Globals::AccessDatabasePath.clear();
    RunStartup();
    EXPECT_EQ(shell.loginShown, 1);
    EXPECT_FALSE(FrmLokasiDatabase::IsLoaded());
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(AccessRoadTest, UnusableLocationShowsTheLocationWindowWithThatPath)
{
    // A plain text under a database's name. SQLite does not look at a file's content when it opens
    // it, so this one is found out only when something is read from it.
    QFile text(folder.file(QStringLiteral("bukan.db")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("bukan database");
    text.close();
    struct Case {
        QByteArray ini; // empty: no database.ini at all
        QString shown;
    };
    // Four ways to have no usable database: no ini, a path to nothing, a file that is no database,
    // and a folder. The line end belongs to the ini but must not show up in the window's box.
    const Case cases[] = {
        {QByteArray(), QString()},
        {(folder.file(QStringLiteral("hilang.db")) + QStringLiteral("\r\n")).toUtf8(), folder.file(QStringLiteral("hilang.db"))},
        {(folder.file(QStringLiteral("bukan.db")) + QStringLiteral("\r\n")).toUtf8(), folder.file(QStringLiteral("bukan.db"))},
        {(folder.path() + QStringLiteral("\r\n")).toUtf8(), folder.path()},
    };
    // Each round removes the ini, empties the global and at its end unloads the window, so that
    // IsLoaded speaks of the window this round opened.
    for (const Case& c : cases) {
        QFile::remove(folder.file(QStringLiteral("database.ini")));
        if (!c.ini.isEmpty())
            folder.writeIni(c.ini);
        Globals::AccessDatabasePath.clear();
        RunStartup();
        ASSERT_TRUE(FrmLokasiDatabase::IsLoaded());
        FrmLokasiDatabase* window = FrmLokasiDatabase::Instance();
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->TxtLokasi->text(), c.shown);
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Pilih Lokasi Database"));
        EXPECT_EQ(shell.loginShown, 0);
        EXPECT_EQ(messages.count(), 0); // no message on this road
        // SQLite by default creates a file that is not there when it opens it; the check of a
        // location must not leave such an empty database behind.
        EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("hilang.db"))));
        FrmLokasiDatabase::Unload();
    }
}

TEST_F(AccessRoadTest, DatabaseInAFolderThatCannotBeWrittenShowsTheLocationWindow)
{
    // The file may be written, its folder may not: no save could make or
    // remove its journal, so the operator chooses another location first.
    // An empty journal left beside it may be written but not removed (in a
    // folder that may not be written, or another user's in a shared folder):
    // the check's own rollback fails there, and must not open the sign-in.
    // Run as an ordinary user, whom the folder's permissions bind.
    const struct {
        const char* what;
        // 0555 lets users list and enter the folder but not add or remove files. In 01777 everyone
        // may add files, but the leading 1, the sticky bit, lets an ordinary user remove only
        // their own.
        mode_t folderMode;
        bool emptyJournal;
    } cases[] = {
        {"a folder that may not be written", 0555, false},
        {"an empty journal in a folder that may not be written", 0555, true},
        {"another user's empty journal in a shared folder", 01777, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Another user's journal needs the super-user to make it.
        if (c.folderMode == 01777 && geteuid() != 0)
            continue;
        SharedTempFolder dir;
        const QString path = dir.file(QStringLiteral("toko.db"));
        // The name SQLite itself gives to a database's rollback journal.
        const QString journal = path + QStringLiteral("-journal");
        {
            // A shop's database, with a table: an empty file fails already
            // where the write lock is taken.
            QSqlDatabase shop = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("shop"));
            shop.setDatabaseName(path);
            ASSERT_TRUE(shop.open());
            ASSERT_TRUE(QSqlQuery(shop).exec(QStringLiteral("CREATE TABLE t (a TEXT)")));
            ASSERT_TRUE(QSqlQuery(shop).exec(QStringLiteral("INSERT INTO t VALUES ('satu')")));
            shop.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("shop"));
        // The file is opened to all users, so a refusal can only come from the folder or the
        // journal.
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0666), 0);
        if (c.emptyJournal) {
            // The temporary QFile is closed at the end of the statement and leaves an empty file.
            ASSERT_TRUE(QFile(journal).open(QIODevice::WriteOnly));
            ASSERT_EQ(::chmod(QFile::encodeName(journal).constData(), 0666), 0);
        }
        // Comes after the files are made, since an ordinary user could no longer make them in a
        // 0555 folder. The loop's last line widens the mode again, because files in a folder
        // without write permission cannot be deleted either.
        ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), c.folderMode), 0);
        Globals::AccessDatabasePath = path;
        // The steps answer with a number, which tells in the failure which one went wrong: 1 the
        // sign-in was shown, 2 the location window is missing or hidden, 3 it shows another path,
        // 0 all as expected.
        const int result = AsOrdinaryUser([this, &path] {
            StartWithAccess();
            if (shell.loginShown != 0)
                return 1;
            if (!FrmLokasiDatabase::IsLoaded() || !FrmLokasiDatabase::Instance()->isVisible())
                return 2;
            return FrmLokasiDatabase::Instance()->TxtLokasi->text() == path ? 0 : 3;
        });
        EXPECT_EQ(result, 0);
        // The check neither removes the journal that was there nor leaves one where there was
        // none.
        EXPECT_EQ(QFileInfo::exists(journal), c.emptyJournal);
        // Still read as it was, by an ordinary user as well.
        const int read = AsOrdinaryUser([&path] {
            QSqlDatabase shop = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("reader"));
            shop.setDatabaseName(path);
            if (!shop.open())
                return 1;
            QSqlQuery query(shop);
            const bool ok = query.exec(QStringLiteral("SELECT a FROM t")) && query.next()
                            && query.value(0).toString() == QStringLiteral("satu");
            return ok ? 0 : 2;
        });
        EXPECT_EQ(read, 0);
        ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
    }
}

TEST_F(AccessRoadTest, LocationWindowLoadClosesTheMainWindowAndTheSignIn)
{
    // Raised beforehand, so that the 0 seen by the recorder proves the window lowered the guard
    // before it unloaded the main window, not after.
    Globals::MainCloseGuard = 1;
    FrmLokasiDatabase::ShowWindow();
    EXPECT_EQ(shell.mainUnloaded, 1);
    EXPECT_EQ(shell.guardWhenMainUnloaded, 0);
    EXPECT_EQ(shell.loginUnloaded, 1);
    FrmLokasiDatabase* window = FrmLokasiDatabase::Instance();
    // The inner area of 9435 x 3180 less the frame, grown down to the foot of
    // its lowest control.
    EXPECT_EQ(window->size(), QSize(623, 209));
    EXPECT_EQ(window->CmdCari->text(), QStringLiteral("Cari..."));
    EXPECT_EQ(window->CmdKeluar->text(), QStringLiteral("Batal"));
    EXPECT_EQ(window->CmdOK->text(), QStringLiteral("Ok"));
    EXPECT_FALSE(window->windowFlags() & Qt::WindowCloseButtonHint);
}

TEST_F(AccessRoadTest, EmptyOrBlankLocationIsAskedFor)
{
    FrmLokasiDatabase* window = FrmLokasiDatabase::ShowWindow();
    // Four blanks count as no location, the same as an empty box. The messages are cleared in each
    // round, so the count of 1 belongs to one click.
    for (const QString& typed : {QString(), QStringLiteral("    ")}) {
        window->TxtLokasi->setText(typed);
        QTest::mouseClick(window->CmdOK, Qt::LeftButton);
        ASSERT_EQ(messages.count(), 1);
        EXPECT_EQ(messages.last().text, QStringLiteral("   Tentukan dulu lokasi databasenya    "));
        EXPECT_EQ(messages.last().shownTitle(), QString());
        EXPECT_EQ(messages.last().icon, MsgIcon::None);
        EXPECT_EQ(exits.restarted, 0);
        messages.clear();
    }
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("database.ini"))));
}

TEST_F(AccessRoadTest, BadLocationRestartsTheProgramOnTheOldOne)
{
    const QString old = folder.makeEmptyDatabase();
    // The ini's bytes are kept to show later that a refused location was not written over the old
    // one.
    const QByteArray before = readIni(folder);
    FrmLokasiDatabase* window = FrmLokasiDatabase::ShowWindow();
    window->TxtLokasi->setText(folder.file(QStringLiteral("tidak-ada.db")));
    QTest::mouseClick(window->CmdOK, Qt::LeftButton);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text, QStringLiteral("Lokasi database yang anda pilih tidak bisa diakses, koneksi gagal !         "));
    EXPECT_EQ(messages.last().shownTitle(), QStringLiteral("Koneksi Gagal"));
    EXPECT_EQ(messages.last().icon, MsgIcon::Exclamation);
    // Both are counted: a new start is asked for and the running program is ended as well.
    EXPECT_EQ(exits.restarted, 1);
    EXPECT_EQ(exits.ended, 1);
    EXPECT_EQ(readIni(folder), before);
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("tidak-ada.db"))));
    EXPECT_TRUE(QFile::exists(old));
}

TEST_F(AccessRoadTest, GoodLocationIsStoredAndTheSignInComesBack)
{
    QDir(folder.path()).mkdir(QStringLiteral("Arsip, baru"));
    // The comma and the blank in the folder's name test that the path is stored and read back as
    // one value, not cut at the comma.
    const QString chosen = folder.file(QStringLiteral("Arsip, baru/Toko.db"));
    // An empty file is enough: SQLite takes a file of zero bytes as a database without tables.
    QFile(chosen).open(QIODevice::WriteOnly);
    FrmLokasiDatabase* window = FrmLokasiDatabase::ShowWindow();
    // The answer is queued before the click, because the dialog is asked for while the click is
    // handled.
    dialogs.answer(chosen);
    QTest::mouseClick(window->CmdCari, Qt::LeftButton);
    ASSERT_EQ(dialogs.requests().size(), 1);
    EXPECT_EQ(dialogs.requests().first().title, QStringLiteral("Lokasi File Database"));
    EXPECT_EQ(dialogs.requests().first().directory, folder.path());
    EXPECT_EQ(window->TxtLokasi->text(), chosen);
    // The blanks put around the path must be gone by the time it is used; the global is compared
    // with the bare path below.
    window->TxtLokasi->setText(QStringLiteral("  ") + chosen + QStringLiteral("  "));
    QTest::mouseClick(window->CmdOK, Qt::LeftButton);
    // The window's posted deletion is delivered before IsLoaded is asked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(shell.loginShown, 1);
    EXPECT_FALSE(FrmLokasiDatabase::IsLoaded());
    EXPECT_EQ(Globals::AccessDatabasePath, chosen);
    EXPECT_TRUE(DatabaseConnection().isOpen());
    // The path with its comma reads back whole at the next start.
    EXPECT_EQ(ParseDatabaseIni(readIni(folder)), chosen);
}

TEST_F(AccessRoadTest, CancelledDialogKeepsTheBoxAndBatalEndsTheProgram)
{
    FrmLokasiDatabase* window = FrmLokasiDatabase::ShowWindow();
    window->TxtLokasi->setText(QStringLiteral("/srv/lama.db"));
    QTest::mouseClick(window->CmdCari, Qt::LeftButton); // nothing queued: cancelled
    EXPECT_EQ(window->TxtLokasi->text(), QStringLiteral("/srv/lama.db"));
    // Batal ends the program without looking at the path left in the box.
    QTest::mouseClick(window->CmdKeluar, Qt::LeftButton);
    EXPECT_EQ(exits.ended, 1);
    EXPECT_FALSE(FrmLokasiDatabase::IsLoaded());
}

TEST_F(AccessRoadTest, WindowManagersCloseIsBatal)
{
    FrmLokasiDatabase* window = FrmLokasiDatabase::ShowWindow();
    // As Alt+F4 arrives: a close request from the window system.
    CloseLikeTheWindowManager(window);
    // Lets events queued by the close request run first; the deletion they may post is delivered
    // by the next line.
    QTest::qWait(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(exits.ended, 1);
    EXPECT_FALSE(FrmLokasiDatabase::IsLoaded());
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("database.ini"))));
}

TEST_F(AccessRoadTest, FailedWriteOfTheIniIsTold)
{
    const QString chosen = folder.file(QStringLiteral("Baru.db"));
    QFile(chosen).open(QIODevice::WriteOnly);
    // A folder where the file should be: the file cannot be replaced.
    QDir(folder.path()).mkdir(QStringLiteral("database.ini"));
    FrmLokasiDatabase* window = FrmLokasiDatabase::ShowWindow();
    window->TxtLokasi->setText(chosen);
    QTest::mouseClick(window->CmdOK, Qt::LeftButton);
    // One message, for the ini only. The chosen database was accepted, so the failed write does
    // not stop the road to the sign-in.
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.last().text.startsWith(QStringLiteral("Lokasi database tidak bisa disimpan ke database.ini")));
    EXPECT_EQ(shell.loginShown, 1); // the sign-in still works on the new file
    EXPECT_TRUE(QFileInfo(folder.file(QStringLiteral("database.ini"))).isDir());
}

namespace {

// Has no program folder and no file dialogs: this road takes its server from the user's settings
// instead of database.ini.
class MysqlRoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetGlobals();
        SetStartupGlobals();
        // Set after SetStartupGlobals, which would put "access" back.
        Globals::DatabaseType = QStringLiteral("mysql");
    }
    void TearDown() override
    {
        FrmServerMySQL::Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ResetGlobals();
    }
    // Stores the test server where the start-up looks for it, so it has to be called before
    // RunStartup. The address is given in numbers because MySQL's client on Unix takes "localhost"
    // as the local socket and then ignores the port.
    void storeServer(const TestServer& server)
    {
        SaveSetting(QStringLiteral("KRM17"), QStringLiteral("SERVER"), QStringLiteral("MySQLSERVER"), QStringLiteral("127.0.0.1"));
        SaveSetting(QStringLiteral("KRM17"), QStringLiteral("SERVER"), QStringLiteral("MySQLPORT"), QString::number(server.port));
        SaveSetting(QStringLiteral("KRM17"), QStringLiteral("SERVER"), QStringLiteral("MySQLUSER"), QStringLiteral("root"));
        SaveSetting(QStringLiteral("KRM17"), QStringLiteral("SERVER"), QStringLiteral("MySQLPASSWORD"), QString());
    }
    RecordedShell shell;
    ScriptedMessageBox messages;
    RecordingExit exits;
};

} // namespace

TEST_F(MysqlRoadTest, DefaultsAndTheWindowThatAsksForTheServer)
{
    // Nothing is stored yet, so these are the values the program falls back on.
    ReadMySqlSettings();
    EXPECT_EQ(Globals::MySqlServer, QStringLiteral("localhost"));
    EXPECT_EQ(Globals::MySqlPort, QStringLiteral("3306"));
    EXPECT_EQ(Globals::MySqlUser, QStringLiteral("root"));
    EXPECT_EQ(Globals::MySqlPassword, QString());
    EXPECT_EQ(Globals::MySqlDatabaseName, QStringLiteral("NamaDatabase"));

    FrmServerMySQL* window = FrmServerMySQL::ShowWindow(QStringLiteral("alasan"));
    EXPECT_EQ(window->TxtServer->text(), QStringLiteral("localhost"));
    EXPECT_EQ(window->TxtPort->text(), QStringLiteral("3306"));
    EXPECT_EQ(window->TxtUser->text(), QStringLiteral("root"));
    EXPECT_EQ(window->TxtPassword->echoMode(), QLineEdit::Password);
    EXPECT_EQ(window->LblStatus->text(), QStringLiteral("alasan"));

    // Bad values are refused before anything is stored.
    const struct {
        QString server, port, user, message;
    } bad[] = {
        {"  ", "3306", "root", "   Isikan nama atau alamat server MySQL    "},
        {"db", "33o6", "root", "   Port MySQL harus berupa angka 1 sampai 65535    "},
        {"db", "0", "root", "   Port MySQL harus berupa angka 1 sampai 65535    "},
        {"db", "70000", "root", "   Port MySQL harus berupa angka 1 sampai 65535    "},
        {"db", "3306", " ", "   Isikan user MySQL    "},
    };
    for (const auto& b : bad) {
        window->TxtServer->setText(b.server);
        window->TxtPort->setText(b.port);
        window->TxtUser->setText(b.user);
        QTest::mouseClick(window->CmdSimpan, Qt::LeftButton);
        ASSERT_EQ(messages.count(), 1);
        EXPECT_EQ(messages.last().text, b.message);
        messages.clear();
    }
    // After five refused clicks not even the server's name, which was good in four of them, has
    // been stored.
    EXPECT_FALSE(HasSetting(QStringLiteral("KRM17"), QStringLiteral("SERVER"), QStringLiteral("MySQLSERVER")));
    QTest::mouseClick(window->CmdKeluar, Qt::LeftButton);
    EXPECT_EQ(exits.ended, 1);
}

TEST_F(MysqlRoadTest, MysqlRoadCreatesTheDatabaseAndShowsTheSignIn)
{
    REQUIRE_TEST_SERVER(server);
    // Dropped first, so the database found below is one that the start-up made.
    DropServerDatabase(server, QStringLiteral("NamaDatabase"));
    storeServer(server);
    RunStartup();
    ASSERT_EQ(shell.loginShown, 1) << LastConnectionError().toStdString();
    EXPECT_FALSE(FrmServerMySQL::IsLoaded());
    EXPECT_TRUE(DatabaseConnection().isOpen());
    EXPECT_EQ(DatabaseConnection().databaseName(), QStringLiteral("NamaDatabase"));
    // 31 and 105 are the full column counts of the two tables in the schema, so the tables were
    // completed and not merely created.
    EXPECT_EQ(StoredColumns(DatabaseConnection(), QStringLiteral("TRANSAKSIJUALBELI")).size(), 31);
    EXPECT_EQ(StoredColumns(DatabaseConnection(), QStringLiteral("MASTERUSER")).size(), 105);
    // The program's own connections are closed before the database under them is dropped.
    CloseDatabaseConnections();
    DropServerDatabase(server, QStringLiteral("NamaDatabase"));
}

TEST_F(MysqlRoadTest, MysqlUnreachableServerAsksForSettingsThenTakesTheRoadAgain)
{
    REQUIRE_TEST_SERVER(server);
    DropServerDatabase(server, QStringLiteral("NamaDatabase"));
    storeServer(server);
    // Overwrites the good port that storeServer has just stored; the other settings stay right, so
    // correcting the port is enough to reach the server.
    SaveSetting(QStringLiteral("KRM17"), QStringLiteral("SERVER"), QStringLiteral("MySQLPORT"), QStringLiteral("1"));
    RunStartup();
    EXPECT_EQ(shell.loginShown, 0);
    ASSERT_TRUE(FrmServerMySQL::IsLoaded());
    FrmServerMySQL* window = FrmServerMySQL::Instance();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->LblStatus->text().startsWith(QStringLiteral("Server MySQL tidak bisa dihubungi")));

    // The operator corrects the port and gives a password, which the server
    // account does not need but which is stored protected.
    window->TxtServer->setText(QStringLiteral("127.0.0.1"));
    window->TxtPort->setText(QString::number(server.port));
    window->TxtUser->setText(QStringLiteral("root"));
    window->TxtPassword->setText(QStringLiteral("rahasia"));
    // Called directly, without the button, so the stored values can be looked at before the road
    // is taken again.
    ASSERT_TRUE(window->SimpanPengaturan());
    EXPECT_EQ(GetSetting(QStringLiteral("KRM17"), QStringLiteral("SERVER"), QStringLiteral("MySQLPORT")), QString::number(server.port));
    const QString stored = GetSetting(QStringLiteral("KRM17"), QStringLiteral("SERVER"), QStringLiteral("MySQLPASSWORD"));
    // The plain setting must not show the password, while GetSecretSetting gives it back as typed.
    EXPECT_FALSE(stored.contains(QStringLiteral("rahasia")));
    EXPECT_EQ(GetSecretSetting(QStringLiteral("KRM17"), QStringLiteral("SERVER"), QStringLiteral("MySQLPASSWORD")), QStringLiteral("rahasia"));

    // The server refuses a password for a root without one: back to the window.
    window->TxtPassword->setText(QStringLiteral("rahasia"));
    QTest::mouseClick(window->CmdSimpan, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(shell.loginShown, 0);
    ASSERT_TRUE(FrmServerMySQL::IsLoaded());

    // Cleared password: the road goes through to the sign-in.
    SaveSecretSetting(QStringLiteral("KRM17"), QStringLiteral("SERVER"), QStringLiteral("MySQLPASSWORD"), QString());
    // The window is asked for again: the one that window pointed to may have been deleted with the
    // events sent above.
    QTest::mouseClick(FrmServerMySQL::Instance()->CmdSimpan, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(shell.loginShown, 1) << LastConnectionError().toStdString();
    EXPECT_FALSE(FrmServerMySQL::IsLoaded());
    CloseDatabaseConnections();
    DropServerDatabase(server, QStringLiteral("NamaDatabase"));
}

TEST_F(MysqlRoadTest, MysqlAccountWithoutTheRightToCreateTheDatabaseIsSentBack)
{
    REQUIRE_TEST_SERVER(server);
    DropServerDatabase(server, QStringLiteral("NamaDatabase"));
    {
        QSqlDatabase root = server.rootConnection(QStringLiteral("road-root"));
        QSqlQuery query(root);
        query.exec(QStringLiteral("DROP USER IF EXISTS 'tamu'@'%'"));
        // The account gets a password but no grants: it can sign in to the server yet may not
        // create a database. The road therefore gets past the connection and stops one step later,
        // which the other status text below shows.
        ASSERT_TRUE(query.exec(QStringLiteral("CREATE USER 'tamu'@'%' IDENTIFIED BY 'tamu1'")));
        root.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("road-root"));
    storeServer(server);
    SaveSetting(QStringLiteral("KRM17"), QStringLiteral("SERVER"), QStringLiteral("MySQLUSER"), QStringLiteral("tamu"));
    SaveSecretSetting(QStringLiteral("KRM17"), QStringLiteral("SERVER"), QStringLiteral("MySQLPASSWORD"), QStringLiteral("tamu1"));
    RunStartup();
    EXPECT_EQ(shell.loginShown, 0);
    ASSERT_TRUE(FrmServerMySQL::IsLoaded());
    EXPECT_TRUE(FrmServerMySQL::Instance()->LblStatus->text().startsWith(QStringLiteral("Database NamaDatabase tidak bisa dibuka")));
    // A password is stored, but the box stays empty and does not give it away, not even its
    // length.
    EXPECT_TRUE(FrmServerMySQL::Instance()->TxtPassword->text().isEmpty());
}

namespace {

const QString App = QStringLiteral("KRM17");
const QString Section = QStringLiteral("SERVER");
const QString PasswordKey = QStringLiteral("MySQLPASSWORD");

// A server that refuses at once: the road comes back to the settings window.
void storeRefusingServer()
{
    // The password is left alone here, so a test can store its own before or after this call.
    SaveSetting(App, Section, QStringLiteral("MySQLSERVER"), QStringLiteral("127.0.0.1"));
    SaveSetting(App, Section, QStringLiteral("MySQLPORT"), QStringLiteral("1"));
    SaveSetting(App, Section, QStringLiteral("MySQLUSER"), QStringLiteral("root"));
}

// Saves through the button of the loaded window and gives back the window the road ends at, or
// null when none is loaded. A pointer taken before the call may be dead afterwards, so callers go
// on with the returned one.
FrmServerMySQL* saveSettings()
{
    QTest::mouseClick(FrmServerMySQL::Instance()->CmdSimpan, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return FrmServerMySQL::IsLoaded() ? FrmServerMySQL::Instance() : nullptr;
}

} // namespace

TEST_F(MysqlRoadTest, TickedBoxStoresAnEmptyPasswordWhereAnEmptyBoxKeepsTheStoredOne)
{
    storeRefusingServer();
    // The value traced through the test: an empty box with the tick off leaves "lama" stored, an
    // empty box with the tick on replaces it with an empty text.
    ASSERT_TRUE(SaveSecretSetting(App, Section, PasswordKey, QStringLiteral("lama")));
    RunStartup();
    ASSERT_TRUE(FrmServerMySQL::IsLoaded());
    FrmServerMySQL* window = FrmServerMySQL::Instance();
    EXPECT_FALSE(window->ChkKosongkanPassword->isChecked());
    EXPECT_EQ(window->ChkKosongkanPassword->text(), QStringLiteral("Kosongkan password"));

    window = saveSettings();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(GetSecretSetting(App, Section, PasswordKey), QStringLiteral("lama"));

    // Typed, then the box ticked: the typed text goes and the box is locked.
    window->TxtPassword->setFocus();
    QTest::keyClicks(window->TxtPassword, QStringLiteral("ketik"));
    QCheckBox* tick = window->ChkKosongkanPassword;
    // Aimed near the left edge at half height, where the tick itself is drawn; the middle of a
    // wide check box can lie beyond its label.
    QTest::mouseClick(tick, Qt::LeftButton, Qt::NoModifier, QPoint(6, tick->height() / 2));
    ASSERT_TRUE(tick->isChecked());
    EXPECT_TRUE(window->TxtPassword->text().isEmpty());
    EXPECT_FALSE(window->TxtPassword->isEnabled());
    // Unticked again, the box takes a password as before.
    QTest::keyClick(tick, Qt::Key_Space);
    EXPECT_TRUE(window->TxtPassword->isEnabled());
    // The space before this one took the tick away, so a second one is needed to save with the box
    // ticked.
    QTest::keyClick(tick, Qt::Key_Space);

    window = saveSettings();
    // The setting must be there and be empty. Were it merely removed, the next line would get the
    // default "bawaan" and not an empty text.
    ASSERT_TRUE(HasSetting(App, Section, PasswordKey));
    EXPECT_EQ(GetSecretSetting(App, Section, PasswordKey, QStringLiteral("bawaan")), QString());
    EXPECT_EQ(Globals::MySqlPassword, QString());
    ASSERT_NE(window, nullptr);
    // The tick counts for one save only: the next window starts without it and takes a password
    // again.
    EXPECT_FALSE(window->ChkKosongkanPassword->isChecked());
    EXPECT_TRUE(window->TxtPassword->isEnabled());
}

TEST_F(MysqlRoadTest, StoredPasswordThatCannotBeReadIsToldInTheServerWindow)
{
    storeRefusingServer();
    const struct {
        QString stored;
        SecretReading::Trouble trouble;
    } cases[] = {
        // Kept in the keyring at an earlier start; this start has none.
        {QStringLiteral("keyring:"), SecretReading::Trouble::KeyringUnreachable},
        // Sealed under a key this user no longer has.
        {QStringLiteral("sealed:") + QString::fromLatin1(QByteArray(60, 'x').toBase64()),
         SecretReading::Trouble::SealUnopened},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        // Written as a plain setting, so the marked text lands in the store as it stands;
        // SaveSecretSetting would protect it as a new password.
        SaveSetting(App, Section, PasswordKey, c.stored);
        RunStartup();
        ASSERT_TRUE(FrmServerMySQL::IsLoaded());
        QLabel* status = FrmServerMySQL::Instance()->LblStatus;
        EXPECT_TRUE(status->text().startsWith(QStringLiteral("Server MySQL tidak bisa dihubungi")));
        const QString notice = FrmServerMySQL::PasswordNotice(c.trouble);
        // An empty notice would let the check below pass on a bare line break, so it is ruled out
        // first.
        ASSERT_FALSE(notice.isEmpty());
        EXPECT_TRUE(status->text().endsWith(QStringLiteral("\n") + notice)) << status->text().toStdString();
        // The reason and the notice both show in full.
        EXPECT_LE(status->heightForWidth(status->width()), status->height());
        FrmServerMySQL::Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A password that reads is not mentioned.
    ASSERT_TRUE(SaveSecretSetting(App, Section, PasswordKey, QStringLiteral("baru")));
    // The server still refuses, so the window comes with its reason, but this time without a line
    // about the password.
    RunStartup();
    ASSERT_TRUE(FrmServerMySQL::IsLoaded());
    EXPECT_FALSE(FrmServerMySQL::Instance()->LblStatus->text().contains(QStringLiteral("Password MySQL")));
}

// Runs without the fixture, so it resets the globals itself at both ends and unloads the window by
// closing it.
TEST(ServerSettingsWindow, WindowManagersCloseIsBatalAndThePasswordShowsAsStars)
{
    ResetGlobals();
    SetStartupGlobals();
    RecordingExit exits;
    ScriptedMessageBox messages;
    FrmServerMySQL* window = FrmServerMySQL::ShowWindow();
    window->TxtPassword->setText(QStringLiteral("rahasia"));
    // Seven letters, seven stars: the box shows the length but not the text.
    EXPECT_EQ(window->TxtPassword->displayText(), QStringLiteral("*******"));
    // As Alt+F4 arrives: a close request from the window system.
    CloseLikeTheWindowManager(window);
    QTest::qWait(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(exits.ended, 1);
    EXPECT_FALSE(FrmServerMySQL::IsLoaded());
    // Closing ends the program without a question, even with a typed password that was not saved.
    EXPECT_EQ(messages.count(), 0);
    ResetGlobals();
}
