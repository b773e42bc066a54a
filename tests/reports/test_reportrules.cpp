/*
 * Checks the text rules of the reports: how a stored date becomes list text or long text, and how
 * a condition text chooses the title and the SQL filter. Both tests run over tables of cases,
 * without a window or a database.
 */
#include <gtest/gtest.h>

#include "reports/reportrules.h"

#include <QDateTime>
#include <QLocale>

TEST(ReportRules, ListDatesAreEnglishWhateverTheLanguage)
{
    // A default-constructed QLocale takes the current default, so it must be made before
    // setDefault. The checks are EXPECTs, so a failing case still reaches the line that restores
    // it.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::Indonesian, QLocale::Indonesia));
    // Input without a valid date, such as a null, plain words or month 13, gives an empty text.
    struct Case {
        QVariant stored;
        QString shown;
    } cases[] = {
        {QStringLiteral("2012-03-05 00:00:00"), QStringLiteral("05-Mar-2012")},
        {QStringLiteral("2012-12-31 23:59:59"), QStringLiteral("31-Dec-2012")},
        {QStringLiteral("2010-06-04"), QStringLiteral("04-Jun-2010")},
        {QStringLiteral("2010-08-14T10:00:00"), QStringLiteral("14-Aug-2010")},
        {QDateTime(QDate(2011, 5, 1), QTime(13, 5)), QStringLiteral("01-May-2011")},
        {QDate(2011, 10, 9), QStringLiteral("09-Oct-2011")},
        {QVariant(), QString()},
        {QVariant(QMetaType::fromType<QString>()), QString()},
        {QStringLiteral("bukan tanggal"), QString()},
        {QStringLiteral("2012-13-40 00:00:00"), QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ListDateText(c.stored), c.shown) << c.stored.toString().toStdString();
    EXPECT_EQ(LongDateText(QDate(2010, 6, 4)), QStringLiteral("04 June 2010"));
    EXPECT_EQ(LongDateText(QDate(2012, 9, 30)), QStringLiteral("30 September 2012"));
    QLocale::setDefault(saved);
}

// Title and filter treat blanks differently: " BEKAS " still finds its title, while the filter
// binds the text with its blanks. SEMUANYA shows that the whole word must match; it has no title
// yet still gets a filter.
TEST(ReportRules, ConditionTextChoosesFilterAndTitle)
{
    const ConditionTitles titles{QStringLiteral("ALL"), QStringLiteral("NEW"), QStringLiteral("USED"),
                                 QStringLiteral("RECON")};
    struct Case {
        QString text;
        bool all;
        QString title;
    } cases[] = {
        {QStringLiteral("SEMUA"), true, QStringLiteral("ALL")},
        {QStringLiteral(" semua\t"), true, QStringLiteral("ALL")},
        {QStringLiteral("Baru"), false, QStringLiteral("NEW")},
        {QStringLiteral(" BEKAS "), false, QStringLiteral("USED")},
        {QStringLiteral("rekondisi"), false, QStringLiteral("RECON")},
        {QStringLiteral("SEMUANYA"), false, QString()},
        {QString(), false, QString()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ConditionMeansAll(c.text), c.all) << c.text.toStdString();
        EXPECT_EQ(TitleForCondition(c.text, titles), c.title) << c.text.toStdString();
        QVariantList values;
        const QString sql = ConditionFilterSql(QStringLiteral("k"), c.text, values);
        EXPECT_EQ(sql.isEmpty(), c.all);
        // The filter takes the text as it stands, blanks included.
        EXPECT_EQ(values, c.all ? QVariantList() : QVariantList{c.text});
    }
}
