#pragma once

#include "platform/secretstore.h"

#include <QSqlDatabase>
#include <QString>

// The shared database connection. ConnectDatabase keeps one connection open
// and opens it anew only when it is closed, lost (the server dropped it, the
// file under the name was replaced) or its target (file, server, account)
// changed: live queries of the windows stay valid.

// Opens the connection of the road that DatabaseType names. False when the
// database cannot be used; LastConnectionError() then says why.
bool ConnectDatabase();
bool OpenAccessDatabase();
bool OpenMySqlDatabase();
bool OpenMySqlServer();
bool CreateMySqlDatabase();

void ReadMySqlSettings();
// What became of the stored server password at the last ReadMySqlSettings:
// one kept in the keyring may be out of reach at this start.
SecretReading::Trouble StoredMySqlPasswordTrouble();
void ReadDatabaseIni();
// Stores AccessDatabasePath in database.ini; false when it could not be stored.
bool WriteDatabaseIni();

// The shared connection (invalid until the first ConnectDatabase). A kept
// connection that lost its server, or whose file was replaced or removed
// under the same name, is opened anew first.
QSqlDatabase DatabaseConnection();
// The server connection of the MySQL road, without a database.
QSqlDatabase ServerConnection();

QString LastConnectionError();

// The memory map and the page cache the embedded connection is given at its
// open: a map over the whole of a shop's file (the engine's own upper bound)
// and a cache of up to 256 MiB, taken only as pages are read.
inline constexpr qint64 EmbeddedMapBytes = 0x7fff0000;
inline constexpr int EmbeddedCacheKibibytes = 256 * 1024;

// Closes and forgets both connections (tests, and before a database file is
// replaced).
void CloseDatabaseConnections();

// The names under which the connections are registered with QtSql.
inline const QString DatabaseConnectionName = QStringLiteral("merapu");
inline const QString ServerConnectionName = QStringLiteral("merapu-server");
