#pragma once

#include <functional>

// The start-up and the database-location window reach the shell's windows
// through these routes; the shell installs them when the program starts.
struct ShellRoutes {
    std::function<void()> ShowLogin;        // loads the sign-in window and shows it, not modal
    std::function<void()> UnloadLogin;      // unloads the sign-in window when it is loaded
    std::function<void()> UnloadMainWindow; // closes the main window and its child windows
};

ShellRoutes& Shell();

// Runs a route when one is installed.
inline void Run(const std::function<void()>& route)
{
    if (route)
        route();
}
