/*
 * Opens the main window against a test database and checks what it shows and what its commands do.
 * Rights rows written before the window opens decide which ribbon buttons appear, and a button
 * click and a direct dispatch call lead to the same windows. The tests share the fixture's message
 * recorder and process-wide state such as the loaded theme and the settings, so a test that
 * changes the theme puts it back. The calculator test swaps the program starter for a recording
 * one, so no real process runs.
 */
#include "shellfixture.h"

#include "foundation/approutes.h"
#include "foundation/connection.h"
#include "foundation/controlpanel.h"
#include "foundation/globals.h"
#include "foundation/schema.h"
#include "platform/pushbutton.h"
#include "platform/ribbon.h"
#include "platform/theme.h"
#include "platform/usersettings.h"
#include "shell/aaabout.h"
#include "shell/dispatch.h"
#include "shell/frmmuka.h"
#include "shell/frmutama.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSqlQuery>
#include <QTest>
#include <optional>

namespace {

// Keeps the order in which the ribbon lists its buttons, so comparing the result with an expected
// list checks order as well as presence.
QStringList ribbonKeys(const FrmUtama* main)
{
    QStringList keys;
    for (const Ribbon::Button& button : main->RibbonBar->Buttons())
        keys << button.id;
    return keys;
}

// Stands in ribbon order. The rights test filters its expected keys through this list, so a case
// may name its keys in any order.
const QStringList AllKeys = {"pembelian", "vas",    "penjualan", "laporanlabarugi", "laporanbarangbelumlaku",
                             "pengaturan", "barang", "dokter",    "katalog",         "kalkulator",
                             "password",   "about"};

// One row of the rights table: what is stored, who signs in, and what the ribbon must then show.
struct RibbonCase {
    const char* what;
    std::optional<QString> operatorRow; // nothing: the operator table stays empty
    // Rights named in neither this list nor the refused one are not set to true or false, which is
    // how the case with every right null is built.
    QStringList held;
    QStringList refused;
    // Independent of the stored row, so a case can sign in under another spelling, under a name
    // with no row, or under no name.
    QString signedIn;
    bool dropTable;
    QStringList keys;
    // How many messages opening the window may raise; only the unreadable table is expected to
    // raise one.
    int messages;
};

class MainWindowTest : public ShellTest {};

TEST_F(MainWindowTest, RibbonFollowsTheRights)
{
    // These are names of rights, not ribbon keys. "laporan" governs two buttons and "psw" governs
    // the password button, while "vas" and "about" appear in every case, whatever the rights.
    const QStringList everyRight = {"pembelian", "penjualan", "laporan", "pengaturan", "Barang",
                                    "dokter",    "Katalog",   "kalkulator", "psw"};
    // An empty operator table shows all twelve buttons, even with nobody signed in. Once a row
    // exists, an empty or unknown name is left with "vas" and "about". Holding only "laporan", for
    // example, gives "vas", the two reports and "about", which makes four buttons.
    const RibbonCase cases[] = {
        {"no operator at all", std::nullopt, {}, {}, "", false, AllKeys, 0},
        {"every right false", QString("kasir"), {}, everyRight, "kasir", false, {"vas", "about"}, 0},
        {"every right null", QString("kasir"), {}, {}, "kasir", false, {"vas", "about"}, 0},
        {"only purchase", QString("kasir"), {"pembelian"}, {"penjualan", "laporan", "pengaturan"}, "kasir", false,
         {"pembelian", "vas", "about"}, 0},
        {"reports come as a pair", QString("kasir"), {"laporan"}, {}, "kasir", false,
         {"vas", "laporanlabarugi", "laporanbarangbelumlaku", "about"}, 0},
        {"windows without a ribbon button of their own", QString("kasir"),
         {"Barang", "dokter", "Katalog", "kalkulator", "psw"}, {}, "kasir", false,
         {"vas", "barang", "dokter", "katalog", "kalkulator", "password", "about"}, 0},
        {"every right", QString("admin"), everyRight, {}, "admin", false, AllKeys, 0},
        {"name with a quote", QString("d'Arto"), {"penjualan"}, {}, "d'Arto", false,
         {"vas", "penjualan", "about"}, 0},
        {"name in another case", QString("Admin"), {"pengaturan"}, {}, "ADMIN", false,
         {"vas", "pengaturan", "about"}, 0},
        {"no row for the signed-in name", QString("admin"), everyRight, {}, "gone", false, {"vas", "about"}, 0},
        {"operators exist, nobody signed in", QString("admin"), everyRight, {}, "", false, {"vas", "about"}, 0},
        {"operator table unreadable", std::nullopt, {}, {}, "admin", true, {"vas", "about"}, 1},
    };
    for (const RibbonCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty table; a row left by the case before would turn "no
        // operator at all" into a different case.
        QSqlQuery(DatabaseConnection()).exec(QStringLiteral("DELETE FROM MASTERUSER"));
        if (c.operatorRow)
            addOperator(*c.operatorRow, c.held, c.refused);
        if (c.dropTable)
            QSqlQuery(DatabaseConnection()).exec(QStringLiteral("DROP TABLE MASTERUSER"));
        // Cleared after the table is prepared, so the count below covers only what opening the
        // window reports.
        messages->clear();
        FrmUtama* main = openMainWindow(c.signedIn);
        ASSERT_NE(main, nullptr);
        // Rebuilt in ribbon order: the case listing "pembelian", "vas", "about" keeps exactly
        // those three, in the order AllKeys gives them.
        QStringList expected;
        for (const QString& key : AllKeys)
            if (c.keys.contains(key))
                expected << key;
        EXPECT_EQ(ribbonKeys(main), expected);
        EXPECT_EQ(messages->count(), c.messages);
        for (const QString& key : expected)
            EXPECT_NE(main->RibbonBar->ButtonWidget(key), nullptr) << key.toStdString();
        // The window must go before the next case, because the ribbon is checked on a window
        // opened after the rights were written.
        unloadShell();
        // The table is made again so that whatever runs after this case finds one to delete from
        // and insert into.
        if (c.dropTable) {
            ASSERT_TRUE(CreateAccessTables());
        }
    }
}

TEST_F(MainWindowTest, RibbonLayoutCaptionsAndTheme)
{
    FrmUtama* main = openMainWindow();
    Ribbon* ribbon = main->RibbonBar;
    EXPECT_TRUE(ribbon->isVisible());
    EXPECT_EQ(ribbon->height(), 116);
    EXPECT_EQ(ribbon->TabIds(), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(ribbon->Theme(), 1);
    EXPECT_EQ(ribbon->BackColor(), QColor(142, 176, 218));
    EXPECT_EQ(ribbon->TextColor(), QColor(21, 66, 139));

    // The group doubles as the expected tab, since each tab here holds a single group with the
    // same id.
    struct Expected {
        QString key, group, caption;
        int picture;
    };
    const Expected expected[] = {
        {"pembelian", "1", "  PEMBELIAN  ", 29},
        {"vas", "1", "         VAS        ", 30},
        {"penjualan", "1", "  PENJUALAN  ", 31},
        {"laporanlabarugi", "2", "Lap. Laba Rugi", 16},
        {"laporanbarangbelumlaku", "2", "Lap. Barang Belum laku", 16},
        {"pengaturan", "3", "PENGATURAN", 25},
        {"barang", "3", "BARANG", 32},
        {"dokter", "3", "DOKTER", 33},
        {"katalog", "3", "KATALOG", 34},
        {"kalkulator", "3", "KALKULATOR", 35},
        {"password", "3", "PASSWORD", 36},
        {"about", "3", "ABOUT", 37},
    };
    const QList<Ribbon::Button> buttons = ribbon->Buttons();
    // Must stop the test on a mismatch, as the loop uses one index for both lists and would run
    // past the end of the shorter one.
    ASSERT_EQ(buttons.size(), std::size(expected));
    for (int i = 0; i < buttons.size(); ++i) {
        SCOPED_TRACE(expected[i].key.toStdString());
        EXPECT_EQ(buttons[i].id, expected[i].key);
        EXPECT_EQ(buttons[i].group, expected[i].group);
        EXPECT_EQ(buttons[i].tab, expected[i].group);
        // The blanks around some captions belong to the text and are compared exactly; the
        // widget's own text must carry them too.
        EXPECT_EQ(buttons[i].caption, expected[i].caption);
        EXPECT_EQ(buttons[i].picture, expected[i].picture);
        // The picture number has to lead to a real image in the window's list; a number with no
        // image would pass the comparison above and still leave the button bare.
        EXPECT_FALSE(main->ImageList1.Image(buttons[i].picture).isNull());
        QAbstractButton* widget = ribbon->ButtonWidget(expected[i].key);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->text(), expected[i].caption);
        EXPECT_FALSE(widget->icon().isNull());
    }
    // Every key on the ribbon is one the dispatch knows.
    for (const Ribbon::Button& button : buttons)
        EXPECT_TRUE(CommandKeys().contains(button.id)) << button.id.toStdString();
}

// The ribbon is made in the start-up theme; a main window opened under
// another loaded theme still takes that one.
TEST_F(MainWindowTest, RibbonTakesTheLoadedTheme)
{
    AaaaTheme::Load(7);
    FrmUtama* main = openMainWindow();
    // Theme 1 is loaded again before the assertion, so a window that fails to open does not leave
    // theme 7 loaded for later tests.
    AaaaTheme::Load(1);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->RibbonBar->Theme(), 7);
    // Still 7 although theme 1 has been loaded since, so loading a theme does not by itself move
    // this index. That is why the test sets it back by hand at the end.
    EXPECT_EQ(Globals::ThemeIndex, 7);
    EXPECT_EQ(main->RibbonBar->BackColor(), QColor(142, 176, 218));
    unloadShell();
    Globals::ThemeIndex = 1;
}

TEST_F(MainWindowTest, LoadLeavesTheDesktopInFrontAndTheCaptionFollowsActivation)
{
    FrmUtama* main = openMainWindow();
    EXPECT_TRUE(main->isMaximized());
    // The guard must stand at 1 once loading is done.
    EXPECT_EQ(Globals::MainCloseGuard, 1);
    ASSERT_TRUE(FrmMuka::IsLoaded());
    // Checked first because the next lines call through this pointer.
    ASSERT_NE(main->MdiArea->activeSubWindow(), nullptr);
    EXPECT_EQ(main->MdiArea->activeSubWindow()->widget(), FrmMuka::Peek());
    EXPECT_TRUE(main->MdiArea->activeSubWindow()->isMaximized());

    main->activateWindow();
    // The window system activates windows asynchronously, so the title may only be read after the
    // wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    EXPECT_EQ(main->windowTitle(), QStringLiteral("SOFTWARE Merapu"));
    main->setWindowTitle(QStringLiteral("something else"));
    // A second window has to take the activation away first: activating a window that is already
    // active causes no change, and the overwritten title would stay.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    EXPECT_EQ(main->windowTitle(), QStringLiteral("SOFTWARE Merapu"));
}

TEST_F(MainWindowTest, DispatchComparesKeysExactly)
{
    FrmUtama* main = openMainWindow();
    // Covers other capitals, a blank before or after, the empty key and an unknown one. None may
    // be trimmed or folded into "about" or "pembelian".
    for (const char* key : {"About", "ABOUT", " about", "about ", "Pembelian", "", "tidakada"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(DispatchCommand(QString::fromLatin1(key)));
        EXPECT_FALSE(AaAbout::IsLoaded());
    }
    // The ribbon's own click runs the same dispatch.
    EXPECT_TRUE(main->RibbonBar->Click(QStringLiteral("about")));
    EXPECT_TRUE(AaAbout::IsLoaded());
    // Every key of the ribbon is in the table, in the ribbon's order.
    EXPECT_EQ(CommandKeys(), (QStringList{"barang", "dokter", "pembelian", "penjualan", "vas", "katalog",
                                          "laporanlabarugi", "laporanbarangbelumlaku", "kalkulator", "password",
                                          "pengaturan", "about"}));
    // Every key opens its window.
    for (const QString& key : CommandKeys())
        EXPECT_TRUE(CommandHasAction(key)) << key.toStdString();
}

TEST_F(MainWindowTest, OwnedWindowTakesInputWhileTheFrameDoesNot)
{
    FrmUtama* main = openMainWindow();
    auto* entry = new QLineEdit;
    // Closing the widget at the end of the test also deletes it, so the test must not touch it
    // after that.
    entry->setAttribute(Qt::WA_DeleteOnClose);
    ShowOwnedOverDisabledMain(entry);
    settle();

    EXPECT_FALSE(main->IsEnabled());
    EXPECT_FALSE(MainWindowEnabled());
    EXPECT_FALSE(main->MdiArea->isEnabled());
    // A click on the ribbon of a disabled main window reports false and runs no command; the same
    // click succeeds once the window is enabled below.
    EXPECT_FALSE(main->RibbonBar->Click(QStringLiteral("about")));
    EXPECT_FALSE(AaAbout::IsLoaded());
    EXPECT_TRUE(entry->isWindow());
    EXPECT_TRUE(entry->isEnabled());
    ASSERT_NE(entry->windowHandle(), nullptr);
    // The transient parent ties the window to the main one, which lets the window system keep it
    // in front even though it is a top-level window.
    EXPECT_EQ(entry->windowHandle()->transientParent(), main->windowHandle());
    entry->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(entry));
    QTest::keyClicks(entry, QStringLiteral("IMEI 3567"));
    EXPECT_EQ(entry->text(), QStringLiteral("IMEI 3567"));

    SetMainWindowEnabled(true);
    EXPECT_TRUE(main->MdiArea->isEnabled());
    EXPECT_TRUE(main->RibbonBar->Click(QStringLiteral("about")));
    EXPECT_TRUE(AaAbout::IsLoaded());
    entry->close();
}

TEST_F(MainWindowTest, AboutBoxShowsTitleAndVersionOverAUsableMainWindow)
{
    FrmUtama* main = openMainWindow();
    ASSERT_TRUE(DispatchCommand(QStringLiteral("about")));
    settle();
    AaAbout* about = AaAbout::Instance();
    EXPECT_TRUE(about->isVisible());
    EXPECT_TRUE(main->IsEnabled());
    EXPECT_EQ(about->windowTitle(), QStringLiteral("About"));
    // The inner area of 5505 x 2220 less the tool window's frame, grown down
    // to the foot of its lowest control.
    EXPECT_EQ(about->size(), QSize(361, 145));
    EXPECT_EQ(about->TxtJudul->text(), QStringLiteral("SOFTWARE Merapu"));
    EXPECT_EQ(about->TxtVersi->text(), QStringLiteral("Versi 10 Maret 2012"));
    EXPECT_EQ(about->backColor(), QColor(140, 170, 210));
    EXPECT_EQ(about->TxtVersi->pos(), QPoint(8, 56));
    EXPECT_EQ(about->CmdOK->geometry(), QRect(136, 120, 97, 25));
    EXPECT_EQ(about->windowHandle()->transientParent(), main->windowHandle());

    // Disabled by hand, because the about box leaves the main window enabled; otherwise the last
    // check could not show that closing with OK enables it.
    main->SetEnabled(false);
    QTest::mouseClick(about->CmdOK, Qt::LeftButton);
    settle();
    EXPECT_FALSE(AaAbout::IsLoaded());
    EXPECT_TRUE(main->IsEnabled());
}

// Records programs instead of starting them.
class RecordingStarter : public ProgramStarter {
public:
    // Installs itself for as long as it lives, and the destructor clears the starter again. It
    // must therefore stay in scope while commands are dispatched.
    RecordingStarter() { setProgramStarter(this); }
    ~RecordingStarter() override { setProgramStarter(nullptr); }
    bool startDetached(const QString& program, const QStringList& arguments) override
    {
        started << program;
        // Appended in step with the program list, so the same index in both lists belongs to the
        // same call.
        argumentsSeen << arguments;
        return true;
    }
    QStringList started;
    QList<QStringList> argumentsSeen;
};

TEST_F(MainWindowTest, CalculatorStartsTheConfiguredProgramWithoutAShell)
{
    openMainWindow();
    RecordingStarter starter;
    // The blank and the semicolon would split this name into several commands in a shell. The
    // whole path must arrive as one program with no arguments.
    const QString program = folder->file(QStringLiteral("my calc; rm -rf x"));
    QFile file(program);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.close();
    // The file is made a real executable, so the command has no reason to turn it down before it
    // reaches the starter.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(SaveSetting(Globals::RegistryAppName, QLatin1String(CalculatorSettingsSection),
                            QLatin1String(CalculatorSettingsKey), program));

    EXPECT_TRUE(DispatchCommand(QStringLiteral("kalkulator")));
    ASSERT_EQ(starter.started.size(), 1);
    EXPECT_EQ(starter.started[0], program);
    EXPECT_TRUE(starter.argumentsSeen[0].isEmpty());

    // A configured program that is not there starts nothing and leaves the
    // main window as it was.
    ASSERT_TRUE(SaveSetting(Globals::RegistryAppName, QLatin1String(CalculatorSettingsSection),
                            QLatin1String(CalculatorSettingsKey), folder->file(QStringLiteral("missing"))));
    // The return value is left open here; what counts is that the list of started programs still
    // holds one entry and no message appears.
    DispatchCommand(QStringLiteral("kalkulator"));
    EXPECT_EQ(starter.started.size(), 1);
    EXPECT_TRUE(FrmUtama::Peek()->IsEnabled());
    EXPECT_EQ(messages->count(), 0);
}

} // namespace
