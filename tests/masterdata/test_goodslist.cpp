// The goods list: its filters and search on both roads, its cells, the
// rights, the keys, the delete and the edit it opens.
#include "goodsfixture.h"

#include "platform/pushbutton.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace {

// Each case writes rows first, then brings AaBarang forward so that the list fills from them, and
// reads the result from the cells of LV1. The filter and search cases live in the class and not in
// a test, so the embedded database and the MySQL server go through the same table and must list
// the same codes.
class GoodsListTest : public GoodsTest {
protected:
    // Goods for the filter and search cases.
    void insertCatalogue()
    {
        const QString kode = Tx(Col::Kode);
        // With no blank between code and name, the search for "1Kabel" can only match if the two
        // columns are joined directly, as in "A001Kabel data".
        insertGoods(QStringLiteral("A001"), QStringLiteral("Kabel data"),
                    {{Tx(Col::Kategori), QStringLiteral("Aksesoris")}, {Tx(Col::satuan), QStringLiteral("pcs")},
                     {Tx(Col::SuplierKode), QStringLiteral("S1")}, {Tx(Col::BarangJasa), QStringLiteral("BARANG")},
                     {Tx(Col::Lokasi), QStringLiteral("Rak 1")}});
        // The apostrophe and the percent sign sit in stored values on purpose for the searches:
        // "O'Brien" must reach the database as plain text, and "50%" must find the supplier name
        // "Toko 50%".
        insertGoods(QStringLiteral("A002"), QStringLiteral("Charger O'Brien"),
                    {{Tx(Col::Kategori), QStringLiteral("Aksesoris")}, {Tx(Col::satuan), QStringLiteral("unit")},
                     {Tx(Col::SuplierKode), QStringLiteral("S2")}, {Tx(Col::SuplierNama), QStringLiteral("Toko 50%")},
                     {Tx(Col::BarangJasa), QStringLiteral("JASA")}});
        // B001 gets a null name and the next row leaves the name out altogether. The filtered
        // lists show neither of them, while the search finds both, so a missing name must not turn
        // the whole searched text into null.
        insertGoods(QStringLiteral("B001"), QString(), {{Tx(Col::Kategori), QStringLiteral("HP")}});
        insertGoods({{kode, QStringLiteral("B002")}, {Tx(Col::Kategori), QStringLiteral("HP")}});
        // The category here is an empty text and not a missing one, which the "emptied category"
        // filter needs to find C001. The C++ literal for the place stores one backslash,
        // C:\gudang.
        insertGoods(QStringLiteral("C001"), QStringLiteral("Servis_LCD"),
                    {{Tx(Col::Kategori), QStringLiteral("")}, {Tx(Col::satuan), QStringLiteral("pcs")},
                     {Tx(Col::Lokasi), QStringLiteral("C:\\gudang")}});
        // A000 is written last but expected first in the filtered lists, which shows that they are
        // ordered by code and not by the order of insertion.
        insertGoods(QStringLiteral("A000"), QStringLiteral("Headset"),
                    {{Tx(Col::Kategori), QStringLiteral("Aksesoris")}, {Tx(Col::satuan), QStringLiteral("pcs")}});
    }

    // The filter and search cases as one table, on the road that is open.
    void checkFiltersAndSearch()
    {
        insertCatalogue();
        AaBarang::BringForward();
        AaBarang* list = AaBarang::Peek();
        // A fatal assertion leaves only this helper and not the test that called it. That is
        // enough here, because both callers end with the call.
        ASSERT_NE(list, nullptr);
        const QString semua = QStringLiteral("SEMUA");
        // The expected codes are compared in order, so they stand as the list sorts them. An empty
        // box is a real condition that finds only the empty category, while "SEMUA" is the text
        // that lifts one. The apostrophe case would list every named row if its text became part
        // of the statement; bound as a value it matches no category.
        const struct {
            const char* what;
            QString kategori, suplier, satuan;
            QStringList codes;
        } filters[] = {
            {"all", semua, semua, semua, {"A000", "A001", "A002", "C001"}},
            {"semua in any case", QStringLiteral(" semua "), QStringLiteral("Semua"), semua,
             {"A000", "A001", "A002", "C001"}},
            {"category", QStringLiteral("Aksesoris"), semua, semua, {"A000", "A001", "A002"}},
            {"emptied category", QString(), semua, semua, {"C001"}},
            {"category and unit", QStringLiteral("Aksesoris"), semua, QStringLiteral("unit"), {"A002"}},
            {"supplier", semua, QStringLiteral("S1"), semua, {"A001"}},
            {"unit", semua, semua, QStringLiteral("pcs"), {"A000", "A001", "C001"}},
            {"apostrophe", QStringLiteral("x' OR '1'='1"), semua, semua, {}},
            {"category with no name listed", QStringLiteral("HP"), semua, semua, {}},
        };
        for (const auto& filter : filters) {
            SCOPED_TRACE(filter.what);
            // The boxes still hold the texts of the case before, so every case sets all three. The
            // list is read only after the last of them, when no old text is mixed in.
            list->TxtKategori->setEditText(filter.kategori);
            list->TxtSuplierKode->setEditText(filter.suplier);
            list->TxtSatuan->setEditText(filter.satuan);
            EXPECT_EQ(ListedCodes(list->LV1), filter.codes);
        }
        // The last case leaves "HP" in the category box. Without this reset the final activation
        // would list nothing instead of the four named goods.
        for (QComboBox* box : {list->TxtKategori, list->TxtSuplierKode, list->TxtSatuan})
            box->setEditText(semua);
        // A lone "%" finds all six rows although only A002 contains that sign, so it works as a
        // wildcard. A lone backslash finds just C001, so it must count as itself, even though
        // MySQL reads it as the escape sign in LIKE by default. "aksesorisS1" runs from the
        // category into the supplier code and ignores case.
        const struct {
            const char* text;
            QStringList codes; // in any order: the search asks for none
        } searches[] = {
            {"", {"A000", "A001", "A002", "B001", "B002", "C001"}},
            {"%", {"A000", "A001", "A002", "B001", "B002", "C001"}},
            {"O'Brien", {"A002"}},
            {"50%", {"A002"}},
            {"Servis_LCD", {"C001"}},
            {"1Kabel", {"A001"}},
            {"B001", {"B001"}},
            {"aksesorisS1", {"A001"}},
            {"C:\\g", {"C001"}},
            {"\\", {"C001"}},
            {"zzz", {}},
        };
        for (const auto& search : searches) {
            SCOPED_TRACE(search.text);
            list->TxtCari->setText(QString::fromUtf8(search.text));
            // The key event is handled before keyClick returns, so the new rows must be in the
            // list by the next line, without waiting for the event loop.
            QTest::keyClick(list->TxtCari, Qt::Key_Return);
            QStringList codes = ListedCodes(list->LV1);
            // Because the result is sorted here, the codes of a new entry in the table have to be
            // written in ascending order.
            codes.sort();
            EXPECT_EQ(codes, search.codes);
            // The row numbers follow the result, from 1.
            for (int row = 0; row < list->LV1->Count(); ++row)
                EXPECT_EQ(list->LV1->Cell(row, 0), QString::number(row + 1));
        }
        // The filter boxes keep their texts through a search, and the next
        // activation gives back their result and the box's placeholder.
        list->Form_Activate();
        EXPECT_EQ(list->TxtCari->text(), QStringLiteral("Cari..."));
        // The last search, "zzz", left the list empty, so these four codes can only come from a
        // fresh fill with the three filter boxes at "SEMUA".
        EXPECT_EQ(ListedCodes(list->LV1), QStringList({"A000", "A001", "A002", "C001"}));
    }
};

} // namespace

TEST_F(GoodsListTest, FiltersAndSearchOnTheEmbeddedRoad)
{
    // The database has to be open before the helper runs, since its first step already writes
    // goods.
    openSqlite();
    checkFiltersAndSearch();
}

TEST_F(GoodsListTest, FiltersAndSearchOnTheServerMysql)
{
    REQUIRE_TEST_SERVER(server);
    openMysql(server, QStringLiteral("t_goods_list"));
    checkFiltersAndSearch();
}

TEST_F(GoodsListTest, CellsShowTrimmedTextsRoundedPricesAndTheExpiry)
{
    openSqlite();
    // The blanks around code, name and category are stored as they stand, and the cells must drop
    // them. The day 30-12-8888 is the last one still shown as a date; the next row holds the day
    // after it.
    insertGoods(QStringLiteral(" K1 "), QStringLiteral(" Kabel "),
                {{Tx(Col::Kategori), QStringLiteral(" Aksesoris ")}, {Tx(Col::satuan), QStringLiteral("pcs")},
                 {Tx(Col::HargaBeli), 2.5}, {Tx(Col::HargaJual), 3.5}, {Tx(Col::Jumlah), QStringLiteral("1500")},
                 {Tx(Col::SuplierKode), QStringLiteral("S1")}, {Tx(Col::SuplierNama), QStringLiteral("Toko")},
                 {Tx(Col::StokMin), 2.5}, {Tx(Col::Expired), QDate(8888, 12, 30)},
                 {Tx(Col::Lokasi), QStringLiteral("Rak")}, {Tx(Col::DiskonPersen), 2.5}});
    insertGoods(QStringLiteral("K2"), QStringLiteral("Tanpa harga"), {{Tx(Col::Expired), QDate(8888, 12, 31)}});
    insertGoods(QStringLiteral("K3"), QStringLiteral("Masih lama"), {{Tx(Col::Expired), QDate(9999, 12, 31)}});
    AaBarang::BringForward();
    const ListView* list = AaBarang::Peek()->LV1;
    // This check is fatal because the cells of rows 0 to 2 are read below.
    ASSERT_EQ(list->Count(), 3);
    EXPECT_EQ(list->ColumnCount(), 14);
    QStringList titles;
    for (int column = 0; column < list->ColumnCount(); ++column)
        titles << list->ColumnTitle(column);
    // This order fixes the column numbers used by the other cell checks: 5 is the purchase price,
    // 7 the quantity, 11 the expiry and 13 the discount.
    EXPECT_EQ(titles, QStringList({"NO", "Kode", "Nama", "Kategori", "Satuan", "Harga Beli", "Harga Jual", "Jumlah",
                                   "SuplierKode", "SuplierNama", "StokMin", "Expired", "Lokasi", "DiskonPersen"}));
    QStringList first;
    for (int column = 0; column < 14; ++column)
        first << list->Cell(0, column);
    // Prices become whole numbers with a half going to the even neighbour, so 2.5 reads "2" and
    // 3.5 reads "4". The minimum stock and the discount keep their fraction and read "2.5".
    EXPECT_EQ(first, QStringList({"1", "K1", "Kabel", "Aksesoris", "pcs", "2", "4", "1500", "S1", "Toko", "2.5",
                                  "30-Dec-8888", "Rak", "2.5"}));
    // A null number leaves its cell empty; no day, or one from 31-12-8888 on,
    // is no expiry.
    EXPECT_EQ(list->Cell(1, 5), QString());
    EXPECT_EQ(list->Cell(1, 11), QStringLiteral("Tanpa expired"));
    EXPECT_EQ(list->Cell(2, 11), QStringLiteral("Tanpa expired"));
}

namespace {

// Deriving from GoodsListTest keeps the whole fixture at hand, while the two tests that use the
// helper run under a name of their own.
class GoodsCellsTest : public GoodsListTest {
protected:
    // Texts beyond the basic plane and repeated values, whose cells are made
    // once per fill: every cell as the stored value reads, on the road open.
    void checkCellsAsStored();
};

// The helper leaves the list open and the rows E1 and E2 stored. The test on the embedded road
// builds on both.
void GoodsCellsTest::checkCellsAsStored()
{
    // This character takes four bytes in UTF-8 and two units in a QString. A text handled unit by
    // unit would show a broken half, and on MySQL the three-byte utf8 character set could not hold
    // it.
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
    // Both places of %1 get the character, one of them right after the blanks to be trimmed. The
    // fractions .5 and .25 are exact in a double, so the expected roundings, 1234.5 to "1234" and
    // 1235.5 to "1236", do not hang on representation errors.
    insertGoods(QStringLiteral("E1"), QStringLiteral("  %1 Casing %1 ").arg(smile),
                {{Tx(Col::Kategori), QString::fromUtf8("Aksesoris \xC3\x9C")}, {Tx(Col::HargaBeli), 1234.5},
                 {Tx(Col::HargaJual), 1235.5}, {Tx(Col::StokMin), 1.25}, {Tx(Col::Expired), QDate(2020, 2, 29)}});
    // Prices, minimum and day repeat those of E1, so a cell text kept from the first row must come
    // out right in the second. The category is left out and has to read as an empty cell, not as
    // the one from E1.
    insertGoods(QStringLiteral("E2"), QStringLiteral("Kedua"),
                {{Tx(Col::HargaBeli), 1234.5}, {Tx(Col::HargaJual), 1235.5}, {Tx(Col::StokMin), 1.25},
                 {Tx(Col::Expired), QDate(2020, 2, 29)}, {Tx(Col::Lokasi), smile}});
    AaBarang::BringForward();
    const ListView* list = AaBarang::Peek()->LV1;
    ASSERT_EQ(list->Count(), 2);
    // The expected texts below follow this order of columns. Column 7, the quantity, was stored in
    // neither row and must therefore be empty rather than "0".
    const int columns[] = {1, 2, 3, 5, 6, 7, 10, 11, 12};
    const QStringList expected[] = {
        {"E1", QStringLiteral("%1 Casing %1").arg(smile), QString::fromUtf8("Aksesoris \xC3\x9C"), "1234", "1236",
         "", "1.25", "29-Feb-2020", ""},
        {"E2", "Kedua", "", "1234", "1236", "", "1.25", "29-Feb-2020", smile}};
    for (int row = 0; row < 2; ++row) {
        QStringList cells;
        for (int column : columns)
            cells << list->Cell(row, column);
        EXPECT_EQ(cells, expected[row]) << row;
    }
}

} // namespace

TEST_F(GoodsCellsTest, CellsReadAsStoredOnTheEmbeddedRoad)
{
    openSqlite();
    checkCellsAsStored();
    // The embedded road keeps a text that is no number in a number column:
    // the cell shows the number it starts with, made once per stored text.
    AaBarang::Unload();
    // T1 and T2 hold the same texts, so the second row meets values that were already turned into
    // cells for the first.
    for (const char* kode : {"T1", "T2"})
        insertGoods(QString::fromLatin1(kode), QStringLiteral("Teks"),
                    {{Tx(Col::HargaBeli), QStringLiteral("12abc")}, {Tx(Col::Jumlah), QStringLiteral("abc")},
                     {Tx(Col::DiskonPersen), QStringLiteral("2.5 persen")}});
    AaBarang::BringForward();
    const ListView* list = AaBarang::Peek()->LV1;
    ASSERT_EQ(list->Count(), 4);
    // The list is ordered by code, so T1 and T2 come after E1 and E2 and take rows 2 and 3.
    // "12abc" gives 12, and "abc" gives "0" and not the empty cell of a null number.
    for (int row : {2, 3}) {
        EXPECT_EQ(list->Cell(row, 5), QStringLiteral("12"));
        EXPECT_EQ(list->Cell(row, 7), QStringLiteral("0"));
        EXPECT_EQ(list->Cell(row, 13), QStringLiteral("2.5"));
    }
}

TEST_F(GoodsCellsTest, CellsReadAsStoredOnTheServerMysql)
{
    REQUIRE_TEST_SERVER(server);
    openMysql(server, QStringLiteral("t_goods_cells"));
    checkCellsAsStored();
}

TEST_F(GoodsListTest, TypingInAFilterBoxRefillsAfterEveryKeyAndKeepsTheFocus)
{
    openSqlite();
    insertGoods(QStringLiteral("A1"), QStringLiteral("Satu"), {{Tx(Col::Kategori), QStringLiteral("H")}});
    insertGoods(QStringLiteral("A2"), QStringLiteral("Dua"), {{Tx(Col::Kategori), QStringLiteral("HP")}});
    // The category "H" of A1 has no row in this table, and the count of 2 below shows that the box
    // does not offer it.
    insertRow(Tbl::Kategori, {{Tx(Col::Kategori), QStringLiteral("HP")}});
    AaBarang::BringForward();
    AaBarang* list = AaBarang::Peek();
    EXPECT_EQ(list->TxtKategori->count(), 2); // "SEMUA", then the stored categories
    // The first key replaces the selected text. Without the selection the "H" would be added to
    // "SEMUA".
    list->TxtKategori->lineEdit()->selectAll();
    list->TxtKategori->setFocus();
    // An editable combo box hands its keys on to its line edit. The filter compares the whole
    // category, so "H" must list A1 and not A2; had the box completed the text to "HP", A2 would
    // appear instead.
    QTest::keyClicks(list->TxtKategori, QStringLiteral("H"));
    EXPECT_EQ(ListedCodes(list->LV1), QStringList({"A1"}));
    QTest::keyClicks(list->TxtKategori, QStringLiteral("P"));
    EXPECT_EQ(ListedCodes(list->LV1), QStringList({"A2"}));
    // Typing never completes to the stored entry.
    EXPECT_EQ(list->TxtKategori->currentText(), QStringLiteral("HP"));
    // A widget only reports the focus while its window is active. The second half keeps the check
    // valid on platforms that do not activate the window.
    EXPECT_TRUE(list->TxtKategori->hasFocus() || !list->isActiveWindow());
}

TEST_F(GoodsListTest, RightsShowOrHideTheCommandsAndTheirKeys)
{
    openSqlite();
    insertGoods(QStringLiteral("A1"), QStringLiteral("Satu"));
    insertRow(Tbl::MASTERUSER, {{Tx(Col::Nama), QStringLiteral("kasir")},
                                {Tx(Col::BarangA), Tx(RightTrueText)},
                                {Tx(Col::BarangB), Tx(RightFalseText)}});
    // The name is set before the list comes forward, because the rights are read on activation. It
    // differs from the stored "kasir" in its capital, so operators must be matched without regard
    // to case.
    Globals::CurrentOperatorName = QStringLiteral("Kasir");
    AaBarang::BringForward();
    AaBarang* list = AaBarang::Peek();
    EXPECT_FALSE(list->CmdTambah->isHidden());
    EXPECT_TRUE(list->CmdRubah->isHidden());
    EXPECT_TRUE(list->CmdHapus->isHidden());
    EXPECT_FALSE(list->CmdEksportFilter->isHidden());
    // Neither the edit key nor a double click opens the entry without the right.
    QTest::keyClick(list->LV1, Qt::Key_E, Qt::ControlModifier);
    // Row 0 holds A1, so it is the missing right and not an empty list that keeps the entry
    // closed.
    emit list->LV1->RowDoubleClicked(0);
    QTest::keyClick(list->LV1, Qt::Key_H, Qt::AltModifier);
    EXPECT_FALSE(AaBarangInput::IsLoaded());
    EXPECT_FALSE(AaBarangHapus::IsLoaded());
    // Ctrl with Shift is no command; Ctrl+T alone opens the entry for new goods.
    QTest::keyClick(list->LV1, Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(AaBarangInput::IsLoaded());
    // The key goes to the search box this time, so the commands must also answer while the focus
    // is in a text box.
    QTest::keyClick(list->TxtCari, Qt::Key_T, Qt::ControlModifier);
    ASSERT_TRUE(AaBarangInput::IsLoaded());
    // The entry serves new goods and edits with two save buttons, of which one is shown. The edit
    // test expects the opposite pair.
    EXPECT_FALSE(AaBarangInput::Peek()->CmdSimpan->isHidden());
    EXPECT_TRUE(AaBarangInput::Peek()->CmdSimpanEdit->isHidden());
    EXPECT_FALSE(mainEnabled);
    AaBarangInput::Peek()->close();
    EXPECT_TRUE(mainEnabled);

    // Rights change at the next activation; an operator without a row holds none.
    Globals::CurrentOperatorName = QStringLiteral("tamu");
    // Calling the activation directly makes the rights be read again without depending on the
    // platform to activate the window.
    list->Form_Activate();
    EXPECT_TRUE(list->CmdTambah->isHidden());
    // Without a sign-in and without operators every command is there.
    QSqlQuery(db()).exec(QStringLiteral("DELETE FROM MASTERUSER"));
    Globals::CurrentOperatorName.clear();
    list->Form_Activate();
    EXPECT_FALSE(list->CmdTambah->isHidden());
    EXPECT_FALSE(list->CmdRubah->isHidden());
    EXPECT_FALSE(list->CmdHapus->isHidden());
    // Ctrl+K and Alt+K close the list, giving the desktop the focus.
    QTest::keyClick(list->LV1, Qt::Key_K, Qt::AltModifier);
    settle();
    EXPECT_FALSE(AaBarang::IsLoaded());
}

TEST_F(GoodsListTest, DeleteAsksWithTheStoredRowAndSaysOnlyWhatHappened)
{
    openSqlite();
    insertGoods(QStringLiteral("A1"), QStringLiteral(" Satu "), {{Tx(Col::Kategori), QStringLiteral("HP")}});
    insertGoods(QStringLiteral("A2"), QStringLiteral("Dua"));
    AaBarang::BringForward();
    AaBarang* list = AaBarang::Peek();
    list->LV1->SelectRow(0);

    // BATAL deletes nothing; the main window is given back however the
    // question closes.
    list->CmdHapus->click();
    ASSERT_TRUE(AaBarangHapus::IsLoaded());
    AaBarangHapus* question = AaBarangHapus::Peek();
    EXPECT_EQ(question->TxtKode->text(), QStringLiteral("A1"));
    // The question shows the name with its stored blanks, although the list trims them, so its
    // texts come from the stored row and not from the cells.
    EXPECT_EQ(question->TxtNama->text(), QStringLiteral(" Satu "));
    EXPECT_EQ(question->TxtKategori->text(), QStringLiteral("HP"));
    EXPECT_FALSE(mainEnabled);
    question->CmdBatal->click();
    settle();
    EXPECT_TRUE(mainEnabled);
    EXPECT_EQ(count(Tbl::MASTERBARANG), 2);

    // No row is selected again, so the selection must outlive the answer BATAL. The question is
    // also fetched anew on the next line, since the earlier pointer belongs to the window that was
    // closed.
    list->CmdHapus->click();
    AaBarangHapus::Peek()->CmdHapus->click();
    settle();
    // The texts collect from the start of the test, so this single entry also shows that BATAL
    // raised no message.
    EXPECT_EQ(boxes.texts(), QStringList({"Barang berhasil dihapus "}));
    EXPECT_EQ(boxes.last().icon, MsgIcon::Information);
    EXPECT_EQ(boxes.last().shownTitle(), QString());
    EXPECT_TRUE(storedGoods(QStringLiteral("A1")).isEmpty());
    EXPECT_EQ(ListedCodes(list->LV1), QStringList({"A2"}));
    EXPECT_TRUE(mainEnabled);

    // Another terminal deleted the row meanwhile: the question shows "-" and
    // the delete says that nothing was there.
    boxes.clear();
    list->LV1->SelectRow(0);
    // The delete goes through a second connection, so the open list knows nothing of it and still
    // shows A2 as selected.
    QSqlQuery(other()).exec(QStringLiteral("DELETE FROM MASTERBARANG"));
    list->CmdHapus->click();
    EXPECT_EQ(AaBarangHapus::Peek()->TxtKode->text(), QStringLiteral("-"));
    AaBarangHapus::Peek()->close(); // the close box answers as BATAL
    settle();
    EXPECT_TRUE(mainEnabled);
    // The delete is called without its question while A2 is still listed. It must learn from the
    // database, not from the list, that the row is gone, and then refill the list, which ends up
    // empty.
    list->HAPUSDELETETERPILIH();
    EXPECT_EQ(boxes.texts(), QStringList({"Barang ini sudah tidak ada di database, tidak ada yang dihapus. "}));
    EXPECT_EQ(list->LV1->Count(), 0);
    // With an empty list the commands do nothing.
    list->CmdHapus->click();
    list->CmdRubah->click();
    EXPECT_FALSE(AaBarangHapus::IsLoaded());
    EXPECT_FALSE(AaBarangInput::IsLoaded());
}

TEST_F(GoodsListTest, EditOpensTheEntryWithTheStoredRowAndItsSaveRefillsTheList)
{
    openSqlite();
    // The trailing blanks in name and kind part ways later: the entry shows the name trimmed but
    // the kind as stored, and saving turns "jasa " into "JASA".
    insertGoods(QStringLiteral("A1"), QStringLiteral("Satu "),
                {{Tx(Col::HargaBeli), 2.5}, {Tx(Col::HargaJual), QStringLiteral("3000")},
                 {Tx(Col::Expired), QDate(2025, 1, 14)}, {Tx(Col::BarangJasa), QStringLiteral("jasa ")}});
    insertGoods(QStringLiteral("A2"), QStringLiteral("Dua"), {{Tx(Col::HargaBeli), 1}, {Tx(Col::HargaJual), 2}});
    AaBarang::BringForward();
    AaBarang* list = AaBarang::Peek();
    list->LV1->SelectRow(0);
    QTest::keyClick(list->LV1, Qt::Key_E, Qt::ControlModifier);
    ASSERT_TRUE(AaBarangInput::IsLoaded());
    AaBarangInput* entry = AaBarangInput::Peek();
    EXPECT_TRUE(entry->CmdSimpan->isHidden());
    EXPECT_FALSE(entry->CmdSimpanEdit->isHidden());
    EXPECT_EQ(entry->TxtKode->text(), QStringLiteral("A1"));
    EXPECT_EQ(entry->TxtNama->text(), QStringLiteral("Satu"));
    // The entry shows the exact price where the list would round it to "2". A rounded text here
    // would change the stored price on saving.
    EXPECT_EQ(entry->TxtHargaBeli->text(), QStringLiteral("2.5"));
    EXPECT_EQ(entry->TxtHargaJual->text(), QStringLiteral("3000"));
    // A quantity that was never stored leaves the box empty instead of showing 0.
    EXPECT_EQ(entry->TxtJumlah->text(), QString());
    EXPECT_EQ(entry->TxtExpired->date(), QDate(2025, 1, 14));
    EXPECT_EQ(entry->LblExpired->text(), QStringLiteral("14-Jan-2025"));
    EXPECT_TRUE(entry->Cexpired->isChecked());
    EXPECT_EQ(entry->TxtBarangJasa->currentText(), QStringLiteral("jasa "));

    // Another row's code is refused; a new code changes the row's key.
    entry->TxtKode->setText(QStringLiteral("A2"));
    entry->CmdSimpanEdit->click();
    EXPECT_EQ(boxes.texts(), QStringList({"Barang dengan kode / barcode yang sama sudah ada dalam daftar   "}));
    EXPECT_TRUE(AaBarangInput::IsLoaded());
    boxes.clear();
    entry->TxtKode->setText(QStringLiteral("A0"));
    // The shortcut must run the save for edits, whose button is the one shown. The missing A1
    // below shows that the row was renamed and not stored a second time.
    QTest::keyClick(entry->TxtNama, Qt::Key_S, Qt::ControlModifier);
    settle();
    EXPECT_EQ(boxes.texts(), QStringList({"Data barang berhasil disimpan  "}));
    EXPECT_FALSE(AaBarangInput::IsLoaded());
    EXPECT_TRUE(mainEnabled);
    const QVariantMap stored = storedGoods(QStringLiteral("A0"));
    EXPECT_EQ(stored.value(Tx(Col::Nama)).toString(), QStringLiteral("Satu"));
    EXPECT_EQ(stored.value(Tx(Col::HargaBeli)).toDouble(), 2.5);
    EXPECT_EQ(stored.value(Tx(Col::BarangJasa)).toString(), QStringLiteral("JASA"));
    EXPECT_EQ(ReadDateTime(stored.value(Tx(Col::Expired))).date(), QDate(2025, 1, 14));
    EXPECT_TRUE(storedGoods(QStringLiteral("A1")).isEmpty());
    // The test does not activate the list after the save, so the refill has to come from the save
    // itself. A0 now sorts before A2.
    EXPECT_EQ(ListedCodes(list->LV1), QStringList({"A0", "A2"}));
}

TEST_F(GoodsListTest, ResizingMovesTheButtonsAndTheList)
{
    openSqlite();
    AaBarang::BringForward();
    AaBarang* list = AaBarang::Peek();
    // At this size the buttons stand 1000 twips above the lower edge (9000 - 1000 = 8000) and the
    // close button 1600 from the right (15000 - 1600 = 13400). The list is 2000 lower and 500
    // narrower than the window. Both sides of each check pass through Twips, so the scale in use
    // does not matter.
    list->resize(Twips(15000), Twips(9000));
    EXPECT_EQ(list->CmdTambah->y(), Twips(8000));
    EXPECT_EQ(list->CmdKeluar->x(), Twips(13400));
    EXPECT_EQ(list->LV1->height(), Twips(7000));
    EXPECT_EQ(list->LV1->width(), Twips(14500));
    // Focus arriving in the search box clears only its placeholder.
    list->TxtCari->setFocus();
    // setFocus delivers no focus event while the window is inactive, so one is sent by hand. If
    // both arrive, the second finds the box already empty.
    QFocusEvent focus(QEvent::FocusIn);
    QCoreApplication::sendEvent(list->TxtCari, &focus);
    EXPECT_EQ(list->TxtCari->text(), QString());
}
