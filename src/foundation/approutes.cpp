/*
 * Forwards calls to the one route table behind Shell(), looked up at each call, so a route
 * replaced later takes effect at once. An empty std::function throws when called, hence the test
 * before each.
 */
#include "foundation/approutes.h"

#include <QString>

ShellRoutes& Shell()
{
    static ShellRoutes routes;
    return routes;
}

QWidget* MainWindow()
{
    return Shell().MainWindow ? Shell().MainWindow() : nullptr;
}

void SetMainWindowEnabled(bool enabled)
{
    if (Shell().SetMainWindowEnabled)
        Shell().SetMainWindowEnabled(enabled);
}

bool MainWindowEnabled()
{
    // Without a route the window counts as enabled.
    return Shell().MainWindowEnabled ? Shell().MainWindowEnabled() : true;
}

void ShowOwned(QWidget* window)
{
    if (Shell().ShowOwned)
        Shell().ShowOwned(window);
}

void ShowChild(QWidget* window)
{
    if (Shell().ShowChild)
        Shell().ShowChild(window);
}

void ShowDesktop()
{
    Run(Shell().ShowDesktop);
}

void ShowWallpaperChanger(QWidget* owner)
{
    if (Shell().ShowWallpaperChanger)
        Shell().ShowWallpaperChanger(owner);
}

bool ShowOperatorEditor(OperatorEditorMode mode, const QString& name, std::function<void()> saved)
{
    // With no route this is false and saved is dropped without running.
    return Shell().ShowOperatorEditor && Shell().ShowOperatorEditor(mode, name, std::move(saved));
}
