// The sale entry and its unsold-unit picker, driven headless.
#include "entryfixture.h"

#include "foundation/amountwords.h"
#include "foundation/listquery.h"
#include "foundation/listtexts.h"
#include "platform/listview.h"
#include "platform/printcanvas.h"
#include "platform/pushbutton.h"
#include "platform/twips.h"
#include "platform/usersettings.h"
#include "transactions/entrychecks.h"
#include "transactions/unitrow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSqlQuery>
#include <QTest>

// Drives the sale form and its picker of unsold units against a database. Setting the serial runs
// the lookup at once, which puts the unit's texts on the form and its key in KodeTampil(); the
// save then marks the unit with that key, so rows must be inserted before the serial is set. The
// picker puts the chosen serial into the same box and thereby starts the same lookup.
// SaleEntryTest leaves the database to its subclasses, which lets soldMeanwhile() run on SQLite
// and on a server.
class SaleEntryTest : public EntryTest {
protected:
    // Returns the shared instance. It goes away after close() and the flush of deferred deletes,
    // so a test that closes the form has to call this again.
    CcPenjualanInput* open()
    {
        CcPenjualanInput::ShowWindow();
        return CcPenjualanInput::Peek();
    }

    // Fills the three boxes most tests need. The address and the phone are left alone.
    static void sell(CcPenjualanInput* window, const QString& serial, const QString& price,
                     const QString& buyer = QStringLiteral("Tono"))
    {
        // This assignment already searches the database; a unit inserted later would not be on the
        // form.
        window->TxtNomorSeri->setText(serial);
        window->TxtNamaPembeli->setText(buyer);
        window->TxtHargaJual->setText(price);
    }

    // A unit is shown and meanwhile sold at another terminal: the save
    // stores nothing, says so, and the form stays open for another try.
    void soldMeanwhile()
    {
        // Two unsold units share the serial. The form shows the one with the earlier key, and the
        // second is there to be found once the first is gone.
        ASSERT_TRUE(insertUnsold(QStringLiteral("20120301-100000-88"), QStringLiteral("88"), QStringLiteral("First")));
        ASSERT_TRUE(insertUnsold(QStringLiteral("20120302-100000-88"), QStringLiteral("88"), QStringLiteral("Second")));
        ScriptedMessageBox box;
        CcPenjualanInput* window = open();
        sell(window, QStringLiteral("88"), QStringLiteral("1300000"));
        // Asserted, because the rest means nothing unless the form holds the unit that is about to
        // be sold elsewhere.
        ASSERT_EQ(window->KodeTampil(), QStringLiteral("20120301-100000-88"));

        // A second connection plays the other terminal, so the form gets no notice of the change.
        QSqlQuery theirs(other());
        // The values are bound by position and must follow the question marks: state, buyer, key.
        theirs.prepare(QStringLiteral("UPDATE TRANSAKSIJUALBELI SET StatusTerjual = ?, NamaPembeli = ? WHERE Kode = ?"));
        theirs.addBindValue(Tx(StatusSudahTerjual));
        theirs.addBindValue(QStringLiteral("Ani"));
        theirs.addBindValue(QStringLiteral("20120301-100000-88"));
        ASSERT_TRUE(theirs.exec());

        // One answer for the question whether to save; the second box is the refusal.
        box.answer(MsgAnswer::Yes);
        window->CmdSimpan_Click();
        ASSERT_EQ(box.count(), 2);
        EXPECT_EQ(box.last().text,
                  QStringLiteral("Transaksi tidak tersimpan: barang ini sudah terjual atau sudah tidak ada di database. "));
        // The other terminal's buyer must survive; "Tono" here would mean that the save had
        // overwritten a finished sale.
        EXPECT_EQ(stored(QStringLiteral("20120301-100000-88"), Col::NamaPembeli).toString(), QStringLiteral("Ani"));
        // Still NULL, so the save did not move on to the second unit with the same serial by
        // itself.
        EXPECT_TRUE(stored(QStringLiteral("20120302-100000-88"), Col::NamaPembeli).isNull());
        EXPECT_TRUE(window->CmdSimpan->isEnabled());
        // The form now shows the unit the serial finds, never the sold one.
        EXPECT_EQ(window->KodeTampil(), QStringLiteral("20120302-100000-88"));
        EXPECT_EQ(window->TxtNamaBarang->text(), QStringLiteral("Second"));
    }
};

// Gives the shared helpers a SQLite database before each test.
class SaleEntryWindow : public SaleEntryTest {
protected:
    void SetUp() override
    {
        SaleEntryTest::SetUp();
        openSqlite();
    }
};

// Opens no database in SetUp(); its test does that once a server is at hand.
class SaleEntryWindowMysql : public SaleEntryTest {};

// The stored serial has a leading blank and the typed ones have blanks before, after or nowhere.
// All three must reach the same unit, while a sold unit must not be found.
TEST_F(SaleEntryWindow, LookupFindsTheUnitWhateverBlanksStandAroundTheSerial)
{
    ASSERT_TRUE(insertUnit({{Tx(Col::Kode), QStringLiteral("20120305-100000-123")},
                            {Tx(Col::NomorSeri), QStringLiteral(" 123")},
                            {Tx(Col::NamaBarang), QStringLiteral("Nokia")},
                            {Tx(Col::DeskripsiBarang), QStringLiteral("dus\nlengkap")},
                            {Tx(Col::KondisiBarang), QStringLiteral("BEKAS")},
                            {Tx(Col::StatusTerjual), Tx(StatusBelumTerjual)}}));
    ASSERT_TRUE(insertUnit({{Tx(Col::Kode), QStringLiteral("20120305-100000-999")},
                            {Tx(Col::NomorSeri), QStringLiteral("999")},
                            {Tx(Col::NamaBarang), QStringLiteral("Sold")},
                            {Tx(Col::StatusTerjual), Tx(StatusSudahTerjual)}}));
    CcPenjualanInput* window = open();
    for (const char* typed : {"123", "123 ", "  123"}) {
        // Emptied first so that the next text is a real change: QLineEdit emits no textChanged
        // when the text stays the same.
        window->TxtNomorSeri->setText(QString());
        window->TxtNomorSeri->setText(QString::fromLatin1(typed));
        EXPECT_EQ(window->TxtNamaBarang->text(), QStringLiteral("Nokia")) << typed;
        EXPECT_EQ(window->TxtDeskripsiBarang->toPlainText(), QStringLiteral("dus\nlengkap"));
        EXPECT_EQ(window->TxtKondisiBarang->text(), QStringLiteral("BEKAS"));
    }
    // This serial exists, but its unit is sold, so the form must drop the texts of the unit shown
    // before.
    window->TxtNomorSeri->setText(QStringLiteral("999"));
    EXPECT_TRUE(window->TxtNamaBarang->text().isEmpty());
    EXPECT_TRUE(window->KodeTampil().isEmpty());

    ScriptedMessageBox box;
    window->TxtHargaJual->setText(QStringLiteral("100"));
    window->CmdSimpan_Click();
    // The list holds a single text, so the sale was refused before the question whether to save.
    EXPECT_EQ(box.texts(), QStringList{QStringLiteral("Nonor seri yang diisikan belum sesuai dengan data di database ")});
}

// The price is purchase price plus costs plus a margin chosen by the condition: 1000000 + 100000 +
// an empty service cost taken as 0 makes 1100000, and 10 percent more makes 1210000. The odd
// casing of "bEkAs" must still select the second margin.
TEST_F(SaleEntryWindow, SuggestedPriceIsComputedOnEveryClickAndToggles)
{
    ASSERT_TRUE(setSaranLaba(QStringLiteral("15"), QStringLiteral("10"), QStringLiteral("5")));
    ASSERT_TRUE(insertUnit({{Tx(Col::Kode), QStringLiteral("20120305-100000-1")},
                            {Tx(Col::NomorSeri), QStringLiteral("1")},
                            {Tx(Col::NamaBarang), QStringLiteral("Unit")},
                            {Tx(Col::KondisiBarang), QStringLiteral("bEkAs")},
                            {Tx(Col::HargaBeli), QStringLiteral("1000000")},
                            {Tx(Col::BiayaSparePart), QStringLiteral("100000")},
                            {Tx(Col::BiayaService), QStringLiteral("")},
                            {Tx(Col::StatusTerjual), Tx(StatusBelumTerjual)}}));
    // A condition without a margin of its own, used further down to show that no price is
    // suggested for it.
    ASSERT_TRUE(insertUnsold(QStringLiteral("20120305-100000-2"), QStringLiteral("2"), QStringLiteral("Other"),
                             QStringLiteral("second hand")));
    CcPenjualanInput* window = open();
    EXPECT_EQ(window->CmdSaranHargaJual->text(), QStringLiteral("show"));
    EXPECT_TRUE(window->SaranHargaJualMasked());
    // isVisibleTo() tells whether the label would show if the window did, so the check does not
    // depend on the window being on screen.
    EXPECT_FALSE(window->LblSaranHargaJual->isVisibleTo(window));
    EXPECT_EQ(window->LblHargaJual->text(), QString(37, QLatin1Char(' ')));
    window->TxtNomorSeri->setText(QStringLiteral("1"));

    // The first click both computes the price and takes the mask off.
    window->CmdSaranHargaJual_Click();
    EXPECT_EQ(window->TxtSaranHargaJual->text(), QStringLiteral("1210000"));
    EXPECT_FALSE(window->SaranHargaJualMasked());
    EXPECT_EQ(window->CmdSaranHargaJual->text(), QStringLiteral("Hide"));
    EXPECT_TRUE(window->LblSaranHargaJual->isVisibleTo(window));
    EXPECT_EQ(window->LblSaranHargaJual->text(), AmountInWords(1210000.0));

    // The second click puts the mask back and keeps the value beneath it.
    window->CmdSaranHargaJual_Click();
    EXPECT_EQ(window->TxtSaranHargaJual->text(), QStringLiteral("1210000"));
    EXPECT_TRUE(window->SaranHargaJualMasked());
    EXPECT_EQ(window->CmdSaranHargaJual->text(), QStringLiteral("Show"));
    EXPECT_FALSE(window->LblSaranHargaJual->isVisibleTo(window));
    // displayText() is what the operator sees, one asterisk for each of the seven digits, while
    // text() still returns the number.
    EXPECT_EQ(window->TxtSaranHargaJual->displayText(), QStringLiteral("*******"));

    // Another serial empties the price and keeps the mask as it was; an
    // unknown condition suggests nothing, but the toggle still happens.
    window->CmdSaranHargaJual_Click();
    window->TxtNomorSeri->setText(QStringLiteral("2"));
    EXPECT_TRUE(window->TxtSaranHargaJual->text().isEmpty());
    EXPECT_FALSE(window->SaranHargaJualMasked());
    window->CmdSaranHargaJual_Click();
    EXPECT_TRUE(window->TxtSaranHargaJual->text().isEmpty());
    EXPECT_TRUE(window->SaranHargaJualMasked());
    EXPECT_EQ(unitCount(), 2);
}

// Refusals must come before the question and leave the unit unsold. The form is opened anew for
// each case.
TEST_F(SaleEntryWindow, ChecksRefuseWithTheirMessageAndChangeNothing)
{
    ASSERT_TRUE(insertUnsold(QStringLiteral("20120305-100000-5"), QStringLiteral("5"), QStringLiteral("Unit")));
    struct Case {
        QString serial;
        QString price;
        QString buyer;
        QString message;
    };
    const QString unitMessage = QStringLiteral("Nonor seri yang diisikan belum sesuai dengan data di database ");
    // Serial 6 is not in the table, so it stands for a text that finds no unit. A comma is refused
    // in "2,5", whereas a later test stores "5.5" with a point.
    const Case cases[] = {
        {QStringLiteral("   "), QStringLiteral("100"), QString(), QStringLiteral("Nomor seri silakan diisi atau dipilih ! ")},
        {QStringLiteral("6"), QStringLiteral("100"), QString(), unitMessage},
        {QStringLiteral("5"), QString(), QString(), QStringLiteral("Harga jual silakan diisi ! ")},
        {QStringLiteral("5"), QStringLiteral("abc"), QString(), QStringLiteral("Harga jual silakan diisi ! ")},
        {QStringLiteral("5"), QStringLiteral("0"), QString(), QStringLiteral("Harga jual silakan diisi ! ")},
        {QStringLiteral("5"), QStringLiteral("1.500.000"), QString(), AmountFormatMessage(QStringLiteral("Harga jual"))},
        {QStringLiteral("5"), QStringLiteral("2,5"), QString(), AmountFormatMessage(QStringLiteral("Harga jual"))},
        {QStringLiteral("5"), QStringLiteral("-750000"), QString(), NegativePriceMessage(QStringLiteral("Harga jual"))},
        {QStringLiteral("5"), QStringLiteral("100"), QString(251, QLatin1Char('b')),
         TooLongMessage(QStringLiteral("Nama pembeli"), 250)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        ScriptedMessageBox box;
        CcPenjualanInput* window = open();
        sell(window, c.serial, c.price, c.buyer);
        window->CmdSimpan_Click();
        // A second box would mean that the question had been asked despite the bad input.
        ASSERT_EQ(box.count(), 1);
        EXPECT_EQ(box.last().text, c.message);
        EXPECT_EQ(box.last().title, QString());
        EXPECT_EQ(box.last().icon, MsgIcon::None);
        // Read from the table and not from the form, since a sale written before the refusal would
        // show up just there.
        EXPECT_EQ(stored(QStringLiteral("20120305-100000-5"), Col::StatusTerjual).toString(), Tx(StatusBelumTerjual));
        EXPECT_TRUE(window->CmdSimpan->isEnabled());
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Three units carry serial 42: one sold long ago, and two unsold of which one is stored as " 42 ".
// The save must change the one on the form and leave both others alone.
TEST_F(SaleEntryWindow, SaleMarksExactlyTheUnitShown)
{
    ASSERT_TRUE(insertUnit({{Tx(Col::Kode), QStringLiteral("20110101-100000-42")},
                            {Tx(Col::NomorSeri), QStringLiteral("42")},
                            {Tx(Col::NamaBarang), QStringLiteral("Bought before")},
                            {Tx(Col::HargaJual), QStringLiteral("900")},
                            {Tx(Col::NamaPembeli), QStringLiteral("Old buyer")},
                            {Tx(Col::StatusTerjual), Tx(StatusSudahTerjual)}}));
    ASSERT_TRUE(insertUnsold(QStringLiteral("20120305-100000-42"), QStringLiteral("42"), QStringLiteral("Bought back")));
    ASSERT_TRUE(insertUnsold(QStringLiteral("20120306-100000-42"), QStringLiteral(" 42 "), QStringLiteral("Third")));
    ScriptedMessageBox box;
    // An int and not a bool, so that "no success box was shown" (-1) stays apart from "shown too
    // early" (0).
    int soldAtSuccess = -1;
    // Reads the unit's state while the success box is on show, which proves that the update was
    // made first.
    box.onShow = [&](const MessageRequest& request) {
        if (request.icon == MsgIcon::Information)
            soldAtSuccess = stored(QStringLiteral("20120305-100000-42"), Col::StatusTerjual).toString()
                            == Tx(StatusSudahTerjual);
    };
    CcPenjualanInput* window = open();
    sell(window, QStringLiteral("42"), QStringLiteral("5.5"), QStringLiteral("Tono 'T'"));
    window->TxtAlamatPembeli->setText(QStringLiteral("  Jl. Mawar  "));
    // The lookup passes over the sold unit and takes the unsold one with the earlier key.
    EXPECT_EQ(window->TxtNamaBarang->text(), QStringLiteral("Bought back"));
    box.answer(MsgAnswer::Yes);
    window->CmdSimpan_Click();
    ASSERT_EQ(box.count(), 2);
    EXPECT_EQ(box.shown()[0].text, QStringLiteral("Yakin simpan transaksi ini ke database ?"));
    EXPECT_EQ(box.shown()[0].title, QStringLiteral("Konfirmasi"));
    EXPECT_EQ(box.shown()[1].text, QStringLiteral("Pencatatan transaksi penjualan barang berhasil disimpan ! "));
    EXPECT_EQ(box.shown()[1].title, QString());
    EXPECT_EQ(soldAtSuccess, 1);

    const QVariantMap sold = storedRow(QStringLiteral("20120305-100000-42"));
    EXPECT_EQ(sold.value(Tx(Col::HargaJual)).toString(), QStringLiteral("5.5"));
    EXPECT_EQ(sold.value(Tx(Col::NamaPembeli)).toString(), QStringLiteral("Tono 'T'"));
    // Outer blanks of the address are kept, in contrast to the serial, where the lookup ignores
    // them.
    EXPECT_EQ(sold.value(Tx(Col::AlamatPembeli)).toString(), QStringLiteral("  Jl. Mawar  "));
    // An empty and a null QString compare equal, so this accepts either in the column.
    EXPECT_EQ(sold.value(Tx(Col::NomorHPPembeli)).toString(), QString());
    EXPECT_EQ(ReadDateTime(sold.value(Tx(Col::TanggalPenjualan))), At(2012, 3, 10));
    // The earlier sale keeps its buyer and its price although it has the same serial.
    EXPECT_EQ(stored(QStringLiteral("20110101-100000-42"), Col::NamaPembeli).toString(), QStringLiteral("Old buyer"));
    EXPECT_EQ(stored(QStringLiteral("20110101-100000-42"), Col::HargaJual).toString(), QStringLiteral("900"));
    EXPECT_EQ(stored(QStringLiteral("20120306-100000-42"), Col::StatusTerjual).toString(), Tx(StatusBelumTerjual));

    // A stored sale cannot be changed or saved a second time from this form.
    for (QWidget* off : std::initializer_list<QWidget*>{window->CmdCari, window->CmdSaranHargaJual, window->TxtNomorSeri,
                                                        window->TxtNamaPembeli, window->TxtHargaJual, window->CmdSimpan})
        EXPECT_FALSE(off->isEnabled());
    for (QWidget* on : std::initializer_list<QWidget*>{window->CmdCetak, window->TxtStruk, window->CmdKeluar})
        EXPECT_TRUE(on->isEnabled());

    // The exit handler closes the form itself, so no close() is needed before the flush.
    window->CmdKeluar_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(CcPenjualanInput::Peek(), nullptr);
    ASSERT_FALSE(enabledCalls.isEmpty());
    EXPECT_TRUE(enabledCalls.last());
}

// Besides the untouched row, the inputs must stay enabled so that the operator can go on.
TEST_F(SaleEntryWindow, NoToTheConfirmationWritesNothing)
{
    ASSERT_TRUE(insertUnsold(QStringLiteral("20120305-100000-9"), QStringLiteral("9"), QStringLiteral("Unit")));
    ScriptedMessageBox box;
    CcPenjualanInput* window = open();
    sell(window, QStringLiteral("9"), QStringLiteral("100"));
    box.answer(MsgAnswer::No);
    window->CmdSimpan_Click();
    EXPECT_EQ(box.count(), 1);
    EXPECT_EQ(stored(QStringLiteral("20120305-100000-9"), Col::StatusTerjual).toString(), Tx(StatusBelumTerjual));
    EXPECT_TRUE(window->TxtNomorSeri->isEnabled());
}

// The other terminal is a second connection to the SQLite database.
TEST_F(SaleEntryWindow, UnitSoldMeanwhileAtAnotherTerminalIsNotSoldTwice)
{
    soldMeanwhile();
}

// The same course on a database server, where both connections are sessions of that server.
TEST_F(SaleEntryWindowMysql, UnitSoldMeanwhileAtAnotherTerminalIsNotSoldTwice)
{
    REQUIRE_TEST_SERVER(server);
    openMysql(server, QStringLiteral("t_entries_sale"));
    soldMeanwhile();
}

// Picking from the list writes the setting, while text set or typed does not, even when it spells
// an item.
TEST_F(SaleEntryWindow, ReceiptSizeIsStoredOnlyWhenPickedFromTheList)
{
    CcPenjualanInput* window = open();
    EXPECT_EQ(window->TxtStruk->currentText(), QStringLiteral("KECIL"));
    window->TxtStruk->setCurrentIndex(1);
    // Plays the user's pick, since setCurrentIndex() alone does not emit activated().
    Q_EMIT window->TxtStruk->activated(1);
    EXPECT_EQ(GetSetting(QStringLiteral("Struk"), QStringLiteral("Ukuran"), QStringLiteral("Jual")), QStringLiteral("SEDANG"));
    // The text now equals a list item, yet the stored value must stay "SEDANG".
    window->TxtStruk->setEditText(QStringLiteral("BESAR"));
    EXPECT_EQ(GetSetting(QStringLiteral("Struk"), QStringLiteral("Ukuran"), QStringLiteral("Jual")), QStringLiteral("SEDANG"));
    typeInto(window->TxtStruk, QStringLiteral("besar"));
    // The lower case is kept, so the box has not swapped the typed text for its own item "BESAR".
    EXPECT_EQ(window->TxtStruk->currentText(), QStringLiteral("besar"));
    typeInto(window->TxtStruk, QStringLiteral("BESAR"));
    EXPECT_EQ(GetSetting(QStringLiteral("Struk"), QStringLiteral("Ukuran"), QStringLiteral("Jual")), QStringLiteral("SEDANG"));
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(SaveSetting(QStringLiteral("Struk"), QStringLiteral("Ukuran"), QStringLiteral("Jual"), QStringLiteral(" BESAR ")));
    // The stored " BESAR " appears without its blanks. Its "Jual" entry is separate from the
    // "Beli" entry of the purchase form, so the two choices do not mix.
    EXPECT_EQ(open()->TxtStruk->currentText(), QStringLiteral("BESAR"));
}

// The picker.

TEST_F(SaleEntryWindow, PickerListsUnsoldUnitsAndHandsOnTheTrimmedSerial)
{
    // Serial and name have outer blanks, which the list drops but the sale form's lookup keeps for
    // the name.
    ASSERT_TRUE(insertUnsold(QStringLiteral("20120305-100000-A1"), QStringLiteral(" A1 "), QStringLiteral(" Alpha ")));
    ASSERT_TRUE(insertUnit({{Tx(Col::Kode), QStringLiteral("20120306-100000-S")},
                            {Tx(Col::NomorSeri), QStringLiteral("S")},
                            {Tx(Col::NamaBarang), QStringLiteral("Sold")},
                            {Tx(Col::StatusTerjual), Tx(StatusSudahTerjual)}}));
    // The state in lower case must not hide the unit; the list later shows it just as stored.
    ASSERT_TRUE(insertUnit({{Tx(Col::Kode), QStringLiteral("20120307-100000-B2")},
                            {Tx(Col::NomorSeri), QStringLiteral("B2")},
                            {Tx(Col::NamaBarang), QStringLiteral("Beta")},
                            {Tx(Col::NamaNilaiTambah), QStringLiteral("casing baru")},
                            {Tx(Col::BiayaNilaiTambah), QStringLiteral("50000")},
                            {Tx(Col::StatusTerjual), QStringLiteral("belum terjual")}}));
    CcPenjualanInput* sale = open();
    sale->CmdCari_Click();
    CcPenjualanInputCari* picker = CcPenjualanInputCari::Peek();
    ASSERT_NE(picker, nullptr);
    // While the picker is open the sale form takes no input, so its serial cannot change under the
    // picker.
    EXPECT_FALSE(sale->isEnabled());
    EXPECT_TRUE(picker->isEnabled());
    EXPECT_EQ(picker->windowTitle(), QStringLiteral("Pencarian Barang"));

    ListView* list = picker->LV1;
    ASSERT_EQ(list->ColumnCount(), 8);
    EXPECT_EQ(list->ColumnTitle(0), QStringLiteral("NO"));
    EXPECT_TRUE(list->isColumnHidden(0));
    EXPECT_EQ(list->ColumnTitle(6), QStringLiteral("SARAN HARGA JUAL"));
    ASSERT_EQ(list->Count(), 2);
    // The running number is filled in even though its column is hidden.
    EXPECT_EQ(list->Cell(0, 0), QStringLiteral("1"));
    EXPECT_EQ(list->Cell(0, 1), QStringLiteral("A1"));
    EXPECT_EQ(list->Cell(0, 2), QStringLiteral("Alpha"));
    EXPECT_EQ(list->Cell(1, 5), QStringLiteral("casing baru"));
    // The column for the suggested price holds this fixed text; no price is worked out in the
    // list.
    EXPECT_EQ(list->Cell(1, 6), QStringLiteral("Saran harga"));
    EXPECT_EQ(list->Cell(1, 7), QStringLiteral("belum terjual"));
    // The first row is selected from the start, so Enter picks it without any movement in the
    // list.
    EXPECT_EQ(list->SelectedRow(), 0);

    // Enter in the list picks the selected row; the sale form's lookup runs.
    QTest::keyClick(list, Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(CcPenjualanInputCari::Peek(), nullptr);
    EXPECT_TRUE(sale->isEnabled());
    EXPECT_EQ(sale->TxtNomorSeri->text(), QStringLiteral("A1"));
    // The name still has its blanks, which shows that the form read the unit from the table and
    // did not copy the list's cells.
    EXPECT_EQ(sale->TxtNamaBarang->text(), QStringLiteral(" Alpha "));
    EXPECT_EQ(sale->KodeTampil(), QStringLiteral("20120305-100000-A1"));
}

// Three ways out of the picker: closing keeps the serial, picking with no row empties it, and
// closing the sale form ends both windows.
TEST_F(SaleEntryWindow, PickerClosedWithoutAPickOrOnAnEmptyList)
{
    CcPenjualanInput* sale = open();
    sale->TxtNomorSeri->setText(QStringLiteral("kept"));
    sale->CmdCari_Click();
    CcPenjualanInputCari* picker = CcPenjualanInputCari::Peek();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->LV1->Count(), 0);
    picker->CmdClose->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(CcPenjualanInputCari::Peek(), nullptr);
    EXPECT_TRUE(sale->isEnabled());
    EXPECT_EQ(sale->TxtNomorSeri->text(), QStringLiteral("kept"));

    // The list is empty, so there is no serial to hand on and the text "kept" is replaced by
    // nothing.
    sale->CmdCari_Click();
    CcPenjualanInputCari::Peek()->CmdPilih->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(CcPenjualanInputCari::Peek(), nullptr);
    EXPECT_TRUE(sale->isEnabled());
    EXPECT_TRUE(sale->TxtNomorSeri->text().isEmpty());

    // Closing the sale form takes an open picker with it.
    sale->CmdCari_Click();
    sale->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(CcPenjualanInputCari::Peek(), nullptr);
    // The last call must enable the main window again, even though the sale form was disabled by
    // the picker when it closed.
    EXPECT_TRUE(enabledCalls.last());
}

// The search text may contain an apostrophe, differ in letter case or stand in the key; in none of
// these cases may it disturb the statement.
TEST_F(SaleEntryWindow, PickerSearchTakesTheTextAsTyped)
{
    ASSERT_TRUE(insertUnsold(QStringLiteral("20120305-100000-A1"), QStringLiteral("A1"), QStringLiteral("Jam O'Clock")));
    ASSERT_TRUE(insertUnsold(QStringLiteral("20120306-100000-B2"), QStringLiteral("B2"), QStringLiteral("Beta")));
    CcPenjualanInput* sale = open();
    sale->CmdCari_Click();
    CcPenjualanInputCari* picker = CcPenjualanInputCari::Peek();
    ASSERT_EQ(picker->LV1->Count(), 2);
    // The hint is real text in the box, so the picker has to tell it from the same text typed by
    // the operator, as the end of this test checks.
    EXPECT_EQ(picker->TxtCari->text(), QStringLiteral("Cari..."));

    // "Cari" on the placeholder searches nothing and empties the box.
    picker->CmdCari_Click();
    EXPECT_EQ(picker->TxtCari->text(), QString());
    EXPECT_EQ(picker->LV1->Count(), 2);

    // Lower case finds "Jam O'Clock", and the apostrophe is taken as part of the text.
    picker->TxtCari->setText(QStringLiteral("o'clock"));
    QTest::keyClick(picker->TxtCari, Qt::Key_Return);
    ASSERT_EQ(picker->LV1->Count(), 1);
    EXPECT_EQ(picker->LV1->Cell(0, 1), QStringLiteral("A1"));
    // After a search by Enter the focus moves to the list, so a second Enter can pick the row
    // found.
    EXPECT_EQ(picker->focusWidget(), picker->LV1);

    // Of the texts inserted here this stands just in the key of B2, which the list does not show,
    // so the key is searched as well.
    picker->TxtCari->setText(QStringLiteral("20120306"));
    picker->CmdCari_Click();
    ASSERT_EQ(picker->LV1->Count(), 1);
    EXPECT_EQ(picker->LV1->Cell(0, 1), QStringLiteral("B2"));

    // An empty search lists all unsold units again.
    picker->TxtCari->setText(QString());
    picker->CmdCari_Click();
    EXPECT_EQ(picker->LV1->Count(), 2);
    // Typed by the operator, the placeholder's own text is searched for.
    picker->TxtCari->setText(QStringLiteral("Cari..."));
    Q_EMIT picker->TxtCari->returnPressed();
    // No unit contains this text. Treating it as the hint would have listed both.
    EXPECT_EQ(picker->LV1->Count(), 0);
    EXPECT_EQ(unitCount(), 2);
}

// The picker places its controls from its own size: the list takes the width less 500 and the
// height less 1500 twips, and the search box stands 1245 twips above the bottom.
TEST_F(SaleEntryWindow, PickerLayoutFollowsItsSize)
{
    CcPenjualanInput* sale = open();
    sale->CmdCari_Click();
    CcPenjualanInputCari* picker = CcPenjualanInputCari::Peek();
    // The expected values count from an outer size of 15000 by 8000 twips, while resize() sets the
    // inner one, so 120 and 465 are taken off first. Each part is converted by itself, because
    // converting the difference could round to another pixel.
    picker->resize(Twips(15000) - Twips(120), Twips(8000) - Twips(465));
    EXPECT_EQ(picker->LV1->width(), Twips(15000 - 500));
    EXPECT_EQ(picker->LV1->height(), Twips(8000 - 1500));
    EXPECT_EQ(picker->TxtCari->y(), Twips(8000 - 1245));
    // The right edges of the close button and the list must line up whatever the width.
    EXPECT_EQ(picker->CmdClose->x() + picker->CmdClose->width(), picker->LV1->x() + picker->LV1->width());
    const int width = picker->LV1->width();
    picker->resize(5, 5); // too small: the list keeps its size
    EXPECT_EQ(picker->LV1->width(), width);
}

TEST_F(SaleEntryWindow, ReceiptPrintsTheBoxesInTheChosenSizeBeforeOrAfterTheSave)
{
    ASSERT_TRUE(insertUnsold(QStringLiteral("20120305-100000-5"), QStringLiteral("5"), QStringLiteral("Unit")));
    CcPenjualanInput* window = open();
    RecordingPrintService printer;
    // Printing needs neither a unit nor any typed text; the untouched form gives a document too.
    window->CmdCetak->click();
    ASSERT_EQ(printer.documentCount(), 1);
    // A price with grouping marks would be refused by the save, but the receipt prints it as it
    // stands.
    sell(window, QStringLiteral(" 5 "), QStringLiteral("1.500.000"));
    window->TxtStruk->setEditText(QStringLiteral("besar"));
    window->CmdCetak->click();
    ASSERT_EQ(printer.documentCount(), 2);
    ASSERT_FALSE(printer.last().texts().isEmpty());
    // "besar" selects the large print at 14 points regardless of letter case.
    EXPECT_EQ(printer.last().texts().first().pointSize, 14);
    const QStringList page = printer.last().page(0);
    EXPECT_TRUE(page.contains(QStringLiteral("No Seri/IMEI  :  5")));
    EXPECT_TRUE(page.contains(QStringLiteral("Harga Jual    : 1.500.000")));
    // The leading blank makes this an unknown size, and the receipt falls back to 7 points. A
    // stored setting, by contrast, is trimmed when the form opens.
    window->TxtStruk->setEditText(QStringLiteral(" BESAR"));
    window->CmdCetak->click();
    EXPECT_EQ(printer.last().texts().first().pointSize, 7);
    // Three receipts later the unit is still unsold, so printing writes nothing to the table.
    EXPECT_EQ(stored(QStringLiteral("20120305-100000-5"), Col::StatusTerjual).toString(), Tx(StatusBelumTerjual));
}

// A failed read must not look like a shop without stock: the list stays empty, but a message says
// why.
TEST_F(SaleEntryWindow, PickerThatCannotReadItsListSaysSo)
{
    ASSERT_TRUE(insertUnsold(QStringLiteral("20120305-100000-A1"), QStringLiteral("A1"), QStringLiteral("Alpha")));
    ScriptedMessageBox messages;
    CcPenjualanInput* sale = open();
    // Dropped after the sale form is open and over the second connection, so the picker is the
    // first to meet the missing table.
    QSqlQuery drop(other());
    ASSERT_TRUE(drop.exec(QStringLiteral("DROP TABLE TRANSAKSIJUALBELI")));
    sale->CmdCari_Click();
    CcPenjualanInputCari* picker = CcPenjualanInputCari::Peek();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->LV1->Count(), 0);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.last().text.startsWith(QStringLiteral("Data tidak bisa dibaca dari database")));

    picker->TxtCari->setFocus();
    // Typing alone reads nothing. The Enter that follows starts one search and so adds one
    // message, which makes two with the one from opening.
    QTest::keyClicks(picker->TxtCari, QStringLiteral("Al"));
    QTest::keyClick(picker->TxtCari, Qt::Key_Return);
    EXPECT_EQ(messages.count(), 2);
}

TEST_F(SaleEntryWindow, PickerCellsReadAsTheStoredValuesDo)
{
    // The picker against the driver's own reading of its statement: the
    // serial, the name and the condition without the blanks at both ends
    // (blanks only), the rest as stored, for texts of every shape.
    const QList<QVariant> texts{QByteArray("  A1  "), QByteArray("\tB2 "), QByteArray("   "), QByteArray(""),
                                QVariant(QMetaType::fromType<QByteArray>()), QByteArray(" P\xc3\xa2t\xc3\xa9 "),
                                QByteArray(" \xe6\xb5\x8b\xe8\xaf\x95"), QByteArray(" rusak \xff "),
                                QByteArray("\xc3 "), QByteArray("panjang sekali untuk sebuah sel daftar  ")};
    const QStringList columns = PickerColumns();
    // SQLite stores a bound byte array as a blob; the cast turns it into text with the same bytes,
    // which is how the columns are read later.
    QStringList marks;
    for (int i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("CAST(? AS TEXT)");
    QSqlQuery insert(db());
    ASSERT_TRUE(insert.prepare(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?, %4)")
                                   .arg(Tx(Tbl::TRANSAKSIJUALBELI), Tx(Col::Kode), columns.join(QLatin1Char(',')),
                                        marks.join(QLatin1Char(',')))));
    // Thirty rows for ten texts, so each column receives each text three times.
    const int rows = 3 * int(texts.size());
    for (int n = 0; n < rows; ++n) {
        // Pads the number to three digits, K000 to K029, which keeps the keys distinct.
        insert.addBindValue(QStringLiteral("K%1").arg(n, 3, 10, QLatin1Char('0')));
        // Shifting by three per column mixes the shapes within a row: row 0 takes texts 0, 3, 6, 9
        // and 2 for its first five columns.
        for (int field = 0; field < columns.size(); ++field)
            // The state is never the one of a sold unit.
            insert.addBindValue(texts[(n + field * 3) % texts.size()]);
        ASSERT_TRUE(insert.exec()) << insert.lastError().text().toStdString();
    }
    // This local query hides the fixture's stored() for the rest of the test.
    QSqlQuery stored(db());
    // The picker's own statement is run here, so rows and order are the same and just the making
    // of the cells is compared.
    ASSERT_TRUE(RunListStatement(stored, db(), UnsoldUnitsStatement()));
    QList<QStringList> expected;
    while (stored.next()) {
        QStringList cells{QString::number(expected.size() + 1)};
        // Three columns lose blanks at both ends and nothing else: "\tB2 " becomes "\tB2" with its
        // tab kept.
        for (int field = 0; field < 3; ++field)
            cells << TrimBlanks(stored.value(field).toString());
        // Follows the list's column order, with the fixed text for the suggested price between the
        // fifth and the sixth value of the statement.
        cells << stored.value(3).toString() << stored.value(4).toString() << QStringLiteral("Saran harga")
              << stored.value(5).toString();
        expected << cells;
    }
    // Without any rows the comparison below would pass while checking nothing.
    ASSERT_GT(expected.size(), 0);

    CcPenjualanInput* sale = open();
    sale->CmdCari_Click();
    CcPenjualanInputCari* picker = CcPenjualanInputCari::Peek();
    ASSERT_NE(picker, nullptr);
    // The second round looks at the list after IsiLV1() has filled it again. Rows added to the old
    // ones instead of replacing them would fail the count.
    for (int round = 0; round < 2; ++round) {
        ASSERT_EQ(picker->LV1->Count(), expected.size());
        for (int row = 0; row < int(expected.size()); ++row)
            for (int column = 0; column <= 7; ++column)
                EXPECT_EQ(picker->LV1->Cell(row, column), expected[row][column]) << row << ", " << column;
        picker->IsiLV1();
    }
}
