#pragma once

#include "foundation/shopheader.h"
#include "platform/printcanvas.h"
#include "reports/printeddetail.h"

#include <QString>
#include <array>
#include <vector>

class ListView;

// The profit-and-loss report as it is printed from its window: a head with
// the shop header, the title, the period and the eight totals, then one
// block per sold unit in the colour of its profit's sign, the head again
// after every 591 blocks.

// One list row, as the list shows it.
struct PrintedLabaRugiRow {
    QString nomorSeri;        // sub-item 1
    QString namaBarang;       // sub-item 2
    QString kondisi;          // sub-item 3
    QString penjual;          // sub-item 6
    PrintedCosts costs;       // sub-items 5, 8 to 15
    QString hargaJual;        // sub-item 16
    QString pembeli;          // sub-item 17
    QString tanggalPenjualan; // sub-item 18
    QString seluruhBiaya;     // sub-item 20
    QString laba;             // sub-item 21
    QString posisi;           // sub-item 22
};

struct PrintedLabaRugiData {
    QString title;     // TxtHeader caption
    QString startDate; // TxtTgl1
    QString endDate;   // TxtTgl2
    // The captions of the eight total labels, in the order they print:
    // purchase, spare part, service, added value, other, all costs, sale,
    // profit.
    std::array<QString, 8> totals;
    std::vector<PrintedLabaRugiRow> rows;
};

std::vector<PrintedLabaRugiRow> PrintedLabaRugiRowsFrom(const ListView& list);

// Draws the report and ends the document.
void CetakLabaRugi(const PrintedLabaRugiData& data, const ShopHeader& header, PrintCanvas& canvas);

// The print button's road: the header read from the settings, the report on
// the default printer (or a PDF when there is none). An empty list sends
// nothing.
PrintOutcome CetakLabaRugiKePrinter(const PrintedLabaRugiData& data);
