#pragma once

#include <QDateEdit>
#include <QString>

// A date box that takes a typed date as a desktop date picker does: digits
// typed into a part of the date (day, month, year) replace it, and once the
// part is full the next part is selected. A month shown by its name takes its
// number as well ("01" is January, "1" then "2" December), so "01012026"
// typed over whatever the box shows gives 1 January 2026; a day that the new
// month lacks becomes its last day. A click into the box selects the part
// under the mouse, so that digits typed after a click replace it as they do
// after Tab.
class DateBox : public QDateEdit {
public:
    explicit DateBox(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool monthShownByName() const;
    void typeMonthDigit(int digit);
    void setMonth(int month);
    void selectNextSection();
    void selectSectionAtCursor();

    // The digits typed into the month so far, and in which part of the box.
    QString m_monthDigits;
    int m_monthDigitsSection = -1;
    bool m_releasing = false;
};
