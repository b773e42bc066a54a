#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVariantList>

class SqlDialect;

// The rules every list and report window applies to its filters and dates,
// kept apart from the windows so that they can be checked without one.

// The condition box asks for every unit when its text, without the blanks
// around it and whatever its letter case, reads "semua".
bool ConditionMeansAll(const QString& conditionText);

// The statement piece of the condition filter: empty when the text asks for
// every unit, otherwise the column equal to the text as it stands (blanks
// kept), appended to the bound values.
QString ConditionFilterSql(const QString& quotedColumn, const QString& conditionText, QVariantList& values);

// The statement piece of a period: the rows of the days from..to, both
// included, whatever time of day the column holds; appends its bound values.
QString PeriodConditionSql(const SqlDialect& dialect, const QString& quotedColumn, const QDate& from,
                           const QDate& to, QVariantList& values);

// The window's title for each choice of the condition box.
struct ConditionTitles {
    QString all;       // "semua"
    QString baru;      // "BARU"
    QString bekas;     // "BEKAS"
    QString rekondisi; // "REKONDISI"
};

// The title that the condition text chooses: the text is trimmed and compared
// without regard to case; any other text (the empty one too) gives no title.
QString TitleForCondition(const QString& conditionText, const ConditionTitles& titles);

// A day as the lists show it, "dd-MMM-yyyy" with the English month, whatever
// the user's language: 05-Mar-2012.
QString ListDateText(const QDate& day);
// A stored date-time (text on the embedded road, a date-time on the server)
// as the lists show it; empty for a null or unreadable value.
QString ListDateText(const QVariant& stored);

// A day as the printed period shows it, "dd MMMM yyyy" in English:
// 04 June 2010.
QString LongDateText(const QDate& day);
