/*
 * Now() asks the test clock when one is set, else the system; Today() follows it.
 */
#include "platform/clock.h"

namespace {
std::function<QDateTime()> testClock;
}

QDateTime Now()
{
    return testClock ? testClock() : QDateTime::currentDateTime();
}

QDate Today()
{
    return Now().date();
}

void setClockForTesting(std::function<QDateTime()> clock)
{
    testClock = std::move(clock);
}
