#pragma once

#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QVariant>

// The texts that the lists, the reports and the entries share for a stored
// day and for the condition box, below every window that shows them.

// The condition box asks for every unit when its text, without the blanks
// around it and whatever its letter case, reads "semua".
bool ConditionMeansAll(const QString& conditionText);

// A day as the lists show it, "dd-MMM-yyyy" with the English month, whatever
// the user's language: 05-Mar-2012.
QString ListDateText(const QDate& day);
// A stored date-time (text on the embedded road, a date-time on the server)
// as the lists show it; empty for a null or unreadable value.
QString ListDateText(const QVariant& stored);
// The same straight from a stored text's UTF-8 when it starts with a day
// "yyyy-MM-dd" (alone, or before a blank or a 'T' and the time, as the
// program writes it): the eleven bytes of its day text, which are what
// ListDateText gives for that text. False for any other text, which reads
// the long way.
constexpr qsizetype ListDateTextBytes = 11;
bool ListDateTextOfUtf8(QByteArrayView stored, char (&text)[ListDateTextBytes]);

// The number of a stored text of one to fifteen ASCII digits and nothing
// else (an amount as the program stores it), which every reading of the
// text as an amount takes exactly (LeadingNumber gives it as a double);
// false for any other text.
inline bool PlainWholeNumber(QByteArrayView text, qint64& number)
{
    // Fifteen digits stay below 2^53: the double of the number is exact.
    if (text.isEmpty() || text.size() > 15)
        return false;
    qint64 value = 0;
    for (const char c : text) {
        const unsigned digit = unsigned(quint8(c)) - unsigned('0');
        if (digit > 9)
            return false;
        value = value * 10 + qint64(digit);
    }
    number = value;
    return true;
}

// A day as the printed period shows it, "dd MMMM yyyy" in English:
// 04 June 2010.
QString LongDateText(const QDate& day);

// The text without its blanks at both ends. Only blanks count, as the
// database's TRIM sees them, so a lookup in C++ and one in SQL agree.
QString TrimBlanks(const QString& text);
