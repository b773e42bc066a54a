/*
 * Checks the printed sale and purchase tables from the row data through the page layout to a saved
 * PDF. The helpers in the unnamed namespace build the input (Row, Table) and, separately, the
 * lines expected for it (RowLine, HeadLines and PassEndLines, joined by ExpectedPage); the layout
 * tests print to a recording canvas and compare the two. Because the footer carries the time of
 * printing, tests that compare whole table pages hold a FixedClock set to PrintMoment. One test
 * drives the report frame directly, and the last goes through the database and the print service.
 */
#include <gtest/gtest.h>

#include "printedlines.h"

#include "foundation/connection.h"
#include "foundation/schema.h"
#include "foundation/shopheader.h"
#include "platform/clock.h"
#include "platform/listview.h"
#include "platform/printcanvas.h"
#include "reports/printedtables.h"
#include "reports/reportprinting.h"
#include "support/databases.h"
#include "support/pdftext.h"
#include "support/scripted.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <utility>
#include <vector>

namespace {

// Holds the clock at one moment for the length of a scope. The lambda keeps its own copy of the
// moment, so a temporary may be passed in, and the destructor installs an empty function so that
// the moment does not carry over into the next test.
class FixedClock {
public:
    explicit FixedClock(const QDateTime& moment) { setClockForTesting([moment] { return moment; }); }
    ~FixedClock() { setClockForTesting({}); }
};

// The 30 seconds tell two formats apart: the footer prints 14:05 without them, while the name of
// the PDF carries 140530.
const QDateTime PrintMoment(QDate(2012, 3, 3), QTime(14, 5, 30));

// Columns count from 1, so the 110 underscores cover columns 2 to 111.
QString SectionRuleLine()
{
    return Cols({{2, QString(110, QLatin1Char('_'))}});
}

// The number is padded with zeros to four digits: row 1 gets SN0001 and row 61 gets SN0061. It
// also stands in the goods name, so a missing or swapped row shows in a comparison; the other
// values are the same in each row.
PrintedTableRow Row(int n)
{
    return {QStringLiteral("05-Mar-2012"), QStringLiteral("SN%1").arg(n, 4, 10, QLatin1Char('0')),
            QStringLiteral("Nokia %1").arg(n), QStringLiteral("BEKAS"), QStringLiteral("Budi"),
            QStringLiteral("1,500,000")};
}

// The sale title comes in mixed case while HeadLines expects capitals, so the comparison also
// covers the change of case. The total is a fixed text that equals 60 rows of 1,500,000; it stays
// the same for 3 or 61 rows, so the tests expect it printed as given and not added up from the
// rows.
PrintedTableData Table(int rows, PrintedTableKind kind = PrintedTableKind::Penjualan)
{
    PrintedTableData data;
    data.kind = kind;
    data.title = kind == PrintedTableKind::Penjualan ? QStringLiteral("Tabel Penjualan") : QStringLiteral("TABEL PEMBELIAN");
    data.startDate = QStringLiteral("01 March 2012");
    data.endDate = QStringLiteral("31 March 2012");
    data.total = QStringLiteral("90,000,000");
    data.operatorName = QStringLiteral("Admin");
    for (int i = 1; i <= rows; ++i)
        data.rows.push_back(Row(i));
    return data;
}

// The running number stands between two blanks, so its first digit is in column 3. The other
// values start at the columns where HeadLines puts their titles.
QString RowLine(int number)
{
    const PrintedTableRow row = Row(number);
    return Cols({{2, QStringLiteral(" %1 ").arg(number)}, {10, row.tanggal}, {30, row.nomorSeri},
                 {55, row.namaBarang}, {85, row.kondisi}, {100, row.pihak}, {125, row.harga}});
}

// The twelve lines above the first row of every page.
QStringList HeadLines(PrintedTableKind kind)
{
    const bool sale = kind == PrintedTableKind::Penjualan;
    // The first row of a page has index 12, right after this list. Both dates start at column 22:
    // after one blank, 13 characters and 7 blanks in the first line, and after one, 11 and 9 in
    // the second.
    return {
        QString(),
        QStringLiteral(" TOKO MERAPU"),
        QStringLiteral(" Jl. Mawar 1"),
        QStringLiteral(" Telp 0812"),
        QString(),
        sale ? QStringLiteral(" TABEL PENJUALAN") : QStringLiteral(" TABEL PEMBELIAN"),
        QString(),
        QStringLiteral(" MULAI TANGGAL       01 March 2012"),
        QStringLiteral(" S/D TANGGAL         31 March 2012"),
        SectionRuleLine(),
        Cols({{2, QStringLiteral("No.")}, {10, QStringLiteral("Tanggal")}, {30, QStringLiteral("Nomor Seri")},
              {55, QStringLiteral("Nama Barang")}, {85, QStringLiteral("Kondisi")},
              {100, sale ? QStringLiteral("Nama Pembeli") : QStringLiteral("Nama Penjual")},
              {125, sale ? QStringLiteral("Harga Jual") : QStringLiteral("Harga Beli")}}),
        SectionRuleLine(),
    };
}

QStringList PassEndLines(PrintedTableKind kind)
{
    const QString total = kind == PrintedTableKind::Penjualan ? QStringLiteral("TOTAL HARGA JUAL  >>")
                                                              : QStringLiteral("TOTAL HARGA BELI  >>");
    // The text before the amount is 20 + 92 + 3 = 115 characters long for both kinds and covers
    // columns 2 to 116. It ends short of column 125, so the amount stays on the same line.
    return {
        SectionRuleLine(),
        Cols({{2, total + QString(92, QLatin1Char('-')) + QStringLiteral(">>>")}, {125, QStringLiteral("90,000,000")}}),
        SectionRuleLine(),
        QStringLiteral(" Cetak: 03-03-2012 14:05  Oleh: Admin"),
    };
}

// Both row numbers are inclusive, and the page is 12 + rows + 4 lines long. The total of the
// entire table closes the page even when more pages follow.
QStringList ExpectedPage(PrintedTableKind kind, int firstRow, int lastRow)
{
    QStringList page = HeadLines(kind);
    for (int n = firstRow; n <= lastRow; ++n)
        page.append(RowLine(n));
    page += PassEndLines(kind);
    return page;
}

} // namespace

// Runs both kinds, because the title, the party and price columns and the total line differ
// between them.
TEST(PrintedTables, WholePageOfTheSaleAndThePurchaseTable)
{
    FixedClock clock(PrintMoment);
    for (const PrintedTableKind kind : {PrintedTableKind::Penjualan, PrintedTableKind::Pembelian}) {
        RecordingCanvas canvas;
        CetakTabel(Table(3, kind), TestShopHeader(), canvas);
        EXPECT_EQ(Lines(canvas.pages()), Lines(QList<QStringList>{ExpectedPage(kind, 1, 3)}));
        for (const RecordingCanvas::Text& text : canvas.texts()) {
            EXPECT_EQ(text.fontFamily, QStringLiteral("Verdana"));
            EXPECT_EQ(text.pointSize, 7.0);
            EXPECT_FALSE(text.bold);
            EXPECT_EQ(text.colour, QColor(0, 0, 0));
        }
    }
}

// The cases lie on either side of the limit: 60 rows still fit on one page, and 61 leave a single
// row for a second page with its own head, total and footer.
TEST(PrintedTables, AtMostSixtyRowsAPageEachPageComplete)
{
    FixedClock clock(PrintMoment);
    const std::vector<std::pair<int, std::vector<int>>> cases{
        {49, {49}}, {60, {60}}, {61, {60, 1}}, {121, {60, 60, 1}}, {1, {1}},
    };
    for (const auto& [rows, perPage] : cases) {
        SCOPED_TRACE(rows);
        RecordingCanvas canvas;
        CetakTabel(Table(rows), TestShopHeader(), canvas);
        QList<QStringList> expected;
        int first = 1;
        // For 121 rows, first goes 1, 61, 121, which gives the pages 1 to 60, 61 to 120 and 121
        // alone; the running numbers do not start again on a new page.
        for (const int count : perPage) {
            expected.append(ExpectedPage(PrintedTableKind::Penjualan, first, first + count - 1));
            first += count;
        }
        EXPECT_EQ(canvas.pageCount(), int(perPage.size()));
        EXPECT_EQ(Lines(canvas.pages()), Lines(expected));
    }
}

// The empty table is tried at two levels: drawing it leaves the canvas without a page or output,
// and sending it to the printer returns Nothing, shows no message and leaves no file in the
// folder.
TEST(PrintedTables, EmptyListPrintsNothingAndSendsNoJob)
{
    RecordingCanvas canvas;
    CetakTabel(Table(0), TestShopHeader(), canvas);
    EXPECT_EQ(canvas.pageCount(), 0);
    EXPECT_FALSE(canvas.hasOutput());

    QTemporaryDir documents;
    PdfOnlyPrintService service(documents.path());
    ScriptedMessageBox messages;
    EXPECT_EQ(CetakTabelKePrinter(Table(0)).kind, PrintOutcome::Kind::Nothing);
    EXPECT_EQ(messages.count(), 0);
    EXPECT_TRUE(QDir(documents.path()).entryList(QDir::Files).isEmpty());
}

// Goods names are cut to 25 characters and party names to 15, which keeps them clear of the next
// column: a name from column 55 ends by column 79, before 85, and one from column 100 ends by 114,
// before 125.
TEST(PrintedTables, GoodsAndPartyNamesAreCutOthersPrintWhole)
{
    EXPECT_EQ(FirstCharacters(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123"), 25),
              QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY"));
    EXPECT_EQ(FirstCharacters(QStringLiteral("Muhammad Abdullah Rahman"), 15), QStringLiteral("Muhammad Abdull"));
    EXPECT_EQ(FirstCharacters(QStringLiteral("Budi"), 15), QStringLiteral("Budi"));
    // A letter with its accent, and a character outside the basic plane, are one character each.
    EXPECT_EQ(FirstCharacters(QString(14, QLatin1Char('a')) + QStringLiteral("e\u0301xyz"), 15),
              QString(14, QLatin1Char('a')) + QStringLiteral("e\u0301"));
    // The symbol takes two QChars, so the result is 16 long though it counts as 15 characters; a
    // plain left(15) would keep half of the pair.
    EXPECT_EQ(FirstCharacters(QString(14, QLatin1Char('a')) + QStringLiteral("\U0001F4F1xyz"), 15),
              QString(14, QLatin1Char('a')) + QStringLiteral("\U0001F4F1"));

    FixedClock clock(PrintMoment);
    PrintedTableData data = Table(1, PrintedTableKind::Pembelian);
    data.rows[0].namaBarang = QStringLiteral("Samsung Galaxy Note 10 Plus 256GB");
    data.rows[0].pihak = QStringLiteral("Muhammad Abdullah Rahman");
    data.rows[0].kondisi = QStringLiteral("REKONDISI");
    RecordingCanvas canvas;
    CetakTabel(data, TestShopHeader(), canvas);
    EXPECT_EQ(canvas.page(0).at(12),
              Cols({{2, QStringLiteral(" 1 ")}, {10, QStringLiteral("05-Mar-2012")}, {30, QStringLiteral("SN0001")},
                    {55, QStringLiteral("Samsung Galaxy Note 10 Pl")}, {85, QStringLiteral("REKONDISI")},
                    {100, QStringLiteral("Muhammad Abdull")}, {125, QStringLiteral("1,500,000")}}));
}

// The serial number is 36 characters long and runs from column 30 to 65, past column 55 where the
// goods name starts. The values after it go to the next line at their usual columns instead of
// being cut or pushed to the right.
TEST(PrintedTables, ValueReachingTheNextColumnMovesTheRestOfTheRowToANewLine)
{
    FixedClock clock(PrintMoment);
    PrintedTableData data = Table(2);
    data.rows[0].nomorSeri = QStringLiteral("IMEI-356938035643809-356938035643817");
    RecordingCanvas canvas;
    CetakTabel(data, TestShopHeader(), canvas);
    const QStringList page = canvas.page(0);
    EXPECT_EQ(page.at(12), Cols({{2, QStringLiteral(" 1 ")}, {10, QStringLiteral("05-Mar-2012")},
                                 {30, QStringLiteral("IMEI-356938035643809-356938035643817")}}));
    EXPECT_EQ(page.at(13), Cols({{55, QStringLiteral("Nokia 1")}, {85, QStringLiteral("BEKAS")},
                                 {100, QStringLiteral("Budi")}, {125, QStringLiteral("1,500,000")}}));
    EXPECT_EQ(page.at(14), RowLine(2));
    // Twelve lines of head, three for the two rows because the first takes two, and four at the
    // end.
    EXPECT_EQ(page.size(), 12 + 3 + 4);
}

// Seconds are dropped and not rounded: 23:59:59 prints as 23:59. An empty operator name leaves the
// label with its trailing blank.
TEST(PrintedTables, FooterCarriesTheTimeOfPrintingAndTheOperator)
{
    EXPECT_EQ(PrintedTableFooter(PrintMoment, QStringLiteral("Admin")),
              QStringLiteral("Cetak: 03-03-2012 14:05  Oleh: Admin"));
    EXPECT_EQ(PrintedTableFooter(QDateTime(QDate(2012, 12, 25), QTime(0, 7)), QString()),
              QStringLiteral("Cetak: 25-12-2012 00:07  Oleh: "));
    EXPECT_EQ(PrintedTableFooter(QDateTime(QDate(2012, 1, 9), QTime(23, 59, 59)), QStringLiteral("siti")),
              QStringLiteral("Cetak: 09-01-2012 23:59  Oleh: siti"));
}

// Covers two kinds of gap in the head. A header without values still takes its three lines,
// whereas one empty line in a filled header is left out and the lines below it move up, so the
// title goes from index 5 to 4.
TEST(PrintedTables, MissingHeaderRowAndEmptyTitle)
{
    FixedClock clock(PrintMoment);
    PrintedTableData data = Table(1);
    data.title.clear();
    RecordingCanvas canvas;
    CetakTabel(data, ShopHeader{}, canvas);
    // three lines holding a blank, the title's line (empty), a blank line
    const QStringList expected = QStringList{QString(), QString(), QString(), QString(), QString()}
                               + ExpectedPage(PrintedTableKind::Penjualan, 1, 1).mid(7);
    // mid(7) takes the usual page from the MULAI TANGGAL line on, so five lines stand here where
    // seven do otherwise.
    EXPECT_EQ(Lines(canvas.page(0)), Lines(expected));

    ShopHeader emptyMiddle = TestShopHeader();
    emptyMiddle.lines[1].clear();
    RecordingCanvas second;
    CetakTabel(Table(1), emptyMiddle, second);
    EXPECT_EQ(second.page(0).mid(0, 4), (QStringList{QString(), QStringLiteral(" TOKO MERAPU"),
                                                     QStringLiteral(" Telp 0812"), QString()}));
    EXPECT_EQ(second.page(0).at(4), QStringLiteral(" TABEL PENJUALAN"));
}

// The table makes 12 + 60 + 4 = 76 lines, but the canvas takes 50 on a page. Page 0 holds the head
// and rows 1 to 38; page 1 starts straight with row 39 and holds the remaining 26 lines. Sixty
// rows do not exceed the row limit, so the break comes from the canvas alone.
TEST(PrintedTables, TextPastTheBottomGoesOnWithoutAHead)
{
    FixedClock clock(PrintMoment);
    RecordingCanvas canvas(200, 50);
    CetakTabel(Table(60), TestShopHeader(), canvas);
    ASSERT_EQ(canvas.pageCount(), 2);
    const QStringList all = canvas.page(0) + canvas.page(1);
    EXPECT_EQ(Lines(all), Lines(ExpectedPage(PrintedTableKind::Penjualan, 1, 60)));
    EXPECT_EQ(canvas.page(0).size(), 50);
    EXPECT_EQ(canvas.page(1).first(), RowLine(39));
}

// Cells 1 to 10 hold their own column index, so a value from the wrong column shows at once. The
// six printed values come from columns 2, 3, 4, 6, 7 and 10; the others are passed over.
TEST(PrintedTables, RowsAreTakenFromTheListAsItShowsThem)
{
    ListView list;
    const QStringList heads{QStringLiteral("No"), QString(), QStringLiteral("Tanggal"), QStringLiteral("Nomor Seri"),
                            QStringLiteral("Nama Barang"), QStringLiteral("Deskripsi Barang"), QStringLiteral("Kondisi"),
                            QStringLiteral("Nama Pembeli"), QStringLiteral("Alamat Pembeli"), QStringLiteral("HP Pembeli"),
                            QStringLiteral("Harga Jual")};
    for (const QString& head : heads)
        list.AddColumn(head, 1000);
    const int row = list.AddRow(QStringLiteral("1"));
    for (int column = 1; column <= 10; ++column)
        list.SetCell(row, column, QStringLiteral("c%1").arg(column));
    const std::vector<PrintedTableRow> rows = PrintedTableRowsFrom(list);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].tanggal, QStringLiteral("c2"));
    EXPECT_EQ(rows[0].nomorSeri, QStringLiteral("c3"));
    EXPECT_EQ(rows[0].namaBarang, QStringLiteral("c4"));
    EXPECT_EQ(rows[0].kondisi, QStringLiteral("c6"));
    EXPECT_EQ(rows[0].pihak, QStringLiteral("c7"));
    EXPECT_EQ(rows[0].harga, QStringLiteral("c10"));
}

// The frame serves the detail reports too: two line ends before a head at
// column 10, blocks in the colour of their sign, the head again after the
// pass limit in the flow of the text, and no page break.
TEST(ReportPrinting, DetailReportPassesRepeatTheHeadInTheFlow)
{
    RecordingCanvas canvas;
    // With a pass limit of 1 the head returns after block 2, not after block 1, so three items
    // give one repeat.
    ReportPrinting report(canvas, TestShopHeader(), ReportLayout{.headLineEnds = 2, .leftColumn = 10, .dateColumn = 30,
                                                         .passLimit = 1});
    // A loss, a gain and a zero cover the three colours red, blue and black.
    const std::vector<int> profits{-5, 7, 0};
    ReportPrinting::Steps steps;
    steps.restOfHead = [](ReportPrinting& r) { r.out().printAt(10, QStringLiteral("TOTAL")); };
    steps.item = [&](ReportPrinting& r, int running) {
        const int profit = profits[size_t(running - 1)];
        r.out().setTextColour(profit < 0 ? QColor(255, 0, 0) : profit > 0 ? QColor(0, 0, 255) : QColor(0, 0, 0));
        r.out().printNumberAt(5, running);
        r.out().printAt(10, QStringLiteral("Laba %1").arg(profit));
        r.out().printRuleAt(10, BlockRule().left(20));
    };
    steps.closing = [](ReportPrinting& r) { r.out().setTextColour(QColor(0, 0, 0)); };
    report.run(3, {QStringLiteral("laporan laba/ rugi"), QStringLiteral("01 March 2012"), QStringLiteral("31 March 2012")},
               steps);

    const QString pad(9, QLatin1Char(' '));
    const QStringList head{
        pad + QStringLiteral("TOKO MERAPU"),
        pad + QStringLiteral("Jl. Mawar 1"),
        pad + QStringLiteral("Telp 0812"),
        QString(),
        pad + QStringLiteral("LAPORAN LABA/ RUGI"),
        QString(),
        Cols({{10, QStringLiteral("MULAI TANGGAL")}, {30, QStringLiteral("01 March 2012")}}),
        Cols({{10, QStringLiteral("S/D TANGGAL")}, {30, QStringLiteral("31 March 2012")}}),
        Cols({{10, SectionRule()}}),
        pad + QStringLiteral("TOTAL"),
    };
    const auto block = [&](int n, int profit) {
        return QStringList{Cols({{5, QStringLiteral(" %1 ").arg(n)}, {10, QStringLiteral("Laba %1").arg(profit)}}),
                           pad + BlockRule().left(20)};
    };
    // The first line end of the second head closes the block rule's line.
    const QStringList expected = QStringList{QString(), QString()} + head + block(1, -5) + block(2, 7)
                               + QStringList{QString()} + head + block(3, 0);
    EXPECT_EQ(canvas.pageCount(), 1);
    EXPECT_EQ(Lines(canvas.page(0)), Lines(expected));

    QList<QColor> blockColours;
    for (const RecordingCanvas::Text& text : canvas.texts())
        if (text.text.startsWith(QStringLiteral("Laba")))
            blockColours.append(text.colour);
    EXPECT_EQ(blockColours, (QList<QColor>{QColor(255, 0, 0), QColor(0, 0, 255), QColor(0, 0, 0)}));
    // The second head comes in the colour of the block before it.
    for (const RecordingCanvas::Text& text : canvas.texts()) {
        if (text.text == QStringLiteral("TOTAL") && text.line > 20) {
            EXPECT_EQ(text.colour, QColor(0, 0, 255));
        }
    }
}

TEST(PrintedTables, EndToEndOnPdf)
{
    FixedClock clock(PrintMoment);
    ResetGlobals();
    TempProgramFolder folder;
    folder.makeEmptyDatabase();
    ASSERT_TRUE(ConnectDatabase());
    ASSERT_TRUE(CreateAccessTables());
    QSqlQuery insert(DatabaseConnection());
    insert.prepare(QStringLiteral("INSERT INTO Pengaturan (Jenis, Nilai01, Nilai02, Nilai03) VALUES (?, ?, ?, ?)"));
    // The values are bound in the order of the columns in the statement: Header goes to Jenis and
    // the three shop lines to Nilai01 to Nilai03.
    for (const QString& value : {QStringLiteral("Header"), QStringLiteral("TOKO MERAPU"), QStringLiteral("Jl. Mawar 1"),
                                 QStringLiteral("Telp 0812")})
        insert.addBindValue(value);
    ASSERT_TRUE(insert.exec());

    QTemporaryDir documents;
    PdfOnlyPrintService service(documents.path());
    ScriptedMessageBox messages;

    const PrintOutcome outcome = CetakTabelKePrinter(Table(61, PrintedTableKind::Pembelian));
    ASSERT_EQ(outcome.kind, PrintOutcome::Kind::SavedPdf);
    // The file name has the title in mixed case though the data holds TABEL PEMBELIAN, followed by
    // the print moment with its seconds. Comparing the start alone leaves open what comes after
    // the time.
    EXPECT_TRUE(QFileInfo(outcome.pdfPath).fileName().startsWith(QStringLiteral("Tabel Pembelian 2012-03-03 140530")));
    ASSERT_EQ(messages.count(), 1);

    const QList<QStringList> pages = PdfPages(outcome.pdfPath);
    ASSERT_EQ(pages.size(), 2);
    // mid(1) drops the empty line at the top of the expected page. The loops below likewise strip
    // the leading empty lines read from the PDF, so their number does not matter.
    const auto expectedPage = [](int first, int last) {
        return Squeezed(ExpectedPage(PrintedTableKind::Pembelian, first, last).mid(1));
    };
    // Verdana's stand-in is proportional: compare the words of each line.
    QStringList first = Squeezed(pages[0]);
    QStringList second = Squeezed(pages[1]);
    while (!first.isEmpty() && first.first().isEmpty())
        first.removeFirst();
    while (!second.isEmpty() && second.first().isEmpty())
        second.removeFirst();
    EXPECT_EQ(Lines(first), Lines(expectedPage(1, 60)));
    EXPECT_EQ(Lines(second), Lines(expectedPage(61, 61)));
    ResetGlobals();
}
