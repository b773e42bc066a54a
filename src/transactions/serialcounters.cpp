#include "transactions/serialcounters.h"

void SerialCounters::Tick()
{
    for (size_t i = 0; i < m_values.size(); ++i) {
        m_values[i] += Steps[i];
        if (m_values[i] > Limit)
            m_values[i] = 0;
    }
}

QString SerialCounters::AlternativeSerial() const
{
    QString joined;
    for (const int value : m_values)
        joined += QString::number(value);
    return QStringLiteral("AU") + joined.left(10);
}

SerialCounters& SerialCounters::OfThisRun()
{
    static SerialCounters counters;
    return counters;
}
