// Long texts (descriptions, addresses, the costs' lists) on both roads: a
// text over the 65,535 bytes the server's column holds is refused by its entry
// with the program's own message, one that fits is stored whole, and on a
// server whose own mode is lenient the program's session still refuses what
// would be stored cut.
#include "entryfixture.h"

#include "platform/pushbutton.h"
#include "transactions/entrychecks.h"
#include "transactions/unitrow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

namespace {

// 65,536 bytes: one over, from characters of two bytes each; the same in
// characters of three bytes; and 65,535 bytes exactly.
const QString OverInTwoByteCharacters(32768, QChar(0x00E9));      // é
const QString OverInThreeByteCharacters(21846, QChar(0x20AC));    // €
const QString Fits = QString(32767, QChar(0x00E9)) + QLatin1Char('x');
// 65,535 bytes exactly, in characters of three bytes.
const QString FitsInALineBox(21845, QChar(0x20AC));

class LongTexts : public EntryTest {
protected:
    void TearDown() override
    {
        EntryTest::TearDown();
        if (m_lenient)
            if (const std::optional<TestServer> server = TestServer::fromEnvironment()) {
                QSqlDatabase root = server->rootConnection(QStringLiteral("sql-mode"));
                QSqlQuery(root).exec(QStringLiteral("SET GLOBAL sql_mode = '%1'").arg(m_globalMode));
                root.close();
                root = QSqlDatabase();
                QSqlDatabase::removeDatabase(QStringLiteral("sql-mode"));
            }
    }

    // A server whose own mode lets a text too long for its column be stored
    // cut, with a warning only; every connection opened later starts so.
    void openLenientServer(const TestServer& server, const QString& name)
    {
        {
            QSqlDatabase root = server.rootConnection(QStringLiteral("sql-mode"));
            QSqlQuery query(root);
            ASSERT_TRUE(query.exec(QStringLiteral("SELECT @@GLOBAL.sql_mode")) && query.next());
            m_globalMode = query.value(0).toString();
            ASSERT_TRUE(query.exec(QStringLiteral("SET GLOBAL sql_mode = ''")));
            m_lenient = true;
            query = QSqlQuery();
            root.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("sql-mode"));
        openMysql(server, name);
    }

    void unsoldUnit() { ASSERT_TRUE(insertUnsold(QStringLiteral("20120301-100000-88"), QStringLiteral("88"), QStringLiteral("HP"))); }

    // Saves the purchase entry with the description and the address given;
    // the messages shown.
    QStringList savePurchase(const QString& description, const QString& address)
    {
        ScriptedMessageBox box;
        box.answer(MsgAnswer::Yes);
        CcPembelianInput::ShowWindow();
        CcPembelianInput* window = CcPembelianInput::Peek();
        window->TimerAlternatif->stop();
        window->TxtNomorSeri->setText(QStringLiteral("123456789012345"));
        window->TxtNamaBarang->setText(QStringLiteral("Nokia"));
        window->TxtKondisiBarang->setEditText(QStringLiteral("BEKAS"));
        window->TxtHargaBeli->setText(QStringLiteral("1500000"));
        window->TxtDeskripsiBarang->setPlainText(description);
        window->TxtAlamatPenjual->setText(address);
        window->CmdSimpan_Click();
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return box.texts();
    }

    QStringList saveSale(const QString& address)
    {
        ScriptedMessageBox box;
        box.answer(MsgAnswer::Yes);
        CcPenjualanInput::ShowWindow();
        CcPenjualanInput* window = CcPenjualanInput::Peek();
        window->TxtNomorSeri->setText(QStringLiteral("88"));
        window->TxtNamaPembeli->setText(QStringLiteral("Tono"));
        window->TxtHargaJual->setText(QStringLiteral("1300000"));
        window->TxtAlamatPembeli->setText(address);
        window->CmdSimpan_Click();
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return box.texts();
    }

    QStringList saveCosts(const QString& service)
    {
        ScriptedMessageBox box;
        box.answer(MsgAnswer::Yes);
        CcVASInput::ShowWindow();
        CcVASInput* window = CcVASInput::Peek();
        const UnitLookup unit = FindUnit(db(), QStringLiteral("20120301-100000-88"));
        EXPECT_TRUE(unit.row);
        if (!unit.row)
            return {};
        window->Isi(&*unit.row);
        window->TxtNamaService->setPlainText(service);
        window->CmdSimpan_Click();
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return box.texts();
    }

    void checkEntries()
    {
        const QStringList refused[] = {
            savePurchase(OverInTwoByteCharacters, QString()),
            savePurchase(QString(), OverInThreeByteCharacters),
        };
        EXPECT_EQ(refused[0], QStringList({"Deskripsi barang terlalu panjang, paling banyak 65535 byte ! "}));
        EXPECT_EQ(refused[1], QStringList({"Alamat penjual terlalu panjang, paling banyak 65535 byte ! "}));
        EXPECT_EQ(unitCount(), 0);

        unsoldUnit();
        EXPECT_EQ(saveSale(OverInThreeByteCharacters),
                  QStringList({"Alamat pembeli terlalu panjang, paling banyak 65535 byte ! "}));
        EXPECT_EQ(stored(QStringLiteral("20120301-100000-88"), Col::StatusTerjual).toString(), Tx(StatusBelumTerjual));
        EXPECT_EQ(saveCosts(OverInTwoByteCharacters),
                  QStringList({"Daftar service terlalu panjang, paling banyak 65535 byte ! "}));
        EXPECT_TRUE(stored(QStringLiteral("20120301-100000-88"), Col::NamaService).isNull());

        // As much as the column holds is stored whole.
        ASSERT_EQ(Fits.toUtf8().size(), 65535);
        ASSERT_EQ(FitsInALineBox.toUtf8().size(), 65535);
        EXPECT_EQ(saveCosts(Fits).size(), 2); // the question and the success
        EXPECT_TRUE(stored(QStringLiteral("20120301-100000-88"), Col::NamaService).toString() == Fits);
        EXPECT_EQ(saveSale(FitsInALineBox).size(), 2);
        EXPECT_TRUE(stored(QStringLiteral("20120301-100000-88"), Col::AlamatPembeli).toString() == FitsInALineBox);
    }

    // Pastes the text into the box as the operator does, over what it held,
    // and leaves the box with Tab.
    static void paste(QLineEdit* box, const QString& text)
    {
        QGuiApplication::clipboard()->setText(text);
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Tab);
    }

    // The addresses of the purchase and the sale, pasted in: a text the
    // column holds is stored whole, a longer one is refused, none is cut.
    void checkPastedAddresses()
    {
        const QString over(100000, QLatin1Char('a'));
        const QString whole = QString(LongTextBytes - 1, QLatin1Char('b')) + QLatin1Char('c');
        ScriptedMessageBox box;
        box.answer(MsgAnswer::Yes);
        CcPembelianInput::ShowWindow();
        CcPembelianInput* purchase = CcPembelianInput::Peek();
        purchase->TimerAlternatif->stop();
        typeInto(purchase->TxtNomorSeri, QStringLiteral("123456789012345"));
        typeInto(purchase->TxtNamaBarang, QStringLiteral("Nokia"));
        typeInto(purchase->TxtKondisiBarang, QStringLiteral("BEKAS"));
        typeInto(purchase->TxtHargaBeli, QStringLiteral("1500000"));
        paste(purchase->TxtAlamatPenjual, over);
        purchase->CmdSimpan->click();
        EXPECT_EQ(box.texts(), QStringList({"Alamat penjual terlalu panjang, paling banyak 65535 byte ! "}));
        EXPECT_EQ(unitCount(), 0);
        box.clear();
        paste(purchase->TxtAlamatPenjual, whole);
        purchase->CmdSimpan->click();
        EXPECT_EQ(box.texts().value(1), QStringLiteral("Pencatatan transaksi pembelian barang berhasil disimpan ! "));
        const QStringList sellerAddresses = FirstColumn(QStringLiteral("SELECT AlamatPenjual FROM TRANSAKSIJUALBELI"));
        ASSERT_EQ(sellerAddresses.size(), 1);
        EXPECT_EQ(sellerAddresses[0].size(), whole.size());
        EXPECT_TRUE(sellerAddresses[0] == whole);
        purchase->close();

        box.clear();
        unsoldUnit();
        CcPenjualanInput::ShowWindow();
        CcPenjualanInput* sale = CcPenjualanInput::Peek();
        typeInto(sale->TxtNomorSeri, QStringLiteral("88"));
        typeInto(sale->TxtHargaJual, QStringLiteral("1300000"));
        paste(sale->TxtAlamatPembeli, over);
        sale->CmdSimpan->click();
        EXPECT_EQ(box.texts(), QStringList({"Alamat pembeli terlalu panjang, paling banyak 65535 byte ! "}));
        EXPECT_EQ(stored(QStringLiteral("20120301-100000-88"), Col::StatusTerjual).toString(), Tx(StatusBelumTerjual));
        box.clear();
        paste(sale->TxtAlamatPembeli, whole);
        sale->CmdSimpan->click();
        EXPECT_EQ(box.texts().value(1), QStringLiteral("Pencatatan transaksi penjualan barang berhasil disimpan ! "));
        const QString buyerAddress = stored(QStringLiteral("20120301-100000-88"), Col::AlamatPembeli).toString();
        EXPECT_EQ(buyerAddress.size(), whole.size());
        EXPECT_TRUE(buyerAddress == whole);
    }

    bool m_lenient = false;
    QString m_globalMode;
};

} // namespace

TEST_F(LongTexts, PastedAddressesAreStoredWholeOrRefusedOnTheEmbeddedRoad)
{
    openSqlite();
    checkPastedAddresses();
}

TEST_F(LongTexts, PastedAddressesAreStoredWholeOrRefusedOnTheServerMysql)
{
    REQUIRE_TEST_SERVER(server);
    openMysql(server, QStringLiteral("t_long_addresses"));
    checkPastedAddresses();
}

TEST_F(LongTexts, EntriesRefuseTextsTheServerCannotHoldOnTheEmbeddedRoad)
{
    openSqlite();
    checkEntries();
}

TEST_F(LongTexts, EntriesRefuseTextsTheServerCannotHoldOnALenientServerMysql)
{
    REQUIRE_TEST_SERVER(server);
    openLenientServer(server, QStringLiteral("t_long_texts"));
    checkEntries();
}

TEST_F(LongTexts, SessionOfTheProgramRefusesWhatALenientServerWouldCutMysql)
{
    REQUIRE_TEST_SERVER(server);
    openLenientServer(server, QStringLiteral("t_long_texts"));
    const QString over = OverInTwoByteCharacters + OverInTwoByteCharacters;
    PurchaseEntry purchase{.nomorSeri = QStringLiteral("77"), .namaBarang = QStringLiteral("HP"),
                           .kondisiBarang = QStringLiteral("BARU"), .deskripsiBarang = over,
                           .hargaBeli = QStringLiteral("1000")};
    const WriteOutcome added = AddPurchase(db(), purchase, QDateTime(QDate(2012, 3, 1), QTime(10, 0)));
    EXPECT_FALSE(added.stored());
    EXPECT_FALSE(added.error.isEmpty());
    EXPECT_EQ(unitCount(), 0);

    unsoldUnit();
    CostEntry costs;
    costs.namaSparePart = over;
    EXPECT_FALSE(SaveCosts(db(), QStringLiteral("20120301-100000-88"), costs).stored());
    EXPECT_TRUE(stored(QStringLiteral("20120301-100000-88"), Col::NamaSparePart).isNull());
}
