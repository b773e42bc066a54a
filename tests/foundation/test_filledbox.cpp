// Boxes filled from stored numbers: the text reads back to exactly the
// number, and the stored value stays beside the box while its text does.
#include "foundation/amount.h"
#include "foundation/filledbox.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <charconv>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

namespace {

double ReadBack(const QString& text)
{
    const std::string s = text.toStdString();
    double value = 0;
    std::from_chars(s.data(), s.data() + s.size(), value);
    return value;
}

} // namespace

TEST(StoredNumberBoxText, ReadsBackToExactlyTheNumberInPlainDigits)
{
    const struct {
        double value;
        const char* text; // nullptr: only the read back is checked
    } cases[] = {
        {12345678901234568.0, "12345678901234568"},
        {2.125, "2.125"},
        {0.0000001, "0.0000001"},
        {1500.5, "1500.5"},
        {-250, "-250"},
        {0, "0"},
        {-0.0, "-0"},
        {0.1 + 0.2, "0.30000000000000004"},
        {9223372036854775808.0, "9223372036854775808"},
        {1e308, nullptr},
        {std::numeric_limits<double>::max(), nullptr},
        {std::numeric_limits<double>::denorm_min(), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const QString text = StoredNumberBoxText(c.value);
        if (c.text)
            EXPECT_EQ(text.toStdString(), c.text);
        EXPECT_FALSE(text.contains(QLatin1Char('e'), Qt::CaseInsensitive));
        const double back = ReadBack(text);
        EXPECT_EQ(std::memcmp(&back, &c.value, sizeof back), 0) << text.toStdString();
        if (c.value != 0)
            EXPECT_EQ(LeadingNumber(text), c.value);
    }
    EXPECT_EQ(StoredNumberBoxText(std::numeric_limits<double>::infinity()), QString());
    EXPECT_EQ(StoredNumberBoxText(std::numeric_limits<double>::quiet_NaN()), QString());
}

TEST(FilledBox, KeepsTheStoredValueWhileTheBoxShowsWhatItWasFilledWith)
{
    QLineEdit box;
    EXPECT_FALSE(KeptBoxValue(&box));
    FillNumberBox(&box, QVariant(2.125));
    EXPECT_EQ(box.text(), QStringLiteral("2.125"));
    ASSERT_TRUE(KeptBoxValue(&box));
    EXPECT_EQ(KeptBoxValue(&box)->toDouble(), 2.125);
    // Typed over, the box holds what was typed; typed back, the stored value
    // is there again.
    box.selectAll();
    QTest::keyClicks(&box, QStringLiteral("2.13"));
    EXPECT_FALSE(KeptBoxValue(&box));
    box.selectAll();
    QTest::keyClicks(&box, QStringLiteral("2.125"));
    EXPECT_TRUE(KeptBoxValue(&box));
    ForgetKeptBox(&box);
    EXPECT_FALSE(KeptBoxValue(&box));

    // A null fills an empty box and is kept as a null; a number stored as a
    // text shows as the number it starts with and is kept as that text.
    FillNumberBox(&box, std::optional<double>());
    EXPECT_EQ(box.text(), QString());
    ASSERT_TRUE(KeptBoxValue(&box));
    EXPECT_TRUE(KeptBoxValue(&box)->isNull());
    FillNumberBox(&box, QVariant(QStringLiteral("1.500.000")));
    EXPECT_EQ(box.text(), QStringLiteral("1.5"));
    EXPECT_EQ(KeptBoxValue(&box)->toString(), QStringLiteral("1.500.000"));
}

TEST(FilledBox, ALongStoredTextShowsFromItsFirstLetter)
{
    const QString name = QStringLiteral("Samsung Galaxy Note Ultra Titanium Hitam 512GB Ultra TitAKHIR");
    const std::function<void(QLineEdit*)> fills[] = {
        [&](QLineEdit* box) { FillTextBox(box, name); },
        [&](QLineEdit* box) { FillKeptBox(box, name, name); },
        [](QLineEdit* box) { FillNumberBox(box, QVariant(123456789012345678.0)); },
    };
    for (const auto& fill : fills) {
        QLineEdit box;
        box.resize(60, 24);
        box.show();
        fill(&box);
        EXPECT_EQ(box.cursorPosition(), 0) << box.text().toStdString();
        // Shown from its start: the cursor, at the first letter, stands at the box's left.
        box.grab();
        EXPECT_LT(box.inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), 10) << box.text().toStdString();
    }
}
