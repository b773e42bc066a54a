/*
 * Runs the purchase and sales lists against a MySQL server, to show that period, condition and
 * totals come out there by the same rules as in the local tests. The test creates its own
 * database, inserts four units, reads them through both windows and drops the database at the end.
 * The units are inserted before the windows are loaded, and the windows are unloaded before the
 * database goes.
 */
#include "listfixture.h"

#include "platform/listview.h"
#include "reports/ccpembelian.h"
#include "reports/ccpenjualan.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QDateEdit>
#include <QLabel>

namespace {

QStringList Kodes(const ListView* list)
{
    QStringList kodes;
    for (int row = 0; row < list->Count(); ++row)
        kodes << list->Cell(row, 1);
    return kodes;
}

// A sale date makes the unit a sold one, with the same price for purchase and sale. Without it the
// QDateTime is invalid and the unit stays unsold, with no sale fields at all.
QVariantMap Unit(const QString& kode, const QDateTime& bought, const QString& condition, const QString& price,
                 const QDateTime& sold = QDateTime())
{
    QVariantMap unit{{Col::Kode, kode},
                     {Col::NomorSeri, kode},
                     {Col::NamaBarang, QStringLiteral("Telepon")},
                     {Col::KondisiBarang, condition},
                     {Col::HargaBeli, price},
                     {Col::TanggalPembelian, bought},
                     {Col::StatusTerjual, QString::fromLatin1(sold.isValid() ? StatusSudahTerjual : StatusBelumTerjual)}};
    if (sold.isValid()) {
        unit[Col::HargaJual] = price;
        unit[Col::TanggalPenjualan] = sold;
    }
    return unit;
}

} // namespace

TEST(ListsMysql, PeriodConditionAndTotalsOnTheServer)
{
    REQUIRE_TEST_SERVER(server);
    ResetGlobals();
    const QString name = QStringLiteral("t_lists_fill");
    // A run that stopped at a failed ASSERT never reached the cleanup below, so a database left
    // over from it is removed first.
    DropServerDatabase(server, name);
    server.useAsRoot(name);
    ASSERT_TRUE(OpenMySqlServer()) << LastConnectionError().toStdString();
    ASSERT_TRUE(CreateMySqlDatabase()) << LastConnectionError().toStdString();
    ASSERT_TRUE(ConnectDatabase()) << LastConnectionError().toStdString();
    ASSERT_TRUE(CreateTables(DatabaseConnection(), true));
    setClockForTesting([] { return At(2012, 3, 9, 10, 30); });

    ASSERT_TRUE(InsertUnit(DatabaseConnection(), Unit("a", At(2012, 3, 4, 23, 59), "BARU", "1")));
    ASSERT_TRUE(InsertUnit(DatabaseConnection(), Unit("b", At(2012, 3, 5), "BEKAS", "12.5", At(2012, 3, 7, 16, 0))));
    ASSERT_TRUE(InsertUnit(DatabaseConnection(), Unit("c", At(2012, 3, 7, 18, 45), "BEKAS", "12.5", At(2012, 3, 7))));
    ASSERT_TRUE(InsertUnit(DatabaseConnection(), Unit("d", At(2012, 3, 8), "O'Brien", "2147483647", At(2012, 3, 8, 9, 0))));

    CcPembelian* purchases = CcPembelian::Instance();
    purchases->TxtTanggal1->setDate(QDate(2012, 3, 5));
    purchases->TxtTanggal2->setDate(QDate(2012, 3, 7));
    EXPECT_EQ(Kodes(purchases->LV1), (QStringList{"b", "c"}));
    EXPECT_EQ(purchases->LV1->Cell(1, 2), QStringLiteral("07-Mar-2012"));
    // Two units at 12.5 are each shown as 13, and the total adds what is shown: 26, not 25.
    EXPECT_EQ(purchases->TxtTotalHargaBeli->text(), QStringLiteral("26"));

    CcPenjualan* sales = CcPenjualan::Instance();
    sales->TxtTanggal1->setDate(QDate(2012, 3, 7));
    sales->TxtTanggal2->setDate(QDate(2012, 3, 8));
    EXPECT_EQ(sales->LV1->Count(), 3);
    // 13 + 13 + 2,147,483,647. The last price is the largest signed 32-bit number, so the sum only
    // fits a wider type.
    EXPECT_EQ(sales->TxtTotalHargaJual->text(), QStringLiteral("2,147,483,673"));
    // Small letters must find the units stored as BEKAS on this server as well.
    sales->TxtKondisiBarang->setEditText(QStringLiteral("bekas"));
    sales->IsiLV1();
    EXPECT_EQ(sales->LV1->Count(), 2);
    EXPECT_EQ(sales->TxtHeader->text(), QStringLiteral("TABEL PENJUALAN BARANG BEKAS"));
    sales->TxtKondisiBarang->setEditText(QStringLiteral("O'Brien"));
    sales->IsiLV1();
    EXPECT_EQ(Kodes(sales->LV1), QStringList{"d"});
    EXPECT_EQ(sales->TxtHeader->text(), QString());

    CcPembelian::Unload();
    CcPenjualan::Unload();
    // The windows have to be really gone before the clock is reset and the database dropped.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    setClockForTesting({});
    ResetGlobals();
    DropServerDatabase(server, name);
}
