// The program as its user starts it: the entry point makes the application
// and takes the start-up road on a program folder whose database holds one
// operator with every right and a password. The operator signs in by typing
// and then uses the ribbon by mouse only, each click going to the widget
// found at the place on the screen. Runs in a real X server of the shop's
// screen (ctest starts it through xvfb-run); the tests follow one another
// through one run of the program.
#include "foundation/connection.h"
#include "foundation/frmlokasidatabase.h"
#include "foundation/globals.h"
#include "foundation/names.h"
#include "foundation/password.h"
#include "foundation/recordingstarter.h"
#include "foundation/rights.h"
#include "foundation/schema.h"
#include "platform/pushbutton.h"
#include "platform/ribbon.h"
#include "platform/theme.h"
#include "settings/frmpengaturan.h"
#include "settings/frmpengaturan2.h"
#include "shell/dispatch.h"
#include "shell/frmlogin.h"
#include "shell/frmutama.h"
#include "startup/submain.h"
#include "support/databases.h"
#include "support/scripted.h"
#include "support/testenvironment.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QSqlQuery>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

const QString OperatorName = QStringLiteral("kasir");
const QString OperatorPassword = QStringLiteral("rahasia 7");

std::unique_ptr<TempProgramFolder> programFolder;
std::unique_ptr<ScriptedMessageBox> messages;

// The delivered empty database with its tables and the one operator, left
// closed for the start-up to open.
void PrepareProgramFolder()
{
    programFolder = std::make_unique<TempProgramFolder>();
    programFolder->makeEmptyDatabase();
    ASSERT_TRUE(ConnectDatabase());
    ASSERT_TRUE(CreateAccessTables());
    const QString hash = HashPassword(OperatorPassword);
    ASSERT_TRUE(IsPasswordHash(hash));
    QSqlQuery insert(DatabaseConnection());
    insert.prepare(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?, ?)")
                       .arg(QLatin1String(Tbl::MASTERUSER), QLatin1String(Col::Nama), QLatin1String(Col::Password)));
    insert.addBindValue(OperatorName);
    insert.addBindValue(hash);
    ASSERT_TRUE(insert.exec());
    for (const FrmUtama::RibbonCommand& command : FrmUtama::RibbonCommands()) {
        if (!command.right)
            continue;
        QSqlQuery update(DatabaseConnection());
        update.prepare(QStringLiteral("UPDATE %1 SET %2 = ?").arg(QLatin1String(Tbl::MASTERUSER), QLatin1String(command.right)));
        update.addBindValue(QString::fromLatin1(RightTrueText));
        ASSERT_TRUE(update.exec());
    }
    CloseDatabaseConnections();
}

QString ShotFile(const QString& name)
{
    const QString folder = qEnvironmentVariable("MERAPU_SCREENSHOTS");
    if (folder.isEmpty())
        return QString();
    QDir().mkpath(folder);
    return QDir(folder).filePath(name + QStringLiteral(".png"));
}

void TakeShot(const QString& name)
{
    const QString file = ShotFile(name);
    if (!file.isEmpty())
        QGuiApplication::primaryScreen()->grabWindow(0).save(file, "PNG");
}

// A left click at a place on the screen, given to the widget shown there.
::testing::AssertionResult ClickOnScreen(const QPoint& place, const QString& what)
{
    QWidget* target = QApplication::widgetAt(place);
    if (!target)
        return ::testing::AssertionFailure() << "nothing on the screen at " << what.toStdString();
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFromGlobal(place));
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult ClickWidget(const QWidget* widget)
{
    if (!widget || !widget->isVisible())
        return ::testing::AssertionFailure() << "not shown: " << (widget ? widget->objectName().toStdString() : "none");
    return ClickOnScreen(widget->mapToGlobal(widget->rect().center()), widget->objectName());
}

// The visible windows besides the main window: top-level ones and the main
// window's children.
QList<QWidget*> ShownWindows(FrmUtama* main)
{
    QList<QWidget*> windows;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != main && window->isVisible())
            windows << window;
    for (QMdiSubWindow* child : main->MdiArea->subWindowList())
        if (child->isVisible())
            windows << child;
    return windows;
}

// The window once it is shown; nullptr when it is not within a few seconds.
template <class Window>
Window* WaitForShown()
{
    const bool shown = QTest::qWaitFor([] { return Window::Peek() && Window::Peek()->isVisible(); }, 5000);
    EXPECT_TRUE(shown) << Window::staticMetaObject.className() << " was not shown";
    return shown ? Window::Peek() : nullptr;
}

// Signs in by typing the password and clicking the button; the main window
// that opens, shown whole on the screen.
FrmUtama* SignIn()
{
    frmLogin* login = WaitForShown<frmLogin>();
    if (!login || !QTest::qWaitForWindowExposed(login))
        return nullptr;
    EXPECT_EQ(login->TxtNama->currentText(), OperatorName);
    EXPECT_TRUE(ClickWidget(login->TxtPassword));
    QTest::keyClicks(login->TxtPassword, OperatorPassword);
    EXPECT_TRUE(ClickWidget(login->CmdLogin));
    FrmUtama* main = WaitForShown<FrmUtama>();
    if (!main)
        return nullptr;
    // No window manager maximises it here: it takes the screen as one would.
    main->setGeometry(main->screen()->availableGeometry());
    if (!QTest::qWaitForWindowExposed(main))
        return nullptr;
    QTest::qWait(200);
    return main;
}

// Each tab clicked at its place on the screen shows its page's buttons;
// then each command, its tab clicked and then its button, opens its window,
// which is closed again.
void UseTheRibbonByMouse(FrmUtama* main, const QString& stage)
{
    Ribbon* ribbon = main->RibbonBar;
    auto* tabs = ribbon->findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    const QStringList tabIds = ribbon->TabIds();
    ASSERT_EQ(tabs->count(), tabIds.size());
    EXPECT_EQ(tabs->height(), tabs->sizeHint().height()) << stage.toStdString();
    EXPECT_GE(tabs->width(), tabs->sizeHint().width()) << stage.toStdString();
    const QList<Ribbon::Button> buttons = ribbon->Buttons();
    ASSERT_EQ(buttons.size(), FrmUtama::RibbonCommands().size());

    const auto clickTab = [&](int index) {
        const QRect place = tabs->tabRect(index);
        return ClickOnScreen(tabs->mapToGlobal(place.center()), tabIds[index]);
    };
    for (int index = tabIds.size() - 1; index >= 0; --index) {
        ASSERT_TRUE(clickTab(index));
        QTest::qWait(50);
        EXPECT_EQ(ribbon->CurrentTab(), tabIds[index]) << stage.toStdString() << ": tab " << index;
        for (const Ribbon::Button& button : buttons) {
            QAbstractButton* widget = ribbon->ButtonWidget(button.id);
            ASSERT_NE(widget, nullptr) << button.id.toStdString();
            EXPECT_EQ(widget->isVisible(), button.tab == tabIds[index]) << button.id.toStdString();
        }
        TakeShot(stage + QStringLiteral("-tab") + QString::number(index + 1));
    }

    RecordingStarter starter;
    for (const Ribbon::Button& button : buttons) {
        SCOPED_TRACE(stage.toStdString() + ": " + button.id.toStdString());
        ASSERT_TRUE(clickTab(int(tabIds.indexOf(button.tab))));
        QTest::qWait(50);
        const QList<QWidget*> before = ShownWindows(main);
        ASSERT_TRUE(ClickWidget(ribbon->ButtonWidget(button.id)));
        if (button.id == QLatin1String("kalkulator")) {
            // The desktop's calculator is a program of its own, which the
            // scripts install with the rest (xcalc).
            const QString calculator = FindCalculator(QString());
            ASSERT_FALSE(calculator.isEmpty()) << "no calculator on PATH";
            ASSERT_EQ(starter.starts.size(), 1);
            EXPECT_EQ(starter.starts[0].program, calculator);
            starter.starts.clear();
            continue;
        }
        QList<QWidget*> opened;
        const auto newWindows = [&] {
            opened.clear();
            for (QWidget* window : ShownWindows(main))
                if (!before.contains(window))
                    opened << window;
            return !opened.isEmpty();
        };
        ASSERT_TRUE(QTest::qWaitFor(newWindows, 3000)) << "no window opened";
        QTest::qWait(50);
        // The top-level windows first: an entry goes before the list under it.
        std::stable_partition(opened.begin(), opened.end(), [](QWidget* window) { return window->isWindow(); });
        for (QWidget* window : opened)
            window->close();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !newWindows(); }, 3000)) << "a window stayed open";
        ASSERT_TRUE(QTest::qWaitFor([&] { return main->IsEnabled(); }, 3000));
    }
    EXPECT_EQ(messages->count(), 0) << messages->texts().join(QLatin1Char('\n')).toStdString();
}

TEST(StartedProgram, SignedInTheRibbonsTabsAndCommandsWorkByMouse)
{
    FrmUtama* main = SignIn();
    ASSERT_NE(main, nullptr);
    UseTheRibbonByMouse(main, QStringLiteral("start"));
}

TEST(StartedProgram, RibbonWorksByMouseAfterItsThemeChanged)
{
    FrmUtama* main = FrmUtama::Peek();
    ASSERT_NE(main, nullptr);
    main->RibbonBar->SetTheme(0);
    QTest::qWait(100);
    UseTheRibbonByMouse(main, QStringLiteral("theme0"));
}

// The location window, reached by mouse from the full settings window,
// closes the main window and signs in again on the database chosen.
TEST(StartedProgram, RibbonWorksByMouseAfterTheLocationWindowRestartsTheMainWindow)
{
    FrmUtama* main = FrmUtama::Peek();
    ASSERT_NE(main, nullptr);
    Ribbon* ribbon = main->RibbonBar;
    auto* tabs = ribbon->findChild<QTabBar*>();
    const int settingsTab = int(ribbon->TabIds().indexOf(QStringLiteral("3")));
    ASSERT_TRUE(ClickOnScreen(tabs->mapToGlobal(tabs->tabRect(settingsTab).center()), QStringLiteral("tab 3")));
    QTest::qWait(50);
    ASSERT_TRUE(ClickWidget(ribbon->ButtonWidget(QStringLiteral("pengaturan"))));
    FrmPengaturan2* shortSettings = WaitForShown<FrmPengaturan2>();
    ASSERT_NE(shortSettings, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(shortSettings));
    ASSERT_TRUE(ClickWidget(shortSettings->CmdPengaturanLengkap));
    FrmPengaturan* settings = WaitForShown<FrmPengaturan>();
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(settings));
    messages->answer(MsgAnswer::Yes);
    ASSERT_TRUE(ClickWidget(settings->CmdLokasiDatabase));
    FrmLokasiDatabase* location = WaitForShown<FrmLokasiDatabase>();
    ASSERT_NE(location, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(location));
    EXPECT_EQ(QDir::cleanPath(location->TxtLokasi->text()), QDir::cleanPath(programFolder->file(QStringLiteral("Database.db"))));
    ASSERT_TRUE(ClickWidget(location->CmdOK));
    ASSERT_TRUE(QTest::qWaitFor([] { return !FrmUtama::IsLoaded(); }, 5000));
    messages->clear();

    main = SignIn();
    ASSERT_NE(main, nullptr);
    UseTheRibbonByMouse(main, QStringLiteral("location"));
}

} // namespace

int main(int argc, char* argv[])
{
    QTemporaryDir config;
    PrepareTestEnvironment(config.path());
    ::testing::InitGoogleTest(&argc, argv);
    return SubMain(argc, argv, [](QApplication&) {
        messages = std::make_unique<ScriptedMessageBox>();
        PrepareProgramFolder();
        // The tests run once the start-up has shown its first window and the
        // application's event loop runs; the program ends after them.
        QTimer::singleShot(0, [] {
            const int failed = RUN_ALL_TESTS();
            Globals::MainCloseGuard = 0;
            for (QWidget* window : QApplication::topLevelWidgets())
                window->close();
            FrmUtama::Unload();
            frmLogin::Unload();
            programFolder.reset();
            messages.reset();
            QCoreApplication::exit(failed);
        });
    });
}
