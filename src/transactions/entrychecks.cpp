#include "transactions/entrychecks.h"

#include "transactions/unitrow.h"

QString AmountFormatMessage(const QString& what)
{
    return what
           + QStringLiteral(" harus diisi angka saja, tanpa titik atau koma ribuan (contoh: 1500000 atau 1500.50) ! ");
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
