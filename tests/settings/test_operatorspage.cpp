/*
 * Tests the operators page by clicking its buttons and comparing the cells of the list, the rows
 * left in MASTERUSER, and the messages and editor calls recorded by the fixture. An answer to a
 * question is queued before the click that asks it. The fixture points the shell's editor hook at
 * itself, so no editor opens, and it keeps the callback that a save in the editor would run. The
 * same list check serves the embedded database and the MySQL server.
 */
#include <gtest/gtest.h>

#include "foundation/approutes.h"
#include "foundation/connection.h"
#include "foundation/names.h"
#include "foundation/password.h"
#include "foundation/schema.h"
#include "platform/listview.h"
#include "platform/pushbutton.h"
#include "settings/operatorspage.h"
#include "support/databases.h"
#include "support/scripted.h"

#include "platform/twips.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

namespace {

// One hash serves every row: making one takes a noticeable moment.
const QString& storedHash()
{
    static const QString hash = HashPassword(QStringLiteral("rahasia"));
    return hash;
}

// One recorded request to open the editor; its callback is kept apart, in lastSaved.
struct EditorCall {
    OperatorEditorMode mode;
    QString name;
};

// The page on a database of its own, with the editor's road recorded
// instead of opening the shell's editor.
class OperatorsPageTest : public EmptyDatabaseTest {
protected:
    void SetUp() override
    {
        EmptyDatabaseTest::SetUp();
        // A fatal assertion in the base SetUp leaves only that function, so without this check the
        // tables would be created on a database that was not set up.
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(CreateAccessTables());
        useDatabase();
    }
    // Starts a fresh message record and hooks the editor road. The server test calls it a second
    // time after switching databases.
    void useDatabase()
    {
        // With this reset the old box is gone before the new one is built; a plain assignment
        // would build the new one first and destroy the old one after it.
        messages.reset();
        messages = std::make_unique<ScriptedMessageBox>();
        Shell().ShowOperatorEditor = [this](OperatorEditorMode mode, const QString& name, std::function<void()> saved) {
            calls.push_back({mode, name});
            // Each call replaces the callback, so a test runs the one from the latest opening.
            lastSaved = std::move(saved);
            return true;
        };
    }
    void TearDown() override
    {
        // The page goes first, while the messages and the database still exist; the hook is
        // cleared because its lambda holds a pointer to this fixture.
        page.reset();
        Shell().ShowOperatorEditor = nullptr;
        messages.reset();
        EmptyDatabaseTest::TearDown();
    }

    // An operator whose fields after the name hold "<name>:<field number>",
    // the rights given as held, and a password hash.
    void addOperator(const QString& name, const QStringList& held = {})
    {
        // The row is inserted with its name alone, then filled by an UPDATE built from the columns
        // the table really has. A failed assertion leaves only this helper, and the calling test
        // goes on.
        QSqlQuery insert(DatabaseConnection());
        insert.prepare(QStringLiteral("INSERT INTO MASTERUSER (Nama) VALUES (?)"));
        insert.addBindValue(name);
        ASSERT_TRUE(insert.exec()) << insert.lastError().text().toStdString();
        const QStringList columns = StoredColumns(DatabaseConnection(), QStringLiteral("MASTERUSER"));
        QStringList sets;
        QVariantList values;
        // Fields count from 1 and the column list from 0: field 1 is the name already stored, and
        // field 3 is columns[2], which for "budi" gets "budi:3".
        for (int field = 2; field <= columns.size(); ++field) {
            sets << columns[field - 1] + QStringLiteral(" = ?");
            const QString column = columns[field - 1];
            if (column == QLatin1String("Password"))
                values << storedHash();
            else if (held.contains(column, Qt::CaseInsensitive))
                values << QString::fromLatin1(RightTrueText);
            else
                values << QStringLiteral("%1:%2").arg(name).arg(field);
        }
        // One value was added per "column = ?" pair, so binding in list order matches the
        // placeholders; the name comes last, for the WHERE.
        QSqlQuery update(DatabaseConnection());
        update.prepare(QStringLiteral("UPDATE MASTERUSER SET %1 WHERE Nama = ?").arg(sets.join(QStringLiteral(", "))));
        for (const QVariant& value : values)
            update.addBindValue(value);
        update.addBindValue(name);
        ASSERT_TRUE(update.exec()) << update.lastError().text().toStdString();
    }
    static QStringList storedNames() { return FirstColumn(QStringLiteral("SELECT Nama FROM MASTERUSER")); }
    // The fixture owns the page, so the pointer is good until page is reset or openPage runs
    // again.
    OperatorsPage* openPage()
    {
        page = std::make_unique<OperatorsPage>();
        page->show();
        page->IsiLV1();
        return page.get();
    }
    static QStringList column(const ListView* list, int column)
    {
        QStringList cells;
        for (int row = 0; row < list->Count(); ++row)
            cells << list->Cell(row, column);
        return cells;
    }

    std::unique_ptr<ScriptedMessageBox> messages;
    std::unique_ptr<OperatorsPage> page;
    std::vector<EditorCall> calls;
    std::function<void()> lastSaved;
};

// The fields shown by position: list column n shows field n - 1, from the
// fourth column to the thirtieth; the password is never in a cell.
void ExpectListByPosition(const ListView* list, const QStringList& names)
{
    ASSERT_EQ(list->ColumnCount(), 30);
    EXPECT_EQ(list->ColumnTitle(0), QStringLiteral("No"));
    EXPECT_EQ(list->ColumnTitle(1), QStringLiteral("Nama"));
    EXPECT_EQ(list->ColumnTitle(2), QStringLiteral("Psw"));
    // Six widths are listed, and c < 6 keeps the index inside them: columns 3, 4 and 5 are hidden
    // by a width of 0, and those from 6 on are 1440 twips wide.
    const int widths[] = {800, 1440, 1440, 0, 0, 0};
    for (int c = 0; c < 30; ++c) {
        EXPECT_EQ(list->ColumnWidthTwips(c), c < 6 ? widths[c] : 1440) << c;
        if (c > 2) {
            EXPECT_EQ(list->ColumnTitle(c), QString()) << c;
        }
    }
    ASSERT_EQ(list->Count(), names.size());
    for (int row = 0; row < list->Count(); ++row) {
        const QString& name = names[row];
        EXPECT_EQ(list->Cell(row, 0), QString::number(row + 1));
        EXPECT_EQ(list->Cell(row, 1), name);
        EXPECT_EQ(list->Cell(row, 2), QStringLiteral("   ?   "));
        // For "budi", cell 3 must read "budi:3" and cell 29 "budi:29". Cell 4 stands at the
        // password's position and must be empty; field 2 is not expected anywhere, as cell 2 holds
        // the fixed question mark.
        for (int c = 3; c < 30; ++c) {
            const QString expected = c == 4 ? QString() : QStringLiteral("%1:%2").arg(name).arg(c);
            EXPECT_EQ(list->Cell(row, c), expected) << "column " << c + 1;
            EXPECT_FALSE(list->Cell(row, c).contains(QLatin1String("$argon2")));
        }
        // Field 30 (pembelianA) and later appear nowhere.
        for (int c = 0; c < 30; ++c)
            EXPECT_NE(list->Cell(row, c), QStringLiteral("%1:30").arg(name));
    }
}

TEST_F(OperatorsPageTest, ListShowsTheFieldsByPositionAndNeverThePassword)
{
    // The names carry an apostrophe, a percent sign and outer spaces, which must reach the cells
    // unchanged.
    for (const char* name : {"budi", "O'Brien 100%", "  siti  "})
        addOperator(QString::fromUtf8(name));
    OperatorsPage* shown = openPage();
    ExpectListByPosition(shown->LV1, {QStringLiteral("budi"), QStringLiteral("O'Brien 100%"), QStringLiteral("  siti  ")});
    EXPECT_EQ(shown->LV1->SelectedRow(), 0);
    EXPECT_EQ(messages->count(), 0);
}

TEST_F(OperatorsPageTest, EmptyTableOffersOnlyTheNewOperator)
{
    OperatorsPage* shown = openPage();
    EXPECT_EQ(shown->LV1->Count(), 0);
    QTest::mouseClick(shown->CmdEdit, Qt::LeftButton);
    // Emitted directly, since an empty list has no row to click: the page must cope with a row
    // number that is not there.
    emit shown->LV1->RowDoubleClicked(0);
    EXPECT_TRUE(calls.empty());
    // Delete with nothing to delete ends in the failure message alone; no question comes first.
    QTest::mouseClick(shown->CmdHapus, Qt::LeftButton);
    EXPECT_EQ(messages->texts(), QStringList{QStringLiteral("Eksekusi tidak dapat dijalankan..")});
    EXPECT_EQ(messages->last().shownTitle(), QString());
    QTest::mouseClick(shown->CmdBaru, Qt::LeftButton);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].mode, OperatorEditorMode::New);
}

TEST_F(OperatorsPageTest, EditOpensTheSelectedOperatorAndTheSaveRefillsTheList)
{
    addOperator(QStringLiteral("budi"));
    addOperator(QStringLiteral("O'Brien"));
    OperatorsPage* shown = openPage();
    shown->LV1->SelectRow(1);
    QTest::mouseClick(shown->CmdEdit, Qt::LeftButton);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].mode, OperatorEditorMode::Existing);
    EXPECT_EQ(calls[0].name, QStringLiteral("O'Brien"));
    emit shown->LV1->RowDoubleClicked(1);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].name, QStringLiteral("O'Brien"));

    // The editor stored a new operator: its refresh shows it.
    addOperator(QStringLiteral("citra"));
    ASSERT_TRUE(lastSaved);
    lastSaved();
    EXPECT_EQ(column(shown->LV1, 1), (QStringList{"budi", "O'Brien", "citra"}));
    // A refresh for a page that is gone does nothing.
    page.reset();
    lastSaved();
}

TEST_F(OperatorsPageTest, DeleteAsksFirstAndRenumbers)
{
    for (const char* name : {"budi", "O'Brien", "citra"})
        addOperator(QString::fromLatin1(name));
    OperatorsPage* shown = openPage();
    shown->LV1->SelectRow(1);
    messages->answer(MsgAnswer::No);
    QTest::mouseClick(shown->CmdHapus, Qt::LeftButton);
    ASSERT_EQ(messages->count(), 1);
    EXPECT_EQ(messages->last().text, QStringLiteral("Yakin hapus:    O'Brien   ??"));
    EXPECT_EQ(messages->last().buttons, MsgButtons::YesNo);
    EXPECT_EQ(messages->last().icon, MsgIcon::None);
    EXPECT_EQ(messages->last().shownTitle(), QString());
    EXPECT_EQ(storedNames().size(), 3);
    EXPECT_EQ(shown->LV1->Count(), 3);

    // No row is selected again: the selection outlives the refused question, so this click still
    // concerns O'Brien.
    messages->answer(MsgAnswer::Yes);
    QTest::mouseClick(shown->CmdHapus, Qt::LeftButton);
    EXPECT_EQ(messages->count(), 2);
    EXPECT_EQ(storedNames(), (QStringList{"budi", "citra"}));
    EXPECT_EQ(column(shown->LV1, 0), (QStringList{"1", "2"}));
    EXPECT_EQ(column(shown->LV1, 1), (QStringList{"budi", "citra"}));
}

TEST_F(OperatorsPageTest, TheLastSettingsHolderStaysWhileOthersRemain)
{
    addOperator(QStringLiteral("pemilik"), {QStringLiteral("pengaturan")});
    addOperator(QStringLiteral("kasir"));
    OperatorsPage* shown = openPage();
    shown->LV1->SelectRow(0);
    messages->answer(MsgAnswer::Yes);
    QTest::mouseClick(shown->CmdHapus, Qt::LeftButton);
    // Two messages from one click: the refusal is told only after the question was answered Yes.
    ASSERT_EQ(messages->count(), 2);
    EXPECT_TRUE(messages->last().text.contains(QLatin1String("satu-satunya yang memegang hak Pengaturan")));
    EXPECT_EQ(storedNames().size(), 2);

    // The operator without the right goes; then the owner, the last one, may go too.
    for (int row : {1, 0}) {
        // Row 1 goes first, because row 0 would be refused again while kasir remains. Each delete
        // now shows only its question, so the count rises from 2 to 4.
        shown->LV1->SelectRow(row);
        messages->answer(MsgAnswer::Yes);
        QTest::mouseClick(shown->CmdHapus, Qt::LeftButton);
    }
    EXPECT_EQ(messages->count(), 4);
    EXPECT_TRUE(storedNames().isEmpty());
    EXPECT_EQ(shown->LV1->Count(), 0);
}

TEST_F(OperatorsPageTest, AnOperatorDeletedElsewhereIsToldAsAFailure)
{
    addOperator(QStringLiteral("budi"));
    OperatorsPage* shown = openPage();
    QSqlQuery(DatabaseConnection()).exec(QStringLiteral("DELETE FROM MASTERUSER"));
    // No answer is queued: the missing row is noticed before a question is asked, so the failure
    // is the only message.
    QTest::mouseClick(shown->CmdHapus, Qt::LeftButton);
    EXPECT_EQ(messages->texts(), QStringList{QStringLiteral("Eksekusi tidak dapat dijalankan..")});
    // The list is not refilled after a failure.
    EXPECT_EQ(shown->LV1->Count(), 1);
}

TEST_F(OperatorsPageTest, UnreadableTableIsToldOnceAndListsNothing)
{
    addOperator(QStringLiteral("budi"));
    OperatorsPage* shown = openPage();
    ASSERT_EQ(shown->LV1->Count(), 1);
    ASSERT_TRUE(QSqlQuery(DatabaseConnection()).exec(QStringLiteral("DROP TABLE MASTERUSER")));
    // The first fill fails, empties the list and says so; the second fails in silence, which
    // leaves one message.
    shown->IsiLV1();
    shown->IsiLV1();
    EXPECT_EQ(shown->LV1->Count(), 0);
    ASSERT_EQ(messages->count(), 1);
    EXPECT_TRUE(messages->last().text.startsWith(QLatin1String("Data operator tidak bisa dibaca dari database.")));
    QTest::mouseClick(shown->CmdEdit, Qt::LeftButton);
    EXPECT_TRUE(calls.empty());
}

TEST_F(OperatorsPageTest, TheListFollowsTheWidth)
{
    OperatorsPage* shown = openPage();
    shown->resize(Twips(9000), shown->height());
    // The list is 400 twips narrower than the page, so 9000 gives 8600, and its left edge stays at
    // 120.
    EXPECT_EQ(shown->LV1->width(), Twips(9000 - 400));
    EXPECT_EQ(shown->LV1->x(), Twips(120));
}

TEST_F(OperatorsPageTest, MysqlListAndDeleteOnTheServer)
{
    REQUIRE_TEST_SERVER(server);
    // The page is destroyed before the database under it is exchanged.
    page.reset();
    const QString name = QStringLiteral("t_operators_page");
    ASSERT_TRUE(UseFreshServerDatabase(server, name));
    useDatabase();
    // The server returns the rows in the order of their key.
    for (const char* operatorName : {"citra", "andi", "budi O'Brien 100%"})
        addOperator(QString::fromUtf8(operatorName));
    OperatorsPage* shown = openPage();
    ExpectListByPosition(shown->LV1, {QStringLiteral("andi"), QStringLiteral("budi O'Brien 100%"), QStringLiteral("citra")});
    shown->LV1->SelectRow(1);
    messages->answer(MsgAnswer::Yes);
    QTest::mouseClick(shown->CmdHapus, Qt::LeftButton);
    EXPECT_EQ(messages->texts(), QStringList{QStringLiteral("Yakin hapus:    budi O'Brien 100%   ??")});
    EXPECT_EQ(column(shown->LV1, 1), (QStringList{"andi", "citra"}));
    // The connections are closed before the database they use is dropped.
    CloseDatabaseConnections();
    DropServerDatabase(server, name);
}

} // namespace
