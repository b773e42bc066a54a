#include "transactions/rownumbers.h"

const QString& RowNumbers::text(int number)
{
    while (int(m_texts.size()) < number)
        m_texts.push_back(QString::number(m_texts.size() + 1));
    return m_texts[size_t(number - 1)];
}
