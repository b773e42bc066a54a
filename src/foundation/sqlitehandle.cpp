/*
 * Reads SQLite's raw connection pointer out of the Qt driver's typed handle, and refuses a handle
 * whose type name is another.
 */
#include "foundation/sqlitehandle.h"

#include <QSqlDriver>
#include <QVariant>

#include <cstring>

sqlite3* SqliteHandle(const QSqlDatabase& database)
{
    if (!database.isOpen() || !database.driver())
        return nullptr;
    const QVariant handle = database.driver()->handle();
    if (!handle.isValid() || std::strcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}
