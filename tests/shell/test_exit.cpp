/*
 * A close of the main window is refused while Globals::MainCloseGuard is up: the child windows
 * close, the frame is disabled and a confirmation opens. The tests then follow each way on from
 * there. Declining enables the frame again with a new desktop, accepting ends the program through
 * a recorder, and a guard of 0 lets the window go unasked. An open entry stops the close before
 * the question is reached.
 */
#include "shellfixture.h"

#include "foundation/globals.h"
#include "platform/pushbutton.h"
#include "platform/ribbon.h"
#include "reports/ccpembelian.h"
#include "shell/frmmuka.h"
#include "shell/frmukeluar.h"
#include "shell/frmutama.h"
#include "transactions/ccpembelianinput.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>

namespace {

class ExitTest : public ShellTest {
protected:
    // The main window with a list open over the desktop, then asked to close.
    FrmUtama* askToClose()
    {
        FrmUtama* main = openMainWindow();
        list = new QLineEdit;
        main->ShowChild(list);
        list->setText(QStringLiteral("typed"));
        desktop = FrmMuka::Peek();
        // The close is refused, so main is still valid afterwards and can be handed to the test.
        main->close();
        settle();
        return main;
    }
    // A QPointer turns null when its object is destroyed, so the tests can tell a deleted child
    // window from a hidden one without touching freed memory.
    QPointer<QLineEdit> list;
    QPointer<FrmMuka> desktop;
};

TEST_F(ExitTest, CloseIsRefusedChildrenCloseAndTheConfirmationShowsOverTheDisabledFrame)
{
    FrmUtama* main = askToClose();
    ASSERT_TRUE(FrmUtama::IsLoaded());
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(list.isNull());
    EXPECT_TRUE(desktop.isNull());
    EXPECT_TRUE(main->MdiArea->subWindowList().isEmpty());
    EXPECT_FALSE(main->IsEnabled());
    // Click() reports false while the frame is disabled; the same key gives true once the question
    // has been declined.
    EXPECT_FALSE(main->RibbonBar->Click(QStringLiteral("about")));

    ASSERT_TRUE(FrmUKeluar::IsLoaded());
    FrmUKeluar* confirm = FrmUKeluar::Peek();
    EXPECT_TRUE(confirm->isVisible());
    EXPECT_TRUE(confirm->isEnabled());
    // The transient parent tells the window system which window this one belongs above.
    EXPECT_EQ(confirm->windowHandle()->transientParent(), main->windowHandle());
    EXPECT_EQ(confirm->Label1->text(), QStringLiteral("Keluar dari program ini ?"));
    EXPECT_EQ(confirm->CmdYa->text(), QStringLiteral("Ya"));
    EXPECT_EQ(confirm->CmDTidak->text(), QStringLiteral("Tidak"));
    EXPECT_TRUE(confirm->windowTitle().isEmpty());
    // The inner area of 5655 x 1455 less the frame, grown down to the foot
    // of its buttons.
    EXPECT_EQ(confirm->size(), QSize(371, 89));
    EXPECT_EQ(confirm->backColor(), QColor(200, 226, 255));
    EXPECT_EQ(confirm->CmdYa->geometry(), QRect(32, 56, 121, 33));
    EXPECT_EQ(confirm->CmDTidak->geometry(), QRect(224, 56, 121, 33));
    confirm->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(confirm));
    // focusWidget() is null while no window of the program is active, hence the wait before it.
    EXPECT_EQ(QApplication::focusWidget(), confirm->CmdYa);
    EXPECT_EQ(exits->ended, 0);
}

TEST_F(ExitTest, TidakAndTheCloseBoxBringTheMainWindowBackWithAFreshDesktop)
{
    // The button and the close box must both count as a no, so one body checks both.
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "Tidak");
        FrmUtama* main = askToClose();
        FrmUKeluar* confirm = FrmUKeluar::Peek();
        ASSERT_NE(confirm, nullptr);
        if (closeBox)
            confirm->close();
        else
            QTest::mouseClick(confirm->CmDTidak, Qt::LeftButton);
        settle();

        EXPECT_FALSE(FrmUKeluar::IsLoaded());
        EXPECT_TRUE(main->IsEnabled());
        EXPECT_TRUE(main->RibbonBar->Click(QStringLiteral("about")));
        ASSERT_TRUE(FrmMuka::IsLoaded());
        EXPECT_NE(FrmMuka::Peek(), desktop.data());
        EXPECT_FALSE(FrmMuka::Peek()->LblLihatSekarang->isVisible());
        ASSERT_EQ(main->MdiArea->subWindowList().size(), 1); // the list stays closed
        EXPECT_EQ(main->MdiArea->activeSubWindow()->widget(), FrmMuka::Peek());
        EXPECT_EQ(exits->ended, 0);

        // Asking again asks again.
        main->close();
        settle();
        EXPECT_TRUE(FrmUKeluar::IsLoaded());
        EXPECT_FALSE(main->IsEnabled());
        // The next pass opens a main window of its own, so this one and its open question are
        // cleared away first.
        unloadShell();
    }
}

TEST_F(ExitTest, YaEndsAtOnceWithoutEnablingTheMainWindow)
{
    FrmUtama* main = askToClose();
    QTest::mouseClick(FrmUKeluar::Peek()->CmdYa, Qt::LeftButton);
    settle();
    // The recorder counts the request instead of ending the process, so the state left at that
    // moment can still be checked: the frame is disabled and the question is still loaded.
    EXPECT_EQ(exits->ended, 1);
    EXPECT_FALSE(main->IsEnabled());
    EXPECT_TRUE(FrmUKeluar::IsLoaded());
}

TEST_F(ExitTest, WithTheGuardDownTheMainWindowClosesWithoutAskingAndTakesItsWindowsAlong)
{
    FrmUtama* main = askToClose(); // the confirmation is open when the guard goes down
    QPointer<FrmUtama> watched = main;
    QPointer<FrmUKeluar> confirm = FrmUKeluar::Peek();
    // With the guard at 0, Unload() succeeds even though the frame is disabled and the question is
    // on screen.
    Globals::MainCloseGuard = 0;
    EXPECT_TRUE(FrmUtama::Unload());
    settle();
    EXPECT_TRUE(watched.isNull());
    EXPECT_TRUE(confirm.isNull());
    EXPECT_FALSE(FrmUKeluar::IsLoaded());
    EXPECT_FALSE(FrmMuka::IsLoaded());
    EXPECT_EQ(exits->ended, 0);

    // Straight from a quiet main window: no question at all.
    openMainWindow();
    Globals::MainCloseGuard = 0;
    EXPECT_TRUE(FrmUtama::Unload());
    settle();
    EXPECT_FALSE(FrmUKeluar::IsLoaded());
    EXPECT_FALSE(FrmUtama::IsLoaded());
}

TEST_F(ExitTest, WhileAnEntryHoldsTheInputTheCloseIsRefusedAndTheEntryComesForward)
{
    FrmUtama* main = openMainWindow();
    ASSERT_TRUE(main->RibbonBar->Click(QStringLiteral("pembelian")));
    settle();
    CcPembelianInput* entry = CcPembelianInput::Peek();
    ASSERT_NE(entry, nullptr);
    // This text marks the entry. Finding it again after the refused close shows that the window
    // kept its contents.
    entry->TxtNamaBarang->setText(QStringLiteral("Nokia N70"));
    ASSERT_FALSE(main->IsEnabled());
    // The operator clicks the main window's close box: the main window is
    // the active one for a moment.
    main->activateWindow();
    // Without this wait the entry might still be the active window, and finding it active after
    // the close would not show that it was brought forward.
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    main->close();
    settle();

    EXPECT_FALSE(FrmUKeluar::IsLoaded());
    // The refusal is silent: neither the question nor a message box appears.
    EXPECT_EQ(messages->count(), 0);
    EXPECT_TRUE(main->isVisible());
    EXPECT_FALSE(main->IsEnabled());
    // An ASSERT, because the lines below use entry, which must still be the loaded window.
    ASSERT_EQ(CcPembelianInput::Peek(), entry);
    EXPECT_TRUE(entry->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(entry));
    EXPECT_EQ(entry->TxtNamaBarang->text(), QStringLiteral("Nokia N70"));
    EXPECT_NE(CcPembelian::Peek(), nullptr);
    EXPECT_EQ(exits->ended, 0);

    // Once the entry is gone the close asks as always.
    entry->close();
    settle();
    main->close();
    settle();
    EXPECT_TRUE(FrmUKeluar::IsLoaded());
}

} // namespace
