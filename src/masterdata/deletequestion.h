#pragma once

#include <QList>
#include <QString>
#include <utility>

class QLabel;
class QWidget;

// The delete questions of the goods and of the contacts show the stored
// values of the row before it goes: each whole where the screen allows.
struct QuestionLayout {
    int valueWidthTwips;  // the least width of a value label
    int valueHeightTwips; // the least height of a value label
    int buttonsTopTwips;  // the least top of the buttons
};

// Shows each text on its label. A label grows to the right, and for a text of
// several lines downwards, as far as its text needs, but no further than the
// window may reach on its screen: there the text is cut and the whole of it is
// in the label's tool tip. The buttons stand below the lowest label; the
// window then fits its controls.
void ShowQuestionValues(QWidget* window, const QList<std::pair<QLabel*, QString>>& values,
                        const QList<QWidget*>& buttons, const QuestionLayout& layout);
