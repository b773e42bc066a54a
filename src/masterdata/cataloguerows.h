#pragma once

#include "foundation/listquery.h"
#include "platform/printcanvas.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

// The price catalogue's rules without its window: the search over the goods,
// the price text of a goods block, and the printed catalogue.

class ListQuery;

// Where the columns the catalogue shows stand in a search's rows (-1 for a
// column the table lacks).
struct CatalogueColumns {
    int kode = -1;
    int nama = -1;
    int hargaJual = -1;
    int rak = -1;
    static CatalogueColumns Of(const QSqlQuery& query);
    static CatalogueColumns Of(const ListQuery& query);
};

class SqlDialect;

// The statement SearchCatalogue runs.
ListStatement CatalogueSearchStatement(const SqlDialect& dialect, const QString& text);

// Every column of the goods in whose code followed directly by its name the
// text stands, letter case ignored, in the database's own order. The text is
// taken as typed, blanks included; % and _ stay wildcards, so "%" finds every
// goods record. The executed, forward-only query; not active when refused.
QSqlQuery SearchCatalogue(QSqlDatabase database, const QString& text);

// "Harga @ Rp" and the selling price: the number the stored text starts with
// (0 when it starts with none, and for a goods record without a price), no
// decimals, a comma between groups of three digits.
QString PriceRowText(const QVariant& hargaJual);

// The price texts of one catalogue fill, each made once: goods share their
// prices, and a list of a hundred thousand goods would otherwise format the
// same price again and again.
class PriceRowTexts {
public:
    QString text(const QVariant& hargaJual);

private:
    QHash<double, QString> m_texts;
    double m_lastPrice = 0;
    QString m_lastText;
};

// The longest text one printed row takes.
inline constexpr int PrintedRowLength = 190;

// The catalogue on paper: every row with text, cut to its first 190
// characters, one line each in Arial 10, black, from the top of the page,
// what passes the paper's edge cut there; an empty row takes no line. Pages
// follow as they fill.
void CetakKatalog(const QStringList& rows, PrintCanvas& canvas);
// Sends the catalogue to the printer (or its PDF stand-in). Rows without any
// text send no document at all.
PrintOutcome CetakKatalogKePrinter(const QStringList& rows);
