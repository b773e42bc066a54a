#include "shellfixture.h"

#include "platform/clock.h"
#include "platform/ribbon.h"
#include "shell/frmmuka.h"
#include "shell/frmutama.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QSet>
#include <QTest>

namespace {

// Runs only under a real X server: ctest starts it through xvfb-run with the
// file to write in MERAPU_SCREENSHOT (screenshot.cmake). Elsewhere it is not
// registered at all, so that a run of the shell tests has nothing to skip.
class ShellScreenshot : public ShellTest {
public:
    void TestBody() override;
};

const bool Registered = [] {
    if (qEnvironmentVariableIsEmpty("MERAPU_SCREENSHOT"))
        return false;
    ::testing::RegisterTest("ShellScreenshot", "MainWindowUnderX", nullptr, nullptr, __FILE__, __LINE__,
                            []() -> ShellTest* { return new ShellScreenshot; });
    return true;
}();

void ShellScreenshot::TestBody()
{
    const QString target = qEnvironmentVariable("MERAPU_SCREENSHOT");
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));

    setClockForTesting([] { return QDateTime(QDate(2012, 3, 5), QTime(14, 7)); });
    FrmUtama* main = openMainWindow();
    ASSERT_NE(main, nullptr);
    // Without a window manager nobody maximises the window; fill the screen as one would.
    QScreen* screen = main->screen();
    if (main->geometry() != screen->availableGeometry())
        main->setGeometry(screen->availableGeometry());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
    QTRY_VERIFY_WITH_TIMEOUT(FrmMuka::Peek()->LblLihatSekarang->isVisible(), 3000);
    QTest::qWait(300);

    const QImage shot = screen->grabWindow(0).toImage();
    ASSERT_FALSE(shot.isNull());
    ASSERT_TRUE(QDir().mkpath(QFileInfo(target).absolutePath()));
    ASSERT_TRUE(shot.save(target, "PNG"));

    QSet<QRgb> colours;
    for (int y = 0; y < shot.height(); y += 4)
        for (int x = 0; x < shot.width(); x += 4)
            colours.insert(shot.pixel(x, y));
    EXPECT_GT(colours.size(), 50);
    // The ribbon's blue along the top, right of its buttons.
    const QColor ribbon = shot.pixelColor(shot.width() - 20, main->RibbonBar->height() - 10);
    EXPECT_LT(ribbon.red(), ribbon.blue());
    EXPECT_EQ(QImage(target).size(), shot.size());
}

} // namespace
