/*
 * Reads numbers out of typed text, writes doubles and whole sums as text, and converts doubles to
 * Money. Reading strips blanks, takes the longest numeric beginning and gives 0 when there is
 * none, so a caller that must refuse bad text has to ask IsPlainAmountText first.
 * PlainAmountFitsMoney and PlainAmountKeepsDigits examine the same stripped text but do not check
 * its shape. Writing goes through plain digits, which the amount formats then group in threes. The
 * functions share no state.
 */
#include "foundation/amount.h"

#include <charconv>
#include <cmath>
#include <string>

// Neither strtod nor printf is used: both follow LC_NUMERIC, and a German or
// Indonesian locale would turn the point into a comma.

namespace {

bool isDroppedBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n');
}

std::string withoutBlanks(const QString& text)
{
    std::string out;
    out.reserve(size_t(text.size()));
    for (const QChar c : text) {
        if (isDroppedBlank(c))
            continue;
        // Only ASCII takes part in a number; anything else ends it.
        out.push_back(c.unicode() < 0x80 ? char(c.unicode()) : '\x7f');
    }
    return out;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int digitValue(char c, int base)
{
    int value = -1;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    // A character that is no digit at all is still -1 here and passes through; '9' in base 8 fails
    // the comparison and becomes -1 too.
    return value < base ? value : -1;
}

// Summing in a double means a long run of digits loses precision instead of wrapping, and "&HFFFF"
// is 65535, never negative. Without a valid digit the result is 0, as it is on overflow to
// infinity.
double wholeNumberInBase(const std::string& s, size_t from, int base)
{
    double value = 0;
    for (size_t i = from; i < s.size(); ++i) {
        const int digit = digitValue(s[i], base);
        if (digit < 0)
            break;
        value = value * base + digit;
    }
    return std::isfinite(value) ? value : 0.0;
}

double decimalNumber(const std::string& s)
{
    // Rebuilt as the plain form from_chars reads, whatever the text held.
    std::string number;
    size_t i = 0;
    // The plus is dropped because from_chars does not accept one.
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-')
            number.push_back('-');
        ++i;
    }
    size_t mantissaDigits = 0;
    while (i < s.size() && isDigit(s[i])) {
        number.push_back(s[i++]);
        ++mantissaDigits;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        std::string fraction;
        while (i < s.size() && isDigit(s[i]))
            fraction.push_back(s[i++]);
        if (!fraction.empty()) {
            // ".5" becomes "0.5", while "5." keeps neither point nor fraction and reads as 5.
            if (mantissaDigits == 0)
                number.push_back('0');
            number.push_back('.');
            number += fraction;
            mantissaDigits += fraction.size();
        }
    }
    if (mantissaDigits == 0)
        return 0.0;
    // D marks an exponent as E does; it is rewritten as 'e', the only letter of the two that
    // from_chars knows, so "1D3" reads as 1000.
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        size_t j = i + 1;
        std::string exponent = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
            if (s[j] == '-')
                exponent.push_back('-');
            ++j;
        }
        const size_t firstExponentDigit = j;
        while (j < s.size() && isDigit(s[j]))
            exponent.push_back(s[j++]);
        // "1E" or "1E+" has no exponent: the number ends before the letter.
        if (j > firstExponentDigit)
            number += exponent;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value,
                                              std::chars_format::general);
    // An exponent out of range, as in "1E400", gives 0 and not infinity.
    if (error != std::errc() || !std::isfinite(value))
        return 0.0;
    // Negative zero compares equal to 0, so "-0" comes back as plain zero.
    return value == 0 ? 0.0 : value;
}

// The decimal digits of a value rounded to 15 significant digits, without
// trailing zeros, and the power of ten of the first digit.
struct SignificantDigits {
    bool negative = false;
    std::string digits; // empty for zero
    // 1234.5 is held as digits "12345" with exponent 3, and 0.05 as "5" with exponent -2.
    int exponent = 0;
};

SignificantDigits significantDigits(double value)
{
    SignificantDigits result;
    if (!std::isfinite(value) || value == 0)
        return result;
    char buffer[64];
    // One digit before the point and 14 after make the 15. This hides binary noise: 0.1 + 0.2
    // gives "3" with exponent -1. A carry is already in the exponent that to_chars writes.
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    if (error != std::errc())
        return result;
    const std::string text(buffer, end);
    size_t i = 0;
    if (text[i] == '-') {
        result.negative = true;
        ++i;
    }
    for (; i < text.size() && text[i] != 'e'; ++i) {
        if (isDigit(text[i]))
            result.digits.push_back(text[i]);
    }
    int exponent = 0;
    // to_chars writes "e+03" but from_chars rejects a plus, so it is stepped over; a minus is left
    // for from_chars to read.
    std::from_chars(text.data() + i + 1 + (text[i + 1] == '+' ? 1 : 0), text.data() + text.size(),
                    exponent);
    result.exponent = exponent;
    while (!result.digits.empty() && result.digits.back() == '0')
        result.digits.pop_back();
    if (result.digits.empty())
        result.negative = false;
    return result;
}

// A comma goes before a digit when the digits left, itself included, are a multiple of three:
// "1234567" gets them with 6 and 3 left. Pass digits only, as a sign would be counted too and
// "-123" would become "-,123".
QString groupedInThrees(const QString& digits)
{
    QString out;
    const qsizetype count = digits.size();
    out.reserve(count + count / 3);
    for (qsizetype i = 0; i < count; ++i) {
        if (i > 0 && (count - i) % 3 == 0)
            out.append(QLatin1Char(','));
        out.append(digits.at(i));
    }
    return out;
}

} // namespace

// The prefix must come first: "&H1F" is 31 and "&O17" is 15, but "-&H1F" falls to the decimal
// reader and gives 0.
double LeadingNumber(const QString& text)
{
    const std::string s = withoutBlanks(text);
    if (s.size() >= 2 && s[0] == '&') {
        if (s[1] == 'H' || s[1] == 'h')
            return wholeNumberInBase(s, 2, 16);
        if (s[1] == 'O' || s[1] == 'o')
            return wholeNumberInBase(s, 2, 8);
    }
    return decimalNumber(s);
}

QString NumberText(double value)
{
    const SignificantDigits d = significantDigits(value);
    if (d.digits.empty())
        return QStringLiteral("0");
    const int length = int(d.digits.size());
    // The count of digits before the point picks the layout, and no exponent is ever written. For
    // 0.05 it is -1, so one zero follows "0."; for 1200 (digits "12") it is 4, so two zeros are
    // added; for 1234.5 it is 4 of 5 digits, so the point falls inside.
    const int integerDigits = d.exponent + 1;
    std::string out;
    if (d.negative)
        out.push_back('-');
    if (integerDigits <= 0) {
        out += "0.";
        out.append(size_t(-integerDigits), '0');
        out += d.digits;
    } else if (integerDigits >= length) {
        out += d.digits;
        out.append(size_t(integerDigits - length), '0');
    } else {
        out.append(d.digits, 0, size_t(integerDigits));
        out.push_back('.');
        out.append(d.digits, size_t(integerDigits), std::string::npos);
    }
    return QString::fromLatin1(out.data(), qsizetype(out.size()));
}

QString FormatAmount(double value)
{
    // std::round takes a half away from zero; every digit of the whole
    // number is then shown as it is held, so a total shown equals the sum.
    const double whole = std::isfinite(value) ? std::round(value) : 0.0;
    // Catches negative zero as well: -0.4 rounds to -0 and would otherwise show a minus.
    if (whole == 0)
        return QStringLiteral("0");
    // Room for the largest double, which has 309 digits, and its sign.
    char buffer[400];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, whole, std::chars_format::fixed, 0);
    if (error != std::errc())
        return QStringLiteral("0");
    const QString plain = QString::fromLatin1(buffer, qsizetype(end - buffer));
    if (plain.startsWith(QLatin1Char('-')))
        return QLatin1Char('-') + groupedInThrees(plain.mid(1));
    return groupedInThrees(plain);
}

// FormatAmount shows an infinite or NaN value as "0", which would pass for a real total, so it is
// caught here first.
QString FormatTotal(double sum)
{
    return std::isfinite(sum) ? FormatAmount(sum) : TotalTooLargeText;
}

QString FormatWholeTotal(std::optional<qint64> sum)
{
    if (!sum)
        return TotalTooLargeText;
    // The sign is cut from the text, not the number, because negating the lowest qint64 would
    // overflow.
    const QString plain = QString::number(*sum);
    if (plain.startsWith(QLatin1Char('-')))
        return QLatin1Char('-') + groupedInThrees(plain.mid(1));
    return groupedInThrees(plain);
}

// Accepts "1 250.50" and "-3"; refuses "+5", ".5", "5.", "1,250" and "1.234".
bool IsPlainAmountText(const QString& text)
{
    const std::string s = withoutBlanks(text);
    size_t i = 0;
    if (i < s.size() && s[i] == '-')
        ++i;
    const size_t firstDigit = i;
    while (i < s.size() && isDigit(s[i]))
        ++i;
    if (i == firstDigit)
        return false;
    if (i == s.size())
        return true;
    if (s[i] != '.')
        return false;
    ++i;
    const size_t firstDecimal = i;
    while (i < s.size() && isDigit(s[i]))
        ++i;
    const size_t decimals = i - firstDecimal;
    return i == s.size() && decimals >= 1 && decimals <= 2;
}

bool PlainAmountFitsMoney(const QString& text)
{
    const std::string s = withoutBlanks(text);
    size_t i = s.empty() || s[0] != '-' ? 0 : 1;
    // Leading zeros are skipped so that padding does not count towards the length limit.
    while (i < s.size() && s[i] == '0')
        ++i;
    size_t wholeDigits = 0;
    while (i + wholeDigits < s.size() && isDigit(s[i + wholeDigits]))
        ++wholeDigits;
    // 10^15 lies beyond the range already; fewer digits read exactly enough
    // as a double for the range test.
    if (wholeDigits > 15)
        return false;
    return MoneyFromDouble(LeadingNumber(text)).has_value();
}

// Counts from the first to the last nonzero digit, ignoring sign and point: "001200.50" spans 5
// digits (12005). Zeros at either end cost nothing, and a text of zeros alone passes.
bool PlainAmountKeepsDigits(const QString& text)
{
    const std::string s = withoutBlanks(text);
    qsizetype first = -1;
    qsizetype last = -1;
    qsizetype digit = 0;
    for (const char c : s) {
        if (!isDigit(c))
            continue;
        if (c != '0') {
            if (first < 0)
                first = digit;
            last = digit;
        }
        ++digit;
    }
    return first < 0 || last - first < AmountSignificantDigits;
}

std::optional<Money> MoneyFromDouble(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double scaled = value * double(Money::Scale);
    // 2^63 is exact as a double; below it every double that large is whole,
    // so the rounding below cannot step past the range.
    constexpr double limit = 9223372036854775808.0;
    // Must come before the cast below, since converting an out-of-range double to qint64 is
    // undefined. It also refuses a product that overflowed to infinity.
    if (!(scaled > -limit && scaled < limit))
        return std::nullopt;
    double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. With floor this holds
    // below zero too: -2.5 has whole -3 and fraction 0.5, and becomes -2.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0))
        whole += 1;
    if (!(whole > -limit && whole < limit))
        return std::nullopt;
    return Money::fromTenThousandths(qint64(whole));
}
