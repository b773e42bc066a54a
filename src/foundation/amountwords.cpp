/*
 * Spells an amount by recursion: each size range splits off its largest unit and passes the
 * quotient, the remainder or both back to the same function. Both overloads end in the Money one,
 * which rounds, checks the range and adds the sign.
 */
#include "foundation/amountwords.h"

#include <array>

namespace {

constexpr qint64 LargestSpelled = 2147483647;

const std::array<const char*, 12> Words = {
    "",     "Satu", "Dua",     "Tiga",     "Empat",   "Lima",
    "Enam", "Tujuh", "Delapan", "Sembilan", "Sepuluh", "Sebelas",
};

// n lies in 0 .. LargestSpelled.
QString spelled(qint64 n)
{
    if (n <= 11)
        return QLatin1Char(' ') + QLatin1String(Words[size_t(n)]);
    if (n <= 19)
        return spelled(n % 10) + QLatin1String(" Belas");
    if (n <= 99)
        return spelled(n / 10) + QLatin1String(" Puluh") + spelled(n % 10);
    if (n <= 199)
        return QLatin1String(" Seratus") + spelled(n - 100);
    if (n <= 999)
        return spelled(n / 100) + QLatin1String(" Ratus") + spelled(n % 100);
    // One thousand is a single word here, not a spelled quotient: 1234 gives " Seribu Dua Ratus
    // Tiga Puluh Empat".
    if (n <= 1999)
        return QLatin1String(" Seribu") + spelled(n - 1000);
    if (n <= 999999)
        return spelled(n / 1000) + QLatin1String(" Ribu") + spelled(n % 1000);
    if (n <= 999999999)
        return spelled(n / 1000000) + QLatin1String(" Juta") + spelled(n % 1000000);
    return spelled(n / 1000000000) + QLatin1String(" Milyar") + spelled(n % 1000000000);
}

} // namespace

QString AmountInWords(Money amount)
{
    // Whole-number rounding done on the count itself, so no amount, not even
    // the smallest 64-bit count, can overflow on the way.
    qint64 whole = amount.tenThousandths / Money::Scale;
    const qint64 rest = amount.tenThousandths % Money::Scale;
    // Division truncates toward zero, so the remainder has the count's sign: -25000 splits into -2
    // and -5000, and whole becomes -3.
    if (rest >= Money::Scale / 2)
        ++whole;
    else if (rest <= -Money::Scale / 2)
        --whole;
    if (whole > LargestSpelled || whole < -LargestSpelled)
        return QString();
    if (whole < 0)
        return QLatin1String(" Minus") + spelled(-whole);
    return spelled(whole);
}

QString AmountInWords(double amount)
{
    // This rounds to four decimals before the whole-number rounding: 0.49999 becomes 0.5000 and
    // then reads " Satu".
    const std::optional<Money> money = MoneyFromDouble(amount);
    return money ? AmountInWords(*money) : QString();
}
