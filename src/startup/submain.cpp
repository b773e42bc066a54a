/*
 * Sets up the application object first, then the routes, then the start-up that may call them, and
 * ends in the event loop, whose exit code it returns.
 */
#include "startup/submain.h"

#include "foundation/regionalsettings.h"
#include "foundation/startup.h"
#include "platform/programstyle.h"
#include "platform/theme.h"
#include "shell/shellroutes.h"

#include <QApplication>

int SubMain(int argc, char* argv[], const std::function<void(QApplication&)>& beforeStartup)
{
    QApplication application(argc, argv);
    // Must follow the QApplication constructor, which on Unix takes the C library's locale from
    // the environment.
    UseCNumberFormInCLibrary();
    QApplication::setStyle(NewProgramStyle());
    QApplication::setApplicationName(QStringLiteral("merapu"));
    QApplication::setWindowIcon(ProgramIcon());
    // The program ends only by its own explicit ends, never because the last
    // visible window closed.
    QApplication::setQuitOnLastWindowClosed(false);

    if (beforeStartup)
        beforeStartup(application);
    InstallShellRoutes();
    SetStartupGlobals();
    ApplyCommandLine(QApplication::arguments());
    RunStartup();
    return QApplication::exec();
}
