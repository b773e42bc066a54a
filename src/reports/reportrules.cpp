/*
 * Turns the filter choices into SQL pieces with bound values, and into a window title.
 */
#include "reports/reportrules.h"

#include "foundation/sqldialect.h"

// The typed text goes into values and never into the SQL, so a quote in it cannot break the
// statement.
QString ConditionFilterSql(const QString& quotedColumn, const QString& conditionText, QVariantList& values)
{
    if (ConditionMeansAll(conditionText))
        return QString();
    values << conditionText;
    return quotedColumn + QStringLiteral(" = ?");
}

QString PeriodConditionSql(const SqlDialect& dialect, const QString& quotedColumn, const QDate& from,
                           const QDate& to, QVariantList& values)
{
    values << SqlDialect::DayRangeValues(from, to);
    return dialect.dayRangeCondition(quotedColumn);
}

// Trimming and ignoring case make " bekas " choose titles.bekas, while a half-typed "BEK" gives an
// empty title.
QString TitleForCondition(const QString& conditionText, const ConditionTitles& titles)
{
    const QString condition = conditionText.trimmed();
    if (condition.compare(QLatin1String("semua"), Qt::CaseInsensitive) == 0)
        return titles.all;
    if (condition.compare(QLatin1String("BARU"), Qt::CaseInsensitive) == 0)
        return titles.baru;
    if (condition.compare(QLatin1String("BEKAS"), Qt::CaseInsensitive) == 0)
        return titles.bekas;
    if (condition.compare(QLatin1String("REKONDISI"), Qt::CaseInsensitive) == 0)
        return titles.rekondisi;
    return QString();
}
