/*
 * Checks the report of profit and loss on sold units, from the arithmetic of one unit to the
 * printed page. CostsOfUnit turns stored texts into a total cost, and ProfitOfUnit turns sale
 * price and cost into a rounded profit, a position and its colours. The window tests store units
 * and compare the list for a period and a condition with those results. PrintedReport passes the
 * shown texts to CetakLabaRugi, whose lines and colours are compared with HeadLines and
 * BlockLines. The last two tests write a real PDF and read from a MySQL server, and put back the
 * global state they change.
 */
#include "unitreportfixture.h"

#include "foundation/amount.h"
#include "foundation/globals.h"
#include "platform/printcanvas.h"
#include "platform/pushbutton.h"
#include "platform/twips.h"
#include "reports/printedlabarugi.h"
#include "reports/reportprinting.h"
#include "reports/unitprofit.h"
#include "support/pdftext.h"
#include "support/scripted.h"

#include <QDateEdit>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Blue marks a profit and red a loss, in the list and on paper. Black is for paper only: a unit
// that breaks even has an invalid colour in the list, which leaves the list's own.
const QColor Blue(0, 0, 255);
const QColor Red(255, 0, 0);
const QColor Black(0, 0, 0);

// Reads the five kinds of cost, their overall sum, the sales and the profit.
// PrintedLabaRugiData::totals keeps the same order, which lets the two be compared as plain lists.
QStringList Totals(const EeLaporanLabaRugi* window)
{
    return {window->TxtTotalHargaBeli->text(),        window->TxtTotalBiayaSparePart->text(),
            window->TxtTotalBiayaService->text(),     window->TxtTotalBiayaNilaiTambah->text(),
            window->TxtTotalBiayaLainLain->text(),    window->TxtTotalSeluruhBiaya->text(),
            window->TxtTotalHargaJual->text(),        window->TxtTotalLaba->text()};
}

// Changing a date is enough to refill the list, and several tests rely on that without calling
// IsiLV1. As the dates are set one after the other, the period may for a moment begin after it
// ends, which simply lists nothing.
void SetPeriod(EeLaporanLabaRugi* window, const QDate& from, const QDate& to)
{
    window->TxtTanggal1->setDate(from);
    window->TxtTanggal2->setDate(to);
}

// Adds only a suite name to UnitReportWindows, so that these tests can be told from those of the
// unsold stock.
class LabaRugiWindow : public UnitReportWindows {};

} // namespace

TEST(UnitProfit, ProfitPositionAndColourOfASoldUnit)
{
    // The position and the colours follow the rounded profit, not the exact one: 1000 - 999.6 =
    // 0.4 rounds to 0 and counts as breaking even, while 1000 - 999.4 = 0.6 is a profit of 1.
    struct Case {
        double hargaJual;
        double seluruhBiaya;
        // The two ends of 64 bits are not alike. A profit of 2^63 is one more than the largest
        // qint64 and gives none, while -2^63 is exactly the smallest and is kept.
        // 9223372036854774784 is 2^63 - 1024, the largest double below 2^63.
        std::optional<qint64> laba; // none: beyond 64 bits
        QString posisi;
        QColor listColour; // invalid: the list's own colour
        QColor printColour;
    } cases[] = {
        // A half goes to the even neighbour.
        {1000, 997.5, 2, "LABA", Blue, Blue},
        {1000, 996.5, 4, "LABA", Blue, Blue},
        {1000, 1000, 0, "=", QColor(), Black},
        {1000, 1500, -500, "RUGI", Red, Red},
        {1000, 1002.5, -2, "RUGI", Red, Red},
        {1000, 1003.5, -4, "RUGI", Red, Red},
        {1000, 999.6, 0, "=", QColor(), Black},
        {1000, 999.4, 1, "LABA", Blue, Blue},
        // Past the 32-bit range, either way.
        {5000000000.0, 100, 4999999900LL, "LABA", Blue, Blue},
        {0, 3000000000.0, -3000000000LL, "RUGI", Red, Red},
        // At the edges of 64 bits, and beyond them only the position.
        {9223372036854774784.0, 0, 9223372036854774784LL, "LABA", Blue, Blue},
        {0, 9223372036854775808.0, std::numeric_limits<qint64>::min(), "RUGI", Red, Red},
        {9223372036854775808.0, 0, std::nullopt, "LABA", Blue, Blue},
        {1e20, 100, std::nullopt, "LABA", Blue, Blue},
        {0, 1e300, std::nullopt, "RUGI", Red, Red},
        {5000, std::numeric_limits<double>::infinity(), std::nullopt, "RUGI", Red, Red},
    };
    for (const Case& c : cases) {
        // Puts the two amounts into the message of a failed check; four checks run for each pair,
        // and without them the case could not be told.
        SCOPED_TRACE(testing::Message() << c.hargaJual << " - " << c.seluruhBiaya);
        const UnitProfit profit = ProfitOfUnit(c.hargaJual, c.seluruhBiaya);
        EXPECT_EQ(profit.laba, c.laba);
        EXPECT_EQ(profit.posisi, c.posisi);
        EXPECT_EQ(profit.listColour, c.listColour);
        EXPECT_EQ(profit.printColour, c.printColour);
    }
    // Cells show the profit in plain digits without grouping; commas appear only in totals and on
    // paper.
    EXPECT_EQ(ProfitText(-500), QStringLiteral("-500"));
    EXPECT_EQ(ProfitText(4999999900LL), QStringLiteral("4999999900"));
    EXPECT_EQ(ProfitText(std::nullopt), QStringLiteral("terlalu besar"));
    // Halves go to the even neighbour on both sides of zero. Totals are rounded differently, with
    // 1234.5 shown as 1,235 and not 1,234, so the two ways of rounding must not be exchanged.
    for (const auto& [value, rounded] : std::vector<std::pair<double, double>>{
             {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {-0.5, 0}, {1.49, 1}, {-1.51, -2}})
        EXPECT_EQ(RoundHalfEven(value), rounded) << value;
}

TEST(UnitProfit, CostsAreReadFromTheStoredTextsAndAddedInOrder)
{
    struct Case {
        QString stored;
        double amount;
    } cases[] = {
        {"1500abc", 1500}, {"1 500", 1500}, {"abc", 0}, {"1.5E+3", 1500},
        {"1,500", 1},      {"", 0},         {"1000.5", 1000.5}, {"-250", -250},
    };
    for (const Case& c : cases) {
        // Only the price is given and the four empty texts count as 0, so the total cost has to
        // equal the price as read. In "1 500" the blank is passed over, but in "1,500" the comma
        // ends the number and leaves 1.
        const UnitCosts costs = CostsOfUnit(StoredCosts{c.stored, {}, {}, {}, {}});
        EXPECT_EQ(costs.hargaBeli, c.amount) << c.stored.toStdString();
        EXPECT_EQ(costs.seluruhBiaya, c.amount) << c.stored.toStdString();
    }
    const UnitCosts all = CostsOfUnit(StoredCosts{"1000000", "50000", "25000.5", "0", "10000"});
    EXPECT_EQ(all.biayaService, 25000.5);
    EXPECT_EQ(all.seluruhBiayaText, QStringLiteral("1085000.5"));
    EXPECT_EQ(all.seluruhBiaya, 1085000.5);
    // The cell shows no binary noise, and the total is taken as it shows.
    const UnitCosts tenths = CostsOfUnit(0.1, 0.2, 0, 0, 0);
    // In binary 0.1 + 0.2 is 0.30000000000000004. The text drops that tail and the number agrees
    // with the text, so later sums add what the reader sees.
    EXPECT_EQ(tenths.seluruhBiayaText, QStringLiteral("0.3"));
    EXPECT_EQ(tenths.seluruhBiaya, 0.3);
    // Costs that add up beyond any number are too large, never 0.
    const UnitCosts over = CostsOfUnit(1, 1e308, 1e308, 0, 0);
    EXPECT_EQ(over.seluruhBiayaText, QStringLiteral("terlalu besar"));
    // The number stays infinite beside its words, so a profit worked out from it is still a loss
    // and a sum that includes it is too large as well.
    EXPECT_EQ(over.seluruhBiaya, std::numeric_limits<double>::infinity());
}

// TotalCostText writes into a buffer of the caller and gives back the length and the number, while
// CostsOfUnit returns both in its result. The two have to agree to the last character, so a change
// in how one writes a total cost must be made in the other.
TEST(UnitProfit, TotalCostTextWritesWhatCostsOfUnitWrites)
{
    const auto check = [](double sum) {
        const UnitCosts costs = CostsOfUnit(sum, 0, 0, 0, 0);
        char text[TotalCostTextBytes];
        // Starts at a number that none of the sums below has, so a call that leaves value
        // untouched is noticed.
        double value = -1;
        const qsizetype length = TotalCostText(sum, text, value);
        EXPECT_EQ(QString::fromLatin1(text, length), costs.seluruhBiayaText) << sum;
        // NaN is not equal even to itself, so comparing the two numbers would fail although both
        // are right.
        if (std::isnan(sum)) {
            EXPECT_TRUE(std::isnan(value) && std::isnan(costs.seluruhBiaya));
        } else {
            EXPECT_EQ(value, costs.seluruhBiaya) << sum;
        }
        // A negative zero equals 0 in a comparison, so its sign has to be asked for separately.
        // The sum -0.0 must come out as a plain 0.
        EXPECT_FALSE(std::signbit(value) && value == 0) << sum;
    };
    // The fixed sums sit where writing a double is most delicate: whole numbers of fifteen and
    // sixteen digits, fractions with up to fifteen significant digits and more, the smallest
    // normal and subnormal values, the largest finite one, and the values that are not finite.
    for (const double sum : {0.0, -0.0, 0.3, 1085000.5, -250.25, 999999999999999.0, 1e15, 1000000000000001.0,
                             123456789012345.67, 1234567890123.45, 12345678901234.56, 0.000123, 1e-300,
                             2.2250738585072014e-308, 1e-310, 5e-324, -1e-7, 1e300, -1.7976931348623157e308,
                             std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
        check(sum);
    // Sums of amounts as they are stored, whole and with one or two decimals.
    quint64 seed = 12345;
    // The fixed seed gives the same 20000 sums on each run, so a failure can be repeated. The
    // shift leaves 44 bits for the cents, which makes amounts of up to about 175.9 thousand
    // million. The added tenths, from 0 to 0.6, bring in the kind of binary tail seen in 0.1 +
    // 0.2.
    for (int i = 0; i < 20000; ++i) {
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        const double cents = double(qint64(seed >> 20) % 100000000000000LL) / 100.0;
        check(cents + double(i % 7) * 0.1);
    }
}

// Instance alone does not fill the list. The totals still hold a blank and the title is the one of
// the design, LAPORAN LABA/ RUGI, which the first fill replaces by LAPORAN LABA/RUGI PENJUALAN.
TEST_F(LabaRugiWindow, ColumnsAndDesignBeforeTheFirstFill)
{
    EeLaporanLabaRugi* window = EeLaporanLabaRugi::Instance();
    EXPECT_EQ(ColumnTitles(window->LV1),
              (QStringList{"No", "NomorSeri", "NamaBarang", "KondisiBarang", "DeskripsiBarang", "HargaBeli", "Penjual",
                           "TanggalPembelian", "NamaSparePart", "BiayaSparePart", "NamaService", "BiayaService",
                           "NamaNilaiTambah", "BiayaNilaiTambah", "NamaLainlain", "BiayaLainlain", "HargaJual",
                           "Pembeli", "TanggalPenjualan", "StatusTerjual", "Seluruh Biaya", "Laba", "Posisi"}));
    EXPECT_EQ(window->LV1->ColumnWidthTwips(0), 800);
    for (int column = 1; column < 23; ++column)
        EXPECT_EQ(window->LV1->ColumnWidthTwips(column), 1500);
    EXPECT_EQ(window->TxtHeader->text(), QStringLiteral("LAPORAN LABA/ RUGI"));
    EXPECT_EQ(Totals(window), QStringList(8, QStringLiteral(" ")));
    EXPECT_EQ(window->TxtTotalLaba->pos(), QPoint(Twips(13320), Twips(1680)));
    EXPECT_EQ(window->TxtTotalHargaBeli->pos(), QPoint(Twips(13320), 0));
    EXPECT_EQ(window->TxtKondisiBarang->geometry(), TwipsRect(4560, 1440, 2055, 360));
    // Both dates start at the day the tests take as today. Units sold on 9 March 2012 are
    // therefore listed without setting a period, as many tests below assume.
    EXPECT_EQ(window->TxtTanggal1->date(), QDate(2012, 3, 9));
    EXPECT_EQ(window->TxtTanggal2->date(), QDate(2012, 3, 9));
}

TEST_F(LabaRugiWindow, CellsColoursAndTotalsOfTheSoldUnits)
{
    QVariantMap a = WithCosts(SoldUnit("A", At(2012, 3, 1), "1000000", At(2012, 3, 5), "1200000", "BEKAS"), "50000",
                              "25000.5", "0", "10000");
    a[Col::DeskripsiBarang] = QStringLiteral("hitam, 32GB");
    a[Col::AlamatPenjual] = QStringLiteral("Jl. Mawar 1");
    a[Col::NomorHPPenjual] = QStringLiteral("0812");
    a[Col::NomorHPPembeli] = QStringLiteral("0813");
    // Put in after B, sold the same day: the key keeps A first.
    ASSERT_TRUE(InsertUnit(db(), SoldUnit("B", At(2012, 3, 2), "2000000", At(2012, 3, 5), "1500000")));
    ASSERT_TRUE(InsertUnit(db(), a));
    ASSERT_TRUE(InsertUnit(db(), SoldUnit("C", At(2012, 3, 3), "1000", At(2012, 3, 6), "1000")));
    ASSERT_TRUE(InsertUnit(db(), SoldUnit("D", At(2012, 3, 3), "997.5", At(2012, 3, 7), "1000")));
    ASSERT_TRUE(InsertUnit(db(), SoldUnit("E", At(2012, 3, 3), "996.5", At(2012, 3, 7), "1000")));
    TestMainWindow main;
    EeLaporanLabaRugi::BringForward();
    EeLaporanLabaRugi* window = EeLaporanLabaRugi::Peek();
    EXPECT_EQ(window->LV1->Count(), 0); // nothing sold today
    EXPECT_EQ(Totals(window), QStringList(8, QStringLiteral("0")));
    EXPECT_EQ(window->TxtHeader->text(), QStringLiteral("LAPORAN LABA/RUGI PENJUALAN"));
    // Setting the dates refills the list by itself; the check that follows would still find it
    // empty otherwise.
    SetPeriod(window, QDate(2012, 3, 1), QDate(2012, 3, 31));

    ASSERT_EQ(window->LV1->Count(), 5);
    EXPECT_EQ(RowCells(window->LV1, 0),
              (QStringList{"1", "SN-A", "Telepon A", "BEKAS", "hitam, 32GB", "1000000", "Penjual A Jl. Mawar 1 0812",
                           "01-Mar-2012", "LCD", "50000", "servis", "25000.5", "casing", "0", "ongkos", "10000",
                           "1200000", "Pembeli A  0813", "05-Mar-2012", "SUDAH TERJUAL", "1085000.5", "115000",
                           "LABA"}));
    // No costs entered: their cells stay empty, the total cost is the price.
    EXPECT_EQ(RowCells(window->LV1, 1),
              (QStringList{"2", "SN-B", "Telepon B", "BARU", "", "2000000", "Penjual B  ", "02-Mar-2012", "", "", "",
                           "", "", "", "", "", "1500000", "Pembeli B  ", "05-Mar-2012", "SUDAH TERJUAL", "2000000",
                           "-500000", "RUGI"}));
    EXPECT_EQ(ColumnCells(window->LV1, 21), (QStringList{"115000", "-500000", "0", "2", "4"}));
    EXPECT_EQ(ColumnCells(window->LV1, 22), (QStringList{"LABA", "RUGI", "=", "LABA", "LABA"}));

    // The colour covers the row from its first to its last cell. C breaks even and keeps the
    // list's own colour.
    const QColor rowColours[] = {Blue, Red, QColor(), Blue, Blue};
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 23; ++column)
            EXPECT_EQ(window->LV1->CellColour(row, column), rowColours[row]) << row << "/" << column;

    // Each total is the sum of its column as shown, rounded once; the profit
    // total adds the rounded profits (-384,994), not sales less costs
    // (-384,994.5).
    EXPECT_EQ(Totals(window), (QStringList{"3,002,994", "50,000", "25,001", "0", "10,000", "3,087,995", "2,703,000",
                                           "-384,994"}));
    // Filling in the text leaves the label at the left edge it has in the design.
    EXPECT_EQ(window->TxtTotalLaba->pos().x(), Twips(13320));
}

TEST_F(LabaRugiWindow, OnlyUnitsSoldInThePeriodWhateverTheCaseOfTheirStatus)
{
    QVariantMap upper = SoldUnit("k1", At(2012, 3, 1), "1", At(2012, 3, 5), "10");
    // Sold at 18:00 on the last day of the period, which therefore has to run to the end of that
    // day. The key is lower than that of k3, but the later moment of sale puts k2 behind it.
    QVariantMap lower = SoldUnit("k2", At(2012, 3, 1), "1", At(2012, 3, 7, 18, 0), "100");
    lower[Col::StatusTerjual] = QStringLiteral("sudah terjual");
    QVariantMap mixed = SoldUnit("k3", At(2012, 3, 1), "1", At(2012, 3, 7), "1000");
    mixed[Col::StatusTerjual] = QStringLiteral("Sudah Terjual");
    // k4 has a sale date inside the period but is marked as unsold, and k5 has no status. The
    // status decides and not the date, so both stay out.
    QVariantMap unsold = SoldUnit("k4", At(2012, 3, 1), "1", At(2012, 3, 6), "5");
    unsold[Col::StatusTerjual] = QString::fromLatin1(StatusBelumTerjual);
    QVariantMap noStatus = SoldUnit("k5", At(2012, 3, 1), "1", At(2012, 3, 6), "5");
    noStatus[Col::StatusTerjual] = QString();
    // k6 and k7 lie just outside the first period on either side: one is sold on the day after it
    // ends, the other one minute before it begins.
    for (const QVariantMap& unit : {upper, lower, mixed, unsold, noStatus,
                                    SoldUnit("k6", At(2012, 3, 1), "1", At(2012, 3, 8), "5"),
                                    SoldUnit("k7", At(2012, 3, 1), "1", At(2012, 3, 4, 23, 59), "5")})
        ASSERT_TRUE(InsertUnit(db(), unit));

    EeLaporanLabaRugi* window = EeLaporanLabaRugi::Instance();
    // The sale prices 10, 100 and 1000 let the total tell which units were counted: 1,110 is k1,
    // k2 and k3 together, and 1,100 is the last two.
    struct Case {
        QDate from, to;
        QStringList serials;
        QString sales;
    } cases[] = {
        {QDate(2012, 3, 5), QDate(2012, 3, 7), {"SN-k1", "SN-k3", "SN-k2"}, "1,110"},
        {QDate(2012, 3, 7), QDate(2012, 3, 7), {"SN-k3", "SN-k2"}, "1,100"},
        // A first day after the last is taken as it is: nothing in between.
        {QDate(2012, 3, 7), QDate(2012, 3, 5), {}, "0"},
    };
    for (const Case& c : cases) {
        SetPeriod(window, c.from, c.to);
        EXPECT_EQ(ColumnCells(window->LV1, 1), c.serials) << c.from.toString().toStdString();
        EXPECT_EQ(window->TxtTotalHargaJual->text(), c.sales);
        EXPECT_EQ(window->TxtHeader->text(), QStringLiteral("LAPORAN LABA/RUGI PENJUALAN"));
    }
}

TEST_F(LabaRugiWindow, StoredAmountTextsCountByTheirLeadingNumber)
{
    // These texts are stored as purchase prices, each unit being sold for 2000 on the day the
    // window starts with. "abc" counts as 0 and leaves a profit of 2000; "1,500" counts as 1 and
    // leaves 1999.
    const char* prices[] = {"1500abc", "1 500", "abc", "1.5E+3", "1,500"};
    int n = 0;
    for (const char* price : prices) {
        ++n;
        ASSERT_TRUE(InsertUnit(db(), SoldUnit(QStringLiteral("a%1").arg(n), At(2012, 3, 1), QString::fromLatin1(price),
                                              At(2012, 3, 9), QStringLiteral("2000"))));
    }
    EeLaporanLabaRugi* window = EeLaporanLabaRugi::Instance();
    window->IsiLV1();
    // The cells show the texts as stored; the amounts count as read.
    EXPECT_EQ(ColumnCells(window->LV1, 5), (QStringList{"1500abc", "1 500", "abc", "1.5E+3", "1,500"}));
    EXPECT_EQ(ColumnCells(window->LV1, 20), (QStringList{"1500", "1500", "0", "1500", "1"}));
    EXPECT_EQ(ColumnCells(window->LV1, 21), (QStringList{"500", "500", "2000", "500", "1999"}));
    // 1500 + 1500 + 0 + 1500 + 1 = 4501, and five sales of 2000 less that sum leave 5499.
    EXPECT_EQ(window->TxtTotalHargaBeli->text(), QStringLiteral("4,501"));
    EXPECT_EQ(window->TxtTotalSeluruhBiaya->text(), QStringLiteral("4,501"));
    EXPECT_EQ(window->TxtTotalLaba->text(), QStringLiteral("5,499"));
}

// Either profit passes the 32-bit limit of 2147483647, one upwards and one downwards. The total is
// 4999999900 - 3000000000 = 1999999900.
TEST_F(LabaRugiWindow, ProfitsPastTheThirtyTwoBitRange)
{
    ASSERT_TRUE(InsertUnit(db(), SoldUnit("big", At(2012, 3, 1), "100", At(2012, 3, 9), "5000000000")));
    ASSERT_TRUE(InsertUnit(db(), SoldUnit("loss", At(2012, 3, 1), "3000000000", At(2012, 3, 9), "0")));
    EeLaporanLabaRugi* window = EeLaporanLabaRugi::Instance();
    window->IsiLV1();
    EXPECT_EQ(ColumnCells(window->LV1, 21), (QStringList{"4999999900", "-3000000000"}));
    EXPECT_EQ(ColumnCells(window->LV1, 22), (QStringList{"LABA", "RUGI"}));
    EXPECT_EQ(window->TxtTotalLaba->text(), QStringLiteral("1,999,999,900"));
    EXPECT_EQ(window->TxtTotalHargaJual->text(), QStringLiteral("5,000,000,000"));
}

// A total cost or a profit that cannot be shown exactly says so, in its
// cell, in its total and on paper, and keeps the position of its sign; the
// profit total is the exact sum of the profit cells.
TEST_F(LabaRugiWindow, AmountsThatCannotBeShownExactlyAreTooLarge)
{
    // The day of sale keeps the cases apart: by choosing a period, each case decides which units
    // are added up.
    const auto unit = [](const char* kode, int day, const char* hargaBeli, const char* hargaJual) {
        return SoldUnit(QString::fromLatin1(kode), At(2012, 3, 1), QString::fromLatin1(hargaBeli), At(2012, 3, day),
                        QString::fromLatin1(hargaJual));
    };
    // 2^63 - 1024 and 1022 add up to 2^63 - 2, which no double holds.
    ASSERT_TRUE(InsertUnit(db(), unit("A", 9, "0", "9223372036854774784")));
    ASSERT_TRUE(InsertUnit(db(), unit("B", 9, "0", "1022")));
    ASSERT_TRUE(InsertUnit(db(), unit("C", 10, "0", "2")));
    // 1 + 1E308 + 1E308 is infinite, so there is no figure for the profit, but against a sale of
    // 5000 it can only be a loss.
    ASSERT_TRUE(InsertUnit(db(), WithCosts(unit("D", 11, "1", "5000"), "1E308", "1E308", "0", "0")));
    // 1E20 - 100 is an ordinary double but lies beyond 64 bits. Cost and sale price are shown in
    // full, and only the profit is too large.
    ASSERT_TRUE(InsertUnit(db(), unit("E", 12, "100", "1E20")));
    EeLaporanLabaRugi* window = EeLaporanLabaRugi::Instance();
    const QString tooLarge = QStringLiteral("terlalu besar");
    // On the 9th the profits add up to 9223372036854775806, which fits 64 bits but would turn into
    // 9223372036854775808 in a double. The 2 earned on the 10th brings the sum to 2^63, one past
    // the largest, so the total gives up while the cells still show their figures.
    struct Case {
        int from, to;
        QStringList seluruhBiaya, laba, posisi;
        QString totalSeluruhBiaya, totalLaba;
    } cases[] = {
        {9, 9, {"0", "0"}, {"9223372036854774784", "1022"}, {"LABA", "LABA"}, "0", "9,223,372,036,854,775,806"},
        {9, 10, {"0", "0", "0"}, {"9223372036854774784", "1022", "2"}, {"LABA", "LABA", "LABA"}, "0", tooLarge},
        {11, 11, {tooLarge}, {tooLarge}, {"RUGI"}, tooLarge, tooLarge},
        {12, 12, {"100"}, {tooLarge}, {"LABA"}, "100", tooLarge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        SetPeriod(window, QDate(2012, 3, c.from), QDate(2012, 3, c.to));
        window->IsiLV1();
        EXPECT_EQ(ColumnCells(window->LV1, 20), c.seluruhBiaya);
        EXPECT_EQ(ColumnCells(window->LV1, 21), c.laba);
        EXPECT_EQ(ColumnCells(window->LV1, 22), c.posisi);
        EXPECT_EQ(window->TxtTotalSeluruhBiaya->text(), c.totalSeluruhBiaya);
        EXPECT_EQ(window->TxtTotalLaba->text(), c.totalLaba);
        // None of these units breaks even, so red and blue are enough. The colour has to be right
        // even where the profit has no figure.
        for (int row = 0; row < window->LV1->Count(); ++row)
            EXPECT_EQ(window->LV1->CellColour(row, 21), c.posisi[row] == "RUGI" ? Red : Blue);
    }
    // The list still shows the last case, E alone. The total of the sales is not held to 64 bits
    // as that of the profits is, so 1E20 is written out in full.
    EXPECT_EQ(window->TxtTotalHargaJual->text(), QStringLiteral("100,000,000,000,000,000,000"));

    // On paper the same, in the colour of the position.
    SetPeriod(window, QDate(2012, 3, 11), QDate(2012, 3, 12));
    // D and E are printed together, so that an infinite cost and a profit past 64 bits stand on
    // one page, each in a block with its own colour.
    window->IsiLV1();
    RecordingCanvas canvas;
    CetakLabaRugi(window->PrintedReport(), TestShopHeader(), canvas);
    const QStringList page = canvas.page(0);
    EXPECT_TRUE(page.contains(Cols({{10, "TOTAL SELURUH BIAYA"}, {37, ":"}, {40, tooLarge}})));
    EXPECT_TRUE(page.contains(Cols({{10, "TOTAL LABA"}, {37, ":"}, {40, tooLarge}})));
    const QString blocks[] = {
        Cols({{10, "TOTAL BIAYA"}, {30, "Rp.terlalu besar"}, {50, "HARGA JUAL   : Rp.5,000"},
              {100, "#LABA/RUGI   : Rp.terlalu besar (RUGI)"}}),
        Cols({{10, "TOTAL BIAYA"}, {30, "Rp.100"}, {50, "HARGA JUAL   : Rp.100,000,000,000,000,000,000"},
              {100, "#LABA/RUGI   : Rp.terlalu besar (LABA)"}}),
    };
    const QColor colours[] = {Red, Blue};
    for (int block = 0; block < 2; ++block) {
        // The page is a list of lines, so the index found is also the line number that the drawn
        // texts carry. Finding it first makes sure that the colour check below looks at some text.
        const int line = int(page.indexOf(blocks[block]));
        ASSERT_GE(line, 0) << block;
        for (const RecordingCanvas::Text& text : canvas.texts()) {
            if (text.page == 0 && text.line == line) {
                EXPECT_EQ(text.colour, colours[block]) << block;
            }
        }
    }
}

// Here the window is held to CostsOfUnit and ProfitOfUnit, which have tests of their own, instead
// of to written-out figures. Prices around fifteen digits, near the limits of a double, negative,
// and equal to the sale price are the ones where the two could drift apart.
TEST_F(LabaRugiWindow, TotalCostAndProfitCellsAtTheEdgesOfTheirTexts)
{
    // Purchase price and sale price of units sold on the day shown, in the
    // order of their keys; every third has costs too.
    const std::pair<const char*, const char*> units[] = {
        {"999999999999999", "0"},   {"1000000000000001", "0"}, {"123456789012345.5", "1"},
        {"1E300", "0"},             {"0", "1E300"},            {"-1E300", "0"},
        {"0.1", "0.35"},            {"-250", "-250"},          {"17", "25.5"},
    };
    std::vector<UnitCosts> costs;
    int n = 0;
    for (const auto& [hargaBeli, hargaJual] : units) {
        // The units are sold at the same moment and listed by key, while the loop below goes by
        // row number. One digit per key keeps both in step; with e10 added, text order would put
        // it before e2.
        QVariantMap unit = SoldUnit(QStringLiteral("e%1").arg(n), At(2012, 3, 1), QString::fromLatin1(hargaBeli),
                                    At(2012, 3, 9), QString::fromLatin1(hargaJual));
        StoredCosts stored{QString::fromLatin1(hargaBeli), {}, {}, {}, {}};
        // Rows 2, 5 and 8 get costs too, and the unit and stored must be given the same texts. For
        // the last one 17 + 0.2 + 1 + 2.5 + 0.05 = 20.75, and 25.5 - 20.75 = 4.75 makes a profit
        // of 5.
        if (n % 3 == 2) {
            unit = WithCosts(unit, "0.2", "1", "2.5", "0.05");
            stored = {QString::fromLatin1(hargaBeli), "0.2", "1", "2.5", "0.05"};
        }
        ASSERT_TRUE(InsertUnit(db(), unit));
        costs.push_back(CostsOfUnit(stored));
        ++n;
    }
    EeLaporanLabaRugi* window = EeLaporanLabaRugi::Instance();
    window->IsiLV1();
    ASSERT_EQ(window->LV1->Count(), n);
    for (int row = 0; row < n; ++row) {
        SCOPED_TRACE(units[row].first);
        // The sale price is read with LeadingNumber, and the cost is the number that goes with the
        // shown text. For row 6 that gives 0.35 - 0.1 = 0.25, which rounds to 0 and breaks even.
        const UnitProfit profit = ProfitOfUnit(LeadingNumber(QString::fromLatin1(units[row].second)),
                                               costs[size_t(row)].seluruhBiaya);
        EXPECT_EQ(window->LV1->Cell(row, 20), costs[size_t(row)].seluruhBiayaText);
        EXPECT_EQ(window->LV1->Cell(row, 21), ProfitText(profit.laba));
        EXPECT_EQ(window->LV1->Cell(row, 22), profit.posisi);
        EXPECT_EQ(window->LV1->CellColour(row, 1), profit.listColour);
    }
}

TEST_F(LabaRugiWindow, ConditionFiltersAndTitlesAlike)
{
    ASSERT_TRUE(InsertUnit(db(), SoldUnit("n", At(2012, 3, 1), "1", At(2012, 3, 9), "2", "BARU")));
    ASSERT_TRUE(InsertUnit(db(), SoldUnit("u", At(2012, 3, 1), "1", At(2012, 3, 9), "2", "BEKAS")));
    ASSERT_TRUE(InsertUnit(db(), SoldUnit("r", At(2012, 3, 1), "1", At(2012, 3, 9), "2", "REKONDISI")));
    ASSERT_TRUE(InsertUnit(db(), SoldUnit("q", At(2012, 3, 1), "1", At(2012, 3, 9), "2", "O'Brien")));
    EeLaporanLabaRugi* window = EeLaporanLabaRugi::Instance();
    // An empty box does not mean SEMUA: it is a condition that none of the units has, so list and
    // title are both empty. Only SEMUA and the three usual conditions have a title; O'Brien lists
    // its unit under an empty one. The units are sold at the same moment, so their keys set the
    // order.
    struct Case {
        QString typed;
        QStringList serials;
        QString title;
    } cases[] = {
        {"SEMUA", {"SN-n", "SN-q", "SN-r", "SN-u"}, "LAPORAN LABA/RUGI PENJUALAN"},
        {"  Semua ", {"SN-n", "SN-q", "SN-r", "SN-u"}, "LAPORAN LABA/RUGI PENJUALAN"},
        {"BARU", {"SN-n"}, "LAPORAN LABA/RUGI PENJUALAN BARANG BARU"},
        {"Bekas", {"SN-u"}, "LAPORAN LABA/RUGI PENJUALAN BARANG BEKAS"},
        {"rekondisi", {"SN-r"}, "LAPORAN LABA/RUGI PENJUALAN BARANG REKONDISI"},
        // Blanks around the condition count neither for the title nor for the filter.
        {" BARU", {"SN-n"}, "LAPORAN LABA/RUGI PENJUALAN BARANG BARU"},
        {"BEKAS  ", {"SN-u"}, "LAPORAN LABA/RUGI PENJUALAN BARANG BEKAS"},
        {"BEK", {}, ""},
        // A quote is an ordinary character of the value.
        {"O'Brien", {"SN-q"}, ""},
        {"x' OR '1'='1", {}, ""},
        {"", {}, ""},
    };
    for (const Case& c : cases) {
        window->TxtKondisiBarang->setEditText(c.typed);
        // Called outright, so the result holds whether or not setting the text refills the list by
        // itself.
        window->IsiLV1();
        EXPECT_EQ(ColumnCells(window->LV1, 1), c.serials) << c.typed.toStdString();
        EXPECT_EQ(window->TxtHeader->text(), c.title) << c.typed.toStdString();
    }
}

TEST_F(LabaRugiWindow, TypingInTheConditionBoxKeepsTheFocusThere)
{
    ASSERT_TRUE(InsertUnit(db(), SoldUnit("n", At(2012, 3, 1), "1", At(2012, 3, 9), "2", "BARU")));
    ASSERT_TRUE(InsertUnit(db(), SoldUnit("u", At(2012, 3, 1), "1", At(2012, 3, 9), "2", "BEKAS")));
    TestMainWindow main;
    EeLaporanLabaRugi::BringForward();
    EeLaporanLabaRugi* window = EeLaporanLabaRugi::Peek();
    main.area()->activateWindow();
    // Focus exists only in the active window; without the wait the checks of hasFocus could fail
    // for reasons outside the report.
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.area()));
    QLineEdit* box = window->TxtKondisiBarang->lineEdit();
    box->setFocus();
    // The first key has to replace the text in the box, not be added to it.
    box->selectAll();
    // One list for each key. B, BE, BEK and BEKA are no whole conditions and match nothing; only
    // the S brings up the used unit. Reading the list after each key shows that it follows the
    // typing.
    const QStringList expected[] = {{}, {}, {}, {}, {"SN-u"}};
    int step = 0;
    for (const char key : {'B', 'E', 'K', 'A', 'S'}) {
        QTest::keyClick(box, key);
        EXPECT_EQ(ColumnCells(window->LV1, 1), expected[step++]) << box->text().toStdString();
        // Refilling must not take the focus away, or someone typing would lose the keys that come
        // after.
        EXPECT_TRUE(box->hasFocus());
    }
    EXPECT_EQ(window->TxtHeader->text(), QStringLiteral("LAPORAN LABA/RUGI PENJUALAN BARANG BEKAS"));
    // Picking from the list refills and hands the focus to the print button.
    PickCondition(window, QStringLiteral("BARU"));
    EXPECT_EQ(ColumnCells(window->LV1, 1), QStringList{"SN-n"});
    EXPECT_TRUE(window->CmdCetak->hasFocus());
}

TEST_F(LabaRugiWindow, BothReportsOpenWithoutADatabaseAndSayTheirListsCouldNotBeFilled)
{
    // One sold and one unsold unit are stored first, so the empty lists below come from the failed
    // reading and not from an empty table.
    ASSERT_TRUE(InsertUnit(db(), SoldUnit("a", At(2012, 3, 1), "1", At(2012, 3, 9), "5")));
    ASSERT_TRUE(InsertUnit(db(), Stock("b", At(2012, 3, 1), "1")));
    // With the open connections closed, the windows have to connect anew, and do so with the path
    // set next, where no database was made.
    CloseDatabaseConnections();
    Globals::AccessDatabasePath = m_folder->file(QStringLiteral("missing.db"));
    TestMainWindow main;
    // Collects the messages so that they can be counted: one for each window opened, not one for
    // each total or date.
    ScriptedMessageBox messages;
    EeLaporanLabaRugi::BringForward();
    EeLaporanLabaRugi* profits = EeLaporanLabaRugi::Peek();
    ASSERT_NE(profits, nullptr);
    EXPECT_EQ(profits->LV1->Count(), 0);
    // A fill that fails still finishes the window: the totals are 0 and the title is set, instead
    // of the blanks and the title of the design.
    EXPECT_EQ(Totals(profits), QStringList(8, QStringLiteral("0")));
    EXPECT_EQ(profits->TxtHeader->text(), QStringLiteral("LAPORAN LABA/RUGI PENJUALAN"));
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.last().text.startsWith(QStringLiteral("Data tidak bisa dibaca dari database")));
    EeLaporanBarangBelumLaku::BringForward();
    EeLaporanBarangBelumLaku* stock = EeLaporanBarangBelumLaku::Peek();
    ASSERT_NE(stock, nullptr);
    EXPECT_EQ(stock->LV1->Count(), 0);
    EXPECT_EQ(stock->TxtTotalSeluruhBiaya->text(), QStringLiteral("0"));
    EXPECT_EQ(stock->TxtHeader->text(), QStringLiteral("LAPORAN BARANG BELUM LAKU"));
    EXPECT_EQ(messages.count(), 2);
}

TEST_F(LabaRugiWindow, PrintButtonPrintsWhatTheWindowShows)
{
    ASSERT_TRUE(InsertUnit(db(), SoldUnit("x", At(2012, 3, 1), "2500000", At(2012, 3, 9), "2400000", "BEKAS")));
    ASSERT_TRUE(InsertUnit(db(), SoldUnit("y", At(2012, 3, 2), "750000", At(2012, 3, 9), "800000", "BEKAS")));
    RecordingPrintService printer;
    TestMainWindow main;
    EeLaporanLabaRugi::BringForward();
    EeLaporanLabaRugi* window = EeLaporanLabaRugi::Peek();
    PickCondition(window, QStringLiteral("BEKAS"));
    // The written-out date may come later than the opening of the window, and the printed data
    // take it over. The test waits for it for up to a second.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->TxtTgl2->text() == QStringLiteral("09 March 2012"); }, 1000));

    const PrintedLabaRugiData shown = window->PrintedReport();
    EXPECT_EQ(shown.title, QStringLiteral("LAPORAN LABA/RUGI PENJUALAN BARANG BEKAS"));
    EXPECT_EQ(shown.startDate, QStringLiteral("09 March 2012"));
    EXPECT_EQ(shown.endDate, QStringLiteral("09 March 2012"));
    // The printed totals are the very texts of the window, so paper and screen cannot round
    // differently.
    EXPECT_EQ(QStringList(shown.totals.begin(), shown.totals.end()), Totals(window));
    ASSERT_EQ(shown.rows.size(), 2u);
    // The second row is taken, with a profit of 800000 - 750000 = 50000. Its amounts are still
    // plain digits; grouping is left to the printing.
    const PrintedLabaRugiRow& y = shown.rows[1];
    EXPECT_EQ(y.nomorSeri, QStringLiteral("SN-y"));
    EXPECT_EQ(y.kondisi, QStringLiteral("BEKAS"));
    EXPECT_EQ(y.penjual, QStringLiteral("Penjual y  "));
    EXPECT_EQ(y.pembeli, QStringLiteral("Pembeli y  "));
    EXPECT_EQ(y.costs.hargaBeli, QStringLiteral("750000"));
    EXPECT_EQ(y.hargaJual, QStringLiteral("800000"));
    EXPECT_EQ(y.tanggalPenjualan, QStringLiteral("09-Mar-2012"));
    EXPECT_EQ(y.seluruhBiaya, QStringLiteral("750000"));
    EXPECT_EQ(y.laba, QStringLiteral("50000"));
    EXPECT_EQ(y.posisi, QStringLiteral("LABA"));

    // The button prints at once, without refreshing the list first.
    ASSERT_TRUE(InsertUnit(db(), SoldUnit("z", At(2012, 3, 3), "1", At(2012, 3, 9), "1", "BEKAS")));
    QTest::mouseClick(window->CmdCetak, Qt::LeftButton);
    ASSERT_EQ(printer.documentCount(), 1);
    EXPECT_EQ(printer.documentNames(), QStringList{"Laporan Laba Rugi"});
    const QStringList page = printer.last().page(0);
    EXPECT_TRUE(page.contains(At10(QStringLiteral("LAPORAN LABA/RUGI PENJUALAN BARANG BEKAS"))));
    // The total is (2400000 - 2500000) + (800000 - 750000) = -50000. z would add a profit of 0 and
    // leave it unchanged, so only its serial number can show whether it was printed.
    EXPECT_TRUE(page.contains(Cols({{10, "TOTAL LABA"}, {37, ":"}, {40, "-50,000"}})));
    EXPECT_FALSE(page.join(QLatin1Char('\n')).contains(QStringLiteral("SN-z")));
    // Printing leaves the list on the screen as it was, too.
    EXPECT_EQ(window->LV1->Count(), 2);
}

namespace {

// A row with fixed texts, except for profit and position, which the caller chooses. They need not
// agree with the amounts, where 2000000 - 1750000.5 would give 249999.5: the printing writes down
// what it is handed and works nothing out, so each colour can be tested with the same amounts.
PrintedLabaRugiRow Row(int n, const QString& laba, const QString& posisi)
{
    PrintedLabaRugiRow row;
    row.nomorSeri = QStringLiteral("SN%1").arg(n);
    row.namaBarang = QStringLiteral("Nokia %1").arg(n);
    row.kondisi = QStringLiteral("BEKAS");
    row.penjual = QStringLiteral("Budi Jl. Mawar 1 0812");
    row.pembeli = QStringLiteral("Siti  0813");
    row.costs.hargaBeli = QStringLiteral("1500000");
    row.costs.namaSparePart = QStringLiteral("LCD");
    row.costs.biayaSparePart = QStringLiteral("250000.5");
    row.hargaJual = QStringLiteral("2000000");
    row.tanggalPenjualan = QStringLiteral("05-Mar-2012");
    row.seluruhBiaya = QStringLiteral("1750000.5");
    row.laba = laba;
    row.posisi = posisi;
    return row;
}

// The totals are fixed texts whatever the rows hold, since the printing copies them. The title is
// in mixed case to show that it is printed in capitals.
PrintedLabaRugiData Report(const std::vector<PrintedLabaRugiRow>& rows)
{
    PrintedLabaRugiData data;
    data.title = QStringLiteral("Laporan Laba/Rugi Penjualan");
    data.startDate = QStringLiteral("01 March 2012");
    data.endDate = QStringLiteral("31 March 2012");
    data.totals = {"4,500,000", "750,002", "0", "0", "0", "5,250,002", "5,000,000", "-250,002"};
    data.rows = rows;
    return data;
}

// The twenty lines of a head: shop header and title, the two lines of the period, eight totals and
// the line that introduces the blocks. The tests take its size for finding blocks by line number,
// and mid(5) skips shop header and title, so the first five lines have to stay those.
QStringList HeadLines()
{
    const auto total = [](const char* label, const char* value) {
        return Cols({{10, QString::fromLatin1(label)}, {37, ":"}, {40, QString::fromLatin1(value)}});
    };
    return {
        At10("TOKO MERAPU"),
        At10("Jl. Mawar 1"),
        At10("Telp 0812"),
        QString(),
        At10("LAPORAN LABA/RUGI PENJUALAN"),
        QString(),
        Cols({{10, "MULAI TANGGAL"}, {30, "01 March 2012"}}),
        Cols({{10, "S/D TANGGAL"}, {30, "31 March 2012"}}),
        At10(SectionRule()),
        total("Total Harga Beli", "4,500,000"),
        total("Total Biaya Sparepart", "750,002"),
        total("Total Biaya Service", "0"),
        total("Total Biaya Nilai Tambah", "0"),
        total("Total Biaya Lain lain", "0"),
        total("TOTAL SELURUH BIAYA", "5,250,002"),
        total("TOTAL HARGA JUAL", "5,000,000"),
        total("TOTAL LABA", "-250,002"),
        At10(SectionRule()),
        At10("----Detail dari transaksi penjualan adalah sebagai berikut di bawah ini-----"),
        At10(SectionRule()),
    };
}

// The thirteen lines printed for one row; the date is the day of the sale. The profit is passed in
// as it is shown on paper, so "-250002" in the row is "-250,002" here. The total cost is rounded
// and grouped, 1750000.5 to 1,750,001, while the report of unsold stock prints it as the list
// shows it.
QStringList BlockLines(int n, const QString& shownLaba, const QString& posisi)
{
    const auto identity = [](const char* label, const QString& value) {
        return Cols({{10, QString::fromLatin1(label)}, {28, ":"}, {30, value}});
    };
    return {
        Cols({{5, QStringLiteral(" %1 ").arg(n)}, {10, "Tanggal"}, {28, ":"}, {30, "05-Mar-2012"}}),
        identity("No.Seri/IMEI", QStringLiteral("SN%1").arg(n)),
        identity("Nama Barang", QStringLiteral("Nokia %1").arg(n)),
        identity("Kondisi", "BEKAS"),
        identity("Penjual", "Budi Jl. Mawar 1 0812"),
        identity("Pembeli", "Siti  0813"),
        Cols({{10, "Biaya Beli"}, {30, "Rp. 1,500,000"}, {50, "--> Harga Pembelian"}}),
        Cols({{10, "Biaya Sparepart"}, {30, "Rp. 250,001"}, {50, "--> LCD"}}),
        Cols({{10, "Biaya Service"}, {30, "Rp. 0"}, {50, "-->"}}),
        Cols({{10, "Biaya Nilai Tambah"}, {30, "Rp. 0"}, {50, "-->"}}),
        Cols({{10, "Biaya Lainlain"}, {30, "Rp. 0"}, {50, "-->"}}),
        Cols({{10, "TOTAL BIAYA"}, {30, "Rp.1,750,001"}, {50, "HARGA JUAL   : Rp.2,000,000"},
              {100, QStringLiteral("#LABA/RUGI   : Rp.%1 (%2)").arg(shownLaba, posisi)}}),
        At10(BlockRule()),
    };
}

// The colour of every text drawn on the given lines of the first page.
QList<QColor> ColoursOfLines(const RecordingCanvas& canvas, int first, int last)
{
    // Texts made of blanks only are passed over, as their colour cannot be seen and need not
    // match.
    QList<QColor> colours;
    for (const RecordingCanvas::Text& text : canvas.texts())
        if (text.page == 0 && text.line >= first && text.line <= last && !text.text.trimmed().isEmpty())
            colours.append(text.colour);
    return colours;
}

} // namespace

TEST(PrintedLabaRugi, HeadAndBlocksLineByLineInTheColourOfTheProfit)
{
    // Loss, profit and breaking even follow each other, so each block has to set its colour anew
    // and cannot keep that of the one before.
    const PrintedLabaRugiData data = Report({Row(1, "-250002", "RUGI"), Row(2, "249999", "LABA"), Row(3, "0", "=")});
    RecordingCanvas canvas;
    CetakLabaRugi(data, TestShopHeader(), canvas);

    const QStringList expected = QStringList{QString(), QString()} + HeadLines()
                               + BlockLines(1, "-250,002", "RUGI") + BlockLines(2, "249,999", "LABA")
                               + BlockLines(3, "0", "=");
    EXPECT_EQ(canvas.pageCount(), 1);
    EXPECT_EQ(Lines(canvas.page(0)), Lines(expected));

    const int head = 2 + HeadLines().size();
    // Compared with a list of the same length, so the check asks for black throughout and not for
    // a certain number of texts.
    EXPECT_EQ(ColoursOfLines(canvas, 0, head - 1), QList<QColor>(ColoursOfLines(canvas, 0, head - 1).size(), Black));
    const QColor blockColours[] = {Red, Blue, Black};
    for (int block = 0; block < 3; ++block) {
        const QList<QColor> colours = ColoursOfLines(canvas, head + 13 * block, head + 13 * block + 12);
        EXPECT_EQ(colours, QList<QColor>(colours.size(), blockColours[block])) << block;
    }
    for (const RecordingCanvas::Text& text : canvas.texts()) {
        EXPECT_EQ(text.fontFamily, QStringLiteral("Verdana"));
        EXPECT_EQ(text.pointSize, 7.0);
        EXPECT_FALSE(text.bold);
    }
}

TEST(PrintedLabaRugi, HeadComesAgainInBlackAfterEvery591Blocks)
{
    std::vector<PrintedLabaRugiRow> rows;
    // The last block before the second head is a loss and its neighbours are profits, so a colour
    // carried over into the head would be seen as red.
    for (int n = 1; n <= 592; ++n)
        rows.push_back(n == 591 ? Row(n, "-5", "RUGI") : Row(n, "249999", "LABA"));
    RecordingCanvas canvas(200, 100000);
    CetakLabaRugi(Report(rows), TestShopHeader(), canvas);

    QStringList expected = QStringList{QString(), QString()} + HeadLines();
    for (int n = 1; n <= 591; ++n)
        expected += n == 591 ? BlockLines(n, "-5", "RUGI") : BlockLines(n, "249,999", "LABA");
    // The first line end of the second head closes the block rule's line;
    // no page break comes before it.
    const int secondHead = expected.size() + 1;
    expected += QStringList{QString()} + HeadLines() + BlockLines(592, "249,999", "LABA");
    EXPECT_EQ(canvas.pageCount(), 1);
    EXPECT_EQ(Lines(canvas.page(0)), Lines(expected));

    // The second head does not take the colour of block 591, a loss.
    const QList<QColor> colours = ColoursOfLines(canvas, secondHead, secondHead + HeadLines().size() - 1);
    // One text for each of the three shop lines and the title, label and date for both ends of the
    // period, a rule, then label, colon and value of eight totals, and the three closing lines: 36
    // in all. Empty lines add nothing.
    EXPECT_EQ(colours.size(), 3 + 1 + 4 + 1 + 8 * 3 + 3);
    EXPECT_EQ(colours, QList<QColor>(colours.size(), Black));
    // Two lines before the head is the rule that closes block 591. It is red, which proves that
    // the loss colour was in use until just before the head.
    EXPECT_EQ(ColoursOfLines(canvas, secondHead - 2, secondHead - 2), QList<QColor>{Red});
}

TEST(PrintedLabaRugi, MissingHeaderRowEmptyTitleAndEmptyList)
{
    PrintedLabaRugiData data = Report({Row(1, "249999", "LABA")});
    // Clearing the title and passing an empty ShopHeader replaces the two leading lines and the
    // first five of the head by five empty ones; the period and the totals follow as usual.
    data.title.clear();
    RecordingCanvas canvas;
    CetakLabaRugi(data, ShopHeader{}, canvas);
    // Four lines holding a blank, then the title's line, empty too.
    const QStringList expected = QStringList(5, QString()) + HeadLines().mid(5)
                               + BlockLines(1, "249,999", "LABA");
    EXPECT_EQ(Lines(canvas.page(0)), Lines(expected));

    // Without rows no head is drawn and no page is begun, but the canvas is still ended once. On
    // the way to the printer the same report gives the outcome Nothing, so no file is made.
    RecordingCanvas empty;
    CetakLabaRugi(Report({}), TestShopHeader(), empty);
    EXPECT_EQ(empty.pageCount(), 0);
    EXPECT_FALSE(empty.hasOutput());
    EXPECT_EQ(empty.endCount(), 1);
    EXPECT_EQ(CetakLabaRugiKePrinter(Report({})).kind, PrintOutcome::Kind::Nothing);
}

TEST(PrintedLabaRugi, EndToEndOnPdf)
{
    ResetGlobals();
    // The time of the print goes into the file name, so the clock has to stand still.
    setClockForTesting([] { return At(2012, 3, 3, 14, 5); });
    TempProgramFolder folder;
    folder.makeEmptyDatabase();
    ASSERT_TRUE(ConnectDatabase());
    ASSERT_TRUE(CreateAccessTables());
    // The printing call takes only the report. The shop lines expected on the page are those
    // stored here.
    ASSERT_TRUE(InsertShopHeader(DatabaseConnection()));

    QTemporaryDir documents;
    PdfOnlyPrintService service(documents.path());
    ScriptedMessageBox messages;
    const PrintOutcome outcome = CetakLabaRugiKePrinter(Report({Row(1, "-250002", "RUGI"), Row(2, "249999", "LABA")}));
    ASSERT_EQ(outcome.kind, PrintOutcome::Kind::SavedPdf);
    EXPECT_TRUE(QFileInfo(outcome.pdfPath).fileName().startsWith(QStringLiteral("Laporan Laba Rugi 2012-03-03 140500")));
    // Saving as a PDF tells the user once, with a single message.
    EXPECT_EQ(messages.count(), 1);

    const QList<QStringList> pages = PdfPages(outcome.pdfPath);
    ASSERT_EQ(pages.size(), 1);
    QStringList lines = Squeezed(pages[0]);
    // The space above the head comes out as empty lines, which the expected list does not have.
    while (!lines.isEmpty() && lines.first().isEmpty())
        lines.removeFirst();
    // Verdana's stand-in is proportional: compare the words of each line.
    // The block rules are cut at the paper's edge.
    QStringList expected = Squeezed(HeadLines() + BlockLines(1, "-250,002", "RUGI")
                                    + BlockLines(2, "249,999", "LABA"));
    ASSERT_EQ(lines.size(), expected.size()) << Lines(lines);
    for (int i = 0; i < lines.size(); ++i) {
        // Rules are only checked for their beginning. The line that starts with ----Detail has
        // four dashes, not nine, and is compared in full.
        if (expected[i].startsWith(QStringLiteral("---------")))
            EXPECT_TRUE(lines[i].startsWith(QStringLiteral("-----"))) << i;
        else
            EXPECT_EQ(lines[i], expected[i]) << i;
    }
    // Both are shared by the whole test program, so they must not stay changed.
    setClockForTesting({});
    ResetGlobals();
}

TEST(LabaRugiMysql, SoldUnitsOfThePeriodOnTheServer)
{
    REQUIRE_TEST_SERVER(server);
    ResetGlobals();
    const QString name = QStringLiteral("t_reports_labarugi");
    // Clears away what an interrupted run may have left, so that only the units stored below are
    // counted.
    DropServerDatabase(server, name);
    server.useAsRoot(name);
    ASSERT_TRUE(OpenMySqlServer()) << LastConnectionError().toStdString();
    ASSERT_TRUE(CreateMySqlDatabase()) << LastConnectionError().toStdString();
    ASSERT_TRUE(ConnectDatabase()) << LastConnectionError().toStdString();
    ASSERT_TRUE(CreateTables(DatabaseConnection(), true));
    setClockForTesting([] { return At(2012, 3, 9, 10, 30); });

    // Sold at 16:00 on the last day of the period, which the server has to include as well. The
    // profit of 2.5 is rounded to 2, and the mixed case of the status must not matter.
    QVariantMap lower = SoldUnit("b", At(2012, 3, 1), "997.5", At(2012, 3, 7, 16, 0), "1000", "BEKAS");
    lower[Col::StatusTerjual] = QStringLiteral("sudah Terjual");
    QVariantMap unsold = SoldUnit("u", At(2012, 3, 1), "1", At(2012, 3, 6), "5");
    unsold[Col::StatusTerjual] = QString::fromLatin1(StatusBelumTerjual);
    for (const QVariantMap& unit :
         {WithCosts(SoldUnit("a", At(2012, 3, 1), "1000000", At(2012, 3, 5), "1200000"), "50000", "25000.5", "0", "10000"),
          lower, unsold, SoldUnit("c", At(2012, 3, 2), "3000000000", At(2012, 3, 7), "0", "O'Brien"),
          SoldUnit("d", At(2012, 3, 2), "1", At(2012, 3, 8), "5"),
          WithCosts(SoldUnit("o", At(2012, 3, 2), "1", At(2012, 3, 8), "5000"), "1E308", "1E308", "0", "0")})
        ASSERT_TRUE(InsertUnit(DatabaseConnection(), unit));

    EeLaporanLabaRugi* window = EeLaporanLabaRugi::Instance();
    window->TxtTanggal1->setDate(QDate(2012, 3, 5));
    // From here on the list covers 5 to 7 March, without a call of IsiLV1. d and o, sold on the
    // 8th, wait for the last part of the test.
    window->TxtTanggal2->setDate(QDate(2012, 3, 7));
    // By the moment of sale, then by key.
    EXPECT_EQ(ColumnCells(window->LV1, 1), (QStringList{"SN-a", "SN-c", "SN-b"}));
    EXPECT_EQ(ColumnCells(window->LV1, 18), (QStringList{"05-Mar-2012", "07-Mar-2012", "07-Mar-2012"}));
    EXPECT_EQ(ColumnCells(window->LV1, 20), (QStringList{"1085000.5", "3000000000", "997.5"}));
    EXPECT_EQ(ColumnCells(window->LV1, 21), (QStringList{"115000", "-3000000000", "2"}));
    EXPECT_EQ(window->LV1->Cell(0, 17), QStringLiteral("Pembeli a  "));
    // 115000 - 3000000000 + 2 = -2999884998, the sum of the rounded profits.
    EXPECT_EQ(window->TxtTotalLaba->text(), QStringLiteral("-2,999,884,998"));
    // Small letters and blanks on both sides still find BEKAS, and the title comes out in
    // capitals.
    window->TxtKondisiBarang->setEditText(QStringLiteral(" bekas "));
    window->IsiLV1();
    EXPECT_EQ(ColumnCells(window->LV1, 1), QStringList{"SN-b"});
    EXPECT_EQ(window->TxtHeader->text(), QStringLiteral("LAPORAN LABA/RUGI PENJUALAN BARANG BEKAS"));
    window->TxtKondisiBarang->setEditText(QStringLiteral("O'Brien"));
    window->IsiLV1();
    EXPECT_EQ(ColumnCells(window->LV1, 1), QStringList{"SN-c"});
    EXPECT_EQ(window->TxtHeader->text(), QString());
    // Costs beyond any number are too large here as well.
    window->TxtKondisiBarang->setEditText(QStringLiteral("SEMUA"));
    // d costs 1 and earns 4. o has infinite costs, so its cell, its profit and both totals say so,
    // while d keeps its figures.
    window->TxtTanggal1->setDate(QDate(2012, 3, 8));
    window->TxtTanggal2->setDate(QDate(2012, 3, 8));
    window->IsiLV1();
    EXPECT_EQ(ColumnCells(window->LV1, 20), (QStringList{"1", "terlalu besar"}));
    EXPECT_EQ(ColumnCells(window->LV1, 21), (QStringList{"4", "terlalu besar"}));
    EXPECT_EQ(ColumnCells(window->LV1, 22), (QStringList{"LABA", "RUGI"}));
    EXPECT_EQ(window->TxtTotalSeluruhBiaya->text(), QStringLiteral("terlalu besar"));
    EXPECT_EQ(window->TxtTotalLaba->text(), QStringLiteral("terlalu besar"));

    EeLaporanLabaRugi::Unload();
    // The deletion of the window is posted and no event loop runs here, so it is sent by hand
    // while the database still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    setClockForTesting({});
    ResetGlobals();
    DropServerDatabase(server, name);
}
