#pragma once

#include <functional>

class QString;
class QWidget;

// How the operator editor opens: empty for a new operator, or filled from an
// operator's stored row.
enum class OperatorEditorMode { New, Existing };

// The windows below the shell reach the shell's windows through these routes;
// the shell installs them when the program starts (InstallShellRoutes), and
// tests install their own.
struct ShellRoutes {
    std::function<void()> ShowLogin;        // loads the sign-in window and shows it, not modal
    std::function<void()> UnloadLogin;      // unloads the sign-in window when it is loaded
    std::function<void()> UnloadMainWindow; // closes the main window and its child windows

    // The main window, or nullptr when it is not loaded.
    std::function<QWidget*()> MainWindow;
    // The main window's enabled state: disabled, its ribbon and child windows
    // take no input, while the windows it owns stay usable.
    std::function<void(bool)> SetMainWindowEnabled;
    std::function<bool()> MainWindowEnabled;
    // Shows a top-level window owned by the main window (kept above it), not modal.
    std::function<void(QWidget*)> ShowOwned;
    // Puts a widget into the main window's client area as a maximised child
    // window without caption (once) and makes it the active child window.
    // Closing the widget closes its child window.
    std::function<void(QWidget*)> ShowChild;
    // Brings the desktop child window forward.
    std::function<void()> ShowDesktop;
    // Shows the wallpaper changer owned by the given window (the main window
    // when nullptr), not modal.
    std::function<void(QWidget*)> ShowWallpaperChanger;
    // Shows the operator editor over the disabled main window, for a new
    // operator or for the operator stored under the name given; `saved` runs
    // after each stored save. False when the editor did not open (the
    // operator was told why).
    std::function<bool(OperatorEditorMode, const QString&, std::function<void()>)> ShowOperatorEditor;
    // Refill the purchase list or the sale list when it is loaded, after an
    // entry stored a unit (the lists live above the entries).
    std::function<void()> RefreshPurchaseList;
    std::function<void()> RefreshSaleList;
};

ShellRoutes& Shell();

// Runs a route when one is installed.
inline void Run(const std::function<void()>& route)
{
    if (route)
        route();
}

// Conveniences over the routes; each does nothing when the route is missing.
QWidget* MainWindow();
void SetMainWindowEnabled(bool enabled);
bool MainWindowEnabled();
void ShowOwned(QWidget* window);
void ShowChild(QWidget* window);
void ShowDesktop();
void ShowWallpaperChanger(QWidget* owner);
bool ShowOperatorEditor(OperatorEditorMode mode, const QString& name, std::function<void()> saved);
