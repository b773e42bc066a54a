/*
 * Fills the shared route table that Shell() returns with lambdas that reach the shell's windows,
 * so that callers can use those windows through the table alone. Routes into the main window and
 * the two lists look for the instance with Peek at the moment of the call and cope with finding
 * none, so the table can be filled before those windows exist.
 */
#include "shell/shellroutes.h"

#include "foundation/approutes.h"
#include "reports/ccpembelian.h"
#include "reports/ccpenjualan.h"
#include "shell/frmlogin.h"
#include "shell/frmmuka.h"
#include "shell/frmoperator.h"
#include "shell/frmrubahwallpaper.h"
#include "shell/frmutama.h"

void InstallShellRoutes()
{
    ShellRoutes& routes = Shell();
    routes.ShowLogin = [] { frmLogin::ShowWindow(); };
    routes.UnloadLogin = [] { frmLogin::Unload(); };
    routes.UnloadMainWindow = [] { FrmUtama::Unload(); };
    routes.MainWindow = []() -> QWidget* { return FrmUtama::Peek(); };
    routes.SetMainWindowEnabled = [](bool enabled) {
        if (FrmUtama* main = FrmUtama::Peek())
            main->SetEnabled(enabled);
    };
    routes.MainWindowEnabled = [] {
        FrmUtama* main = FrmUtama::Peek();
        // With no main window there is nothing disabled, so the answer is true.
        return !main || main->IsEnabled();
    };
    routes.ShowOwned = [](QWidget* window) {
        if (FrmUtama* main = FrmUtama::Peek())
            main->ShowOwned(window);
        else if (window)
            window->show();
    };
    routes.ShowChild = [](QWidget* widget) {
        // Has no fallback as ShowOwned does: without a main window the widget stays unshown.
        if (FrmUtama* main = FrmUtama::Peek())
            main->ShowChild(widget);
    };
    routes.ShowDesktop = [] { FrmMuka::SetFocus(); };
    routes.ShowWallpaperChanger = [](QWidget* owner) { FrmRubahWallpaper::ShowOwnedBy(owner); };
    routes.ShowOperatorEditor = [](OperatorEditorMode mode, const QString& name, std::function<void()> saved) {
        return mode == OperatorEditorMode::New ? FrmOperator::ShowForNew(std::move(saved))
                                               : FrmOperator::ShowForEdit(name, std::move(saved));
    };
    routes.RefreshPurchaseList = [] {
        if (CcPembelian* list = CcPembelian::Peek())
            list->IsiLV1();
    };
    routes.RefreshSaleList = [] {
        if (CcPenjualan* list = CcPenjualan::Peek())
            list->IsiLV1();
    };
}
