#pragma once

#include "foundation/shopheader.h"
#include "platform/printcanvas.h"
#include "reports/printeddetail.h"

#include <QString>
#include <array>
#include <vector>

class ListView;

// The unsold-units report as it is printed from its window: a head with the
// shop header, the title and the six totals, then one block per unsold unit,
// all in black, the head again after every 591 blocks.

// One list row, as the list shows it.
struct PrintedBelumLakuRow {
    QString nomorSeri;        // sub-item 1
    QString namaBarang;       // sub-item 2
    QString kondisi;          // sub-item 3
    QString penjual;          // sub-item 6
    QString tanggalPembelian; // sub-item 7: the one date an unsold unit has
    PrintedCosts costs;       // sub-items 5, 8 to 15
    QString seluruhBiaya;     // sub-item 17, plain decimal text
};

struct PrintedBelumLakuData {
    QString title; // TxtHeader caption
    // The captions of the six total labels, in the order they print:
    // purchase, spare part, service, added value, other, all costs.
    std::array<QString, 6> totals;
    std::vector<PrintedBelumLakuRow> rows;
};

std::vector<PrintedBelumLakuRow> PrintedBelumLakuRowsFrom(const ListView& list);

// Draws the report and ends the document.
void CetakBelumLaku(const PrintedBelumLakuData& data, const ShopHeader& header, PrintCanvas& canvas);

// The print button's road: the header read from the settings, the report on
// the default printer (or a PDF when there is none). An empty list sends
// nothing.
PrintOutcome CetakBelumLakuKePrinter(const PrintedBelumLakuData& data);
