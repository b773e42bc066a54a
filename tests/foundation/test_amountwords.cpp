/*
 * Compares the words spelled for an amount with an exact table, blanks included, and then checks
 * the spacing rule on numbers of many shapes. Expected texts go through Blanks and the table's
 * amounts are given in ten-thousandths, so fractions and limits can be stated exactly. The last
 * test feeds plain doubles and expects the same words, or an empty text for what cannot be
 * spelled.
 */
#include <gtest/gtest.h>

#include "foundation/amountwords.h"

#include <limits>

namespace {

// The expected texts mark each blank with ␣, so that double and trailing
// blanks can be seen.
QString Blanks(const char* marked)
{
    return QString::fromUtf8(marked).replace(QChar(0x2423), QLatin1Char(' '));
}

Money Whole(qint64 n)
{
    return Money::fromTenThousandths(n * Money::Scale);
}

struct WordsCase {
    qint64 tenThousandths;
    const char* text;
};

// Whole amounts are written as n * S, so 1500 * S + 5000 stands for 1500.5.
constexpr qint64 S = Money::Scale;

// A group ending in tens or hundreds leaves a blank behind it, which meets the blank before the
// next word: 100000 gives two blanks before Ribu, 12000 one. Up to 2147483647 on either side of
// zero is spelled, measured after rounding, so a further 4999 ten-thousandths still fits and 5000
// gives the empty text. Amounts that round to zero lose their minus.
const WordsCase Cases[] = {
    {0, "␣"},
    {7 * S, "␣Tujuh"},
    {10 * S, "␣Sepuluh"},
    {11 * S, "␣Sebelas"},
    {12 * S, "␣Dua␣Belas"},
    {15 * S, "␣Lima␣Belas"},
    {19 * S, "␣Sembilan␣Belas"},
    {20 * S, "␣Dua␣Puluh␣"},
    {21 * S, "␣Dua␣Puluh␣Satu"},
    {100 * S, "␣Seratus␣"},
    {111 * S, "␣Seratus␣Sebelas"},
    {250 * S, "␣Dua␣Ratus␣Lima␣Puluh␣"},
    {1000 * S, "␣Seribu␣"},
    {1500 * S, "␣Seribu␣Lima␣Ratus␣"},
    {12000 * S, "␣Dua␣Belas␣Ribu␣"},
    {100000 * S, "␣Seratus␣␣Ribu␣"},
    {111011 * S, "␣Seratus␣Sebelas␣Ribu␣Sebelas"},
    {1000000 * S, "␣Satu␣Juta␣"},
    {1500000 * S, "␣Satu␣Juta␣Lima␣Ratus␣␣Ribu␣"},
    {1001000 * S, "␣Satu␣Juta␣Seribu␣"},
    {1000000000 * S, "␣Satu␣Milyar␣"},
    {2000000001 * S, "␣Dua␣Milyar␣Satu"},
    {2147483647 * S,
     "␣Dua␣Milyar␣Seratus␣Empat␣Puluh␣Tujuh␣Juta␣Empat␣Ratus␣Delapan␣Puluh␣Tiga␣Ribu␣Enam␣Ratus␣Empat␣Puluh␣Tujuh"},
    {2147483648 * S, ""},
    {9999999999 * S, ""},
    // A fraction is rounded to the whole amount first, a half away from zero.
    {1500 * S + 4999, "␣Seribu␣Lima␣Ratus␣"},
    {1500 * S + 5000, "␣Seribu␣Lima␣Ratus␣Satu"},
    {4999, "␣"},
    {5000, "␣Satu"},
    {2147483647 * S + 4999,
     "␣Dua␣Milyar␣Seratus␣Empat␣Puluh␣Tujuh␣Juta␣Empat␣Ratus␣Delapan␣Puluh␣Tiga␣Ribu␣Enam␣Ratus␣Empat␣Puluh␣Tujuh"},
    {2147483647 * S + 5000, ""},
    // A minus typed into a box shows as such.
    {-15 * S, "␣Minus␣Lima␣Belas"},
    {-1500000 * S, "␣Minus␣Satu␣Juta␣Lima␣Ratus␣␣Ribu␣"},
    {-4999, "␣"},
    {-5000, "␣Minus␣Satu"},
    {-2147483647 * S,
     "␣Minus␣Dua␣Milyar␣Seratus␣Empat␣Puluh␣Tujuh␣Juta␣Empat␣Ratus␣Delapan␣Puluh␣Tiga␣Ribu␣Enam␣Ratus␣Empat␣Puluh␣Tujuh"},
    {-2147483648 * S, ""},
    {std::numeric_limits<qint64>::max(), ""},
    {std::numeric_limits<qint64>::min(), ""},
};

} // namespace

TEST(AmountWords, SpellsEveryCase)
{
    for (const WordsCase& c : Cases) {
        EXPECT_EQ(AmountInWords(Money::fromTenThousandths(c.tenThousandths)), Blanks(c.text))
            << "amount " << c.tenThousandths << " ten-thousandths";
    }
}

TEST(AmountWords, EveryWordHasOneBlankBeforeIt)
{
    // Across every shape of group: no word is glued to the one before it, and
    // no more than two blanks ever stand together.
    for (const qint64 n : {1, 9, 13, 40, 99, 101, 199, 200, 999, 1001, 1999, 2000, 20020, 999999,
                           1000001, 10010010, 999999999, 1000000000, 1999999999}) {
        const QString words = AmountInWords(Whole(n));
        ASSERT_TRUE(words.startsWith(QLatin1Char(' '))) << n;
        EXPECT_FALSE(words.contains(QStringLiteral("   "))) << n;
        for (qsizetype i = 1; i < words.size(); ++i) {
            // Each word begins with its one capital, so a capital marks where a word starts; index
            // 0 was already checked to be a blank, which is why the loop begins at 1.
            if (words.at(i).isUpper()) {
                EXPECT_EQ(words.at(i - 1), QLatin1Char(' ')) << n << ": " << words.toStdString();
            }
        }
    }
}

TEST(AmountWords, NumbersFromABoxGoThroughTheMoneyAmount)
{
    EXPECT_EQ(AmountInWords(1500.0), Blanks("␣Seribu␣Lima␣Ratus␣"));
    EXPECT_EQ(AmountInWords(0.0), Blanks("␣"));
    EXPECT_EQ(AmountInWords(-15.0), Blanks("␣Minus␣Lima␣Belas"));
    EXPECT_EQ(AmountInWords(2147483647.0), AmountInWords(Whole(2147483647)));
    // One above the largest amount spelled, then values that no Money can hold; both kinds give an
    // empty text.
    EXPECT_EQ(AmountInWords(2147483648.0), QString());
    EXPECT_EQ(AmountInWords(1e300), QString());
    EXPECT_EQ(AmountInWords(-1e300), QString());
    EXPECT_EQ(AmountInWords(std::numeric_limits<double>::infinity()), QString());
    EXPECT_EQ(AmountInWords(std::numeric_limits<double>::quiet_NaN()), QString());
}
