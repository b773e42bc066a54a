/*
 * Fills the shop's header lines from its settings row, using the shared connection unless given
 * another.
 */
#include "foundation/shopheader.h"

#include "foundation/connection.h"
#include "foundation/settingsrecord.h"

ShopHeader ReadShopHeader()
{
    return ReadShopHeader(DatabaseConnection());
}

ShopHeader ReadShopHeader(const QSqlDatabase& database)
{
    ShopHeader header;
    const SettingsRecord record = ReadSettingsRecord(database, QLatin1String(JenisHeader), NilaiColumns(1, 3));
    if (!record.found)
        return header;
    header.found = true;
    // Positions follow NilaiColumns(1, 3), so index 0 is Nilai01.
    for (int i = 0; i < 3; ++i)
        header.lines[size_t(i)] = record.text(i).trimmed();
    return header;
}
