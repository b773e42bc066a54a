#pragma once

#include <QSqlDatabase>
#include <QString>

// The price the sale entry suggests for a unit: its cost marked up by the
// percentage the settings hold for its condition.

// The markup percentages of the settings row "SaranLaba", as stored (read
// with LeadingNumber, so "15" and "15%" both mean 15, an empty one 0).
struct MarkupPercentages {
    QString baru;
    QString bekas;
    QString rekondisi;
};

// The first "SaranLaba" row; empty percentages when there is none or it
// cannot be read.
MarkupPercentages ReadMarkupPercentages(QSqlDatabase database);

// cost × (markup + 100) / 100 in double precision, nothing rounded.
double SuggestedPrice(double cost, double markupPercent);

// The suggested price as plain number text for a unit of the condition:
// "baru", "bekas" or "rekondisi" in any letter case (blanks count, so " baru"
// is no condition); the empty text for any other condition.
QString SuggestedPriceText(double cost, const QString& kondisi, const MarkupPercentages& markups);
