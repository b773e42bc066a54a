#include "reports/unitprofit.h"

#include "foundation/amount.h"

#include <cmath>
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
    costs.seluruhBiayaText = NumberText(sum);
    costs.seluruhBiaya = LeadingNumber(costs.seluruhBiayaText);
    return costs;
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
    return std::fmod(down, 2.0) == 0 ? down : down + 1;
}

UnitProfit PositionOfProfit(qint64 laba)
{
    UnitProfit profit;
    profit.laba = laba;
    if (laba < 0) {
        profit.posisi = QStringLiteral("RUGI");
        profit.listColour = LossColour;
        profit.printColour = LossColour;
    } else if (laba > 0) {
        profit.posisi = QStringLiteral("LABA");
        profit.listColour = ProfitColour;
        profit.printColour = ProfitColour;
    } else {
        profit.posisi = QStringLiteral("=");
        profit.printColour = QColor(0, 0, 0);
    }
    return profit;
}

UnitProfit ProfitOfUnit(double hargaJual, double seluruhBiaya)
{
    const double difference = RoundHalfEven(hargaJual - seluruhBiaya);
    // 2^63 is exact as a double; every double below it in size fits.
    constexpr double limit = 9223372036854775808.0;
    qint64 laba = 0;
    if (std::isnan(difference))
        laba = 0;
    else if (difference >= limit)
        laba = std::numeric_limits<qint64>::max();
    else if (difference < -limit)
        laba = std::numeric_limits<qint64>::min();
    else
        laba = qint64(difference);
    return PositionOfProfit(laba);
}

QString ProfitText(qint64 laba)
{
    return QString::number(laba);
}
