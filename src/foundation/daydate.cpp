#include "foundation/daydate.h"

#include <array>

namespace {

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

QString IndonesianDayName(int dayOfWeek)
{
    static const std::array<const char*, 7> names = {
        "Senin", "Selasa", "Rabu", "Kamis", "Jumat", "Sabtu", "Minggu",
    };
    if (dayOfWeek < 1 || dayOfWeek > 7)
        return QString();
    return QLatin1String(names[size_t(dayOfWeek - 1)]);
}

QString FormatDayDateTime(const QDateTime& moment)
{
    QString day;
    QString date;
    QString time;
    if (moment.isValid()) {
        const QDate d = moment.date();
        const QTime t = moment.time();
        day = IndonesianDayName(d.dayOfWeek());
        date = twoDigits(d.day()) + QLatin1Char('-') + twoDigits(d.month()) + QLatin1Char('-')
               + QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0'));
        time = twoDigits(t.hour()) + QLatin1Char(':') + twoDigits(t.minute());
    }
    return day + QLatin1String("  ") + date + QLatin1String("  ") + time;
}
