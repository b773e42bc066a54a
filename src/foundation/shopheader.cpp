#include "foundation/shopheader.h"

#include "foundation/connection.h"
#include "foundation/names.h"
#include "foundation/sqldialect.h"

#include <QSqlQuery>
#include <QVariant>

ShopHeader ReadShopHeader()
{
    return ReadShopHeader(DatabaseConnection());
}

ShopHeader ReadShopHeader(const QSqlDatabase& database)
{
    ShopHeader header;
    if (!database.isValid() || !database.isOpen())
        return header;
    const SqlDialect dialect = SqlDialect::forDatabase(database);
    QSqlQuery query(database);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT %1, %2, %3 FROM %4 WHERE %5 = ?")
                      .arg(dialect.quoteName(QString::fromLatin1(Col::Nilai01)),
                           dialect.quoteName(QString::fromLatin1(Col::Nilai02)),
                           dialect.quoteName(QString::fromLatin1(Col::Nilai03)),
                           dialect.quoteName(QString::fromLatin1(Tbl::Pengaturan)),
                           dialect.quoteName(QString::fromLatin1(Col::Jenis))));
    query.addBindValue(QStringLiteral("Header"));
    if (!query.exec() || !query.next())
        return header;
    header.found = true;
    for (int i = 0; i < 3; ++i)
        header.lines[size_t(i)] = query.value(i).toString().trimmed();
    return header;
}
