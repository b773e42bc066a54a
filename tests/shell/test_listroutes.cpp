// The shell's routes reach the lists that the entries below them cannot
// include: a refill route fills the loaded list again and loads none.
#include "shellfixture.h"

#include "foundation/approutes.h"
#include "foundation/connection.h"
#include "foundation/names.h"
#include "platform/listview.h"
#include "reports/ccpembelian.h"
#include "reports/ccpenjualan.h"

#include <QDateTime>
#include <QSqlQuery>

TEST_F(ShellTest, RefillRoutesFillTheLoadedListAgainAndLoadNone)
{
    openMainWindow();
    ::Run(Shell().RefreshPurchaseList);
    ::Run(Shell().RefreshSaleList);
    // Both routes have just run with no list loaded. Peek() only looks, so null here means that
    // neither route built a list; BringForward() below is what loads them.
    EXPECT_EQ(CcPembelian::Peek(), nullptr);
    EXPECT_EQ(CcPenjualan::Peek(), nullptr);

    CcPembelian::BringForward();
    CcPenjualan::BringForward();
    settle();
    ASSERT_NE(CcPembelian::Peek(), nullptr);
    // The counts before the insert are the yardstick, so rows already in the database do not
    // matter.
    const int purchasesBefore = CcPembelian::Peek()->LV1->Count();
    const int salesBefore = CcPenjualan::Peek()->LV1->Count();

    const QString today = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    QSqlQuery insert(DatabaseConnection());
    // Table and column names cannot be bound as values, so they are put into the text from the
    // shared constants.
    insert.prepare(QStringLiteral("INSERT INTO %1 (%2, %3, %4, %5, %6) VALUES (?, ?, ?, ?, ?)")
                       .arg(QLatin1String(Tbl::TRANSAKSIJUALBELI), QLatin1String(Col::Kode),
                            QLatin1String(Col::NomorSeri), QLatin1String(Col::NamaBarang),
                            QLatin1String(Col::KondisiBarang), QLatin1String(Col::TanggalPembelian)));
    // Values are bound by position, so their order must match the columns above, from Kode to
    // TanggalPembelian.
    for (const QVariant& value : QVariantList{QStringLiteral("K-1"), QStringLiteral("88"), QStringLiteral("Nokia"),
                                              QStringLiteral("BARU"), today})
        insert.addBindValue(value);
    ASSERT_TRUE(insert.exec());

    ::Run(Shell().RefreshPurchaseList);
    EXPECT_EQ(CcPembelian::Peek()->LV1->Count(), purchasesBefore + 1);
    ::Run(Shell().RefreshSaleList);
    // The sale list was refilled as well but keeps its count, as the new row has a purchase date
    // and nothing about a sale.
    EXPECT_EQ(CcPenjualan::Peek()->LV1->Count(), salesBefore);
}
