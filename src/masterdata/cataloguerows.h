#pragma once

#include "platform/printcanvas.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

// The price catalogue's rules without its window: the search over the goods,
// the price text of a goods block, and the printed catalogue.

// The columns of a catalogue search, in the order the query returns them.
enum CatalogueColumn { CatalogueKode, CatalogueNama, CatalogueHargaJual, CatalogueRak };

// The goods in whose code followed directly by its name the text stands,
// letter case ignored, in the database's own order. The text is taken as
// typed, blanks included; % and _ stay wildcards, so "%" finds every goods
// record. The executed, forward-only query; not active when refused.
QSqlQuery SearchCatalogue(QSqlDatabase database, const QString& text);

// "Harga @ Rp" and the selling price: the number the stored text starts with
// (0 when it starts with none, and for a goods record without a price), no
// decimals, a comma between groups of three digits.
QString PriceRowText(const QVariant& hargaJual);

// The longest text one printed row takes.
inline constexpr int PrintedRowLength = 190;

// The catalogue on paper: every row with text, cut to its first 190
// characters, one line each in Arial 10, black, from the top of the page; an
// empty row takes no line. Pages follow as they fill.
void CetakKatalog(const QStringList& rows, PrintCanvas& canvas);
// Sends the catalogue to the printer (or its PDF stand-in). Rows without any
// text send no document at all.
PrintOutcome CetakKatalogKePrinter(const QStringList& rows);
