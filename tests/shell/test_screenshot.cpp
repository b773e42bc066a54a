#include "everywindow.h"
#include "shellfixture.h"

#include "platform/clock.h"
#include "platform/ribbon.h"
#include "shell/frmmuka.h"
#include "shell/frmutama.h"
#include "support/windowchecks.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>
#include <QSet>
#include <QTest>

namespace {

std::string Name(const QWidget* widget)
{
    const QString name = widget->objectName();
    return (name.isEmpty() ? QString::fromLatin1(widget->metaObject()->className()) : name).toStdString();
}

// Runs only under a real X server: ctest starts it through xvfb-run with the
// file to write in MERAPU_SCREENSHOT (screenshot.cmake). Elsewhere it is not
// registered at all, so that a run of the shell tests has nothing to skip.
class ShellScreenshot : public ShellTest {
public:
    void TestBody() override;
};

// The windows an owner saw cut on a real desktop, each taken as a picture
// beside the main window's and checked whole.
class WindowScreenshots : public EveryWindowTest {
public:
    void TestBody() override;
};

const bool Registered = [] {
    if (qEnvironmentVariableIsEmpty("MERAPU_SCREENSHOT"))
        return false;
    ::testing::RegisterTest("ShellScreenshot", "MainWindowUnderX", nullptr, nullptr, __FILE__, __LINE__,
                            []() -> ShellTest* { return new ShellScreenshot; });
    ::testing::RegisterTest("WindowScreenshots", "EveryControlWholeUnderX", nullptr, nullptr, __FILE__, __LINE__,
                            []() -> EveryWindowTest* { return new WindowScreenshots; });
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

void WindowScreenshots::TestBody()
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    const QDir folder = QFileInfo(qEnvironmentVariable("MERAPU_SCREENSHOT")).absoluteDir();
    ASSERT_TRUE(QDir().mkpath(folder.path()));
    const QStringList taken = {QStringLiteral("AaBarangKategori"),        QStringLiteral("AaBarangHapus"),
                               QStringLiteral("AaDokterHapus"),           QStringLiteral("AaBarangInput, existing"),
                               QStringLiteral("CcVASInput"),              QStringLiteral("FrmPengaturan2")};
    QStringList written;
    walkEveryWindow(
        [&](const WindowToWalk& entry, QWidget* window) {
            if (!taken.contains(QLatin1String(entry.name)))
                return;
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
            QTest::qWait(200);
            const QRect frame = window->frameGeometry();
            const QImage shot = window->screen()->grabWindow(0).toImage().copy(frame);
            QString file = QString::fromLatin1(entry.name);
            file.replace(QStringLiteral(", "), QStringLiteral("-"));
            const QString path = folder.filePath(file.toLower() + QStringLiteral(".png"));
            ASSERT_TRUE(shot.save(path, "PNG"));
            written << path;

            EXPECT_TRUE(WindowOffItsScreen(window).isEmpty()) << WindowOffItsScreen(window).toStdString();
            const QStringList cut = DescribeControlsThatAreCut(window);
            EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
            // Each box and button lies whole in the picture of its window, and
            // shows more than the window's background there.
            const QRect inner(window->mapToGlobal(QPoint(0, 0)) - frame.topLeft(), window->size());
            for (QWidget* control : window->findChildren<QWidget*>()) {
                if (!control->isVisibleTo(window)
                    || !(qobject_cast<QAbstractButton*>(control) || qobject_cast<QLineEdit*>(control)
                         || qobject_cast<QComboBox*>(control)))
                    continue;
                const QRect place(control->mapToGlobal(QPoint(0, 0)) - frame.topLeft(), control->size());
                EXPECT_TRUE(inner.contains(place)) << Name(control) << " lies outside " << entry.name;
                QSet<QRgb> colours;
                for (int y = place.top(); y <= place.bottom(); ++y)
                    for (int x = place.left(); x <= place.right(); ++x)
                        if (shot.rect().contains(x, y))
                            colours.insert(shot.pixel(x, y));
                EXPECT_GT(colours.size(), 2) << Name(control) << " shows nothing in " << entry.name;
            }
        },
        QRect(), false);
    EXPECT_EQ(written.size(), taken.size()) << written.join(QLatin1Char(' ')).toStdString();
}

} // namespace
