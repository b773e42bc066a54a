#pragma once

#include <QColor>
#include <QString>
#include <QtGlobal>

#include <optional>

// What the two reports work out for one unit from the amounts stored in its
// row: what it cost the shop, and, once sold, what it earned. Kept apart from
// the windows so that the rules can be checked as tables.

// The stored money texts of a unit, as its row holds them (a null is an
// empty text).
struct StoredCosts {
    QString hargaBeli;
    QString biayaSparePart;
    QString biayaService;
    QString biayaNilaiTambah;
    QString biayaLainlain;
};

// The five amounts read by the shop's number reading, and their sum.
struct UnitCosts {
    double hargaBeli = 0;
    double biayaSparePart = 0;
    double biayaService = 0;
    double biayaNilaiTambah = 0;
    double biayaLainlain = 0;
    // The total cost as its cell shows it ("Seluruh Biaya"): plain decimal
    // text, no grouping, a point before any decimals; "terlalu besar" for
    // costs that add up beyond any number.
    QString seluruhBiayaText;
    // The value of that text (infinite for "terlalu besar"). The profit and
    // the total-cost total are taken from it, so that they agree with the
    // cell the operator reads.
    double seluruhBiaya = 0;
};

UnitCosts CostsOfUnit(const StoredCosts& stored);
// The same from amounts already read, added in the order of the shop's
// costs: purchase, spare part, service, added value, other.
UnitCosts CostsOfUnit(double hargaBeli, double biayaSparePart, double biayaService, double biayaNilaiTambah,
                      double biayaLainlain);

// The total cost of a sum of amounts as CostsOfUnit gives it, written into
// `text` (ASCII, no text of its own made): its length, and its value in
// `value`. The same text and value as CostsOfUnit's seluruhBiayaText and
// seluruhBiaya for amounts of that sum.
inline constexpr qsizetype TotalCostTextBytes = 352;
qsizetype TotalCostText(double sum, char (&text)[TotalCostTextBytes], double& value);

// A sold unit's profit: sale price minus total cost, to the nearest whole
// number, a half going to the even neighbour, in 64 bits. A difference
// beyond them (or a total cost too large to add up) has no profit that can
// be shown exactly, only its sign.
struct SaleProfit {
    std::optional<qint64> laba;
    int sign = 0; // -1 a loss, 0 even, 1 a profit
};
SaleProfit ProfitOfSale(double hargaJual, double seluruhBiaya);

// Profit, position and colours of a sold unit.
struct UnitProfit {
    std::optional<qint64> laba; // as ProfitOfSale gives it
    QString posisi;     // "LABA", "RUGI" or "="
    QColor listColour;  // red for a loss, blue for a profit; invalid (the list's own colour) for "="
    QColor printColour; // the same on paper, black for "="
};

UnitProfit ProfitOfUnit(double hargaJual, double seluruhBiaya);
// The position and colours for a profit of the sign (or a profit itself)
// worked out already, as the printed report takes them from the list.
UnitProfit PositionOfProfit(qint64 sign);

// The profit's cell text: the whole number, "-" before a loss; "terlalu
// besar" for one beyond 64 bits.
QString ProfitText(std::optional<qint64> laba);

// Rounds to the nearest whole number, a half going to the even neighbour
// (2.5 gives 2, 3.5 gives 4, -2.5 gives -2).
double RoundHalfEven(double value);

inline const QColor LossColour(255, 0, 0);
inline const QColor ProfitColour(0, 0, 255);
