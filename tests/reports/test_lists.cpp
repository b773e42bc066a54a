/*
 * Puts units into a test database, opens the list windows over it and checks the rows, totals,
 * titles, focus, layout and printed page that come out. Bought and Sold build the rows to insert,
 * while RowCells and ColumnCells read the list back as text, so that one comparison covers a whole
 * row or column. A window is reached in two ways: Instance gives one that is loaded but not
 * activated, and BringForward opens it as a user would and fills its list. The window classes hold
 * on to their windows between calls, so the fixture unloads them after each test. The expected
 * default dates rest on a clock that stands at 9 March 2012.
 */
#include "listfixture.h"

#include "platform/listview.h"
#include "platform/printcanvas.h"
#include "platform/pushbutton.h"
#include "platform/twips.h"
#include "platform/clock.h"
#include "support/scripted.h"
#include "reports/ccpembelian.h"
#include "reports/reportrules.h"
#include "reports/ccpenjualan.h"
#include "reports/eelaporanlabarugi.h"
#include "support/scripted.h"
#include "transactions/ccpembelianinput.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

#include <functional>

namespace {

// The cells 0..10 of one list row.
QStringList RowCells(const ListView* list, int row)
{
    QStringList cells;
    for (int column = 0; column < list->ColumnCount(); ++column)
        cells << list->Cell(row, column);
    return cells;
}

// Reads one column from top to bottom. An empty list gives an empty QStringList, so a case that
// expects no rows can simply compare with {}. Column 1 holds the unit's Kode and can be read
// although the window hides it, which makes it the handiest way to tell which units are listed.
QStringList ColumnCells(const ListView* list, int column)
{
    QStringList cells;
    for (int row = 0; row < list->Count(); ++row)
        cells << list->Cell(row, column);
    return cells;
}

// Builds an unsold unit whose serial number, name and seller derive from kode, so a cell found in
// the wrong row is easy to recognise. The price is a QVariant because one test has to store null,
// which shows differently from an empty text. Description, seller address and phone are left out
// and list as empty cells.
QVariantMap Bought(const QString& kode, const QDateTime& day, const QVariant& price,
                   const QString& condition = QStringLiteral("BARU"))
{
    return {{Col::Kode, kode},
            {Col::NomorSeri, QStringLiteral("SN-") + kode},
            {Col::NamaBarang, QStringLiteral("Telepon ") + kode},
            {Col::KondisiBarang, condition},
            {Col::HargaBeli, price},
            {Col::NamaPenjual, QStringLiteral("Penjual ") + kode},
            {Col::TanggalPembelian, day},
            {Col::StatusTerjual, QString::fromLatin1(StatusBelumTerjual)}};
}

// Starts from a bought unit and overwrites the status before adding the sale fields. The purchase
// price is fixed at 100 and differs from the sale price, so a list reading the wrong price column
// is noticed. The buyer's address and phone stay unset.
QVariantMap Sold(const QString& kode, const QDateTime& bought, const QDateTime& sold, const QVariant& price,
                 const QString& condition = QStringLiteral("BARU"))
{
    QVariantMap unit = Bought(kode, bought, QStringLiteral("100"), condition);
    unit[Col::StatusTerjual] = QString::fromLatin1(StatusSudahTerjual);
    unit[Col::HargaJual] = price;
    unit[Col::NamaPembeli] = QStringLiteral("Pembeli ") + kode;
    unit[Col::TanggalPenjualan] = sold;
    return unit;
}

// Sets the start before the end, and the window refills by itself as a picker changes: callers
// read the list straight afterwards without calling IsiLV1. Between the two lines the window
// briefly holds the new start with the old end, so only the state after both counts.
void SetPeriod(ReportFrame* window, const QDate& from, const QDate& to)
{
    window->TxtTanggal1->setDate(from);
    window->TxtTanggal2->setDate(to);
}

// Picks a text of the condition box's list, as a click on it does.
void PickCondition(ReportFrame* window, const QString& text)
{
    // The lookup is exact and minds upper and lower case. A failed ASSERT leaves only this helper,
    // not the calling test, whose own checks then fail on the unchanged list.
    const int index = window->TxtKondisiBarang->findText(text);
    ASSERT_GE(index, 0);
    window->TxtKondisiBarang->setCurrentIndex(index);
    // Setting the index from code does not emit activated, which Qt keeps for a choice made by the
    // user, so the signal is sent by hand.
    Q_EMIT window->TxtKondisiBarang->activated(index);
}

// Adds the removal of the two list windows to the database fixture. A window left loaded would
// carry its period, condition and rows into the next test, because Instance and BringForward hand
// out the window that already exists.
class ListWindows : public ListDatabaseTest {
protected:
    void TearDown() override
    {
        CcPembelian::Unload();
        CcPenjualan::Unload();
        // No event loop runs here to carry out deferred deletions, so they are delivered now. This
        // has to come before the base class's TearDown, so that the windows are gone while the
        // fixture's database is still in place.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ListDatabaseTest::TearDown();
    }
};

} // namespace

// Unit A was bought on the clock's day and B the day before, so the opening period from 9 March to
// 9 March lists A alone, with a total of 1,500. Widening the start to June 2010 brings in B as
// well.
TEST_F(ListWindows, FirstOpeningShowsTodayForEveryConditionFilledByTheActivation)
{
    ASSERT_TRUE(InsertUnit(db(), Bought(QStringLiteral("A"), At(2012, 3, 9), QStringLiteral("1500"))));
    ASSERT_TRUE(InsertUnit(db(), Bought(QStringLiteral("B"), At(2012, 3, 8), QStringLiteral("2000"))));
    TestMainWindow main;

    CcPembelian::BringForward();
    CcPembelian* window = CcPembelian::Peek();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->TxtTanggal1->date(), QDate(2012, 3, 9));
    EXPECT_EQ(window->TxtTanggal2->date(), QDate(2012, 3, 9));
    EXPECT_EQ(window->ConditionText(), QStringLiteral("SEMUA"));
    EXPECT_EQ(window->TxtKondisiBarang->count(), 4);
    EXPECT_EQ(window->LV1->Count(), 1);
    EXPECT_EQ(window->LV1->Cell(0, 1), QStringLiteral("A"));
    EXPECT_EQ(window->TxtHeader->text(), QStringLiteral("TABEL PEMBELIAN"));
    EXPECT_EQ(window->TxtTotalHargaBeli->text(), QStringLiteral("1,500"));
    EXPECT_EQ(window->Label5->text(), QStringLiteral("TOTAL HARGA BELI :"));

    // The date texts for printing hold today from the start and follow the
    // pickers within a tick.
    EXPECT_EQ(window->TxtTgl1->text(), LongDateText(Today()));
    SetPeriod(window, QDate(2010, 6, 4), QDate(2012, 3, 9));
    // The label follows on a timer, so the wait has to run the event loop. Comparing directly
    // after SetPeriod would still find the old text.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->TxtTgl1->text() == QStringLiteral("04 June 2010"); }, 1000));
    EXPECT_EQ(window->TxtTgl2->text(), QStringLiteral("09 March 2012"));
    EXPECT_EQ(window->LV1->Count(), 2);
}

// The two windows share seven leading columns and differ in the last four, which name the other
// party and the price. Both windows come from Instance, so what is checked is their state before
// any activation.
TEST_F(ListWindows, ColumnsOfTheTwins)
{
    // The second title is empty because that column carries the Kode, which the user does not see.
    // It has width 0 and is hidden as well.
    const QStringList common = {QStringLiteral("No"),          QString(),
                                QStringLiteral("Tanggal"),     QStringLiteral("Nomor Seri"),
                                QStringLiteral("Nama Barang"), QStringLiteral("Deskripsi Barang"),
                                QStringLiteral("Kondisi")};
    // Widths are in twips, one per column, in the order of the seven common titles followed by the
    // four party titles.
    const QList<int> widths = {600, 0, 1500, 2000, 3500, 3500, 2000, 2000, 2000, 2000, 2000};
    struct Case {
        UnitListWindow* window;
        QStringList party;
        QString caption;
    } cases[] = {
        {CcPembelian::Instance(),
         {QStringLiteral("Nama Penjual"), QStringLiteral("Alamat Penjual"), QStringLiteral("HP Penjual"),
          QStringLiteral("Harga Beli")},
         QStringLiteral("TABEL PEMBELIAN")},
        {CcPenjualan::Instance(),
         {QStringLiteral("Nama Pembeli"), QStringLiteral("Alamat Pembeli"), QStringLiteral("HP Pembeli"),
          QStringLiteral("Harga Jual")},
         QStringLiteral("TABEL PENJUALAN")},
    };
    for (const Case& c : cases) {
        QStringList titles;
        QList<int> shownWidths;
        for (int column = 0; column < c.window->LV1->ColumnCount(); ++column) {
            titles << c.window->LV1->ColumnTitle(column);
            shownWidths << c.window->LV1->ColumnWidthTwips(column);
        }
        EXPECT_EQ(titles, common + c.party);
        EXPECT_EQ(shownWidths, widths);
        EXPECT_TRUE(c.window->LV1->isColumnHidden(1));
        // Loaded, not yet activated: the design caption and no fill.
        EXPECT_EQ(c.window->TxtHeader->text(), c.caption);
        // A blank here proves that no fill has run, since a fill writes a number even for an empty
        // list, namely 0.
        EXPECT_EQ(c.window->TotalLabel->text(), QStringLiteral(" "));
    }
}

// Follows the same two units through both windows. Rows are ordered by the date each list is
// about, not by insertion: K2, bought on 1 March, comes before K1, bought on 5 March, though K1
// was inserted first. The first cell is the position in the list and not a stored value.
TEST_F(ListWindows, CellsOfAPurchaseAndOfASale)
{
    QVariantMap bought = Bought(QStringLiteral("K1"), At(2012, 3, 5), QStringLiteral("1500000"), QStringLiteral("BEKAS"));
    bought[Col::DeskripsiBarang] = QStringLiteral("hitam, 32GB");
    bought[Col::AlamatPenjual] = QStringLiteral("Jl. Mawar 1");
    bought[Col::NomorHPPenjual] = QStringLiteral("0812");
    ASSERT_TRUE(InsertUnit(db(), bought));
    // A sold unit whose buyer address is null still lists, that cell empty.
    QVariantMap sold = Sold(QStringLiteral("K2"), At(2012, 3, 1), At(2012, 3, 6), QStringLiteral("2100000"));
    sold[Col::NomorHPPembeli] = QStringLiteral("0813");
    ASSERT_TRUE(InsertUnit(db(), sold));

    // Instance does not activate the window, so the rows found here come from the change of dates
    // alone.
    CcPembelian* purchases = CcPembelian::Instance();
    SetPeriod(purchases, QDate(2012, 3, 1), QDate(2012, 3, 31));
    ASSERT_EQ(purchases->LV1->Count(), 2); // sold or not
    EXPECT_EQ(RowCells(purchases->LV1, 0),
              (QStringList{"1", "K2", "01-Mar-2012", "SN-K2", "Telepon K2", "", "BARU", "Penjual K2", "", "", "100"}));
    EXPECT_EQ(RowCells(purchases->LV1, 1),
              (QStringList{"2", "K1", "05-Mar-2012", "SN-K1", "Telepon K1", "hitam, 32GB", "BEKAS", "Penjual K1",
                           "Jl. Mawar 1", "0812", "1,500,000"}));

    CcPenjualan* sales = CcPenjualan::Instance();
    SetPeriod(sales, QDate(2012, 3, 1), QDate(2012, 3, 31));
    // The unit not sold yet has no sale date and never shows.
    ASSERT_EQ(sales->LV1->Count(), 1);
    // The same unit now shows its sale date, its buyer and its sale price, where the purchase list
    // showed 01-Mar-2012, the seller and 100.
    EXPECT_EQ(RowCells(sales->LV1, 0),
              (QStringList{"1", "K2", "06-Mar-2012", "SN-K2", "Telepon K2", "", "BARU", "Pembeli K2", "", "0813",
                           "2,100,000"}));
    EXPECT_EQ(sales->TxtTotalHargaJual->text(), QStringLiteral("2,100,000"));
}

// The prices are different powers of ten, so the total alone tells which units were counted: 10 +
// 100 + 1000 gives 1,110 for 5 to 7 March. The unit bought at 18:45 on the last day must be in,
// and the one from 23:59 on the day before the start must be out.
TEST_F(ListWindows, PeriodIncludesBothDaysWhateverTheTimeOfDay)
{
    ASSERT_TRUE(InsertUnit(db(), Bought(QStringLiteral("before"), At(2012, 3, 4, 23, 59), QStringLiteral("1"))));
    ASSERT_TRUE(InsertUnit(db(), Bought(QStringLiteral("first"), At(2012, 3, 5), QStringLiteral("10"))));
    ASSERT_TRUE(InsertUnit(db(), Bought(QStringLiteral("middle"), At(2012, 3, 6, 12, 0), QStringLiteral("100"))));
    ASSERT_TRUE(InsertUnit(db(), Bought(QStringLiteral("lastLate"), At(2012, 3, 7, 18, 45), QStringLiteral("1000"))));
    ASSERT_TRUE(InsertUnit(db(), Bought(QStringLiteral("after"), At(2012, 3, 8), QStringLiteral("10000"))));

    // One window serves all the cases, so each case also shows that the rows of the one before are
    // cleared, down to the two empty periods at the end.
    CcPembelian* window = CcPembelian::Instance();
    struct Case {
        QDate from, to;
        QStringList kodes;
        QString total;
    } cases[] = {
        {QDate(2012, 3, 5), QDate(2012, 3, 7), {"first", "middle", "lastLate"}, "1,110"},
        {QDate(2012, 3, 7), QDate(2012, 3, 7), {"lastLate"}, "1,000"},
        {QDate(2012, 3, 4), QDate(2012, 3, 4), {"before"}, "1"},
        // A start after the end is taken as it is: nothing in between.
        {QDate(2012, 3, 8), QDate(2012, 3, 5), {}, "0"},
        {QDate(2012, 3, 8), QDate(2012, 3, 7), {}, "0"},
    };
    for (const Case& c : cases) {
        // The start picker is checked afterwards because a start later than the end must stay as
        // set and not be pulled back to the end.
        SetPeriod(window, c.from, c.to);
        EXPECT_EQ(window->TxtTanggal1->date(), c.from);
        EXPECT_EQ(ColumnCells(window->LV1, 1), c.kodes) << c.from.toString().toStdString();
        EXPECT_EQ(window->TxtTotalHargaBeli->text(), c.total);
        EXPECT_EQ(window->TxtHeader->text(), QStringLiteral("TABEL PEMBELIAN"));
    }
}

// Covers three rules that are easily confused: SEMUA, trimmed and in any case, lifts the filter;
// any other text must equal the stored condition apart from upper and lower case; and the title
// names a condition only when it is one of the known ones. With BEK the list is empty and so is
// the title, since part of a condition is not enough.
TEST_F(ListWindows, ConditionFilterAndTitle)
{
    // The units are all sold on 9 March, the day both pickers start with, so the period needs no
    // setting and only the condition decides. The last one is stored with a leading blank, which
    // makes it a different condition from BARU.
    ASSERT_TRUE(InsertUnit(db(), Sold("n", At(2012, 3, 1), At(2012, 3, 9), "1", "BARU")));
    ASSERT_TRUE(InsertUnit(db(), Sold("u", At(2012, 3, 1), At(2012, 3, 9), "10", "BEKAS")));
    ASSERT_TRUE(InsertUnit(db(), Sold("r", At(2012, 3, 1), At(2012, 3, 9), "100", "REKONDISI")));
    ASSERT_TRUE(InsertUnit(db(), Sold("q", At(2012, 3, 1), At(2012, 3, 9), "1000", "O'Brien")));
    ASSERT_TRUE(InsertUnit(db(), Sold("s", At(2012, 3, 1), At(2012, 3, 9), "10000", " BARU")));

    CcPenjualan* window = CcPenjualan::Instance();
    struct Case {
        QString typed;
        QStringList kodes;
        QString title;
    } cases[] = {
        {"SEMUA", {"n", "u", "r", "q", "s"}, "TABEL PENJUALAN"},
        {"  Semua ", {"n", "u", "r", "q", "s"}, "TABEL PENJUALAN"},
        {"BARU", {"n"}, "TABEL PENJUALAN BARANG BARU"},
        {"bekas", {"u"}, "TABEL PENJUALAN BARANG BEKAS"},
        {"Rekondisi", {"r"}, "TABEL PENJUALAN BARANG REKONDISI"},
        // The title reads the trimmed text, the filter the text as typed.
        {" BARU", {"s"}, "TABEL PENJUALAN BARANG BARU"},
        {"BARU ", {}, "TABEL PENJUALAN BARANG BARU"},
        {"BEK", {}, ""},
        // A quote is an ordinary character of the value.
        {"O'Brien", {"q"}, ""},
        {"x' OR '1'='1", {}, ""},
        {"", {}, ""},
    };
    for (const Case& c : cases) {
        window->TxtKondisiBarang->setEditText(c.typed);
        // The fill is asked for directly, so this test does not depend on how the box reports a
        // change made from code. Typing by key is tested separately.
        window->IsiLV1();
        EXPECT_EQ(ColumnCells(window->LV1, 1), c.kodes) << c.typed.toStdString();
        EXPECT_EQ(window->TxtHeader->text(), c.title) << c.typed.toStdString();
        // The expected list has as many copies of the sale date as there are units, so it is empty
        // where no unit matches, and a left-over row would show up.
        EXPECT_EQ(ColumnCells(window->LV1, 2), QStringList(c.kodes.size(), QStringLiteral("09-Mar-2012")));
    }
}

// The total adds the rounded amounts in the cells and not the stored texts, so that a clerk adding
// up the column arrives at the same figure. A half is rounded away from zero: 12.5 shows as 13 and
// -0.5 as -1. Two units at 12.5 therefore add 26 and not 25.
TEST_F(ListWindows, TotalIsTheSumOfThePriceCellsShown)
{
    // Digits alone (with leading zeros, up to the fifteen read as a whole
    // number and one past them) and the texts that only read as an amount.
    const char* prices[] = {"1500",       "1 500",      "abc",     "12.5",
                            "12.5",       "-0.5",       "1000000000", "1000000000",
                            "1000000000", "0001500",    "",        "000000000000007",
                            "0000000000000007"};
    int n = 0;
    for (const char* price : prices) {
        // The row's number doubles as its minute. The list is ordered by date and time, so this
        // keeps the rows in the order of the array and lets the cells be compared by position.
        ++n;
        ASSERT_TRUE(InsertUnit(db(), Bought(QStringLiteral("P%1").arg(n), At(2012, 3, 9, 0, n),
                                            QString::fromLatin1(price))));
    }
    ++n;
    // A null price gives an empty cell, whereas the empty text above gives 0. Neither changes the
    // total.
    ASSERT_TRUE(InsertUnit(db(), Bought(QStringLiteral("P%1").arg(n), At(2012, 3, 9, 0, n), QVariant())));

    CcPembelian* window = CcPembelian::Instance();
    window->IsiLV1();
    // The small amounts come to 4,539: three times 1,500, twice 13, twice 7, less 1. The three
    // prices of 1,000,000,000 supply the rest of the total.
    const QStringList cells = ColumnCells(window->LV1, 10);
    EXPECT_EQ(cells, (QStringList{"1,500", "1,500", "0", "13", "13", "-1", "1,000,000,000", "1,000,000,000",
                                  "1,000,000,000", "1,500", "0", "7", "7", ""}));
    // Past the 32-bit range, and each half as its cell shows it.
    EXPECT_EQ(window->TxtTotalHargaBeli->text(), QStringLiteral("3,000,004,539"));
    EXPECT_EQ(ColumnCells(window->LV1, 0), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11",
                                                        "12", "13", "14"}));
}

// A price shown on an earlier row is shown again from that row's cell: many
// distinct prices, each on rows far apart, amid prices that are not whole
// numbers, through a refill of the same window.
TEST_F(ListWindows, PricesSeenBeforeShowAsOnTheirFirstRow)
{
    // The index wraps around after this many units, so a whole price comes back 300 rows later:
    // units 3, 303 and 603 all cost 1750.
    constexpr int Distinct = 300;
    const auto priceOf = [](int n) {
        // Every seventh price ends in .5 and takes the other way of being read. Unit 7 costs 7.5,
        // unit 8 costs 1000 + 8 * 250 = 3000.
        return n % 7 == 0 ? QStringLiteral("%1.5").arg(n) : QString::number(1000 + n % Distinct * 250);
    };
    QStringList expected;
    qint64 total = 0;
    // One transaction around the 900 inserts spares a commit for each of them. It has to be closed
    // before the window reads.
    db().transaction();
    for (int n = 0; n < 3 * Distinct; ++n) {
        // Hour and minute are made from n, so the rows sort in the order of insertion. The last
        // one, 899, falls at 14:59 and is still on the day the pickers show.
        ASSERT_TRUE(InsertUnit(db(), Bought(QStringLiteral("P%1").arg(n), At(2012, 3, 9, n / 60, n % 60), priceOf(n))));
        // Works out the amount apart from the window's code: n.5 rounds up to n + 1, so 7.5 must
        // show as 8, and whole prices show unchanged.
        const qint64 shown = n % 7 == 0 ? n + 1 : 1000 + n % Distinct * 250;
        expected << QLocale(QLocale::English).toString(shown);
        total += shown;
    }
    db().commit();

    CcPembelian* window = CcPembelian::Instance();
    // The second fill must neither add to the first total nor show a price remembered for a row
    // that has since been replaced.
    for (int fill = 0; fill < 2; ++fill) {
        window->IsiLV1();
        EXPECT_EQ(ColumnCells(window->LV1, 10), expected);
        EXPECT_EQ(window->TxtTotalHargaBeli->text(), QLocale(QLocale::English).toString(total));
    }
}

// The unit with condition B is there for the first letter: if the box completed B to one of its
// own entries, the filter would no longer be B and that unit would be missing from the list.
TEST_F(ListWindows, TypingInTheConditionBoxRefillsAtEveryLetterAndKeepsTheFocus)
{
    ASSERT_TRUE(InsertUnit(db(), Bought("n", At(2012, 3, 9), "1", "BARU")));
    ASSERT_TRUE(InsertUnit(db(), Bought("u", At(2012, 3, 9), "10", "BEKAS")));
    ASSERT_TRUE(InsertUnit(db(), Bought("b", At(2012, 3, 9), "100", "B")));
    TestMainWindow main;
    CcPembelian::BringForward();
    CcPembelian* window = CcPembelian::Peek();
    ASSERT_EQ(window->LV1->Count(), 3);
    main.area()->activateWindow();
    // Key events and focus checks need an active window, and activation arrives through the event
    // loop, so it has to be waited for.
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.area()));
    QLineEdit* box = window->TxtKondisiBarang->lineEdit();
    box->setFocus();
    ASSERT_TRUE(box->hasFocus());
    // With the whole text selected the first key replaces SEMUA. Otherwise the letters would be
    // added to it.
    box->selectAll();

    struct Step {
        char key;
        QStringList kodes;
        QString title;
    } steps[] = {
        {'B', {"b"}, ""},
        {'E', {}, ""},
        {'K', {}, ""},
        {'A', {}, ""},
        {'S', {"u"}, "TABEL PEMBELIAN BARANG BEKAS"},
    };
    for (const Step& step : steps) {
        QTest::keyClick(box, step.key);
        EXPECT_EQ(ColumnCells(window->LV1, 1), step.kodes) << box->text().toStdString();
        EXPECT_EQ(window->TxtHeader->text(), step.title);
        // A refill that moved the focus would send the clerk's next letter elsewhere, so it is
        // checked after every key, as is the print button.
        EXPECT_TRUE(box->hasFocus());
        EXPECT_FALSE(window->CmdCetak->hasFocus());
    }
    EXPECT_EQ(box->text(), QStringLiteral("BEKAS"));
    // The texts typed on the way do not become entries of the box.
    EXPECT_EQ(window->TxtKondisiBarang->count(), 4);

    // Picking from the list refills as well.
    PickCondition(window, QStringLiteral("BARU"));
    EXPECT_EQ(ColumnCells(window->LV1, 1), QStringList{"n"});
    EXPECT_EQ(window->TxtHeader->text(), QStringLiteral("TABEL PEMBELIAN BARANG BARU"));
}

// The purchases of 31 December at 23:00 and 1 February lie just outside January, so only 10 + 100
// = 110 may remain. The dates are far from the clock's day, which means that nothing is listed
// unless both boxes take the typed date.
TEST_F(ListWindows, APeriodTypedIntoBothDateBoxesFiltersTheList)
{
    ASSERT_TRUE(InsertUnit(db(), Bought("dec", At(2025, 12, 31, 23, 0), "1")));
    ASSERT_TRUE(InsertUnit(db(), Bought("jan1", At(2026, 1, 1, 8, 0), "10")));
    ASSERT_TRUE(InsertUnit(db(), Bought("jan31", At(2026, 1, 31, 20, 0), "100")));
    ASSERT_TRUE(InsertUnit(db(), Bought("feb", At(2026, 2, 1), "1000")));
    TestMainWindow main;
    CcPembelian::BringForward();
    CcPembelian* window = CcPembelian::Peek();
    main.area()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.area()));

    // The clerk comes round to the first date box by Tab and types the days
    // over what the boxes show, section by section, without deleting first.
    window->CmdKeluar->setFocus();
    // Tab from the close button wraps round to the first date box, so this also fixes the tab
    // order. The keys go to whatever has the focus, as they would from a real keyboard.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(window->TxtTanggal1->hasFocus()) << QApplication::focusWidget()->objectName().toStdString();
    // Eight digits without separators: the box has to move on by itself from day to month to year,
    // giving 1 January 2026.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("01012026"));
    EXPECT_EQ(window->TxtTanggal1->date(), QDate(2026, 1, 1));
    // A single Tab after the year must leave the first box and enter the second.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(window->TxtTanggal2->hasFocus()) << QApplication::focusWidget()->objectName().toStdString();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("31012026"));
    EXPECT_EQ(window->TxtTanggal2->date(), QDate(2026, 1, 31));
    EXPECT_EQ(ColumnCells(window->LV1, 1), (QStringList{"jan1", "jan31"}));
    EXPECT_EQ(window->TxtTotalHargaBeli->text(), QStringLiteral("110"));
    EXPECT_TRUE(window->TxtTanggal2->hasFocus());
}

TEST_F(ListWindows, ADateTypedAfterAClickAtTheDayReplacesTheShownDate)
{
    // A clerk clicks into a period box at its day and types the whole date,
    // as he would after Tab, in every window that asks for a period.
    const struct {
        const char* window;
        // The windows are opened one at a time, each when its turn comes. The casts give the three
        // lambdas one return type, so that the loop can use the pickers of their common base.
        std::function<ReportFrame*()> open;
    } windows[] = {
        {"CcPembelian", [] { CcPembelian::BringForward(); return static_cast<ReportFrame*>(CcPembelian::Peek()); }},
        {"CcPenjualan", [] { CcPenjualan::BringForward(); return static_cast<ReportFrame*>(CcPenjualan::Peek()); }},
        {"EeLaporanLabaRugi",
         [] { EeLaporanLabaRugi::BringForward(); return static_cast<ReportFrame*>(EeLaporanLabaRugi::Instance()); }},
    };
    TestMainWindow main;
    main.area()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.area()));
    for (const auto& w : windows) {
        SCOPED_TRACE(w.window);
        ReportFrame* window = w.open();
        ASSERT_TRUE(window);
        const struct {
            QDateEdit* box;
            const char* typed;
            QDate taken;
        } boxes[] = {{window->TxtTanggal1, "01012026", QDate(2026, 1, 1)},
                     {window->TxtTanggal2, "31012026", QDate(2026, 1, 31)}};
        for (const auto& b : boxes) {
            SCOPED_TRACE(b.box == window->TxtTanggal1 ? "TxtTanggal1" : "TxtTanggal2");
            // A date box takes its mouse clicks in the line edit inside it, so that child is the
            // target, and its font gives the width of a digit.
            auto* editor = b.box->findChild<QLineEdit*>();
            ASSERT_TRUE(editor);
            // The middle of the day's two digits.
            const QPoint day(editor->contentsRect().left() + 2 + editor->fontMetrics().horizontalAdvance(u'0'),
                             editor->height() / 2);
            // The click leaves the cursor between two digits of the day. Typing must still replace
            // the whole date and not insert digits at that place.
            QTest::mouseClick(editor, Qt::LeftButton, {}, day);
            ASSERT_TRUE(b.box->hasFocus());
            QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(b.typed));
            EXPECT_EQ(b.box->date(), b.taken) << b.box->text().toStdString();
        }
    }
}

// A list is read again when its window is activated. The unit inserted while the sales window is
// in front stays out of sight until BringForward returns to the purchases. Saving through the
// entry window is the exception and updates the list at once.
TEST_F(ListWindows, ComingBackToTheWindowShowsRowsSavedMeanwhile)
{
    TestMainWindow main;
    CcPembelian::BringForward();
    CcPembelian* purchases = CcPembelian::Peek();
    EXPECT_EQ(purchases->LV1->Count(), 0);
    CcPenjualan::BringForward();
    ASSERT_TRUE(InsertUnit(db(), Bought("new", At(2012, 3, 9), "700")));
    EXPECT_EQ(purchases->LV1->Count(), 0);
    CcPembelian::BringForward();
    EXPECT_EQ(ColumnCells(purchases->LV1, 1), QStringList{"new"});
    EXPECT_EQ(purchases->TxtTotalHargaBeli->text(), QStringLiteral("700"));

    // A purchase saved through its entry window shows in the list at once,
    // with the list still where it was.
    ScriptedMessageBox messages;
    // The answer must be waiting before the save button is clicked, because the message is
    // answered during the click.
    messages.answer(MsgAnswer::Yes);
    CcPembelianInput::ShowWindow();
    CcPembelianInput* entry = CcPembelianInput::Peek();
    entry->show();
    entry->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(entry));
    const auto typeInto = [](QWidget* box, const QString& text) {
        box->setFocus();
        QTest::keyClicks(box, text);
    };
    typeInto(entry->TxtNomorSeri, QStringLiteral("IMEI-77"));
    typeInto(entry->TxtNamaBarang, QStringLiteral("Nokia 3310"));
    typeInto(entry->TxtKondisiBarang, QStringLiteral("BARU"));
    typeInto(entry->TxtHargaBeli, QStringLiteral("300"));
    QTest::mouseClick(entry->CmdSimpan, Qt::LeftButton);
    // Two messages are expected in all, and the last one reports the success. The texts are joined
    // into the failure output, so an unexpected message can be read there.
    ASSERT_EQ(messages.count(), 2) << messages.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(messages.last().text, QStringLiteral("Pencatatan transaksi pembelian barang berhasil disimpan ! "));
    // The new Kode is made of the clock's date and time and the serial number, here 9 March 2012,
    // 10:30:00 and IMEI-77. Its time of day also places it after the unit saved before it.
    EXPECT_EQ(ColumnCells(purchases->LV1, 1), (QStringList{"new", "20120309-103000-IMEI-77"}));
    EXPECT_EQ(RowCells(purchases->LV1, 1), (QStringList{"2", "20120309-103000-IMEI-77", "09-Mar-2012", "IMEI-77",
                                                        "Nokia 3310", "", "BARU", "", "", "", "300"}));
    // The earlier 700 and the new 300 together.
    EXPECT_EQ(purchases->TxtTotalHargaBeli->text(), QStringLiteral("1,000"));
    entry->close();
}

// Changes the period, the condition and the title before closing, so that any of them surviving
// into the next opening would be seen.
TEST_F(ListWindows, CloseBringsTheDesktopForwardAndTheNextOpeningStartsAfresh)
{
    TestMainWindow main;
    CcPenjualan::BringForward();
    CcPenjualan* window = CcPenjualan::Peek();
    SetPeriod(window, QDate(2011, 1, 1), QDate(2011, 12, 31));
    window->TxtKondisiBarang->setEditText(QStringLiteral("BEKAS"));
    window->IsiLV1();
    EXPECT_EQ(window->TxtHeader->text(), QStringLiteral("TABEL PENJUALAN BARANG BEKAS"));

    QTest::mouseClick(window->CmdKeluar, Qt::LeftButton);
    EXPECT_EQ(main.desktopShown, 1);
    // The class lets go of its window at once, while the widget itself is deleted later.
    // Delivering the deferred deletions is therefore needed before the area can be found empty.
    EXPECT_EQ(CcPenjualan::Peek(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(main.area()->subWindowList().isEmpty());

    CcPenjualan::BringForward();
    // The pointer from before the close is no longer valid and has to be fetched again.
    window = CcPenjualan::Peek();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->TxtTanggal1->date(), QDate(2012, 3, 9));
    EXPECT_EQ(window->TxtTanggal2->date(), QDate(2012, 3, 9));
    EXPECT_EQ(window->ConditionText(), QStringLiteral("SEMUA"));
    EXPECT_EQ(window->TxtHeader->text(), QStringLiteral("TABEL PENJUALAN"));
    EXPECT_EQ(window->LV1->ColumnCount(), 11);
}

// The list keeps its top left corner and grows with the window, while the buttons keep their
// distance from the bottom edge. At 15000 by 9000 twips the list measures 14500 by 5900 and the
// buttons stand at 8000.
TEST_F(ListWindows, LayoutFollowsTheWindowSize)
{
    CcPembelian* window = CcPembelian::Instance();
    // Qt holds back resize events for a hidden widget, so the window must be visible for its
    // layout to follow.
    window->show();
    window->resize(Twips(15000), Twips(9000));
    EXPECT_EQ(window->LV1->geometry(), TwipsRect(120, 1920, 15000 - 500, 9000 - 3100));
    EXPECT_EQ(window->CmdKeluar->pos(), QPoint(Twips(15000 - 1600), Twips(9000 - 1000)));
    EXPECT_EQ(window->CmdCetak->pos(), QPoint(Twips(4560), Twips(9000 - 1000)));

    // Too low for the list: it keeps its height, the buttons still follow.
    window->resize(Twips(12000), Twips(3000));
    EXPECT_EQ(window->LV1->geometry(), TwipsRect(120, 1920, 12000 - 500, 9000 - 3100));
    EXPECT_EQ(window->CmdKeluar->pos(), QPoint(Twips(12000 - 1600), Twips(2000)));
    EXPECT_EQ(window->CmdCetak->pos(), QPoint(Twips(4560), Twips(2000)));
}

TEST_F(ListWindows, AWindowWithoutADatabaseOpensAndSaysItsListCouldNotBeFilled)
{
    ASSERT_TRUE(InsertUnit(db(), Bought("a", At(2012, 3, 9), "5")));
    // Open connections are closed first, so that the window has to connect anew with the path set
    // next and cannot read the unit just inserted.
    CloseDatabaseConnections();
    Globals::AccessDatabasePath = m_folder->file(QStringLiteral("missing.db"));
    TestMainWindow main;
    ScriptedMessageBox messages;
    CcPembelian::BringForward();
    CcPembelian* window = CcPembelian::Peek();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->LV1->Count(), 0);
    EXPECT_EQ(window->TxtTotalHargaBeli->text(), QStringLiteral("0"));
    EXPECT_EQ(window->TxtHeader->text(), QStringLiteral("TABEL PEMBELIAN"));
    EXPECT_EQ(window->TxtTanggal1->date(), QDate(2012, 3, 9));
    // The whole opening brings up a single message. The window still opens, with today's date, its
    // title and a total of 0.
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text,
              QStringLiteral("Data tidak bisa dibaca dari database, daftar tidak bisa diisi. Silakan coba lagi. "));
    EXPECT_EQ(messages.last().icon, MsgIcon::Exclamation);
}

// What is printed comes from the window and not from the database: the rows in the list, the
// title, the total and the date labels.
TEST_F(ListWindows, PrintButtonPrintsWhatTheWindowShows)
{
    ASSERT_TRUE(InsertUnit(db(), Sold("x", At(2012, 3, 1), At(2012, 3, 9), "2500000", "BEKAS")));
    ASSERT_TRUE(InsertUnit(db(), Sold("y", At(2012, 3, 2), At(2012, 3, 9), "750000", "BEKAS")));
    Globals::CurrentOperatorName = QStringLiteral("Budi");
    RecordingPrintService printer;
    TestMainWindow main;
    CcPenjualan::BringForward();
    CcPenjualan* window = CcPenjualan::Peek();
    PickCondition(window, QStringLiteral("BEKAS"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->TxtTgl2->text() == QStringLiteral("09 March 2012"); }, 1000));

    const PrintedTableData shown = window->PrintedTable();
    EXPECT_EQ(shown.kind, PrintedTableKind::Penjualan);
    EXPECT_EQ(shown.title, QStringLiteral("TABEL PENJUALAN BARANG BEKAS"));
    EXPECT_EQ(shown.startDate, QStringLiteral("09 March 2012"));
    EXPECT_EQ(shown.endDate, QStringLiteral("09 March 2012"));
    EXPECT_EQ(shown.total, QStringLiteral("3,250,000"));
    EXPECT_EQ(shown.operatorName, QStringLiteral("Budi"));
    // The count is asserted and not just expected, because the lines below index the second row.
    ASSERT_EQ(shown.rows.size(), 2u);
    EXPECT_EQ(shown.rows[1].nomorSeri, QStringLiteral("SN-y"));
    EXPECT_EQ(shown.rows[1].pihak, QStringLiteral("Pembeli y"));
    EXPECT_EQ(shown.rows[1].harga, QStringLiteral("750,000"));

    // The button prints at once, without refreshing the list first.
    ASSERT_TRUE(InsertUnit(db(), Sold("z", At(2012, 3, 3), At(2012, 3, 9), "1", "BEKAS")));
    // The third unit would have raised the total to 3,250,001. The page must still carry 3,250,000
    // and lack its serial number, and the list keeps two rows.
    QTest::mouseClick(window->CmdCetak, Qt::LeftButton);
    ASSERT_EQ(printer.documentCount(), 1);
    const QString page = printer.last().page(0).join(QLatin1Char('\n'));
    EXPECT_TRUE(page.contains(QStringLiteral("TABEL PENJUALAN BARANG BEKAS"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("3,250,000")));
    EXPECT_FALSE(page.contains(QStringLiteral("SN-z")));
    EXPECT_EQ(window->LV1->Count(), 2);
}

// Needs neither window nor database, since the statement is built by a static function from the
// list kind, the dialect, the period and the typed condition.
TEST(ListStatement, ValuesAreBoundNeverWrittenIntoTheStatement)
{
    // The leading blank shows that the condition is bound exactly as typed, and the quotes show
    // that they do not end up in the statement text.
    const QString typed = QStringLiteral(" x' OR '1'='1");
    const ListStatement statement = UnitListWindow::Statement(UnitListKind::Sales(), SqlDialect::sqlite(),
                                                              QDate(2012, 3, 9), QDate(2012, 3, 10), typed);
    EXPECT_EQ(statement.sql,
              QStringLiteral("SELECT \"Kode\", \"TanggalPenjualan\", \"NomorSeri\", \"NamaBarang\", "
                             "\"DeskripsiBarang\", \"KondisiBarang\", \"NamaPembeli\", \"AlamatPembeli\", "
                             "\"NomorHPPembeli\", \"HargaJual\" FROM \"TRANSAKSIJUALBELI\" WHERE "
                             "\"TanggalPenjualan\" >= ? AND \"TanggalPenjualan\" < ? AND \"KondisiBarang\" = ? "
                             "ORDER BY \"TanggalPenjualan\""));
    // The last day is bound as the day after it and compared with less than, so 10 March becomes
    // 2012-03-11 and sales at any hour of the 10th are included.
    EXPECT_EQ(statement.values, (QVariantList{QStringLiteral("2012-03-09"), QStringLiteral("2012-03-11"), typed}));
    // SEMUA is recognised here too despite blanks and small letters, which leaves the two dates as
    // the only values and no condition in the statement.
    EXPECT_EQ(UnitListWindow::Statement(UnitListKind::Purchases(), SqlDialect::mysql(), QDate(2012, 3, 9),
                                        QDate(2012, 3, 9), QStringLiteral(" semua "))
                  .values.size(),
              2);
}
