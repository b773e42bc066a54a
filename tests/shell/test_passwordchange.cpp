/*
 * Drives the password window inside a running shell and checks the message boxes, the stored
 * password and the active child window. SetUp adds two operators and signs in as pemilik; open()
 * brings the window up by its command key, and change() types the four fields and clicks CmdRubah.
 * The case table runs twice, on the fixture's own database and on a fresh server database, and its
 * rows depend on the passwords that earlier rows stored. The other tests cover closing, layout and
 * signing in with a changed password.
 */
#include "operatorfixture.h"

#include "foundation/approutes.h"
#include "foundation/connection.h"
#include "foundation/globals.h"
#include "foundation/password.h"
#include "foundation/schema.h"
#include "platform/pushbutton.h"
#include "platform/ribbon.h"
#include "platform/twips.h"
#include "shell/dispatch.h"
#include "shell/frmlogin.h"
#include "shell/frmmuka.h"
#include "shell/frmoperator.h"
#include "shell/frmpassword.h"
#include "shell/frmutama.h"

#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSqlQuery>
#include <QTest>

namespace {

const QString Failure = QStringLiteral("Eksekusi tidak dapat dijalankan..");
// The texts are compared whole, so the padding spaces in these strings count.
const QString WrongOld = QStringLiteral(" Password Lama Salah !!!          ");
const QString Twice = QStringLiteral("     Password baru harus diketik dua kali yang sama      ");
const QString Changed = QStringLiteral("  Password berhasil dirubah          ");

// Signs in as pemilik over a two-operator table; a test that swaps the database must call
// addOperators and openMainWindow again.
class PasswordChangeTest : public OperatorTest {
protected:
    void SetUp() override
    {
        OperatorTest::SetUp();
        // The operators must be stored before the main window opens signed in as one of them.
        addOperators();
        main = openMainWindow(QStringLiteral("pemilik"));
    }
    // Kept apart from SetUp because the server test repeats it on its empty database. The
    // apostrophe in O'Brien would end a quoted SQL literal if the name were pasted into a
    // statement.
    void addOperators()
    {
        addOperator(QStringLiteral("pemilik"), {QStringLiteral("pengaturan"), QStringLiteral("psw")});
        addOperator(QStringLiteral("O'Brien"), {});
        setPassword(QStringLiteral("pemilik"), QStringLiteral("Lama"));
        setPassword(QStringLiteral("O'Brien"), QStringLiteral("kunci"));
    }
    void runCases();
    // Opens the window, or brings an open one forward, which also puts the signed-in name back. A
    // failed dispatch is only recorded here, so callers check the pointer before using it.
    FrmPassword* open()
    {
        EXPECT_TRUE(DispatchCommand(QStringLiteral("password")));
        settle();
        return FrmPassword::Peek();
    }
    // Replaces the name by keystrokes, fills the three password boxes and submits. It checks
    // nothing itself; the outcome is read from messages and storedPassword.
    void change(FrmPassword* window, const QString& name, const QString& old, const QString& new1,
                const QString& new2)
    {
        window->TxtNama->setFocus();
        window->TxtNama->lineEdit()->selectAll();
        // Typing replaces the selected name, but an empty name sends no keys, so the selection has
        // to be deleted.
        if (name.isEmpty())
            QTest::keyClick(window->TxtNama, Qt::Key_Delete);
        typeText(window->TxtNama, name);
        type(window->TxtPasswordLama, old);
        type(window->TxtPasswordBaru1, new1);
        type(window->TxtPasswordBaru2, new2);
        click(window->CmdRubah);
    }
    // The window inside the active frame, or null when no child is active.
    QWidget* activeChild() const
    {
        QMdiSubWindow* active = main->MdiArea->activeSubWindow();
        return active ? active->widget() : nullptr;
    }
    // Assigned anew by the server test, as unloadShell ends the use of the window opened in SetUp.
    FrmUtama* main = nullptr;
};

TEST_F(PasswordChangeTest, OpensFromItsKeyOnTheSignedInOperatorWithTheMainWindowUsable)
{
    FrmPassword* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(activeChild(), window);
    EXPECT_TRUE(MainWindowEnabled());
    EXPECT_EQ(window->TxtNama->currentText(), QStringLiteral("pemilik"));
    EXPECT_EQ(window->TxtNama->count(), 2);
    // An editable combo box completes typed text by default, which could turn a name typed in
    // another letter case into the stored one.
    EXPECT_EQ(window->TxtNama->completer(), nullptr);
    EXPECT_EQ(window->focusWidget(), window->TxtPasswordLama);
    for (QLineEdit* box : {window->TxtPasswordLama, window->TxtPasswordBaru1, window->TxtPasswordBaru2})
        EXPECT_EQ(box->echoMode(), QLineEdit::Password);
    // The ribbon button of the key opens the same window.
    window->close();
    // Let the close finish first, so that the last check sees a window the ribbon button opened.
    settle();
    ASSERT_TRUE(main->RibbonBar->Click(QStringLiteral("password")));
    settle();
    EXPECT_NE(FrmPassword::Peek(), nullptr);
}

// One attempt: the name and passwords typed, and the message expected. The message also selects
// which title, icon and after-effects runCases checks.
struct ChangeCase {
    const char* what;
    QString name;
    QString old;
    QString new1;
    QString new2;
    QString message;
};

// Runs the attempts in order against one table. Do not reorder the rows: pemilik goes from Lama to
// an empty password, then to x, then to the long one, and each row types the password the one
// before it stored.
void PasswordChangeTest::runCases()
{
    // The four bytes are one code point but two UTF-16 units, so this is 1000 characters, a
    // QString length of 1001 and 1003 bytes in UTF-8.
    const QString longest = QString(999, QLatin1Char('p')) + QString::fromUtf8("\xF0\x9F\x98\x80");
    const ChangeCase cases[] = {
        {"a name in no row", "siapa", "Lama", "a", "a", Failure},
        {"the name in other letter case", "PEMILIK", "Lama", "a", "a", WrongOld},
        {"a wrong current password, before the new ones", "pemilik", "salah", "a", "b", WrongOld},
        {"the current password in other letter case", "pemilik", "lama", "a", "a", WrongOld},
        {"new passwords that differ in case", "pemilik", "Lama", "Baru", "baru", Twice},
        {"another operator, an apostrophe in the name", "O'Brien", "kunci", "baru", "baru", Changed},
        {"empty new passwords", "pemilik", "Lama", "", "", Changed},
        {"one character", "pemilik", "", "x", "x", Changed},
        {"a thousand characters and an emoji", "pemilik", "x", longest, longest, Changed},
    };
    FrmPassword* window = open();
    ASSERT_NE(window, nullptr);
    // The password each operator should have by now, updated after every successful row.
    QString pemilik = QStringLiteral("Lama");
    QString obrien = QStringLiteral("kunci");
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.what);
        messages->clear();
        const QString before = storedPassword(c.name);
        // A successful row leaves the desktop in front, so the window is brought forward again for
        // each row.
        window = open();
        change(window, c.name, c.old, c.new1, c.new2);
        ASSERT_EQ(messages->count(), 1);
        const MessageRequest& shown = messages->last();
        EXPECT_EQ(shown.text, c.message);
        if (c.message == WrongOld) {
            EXPECT_EQ(shown.shownTitle(), QStringLiteral("GAGAL"));
            EXPECT_EQ(shown.icon, MsgIcon::Exclamation);
            EXPECT_EQ(window->focusWidget(), window->TxtPasswordLama);
        } else {
            EXPECT_EQ(shown.shownTitle(), QString());
            EXPECT_EQ(shown.icon, c.message == Changed ? MsgIcon::Information : MsgIcon::None);
        }
        // A refused change leaves the stored value as it was and the typed text in the boxes.
        if (c.message != Changed) {
            EXPECT_EQ(storedPassword(c.name), before);
            EXPECT_EQ(window->TxtPasswordLama->text(), c.old);
            EXPECT_EQ(window->TxtPasswordBaru1->text(), c.new1);
            continue;
        }
        (c.name == QLatin1String("pemilik") ? pemilik : obrien) = c.new1;
        EXPECT_TRUE(VerifyPassword(c.new1, storedPassword(c.name)));
        EXPECT_TRUE(IsPasswordHash(storedPassword(c.name)));
        for (QLineEdit* box : {window->TxtPasswordLama, window->TxtPasswordBaru1, window->TxtPasswordBaru2})
            EXPECT_TRUE(box->text().isEmpty());
        // The desktop in front, the password window open behind it.
        EXPECT_EQ(activeChild(), FrmMuka::Peek());
        EXPECT_NE(FrmPassword::Peek(), nullptr);
    }
    // Checked once more at the end, so a change that also wrote to the other operator's row would
    // show up.
    EXPECT_TRUE(VerifyPassword(pemilik, storedPassword(QStringLiteral("pemilik"))));
    EXPECT_TRUE(VerifyPassword(obrien, storedPassword(QStringLiteral("O'Brien"))));

    // An empty table: every name fails.
    QSqlQuery(DatabaseConnection()).exec(QStringLiteral("DELETE FROM MASTERUSER"));
    messages->clear();
    // The password is the one last stored for pemilik, so only the missing row can cause the
    // failure.
    change(open(), QStringLiteral("pemilik"), pemilik, QStringLiteral("a"), QStringLiteral("a"));
    EXPECT_EQ(messages->texts(), QStringList{Failure});
}

TEST_F(PasswordChangeTest, MessagesAsATableOfCases)
{
    runCases();
}

TEST_F(PasswordChangeTest, MysqlMessagesOnTheServer)
{
    REQUIRE_TEST_SERVER(server);
    // The shell from SetUp was opened on the first database, so it is unloaded before the switch.
    unloadShell();
    const QString name = QStringLiteral("t_password_change");
    ASSERT_TRUE(UseFreshServerDatabase(server, name));
    addOperators();
    main = openMainWindow(QStringLiteral("pemilik"));
    runCases();
    unloadShell();
    // Windows go first, then the connections, and only then the database they used.
    CloseDatabaseConnections();
    DropServerDatabase(server, name);
}

TEST_F(PasswordChangeTest, BatalKeepsWhatWasTypedAndTheNextActivationResetsTheName)
{
    FrmPassword* window = open();
    window->TxtNama->setEditText(QStringLiteral("O'Brien"));
    type(window->TxtPasswordLama, QStringLiteral("abc"));
    // Added while the window is open: the count of 3 below shows that activation reads the names
    // again.
    addOperator(QStringLiteral("citra"), {});
    click(window->CmdBatal);
    EXPECT_EQ(activeChild(), FrmMuka::Peek());
    // Batal only moves the window to the back; the same object keeps its password text. CmdKeluar
    // below unloads it.
    ASSERT_EQ(FrmPassword::Peek(), window);
    window = open();
    EXPECT_EQ(window->TxtNama->currentText(), QStringLiteral("pemilik"));
    EXPECT_EQ(window->TxtNama->count(), 3);
    EXPECT_EQ(window->TxtPasswordLama->text(), QStringLiteral("abc"));

    click(window->CmdKeluar);
    EXPECT_EQ(FrmPassword::Peek(), nullptr);
    EXPECT_EQ(activeChild(), FrmMuka::Peek());
    EXPECT_EQ(messages->count(), 0);
}

TEST_F(PasswordChangeTest, KeluarStaysAtTheBottomRight)
{
    FrmPassword* window = open();
    window->parentWidget()->showNormal();
    for (const QSize size : {QSize(900, 600), QSize(500, 300)}) {
        window->parentWidget()->resize(size);
        settle();
        // The button's corner stays 1600 twips from the right edge and 1000 from the bottom. At 15
        // twips a pixel, a width of 600 gives 9000 - 1600 = 7400 twips, about 493 pixels.
        EXPECT_EQ(window->CmdKeluar->pos(), QPoint(Twips(PixelsToTwips(window->width()) - 1600),
                                                   Twips(PixelsToTwips(window->height()) - 1000)));
    }
}

// A password set in the editor signs in; once changed, only the new one does.
TEST_F(PasswordChangeTest, SignInFollowsTheEditorAndThePasswordChange)
{
    ASSERT_TRUE(ShowOperatorEditor(OperatorEditorMode::New, QString(), {}));
    FrmOperator* editor = FrmOperator::Peek();
    type(editor->TxtNama, QStringLiteral("kasir"));
    type(editor->TxtPassword1, QStringLiteral("satu"));
    type(editor->TxtPassword2, QStringLiteral("satu"));
    click(editor->CmdSimpan);

    FrmPassword* window = open();
    change(window, QStringLiteral("kasir"), QStringLiteral("satu"), QStringLiteral("dua"), QStringLiteral("dua"));
    EXPECT_EQ(messages->last().text, Changed);
    unloadShell();

    // Makes one attempt at the login window and cleans up after it, so that the next one starts
    // from an unloaded shell.
    const auto signIn = [&](const QString& password) {
        messages->clear();
        frmLogin::ShowWindow();
        frmLogin* login = frmLogin::Instance();
        login->TxtNama->setEditText(QStringLiteral("kasir"));
        login->TxtPassword->setFocus();
        QTest::keyClicks(login->TxtPassword, password);
        QTest::mouseClick(login->CmdLogin, Qt::LeftButton);
        settle();
        // Read before Unload, after which the window would be gone whether or not the sign-in
        // worked.
        const bool in = !frmLogin::IsLoaded() && Globals::CurrentOperatorName == QLatin1String("kasir");
        frmLogin::Unload();
        unloadShell();
        return in;
    };
    EXPECT_FALSE(signIn(QStringLiteral("satu")));
    EXPECT_TRUE(signIn(QStringLiteral("dua")));
}

} // namespace
