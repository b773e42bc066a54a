// Every window the program has, walked for texts that do not fit their
// labels with the fonts the program is delivered with.
#include "everywindow.h"

#include "support/windowchecks.h"

#include <QRect>
#include <QStringList>

namespace {

class LabelsFit : public EveryWindowTest {};

TEST_F(LabelsFit, EveryLabelOfEveryWindowHoldsItsText)
{
    // The shop's screen, not the headless default of 800 x 600.
    walkEveryWindow(
        [](const WindowToWalk& entry, QWidget* window) {
            const QStringList unfit = DescribeLabelsThatDoNotFit(window);
            EXPECT_TRUE(unfit.isEmpty()) << entry.name << ":\n" << unfit.join(QLatin1Char('\n')).toStdString();
            const QStringList cut = BoxesNotShowingTheirStart(window);
            EXPECT_TRUE(cut.isEmpty()) << entry.name << ":\n" << cut.join(QLatin1Char('\n')).toStdString();
        },
        QRect(0, 0, 1280, 800), false);
}

} // namespace
