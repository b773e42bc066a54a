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
// 21846 characters of three bytes make 65538 bytes. They stay under the 32767 characters a
// QLineEdit takes by default, which the 32768 of the text above do not, so the address boxes are
// given this one.
const QString OverInThreeByteCharacters(21846, QChar(0x20AC));    // €
// 32767 * 2 + 1 = 65535 bytes. The single x brings the sum to an odd number, and as the last
// character it is the first to go if the end is lost.
const QString Fits = QString(32767, QChar(0x00E9)) + QLatin1Char('x');
// 65,535 bytes exactly, in characters of three bytes.
const QString FitsInALineBox(21845, QChar(0x20AC));

// Drives the three entry windows, or the writing functions beneath them, with texts at and over
// the limit. The check methods expect an open connection and work the same on either road; the
// tests differ in which database they open first.
class LongTexts : public EntryTest {
protected:
    void TearDown() override
    {
        EntryTest::TearDown();
        // The mode is global to the server and outlives the test's connection, so it is put back,
        // but only if openLenientServer got as far as changing it.
        if (m_lenient)
            if (const std::optional<TestServer> server = TestServer::fromEnvironment()) {
                QSqlDatabase root = server->rootConnection(QStringLiteral("sql-mode"));
                QSqlQuery(root).exec(QStringLiteral("SET GLOBAL sql_mode = '%1'").arg(m_globalMode));
                root.close();
                // removeDatabase needs every QSqlDatabase copy of the connection gone, otherwise
                // Qt warns that it is still in use; assigning an empty object drops this one.
                root = QSqlDatabase();
                QSqlDatabase::removeDatabase(QStringLiteral("sql-mode"));
            }
    }

    // A server whose own mode lets a text too long for its column be stored
    // cut, with a warning only; every connection opened later starts so.
    void openLenientServer(const TestServer& server, const QString& name)
    {
        {
            // The inner block ends the life of root and query before removeDatabase is called
            // below.
            QSqlDatabase root = server.rootConnection(QStringLiteral("sql-mode"));
            QSqlQuery query(root);
            ASSERT_TRUE(query.exec(QStringLiteral("SELECT @@GLOBAL.sql_mode")) && query.next());
            // Kept before the mode is emptied, since TearDown has no other source for the old
            // value.
            m_globalMode = query.value(0).toString();
            ASSERT_TRUE(query.exec(QStringLiteral("SET GLOBAL sql_mode = ''")));
            // Set straight after the change and before openMysql, so the old mode comes back even
            // when opening the test database fails.
            m_lenient = true;
            // Lets go of the statement's hold on the connection before it is closed.
            query = QSqlQuery();
            root.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("sql-mode"));
        // Must follow the change: MySQL gives a session the global mode at the moment it connects,
        // and a connection opened earlier would keep the strict one.
        openMysql(server, name);
    }

    // A method of its own because ASSERT_TRUE returns from the function it stands in, which must
    // then be void. The code and the serial 88 are the ones the save helpers and the checks look
    // for.
    void unsoldUnit() { ASSERT_TRUE(insertUnsold(QStringLiteral("20120301-100000-88"), QStringLiteral("88"), QStringLiteral("HP"))); }

    // Saves the purchase entry with the description and the address given;
    // the messages shown.
    QStringList savePurchase(const QString& description, const QString& address)
    {
        ScriptedMessageBox box;
        // Needed only when the entry gets as far as its question. A refused text is reported
        // before that, so the list returned then holds the refusal alone.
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
        // No event loop runs between the steps of a test, so deletions put off with deleteLater
        // are carried out here, before the next call opens an entry.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return box.texts();
    }

    // Needs the row of unsoldUnit in the table, found by its serial 88. The other fields hold
    // acceptable values, so a refusal can come from the address alone.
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
        // ASSERT_TRUE cannot be used in a function that returns a value, so the failure is
        // recorded above and this return keeps the empty row from being dereferenced. The empty
        // list then fails the caller's comparison too.
        if (!unit.row)
            return {};
        // Isi gets the address of the row; unit lives to the end of the function, after the window
        // is closed.
        window->Isi(&*unit.row);
        window->TxtNamaService->setPlainText(service);
        window->CmdSimpan_Click();
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return box.texts();
    }

    // Goes through refusals first and stored texts second, on one database. After each refusal the
    // table is read, since a right message alone would not prove that nothing was written.
    void checkEntries()
    {
        // A braced list is evaluated from left to right, so element 0 is the long description and
        // element 1 the long address.
        const QStringList refused[] = {
            savePurchase(OverInTwoByteCharacters, QString()),
            savePurchase(QString(), OverInThreeByteCharacters),
        };
        EXPECT_EQ(refused[0], QStringList({"Deskripsi barang terlalu panjang, paling banyak 65535 byte ! "}));
        EXPECT_EQ(refused[1], QStringList({"Alamat penjual terlalu panjang, paling banyak 65535 byte ! "}));
        EXPECT_EQ(unitCount(), 0);

        // Inserted only now, because the count of 0 above would otherwise include this row.
        unsoldUnit();
        EXPECT_EQ(saveSale(OverInThreeByteCharacters),
                  QStringList({"Alamat pembeli terlalu panjang, paling banyak 65535 byte ! "}));
        // A refused sale must leave the unit unsold as well as the address unwritten.
        EXPECT_EQ(stored(QStringLiteral("20120301-100000-88"), Col::StatusTerjual).toString(), Tx(StatusBelumTerjual));
        EXPECT_EQ(saveCosts(OverInTwoByteCharacters),
                  QStringList({"Daftar service terlalu panjang, paling banyak 65535 byte ! "}));
        EXPECT_TRUE(stored(QStringLiteral("20120301-100000-88"), Col::NamaService).isNull());

        // As much as the column holds is stored whole.
        ASSERT_EQ(Fits.toUtf8().size(), 65535);
        ASSERT_EQ(FitsInALineBox.toUtf8().size(), 65535);
        EXPECT_EQ(saveCosts(Fits).size(), 2); // the question and the success
        // Compared inside EXPECT_TRUE, so a mismatch does not print two texts of 65535 bytes each.
        EXPECT_TRUE(stored(QStringLiteral("20120301-100000-88"), Col::NamaService).toString() == Fits);
        EXPECT_EQ(saveSale(FitsInALineBox).size(), 2);
        EXPECT_TRUE(stored(QStringLiteral("20120301-100000-88"), Col::AlamatPembeli).toString() == FitsInALineBox);
    }

    // Pastes the text into the box as the operator does, over what it held,
    // and leaves the box with Tab.
    static void paste(QWidget* box, const QString& text)
    {
        QGuiApplication::clipboard()->setText(text);
        box->setFocus();
        // A box is either a QLineEdit or is taken to be a QPlainTextEdit without a check, so no
        // other kind of widget may be passed.
        if (auto* line = qobject_cast<QLineEdit*>(box))
            line->selectAll();
        else
            static_cast<QPlainTextEdit*>(box)->selectAll();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        // A QPlainTextEdit moves on with Tab only if tabChangesFocus is set. Otherwise it would
        // take in a tab character, and the comparison with the pasted text in checkPasted would
        // fail.
        QTest::keyClick(box, Qt::Key_Tab);
    }

    // Ties a box to the words its refusal message starts with and to the column its text must
    // reach.
    struct LongTextBox {
        QWidget* box;
        const char* what;
        const char* column;
    };

    // Every long-text box of the entry, pasted into: a text longer than its
    // column is refused with the box's message and nothing is stored; then
    // one as long as the column holds, in every box, is stored whole.
    void checkPasted(QWidget* window, PushButton* save, const QList<LongTextBox>& boxes, const QString& kode,
                     const QString& stored)
    {
        // Plain ASCII, so 100000 characters are also 100000 bytes, well over the 65535 named in
        // the message.
        const QString over(100000, QLatin1Char('a'));
        // The c at the end tells a whole text from one that lost its tail, which a run of equal
        // letters would show by length alone.
        const QString whole = QString(LongTextBytes - 1, QLatin1Char('b')) + QLatin1Char('c');
        ScriptedMessageBox box;
        box.answer(MsgAnswer::Yes);
        for (const LongTextBox& refused : boxes) {
            SCOPED_TRACE(refused.what);
            // One box is too long per round and the others hold x, so the message must name that
            // box. With two boxes, round one is long and x, round two x and long; paste replaces
            // what the round before left.
            for (const LongTextBox& other : boxes)
                paste(other.box, other.box == refused.box ? over : QStringLiteral("x"));
            // Forgets the messages of earlier rounds, so the list compared below belongs to this
            // click.
            box.clear();
            save->click();
            EXPECT_EQ(box.texts(), QStringList({QString::fromLatin1(refused.what)
                                                + QStringLiteral(" terlalu panjang, paling banyak 65535 byte ! ")}));
        }
        // Not even the short x may have been written. This looks at the whole table, so a row
        // already there must have these columns null at the start, as the unsold unit does.
        for (const LongTextBox& each : boxes)
            EXPECT_EQ(FirstColumn(QStringLiteral("SELECT Kode FROM TRANSAKSIJUALBELI WHERE %1 IS NOT NULL")
                                      .arg(QLatin1String(each.column))),
                      QStringList())
                << each.column;
        for (const LongTextBox& each : boxes)
            paste(each.box, whole);
        box.clear();
        save->click();
        // Text 0 is the question and text 1 the result. value(1) gives an empty string when there
        // are fewer, which fails the comparison instead of reading past the end.
        EXPECT_EQ(box.texts().value(1), stored);
        // A new purchase gets its code while it is saved, so it is read back. That needs the table
        // to hold this one row.
        const QString key = kode.isEmpty() ? FirstColumn(QStringLiteral("SELECT Kode FROM TRANSAKSIJUALBELI")).value(0)
                                           : kode;
        for (const LongTextBox& each : boxes) {
            SCOPED_TRACE(each.column);
            // this-> is required, since the parameter stored hides the fixture's method of that
            // name.
            const QString text = this->stored(key, each.column).toString();
            EXPECT_EQ(text.size(), whole.size());
            EXPECT_TRUE(text == whole);
        }
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void checkPastedLongTexts()
    {
        CcPembelianInput::ShowWindow();
        CcPembelianInput* purchase = CcPembelianInput::Peek();
        purchase->TimerAlternatif->stop();
        typeInto(purchase->TxtNomorSeri, QStringLiteral("123456789012345"));
        typeInto(purchase->TxtNamaBarang, QStringLiteral("Nokia"));
        typeInto(purchase->TxtKondisiBarang, QStringLiteral("BEKAS"));
        typeInto(purchase->TxtHargaBeli, QStringLiteral("1500000"));
        checkPasted(purchase, purchase->CmdSimpan,
                    {{purchase->TxtDeskripsiBarang, "Deskripsi barang", Col::DeskripsiBarang},
                     {purchase->TxtAlamatPenjual, "Alamat penjual", Col::AlamatPenjual}},
                    QString(), QStringLiteral("Pencatatan transaksi pembelian barang berhasil disimpan ! "));
        // The table is emptied between the parts: checkPasted searches all rows, and unsoldUnit
        // inserts the same code each time.
        QSqlQuery(db()).exec(QStringLiteral("DELETE FROM TRANSAKSIJUALBELI"));

        unsoldUnit();
        const QString kode = QStringLiteral("20120301-100000-88");
        CcPenjualanInput::ShowWindow();
        CcPenjualanInput* sale = CcPenjualanInput::Peek();
        typeInto(sale->TxtNomorSeri, QStringLiteral("88"));
        typeInto(sale->TxtHargaJual, QStringLiteral("1300000"));
        checkPasted(sale, sale->CmdSimpan, {{sale->TxtAlamatPembeli, "Alamat pembeli", Col::AlamatPembeli}}, kode,
                    QStringLiteral("Pencatatan transaksi penjualan barang berhasil disimpan ! "));
        QSqlQuery(db()).exec(QStringLiteral("DELETE FROM TRANSAKSIJUALBELI"));

        unsoldUnit();
        CcVASInput::ShowWindow();
        CcVASInput* costs = CcVASInput::Peek();
        const UnitLookup unit = FindUnit(db(), kode);
        ASSERT_TRUE(unit.row);
        costs->Isi(&*unit.row);
        // Four boxes give four refused rounds and then one save with all four filled to the limit.
        checkPasted(costs, costs->CmdSimpan,
                    {{costs->TxtNamaSparepart, "Daftar sparepart", Col::NamaSparePart},
                     {costs->TxtNamaService, "Daftar service", Col::NamaService},
                     {costs->TxtNamaNilaiTambah, "Daftar nilai tambah", Col::NamaNilaiTambah},
                     {costs->txtNamaLainlain, "Penjelasan lain-lain", Col::NamaLainlain}},
                    kode,
                    QStringLiteral("Pencatatan sparepart, service, nilai tambah, lain-lain pada barang berhasil disimpan ! "));
    }

    bool m_lenient = false;
    QString m_globalMode;
};

} // namespace

TEST_F(LongTexts, PastedTextsAreStoredWholeOrRefusedOnTheEmbeddedRoad)
{
    openSqlite();
    checkPastedLongTexts();
}

TEST_F(LongTexts, PastedTextsAreStoredWholeOrRefusedOnTheServerMysql)
{
    REQUIRE_TEST_SERVER(server);
    openMysql(server, QStringLiteral("t_long_pasted"));
    checkPastedLongTexts();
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
    // 65536 characters of two bytes, 131072 bytes in all. AddPurchase and SaveCosts are called
    // directly here, without the windows and their message about the length.
    const QString over = OverInTwoByteCharacters + OverInTwoByteCharacters;
    PurchaseEntry purchase{.nomorSeri = QStringLiteral("77"), .namaBarang = QStringLiteral("HP"),
                           .kondisiBarang = QStringLiteral("BARU"), .deskripsiBarang = over,
                           .hargaBeli = QStringLiteral("1000")};
    const WriteOutcome added = AddPurchase(db(), purchase, QDateTime(QDate(2012, 3, 1), QTime(10, 0)));
    EXPECT_FALSE(added.stored());
    EXPECT_FALSE(added.error.isEmpty());
    EXPECT_EQ(unitCount(), 0);

    // SaveCosts needs an existing unit, so that its refusal speaks of the text and not of a
    // missing row.
    unsoldUnit();
    CostEntry costs;
    costs.namaSparePart = over;
    EXPECT_FALSE(SaveCosts(db(), QStringLiteral("20120301-100000-88"), costs).stored());
    EXPECT_TRUE(stored(QStringLiteral("20120301-100000-88"), Col::NamaSparePart).isNull());
}
