/*
 * Prints the sales or the purchases as a table with one line per list row. The kind in
 * PrintedTableData selects the wording of the heads, the total line and the document name, while
 * rows and columns are handled alike for both. CetakTabelKePrinter opens the document, and
 * CetakTabel gives ReportPrinting the column heads, the row line and the closing lines of a pass.
 */
#include "reports/printedtables.h"

#include "platform/clock.h"
#include "platform/listview.h"
#include "reports/reportprinting.h"

#include <QDateTime>

namespace {

bool IsSale(const PrintedTableData& data)
{
    return data.kind == PrintedTableKind::Penjualan;
}

QString TotalLineText(const PrintedTableData& data)
{
    // Both labels have 20 characters; with 92 dashes and the closing arrows the text is 115 long.
    // Started at column 2 it ends at 116, short of the total at column 125. A longer label needs
    // fewer dashes.
    return (IsSale(data) ? QStringLiteral("TOTAL HARGA JUAL  >>") : QStringLiteral("TOTAL HARGA BELI  >>"))
         + QString(92, QLatin1Char('-')) + QStringLiteral(">>>");
}

} // namespace

std::vector<PrintedTableRow> PrintedTableRowsFrom(const ListView& list)
{
    std::vector<PrintedTableRow> rows;
    const int count = list.Count();
    rows.reserve(size_t(count));
    for (int row = 0; row < count; ++row) {
        // No kind is passed in, so the same six cells serve both tables.
        rows.push_back({list.Cell(row, 2), list.Cell(row, 3), list.Cell(row, 4), list.Cell(row, 6),
                        list.Cell(row, 7), list.Cell(row, 10)});
    }
    return rows;
}

QString FirstCharacters(const QString& text, int count)
{
    const QStringList chars = Graphemes(text);
    if (chars.size() <= count)
        return text;
    // The cut falls between the pieces Graphemes gives, not inside one, and adds no mark: 30
    // characters with a count of 25 leave the first 25.
    return chars.mid(0, count).join(QString());
}

QString PrintedTableFooter(const QDateTime& moment, const QString& operatorName)
{
    // In the pattern MM is the month and mm the minutes; HH counts 24 hours.
    return QStringLiteral("Cetak: ") + moment.toString(QStringLiteral("dd-MM-yyyy HH:mm"))
         + QStringLiteral("  Oleh: ") + operatorName;
}

void CetakTabel(const PrintedTableData& data, const ShopHeader& header, PrintCanvas& canvas)
{
    const ReportLayout layout{.headLineEnds = 1, .leftColumn = 2, .dateColumn = 22, .passLimit = 59};
    ReportPrinting report(canvas, header, layout);
    const ReportHeadTexts head{data.title, data.startDate, data.endDate};

    ReportPrinting::Steps steps;
    steps.restOfHead = [&](ReportPrinting& r) {
        PrintModel& out = r.out();
        out.printAt(2, QStringLiteral("No."));
        out.printAt(10, QStringLiteral("Tanggal"));
        out.printAt(30, QStringLiteral("Nomor Seri"));
        out.printAt(55, QStringLiteral("Nama Barang"));
        out.printAt(85, QStringLiteral("Kondisi"));
        out.printAt(100, IsSale(data) ? QStringLiteral("Nama Pembeli") : QStringLiteral("Nama Penjual"));
        out.printAt(125, IsSale(data) ? QStringLiteral("Harga Jual") : QStringLiteral("Harga Beli"));
        out.printRuleAt(2, SectionRule());
    };
    steps.item = [&](ReportPrinting& r, int running) {
        const PrintedTableRow& row = data.rows[size_t(running - 1)];
        PrintModel& out = r.out();
        out.printNumberAt(2, running);
        out.printAt(10, row.tanggal);
        out.printAt(30, row.nomorSeri);
        // The next column starts 30 further on, at 85, so a name cut to 25 characters leaves a gap
        // of 5.
        out.printAt(55, FirstCharacters(row.namaBarang, 25));
        out.printAt(85, row.kondisi);
        // These columns must stay equal to those of the heads in restOfHead, which repeats them as
        // plain numbers.
        out.printAt(100, FirstCharacters(row.pihak, 15));
        out.printAt(125, row.harga);
        out.lineEnd();
    };
    steps.passEnd = [&](ReportPrinting& r, int passCount) {
        PrintModel& out = r.out();
        out.printRuleAt(2, SectionRule());
        out.printAt(2, TotalLineText(data));
        // This is the total of the whole report, not a subtotal of the rows in the pass.
        out.printAt(125, data.total);
        out.printRuleAt(2, SectionRule());
        // The clock is read anew at each pass end, so the footers of one print can differ by a
        // minute.
        out.printAt(2, PrintedTableFooter(Now(), data.operatorName));
        // A count of 50 asks for a new page; a count of 49 does not.
        if (passCount >= 50)
            out.newPage();
    };
    report.run(int(data.rows.size()), head, steps);
}

PrintOutcome CetakTabelKePrinter(const PrintedTableData& data)
{
    // An empty list prints nothing, so the settings are not even read.
    if (data.rows.empty())
        return {};
    const ShopHeader header = ReadShopHeader();
    const QString name = IsSale(data) ? QStringLiteral("Tabel Penjualan") : QStringLiteral("Tabel Pembelian");
    return PrintDocument(name, [&](PrintCanvas& canvas) { CetakTabel(data, header, canvas); });
}
