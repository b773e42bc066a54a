#include "masterdata/cataloguerows.h"

#include "foundation/amount.h"
#include "foundation/listquery.h"
#include "foundation/names.h"
#include "foundation/sqldialect.h"
#include "transactions/printmodel.h"

#include <QSqlRecord>

#include <algorithm>

ListStatement CatalogueSearchStatement(const SqlDialect& dialect, const QString& text)
{
    const QString kode = QString::fromLatin1(Col::Kode);
    const QString nama = QString::fromLatin1(Col::Nama);
    return {QStringLiteral("SELECT * FROM %1 WHERE %2")
                .arg(QString::fromLatin1(Tbl::MASTERBARANG), dialect.likeCondition(dialect.concat({kode, nama}))),
            {dialect.likeValue(QLatin1Char('%') + text + QLatin1Char('%'))}};
}

namespace {

template <class IndexOf>
CatalogueColumns catalogueColumns(IndexOf indexOf)
{
    return {indexOf(QString::fromLatin1(Col::Kode)), indexOf(QString::fromLatin1(Col::Nama)),
            indexOf(QString::fromLatin1(Col::HargaJual)), indexOf(QStringLiteral("Rak"))};
}

} // namespace

CatalogueColumns CatalogueColumns::Of(const QSqlQuery& query)
{
    const QSqlRecord record = query.record();
    return catalogueColumns([&](const QString& column) { return int(record.indexOf(column)); });
}

CatalogueColumns CatalogueColumns::Of(const ListQuery& query)
{
    return catalogueColumns([&](const QString& column) { return query.field(column); });
}

QSqlQuery SearchCatalogue(QSqlDatabase database, const QString& text)
{
    QSqlQuery query(database);
    RunListStatement(query, database, CatalogueSearchStatement(SqlDialect::forDatabase(database), text));
    return query;
}

namespace {

// The selling price as the catalogue reads it: a number column as it is, a
// text by the number it starts with; nothing stored reads as 0.
double sellingPrice(const QVariant& hargaJual)
{
    if (hargaJual.isNull())
        return 0;
    switch (hargaJual.typeId()) {
    case QMetaType::Double:
        return *static_cast<const double*>(hargaJual.constData());
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return hargaJual.toDouble();
    default:
        return LeadingNumber(hargaJual.toString());
    }
}

QString priceText(double price)
{
    return QStringLiteral("Harga @ Rp") + FormatAmount(price);
}

} // namespace

QString PriceRowText(const QVariant& hargaJual)
{
    return priceText(sellingPrice(hargaJual));
}

QString PriceRowTexts::text(const QVariant& hargaJual)
{
    const double price = sellingPrice(hargaJual);
    if (price == m_lastPrice && !m_lastText.isNull())
        return m_lastText;
    auto found = m_texts.constFind(price);
    if (found == m_texts.constEnd())
        found = m_texts.insert(price, priceText(price));
    m_lastPrice = price;
    m_lastText = *found;
    return m_lastText;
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
        // Column 1 is on the same line only while that line is still empty;
        // a row is one line, cut at the paper's edge, so that a page holds
        // as many rows as its height gives.
        out.printLineAt(1, text);
    }
    out.endDocument();
}

PrintOutcome CetakKatalogKePrinter(const QStringList& rows)
{
    if (std::all_of(rows.begin(), rows.end(), [](const QString& row) { return row.isEmpty(); }))
        return {};
    return PrintDocument(QStringLiteral("Katalog Harga"), [&](PrintCanvas& canvas) { CetakKatalog(rows, canvas); });
}
