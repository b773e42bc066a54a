/*
 * Checks how typed amounts are read, how numbers are written for storage and for display, and how
 * they become money. The expectations for reading, plain text and display sit in tables, each
 * walked by an Expect function, so that plain tests and locale tests share the same cases. The
 * parameterized fixture switches one locale layer to a decimal comma, and the same tables must
 * then give the same results. That switch is process or thread state, so TearDown puts it back
 * before the next test.
 */
#include <gtest/gtest.h>

#include "foundation/amount.h"

#include <QLocale>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <ostream>
#include <locale.h>
#include <string>

namespace {

struct ReadCase {
    const char* text;
    double value;
};

// Typed and stored amounts as the shop sees them, with what each must read as.
const ReadCase ReadCases[] = {
    {"1500", 1500},
    {"1 500", 1500},
    {" \t1 5\n00 \n", 1500},
    {"1,500", 1},
    {"1.500.000", 1.5},
    {"1500.75", 1500.75},
    {"1 500,75", 1500},
    {"1.5E3", 1500},
    {"1.5e3", 1500},
    {"1.5D3", 1500},
    {"1.5d3", 1500},
    {"2E-2", 0.02},
    {"1.5E3x", 1500},
    {"1E", 1},
    {"1E+", 1},
    {"1Ex5", 1},
    {"&H1F", 31},
    {"&h1f", 31},
    {"& H 1 F", 31},
    {"&HFFFF", 65535},
    {"&H1FG2", 31},
    {"&O17", 15},
    {"&o17", 15},
    {"&O178", 15},
    {"&H", 0},
    {"&O9", 0},
    {"&Z1", 0},
    {"-&H1F", 0},
    {"-5", -5},
    {"+5", 5},
    {"- 5", -5},
    {"--5", 0},
    {"+-5", 0},
    {".5", 0.5},
    {"5.", 5},
    {".", 0},
    {"-", 0},
    {"-.", 0},
    {"12abc", 12},
    {"Rp 1500", 0},
    {"abc", 0},
    {"", 0},
    {"   ", 0},
    {"1\r5", 1},
    {"\xef\xbc\x91\xef\xbc\x92", 0}, // full-width digits are no digits
    {"0.1", 0.1},
    {"123456789012345678901234567890", 1.2345678901234568e29},
    // Beyond a double, and below its smallest step: no amount to hold.
    {"1E400", 0},
    {"-1E400", 0},
    {"1E-400", 0},
    {"1E99999999999999999999", 0},
};

void ExpectReadCases()
{
    for (const ReadCase& c : ReadCases) {
        const double value = LeadingNumber(QString::fromUtf8(c.text));
        EXPECT_EQ(value, c.value) << "text \"" << c.text << "\"";
        // -0 equals 0 in the comparison above, so the sign bit is looked at separately; texts such
        // as "-" or "-1E400" could otherwise read as -0 unnoticed.
        EXPECT_FALSE(std::signbit(value) && value == 0) << "text \"" << c.text << "\" read as -0";
    }
}

struct TextCase {
    double value;
    const char* text;
};

// The text carries at most fifteen significant digits and no exponent: 0.1 + 0.2 is slightly above
// 0.3 as a double and comes out as 0.3, and 123456789012345678 keeps 123456789012346 and is filled
// up with three zeros. Infinities, NaN and -0 give 0.
const TextCase NumberTextCases[] = {
    {0, "0"},
    {-0.0, "0"},
    {1500, "1500"},
    {1.5, "1.5"},
    {-2.25, "-2.25"},
    {0.1 + 0.2, "0.3"},
    {1234567.891, "1234567.891"},
    {2.0 / 3.0, "0.666666666666667"},
    {-1.0 / 3.0, "-0.333333333333333"},
    {0.0001, "0.0001"},
    {1e-7, "0.0000001"},
    {1e15, "1000000000000000"},
    {1e20, "100000000000000000000"},
    {123456789012345678.0, "123456789012346000"},
    {99999999999999.99, "100000000000000"},
    {-1e-20, "-0.00000000000000000001"},
    {std::numeric_limits<double>::infinity(), "0"},
    {-std::numeric_limits<double>::infinity(), "0"},
    {std::numeric_limits<double>::quiet_NaN(), "0"},
};

void ExpectNumberTextCases()
{
    for (const TextCase& c : NumberTextCases)
        EXPECT_EQ(NumberText(c.value).toStdString(), c.text) << "value " << c.value;
}

// Halves round away from zero, 2.5 to 3 and -2.5 to -3, and a result of zero has no minus, as for
// -0.4. The value 0.49999999999999994 is the largest double below a half: adding 0.5 and cutting
// off would turn it into 1.
const TextCase AmountCases[] = {
    {0, "0"},
    {-0.0, "0"},
    {7, "7"},
    {100, "100"},
    {1000, "1,000"},
    {1500, "1,500"},
    {123456, "123,456"},
    {1234567, "1,234,567"},
    {-1234567, "-1,234,567"},
    {1500.49, "1,500"},
    {0.5, "1"},
    {-0.5, "-1"},
    {2.5, "3"},
    {-2.5, "-3"},
    {999.5, "1,000"},
    {-0.4, "0"},
    {0.49999999999999994, "0"},
    {1e15, "1,000,000,000,000,000"},
    {std::numeric_limits<double>::infinity(), "0"},
    {std::numeric_limits<double>::quiet_NaN(), "0"},
};

void ExpectAmountCases()
{
    for (const TextCase& c : AmountCases)
        EXPECT_EQ(FormatAmount(c.value).toStdString(), c.text) << "value " << c.value;
}

// Runs a case under a foreign numeric locale: the Qt default locale always,
// the C library's only when this machine has that locale generated.
enum class LocaleLayer { QtDefault, CLibrary };

struct LocaleCase {
    const char* name;
    LocaleLayer layer;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LocaleCase; without it a failing case would be printed as raw bytes.
void PrintTo(const LocaleCase& c, std::ostream* os)
{
    *os << c.name << (c.layer == LocaleLayer::QtDefault ? " (Qt default locale)" : " (C library locale)");
}

// Test names must be unique within the suite and made of letters, digits and underscores. Each
// locale appears once per layer, so the layer is appended: de_DE_QtDefault and de_DE_CLibrary.
std::string PrintLocaleCase(const testing::TestParamInfo<LocaleCase>& info)
{
    return std::string(info.param.name)
           + (info.param.layer == LocaleLayer::QtDefault ? "_QtDefault" : "_CLibrary");
}

class AmountUnderLocale : public testing::TestWithParam<LocaleCase> {
protected:
    // Each change is recorded before the closing assertion of its branch, since GoogleTest runs
    // TearDown even after a fatal failure or a skip here.
    void SetUp() override
    {
        const LocaleCase& c = GetParam();
        if (c.layer == LocaleLayer::QtDefault) {
            m_previousQt = QLocale();
            m_qtChanged = true;
            QLocale::setDefault(QLocale(QString::fromLatin1(c.name)));
            // Proves that the switch took hold; a name Qt does not know falls back to the C locale
            // with its point, and the tables would then test nothing new.
            ASSERT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
            return;
        }
        const std::string base = c.name;
        const std::string candidates[] = {base + ".UTF-8", base + ".utf8", base,
                                          base + ".ISO-8859-1"};
        // A null name asks without changing anything. The answer is copied because later setlocale
        // calls may overwrite the returned string.
        const char* current = std::setlocale(LC_NUMERIC, nullptr);
        m_previousC = current ? current : "C";
        for (const std::string& name : candidates) {
            if (std::setlocale(LC_NUMERIC, name.c_str())) {
                m_cChanged = true;
                break;
            }
        }
        if (!m_cChanged) {
            for (const std::string& name : candidates) {
                // Second way in, for the calling thread alone: newlocale gives null for a name it
                // cannot load, and uselocale hands back the locale to restore.
                m_threadLocale = newlocale(LC_NUMERIC_MASK, name.c_str(), locale_t(nullptr));
                if (m_threadLocale) {
                    m_previousThreadLocale = uselocale(m_threadLocale);
                    break;
                }
            }
        }
        // Reached without any change made, so TearDown has nothing to undo after the skip.
        if (!m_cChanged && !m_threadLocale)
            GTEST_SKIP() << "The C library locale " << c.name
                         << " is not generated on this machine; only its Qt default-locale case ran.";
        ASSERT_STREQ(localeconv()->decimal_point, ",");
    }

    void TearDown() override
    {
        if (m_qtChanged)
            QLocale::setDefault(m_previousQt);
        if (m_cChanged)
            std::setlocale(LC_NUMERIC, m_previousC.c_str());
        if (m_threadLocale) {
            // The thread has to leave the locale before it is freed; freeing one still in use is
            // undefined.
            uselocale(m_previousThreadLocale);
            freelocale(m_threadLocale);
        }
    }

private:
    QLocale m_previousQt;
    bool m_qtChanged = false;
    std::string m_previousC;
    bool m_cChanged = false;
    locale_t m_threadLocale = nullptr;
    locale_t m_previousThreadLocale = nullptr;
};

} // namespace

TEST(AmountRead, LeadingNumberReadsEveryCase)
{
    ExpectReadCases();
}

TEST(AmountRead, NumberTextWritesThePlainForm)
{
    ExpectNumberTextCases();
}

TEST(AmountRead, NumberTextHasNoExponentForHugeAndTinyValues)
{
    // The first fifteen significant digits of 1e300 are a 1 and zeros, so the text is an exact
    // power of ten although the double itself is not.
    EXPECT_EQ(NumberText(1e300), QStringLiteral("1") + QString(300, QLatin1Char('0')));
    EXPECT_EQ(NumberText(-1e300), QStringLiteral("-1") + QString(300, QLatin1Char('0')));
    EXPECT_EQ(NumberText(1e-300), QStringLiteral("0.") + QString(299, QLatin1Char('0')) + QLatin1Char('1'));
    const QString largest = NumberText(DBL_MAX);
    EXPECT_EQ(largest.size(), 309);
    EXPECT_TRUE(largest.startsWith(QStringLiteral("179769313486232")));
    EXPECT_FALSE(NumberText(DBL_MIN).contains(QLatin1Char('e')));
}

TEST(AmountRead, StoredNumberTextReadsBackTheSameNumber)
{
    // The tolerance is relative: 2.0 / 3.0 is stored as 0.666666666666667 and comes back about
    // 3e-16 too high, well inside it, while 0 has no tolerance at all.
    for (const double value : {0.0, 1500.0, 1500.75, -2.25, 0.1, 1234567.891, 2.0 / 3.0, 1e15, 1e-7}) {
        const double reread = LeadingNumber(NumberText(value));
        // Fifteen significant digits keep what an amount can carry.
        EXPECT_NEAR(reread, value, std::abs(value) * 1e-14) << value;
    }
    EXPECT_EQ(LeadingNumber(NumberText(1500.75)), 1500.75);
}

TEST(AmountDisplay, FormatAmountRoundsAndGroups)
{
    ExpectAmountCases();
}

TEST(AmountDisplay, FormatAmountShowsEveryDigitOfHugeValues)
{
    // Past 15 digits a total still shows exactly the whole number it holds.
    EXPECT_EQ(FormatAmount(1234567890123456789.0), QStringLiteral("1,234,567,890,123,456,768"));
    // This literal is 2^53 + 1, which a double cannot hold; it becomes the even neighbour ending
    // in 992, and that is what must be shown.
    EXPECT_EQ(FormatAmount(-9007199254740993.0), QStringLiteral("-9,007,199,254,740,992"));
    const QString huge = FormatAmount(1e300);
    // 1e300 has 301 whole digits, which take (301 - 1) / 3 = 100 commas; the 309 digits of the
    // largest double take 102.
    EXPECT_EQ(huge.size(), 301 + 100);
    EXPECT_TRUE(huge.startsWith(QStringLiteral("1,000,000,000,000,000,052,504,")));
    EXPECT_EQ(huge.count(QLatin1Char(',')), 100);
    EXPECT_EQ(FormatAmount(-1e300), QLatin1Char('-') + huge);
    const QString largest = FormatAmount(-DBL_MAX);
    EXPECT_EQ(largest.size(), 1 + 309 + 102);
    EXPECT_TRUE(largest.startsWith(QStringLiteral("-179,769,313,486,231,570,")));
    EXPECT_FALSE(largest.contains(QLatin1Char('.')));
}

TEST(AmountCheck, IsPlainAmountText)
{
    // Stricter than LeadingNumber, which takes 1 from "1,500" and 12 from "12abc": here the whole
    // text has to be a number. Blanks are ignored, a point needs a digit before it and one or two
    // after it, and an exponent or a plus sign is refused.
    const struct {
        const char* text;
        bool plain;
    } cases[] = {
        {"1500", true},        {"1 500", true},    {"-1500", true},     {" - 15 00 . 5 ", true},
        {"1500.5", true},      {"1500.50", true},  {"0", true},         {"0.05", true},
        {"1500.505", false},   {"1.500.000", false}, {"1,500", false},  {"1500.", false},
        {".5", false},         {"+5", false},      {"--5", false},      {"-", false},
        {"", false},           {"   ", false},     {"abc", false},      {"1500abc", false},
        {"1E3", false},        {"1.5D3", false},   {"&H1F", false},     {"1.5.", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsPlainAmountText(QString::fromLatin1(c.text)), c.plain) << "text \"" << c.text << "\"";
}

TEST(MoneyAmount, MoneyFromDoubleRoundsToFourDecimals)
{
    EXPECT_EQ(MoneyFromDouble(0), Money{});
    EXPECT_EQ(MoneyFromDouble(1500), Money::fromTenThousandths(15000000));
    EXPECT_EQ(MoneyFromDouble(1.5), Money::fromTenThousandths(15000));
    EXPECT_EQ(MoneyFromDouble(-2.25), Money::fromTenThousandths(-22500));
    EXPECT_EQ(MoneyFromDouble(0.12344), Money::fromTenThousandths(1234));
    EXPECT_EQ(MoneyFromDouble(0.12346), Money::fromTenThousandths(1235));
    // Halves of the last place go to the even neighbour, tried on values
    // whose scaling lands exactly on the half.
    const struct {
        double halves;
        qint64 count;
    } halves[] = {{0.5, 0}, {2.5, 2}, {3.5, 4}, {4.5, 4}, {-3.5, -4}, {12345.5, 12346}};
    for (const auto& h : halves) {
        const double value = h.halves / 10000;
        // Guards the case itself: if dividing and scaling did not land exactly on the half, the
        // rounding rule would not be tested.
        ASSERT_EQ(value * 10000, h.halves);
        EXPECT_EQ(MoneyFromDouble(value), Money::fromTenThousandths(h.count)) << h.halves;
    }
    EXPECT_EQ(MoneyFromDouble(1500.75)->toDouble(), 1500.75);
}

TEST(MoneyAmount, MoneyFromDoubleRefusesWhatDoesNotFit)
{
    // The count of ten-thousandths must fit a qint64, at most 9223372036854775807: this value
    // scales to 9223372036854770000 and fits, while one unit more gives 9223372036854780000 and is
    // refused.
    EXPECT_TRUE(MoneyFromDouble(922337203685477.0).has_value());
    EXPECT_TRUE(MoneyFromDouble(-922337203685477.0).has_value());
    EXPECT_FALSE(MoneyFromDouble(922337203685478.0).has_value());
    EXPECT_FALSE(MoneyFromDouble(-922337203685478.0).has_value());
    EXPECT_FALSE(MoneyFromDouble(1e15).has_value());
    EXPECT_FALSE(MoneyFromDouble(1e300).has_value());
    EXPECT_FALSE(MoneyFromDouble(-1e300).has_value());
    EXPECT_FALSE(MoneyFromDouble(DBL_MAX).has_value());
    EXPECT_FALSE(MoneyFromDouble(std::numeric_limits<double>::infinity()).has_value());
    EXPECT_FALSE(MoneyFromDouble(std::numeric_limits<double>::quiet_NaN()).has_value());
}

TEST_P(AmountUnderLocale, ReadsAndWritesAsUnderTheCLocale)
{
    ExpectReadCases();
    ExpectNumberTextCases();
    ExpectAmountCases();
    EXPECT_TRUE(IsPlainAmountText(QStringLiteral("1500.50")));
    EXPECT_FALSE(IsPlainAmountText(QStringLiteral("1500,50")));
}

INSTANTIATE_TEST_SUITE_P(ForeignNumbers, AmountUnderLocale,
                         testing::Values(LocaleCase{"de_DE", LocaleLayer::QtDefault},
                                         LocaleCase{"de_DE", LocaleLayer::CLibrary},
                                         LocaleCase{"id_ID", LocaleLayer::QtDefault},
                                         LocaleCase{"id_ID", LocaleLayer::CLibrary}),
                         PrintLocaleCase);
