#include "shell/shellroutes.h"

#include "foundation/approutes.h"
#include "shell/frmlogin.h"
#include "shell/frmutama.h"

void InstallShellRoutes()
{
    ShellRoutes& routes = Shell();
    routes.ShowLogin = [] { frmLogin::ShowWindow(); };
    routes.UnloadLogin = [] { frmLogin::Unload(); };
    routes.UnloadMainWindow = [] { FrmUtama::Unload(); };
}
