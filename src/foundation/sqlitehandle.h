#pragma once

#include <QSqlDatabase>

struct sqlite3;

// SQLite's own connection under an open connection of the embedded road, for
// what QtSql does not offer (stepping a list statement, the online backup);
// null on the server road or when the connection is closed.
sqlite3* SqliteHandle(const QSqlDatabase& database);
