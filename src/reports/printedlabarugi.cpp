/*
 * Copies the rows of the profit-and-loss list and prints them as coloured blocks under a black
 * head. CetakLabaRugiKePrinter opens the document and CetakLabaRugi supplies three steps to
 * ReportPrinting: the rest of the head, one block, and the end of a pass. The text colour is state
 * shared by these steps: a block sets it through BlockColour and the end of a pass puts it back to
 * black.
 */
#include "reports/printedlabarugi.h"

#include "foundation/amount.h"
#include "platform/listview.h"
#include "reports/reportprinting.h"
#include "reports/unitprofit.h"


namespace {

// The sign of the profit as its cell holds it. The cell holds a whole
// number; reading it by the shop's number reading keeps an unexpected text
// from turning a loss into a profit. A profit too large to show has only
// its position.
QColor BlockColour(const PrintedLabaRugiRow& row)
{
    // This text has no number to take a sign from, so the position is compared with the texts of a
    // loss and of a profit. Sign 0 is not tried, because a profit too large to show cannot be a
    // break-even.
    if (row.laba == TotalTooLargeText) {
        for (const qint64 sign : {-1, 1}) {
            const UnitProfit position = PositionOfProfit(sign);
            if (row.posisi == position.posisi)
                return position.printColour;
        }
    }
    const double value = LeadingNumber(row.laba);
    // A laba of "-250000" gives -1 and the loss colour, "0" gives 0, and "800000" gives 1. Only
    // the sign is used, so digits beyond a double's precision make no difference.
    return PositionOfProfit(value < 0 ? -1 : value > 0 ? 1 : 0).printColour;
}

} // namespace

std::vector<PrintedLabaRugiRow> PrintedLabaRugiRowsFrom(const ListView& list)
{
    std::vector<PrintedLabaRugiRow> rows;
    const int count = list.Count();
    rows.reserve(size_t(count));
    for (int row = 0; row < count; ++row) {
        // The order follows the members of PrintedLabaRugiRow; cell 19, the sale status, is left
        // out. Cell 22 holds the text that IsiLV1 took from PositionOfProfit, which is what lets
        // BlockColour match it again.
        rows.push_back({list.Cell(row, 1), list.Cell(row, 2), list.Cell(row, 3), list.Cell(row, 6),
                        PrintedCostsFrom(list, row), list.Cell(row, 16), list.Cell(row, 17), list.Cell(row, 18),
                        list.Cell(row, 20), list.Cell(row, 21), list.Cell(row, 22)});
    }
    return rows;
}

void CetakLabaRugi(const PrintedLabaRugiData& data, const ShopHeader& header, PrintCanvas& canvas)
{
    const ReportLayout layout{.headLineEnds = 2, .leftColumn = 10, .dateColumn = 30, .passLimit = 590};
    ReportPrinting report(canvas, header, layout);
    const ReportHeadTexts head{data.title, data.startDate, data.endDate};
    const QColor black(0, 0, 0);

    ReportPrinting::Steps steps;
    steps.restOfHead = [&](ReportPrinting& r) {
        PrintModel& out = r.out();
        // The indexes follow the order in which PrintedReport fills the array: 0 to 5 are the
        // costs, 6 the sale price and 7 the profit. A total added in one place must be added in
        // the other.
        PrintTotalLines(out, {{QStringLiteral("Total Harga Beli"), data.totals[0]},
                              {QStringLiteral("Total Biaya Sparepart"), data.totals[1]},
                              {QStringLiteral("Total Biaya Service"), data.totals[2]},
                              {QStringLiteral("Total Biaya Nilai Tambah"), data.totals[3]},
                              {QStringLiteral("Total Biaya Lain lain"), data.totals[4]},
                              {QStringLiteral("TOTAL SELURUH BIAYA"), data.totals[5]},
                              {QStringLiteral("TOTAL HARGA JUAL"), data.totals[6]},
                              {QStringLiteral("TOTAL LABA"), data.totals[7]}});
        out.printRuleAt(10, SectionRule());
        out.printAt(10, QStringLiteral("----Detail dari transaksi penjualan adalah sebagai berikut di bawah ini-----"));
        out.printRuleAt(10, SectionRule());
    };
    steps.item = [&](ReportPrinting& r, int running) {
        const PrintedLabaRugiRow& row = data.rows[size_t(running - 1)];
        PrintModel& out = r.out();
        // Set before the block's first text, so that the number and all lines take it. Each block
        // sets its own colour, so none is inherited from the block before.
        out.setTextColour(BlockColour(row));
        out.printNumberAt(5, running);
        PrintIdentityLine(out, QStringLiteral("Tanggal"), row.tanggalPenjualan);
        PrintIdentityLine(out, QStringLiteral("No.Seri/IMEI"), row.nomorSeri);
        PrintIdentityLine(out, QStringLiteral("Nama Barang"), row.namaBarang);
        PrintIdentityLine(out, QStringLiteral("Kondisi"), row.kondisi);
        PrintIdentityLine(out, QStringLiteral("Penjual"), row.penjual);
        PrintIdentityLine(out, QStringLiteral("Pembeli"), row.pembeli);
        PrintCostLines(out, row.costs);
        out.printAt(10, QStringLiteral("TOTAL BIAYA"));
        out.printAt(30, QStringLiteral("Rp.") + PrintedAmount(row.seluruhBiaya));
        out.printAt(50, QStringLiteral("HARGA JUAL   : Rp.") + PrintedAmount(row.hargaJual));
        // A profit too large to show prints its text in place of the figure, and the position in
        // brackets still tells a loss from a profit.
        out.printAt(100, QStringLiteral("#LABA/RUGI   : Rp.") + PrintedAmount(row.laba) + QStringLiteral(" (")
                             + row.posisi + QStringLiteral(")"));
        out.printRuleAt(10, BlockRule());
    };
    // Every head, the repeated ones too, is printed in black: a head after a
    // pass must not take the colour of the block printed last.
    steps.passEnd = [&](ReportPrinting& r, int) { r.out().setTextColour(black); };
    report.run(int(data.rows.size()), head, steps);
}

PrintOutcome CetakLabaRugiKePrinter(const PrintedLabaRugiData& data)
{
    // An empty list prints nothing, so the settings are not even read.
    if (data.rows.empty())
        return {};
    const ShopHeader header = ReadShopHeader();
    // The callback holds data and header by reference, so it is usable only while this call runs.
    return PrintDocument(QStringLiteral("Laporan Laba Rugi"),
                         [&](PrintCanvas& canvas) { CetakLabaRugi(data, header, canvas); });
}
