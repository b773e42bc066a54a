#include "transactions/entrychecks.h"

#include "foundation/amount.h"
#include "platform/messagebox.h"
#include "transactions/unitrow.h"

#include <QWidget>

void RefuseEntry(QWidget* window, const QString& message, QWidget* focus)
{
    MsgBox({.text = message, .title = QString(), .parent = window});
    if (focus)
        focus->setFocus();
}

bool ConfirmSave(QWidget* window)
{
    return MsgBox({.text = QStringLiteral("Yakin simpan transaksi ini ke database ?"),
                   .title = QStringLiteral("Konfirmasi"),
                   .buttons = MsgButtons::YesNo,
                   .icon = MsgIcon::Question,
                   .parent = window})
           == MsgAnswer::Yes;
}

QString AmountFormatMessage(const QString& what)
{
    return what
           + QStringLiteral(" harus diisi angka saja, tanpa titik atau koma ribuan (contoh: 1500000 atau 1500.50) ! ");
}

QString NegativePriceMessage(const QString& what)
{
    return what + QStringLiteral(" tidak boleh kurang dari nol ! ");
}

QString AmountTooLargeMessage(const QString& what)
{
    return what + QStringLiteral(" terlalu besar ! ");
}

QString AmountTooPreciseMessage(const QString& what)
{
    return what + QStringLiteral(" paling banyak %1 angka, termasuk angka di belakang titik ! ")
                      .arg(AmountSignificantDigits);
}

namespace {

bool holdsDigit(const QString& text)
{
    for (const QChar c : text)
        if (c.isDigit())
            return true;
    return false;
}

bool blank(const QString& text)
{
    for (const QChar c : text)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n'))
            return false;
    return true;
}

} // namespace

AmountFault CheckAmount(const QString& typed, AmountBox box)
{
    if (box == AmountBox::Cost && blank(typed))
        return AmountFault::None;
    if (!IsPlainAmountText(typed)) {
        // A price with nothing in it that reads as a number was not filled in.
        if (box == AmountBox::Price && !holdsDigit(typed) && LeadingNumber(typed) == 0)
            return AmountFault::NotFilled;
        return AmountFault::Format;
    }
    if (!PlainAmountFitsMoney(typed))
        return AmountFault::TooLarge;
    if (!PlainAmountKeepsDigits(typed))
        return AmountFault::TooPrecise;
    if (box == AmountBox::Price) {
        const double value = LeadingNumber(typed);
        if (value == 0)
            return AmountFault::NotFilled;
        if (value < 0)
            return AmountFault::Negative;
    }
    return AmountFault::None;
}

QString AmountFaultMessage(const QString& what, AmountFault fault)
{
    switch (fault) {
    case AmountFault::None: return QString();
    case AmountFault::NotFilled: return what + QStringLiteral(" silakan diisi ! ");
    case AmountFault::Format: return AmountFormatMessage(what);
    case AmountFault::TooLarge: return AmountTooLargeMessage(what);
    case AmountFault::TooPrecise: return AmountTooPreciseMessage(what);
    case AmountFault::Negative: return NegativePriceMessage(what);
    }
    return QString();
}

QString AmountCheckMessage(const QString& what, const QString& typed, AmountBox box)
{
    return AmountFaultMessage(what, CheckAmount(typed, box));
}

bool FitsTextColumn(const QString& text)
{
    return text.size() <= TextColumnLength;
}

QString TooLongMessage(const QString& what, int limit)
{
    return what + QStringLiteral(" terlalu panjang, paling banyak %1 karakter ! ").arg(limit);
}

bool FitsLongTextColumn(const QString& text)
{
    // Every UTF-16 unit gives at most 3 bytes (a pair of them, 4): most texts
    // need no counting.
    if (qsizetype(text.size()) * 3 <= LongTextBytes)
        return true;
    return text.toUtf8().size() <= LongTextBytes;
}

QString LongTextTooLongMessage(const QString& what)
{
    return what + QStringLiteral(" terlalu panjang, paling banyak %1 byte ! ").arg(LongTextBytes);
}

bool SerialFitsKey(const QString& serial)
{
    return FitsTextColumn(serial) && TrimBlanks(serial).size() <= MaxSerialLength;
}

QString SerialTooLongMessage()
{
    return TooLongMessage(QStringLiteral("Nomor seri"), MaxSerialLength);
}
