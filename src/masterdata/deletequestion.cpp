/*
 * Each value label is sized to its text, between a least size and the room its window has on the
 * screen. The buttons then go below the lowest label, and the window is fitted last because its
 * size depends on both.
 */
#include "masterdata/deletequestion.h"

#include "platform/twips.h"
#include "platform/windowfit.h"

#include <QLabel>
#include <QWidget>
#include <algorithm>

namespace {

// The blank right of a value and below the lowest value.
constexpr int MarginTwips = 120;

} // namespace

void ShowQuestionValues(QWidget* window, const QList<std::pair<QLabel*, QString>>& values,
                        const QList<QWidget*>& buttons, const QuestionLayout& layout)
{
    const QSize largest = LargestInnerSize(window);
    int buttonsHeight = 0;
    for (const QWidget* button : buttons)
        buttonsHeight = std::max(buttonsHeight, button->height());
    int lowest = 0;
    for (const auto& [label, text] : values) {
        label->setText(text);
        const QSize needed = label->sizeHint();
        // Never below the least width, as std::clamp needs its upper bound at or above its lower
        // one.
        const int widest = std::max(Twips(layout.valueWidthTwips), largest.width() - label->x());
        // With 700 pixels of height, a label at 100, margins of 8 and buttons of 25, 559 remain
        // for the text.
        const int tallest = std::max(Twips(layout.valueHeightTwips),
                                     largest.height() - label->y() - 2 * Twips(MarginTwips) - buttonsHeight);
        label->resize(std::clamp(needed.width() + Twips(MarginTwips), Twips(layout.valueWidthTwips), widest),
                      std::clamp(needed.height(), Twips(layout.valueHeightTwips), tallest));
        SetTextCutToFit(label, text);
        lowest = std::max(lowest, label->geometry().bottom() + 1);
    }
    const int buttonsTop = std::max(Twips(layout.buttonsTopTwips), lowest + Twips(MarginTwips));
    for (QWidget* button : buttons)
        button->move(button->x(), buttonsTop);
    FitWindowToControls(window);
}
