/*
 * Follows the goods key to its list, the list's add button to the entry and the list's close
 * button back to the desktop, checking on the way when the main window is disabled.
 */
#include "shellfixture.h"

#include "foundation/approutes.h"
#include "masterdata/aabarang.h"
#include "masterdata/aabaranginput.h"
#include "platform/pushbutton.h"
#include "platform/ribbon.h"
#include "shell/frmutama.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

class GoodsDispatchTest : public ShellTest {
protected:
    void TearDown() override
    {
        // The entry goes before the list it was opened from, and both before the base teardown.
        AaBarangInput::Unload();
        AaBarang::Unload();
        settle();
        ShellTest::TearDown();
    }
};

} // namespace

TEST_F(GoodsDispatchTest, GoodsKeyBringsTheGoodsListForwardAndItsEntryDisablesTheMainWindow)
{
    FrmUtama* main = openMainWindow();
    ASSERT_TRUE(main->RibbonBar->Click(QStringLiteral("barang")));
    settle();
    ASSERT_NE(AaBarang::Peek(), nullptr);
    QMdiSubWindow* active = main->MdiArea->activeSubWindow();
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(active->widget(), AaBarang::Peek());
    EXPECT_TRUE(MainWindowEnabled());

    AaBarang::Peek()->CmdTambah->click();
    settle();
    ASSERT_NE(AaBarangInput::Peek(), nullptr);
    EXPECT_TRUE(AaBarangInput::Peek()->isVisible());
    EXPECT_FALSE(MainWindowEnabled());
    AaBarangInput::Peek()->close();
    settle();
    EXPECT_TRUE(MainWindowEnabled());

    // The list's close button closes its child window and shows the desktop.
    AaBarang::Peek()->CmdKeluar->click();
    settle();
    EXPECT_FALSE(AaBarang::IsLoaded());
    // A count of 1 also shows that the list's subwindow is gone; an emptied one left behind would
    // make it 2.
    EXPECT_EQ(main->MdiArea->subWindowList().size(), 1);
}
