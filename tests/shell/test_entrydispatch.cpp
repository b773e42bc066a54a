/*
 * Clicks ribbon keys on a live main window and checks which child window comes forward and whether
 * the main window stays enabled. Two keys open an entry over their list and disable the main
 * window until that entry is gone; the cost list and the reports leave it enabled. The entry roads
 * run from one table, so both are held to the same steps. Windows are looked at only after
 * settle() has followed the click.
 */
#include "shellfixture.h"

#include "foundation/approutes.h"
#include "platform/ribbon.h"
#include "reports/ccpembelian.h"
#include "reports/ccpenjualan.h"
#include "reports/eelaporanbarangbelumlaku.h"
#include "reports/eelaporanlabarugi.h"
#include "shell/frmutama.h"
#include "transactions/ccpembelianinput.h"
#include "transactions/ccpenjualaninput.h"
#include "transactions/ccvas.h"

#include <QMdiArea>
#include "platform/pushbutton.h"
#include <QTest>
#include <QMdiSubWindow>

namespace {

class EntryDispatchTest : public ShellTest {
protected:
    // A test may end with an entry still open, as the first one does after its last purchase
    // click. Peek() gives null for an entry that is not loaded, so it is tested before close().
    void TearDown() override
    {
        if (CcPembelianInput::Peek())
            CcPembelianInput::Peek()->close();
        if (CcPenjualanInput::Peek())
            CcPenjualanInput::Peek()->close();
        settle();
        ShellTest::TearDown();
    }
};

// Gives null when no child window is active. Two nulls would compare equal, so the first test
// asserts that the list is loaded before it compares.
QWidget* activeChild(FrmUtama* main)
{
    QMdiSubWindow* active = main->MdiArea->activeSubWindow();
    return active ? active->widget() : nullptr;
}

// The two entry roads: the ribbon key, the list it brings forward, the entry
// it opens over the disabled main window and that entry's KELUAR.
struct Road {
    QString key;
    // Functions rather than stored pointers: the table is built before any of these windows
    // exists, and each call looks up the window that is loaded at that moment.
    std::function<QWidget*()> list;
    std::function<QWidget*()> entry;
    // Reaches through the entry's Peek() without a null test, so call it only while the entry is
    // open.
    std::function<QAbstractButton*()> keluar;
};
const Road Roads[] = {
    {"pembelian", [] { return CcPembelian::Peek(); }, [] { return CcPembelianInput::Peek(); },
     []() -> QAbstractButton* { return CcPembelianInput::Peek()->CmdKeluar; }},
    {"penjualan", [] { return CcPenjualan::Peek(); }, [] { return CcPenjualanInput::Peek(); },
     []() -> QAbstractButton* { return CcPenjualanInput::Peek()->CmdKeluar; }},
};

} // namespace

TEST_F(EntryDispatchTest, EntryKeysBringTheirListForwardAndTheEntryOverTheDisabledMainWindow)
{
    FrmUtama* main = openMainWindow();
    for (const Road& road : Roads) {
        SCOPED_TRACE(road.key.toStdString());
        ASSERT_TRUE(main->RibbonBar->Click(road.key));
        settle();
        ASSERT_NE(road.list(), nullptr);
        EXPECT_EQ(activeChild(main), road.list());
        ASSERT_NE(road.entry(), nullptr);
        EXPECT_TRUE(road.entry()->isVisible());
        EXPECT_TRUE(road.entry()->isWindow());
        EXPECT_FALSE(MainWindowEnabled());
        // Closing the entry, by its close box, gives the main window back.
        road.entry()->close();
        settle();
        EXPECT_TRUE(MainWindowEnabled());
        EXPECT_EQ(road.entry(), nullptr);
        // The list stays open behind.
        EXPECT_NE(road.list(), nullptr);
    }

    // The purchase key again with its list open: that list comes to the front.
    ASSERT_TRUE(main->RibbonBar->Click(QStringLiteral("pembelian")));
    settle();
    // The loop ended with the sale list in front, so this holds only if the click raised the
    // purchase list that was already open.
    EXPECT_EQ(activeChild(main), CcPembelian::Peek());
    EXPECT_FALSE(MainWindowEnabled());
}

TEST_F(EntryDispatchTest, VasKeyBringsTheCostListForwardAndLeavesTheMainWindowEnabled)
{
    FrmUtama* main = openMainWindow();
    ASSERT_TRUE(main->RibbonBar->Click(QStringLiteral("vas")));
    settle();
    ASSERT_NE(CcVAS::Peek(), nullptr);
    EXPECT_EQ(activeChild(main), CcVAS::Peek());
    EXPECT_TRUE(MainWindowEnabled());
}

TEST_F(EntryDispatchTest, ReportKeysBringTheirReportsForward)
{
    FrmUtama* main = openMainWindow();
    ASSERT_TRUE(main->RibbonBar->Click(QStringLiteral("laporanlabarugi")));
    settle();
    ASSERT_NE(EeLaporanLabaRugi::Peek(), nullptr);
    EXPECT_EQ(activeChild(main), EeLaporanLabaRugi::Peek());
    ASSERT_TRUE(main->RibbonBar->Click(QStringLiteral("laporanbarangbelumlaku")));
    settle();
    ASSERT_NE(EeLaporanBarangBelumLaku::Peek(), nullptr);
    EXPECT_EQ(activeChild(main), EeLaporanBarangBelumLaku::Peek());
    EXPECT_TRUE(MainWindowEnabled());
}

TEST_F(EntryDispatchTest, AfterKeluarOnTheEntryItsListStaysTheActiveChildWindow)
{
    FrmUtama* main = openMainWindow();
    for (const Road& road : Roads) {
        SCOPED_TRACE(road.key.toStdString());
        ASSERT_TRUE(main->RibbonBar->Click(road.key));
        settle();
        QWidget* entry = road.entry();
        entry->activateWindow();
        // The entry has to be the active window before it is closed, otherwise the activation
        // would have nothing to move away from.
        ASSERT_TRUE(QTest::qWaitForWindowActive(entry));
        QTest::mouseClick(road.keluar(), Qt::LeftButton);
        settle();
        // The window system hands the activation back to the main window.
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main));
        settle();
        EXPECT_EQ(activeChild(main), road.list());
        ASSERT_NE(main->MdiArea->subWindowList(QMdiArea::StackingOrder).size(), 0);
        // StackingOrder lists the topmost child window last, so last() is the one in front. The
        // size check above keeps last() from being called on an empty list.
        EXPECT_EQ(main->MdiArea->subWindowList(QMdiArea::StackingOrder).last()->widget(), road.list());
    }
}
