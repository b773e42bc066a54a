// The contacts list and the price catalogue opened from the ribbon.
#include "shellfixture.h"

#include "foundation/approutes.h"
#include "masterdata/aadokter.h"
#include "masterdata/aadokterinput.h"
#include "masterdata/frmkatalog.h"
#include "platform/ribbon.h"
#include "shell/frmutama.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

class ContactsDispatchTest : public ShellTest {
protected:
    void TearDown() override
    {
        AaDokterInput::Unload();
        AaDokter::Unload();
        FrmKatalog::Unload();
        settle();
        ShellTest::TearDown();
    }
};

} // namespace

TEST_F(ContactsDispatchTest, DokterBringsTheContactsListForwardAndKatalogItsOwnWindow)
{
    FrmUtama* main = openMainWindow();
    ASSERT_TRUE(main->RibbonBar->Click(QStringLiteral("dokter")));
    settle();
    ASSERT_NE(AaDokter::Peek(), nullptr);
    QMdiSubWindow* active = main->MdiArea->activeSubWindow();
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(active->widget(), AaDokter::Peek());
    EXPECT_TRUE(active->isMaximized());

    // The entry goes over the disabled main window and gives it back.
    AaDokter::Peek()->CmdTambah_Click();
    settle();
    ASSERT_NE(AaDokterInput::Peek(), nullptr);
    EXPECT_TRUE(AaDokterInput::Peek()->isWindow());
    EXPECT_FALSE(MainWindowEnabled());
    AaDokterInput::Peek()->close();
    settle();
    EXPECT_TRUE(MainWindowEnabled());

    ASSERT_TRUE(main->RibbonBar->Click(QStringLiteral("katalog")));
    settle();
    FrmKatalog* catalogue = FrmKatalog::Peek();
    ASSERT_NE(catalogue, nullptr);
    EXPECT_TRUE(catalogue->isWindow());
    EXPECT_EQ(catalogue->parentWidget(), nullptr);
    EXPECT_TRUE(catalogue->isVisible());
    EXPECT_TRUE(MainWindowEnabled());
    // The same key on the open catalogue brings the same window forward.
    ASSERT_TRUE(main->RibbonBar->Click(QStringLiteral("katalog")));
    settle();
    EXPECT_EQ(FrmKatalog::Peek(), catalogue);
}
