#include "transactions/suggestedprice.h"

#include "foundation/amount.h"
#include "foundation/settingsrecord.h"

MarkupPercentages ReadMarkupPercentages(QSqlDatabase database)
{
    const SettingsRecord record = ReadSettingsRecord(database, QLatin1String(JenisSaranLaba), NilaiColumns(1, 3));
    return {record.text(0), record.text(1), record.text(2)};
}

double SuggestedPrice(double cost, double markupPercent)
{
    return cost * (markupPercent + 100) / 100;
}

QString SuggestedPriceText(double cost, const QString& kondisi, const MarkupPercentages& markups)
{
    const QString* markup = nullptr;
    if (kondisi.compare(QLatin1String("baru"), Qt::CaseInsensitive) == 0)
        markup = &markups.baru;
    else if (kondisi.compare(QLatin1String("bekas"), Qt::CaseInsensitive) == 0)
        markup = &markups.bekas;
    else if (kondisi.compare(QLatin1String("rekondisi"), Qt::CaseInsensitive) == 0)
        markup = &markups.rekondisi;
    if (!markup)
        return QString();
    return NumberText(SuggestedPrice(cost, LeadingNumber(*markup)));
}
