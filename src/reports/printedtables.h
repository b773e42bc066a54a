#pragma once

#include "foundation/shopheader.h"
#include "platform/printcanvas.h"

#include <QDateTime>
#include <QString>
#include <vector>

class ListView;

// The sale and purchase tables as they are printed from their list windows:
// page by page with the shop header, the title, the period, the column heads,
// at most 60 rows, the grand total and a footer with the time of printing and
// the operator.

enum class PrintedTableKind { Penjualan, Pembelian };

// One list row, as the list shows it.
struct PrintedTableRow {
    QString tanggal;    // sub-item 2, "dd-MMM-yyyy"
    QString nomorSeri;  // sub-item 3
    QString namaBarang; // sub-item 4
    QString kondisi;    // sub-item 6
    QString pihak;      // sub-item 7: the buyer (sales) or the seller (purchases)
    QString harga;      // sub-item 10, with thousands grouping
};

struct PrintedTableData {
    PrintedTableKind kind = PrintedTableKind::Penjualan;
    QString title;        // TxtHeader caption
    QString startDate;    // TxtTgl1
    QString endDate;      // TxtTgl2
    QString total;        // TxtTotalHargaJual / TxtTotalHargaBeli caption
    QString operatorName; // Globals::CurrentOperatorName
    std::vector<PrintedTableRow> rows;
};

// The rows of a sale or purchase list, in list order.
std::vector<PrintedTableRow> PrintedTableRowsFrom(const ListView& list);

// The first `count` characters of a text, a character being what the reader
// sees as one (a letter with its accents stays whole).
QString FirstCharacters(const QString& text, int count);

// The footer of a page printed at the given moment.
QString PrintedTableFooter(const QDateTime& moment, const QString& operatorName);

// Draws the table, and ends the document. The footer's time is read from the
// program's clock as each page's footer is printed.
void CetakTabel(const PrintedTableData& data, const ShopHeader& header, PrintCanvas& canvas);

// The print button's road: the header read from the settings, the table on
// the default printer (or a PDF when there is none). An empty list sends
// nothing.
PrintOutcome CetakTabelKePrinter(const PrintedTableData& data);
