// The shop's rules behind the entry windows: the suggested price, the
// alternative serial and the checks before a save.
#include "entryfixture.h"

#include "transactions/entrychecks.h"
#include "transactions/serialcounters.h"
#include "transactions/suggestedprice.h"
#include "transactions/unitrow.h"

TEST(SuggestedPrice, CostMarkedUpByTheConditionsPercentage)
{
    // A percentage may carry its sign: "10%" counts as 10, so 1234567 becomes 1358023.7.
    const MarkupPercentages markups{QStringLiteral("15"), QStringLiteral("10%"), QString()};
    struct Case {
        double cost;
        const char* kondisi;
        const char* expected;
    };
    // The condition is matched in any letter case but with its blanks, and an unknown one gives an
    // empty text, not the bare cost.
    const Case cases[] = {
        {1000000, "BARU", "1150000"},
        {1234567, "bekas", "1358023.7"},
        {1234567, "BeKaS", "1358023.7"},
        {1000000, "REKONDISI", "1000000"}, // an empty percentage is 0
        {1000000, " baru", ""},            // blanks make another condition
        {1000000, "", ""},
        {1000000, "second", ""},
        {0, "BARU", "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SuggestedPriceText(c.cost, QString::fromLatin1(c.kondisi), markups), QString::fromLatin1(c.expected))
            << c.kondisi << " " << c.cost;
    EXPECT_DOUBLE_EQ(SuggestedPrice(200, 12.5), 225);
}

class MarkupSetting : public EntryTest {};

TEST_F(MarkupSetting, MissingRowMeansThePriceIsTheCost)
{
    openSqlite();
    // Read before any row exists, so the percentages act as 0 and 1500 stays 1500.
    const MarkupPercentages none = ReadMarkupPercentages(db());
    EXPECT_EQ(SuggestedPriceText(1500, QStringLiteral("BEKAS"), none), QStringLiteral("1500"));
    ASSERT_TRUE(setSaranLaba(QStringLiteral("15"), QStringLiteral(" 20 % "), QStringLiteral("5")));
    const MarkupPercentages stored = ReadMarkupPercentages(db());
    // The setting is handed on exactly as stored; blanks and sign are dropped only in the
    // calculation, where 1500 plus 20 percent is 1800.
    EXPECT_EQ(stored.bekas, QStringLiteral(" 20 % "));
    EXPECT_EQ(SuggestedPriceText(1500, QStringLiteral("BEKAS"), stored), QStringLiteral("1800"));
    EXPECT_EQ(SuggestedPriceText(1000, QStringLiteral("rekondisi"), stored), QStringLiteral("1050"));
}

// Each tick adds 1, 2, 3, 4, 6 and 7 to the six counters, and the serial is "AU" followed by their
// values joined.
TEST(SerialCounters, CountersRunByTheirStepsAndStartAgainPastTheLimit)
{
    SerialCounters counters;
    counters.Tick();
    EXPECT_EQ(counters.AlternativeSerial(), QStringLiteral("AU123467"));
    for (int tick = 2; tick <= 17; ++tick)
        counters.Tick();
    EXPECT_EQ(counters.values(), (std::array<int, 6>{17, 34, 51, 68, 102, 119}));
    // The joined values are 17345168102119, of which the serial keeps the first ten digits.
    EXPECT_EQ(counters.AlternativeSerial(), QStringLiteral("AU1734516810"));
    for (int tick = 18; tick <= 142; ++tick)
        counters.Tick();
    // 142 ticks of 7 make 994.
    EXPECT_EQ(counters.values()[5], 994);
    counters.Tick(); // the 143rd: 1001 is past the limit
    EXPECT_EQ(counters.values()[0], 143);
    // A counter past 1000 restarts at 0, not at the remainder 1, and the others run on
    // undisturbed.
    EXPECT_EQ(counters.values()[5], 0);
    // A counter may stand at the limit itself.
    counters.setValues({999, 0, 0, 0, 0, 0});
    counters.Tick();
    EXPECT_EQ(counters.values()[0], 1000);
    counters.Tick();
    EXPECT_EQ(counters.values()[0], 0);
    EXPECT_EQ(SerialCounters().AlternativeSerial(), QStringLiteral("AU000000"));
}

TEST(EntryChecks, TextsAndSerialsThatFitTheirColumns)
{
    EXPECT_TRUE(FitsTextColumn(QString(250, QLatin1Char('x'))));
    EXPECT_FALSE(FitsTextColumn(QString(251, QLatin1Char('x'))));
    // A key such as 20120305-100000-5 puts 16 characters before the serial, which leaves 234 of
    // the 250.
    EXPECT_TRUE(SerialFitsKey(QString(234, QLatin1Char('9'))));
    EXPECT_FALSE(SerialFitsKey(QString(235, QLatin1Char('9'))));
    // Blanks around the serial are not part of the key, but are stored.
    EXPECT_TRUE(SerialFitsKey(QStringLiteral("  ") + QString(234, QLatin1Char('9')) + QStringLiteral("  ")));
    // The trimmed serial has only 10 characters, but the text to be stored has 251, one more than
    // the column takes.
    EXPECT_FALSE(SerialFitsKey(QString(10, QLatin1Char('9')) + QString(241, QLatin1Char(' '))));
    // The message names the limit as a number, so it has to change together with the key's length.
    EXPECT_EQ(SerialTooLongMessage(), QStringLiteral("Nomor seri terlalu panjang, paling banyak 234 karakter ! "));
}
