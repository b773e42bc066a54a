// The purchase entry, driven headless.
#include "entryfixture.h"

#include "foundation/amountwords.h"
#include "platform/printcanvas.h"
#include "platform/pushbutton.h"
#include "platform/usersettings.h"
#include "transactions/entrychecks.h"
#include "transactions/serialcounters.h"
#include "transactions/unitrow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

namespace {

// Drives the purchase form through its widgets and click handlers and checks the message boxes,
// the stored rows, the printed note and the saved settings. The usual path is open(), type() with
// a Typed record, answers queued in a ScriptedMessageBox, then CmdSimpan_Click() and a look at the
// boxes and rows. The window is one shared instance, so a test that wants a fresh form closes it
// and sends the deferred deletes before opening again. Row keys join the fixture's clock and the
// trimmed serial, hence 20120310-140509 in front until a test moves the clock. Typed's defaults
// pass the checks, so a test sets just the fields it is about.
struct Typed {
    QString serial = QStringLiteral("123456789012345");
    QString name = QStringLiteral("Nokia N70");
    QString kondisi = QStringLiteral("BEKAS");
    QString price = QStringLiteral("1500000");
    QString seller = QStringLiteral("Budi");
    // This field and the two below stay null by default, and the default record is still stored,
    // so the form takes them as optional.
    QString description;
    QString address;
    QString phone;
};

} // namespace

class PurchaseEntryWindow : public EntryTest {
protected:
    void SetUp() override
    {
        EntryTest::SetUp();
        openSqlite();
    }

    // Returns the instance that Peek() knows. After close() and the flush of deferred deletes that
    // instance is gone, so a pointer from an earlier open() must not be used again.
    CcPembelianInput* open()
    {
        CcPembelianInput::ShowWindow();
        CcPembelianInput* window = CcPembelianInput::Peek();
        // While it runs, this timer moves the serial counters. Stopping it keeps them still, and
        // the counter test starts it again where it needs ticks.
        window->TimerAlternatif->stop();
        return window;
    }

    static void type(CcPembelianInput* window, const Typed& typed)
    {
        window->TxtNomorSeri->setText(typed.serial);
        window->TxtNamaBarang->setText(typed.name);
        // setEditText() changes the text without choosing a list item, so a condition that is not
        // in the list can be entered too.
        window->TxtKondisiBarang->setEditText(typed.kondisi);
        window->TxtDeskripsiBarang->setPlainText(typed.description);
        window->TxtHargaBeli->setText(typed.price);
        window->TxtNamaPenjual->setText(typed.seller);
        window->TxtAlamatPenjual->setText(typed.address);
        window->TxtNomorHPPenjual->setText(typed.phone);
    }

    // Tells whether the form is in its state after a save: the ten controls in the loop are
    // disabled, while printing, the two note choices and the exit still work. A single enabled
    // control in the loop is enough for false.
    static bool locked(CcPembelianInput* w)
    {
        // The list type is spelled out because the controls have different classes and a braced
        // list of mixed pointer types cannot be deduced.
        for (QWidget* control : std::initializer_list<QWidget*>{w->CmdAlternatif, w->TxtNomorSeri, w->TxtNamaBarang,
                                                                w->TxtKondisiBarang, w->TxtDeskripsiBarang,
                                                                w->TxtNamaPenjual, w->TxtAlamatPenjual,
                                                                w->TxtNomorHPPenjual, w->TxtHargaBeli, w->CmdSimpan})
            if (control->isEnabled())
                return false;
        return w->CmdCetak->isEnabled() && w->TxtStruk->isEnabled() && w->TxtFontSize->isEnabled()
               && w->CmdKeluar->isEnabled();
    }
};

// Each case spoils one field of a valid record, so the message shown can be tied to one check. The
// form is opened anew per case and must end with no row stored.
TEST_F(PurchaseEntryWindow, ChecksRefuseWithTheirMessageAndStoreNothing)
{
    // One character more than the 250 that the expected messages name.
    const QString tooLong(251, QLatin1Char('x'));
    struct Case {
        Typed typed;
        QString message;
        // A key into the map of boxes built in the loop; a widget pointer could not stand here,
        // since the window does not exist yet.
        const char* focus;
    };
    // Applies one change to a fresh default record and returns the result, so the cases cannot
    // influence one another.
    auto with = [](auto change) {
        Typed typed;
        change(typed);
        return typed;
    };
    // An empty price, one without a number and zero share the "fill in" message; grouping marks or
    // a third decimal give the format message, and a minus is found even with blanks around it.
    // The serial of 235 digits is below 250 by itself, but the key puts 16 characters
    // ("20120310-140509-") before it, which makes 251.
    const Case cases[] = {
        {with([](Typed& t) { t.serial = QStringLiteral("    "); }), QStringLiteral("Nomor seri silakan diisi ! "), "serial"},
        {with([](Typed& t) { t.name = QStringLiteral("  "); }), QStringLiteral("Nama barang silakan diisi ! "), "name"},
        {with([](Typed& t) { t.kondisi = QStringLiteral(" "); }), QStringLiteral("Kondisi barang silakan diisi ! "), "kondisi"},
        {with([](Typed& t) { t.price = QString(); }), QStringLiteral("Harga beli silakan diisi ! "), "price"},
        {with([](Typed& t) { t.price = QStringLiteral("abc"); }), QStringLiteral("Harga beli silakan diisi ! "), "price"},
        {with([](Typed& t) { t.price = QStringLiteral("0"); }), QStringLiteral("Harga beli silakan diisi ! "), "price"},
        {with([](Typed& t) { t.price = QStringLiteral("1.500.000"); }), AmountFormatMessage(QStringLiteral("Harga beli")), "price"},
        {with([](Typed& t) { t.price = QStringLiteral("1,500"); }), AmountFormatMessage(QStringLiteral("Harga beli")), "price"},
        {with([](Typed& t) { t.price = QStringLiteral("1500.555"); }), AmountFormatMessage(QStringLiteral("Harga beli")), "price"},
        {with([](Typed& t) { t.price = QStringLiteral("-5000"); }), NegativePriceMessage(QStringLiteral("Harga beli")), "price"},
        {with([](Typed& t) { t.price = QStringLiteral(" - 1"); }), NegativePriceMessage(QStringLiteral("Harga beli")), "price"},
        {with([](Typed& t) { t.serial = QString(235, QLatin1Char('9')); }), SerialTooLongMessage(), "serial"},
        {with([&](Typed& t) { t.name = tooLong; }), TooLongMessage(QStringLiteral("Nama barang"), 250), "name"},
        {with([&](Typed& t) { t.kondisi = tooLong; }), TooLongMessage(QStringLiteral("Kondisi barang"), 250), "kondisi"},
        {with([&](Typed& t) { t.seller = tooLong; }), TooLongMessage(QStringLiteral("Nama penjual"), 250), "seller"},
        {with([&](Typed& t) { t.phone = tooLong; }), TooLongMessage(QStringLiteral("Nomor HP penjual"), 250), "phone"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        // Created inside the loop so that its count starts at zero for this case.
        ScriptedMessageBox box;
        CcPembelianInput* window = open();
        type(window, c.typed);
        window->CmdSimpan_Click();
        // Exactly one box means the refusal came before the question whether to save. It is an
        // assertion because last() below needs a box to return.
        ASSERT_EQ(box.count(), 1);
        EXPECT_EQ(box.last().text, c.message);
        EXPECT_EQ(box.last().title, QString());
        EXPECT_EQ(box.last().buttons, MsgButtons::Ok);
        EXPECT_EQ(box.last().icon, MsgIcon::None);
        const std::map<std::string, QWidget*> boxes{{"serial", window->TxtNomorSeri},  {"name", window->TxtNamaBarang},
                                                    {"kondisi", window->TxtKondisiBarang}, {"price", window->TxtHargaBeli},
                                                    {"seller", window->TxtNamaPenjual}, {"phone", window->TxtNomorHPPenjual}};
        // The window's own focus widget is asked, not the application's, since a headless window
        // need not be the active one.
        QWidget* focused = window->focusWidget();
        // An editable combo box holds an inner line edit, so the focus may sit on a child of the
        // expected control.
        EXPECT_TRUE(focused == boxes.at(c.focus) || (focused && focused->parentWidget() == boxes.at(c.focus)));
        EXPECT_TRUE(window->CmdSimpan->isEnabled());
        EXPECT_EQ(unitCount(), 0);
        window->close();
        // Deferred deletes wait for an event loop, and none runs here. Sending them by hand makes
        // sure the next open() does not meet the window just closed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Follows one purchase from the save through the locked form and the printed note to a fresh
// opening.
TEST_F(PurchaseEntryWindow, StoredPurchaseIsReportedOnlyOnceTheRowIsThere)
{
    ScriptedMessageBox box;
    // Stays -1 if no information box is ever shown, which the later comparison with 1 would catch.
    int rowsAtSuccess = -1;
    // Runs while a box is on show, so the count is taken at the moment success is announced. A
    // message sent before the insert would give 0.
    box.onShow = [&](const MessageRequest& request) {
        if (request.icon == MsgIcon::Information)
            rowsAtSuccess = unitCount();
    };
    // One answer is enough: the table is empty, so no warning about earlier purchases comes
    // between the question and the success message.
    box.answer(MsgAnswer::Yes);
    CcPembelianInput* window = open();
    Typed typed;
    // Blanks, quotes, a line break and a semicolon must come back unchanged; a statement pasted
    // together from these texts would break on them.
    typed.serial = QStringLiteral(" 12'3 ");
    typed.name = QStringLiteral("Kopi \"Luwak\" 'asli'");
    typed.kondisi = QStringLiteral("baru");
    typed.price = QStringLiteral(" 5000.5 ");
    typed.description = QStringLiteral("baris satu\nbaris dua");
    typed.address = QStringLiteral("Jl. O'Connor; DROP TABLE x");
    type(window, typed);
    window->CmdSimpan_Click();

    ASSERT_EQ(box.count(), 2);
    EXPECT_EQ(box.shown()[0].text, QStringLiteral("Yakin simpan transaksi ini ke database ?"));
    EXPECT_EQ(box.shown()[0].title, QStringLiteral("Konfirmasi"));
    EXPECT_EQ(box.shown()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(box.shown()[0].icon, MsgIcon::Question);
    EXPECT_EQ(box.shown()[1].text, QStringLiteral("Pencatatan transaksi pembelian barang berhasil disimpan ! "));
    EXPECT_EQ(box.shown()[1].title, QString());
    EXPECT_EQ(rowsAtSuccess, 1);

    // The key uses the serial without its outer blanks: " 12'3 " ends up as "12'3" after the clock
    // part.
    const QVariantMap row = storedRow(QStringLiteral("20120310-140509-12'3"));
    ASSERT_FALSE(row.isEmpty());
    // The serial column, unlike the key, keeps the blanks as typed. The price does not: " 5000.5 "
    // is stored as "5000.5".
    EXPECT_EQ(row.value(Tx(Col::NomorSeri)).toString(), typed.serial);
    EXPECT_EQ(row.value(Tx(Col::NamaBarang)).toString(), typed.name);
    EXPECT_EQ(row.value(Tx(Col::KondisiBarang)).toString(), QStringLiteral("baru"));
    EXPECT_EQ(row.value(Tx(Col::DeskripsiBarang)).toString(), typed.description);
    EXPECT_EQ(row.value(Tx(Col::AlamatPenjual)).toString(), typed.address);
    EXPECT_EQ(row.value(Tx(Col::HargaBeli)).toString(), QStringLiteral("5000.5"));
    EXPECT_TRUE(locked(window));
    EXPECT_EQ(window->TxtNomorSeri->text(), typed.serial); // kept for the note

    // The note prints the boxes as they stand, as often as asked.
    RecordingPrintService printer;
    window->CmdCetak->click();
    window->CmdCetak->click();
    ASSERT_EQ(printer.documentCount(), 2);
    const QStringList page = printer.last().page(0);
    // contains() compares whole lines. Of the two blanks after the colon one belongs to the label
    // and one is the leading blank still in the box; the trailing blank is absent from the
    // recorded line.
    EXPECT_TRUE(page.contains(QStringLiteral("No Seri    :  12'3")));
    EXPECT_TRUE(page.contains(QStringLiteral("Harga beli :  5000.5")));
    // Equal pages show that printing leaves the boxes as they were.
    EXPECT_EQ(printer.document(0).page(0), page);

    // Closed by its close box, the window gives the main window back; the
    // next opening starts empty.
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(CcPembelianInput::Peek(), nullptr);
    // last() must not be called on an empty list, so this is asserted first. Earlier entries do
    // not matter, just the final state.
    ASSERT_FALSE(enabledCalls.isEmpty());
    EXPECT_TRUE(enabledCalls.last());
    window = open();
    EXPECT_TRUE(window->TxtNomorSeri->text().isEmpty());
    EXPECT_TRUE(window->TxtNomorSeri->isEnabled());
    EXPECT_TRUE(window->CmdSimpan->isEnabled());
    // A note can be printed here once the purchase is stored; the sale form differs and prints
    // before the save as well.
    EXPECT_FALSE(window->CmdCetak->isEnabled());
}

// The same form is saved three times with different answers: stopped at the question, stopped at
// the warning, then carried through.
TEST_F(PurchaseEntryWindow, EarlierPurchasesAreListedBeforeAnotherIsStored)
{
    // The two stored serials differ in their blanks, " 777" and "777 ", and both must be found for
    // the typed "777".
    ASSERT_TRUE(insertUnsold(QStringLiteral("20120301-100000-777"), QStringLiteral(" 777"), QStringLiteral("Samsung")));
    ASSERT_TRUE(insertUnit({{Tx(Col::Kode), QStringLiteral("20120302-100000-777")},
                            {Tx(Col::NomorSeri), QStringLiteral("777 ")},
                            {Tx(Col::NamaBarang), QStringLiteral("Samsung 2")},
                            {Tx(Col::NamaPenjual), QStringLiteral("Ani")},
                            {Tx(Col::TanggalPembelian), At(2012, 3, 6)}}));
    ScriptedMessageBox box;
    CcPembelianInput* window = open();
    Typed typed;
    typed.serial = QStringLiteral("777");
    type(window, typed);

    // With No to the first question the warning is not shown at all, so the count stays at one.
    box.answer(MsgAnswer::No); // the confirmation
    window->CmdSimpan_Click();
    EXPECT_EQ(box.count(), 1);
    EXPECT_EQ(unitCount(), 2);

    // Starts the count again for the next try; the form itself keeps its typed texts.
    box.clear();
    box.answer(MsgAnswer::Yes);
    box.answer(MsgAnswer::No); // the warning
    window->CmdSimpan_Click();
    ASSERT_EQ(box.count(), 2);
    // The dates come from the purchase date and not from the key: the second unit has 20120302 in
    // its key but is listed under 06-Mar-2012. A unit without a seller leaves its line open after
    // the colon.
    EXPECT_EQ(box.shown()[1].text,
              QStringLiteral("Barang dengan Nomor Seri : 777 sudah pernah masuk dengan detail sebagai berikut:\r\n"
                             "\r\n05-Mar-2012 : Samsung - Penjual : "
                             "\r\n06-Mar-2012 : Samsung 2 - Penjual : Ani"
                             "\r\n\r\nLANJUTKAN ?"));
    EXPECT_EQ(box.shown()[1].title, QString());
    EXPECT_EQ(box.shown()[1].buttons, MsgButtons::YesNo);
    EXPECT_EQ(box.shown()[1].icon, MsgIcon::Question);
    EXPECT_EQ(unitCount(), 2);
    EXPECT_TRUE(window->CmdSimpan->isEnabled());

    box.clear();
    box.answer(MsgAnswer::Yes);
    box.answer(MsgAnswer::Yes);
    window->CmdSimpan_Click();
    EXPECT_EQ(unitCount(), 3);
    // The new key carries the fixture's time, so it does not collide with the two older units of
    // the same serial.
    EXPECT_EQ(stored(QStringLiteral("20120310-140509-777"), Col::NamaBarang).toString(), typed.name);
}

// Keys are exact to the second, so two purchases of one serial within a second get the same key.
// The second must be refused without touching the first.
TEST_F(PurchaseEntryWindow, SameSerialInTheSameSecondIsReportedAsNotStored)
{
    ScriptedMessageBox box;
    CcPembelianInput* window = open();
    Typed typed;
    typed.serial = QStringLiteral("555");
    type(window, typed);
    box.answer(MsgAnswer::Yes);
    window->CmdSimpan_Click();
    ASSERT_EQ(unitCount(), 1);
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    box.clear();
    window = open();
    // The added blank makes another text but the same key, because the key takes the trimmed
    // serial and the clock has not moved.
    typed.serial = QStringLiteral("555 ");
    typed.name = QStringLiteral("Another");
    type(window, typed);
    box.answer(MsgAnswer::Yes); // confirmation
    box.answer(MsgAnswer::Yes); // earlier purchase warning
    window->CmdSimpan_Click();
    // The question, the warning about the first purchase, and the refusal.
    ASSERT_EQ(box.count(), 3);
    EXPECT_TRUE(box.last().text.startsWith(QStringLiteral("Transaksi tidak tersimpan: kode transaksi yang sama")));
    // Looks through all boxes and not just the last, so that a success message shown before the
    // refusal would be noticed.
    for (const MessageRequest& shown : box.shown())
        EXPECT_NE(shown.icon, MsgIcon::Information);
    EXPECT_EQ(unitCount(), 1);
    // The name is still the first one, which proves that the stored row was not overwritten.
    EXPECT_EQ(stored(QStringLiteral("20120310-140509-555"), Col::NamaBarang).toString(), QStringLiteral("Nokia N70"));
    EXPECT_TRUE(window->CmdSimpan->isEnabled());
    EXPECT_FALSE(window->CmdCetak->isEnabled());

    // A second later the same form stores it.
    now = now.addSecs(1);
    // The question and the warning come again, because the first purchase is still in the table.
    // The key now ends in 140510-555.
    box.answer(MsgAnswer::Yes);
    box.answer(MsgAnswer::Yes);
    window->CmdSimpan_Click();
    EXPECT_EQ(unitCount(), 2);
    EXPECT_EQ(stored(QStringLiteral("20120310-140510-555"), Col::NomorSeri).toString(), QStringLiteral("555 "));
}

// With the table gone the insert must fail; the form has to say so and remain ready for another
// try.
TEST_F(PurchaseEntryWindow, RefusedRowIsNeverReportedAsStored)
{
    QSqlQuery drop(db());
    ASSERT_TRUE(drop.exec(QStringLiteral("DROP TABLE TRANSAKSIJUALBELI")));
    ScriptedMessageBox box;
    CcPembelianInput* window = open();
    type(window, Typed());
    box.answer(MsgAnswer::Yes);
    window->CmdSimpan_Click();
    ASSERT_EQ(box.count(), 2); // the lookup fails quietly, the save is refused
    EXPECT_TRUE(box.last().text.startsWith(QStringLiteral("Transaksi tidak tersimpan ke database")));
    EXPECT_TRUE(window->CmdSimpan->isEnabled());
}

// Covers the serial offered from the running counters and the life of those counters across
// closing and reopening the window.
TEST_F(PurchaseEntryWindow, AlternativeSerialFromTheCountersOfThisRun)
{
    ScriptedMessageBox box;
    CcPembelianInput* window = open();
    // Set after open(), which has stopped the timer; with the timer running the values could move
    // before they are used.
    SerialCounters::OfThisRun().setValues({1, 2, 3, 4, 6, 7});
    window->TxtNomorSeri->setText(QStringLiteral("typed"));
    box.answer(MsgAnswer::No);
    window->CmdAlternatif_Click();
    EXPECT_EQ(window->TxtNomorSeri->text(), QStringLiteral("typed"));
    EXPECT_EQ(box.last().text, QStringLiteral("Ingin menggunakan nomor acak sebagai alternatif Nomor Seri/IMEI/Angka Unik ?"));
    EXPECT_EQ(box.last().title, QStringLiteral("Nomor Seri Alternatif"));
    EXPECT_EQ(box.last().icon, MsgIcon::Question);
    box.answer(MsgAnswer::Yes);
    window->CmdAlternatif_Click();
    // The offered serial is "AU" followed by the six counter values in order, here 1, 2, 3, 4, 6
    // and 7.
    EXPECT_EQ(window->TxtNomorSeri->text(), QStringLiteral("AU123467"));
    EXPECT_EQ(unitCount(), 0);

    // The counters run while the window is open, stop with it and keep
    // their values for its next opening.
    window->TimerAlternatif->start();
    // However busy the machine, the timer ticks at least once in a while.
    QTRY_VERIFY(SerialCounters::OfThisRun().values() != (std::array<int, 6>{1, 2, 3, 4, 6, 7}));
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const auto closed = SerialCounters::OfThisRun().values();
    // qWait() runs the event loop, so a timer that had outlived the window would tick now and
    // change the values.
    QTest::qWait(10);
    EXPECT_EQ(SerialCounters::OfThisRun().values(), closed);
    window = open();
    EXPECT_EQ(SerialCounters::OfThisRun().values(), closed);
    // They go on from there, and the serial offered comes from them.
    window->TimerAlternatif->start();
    QTRY_VERIFY(SerialCounters::OfThisRun().values() != closed);
    window->TimerAlternatif->stop();
    const auto resumed = SerialCounters::OfThisRun().values();
    // Recovers the number of ticks from the first counter, taking it to rise by one and to start
    // over at 0 after Limit. With a Limit of 9, going from 8 to 1 would give (1 - 8 + 10) % 10 =
    // 3. Adding Limit + 1 keeps the remainder from turning negative. It holds while fewer than
    // Limit + 1 ticks have passed.
    const int ticks = (resumed[0] - closed[0] + SerialCounters::Limit + 1) % (SerialCounters::Limit + 1);
    ASSERT_GT(ticks, 0);
    for (size_t i = 0; i < resumed.size(); ++i) {
        // A counter that would have gone beyond Limit is left out, so nothing is assumed here
        // about how the larger steps wrap.
        if (closed[i] + ticks * SerialCounters::Steps[i] <= SerialCounters::Limit) {
            EXPECT_EQ(resumed[i], closed[i] + ticks * SerialCounters::Steps[i]) << i;
        }
    }
    box.answer(MsgAnswer::Yes);
    window->CmdAlternatif_Click();
    // A separate object with the values read after the stop gives the expected serial without
    // touching the shared counters.
    SerialCounters expected;
    expected.setValues(resumed);
    EXPECT_EQ(window->TxtNomorSeri->text(), expected.AlternativeSerial());
}

// setText() also emits textChanged, so the words are refreshed without any key being pressed.
TEST_F(PurchaseEntryWindow, PriceInWordsFollowsTheBoxAsTyped)
{
    CcPembelianInput* window = open();
    window->TxtHargaBeli->setText(QStringLiteral("1500"));
    EXPECT_EQ(window->LblHargaBeli->text(), QStringLiteral(" Seribu Lima Ratus "));
    // Blanks between the digits are ignored: this reads as 1500000.
    window->TxtHargaBeli->setText(QStringLiteral("1 500 000"));
    EXPECT_EQ(window->LblHargaBeli->text(), QStringLiteral(" Satu Juta Lima Ratus  Ribu "));
    // Beyond a money amount the words stay as they were.
    window->TxtHargaBeli->setText(QStringLiteral("1E300"));
    EXPECT_EQ(window->LblHargaBeli->text(), QStringLiteral(" Satu Juta Lima Ratus  Ribu "));
    window->TxtHargaBeli->setText(QString());
    // An emptied box leaves a single blank, unlike the amount too large, which keeps the former
    // words.
    EXPECT_EQ(window->LblHargaBeli->text(), QStringLiteral(" "));
}

TEST_F(PurchaseEntryWindow, NoteChoicesAreStoredOnlyWhenPickedFromTheList)
{
    CcPembelianInput* window = open();
    EXPECT_EQ(window->TxtStruk->currentText(), QStringLiteral("STRUK"));
    EXPECT_EQ(window->TxtFontSize->currentText(), QStringLiteral("7"));
    // Typed texts, even ones that spell an item, stay as typed and are no choice.
    typeInto(window->TxtFontSize, QStringLiteral("9"));
    typeInto(window->TxtStruk, QStringLiteral("nota"));
    EXPECT_EQ(window->TxtFontSize->currentText(), QStringLiteral("9"));
    EXPECT_EQ(window->TxtStruk->currentText(), QStringLiteral("nota"));
    EXPECT_FALSE(HasSetting(QStringLiteral("Struk"), QStringLiteral("Ukuran"), QStringLiteral("Beli")));
    EXPECT_FALSE(HasSetting(QStringLiteral("Struk"), QStringLiteral("Model"), QStringLiteral("Beli")));
    const int twelve = window->TxtFontSize->findText(QStringLiteral("12"));
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice by the user, so the
    // signal is emitted by hand to play that choice.
    window->TxtFontSize->setCurrentIndex(twelve);
    Q_EMIT window->TxtFontSize->activated(twelve);
    window->TxtStruk->setCurrentIndex(0);
    Q_EMIT window->TxtStruk->activated(0);
    EXPECT_EQ(GetSetting(QStringLiteral("Struk"), QStringLiteral("Ukuran"), QStringLiteral("Beli")), QStringLiteral("12"));
    EXPECT_EQ(GetSetting(QStringLiteral("Struk"), QStringLiteral("Model"), QStringLiteral("Beli")), QStringLiteral("NOTA"));
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A stored value is shown without its outer blanks but with its letter case kept, so "  nota
    // " opens as "nota".
    ASSERT_TRUE(SaveSetting(QStringLiteral("Struk"), QStringLiteral("Model"), QStringLiteral("Beli"), QStringLiteral("  nota  ")));
    window = open();
    EXPECT_EQ(window->TxtFontSize->currentText(), QStringLiteral("12"));
    EXPECT_EQ(window->TxtStruk->currentText(), QStringLiteral("nota"));
}

class PurchaseEntryWindowMysql : public PurchaseEntryWindow {
protected:
    // Goes past the parent's SetUp() to the base, so no SQLite database is opened and the test can
    // open one on the server.
    void SetUp() override { EntryTest::SetUp(); }
};

TEST_F(PurchaseEntryWindowMysql, SaveAfterTheServerDroppedTheConnectionWorksWithoutARestart)
{
    // Provides the server that the following calls take, so it has to come first.
    REQUIRE_TEST_SERVER(server);
    openMysql(server, QStringLiteral("t_entries_dropped"));
    CcPembelianInput* window = open();
    type(window, Typed());
    // The server restarts while the form is open.
    ASSERT_TRUE(DropSharedConnection(server));

    ScriptedMessageBox box;
    box.answer(MsgAnswer::Yes);
    window->CmdSimpan->click();
    // The question and the success message, nothing about the lost connection. The count of one
    // below also shows that reconnecting did not store the purchase twice.
    ASSERT_EQ(box.count(), 2);
    EXPECT_EQ(box.last().text, QStringLiteral("Pencatatan transaksi pembelian barang berhasil disimpan ! "));
    EXPECT_EQ(unitCount(), 1);
}

TEST_F(PurchaseEntryWindow, ConditionIsStoredAsTyped)
{
    ScriptedMessageBox box;
    box.answer(MsgAnswer::Yes);
    CcPembelianInput* window = open();
    Typed typed;
    // Left empty, so that the stored condition can come from the text entered below and nowhere
    // else.
    typed.kondisi = QString();
    type(window, typed);
    typeInto(window->TxtKondisiBarang, QStringLiteral("bek"));
    // The text must not be completed to a longer one such as "BEKAS".
    EXPECT_EQ(window->TxtKondisiBarang->currentText(), QStringLiteral("bek"));
    typeInto(window->TxtKondisiBarang, QStringLiteral("baru"));
    // An editable combo box can take typed text into its list; the count shows that it did not.
    EXPECT_EQ(window->TxtKondisiBarang->count(), 3);
    window->CmdSimpan_Click();
    EXPECT_EQ(stored(QStringLiteral("20120310-140509-123456789012345"), Col::KondisiBarang).toString(),
              QStringLiteral("baru"));
}
