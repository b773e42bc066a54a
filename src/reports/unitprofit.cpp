#include "reports/unitprofit.h"

#include "foundation/amount.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

UnitCosts CostsOfUnit(const StoredCosts& stored)
{
    return CostsOfUnit(LeadingNumber(stored.hargaBeli), LeadingNumber(stored.biayaSparePart),
                       LeadingNumber(stored.biayaService), LeadingNumber(stored.biayaNilaiTambah),
                       LeadingNumber(stored.biayaLainlain));
}

UnitCosts CostsOfUnit(double hargaBeli, double biayaSparePart, double biayaService, double biayaNilaiTambah,
                      double biayaLainlain)
{
    UnitCosts costs;
    costs.hargaBeli = hargaBeli;
    costs.biayaSparePart = biayaSparePart;
    costs.biayaService = biayaService;
    costs.biayaNilaiTambah = biayaNilaiTambah;
    costs.biayaLainlain = biayaLainlain;
    const double sum = hargaBeli + biayaSparePart + biayaService + biayaNilaiTambah + biayaLainlain;
    if (!std::isfinite(sum)) {
        // Costs beyond any number: never a cost of 0 and a profit of the
        // whole sale price.
        costs.seluruhBiayaText = TotalTooLargeText;
        costs.seluruhBiaya = sum;
        return costs;
    }
    costs.seluruhBiayaText = NumberText(sum);
    costs.seluruhBiaya = LeadingNumber(costs.seluruhBiayaText);
    return costs;
}

namespace {

// The significant digits of to_chars's scientific text of a number, without
// trailing zeros, and the power of ten of the first.
struct Scientific {
    bool negative = false;
    char digits[20];
    int count = 0;
    int exponent = 0;
};

Scientific ReadScientific(const char* at, const char* end)
{
    Scientific number;
    number.negative = at < end && *at == '-';
    if (number.negative)
        ++at;
    for (; at < end && *at != 'e'; ++at)
        if (*at >= '0' && *at <= '9' && number.count < int(sizeof(number.digits)))
            number.digits[number.count++] = *at;
    if (at < end) {
        ++at;
        if (at < end && *at == '+')
            ++at;
        std::from_chars(at, end, number.exponent);
    }
    while (number.count > 0 && number.digits[number.count - 1] == '0')
        --number.count;
    return number;
}

} // namespace

qsizetype TotalCostText(double sum, char (&text)[TotalCostTextBytes], double& value)
{
    // NumberText's digits: rounded to 15 significant digits, trailing zeros
    // dropped, written out without an exponent; "0" for zero, and
    // "terlalu besar" for what is no finite number.
    value = 0;
    if (!std::isfinite(sum)) {
        value = sum;
        const QByteArray tooLarge = TotalTooLargeText.toLatin1();
        std::memcpy(text, tooLarge.constData(), size_t(tooLarge.size()));
        return tooLarge.size();
    }
    if (sum == 0) {
        text[0] = '0';
        return 1;
    }
    char scientific[32];
    // The shortest text that reads back as the sum is what the rounding
    // gives when it has at most 15 digits and the sum is a normal number:
    // the sum lies within half its last binary place of that text, far less
    // than half a step of a fifteenth digit. The text then reads back as the
    // sum itself. Any other sum is rounded to its 15 digits.
    Scientific number = ReadScientific(
        scientific, std::to_chars(scientific, scientific + sizeof(scientific), sum, std::chars_format::scientific).ptr);
    const bool shortest = number.count <= 15 && std::fabs(sum) >= std::numeric_limits<double>::min();
    if (!shortest)
        number = ReadScientific(
            scientific,
            std::to_chars(scientific, scientific + sizeof(scientific), sum, std::chars_format::scientific, 14).ptr);
    const int count = number.count;
    if (count == 0) {
        text[0] = '0';
        return 1;
    }
    const char* const digits = number.digits;
    char* out = text;
    if (number.negative)
        *out++ = '-';
    const int integerDigits = number.exponent + 1;
    if (integerDigits <= 0) {
        *out++ = '0';
        *out++ = '.';
        std::memset(out, '0', size_t(-integerDigits));
        out += -integerDigits;
        std::memcpy(out, digits, size_t(count));
        out += count;
    } else if (integerDigits >= count) {
        std::memcpy(out, digits, size_t(count));
        out += count;
        std::memset(out, '0', size_t(integerDigits - count));
        out += integerDigits - count;
    } else {
        std::memcpy(out, digits, size_t(integerDigits));
        out += integerDigits;
        *out++ = '.';
        std::memcpy(out, digits + integerDigits, size_t(count - integerDigits));
        out += count - integerDigits;
    }
    if (shortest) {
        value = sum;
    } else {
        // LeadingNumber's reading of that plain text.
        double read = 0;
        const auto [stop, error] = std::from_chars(text, out, read, std::chars_format::general);
        value = error != std::errc() || !std::isfinite(read) || read == 0 ? 0.0 : read;
    }
    return out - text;
}

double RoundHalfEven(double value)
{
    if (!std::isfinite(value))
        return value;
    const double down = std::floor(value);
    const double fraction = value - down;
    if (fraction < 0.5)
        return down;
    if (fraction > 0.5)
        return down + 1;
    // A half goes to the even neighbour. Halving and doubling a whole
    // number are exact, so they give an even one back as it was.
    return std::floor(down * 0.5) * 2.0 == down ? down : down + 1;
}

UnitProfit PositionOfProfit(qint64 sign)
{
    UnitProfit profit;
    if (sign < 0) {
        profit.posisi = QStringLiteral("RUGI");
        profit.listColour = LossColour;
        profit.printColour = LossColour;
    } else if (sign > 0) {
        profit.posisi = QStringLiteral("LABA");
        profit.listColour = ProfitColour;
        profit.printColour = ProfitColour;
    } else {
        profit.posisi = QStringLiteral("=");
        profit.printColour = QColor(0, 0, 0);
    }
    return profit;
}

SaleProfit ProfitOfSale(double hargaJual, double seluruhBiaya)
{
    const double difference = RoundHalfEven(hargaJual - seluruhBiaya);
    SaleProfit profit;
    profit.sign = (difference > 0) - (difference < 0);
    // 2^63 is exact as a double; every double below it in size fits.
    constexpr double limit = 9223372036854775808.0;
    if (difference < limit && difference >= -limit)
        profit.laba = qint64(difference);
    return profit;
}

UnitProfit ProfitOfUnit(double hargaJual, double seluruhBiaya)
{
    const SaleProfit sale = ProfitOfSale(hargaJual, seluruhBiaya);
    UnitProfit profit = PositionOfProfit(sale.sign);
    profit.laba = sale.laba;
    return profit;
}

QString ProfitText(std::optional<qint64> laba)
{
    return laba ? QString::number(*laba) : TotalTooLargeText;
}
