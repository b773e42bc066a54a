#include "masterdata/cataloguerows.h"

#include "foundation/amount.h"
#include "foundation/names.h"
#include "foundation/sqldialect.h"
#include "transactions/printmodel.h"

#include <algorithm>

QSqlQuery SearchCatalogue(QSqlDatabase database, const QString& text)
{
    const SqlDialect dialect = SqlDialect::forDatabase(database);
    const QString kode = QString::fromLatin1(Col::Kode);
    const QString nama = QString::fromLatin1(Col::Nama);
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.prepare(QStringLiteral("SELECT %1, %2, %3, Rak FROM %4 WHERE %5")
                           .arg(kode, nama, QString::fromLatin1(Col::HargaJual),
                                QString::fromLatin1(Tbl::MASTERBARANG),
                                dialect.likeCondition(dialect.concat({kode, nama})))))
        return query;
    query.addBindValue(dialect.likeValue(QLatin1Char('%') + text + QLatin1Char('%')));
    query.exec();
    return query;
}

QString PriceRowText(const QVariant& hargaJual)
{
    const double price = hargaJual.isNull() ? 0 : LeadingNumber(hargaJual.toString());
    return QStringLiteral("Harga @ Rp") + FormatAmount(price);
}

void CetakKatalog(const QStringList& rows, PrintCanvas& canvas)
{
    PrintModel out(canvas);
    out.setFont(QStringLiteral("Arial"), 10, false);
    out.setTextColour(Qt::black);
    out.home();
    for (const QString& row : rows) {
        if (row.isEmpty())
            continue;
        // Cut by characters on paper, so that a letter outside the basic
        // plane is never split in half.
        const QString text = row.size() <= PrintedRowLength
                                 ? row
                                 : QStringList(Graphemes(row).mid(0, PrintedRowLength)).join(QString());
        // Column 1 is on the same line only while that line is still empty.
        out.printAt(1, text);
    }
    out.endDocument();
}

PrintOutcome CetakKatalogKePrinter(const QStringList& rows)
{
    if (std::all_of(rows.begin(), rows.end(), [](const QString& row) { return row.isEmpty(); }))
        return {};
    return PrintDocument(QStringLiteral("Katalog Harga"), [&](PrintCanvas& canvas) { CetakKatalog(rows, canvas); });
}
