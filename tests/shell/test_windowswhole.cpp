// Every window the program has, walked for controls that their window or
// frame cuts off: on the shop's screen, and on a small screen with every
// stored text as long as its column holds.
#include "everywindow.h"

#include "support/windowchecks.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QStringList>

namespace {

// What the windows put beyond an edge on purpose: the settings window's
// header and footer of the delivery note in their frames beyond the panel's
// right edge (they carry their stored values through a save), and the
// clearing tools after the first below the clearing panel's lower edge.
const QStringList BeyondOnPurpose = {
    QStringLiteral("Frame7"), QStringLiteral("TxtHeader4"), QStringLiteral("Frame6"), QStringLiteral("TxtFooter4"),
    QStringLiteral("A2"),     QStringLiteral("A3"),         QStringLiteral("A4"),     QStringLiteral("A5"),
    QStringLiteral("A6"),     QStringLiteral("A7"),         QStringLiteral("A8"),     QStringLiteral("A9"),
    QStringLiteral("A10"),    QStringLiteral("A11"),        QStringLiteral("A12"),
};

void ExpectWhole(const WindowToWalk& entry, QWidget* window)
{
    const QString off = WindowOffItsScreen(window);
    EXPECT_TRUE(off.isEmpty()) << entry.name << ": " << off.toStdString();
    const QStringList cut = DescribeControlsThatAreCut(window, BeyondOnPurpose);
    EXPECT_TRUE(cut.isEmpty()) << entry.name << ":\n" << cut.join(QLatin1Char('\n')).toStdString();
    const QStringList unfit = DescribeLabelsThatDoNotFit(window);
    EXPECT_TRUE(unfit.isEmpty()) << entry.name << ":\n" << unfit.join(QLatin1Char('\n')).toStdString();
    const QStringList scrolled = BoxesNotShowingTheirStart(window);
    EXPECT_TRUE(scrolled.isEmpty()) << entry.name << ":\n" << scrolled.join(QLatin1Char('\n')).toStdString();
}

class WindowsWhole : public EveryWindowTest {};

TEST_F(WindowsWhole, EveryControlOfEveryWindowIsWhole)
{
    ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(1280, 800));
    walkEveryWindow(ExpectWhole, QRect(), false);
}

// Runs only on the small screen ctest gives it (1024 x 768, from
// screen-1024x768.json, with MERAPU_SMALL_SCREEN set; CMakeLists.txt).
// Elsewhere it is not registered at all, so that a run of the shell tests has
// nothing to skip.
class SmallScreen : public EveryWindowTest {
public:
    void TestBody() override
    {
        ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(1024, 768));
        walkEveryWindow(ExpectWhole, QRect(), true);
    }
};

const bool Registered = [] {
    if (qEnvironmentVariableIsEmpty("MERAPU_SMALL_SCREEN"))
        return false;
    ::testing::RegisterTest("SmallScreen", "EveryWindowStaysWholeWithTextsAsLongAsTheirColumns", nullptr, nullptr,
                            __FILE__, __LINE__, []() -> EveryWindowTest* { return new SmallScreen; });
    return true;
}();

} // namespace
