/*
 * Turns the rows of the unsold-units list into plain texts and lays them out as a printed
 * document. The rows are copied first, so the drawing works from PrintedBelumLakuData alone and
 * does not touch the list. CetakBelumLakuKePrinter reads the shop header and opens the document;
 * CetakBelumLaku then describes the head and one block as two steps and lets ReportPrinting run
 * them over the rows.
 */
#include "reports/printedbelumlaku.h"

#include "platform/listview.h"
#include "reports/reportprinting.h"

std::vector<PrintedBelumLakuRow> PrintedBelumLakuRowsFrom(const ListView& list)
{
    std::vector<PrintedBelumLakuRow> rows;
    const int count = list.Count();
    rows.reserve(size_t(count));
    for (int row = 0; row < count; ++row) {
        // The values fill PrintedBelumLakuRow in the order its members are declared. Apart from
        // the costs they are all QString, so two swapped cells would still compile and print under
        // each other's label. The total cost is cell 17 here, not cell 20 as in the
        // profit-and-loss list.
        rows.push_back({list.Cell(row, 1), list.Cell(row, 2), list.Cell(row, 3), list.Cell(row, 6),
                        list.Cell(row, 7), PrintedCostsFrom(list, row), list.Cell(row, 17)});
    }
    return rows;
}

void CetakBelumLaku(const PrintedBelumLakuData& data, const ShopHeader& header, PrintCanvas& canvas)
{
    const ReportLayout layout{.headLineEnds = 2, .leftColumn = 10, .dateColumn = 0, .passLimit = 590};
    ReportPrinting report(canvas, header, layout);
    // The report covers no period, so both date texts stay empty.
    const ReportHeadTexts head{data.title, QString(), QString()};

    ReportPrinting::Steps steps;
    steps.restOfHead = [&](ReportPrinting& r) {
        PrintModel& out = r.out();
        PrintTotalLines(out, {{QStringLiteral("Total Harga Beli"), data.totals[0]},
                              {QStringLiteral("Total Biaya Sparepart"), data.totals[1]},
                              {QStringLiteral("Total Biaya Service"), data.totals[2]},
                              {QStringLiteral("Total Biaya Nilai Tambah"), data.totals[3]},
                              {QStringLiteral("Total Biaya Lain lain"), data.totals[4]},
                              {QStringLiteral("TOTAL SELURUH BIAYA"), data.totals[5]}});
        out.printRuleAt(10, SectionRule());
        out.printAt(10, QStringLiteral("----Detail barang yang masih belum laku adalah sebagai berikut di bawah ini-----"));
        out.printRuleAt(10, SectionRule());
    };
    steps.item = [&](ReportPrinting& r, int running) {
        // Running numbers start at 1 and the vector at 0: running 1 reads rows[0].
        const PrintedBelumLakuRow& row = data.rows[size_t(running - 1)];
        PrintModel& out = r.out();
        out.printNumberAt(5, running);
        // An unsold unit has no sale date; the day it was bought is the
        // date that tells the shop how long it has been in stock.
        PrintIdentityLine(out, QStringLiteral("Tanggal"), row.tanggalPembelian);
        PrintIdentityLine(out, QStringLiteral("No.Seri/IMEI"), row.nomorSeri);
        PrintIdentityLine(out, QStringLiteral("Nama Barang"), row.namaBarang);
        PrintIdentityLine(out, QStringLiteral("Kondisi"), row.kondisi);
        PrintIdentityLine(out, QStringLiteral("Penjual"), row.penjual);
        PrintCostLines(out, row.costs);
        out.printAt(10, QStringLiteral("TOTAL BIAYA"));
        out.printAt(30, QStringLiteral("Rp.") + row.seluruhBiaya);
        out.printRuleAt(10, BlockRule());
    };
    // The steps hold data by reference, so they have to run here, before this function returns.
    report.run(int(data.rows.size()), head, steps);
}

PrintOutcome CetakBelumLakuKePrinter(const PrintedBelumLakuData& data)
{
    // An empty list prints nothing, so the settings are not even read.
    if (data.rows.empty())
        return {};
    const ShopHeader header = ReadShopHeader();
    return PrintDocument(QStringLiteral("Laporan Barang Belum Laku"),
                         [&](PrintCanvas& canvas) { CetakBelumLaku(data, header, canvas); });
}
