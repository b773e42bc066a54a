#include "transactions/entrychecks.h"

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

bool FitsTextColumn(const QString& text)
{
    return text.size() <= TextColumnLength;
}

QString TooLongMessage(const QString& what, int limit)
{
    return what + QStringLiteral(" terlalu panjang, paling banyak %1 karakter ! ").arg(limit);
}

bool SerialFitsKey(const QString& serial)
{
    return FitsTextColumn(serial) && TrimBlanks(serial).size() <= MaxSerialLength;
}

QString SerialTooLongMessage()
{
    return TooLongMessage(QStringLiteral("Nomor seri"), MaxSerialLength);
}
