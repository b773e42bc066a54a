/*
 * Checks the Indonesian day, date and time text, which must not depend on the default locale.
 * Seven days in a row bring up each weekday name once.
 */
#include <gtest/gtest.h>

#include "foundation/daydate.h"

#include <QLocale>

TEST(DayDate, EveryWeekdayInIndonesian)
{
    // Monday 5 March 2012 to Sunday 11 March 2012.
    const struct {
        int day;
        QTime time;
        const char* text;
    } cases[] = {
        {5, QTime(14, 7, 9), "Senin  05-03-2012  14:07"},
        {6, QTime(0, 0), "Selasa  06-03-2012  00:00"},
        {7, QTime(9, 5, 59), "Rabu  07-03-2012  09:05"},
        {8, QTime(23, 59, 59), "Kamis  08-03-2012  23:59"},
        {9, QTime(12, 0), "Jumat  09-03-2012  12:00"},
        {10, QTime(1, 2), "Sabtu  10-03-2012  01:02"},
        {11, QTime(20, 30), "Minggu  11-03-2012  20:30"},
    };
    for (const auto& c : cases) {
        // Seconds are cut off, not rounded: 23:59:59 stays 23:59 on the same day.
        const QDateTime moment(QDate(2012, 3, c.day), c.time);
        EXPECT_EQ(FormatDayDateTime(moment), QString::fromLatin1(c.text));
    }
}

TEST(DayDate, SameTextUnderAnotherLocale)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString text = FormatDayDateTime(QDateTime(QDate(2012, 3, 5), QTime(14, 7)));
    QLocale::setDefault(QLocale(QLocale::Indonesian, QLocale::Indonesia));
    const QString indonesian = FormatDayDateTime(QDateTime(QDate(2012, 3, 5), QTime(14, 7)));
    // The default locale belongs to the whole process, so it is put back before the checks.
    QLocale::setDefault(previous);
    EXPECT_EQ(text, QStringLiteral("Senin  05-03-2012  14:07"));
    EXPECT_EQ(indonesian, text);
}

TEST(DayDate, InvalidMomentLeavesItsPartsEmpty)
{
    // Day, date and time are empty, which leaves the two separators of two blanks each.
    EXPECT_EQ(FormatDayDateTime(QDateTime()), QStringLiteral("    "));
    // Day numbers run from 1 to 7; the neighbours on both sides give an empty name.
    EXPECT_EQ(IndonesianDayName(0), QString());
    EXPECT_EQ(IndonesianDayName(8), QString());
}
