// The price catalogue: its search, its five-row blocks, its header, layout and
// close label, and its print on the recording canvas and end to end as PDF.
#include "contactsfixture.h"

#include "masterdata/cataloguerows.h"
#include "platform/listview.h"
#include "platform/pushbutton.h"
#include "platform/twips.h"
#include "support/pdftext.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

void goodsFixture(ContactsTest& test)
{
    // The server's number column takes no text; the embedded database keeps
    // a price typed as letters, which reads as 0.
    const bool server = SqlDialect::forDatabase(DatabaseConnection()).isMySql();
    const QVariant letters = server ? QVariant() : QVariant(QStringLiteral("abc"));
    test.insertGoods(QStringLiteral("A12"), QStringLiteral("Bag"), 1500000, QStringLiteral("R1"));
    test.insertGoods(QStringLiteral("899100"), QStringLiteral("SABUN O'CEAN"), letters, QVariant());
    test.insertGoods(QStringLiteral("C7"), QVariant(), QVariant(), QStringLiteral("R2B"));
    test.insertGoods(QStringLiteral("D_9"), QStringLiteral(" Obat 50%"), 2500.6, QString());
}

void runCatalogueSearches(QSqlDatabase database)
{
    const QStringList all{"899100", "A12", "C7", "D_9"};
    ContactsTest::ExpectSearches([&](const QString& text) { return SearchCatalogue(database, text); }, {
        {"2B", {"A12"}},            // across the end of the code and the start of the name
        {"%", all},
        {"", all},
        {"sabun", {"899100"}},      // small letters find capitals
        {"O'CEAN", {"899100"}},
        {"R2B", {}},                // the shelf is not searched, nor the category
        {"kategori", {}},
        {"9 Obat", {"D_9"}},        // blanks are kept
        {" 9 Obat", {}},
        {"50%", {"D_9"}},
        {"D_9", {"D_9"}},
        {"899100", {"899100"}},     // a scanned barcode
        {"tidak ada", {}},
    });
}

// Whether a pixel of the colour stands within the rectangle of the picture.
bool hasPixel(const QImage& picture, const QRect& area, const QColor& colour)
{
    const QRect inside = area.intersected(picture.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (picture.pixelColor(x, y).rgb() == colour.rgb())
                return true;
    return false;
}

class Catalogue : public ContactsTest {
protected:
    void SetUp() override
    {
        ContactsTest::SetUp();
        openSqlite();
        mainEnabled = true;
    }

    FrmKatalog* open()
    {
        FrmKatalog::ShowWindow();
        settle();
        return FrmKatalog::Peek();
    }

    void search(FrmKatalog* window, const QString& text)
    {
        window->TxtCari->setFocus();
        QTest::keyClicks(window->TxtCari, text);
        QTest::keyClick(window->TxtCari, Qt::Key_Return);
    }

    bool setHeader(const QVariant& name, const QVariant& address, const QVariant& phone)
    {
        QSqlQuery query(db());
        query.prepare(QStringLiteral("INSERT INTO Pengaturan (Jenis, Nilai01, Nilai02, Nilai03) VALUES (?, ?, ?, ?)"));
        query.addBindValue(QStringLiteral("Header"));
        query.addBindValue(name);
        query.addBindValue(address);
        query.addBindValue(phone);
        return query.exec();
    }

    ScriptedMessageBox box;
};

} // namespace

TEST(CatalogueRules, PriceRowReadsTheLeadingNumberWithGrouping)
{
    const struct {
        QVariant stored;
        const char* shown;
    } cases[] = {
        {1500000, "Harga @ Rp1,500,000"}, {QStringLiteral("1500000"), "Harga @ Rp1,500,000"},
        {QStringLiteral("abc"), "Harga @ Rp0"}, {QVariant(), "Harga @ Rp0"},
        {QStringLiteral("2500.6"), "Harga @ Rp2,501"}, {QStringLiteral(" 75 ribu"), "Harga @ Rp75"},
        {-1234.4, "Harga @ Rp-1,234"}, {999, "Harga @ Rp999"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PriceRowText(c.stored), QString::fromLatin1(c.shown)) << c.stored.toString().toStdString();
}

TEST(CatalogueRules, PrintGivesOneLinePerRowWithTextCutTo190)
{
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    const QString longRow = QString(189, QLatin1Char('x')) + emoji + QStringLiteral("yyy");
    RecordingCanvas canvas(200, 4);
    CetakKatalog({"A12", "Bag", "Harga @ Rp1,500,000", "", "", "B1", "", "Harga @ Rp0", "", "R9", longRow}, canvas);
    ASSERT_EQ(canvas.pageCount(), 2);
    EXPECT_EQ(canvas.page(0), QStringList({"A12", "Bag", "Harga @ Rp1,500,000", "B1"}));
    EXPECT_EQ(canvas.page(1), QStringList({"Harga @ Rp0", "R9", QString(189, QLatin1Char('x')) + emoji}));
    for (const RecordingCanvas::Text& text : canvas.texts()) {
        EXPECT_EQ(text.fontFamily, QStringLiteral("Arial"));
        EXPECT_EQ(text.pointSize, 10);
        EXPECT_FALSE(text.bold);
        EXPECT_EQ(text.colour, QColor(Qt::black));
    }
    EXPECT_EQ(canvas.endCount(), 1);
}

TEST(CatalogueRules, OnA4EveryRowIsOneLineCutAtTheEdgeAndPagesHoldWhatTheirHeightGives)
{
    // Rows as a shop's names run: far wider than the paper in Arial 10.
    QStringList rows;
    for (int i = 1; i <= 100; ++i) {
        QString row = QStringLiteral("Baris %1 Samsung Galaxy Note Ultra 512 GB Hitam Garansi Resmi").arg(i, 3, 10, QLatin1Char('0'));
        while (row.size() < PrintedRowLength)
            row += QStringLiteral(" Garansi Resmi");
        rows << row.left(PrintedRowLength);
        if (i % 10 == 0)
            rows << QString(); // a spacer takes no line
    }
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("katalog.pdf"));
    {
        const auto canvas = PrinterCanvas::forPdf(path, QStringLiteral("Katalog Harga"));
        CetakKatalog(rows, *canvas);
    }
    // The lines a page holds: as many as its printable height gives in the font.
    const auto measure = PrinterCanvas::forPdf(folder.filePath(QStringLiteral("unused.pdf")), QString());
    measure->setFont(QStringLiteral("Arial"), 10, false);
    const int perPage = int(measure->printableSize().height() / measure->lineHeight() + 1e-3);
    ASSERT_GT(perPage, 20);
    ASSERT_LT(perPage, 100);

    const QList<QStringList> pages = PdfPages(path);
    ASSERT_EQ(pages.size(), 2) << Lines(pages);
    EXPECT_EQ(pages[0].size(), perPage);
    EXPECT_EQ(pages[1].size(), 100 - perPage);
    int next = 1;
    for (const QStringList& page : pages) {
        for (const QString& shown : Squeezed(page)) {
            SCOPED_TRACE(shown.toStdString());
            const QString row = rows[rows.indexOf(QRegularExpression(QStringLiteral("^Baris %1 .*").arg(next, 3, 10, QLatin1Char('0'))))];
            // One line per row, in order, holding the row's start up to the edge.
            EXPECT_TRUE(row.startsWith(shown));
            EXPECT_GT(shown.size(), 60);
            EXPECT_LT(shown.size(), PrintedRowLength);
            ++next;
        }
    }
    EXPECT_EQ(next, 101);
}

TEST_F(Catalogue, SearchMatchesCodeJoinedWithNameAsTyped)
{
    goodsFixture(*this);
    runCatalogueSearches(db());
}

TEST_F(Catalogue, EveryGoodsRecordIsAFiveRowBlockWithTheNameInRedBold)
{
    goodsFixture(*this);
    FrmKatalog* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isWindow());
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(window->isMaximized());
    EXPECT_EQ(window->LV1->Count(), 0); // empty until the first search
    EXPECT_EQ(window->LV1->ColumnWidthTwips(0), 0);
    EXPECT_EQ(window->LV1->ColumnWidthTwips(1), 0);
    EXPECT_EQ(window->LV1->ColumnWidthTwips(2), 11000);
    EXPECT_EQ(window->LV1->ColumnTitle(2), QStringLiteral("Nama"));

    // "All" empties the box and lists every goods record.
    window->TxtCari->setText(QStringLiteral("zzz"));
    QTest::mouseClick(window->CmdSemua, Qt::LeftButton);
    ASSERT_EQ(window->LV1->Count(), 20);
    EXPECT_TRUE(window->TxtCari->text().isEmpty());

    search(window, QStringLiteral("a"));
    // A12 Bag, 899100 SABUN O'CEAN, D_9 Obat: three blocks.
    ASSERT_EQ(window->LV1->Count(), 15);
    QStringList codes;
    for (int block = 0; block < 3; ++block)
        codes << window->LV1->Cell(block * 5, 1);
    for (int row = 0; row < 15; ++row) {
        SCOPED_TRACE(row);
        const int block = row / 5;
        EXPECT_EQ(window->LV1->Cell(row, 0), QString::number(block + 1));
        EXPECT_EQ(window->LV1->Cell(row, 1), codes[block]);
        const bool nameRow = row % 5 == 1; // rows 2, 7 and 12 counted from 1
        EXPECT_EQ(window->IsNameRow(row), nameRow);
    }
    const int a12 = int(codes.indexOf(QStringLiteral("A12"))) * 5;
    const int sabun = int(codes.indexOf(QStringLiteral("899100"))) * 5;
    ASSERT_GE(a12, 0);
    ASSERT_GE(sabun, 0);
    const QStringList a12Rows{"A12", "Bag", "Harga @ Rp1,500,000", "", "R1"};
    const QStringList sabunRows{"899100", "SABUN O'CEAN", "Harga @ Rp0", "", ""};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(window->LV1->Cell(a12 + i, 2), a12Rows[i]);
        EXPECT_EQ(window->LV1->Cell(sabun + i, 2), sabunRows[i]);
    }
    // After the search the box is empty and keeps the focus for the next scan.
    EXPECT_TRUE(window->TxtCari->text().isEmpty());
    EXPECT_EQ(window->focusWidget(), window->TxtCari);

    // As drawn: the name in red, the other rows in the list's blue.
    window->LV1->clearSelection();
    const QImage drawn = window->LV1->viewport()->grab().toImage();
    for (int row = 0; row < 5; ++row) {
        SCOPED_TRACE(row);
        const QRect cell = window->LV1->visualRect(window->LV1->model()->index(row, 2));
        if (row == 3)
            continue; // the spacer has no text
        EXPECT_EQ(hasPixel(drawn, cell, FrmKatalog::NameColour), row == 1);
        EXPECT_EQ(hasPixel(drawn, cell, QColor(0, 0, 255)), row != 1);
    }

    // Blanks alone search nothing, by Enter or by "Search".
    search(window, QStringLiteral("   "));
    EXPECT_EQ(window->LV1->Count(), 15);
    QTest::mouseClick(window->CmdCari, Qt::LeftButton);
    EXPECT_EQ(window->LV1->Count(), 15);
    EXPECT_EQ(window->TxtCari->text(), QStringLiteral("   "));
    window->TxtCari->setText(QStringLiteral("c7"));
    QTest::mouseClick(window->CmdCari, Qt::LeftButton);
    ASSERT_EQ(window->LV1->Count(), 5);
    EXPECT_EQ(window->LV1->Cell(1, 2), QString()); // no name stored
    EXPECT_EQ(window->LV1->Cell(2, 2), QStringLiteral("Harga @ Rp0"));

    // A search that cannot run leaves the list empty, and says so.
    CloseDatabaseConnections();
    search(window, QStringLiteral("A"));
    EXPECT_EQ(window->LV1->Count(), 0);
    ASSERT_EQ(box.count(), 1);
    EXPECT_TRUE(box.last().text.startsWith(
        QStringLiteral("Data tidak bisa dibaca dari database, daftar tidak bisa diisi. Silakan coba lagi. ")));
}

TEST_F(Catalogue, HeaderLayoutAndCloseLabel)
{
    FrmKatalog* window = open();
    // Without the "Header" row the design texts stay.
    EXPECT_EQ(window->TxtHeader01->text(), QStringLiteral("NAMA TOKO"));
    EXPECT_EQ(window->TxtHeader02->text(), QStringLiteral("Alamat Toko"));
    EXPECT_EQ(window->TxtHeader03->text(), QStringLiteral("Telpon Toko"));
    // The header shows from the next activation, the shop name in capitals.
    ASSERT_TRUE(setHeader(QStringLiteral("toko merapu jaya"), QStringLiteral("Jl. Mawar 5"), QVariant()));
    FrmKatalog::ShowWindow();
    EXPECT_EQ(window->TxtHeader01->text(), QStringLiteral("TOKO MERAPU JAYA"));
    EXPECT_EQ(window->TxtHeader02->text(), QStringLiteral("Jl. Mawar 5"));
    EXPECT_EQ(window->TxtHeader03->text(), QStringLiteral("Telpon Toko"));
    for (QLabel* label : {window->TxtHeader01, window->TxtHeader02, window->Label7, window->Ket1, window->Label1})
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();

    window->showNormal();
    window->resize(Twips(15000), Twips(9000));
    settle();
    EXPECT_EQ(window->LV1->geometry(), TwipsRect(120, 1720, 14500, 6000));
    EXPECT_EQ(window->Ket1->y(), Twips(8000));
    EXPECT_EQ(window->TxtFullScreen->x(), Twips(15000) - Twips(1545));
    // Too small for the list: it keeps its size.
    window->resize(Twips(450), Twips(2000));
    settle();
    EXPECT_EQ(window->LV1->size(), QSize(Twips(14500), Twips(6000)));

    auto colour = [&] { return window->TxtFullScreen->styleSheet(); };
    EXPECT_TRUE(colour().contains(QStringLiteral("#0000c0")));
    QMouseEvent overLabel(QEvent::MouseMove, QPointF(3, 3), QPointF(3, 3), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(window->TxtFullScreen, &overLabel);
    EXPECT_TRUE(colour().contains(QStringLiteral("#ff0000")));
    QMouseEvent overSurface(QEvent::MouseMove, QPointF(5, 300), QPointF(5, 300), Qt::NoButton, Qt::NoButton,
                            Qt::NoModifier);
    QApplication::sendEvent(window, &overSurface);
    EXPECT_TRUE(colour().contains(QStringLiteral("#0000ff")));

    QTest::mouseClick(window->TxtFullScreen, Qt::LeftButton);
    settle();
    EXPECT_FALSE(FrmKatalog::IsLoaded());
    EXPECT_TRUE(mainEnabled);
}

TEST_F(Catalogue, PrintAsksWithNoAsDefaultAndPrintsTheRowsShown)
{
    insertGoods(QStringLiteral("A12"), QStringLiteral("Bag"), 1500000, QString());
    insertGoods(QStringLiteral("B3"), QStringLiteral("Botol"), 12000, QStringLiteral("Rak 2"));
    RecordingPrintService printer;
    FrmKatalog* window = open();

    // An empty list: the question, then no document at all.
    box.answer(MsgAnswer::Yes);
    QTest::mouseClick(window->CmdCetak, Qt::LeftButton);
    ASSERT_EQ(box.count(), 1);
    EXPECT_EQ(box.last().text, QStringLiteral("Apakah Anda ingin mencetak daftar katalog yang muncul .. ?  "));
    EXPECT_EQ(box.last().shownTitle(), QString());
    EXPECT_EQ(box.last().buttons, MsgButtons::YesNo);
    EXPECT_EQ(box.last().icon, MsgIcon::Question);
    EXPECT_EQ(box.last().defaultButton, 1);
    EXPECT_EQ(printer.documentCount(), 0);

    search(window, QStringLiteral("A12"));
    // No, and the default answer, print nothing.
    box.answer(MsgAnswer::No);
    window->CmdCetak_Click();
    window->CmdCetak_Click();
    EXPECT_EQ(printer.documentCount(), 0);
    // A goods record without a shelf prints three lines.
    box.answer(MsgAnswer::Yes);
    window->CmdCetak_Click();
    ASSERT_EQ(printer.documentCount(), 1);
    EXPECT_EQ(printer.last().pages(), QList<QStringList>({{"A12", "Bag", "Harga @ Rp1,500,000"}}));

    // Every goods record: two blocks, the empty shelf giving no line.
    QTest::mouseClick(window->CmdSemua, Qt::LeftButton);
    box.answer(MsgAnswer::Yes);
    window->CmdCetak_Click();
    ASSERT_EQ(printer.documentCount(), 2);
    const QStringList lines = printer.last().page(0);
    EXPECT_EQ(lines.size(), 7);
    EXPECT_TRUE(lines.contains(QStringLiteral("Rak 2")));
}

TEST_F(Catalogue, PrintEndToEndAsPdf)
{
    insertGoods(QStringLiteral("A12"), QStringLiteral("Bag"), 1500000, QStringLiteral("R1"));
    QTemporaryDir documents;
    PdfOnlyPrintService pdf(documents.path());
    FrmKatalog* window = open();
    search(window, QStringLiteral("A12"));
    box.answer(MsgAnswer::Yes);
    window->CmdCetak_Click();
    // The operator is told where the file went.
    ASSERT_EQ(box.count(), 2);
    const QString shown = box.last().text;
    const QString path = shown.mid(shown.indexOf(QLatin1Char('\n')) + 1);
    ASSERT_TRUE(QFileInfo::exists(path)) << shown.toStdString();
    const QList<QStringList> pages = PdfPages(path);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(Squeezed(pages[0]), QStringList({"A12", "Bag", "Harga @ Rp1,500,000", "R1"})) << Lines(pages);
    EXPECT_TRUE(PdfFontNames(path).join(QLatin1Char(' ')).contains(QStringLiteral("LiberationSans")))
        << PdfFontNames(path).join(QLatin1Char(' ')).toStdString();
}

TEST_F(Catalogue, MysqlSearchMatchesCodeJoinedWithName)
{
    REQUIRE_TEST_SERVER(server);
    openMysql(server, QStringLiteral("t_catalogue"));
    goodsFixture(*this);
    runCatalogueSearches(db());
    FrmKatalog* window = open();
    search(window, QStringLiteral("2b"));
    ASSERT_EQ(window->LV1->Count(), 5);
    EXPECT_EQ(window->LV1->Cell(2, 2), QStringLiteral("Harga @ Rp1,500,000"));
}

namespace {

class CatalogueCells : public Catalogue {
protected:
    // A block shows its texts exactly as stored, blanks and characters beyond
    // the basic plane kept, on the road open.
    void checkStoredTexts()
    {
        const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
        insertGoods(QStringLiteral(" E1"), QStringLiteral(" Casing %1 ").arg(smile), 2500, smile);
        FrmKatalog* window = open();
        ASSERT_NE(window, nullptr);
        QTest::mouseClick(window->CmdSemua, Qt::LeftButton);
        ASSERT_EQ(window->LV1->Count(), 5);
        const QStringList rows{" E1", QStringLiteral(" Casing %1 ").arg(smile), "Harga @ Rp2,500", "", smile};
        for (int row = 0; row < 5; ++row) {
            EXPECT_EQ(window->LV1->Cell(row, 1), QStringLiteral(" E1")) << row;
            EXPECT_EQ(window->LV1->Cell(row, 2), rows[row]) << row;
        }
    }
};

} // namespace

TEST_F(CatalogueCells, StoredTextsShowExactlyOnTheEmbeddedRoad)
{
    checkStoredTexts();
}

TEST_F(CatalogueCells, StoredTextsShowExactlyOnTheServerMysql)
{
    REQUIRE_TEST_SERVER(server);
    openMysql(server, QStringLiteral("t_catalogue_cells"));
    checkStoredTexts();
}
