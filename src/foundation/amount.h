#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// How the shop reads and writes amounts. Every amount typed into a box or
// stored in a text column goes through these, so the program reads "1500.5"
// the same way under every LANG and LC_NUMERIC.

// The number at the start of a text: blanks, tabs and line feeds anywhere are
// dropped first; then an optional sign, digits with at most one point and an
// optional exponent (E or D, as in 1.5E3) are read up to the first other
// character. "&H1F" and "&O17" read as hexadecimal and octal whole numbers.
// An empty or non-numeric text reads as 0, and so does a number too large for
// a double (no amount the shop can hold).
double LeadingNumber(const QString& text);

// The plain number text a unit row stores: no grouping, a point as the decimal
// mark, up to 15 significant digits, never an exponent, no trailing zeros;
// "0" for zero (never "-0") and for a value that is no finite number.
QString NumberText(double value);

// The amount as lists and reports show it: no decimals (a half rounds away
// from zero), "," between groups of three digits, a leading "-" when
// negative; 0 shows as "0" (also for a value that is no finite number).
QString FormatAmount(double value);

// A total of a list or report as its label shows it: the sum as FormatAmount
// shows it, or "terlalu besar" when the amounts add up beyond any number a
// total can hold (a total never shows 0 for cells that hold amounts).
QString FormatTotal(double sum);
inline const QString TotalTooLargeText = QStringLiteral("terlalu besar");
// A whole total (a sum of profits) the same way, every digit as it is held;
// "terlalu besar" when it went beyond 64 bits (nullopt).
QString FormatWholeTotal(std::optional<qint64> sum);

// True when the text, with blanks dropped, is a plain amount: an optional
// minus, digits, and at most one point followed by one or two digits. An entry
// form saves only such amounts, because "1.500.000" would read as 1.5 while
// the printed note shows what was typed.
bool IsPlainAmountText(const QString& text);

// True when a plain amount text (see IsPlainAmountText) names a value that a
// Money amount can hold; a price of more digits would be stored as a rounded
// or unreadable number while the note prints what was typed.
bool PlainAmountFitsMoney(const QString& text);

// The significant digits an amount keeps: a unit row stores its amounts as
// NumberText writes them, and a double holds no more digits exactly.
inline constexpr int AmountSignificantDigits = 15;

// True when a plain amount text (see IsPlainAmountText) has no more
// significant digits, from its first to its last that is not zero, than an
// amount keeps: "12345678901234.56" would be stored as 12345678901234.6
// while the note prints what was typed.
bool PlainAmountKeepsDigits(const QString& text);

// A money amount: a signed 64-bit count of ten-thousandths.
struct Money {
    static constexpr qint64 Scale = 10000;

    qint64 tenThousandths = 0;

    static constexpr Money fromTenThousandths(qint64 count) { return Money{count}; }
    static constexpr Money fromWhole(qint32 whole) { return Money{qint64(whole) * Scale}; }
    double toDouble() const { return double(tenThousandths) / double(Scale); }

    friend constexpr bool operator==(Money, Money) = default;
};

// The money amount nearest to the value, rounded to four decimals with a half
// going to the even neighbour. No amount for a value that is no finite number
// or lies outside the range of the 64-bit count.
std::optional<Money> MoneyFromDouble(double value);
