// Amounts typed key by key into the three entry forms: one text, one message
// on every form, and no amount beyond what the money figures can hold.
#include "entryfixture.h"

#include "platform/pushbutton.h"
#include "transactions/entrychecks.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

using MessageFor = QString (*)(const QString& what);

// What saveWith returns in place of the save question's own text, so that a case without a message
// can be compared as a plain string like the others.
const QString Asked = QStringLiteral("(pertanyaan simpan)");

// Key clicks for every character; one outside ASCII comes as a key event
// carrying its text, as an input method delivers full-width digits.
void typeKeys(QWidget* box, const QString& text)
{
    // Goes through the text one UTF-16 unit at a time: '1' (0x31) takes the key click, full-width
    // １ (0xFF11) the event with its text, because QTest's char overload maps only ASCII characters
    // to keys.
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(box, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

} // namespace

// Fixture with one unsold unit, serial 5, in a fresh SQLite database. The sale form finds that
// unit by its serial, the costs form is opened from the list, and the test's last checks look for
// changes to it.
class AmountBoxes : public EntryTest {
protected:
    void SetUp() override
    {
        EntryTest::SetUp();
        openSqlite();
        // Being fatal inside SetUp, a failed insert keeps the test body from running against an
        // empty table.
        ASSERT_TRUE(insertUnsold(QStringLiteral("20120305-100000-5"), QStringLiteral("5"), QStringLiteral("Unit")));
    }

    // Types the text into the box and leaves it with Tab, then saves: the
    // check message shown, or Asked when the save went on to its question
    // (answered No, so nothing is stored).
    static QString saveWith(QLineEdit* box, const QString& typed, PushButton* save)
    {
        // A new script for each save, so that the count below covers this save alone.
        ScriptedMessageBox messages;
        messages.answer(MsgAnswer::No);
        box->setFocus();
        box->selectAll();
        // Deleting with a key of its own empties the box even when it then takes none of the typed
        // characters, so no earlier case's text is left to be saved.
        QTest::keyClick(box, Qt::Key_Delete);
        typeKeys(box, typed);
        // The box loses the focus before the save, so whatever the form does to an amount on
        // leaving has already happened when the check reads it.
        QTest::keyClick(box, Qt::Key_Tab);
        save->click();
        // Anything but exactly one box comes back as a count such as "(0 pesan)", which equals no
        // expected text and shows in the failure how many there were.
        if (messages.count() != 1)
            return QStringLiteral("(%1 pesan)").arg(messages.count());
        // The question is recognised by its exact wording. If the forms word it differently, the
        // savable amounts fail here with the new text.
        if (messages.last().text == QStringLiteral("Yakin simpan transaksi ini ke database ?"))
            return Asked;
        return messages.last().text;
    }
};

// All three forms stay open together while 11 amounts go through each, 33 saves in all, against a
// single stored unit.
TEST_F(AmountBoxes, OneTextGetsOneMessageOnThePurchaseTheSaleAndTheCosts)
{
    CcPembelianInput::ShowWindow();
    CcPembelianInput* purchase = CcPembelianInput::Peek();
    // Stopped so that no tick of this timer changes the form between keystrokes.
    purchase->TimerAlternatif->stop();
    // The other fields get acceptable values so that the amount alone decides the save; otherwise
    // the message compared could be about another field.
    purchase->TxtNomorSeri->setText(QStringLiteral("777"));
    purchase->TxtNamaBarang->setText(QStringLiteral("Nokia"));
    purchase->TxtKondisiBarang->setEditText(QStringLiteral("BEKAS"));

    CcPenjualanInput::ShowWindow();
    CcPenjualanInput* sale = CcPenjualanInput::Peek();
    sale->TxtNomorSeri->setText(QStringLiteral("5"));
    // Setting the serial must have brought up the unit from SetUp, or the sale would have nothing
    // to save.
    ASSERT_FALSE(sale->KodeTampil().isEmpty());

    CcVAS::BringForward();
    // The costs form is reached through its list, by the handler of a double click, so the list
    // has to be brought forward first.
    CcVAS::Peek()->LV1_DblClick();
    CcVASInput* costs = CcVASInput::Peek();
    ASSERT_NE(costs, nullptr);

    // `what` is the amount's name as that form's messages give it; the expected message is built
    // from it.
    const struct {
        QWidget* window;
        QLineEdit* box;
        PushButton* save;
        QString what;
    } forms[] = {{purchase, purchase->TxtHargaBeli, purchase->CmdSimpan, QStringLiteral("Harga beli")},
                 {sale, sale->TxtHargaJual, sale->CmdSimpan, QStringLiteral("Harga jual")},
                 {costs, costs->TxtBiayaNilaiTambah, costs->CmdSimpan, QStringLiteral("Total biaya nilai tambah")}};
    // Size and digits are separate limits. 922337203685477 passes while 999999999999999, also 15
    // digits, is too large; 1234567890123.45 (15 digits) passes while 12345678901234.56 (16) is
    // too precise. Leading zeros count towards neither.
    const struct {
        QString typed;
        MessageFor message; // nullptr: the amount may be saved
    } cases[] = {
        {QStringLiteral("１５００"), AmountFormatMessage},
        {QStringLiteral("１5００"), AmountFormatMessage},
        {QString(300, QLatin1Char('9')), AmountTooLargeMessage},
        {QStringLiteral("1") + QString(400, QLatin1Char('0')), AmountTooLargeMessage},
        {QStringLiteral("1000000000000000"), AmountTooLargeMessage},
        {QStringLiteral("999999999999999"), AmountTooLargeMessage},
        {QStringLiteral("922337203685477"), nullptr},
        {QStringLiteral("0000000000000000001500"), nullptr},
        // More digits than a stored amount keeps would be stored rounded.
        {QStringLiteral("12345678901234.56"), AmountTooPreciseMessage},
        {QStringLiteral("99999999999999.99"), AmountTooPreciseMessage},
        {QStringLiteral("1234567890123.45"), nullptr},
    };
    for (const auto& form : forms) {
        for (const auto& c : cases) {
            // Cut to 20 characters so that the amounts of 300 and 401 digits do not flood the
            // failure output.
            SCOPED_TRACE((form.what + QStringLiteral(": ") + c.typed.left(20)).toStdString());
            // With three windows open, a box gets the keyboard focus only once its own window is
            // the active one.
            form.window->activateWindow();
            const QString expected = c.message ? c.message(form.what) : Asked;
            EXPECT_EQ(saveWith(form.box, c.typed, form.save).toStdString(), expected.toStdString());
        }
    }
    EXPECT_EQ(unitCount(), 1);
    // stored() also gives a null value for a missing row, so this check relies on the count above
    // to show that a unit is still there.
    EXPECT_TRUE(stored(QStringLiteral("20120305-100000-5"), Col::BiayaNilaiTambah).isNull());
}

// Calls the check directly, without a form or database, to show where prices and costs part: a
// price must be filled in and not be zero or negative, while a cost may be empty, 0 or below zero.
TEST(EntryChecks, AmountCheckOfPricesAndCosts)
{
    const QString price = QStringLiteral("Harga beli");
    const QString cost = QStringLiteral("Biaya");
    // An empty message means the amount is accepted. The order of checks shows too:
    // -922337203685478 is too large before it is negative, and 922337203685477.58 too large before
    // it is too precise. Trailing zeros are not counted as digits, so 123456789012340.00 passes.
    const struct {
        QString typed;
        QString priceMessage;
        QString costMessage;
    } cases[] = {
        {QString(), QStringLiteral("Harga beli silakan diisi ! "), QString()},
        {QStringLiteral("  "), QStringLiteral("Harga beli silakan diisi ! "), QString()},
        {QStringLiteral("abc"), QStringLiteral("Harga beli silakan diisi ! "), AmountFormatMessage(cost)},
        {QStringLiteral("0"), QStringLiteral("Harga beli silakan diisi ! "), QString()},
        {QStringLiteral("1.500.000"), AmountFormatMessage(price), AmountFormatMessage(cost)},
        {QStringLiteral("１５００"), AmountFormatMessage(price), AmountFormatMessage(cost)},
        {QStringLiteral("٣٠٠"), AmountFormatMessage(price), AmountFormatMessage(cost)},
        {QStringLiteral("-5000"), NegativePriceMessage(price), QString()},
        {QStringLiteral("-922337203685478"), AmountTooLargeMessage(price), AmountTooLargeMessage(cost)},
        {QString(300, QLatin1Char('9')), AmountTooLargeMessage(price), AmountTooLargeMessage(cost)},
        {QStringLiteral("922337203685477.58"), AmountTooLargeMessage(price), AmountTooLargeMessage(cost)},
        {QStringLiteral("922337203685477"), QString(), QString()},
        {QStringLiteral(" 1 500 000.50 "), QString(), QString()},
        {QStringLiteral("12345678901234.56"), AmountTooPreciseMessage(price), AmountTooPreciseMessage(cost)},
        {QStringLiteral("-12345678901234.56"), AmountTooPreciseMessage(price), AmountTooPreciseMessage(cost)},
        {QStringLiteral("100000000000000.5"), AmountTooPreciseMessage(price), AmountTooPreciseMessage(cost)},
        {QStringLiteral("0001234567890123.45"), QString(), QString()},
        {QStringLiteral("123456789012340.00"), QString(), QString()},
        {QStringLiteral("0.05"), QString(), QString()},
        {QStringLiteral("0x10"), AmountFormatMessage(price), AmountFormatMessage(cost)},
        {QStringLiteral("1e400"), AmountFormatMessage(price), AmountFormatMessage(cost)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.left(20).toStdString());
        EXPECT_EQ(AmountCheckMessage(price, c.typed, AmountBox::Price).toStdString(), c.priceMessage.toStdString());
        EXPECT_EQ(AmountCheckMessage(cost, c.typed, AmountBox::Cost).toStdString(), c.costMessage.toStdString());
    }
}
