#include "startup/submain.h"

#include "foundation/regionalsettings.h"
#include "foundation/startup.h"
#include "platform/fonts.h"
#include "platform/programstyle.h"
#include "platform/theme.h"
#include "shell/shellroutes.h"

#include <QApplication>
#include <QThreadPool>

int SubMain(int argc, char* argv[], const std::function<void(QApplication&)>& beforeStartup)
{
    QApplication application(argc, argv);
    StartReadingSystemFonts();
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
    const int code = QApplication::exec();
    // The fonts' reading started above ends before the application goes.
    QThreadPool::globalInstance()->waitForDone();
    return code;
}
