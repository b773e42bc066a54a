#include "transactions/suggestedprice.h"

#include "foundation/amount.h"
#include "foundation/names.h"

#include <QSqlQuery>
#include <QVariant>

MarkupPercentages ReadMarkupPercentages(QSqlDatabase database)
{
    MarkupPercentages markups;
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.prepare(QStringLiteral("SELECT %1, %2, %3 FROM %4 WHERE %5 = ?")
                           .arg(QLatin1String(Col::Nilai01), QLatin1String(Col::Nilai02), QLatin1String(Col::Nilai03),
                                QLatin1String(Tbl::Pengaturan), QLatin1String(Col::Jenis))))
        return markups;
    query.addBindValue(QStringLiteral("SaranLaba"));
    if (!query.exec() || !query.next())
        return markups;
    markups.baru = query.value(0).toString();
    markups.bekas = query.value(1).toString();
    markups.rekondisi = query.value(2).toString();
    return markups;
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
