#include "platform/datebox.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

DateBox::DateBox(QWidget* parent)
    : QDateEdit(parent)
{
    // The clicks land on the box's editor, not on the box.
    lineEdit()->installEventFilter(this);
}

bool DateBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != lineEdit() || event->type() != QEvent::MouseButtonRelease || m_releasing
        || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
        return QDateEdit::eventFilter(watched, event);
    // The editor ends the click first (a drag marks text); the part under
    // the cursor is selected after it.
    m_releasing = true;
    QCoreApplication::sendEvent(lineEdit(), event);
    m_releasing = false;
    selectSectionAtCursor();
    return true;
}

void DateBox::selectSectionAtCursor()
{
    // A part that the operator marked by dragging stays as he marked it.
    if (!hasFocus() || lineEdit()->hasSelectedText())
        return;
    m_monthDigits.clear();
    setSelectedSection(currentSection());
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
