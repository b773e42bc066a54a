#include "platform/datebox.h"

#include <QKeyEvent>

DateBox::DateBox(QWidget* parent)
    : QDateEdit(parent)
{
}

bool DateBox::monthShownByName() const
{
    return displayFormat().contains(QLatin1String("MMM"));
}

void DateBox::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    const bool digit = text.size() == 1 && text.at(0).isDigit() && text.at(0).unicode() < 128
                       && !(event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier));
    if (m_monthDigitsSection != currentSectionIndex())
        m_monthDigits.clear();
    if (digit && currentSection() == MonthSection && monthShownByName()) {
        typeMonthDigit(text.at(0).digitValue());
        event->accept();
        return;
    }
    m_monthDigits.clear();
    QDateEdit::keyPressEvent(event);
}

void DateBox::focusOutEvent(QFocusEvent* event)
{
    m_monthDigits.clear();
    QDateEdit::focusOutEvent(event);
}

void DateBox::typeMonthDigit(int digit)
{
    m_monthDigitsSection = currentSectionIndex();
    m_monthDigits += QChar(u'0' + digit);
    const int typed = m_monthDigits.toInt();
    if (m_monthDigits.size() == 1) {
        // "0" and "1" may begin a month of two digits: wait for the next one.
        if (typed != 0)
            setMonth(typed);
        if (typed <= 1)
            return;
    } else if (typed >= 1 && typed <= 12) {
        setMonth(typed);
    } else if (digit != 0) {
        // No month has that number: the last digit alone is the month.
        setMonth(digit);
    }
    m_monthDigits.clear();
    selectNextSection();
}

void DateBox::setMonth(int month)
{
    const QDate shown = date();
    const QDate first(shown.year(), month, 1);
    QDate wanted(shown.year(), month, std::min(shown.day(), first.daysInMonth()));
    if (wanted < minimumDate())
        wanted = minimumDate();
    if (wanted > maximumDate())
        wanted = maximumDate();
    const int section = currentSectionIndex();
    setDate(wanted);
    setCurrentSectionIndex(section);
    setSelectedSection(currentSection());
}

void DateBox::selectNextSection()
{
    const int next = currentSectionIndex() + 1;
    if (next >= sectionCount())
        return;
    setCurrentSectionIndex(next);
    setSelectedSection(currentSection());
}
