/*
 * Drives the sign-in window against a new database in a temporary folder, with message boxes and
 * the program's exit recorded instead of carried out. Operators are added before the window is
 * shown, because its name list comes from their table. A successful sign-in sets
 * Globals::CurrentOperatorName, opens the main window and unloads the sign-in window; a refused
 * one shows a message and leaves all three as they were. A database without operators goes
 * straight to the main window.
 */
#include <gtest/gtest.h>

#include "foundation/connection.h"
#include "foundation/globals.h"
#include "foundation/password.h"
#include "foundation/schema.h"
#include "foundation/startup.h"
#include "shell/frmlogin.h"
#include "shell/frmutama.h"
#include "shell/shellroutes.h"
#include "support/databases.h"
#include "support/scripted.h"
#include "support/windowchecks.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

namespace {

class LoginTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The globals outlive each test, so they are reset at both ends to keep an operator name
        // or a raised guard from reaching the next one.
        ResetGlobals();
        InstallShellRoutes();
        folder.makeEmptyDatabase();
    }
    void TearDown() override
    {
        // The guard comes down first: while it is up the main window answers a close with a
        // question and stays loaded.
        Globals::MainCloseGuard = 0;
        FrmUtama::Unload();
        frmLogin::Unload();
        // Objects given to deleteLater() wait for an event loop, and none is running here, so
        // their deletion is delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ResetGlobals();
    }

    // Makes the tables as well, so a test can call it first and can call it again for another
    // operator.
    void addOperator(const QString& name, const QString& password)
    {
        ASSERT_TRUE(ConnectDatabase());
        CreateAccessTables();
        QSqlQuery query(DatabaseConnection());
        query.prepare(QStringLiteral("INSERT INTO MASTERUSER (Nama, Password) VALUES (?, ?)"));
        query.addBindValue(name);
        // A null password stores no hash, which is an operator without a password. An empty string
        // that is not null would be hashed like any other.
        query.addBindValue(password.isNull() ? QString() : HashPassword(password));
        ASSERT_TRUE(query.exec());
    }

    // Null when ShowWindow() left no sign-in window loaded, as it does when there are no
    // operators.
    frmLogin* showLogin()
    {
        frmLogin::ShowWindow();
        return frmLogin::IsLoaded() ? frmLogin::Instance() : nullptr;
    }

    // setEditText() allows names that are not in the list. After a successful sign-in the window
    // is unloaded, so the caller must not use login again.
    void signIn(frmLogin* login, const QString& name, const QString& password)
    {
        login->TxtNama->setEditText(name);
        login->TxtPassword->setText(password);
        QTest::mouseClick(login->CmdLogin, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Declared first and so destroyed last: the folder outlives both recorders.
    TempProgramFolder folder;
    ScriptedMessageBox messages;
    RecordingExit exits;
};

// The blanks at both ends belong to the message and are compared with it.
const QString Refused = QStringLiteral("         Kombinasi Nama dan Password Salah        ");

} // namespace

TEST_F(LoginTest, NamesInTableOrderWithTheLastPreselected)
{
    addOperator(QStringLiteral("Ani"), QStringLiteral("Ani-123"));
    addOperator(QStringLiteral("budi"), QStringLiteral("b"));
    frmLogin* login = showLogin();
    ASSERT_NE(login, nullptr);
    EXPECT_TRUE(login->isVisible());
    EXPECT_FALSE(FrmUtama::IsLoaded());
    ASSERT_EQ(login->TxtNama->count(), 2);
    EXPECT_EQ(login->TxtNama->itemText(0), QStringLiteral("Ani"));
    EXPECT_EQ(login->TxtNama->itemText(1), QStringLiteral("budi"));
    EXPECT_EQ(login->TxtNama->currentText(), QStringLiteral("budi"));
    EXPECT_EQ(login->TxtPassword->echoMode(), QLineEdit::Password);
    EXPECT_EQ(login->windowTitle(), QStringLiteral("Login User"));
    EXPECT_TRUE(login->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(login->size(), QSize(458, 179));
    EXPECT_EQ(login->CmdLogin->text(), QStringLiteral("Login"));
    EXPECT_EQ(login->CmdBatal->text(), QStringLiteral("Batal"));
}

TEST_F(LoginTest, NameIgnoresCaseAndIsKeptAsStored)
{
    addOperator(QStringLiteral("Ani"), QStringLiteral("Ani-123"));
    addOperator(QStringLiteral("budi"), QStringLiteral("b"));
    frmLogin* login = showLogin();
    signIn(login, QStringLiteral("ANI"), QStringLiteral("Ani-123"));
    EXPECT_EQ(messages.count(), 0);
    // "ANI" was typed and "Ani" is expected, so the name is taken from the table and not from the
    // box.
    EXPECT_EQ(Globals::CurrentOperatorName, QStringLiteral("Ani"));
    EXPECT_TRUE(FrmUtama::IsLoaded());
    EXPECT_FALSE(frmLogin::IsLoaded());
    EXPECT_EQ(Globals::MainCloseGuard, 1);
}

TEST_F(LoginTest, WrongCombinationsAreRefusedEveryTime)
{
    addOperator(QStringLiteral("Ani"), QStringLiteral("Ani-123"));
    frmLogin* login = showLogin();
    const struct {
        QString name, password;
    } attempts[] = {
        {"Ani", "ani-123"},       // password case counts
        {"Ani", ""},
        {"Anita", "Ani-123"},     // no such operator
        {"Ani' OR '1'='1", "x"},  // a quote is an ordinary character
        {"Ani", "Ani-123 "},
    };
    // All attempts go to the same window, so a refusal must leave it usable. Clearing the messages
    // at the end keeps the expected count at 1 for each attempt.
    for (const auto& attempt : attempts) {
        signIn(login, attempt.name, attempt.password);
        ASSERT_EQ(messages.count(), 1) << attempt.name.toStdString();
        EXPECT_EQ(messages.last().text, Refused);
        EXPECT_EQ(messages.last().shownTitle(), QString());
        // A refusal neither clears nor trims the box: the last attempt still ends in its blank.
        EXPECT_EQ(login->TxtPassword->text(), attempt.password);
        EXPECT_EQ(login->TxtNama->currentText(), attempt.name);
        EXPECT_FALSE(FrmUtama::IsLoaded());
        EXPECT_TRUE(Globals::CurrentOperatorName.isEmpty());
        messages.clear();
    }
    EXPECT_TRUE(frmLogin::IsLoaded());
}

TEST_F(LoginTest, BlankNameIsAskedForBeforeTheDatabase)
{
    addOperator(QStringLiteral("Ani"), QStringLiteral("a"));
    frmLogin* login = showLogin();
    signIn(login, QStringLiteral("   "), QStringLiteral("a"));
    // Three blanks count as no name. Exactly one message is expected, so the refusal for a wrong
    // combination must not follow this one.
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text, QStringLiteral("        Isikan Username Anda         "));
    EXPECT_EQ(messages.last().shownTitle(), QString());
}

TEST_F(LoginTest, EnterInThePasswordBoxSignsInAndQuotesAreOrdinary)
{
    addOperator(QStringLiteral("D'Artagnan \"Toko\""), QStringLiteral("p'w\""));
    frmLogin* login = showLogin();
    // The only operator is preselected, so the test has just the password to fill in.
    EXPECT_EQ(login->TxtNama->currentText(), QStringLiteral("D'Artagnan \"Toko\""));
    login->TxtPassword->setText(QStringLiteral("p'w\""));
    QTest::keyClick(login->TxtPassword, Qt::Key_Return);
    // The key press does not go through signIn(), so the pending deletions are delivered here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(Globals::CurrentOperatorName, QStringLiteral("D'Artagnan \"Toko\""));
}

TEST_F(LoginTest, OperatorWithoutPasswordSignsInWithAnEmptyBox)
{
    addOperator(QStringLiteral("kasir"), QString());
    frmLogin* login = showLogin();
    // The empty box matches because no hash is stored for this operator. An empty box for one who
    // has a password is refused, as the wrong combinations show.
    signIn(login, QStringLiteral("kasir"), QString());
    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(Globals::CurrentOperatorName, QStringLiteral("kasir"));
}

TEST_F(LoginTest, EmptyDatabaseGetsItsTablesAndOpensWithoutSignIn)
{
    // A name left from earlier must not survive an opening without sign-in, or the work would be
    // put down to that operator.
    Globals::CurrentOperatorName = QStringLiteral("sisa");
    ASSERT_TRUE(ConnectDatabase());
    frmLogin::ShowWindow();
    EXPECT_EQ(messages.count(), 0);
    EXPECT_TRUE(Globals::CurrentOperatorName.isEmpty());
    EXPECT_TRUE(FrmUtama::IsLoaded());
    EXPECT_TRUE(FrmUtama::Instance()->isVisible());
    // Nobody to sign in: the sign-in window is not even built.
    EXPECT_FALSE(frmLogin::IsLoaded());
    // The test only connected and created nothing, so these columns can only come from tables made
    // on the way through ShowWindow().
    EXPECT_EQ(StoredColumns(DatabaseConnection(), QStringLiteral("MASTERUSER")).size(), 105);
    EXPECT_EQ(StoredColumns(DatabaseConnection(), QStringLiteral("TRANSAKSIJUALBELI")).size(), 31);
}

TEST_F(LoginTest, UnreadableOperatorTableIsToldAndOpensNothing)
{
    ASSERT_TRUE(ConnectDatabase());
    QSqlQuery query(DatabaseConnection());
    // An operator "table" that exists but cannot be read.
    ASSERT_TRUE(query.exec(QStringLiteral("CREATE VIEW MASTERUSER AS SELECT Nama FROM hilang")));
    frmLogin* login = showLogin();
    ASSERT_NE(login, nullptr);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.last().text.startsWith(QStringLiteral("Data operator tidak bisa dibaca")));
    // A failed read must not be taken for an empty table, because having no operators opens the
    // main window without sign-in.
    EXPECT_FALSE(FrmUtama::IsLoaded());
    EXPECT_TRUE(login->isVisible());
    EXPECT_EQ(login->TxtNama->count(), 0);
    // Trying to sign in by hand must not get past the failed read either.
    signIn(login, QStringLiteral("siapa"), QString());
    EXPECT_FALSE(FrmUtama::IsLoaded());
    EXPECT_TRUE(Globals::CurrentOperatorName.isEmpty());
}

TEST_F(LoginTest, BatalEndsTheProgramAtOnce)
{
    addOperator(QStringLiteral("Ani"), QStringLiteral("a"));
    frmLogin* login = showLogin();
    QTest::mouseClick(login->CmdBatal, Qt::LeftButton);
    EXPECT_EQ(exits.ended, 1);
    EXPECT_FALSE(FrmUtama::IsLoaded());
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(LoginTest, WindowManagersCloseIsBatal)
{
    addOperator(QStringLiteral("Ani"), QStringLiteral("a"));
    frmLogin* login = showLogin();
    // As Alt+F4 arrives: a close request from the window system.
    CloseLikeTheWindowManager(login);
    QCoreApplication::processEvents();
    EXPECT_EQ(exits.ended, 1);
    EXPECT_FALSE(FrmUtama::IsLoaded());
}

TEST_F(LoginTest, NameAndPasswordAreTakenAsTyped)
{
    addOperator(QStringLiteral("Ani"), QStringLiteral("a"));
    // The second name begins with the first, so a completing box would turn "Ani" into "Anita". It
    // is also the last row and therefore preselected.
    addOperator(QStringLiteral("Anita"), QStringLiteral("b"));
    frmLogin* login = showLogin();
    login->activateWindow();
    // Focus and typed keys depend on the window being active, so the test waits for that before it
    // types.
    ASSERT_TRUE(QTest::qWaitForWindowActive(login));
    login->TxtNama->setFocus();
    // With the preselected "Anita" marked, the first key replaces it instead of adding to it.
    login->TxtNama->lineEdit()->selectAll();
    // "Ani" is not completed to the longer name.
    QTest::keyClicks(login->TxtNama, QStringLiteral("Ani"));
    QTest::keyClick(login->TxtNama, Qt::Key_Tab);
    EXPECT_EQ(login->TxtNama->currentText(), QStringLiteral("Ani"));
    EXPECT_TRUE(login->TxtPassword->hasFocus());
    QTest::keyClicks(login->TxtPassword, QStringLiteral("a"));
    EXPECT_EQ(login->TxtPassword->displayText(), QStringLiteral("*"));
    QTest::keyClick(login->TxtPassword, Qt::Key_Return);
    EXPECT_EQ(Globals::CurrentOperatorName, QStringLiteral("Ani"));
}
