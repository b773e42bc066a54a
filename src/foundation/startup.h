#pragma once

#include <QStringList>

// The start-up roads. The entry point of the program (SubMain) calls
// RunStartup once the application object exists.

void SetStartupGlobals();
// Reads the program's own arguments: "--database-type <type>" chooses the road.
void ApplyCommandLine(const QStringList& arguments);
void RunStartup();
void StartWithAccess();
void StartWithMySql();
void PrepareMySqlDatabase();
// Tells the operator that the chosen location cannot be used, starts a new
// instance of the program and ends this one.
void ReportConnectionFailure();
