#pragma once

#include <QSqlDatabase>
#include <QString>
#include <array>

// The shop's three header lines, printed at the top of the purchase note, the
// sale receipt and the printed lists and reports.
struct ShopHeader {
    bool found = false;             // the settings hold a "Header" row
    std::array<QString, 3> lines;   // Nilai01..Nilai03 without surrounding blanks
};

// The first "Header" row of the settings on the shared connection. A missing
// row, or a database that cannot be read, gives no header; a value the row
// does not hold gives an empty line.
ShopHeader ReadShopHeader();
ShopHeader ReadShopHeader(const QSqlDatabase& database);
