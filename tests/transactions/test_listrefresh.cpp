// The entries ask for their list to be refilled only after a stored unit:
// the lists live above the entries and are reached through the routes.
#include "entryfixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

// Counts the calls that reach the two refill hooks of Shell(). Both tests check both counters at
// the end, so a refill sent to the wrong list fails as surely as one that is missing or doubled.
class ListRefreshRoute : public EntryTest {
protected:
    void SetUp() override
    {
        EntryTest::SetUp();
        openSqlite();
        // The hooks capture this fixture, and GoogleTest builds a new one for each test, so they
        // are set again here and the counters start from zero.
        Shell().RefreshPurchaseList = [this] { ++purchaseRefills; };
        Shell().RefreshSaleList = [this] { ++saleRefills; };
    }

    int purchaseRefills = 0;
    int saleRefills = 0;
};

TEST_F(ListRefreshRoute, PurchaseListIsRefilledOnceAfterAStoredPurchaseOnly)
{
    ScriptedMessageBox box;
    CcPembelianInput::ShowWindow();
    CcPembelianInput* window = CcPembelianInput::Peek();
    // Stopped so that a timeout cannot touch the form while the test fills it.
    window->TimerAlternatif->stop();
    window->TxtNamaBarang->setText(QStringLiteral("Nokia N70"));
    window->CmdSimpan_Click(); // no serial: refused by its check
    EXPECT_EQ(purchaseRefills, 0);

    window->TxtNomorSeri->setText(QStringLiteral("123456789012345"));
    window->TxtKondisiBarang->setEditText(QStringLiteral("BEKAS"));
    window->TxtHargaBeli->setText(QStringLiteral("1500000"));
    window->TxtNamaPenjual->setText(QStringLiteral("Budi"));
    // Queued before the click, because the question is asked and answered inside CmdSimpan_Click.
    box.answer(MsgAnswer::Yes);
    window->CmdSimpan_Click();
    ASSERT_EQ(box.last().text, QStringLiteral("Pencatatan transaksi pembelian barang berhasil disimpan ! "));
    EXPECT_EQ(purchaseRefills, 1);
    EXPECT_EQ(saleRefills, 0);
}

TEST_F(ListRefreshRoute, SaleListIsRefilledOnceAfterAStoredSaleOnly)
{
    ASSERT_TRUE(insertUnsold(QStringLiteral("20120301-100000-88"), QStringLiteral("88"), QStringLiteral("First")));
    ScriptedMessageBox box;
    box.answer(MsgAnswer::No);
    CcPenjualanInput::ShowWindow();
    CcPenjualanInput* window = CcPenjualanInput::Peek();
    window->TxtNomorSeri->setText(QStringLiteral("88"));
    window->TxtNamaPembeli->setText(QStringLiteral("Tono"));
    window->TxtHargaJual->setText(QStringLiteral("1300000"));
    window->CmdSimpan_Click(); // the operator says no to the save question
    EXPECT_EQ(saleRefills, 0);

    // The window still holds the fields typed before the No, so the same entry is saved now and
    // the count goes from 0 to 1.
    box.answer(MsgAnswer::Yes);
    window->CmdSimpan_Click();
    ASSERT_EQ(box.last().text, QStringLiteral("Pencatatan transaksi penjualan barang berhasil disimpan ! "));
    EXPECT_EQ(saleRefills, 1);
    EXPECT_EQ(purchaseRefills, 0);
}
