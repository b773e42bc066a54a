/*
 * Checks what the shop prints, from the placing of single items up to finished documents.
 * PrintModel's column and page rules come first, then the shop header read from the settings
 * table, then the purchase note and the sale receipt. Page tests draw on a RecordingCanvas and
 * compare it with pages that ExpectedNote and ExpectedReceipt build for the sample data; the
 * end-to-end tests send the same samples to a PDF and read that back. The database connection and
 * the user's settings are shared by the whole process, so tests that use them reset them before
 * and after.
 */
#include <gtest/gtest.h>

#include "foundation/connection.h"
#include "foundation/globals.h"
#include "foundation/names.h"
#include "foundation/schema.h"
#include "foundation/shopheader.h"
#include "platform/printcanvas.h"
#include "platform/usersettings.h"
#include "support/databases.h"
#include "support/pdftext.h"
#include "support/scripted.h"
#include "transactions/notapembelian.h"
#include "transactions/printmodel.h"
#include "transactions/strukpenjualan.h"

#include <QSettings>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

namespace {

QString Dashes(int count)
{
    return QString(count, QLatin1Char('-'));
}

// Marks the header as found whatever the lines hold, so a row of empty lines can be told from
// ShopHeader{}, which stands for no row.
ShopHeader Header(const QString& a, const QString& b, const QString& c)
{
    ShopHeader header;
    header.found = true;
    header.lines = {a, b, c};
    return header;
}

// Adds a settings row of the given kind.
void AddSettingsRow(const QSqlDatabase& database, const QString& jenis, const QVariant& a, const QVariant& b,
                    const QVariant& c)
{
    QSqlQuery query(database);
    // Names of tables and columns cannot be bound, so they are put into the text; the values are
    // bound, which lets an apostrophe such as the one in TOKO 'MERAPU' through unchanged. A null
    // QVariant is stored as NULL.
    query.prepare(QStringLiteral("INSERT INTO %1 (%2, %3, %4, %5) VALUES (?, ?, ?, ?)")
                      .arg(QString::fromLatin1(Tbl::Pengaturan), QString::fromLatin1(Col::Jenis),
                           QString::fromLatin1(Col::Nilai01), QString::fromLatin1(Col::Nilai02),
                           QString::fromLatin1(Col::Nilai03)));
    query.addBindValue(jenis);
    query.addBindValue(a);
    query.addBindValue(b);
    query.addBindValue(c);
    ASSERT_TRUE(query.exec());
}

// An embedded database with the program's tables on the shared connection.
class PrintingDatabase : public ::testing::Test {
protected:
    // The order matters: the globals are reset first, the folder must hold a database before
    // ConnectDatabase, and the tables need the connection. A failed assertion here makes
    // GoogleTest skip the test's body.
    void SetUp() override
    {
        ResetGlobals();
        m_folder.makeEmptyDatabase();
        ASSERT_TRUE(ConnectDatabase());
        ASSERT_TRUE(CreateAccessTables());
    }
    void TearDown() override { ResetGlobals(); }

    // Destroyed after TearDown has run, so the globals are reset while the folder still exists.
    TempProgramFolder m_folder;
};

void ClearNoteSettings()
{
    // Empties the whole Struk settings of the current user, those of the note and of the receipt
    // alike. The temporary object writes the change when it is destroyed at the end of the
    // statement.
    QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Struk")).clear();
}

// The blanks around two of the values are part of the test. The one before the serial must be
// printed, while those around the price in words must be gone. The words do not match the price,
// which shows that they are printed as given and not worked out from it.
PurchaseNoteData SampleNote()
{
    PurchaseNoteData data;
    data.namaPenjual = QStringLiteral("Budi Santoso");
    data.alamatPenjual = QStringLiteral("Jl. Kenanga 5");
    data.nomorHPPenjual = QStringLiteral("0812345678");
    data.nomorSeri = QStringLiteral(" 356938035643809");
    data.namaBarang = QStringLiteral("Nokia 3310");
    data.deskripsiBarang = QStringLiteral("Mulus, dus lengkap");
    data.kondisiBarang = QStringLiteral("BEKAS");
    data.hargaBeli = QStringLiteral("1.500.000");
    data.hargaBeliTerbilang = QStringLiteral("  satu koma lima rupiah  ");
    data.ukuranFont = QStringLiteral("7");
    return data;
}

// Differs from the note in one rule: the blank before the price in words stays on the page here,
// where the note trims it.
SaleReceiptData SampleReceipt()
{
    SaleReceiptData data;
    data.namaPembeli = QStringLiteral("Siti Aminah");
    data.alamatPembeli = QStringLiteral("Jl. Melati 9");
    data.nomorHPPembeli = QStringLiteral("0856");
    data.nomorSeri = QStringLiteral("AU1734516810 ");
    data.namaBarang = QStringLiteral("Samsung E250");
    data.deskripsiBarang = QStringLiteral("Hitam");
    data.kondisiBarang = QStringLiteral("BARU");
    data.hargaJual = QStringLiteral("750000");
    data.hargaJualTerbilang = QStringLiteral(" tujuh ratus lima puluh ribu rupiah");
    return data;
}

// The note's page, with the header lines it should print between the title
// and the first rule.
QStringList ExpectedNote(const QStringList& headerLines)
{
    QStringList page{QString(), QStringLiteral("NOTA PEMBELIAN BARANG"), QString()};
    // Holds just the lines that are printed. An empty header line is left out of the list and
    // leaves no gap on the page.
    page += headerLines;
    // Labels are padded to 11 characters, so the colon stands in column 12 and the value starts in
    // column 14. The serial shows two blanks after the colon, the second being its own.
    page += QStringList{
        Dashes(55),
        QStringLiteral("IDENTITAS PENJUAL"),
        QStringLiteral("Nama       : Budi Santoso"),
        QStringLiteral("Alamat     : Jl. Kenanga 5"),
        QStringLiteral("Telp.      : 0812345678"),
        Dashes(55),
        QStringLiteral("IDENTITAS BARANG"),
        QStringLiteral("No Seri    :  356938035643809"),
        QStringLiteral("Nama       : Nokia 3310"),
        QStringLiteral("Deskripsi  : Mulus, dus lengkap"),
        QStringLiteral("Kondisi    : BEKAS"),
        QStringLiteral("Harga beli : 1.500.000"),
        QStringLiteral("satu koma lima rupiah"),
        Dashes(55),
    };
    return page;
}

// The rule's length is a parameter because it depends on the size: 60 hyphens for the small
// receipt, 70 for the others, and fewer where the paper ends first.
QStringList ExpectedReceipt(const QStringList& headerLines, int ruleLength)
{
    QStringList page{QString(), QStringLiteral("KWITANSI PENJUALAN BARANG"), QString()};
    page += headerLines;
    // The receipt's labels are wider than the note's: the colon is in column 15 and values start
    // in column 17.
    page += QStringList{
        Dashes(ruleLength),
        QStringLiteral("IDENTITAS PEMBELI"),
        QStringLiteral("Nama          : Siti Aminah"),
        QStringLiteral("Alamat        : Jl. Melati 9"),
        QStringLiteral("Telp.         : 0856"),
        Dashes(ruleLength),
        QStringLiteral("IDENTITAS BARANG"),
        QStringLiteral("No Seri/IMEI  : AU1734516810"),
        QStringLiteral("Nama          : Samsung E250"),
        QStringLiteral("Deskripsi     : Hitam"),
        QStringLiteral("Kondisi       : BARU"),
        QStringLiteral("Harga Jual    : 750000"),
        QStringLiteral(" tujuh ratus lima puluh ribu rupiah"),
        Dashes(ruleLength),
    };
    return page;
}

// Pairs a header with the lines expected from it; name goes into the trace, so a failure tells
// which case it was.
struct HeaderCase {
    const char* name;
    ShopHeader header;
    QStringList printed;
};

// Covers a gap in the middle, a gap at the start and no row at all. The lines that follow a gap
// must move up.
std::vector<HeaderCase> HeaderCases()
{
    return {
        {"three lines", Header(QStringLiteral("TOKO MERAPU"), QStringLiteral("Jl. Mawar 1"), QStringLiteral("Telp 0812")),
         {QStringLiteral("TOKO MERAPU"), QStringLiteral("Jl. Mawar 1"), QStringLiteral("Telp 0812")}},
        {"empty middle line", Header(QStringLiteral("TOKO MERAPU"), QString(), QStringLiteral("Telp 0812")),
         {QStringLiteral("TOKO MERAPU"), QStringLiteral("Telp 0812")}},
        {"empty first line", Header(QString(), QStringLiteral("Jl. Mawar 1"), QStringLiteral("Telp 0812")),
         {QStringLiteral("Jl. Mawar 1"), QStringLiteral("Telp 0812")}},
        {"no header row", ShopHeader{}, {}},
    };
}

} // namespace

// ------------------------------------------------------------------ print model

TEST(PrintModel, TabColumnsKeepTheLineOrStartANewOne)
{
    // 60 columns are wider than any line below, so each new line in this test comes from the
    // column rule and not from the right edge.
    RecordingCanvas canvas(60, 40);
    PrintModel out(canvas);
    out.home();
    // The text ends in column 4, so columns 12 and 14 are still ahead and all three items share a
    // line.
    out.printAt(1, QStringLiteral("Nama"));
    out.printAt(12, QStringLiteral(":"));
    out.printAt(14, QStringLiteral("Budi"));
    // exactly at the column's start: same line
    out.printAt(1, QStringLiteral("abcd"));
    // abcd fills columns 1 to 4 and the next free column is 5, so the item fits without a new
    // line.
    out.printAt(5, QStringLiteral("e"));
    // past the column's start: next line at that column
    out.printAt(1, QStringLiteral("Nomor seri panjang"));
    // The text before is 18 characters long and the next free column is 19. Column 10 is already
    // passed, so X goes to the next line behind nine blanks.
    out.printAt(10, QStringLiteral("X"));
    // an empty item moves by the rule and prints nothing
    out.printAt(1, QStringLiteral("ab"));
    // The line stands at column 3 after ab, so an empty item at column 1 opens a new line, and c
    // then lands on that line instead of opening another.
    out.printAt(1, QString());
    out.printAt(1, QStringLiteral("c"));
    // Moves from column 2 to column 3, where d follows at once: the result is c, a blank and d.
    out.printAt(3, QString());
    out.printAt(3, QStringLiteral("d"));
    // a line end prints a blank and goes to column 1 of the next line
    out.lineEnd();
    // The first line end finishes the line with d, the second leaves the empty line of the
    // expected page.
    out.lineEnd();
    out.printAt(4, QStringLiteral("e"));
    // The number is printed as a blank, 7 and a blank, in columns 10 to 12. The digit therefore
    // stands in column 11, and column 13 is just free for the bar.
    out.printNumberAt(10, 7);
    out.printAt(13, QStringLiteral("|"));
    out.endDocument();

    EXPECT_EQ(Lines(canvas.page(0)), Lines(QStringList{
                                  QStringLiteral("Nama       : Budi"),
                                  QStringLiteral("abcde"),
                                  QStringLiteral("Nomor seri panjang"),
                                  QStringLiteral("         X"),
                                  QStringLiteral("ab"),
                                  QStringLiteral("c d"),
                                  QString(),
                                  QStringLiteral("   e      7 |"),
                              }));
}

TEST(PrintModel, NumberItemsHaveABlankOrTheSignBeforeAndABlankAfter)
{
    EXPECT_EQ(PrintModel::NumberText(7), QStringLiteral(" 7 "));
    EXPECT_EQ(PrintModel::NumberText(0), QStringLiteral(" 0 "));
    EXPECT_EQ(PrintModel::NumberText(121), QStringLiteral(" 121 "));
    // The minus takes the place of the leading blank, so -5 is as wide as 5 would be.
    EXPECT_EQ(PrintModel::NumberText(-5), QStringLiteral("-5 "));
}

TEST(PrintModel, TextPastTheBottomGoesOnAtTheTopOfTheNextPage)
{
    // Three rows to a page: satu, dua and tiga fill them, since each starts at column 1 again and
    // so needs a new line.
    RecordingCanvas canvas(40, 3);
    PrintModel out(canvas);
    out.home();
    out.printAt(1, QStringLiteral("satu"));
    out.printAt(1, QStringLiteral("dua"));
    out.printAt(1, QStringLiteral("tiga"));
    out.printAt(5, QStringLiteral("-")); // same line, still on page 1
    out.lineEnd();
    // The page changes here and not at the line end above. The column is kept on the new page, so
    // empat stands in columns 6 to 10 and lima fits at 12.
    out.printAt(6, QStringLiteral("empat"));
    out.printAt(12, QStringLiteral("lima"));
    out.endDocument();
    ASSERT_EQ(canvas.pageCount(), 2);
    EXPECT_EQ(Lines(canvas.page(0)), Lines(QStringList{QStringLiteral("satu"), QStringLiteral("dua"), QStringLiteral("tiga-")}));
    EXPECT_EQ(canvas.page(1), QStringList{QStringLiteral("     empat lima")});
}

TEST(PrintModel, APageStartsOnlyWithTextOnIt)
{
    {
        // a requested page that nothing follows, and blank lines past the bottom
        RecordingCanvas canvas(40, 3);
        PrintModel out(canvas);
        out.printAt(1, QStringLiteral("isi"));
        // Five line ends from row 1 run past row 3, but the blanks they print do not open a page.
        // Only text after them would.
        for (int i = 0; i < 5; ++i)
            out.lineEnd();
        out.newPage();
        out.lineEnd();
        out.endDocument();
        EXPECT_EQ(canvas.pageCount(), 1);
    }
    {
        // a requested page followed by text; a request on a fresh page adds none
        RecordingCanvas canvas(40, 10);
        PrintModel out(canvas);
        // Nothing has been printed yet, so this request adds no empty page in front.
        out.newPage();
        out.lineEnd();
        out.printAt(2, QStringLiteral("a"));
        out.newPage();
        // Two requests with nothing between them count as one, which leaves two pages for the
        // three requests in this block.
        out.newPage();
        // A line end after a request is not lost: it becomes the empty first line of the page once
        // text follows.
        out.lineEnd();
        out.printAt(2, QStringLiteral("b"));
        out.endDocument();
        ASSERT_EQ(canvas.pageCount(), 2);
        EXPECT_EQ(Lines(canvas.page(0)), Lines(QStringList{QString(), QStringLiteral(" a")}));
        // The extra parentheses keep the preprocessor from splitting the braced list at its comma.
        EXPECT_EQ(canvas.page(1), (QStringList{QString(), QStringLiteral(" b")}));
    }
    {
        RecordingCanvas canvas;
        PrintModel out(canvas);
        out.lineEnd();
        out.printAt(1, QString());
        out.endDocument();
        EXPECT_EQ(canvas.pageCount(), 0);
        // Even a document without a page is ended, and once.
        EXPECT_EQ(canvas.endCount(), 1);
    }
}

TEST(PrintModel, LineBreaksAndTheRightEdgeContinueAtTheItemsColumn)
{
    // With 30 columns, an item at column 14 has 17 left, which sets the breaks expected below.
    RecordingCanvas canvas(30, 40);
    PrintModel out(canvas);
    out.printAt(1, QStringLiteral("Deskripsi"));
    out.printAt(12, QStringLiteral(":"));
    // A carriage return with a line feed counts as one break, the same as a line feed alone, and
    // the text goes on under its own column.
    out.printAt(14, QStringLiteral("Mulus\r\nDus lengkap\nCharger"));
    out.printAt(1, QStringLiteral("Alamat"));
    out.printAt(12, QStringLiteral(":"));
    // The first three words are exactly 17 characters and fill the line. The remaining 19 do not
    // fit into one line, so the break falls at the blank before Selatan.
    out.printAt(14, QStringLiteral("Jl. Kenanga Nomor 5 Kota Baru Selatan"));
    out.printAt(1, QStringLiteral("Seri"));
    out.printAt(12, QStringLiteral(":"));
    // Twenty digits without a blank to break at are split at the edge, 17 and 3.
    out.printAt(14, QStringLiteral("35693803564380935693"));
    // a column too near the edge goes on at column 1
    out.lineEnd();
    // Column 25 leaves six columns, so abcdef is printed there and the rest continues at the left
    // edge instead of in a strip of six.
    out.printAt(25, QStringLiteral("abcdefghij"));
    // A rule is cut at the edge and not wrapped: 30 of the 55 hyphens remain.
    out.printRuleAt(1, Dashes(55));
    out.endDocument();
    EXPECT_EQ(Lines(canvas.page(0)), Lines(QStringList{
                                  QStringLiteral("Deskripsi  : Mulus"),
                                  QStringLiteral("             Dus lengkap"),
                                  QStringLiteral("             Charger"),
                                  QStringLiteral("Alamat     : Jl. Kenanga Nomor"),
                                  QStringLiteral("             5 Kota Baru"),
                                  QStringLiteral("             Selatan"),
                                  QStringLiteral("Seri       : 35693803564380935"),
                                  QStringLiteral("             693"),
                                  QStringLiteral("                        abcdef"),
                                  QStringLiteral("ghij"),
                                  Dashes(30),
                              }));
}

TEST(PrintModel, ALineItemIsCutAtTheRightEdgeAndNeverGoesOnToTheNextLine)
{
    RecordingCanvas canvas(30, 40);
    PrintModel out(canvas);
    // The 30 columns end with the blank after Baru, and the last word is dropped, not wrapped.
    out.printLineAt(1, QStringLiteral("Jl. Kenanga Nomor 5 Kota Baru Selatan"));
    // The line break turns into a blank, and from column 5 there is room for 26 characters, which
    // ends the text inside charger.
    out.printLineAt(5, QStringLiteral("Mulus\nDus lengkap dan charger asli"));
    out.printLineAt(1, QStringLiteral("x"));
    out.endDocument();
    EXPECT_EQ(Lines(canvas.page(0)), Lines(QStringList{
                                  QStringLiteral("Jl. Kenanga Nomor 5 Kota Baru"),
                                  QStringLiteral("    Mulus Dus lengkap dan char"),
                                  QStringLiteral("x"),
                              }));
}

// ----------------------------------------------------------------- shop header

TEST_F(PrintingDatabase, ShopHeaderIsTheFirstHeaderRowTrimmed)
{
    EXPECT_FALSE(ReadShopHeader().found);

    // A row of another kind must not be taken for the header, so the answer stays the same as with
    // an empty table.
    AddSettingsRow(DatabaseConnection(), QStringLiteral("SaranLaba"), QStringLiteral("10"), QStringLiteral("20"),
                   QStringLiteral("30"));
    EXPECT_FALSE(ReadShopHeader().found);

    // Blanks around a value are trimmed, the apostrophes stay, and the NULL in the middle is read
    // as an empty line.
    AddSettingsRow(DatabaseConnection(), QStringLiteral("Header"), QStringLiteral("  TOKO 'MERAPU'  "), QVariant(),
                   QStringLiteral("Telp 0812 "));
    // A second header row with different values shows that the first one wins.
    AddSettingsRow(DatabaseConnection(), QStringLiteral("Header"), QStringLiteral("kedua"), QStringLiteral("kedua"),
                   QStringLiteral("kedua"));
    const ShopHeader header = ReadShopHeader();
    EXPECT_TRUE(header.found);
    EXPECT_EQ(header.lines[0], QStringLiteral("TOKO 'MERAPU'"));
    EXPECT_EQ(header.lines[1], QString());
    EXPECT_EQ(header.lines[2], QStringLiteral("Telp 0812"));

    // Without a connection the header is reported as not found, so a caller meets the same answer
    // as with no row.
    CloseDatabaseConnections();
    EXPECT_FALSE(ReadShopHeader().found);
}

TEST(PrintingMysql, ShopHeaderOnTheServer)
{
    REQUIRE_TEST_SERVER(server);
    ResetGlobals();
    const QString name = QStringLiteral("t_print_header");
    // Removes what an interrupted run may have left, since the steps below create the database and
    // its tables anew.
    DropServerDatabase(server, name);
    server.useAsRoot(name);
    // The steps build on each other: the server is opened, the database created on it, the shared
    // connection made to that database, and the tables created last.
    ASSERT_TRUE(OpenMySqlServer());
    ASSERT_TRUE(CreateMySqlDatabase());
    ASSERT_TRUE(ConnectDatabase());
    ASSERT_TRUE(CreateMySqlTables());
    AddSettingsRow(DatabaseConnection(), QStringLiteral("Header"), QStringLiteral(" TOKO "), QStringLiteral("Jl. A"),
                   QVariant());
    const ShopHeader header = ReadShopHeader();
    EXPECT_TRUE(header.found);
    EXPECT_EQ(header.lines, (std::array<QString, 3>{QStringLiteral("TOKO"), QStringLiteral("Jl. A"), QString()}));
    // The connections are closed before the database they use is dropped.
    CloseDatabaseConnections();
    DropServerDatabase(server, name);
    ResetGlobals();
}

// --------------------------------------------------------------- purchase note

TEST(NotaPembelian, WholePageForEveryKindOfHeader)
{
    for (const HeaderCase& c : HeaderCases()) {
        SCOPED_TRACE(c.name);
        RecordingCanvas canvas;
        CetakNota(SampleNote(), c.header, canvas);
        EXPECT_EQ(canvas.pageCount(), 1);
        // Compares the list of all pages, so an additional page fails as well as a wrong line.
        EXPECT_EQ(Lines(canvas.pages()), Lines(QList<QStringList>{ExpectedNote(c.printed)}));
        EXPECT_EQ(canvas.endCount(), 1);
    }
}

TEST(NotaPembelian, PrintsInCourierNewAtTheChosenSize)
{
    PurchaseNoteData data = SampleNote();
    data.ukuranFont = QStringLiteral("12");
    RecordingCanvas canvas;
    CetakNota(data, ShopHeader{}, canvas);
    // The loop below would pass without checking anything if no text had been drawn.
    ASSERT_FALSE(canvas.texts().isEmpty());
    for (const RecordingCanvas::Text& text : canvas.texts()) {
        EXPECT_EQ(text.fontFamily, QStringLiteral("Courier New"));
        EXPECT_EQ(text.pointSize, 12.0);
        EXPECT_FALSE(text.bold);
        EXPECT_EQ(text.colour, QColor(Qt::black));
    }
}

TEST(NotaPembelian, SizeTextThatGivesNoUsableSizeLeavesSeven)
{
    // A number at the start is enough, so 14pt gives 14, and blanks around it and a fraction are
    // accepted. Text without a number, zero, a negative size and one as large as 1e9 fall back to
    // 7.
    const std::vector<std::pair<QString, double>> cases{
        {QStringLiteral("7"), 7},   {QStringLiteral("12"), 12},  {QStringLiteral(" 9 "), 9},
        {QStringLiteral("10.5"), 10.5}, {QString(), 7},          {QStringLiteral("abc"), 7},
        {QStringLiteral("0"), 7},   {QStringLiteral("-5"), 7},   {QStringLiteral("1e9"), 7},
        {QStringLiteral("14pt"), 14},
    };
    for (const auto& [text, size] : cases)
        EXPECT_EQ(NotaFontSize(text), size) << text.toStdString();
}

TEST(NotaPembelian, DescriptionOnSeveralLinesStaysInItsColumn)
{
    PurchaseNoteData data = SampleNote();
    data.deskripsiBarang = QStringLiteral("Mulus\r\nDus lengkap");
    RecordingCanvas canvas;
    CetakNota(data, ShopHeader{}, canvas);
    const QStringList page = canvas.page(0);
    const qsizetype at = page.indexOf(QStringLiteral("Deskripsi  : Mulus"));
    // indexOf gives -1 for a missing line, and the lines after it are read by index, so the test
    // must stop here in that case.
    ASSERT_GE(at, 0);
    // The second line stands behind 13 blanks, under the value's column 14, and pushes the next
    // label down by one line.
    EXPECT_EQ(page[at + 1], QStringLiteral("             Dus lengkap"));
    EXPECT_EQ(page[at + 2], QStringLiteral("Kondisi    : BEKAS"));
}

TEST(NotaPembelian, ChoicesAreKeptPerUser)
{
    // The defaults STRUK and 7 can be seen only when nothing is stored.
    ClearNoteSettings();
    EXPECT_EQ(NotaStyleSetting(), QStringLiteral("STRUK"));
    EXPECT_EQ(NotaFontSizeSetting(), QStringLiteral("7"));
    EXPECT_TRUE(SaveNotaStyle(QStringLiteral(" nota ")));
    EXPECT_TRUE(SaveNotaFontSize(QStringLiteral("12")));
    // Read with GetSetting to see the stored form itself: the value was trimmed and put in
    // capitals while it was saved.
    EXPECT_EQ(GetSetting(QStringLiteral("Struk"), QStringLiteral("Model"), QStringLiteral("Beli")), QStringLiteral("NOTA"));
    EXPECT_EQ(NotaFontSizeSetting(), QStringLiteral("12"));
    // Stores the blanks without going through SaveNotaFontSize, which shows that the reading side
    // trims too.
    SaveSetting(QStringLiteral("Struk"), QStringLiteral("Ukuran"), QStringLiteral("Beli"), QStringLiteral(" 9 "));
    EXPECT_EQ(NotaFontSizeSetting(), QStringLiteral("9"));
    ClearNoteSettings();
}

TEST_F(PrintingDatabase, NoteEndToEndOnPdf)
{
    AddSettingsRow(DatabaseConnection(), QStringLiteral("Header"), QStringLiteral("TOKO MERAPU"),
                   QStringLiteral("Jl. Mawar 1"), QStringLiteral("Telp 0812"));
    QTemporaryDir documents;
    // Neither this service nor the message box is passed to the print call below, so both must
    // exist before it and live until the checks are done.
    PdfOnlyPrintService service(documents.path());
    ScriptedMessageBox messages;

    const PrintOutcome outcome = CetakNotaKePrinter(SampleNote());
    ASSERT_EQ(outcome.kind, PrintOutcome::Kind::SavedPdf);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.last().text.endsWith(outcome.pdfPath));

    // Courier New's twin is 0.6 em wide.
    const QList<QStringList> pages = PdfPages(outcome.pdfPath, 0.6 * 7);
    ASSERT_EQ(pages.size(), 1);
    QStringList expected = ExpectedNote(
        {QStringLiteral("TOKO MERAPU"), QStringLiteral("Jl. Mawar 1"), QStringLiteral("Telp 0812")});
    expected.removeFirst(); // the blank first line leaves no mark on paper
    EXPECT_EQ(Lines(pages[0]), Lines(expected));
    // Needs Liberation Mono on the machine: the note asks for Courier New, and this is the font of
    // equal widths that is put in its place.
    EXPECT_TRUE(PdfFontNames(outcome.pdfPath).join(QLatin1Char(' ')).contains(QStringLiteral("LiberationMono")));
}

// ----------------------------------------------------------------- sale receipt

TEST(StrukPenjualan, SizeBoxTextChoosesTheSize)
{
    // Capitals do not matter but blanks do: SeDang is recognised, while BESAR with a blank on
    // either side is not. Any text that is not recognised gives the small size.
    const std::vector<std::pair<QString, ReceiptSize>> cases{
        {QStringLiteral("KECIL"), ReceiptSize::Kecil},  {QStringLiteral("SEDANG"), ReceiptSize::Sedang},
        {QStringLiteral("BESAR"), ReceiptSize::Besar},  {QStringLiteral("besar"), ReceiptSize::Besar},
        {QStringLiteral("SeDang"), ReceiptSize::Sedang}, {QStringLiteral(" BESAR"), ReceiptSize::Kecil},
        {QStringLiteral("BESAR "), ReceiptSize::Kecil}, {QStringLiteral("NOTA"), ReceiptSize::Kecil},
        {QString(), ReceiptSize::Kecil},
    };
    for (const auto& [text, size] : cases)
        EXPECT_EQ(ReceiptSizeFromText(text), size) << text.toStdString();
}

TEST(StrukPenjualan, WholePageInEverySize)
{
    struct SizeCase {
        ReceiptSize size;
        QString font;
        double points;
        int rule;
    };
    // Three sizes with four headers each give twelve pages. The small receipt alone uses a
    // proportional font and the shorter rule.
    const std::vector<SizeCase> sizes{
        {ReceiptSize::Kecil, QStringLiteral("Verdana"), 7, 60},
        {ReceiptSize::Sedang, QStringLiteral("Courier New"), 12, 70},
        {ReceiptSize::Besar, QStringLiteral("Courier New"), 14, 70},
    };
    for (const SizeCase& size : sizes) {
        for (const HeaderCase& c : HeaderCases()) {
            SCOPED_TRACE(ReceiptSizeName(size.size).toStdString() + ", " + c.name);
            RecordingCanvas canvas;
            CetakStruk(SampleReceipt(), size.size, c.header, canvas);
            EXPECT_EQ(Lines(canvas.pages()), Lines(QList<QStringList>{ExpectedReceipt(c.printed, size.rule)}));
            ASSERT_FALSE(canvas.texts().isEmpty());
            for (const RecordingCanvas::Text& text : canvas.texts()) {
                EXPECT_EQ(text.fontFamily, size.font);
                EXPECT_EQ(text.pointSize, size.points);
                EXPECT_FALSE(text.bold);
                EXPECT_EQ(text.colour, QColor(Qt::black));
            }
        }
    }
}

TEST(StrukPenjualan, EmptyFormPrintsTheFrame)
{
    SaleReceiptData data;
    // The price in words may consist of blanks alone. Its line is still expected between the price
    // and the last rule, so the form keeps its number of lines.
    data.hargaJualTerbilang = QString(37, QLatin1Char(' '));
    RecordingCanvas canvas;
    CetakStruk(data, ReceiptSize::Kecil, ShopHeader{}, canvas);
    EXPECT_EQ(Lines(canvas.page(0)), Lines(QStringList{
                                  QString(),
                                  QStringLiteral("KWITANSI PENJUALAN BARANG"),
                                  QString(),
                                  Dashes(60),
                                  QStringLiteral("IDENTITAS PEMBELI"),
                                  QStringLiteral("Nama          :"),
                                  QStringLiteral("Alamat        :"),
                                  QStringLiteral("Telp.         :"),
                                  Dashes(60),
                                  QStringLiteral("IDENTITAS BARANG"),
                                  QStringLiteral("No Seri/IMEI  :"),
                                  QStringLiteral("Nama          :"),
                                  QStringLiteral("Deskripsi     :"),
                                  QStringLiteral("Kondisi       :"),
                                  QStringLiteral("Harga Jual    :"),
                                  QString(), // the words label's blanks
                                  Dashes(60),
                              }));
}

TEST(StrukPenjualan, SizeIsKeptPerUser)
{
    ClearNoteSettings();
    EXPECT_EQ(ReceiptSizeSetting(), QStringLiteral("KECIL"));
    EXPECT_TRUE(SaveReceiptSize(QStringLiteral("sedang")));
    // Saved in capitals although it was given in small letters.
    EXPECT_EQ(GetSetting(QStringLiteral("Struk"), QStringLiteral("Ukuran"), QStringLiteral("Jual")),
              QStringLiteral("SEDANG"));
    EXPECT_EQ(ReceiptSizeSetting(), QStringLiteral("SEDANG"));
    SaveSetting(QStringLiteral("Struk"), QStringLiteral("Ukuran"), QStringLiteral("Jual"), QStringLiteral("  BESAR "));
    // The setting is trimmed when it is read, unlike the size box text, where a blank leads to the
    // small size.
    EXPECT_EQ(ReceiptSizeSetting(), QStringLiteral("BESAR"));
    // the note's size lives beside it, untouched
    EXPECT_EQ(NotaFontSizeSetting(), QStringLiteral("7"));
    ClearNoteSettings();
}

TEST_F(PrintingDatabase, ReceiptEndToEndOnPdf)
{
    // The middle line is empty, so two header lines are expected on the page.
    AddSettingsRow(DatabaseConnection(), QStringLiteral("Header"), QStringLiteral("TOKO MERAPU"), QString(),
                   QStringLiteral("Telp 0812"));
    QTemporaryDir documents;
    PdfOnlyPrintService service(documents.path());
    ScriptedMessageBox messages;

    for (const ReceiptSize size : {ReceiptSize::Sedang, ReceiptSize::Besar, ReceiptSize::Kecil}) {
        SCOPED_TRACE(ReceiptSizeName(size).toStdString());
        const PrintOutcome outcome = CetakStrukKePrinter(SampleReceipt(), size);
        ASSERT_EQ(outcome.kind, PrintOutcome::Kind::SavedPdf);
        const double points = size == ReceiptSize::Besar ? 14 : size == ReceiptSize::Sedang ? 12 : 7;
        // Verdana has no single character width to pass, so the small size gives 0 here; for the
        // others it is 0.6 of the point size.
        const QList<QStringList> pages = PdfPages(outcome.pdfPath, size == ReceiptSize::Kecil ? 0 : 0.6 * points);
        ASSERT_EQ(pages.size(), 1);
        // 70 hyphens in 14 points are wider than A4 allows: the rule stops at the edge.
        const int rule = size == ReceiptSize::Kecil ? 60 : size == ReceiptSize::Sedang ? 70 : 68;
        QStringList expected = ExpectedReceipt({QStringLiteral("TOKO MERAPU"), QStringLiteral("Telp 0812")}, rule);
        expected.removeFirst();
        if (size == ReceiptSize::Kecil) {
            // A proportional font: the words stand apart as on the page, the
            // blanks between them as the reader lays them out.
            EXPECT_EQ(Lines(Squeezed(pages[0])), Lines(Squeezed(expected)));
        } else {
            EXPECT_EQ(Lines(pages[0]), Lines(expected));
        }
    }
    // One message for each of the three receipts.
    EXPECT_EQ(messages.count(), 3);
}
