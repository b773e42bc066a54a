/*
 * Checks that a numbered applet starts its configured command, and only for the numbers that are
 * applets. ConfigureApplet stores a command line under a number, and ShowControlPanelApplet splits
 * it and starts the program. In the fixture's tests the starter records each start instead of
 * running it, and can be told to fail; the last test starts a real process. The commands outlive a
 * test, so each one clears what it configured.
 */
#include <gtest/gtest.h>

#include "foundation/controlpanel.h"
#include "recordingstarter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

namespace {

class ControlPanel : public testing::Test {
protected:
    void TearDown() override
    {
        // Covers the applet numbers and their neighbours on both sides, the whole range that the
        // tests configure.
        for (int n = -1; n <= 21; ++n)
            ConfigureApplet(n, QString());
    }
    RecordingStarter starter;
};

} // namespace

TEST_F(ControlPanel, NothingIsConfiguredOutOfTheBox)
{
    for (int n = -1; n <= 21; ++n)
        EXPECT_FALSE(ShowControlPanelApplet(n)) << n;
    EXPECT_TRUE(starter.starts.isEmpty());
}

TEST_F(ControlPanel, OnlyTheAppletNumbersStartTheirCommand)
{
    // Every number has a command, so only the launcher's own rule decides.
    for (int n = -1; n <= 21; ++n)
        ASSERT_TRUE(ConfigureApplet(n, QStringLiteral("tool%1 --page %1").arg(n)));
    // Just outside both ends, the two gaps 5 and 6 within the range, and the extremes of int.
    for (const int n : {-1, 5, 6, 20, 21, 1000, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        EXPECT_FALSE(ShowControlPanelApplet(n)) << n;
    }
    EXPECT_TRUE(starter.starts.isEmpty());
    for (int n = 0; n <= 19; ++n) {
        if (n == 5 || n == 6)
            continue;
        starter.starts.clear();
        EXPECT_TRUE(ShowControlPanelApplet(n)) << n;
        ASSERT_EQ(starter.starts.size(), 1) << n;
        // For 16 the command is "tool16 --page 16", which must arrive as program tool16 with the
        // arguments --page and 16.
        EXPECT_EQ(starter.starts[0].program, QStringLiteral("tool%1").arg(n));
        EXPECT_EQ(starter.starts[0].arguments, QStringList({QStringLiteral("--page"), QString::number(n)}));
    }
}

TEST_F(ControlPanel, CommandIsSplitWithoutAShell)
{
    ConfigureApplet(16, QStringLiteral("\"/opt/shop tools/region\" --page \"date and time\" a;b $HOME `x` | y"));
    EXPECT_TRUE(ShowControlPanelApplet(16));
    ASSERT_EQ(starter.starts.size(), 1);
    EXPECT_EQ(starter.starts[0].program, QStringLiteral("/opt/shop tools/region"));
    EXPECT_EQ(starter.starts[0].arguments,
              QStringList({QStringLiteral("--page"), QStringLiteral("date and time"), QStringLiteral("a;b"),
                           QStringLiteral("$HOME"), QStringLiteral("`x`"), QStringLiteral("|"),
                           QStringLiteral("y")}));
}

TEST_F(ControlPanel, ProgramThatCannotStartIsReported)
{
    ConfigureApplet(16, QStringLiteral("region-tool"));
    starter.succeeds = false;
    EXPECT_FALSE(ShowControlPanelApplet(16));
    // The failed attempt is recorded too. The blank command below must not reach the starter, so
    // the count stays at 1.
    EXPECT_EQ(starter.starts.size(), 1);
    ConfigureApplet(16, QStringLiteral("   "));
    EXPECT_FALSE(ShowControlPanelApplet(16));
    EXPECT_EQ(starter.starts.size(), 1);
}

TEST(ControlPanelRealStart, StartsTheProgramItselfAndDoesNotWait)
{
    // The file name holds a semicolon: a shell would run two commands, the
    // program itself makes one file of that name.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString target = dir.filePath(QStringLiteral("a;b"));
    ASSERT_TRUE(ConfigureApplet(16, QStringLiteral("touch \"%1\"").arg(target)));
    EXPECT_TRUE(ShowControlPanelApplet(16));
    QElapsedTimer waited;
    waited.start();
    // The launcher does not wait for the program, so the file may appear later; the loop gives it
    // up to five seconds.
    while (!QFileInfo::exists(target) && waited.elapsed() < 5000)
        QThread::msleep(10);
    EXPECT_TRUE(QFileInfo::exists(target));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("a"))));

    ConfigureApplet(16, QStringLiteral("/nonexistent/region-tool --page"));
    EXPECT_FALSE(ShowControlPanelApplet(16));
    ConfigureApplet(16, QString());
}
