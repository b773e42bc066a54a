/*
 * Drives the operator editor as a user would: open it for a new or a stored operator, type, tick
 * boxes, save, then read the table back. The fixture signs in an operator holding the settings
 * right and counts how often the editor calls its refresh callback. Saved edits must close the
 * editor, call back once and enable the main window again, while refused ones must leave the rows
 * and the typed text alone. One table of save cases runs against both the default test database
 * and a MySQL server. The remaining tests cover rights, password storage, the operators page and
 * the layout.
 */
#include "operatorfixture.h"

#include "foundation/approutes.h"
#include "foundation/connection.h"
#include "foundation/globals.h"
#include "foundation/names.h"
#include "foundation/operators.h"
#include "foundation/password.h"
#include "foundation/rights.h"
#include "foundation/schema.h"
#include "platform/listview.h"
#include "platform/pushbutton.h"
#include "platform/twips.h"
#include "settings/operatorspage.h"
#include "shell/frmoperator.h"
#include "shell/frmutama.h"

#include <QCheckBox>
#include <QDirIterator>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>
#include <QStandardPaths>

namespace {

// The blanks are part of the message, and the tests compare it in full.
const QString Saved = QStringLiteral("     Data operator berhasil disimpan        ");
// Also used to choose the expected icon: among the refusals in the save table, this is the one
// shown as critical.
const QString SameName =
    QStringLiteral("Nama operator yang sama sudah ada dalam daftar, coba dengan nama yang lain     ");

// Holds what the editor tests share: a signed-in operator, helpers to open and fill the editor,
// and the refresh counter.
class OperatorEditorTest : public OperatorTest {
protected:
    void SetUp() override
    {
        OperatorTest::SetUp();
        // Stored before the main window opens under this name, so that the sign-in finds its row.
        // It is also the one holder of the settings right at the start, which the last-holder test
        // depends on.
        addOperator(QStringLiteral("pemilik"), {QStringLiteral("pengaturan")});
        openMainWindow(QStringLiteral("pemilik"));
    }
    FrmOperator* openNew()
    {
        // The callback stands in for the page that would reload its list. It captures this
        // fixture, so the editor must not outlive the test.
        EXPECT_TRUE(ShowOperatorEditor(OperatorEditorMode::New, QString(), [this] { ++refreshes; }));
        settle();
        return editor();
    }
    FrmOperator* openExisting(const QString& name)
    {
        // The result is not checked here, because some tests ask for an operator that cannot be
        // opened and expect a null editor back.
        ShowOperatorEditor(OperatorEditorMode::Existing, name, [this] { ++refreshes; });
        settle();
        return editor();
    }
    // Replaces all three fields, so passing the stored name with two empty passwords means an edit
    // that leaves both unchanged.
    void fill(FrmOperator* window, const QString& name, const QString& password1, const QString& password2)
    {
        type(window->TxtNama, name);
        type(window->TxtPassword1, password1);
        type(window->TxtPassword2, password2);
    }
    void runSaveCases();
    // The editor has two save buttons and shows one: CmdSimpan for a new operator, CmdSimpanEdit
    // for a stored one.
    static QPushButton* saveButton(FrmOperator* window)
    {
        return window->CmdSimpan->isVisible() ? window->CmdSimpan : window->CmdSimpanEdit;
    }
    int refreshes = 0;
};

TEST_F(OperatorEditorTest, FirstOperatorMustHoldTheSettingsRight)
{
    // Removes the row added during set-up, so the operator saved next is the first in the table.
    QSqlQuery(DatabaseConnection()).exec(QStringLiteral("DELETE FROM MASTERUSER"));
    FrmOperator* window = openNew();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->CmdSimpan->isVisible());
    EXPECT_FALSE(window->CmdSimpanEdit->isVisible());
    EXPECT_FALSE(MainWindowEnabled());
    fill(window, QStringLiteral("pemilik"), QString(), QString());
    // The first click is refused but ticks the settings box itself. The second click, with nothing
    // else changed, then saves.
    click(window->CmdSimpan);
    ASSERT_EQ(messages->count(), 1);
    EXPECT_EQ(messages->last().text,
              QStringLiteral("Anda harus mencentang Pengaturan untuk membuat usernama baru. Username yang anda buat "
                             "pertama kali adalah username utama yang berwenang penuh terhadap akses program ini."));
    EXPECT_EQ(messages->last().shownTitle(), ApplicationTitle);
    EXPECT_EQ(messages->last().icon, MsgIcon::None);
    EXPECT_TRUE(window->Box(QStringLiteral("Pengaturan"))->isChecked());
    // The refusal must come before any write, so the table is still empty.
    EXPECT_TRUE(storedNames().isEmpty());

    click(window->CmdSimpan);
    EXPECT_EQ(messages->last().text, Saved);
    EXPECT_EQ(messages->last().icon, MsgIcon::Information);
    EXPECT_EQ(messages->last().shownTitle(), QString());
    EXPECT_EQ(heldRights(QStringLiteral("pemilik")), QStringList{QStringLiteral("pengaturan")});
    // One call for two clicks: the refused save must not trigger a refresh.
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(editor(), nullptr);
    EXPECT_TRUE(MainWindowEnabled());
    // Every right column is written, the eight without a box false.
    const QMap<QString, QString> row = rows().value(QStringLiteral("pemilik"));
    // Going through the full list of right columns shows that a save writes each of them as true
    // or false text and leaves none null.
    for (const RightColumn& right : RightColumns())
        EXPECT_EQ(row.value(QString::fromLatin1(right.column)),
                  QString::fromLatin1(QLatin1String(right.column) == QLatin1String("pengaturan") ? RightTrueText
                                                                                               : RightFalseText))
            << right.column;
}

// One attempt to save: how the editor is opened, what is typed, and what must be stored or said
// afterwards.
struct SaveCase {
    const char* what;
    // For a stored operator this is the name to open, which can differ from the name typed later;
    // that difference makes the case a rename.
    const char* open;     // nullptr: a new operator
    QString name;         // typed into TxtNama
    QString password1;
    QString password2;
    // An empty text expects the saved message and the checks on the password; anything else
    // expects a refusal with exactly this text.
    QString message;      // "" when stored
    // The names in the whole table after the attempt. Their order does not matter, as both sides
    // are sorted before comparing.
    QStringList namesAfter;
};

// Needs an open main window and a stored "pemilik" in whichever database is current. It creates
// the other rows itself, so it can run again on another server.
void OperatorEditorTest::runSaveCases()
{
    // 300 characters, over the 250 that the refusal message gives as the limit.
    const QString tooLong(300, QLatin1Char('x'));
    // 999 letters and one emoji are 1000 characters, but 1001 UTF-16 units and 1003 UTF-8 bytes. A
    // password cut or damaged on its way to the hash would fail the verification below.
    const QString longest = QString(999, QLatin1Char('p')) + QString::fromUtf8("\xF0\x9F\x98\x80");
    // Names are compared without regard to case, but not against the operator being edited: a new
    // "KASIR" is refused beside "kasir", while renaming "kasir" to "KASIR" is allowed. Three
    // blanks count as a name, and only the empty text is missing. New and edit have their own
    // wording, down to the blanks around it.
    const SaveCase cases[] = {
        {"new, empty name", nullptr, "", "a", "a", "        Isikan nama operator      ", {"pemilik", "kasir", "  spasi  "}},
        {"new, passwords differ in case", nullptr, "baru", "Rahasia", "rahasia",
         "    Password harus diketik 2 kali yang sama      ", {"pemilik", "kasir", "  spasi  "}},
        {"new, name of another in capitals", nullptr, "KASIR", "", "", SameName, {"pemilik", "kasir", "  spasi  "}},
        {"new, three blanks", nullptr, "   ", "", "", "", {"pemilik", "kasir", "  spasi  ", "   "}},
        {"new, quotes and percent", nullptr, "O'Brien \"100%\"", "x", "x", "",
         {"pemilik", "kasir", "  spasi  ", "O'Brien \"100%\""}},
        {"new, longer than the column", nullptr, tooLong, "", "",
         "Nama operator terlalu panjang, paling banyak 250 karakter ! ", {"pemilik", "kasir", "  spasi  "}},
        {"edit, empty name", "kasir", "", "", "", "    Isikan nama operator   ", {"pemilik", "kasir", "  spasi  "}},
        {"edit, passwords differ", "kasir", "kasir", "a", "b", "   Password harus diketik 2 kali yang sama      ",
         {"pemilik", "kasir", "  spasi  "}},
        {"edit, renamed", "kasir", "kasir baru", "", "", "", {"pemilik", "kasir baru", "  spasi  "}},
        {"edit, renamed in capitals only", "kasir", "KASIR", "", "", "", {"pemilik", "KASIR", "  spasi  "}},
        {"edit, renamed to another's name", "kasir", "Pemilik", "", "", SameName, {"pemilik", "kasir", "  spasi  "}},
        {"edit, blanks at the ends kept", "  spasi  ", "  spasi  ", "", "", "", {"pemilik", "kasir", "  spasi  "}},
        {"new, a thousand characters and an emoji", nullptr, "panjang", longest, longest, "",
         {"pemilik", "kasir", "  spasi  ", "panjang"}},
        {"edit, one character", "kasir", "kasir", "1", "1", "", {"pemilik", "kasir", "  spasi  "}},
    };
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Only "pemilik" survives from one case to the next; the two rows below are made afresh,
        // so a rename in one case cannot affect another.
        QSqlQuery(DatabaseConnection()).exec(QStringLiteral("DELETE FROM MASTERUSER WHERE Nama <> 'pemilik'"));
        addOperator(QStringLiteral("kasir"), {QStringLiteral("Barang"), QStringLiteral("dokterA")});
        addOperator(QStringLiteral("  spasi  "), {QStringLiteral("laporan")});
        // Gives "kasir" a known password, so an edit with empty boxes has a stored hash to
        // preserve.
        setPassword(QStringLiteral("kasir"), QStringLiteral("lama"));
        // Taken after the rows are set up and before the editor opens; it serves both the
        // kept-password check and the comparison after a refusal.
        const auto before = rows();
        messages->clear();
        refreshes = 0;
        FrmOperator* window = c.open ? openExisting(QString::fromUtf8(c.open)) : openNew();
        ASSERT_NE(window, nullptr);
        fill(window, c.name, c.password1, c.password2);
        click(saveButton(window));
        // Exactly one message per attempt, saved or refused, so a failed check must not be
        // followed by a second one.
        ASSERT_EQ(messages->count(), 1);
        QStringList names = storedNames();
        names.sort();
        QStringList expected = c.namesAfter;
        expected.sort();
        EXPECT_EQ(names, expected);
        if (c.message.isEmpty()) {
            EXPECT_EQ(messages->last().text, Saved);
            const QString hash = storedPassword(c.name);
            // Empty boxes mean different things in the two modes. An edit keeps the old hash,
            // looked up under the name before the rename; a new operator gets a real hash of the
            // empty password, which the other branch verifies.
            if (c.open && c.password1.isEmpty()) {
                EXPECT_EQ(hash, before.value(QString::fromUtf8(c.open)).value(QStringLiteral("Password")));
            } else {
                EXPECT_TRUE(IsPasswordHash(hash));
                EXPECT_TRUE(VerifyPassword(c.password1, hash));
            }
            EXPECT_EQ(refreshes, 1);
            EXPECT_EQ(editor(), nullptr);
            EXPECT_TRUE(MainWindowEnabled());
            // A successful save has already closed the editor, so the checks below, which use the
            // window, apply to refusals only.
            continue;
        }
        EXPECT_EQ(messages->last().text, c.message);
        EXPECT_EQ(messages->last().shownTitle(), QString());
        // A duplicate name is shown as critical, the other refusals with no icon.
        EXPECT_EQ(messages->last().icon, c.message == SameName ? MsgIcon::Critical : MsgIcon::None);
        // Refused: every row exactly as it was, the editor open as typed.
        EXPECT_EQ(rows(), before);
        ASSERT_NE(editor(), nullptr);
        EXPECT_EQ(window->TxtNama->text(), c.name);
        EXPECT_EQ(refreshes, 0);
        EXPECT_FALSE(MainWindowEnabled());
        // A refused editor stays open and keeps the main window disabled, so it has to be closed
        // before the next case opens its own.
        window->close();
        settle();
    }
}

TEST_F(OperatorEditorTest, ChecksAndSavesAsATableOfCases)
{
    runSaveCases();
}

TEST_F(OperatorEditorTest, MysqlChecksAndSavesOnTheServer)
{
    REQUIRE_TEST_SERVER(server);
    // The window opened during set-up belongs to the default database, so it goes before the
    // connection is switched.
    unloadShell();
    const QString name = QStringLiteral("t_operator_editor");
    ASSERT_TRUE(UseFreshServerDatabase(server, name));
    // The fresh database has no operators, and both the sign-in and the save cases count on this
    // row.
    addOperator(QStringLiteral("pemilik"), {QStringLiteral("pengaturan")});
    openMainWindow(QStringLiteral("pemilik"));
    runSaveCases();
    // The order matters: the window goes first, then the connections, and only then the database
    // they were using.
    unloadShell();
    CloseDatabaseConnections();
    DropServerDatabase(server, name);
}

TEST_F(OperatorEditorTest, RenameKeepsRightsAndPassword)
{
    addOperator(QStringLiteral("kasir"), {QStringLiteral("Barang"), QStringLiteral("dokterA")});
    setPassword(QStringLiteral("kasir"), QStringLiteral("lama"));
    const QString hash = storedPassword(QStringLiteral("kasir"));
    // Opened under other capitals on purpose. The editor must find the row and then work with the
    // spelling in the table, as the next two checks show.
    FrmOperator* window = openExisting(QStringLiteral("KASIR"));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->TxtNama->text(), QStringLiteral("kasir"));
    EXPECT_EQ(window->StoredName(), QStringLiteral("kasir"));
    fill(window, QStringLiteral("Kasir Dua"), QString(), QString());
    click(window->CmdSimpanEdit);
    EXPECT_EQ(messages->last().text, Saved);
    QStringList names = storedNames();
    names.sort();
    EXPECT_EQ(names, (QStringList{"Kasir Dua", "pemilik"}));
    // The rights are looked up under the new name, which proves that they moved with the row.
    QStringList held = heldRights(QStringLiteral("Kasir Dua"));
    held.sort();
    EXPECT_EQ(held, (QStringList{"Barang", "dokterA"}));
    // Two empty boxes keep the stored password as it was.
    EXPECT_EQ(storedPassword(QStringLiteral("Kasir Dua")), hash);
}

// Ticks each box in turn, saves, and reopens the editor, so a box tied to the wrong column shows
// up on writing or on reading back.
TEST_F(OperatorEditorTest, EveryBoxTickedAloneReadsBackAlone)
{
    addOperator(QStringLiteral("kasir"), {});
    FrmOperator* window = openExisting(QStringLiteral("kasir"));
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->Boxes().size(), 93);
    // The names are copied as text because the boxes belong to this window, which is closed before
    // the loop; each round fetches its box anew.
    const QStringList boxNames = [&] {
        QStringList names;
        for (QCheckBox* box : window->Boxes())
            names << box->objectName();
        return names;
    }();
    window->close();
    settle();
    const std::vector<RightColumn>& rights = RightColumns();
    for (const QString& boxName : boxNames) {
        SCOPED_TRACE(boxName.toStdString());
        // The box leads to its column by index, so the expected column name comes from the list of
        // rights and not from the spelling of the box.
        const QString column = QString::fromLatin1(rights[size_t(RightIndexOfBox(boxName))].column);
        window = openExisting(QStringLiteral("kasir"));
        ASSERT_NE(window, nullptr);
        QCheckBox* box = window->Box(boxName);
        // Asks whether the box would show inside the window, whatever the state of the window
        // itself; a box that is not shown cannot be clicked.
        const bool shown = box->isVisibleTo(window);
        if (shown)
            click(box);
        else
            box->setChecked(true); // a hidden right only comes from the table
        click(window->CmdSimpanEdit);
        // The whole list must be this one column, so a save that also set a neighbouring right
        // fails here.
        EXPECT_EQ(heldRights(QStringLiteral("kasir")), QStringList{column});
        // Read back: that box alone is ticked.
        window = openExisting(QStringLiteral("kasir"));
        ASSERT_NE(window, nullptr);
        for (QCheckBox* other : window->Boxes())
            EXPECT_EQ(other->isChecked(), other->objectName() == boxName) << other->objectName().toStdString();
        // Unticked and saved again, so the next round starts with no rights. This also shows that
        // a right can be taken away, not just given.
        window->Box(boxName)->setChecked(false);
        click(window->CmdSimpanEdit);
        EXPECT_TRUE(heldRights(QStringLiteral("kasir")).isEmpty());
    }
}

TEST_F(OperatorEditorTest, HiddenRightsAreKeptAndUnreadableOnesOpenUnticked)
{
    // Rights whose boxes are not shown. All are stored as true here and must survive a save that
    // the user has no way to see.
    const QStringList hidden{"etiket", "etiketA", "etiketB", "etiketC", "laporan12", "laporan33", "laporan39",
                             "LainLain"};
    addOperator(QStringLiteral("kasir"), hidden + QStringList{"Barang"},
                {QStringLiteral("pembelian")});
    // A right stored as something else than the true text, and one that is null.
    QSqlQuery(DatabaseConnection()).exec(QStringLiteral("UPDATE MASTERUSER SET penjualan = 'true', kas = '-1', "
                                                        "pembelianE = 'True' WHERE Nama = 'kasir'"));
    FrmOperator* window = openExisting(QStringLiteral("kasir"));
    ASSERT_NE(window, nullptr);
    // The contacts group is offered; the other hidden boxes are not.
    for (const char* name : {"Dokter", "DokterA", "DokterB", "DokterC"})
        EXPECT_TRUE(window->Box(QString::fromLatin1(name))->isVisibleTo(window)) << name;
    for (const char* name : {"Etiket", "EtiketC", "Laporan12", "Laporan33", "Laporan39", "LainLain"})
        EXPECT_FALSE(window->Box(QString::fromLatin1(name))->isVisibleTo(window)) << name;
    // Four ways to end up unticked: 'true' in small letters, '-1', an explicit refusal, and a
    // column that was given no value.
    for (const char* name : {"Penjualan", "Kas", "Pembelian", "Sales"})
        EXPECT_FALSE(window->Box(QString::fromLatin1(name))->isChecked()) << name;
    // Saved without touching a box, so any change in the row comes from the editor itself: kept
    // rights stay, and unreadable or null ones become the false text.
    click(window->CmdSimpanEdit);
    QStringList held = heldRights(QStringLiteral("kasir"));
    held.sort(Qt::CaseInsensitive);
    QStringList expected = hidden + QStringList{"Barang"};
    expected.sort(Qt::CaseInsensitive);
    EXPECT_EQ(held, expected);
    const QMap<QString, QString> row = rows().value(QStringLiteral("kasir"));
    for (const char* column : {"penjualan", "kas", "sales", "pembelianE", "penjualanE", "hutangA", "piutangC"})
        EXPECT_EQ(row.value(QString::fromLatin1(column)), QString::fromLatin1(RightFalseText)) << column;
}

// A table with fewer columns must still load and save; naming the missing column in a statement
// would make that statement fail.
TEST_F(OperatorEditorTest, AColumnTheTableLacksIsLeftOut)
{
    addOperator(QStringLiteral("kasir"), {QStringLiteral("Barang")});
    // Dropped before the editor opens, so both the reading and the writing meet the shorter table.
    ASSERT_TRUE(QSqlQuery(DatabaseConnection()).exec(QStringLiteral("ALTER TABLE MASTERUSER DROP COLUMN laporan39")));
    FrmOperator* window = openExisting(QStringLiteral("kasir"));
    ASSERT_NE(window, nullptr);
    click(window->Box(QStringLiteral("Katalog")));
    click(window->CmdSimpanEdit);
    EXPECT_EQ(messages->last().text, Saved);
    // "Barang" was stored before and "Katalog" was ticked now; finding both shows that the rest of
    // the row was still written.
    QStringList held = heldRights(QStringLiteral("kasir"));
    held.sort();
    EXPECT_EQ(held, (QStringList{"Barang", "Katalog"}));
}

TEST_F(OperatorEditorTest, PasswordsAreHashedAndNeverShownNorStored)
{
    const QString typed = QStringLiteral("Rahasia-123");
    FrmOperator* window = openNew();
    fill(window, QStringLiteral("kasir"), typed, typed);
    click(window->CmdSimpan);
    const QString hash = storedPassword(QStringLiteral("kasir"));
    // The stored text must be a hash and also verify against what was typed; the first check alone
    // would accept the hash of something else.
    EXPECT_TRUE(IsPasswordHash(hash));
    EXPECT_TRUE(VerifyPassword(typed, hash));

    // The page lists it, its cells hold neither the password nor its hash.
    OperatorsPage page;
    page.IsiLV1();
    // The operator from set-up and the one just saved. Without this count an empty list would pass
    // the cell checks below.
    ASSERT_EQ(page.LV1->Count(), 2);
    for (int row = 0; row < page.LV1->Count(); ++row)
        for (int c = 0; c < page.LV1->ColumnCount(); ++c) {
            // Argon2 hashes in their encoded form begin with this text, so it finds any such hash
            // in a cell, not just the one read above.
            EXPECT_FALSE(page.LV1->Cell(row, c).contains(QLatin1String("$argon2")));
            EXPECT_FALSE(page.LV1->Cell(row, c).contains(typed));
        }

    // An edit opens with both boxes empty; typing a new one replaces it.
    window = openExisting(QStringLiteral("kasir"));
    ASSERT_NE(window, nullptr);
    // The stored hash cannot be turned back into a password, so the boxes start empty, and leaving
    // them empty means no change.
    EXPECT_TRUE(window->TxtPassword1->text().isEmpty());
    EXPECT_TRUE(window->TxtPassword2->text().isEmpty());
    EXPECT_EQ(window->TxtPassword1->echoMode(), QLineEdit::Password);
    EXPECT_EQ(window->TxtPassword2->echoMode(), QLineEdit::Password);
    fill(window, QStringLiteral("kasir"), QStringLiteral("baru"), QStringLiteral("baru"));
    click(window->CmdSimpanEdit);
    const QString newHash = storedPassword(QStringLiteral("kasir"));
    EXPECT_NE(newHash, hash);
    EXPECT_TRUE(VerifyPassword(QStringLiteral("baru"), newHash));
    // The old password must stop working once the new one is saved.
    EXPECT_FALSE(VerifyPassword(typed, newHash));

    // No settings or ini file holds either password or hash.
    const QStringList folders{folder->path(), QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)};
    for (const QString& root : folders) {
        QDirIterator files(root, {QStringLiteral("*.ini"), QStringLiteral("*.conf")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray content = file.readAll();
            // Both passwords and both hashes are searched for in each file, as UTF-8 bytes.
            for (const QString& secret : {typed, QStringLiteral("baru"), hash, newHash})
                EXPECT_FALSE(content.contains(secret.toUtf8())) << file.fileName().toStdString();
        }
    }
}

TEST_F(OperatorEditorTest, TheLastSettingsHolderKeepsTheRight)
{
    addOperator(QStringLiteral("kasir"), {QStringLiteral("Barang")});
    // The whole table is kept for comparison, so a refused save that changed any other column
    // would be noticed as well.
    const auto before = rows();
    FrmOperator* window = openExisting(QStringLiteral("pemilik"));
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->Box(QStringLiteral("Pengaturan"))->isChecked());
    // The box is ticked at this point, as asserted above, so the click takes the right away.
    click(window->Box(QStringLiteral("Pengaturan")));
    click(window->CmdSimpanEdit);
    EXPECT_EQ(messages->last().text, LastSettingsHolderSaveMessage());
    EXPECT_EQ(rows(), before);
    // The refusal leaves the editor open.
    ASSERT_NE(editor(), nullptr);

    // With a second holder the right may go.
    window->close();
    // Written straight to the table with the exact true text; another spelling would not count as
    // holding the right.
    QSqlQuery(DatabaseConnection()).exec(QStringLiteral("UPDATE MASTERUSER SET pengaturan = 'True' WHERE Nama = 'kasir'"));
    window = openExisting(QStringLiteral("pemilik"));
    click(window->Box(QStringLiteral("Pengaturan")));
    click(window->CmdSimpanEdit);
    EXPECT_EQ(messages->last().text, Saved);
    // The same two clicks as before now go through, and "pemilik" is left with no right at all.
    EXPECT_TRUE(heldRights(QStringLiteral("pemilik")).isEmpty());
}

TEST_F(OperatorEditorTest, AnOperatorDeletedMeanwhileIsToldAndNothingIsStored)
{
    addOperator(QStringLiteral("kasir"), {QStringLiteral("Barang")});
    FrmOperator* window = openExisting(QStringLiteral("kasir"));
    ASSERT_NE(window, nullptr);
    // Deletes the row behind the open editor, as another workstation could.
    QSqlQuery(DatabaseConnection()).exec(QStringLiteral("DELETE FROM MASTERUSER WHERE Nama = 'kasir'"));
    click(window->CmdSimpanEdit);
    EXPECT_EQ(messages->last().text, OperatorGoneMessage());
    // The save must not bring the operator back by inserting a new row; only "pemilik" remains.
    EXPECT_EQ(storedNames(), QStringList{QStringLiteral("pemilik")});
    EXPECT_NE(editor(), nullptr);

    // An operator who is not there, or a table that cannot be read, opens no editor.
    window->close();
    settle();
    messages->clear();
    // The editor reads the row when it opens, so a missing operator gives one message and no
    // window.
    EXPECT_EQ(openExisting(QStringLiteral("kasir")), nullptr);
    EXPECT_EQ(messages->texts(), QStringList{QStringLiteral("Operator ini sudah tidak ada di database. ")});
    QSqlQuery(DatabaseConnection()).exec(QStringLiteral("DROP TABLE MASTERUSER"));
    EXPECT_EQ(openExisting(QStringLiteral("pemilik")), nullptr);
    // Only the beginning is compared, so the rest of the message may vary.
    EXPECT_TRUE(messages->last().text.startsWith(QLatin1String("Data operator tidak bisa dibaca dari database")));
    // A failed opening must not leave the main window disabled, since no editor would be there to
    // enable it again.
    EXPECT_TRUE(MainWindowEnabled());
}

TEST_F(OperatorEditorTest, KeluarAndTheCloseBoxWriteNothingAndGiveTheMainWindowBack)
{
    // Runs once with the leave button and once with the window's own close; both must end the same
    // way.
    for (bool closeBox : {false, true}) {
        FrmOperator* window = openNew();
        fill(window, QStringLiteral("kasir"), QStringLiteral("x"), QStringLiteral("x"));
        EXPECT_FALSE(MainWindowEnabled());
        if (closeBox)
            window->close();
        else
            click(window->CmdKeluar);
        settle();
        EXPECT_EQ(editor(), nullptr);
        EXPECT_TRUE(MainWindowEnabled());
        EXPECT_EQ(storedNames(), QStringList{QStringLiteral("pemilik")});
    }
    // Neither way may ask about or report the discarded entries, although a complete operator had
    // been typed.
    EXPECT_EQ(messages->count(), 0);
}

// Goes through the page instead of opening the editor directly, so the page's own refresh is used
// and this fixture's counter plays no part.
TEST_F(OperatorEditorTest, ThePageOpensTheEditorAndShowsTheSavedOperator)
{
    OperatorsPage page;
    page.show();
    page.IsiLV1();
    click(page.CmdBaru);
    FrmOperator* window = editor();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->CmdSimpan->isVisible());
    fill(window, QStringLiteral("kasir"), QString(), QString());
    click(window->Box(QStringLiteral("Barang")));
    click(window->CmdSimpan);
    // The list was filled by hand only once, before the editor opened, so the second row shows
    // that the page reloaded after the save.
    ASSERT_EQ(page.LV1->Count(), 2);
    EXPECT_EQ(page.LV1->Cell(1, 1), QStringLiteral("kasir"));

    // Row 0 is "pemilik" and row 1 the new operator; the edit button works on the selected row.
    page.LV1->SelectRow(1);
    click(page.CmdEdit);
    window = editor();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->CmdSimpanEdit->isVisible());
    EXPECT_FALSE(window->CmdSimpan->isVisible());
    EXPECT_TRUE(window->Box(QStringLiteral("Barang"))->isChecked());
    fill(window, QStringLiteral("kasir dua"), QString(), QString());
    click(window->CmdSimpanEdit);
    EXPECT_EQ(page.LV1->Cell(1, 1), QStringLiteral("kasir dua"));

    // The signed-in operator may be deleted; the rights then read the table.
    page.LV1->SelectRow(0);
    // Gives the right to the other operator first, because "pemilik" would otherwise be its last
    // holder.
    QSqlQuery(DatabaseConnection()).exec(QStringLiteral("UPDATE MASTERUSER SET pengaturan = 'True' WHERE Nama = 'kasir dua'"));
    // The answer has to be set before the click, as the question comes up while the click is being
    // handled.
    messages->answer(MsgAnswer::Yes);
    click(page.CmdHapus);
    EXPECT_EQ(storedNames(), QStringList{QStringLiteral("kasir dua")});
    // The signed-in name no longer has a row while another operator exists, so the right is
    // refused; only an empty table would grant everything.
    EXPECT_FALSE(HasRight(QStringLiteral("pengaturan")));
}

TEST_F(OperatorEditorTest, EveryCaptionFitsAndTheWindowKeepsItsSize)
{
    FrmOperator* window = openNew();
    ASSERT_NE(window, nullptr);
    // The outer size less the frame: 14115 by 8145 twips, which at 15 twips to the pixel is 941 by
    // 543 pixels.
    EXPECT_EQ(window->size(), QSize(Twips(14205 - 90), Twips(8520 - 375)));
    EXPECT_EQ(window->windowTitle(), QString());
    EXPECT_EQ(window->Box(QStringLiteral("Pengaturan"))->font().bold(), true);
    for (QCheckBox* box : window->Boxes()) {
        // Boxes that are not shown take no part in the layout, so their size and place are not
        // checked.
        if (!box->isVisibleTo(window))
            continue;
        SCOPED_TRACE(box->objectName().toStdString());
        // The size hint is the room that the caption needs in the current font; a narrower box
        // would cut the text off.
        EXPECT_LE(box->sizeHint().width(), box->width());
        EXPECT_LE(box->geometry().right(), window->FrameWewenang->width());
        EXPECT_LE(box->geometry().bottom(), window->FrameWewenang->height());
    }
    // The labels are held to the same rule as the boxes: the text may not need more width than the
    // label has.
    for (QLabel* label : {window->Label1, window->Label2, window->Label3})
        EXPECT_LE(label->sizeHint().width(), label->width());
    // Boxes of one column do not overlap.
    for (QCheckBox* a : window->Boxes())
        for (QCheckBox* b : window->Boxes())
            if (a != b && a->isVisibleTo(window) && b->isVisibleTo(window)) {
                // Each pair comes up twice, once in either order, so one overlap is reported two
                // times. The geometry is relative to the parent, which makes the comparison
                // meaningful for boxes in the same frame.
                EXPECT_FALSE(a->geometry().intersects(b->geometry()))
                    << a->objectName().toStdString() << " " << b->objectName().toStdString();
            }
}

} // namespace
