#include "transactions/textpool.h"

#include "foundation/listtexts.h"

QString TextPool::shared(const QString& text)
{
    if (text.isEmpty())
        return text;
    const auto found = m_texts.constFind(text);
    if (found != m_texts.constEnd())
        return *found;
    m_texts.insert(text);
    return text;
}

QString TextPool::listDate(const QVariant& stored)
{
    if (stored.isNull())
        return QString();
    if (stored.typeId() != QMetaType::QString)
        return ListDateText(stored);
    const QString text = stored.toString();
    const auto found = m_dates.constFind(text);
    if (found != m_dates.constEnd())
        return *found;
    const QString shown = ListDateText(stored);
    m_dates.insert(text, shown);
    return shown;
}
