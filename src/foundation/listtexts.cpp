#include "foundation/listtexts.h"

#include "foundation/sqldialect.h"

namespace {

constexpr const char* ShortMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr const char* LongMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                      "July",    "August",   "September", "October", "November", "December"};

void appendTwoDigits(QString& out, int value)
{
    out.append(QLatin1Char(char('0' + value / 10 % 10)));
    out.append(QLatin1Char(char('0' + value % 10)));
}

void appendFourDigits(QString& out, int year)
{
    if (year < 0 || year > 9999) {
        out.append(QString::number(year));
        return;
    }
    appendTwoDigits(out, year / 100);
    appendTwoDigits(out, year % 100);
}

// "yyyy-MM-dd" at the start of a stored text (alone, or before a blank or a
// 'T'), read without QDateTime's format parser: a list of a hundred thousand
// rows reads one per row. `at` gives the character at a place; false for
// any other shape, or a day that does not exist.
template <class Text, class At>
bool readLeadingIsoDay(const Text& text, At at, int (&parts)[3])
{
    if (text.size() < 10 || at(text, 4) != '-' || at(text, 7) != '-')
        return false;
    if (text.size() > 10 && at(text, 10) != ' ' && at(text, 10) != 'T')
        return false;
    constexpr qsizetype starts[3] = {0, 5, 8};
    constexpr qsizetype lengths[3] = {4, 2, 2};
    for (int p = 0; p < 3; ++p) {
        parts[p] = 0;
        for (qsizetype i = 0; i < lengths[p]; ++i) {
            const char16_t c = at(text, starts[p] + i);
            if (c < u'0' || c > u'9')
                return false;
            parts[p] = parts[p] * 10 + int(c - u'0');
        }
    }
    return QDate::isValid(parts[0], parts[1], parts[2]);
}

QDate leadingIsoDay(const QString& text)
{
    int parts[3];
    if (!readLeadingIsoDay(text, [](const QString& t, qsizetype i) { return t.at(i).unicode(); }, parts))
        return QDate();
    return QDate(parts[0], parts[1], parts[2]);
}

} // namespace

bool ConditionMeansAll(const QString& conditionText)
{
    return conditionText.trimmed().compare(QLatin1String("semua"), Qt::CaseInsensitive) == 0;
}

QString ListDateText(const QDate& day)
{
    if (!day.isValid())
        return QString();
    QString out;
    out.reserve(11);
    appendTwoDigits(out, day.day());
    out.append(QLatin1Char('-'));
    out.append(QLatin1String(ShortMonths[day.month() - 1]));
    out.append(QLatin1Char('-'));
    appendFourDigits(out, day.year());
    return out;
}

QString ListDateText(const QVariant& stored)
{
    if (stored.isNull() || !stored.isValid())
        return QString();
    switch (stored.typeId()) {
    case QMetaType::QDateTime: return ListDateText(stored.toDateTime().date());
    case QMetaType::QDate: return ListDateText(stored.toDate());
    case QMetaType::QString: {
        const QDate day = leadingIsoDay(stored.toString());
        if (day.isValid())
            return ListDateText(day);
        break;
    }
    default: break;
    }
    return ListDateText(ReadDateTime(stored).date());
}

bool ListDateTextOfUtf8(QByteArrayView stored, char (&text)[ListDateTextBytes])
{
    // The same shape as a stored day's text: its characters are ASCII, and
    // an ASCII byte is the character itself in UTF-8 (and in the engine's
    // decoding of a malformed text, which never takes it into a sequence).
    int parts[3];
    if (!readLeadingIsoDay(stored, [](QByteArrayView t, qsizetype i) { return char16_t(quint8(t[i])); }, parts))
        return false;
    // "dd-MMM-yyyy": the day's and the year's digits are the stored ones (a
    // valid year of four digits is written with four).
    const char* month = ShortMonths[parts[1] - 1];
    text[0] = stored[8];
    text[1] = stored[9];
    text[2] = '-';
    text[3] = month[0];
    text[4] = month[1];
    text[5] = month[2];
    text[6] = '-';
    text[7] = stored[0];
    text[8] = stored[1];
    text[9] = stored[2];
    text[10] = stored[3];
    return true;
}

QString LongDateText(const QDate& day)
{
    if (!day.isValid())
        return QString();
    QString out;
    appendTwoDigits(out, day.day());
    out.append(QLatin1Char(' '));
    out.append(QLatin1String(LongMonths[day.month() - 1]));
    out.append(QLatin1Char(' '));
    appendFourDigits(out, day.year());
    return out;
}

QString TrimBlanks(const QString& text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text.at(from) == QLatin1Char(' '))
        ++from;
    while (to > from && text.at(to - 1) == QLatin1Char(' '))
        --to;
    return text.mid(from, to - from);
}
