#pragma once

// Gives the start-up and the database-location window their ways to the
// shell's windows.
void InstallShellRoutes();
