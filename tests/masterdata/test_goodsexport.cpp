// The goods export, read back from the workbook it writes.
#include "goodsfixture.h"

#include "foundation/connection.h"
#include "masterdata/goodsexport.h"
#include "platform/printcanvas.h"
#include "platform/pushbutton.h"
#include "xlsxread.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>

namespace {

class GoodsExportTest : public GoodsTest {
protected:
    void SetUp() override
    {
        GoodsTest::SetUp();
        // Each test names its files from an empty documents folder.
        QDir documents(UserDocumentsFolder());
        for (const QString& name : documents.entryList({QStringLiteral("Barang*.xlsx")}, QDir::Files))
            documents.remove(name);
    }

    void insertTwo()
    {
        insertGoods(QStringLiteral("B2"), QStringLiteral(" Charger "),
                    {{Tx(Col::Kategori), QStringLiteral("Aksesoris")}, {Tx(Col::HargaBeli), 2.5},
                     {Tx(Col::HargaJual), QStringLiteral("3000")}, {Tx(Col::Expired), QDate(2025, 1, 14)},
                     {Tx(Col::BarangJasa), QStringLiteral("BARANG")}, {Tx(Col::Rak), QStringLiteral("R-01")}});
        insertGoods(QStringLiteral("A1"), QStringLiteral("Kabel data panjang sekali"),
                    {{Tx(Col::Kategori), QStringLiteral("Aksesoris")}, {Tx(Col::Expired), QDate(9999, 12, 31)}});
        insertGoods(QStringLiteral("C3"), QString(), {{Tx(Col::Kategori), QStringLiteral("Aksesoris")}});
        insertGoods(QStringLiteral("D4"), QStringLiteral("Servis"), {{Tx(Col::Kategori), QStringLiteral("Jasa")}});
    }

    // Runs the export from the list as the operator does; the file it opened.
    QString exportFromList()
    {
        AaBarang::Peek()->CmdEksportFilter->click();
        return opener.opened.isEmpty() ? QString() : opener.opened.last();
    }
};

// Days from the sheet's day 0 (30-12-1899), as a number cell holds a date.
QString Serial(const QDate& day)
{
    return QString::number(QDate(1899, 12, 30).daysTo(day));
}

} // namespace

TEST_F(GoodsExportTest, TheFilteredGoodsGoToSheet1FromA1WithTheirTypesAndFittedWidths)
{
    openSqlite();
    insertTwo();
    AaBarang::BringForward();
    AaBarang* list = AaBarang::Peek();
    list->TxtKategori->setEditText(QStringLiteral("Aksesoris"));
    // A search shows other rows; the export still takes the filter's.
    list->TxtCari->setText(QStringLiteral("Servis"));
    QTest::keyClick(list->TxtCari, Qt::Key_Return);
    ASSERT_EQ(ListedCodes(list->LV1), QStringList({"D4"}));

    const QString path = exportFromList();
    EXPECT_EQ(boxes.count(), 0);
    ASSERT_FALSE(path.isEmpty());
    const QFileInfo file(path);
    EXPECT_EQ(file.absolutePath(), QFileInfo(UserDocumentsFolder()).absoluteFilePath());
    EXPECT_EQ(file.fileName(), QStringLiteral("Barang 2024-01-15 093000.xlsx"));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    const std::optional<QByteArray> workbook = xlsx::Member(path, QStringLiteral("xl/workbook.xml"));
    ASSERT_TRUE(workbook);
    EXPECT_TRUE(workbook->contains("name=\"Sheet1\""));
    const xlsx::Sheet sheet = xlsx::ReadSheet(path);
    ASSERT_TRUE(sheet.read);
    // Two rows with a name, in code order, no header row.
    EXPECT_EQ(sheet.rows, 2);
    auto text = [&](const char* reference) { return sheet.cells.value(QString::fromLatin1(reference)).value; };
    auto type = [&](const char* reference) { return sheet.cells.value(QString::fromLatin1(reference)).type; };
    EXPECT_EQ(text("A1"), QStringLiteral("A1"));
    EXPECT_NE(type("A1"), QStringLiteral("n"));
    EXPECT_EQ(text("B1"), QStringLiteral("Kabel data panjang sekali"));
    EXPECT_EQ(text("K1"), Serial(QDate(9999, 12, 31)));
    EXPECT_EQ(text("A2"), QStringLiteral("B2"));
    // Texts as stored, blanks included.
    EXPECT_EQ(text("B2"), QStringLiteral(" Charger "));
    EXPECT_EQ(text("C2"), QStringLiteral("Aksesoris"));
    // Numbers as number cells, not rounded; null cells stay empty.
    EXPECT_EQ(type("E2"), QStringLiteral("n"));
    EXPECT_EQ(text("E2"), QStringLiteral("2.5"));
    EXPECT_EQ(type("F2"), QStringLiteral("n"));
    EXPECT_EQ(text("F2"), QStringLiteral("3000"));
    EXPECT_FALSE(sheet.cells.contains(QStringLiteral("G2")));
    // The expiry as a date: a number in a date format.
    EXPECT_EQ(type("K2"), QStringLiteral("n"));
    EXPECT_EQ(text("K2"), Serial(QDate(2025, 1, 14)));
    EXPECT_NE(sheet.cells.value(QStringLiteral("K2")).style, 0);
    // Every column of the table, Rak last.
    EXPECT_EQ(text("N2"), QStringLiteral("BARANG"));
    EXPECT_EQ(text("O2"), QStringLiteral("R-01"));
    // Each column as wide as its longest text.
    EXPECT_GT(sheet.widths.value(2), sheet.widths.value(1));
    EXPECT_NEAR(sheet.widths.value(2), 26, 1.0);
    EXPECT_NEAR(sheet.widths.value(11), 12, 1.0);
    EXPECT_FALSE(sheet.widths.contains(7));

    // A second export is a new file; the first stays as it was.
    const QByteArray first = [&] {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    const QString second = exportFromList();
    EXPECT_EQ(QFileInfo(second).fileName(), QStringLiteral("Barang 2024-01-15 093000 (2).xlsx"));
    QFile again(path);
    again.open(QIODevice::ReadOnly);
    EXPECT_EQ(again.readAll(), first);
}

TEST_F(GoodsExportTest, AFilterThatSelectsNothingGivesAnEmptySheetAndAQuoteIsAValue)
{
    openSqlite();
    insertTwo();
    AaBarang::BringForward();
    AaBarang::Peek()->TxtKategori->setEditText(QStringLiteral("x' OR '1'='1"));
    const QString path = exportFromList();
    ASSERT_FALSE(path.isEmpty());
    const xlsx::Sheet sheet = xlsx::ReadSheet(path);
    ASSERT_TRUE(sheet.read);
    EXPECT_EQ(sheet.rows, 0);
    EXPECT_TRUE(sheet.cells.isEmpty());
}

TEST_F(GoodsExportTest, AWorkbookThatCannotBeWrittenOrOpenedIsToldWithItsFile)
{
    openSqlite();
    insertTwo();
    AaBarang::BringForward();
    // Nothing opens workbooks on this desktop.
    opener.answer = false;
    const QString path = exportFromList();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text,
              QStringLiteral("File eksport sudah disimpan, tetapi tidak ada program untuk membukanya:\n")
                  + QDir::toNativeSeparators(path));
    EXPECT_TRUE(QFileInfo::exists(path));

    // A folder that cannot be written.
    boxes.clear();
    const WorkbookOutcome written =
        WriteGoodsWorkbook(db(), GoodsListStatement(SqlDialect::forDatabase(db()), {}),
                           QStringLiteral("/nonexistent-folder/Barang.xlsx"));
    EXPECT_FALSE(written.written);
    ExportOutcome outcome;
    outcome.kind = ExportOutcome::Kind::NotWritten;
    outcome.path = QStringLiteral("/nonexistent-folder/Barang.xlsx");
    EXPECT_EQ(ExportFailureMessage(outcome), QStringLiteral("File eksport tidak dapat ditulis:\n/nonexistent-folder/Barang.xlsx"));

    // A database that went away: nothing is written, and the operator is told.
    opener.opened.clear();
    CloseDatabaseConnections();
    exportFromList();
    EXPECT_TRUE(opener.opened.isEmpty());
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("Data barang tidak dapat dibaca dari database, tidak ada yang dieksport. "));
}

TEST_F(GoodsExportTest, TheServerRoadExportsTheSameCellsMysql)
{
    REQUIRE_TEST_SERVER(server);
    openMysql(server, QStringLiteral("t_goods_export"));
    insertTwo();
    AaBarang::BringForward();
    const QString path = exportFromList();
    ASSERT_FALSE(path.isEmpty());
    const xlsx::Sheet sheet = xlsx::ReadSheet(path);
    EXPECT_EQ(sheet.rows, 3);
    EXPECT_EQ(sheet.cells.value(QStringLiteral("A1")).value, QStringLiteral("A1"));
    EXPECT_EQ(sheet.cells.value(QStringLiteral("E2")).value, QStringLiteral("2.5"));
    EXPECT_EQ(sheet.cells.value(QStringLiteral("K2")).value, Serial(QDate(2025, 1, 14)));
    EXPECT_EQ(sheet.cells.value(QStringLiteral("A3")).value, QStringLiteral("D4"));
}
