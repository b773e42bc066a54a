#pragma once

#include "foundation/listtexts.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVariantList>

class SqlDialect;

// The rules every list and report window applies to its filters and dates,
// kept apart from the windows so that they can be checked without one.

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
