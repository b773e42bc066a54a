/*
 * Lays out the pieces that the two detail reports have in common. PrintedCostsFrom takes a row's
 * costs out of the list as texts; the print functions write them later at fixed columns, and
 * PrintedAmount gives an amount its printed form only at that point.
 */
#include "reports/printeddetail.h"

#include "foundation/amount.h"
#include "platform/listview.h"
#include "transactions/printmodel.h"

PrintedCosts PrintedCostsFrom(const ListView& list, int row)
{
    // Cell 5 is the purchase price. From cell 8 on, each name stands before its amount: 8 and 9
    // belong to the spare part, 14 and 15 to the other costs.
    return {list.Cell(row, 5),  list.Cell(row, 8),  list.Cell(row, 9),  list.Cell(row, 10), list.Cell(row, 11),
            list.Cell(row, 12), list.Cell(row, 13), list.Cell(row, 14), list.Cell(row, 15)};
}

QString PrintedAmount(const QString& cell)
{
    // A value too large to show says so on paper as well, never 0.
    if (cell == TotalTooLargeText)
        return cell;
    return FormatAmount(LeadingNumber(cell));
}

void PrintIdentityLine(PrintModel& out, const QString& label, const QString& value)
{
    out.printAt(10, label);
    out.printAt(28, QStringLiteral(":"));
    out.printAt(30, value);
}

void PrintCostLines(PrintModel& out, const PrintedCosts& costs)
{
    const QString rp = QStringLiteral("Rp. ");
    const QString arrow = QStringLiteral("--> ");
    out.printAt(10, QStringLiteral("Biaya Beli"));
    out.printAt(30, rp + PrintedAmount(costs.hargaBeli));
    // The purchase has no name cell, so a fixed text takes its place.
    out.printAt(50, QStringLiteral("--> Harga Pembelian"));
    out.printAt(10, QStringLiteral("Biaya Sparepart"));
    out.printAt(30, rp + PrintedAmount(costs.biayaSparePart));
    // An empty name still prints the bare arrow.
    out.printAt(50, arrow + costs.namaSparePart);
    out.printAt(10, QStringLiteral("Biaya Service"));
    out.printAt(30, rp + PrintedAmount(costs.biayaService));
    out.printAt(50, arrow + costs.namaService);
    out.printAt(10, QStringLiteral("Biaya Nilai Tambah"));
    out.printAt(30, rp + PrintedAmount(costs.biayaNilaiTambah));
    out.printAt(50, arrow + costs.namaNilaiTambah);
    out.printAt(10, QStringLiteral("Biaya Lainlain"));
    out.printAt(30, rp + PrintedAmount(costs.biayaLainlain));
    out.printAt(50, arrow + costs.namaLainlain);
}

void PrintTotalLines(PrintModel& out, const std::vector<std::pair<QString, QString>>& labelledTotals)
{
    for (const auto& [label, total] : labelledTotals) {
        out.printAt(10, label);
        out.printAt(37, QStringLiteral(":"));
        // The totals arrive as finished label captions, so they do not go through PrintedAmount.
        out.printAt(40, total);
    }
}
