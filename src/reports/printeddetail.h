#pragma once

#include <QString>
#include <utility>
#include <vector>

class ListView;
class PrintModel;

// What the two printed detail reports (profit and loss, unsold units) share:
// the unit's identity lines, its five cost lines and the total lines of the
// head, all laid out from column 10.

// A unit's costs as the list shows them: the stored amount texts and the
// names of the costs.
struct PrintedCosts {
    QString hargaBeli;        // sub-item 5
    QString namaSparePart;    // sub-item 8
    QString biayaSparePart;   // sub-item 9
    QString namaService;      // sub-item 10
    QString biayaService;     // sub-item 11
    QString namaNilaiTambah;  // sub-item 12
    QString biayaNilaiTambah; // sub-item 13
    QString namaLainlain;     // sub-item 14
    QString biayaLainlain;    // sub-item 15
};

// The costs of one list row (the same sub-items in both reports).
PrintedCosts PrintedCostsFrom(const ListView& list, int row);

// A cell's amount as the reports print it: read by the shop's number reading
// (an empty cell gives 0) and shown without decimals, grouped by thousands.
QString PrintedAmount(const QString& cell);

// "label" at column 10, ":" at 28, the value at 30.
void PrintIdentityLine(PrintModel& out, const QString& label, const QString& value);

// The five lines "Biaya Beli" to "Biaya Lainlain": the amount after "Rp. " at
// column 30 and the cost's name after "--> " at column 50.
void PrintCostLines(PrintModel& out, const PrintedCosts& costs);

// The total lines of a head: label at column 10, ":" at 37, the total as the
// window's label shows it at 40.
void PrintTotalLines(PrintModel& out, const std::vector<std::pair<QString, QString>>& labelledTotals);
