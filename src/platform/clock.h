#pragma once

#include <QDateTime>
#include <functional>

// The program's clock; tests set a fixed moment.
QDateTime Now();
QDate Today();
void setClockForTesting(std::function<QDateTime()> clock); // empty: the system clock
