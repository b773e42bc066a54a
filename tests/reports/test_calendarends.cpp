// The lists and reports at the ends of what they can show: a period that ends
// on the calendar's last day, and totals of amounts too large to add up.
#include "unitreportfixture.h"

#include "foundation/amount.h"
#include "reports/ccpembelian.h"
#include "reports/ccpenjualan.h"

#include <QDateEdit>
#include <QLabel>
#include <limits>

namespace {

// What a total shows in place of a number once its sum has left the range of a double.
const QString TooLarge = QStringLiteral("terlalu besar");

// The purchase and sales lists refill when a date changes, and their checks rely on that alone;
// for the profit report IsiLV1 is called afterwards.
void SetPeriod(ReportFrame* window, const QDate& from, const QDate& to)
{
    window->TxtTanggal1->setDate(from);
    window->TxtTanggal2->setDate(to);
}

void CloseWindows()
{
    CcPembelian::Unload();
    CcPenjualan::Unload();
    EeLaporanLabaRugi::Unload();
    EeLaporanBarangBelumLaku::Unload();
    // The windows are deleted through posted events. With no event loop running, sending them here
    // makes sure the windows are gone on return.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// An ordinary unit bought and sold in 2012; two bought on the last day but
// one and sold on the calendar's last day, each for the largest price a
// double holds nearly; one bought late on the last day and unsold.
void InsertUnits(QSqlDatabase db)
{
    // The two huge units are sold at the first and the last minute of the final day, so a period
    // that ended at its midnight would lose one. Each price fits a double, but 1e308 + 1e308 does
    // not.
    ASSERT_TRUE(InsertUnit(db, SoldUnit("ord", At(2012, 3, 9, 10, 0), "100", At(2012, 3, 10, 11, 0), "200")));
    ASSERT_TRUE(InsertUnit(db, SoldUnit("huge1", At(9999, 12, 30, 8, 0), "1e308", At(9999, 12, 31, 0, 0), "1e308")));
    ASSERT_TRUE(InsertUnit(db, SoldUnit("huge2", At(9999, 12, 30, 9, 0), "1e308", At(9999, 12, 31, 23, 59), "1e308")));
    ASSERT_TRUE(InsertUnit(db, Stock("late", At(9999, 12, 31, 23, 59), "5")));
}

// The same checks serve both databases. Their order matters: huge3 and huge4 are stored only at
// the end, as they would change the purchase total of 100 for the year 2012.
void CheckPeriodsAndTotals(QSqlDatabase db)
{
    InsertUnits(db);
    const QDate first(2012, 1, 1), lastButOne(9999, 12, 30), last(9999, 12, 31);

    CcPembelian* purchases = CcPembelian::Instance();
    EXPECT_EQ(purchases->TxtTanggal2->maximumDate(), last);
    SetPeriod(purchases, first, last);
    EXPECT_EQ(ColumnCells(purchases->LV1, 1), (QStringList{"ord", "huge1", "huge2", "late"}));
    // The cells hold their amounts; their sum is past what a total holds.
    EXPECT_EQ(purchases->LV1->Cell(1, 10), FormatAmount(1e308));
    EXPECT_EQ(purchases->TxtTotalHargaBeli->text(), TooLarge);
    SetPeriod(purchases, last, last);
    EXPECT_EQ(ColumnCells(purchases->LV1, 1), QStringList{"late"});
    EXPECT_EQ(purchases->TxtTotalHargaBeli->text(), QStringLiteral("5"));
    // Only late drops out here; the two huge prices remain and still overflow.
    SetPeriod(purchases, first, lastButOne);
    EXPECT_EQ(ColumnCells(purchases->LV1, 1), (QStringList{"ord", "huge1", "huge2"}));
    EXPECT_EQ(purchases->TxtTotalHargaBeli->text(), TooLarge);
    SetPeriod(purchases, first, QDate(2012, 12, 31));
    EXPECT_EQ(purchases->TxtTotalHargaBeli->text(), QStringLiteral("100"));

    CcPenjualan* sales = CcPenjualan::Instance();
    SetPeriod(sales, first, last);
    EXPECT_EQ(ColumnCells(sales->LV1, 1), (QStringList{"ord", "huge1", "huge2"}));
    EXPECT_EQ(sales->TxtTotalHargaJual->text(), TooLarge);
    // Sales go by the day sold, so both huge units leave the list although they were bought within
    // the period.
    SetPeriod(sales, first, lastButOne);
    EXPECT_EQ(ColumnCells(sales->LV1, 1), QStringList{"ord"});
    EXPECT_EQ(sales->TxtTotalHargaJual->text(), QStringLiteral("200"));

    EeLaporanLabaRugi* report = EeLaporanLabaRugi::Instance();
    SetPeriod(report, first, last);
    report->IsiLV1();
    EXPECT_EQ(report->LV1->Count(), 3);
    for (QLabel* total : {report->TxtTotalHargaBeli, report->TxtTotalSeluruhBiaya, report->TxtTotalHargaJual})
        EXPECT_EQ(total->text(), TooLarge) << total->objectName().toStdString();
    // An overflow does not spread to totals whose own amounts fit.
    EXPECT_EQ(report->TxtTotalBiayaService->text(), QStringLiteral("0"));
    SetPeriod(report, last, last);
    report->IsiLV1();
    // Bought on the 30th but sold on the 31st, the huge units belong to this one-day period.
    EXPECT_EQ(report->LV1->Count(), 2);
    SetPeriod(report, first, lastButOne);
    report->IsiLV1();
    EXPECT_EQ(report->LV1->Count(), 1);
    EXPECT_EQ(report->TxtTotalHargaBeli->text(), QStringLiteral("100"));
    EXPECT_EQ(report->TxtTotalHargaJual->text(), QStringLiteral("200"));
    EXPECT_EQ(report->TxtTotalLaba->text(), QStringLiteral("100"));

    // The unsold units: two more at the largest price.
    ASSERT_TRUE(InsertUnit(db, Stock("huge3", At(2012, 3, 1), "1e308")));
    ASSERT_TRUE(InsertUnit(db, Stock("huge4", At(2012, 3, 2), "1e308")));
    EeLaporanBarangBelumLaku* unsold = EeLaporanBarangBelumLaku::Instance();
    unsold->IsiLV1();
    // Left unsold are late, huge3 and huge4: 5 + 1e308 + 1e308 is too large again.
    EXPECT_EQ(unsold->LV1->Count(), 3);
    EXPECT_EQ(unsold->TxtTotalHargaBeli->text(), TooLarge);
    EXPECT_EQ(unsold->TxtTotalSeluruhBiaya->text(), TooLarge);
    EXPECT_EQ(unsold->TxtTotalBiayaLainLain->text(), QStringLiteral("0"));
}

class CalendarEnds : public ListDatabaseTest {
protected:
    void TearDown() override
    {
        // The windows go first, while what the base class set up for them is still there.
        CloseWindows();
        ListDatabaseTest::TearDown();
    }
};

} // namespace

TEST(TotalText, AnAmountOrTooLarge)
{
    EXPECT_EQ(FormatTotal(1234.5), QStringLiteral("1,235"));
    EXPECT_EQ(FormatTotal(0), QStringLiteral("0"));
    // Infinity of either sign and a value that is no number give the same words, without a sign.
    EXPECT_EQ(FormatTotal(1e308 + 1e308), TooLarge);
    EXPECT_EQ(FormatTotal(-1e308 - 1e308), TooLarge);
    EXPECT_EQ(FormatTotal(std::numeric_limits<double>::quiet_NaN()), TooLarge);
}

TEST_F(CalendarEnds, TheLastDayAndTotalsTooLargeOnTheEmbeddedRoad)
{
    CheckPeriodsAndTotals(db());
}

TEST(CalendarEndsMysql, TheLastDayAndTotalsTooLargeOnTheServer)
{
    REQUIRE_TEST_SERVER(server);
    const ServerListDatabase database(server, QStringLiteral("t_calendar_ends"));
    ASSERT_TRUE(database.ready()) << LastConnectionError().toStdString();
    CheckPeriodsAndTotals(DatabaseConnection());
    // There is no fixture to do this here, and the windows have to be closed before database goes
    // out of scope.
    CloseWindows();
}
