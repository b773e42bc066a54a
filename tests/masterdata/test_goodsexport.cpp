// The goods export, read back from the workbook it writes.
#include "goodsfixture.h"

#include "foundation/connection.h"
#include "masterdata/goodsexport.h"
#include "platform/printcanvas.h"
#include "platform/pushbutton.h"
#include "xlsxread.h"

#include <QComboBox>
#include <QDir>
#include <clocale>
#include <cmath>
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

// Goods whose numbers and texts a reader could take wrongly: decimals, the
// largest and smallest sizes, a negative zero, a time of day, and texts that
// look like the sheet's own escape.
void InsertHostileGoods(GoodsTest& test, const std::function<bool(const QVariantMap&)>& insert)
{
    Q_UNUSED(test);
    EXPECT_TRUE(insert({{Tx(Col::Kode), QStringLiteral("N1")},
                        {Tx(Col::Nama), QStringLiteral("_x0041_ lit")},
                        {Tx(Col::Kategori), QStringLiteral("a_x0041_x0042_b")},
                        {Tx(Col::HargaBeli), 2.5},
                        {Tx(Col::HargaJual), 2.125},
                        {Tx(Col::Jumlah), 9223372036854775808.0},
                        {Tx(Col::StokMin), 1e308},
                        {Tx(Col::Expired), QDateTime(QDate(2025, 1, 14), QTime(13, 30))},
                        {Tx(Col::DiskonPersen), -0.0},
                        {Tx(Col::Lokasi), QStringLiteral("_X00e9_ dan _x004_")}}));
    EXPECT_TRUE(insert({{Tx(Col::Kode), QStringLiteral("N2")},
                        {Tx(Col::Nama), QStringLiteral("Kecil")},
                        {Tx(Col::HargaBeli), 1e-300}}));
}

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
    // Texts without the sheet's escape go out row by row, each in its cell.
    EXPECT_EQ(type("A1"), QStringLiteral("inlineStr"));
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

namespace {

// The export of the hostile goods, read back by the home-made reader and by
// openpyxl: every number, date-time and text as stored, under whatever
// locale the test program was started in.
void CheckHostileExport(const QString& path)
{
    // Started under a desktop locale, the C library really runs in it: the
    // application object took it from the environment.
    if (const QByteArray wanted = qgetenv("MERAPU_TEST_LOCALE"); !wanted.isEmpty()) {
        const char* ctype = std::setlocale(LC_CTYPE, nullptr);
        ASSERT_STREQ(ctype, wanted.constData()) << "the locale is not compiled (LOCPATH)";
    }
    ASSERT_FALSE(path.isEmpty());
    const std::optional<QByteArray> xml = xlsx::Member(path, QStringLiteral("xl/worksheets/sheet1.xml"));
    ASSERT_TRUE(xml);
    EXPECT_FALSE(xml->contains(",")) << xml->constData();

    const xlsx::Sheet sheet = xlsx::ReadSheet(path);
    ASSERT_TRUE(sheet.read);
    auto cell = [&](const char* reference) { return sheet.cells.value(QString::fromLatin1(reference)); };
    EXPECT_EQ(cell("E1").value, QStringLiteral("2.5"));
    EXPECT_EQ(cell("F1").value, QStringLiteral("2.125"));
    EXPECT_EQ(cell("G1").value.toDouble(), 9223372036854775808.0);
    EXPECT_EQ(cell("J1").value.toDouble(), 1e308);
    EXPECT_EQ(cell("M1").value.toDouble(), 0.0);
    EXPECT_EQ(cell("E2").value.toDouble(), 1e-300);
    for (const char* number : {"E1", "F1", "G1", "J1", "M1", "K1", "E2"})
        EXPECT_EQ(cell(number).type, QStringLiteral("n")) << number;
    // The expiry with its time of day: 13:30 is 0.5625 of a day.
    EXPECT_EQ(cell("K1").value, QStringLiteral("45671.5625"));
    EXPECT_EQ(cell("B1").value, QStringLiteral("_x0041_ lit"));
    // An escaped text is held in the shared table, which every reader decodes.
    EXPECT_EQ(cell("B1").type, QStringLiteral("s"));
    EXPECT_EQ(cell("C1").value, QStringLiteral("a_x0041_x0042_b"));
    EXPECT_EQ(cell("L1").value, QStringLiteral("_X00e9_ dan _x004_"));
    EXPECT_EQ(cell("B2").value, QStringLiteral("Kecil"));
    for (auto it = sheet.widths.cbegin(); it != sheet.widths.cend(); ++it)
        EXPECT_GT(it.value(), 1.0) << "column " << it.key();

    const xlsx::OtherReading other = xlsx::ReadWithOpenpyxl(path);
    ASSERT_TRUE(other.read) << other.error.toStdString();
    auto value = [&](const char* reference) { return other.cells.value(QString::fromLatin1(reference)); };
    using Pair = std::pair<QString, QString>;
    EXPECT_EQ(value("E1"), Pair("n", "2.5"));
    EXPECT_EQ(value("F1"), Pair("n", "2.125"));
    EXPECT_EQ(value("G1"), Pair("n", "9.223372036854776e+18"));
    EXPECT_EQ(value("J1"), Pair("n", "1e+308"));
    EXPECT_EQ(value("M1").first, QStringLiteral("n"));
    EXPECT_EQ(value("M1").second.toDouble(), 0.0);
    EXPECT_EQ(value("E2"), Pair("n", "1e-300"));
    EXPECT_EQ(value("K1"), Pair("d", "2025-01-14T13:30:00"));
    EXPECT_EQ(value("B1"), Pair("s", "_x0041_ lit"));
    EXPECT_EQ(value("C1"), Pair("s", "a_x0041_x0042_b"));
    EXPECT_EQ(value("L1"), Pair("s", "_X00e9_ dan _x004_"));
    EXPECT_EQ(value("B2"), Pair("s", "Kecil"));
    EXPECT_FALSE(other.widths.isEmpty());
    for (auto it = other.widths.cbegin(); it != other.widths.cend(); ++it)
        EXPECT_GT(it.value(), 1.0) << it.key().toStdString();
}

} // namespace

TEST_F(GoodsExportTest, NumbersDateTimesAndEscapeLikeTextsReadBackAsStoredByTwoReaders)
{
    openSqlite();
    InsertHostileGoods(*this, [this](const QVariantMap& row) { return insertGoods(row); });
    AaBarang::BringForward();
    CheckHostileExport(exportFromList());
}

TEST_F(GoodsExportTest, NumbersDateTimesAndEscapeLikeTextsReadBackAsStoredByTwoReadersMysql)
{
    REQUIRE_TEST_SERVER(server);
    openMysql(server, QStringLiteral("t_goods_export_values"));
    InsertHostileGoods(*this, [this](const QVariantMap& row) { return insertGoods(row); });
    AaBarang::BringForward();
    CheckHostileExport(exportFromList());
}

TEST_F(GoodsExportTest, TextsLongerThanACellHoldsAreEscapedThenCutAtTheEndOfACharacter)
{
    openSqlite();
    const QString emojiAtTheCut = QString(32766, QLatin1Char('b')) + QStringLiteral("\U0001F600c");
    const QString escapeAtTheEnd = QString(32760, QLatin1Char('a')) + QStringLiteral("_x0041_");
    const QString escapeOverTheCut = QString(32762, QLatin1Char('d')) + QStringLiteral("_x0041_");
    // Each cell, read back by both readers, holds the longest beginning of
    // its text whose escaped form a cell holds: an escape that would not fit
    // whole is left as plain characters, an emoji that would be split is
    // left out.
    auto check = [&](const QMap<QString, QString>& expected) {
        const QString path = exportFromList();
        EXPECT_EQ(boxes.texts(), QStringList());
        ASSERT_FALSE(path.isEmpty());
        const xlsx::Sheet sheet = xlsx::ReadSheet(path);
        ASSERT_TRUE(sheet.read);
        const xlsx::OtherReading other = xlsx::ReadWithOpenpyxl(path);
        ASSERT_TRUE(other.read) << other.error.toStdString();
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            SCOPED_TRACE(it.key().toStdString());
            const QString ours = sheet.cells.value(it.key()).value;
            EXPECT_EQ(ours.size(), it.value().size());
            EXPECT_TRUE(ours == it.value()) << ours.right(12).toStdString();
            const std::pair<QString, QString> theirs = other.cells.value(it.key());
            EXPECT_EQ(theirs.first, QStringLiteral("s"));
            EXPECT_EQ(theirs.second.size(), it.value().size());
            EXPECT_TRUE(theirs.second == it.value()) << theirs.second.right(12).toStdString();
        }
    };

    ASSERT_TRUE(insertGoods(QStringLiteral("K1"), QStringLiteral("Casing"), {{Tx(Col::Kategori), emojiAtTheCut}}));
    AaBarang::BringForward();
    check({{QStringLiteral("C1"), QString(32766, QLatin1Char('b'))}});

    ASSERT_TRUE(insertGoods(QStringLiteral("K2"), escapeAtTheEnd, {{Tx(Col::Lokasi), escapeOverTheCut}}));
    check({{QStringLiteral("C1"), QString(32766, QLatin1Char('b'))},
           {QStringLiteral("B2"), escapeAtTheEnd.left(32766)},
           {QStringLiteral("L2"), escapeOverTheCut.left(32767)}});
}

TEST(SheetText, TheUnderscoreOfEveryEscapePatternIsEscaped)
{
    const struct {
        const char* stored;
        const char* written;
    } cases[] = {
        {"plain", "plain"},
        {"_x0041_ lit", "_x005F_x0041_ lit"},
        {"_x0041_x0042_", "_x005F_x0041_x005F_x0042_"},
        {"_X00e9_", "_x005F_X00e9_"},
        {"_x004_ _x004g_ x0041_", "_x004_ _x004g_ x0041_"},
        {"__x0041__", "__x005F_x0041__"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(SheetText(QString::fromLatin1(c.stored)), QString::fromLatin1(c.written));
        // A reader that decodes shows the text as stored.
        EXPECT_EQ(xlsx::Decoded(SheetText(QString::fromLatin1(c.stored))), QString::fromLatin1(c.stored));
    }
}
