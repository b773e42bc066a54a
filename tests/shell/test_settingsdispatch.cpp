/*
 * Follows one path through the settings windows: ribbon to short settings, on to the wallpaper
 * window, then the full settings and the clearing window. At each step it checks which window owns
 * the new one and whether the main window is disabled or given back. The steps build on each
 * other, so their order matters.
 */
#include "shellfixture.h"

#include "foundation/connection.h"
#include "platform/pushbutton.h"
#include "platform/ribbon.h"
#include "settings/frmpengaturan.h"
#include "settings/frmpengaturan2.h"
#include "settings/frmpengaturandbhapus.h"
#include "shell/frmrubahwallpaper.h"
#include "shell/frmutama.h"
#include "transactions/suggestedprice.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QWindow>

namespace {

// Unloads the windows an assertion may have left open when it ended the test early.
class SettingsDispatchTest : public ShellTest {
protected:
    void TearDown() override
    {
        // Opened windows go before the ones they were opened from, and all of them before the
        // shell is torn down.
        FrmRubahWallpaper::Unload();
        FrmPengaturanDBHapus::Unload();
        FrmPengaturan2::Unload();
        FrmPengaturan::Unload();
        settle();
        ShellTest::TearDown();
    }
};

} // namespace

TEST_F(SettingsDispatchTest, RibbonOpensTheShortSettingsOverTheDisabledMainWindow)
{
    FrmUtama* main = openMainWindow();
    ASSERT_TRUE(main->RibbonBar->Click(QStringLiteral("pengaturan")));
    settle();
    FrmPengaturan2* settings = FrmPengaturan2::Peek();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->isVisible());
    EXPECT_FALSE(main->IsEnabled());
    ASSERT_NE(settings->windowHandle(), nullptr);
    // The transient parent keeps the window above its owner.
    EXPECT_EQ(settings->windowHandle()->transientParent(), main->windowHandle());

    // The new markup is the one the sale entry suggests from.
    QLineEdit* bekas = settings->TxtSaranLaba2;
    bekas->setFocus();
    QTest::keyClicks(bekas, QStringLiteral("30"));
    QTest::mouseClick(settings->CmdSaranLaba, Qt::LeftButton);
    // Reads the percentages back from the database: 1000000 plus 30 percent is 1300000.
    EXPECT_EQ(SuggestedPriceText(1000000, QStringLiteral("BEKAS"), ReadMarkupPercentages(DatabaseConnection())),
              QStringLiteral("1300000"));

    QTest::mouseClick(settings->CmdWallpaper, Qt::LeftButton);
    settle();
    ASSERT_TRUE(FrmRubahWallpaper::IsLoaded());
    EXPECT_EQ(FrmRubahWallpaper::Peek()->windowHandle()->transientParent(), settings->windowHandle());
    FrmRubahWallpaper::Unload();

    QTest::mouseClick(settings->CmdPengaturanLengkap, Qt::LeftButton);
    settle();
    // Going on to the full settings closes the short window, which enables the main window again;
    // the full one is an ordinary child in the MDI area.
    EXPECT_FALSE(FrmPengaturan2::IsLoaded());
    EXPECT_TRUE(main->IsEnabled());
    ASSERT_NE(main->MdiArea->activeSubWindow(), nullptr);
    EXPECT_EQ(main->MdiArea->activeSubWindow()->widget(), FrmPengaturan::Peek());

    // The clearing window from the full window, and back.
    messages->answer(MsgAnswer::Yes);
    // Two questions come before the clearing window, so two answers are queued before the click.
    messages->answer(MsgAnswer::Yes);
    QTest::mouseClick(FrmPengaturan::Peek()->CmdDatabaseHapus, Qt::LeftButton);
    settle();
    ASSERT_TRUE(FrmPengaturanDBHapus::IsLoaded());
    EXPECT_FALSE(main->IsEnabled());
    EXPECT_EQ(FrmPengaturanDBHapus::Peek()->windowHandle()->transientParent(), main->windowHandle());
    FrmPengaturanDBHapus::Peek()->close();
    settle();
    EXPECT_TRUE(main->IsEnabled());
}
