/*
 * Checks the window that empties whole tables, and ClearTable beneath it, by what the user is told
 * and how many rows remain. The fixture tests queue the answers to message boxes first, because a
 * tool asks its question while the click or RunTool call is still running, then compare the texts
 * shown and count the rows. The last test works on a server database without the fixture, so it
 * supplies its own scripted message box and clears up after itself.
 */
#include "settingsfixture.h"

#include "platform/pushbutton.h"
#include "platform/twips.h"
#include "settings/frmpengaturandbhapus.h"
#include "settings/tableclearing.h"

#include <QFrame>
#include <QLabel>
#include <QTest>

namespace {

// Rows differ only in the number at the end: a count of 3 gives the serial numbers 350, 351 and
// 352. Names are quoted through the connection's dialect, so the same insert serves SQLite and the
// server. It returns void because ASSERT_TRUE leaves the function without a value.
void AddUnits(QSqlDatabase database, int count)
{
    const SqlDialect dialect = SqlDialect::forDatabase(database);
    QSqlQuery insert(database);
    insert.prepare(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?, ?)")
                       .arg(dialect.quoteName(QString::fromLatin1(Tbl::TRANSAKSIJUALBELI)),
                            dialect.quoteName(QString::fromLatin1(Col::Kode)),
                            dialect.quoteName(QString::fromLatin1(Col::NomorSeri))));
    for (int i = 0; i < count; ++i) {
        insert.addBindValue(QStringLiteral("20120310-101500-35%1").arg(i));
        insert.addBindValue(QStringLiteral("35%1").arg(i));
        ASSERT_TRUE(insert.exec()) << insert.lastError().text().toStdString();
    }
}

// Compared as whole strings, so the double blank after the colon and the blanks at the end count
// too.
const QString A1Question =
    QStringLiteral("Apakah Anda yakin bahwa akan melakukan penghapusan (Delete) seluruh data:  TRANSAKSIJUALBELI ?   ");
const QString A1Done = QStringLiteral("Proses hapus Data TRANSAKSIJUALBELI berhasil dilaksanakan    ");

} // namespace

class ClearingTest : public SettingsTest {
protected:
    // Answers the two questions that guard the window, then forgets them, so that a test's texts()
    // and count() hold only what its own tool said.
    FrmPengaturanDBHapus* open()
    {
        messages->answer(MsgAnswer::Yes);
        messages->answer(MsgAnswer::Yes);
        EXPECT_TRUE(FrmPengaturanDBHapus::OpenAfterQuestions(nullptr, QStringLiteral("?")));
        messages->clear();
        settle();
        return FrmPengaturanDBHapus::Peek();
    }
};

TEST_F(ClearingTest, OnlyTheFirstToolShowsAndEveryCloseEnablesTheMainWindow)
{
    FrmPengaturanDBHapus* window = open();
    EXPECT_FALSE(main->mainEnabled);
    EXPECT_EQ(window->windowTitle(), QString());
    // The client area of 4995 x 1830, grown to the right edge of its panel.
    EXPECT_EQ(window->size(), QSize(336, 122));
    // Fatal, because the loop below indexes Tools up to 11.
    ASSERT_EQ(window->Tools.size(), 12);
    EXPECT_EQ(window->A1->text(), QStringLiteral("Hapus Data Transaksi Jual Beli (Hapus Semua Data)"));
    EXPECT_LE(window->A1->geometry().bottom(), window->Frame1->height());
    for (int i = 1; i < 12; ++i) {
        // Tools stand 360 twips apart: tool 1 at 960 and tool 11 at 4560, which is below a client
        // area 1830 high.
        EXPECT_EQ(window->Tools[i]->y(), Twips(600 + 360 * i));
        // At most the blank pixel row above the caption lies in the panel.
        EXPECT_LE(window->Frame1->height() - window->Tools[i]->y(), 1) << i;
        // Being outside the panel is not enough: isVisibleTo is false only when the tool itself,
        // or a parent below the window, is hidden.
        EXPECT_FALSE(window->Tools[i]->isVisibleTo(window)) << i;
    }
    EXPECT_GE(window->Label5->width(), window->Label5->sizeHint().width());
    EXPECT_TRUE(window->CmdBackup->isVisible());
    EXPECT_TRUE(window->CmdRestore->isVisible());
    for (PushButton* button : {window->CmdBackup, window->CmdRestore, window->CmdClose})
        EXPECT_LE(button->geometry().right(), window->width());

    QTest::mouseClick(window->CmdClose, Qt::LeftButton);
    settle();
    EXPECT_TRUE(main->mainEnabled);
    EXPECT_FALSE(FrmPengaturanDBHapus::IsLoaded());
    // The first window is unloaded by now, so its pointer is replaced before the second way of
    // closing is tried.
    window = open();
    window->close(); // the close box
    settle();
    EXPECT_TRUE(main->mainEnabled);
}

TEST_F(ClearingTest, ToolTextsAsTheShopHasThem)
{
    const QList<ClearingTool>& tools = ClearingTools();
    // Case and blanks differ from tool to tool: this question has two blanks before the question
    // mark, the one of tools[3] has one. That tool also asks about PEMBELIAN but reports
    // Pembelian, so one text cannot be built from the other.
    EXPECT_EQ(ClearingQuestion(tools[8]),
              QStringLiteral("Apakah Anda yakin bahwa akan melakukan penghapusan (Delete) seluruh data:  Hutang  ?   "));
    EXPECT_EQ(tools[3].successText, QStringLiteral("Proses hapus Data Pembelian berhasil dilaksanakan    "));
    EXPECT_TRUE(ClearingQuestion(tools[3]).endsWith(QStringLiteral(":  PEMBELIAN ?   ")));
    EXPECT_EQ(tools[6].successText, QStringLiteral("Proses hapus seluruh Detail PENJUALAN berhasil dilaksanakan    "));
    EXPECT_EQ(tools[6].successTitle, QStringLiteral("BERHASIL"));
    EXPECT_EQ(tools[7].successText, QStringLiteral("Proses hapus Data KAS (Cash Flow) berhasil dilaksanakan    "));
}

TEST_F(ClearingTest, ClearsEveryRowOnlyAfterYes)
{
    AddUnits(db(), 3);
    FrmPengaturanDBHapus* window = open();
    messages->answer(MsgAnswer::No);
    QTest::mouseClick(window->A1, Qt::LeftButton, {}, QPoint(5, 5));
    // After No the question stands alone: no success text follows and the three rows stay.
    EXPECT_EQ(messages->texts(), QStringList{A1Question});
    EXPECT_EQ(messages->last().title, QStringLiteral("Peringatan"));
    EXPECT_EQ(messages->last().defaultButton, 1);
    EXPECT_EQ(CountRows(db(), Tbl::TRANSAKSIJUALBELI), 3);

    messages->clear();
    messages->answer(MsgAnswer::Yes);
    QTest::mouseClick(window->A1, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(messages->texts(), (QStringList{A1Question, A1Done}));
    EXPECT_EQ(messages->last().title, QStringLiteral("Berhasil"));
    EXPECT_EQ(messages->last().icon, MsgIcon::Information);
    EXPECT_EQ(CountRows(db(), Tbl::TRANSAKSIJUALBELI), 0);

    // An empty table: done at once.
    messages->clear();
    messages->answer(MsgAnswer::Yes);
    // Index 0 is the tool behind A1. Having no rows to delete still ends in the success text,
    // unlike a missing table.
    window->RunTool(0);
    EXPECT_EQ(messages->texts(), (QStringList{A1Question, A1Done}));
}

TEST_F(ClearingTest, MissingTableIsSaidOnce)
{
    FrmPengaturanDBHapus* window = open();
    messages->answer(MsgAnswer::Yes);
    messages->answer(MsgAnswer::Ok);
    window->RunTool(11);
    // Question and notice, nothing more: a missing table ends the run, whereas a failed clearing
    // asks again.
    ASSERT_EQ(messages->count(), 2);
    EXPECT_EQ(messages->last().text,
              QStringLiteral("Tabel StokOpname tidak ada di database ini, tidak ada data yang dihapus  "));
}

TEST_F(ClearingTest, LockedTableLosesNothingAndIsAskedAgain)
{
    AddUnits(db(), 5);
    QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other-writer"));
    other.setDatabaseName(Globals::AccessDatabasePath);
    ASSERT_TRUE(other.open());
    // The setting belongs to this connection and is in milliseconds: a write through it that meets
    // the lock gives up after about a tenth of a second.
    QSqlQuery(db()).exec(QStringLiteral("PRAGMA busy_timeout = 100"));
    FrmPengaturanDBHapus* window = open();
    {
        QSqlQuery lock(other);
        // BEGIN IMMEDIATE takes SQLite's write lock at once, without changing a row, and keeps it
        // until the ROLLBACK.
        ASSERT_TRUE(lock.exec(QStringLiteral("BEGIN IMMEDIATE")));
        messages->answer(MsgAnswer::Yes);
        messages->answer(MsgAnswer::Ok);
        // The answers go to the question, the failure notice and the repeated question; this No is
        // what ends the repetition.
        messages->answer(MsgAnswer::No);
        window->RunTool(0);
        ASSERT_EQ(messages->count(), 3);
        EXPECT_EQ(messages->texts()[0], A1Question);
        // Only the fixed start and end are compared; the reason in the brackets is left open.
        EXPECT_TRUE(messages->texts()[1].startsWith(
            QStringLiteral("Proses hapus gagal, tidak ada data yang terhapus (")));
        EXPECT_TRUE(messages->texts()[1].endsWith(QStringLiteral("), silakan diulangi  ")));
        EXPECT_EQ(messages->shown()[1].title, QStringLiteral("Ulangi"));
        EXPECT_EQ(messages->texts()[2], A1Question);
        lock.exec(QStringLiteral("ROLLBACK"));
    }
    other.close();
    // Qt wants no query or handle left on a connection when it is removed: the lock query ended
    // with its block, and this lets go of the last handle.
    other = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("other-writer"));
    EXPECT_EQ(CountRows(db(), Tbl::TRANSAKSIJUALBELI), 5);

    messages->clear();
    messages->answer(MsgAnswer::Yes);
    // With the lock gone the same window clears the five rows, so the earlier failure leaves
    // nothing behind that blocks a retry.
    window->RunTool(0);
    EXPECT_EQ(messages->texts(), (QStringList{A1Question, A1Done}));
    EXPECT_EQ(CountRows(db(), Tbl::TRANSAKSIJUALBELI), 0);
}

TEST(ClearingMysql, ToolsOnTheServer)
{
    REQUIRE_TEST_SERVER(server);
    ASSERT_TRUE(UseServerDatabase(server, QStringLiteral("t_settings_clearing"))) << LastConnectionError().toStdString();
    AddUnits(DatabaseConnection(), 4);
    // Gives the second table a row, so that the count of 0 below shows a real deletion.
    QSqlQuery(DatabaseConnection()).exec(QStringLiteral("INSERT INTO MASTERPELANGGAN (kode) VALUES ('P1')"));
    EXPECT_EQ(ClearTable(DatabaseConnection(), QLatin1String(Tbl::TRANSAKSIJUALBELI)), ClearResult::Cleared);
    EXPECT_EQ(CountRows(DatabaseConnection(), Tbl::TRANSAKSIJUALBELI), 0);
    EXPECT_EQ(ClearTable(DatabaseConnection(), QLatin1String(Tbl::MASTERPELANGGAN)), ClearResult::Cleared);
    EXPECT_EQ(CountRows(DatabaseConnection(), Tbl::MASTERPELANGGAN), 0);
    EXPECT_EQ(ClearTable(DatabaseConnection(), QLatin1String(Tbl::StokOpname)), ClearResult::MissingTable);

    // A server carries its own backups: the window offers none.
    ScriptedMessageBox messages;
    messages.answer(MsgAnswer::Yes);
    messages.answer(MsgAnswer::Yes);
    ASSERT_TRUE(FrmPengaturanDBHapus::OpenAfterQuestions(nullptr, QStringLiteral("?")));
    EXPECT_FALSE(FrmPengaturanDBHapus::Peek()->CmdBackup->isVisible());
    EXPECT_FALSE(FrmPengaturanDBHapus::Peek()->CmdRestore->isVisible());
    // No fixture does this here: the window goes first, then the globals, and the database they
    // pointed to last.
    FrmPengaturanDBHapus::Unload();
    ResetGlobals();
    DropServerDatabase(server, QStringLiteral("t_settings_clearing"));
}
