#pragma once

#include <QString>

// The shared globals of the program. They live for the whole run; none is saved.
namespace Globals {

inline QString DatabaseType = QStringLiteral("access"); // "access" or "mysql", compared in lower case
inline QString RegistryAppName;                        // "KRM17"
inline QString ProductTitle;                           // the main window's caption
inline QString VersionText;                            // the about box's version line
inline int ThemeIndex = 1;
inline QString AccessDatabasePath;                     // the embedded database file
inline QString MySqlServer;
inline QString MySqlPort;
inline QString MySqlUser;
inline QString MySqlPassword;                          // never shown, never logged
inline QString MySqlDatabaseName;
inline QString CurrentOperatorName;                    // Nama as stored; empty without sign-in
inline int MainCloseGuard = 0;                         // 1 while the main window refuses to close

} // namespace Globals

// True when the database type chooses the server road.
bool IsMySqlRoad();
