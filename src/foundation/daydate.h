#pragma once

#include <QDateTime>
#include <QString>

// The desktop clock's text: the Indonesian weekday, two blanks, the date as
// dd-MM-yyyy, two blanks, the time as HH:mm on the 24-hour clock, e.g.
// "Senin  05-03-2012  14:07". It is the same under every locale. A moment
// that is not valid gives its parts empty.
QString FormatDayDateTime(const QDateTime& moment);

// The Indonesian name of a weekday, 1 = Monday .. 7 = Sunday; empty otherwise.
QString IndonesianDayName(int dayOfWeek);
